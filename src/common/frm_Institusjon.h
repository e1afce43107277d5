#pragma once
// "Institusjon": one of the three national scheme codes. Asked through VelgNasjonalInstitusjon.
#include "common/ui/Vindu.h"

#include <optional>

class QGroupBox;
class QPushButton;

namespace tj {

class frm_Institusjon : public Velger<QString> {
    Q_OBJECT
public:
    frm_Institusjon();

    QGroupBox *Frame1;      // "Angi institusjon"
    QPushButton *Command1;  // ZAN
    QPushButton *Command2;  // ZAB
    QPushButton *Command3;  // ZAC
    QPushButton *Command4;  // "&Avbryt"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
};

// "ZAN", "ZAB" or "ZAC"; nothing when cancelled.
std::optional<QString> VelgNasjonalInstitusjon();

}  // namespace tj
