/*
 * Groups rows of RingingData that share scheme, ring, place and date, lists the rows of one group,
 * and deletes those the user marked. The values travel as stored from FinnDubletter to
 * LesDublettgruppe, which turns them back into conditions, and the keys it returns are what
 * FjernDubletter expects. Both reads take their split between ringings and controls from
 * artVilkar, so a change there moves rows in both.
 */
#include "centre/Dubletter.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "entry/Datofelt.h"
#include "platform/db/Connection.h"
#include "platform/db/Strom.h"

#include <QDate>
#include <QStringList>

namespace tj {

namespace {

// The code is compared as text: a row with '3' belongs to Merkinger and one with '4' to
// Kontroller. A null code meets neither comparison, so such a row turns up under neither kind.
QString artVilkar(Dublettart art)
{
    return art == Dublettart::Merkinger ? QStringLiteral("EUMetalri < '4'") : QStringLiteral("EUMetalri >= '4'");
}

// A stored date, with or without a time after it.
QDate somDato(const QVariant &v)
{
    if (v.isNull())
        return {};
    // Ten characters are the ISO date alone: "2024-05-17 00:00:00" is read as 17 May 2024. Text
    // that is no ISO date gives an invalid QDate, which the callers test for.
    return QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
}

QString visDato(const QVariant &v)
{
    const QDate d = somDato(v);
    // Text that cannot be read as a date is shown as it is stored, so the user still sees what the
    // row holds.
    return d.isValid() ? Datotekst(d, Datoskilletegn()) : v.toString();
}

QString tekst(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

QString Dublettgruppe::linje() const
{
    const QDate d = somDato(dato);
    // The key keeps the ring in its stored form and the date as dd.MM.yyyy whatever separator is
    // in use. A date that cannot be read leaves the last part of the key empty, though the visible
    // part still shows its text.
    const QString nokkel = ordning + QLatin1Char(';') + ring + QLatin1Char(';') + tekst(sted) + QLatin1Char(';') +
                           (d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    return ordning + QLatin1Char(' ') + FjernPunktum(ring) + QLatin1Char(' ') + visDato(dato) + QLatin1Char(' ') +
           tekst(sted) + QStringLiteral(" (") + QString::number(antall) + QLatin1Char(')') +
           QString(50, QLatin1Char(' ')) + QLatin1Char('[') + nokkel + QLatin1Char(']');
}

QList<Dublettgruppe> FinnDubletter(Dublettart art)
{
    QList<Dublettgruppe> grupper;
    // SQL puts null places in one group, and null dates likewise, so rows lacking them can be
    // duplicates of each other. count(EUScheme) passes over nulls, so rows without a scheme count
    // 0 and never form a group.
    db::Strom s(cnRingdata, QStringLiteral("Select count(EUScheme) as Total, EUScheme, EUIdentnum, NOPlace, EUDate "
                                           "from Ringingdata where ") +
                                artVilkar(art) +
                                QStringLiteral(" group by EUScheme, EUIdentnum, NOPlace, EUdate "
                                               "having count(EUScheme) > 1 order by EUScheme, EUIdentnum, NOPlace, "
                                               "EUDate"));
    while (s.next())
        grupper.append({s.text(1), s.text(2), s.value(3), s.value(4), int(s.value(0).toLongLong())});
    return grupper;
}

QString FunnetTekst(qsizetype antall)
{
    // The number stands outside the translated pieces, so T is asked for the same two texts
    // whatever the count.
    return T(QStringLiteral("Det ble funnet")) + QLatin1Char(' ') + QString::number(antall) + QLatin1Char(' ') +
           T(QStringLiteral("poster"));
}

QList<Dublettpost> LesDublettgruppe(const Dublettgruppe &g, Dublettart art)
{
    // The key's values are bound, so a place with an apostrophe or a ";" reads as it stands.
    QString sql = QStringLiteral("Select ID, EUScheme, EUIdentnum, EUSpeciesP, EUDate, EUTime, NOPlace, NOLicense, "
                                 "NOGroup, EUBiometrical, NOReference from RingingData "
                                 "where EUScheme = ? and EUIdentnum = ?");
    // The values must be added in the order their question marks enter the SQL; each branch below
    // extends both together, or neither.
    QVariantList verdier{g.ordning, g.ring};
    // "= ?" with a null matches no row in SQL, so a null place needs its own condition. The same
    // holds for the date below.
    if (g.sted.isNull())
        sql += QStringLiteral(" and NOPlace is null");
    else {
        sql += QStringLiteral(" and NOPlace = ?");
        verdier << g.sted.toString();
    }
    const QDate d = somDato(g.dato);
    if (d.isValid()) {
        // Comparing the parts finds the day with or without a time stored after it: 17 May 2024
        // binds 2024, 5 and 17.
        sql += QStringLiteral(" and year(EUDate) = ? and month(EUDate) = ? and day(EUDate) = ?");
        verdier << d.year() << d.month() << d.day();
    } else if (g.dato.isNull())
        sql += QStringLiteral(" and EUDate is null");
    else {
        // A date that is present but unreadable is matched by its exact text.
        sql += QStringLiteral(" and EUDate = ?");
        verdier << g.dato.toString();
    }
    // The group does not carry its kind, so the caller's `art` decides which of the ring's rows
    // are listed.
    sql += QStringLiteral(" and ") + artVilkar(art) + QStringLiteral(" order by ID");

    QList<Dublettpost> poster;
    db::Strom s(cnRingdata, sql, verdier);
    while (s.next()) {
        QString l;
        // The indexes follow the select list above: 0 is the key and 10 the reference, both added
        // after the loop. A column put into the middle of the select shifts them all.
        for (const QString &felt : {s.text(1), FjernPunktum(s.text(2)), ArtsnavnFraEUNr(s.text(3), Spraak),
                                    visDato(s.value(4)), s.text(5), s.text(6), s.text(7), s.text(8), s.text(9)})
            l += felt + QLatin1Char(' ');
        const qint64 id = s.value(0).toLongLong();
        l += s.text(10) + QString(30, QLatin1Char(' ')) + QLatin1Char('[') + QString::number(id) + QLatin1Char(']');
        poster.append({id, l});
    }
    return poster;
}

QString FjerneSporsmal(qsizetype antall)
{
    // The table keeps its keys without outer blanks, so the blank after the count is ours.
    return QString::number(antall) + QLatin1Char(' ') +
           T(QStringLiteral("avmerket(e). Vil du virkelig fjerne disse fra databasen?"));
}

Utfall FjernDubletter(const QList<qint64> &ider, const QString &ring)
{
    int steg = 10;
    try {
        int fjernet = 0;
        {
            // The block ends the transaction before the log is written, so the log line describes
            // a deletion already committed. An exception in the loop leaves before commit.
            db::Transaction t(cnRingdata);
            steg = 20;
            for (qint64 id : ider)
                fjernet += cnRingdata.Execute(QStringLiteral("Delete from RingingData where ID = ?"), {id});
            steg = 30;
            t.commit();
        }
        const QString tekst =
            T(QStringLiteral("De ")) + QString::number(fjernet) + T(QStringLiteral(" merkede er fjernet"));
        QStringList nokler;
        for (qint64 id : ider)
            nokler << QString::number(id);
        SkrivTilLoggfil(tekst + QStringLiteral(": ") + ring + QStringLiteral(" (ID ") +
                        nokler.join(QStringLiteral(", ")) + QLatin1Char(')'));
        return Utfall::ferdig(tekst);
    } catch (const std::exception &e) {
        return Standardfeil(e, steg, QStringLiteral("Command2_Click"));
    }
}

}  // namespace tj
