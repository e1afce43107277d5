#pragma once
// "Velg ringmerker": one of this installation's ringers. Asked through VelgProfilensRingmerker.
#include "common/ui/Vindu.h"

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Velg_Ringmerker : public Velger<QString> {
    Q_OBJECT
public:
    frm_Velg_Ringmerker();

    QLabel *Label1;  // "Velg ringmerker:"
    QListWidget *List1;
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"

    void Command2_Click();
    void Command1_Click();
    void List1_DblClick();

protected:
    void Form_Load() override;

private:
    void Lukk(std::optional<QString> linje);
};

// The chosen ringer's line ("name [licence code]"); nothing when cancelled. Leaves the line in
// ValgtVerdi ("" when cancelled).
std::optional<QString> VelgProfilensRingmerker();

}  // namespace tj
