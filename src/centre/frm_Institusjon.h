#pragma once
// "Institusjon": one of the three national scheme codes, left in the hidden Text1.
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_Institusjon : public QDialog {
    Q_OBJECT
public:
    frm_Institusjon();

    QGroupBox *Frame1;  // "Angi institusjon"
    QPushButton *Command1;  // ZAN
    QPushButton *Command2;  // ZAB
    QPushButton *Command3;  // ZAC
    QPushButton *Command4;  // "&Avbryt"
    QLineEdit *Text1;       // hidden: the chosen code

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

public:
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;

private:
    void Velg(const QString &kode);
};

}  // namespace tj
