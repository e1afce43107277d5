#pragma once
// The link between controls or recoveries and their ringing records: the candidates not yet
// linked, the two views of them, a pair shown side by side with its figures, and the approval
// that writes the figures, logs, closes the finder's case and hands the letters on.
#include "centre/Brevtjeneste.h"
#include "centre/Postrader.h"
#include "common/Utfall.h"

#include <QList>
#include <QString>
#include <optional>

namespace tj {

enum class Koblingsvalg { TilGodkjenning, MedFeil };

// A line of the link list and the encounter it names.
struct Koblingslinje {
    qint64 id = 0;
    QString tekst;  // ends in "[" ID "]"
};

struct Koblingsliste {
    QList<Koblingslinje> linjer;
    bool kandidater = false;  // some encounter waits for its link, in the view or not
};
// The candidates (newest first) whose pair belongs to the view. A failure keeps the lines read
// so far beside the message.
Jobbresultat<Koblingsliste> FyllKoblingsliste(Koblingsvalg valg);

// A pair as the window shows it: the two columns and the three figures (rows 51-53).
struct Koblingspar {
    Postrader merking, gjenfunn;
    QString avstand, retning, dager;
};
// The pair of the encounter; none when the encounter or its ringing is gone. `steg` as for
// LagPostrader.
std::optional<Koblingspar> LesKoblingspar(qint64 id, int *steg = nullptr);

struct Koblingsresultat {
    int koblet = 0;
    QStringList avviste;  // for the error list: ring and reason of each pair skipped
};

// Approves the pairs of the encounters, in order: figures written, log line, finder's case
// closed, then the letters through `brev` with the recipients `valg` (no service: none). A pair
// whose step fails is skipped alone; the rest go on.
Jobbresultat<Koblingsresultat> GodkjennKoblinger(const QList<qint64> &ider, const Mottakervalg &valg,
                                                 Brevtjeneste *brev);

// Deletes the encounters (their ringings, cases and the log stay).
Utfall FjernGjenfunn(const QList<qint64> &ider);

// Set by every approved pair.
extern bool BrevSendt;

}  // namespace tj
