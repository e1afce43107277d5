#pragma once
// The finder of a control or recovery just saved at the centre: a new row of the finder register
// and a new case reference on the record. The finder row lies in the centre database and the
// record in the records database, so the row is taken out again when the record cannot take its
// reference: no case is left without its record.
#include "centre/Finnerregister.h"

#include <optional>

namespace tj {

// The country a post town begins with ("se-" gives "Sweden"); nothing for any other beginning.
std::optional<QString> LandFraPoststed(const QString &poststed);
// A new finder's country by the installation's scheme: the national edition's "Norge", a foreign
// edition's own country, else "".
QString Standardland();

// Stores the finder (its reference issued, `Gruppe` and `Ringmerker` empty) and gives the record
// `postId` the reference. Stopped, with nothing stored, for a refused report date or No to the
// question about missing address data. The reference is announced before the record is written;
// when that write fails the finder row is removed and the message says the record lacks it.
Jobbresultat<QString> LagreFinnerinformasjon(const Finner &f, qint64 postId, const QDate &idag, const Sporsmal &spor);

}  // namespace tj
