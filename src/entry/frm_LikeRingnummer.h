#pragma once
// "Like ringnummer": every stored record of the ring shown in the entry form, one line each; a
// double-click or "&Velg" picks one.
#include "common/ui/Vindu.h"

#include <optional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tj {

class frm_LikeRingnummer : public Skjema {
    Q_OBJECT
public:
    frm_LikeRingnummer();

    QGroupBox *Frame1;
    QListWidget *List1;
    QPushButton *Command2;  // "&Velg"
    QPushButton *Command1;  // "&Avbryt"
    QPushButton *Command3;  // "&Detaljer", hidden: the listed records in the record display

    // Once closed: the key of the record picked; nothing when cancelled.
    std::optional<qint64> Valgt() const { return m_valgt; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void List1_DblClick();
    // The close box cancels like "&Avbryt".
    void reject() override;

protected:
    void Form_Load() override;

private:
    void velg();
    std::optional<qint64> m_valgt;
};

// Lists the rows of rsMerkedata and lets the user pick one: its key, nothing when the list was
// left without one. ValgtVerdi := "[ID]" of the pick, "" without one. rsMerkedata stays on
// ValgtPostID.
std::optional<qint64> VelgLikRingnummer();

}  // namespace tj
