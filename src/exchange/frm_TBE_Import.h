#pragma once
// The options of an import of the previous program's data files: which kinds of line to take.
#include "common/ui/Vindu.h"
#include "exchange/Gamledata.h"

#include <QVector>
#include <optional>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tj {

class frm_TBE_Import : public Velger<Gamlevalg> {
    Q_OBJECT
public:
    explicit frm_TBE_Import(const Gamlevalg &forrige = {});

    QGroupBox *Frame1;            // "Import av:"
    QVector<QCheckBox *> Check1;  // "Merkinger", "Kontroller", "Gjenfunn"
    QCheckBox *Check2;            // "Sjekk for duplikater": the checks always run
    QCheckBox *Check3;            // "Oppdater endrede poster": hidden, read by nothing
    QPushButton *Command1;        // "&Importer fra fil"
    QPushButton *Command2;        // "&Avbryt"

    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
};

// The kinds chosen, starting from `forrige`; nothing when cancelled.
std::optional<Gamlevalg> VelgGamleImportgrupper(const Gamlevalg &forrige = {});

}  // namespace tj
