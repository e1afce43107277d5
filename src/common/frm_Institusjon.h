#pragma once
// "Institusjon": one of the three national scheme codes. Asked through VelgNasjonalInstitusjon.
#include "common/ui/Vindu.h"

#include <optional>

class QGroupBox;
class QPushButton;

namespace tj {

class frm_Institusjon : public Skjema {
    Q_OBJECT
public:
    frm_Institusjon();

    QGroupBox *Frame1;      // "Angi institusjon"
    QPushButton *Command1;  // ZAN
    QPushButton *Command2;  // ZAB
    QPushButton *Command3;  // ZAC
    QPushButton *Command4;  // "&Avbryt"

    // The chosen code once the window has closed; nothing when cancelled.
    std::optional<QString> Valgt() const { return m_valgt; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;

private:
    void Velg(const QString &kode);

    std::optional<QString> m_valgt;
};

// "ZAN", "ZAB" or "ZAC"; nothing when cancelled. Sets Avbrutt (0 chosen, -1 cancelled).
std::optional<QString> VelgNasjonalInstitusjon();

}  // namespace tj
