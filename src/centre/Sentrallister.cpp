/*
 * Builds the centre's lists by streaming rows from the ring and central databases and shaping them
 * into text. The group report and the oldest-bird search hand progress to optional callbacks; the
 * bird lines also leave through a callback, one at a time, so they survive a later failure.
 * LagEpostliste does the reading for the e-mail list and SkrivEpostliste wraps it with encoding,
 * writing and messages. The oldest-bird search and SkrivEpostliste turn exceptions into an Utfall
 * with a step number; the group report and LagEpostliste let them pass to the caller.
 */
#include "centre/Sentrallister.h"

#include "common/DatoTid.h"
#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "platform/db/Strom.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace tj {

namespace {

void tell(const std::function<void(int)> &teller, int n)
{
    // An empty std::function throws when called, and the header's default argument is an empty
    // one.
    if (teller)
        teller(n);
}

// VBA's IsNumeric of a text: one number, blanks around it allowed; "." or "," as the point.
bool erTall(const QString &s)
{
    // Compiled once and kept. "12", " 12,5 " and "1.5D2" match; "", "12 km" and "1 000" do not.
    static const QRegularExpression tall(QStringLiteral(R"(^\s*[+-]?(\d+([.,]\d*)?|[.,]\d+)([eEdD][+-]?\d+)?\s*$)"));
    return tall.match(s).hasMatch();
}

int dager(const QString &s)
{
    QString t = s.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.replace(QLatin1Char('d'), QLatin1Char('e'));
    t.replace(QLatin1Char('D'), QLatin1Char('e'));
    return int(t.toDouble());
}

QString hoyreTrimmet(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

}  // namespace

Tabellrapport LagGrupperapport(int aar, const std::function<void(int)> &teller)
{
    Tabellrapport r;
    r.linjer << T(QStringLiteral("Følgende har rapportert merke-, kontroll og/eller gjenfunnsdata fra")) +
                    QLatin1Char(' ') + QString::number(aar) + QLatin1Char('.')
             << QString();
    // "group by" yields each pair once, and the order keeps a group's licences together; the
    // heading test below relies on that.
    db::Strom s(cnRingdata,
                QStringLiteral("Select NOGroup, NOLicense from RingingData where len(NOGroup) > 0 and "
                               "year(EUDate) = ? group by NOGroup, NOLicense order by NOGroup, NOLicense"),
                {aar});
    // Empty until the first row, so the first group gets its heading whatever its code is.
    std::optional<QString> forrige;
    int n = 0;
    while (s.next()) {
        const QString gruppe = s.text(0), lisens = s.text(1);
        if (!forrige || *forrige != gruppe) {
            r.linjer << QString()
                     << T(QStringLiteral("Gruppe")) + QStringLiteral(": ") + LisensTekst(gruppe) +
                            QStringLiteral(" (") + gruppe + QLatin1Char(')');
            forrige = gruppe;
        }
        r.linjer << LisensTekst(lisens) + QStringLiteral(" (") + lisens + QLatin1Char(')');
        tell(teller, ++n);
    }
    return r;
}

Utfall FinnEldsteFugler(const std::function<void(const QString &)> &linje, const std::function<void(int)> &teller)
{
    int steg = 10;
    try {
        // The species are read to the end before the loop below opens a stream for each of them.
        QStringList arter;
        for (db::Strom s(cnRingdata,
                         QStringLiteral("Select distinct EUSpeciesP from RingingData where EUMetalri >= '4' "
                                        "order by EUSpeciesP"));
             s.next();)
            arter << s.text(0);
        steg = 20;
        int n = 0;
        for (const QString &art : arter) {
            // A null time reads as no number on both backends (their nulls sort apart); the ID
            // keeps ties in one order.
            db::Strom s(cnRingdata,
                        QStringLiteral("Select ID, EUElapsedTime, EUDate, EUScheme, EUIdentNum from RingingData "
                                       "where EUSpeciesP = ? and EUMetalri >= '4' and EUAccDate <= '5' and "
                                       "EUCondition >= '2' order by val(nz(EUElapsedTime, '')) desc, ID"),
                        {art});
            // Only the top row of the ordering is looked at. If its time is not a number the
            // species gives no line, but it still counts in the progress.
            if (s.next() && erTall(s.text(1))) {
                // Ten characters are the date part of an ISO text: "2008-05-17 12:30:00" gives
                // 2008-05-17.
                const QDate dato = QDate::fromString(s.text(2).trimmed().left(10), Qt::ISODate);
                linje(ArtsnavnFraEUNr(art, Spraak) + QLatin1Char('\t') + s.text(3) + QLatin1Char(' ') +
                      FjernPunktum(s.text(4)) + QLatin1Char('\t') + FormaterTidsrom(dato, dager(s.text(1)), Spraak));
            }
            tell(teller, ++n);
        }
        return Utfall::ferdig();
    } catch (const std::exception &e) {
        return Standardfeil(e, steg, QStringLiteral("Command16_Click"));
    }
}

QString LagEpostliste()
{
    QStringList adresser;
    for (db::Strom s(cnSentraldata, QStringLiteral("Select e_mail from ringmerkere where len(e_mail) > 0 order by ID"));
         s.next();)
        adresser << hoyreTrimmet(s.text(0));
    // A group's address is left out only when it is a listed address as a whole.
    for (db::Strom s(cnSentraldata, QStringLiteral("Select e_mail from grupper where len(e_mail) > 0 order by ID"));
         s.next();) {
        const QString a = hoyreTrimmet(s.text(0));
        // The list grows as it is searched, so an address shared by two groups is added once.
        // Repeats among the ringers themselves are kept.
        if (!adresser.contains(a))
            adresser << a;
    }
    return adresser.join(QStringLiteral(", "));
}

Utfall SkrivEpostliste(const QString &path)
{
    int steg = 10;
    try {
        const QString linje = LagEpostliste();
        steg = 20;
        QString aarsak;
        // Thrown to the handler just below, so a failed write is reported the same way as a failed
        // read, but with step 20 instead of 10.
        if (!SkrivHeleFila(path, tilAnsi(linje + QStringLiteral("\r\n")), &aarsak))
            throw Feil(75, aarsak);
        return Utfall::ferdig(
            T(QStringLiteral("Email-lista ble skrevet til fila")) + QLatin1Char(' ') + path + QLatin1Char('.'), path);
    } catch (const std::exception &e) {
        return Standardfeil(e, steg, QStringLiteral("Command20_Click"));
    }
}

}  // namespace tj
