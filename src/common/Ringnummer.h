#pragma once
// Ring numbers: the form users type ("JA12345"), the 10-character EURING identification form
// stored in EUIdentnum and NoNumber ("JA...12345"), the ring text "ZAN JA12345" (scheme code,
// a blank, the ring), runs of consecutive stock rings and the look-ups of a ring in the stock
// and in RingingData.
#include "common/Tegn.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

// SQL test of a stock ring not stored in the 10-character form of its series (series, dots,
// digits): the partial index rings_Skjeve holds just these rows, and the range statements ask
// it with the same text, which the server needs to use the index.
inline constexpr char SkjevRingSql[] =
    "length(NoNumber) <> 10 OR ltrim(ltrim(substr(NoNumber, length(NoSerie) + 1), '.'), '0123456789') <> ''";

// The 10-character form: series, filler dots, number part. A ring without letters, or ending
// in a letter, gets its dots in front; ten characters or more get none. `renset` receives the
// ring trimmed and in capitals, as the callers' boxes show it afterwards.
QString EURINGRingnummer(const QString &ring, QString *renset = nullptr);
// Up to and including the last character that is neither a digit nor "-"; without one, the
// first character. `trimmet` receives the ring without surrounding blanks.
QString SerieFraRingnummer(const QString &ring, QString *trimmet = nullptr);
// The run of digits and "-" that ends the ring; "" when it ends in another character.
QString TallFraRingnummer(const QString &ring, QString *trimmet = nullptr);
// The text without its dots.
QString FjernPunktum(const QString &tekst);
// Series and number part of a 10-character form; a series without letters is its first digit.
QString SerieFraEURINGNummer(const QString &ring10);
QString TallFraEURINGNummer(const QString &ring10);
// The zeros a number text has before its first significant digit.
QString LedendeNuller(const QString &tall);
// A number part read as a number the way Val reads it (sign and leading digits, 0 without).
// `ok` is false when it does not fit.
qint64 TallVerdi(const QString &tall, bool *ok = nullptr);

// The ring one up ("+") or one down (any other sign), the number zero-padded to its length and
// behind the same prefix (series, dots, or scheme code and blank); "" when there is no number.
QString NesteEllerForrigeRing(const QString &ring, const QString &fortegn);
// The ring n further on from a ring text, without the scheme code; n = 0 gives the ring itself.
QString RingnummerPluss(const QString &ringtekst, int n);

// One stock row as the runs need it.
struct Ringrad {
    QString NoInst;
    QString NoSerie;
    QString NoNumber;
};
// "ZAN JA12345 - JA12399": one line per run of consecutive rings of one institution and series.
QStringList Ringintervaller(const QList<Ringrad> &rader);
// The same lines made from rows given one at a time in that order, so a long stock is never
// held: legg() each row, then ferdig().
class Runbygger {
public:
    void legg(const QString &inst, const QString &noSerie, const QString &noNumber);
    QStringList ferdig();

private:
    void avslutt();
    QStringList m_linjer;
    bool m_aktiv = false;
    QString m_inst, m_serie, m_forste, m_siste;
    qint64 m_forrige = 0;
};
// The runs of a rings recordset ordered by NoInst, NoNumber; nothing when it stands at its end.
// Leaves the recordset on its last row.
QStringList Ringintervaller(db::Recordset &rs);

// Whether the stock (rings) holds the ring of a ring text.
bool ErRingenIBeholdning(const QString &ringtekst);

// The ringing records (EUMetalRi below "4") of a scheme and a ring in the 10-character form.
db::Recordset HentMerkingForRing(const QString &ordning, const QString &ring10);

// One ring wherever it travels: the scheme code and the stored 10-character form. Forms and
// pickers pass this value; a button or a list only shows one of its texts, and no caption is
// read back as a ring.
class Ring {
public:
    Ring() = default;
    // What a user types ("ja12345", " JA 0012345" trimmed and in capitals).
    static Ring fraTastet(const QString &ordning, const QString &tastet);
    // A stored row's EUScheme and EUIdentnum (or NoInst and NoNumber), taken as they stand.
    static Ring fraLagret(const QString &ordning, const QString &ring10);
    // The ring text "ZAN JA12345"; an empty ring when it has no scheme code in front.
    static Ring fraRingtekst(const QString &tekst);
    // The scheme code written together with the stored form ("ZANJA...12345", as NOLastRingnumber
    // and the replacement ring carry it).
    static Ring fraSammenskrevet(const QString &tekst);

    const QString &ordning() const { return m_ordning; }
    const QString &lagret() const { return m_lagret; }  // "JA...12345"
    QString utenPunktum() const;                        // "JA12345", also the typed form
    QString tekst() const;                              // "ZAN JA12345"
    QString sammenskrevet() const { return m_ordning + m_lagret; }

    // The ring n numbers on (back when n is negative), zero-padded as the number stands; an
    // empty ring when the ring has no number or the step would go below 0.
    Ring pluss(qint64 n) const;

    bool tom() const { return m_lagret.isEmpty(); }
    // Whether the stored form can stand in EUIdentnum: ten characters of capital letters,
    // digits, "." and "-".
    bool gyldig() const;

    friend bool operator==(const Ring &a, const Ring &b) = default;

private:
    QString m_ordning, m_lagret;
};

// Loads `poster` with the ring's RingingData rows by date and tells whether one is a ringing;
// `poster` is left at its end.
bool ErRingenMerket(const Ring &ring, db::Recordset &poster);
// The stock's next ring of the same series; nothing at the end of the series (the caller shows
// SerieSluttMelding). The rows looked up stay in rsRingserie.
std::optional<Ring> NesteRingnummer(const Ring &ring);
// The next ring of the same series without a ringing, past every ring that has one, when the
// stock holds it; nothing at the end of the series (the first ring after them is not in the stock).
std::optional<Ring> NesteLedigeRing(const Ring &ring);
// The notice at the end of a series, naming the last ring entered.
QString SerieSluttMelding(const Ring &siste);

}  // namespace tj
