#pragma once
// "Valg av ringserie": the stock runs a new ringing may take its ring from, the run after the
// species' last ring preselected; the first ring is then given in frm_Forste_Ring. Asked through
// VelgRingserie and VelgRingForArt.
#include "common/Ringnummer.h"
#include "common/ui/Vindu.h"

#include <optional>

class QGroupBox;
class QKeyEvent;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Velg_Ringserie : public Velger<Ring> {
    Q_OBJECT
public:
    frm_Velg_Ringserie();

    QGroupBox *Frame1;  // "Velg ringserie"
    QListWidget *List1;
    QPushButton *Command1;  // "&OK"
    QPushButton *Command2;  // "&Avbryt"
    QPushButton *Command3;  // "&Vis alle serier"

    // The runs to offer and the species whose last record preselects one ("" for none); before loading.
    void Bruk(const QStringList &runs, const QString &forvalgArt);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QStringList m_runs;
    QString m_forvalgArt;
};

// The ring of a new ringing chosen from the whole stock; `forvalgArt` is the species of the
// general entry form, whose last record preselects the run ("" for none). Nothing when cancelled.
std::optional<Ring> VelgRingserie(const QString &forvalgArt = {});
// The same among the runs of the species' ring size (every run when it has none, after a notice).
// The codes "99999" and "00000" take no ring: an empty ring without a dialog.
std::optional<Ring> VelgRingForArt(const QString &artskode, const QString &forvalgArt = {});

}  // namespace tj
