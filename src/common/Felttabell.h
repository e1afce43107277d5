#pragma once
// The RingingData columns in their stored order (after the key `ID`), with each column's width
// and its place and form in the exchange layouts. Writers and readers of exchange files work
// from this table, and code that names a RingingData column takes the name from here, so a
// layout is written down once. A layout a column is not part of gives it no place (-1).
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>

namespace tj::felt {

// The 48 exchange columns, numbered as they stand in the table and in a TBE line (the table
// checks it), so the values of a split TBE line are indexed by them.
enum Kolonne : int {
    EUScheme,
    EUIdentMet,
    EUIdentnum,
    EUVerification,
    EUMetalRi,
    EUOtherMI,
    EUSpeciesP,
    EUSpeciesC,
    EUManipulated,
    EUMoved,
    EUCatchingMet,
    EUCatchingLur,
    EUSexP,
    EUSexC,
    EUAgeP,
    EUAgeC,
    EUStatus,
    EUBroodSize,
    EUPullusAge,
    EUAccPullusAge,
    EUDate,
    EUAccDate,
    EUTime,
    EUPLaceCode,
    EUCoordinates,
    EUAccCoordinates,
    EUCondition,
    EUCircumstances,
    EUCircumstancesPres,
    EUEURINGcodeIdent,
    EUDistance,
    EUDirection,
    EUElapsedTime,
    EUBiometrical,
    Free,
    NOPlace,
    NOGroup,
    NOLicense,
    NORingerFinder,
    NOInDate,
    NOReported,
    NORCircum,
    NoreXRingnr,
    NOReference,
    NOCatchingsite,
    NOID,
    NOLastRingnumber,
    NOColorRing,
};
inline constexpr int AntallKolonner = 48;

// How a value is written into a layout and read back from it.
enum class Form {
    Tekst,    // the stored text as it stands, blanks and all
    Dato,     // stored ISO, written DD.MM.YYYY
    Trimmet,  // the stored text without blanks at either end
};

struct Felt {
    const char *navn;
    int bredde;  // characters the column holds by the design; 0 when it sets none
    // The TBE line: the place counted from 0 and the form.
    int tbe;
    Form tbeForm;
};

const std::array<Felt, AntallKolonner> &Felter();
inline const Felt &felt(Kolonne k) { return Felter()[k]; }
inline QLatin1StringView navn(Kolonne k) { return QLatin1StringView(Felter()[k].navn); }
// The column's name as a QString, for the APIs that take one.
inline QString Navn(Kolonne k) { return QString(navn(k)); }
// The column of a name, letter case ignored as SQL ignores it; -1 for a name the table lacks.
int KolonneFor(QStringView navn);

// The key and the centre's optional arrival date: RingingData columns that no layout carries.
inline constexpr char ID[] = "ID";
inline constexpr char NOInRingingCentre[] = "NOInRingingCentre";

// The columns of the TBE line in their order, and the number of values a TBE line carries.
const QStringList &TBEKolonner();
inline constexpr int TBEAntall = AntallKolonner;
// The place of a column in the TBE line.
inline int TBE(Kolonne k) { return Felter()[k].tbe; }

// The EURING 2000 record: 33 fields of fixed width, 94 characters in all, no separators. Each
// field names the column it is made from (species, sex and age stand twice) and how its value is
// made; a value is never cut, so one too long for its field refuses the record.
enum class E2000 {
    Tekst,        // as stored; shorter, empty or null filled out with "-" on the right
    Ring,         // the 10-character form of a shorter ring number
    Art,          // the species number with zeros in front
    Dato,         // DDMMYYYY
    Stedkode,     // the place code, a municipality number as its region's code; none refuses the record
    Posisjon,     // the 15-character position, coarsened for a sensitive species when asked
    Noyaktighet,  // the accuracy of the position, "5" when the position is coarsened
    Avledet,      // distance, direction or elapsed time as a whole number, "-" where none
};
struct Euring2000Felt {
    const char *navn;  // the field's name in the code
    Kolonne kolonne;
    int bredde;
    E2000 form;
};
inline constexpr int Euring2000Antall = 33;
inline constexpr int Euring2000Lengde = 94;
const std::array<Euring2000Felt, Euring2000Antall> &Euring2000Felter();

// The tab-separated text file for spreadsheets: a header of 54 fixed Norwegian names and one
// line of readable cells a row. A cell is the column as stored or a look-up of it.
enum class Celle {
    Tekst,     // as stored
    Trimmet,   // without blanks at either end
    Dato,      // DD.MM.YYYY
    Ring,      // without filler dots
    Artsnavn,  // the species name in the interface language
    Kjonn,     // the sex's text, "Feil kode" without one
    Alder,     // the age's text, "Feil kode" without one
    Kommune,   // the names of the place code's municipality, region and country
    Fylke,
    Land,
    Biometri,    // the value of one measurement in EUBiometrical
    Lisensnavn,  // the licence holder's name
};
struct Tekstfilkolonne {
    const char *overskrift;  // UTF-8
    Kolonne kolonne;
    Celle celle;
    const char *kode = nullptr;  // the measurement's code, for Biometri
};
inline constexpr int TekstfilAntall = 54;
const std::array<Tekstfilkolonne, TekstfilAntall> &TekstfilKolonner();

// The GIS text files for map programs: 22 columns of a record, and in the file of controls and
// recoveries 7 more. A column is the stored value, a fixed text or a value made from the column.
enum class Gis {
    Fast,        // the fixed text, whatever the row holds
    Tekst,       // as stored
    Artsnavn,    // the scientific name of the species
    Kjonn,       // "1" for "M", "2" for "F", "3" for any other
    Dag,         // of the date, two digits
    Maned,       // of the date, two digits
    Ar,          // of the date
    Bredde,      // decimal degrees of the position's first 7 characters
    Lengde,      // decimal degrees of the position from its 8th character
    Lisensnavn,  // the licence holder's name
};
struct Giskolonne {
    const char *overskrift;
    Kolonne kolonne;
    Gis form;
    const char *fast = nullptr;
};
inline constexpr int GisMerkingAntall = 22;
inline constexpr int GisGjenfunnAntall = 29;
// All 29; the ringing file has the first 22.
const std::array<Giskolonne, GisGjenfunnAntall> &GisKolonner();

// The GIS dBase table: a row per ringing and encounter of one ring, 47 columns. Its template
// (Template.DBF of the program folder) is made from these names, types and widths.
enum class Dbase {
    Tall,      // the stored text read as a number; empty or null -1
    Tekst,     // as stored
    Ring,      // without filler points
    Artsnavn,  // the scientific name
    Kjonn,     // KjønnSomTallkode
    Dag,       // of the date
    Maned,
    Ar,
    Klokke,  // right-aligned in two characters
    Land,    // the place code's first two characters
    Fylke,   // the place code's last two characters
    Bredde,  // decimal degrees
    Lengde,
    Lisensnavn,  // the licence holder's name
    Kommentar,   // as stored, cut to the field
    Fast,        // the fixed value
    CalYear,     // the four ages derived from the ringing's age and the two dates
    MinCalend,
    YearLife,
    MinLife,
};
enum class Gispost { Merking, Gjenfunn, Ingen };
struct Dbasekolonne {
    const char *navn;
    char type;  // 'N' number, 'C' text
    int bredde;
    int desimaler;
    Gispost post;  // the record of the pair the value comes from
    Kolonne kolonne;
    Dbase form;
    const char *fast = nullptr;
};
inline constexpr int GisDbaseAntall = 47;
const std::array<Dbasekolonne, GisDbaseAntall> &GisDbaseKolonner();

}  // namespace tj::felt
