/*
 * Starts the licence, group and recovery file jobs with the question function and a counter that
 * keeps the window responsive, and shows each outcome once the hourglass block has closed. The
 * recovery report first needs a year and a file name.
 */
#include "centre/ui/Sentraljobber.h"

#include "centre/Gjenfunnsrapport.h"
#include "centre/TBEfiler.h"
#include "common/Oversett.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QDate>
#include <QWidget>

namespace tj {

namespace {

const Sporsmal kSpor = [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); };

// The count shown while the window stays alive.
std::function<void(int)> visTeller(const std::function<void(int)> &teller)
{
    // `teller` is captured by value because the returned function outlives this call. Events are
    // handled at each count, even without a counter, so window handlers can run before the job has
    // returned.
    return [teller](int n) {
        if (teller)
            teller(n);
        ui::DoEvents();
    };
}

}  // namespace

void KjorLisensfiler(QWidget *, const QStringList &oppforinger, const std::function<void(int)> &teller)
{
    Sentraljobbhjelp h{kSpor, visTeller(teller), {}};
    Utfall u;
    {
        ui::Hourglass vent;
        u = LagLisensfiler(oppforinger, h);
    }
    VisUtfall(u);
}

void KjorGruppefiler(QWidget *, const std::function<void(int)> &teller)
{
    Sentraljobbhjelp h{kSpor, visTeller(teller), {}};
    Utfall u;
    {
        ui::Hourglass vent;
        u = LagGruppefiler(h);
    }
    VisUtfall(u);
}

void KjorGjenfunnsrapport(QWidget *, const std::function<void(int)> &teller)
{
    const QDate idag = QDate::currentDate();
    // The box proposes last year: in 2026 it holds 2025. The result has three cases: 0 ends the
    // job silently, a negative number gives the message, and a positive one is the year to report.
    const int aar = TolkRapportaar(
        msg::InputBox(T(QStringLiteral("Angi år")), T(QStringLiteral("År")), QString::number(idag.year() - 1)), idag);
    if (aar == 0)
        return;
    if (aar < 0) {
        msg::MsgBox(T(QStringLiteral("Ulovlig år.")), msg::vbInformation);
        return;
    }
    const QString path = msg::SaveFileName(QString(), QString(), QStringLiteral("*.TXT-filer (*.TXT)|*.TXT"));
    if (path.isEmpty())
        return;
    Utfall u;
    {
        ui::Hourglass vent;
        u = SkrivGjenfunnsrapport(aar, path, kSpor, visTeller(teller));
    }
    VisUtfall(u);
}

}  // namespace tj
