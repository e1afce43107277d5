#pragma once
// The TBE exchange file: one RingingData record a line, its 48 values in the order of the field
// table (common/Felttabell.h), each followed by ";"; Windows-1252, every line ended by CR LF, no
// header. The writer here only writes: it asks nothing and shows nothing.
#include "common/Felttabell.h"
#include "common/Ringingrad.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QIODevice;

namespace tj {

// The 48 columns of a line, in their order.
inline const QStringList &TBEKolonner() { return felt::TBEKolonner(); }

// A value that cannot break its line in a file of fields ended by ";": a ";" becomes ":" and a
// line break a blank.
QString Feltverdi(QString verdi);

// The line of a stored row, without its line end. Dates as DD.MM.YYYY; NOPlace, NOID,
// NOLastRingnumber and NOColorRing trimmed of blanks; a null value empty. A ";" inside a value
// becomes ":" and a line break a blank, so every line keeps its 48 fields. With `generaliser`
// a sensitive species gets its coarsened position.
QString LagTBELinje(const Ringingrad &rad, bool generaliser = false);

// What a write gave: whether every row reached the device, why not, and the key of each row
// written, in order.
struct TBEUtfall {
    bool hel = false;
    int feilnummer = 0;
    QString feil;
    QList<QVariant> skrevet;
};

// Called after each line with the rows written and the rows in all; false stops the write.
using TBEFremdriftsmelding = std::function<bool(qint64 skrevet, qint64 totalt)>;

// Writes the set's rows, from its first to its last, as TBE lines to `ut` (open for writing)
// and leaves the set on its first row. With `generaliser` a row of a sensitive species gets its
// coarsened position; such a row must then hold a position, an accuracy and a species. A failed
// read or write, or a stop asked by `fremdrift`, ends it with `hel` false; the lines written
// until then stay in the device.
TBEUtfall SkrivTBE(db::Recordset &rs, QIODevice &ut, bool generaliser = false,
                   const TBEFremdriftsmelding &fremdrift = {});
// The same from a forward read, a row at a time, for the large sets: nothing is held but the
// keys written. `totalt` is the rows the read gives, for `fremdrift`.
TBEUtfall SkrivTBE(db::Strom &rs, QIODevice &ut, qint64 totalt, bool generaliser = false,
                   const TBEFremdriftsmelding &fremdrift = {});

}  // namespace tj
