#pragma once
// The new ring of a bird whose metal ring was replaced: its institution and number. Asked
// through HentByttetRing, which checks the two and gives the ring.
#include "common/Ringnummer.h"
#include "common/ui/Vindu.h"

#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_ByttetRing : public Velger<Ring> {
    Q_OBJECT
public:
    frm_ByttetRing();

    QGroupBox *Frame1;      // "Institusjon og ringnummer"
    QLineEdit *Text1;       // the scheme code
    QLineEdit *Text2;       // the ring as typed
    QPushButton *Command2;  // "OK"
    QPushButton *Command1;  // "Avbryt"

    // The replacement-ring dialog of a stored record answers these in its own way.
    virtual void Command1_Click();
    virtual void Command2_Click();
};

// The bird's new ring; nothing when cancelled, when the scheme is not three characters or the
// ring four or fewer.
std::optional<Ring> HentByttetRing();

}  // namespace tj
