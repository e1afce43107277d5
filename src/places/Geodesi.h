#pragma once
// Positions, projections, distances and directions. Pure functions: no window, no database.
//
// Notations used below:
//   degrees-minutes number  5955 = 59 degrees 55 minutes (south and west negative)
//   degrees.minutes value   59.55
//   decimal degrees         59.91
// Functions that take their positions by non-const reference convert them in place: the caller's
// variables hold the converted values afterwards. Pass copies when the originals are still needed.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace tj {

// ---- Distance and direction on a sphere of radius 6368 km ------------------------------------

// Whether a latitude and a longitude given as degrees-minutes numbers lie on the globe: at most 90
// and 180 degrees either way once converted as the distances convert them (9060 is 91 degrees).
bool ErGyldigPosisjon(double breddegrad, double lengdegrad);

// Eight characters: great-circle distance in whole km right-aligned in 5, initial direction in
// whole degrees right-aligned in 3 (0 only for identical positions; due north 360).
// Takes degrees-minutes numbers; leaves decimal degrees in the four variables.
// A position ErGyldigPosisjon refuses gives "    0  0": ask it first where that matters.
QString AvstaRet_Ortho(double &latitude1, double &longitude1, double &latitude2, double &longitude2);
// The same for the rhumb line.
QString AvstaRet_Loxo(double &latitude1, double &longitude1, double &latitude2, double &longitude2);

// Unrounded distance in km. Take degrees.minutes values; leave decimal degrees in the variables.
double Avstand_Ortho(double &ALA, double &ALO, double &BLA, double &BLO);
double Avstand_Loxo(double &ALA, double &ALO, double &BLA, double &BLO);

// Direction from point 1 to point 2 in whole degrees, 0-360. Take decimal degrees; a position
// beyond 90 or 180 degrees gives 0.
int16_t Vinkel_Ortho(double ALA, double ALO, double BLA, double BLO);
int16_t Vinkel_Loxo(double ALA, double ALO, double BLA, double BLO);

// Degrees.minutes value to decimal degrees, truncated to hundredths (59.55 gives 59.91).
double Desimal(double Koordinat);
// Degrees to radians with the library's pi (3.1415926).
double ARCWI(double VERDI);
double Acos(double Midl);
double Asin(double x);

// ---- Latitude/longitude and UTM -------------------------------------------------------------

// Central meridian of a zone (zone * 6 - 183), as text.
QString SentralMeridian(int16_t sone);
// Zone number of a central meridian, as text.
QString UTMSone(int16_t sentralmeridian);
// Central meridian of the zone that holds a longitude, as text ("-183" outside every zone).
QString SentralMeridianForLengde(double lengde);

// Northing (index 0) and easting (index 1) in metres as number texts (" 6651832.7352...").
// Datum "E" (any case) is International 1924, anything else WGS84.
QStringList LatLongTilUTM(double breddegrad, double lengdegrad, const QString &datum);
// Latitude (index 0) and longitude (index 1) in decimal degrees as number texts. The northing is
// the distance from the equator: for the southern hemisphere pass 10000000 minus the stored
// northing and apply the southern sign to the latitude yourself.
QStringList UTMTilLatLong(int16_t sentralmeridian, double nordverdi, double østverdi, const QString &datum);

// Forward projection about a given central meridian; false northing added south of the equator.
void ProjiserUTM(double breddegrad, double lengdegrad, int sentralmeridian, const QString &datum, double &nordverdi,
                 double &østverdi);

// ---- UTM grid references (always WGS84) ----------------------------------------------------

// Fifteen characters, e.g. "32VNM5577651832"; "" outside the grid. The datum is not consulted.
QString LatLongTilUTMRute(double breddegrad, double lengdegrad, const QString &datum);
// Easting (index 0) and northing (index 1) in whole metres, or an empty list when the text is
// not a readable reference. The datum is not consulted.
QStringList UTMRuteTilMeter(const QString &rute, const QString &datum);

// ---- EURING coordinate texts ----------------------------------------------------------------

// One half of EUCoordinates ("+603311" or "+0102704") as signed decimal degrees, to 5 decimals;
// 0 for a text of any other length.
double EuringKoordinatTilDesimal(const QString &koordinat);
// Decimal degrees as text ("60.5530556" or "60,5530556") to degrees, two-digit minutes and
// two-digit seconds ("603311"); "" without a decimal separator.
QString DesimalTilGMS(const QString &desimal);

}  // namespace tj
