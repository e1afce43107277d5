#pragma once
// "Biometri" of the profile window: which biometric variables this installation records, the
// eleven fixed ones and up to three free ones (coded X1, X2, X3 unless given a code in brackets).
// "&OK" stores the choice in the profile table.
#include "common/ui/Vindu.h"

#include <QVector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

struct Biometrivalg;

class frm_Valg_Biometri : public Skjema {
    Q_OBJECT
public:
    frm_Valg_Biometri();

    QGroupBox *Frame1;            // "Biometriske mål som skal registreres"
    QVector<QCheckBox *> Check1;  // the fixed variables 0 to 10
    QVector<QLabel *> Label2;     // their list texts
    QVector<QLineEdit *> Text1;   // the free variables 0 to 2
    QVector<QCheckBox *> Check2;  // ticked while the free box holds a text; not for the user
    QPushButton *Command1;        // "&OK"
    QPushButton *Command2;        // "&Avbryt"

    void Text1_Change(int i);
    void Command1_Click();
    void Command2_Click();
    void reject() override;

protected:
    void Form_Load() override;
};

}  // namespace tj
