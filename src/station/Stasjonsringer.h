#pragma once
// The station form's rings outside a save: removing a stored record with its ring put back into
// the stock, and the check of a ring taken from another series.
#include "common/Ringnummer.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tj {

// Who holds a ring put back, and from when.
struct Ringretur {
    QString lisens;
    QDate dato;
};
// Deletes the RingingData row and, when `tilbake` is given, puts the ring back into the stock,
// in one transaction; nothing goes to the log. False when no row had the ID.
bool FjernRegistrering(qint64 id, const Ring &ring, const std::optional<Ringretur> &tilbake);

// "Annen ringserie": the refusal ("<ring> er allerede registrert som ringmerket!") when one of the
// ring's records is a ringing under the same scheme; "" when the ring may be used.
QString AnnenRingserieAvvisning(const Ring &ring);

}  // namespace tj
