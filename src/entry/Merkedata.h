#pragma once
// What the general entry form reads while it opens and shows a record: its code lists, the
// ringer and group lists of the profile, whether biometrics are offered, the newest ringing, a
// ring's rows (kept by the form itself), and the details of a locality line.
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

// A code list of the form: its reference table and columns, its control and its entry at start
// (by position, or by code where the position would land on another meaning).
struct Kodetabell {
    const char *tabell, *sprakkolonne, *kodekolonne, *tekstkolonne, *liste;
    int start;
    bool sortert;                     // by code
    const char *startkode = nullptr;  // the code of the entry at start, when given
};
// The seventeen lists in the order the form fills them.
const QList<Kodetabell> &Kodetabeller();
// The table of a list ("Combo17" …); null for another name.
const Kodetabell *KodetabellFor(const QString &liste);
// "code = text" of every row in the language, in stored order (or by code).
QStringList LesKodeliste(const Kodetabell &t, const QString &sprak);

// The profile's licence codes as "text [code]": single ringers and the others (groups, stations,
// the centre), in stored order; blank codes left out.
struct Lisenslister {
    QStringList ringmerkere, grupper;
};
Lisenslister LesLisenslister();

// Whether a profile row lists biometric variables.
bool HarBiometri();

// The page of the EURING code manual that each "?" button of the form opens, field row by row.
const QList<int> &MerkedataManualsider();

// The species as the form shows it: "name (Latin name) [code]".
QString Artsoppforing(const QString &art);

// The key of the newest ringing (EUMetalRi "2", largest ID); -1 for none.
qint64 SisteMerkingID();
// Every row of the ring, oldest first.
db::Recordset LesRingensPoster(const QString &ordning, const QString &ring10);
// Every row of the ring of row `id`, standing on that row; nothing when the row is gone.
std::optional<db::Recordset> LesPostensRing(qint64 id);
// A line of the recent records: "ZAN JA12345 (M) 01.06.2024 Kjøttmeis", "(K/G)" for an
// encounter, and the row's key.
struct Sistepost {
    qint64 id = -1;
    QString tekst;
};
// The rows saved most recently here (largest ID first), at most `antall`.
QList<Sistepost> SistePoster(int antall = 20);
// The record table open without rows (no record shown).
db::Recordset IngenPoster();
// The stored row with this ID (empty when it is gone).
db::Recordset LesPost(qint64 id);

// The detail labels of a locality line: country/region/municipality, coordinates as text, the
// accuracy's text; all "" for a line that is none.
struct Lokalitetsdata {
    QString sted, koordinater, noyaktighet;
};
Lokalitetsdata LesLokalitetsdata(const QString &linje, const QString &sprak);

}  // namespace tj
