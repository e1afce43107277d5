#pragma once
// "Oppgi ringserie": the scheme and first ring of a new ringing whose ring is not in the stock
// (the centre's profile). Asked through VelgRingUtenforBeholdning.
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

    // Once the dialog has closed: the chosen scheme's code, a blank and the ring ("" when no ring
    // was typed); nothing when cancelled.
    std::optional<QString> Valgt() const;

    void Command1_Click();
    void Command2_Click();
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;

protected:
    void Form_Load() override;

private:
    bool m_bekreftet = false;
};

// The ring of a new ringing from outside the stock, as "ZAN AB1234"; nothing when cancelled or
// no ring was typed. Sets Avbrutt (0 confirmed, -1 cancelled).
std::optional<QString> VelgRingUtenforBeholdning();

}  // namespace tj
