#pragma once
// The choice of a new ringing's ring without its windows: the stock runs to offer (all, or those
// of a species' ring size), the run that follows the species' last record, the check of the first
// ring typed, and the schemes of a ring from outside the stock.
#include "common/Ringnummer.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

// The runs of the whole stock, ordered by holder and ring number.
QStringList AlleRingserier();

// The runs offered for a species, and the notice to show first ("" for none).
struct Artsserier {
    QStringList runs;
    QString melding;
};
// The species code is read with "0" as its fifth digit. The runs of the series whose ring size
// lies within 1 mm of the species' (ZAN's series and ZAB's of the size table); every run when the
// species has no ring size (with the translated notice), when no series suits it or none of them
// is in stock.
Artsserier RingserierForArt(const QString &artskode);
// A station's proposal for a new ringing of the species entry `tekst`, without a window: the ring
// of a SisteRingnummer row whose Art is the text; else the first stock ring (by scheme and number)
// of the ZAN and ZAB series of the size nearest the species' ring size, failing them of the ZAB
// series that begin with that size's ZAB series. Nothing when none fits: the caller lets the user
// choose among the species' series.
std::optional<Ring> ForeslåRingForArtStasjon(const QString &tekst);
// Whether a species code gives no ring choice at all ("99999", "00000").
bool ErUtenRingvalg(const QString &artskode);

// The run to preselect for the ring of the species' last record (10-character form): the first
// whose first ring has the same series and comes after it; -1 for none.
int ForvalgtRun(const QStringList &runs, const QString &ring10);
// The same for the ring of the record with the highest ID of the species; -1 without one.
int SisteBrukteSerie(const QStringList &runs, const QString &artskode);

// The first ring of a run line ("ZAN TA012345 - TA012399" gives TA012345).
QString ForsteRing(const QString &runlinje);
// The ring typed in the first-ring dialog, checked against the run: the same series (letter case
// counts) and a number from the run's first to its last. Passed, it comes back as the run's
// holder's ring written as the stock holds it (TA12350 in TA012345 - TA012399 gives the ring
// "ZAN TA012350"); nothing when it is refused.
std::optional<Ring> SjekkForsteRing(const QString &runlinje, const QString &ring);

// The schemes of a ring from outside the stock: "[SchemeID] schemena (schemeco)", sorted.
QStringList Ordningsoppforinger();

}  // namespace tj
