#pragma once
// The sender of a TBE file and the base name of the file.
#include <QDateTime>
#include <QString>

namespace tj {

// Lets the user choose the sender among the profile's licences (or any licence) and returns the
// time stamp "yyyymmddhhnnss", "_" and the sender's code; "" when no sender was chosen.
QString VelgAvsenderFilnavn();
// The same with the time stamp taken from `tidspunkt`.
QString VelgAvsenderFilnavn(const QDateTime &tidspunkt);

}  // namespace tj
