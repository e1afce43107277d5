#pragma once
// "Velg avsender": the sender of a TBE file, among the profile's licences or any licence by the
// ringer finder. Asked through VelgAvsenderFilnavn.
#include "common/ui/Vindu.h"

#include <QDateTime>
#include <optional>

class QListWidget;
class QPushButton;

namespace tj {

class frm_VelgAvsender : public Velger<QString> {
    Q_OBJECT
public:
    frm_VelgAvsender();

    QListWidget *List1;
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"
    QPushButton *Command3;  // "A&nnen merker"

    void Command2_Click();
    void Command1_Click();
    void Command3_Click();
    void List1_DblClick();

protected:
    void Form_Load() override;

private:
    void Lukk(const QString &kode);
};

// Lets the user choose the sender among the profile's licences (or any licence) and returns the
// time stamp "yyyymmddhhnnss", "_" and the sender's code; nothing when no sender was chosen.
std::optional<QString> VelgAvsenderFilnavn();
// The same with the time stamp taken from `tidspunkt`.
std::optional<QString> VelgAvsenderFilnavn(const QDateTime &tidspunkt);

}  // namespace tj
