#pragma once
// Red-listed species: their positions leave the installation as degrees and whole tens of
// minutes. The species table marks them with MusLocAcc "R".
#include <QString>
#include <QStringList>

namespace tj {

// True when `species` has a row of this EURING species number marked "R" (any letter case).
bool ErSensitivArt(const QString &art);

// The coarsened form of a EURING position (characters 1-4, "000", 8-12, "000") when the species
// is sensitive, else the position unchanged. The accuracy code does not enter the result.
QString GeneraliserKoordinater(const QString &posisjon, const QString &noyaktighet, const QString &art);
// The sensitive species as list lines, "Spcnor (spcLat)", in the order the table gives them.
QStringList SensitiveArtslinjer();

// The coarsened form alone, taken only as far as the text reaches.
QString GrovPosisjon(const QString &posisjon);

}  // namespace tj
