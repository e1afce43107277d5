/*
 * Runs the menu's list jobs: a question or a file dialog comes first where the job has one, then
 * the core job, then its outcome. The group report is split into separate calls for the question,
 * the building and the showing, so the caller joins them, while the other jobs report for
 * themselves. Where an hourglass is used, its block closes before the outcome is shown.
 */
#include "centre/ui/Listejobber.h"

#include "centre/Sentrallister.h"
#include "common/Feilliste.h"
#include "common/Oversett.h"
#include "common/frm_Feilmeldinger.h"
#include "common/ui/VisUtfall.h"
#include "exchange/Euring2000.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Statistikk.h"

#include <QDate>

namespace tj {

namespace {

const Sporsmal kSpor = [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); };

bool ja(const QString &sporsmal) { return msg::MsgBox(sporsmal, msg::vbYesNo | msg::vbQuestion) == msg::vbYes; }

}  // namespace

bool SporGrupperapport() { return ja(T(QStringLiteral("Vil du generere gruppeutskrift nå?"))); }

Tabellrapport LagAretsGrupperapport(const std::function<void(int)> &teller)
{
    return LagGrupperapport(QDate::currentDate().year(), teller);
}

void VisGrupperapport(const Tabellrapport &r) { VisRapport(r); }

void KjorEldsteFugler(const std::function<void(const QString &)> &linje, const std::function<void(int)> &teller)
{
    Utfall u;
    {
        ui::Hourglass vent;
        u = FinnEldsteFugler(linje, teller);
    }
    VisUtfall(u);
}

bool SporEuringfil() { return ja(T(QStringLiteral("Vil du generere en EURING-fil for gjenfunn?"))); }

void KjorEuringfil(const std::function<void(int)> &teller)
{
    Euring2000Spor s{kSpor, [](const QString &tekst, const QString &tittel) { return msg::InputBox(tekst, tittel); },
                     [teller](qint64 antall, qint64) {
                         // An empty std::function throws when it is called, so a missing counter
                         // is skipped here. The job's second number is dropped, and the answer is
                         // true at each count.
                         if (teller)
                             teller(int(antall));
                         return true;
                     }};
    const Eksportjobb j = EksporterEuring2000Gjenfunn(EuringfilForSentralen(), false, s);
    // The refused rows are added whatever the outcome says, and before VisHvisFeil is called, so
    // that rows refused ahead of a failure reach the list too.
    for (const QString &l : j.avviste)
        feilliste::LeggTil(l);
    VisUtfall(j.utfall);
    frm_Feilmeldinger::VisHvisFeil();
}

void KjorEpostliste()
{
    if (!ja(T(QStringLiteral("Vil du lage en e-mailliste for merkere og grupper?"))))
        return;
    const QString path = msg::SaveFileName(QString(), QString(), QStringLiteral("*.txt-filer (*.txt)"));
    if (path.isEmpty())
        return;
    Utfall u;
    {
        ui::Hourglass vent;
        u = SkrivEpostliste(path);
    }
    // The job's text is shown only when VisUtfall returns true; otherwise nothing follows it.
    if (VisUtfall(u))
        msg::MsgBox(u.tekst, msg::vbInformation);
}

}  // namespace tj
