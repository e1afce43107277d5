#pragma once
// Reading TBE files into RingingData: the shape of a line, its group (status by record kind),
// the test whether its record is stored already, and the job that inserts new records, merges
// changed ones into their rows and takes imported ringings out of the ring stock. The line
// layout is the field table's (common/Felttabell.h), as the writer's.
#include "common/Felttabell.h"
#include "common/Sporsmal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>

namespace tj::db {
class Innlasting;
}

namespace tj {

// A split line holds its values at the places of the field table (felt::EUScheme ...).
namespace tbe {
constexpr int FaerrestDeler = 45;  // the station's running backup: 45 values
constexpr int FlestDeler = 61;
}  // namespace tbe

enum class TBEForm { Gyldig, Delt, Sammenslatt };
// 45 to 61 parts; fewer: a line split in two (an empty line too); more: lines joined.
TBEForm TBEFormFor(const QString &linje);

// The line's 48 values: split at ";", filled up with empty values, parts beyond the 48th dropped.
QStringList TBEVerdier(const QString &linje);

enum class TBEStatus { IkkeRapportert, Rapportert, Endret, Ukjent };
// The reporting status trimmed and upper-cased: "" and "X" not reported, "R", "E"; else unknown.
QString TBEStatustekst(const QString &verdi);
TBEStatus TBEStatusFor(const QString &verdi);

enum class TBEArt { Merking, Gjenfunn, Kontroll };
TBEArt TBEArtFor(const QStringList &verdier);
// The first two letters of the scheme code against those of the installation's.
bool ErEgenOrdning(const QString &scheme, const QString &ordning);

// The group of a line: 0-3 not reported, 4-7 reported, 8-11 changed, each as own ringings,
// recoveries, controls and foreign lines; -1 for an unknown status.
int TBEGruppe(const QStringList &verdier, const QString &ordning);

// A date written DD.MM.YYYY that is a real day; nothing otherwise.
std::optional<QDate> TBEDato(const QString &tekst);

// The counts of the pre-scan.
struct TBEOversikt {
    std::array<qint64, 12> antall{};
    qint64 linjer = 0;
};

// A file to import: its lines given in `linjer`, or (`antall` 0 or more) left in the file, which
// the import reads again a batch at a time, decoded as `utf8` says.
struct TBEFil {
    QString path;
    QStringList linjer;
    qint64 antall = -1;
    bool utf8 = false;
};

// Reads the files and counts their lines by group; the lines stay in the files. A line of a
// shape that no writer makes refuses the whole import (told through `spor`, with the file and the
// line counted from 1); nothing then.
std::optional<TBEOversikt> LesTBEFiler(const QStringList &filer, QList<TBEFil> &innhold, const Sporsmal &spor = {});

// The stored rows that lines may meet, loaded for the rings and record IDs of a file at once, and
// what the file changes, written when the file is done. Lookups see the file's own new rows.
class TBELager {
public:
    struct Rad {
        QVariant id;  // null for a row new in this file
        QString noid, scheme, identnum, metal, species, tid, posisjon, noyaktighet;
        std::optional<QDate> dato;
        int verdier = -1;  // its full values in m_verdier, when the file writes all its columns
        bool ny = false;
    };

    // The keys of a batch of lines: its record IDs and rings, each once, and on the server the
    // same as array values a slice at a time (the values of Serveroppslag) and as hashes. Made
    // beside the work on the batch before.
    struct Nokler {
        QVariantList noid, ring;
        QList<std::pair<QString, QString>> tekster;
        QList<size_t> noidSpor, ringSpor;
    };
    static Nokler NoklerFor(const QList<QStringList> &linjer, bool server);

    // Loads the rows of RingingData that share a ring or a record ID with the lines.
    void Last(const QList<QStringList> &linjer);
    void Last(const Nokler &nokler);
    // The server's look-up of a slice of keys, whose rows LastFra takes as text.
    static QString Serveroppslag();
    void LastFra(const QList<QStringList> &rader);
    // Whether one of its stored rows has one of these IDs.
    bool Moter(const QSet<qint64> &id) const;
    // Adds the IDs of the stored rows that Skriv changes.
    void Endrede(QSet<qint64> &id) const;

    std::optional<int> MedNOID(const QString &noid) const;
    QList<int> AvRing(const QString &scheme, const QString &identnum) const;
    const Rad &rad(int i) const { return m_rader.at(i); }

