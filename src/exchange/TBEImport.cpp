/*
 * Imports TBE files into the stored records, one transaction a file. ImporterTBE drives a run:
 * LesTBEFiler tests the form of the lines and counts them by group, the caller picks the groups,
 * and ImporterTBEFiler opens the files again and takes them in batches. A batch is split by
 * threads, the stored rows it may meet are loaded into a TBELager, its lines are checked in order
 * and added or merged there, and the result is written while a later batch is read. A file that
 * fails is rolled back and ends the run; the files before it stay stored.
 */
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

qint64 tall(const QString &s) { return TallVerdi(s.trimmed()); }

QString ringtekst(const QStringList &v) { return v[felt::EUScheme] + QLatin1Char(' ') + v[felt::EUIdentnum]; }

// Characters 6-7 and 14-15 of a position: the seconds of latitude and longitude.
QString breddesek(const QString &p) { return p.mid(5, 2); }
// In "+595430+0104512" breddesek gives "30" and this gives "12".
QString lengdesek(const QString &p) { return p.mid(13, 2); }

// The stored row lacks seconds the incoming position has: it takes the incoming one.
void oppdaterSekunderIKoordinater(TBELager &lager, const QStringList &v, int i)
{
    const QString inn = v[felt::EUCoordinates];
    const QString lagret = lager.rad(i).posisjon;
    // An incoming position whose accuracy is not "0" never replaces the stored one.
    if (v[felt::EUAccCoordinates] != QLatin1String("0"))
        return;
    const QString null = QStringLiteral("00");
    // Seconds gained in one half are enough, and the whole incoming position is then taken: stored
    // "+595400+0104500" becomes "+595430+0104512".
    if ((breddesek(lagret) == null && breddesek(inn) != null) ||
        (lengdesek(lagret) == null && lengdesek(inn) != null)) {
        lager.EndrePosisjon(i, inn, QStringLiteral("0"));
        SkrivTilLoggfil(QStringLiteral("Posisjonsdata oppdatert med sekunder for ") + ringtekst(v));
    }
}

// Lines a batch: the look-ups and the rows to write stay a few megabytes, whatever the file.
constexpr qsizetype kBatch = 1000;
// The threads that split a batch's lines.
const qsizetype kSplittere = std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, 4);

// Looked for when the encoding is chosen, and cut from the first line so that it does not end up
// in the first field.
const QByteArray kBom("\xEF\xBB\xBF");

// Whether the file is read as UTF-8: it begins with the mark, or all of it is valid UTF-8 (no
// sequence spans a line end, so each line is tested alone). Nothing when it cannot be read.
std::optional<bool> lesesSomUtf8(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (bool forste = true; !f.atEnd(); forste = false) {
        const QByteArray l = f.readLine();
        // The mark settles it at once; the rest of the file is not tested.
        if (forste && l.startsWith(kBom))
            return true;
        // Stateless makes a sequence cut off at the end of the line an error too, rather than
        // something kept for a next call.
        QStringDecoder d(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString s = d.decode(l);
        if (d.hasError())
            return false;
    }
    // A file of plain ASCII, or an empty one, ends here as UTF-8; for ASCII both encodings give
    // the same characters.
    return true;
}

// The lines of a file one at a time, as lesLinjer gives them all at once.
class Linjeleser {
public:
    // Opens the file at once. `neste` gives false both at the end and for a file that did not
    // open, so a caller must ask `apen` to tell the two apart.
    Linjeleser(const QString &path, bool utf8)
            : m_f(path), m_utf8(utf8), m_ansi("windows-1252", QStringConverter::Flag::Stateless)
    {
        m_apen = m_f.open(QIODevice::ReadOnly);
    }
    bool apen() const { return m_apen; }
    bool neste(QString &linje)
    {
        if (!m_apen || m_f.atEnd())
            return false;
        QByteArray b = m_f.readLine();
        // One LF, and one CR before it, is cut. A last line without a line end is taken as it is,
        // and a CR with no LF after it stays in the text.
        if (b.endsWith('\n')) {
            b.chop(1);
            if (b.endsWith('\r'))
                b.chop(1);
        }
        if (m_forste && m_utf8 && b.startsWith(kBom))
            b.remove(0, kBom.size());
        m_forste = false;
        // Latin-1 stands in when Qt has no Windows-1252 decoder on this platform.
        linje = m_utf8 ? QString::fromUtf8(b) : m_ansi.isValid() ? QString(m_ansi.decode(b)) : QString::fromLatin1(b);
        return true;
    }

private:
    QFile m_f;
    bool m_utf8;
    // True until a line has been read: the mark is cut at the start of the file and nowhere else.
    bool m_forste = true;
    bool m_apen = false;
    QStringDecoder m_ansi;
};

// The values of a line that its group is made of, at their places; the others left empty.
QStringList gruppeverdier(const QString &linje)
{
    // Must stay in ascending order, as the search below moves only forward through the line. They
    // are the fields TBEGruppe reads; a new one used there has to be added here, or the count and
    // the import would place a line differently.
    static const int felter[] = {felt::EUScheme, felt::EUMetalRi, felt::EUCondition, felt::NOReported};
    QStringList v(felt::TBEAntall);
    qsizetype start = 0;
    int plass = 0;
    for (const int f : felter) {
        // Steps over one ";" for each field passed; `start` turns -1 when the line runs out. For
        // field 3 of "a;b;c;d;e" it goes 2, 4, 6, and the text from 6 to the next ";" is "d".
        for (; plass < f && start >= 0; ++plass) {
            start = linje.indexOf(QLatin1Char(';'), start);
            start = start < 0 ? -1 : start + 1;
        }
        if (start < 0)
            break;
        const qsizetype slutt = linje.indexOf(QLatin1Char(';'), start);
        v[f] = linje.mid(start, slutt < 0 ? -1 : slutt - start);
    }
    return v;
}

QString filLinje(const QString &path, qint64 n)
{
    return T(QStringLiteral("Linje")) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
           T(QStringLiteral("i fila")) + QLatin1Char(' ') + path;
}

QString ikkeImportert(const QString &path)
{
    return T(QStringLiteral("Fila")) + QLatin1Char(' ') + path + QLatin1Char(' ') +
           T(QStringLiteral("ble ikke importert; ingen av postene i den er lagret."));
}

}  // namespace

