#pragma once
// Removing a stored record from an entry form: the questions through the caller, then in one
// transaction the row, its ring back into the stock and the figures of the ring's other rows.
// Both entry forms remove through it.
#include "common/Sporsmal.h"
#include "common/Utfall.h"
#include "entry/Skjemamodell.h"

#include <QString>
#include <functional>
#include <optional>

namespace tj {

// The ringer who holds a ring put back: a profile entry "name [code]"; none or "" for no choice.
using Ringmerkervalg = std::function<std::optional<QString>()>;

// Removes the RingingData row with the key. The general form's question names the record's kind
// and date and its removal goes to the log after the commit; the station's does neither.
// Cancelled when a question is answered No; failed when the row is gone, when it is the only
// ringing of a ring with encounters, or when the database refuses (nothing changed then).
Utfall FjernRegistrering(qint64 id, Skjemaart skjema, const Sporsmal &spor, const Ringmerkervalg &velgRingmerker);

}  // namespace tj
