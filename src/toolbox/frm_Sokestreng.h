#pragma once
// "Form2": a search on part of a text that nothing in the program opens.
#include "common/ui/Vindu.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tj {

class frm_Sokestreng : public Skjema {
    Q_OBJECT
public:
    explicit frm_Sokestreng(QWidget *parent = nullptr);

    QLabel *Label1;  // "Søk del av tekststreng:"
    QLineEdit *Text1;
    QRadioButton *Option1, *Option2;  // "like", "ulike"
    QGroupBox *Frame1;                // "Registrerte verdier"
    QListWidget *List1;
    QGroupBox *Frame2;  // "Søkeverdier"
    QListWidget *List2;
    QPushButton *Command1;  // "-->"
    QPushButton *Command2;  // "<--"
    QPushButton *Command4;  // "OK"
    QPushButton *Command3;  // "&Avbryt"

public slots:
    void Command1_Click();
    void Command3_Click();
};

}  // namespace tj
