#pragma once
// "Biometri": the measurements of one bird, one row per variable of the profile. Opened by
// RedigerBiometri with the record's biometric text, which it hands back edited after "&OK".
#include "common/ui/Vindu.h"

#include <QVector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_Biometri : public Skjema {
    Q_OBJECT
public:
    frm_Biometri();

    QGroupBox *Frame1;           // "Oppgi biometriske mål"
    QVector<QLabel *> Label1;    // the variable's list text, rows 0 to 13
    QVector<QLineEdit *> Text1;  // its value
    QLineEdit *Text2;            // hidden: the text passed in and handed back
    QPushButton *Command1;       // "&OK"
    QPushButton *Command2;       // "&Avbryt"

    void Command1_Click();
    void Command2_Click();
    void reject() override;

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Form_Activate();
    QStringList m_variabler;  // the list texts of the rows shown
};

// The biometric text edited in the dialog; the same text after "&Avbryt".
QString RedigerBiometri(const QString &biometri);

}  // namespace tj
