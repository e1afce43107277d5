/*
 * Runs report and export jobs for the windows and shows what comes of them. The report functions
 * pass a maker to lagOgVis, which runs it under the hourglass and hands the result to VisRapport;
 * the two job functions do the same with an outcome and VisUtfall.
 */
#include "reports/frm_Statistikk.h"

#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Rapport.h"

namespace tj {

void VisRapport(const Tabellrapport &r)
{
    if (!r.melding.isEmpty()) {
        msg::MsgBox(r.melding, msg::vbInformation);
        return;
    }
    auto *w = ui::Forms::get<frm_Rapport>();
    if (w->Last()) {
        w->Fyll(r.overskrift, r.linjer);
        // A size of 0 means the report has no wish of its own, and the window keeps its current
        // font size.
        if (r.skriftstorrelse > 0)
            w->setListFontSize(r.skriftstorrelse);
        w->Vis();
    }
    // Runs after the modal window has closed, and also when Last returned false.
    ui::Forms::unload<frm_Rapport>();
}

namespace {

// The report is made under the hourglass; the window shows without it.
template <typename F> void lagOgVis(F lag)
{
    Tabellrapport r;
    {
        ui::Hourglass timeglass;
        r = lag();
    }
    VisRapport(r);
}

}  // namespace

void VisMånedsfordeling(const Utvalg &u, const QString &rekkefolge)
{
    // Capturing by reference works because lagOgVis calls the maker before it returns and does not
    // keep it.
    lagOgVis([&] { return LagManedsfordeling(u, rekkefolge); });
}

void VisDagsfordeling(const Utvalg &u, const QString &rekkefolge)
{
    lagOgVis([&] { return LagDagsfordeling(u, rekkefolge); });
}

void VisÅrsfordeling(const Utvalg &u, const QString &rekkefolge)
{
    lagOgVis([&] { return LagArsfordeling(u, rekkefolge); });
}

void VisAldersfordeling(const Utvalg &u, const QString &rekkefolge)
{
    lagOgVis([&] { return LagAldersfordeling(u, rekkefolge); });
}

void VisTimesfordeling(const Utvalg &u, const QString &dato, const QString &rekkefolge)
{
    lagOgVis([&] { return LagTimesfordeling(u, dato, rekkefolge); });
}

void VisMerkingsoversikt(const Utvalg &u)
{
    lagOgVis([&] { return LagMerkingsoversikt(u); });
}

void VisGruppeoversikt(const QStringList &arter, const QString &ar, const QString &gruppe)
{
    lagOgVis([&] { return LagGruppeoversikt(arter, ar, gruppe); });
}

void VisAnvendteRingserier(const Utvalg &u, const QString &overskrift)
{
    lagOgVis([&] { return LagAnvendteRingserier(u, overskrift); });
}

void VisMerkelisterTilSkriver(const Utvalg &u)
{
    Utfall utfall;
    {
        ui::Hourglass timeglass;
        utfall = SkrivMerkelisterTilSkriver(u);
    }
    VisUtfall(utfall);
}

void VisMerkedataTilFil(const Utvalg &u, const QString &fil)
{
    Utfall utfall;
    {
        ui::Hourglass timeglass;
        utfall = SkrivMerkedataTilFil(u, fil);
    }
    // The confirmation needs both a good outcome and a text: a failure has already been dealt with
    // by VisUtfall, and an empty text would give an empty box.
    if (VisUtfall(utfall) && !utfall.tekst.isEmpty())
        msg::MsgBox(utfall.tekst, msg::vbInformation);
}

}  // namespace tj