// Counts parts as the number of ";" plus one, so 48 values each ended by ";" make 49 parts, the
// last one empty. An empty line has 0 parts and is taken as split, which means that a blank line
// at the end of a file also stops the reading.
TBEForm TBEFormFor(const QString &linje)
{
    const qsizetype deler = linje.isEmpty() ? 0 : linje.count(QLatin1Char(';')) + 1;
    if (deler < tbe::FaerrestDeler)
        return TBEForm::Delt;
    if (deler > tbe::FlestDeler)
        return TBEForm::Sammenslatt;
    return TBEForm::Gyldig;
}

QStringList TBEVerdier(const QString &linje)
{
    QStringList v = linje.split(QLatin1Char(';'));
    const qsizetype gitt = v.size();
    // Cuts as well as fills: the empty part after the last ";" goes here, and a short line grows
    // to full length, so that the indexes of the field table hold for any line.
    v.resize(felt::TBEAntall);
    // A short line's missing values are empty texts, not nulls: stored as "" on both backends.
    for (qsizetype i = gitt; i < v.size(); ++i)
        v[i] = QStringLiteral("");
    return v;
}

QString TBEStatustekst(const QString &verdi) { return verdi.trimmed().toUpper(); }

// Blanks and case do not matter: " r " counts as "R". Any other text is Ukjent, which has no group
// and is turned down by the import.
TBEStatus TBEStatusFor(const QString &verdi)
{
    const QString s = TBEStatustekst(verdi);
    if (s.isEmpty() || s == QLatin1String("X"))
        return TBEStatus::IkkeRapportert;
    if (s == QLatin1String("R"))
        return TBEStatus::Rapportert;
    if (s == QLatin1String("E"))
        return TBEStatus::Endret;
    return TBEStatus::Ukjent;
}

TBEArt TBEArtFor(const QStringList &v)
{
    switch (PostartAv(v[felt::EUMetalRi], v[felt::EUCondition])) {
    case Postart::Merking: return TBEArt::Merking;
    case Postart::Kontroll: return TBEArt::Kontroll;
    case Postart::Gjenfunn: break;
    }
    return TBEArt::Gjenfunn;
}

// Only the first two characters are compared, so "NOS" belongs to "NOX". A scheme shorter than two
// characters never matches, not even when `ordning` is just as short.
bool ErEgenOrdning(const QString &scheme, const QString &ordning)
{
    return scheme.size() >= 2 && scheme.left(2) == ordning.left(2);
}

// The index of the line in the 12 counts and ticks: a frame of four for each status (0, 4, 8), and
// within it the kind of record, or 3 for a foreign scheme. Status "R" with a foreign scheme gives
// 4 + 3 = 7. The values of TBEArt must stay within 0 to 2, or the groups would run into each
// other. An unknown status gives -1, which must not be used as an index.
int TBEGruppe(const QStringList &v, const QString &ordning)
{
    const TBEStatus s = TBEStatusFor(v[felt::NOReported]);
    if (s == TBEStatus::Ukjent)
        return -1;
    const int ramme = s == TBEStatus::IkkeRapportert ? 0 : s == TBEStatus::Rapportert ? 4 : 8;
    if (!ErEgenOrdning(v[felt::EUScheme], ordning))
        return ramme + 3;
    return ramme + static_cast<int>(TBEArtFor(v));
}

