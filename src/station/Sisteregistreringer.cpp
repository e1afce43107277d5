/*
 * Lists the birds recently stored at one set of coordinates as lines of text. LesSisteFugler runs
 * the query and SisteFuglerListe formats its rows with the same helper as SistefuglTekst, so an
 * entry made singly looks like one in the list. Nothing is kept between calls.
 */
#include "station/Sisteregistreringer.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/Ringnummer.h"
#include "platform/db/Strom.h"

#include <QHash>

namespace tj {

namespace {

QString tekstAv(const Sistefugl &f, const QString &artsnavn, const QString &kjonn, const QString &alder)
{
    return QStringLiteral("Kl: ") + f.tid + QStringLiteral(", ") + f.ordning + QLatin1Char(' ') +
           FjernPunktum(f.ring10) + (ErMerking(f.metall) ? QStringLiteral(" (M)") : QStringLiteral(" (K)")) +
           QStringLiteral(",  ") + artsnavn + QStringLiteral(", Kjønn: ") + kjonn + QStringLiteral(", Alder: ") +
           alder + QStringLiteral(" [") + QString::number(f.id) + QLatin1Char(']');
}

}  // namespace

QString SistefuglTekst(const Sistefugl &f, const QString &sprak)
{
    return tekstAv(f, ArtsnavnFraEUNr(f.art, sprak), KjønnTekst(f.kjonn, sprak), AlderTekst(f.alder, sprak));
}

// The last seven characters are dropped and the 15 before them kept: of a 40-character line,
// positions 18 to 32 counted from zero. A line shorter than 22 characters yields its first 15.
QString KoordinaterFraLokalitetslinje(const QString &linje) { return linje.right(22).left(15); }

QList<Sistefugl> LesSisteFugler(const QString &koordinater, const QDate &idag)
{
    // Dated after today less eight days; stored dates are ISO text, so the bound day compares.
    QList<Sistefugl> l;
    // With today 10 May the bound is 3 May. There is no upper bound, and the order is by ID, so an
    // older bird entered late still comes first. The columns are selected in the order of
    // Sistefugl's fields, which the positional values below rely on.
    for (db::Strom s(cnRingdata,
                     QStringLiteral("Select ID, EUTime, EUScheme, EUIdentnum, EUMetalRi, EUSpeciesP, EUSexP, EUAgeP "
                                    "from RingingData where EUCoordinates = ? and EUDate >= ? order by ID desc"),
                     {koordinater, idag.addDays(-7).toString(Qt::ISODate)});
         s.next();)
        l << Sistefugl{
            s.value(0).toLongLong(), s.text(1), s.text(2), s.text(3), s.text(4), s.text(5), s.text(6), s.text(7)};
    return l;
}

QStringList SisteFuglerListe(const QString &koordinater, const QDate &idag, const QString &sprak)
{
    QStringList l;
    // The names and code texts are looked up once per code.
    QHash<QString, QString> arter, kjonn, alder;
    // The code alone can be the key because the language is fixed for the whole call. Each kind of
    // code has its own hash, since the same code may stand for different texts in each.
    auto oppslag = [&sprak](QHash<QString, QString> &h, const QString &k,
                            QString (*f)(const QString &, const QString &)) {
        auto it = h.find(k);
        if (it == h.end())
            it = h.insert(k, f(k, sprak));
        return *it;
    };
    for (const Sistefugl &f : LesSisteFugler(koordinater, idag))
        l << tekstAv(f, oppslag(arter, f.art, ArtsnavnFraEUNr), oppslag(kjonn, f.kjonn, KjønnTekst),
                     oppslag(alder, f.alder, AlderTekst));
    return l;
}

QString SisteFuglerOverskrift(int antall)
{
    if (antall == 0)
        return T(QStringLiteral("Siste merkede/kontrollerte individer"));
    return T(QStringLiteral("Siste")) + QLatin1Char(' ') + QString::number(antall) + QLatin1Char(' ') +
           T(QStringLiteral("merkede/kontrollerte individer (i løpet av de siste 8 dager)"));
}

}  // namespace tj
