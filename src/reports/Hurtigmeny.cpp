/*
 * Builds the record selections behind the year menu and does the date arithmetic of its year and
 * day steps. The selection functions put together an SQL condition with slagsvilkar and let utvalg
 * attach the bound values and the kind flags; the condition's bracket is left open for the
 * reader's closing text. HarPoster and the age table run such a selection, while the profile and
 * species lists read the database directly. The step functions work only on their arguments, with
 * today passed in.
 */
#include "reports/Hurtigmeny.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"
#include "reports/Statistikk.h"

namespace tj {

namespace {

// alle and ingen both add no term, so their SQL is the same and only the flags set in utvalg tell
// them apart. Each term starts with a blank because it is appended straight after the year's
// question mark.
QString slagsvilkar(Postslag slag)
{
    switch (slag) {
    case Postslag::merkinger: return QStringLiteral(" and val(EUMetalRi) <= 3");
    case Postslag::gjenfunn: return QStringLiteral(" and val(EUMetalRi) > 3");
    default: return {};
    }
}

Utvalg utvalg(const QString &sql, const QVariantList &verdier, Postslag slag)
{
    Utvalg u;
    u.sql = sql;
    u.verdier = verdier;
    u.merkinger = slag == Postslag::merkinger || slag == Postslag::alle;
    u.kontroller = u.gjenfunn = slag == Postslag::gjenfunn || slag == Postslag::alle;
    return u;
}

// Reads DD.MM.YYYY by position without checking the separators; a part that is no number reads as
// 0, which QDate rejects, so such text ends as an invalid date.
QDate datoITekst(const QString &tekst)
{
    if (tekst.size() != 10)
        return {};
    return QDate(tekst.mid(6, 4).toInt(), tekst.mid(3, 2).toInt(), tekst.left(2).toInt());
}

const QString kDatoform = QStringLiteral("dd.MM.yyyy");

// The date text as YYYYMMDD, for comparing with today as the design compares.
QString somTall(const QString &dato) { return dato.mid(6, 4) + dato.mid(3, 2) + dato.left(2); }

}  // namespace

Postslag PostslagAv(bool merkinger, bool gjenfunn)
{
    if (merkinger && gjenfunn)
        return Postslag::alle;
    if (merkinger)
        return Postslag::merkinger;
    return gjenfunn ? Postslag::gjenfunn : Postslag::ingen;
}

Utvalg AaretsUtvalg(int aar, Postslag slag)
{
    return utvalg(QStringLiteral("Select * from ringingdata where (year(EUDate) = ?") + slagsvilkar(slag), {aar}, slag);
}

Utvalg AaretsUtvalgSQL(int aar, Postslag slag)
{
    // The two blanks before "and" are the design's.
    const QString vilkar = slagsvilkar(slag);
    return utvalg(QStringLiteral("where (Year(EUDate) = ?") +
                      (vilkar.isEmpty() ? QString() : QLatin1Char(' ') + vilkar),
                  {aar}, slag);
}

// The values are bound in the order of the question marks: the year first, then the day as
// YYYYMMDD text, since format yields text on the other side.
Utvalg DagensUtvalg(int aar, const QDate &dag, Postslag slag)
{
    return utvalg(QStringLiteral("Select * from ringingdata where (year(EUDate) = ?") + slagsvilkar(slag) +
                      QStringLiteral(" and format(EUDate, 'YYYYMMDD') = ?"),
                  {aar, dag.toString(QStringLiteral("yyyyMMdd"))}, slag);
}

Utvalg AaretsMerkinger(int aar) { return AaretsUtvalg(aar, Postslag::merkinger); }

Tabellrapport LagAldersfordelingKontrollerForÅret(int aar)
{
    const Utvalg u = AaretsUtvalg(aar, Postslag::gjenfunn);
    if (!HarPoster(u)) {
        Tabellrapport r;
        r.melding = T(QStringLiteral("Ingen forekomster å vise for")) + QLatin1Char(' ') + QString::number(aar) +
                    QLatin1Char('.');
        return r;
    }
    // No order of its own: the rows as stored, the key keeping it the same on every backend.
    return LagAldersfordeling(u, QStringLiteral(") order by ID"));
}

bool HarPoster(const Utvalg &u) { return u.sporring(QStringLiteral("count(*)")).skalar(cnRingdata).toLongLong() > 0; }

QStringList ProfilensGruppekoder()
{
    QStringList koder;
    for (db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell order by ID_Nummer"));
         !rs.eof(); rs.MoveNext()) {
        if (rs.value(QStringLiteral("lisenskode")).isNull())
            continue;
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        if (!ErRingmerker(LisensTekst(kode)))
            koder << kode;
    }
    return koder;
}

QStringList ArterMerketAvGruppe(int aar, const QString &gruppe)
{
    db::Strom s(cnRingdata,
                QStringLiteral("Select distinct EUSpeciesP from RingingData where year(EUDate) = ? and "
                               "val(EUMetalRi) <= 3 and NOGroup = ? order by EUSpeciesP"),
                {aar, gruppe});
    QStringList arter;
    while (s.next())
        arter << s.text(0);
    return arter;
}

// aar is written only when the step is accepted, so a refused step (1914 with -1 gives 1913)
// leaves the caller's year as it was.
bool StegAar(int &aar, int steg, const QDate &idag)
{
    const int ny = aar + steg;
    if (ny > idag.year() || ny < 1914)
        return false;
    aar = ny;
    return true;
}

QString DatoMedAar(const QString &dato, int aar, bool frem, const QDate &idag)
{
    const QString ny = dato.left(6) + QString::number(aar);
    // Year-first digits make text order equal date order. With today 10.05.2024, 24.12.2023
    // stepped to 2024 becomes 24.12.2024; 20241224 sorts after 20240510, so today is returned.
    if (frem && somTall(ny) > idag.toString(QStringLiteral("yyyyMMdd")))
        return idag.toString(kDatoform);
    return ny;
}

QString StegDag(const QString &dato, int steg, const QDate &idag, bool *forSent)
{
    // forSent may be null. It is cleared first, so it is false also when the text is no date and
    // Feil is thrown.
    if (forSent)
        *forSent = false;
    const QDate d = datoITekst(dato);
    if (!d.isValid())
        throw Feil(13, QStringLiteral("Typen samsvarer ikke: ") + dato);
    const QDate ny = d.addDays(steg);
    if (ny > idag) {
        if (forSent)
            *forSent = true;
        return idag.toString(kDatoform);
    }
    return ny.toString(kDatoform);
}

}  // namespace tj