// Takes exactly DD.MM.YYYY once outer blanks are gone: "1.5.2024" fails on its length and
// "31.02.2024" on the calendar.
std::optional<QDate> TBEDato(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (t.size() != 10 || t[2] != QLatin1Char('.') || t[5] != QLatin1Char('.'))
        return std::nullopt;
    // The digits are tested one by one because toInt would also accept a sign or a blank, as in
    // "+1".
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return std::nullopt;
    const QDate d(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// The first pass, which stores nothing. A file that cannot be read throws, while a line of the
// wrong form is shown to the user and gives nullopt; `innhold` may then hold the files before it.
// Of each file just the path, encoding and line count are kept, not the text, so the import reads
// it from disk again.
std::optional<TBEOversikt> LesTBEFiler(const QStringList &filer, QList<TBEFil> &innhold, const Sporsmal &spor)
{
    TBEOversikt o;
    innhold.clear();
    for (const QString &path : filer) {
        // The encoding is settled over the whole file before the first line is decoded, so one
        // file is never read in two encodings.
        const std::optional<bool> utf8 = lesesSomUtf8(path);
        Linjeleser leser(path, utf8.value_or(false));
        if (!utf8 || !leser.apen())
            throw Feil(53, QStringLiteral("Fila finnes ikke: ") + path);
        // A count of 0 or more is what tells ImporterTBEFiler to read the lines from disk rather
        // than from the list in the TBEFil.
        TBEFil fil{path, {}, 0, *utf8};
        const QString start = T(QStringLiteral("Fila")) + QLatin1Char(' ') + path + QLatin1Char(' ');
        QString linje;
        for (qsizetype n = 0; leser.neste(linje); ++n) {
            const TBEForm form = TBEFormFor(linje);
            if (form == TBEForm::Delt) {
                Spor(spor,
                     start + T(QStringLiteral("har ikke et gyldig TBE-format! Linje")) + QLatin1Char(' ') +
                         QString::number(n + 1) + QLatin1Char(' ') +
                         T(QStringLiteral(
                             "er sannsynligvis delt. Dette kan rettes ved å hente inn fila i en tekstbehandler "
                             "som NotePad eller WordPad. Sett pekeren på slutten av linja som er delt - og "
                             "trykk deretter 'Delete'. Linja under vil da hoppe opp og legge seg bak den som "
                             "er delt. Sjekk for tilsvarende feil i resten av fila. Lagre fila og prøv å "
                             "importere den på nytt.")),
                     msg::vbExclamation);
                Spor(spor, linje, msg::vbOKOnly);
                return std::nullopt;
            }
            if (form == TBEForm::Sammenslatt) {
                Spor(spor,
                     start + T(QStringLiteral("har ikke et gyldig TBE-format! Fila mangler sannsynligvis "
                                              "linjeskift.")),
                     msg::vbExclamation);
                return std::nullopt;
            }
            // A line of unknown status counts in `linjer` but in no group, so the groups may add
            // up to less than the lines.
            const int gruppe = TBEGruppe(gruppeverdier(linje), Ordning);
            if (gruppe >= 0)
                ++o.antall[gruppe];
            ++o.linjer;
            ++fil.antall;
        }
        innhold << fil;
    }
    return o;
}

// ---- The rows a file meets ----

void TaUtAvBeholdningen(const QHash<QString, QStringList> &ringer)
{
    // Takes the given numbers of each institution (the key) out of the stock of rings. It opens no
    // transaction of its own, so the import calls it before its commit and the rings go together
    // with the records.
    for (auto it = ringer.constBegin(); it != ringer.constEnd(); ++it) {
        if (cnRingdata.isServer()) {
            const QVariantList alleNummer = somVerdier(*it);
            // The server takes the numbers as one array value, in slices of kBit.
            for (qsizetype a = 0; a < alleNummer.size(); a += kBit)
                cnRingdata.Execute(
                    QStringLiteral("Delete from rings where NoInst = ? and NoNumber = ANY(CAST(? AS text[]))"),
                    {it.key(), db::ArrayTekst(alleNummer.mid(a, kBit))});
            continue;
        }
        // Elsewhere each number has its own placeholder, with the institution bound before them.
        iBiter(somVerdier(*it), [&](const QVariantList &nummer, const QString &merker) {
            cnRingdata.Execute(QStringLiteral("Delete from rings where NoInst = ? and NoNumber in (") + merker +
                                   QLatin1Char(')'),
                               QVariantList{it.key()} + nummer);
        });
    }
}

namespace {

// FinnesTBEPost with the line's kind and date known.
bool finnesPost(TBELager &lager, const QStringList &v, bool merking, const std::optional<QDate> &dato)
{
    // A known ID settles the matter before the ring is looked at; the position is then not
    // refreshed.
    const QString noid = v[felt::NOID].trimmed();
    if (!noid.isEmpty() && lager.MedNOID(v[felt::NOID]))
        return true;
    const QString &pos = v[felt::EUCoordinates];
    std::optional<int> funnet;
    for (int i : lager.AvRing(v[felt::EUScheme], v[felt::EUIdentnum])) {
        const TBELager::Rad &r = lager.rad(i);
        // A stored ringing of the same ring counts as this record whatever its species or date. A
        // difference in the first four characters of the species, or in the date, is just logged.
        if (merking && ErMerking(r.metal)) {
            funnet = i;
            if (r.species.left(4) != v[felt::EUSpeciesP].left(4) || !dato || r.dato != dato)
                SkrivTilLoggfil(QStringLiteral("Ringnummer ") + ringtekst(v) +
                                QStringLiteral(" finnes allerede registrert, men med annen art eller merkedato!"));
            break;
        }
        // Another record matches on ring, date and position down to the minutes: "+595430+0104512"
        // and "+595400+0104500" agree on "+5954" and "+01045". Without a valid date nothing
        // matches.
        if (!merking && !ErMerking(r.metal) && dato && r.dato == dato && pos.left(5) == r.posisjon.left(5) &&
            pos.mid(7, 6) == r.posisjon.mid(7, 6)) {
            funnet = i;
            break;
        }
    }
    if (!funnet)
        return false;
    const QString lagret = lager.rad(*funnet).noid.trimmed();
    // Two different IDs do not undo the match; they are logged. A missing ID on either side is no
    // conflict.
    if (!noid.isEmpty() && !lagret.isEmpty() && noid != lagret)
        SkrivTilLoggfil(QStringLiteral("Ringnummer ") + ringtekst(v) +
                        QStringLiteral(" finnes allerede registrert med en annen ID!"));
    // The check is not a pure question: a match may change the position of the row in `lager`, and
    // that change is stored when the lager is written.
    oppdaterSekunderIKoordinater(lager, v, *funnet);
    return true;
}

}  // namespace

bool FinnesTBEPost(TBELager &lager, const QStringList &v)
{
    // Works out kind and date for callers that have just the values. The import has them in
    // Linjeinfo and calls finnesPost directly.
    return finnesPost(lager, v, ErMerking(v[felt::EUMetalRi]), TBEDato(v[felt::EUDate]));
}

// ---- The import ----

namespace {

// What the checks of a line need that the line alone gives, found when its batch is read (its
// values then hold the status that a record imported is stored with).
struct Linjeinfo {
    // Read from the file's own text, before the status to be stored replaces it in the values.
    TBEStatus status = TBEStatus::Ukjent;
    // Stays -1 for an unknown status, so the status must be tested before this is used as an
    // index.
    int gruppe = -1;
    std::optional<QDate> dato;
    // Empty when `dato` is missing.
    QString datoIso;
    TBEArt art = TBEArt::Gjenfunn;
    bool merking = false, feilRing = false, nul = false;
    QVariantList rad;  // the row written when the line is imported as new
    QByteArray kopi;   // on the server the same as COPY reads it
};

// The first three lists run in parallel: index j is the same line in each. `nokler` holds the keys
// by which the stored rows for all of them are looked up.
struct Batch {
    QStringList linjer;
    QList<QStringList> verdier;
    QList<Linjeinfo> info;
    TBELager::Nokler nokler;
};

// The state of one file. The lager is replaced for each batch; the path goes into the messages.
struct Kjoring {
    TBELager lager;
    QString path;

    // `n` counts from 1. The text goes both to the log and to the list of rejected lines in the
    // result.
    void avvis(qint64 n, const QString &grunn, const QString &linje, TBEResultat &r) const
    {
        const QString tekst = filLinje(path, n) + QLatin1Char(' ') + T(grunn) + QLatin1Char(' ') + linje;
        SkrivTilLoggfil(tekst);
        r.avvist << tekst;
    }

    // The changed record (its values with the status it is stored with) into its row; false when
    // its row is not found (logged).
    bool flett(const QStringList &v, const QString &linje)
    {
        // With an ID, the row that holds it is taken; if there is none, a ringing falls back on
        // the stored ringing of its ring and gives it the new ID, while another record is dropped.
        // Without an ID, a ringing is found by its ring and other records by ring, date and time.
        // The date must be valid, which the caller tests before the call.
        const QString noid = v[felt::NOID];
        const bool merking = ErMerking(v[felt::EUMetalRi]);
        const QString ring = ringtekst(v);
        auto merkingsrad = [&]() -> std::optional<int> {
            for (int i : lager.AvRing(v[felt::EUScheme], v[felt::EUIdentnum]))
                if (ErMerking(lager.rad(i).metal))
                    return i;
            return std::nullopt;
        };
        std::optional<int> rad;
        bool ny = false;
        if (!noid.trimmed().isEmpty()) {
            rad = lager.MedNOID(noid);
            if (!rad) {
                const QString start = QStringLiteral("Posten (med ID ") + noid + QStringLiteral(") ") + ring;
                if (!merking) {
                    SkrivTilLoggfil(start + QStringLiteral(" er merket som endret, men finnes ikke registrert i "
                                                           "tabellen. Ved at den også er en kontroll er den ikke "
                                                           "importert."));
                    return false;
                }
                rad = merkingsrad();
                SkrivTilLoggfil(start + (rad ? QStringLiteral(" er merket som endret, men ID er ikke i samsvar med "
                                                              "registrert ID. Importert med ny ID.")
                                             : QStringLiteral(" er merket som endret, men finnes ikke registrert i "
                                                              "tabellen. Ikke importert.")));
                if (!rad)
                    return false;
            }
        } else if (!merking) {
            const std::optional<QDate> dato = TBEDato(v[felt::EUDate]);
            for (int i : lager.AvRing(v[felt::EUScheme], v[felt::EUIdentnum])) {
                const TBELager::Rad &r = lager.rad(i);
                // The time is compared as text, so two records of one ring on one day are told
                // apart by it.
                if (!ErMerking(r.metal) && r.dato == dato && r.tid == v[felt::EUTime]) {
                    rad = i;
                    break;
                }
            }
            if (!rad) {
                SkrivTilLoggfil(QStringLiteral("Gjenfunnet/kontrollen (uten ID) ") + ring +
                                QStringLiteral(" er rapportert endret. Finner ingen tilsvarende i tabellen, dermed "
                                               "ikke oppdatert"));
                return false;
            }
        } else {
            rad = merkingsrad();
            if (!rad) {
                SkrivTilLoggfil(
                    QStringLiteral("Merkingen (uten ID) ") + ring +
                    QStringLiteral(" er rapportert endret, men finnes ikke i tabellen. Likevel importert."));
                // A changed ringing without an ID that meets no stored ringing is added as new;
                // with an ID it would have been dropped above.
                ny = true;
            }
        }

        // A copy, as the position may have to give way to the stored one below.
        QStringList nye = v;
        // Dereferenced without a test: an invalid date has been turned away before a line gets
        // here.
        const QString dato = iso(*TBEDato(v[felt::EUDate]));
        // A changed record keeps the in-date given in the file, or an empty one if that is no
        // date. New records get today's date instead.
        const std::optional<QDate> inn = TBEDato(v[felt::NOInDate]);
        const QString innDato = inn ? iso(*inn) : QString();
        if (ny) {
            lager.LeggTil(nye, dato, innDato);
        } else {
            const TBELager::Rad &r = lager.rad(*rad);
            const QString &p = v[felt::EUCoordinates];
            const QString null = QStringLiteral("00");
            // True when the incoming position has lost seconds the stored one has, both with
            // accuracy "0". Stored "+595430+0104512" is then kept against "+595400+0104500", while
            // the other fields are still updated. Longitude seconds given as "--" count as missing
            // too.
            const bool grovere =
                breddesek(p) == null && (lengdesek(p) == null || lengdesek(p) == QLatin1String("--")) &&
                v[felt::EUAccCoordinates] == QLatin1String("0") &&
                (breddesek(r.posisjon) != null || lengdesek(r.posisjon) != null) && r.noyaktighet == QLatin1String("0");
            if (grovere) {
                nye[felt::EUCoordinates] = r.posisjon;
                nye[felt::EUAccCoordinates] = r.noyaktighet;
                SkrivTilLoggfil(QStringLiteral("Ringnummer ") + ring +
                                QStringLiteral(" har sekunder lik '00' i både bredde- og lengdegrad, samt nøyaktighet "
                                               "lik '0'. Bedre oppløsning i originaldataene. Ikke endret."));
            }
            lager.Endre(*rad, nye, dato, innDato);
        }
        SkrivTilLoggfil(T(QStringLiteral("Oppdatert med endrete data:")) + QLatin1Char(' ') + linje);
        return true;
    }
};

}  // namespace

TBEResultat ImporterTBEFiler(const QList<TBEFil> &filer, const TBEValg &valg,
                             const std::function<void(const TBEFremdrift &)> &vis, const Sporsmal &spor)
{
    TBEResultat r;
    TBEFremdrift f;
    // A negative count marks a file whose lines are held in `linjer`, so their number is taken
    // from there.
    for (const TBEFil &fil : filer)
        f.totalt += fil.antall >= 0 ? fil.antall : fil.linjer.size();
    std::unique_ptr<msg::Fremdrift> egen;
    if (!vis)
        egen = std::make_unique<msg::Fremdrift>(T(QStringLiteral("Import av TBE-filer")));
    auto visFremdrift = [&] {
        if (vis)
            vis(f);
        else
            (*egen)(f.lest, f.totalt);
    };
    // What a record imported is stored as, when not the file's own.
    const QString status = erSentralen() || valg.somRapportert ? QStringLiteral("R") : QString();
    // Read once, so that a run past midnight tests and stamps its new records against one and the
    // same day.
    const QDate idag = QDate::currentDate();
    const QString idagIso = iso(idag);
    // Marks how far the work has come, for the error text in the catch below. It lies outside the
    // try so that it can still be read there.
    int steg = 0;
    std::optional<db::Sidelesing> side;
    for (const TBEFil &fil : filer) {
        try {
            steg = 10;
            Kjoring k{{}, fil.path};
            std::optional<Linjeleser> leser;
            if (fil.antall >= 0) {
                leser.emplace(fil.path, fil.utf8);
                if (!leser->apen())
                    throw Feil(53, QStringLiteral("Fila finnes ikke: ") + fil.path);
            }
            // Without the commit at the end the writes are undone, both on an exception and when
            // the user declines the file.
            db::Transaction t(cnRingdata);
            // On the server the new rows of every batch go to one COPY, which the server works
            // on while the next batch is checked; the stock's rings go once they are all in.
            std::optional<db::Innlasting> inn;
            // Institution to ring numbers, gathered on the server by each Skriv and deleted at the
            // end of the file.
            QHash<QString, QStringList> uttak;
            // Counted by file and added to the result after the commit, so the totals hold stored
            // files only.
            qint64 merkinger = 0, gjenfunn = 0;
            bool avslatt = false;
            // Split a batch at a time: the values of a whole file would be many times the size of
            // its text. The next batch is read and split beside the work on this one (it touches
            // neither the database nor the log); its stored rows are loaded after this one wrote.
            qsizetype fra = 0;
            // Both the column list of the COPY and the rows from skriveRad depend on this; if they
            // disagreed, values would land in the wrong columns.
            const bool sentraldato =
                KolonneFinnes(QStringLiteral("Ringingdata"), QLatin1String(felt::NOInRingingCentre), cnRingdata);
            const bool server = cnRingdata.isServer();
            if (server)
                inn.emplace(cnRingdata, QStringLiteral("RingingData"), skriveKolonner(sentraldato));
            // Copied here and again into the lambda, so the reading threads use their own value
            // and not Ordning itself.
            const QString ordning = Ordning;
            // The batch before and its rows go with the reading of the next, off this thread, and
            // are let go beside the split of it.
            const auto lesBatch = [&, ordning](Batch forrige, TBELager forrigeLager) {
                std::future<void> rydd =
                    std::async(std::launch::async, [f = std::move(forrige), l = std::move(forrigeLager)]() mutable {
                        f = {};
                        l = {};
                    });
                Batch b;
                // The reader and `fra` carry the place in the file from one call to the next and
                // have no lock. Two calls must therefore never overlap: each is started after the
                // result of the one before has been fetched.
                if (leser) {
                    QString l;
                    while (b.linjer.size() < kBatch && leser->neste(l))
                        b.linjer << l;
                } else {
                    b.linjer = fil.linjer.mid(fra, kBatch);
                    fra += b.linjer.size();
                }
                const qsizetype antall = b.linjer.size();
                // The lists get their full size before the threads start, and each thread writes
                // its own indexes through the plain pointers taken below. Going through the lists
                // themselves could make Qt detach them in several threads at once.
                b.verdier.resize(antall);
                b.info.resize(antall);
                const QString sentral = sentraldato ? iso(QDate::currentDate()) : QString();
                QStringList *verdier = b.verdier.data();
                Linjeinfo *info = b.info.data();
                const auto del = [&](qsizetype forste, qsizetype slutt) {
                    for (qsizetype j = forste; j < slutt; ++j) {
                        const QString &l = b.linjer.at(j);
                        QStringList v = TBEVerdier(l);
                        Linjeinfo &i = info[j];
                        // Status and group must be read before NOReported is overwritten further
                        // down, or a file of changed records would look like reported ones.
                        i.status = TBEStatusFor(v[felt::NOReported]);
                        i.gruppe = TBEGruppe(v, ordning);
                        i.dato = TBEDato(v[felt::EUDate]);
                        i.art = TBEArtFor(v);
                        i.merking = ErMerking(v[felt::EUMetalRi]);
                        i.feilRing = l.mid(1, 2) == QLatin1String("Ri");
                        i.nul = NulILinje(l);
                        // Nothing after this reads the status as the file gives it.
                        v[felt::NOReported] = status.isEmpty() ? TBEStatustekst(v[felt::NOReported]) : status;
                        if (i.dato) {
                            i.datoIso = iso(*i.dato);
                            // No row is made for lines that cannot be added as new: those of
                            // unknown status or caught by NulILinje are rejected, and changed ones
                            // are merged by `flett`.
                            if (i.status != TBEStatus::Ukjent && i.status != TBEStatus::Endret && !i.nul)
                                i.rad = skriveRad(v, i.datoIso, idagIso, sentral);
                            // The server's COPY takes the row as text: made here, off the thread
                            // that waits for the server.
                            if (server && !i.rad.isEmpty()) {
                                // Just one of `rad` and `kopi` is kept, so the row is not held
                                // twice in memory.
                                i.kopi = db::KopiLinje(i.rad);
                                i.rad.clear();
                            }
                        }
                        verdier[j] = std::move(v);
                    }
                };
                // Each line stands alone: the split is shared among threads, which the reading of
                // the file alone cannot be.
                const qsizetype deler = antall < kBatch / 4 ? 1 : kSplittere;
                std::vector<std::future<void>> andre;
                // The end of one share is worked out as the start of the next, so no line is left
                // out or taken twice. 1000 lines in 4 shares give 250-500, 500-750 and 750-1000 to
                // other threads, and 0-250 to this one.
                for (qsizetype d = 1; d < deler; ++d)
                    andre.push_back(std::async(std::launch::async, del, antall * d / deler, antall * (d + 1) / deler));
                del(0, antall / deler);
                // Waits for each share and passes on its exception, if any. The keys are made
                // after this because they need the values of the whole batch.
                for (std::future<void> &a : andre)
                    a.get();
                b.nokler = TBELager::NoklerFor(b.verdier, server);
                rydd.get();
                return b;
            };
            // On the server the stored rows of the next batch are read on a second connection
            // while this batch writes. That read misses what this file's transaction wrote: it
            // stands only when the batch's keys meet none of the file's earlier lines and it
            // returns no row that the file changed; else the batch reads on its own connection.
            QSet<size_t> filNoid, filRing;
            QSet<qint64> filEndret;
            bool sidelest = false;
            // Compares hashes, not texts. Two keys that happen to share a hash merely cost an
            // extra read on the file's own connection.
            const auto moterFilen = [&](const TBELager::Nokler &nk) {
                return std::any_of(nk.noidSpor.begin(), nk.noidSpor.end(),
                                   [&](size_t h) { return filNoid.contains(h); }) ||
                       std::any_of(nk.ringSpor.begin(), nk.ringSpor.end(),
                                   [&](size_t h) { return filRing.contains(h); });
            };
            // The first batch is waited for before the second is started, since both read from the
            // same place in the file. From here on one batch is worked on while the next is being
            // made.
            std::future<Batch> neste = std::async(std::launch::async, lesBatch, Batch{}, TBELager{});
            Batch batch = neste.get();
            neste = std::async(std::launch::async, lesBatch, Batch{}, TBELager{});
            TBELager forrigeLager;
            // An empty batch means the end of the file. `n` runs on across batches, so it is the
            // line's place in the file and 0 for the very first line.
            for (qint64 n = 0; !avslatt && !batch.linjer.isEmpty();) {
                steg = 10;
                const QStringList &linjer = batch.linjer;
                const QList<QStringList> &alle = batch.verdier;
                k.lager = TBELager{};
                bool lastet = false;
                if (sidelest) {
                    const std::optional<QList<QStringList>> rader = side->hent();
                    // The key sets hold just the earlier batches at this point. This batch's keys
                    // are added further down, after the test; added before it, the batch would
                    // meet itself and the second connection would never be used.
                    if (rader && !moterFilen(batch.nokler)) {
                        k.lager.LastFra(*rader);
                        // The keys alone do not tell of an earlier line that changed a row now
                        // returned, so the rows are held against those the file has changed. On a
                        // hit they are thrown away and read again on the file's own connection.
                        lastet = !k.lager.Moter(filEndret);
                        if (!lastet)
                            k.lager = TBELager{};
                    }
                }
                if (!lastet) {
                    if (inn)
                        inn->avslutt();  // the rows before must be in, and a refusal told as such
                    k.lager.Last(batch.nokler);
                }
                if (server) {
                    filNoid.unite(QSet<size_t>(batch.nokler.noidSpor.begin(), batch.nokler.noidSpor.end()));
                    filRing.unite(QSet<size_t>(batch.nokler.ringSpor.begin(), batch.nokler.ringSpor.end()));
                }
                for (qsizetype j = 0; j < linjer.size(); ++j, ++n) {
                    steg = 100;
                    const QString &linje = linjer[j];
                    const QStringList &v = alle[j];
                    const Linjeinfo &info = batch.info[j];
                    ++f.lest;
                    bool importer = true;
                    steg = 450;
                    if (info.feilRing) {
                        const QString tekst = QStringLiteral("Linja: ") + linje +
                                              QStringLiteral(" inneholder feil institusjon og ringnummer! Dataene blir "
                                                             "ikke importert.");
                        Spor(spor, tekst, msg::vbExclamation);
                        SkrivTilLoggfil(tekst);
                        importer = false;
                    }
                    steg = 491;
                    // Asked at the centre only, and for the first line only. A no drops the file
                    // before anything has been written, as the first Skriv comes after this loop.
                    if (n == 0 && erSentralen() && finnesPost(k.lager, v, info.merking, info.dato) &&
                        Spor(spor,
                             T(QStringLiteral("Den første posten i fila")) + QLatin1Char(' ') + fil.path +
                                 QLatin1Char(' ') +
                                 T(QStringLiteral("er allerede registrert. Vil du likevel importere denne fila?")),
                             msg::vbYesNo | msg::vbQuestion) == msg::vbNo) {
                        avslatt = true;
                        break;
                    }
                    steg = 498;
                    const TBEStatus s = info.status;
                    if (importer) {
                        // The order of these tests matters: an unknown status has group -1 and
                        // must be turned away before the ticks are indexed, and the date must be
                        // valid before a changed record reaches `flett`, which dereferences it.
                        if (info.nul) {
                            const QString tekst = NulAvvist(k.path, n + 1, linje);
                            SkrivTilLoggfil(tekst);
                            r.avvist << tekst;
                            importer = false;
                        } else if (s == TBEStatus::Ukjent) {
                            k.avvis(n + 1, QStringLiteral("har ukjent rapporteringsstatus og er ikke importert:"),
                                    linje, r);
                            importer = false;
                        } else if (!valg.avkrysset[info.gruppe]) {
                            // Lines of a group not ticked are passed over in silence: neither
                            // logged nor listed as rejected.
                            importer = false;
                        } else if (!info.dato || *info.dato > idag) {
                            // A date after today is refused as well as one that cannot be read.
                            k.avvis(n + 1, QStringLiteral("har ugyldig dato og er ikke importert:"), linje, r);
                            importer = false;
                        } else if (s != TBEStatus::Endret && finnesPost(k.lager, v, info.merking, info.dato)) {
                            // A record already stored goes to the log but is not among the
                            // rejected lines of the result.
                            SkrivTilLoggfil(T(QStringLiteral("Allerede i merketabellen:")) + QLatin1Char(' ') + linje);
                            importer = false;
                        }
                    }
                    if (importer && s != TBEStatus::Endret) {
                        steg = 790;
                        // Goes into the lager, with the row prepared by the splitting thread; it
                        // reaches the database with the batch's Skriv.
                        k.lager.LeggTil(v, info.dato, info.datoIso, idagIso, info.rad, info.kopi);
                    } else if (importer) {
                        steg = 870;
                        importer = k.flett(v, linje);
                    }
                    steg = 1410;
                    if (importer) {
                        if (info.art == TBEArt::Merking) {
                            // A ring that has been put on a bird leaves the stock, whether its
                            // ringing is new or changed.
                            k.lager.SlettRing(v[felt::EUScheme], v[felt::EUIdentnum]);
                            ++merkinger;
                            ++f.merkinger;
                        } else {
                            // Kontroll and Gjenfunn are counted together here.
                            ++gjenfunn;
                            ++f.gjenfunn;
                        }
                    }
                    visFremdrift();
                }
                if (avslatt)
                    break;
                steg = 10;
                // Fetched before this batch is written, as its keys start the read on the second
                // connection. The old batch is handed to the reading thread just below, so
                // `linjer` and `alle` must not be used after that.
                Batch ny = neste.get();
                // The one after next is read while this batch writes.
                neste = std::async(std::launch::async, lesBatch, std::move(batch), std::move(forrigeLager));
                // Gathered while the lager is still at hand; the next batch's rows are tested
                // against this set.
                if (server)
                    k.lager.Endrede(filEndret);
                // Opened for the first file with a second batch, and kept for the run.
                if (server && !ny.linjer.isEmpty() && !side)
                    side.emplace(cnRingdata);
                sidelest = side && side->apen() && !ny.linjer.isEmpty();
                if (sidelest) {
                    QList<QStringList> verdier;
                    for (const auto &[noider, ringer] : ny.nokler.tekster)
                        verdier << QStringList{noider, ringer};
                    // Started before Skriv so that the two run side by side. The answer is fetched
                    // at the top of the next round.
                    side->start(TBELager::Serveroppslag(), std::move(verdier));
                }
                steg = 1380;
                // Off the server both pointers are null: no COPY is open and no rings are
                // gathered.
                k.lager.Skriv(sentraldato, inn ? &*inn : nullptr, inn ? &uttak : nullptr);
                // Kept for one round, then given to the reading thread, which frees it.
                forrigeLager = std::move(k.lager);
                batch = std::move(ny);
            }
            // A read still under way uses the reader and other locals by reference, so it must end
            // before they go. Its batch is not needed. If an exception leaves this block, the
            // destructor of the future waits in the same way.
            if (neste.valid())
                neste.wait();
            if (avslatt) {
                // Declined: the file writes nothing.
                f.merkinger -= merkinger;
                f.gjenfunn -= gjenfunn;
                continue;
            }
            // Ends the COPY, so that a row refused by the server throws here, ahead of the commit.
            if (inn)
                inn->avslutt();
            TaUtAvBeholdningen(uttak);
            t.commit();
            r.merkinger += merkinger;
            r.gjenfunn += gjenfunn;
            // `importert` and `tatt` grow together: the same index is the same file in both.
            r.importert << fil.path;
            r.tatt << merkinger + gjenfunn;
        } catch (const std::exception &e) {
            // The file's transaction is rolled back by now: none of its rows is stored.
            r.feilet = fil.path;
            r.feilmelding = StandardFeiltekst({}, Feilnummer(e), Feilbeskrivelse(e), steg);
            SkrivTilLoggfil(ikkeImportert(fil.path));
            // The files after the failed one are not tried.
            break;
        }
    }
    return r;
}

// The sum covers committed files only. A failed file is named on a line of its own at the end;
// files never reached are not mentioned.
QString TBESammendrag(const TBEResultat &r)
{
    QString filer;
    for (const QString &p : r.importert)
        filer += QLatin1Char('\n') + p;
    QString tekst = T(QStringLiteral("Det ble importert/endret")) + QLatin1Char(' ') +
                    QString::number(r.merkinger + r.gjenfunn) + QLatin1Char(' ') +
                    T(QStringLiteral("forekomster fra")) + QLatin1Char(' ') + filer + QLatin1Char('.');
    if (!r.feilet.isEmpty())
        tekst += QLatin1Char('\n') + ikkeImportert(r.feilet);
    return tekst;
}

// The whole run with its questions. Gives nullopt, with nothing stored, when a file has a wrong
// form or `velg` returns no choice. An unreadable file throws out of LesTBEFiler to the caller,
// whereas errors during the import itself come back in the result and are shown here.
std::optional<TBEResultat>
ImporterTBE(const QStringList &filer,
            const std::function<std::optional<std::array<bool, 12>>(const TBEOversikt &)> &velg,
            const std::function<void(const TBEFremdrift &)> &vis, const Sporsmal &spor, const Tekstsporsmal &adresse)
{
    TBEValg valg;
    // Other profiles are not asked. A yes makes the imported records be stored with status "R", so
    // that they do not stand as unreported.
    if (AktivProfil == Profil::Gruppeleder)
        valg.somRapportert =
            Spor(spor,
                 T(QStringLiteral(
                     "Hvis dette er kopier av data som allerede er sendt inn til sentralen på annen måte, er det "
                     "viktig at disse står som 'Rapportert' i din tabell. Resultatet vil eventuelt bli at de blir "
                     "dobbelrapportert til sentralen. Er dette slike data?")),
                 msg::vbYesNo | msg::vbQuestion) == msg::vbYes;
    QList<TBEFil> innhold;
    const std::optional<TBEOversikt> oversikt = LesTBEFiler(filer, innhold, spor);
    if (!oversikt)
        return std::nullopt;
    const std::optional<std::array<bool, 12>> valgt = velg(*oversikt);
    if (!valgt)
        return std::nullopt;
    valg.avkrysset = *valgt;
    TBEResultat r = ImporterTBEFiler(innhold, valg, vis, spor);
    // The error comes first and the summary after it, since files before the failed one may have
    // been stored.
    if (!r.feilmelding.isEmpty())
        Spor(spor, r.feilmelding, msg::vbOKOnly);
    const QString tekst = TBESammendrag(r);
    Spor(spor, tekst, msg::vbInformation);
    SkrivTilLoggfil(tekst);
    QList<std::pair<QString, qint64>> tatt;
    // Files that gave no records get no receipt, for instance when all their lines were known
    // already.
    for (qsizetype i = 0; i < r.importert.size(); ++i)
        if (r.tatt[i] > 0)
            tatt << std::pair{r.importert[i], r.tatt[i]};
    // Asked at the centre only. Outcomes that are not errors, such as a file passed over for want
    // of an address, are not shown.
    if (erSentralen() && !tatt.isEmpty() &&
        Spor(spor, T(QStringLiteral("Skal det sendes bekreftelser pr. mail til ringmerkerne?")),
             msg::vbYesNo | msg::vbQuestion) == msg::vbYes)
        for (const Utfall &u : SendBekreftelseTilRingmerkere(tatt, adresse))
            if (u.erFeil())
                Spor(spor, u.tekst, u.knapper);
    return r;
}

}  // namespace tj
