#pragma once
// The station form's rings outside a save: the check of a ring taken from another series. A
// stored record is removed by the entry forms' shared job.
#include "common/Ringnummer.h"
#include "entry/Fjerning.h"

#include <QString>

namespace tj {

// "Annen ringserie": the refusal ("<ring> er allerede registrert som ringmerket!") when one of the
// ring's records is a ringing under the same scheme; "" when the ring may be used.
QString AnnenRingserieAvvisning(const Ring &ring);

}  // namespace tj
