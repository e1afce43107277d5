#pragma once
// Distance and direction between the positions of two RingingData records.
#include "platform/db/Recordset.h"

#include <QString>
#include <utility>

namespace tj {

// Characters 1-5 of AvstaRet_Ortho between the records' EUCoordinates (degrees and minutes, the
// seconds not used); "" when a record is missing or its position cannot be read.
QString BeregnAvstandMellomPoster(const db::Recordset &rs1, const db::Recordset &rs2);
// Characters 6-8 of the same text, a direction of 0 given as "-1"; "" on any failure.
QString BeregnRetningMellomPoster(const db::Recordset &rs1, const db::Recordset &rs2);
// Both from two EUCoordinates texts, for rows read as values: {distance, direction}.
std::pair<QString, QString> AvstandOgRetningMellom(const QString &koord1, const QString &koord2);

}  // namespace tj
