#pragma once
// The linked TBE file: the selection's ringings each followed by the encounters of their ring,
// or its encounters each run of one ring after the ring's ringing. The lines are TBE lines
// (exchange/TBE.h), positions as stored.
#include "exchange/Eksportfil.h"

namespace tj {

// Writes the selection's lines into `ut`. The first row sets the direction: a ringing (metal-ring
// code below "4" as text) makes every row head a group, its line followed by the ring's
// encounters, when the ring has any; an encounter makes every run of rows of one ring follow the
// first ringing of the ring, when it has one. Partners by date, then ID. `antall` counts the
// groups (a ringing line and the lines after it), given to `fremdrift` after each selection
// row. Leaves the selection after its last row.
Eksportutfall SkrivKobletTBE(db::Recordset &utvalg, QIODevice &ut, const Eksportfremdrift &fremdrift = {});
// The same for the RingingData rows whose keys a row source gives in its column ID, in its order
// (`totalt` of them, for `fremdrift`): only the keys are held, and the rows a block at a time.
Eksportutfall SkrivKobletTBE(db::Strom &nokler, qint64 totalt, QIODevice &ut, const Eksportfremdrift &fremdrift = {});

// The job of "&TBE-format (koblet)": the file at `path`, replaced only by a whole one. An empty
// selection is refused before a file is made. Tells nothing and logs nothing: the caller tells
// the end.
Eksportjobb SkrivKobletTBEFil(db::Recordset &utvalg, const QString &path, const Eksportfremdrift &fremdrift = {});
Eksportjobb SkrivKobletTBEFil(db::Strom &nokler, qint64 totalt, const QString &path,
                              const Eksportfremdrift &fremdrift = {});

}  // namespace tj
