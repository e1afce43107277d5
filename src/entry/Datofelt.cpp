/*
 * Completes, tests and steps the date and time texts of the entry forms without touching a widget.
 * A typed date goes through FullforDato, which only rearranges characters, and then ProvDato,
 * which settles on the text, the remembered date or today's date. LesDatotekst and Datotekst turn
 * the ten-character form into a QDate and back, also for FlyttDato. Times are four characters,
 * hour and minute, with dashes for what is unknown.
 */
#include "entry/Datofelt.h"

#include "common/DatoTid.h"
#include "common/Tegn.h"
#include "entry/Registrering.h"
#include "platform/msg/Dialogs.h"

namespace tj {

QString Datotekst(const QDate &d, QChar skilletegn)
{
    return d.toString(QStringLiteral("dd")) + skilletegn + d.toString(QStringLiteral("MM")) + skilletegn +
           d.toString(QStringLiteral("yyyy"));
}

QDate LesDatotekst(const QString &tekst)
{
    // The characters between the numbers are not looked at. QDate itself turns down days such as
    // 31.02, which come back invalid.
    if (tekst.size() != 10)
        return {};
    bool okD = false, okM = false, okA = false;
    const int d = tekst.left(2).toInt(&okD), m = tekst.mid(3, 2).toInt(&okM), a = tekst.mid(6, 4).toInt(&okA);
    return okD && okM && okA ? QDate(a, m, d) : QDate();
}

QString FullforDato(const QString &tekst, const QString &forrige, QChar s)
{
    // Each step works on the result of the one before. With 17.03.2024 remembered, "05" becomes
    // "05.03.2024" and passes the last line unchanged. "0513" has no valid month, so it ends as
    // "05.3.0513", whose nine characters ProvDato refuses.
    QString t = tekst;
    if (t.size() == 2 && Tekstverdi(t) < 32)
        t += forrige.right(8);
    if (t.size() == 4 && Tekstverdi(t.left(2)) < 32 && Tekstverdi(t.right(2)) < 13)
        t = t.left(2) + s + t.mid(2, 2) + forrige.right(5);
    // A two-digit year lands in the 2000s: "311299" becomes 31.12.2099.
    if (t.size() == 6)
        return t.left(2) + s + t.mid(2, 2) + s + QStringLiteral("20") + t.mid(4, 2);
    if (t.size() == 8 && t.contains(s))
        return t.left(2) + s + t.mid(3, 2) + s + QStringLiteral("20") + t.mid(6, 2);
    if (t.size() == 8)
        return t.left(2) + s + t.mid(2, 2) + s + t.mid(4, 4);
    return t.left(2) + s + t.mid(3, 2) + s + t.right(4);
}

Datofeltvalg Datofeltvalg::Merkedata()
{
    return {false, QStringLiteral("Denne datoen har ennå ikke vært!"), msg::vbExclamation};
}

Datofeltvalg Datofeltvalg::Stasjon()
{
    return {true, QStringLiteral("Denne datoen har ennå ikke vært"), msg::vbInformation};
}

namespace {

// Whether the text's date, written yyyymmdd, is after today's.
bool etterIdag(const QString &t, const QDate &idag)
{
    if (t.size() < 10)
        return false;
    bool okD = false, okM = false, okA = false;
    const int d = t.left(2).toInt(&okD), m = t.mid(3, 2).toInt(&okM), a = t.mid(6, 4).toInt(&okA);
    // Compared as plain numbers, so a day no calendar has counts as well: 31.02.2099 gives
    // 20990231.
    return okD && okM && okA && a * 10000 + m * 100 + d > idag.year() * 10000 + idag.month() * 100 + idag.day();
}

}  // namespace

Datoprove ProvDato(const QString &fullfort, const QString &forrige, const QDate &idag, QChar skilletegn,
                   const Datofeltvalg &valg)
{
    const Datoprove ulovlig{forrige, QStringLiteral("Ulovlig dato"), msg::vbExclamation};
    const Datoprove fremtid{Datotekst(idag, skilletegn), valg.fremtidsmelding, valg.fremtidsikon};
    if (valg.fremtidForst && etterIdag(fullfort, idag))
        return fremtid;
    const int n = fullfort.size();
    if (n != 10 && n != 8 && n != 6)
        return ulovlig;
    const QDate d = LesDatotekst(fullfort);
    if (d.isValid() && d > idag)
        return fremtid;
    // toInt takes a leading sign, so LesDatotekst would read "+5.03.2024" as the fifth.
    if (fullfort.contains(QLatin1Char('-')) || fullfort.contains(QLatin1Char('+')) ||
        !ErGyldigDato(fullfort, idag, skilletegn))
        return ulovlig;
    return {fullfort, {}};
}

QString FlyttDato(const QString &dato, int dager, const QDate &idag, QChar skilletegn, bool *stoppet)
{
    const QDate d = LesDatotekst(dato);
    if (stoppet)
        *stoppet = false;
    if (!d.isValid())
        return {};
    const QDate ny = d.addDays(dager);
    // A step that lands after today is dropped whole, not shortened to today. Backwards there is
    // no limit.
    if (ny > idag) {
        if (stoppet)
            *stoppet = true;
        return dato;
    }
    return Datotekst(ny, skilletegn);
}

Tidsprove ProvTid(const QString &tekst)
{
    QString t = tekst;
    if (t.isEmpty() || t.startsWith(QLatin1Char('-')))
        t = (t + QStringLiteral("----")).left(4);
    else if (t.size() == 3 && t.at(2) == QLatin1Char('-'))
        t += QLatin1Char('-');
    else if (t.size() == 2)
        t += QStringLiteral("--");
    // The length test comes first, so that t.at stays inside the text. "24--" then fails on the
    // hour, and "1-30" on the dash after the hour's first digit.
    bool gyldig = t.size() >= 4;
    for (int i = 0; gyldig && i < 4; ++i)
        gyldig = siffer(t.at(i)) || t.at(i) == QLatin1Char('-');
    gyldig = gyldig && Tekstverdi(t.left(2)) <= 23 && Tekstverdi(t.mid(2, 2)) <= 59 &&
             !(t.at(0) != QLatin1Char('-') && t.at(1) == QLatin1Char('-'));
    return gyldig ? Tidsprove{t, false} : Tidsprove{QStringLiteral("----"), true};
}

Tidsfeltsteg PlussITidsfelt(const QString &forrige, bool velgMinutter)
{
    return {TimeSteg(forrige, true), 2, velgMinutter ? 2 : 0};
}

QString TimeSteg(const QString &tid, bool opp)
{
    if (tid.startsWith(QLatin1Char('-')) || tid.isEmpty())
        return opp ? QStringLiteral("00--") : QStringLiteral("23--");
    // A step past either end gives the blank time, and the next one goes on from the other end:
    // 23, blank, 00.
    const int h = static_cast<int>(Tekstverdi(tid.left(2))) + (opp ? 1 : -1);
    if (h < 0 || h > 23)
        return QStringLiteral("----");
    return QStringLiteral("%1--").arg(h, 2, 10, QLatin1Char('0'));
}

}  // namespace tj
