#pragma once
// "Biometri": the longer list of biometric variables with an order number for each chosen one,
// kept in Biometry.txt. The entry dialogs take their variables from the profile instead.
#include "common/ui/Vindu.h"

#include <QVector>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tj {

class frm_Biometri2 : public Skjema {
    Q_OBJECT
public:
    frm_Biometri2();

    QGroupBox *Frame1;                // "Oppgi biometriske mål som skal brukes"
    QVector<QCheckBox *> Check;       // the 22 variables
    QVector<QPushButton *> Command3;  // each variable's order number
    QPushButton *Command4;            // "Reset"
    QPushButton *Command1;            // "&Lagre"
    QPushButton *Command2;            // "&Avbryt"

    void Check_Click(int i);
    void Command3_Click(int i);
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    void visNummer(int i, int nummer);
    int nummer(int i) const;
};

}  // namespace tj
