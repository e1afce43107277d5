#pragma once
// The ring look-up without its window: the searches for a ring among the records (exact, by
// series and number parts, as a replacement ring) and in the archive, the occurrence lines they
// are shown as, the national ring table Norge.TBN, and the check of a replacement ring.
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

// The institution entries of the look-up, sorted: "SchemeID - schemena - schemeco" for every
// scheme and "ZA% - Norway", which stands for every national scheme.
QStringList Oppslagsinstitusjoner();
// Whether an entry stands for every national scheme (its third character is "%").
bool ErAlleNasjonale(const QString &oppforing);

// The typed text of the free search split into its series part (in capitals) and its number
// part: "HA12345" gives HA and 12345, "ABCD12" ABC and 12, "12345" no series.
struct Fritekst {
    QString serie;
    QString tall;
};
Fritekst DelFritekst(const QString &tekst);

// The searches take the institution as the first three characters of the entry, a pattern that
// "ZA%" makes every national scheme; each gives its rows ordered by scheme, ring and date.
// The records of the ring, typed in any form.
db::Recordset EksaktSok(const QString &inst, const QString &ring);
// The records whose ring holds both parts of the typed text.
db::Recordset FriSok(const QString &inst, const QString &tekst);
// The records that name the ring, of the institution's whole scheme, as the bird's new ring.
db::Recordset ByttetRingSok(const QString &inst, const QString &ring);
// The archive rows: for a text of one character or none, rings without a letter prefix that hold
// a dot and the text and rings that begin with it; for a ring without a letter prefix, those
// whose digits begin with it; otherwise those of the same prefix whose digits begin with its
// number part. Letter case is ignored; the text is a plain text, not a pattern.
db::Recordset ArkivSok(const QString &inst, const QString &tekst);

// The occurrence lines of a result, at most MaksForekomster, lettered from "A"; the set is left
// on its first row.
constexpr int MaksForekomster = 20;
QStringList Forekomstlinjer(db::Recordset &rs);
// The notice of a ring found as a replacement ring: it names the bird's first ring.
QString ByttetRingMelding(db::Recordset &rs);

// The national ring table: one ringing a line, the scheme and the 10-character ring in its first
// 13 characters.
QString Norgetabell();
QString Norgenokkel(const QString &inst, const QString &ring);
// The first line of the file that begins with the key; nothing when none does or the file cannot
// be read.
std::optional<QString> FinnINorgetabell(const QString &fil, const QString &nokkel);
// "Denne merkingen (ZAN 1234567) er ikke registrert i tabellen. ...", translated.
QString IkkeINorgetabellen(const QString &nokkel);

// What the window of one ringing of the national table shows, translated.
struct MerkingNorge {
    QString tittel, ring, art, dato, kjonn, alder, status, kommune, fylke, land, vinge, vekt, ringmerker, gruppe;
};
MerkingNorge LesNorgelinje(const QString &linje);
// The species of a line (its EURING number).
QString ArtINorgelinje(const QString &linje);

// The new ring of a bird whose ring was replaced, as "ZAN ....12345" (scheme in capitals, a blank,
// the 10-character form); "" unless the scheme has three characters and the ring more than four.
QString ByttetRingtekst(const QString &inst, const QString &ring);

}  // namespace tj
