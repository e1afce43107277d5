#pragma once
// "Velg ringmerker": one of this installation's ringers. Asked through VelgProfilensRingmerker.
#include "common/ui/Vindu.h"

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Velg_Ringmerker : public Skjema {
    Q_OBJECT
public:
    frm_Velg_Ringmerker();

    QLabel *Label1;  // "Velg ringmerker:"
    QListWidget *List1;
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"

    // The chosen line once the window has closed; nothing when cancelled.
    std::optional<QString> Valgt() const { return m_valgt; }

    void Command2_Click();
    void Command1_Click();
    void List1_DblClick();
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;

protected:
    void Form_Load() override;

private:
    void Lukk(std::optional<QString> linje);

    std::optional<QString> m_valgt;
};

// The chosen ringer's line ("name [licence code]"); nothing when cancelled. Leaves the line in
// ValgtVerdi ("" when cancelled).
std::optional<QString> VelgProfilensRingmerker();

}  // namespace tj
