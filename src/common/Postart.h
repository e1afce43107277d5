#pragma once
// The kind of a RingingData row or an exchange line: a ringing (metal-ring code below 4), else an
// encounter of a ringed bird, a control when the condition is above 3 (alive) and a recovery
// otherwise. Codes are read as numbers the way Val reads them, so a blank or empty metal-ring
// code counts as a ringing; the SQL forms below give the same split in a statement.
#include <QString>

namespace tj {

enum class Postart { Merking, Kontroll, Gjenfunn };

bool ErMerking(const QString &metall);
bool ErKontroll(const QString &forhold);
Postart PostartAv(const QString &metall, const QString &forhold);

// The three kinds as conditions on RingingData's columns.
inline constexpr char MerkingSql[] = "EUMetalRi < '4'";
inline constexpr char KontrollSql[] = "EUMetalRi >= '4' and EUCondition > '3'";
inline constexpr char GjenfunnSql[] = "EUMetalRi >= '4' and (EUCondition <= '3' or EUCondition is null)";

}  // namespace tj
