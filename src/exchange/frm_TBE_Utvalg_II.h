#pragma once
// "Import av TBE-filer": the counts of the chosen files by status and kind, one box each; the
// user unticks what is not to be imported.
#include "common/ui/Vindu.h"
#include "exchange/TBEImport.h"

#include <QVector>
#include <array>
#include <optional>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tj {

class frm_TBE_Utvalg_II : public Velger<std::array<bool, 12>> {
    Q_OBJECT
public:
    explicit frm_TBE_Utvalg_II(const TBEOversikt &oversikt);

    QGroupBox *Frame1;
    QVector<QGroupBox *> Rammer;  // "Ikke rapporterte", "Rapporterte", "Endret"
    QVector<QCheckBox *> Check1;  // 0-11
    QPushButton *Command2;        // "&Importer"
    QPushButton *Command1;        // "&Avbryt"

    void Command2_Click();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    TBEOversikt m_oversikt;
};

// Shows the counts and returns the ticks; nothing when cancelled.
std::optional<std::array<bool, 12>> VelgTBEGrupper(const TBEOversikt &oversikt);

}  // namespace tj
