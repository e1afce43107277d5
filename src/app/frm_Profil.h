#pragma once
// "Profilskjema": the installation's licence codes (one per Profiltabell row), the folder of
// the species documentation and the choice of biometric variables. Every change is stored at once (app/Profil).
#include "common/ui/Vindu.h"

class QListWidget;
class QPushButton;

namespace tj {

class frm_Profil : public Skjema {
    Q_OBJECT
public:
    frm_Profil();

    QListWidget *List1;     // the chosen licences; each item keeps its row's ID_Nummer
    QPushButton *Command1;  // "Søk lisens"
    QPushButton *Command2;  // "Fjern lisens"
    QPushButton *Command7;  // "&Ny dokumentasjonsmappe"
    QPushButton *Command3;  // "&Biometri"
    QPushButton *Command4;  // "&Lukk"

    void Command1_Click();
    void Command2_Click();
    void Command7_Click();
    // The choice of biometric variables.
    void Command3_Click();
    void Command4_Click();
    // The close box unloads like "&Lukk".
    void reject() override;

protected:
    void Form_Load() override;
};

}  // namespace tj
