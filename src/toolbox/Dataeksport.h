#pragma once
// The five fixed exports of the yearly window: the ringings of 2005 or 2006 as TBE lines or as a
// ring list, or every row as TBE lines. The TBE line here is the older one of 45 values, the
// finder's place left empty and no value trimmed; dates are DD.MM.YYYY as in every TBE file.
#include "common/Sporsmal.h"
#include "exchange/Eksportfil.h"

#include <QList>
#include <QVariant>

namespace tj {

enum class Dataeksport { Merkinger2005, Liste2005, Merkinger2006, Liste2006, Alle };

bool ErTBEEksport(Dataeksport valg);
// The option's rows, by scheme and ring (ID last).
QString DataeksportSql(Dataeksport valg);
qint64 TellDataeksport(Dataeksport valg);

// The 45 values of the row, each followed by ";".
QString TBE45Linje(const Ringingrad &rad);
// The 18 values of the ring list, joined by blanks; a null code gives an empty value, a line
// break a blank.
QString Datalistelinje(const Ringingrad &rad);

struct Dataeksportresultat {
    Eksportjobb jobb;         // the file written, or why not
    QList<QVariant> skrevet;  // the ID of every row written
};

// Writes the option's file at `path`, whole or not at all; an option without rows is refused.
Dataeksportresultat SkrivDataeksport(Dataeksport valg, const QString &path, const Eksportfremdrift &fremdrift = {});

// The answer Yes to "Skal merkingene sendes videre til sentralen og anses som rapportert?": the
// file goes to the centre by mail, and the rows are marked reported only when it went (done;
// `avbrutt` when they stay unmarked).
Utfall SendDataeksport(const QString &path, const QList<QVariant> &skrevet, const Sporsmal &spor = {});

}  // namespace tj
