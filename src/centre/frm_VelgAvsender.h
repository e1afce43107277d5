#pragma once
// "Velg avsender": the sender of a TBE file, from the list its opener fills or any licence by
// the ringer finder. The code is left in the hidden Text1.
#include <QDateTime>
#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

class frm_VelgAvsender : public QDialog {
    Q_OBJECT
public:
    frm_VelgAvsender();

    QListWidget *List1;
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"
    QPushButton *Command3;  // "A&nnen merker"
    QLineEdit *Text1;       // hidden: the chosen licence code

public slots:
    void Command2_Click();
    void Command1_Click();
    void Command3_Click();
    void List1_DblClick();

public:
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;
};

// Lets the user choose the sender among the profile's licences (or any licence) and returns the
// time stamp "yyyymmddhhnnss", "_" and the sender's code; "" when no sender was chosen.
QString VelgAvsenderFilnavn();
// The same with the time stamp taken from `tidspunkt`.
QString VelgAvsenderFilnavn(const QDateTime &tidspunkt);

}  // namespace tj
