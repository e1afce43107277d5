#pragma once
// "Søk i gamle MDT, FDT og RDT-filer": the ringing lines of a ring in the previous program's data
// files. No window of the program opens it yet.
#include "common/ui/Vindu.h"

#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tj {

class frm_SokEtterRingnummer : public Skjema {
    Q_OBJECT
public:
    frm_SokEtterRingnummer();

    QComboBox *Combo1;                          // the institution; "*" for any
    QLineEdit *Text1;                           // the ring number
    QGroupBox *Frame1;                          // the files searched
    QRadioButton *Option1, *Option2, *Option3;  // "Kun merkefiler", "Kun gjenfunn- og kontrollfiler", "Alle filer"
    QListWidget *List1;                         // the lines found
    // The first fields of the last line found: kind, institution, ring and species name.
    QList<QLabel *> Verdier;
    QPushButton *Command1;  // "&Søk"
    QPushButton *Command2;  // "&Avbryt"

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
};

}  // namespace tj
