#pragma once
// "Lokaliteter": the upkeep of the locality register: a new locality, a change, a removal, and
// the register filled with the places of the records. Shown without blocking its opener.
#include "common/ui/Vindu.h"
#include "places/Lokalitet.h"

#include <optional>

class QGroupBox;
class QPushButton;

namespace tj {

class frm_Lokalitetskontroll : public Skjema {
    Q_OBJECT
public:
    frm_Lokalitetskontroll();

    QGroupBox *Frame1;  // "Velg oppgave"
    QPushButton *Command1, *Command2, *Command3, *Command5, *Command4;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    // The register row of a locality picked in the list (without "&Ny lokalitet"); nothing when
    // none was picked or its row has gone (which it says).
    std::optional<Lokalitet> velgRegistrert();
};

}  // namespace tj