    // A new row of 48 values; returns its index. `rad`: the row as written, when made already.
    int LeggTil(const QStringList &verdier, const QString &dato, const QString &innDato);
    int LeggTil(const QStringList &verdier, const std::optional<QDate> &dato, const QString &datoIso,
                const QString &innDato, const QVariantList &rad, const QByteArray &kopi = {});
    // Every column of the row takes these values.
    void Endre(int i, const QStringList &verdier, const QString &dato, const QString &innDato);
    void EndrePosisjon(int i, const QString &posisjon, const QString &noyaktighet);
    void SlettRing(const QString &scheme, const QString &identnum);

    // Writes what the file changed, in the open transaction. `sentraldato`: whether RingingData
    // has NOInRingingCentre, when the caller knows it already. With `nye` the new rows go to that
    // load, left open for the next batch's, and with `uttak` the rings to take out of the stock
    // are added there for the caller to take out (TaUtAvBeholdningen) once its rows are in.
    void Skriv(std::optional<bool> sentraldato = std::nullopt, db::Innlasting *nye = nullptr,
               QHash<QString, QStringList> *uttak = nullptr) const;

private:
    int nyRad(Rad r);
    void taInn(const QHash<qint64, Rad> &funnet);
    void settVerdier(Rad &r, const QStringList &v, const std::optional<QDate> &dato);

    QList<Rad> m_rader;
    QHash<QString, int> m_noid;
    QHash<QString, QList<int>> m_ring;  // scheme + ";" + identnum
    // Full rows to write: the values and the two dates (ISO, or empty for none).
    struct Verdier {
        QStringList felt;
        QString dato, innDato;
        QVariantList rad;  // the row to write, made with the line; emptied when the values change
        QByteArray kopi;   // on the server the same row as COPY reads it
    };
    QList<Verdier> m_verdier;
    QHash<qint64, std::pair<QString, QString>> m_posisjon;  // stored ID: position, accuracy
    QHash<QString, QStringList> m_slettet;                  // rings to take out of the stock, by scheme
};

// Whether the record of the line is stored: by its ID, else a ringing by its ring and an
// encounter by ring, date and position to the minute. Near misses are logged; a stored position
// without seconds takes the finer incoming one.
bool FinnesTBEPost(TBELager &lager, const QStringList &verdier);
// The rings of imported ringings out of the stock, by scheme, a few hundred a statement.
void TaUtAvBeholdningen(const QHash<QString, QStringList> &ringer);

// One run of the import.
struct TBEValg {
    std::array<bool, 12> avkrysset{};
    bool somRapportert = false;  // every record imported is stored as reported
};

struct TBEFremdrift {
    qint64 lest = 0, totalt = 0, merkinger = 0, gjenfunn = 0;
};

struct TBEResultat {
    qint64 merkinger = 0, gjenfunn = 0;
    QStringList importert;  // files written, in their order
    QList<qint64> tatt;     // records taken from each of them
    QString feilet;         // the file whose rows were rolled back
    QString feilmelding;    // then the standard error message for it
    QStringList avvist;     // refused lines, each with its file and line number
};

// Imports the files, one transaction each, a batch of lines at a time (a batch's look-ups see the
// rows the earlier ones wrote); a failure rolls its file back and ends the run (its
// message in the result). A line holding a NUL character is refused. The centre's question on a
// file whose first record is stored goes through `spor`.
TBEResultat ImporterTBEFiler(const QList<TBEFil> &filer, const TBEValg &valg,
                             const std::function<void(const TBEFremdrift &)> &vis = {}, const Sporsmal &spor = {});

// The summary shown and logged at the end.
QString TBESammendrag(const TBEResultat &r);

// The whole import of the chosen files, with its questions: the group leader's, the choice of
// groups (`velg` shows the counts and returns the ticks, nothing when cancelled), the summary and
// at the centre the confirmations, all asked and told through `spor`; a sender's missing mail
// address is asked through `adresse` (SendBekreftelseTilRingmerkere). Nothing when refused or
// cancelled.
std::optional<TBEResultat>
ImporterTBE(const QStringList &filer,
            const std::function<std::optional<std::array<bool, 12>>(const TBEOversikt &)> &velg,
            const std::function<void(const TBEFremdrift &)> &vis = {}, const Sporsmal &spor = {},
            const Tekstsporsmal &adresse = {});

}  // namespace tj
