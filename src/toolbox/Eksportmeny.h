#pragma once
// What the export menu of the selection decides without a window: the file names it forms, the
// orders it reads the selection in, and the counts of the parts that the dataset choice shows.
#include "common/Utvalg.h"
#include "exchange/Eksportfil.h"

#include <QString>

namespace tj {

// The TBE file's path: the name chosen, with ".TBE" after it unless it ends so in any letter
// case ("x.txt" gives "x.txt.TBE").
QString TBEFilnavn(const QString &valgt);

// Whether the file's own name (after the last folder separator, up to its first point) is longer
// than the eight characters a GIS file name may have.
bool GisNavnForLangt(const QString &path);

// The rows of a part of the selection (the empty set none).
qint64 TellDel(const Utvalg &del);
// The encounters of `gjenfunn` whose ring (scheme and number) a ringing of `merkinger` carries,
// counted once for each such ringing.
qint64 TellKoblede(const Utvalg &merkinger, const Utvalg &gjenfunn);

// The linked TBE file of the selection in the order `rekkefolge`: its keys are read in that
// order and the writer reads the rows by key.
Eksportjobb SkrivUtvalgetsKobletTBE(const Utvalg &u, const QString &rekkefolge, const QString &path,
                                    const Eksportfremdrift &fremdrift);

}  // namespace tj
