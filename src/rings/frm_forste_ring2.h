#pragma once
// "Oppgi ringserie": the scheme and first ring of a new ringing whose ring is not in the stock
// (the centre's profile). Asked through VelgRingUtenforBeholdning.
#include "common/Ringnummer.h"
#include "common/ui/Vindu.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_forste_ring2 : public Skjema {
    Q_OBJECT
public:
    frm_forste_ring2();

    QLabel *Label1;  // "Oppgi første ring"
    QComboBox *Combo1;
    QLineEdit *Text1;
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"

    // Once the dialog has closed: the ring in the chosen scheme (an empty ring when none was
    // typed); nothing when cancelled.
    std::optional<Ring> Valgt() const;

    void Command1_Click();
    void Command2_Click();
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;

protected:
    void Form_Load() override;

private:
    bool m_bekreftet = false;
};

// The ring of a new ringing from outside the stock; nothing when cancelled or no ring was typed.
// Sets Avbrutt (0 confirmed, -1 cancelled).
std::optional<Ring> VelgRingUtenforBeholdning();

}  // namespace tj
