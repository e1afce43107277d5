#pragma once
// "Like ringnummer": every stored record of the ring shown in the entry form, one line each; a
// double-click or "&Velg" picks one.
#include "common/ui/Vindu.h"

#include <QStringList>
#include <optional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tj {
namespace db {
class Recordset;
}

class frm_LikeRingnummer : public Skjema {
    Q_OBJECT
public:
    frm_LikeRingnummer();

    QGroupBox *Frame1;
    QListWidget *List1;
    QPushButton *Command2;  // "&Velg"
    QPushButton *Command1;  // "&Avbryt"
    QPushButton *Command3;  // "&Detaljer", hidden: the listed records in the record display

    // The lines to offer, one per record ("…[ID]"), before the list loads.
    void SettLinjer(const QStringList &linjer) { m_linjer = linjer; }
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
    QStringList m_linjer;
    std::optional<qint64> m_valgt;
};

// Lists the ring's rows and lets the user pick one: its key, nothing when the list was left
// without one. ValgtVerdi := "[ID]" of the pick, "" without one. `poster` is left on the row
// `valgt` (the record shown).
std::optional<qint64> VelgLikRingnummer(db::Recordset &poster, qint64 valgt);

}  // namespace tj
