#pragma once
// The list of every stored record of one ring, one line per record, from which the entry form
// picks one: ring, species, kind, date, place and the row's key in the last brackets.
#include "platform/db/Recordset.h"

#include <QStringList>

namespace tj {

// The line of the current row of a RingingData set.
QString Postlinje(const db::Recordset &rs);
// The lines of every row, in the set's order; the set is then put back on the row `valgt`.
QStringList Postlinjer(db::Recordset &rs, qint64 valgt);

}  // namespace tj
