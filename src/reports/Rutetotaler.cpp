/*
 * Counts one year's ringings in four coordinate boxes whose bounds come from the settings, then
 * leads the user through them. The count, the recordset and the report selection share one SQL
 * condition and one list of bound values, so that they pick the same rows. The dialogue counts all
 * boxes first and uses those counts both for the message and to decide which boxes get a report.
 */
#include "reports/Rutetotaler.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/msg/Dialogs.h"

namespace tj {

namespace {

// The coordinates are cut by position: +595500+0103000 gives 595500 from position 2 and 103000
// from position 9, skipping the sign before each. The five placeholders are filled in the order
// verdier() lists them: year, latitude from and to, longitude from and to.
const QString kRute = QStringLiteral(
    " from ringingdata where year(EUDate) = ? and val(EUMetalRi) < 4 and val(mid(EUCoordinates, 2, 6)) >= ? and "
    "val(mid(EUCoordinates, 2, 6)) <= ? and val(mid(EUCoordinates, 9, 7)) >= ? and val(mid(EUCoordinates, 9, 7)) <= ?");

QVariantList verdier(int aar, const Koordinatrute &r)
{
    return {aar, double(r.breddeFra), double(r.breddeTil), double(r.lengdeFra), double(r.lengdeTil)};
}

bool grense(int boks, const char *navn, qint64 &verdi)
{
    bool ok = false;
    // Empty or non-numeric text gives 0 and a false result, which leaves the box marked as not
    // set.
    verdi = settings::text(settings::ruteKey(boks, navn)).trimmed().toLongLong(&ok);
    return ok;
}

}  // namespace

QList<Koordinatrute> Koordinatruter()
{
    const QStringList navn{QStringLiteral("Kvalholm"), QString::fromUtf8("Tornøy"), QStringLiteral("Brattholm"),
                           QString::fromUtf8("Leiskjær")};
    QList<Koordinatrute> ruter;
    for (int i = 0; i < navn.size(); ++i) {
        Koordinatrute r;
        r.navn = navn[i];
        // The single & evaluates all four calls, so each bound is read even when another is
        // missing; && would stop at the first failure. Settings number the boxes from 1, in the
        // order of the names above.
        r.satt = grense(i + 1, "BreddeFra", r.breddeFra) & grense(i + 1, "BreddeTil", r.breddeTil) &
                 grense(i + 1, "LengdeFra", r.lengdeFra) & grense(i + 1, "LengdeTil", r.lengdeTil);
        ruter << r;
    }
    return ruter;
}

qlonglong TellRute(int aar, const Koordinatrute &rute)
{
    if (!rute.satt)
        return 0;
    return cnRingdata.Scalar(QStringLiteral("Select count(*) as Total") + kRute, verdier(aar, rute)).toLongLong();
}

void LesRute(int aar, const Koordinatrute &rute, db::Recordset &rs)
{
    // Both branches open the recordset; a box not set gives one without rows.
    if (rute.satt)
        rs.Open(cnRingdata, QStringLiteral("Select *") + kRute + QStringLiteral(" order by ID"), verdier(aar, rute));
    else
        rs.Open(cnRingdata, QStringLiteral("Select * from ringingdata where 1 = 0"));
}

Utvalg RuteUtvalg(int aar, const Koordinatrute &rute)
{
    Utvalg u;
    u.merkinger = true;
    if (!rute.satt) {
        u.sql = QStringLiteral("Select * from ringingdata where (1 = 0");
        return u;
    }
    // In both branches the parenthesis after "where" is left open, so whoever completes the
    // statement must close it. The copy is needed because replace() changes the string it is
    // called on.
    u.sql = QStringLiteral("Select *") + QString(kRute).replace(QStringLiteral(" where "), QStringLiteral(" where ("));
    u.verdier = verdier(aar, rute);
    return u;
}

Utfall Rutetotaler(int aar, const Rutehjelp &h)
{
    const QList<Koordinatrute> ruter = Koordinatruter();
    QList<qlonglong> antall;
    for (const Koordinatrute &r : ruter)
        antall << TellRute(aar, r);
    // The first label has no blank after its colon, as designed.
    Spor(h.spor,
         QStringLiteral("Ringing numbers:\n") + ruter[0].navn + QLatin1Char(':') + QString::number(antall[0]) +
             QLatin1Char('\n') + ruter[1].navn + QStringLiteral(": ") + QString::number(antall[1]) + QLatin1Char('\n') +
             ruter[2].navn + QStringLiteral(": ") + QString::number(antall[2]) + QLatin1Char('\n') + ruter[3].navn +
             QStringLiteral(": ") + QString::number(antall[3]),
         msg::vbOKOnly);
    if (Spor(h.spor,
             QStringLiteral("Do you want to see the species distribution (") + ruter[0].navn + QStringLiteral(", ") +
                 ruter[1].navn + QStringLiteral(", ") + ruter[2].navn + QStringLiteral(" and ") + ruter[3].navn +
                 QStringLiteral(")?"),
             msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return Utfall::ferdig();
    for (int i = 0; i < ruter.size(); ++i) {
        // The box's count says whether it holds rows: its rows are not read again.
        if (antall[i] > 0) {
            Spor(h.spor, ruter[i].navn, msg::vbOKOnly);
            if (h.visAldersfordeling)
                h.visAldersfordeling(RuteUtvalg(aar, ruter[i]));
        }
        // Asked after an empty box as well, but not after the last. Yes gives stoppet, while
        // declining the species distribution earlier counts as a normal finish.
        if (i < ruter.size() - 1 && Spor(h.spor, QStringLiteral("Quit?"), msg::vbQuestion | msg::vbYesNo) == msg::vbYes)
            return Utfall::stoppet();
    }
    return Utfall::ferdig();
}

}  // namespace tj
