#pragma once
// The rules of the entry form's code lists that set other lists: the pullus rule of the age
// list and the lost-ring presets. The lists are addressed by their positions (from 0).
#include <QList>
#include <QString>
#include <QStringList>

namespace tj {

// The pullus lists (brood size, pullus age, its accuracy) and the status list as they stand.
struct Ungelister {
    int kull = 0, ungealder = 0, noyaktighet = 0;
    int status = 0;
    QString statuskode;  // the code of the status shown
    bool vis = false;    // the pullus block is shown
};
// The lists after the age code is chosen: any age but pullus ("1") puts the three at 0, hides
// them and takes a status "-" back to the first entry; a pullus raises each of the three at 0 to
// 1, shows them and takes the status of a pullus (entry 10).
Ungelister Pullusregel(const QString &alderkode, Ungelister l);

// One preset: the list's name and its first or its last entry.
struct Forvalg {
    QString liste;
    bool siste = false;
};
// The presets of a lost ring, in the order they are set; none unless the species entry (or the
// bare "[99999]") carries the code "99999".
QList<Forvalg> MistetRingForvalg(const QString &artsoppforing);

// The lists a lost ring must show on their first entry for the validator.
const QStringList &MistetRingListerPaForste();

}  // namespace tj
