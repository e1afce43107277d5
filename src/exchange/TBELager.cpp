// The stored rows of a TBE file's rings, looked up a batch at a time, changed in memory and
// written back at the end of the batch.
#include "exchange/TBEImport.h"

#include "common/Feilmelding.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oppgrader.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "exchange/Filimport.h"
#include "exchange/TBE.h"
#include "exchange/TBEBekreftelse.h"
#include "exchange/TBERadverdier.h"
#include "platform/db/Connection.h"
#include "platform/db/Sidelesing.h"
#include "platform/msg/Dialogs.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <future>
#include <thread>

namespace tj {

using namespace tberad;

namespace {

// Keeps the two halves of a ring key apart: without it scheme "AB" with ring "C1" and scheme "ABC"
// with ring "1" would both give "ABC1" and share an entry in m_ring.
const QString kSkille = QStringLiteral(";");

QString ringnokkel(const QString &scheme, const QString &identnum) { return scheme + kSkille + identnum; }

// The stored date of a row: a date value or ISO text, with or without its time.
std::optional<QDate> lagretDato(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate();
    // Text is cut to its first ten characters, so "2024-05-03 10:15:00" is read as 2024-05-03.
    // Text that is no ISO date counts as no date.
    const QDate d = QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// An ISO date text as a date; nothing for an empty or bad one.
std::optional<QDate> isoDato(const QString &tekst)
{
    const QDate d = QDate::fromString(tekst, Qt::ISODate);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

}  // namespace

// Works on its arguments alone, with no store and no connection, which is what lets it run beside
// the work on another batch. Each line must already be filled up to the places of the field table,
// since the values are read by index without a check.
TBELager::Nokler TBELager::NoklerFor(const QList<QStringList> &linjer, bool server)
{
    QSet<QString> noid, ident;
    noid.reserve(linjer.size());
    ident.reserve(linjer.size());
    for (const QStringList &v : linjer) {
        // Only the test trims. The ID goes in as written, because the lookups compare the exact
        // text.
        if (!v[felt::NOID].trimmed().isEmpty())
            noid.insert(v[felt::NOID]);
        ident.insert(v[felt::EUIdentnum]);
    }
    Nokler n;
    n.noid = somVerdier(QStringList(noid.begin(), noid.end()));
    n.ring = somVerdier(QStringList(ident.begin(), ident.end()));
    if (!server)
        return n;
    // Slices the server's planner reads by index whatever the table's size: with some hundred keys
    // against a table of some hundred thousand rows it takes a scan of the table for cheaper.
    constexpr qsizetype bit = 100;
    // Both lists are cut in step until the longer one ends. With 250 IDs and 120 rings there are
    // three slices: 100 and 100, 100 and 20, 50 and none.
    for (qsizetype a = 0; a < std::max(n.noid.size(), n.ring.size()); a += bit)
        n.tekster << std::pair{db::ArrayTekst(n.noid.mid(a, bit)), db::ArrayTekst(n.ring.mid(a, bit))};
    // Hashed without a seed, so the hashes of two batches can be compared. Different texts may
    // share a hash: equal hashes say only that the batches may have a key in common.
    for (const QString &t : noid)
        n.noidSpor << qHash(t);
    for (const QString &t : ident)
        n.ringSpor << qHash(t);
    return n;
}

// The flag must fit the connection: on the server the other Last reads only `tekster`, which stays
// empty when the keys are made with false, and no row would be loaded.
void TBELager::Last(const QList<QStringList> &linjer) { Last(NoklerFor(linjer, cnRingdata.isServer())); }

namespace {

// The columns of a stored row that the checks read, in this order.
const QString kOppslag = QStringLiteral("Select ID, NOID, EUScheme, EUIdentNum, EUMetalRi, EUSpeciesP, EUTime, "
                                        "EUCoordinates, EUAccCoordinates, EUDate from RingingData where ");
// On the server both look-ups of a slice in one statement, its keys as two array values.
const QString kServerOppslag =
    kOppslag + QStringLiteral("NOID = ANY(CAST(? AS text[])) or EUIdentNum = ANY(CAST(? AS text[]))");

// A row of the look-up, its values given by their place.
template <typename Verdi> TBELager::Rad lagretRad(const Verdi &verdi)
{
    // The places 0 to 9 follow the column order of kOppslag; a column added or moved there must be
    // moved here too.
    TBELager::Rad r;
    r.id = verdi(0);
    r.noid = db::Tekst(verdi(1));
    r.scheme = db::Tekst(verdi(2));
    r.identnum = db::Tekst(verdi(3));
    r.metal = db::Tekst(verdi(4));
    r.species = db::Tekst(verdi(5));
    r.tid = db::Tekst(verdi(6));
    r.posisjon = db::Tekst(verdi(7));
    r.noyaktighet = db::Tekst(verdi(8));
    r.dato = lagretDato(verdi(9));
    return r;
}

}  // namespace

QString TBELager::Serveroppslag() { return kServerOppslag; }

void TBELager::Last(const Nokler &nokler)
{
    // Keyed by the row's ID, since one row can turn up more than once: by its record ID and again
    // by its ring, or in two slices. It is taken in once.
    QHash<qint64, Rad> funnet;
    const auto ta = [&](db::Resultat &q) {
        while (q.next()) {
            Rad r = lagretRad([&](int i) { return q.value(i); });
            funnet.insert(r.id.toLongLong(), std::move(r));
        }
    };
    if (cnRingdata.isServer()) {
        for (const auto &[noider, ringer] : nokler.tekster) {
            db::Resultat q = cnRingdata.run(kServerOppslag, {noider, ringer});
            ta(q);
        }
    } else {
        auto les = [&](const QString &kolonne, const QVariantList &verdier) {
            iBiter(verdier, [&](const QVariantList &par, const QString &merker) {
                db::Resultat q =
                    cnRingdata.run(kOppslag + kolonne + QStringLiteral(" in (") + merker + QLatin1Char(')'), par);
                ta(q);
            });
        };
        les(felt::Navn(felt::NOID), nokler.noid);
        les(felt::Navn(felt::EUIdentnum), nokler.ring);
    }
    taInn(funnet);
}

// Takes rows in the column order of Serveroppslag, ten texts each with the ID first. The date
// arrives as text and goes through the text branch of lagretDato.
void TBELager::LastFra(const QList<QStringList> &rader)
{
    QHash<qint64, Rad> funnet;
    for (const QStringList &v : rader) {
        Rad r = lagretRad([&](int i) { return i == 0 ? QVariant(v[0].toLongLong()) : QVariant(v[i]); });
        funnet.insert(r.id.toLongLong(), std::move(r));
    }
    taInn(funnet);
}

void TBELager::taInn(const QHash<qint64, Rad> &funnet)
{
    // A hash gives its keys in no fixed order. Sorting them makes the row indexes repeatable and
    // decides duplicates: if rows 12 and 7 have the same record ID, row 7 comes first and MedNOID
    // finds that one. Rows already held are not looked for, so a row loaded twice gets two
    // indexes.
    QList<qint64> id = funnet.keys();
    std::sort(id.begin(), id.end());
    for (qint64 i : id)
        nyRad(funnet.value(i));
}

bool TBELager::Moter(const QSet<qint64> &id) const
{
    // New rows are passed over, as they have no stored ID and would be compared as 0.
    return std::any_of(m_rader.begin(), m_rader.end(),
                       [&](const Rad &r) { return !r.ny && id.contains(r.id.toLongLong()); });
}

void TBELager::Endrede(QSet<qint64> &id) const
{
    // Stored rows to be rewritten whole have a place in m_verdier; those with only a new position
    // are in m_posisjon instead. The set is added to, not emptied first.
    for (const Rad &r : m_rader)
        if (!r.ny && r.verdier >= 0)
            id.insert(r.id.toLongLong());
    for (auto it = m_posisjon.constBegin(); it != m_posisjon.constEnd(); ++it)
        id.insert(it.key());
}

// The index returned is the row's place in m_rader, which stays good because rows are only
// appended. A reference from rad() does not: the next row added may move the list. The first row
// with a record ID keeps it in m_noid, while m_ring lists every row of the ring.
int TBELager::nyRad(Rad r)
{
    const int i = int(m_rader.size());
    if (!r.noid.isEmpty() && !m_noid.contains(r.noid))
        m_noid.insert(r.noid, i);
    m_ring[ringnokkel(r.scheme, r.identnum)] << i;
    m_rader << std::move(r);
    return i;
}

std::optional<int> TBELager::MedNOID(const QString &noid) const
{
    const auto it = m_noid.constFind(noid);
    return it == m_noid.constEnd() ? std::nullopt : std::optional<int>(*it);
}

QList<int> TBELager::AvRing(const QString &scheme, const QString &identnum) const
{
    // An unknown ring gives an empty list and leaves no entry behind, as the [] operator would.
    return m_ring.value(ringnokkel(scheme, identnum));
}

// Refreshes the same fields that lagretRad fills, so lookups see the new content. The stored ID,
// `ny` and the place in m_verdier are left alone.
void TBELager::settVerdier(Rad &r, const QStringList &v, const std::optional<QDate> &dato)
{
    r.noid = v[felt::NOID];
    r.scheme = v[felt::EUScheme];
    r.identnum = v[felt::EUIdentnum];
    r.metal = v[felt::EUMetalRi];
    r.species = v[felt::EUSpeciesP];
    r.tid = v[felt::EUTime];
    r.posisjon = v[felt::EUCoordinates];
    r.noyaktighet = v[felt::EUAccCoordinates];
    r.dato = dato;
}

int TBELager::LeggTil(const QStringList &verdier, const QString &dato, const QString &innDato)
{
    return LeggTil(verdier, isoDato(dato), dato, innDato, {});
}

int TBELager::LeggTil(const QStringList &verdier, const std::optional<QDate> &dato, const QString &datoIso,
                      const QString &innDato, const QVariantList &rad, const QByteArray &kopi)
{
    Rad r;
    r.ny = true;
    settVerdier(r, verdier, dato);
    r.verdier = int(m_verdier.size());
    m_verdier << Verdier{verdier, datoIso, innDato, rad, kopi};
    return nyRad(std::move(r));
}

void TBELager::Endre(int i, const QStringList &verdier, const QString &dato, const QString &innDato)
{
    Rad &r = m_rader[i];
    // The entry is dropped only if it points to this row, since another row with the same record
    // ID may hold it. This and the removal from m_ring must come before settVerdier, which
    // overwrites the old keys.
    if (m_noid.value(r.noid, -1) == i)
        m_noid.remove(r.noid);
    m_ring[ringnokkel(r.scheme, r.identnum)].removeOne(i);
    settVerdier(r, verdier, isoDato(dato));
    if (!r.noid.isEmpty())
        m_noid.insert(r.noid, i);
    m_ring[ringnokkel(r.scheme, r.identnum)] << i;
    // Only the first change of a stored row makes a place in m_verdier. A new row has one already
    // and later changes reuse it, so each row is written once with its last values.
    if (r.verdier < 0) {
        r.verdier = int(m_verdier.size());
        m_verdier << Verdier{};
        // The merge writes the whole row: an earlier position change is in it.
        m_posisjon.remove(r.id.toLongLong());
    }
    m_verdier[r.verdier] = Verdier{verdier, dato, innDato};
}

void TBELager::EndrePosisjon(int i, const QString &posisjon, const QString &noyaktighet)
{
    Rad &r = m_rader[i];
    r.posisjon = posisjon;
    r.noyaktighet = noyaktighet;
    if (r.verdier >= 0) {
        m_verdier[r.verdier].felt[felt::EUCoordinates] = posisjon;
        m_verdier[r.verdier].felt[felt::EUAccCoordinates] = noyaktighet;
        // Skriv prefers a ready-made row to the field values; left in place, it would write the
        // old position.
        m_verdier[r.verdier].rad.clear();
        m_verdier[r.verdier].kopi.clear();
    } else {
        m_posisjon.insert(r.id.toLongLong(), {posisjon, noyaktighet});
    }
}

// Only noted here; the stock is untouched until Skriv or its caller takes the rings out.
void TBELager::SlettRing(const QString &scheme, const QString &identnum) { m_slettet[scheme] << identnum; }

// Updates go before the new rows, so a record ID given up by a changed row is free when a new row
// brings it. Nothing is cleared afterwards: a second call would write everything again.
void TBELager::Skriv(std::optional<bool> kjentSentraldato, db::Innlasting *inn,
                     QHash<QString, QStringList> *uttak) const
{
    const bool sentraldato = kjentSentraldato ? *kjentSentraldato
                                              : KolonneFinnes(QStringLiteral("Ringingdata"),
                                                              QLatin1String(felt::NOInRingingCentre), cnRingdata);
    const QString idag = iso(QDate::currentDate());
    auto rad = [&](const Verdier &v) {
        return v.rad.isEmpty() ? skriveRad(v.felt, v.dato, v.innDato, sentraldato ? idag : QString()) : v.rad;
    };
    // The columns and the values from skiveRad depend on the same `sentraldato`; if they differed,
    // the values would not match the columns.
    const QStringList alle = skriveKolonner(sentraldato);

    QList<QVariantList> posisjoner;
    for (auto it = m_posisjon.constBegin(); it != m_posisjon.constEnd(); ++it)
        posisjoner << QVariantList{it->first, it->second, it.key()};

    QList<QVariantList> endret, nye;
    QList<QByteArray> ferdige;
    QVariantList endretId;
    for (const Rad &r : m_rader) {
        if (r.verdier < 0)
            continue;
        const Verdier &v = m_verdier[r.verdier];
        if (r.ny && !v.kopi.isEmpty()) {
            // `ferdige` runs parallel to `nye`, with empty entries for rows lacking a copy. If two
            // such rows come first and the third has one, the list is padded to two and the copy
            // lands at index 2, beside an empty row in `nye`. Rows after the last copy get no
            // entry.
            ferdige.resize(nye.size());
            ferdige << v.kopi;
            nye << QVariantList{};
            continue;
        }
        QVariantList p = rad(v);
        if (r.ny) {
            nye << p;
        } else {
            // The ID goes last, for the closing "where ID = ?".
            p << r.id;
            endret << p;
            endretId << r.id;
        }
    }
    if (inn && !(posisjoner.isEmpty() && endret.isEmpty()))
        inn->avslutt();  // a refusal of the rows before is told as such, not as an aborted update
    if (!posisjoner.isEmpty())
        cnRingdata.ExecuteMany(
            QStringLiteral("Update RingingData set EUCoordinates = ?, EUAccCoordinates = ? where ID = ?"), posisjoner);
    // A changed row may take the ID another changed row gave up: the IDs are let go first, so
    // the order of the updates cannot meet the unique index.
    iBiter(endretId, [](const QVariantList &id, const QString &merker) {
        cnRingdata.Execute(
            QStringLiteral("Update RingingData set NOID = NULL where ID in (") + merker + QLatin1Char(')'), id);
    });
    // Joining columns A and B gives "A = ?, B = ? where ID = ?".
    if (!endret.isEmpty())
        cnRingdata.ExecuteMany(QStringLiteral("Update RingingData set ") + alle.join(QStringLiteral(" = ?, ")) +
                                   QStringLiteral(" = ? where ID = ?"),
                               endret);
    if (inn)
        inn->leggTil(nye, ferdige);
    else if (!nye.isEmpty())
        cnRingdata.LoadRows(QStringLiteral("RingingData"), alle, nye, ferdige);

    // Without `uttak` the rings leave the stock at once, after the rows are written. With it they
    // are appended to what earlier batches left under the same scheme.
    if (!uttak) {
        TaUtAvBeholdningen(m_slettet);
        return;
    }
    for (auto it = m_slettet.constBegin(); it != m_slettet.constEnd(); ++it)
        (*uttak)[it.key()] += *it;
}

}  // namespace tj
