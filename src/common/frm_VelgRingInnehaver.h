#pragma once
// "Velg lisens": the holder whose ring stock is exported, among the entries its opener passes.
// Asked through VelgRingInnehaver.
#include "common/ui/Vindu.h"

#include <optional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tj {

class frm_VelgRingInnehaver : public Velger<QString> {
    Q_OBJECT
public:
    frm_VelgRingInnehaver();

    QGroupBox *Frame1;  // "Ringinnehaver"
    QListWidget *List1;
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"

    // The entries to choose among ("name [licence code]"), before the window is shown.
    void SettOppforinger(const QStringList &oppforinger);

    void Command2_Click();
    void Command1_Click();
};

// The entry chosen among `oppforinger`; nothing when cancelled.
std::optional<QString> VelgRingInnehaver(const QStringList &oppforinger);

}  // namespace tj
