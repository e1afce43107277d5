/*
 * Turns stored codes and numbers into display text, mostly by queries on cnBasisdata. Both
 * EURINGKodeTekst overloads choose a row of kodetabeller and pass it to kodeTekst, which reads the
 * text through kodeRad and turns a failed query into "". KjønnTekst and AlderTekst call kodeRad
 * directly, so there the failure reaches the caller. Species names go through one mutex-guarded
 * cache that is emptied when the stamp of cnBasisdata changes. GjenfunnsKategori and the tests on
 * licence names use no database, only ordered text rules.
 */
#include "common/Kodetekst.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"

#include <QHash>
#include <QMutex>

namespace tj {

namespace {

// Ties a RingingData column to its code table and to that table's code, text and language columns.
// These strings are put into the SQL as identifiers, so they must stay constants and never come
// from input.
struct Kodetabell {
    felt::Kolonne kolonne;
    const char *tabell;
    const char *kode;
    const char *tekst;
    const char *sprak;
    // The key callers give when it is not spelled as the column.
    const char *nokkel = nullptr;
    // A row with nokkel set is found by text under that spelling only. The overload taking a
    // Kolonne compares the column itself and is not affected.
    QLatin1StringView navn() const { return nokkel ? QLatin1StringView(nokkel) : felt::navn(kolonne); }
};

// A RingingData column to its code table and that table's columns.
const Kodetabell kodetabeller[] = {
    {felt::EUIdentMet, "PIM", "PimCode", "PimText", "PIMLang"},
    {felt::EUMetalRi, "MRI", "MRICode", "mritext", "MRIlang"},
    {felt::EUOtherMI, "OMI", "OMICode", "OmiText", "OMILang", "EUOtherMi"},
    {felt::EUManipulated, "Manipulated", "ManipulatedCode", "Manipulatedtext", "ManipulatedLang"},
    {felt::EUMoved, "MovedBefore", "MovedBeforeCode", "MovedBeforetext", "MovedBeforeLang"},
    {felt::EUCatchingMet, "CM", "CMCode", "CMtext", "CMLang"},
    {felt::EUCatchingLur, "CL", "CLCode", "CLtext", "CLlang"},
    {felt::EUSexP, "Sex", "SexCode", "Sextxt", "SexLang"},
    {felt::EUAgeP, "Age", "AgeCode", "AgeText", "AgeLang"},
    {felt::EUStatus, "S", "scode", "Stext", "SLang"},
    {felt::EUBroodSize, "BS", "BSCode", "BSText", "BSLang"},
    {felt::EUPullusAge, "PA", "PACode", "PAText", "PALang"},
    {felt::EUAccPullusAge, "aoPA", "AoPACode", "AoPAText", "AoPALang"},
    {felt::EUAccDate, "AOD", "AodCode", "Aodtext", "AodLang"},
    {felt::EUAccCoordinates, "AoCo", "AoCoCode", "AoCoText", "AoCoLang"},
    {felt::EUCondition, "Condition", "ConditionCode", "Conditiontext", "ConditionLang"},
    {felt::EUCircumstances, "CIR", "CirCode", "CIRText", "CIRLang"},
    {felt::EUCircumstancesPres, "CP", "CPCode", "CPtext", "CPLang"},
};

// Text of the first row of a code table; throws on a failing query.
QVariant kodeRad(const char *tabell, const char *kodekol, const char *tekstkol, const char *sprakkol,
                 const QString &kode, const QString &sprak, bool &funnet)
{
    // Table and column names cannot be bound as parameters, so they are inserted into the text;
    // the code and the language are bound.
    const QString sql =
        QStringLiteral("Select %1 from %2 where %3 = ? and %4 = ?")
            .arg(QLatin1String(tekstkol), QLatin1String(tabell), QLatin1String(kodekol), QLatin1String(sprakkol));
    db::Recordset rs(cnBasisdata, sql, {kode, sprak});
    // funnet tells a missing row from a row with an empty text. KjønnTekst and AlderTekst need the
    // difference, since only a missing row gives "Feil kode".
    funnet = !rs.eof();
    return funnet ? rs.value(QLatin1String(tekstkol)) : QVariant();
}

// The name column of `species` for a language code; nullptr for a code it does not know.
const char *navnekolonne(const QString &sprak)
{
    static const struct {
        const char *sprak;
        const char *kolonne;
    } k[] = {{"NOR", "Spcnor"}, {"ENG", "SpcEng"}, {"LAT", "spcLat"}, {"GER", "anTys"},
             {"DAN", "AnDan"},  {"SWE", "AnSve"},  {"FIN", "AnFin"}};
    for (const auto &e : k)
        if (sprak == QLatin1String(e.sprak))
            return e.kolonne;
    return nullptr;
}

// nokkel is the number column to search, EUNr or EUONr. It is also part of the cache key, because
// the same digits may mean different species in the two numberings.
QString artsnavn(const char *nokkel, const QString &nummer, const QString &sprak)
{
    const char *kolonne = navnekolonne(sprak);
    if (!kolonne)
        return {};
    // A name is asked for again and again (a log line a save, a name a listed row): each is read
    // once while nothing is written to the reference data. Kept raw: the capitals follow the
    // interface language of the moment.
    static QMutex lås;
    static QHash<QString, QString> navnene;
    static quint64 stempel = 0;
    const QString nokkeltekst =
        QLatin1String(nokkel) + QLatin1Char('|') + QLatin1String(kolonne) + QLatin1Char('|') + nummer;
    QString navn;
    {
        QMutexLocker l(&lås);
        // A changed stamp means the reference data may have been written to, so all cached names
        // are dropped before the look-up.
        if (const quint64 naa = cnBasisdata.Stamp(); naa != stempel) {
            navnene.clear();
            stempel = naa;
        }
        const auto it = navnene.constFind(nokkeltekst);
        // The returned string is built while the lock is still held, so no other thread can clear
        // the hash under the iterator.
        if (it != navnene.cend())
            return sprak == QLatin1String("ENG") ? StoreForbokstaver(*it) : *it;
    }
    try {
        // The stamp is read before the query, and the query runs without the lock so that other
        // threads are not held up. If data is written after this reading, a name stored under the
        // old stamp is thrown away at the next look-up.
        const quint64 lest = cnBasisdata.Stamp();
        navn = db::Tekst(cnBasisdata.Scalar(
            QStringLiteral("Select %1 from species where %2 = ?").arg(QLatin1String(kolonne), QLatin1String(nokkel)),
            {nummer}));
        QMutexLocker l(&lås);
        // Another thread may have moved stempel on during the query; the name may then be outdated
        // and is returned but not stored. At 20000 entries nothing more is added until a new stamp
        // empties the cache, and further names are read from the database each time.
        if (lest == stempel && navnene.size() < 20000)
            navnene.insert(nokkeltekst, navn);
    } catch (const db::DbError &) {
        // A failure is not cached, so the next call tries the query again.
        return {};
    }
    return sprak == QLatin1String("ENG") ? StoreForbokstaver(navn) : navn;
}

}  // namespace

namespace {

QString kodeTekst(const QString &kode, const Kodetabell *t, bool verifisering, const QString &sprak, QString *brukt)
{
    const QString s = sprak.isEmpty() ? Spraak : sprak;
    // Set before any look-up, so the caller learns the language even when the result is "".
    if (brukt)
        *brukt = s;
    // Must come before the test of t: EUVerification has no row in kodetabeller, so t is null for
    // it.
    if (verifisering) {
        // No code table exists for it; the centre's dialog offers these two.
        if (kode == QLatin1String("0"))
            return Oversett(QStringLiteral("Nei"), s);
        if (kode == QLatin1String("1"))
            return Oversett(QStringLiteral("Ja"), s);
        return {};
    }
    if (!t)
        return {};
    try {
        bool funnet = false;
        return db::Tekst(kodeRad(t->tabell, t->kode, t->tekst, t->sprak, kode, s, funnet));
    } catch (const db::DbError &) {
        return {};
    }
}

}  // namespace

QString EURINGKodeTekst(const QString &kode, const QString &felt, const QString &sprak, QString *brukt)
{
    const Kodetabell *funnet = nullptr;
    for (const Kodetabell &t : kodetabeller)
        if (felt == t.navn())
            funnet = &t;
    return kodeTekst(kode, funnet, felt == felt::navn(felt::EUVerification), sprak, brukt);
}

QString EURINGKodeTekst(const QString &kode, felt::Kolonne kolonne, const QString &sprak, QString *brukt)
{
    const Kodetabell *funnet = nullptr;
    for (const Kodetabell &t : kodetabeller)
        if (t.kolonne == kolonne)
            funnet = &t;
    return kodeTekst(kode, funnet, kolonne == felt::EUVerification, sprak, brukt);
}

QString KjønnTekst(const QString &kode, const QString &sprak)
{
    // The language is used as given; an empty one is not replaced by Spraak as in kodeTekst.
    bool funnet = false;
    const QVariant v = kodeRad("Sex", "SexCode", "Sextxt", "SexLang", kode, sprak, funnet);
    return funnet ? db::Tekst(v) : QStringLiteral("Feil kode");
}

QString AlderTekst(const QString &kode, const QString &sprak)
{
    bool funnet = false;
    const QVariant v = kodeRad("Age", "AgeCode", "AgeText", "AgeLang", kode, sprak, funnet);
    return funnet ? db::Tekst(v) : QStringLiteral("Feil kode");
}

QString ArtsnavnFraEUNr(const QString &artsnummer, const QString &sprak) { return artsnavn("EUNr", artsnummer, sprak); }

QString ArtsnavnFraEUONr(const QString &gammeltNummer, const QString &sprak)
{
    return artsnavn("EUONr", gammeltNummer, sprak);
}

QString StoreForbokstaver(const QString &navn, const QString &grensesnittsprak)
{
    if (grensesnittsprak != QLatin1String("ENG"))
        return navn;
    QStringList ord = navn.split(QLatin1Char(' '));
    if (ord.size() < 2)
        return navn;
    // Words are parted at blanks only, so a hyphen starts no new word: "Great black-backed gull"
    // becomes "Great Black-backed Gull". The first word keeps its stored letters, and the empty
    // parts from double blanks are kept so that the join restores them.
    for (qsizetype i = 1; i < ord.size(); ++i)
        if (!ord[i].isEmpty())
            ord[i] = ord[i].left(1).toUpper() + ord[i].mid(1).toLower();
    return ord.join(QLatin1Char(' '));
}

QString StoreForbokstaver(const QString &navn) { return StoreForbokstaver(navn, Spraak); }

QString LisensTekst(const QString &lisenskode)
{
    // Only the stored code is trimmed; blanks at the end of lisenskode are passed on as they are.
    db::Recordset rs(cnBasisdata, QStringLiteral("Select * from license where rTrim(LicenseCode) = ?"), {lisenskode});
    return rs.eof() ? QString() : rs.text(QStringLiteral("LicenseText"));
}

bool ErRingmerker(const QString &tekst)
{
    if (tekst.contains(QStringLiteral("Sentralen")) || tekst.contains(QStringLiteral("RG")))
        return false;
    // The search starts at index 2, so a name that merely begins with these letters, such as
    // "OSLO", still counts as a ringer.
    if (tekst.indexOf(QStringLiteral("FS"), 2) >= 0 || tekst.indexOf(QStringLiteral("OS"), 2) >= 0)
        return false;
    return true;
}

// Not the exact opposite of ErRingmerker: "RG" in the first two positions makes that one false,
// but is not found here. A name like "RG Nord" is therefore false in both.
bool ErGruppeEllerSentral(const QString &navn)
{
    if (navn.contains(QStringLiteral("Sentralen")))
        return true;
    for (const char *m : {"RG", "OS", "FS"})
        if (navn.indexOf(QLatin1String(m), 2) >= 0)
            return true;
    return false;
}

QString RingMetall(const QString &institusjon, const QString &tekst)
{
    // The stock and the metal table hold the series in capitals.
    const QString ring = tekst.toUpper();
    if (institusjon == QLatin1String("ZAC"))
        return QStringLiteral("Aluminium");
    // The second character decides: "CA12345" gives "Stål", "C12345" gives "Aluminium". A text too
    // short to have one gives "Aluminium".
    if (institusjon == QLatin1String("ZAB"))
        return ring.mid(1, 1) == QLatin1String("A") ? QStringLiteral("Stål") : QStringLiteral("Aluminium");
    if (institusjon != QLatin1String("ZAN"))
        return {};
    // For ZAN the metal depends on the series and on the number range that holds the ring, so a
    // ring whose number part cannot be read is "Ukjent" without a query.
    const QString serie = SerieFraRingnummer(ring);
    bool ok = false;
    const qint64 nummer = TallVerdi(TallFraRingnummer(ring), &ok);
    if (!ok)
        return QStringLiteral("Ukjent");
    try {
        db::Recordset rs(cnBasisdata,
                         QStringLiteral("Select Metall from MetalType where inst = ? and serie = ? "
                                        "and Fra_Nummer <= ? and Til_Nummer >= ?"),
                         {institusjon, serie, nummer, nummer});
        if (rs.eof())
            return QStringLiteral("Ukjent");
        // Only "S" means steel; every other stored value is shown as aluminium.
        return rs.text(QStringLiteral("Metall")) == QLatin1String("S") ? QStringLiteral("Stål")
                                                                       : QStringLiteral("Aluminium");
    } catch (const db::DbError &) {
        // A failed query gives "", which keeps it apart from "Ukjent" for a ring in no range.
        return {};
    }
}

QString HentBiometriVerdi(const QString &etikett, const QString &biometri)
{
    const QString kode = KodeFraListetekst(etikett);
    if (kode.isEmpty())
        return {};
    // A code counts only where an item starts, never inside another item's value (the "ST" of "MY:STOR!").
    const QString nokkel = kode + QLatin1Char(':');
    // Steps from item to item. For code VL in "VE:31.5!VL:120!" the first item ends at 7 and does
    // not match, so p becomes 8; "VL:" matches there, and the value runs from 11 up to the "!" at
    // 14, giving "120". An item with an empty value gives "", the same as a missing code.
    for (qsizetype p = 0; p < biometri.size();) {
        const qsizetype slutt = biometri.indexOf(QLatin1Char('!'), p);
        if (QStringView(biometri).mid(p).startsWith(nokkel)) {
            const qsizetype start = p + nokkel.size();
            // A value that no "!" ends runs to the end of the text.
            return slutt < 0 ? biometri.mid(start) : biometri.mid(start, slutt - start);
        }
        if (slutt < 0)
            break;
        p = slutt + 1;
    }
    return {};
}

bool ErMyeData()
{
    try {
        // The order makes the first row a definite one. No row, or a failed query, counts as no
        // large data.
        db::Recordset rs(cnProfil, QStringLiteral("Select MyeData from Profiltabell order by ID_Nummer"));
        return !rs.eof() && rs.text(QStringLiteral("MyeData")).trimmed() == QLatin1String("Ja");
    } catch (const db::DbError &) {
        return false;
    }
}

namespace {

// The number a code begins with, as the reports read codes; no number is 0.
int kodetall(const QString &kode)
{
    const QString s = kode.trimmed();
    int n = 0;
    // Stops at the first character that is not a digit, so "12a" gives 12 and "a12" gives 0. The
    // limit on n keeps long digit strings from overflowing: n can never pass 1000009.
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || n > 100000)
            break;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

}  // namespace

// The order of the tests is part of the result, since several rules can fit the same pair.
// Circumstances "44" with condition "4" give "Xv" because that test stands before the one for "S",
// while "80" with "4" gives "S" and never reaches "Vk". Comparisons on o and t need the exact
// trimmed text, whereas v takes just the leading number.
QString GjenfunnsKategori(const QString &tilstand, const QString &omstendigheter)
{
    const QString o = omstendigheter.trimmed();
    const QString t = tilstand.trimmed();
    const int v = kodetall(o);
    if (o == QLatin1String("11"))
        return QStringLiteral("+f");
    if (o == QLatin1String("12"))
        return QStringLiteral("+b");
    if (v == 10 || (v > 12 && v < 20))
        return QStringLiteral("+");
    // Condition "8" is let through to the later rules: "28" with "8" ends as "V", but "21" with
    // "8" fits none of them and ends as "Other".
    if (v >= 20 && v <= 29 && t != QLatin1String("8"))
        return QStringLiteral("+k");
    if (v > 0 && v < 10) {
        if (t == QLatin1String("2"))
            return QStringLiteral("Xf");
        if (t == QLatin1String("0") || t == QLatin1String("1") || t == QLatin1String("3"))
            return QStringLiteral("Xg");
        return QStringLiteral("X");
    }
    if (o == QLatin1String("44"))
        return QStringLiteral("Xv");
    if (o == QLatin1String("43"))
        return QStringLiteral("Xl");
    if (v >= 60 && v <= 63)
        return QStringLiteral("Xa");
    if (v >= 64 && v <= 66)
        return QStringLiteral("Xb");
    if (o == QLatin1String("34"))
        return QStringLiteral("Xr");
    if (o == QLatin1String("33"))
        return QStringLiteral("Xp");
    if (o == QLatin1String("40"))
        return QStringLiteral("Xt");
    if (t == QLatin1String("4") || t == QLatin1String("5"))
        return QStringLiteral("S");
    const int tv = kodetall(t);
    // Only condition "8" gets this far with circumstances "20" or "28"; for other conditions the
    // "+k" rule has already returned.
    if (tv >= 4 && tv <= 9 && !t.isEmpty() && (o == QLatin1String("28") || o == QLatin1String("20")))
        return QStringLiteral("V");
    if (v >= 80 && v <= 89)
        return QStringLiteral("Vk");
    return QStringLiteral("Other");
}

}  // namespace tj
