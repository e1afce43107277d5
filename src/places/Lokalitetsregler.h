#pragma once
// The locality editor's rules without its window: the position boxes, the place lists, the
// checks and the save, the coordinate conversions and the checks of the locality tip.
#include "places/Lokalitet.h"
#include "platform/msg/Dialogs.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tj {

// A message of a check, translated, with its message-box flags; empty when the check passed.
struct Lokalitetsmelding {
    QString tekst;
    int knapper = 0;
    int steg = 0;  // the save check that gave it (1-10)
    explicit operator bool() const { return !tekst.isEmpty(); }
    bool sporsmal() const { return (knapper & 7) == msg::vbYesNo; }
};

// ---- position boxes, when they are left --------------------------------------------------

// Upper case; from 5 characters on a final digit gets "N" and the digits are written with at
// least six (693000 gives 693000N, 93000 gives 093000N).
QString UtfyltBreddegrad(const QString &tekst);
// The same from 6 characters on with "E" and seven digits (192345 gives 0192345E).
QString UtfyltLengdegrad(const QString &tekst);
// Grid digits filled out with zeros to five (79 gives 79000); "" stays "".
QString UtfyltRutesiffer(const QString &tekst);

// The latitude and longitude box texts of EURING coordinates (+693000+0192345: 693000N, 0192345E).
QString BreddeFraKoordinater(const QString &koordinater);
QString LengdeFraKoordinater(const QString &koordinater);

// ---- lists --------------------------------------------------------------------------------

// "code = text" of the accuracy codes (AoCo) in the language, in stored order.
QStringList Noyaktighetsliste(const QString &sprak);
// "name [code]" of the countries, sorted.
QStringList Landliste();
// "--" and "name [code]" of the country's regions (Texel for the Netherlands), sorted.
QStringList Regionliste(const QString &landkode);
// "--" and the municipalities of a Norwegian region ("NO" and the two digits they begin with), sorted.
QStringList Kommuneliste(const QString &regionkode);
// The country entry the installation's scheme starts with: Norway for ZAN, the edition's own
// country (its place prefix) for ZUK and ZEK; "" for any other scheme or when the list lacks it.
QString Standardland(const QStringList &landliste);

// ---- checks and the save ------------------------------------------------------------------

// The editor's boxes and chosen entries as shown.
struct Lokalitetsfelt {
    QString navn, bredde, lengde;
    QString noyaktighet;            // "code = text"
    QString land, region, kommune;  // "name [code]" or "--"
};
// The code of the municipality, else of the region, else of the country; "".
QString ValgtStedkode(const Lokalitetsfelt &f);
// The locality the fields give (name trimmed, EURING coordinates, accuracy and place code).
Lokalitet LokalitetFraFelt(const Lokalitetsfelt &f);

// The first save check from step `fraSteg` on that fails, in this order: name, both positions
// given, their forms, latitude degrees, longitude degrees, minutes, seconds, accuracy, the
// question on seconds "00" with the best accuracy, and the place: a Norwegian municipality's box,
// or the distance from the centre of another country or region (a question). After Yes to a
// question the checks go on from the step after it.
Lokalitetsmelding SjekkLokalitet(const Lokalitetsfelt &f, int fraSteg = 1);
// Shows a message of the save (a refusal, a question, the row gone) and gives the button chosen.
using Lokalitetssvar = std::function<int(const Lokalitetsmelding &m)>;
// Runs the checks, asking the questions through `svar`, and saves: a new row, or the row `id`.
// Returns the locality line; "" when a check refused or the row to change is gone (which it
// says through `svar`).
QString LagreLokalitet(const Lokalitetsfelt &f, bool ny, int id, const Lokalitetssvar &svar);

// The checks of "Lokalitetstips" before it looks for places.
Lokalitetsmelding SjekkTipsposisjon(const QString &bredde, const QString &lengde);

// ---- coordinate conversions (WGS84) --------------------------------------------------------

struct UTMFelt {
    QString sone, ost, nord;                             // "32N", six and seven digits
    QString ruteSone, ruteBokstaver, ruteOst, ruteNord;  // "32V", "NM", five and five digits
};
// Latitude and longitude to UTM metres and the grid reference; the zone is the one the exact
// longitude lies in, as the projection uses.
Lokalitetsmelding KonverterTilUTM(const QString &bredde, const QString &lengde, UTMFelt &utm);
// UTM metres (zone with hemisphere letter) to the latitude and longitude box texts.
Lokalitetsmelding KonverterFraUTM(const QString &sone, const QString &ost, const QString &nord, QString &bredde,
                                  QString &lengde);
// The grid reference to metres (written into utm.ost and utm.nord), then on as KonverterFraUTM
// with the zone box utm.sone.
Lokalitetsmelding KonverterFraRute(UTMFelt &utm, QString &bredde, QString &lengde);

}  // namespace tj
