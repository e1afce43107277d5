#pragma once
// Counting and moving in a record set by the rules the windows rely on.
#include "platform/db/Recordset.h"

#include <QVariant>

namespace tj {

// Number of rows; 0 for a set without rows. The current row stays current: its ID is noted and
// found again from the first row. A set that stood at either end (or on a row whose ID is 0 or
// less) is left after its last row. A set without an ID column keeps its place by position.
int TellPoster(db::Recordset &rs);

// Number of rows; 0 for a set without rows. Leaves the set on its first row.
int AntallPoster(db::Recordset &rs);

// Makes the first row with that ID current; the first row when none has it. A set without rows
// is left as it is.
void GåTilPostMedID(db::Recordset &rs, const QVariant &id);

// The sex known from a ring's rows: from the first row on, the first EUSexP that is "M" (1) or
// "F" (2); 0 when no row has either. The set is left on that row, or after its last row.
int KjønnFraHistorikk(db::Recordset &rs);

}  // namespace tj
