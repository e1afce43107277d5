/*
 * Describes the record's columns and the layouts of the export files as constant tables. The first
 * table gives each column its name, width, TBE place and form; each row of the others ties one
 * output column to a record column and to the kind of conversion it needs. The row order is the
 * column order, and the conversions themselves are not done here. Compile-time checks guard the
 * TBE order and the EURING line length, KolonneFor and TBEKolonner look up names in the first
 * table, and the remaining functions hand out the tables by constant reference.
 */
#include "common/Felttabell.h"

namespace tj::felt {

namespace {

constexpr Form T = Form::Tekst, D = Form::Dato, R = Form::Trimmet;

// Name, width, TBE place and form. The widths are those the schema notes (data/schema/Ringdata.sql).
constexpr std::array<Felt, AntallKolonner> kFelter{{
    {"EUScheme", 3, 0, T},
    {"EUIdentMet", 1, 1, T},
    {"EUIdentnum", 10, 2, T},
    {"EUVerification", 0, 3, T},
    {"EUMetalRi", 1, 4, T},
    {"EUOtherMI", 1, 5, T},
    {"EUSpeciesP", 5, 6, T},
    {"EUSpeciesC", 0, 7, T},
    {"EUManipulated", 1, 8, T},
    {"EUMoved", 1, 9, T},
    {"EUCatchingMet", 1, 10, T},
    {"EUCatchingLur", 1, 11, T},
    {"EUSexP", 1, 12, T},
    {"EUSexC", 0, 13, T},
    {"EUAgeP", 1, 14, T},
    {"EUAgeC", 0, 15, T},
    {"EUStatus", 1, 16, T},
    {"EUBroodSize", 0, 17, T},
    {"EUPullusAge", 0, 18, T},
    {"EUAccPullusAge", 0, 19, T},
    {"EUDate", 10, 20, D},
    {"EUAccDate", 1, 21, T},
    {"EUTime", 4, 22, T},
    {"EUPLaceCode", 4, 23, T},
    {"EUCoordinates", 15, 24, T},
    {"EUAccCoordinates", 1, 25, T},
    {"EUCondition", 1, 26, T},
    {"EUCircumstances", 1, 27, T},
    {"EUCircumstancesPres", 1, 28, T},
    {"EUEURINGcodeIdent", 0, 29, T},
    {"EUDistance", 0, 30, T},
    {"EUDirection", 0, 31, T},
    {"EUElapsedTime", 0, 32, T},
    {"EUBiometrical", 0, 33, T},
    {"Free", 0, 34, T},
    {"NOPlace", 0, 35, R},
    {"NOGroup", 0, 36, T},
    {"NOLicense", 0, 37, T},
    {"NORingerFinder", 0, 38, T},
    {"NOInDate", 10, 39, D},
    {"NOReported", 1, 40, T},
    {"NORCircum", 0, 41, T},
    {"NoreXRingnr", 0, 42, T},
    {"NOReference", 10, 43, T},
    {"NOCatchingsite", 20, 44, T},
    {"NOID", 30, 45, R},
    {"NOLastRingnumber", 20, 46, R},
    {"NOColorRing", 40, 47, R},
}};

// True when each row's TBE place equals its row number, as for EUDate with place 20 in row 20.
// Swapping two rows, or inserting one without renumbering those below it, stops the build. Only
// the places are compared, not the names.
constexpr bool iTabellensOrden()
{
    for (int i = 0; i < AntallKolonner; ++i)
        if (kFelter[i].tbe != i)
            return false;
    return true;
}
// The columns are numbered as they stand in a TBE line, so a split line is indexed by them.
static_assert(iTabellensOrden());

}  // namespace

const std::array<Felt, AntallKolonner> &Felter() { return kFelter; }

// Finds a column by its whole name, ignoring case: "eudate" gives 20 and "NOID" gives 45, while
// "EUSex" matches neither EUSexP nor EUSexC and gives -1. Test for -1 before using the result as
// an index.
int KolonneFor(QStringView navn)
{
    for (int i = 0; i < AntallKolonner; ++i)
        if (navn.compare(QLatin1StringView(kFelter[i].navn), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const QStringList &TBEKolonner()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const QStringList navn = [] {
        // The list starts with TBEAntall empty strings because the names are assigned by place,
        // not appended. Each place used must therefore be below TBEAntall.
        QStringList l(TBEAntall);
        // As the table stands, no place is negative and every row gets through; the test would
        // leave out a column without a place in the TBE line.
        for (const Felt &f : kFelter)
            if (f.tbe >= 0)
                l[f.tbe] = QLatin1StringView(f.navn);
        return l;
    }();
    return navn;
}

namespace {

// The short names share one unnamed namespace, so their prefixes keep T, ET, CT, GT and DT apart,
// each the Tekst of a different enum. In the EURING table below, the "mentioned" and "concluded"
// fields for species, sex and age read the same record column. Its widths are its own: EUDate is
// 10 wide in the record but 8 here, and EUIdentMet is 1 there and 2 here, so neither table's
// widths can replace the other's.
constexpr E2000 ET = E2000::Tekst;

// The fields and widths of the EURING 2000 code, in its order.
constexpr std::array<Euring2000Felt, Euring2000Antall> kEuring2000{{
    {"Ringing scheme", EUScheme, 3, ET},
    {"Primary identification method", EUIdentMet, 2, ET},
    {"Identification number (ring)", EUIdentnum, 10, E2000::Ring},
    {"Verification of the metal ring", EUVerification, 1, ET},
    {"Metal ring information", EUMetalRi, 1, ET},
    {"Other marks information", EUOtherMI, 2, ET},
    {"Species mentioned", EUSpeciesP, 5, E2000::Art},
    {"Species concluded", EUSpeciesP, 5, E2000::Art},
    {"Manipulated", EUManipulated, 1, ET},
    {"Moved before the encounter", EUMoved, 1, ET},
    {"Catching method", EUCatchingMet, 1, ET},
    {"Catching lures", EUCatchingLur, 1, ET},
    {"Sex mentioned", EUSexP, 1, ET},
    {"Sex concluded", EUSexP, 1, ET},
    {"Age mentioned", EUAgeP, 1, ET},
    {"Age concluded", EUAgeP, 1, ET},
    {"Status", EUStatus, 1, ET},
    {"Brood size", EUBroodSize, 2, ET},
    {"Pullus age", EUPullusAge, 2, ET},
    {"Accuracy of pullus age", EUAccPullusAge, 1, ET},
    {"Date", EUDate, 8, E2000::Dato},
    {"Accuracy of date", EUAccDate, 1, ET},
    {"Time", EUTime, 4, ET},
    {"Place code", EUPLaceCode, 4, E2000::Stedkode},
    {"Geographical co-ordinates", EUCoordinates, 15, E2000::Posisjon},
    {"Accuracy of co-ordinates", EUAccCoordinates, 1, E2000::Noyaktighet},
    {"Condition", EUCondition, 1, ET},
    {"Circumstances", EUCircumstances, 2, ET},
    {"Circumstances presumed", EUCircumstancesPres, 1, ET},
    {"EURING code identifier", EUEURINGcodeIdent, 1, ET},
    {"Derived data: distance", EUDistance, 5, E2000::Avledet},
    {"Derived data: direction", EUDirection, 3, E2000::Avledet},
    {"Derived data: elapsed time", EUElapsedTime, 5, E2000::Avledet},
}};

// Adds up the field widths, 94 for the table above. The first twenty fields take 43 characters, so
// with no separators Date fills characters 44 to 51. Widening any field moves all the fields after
// it.
constexpr int euring2000Lengde()
{
    int n = 0;
    for (const Euring2000Felt &f : kEuring2000)
        n += f.bredde;
    return n;
}
// Stops the build when a changed width no longer gives the agreed line length. Only the total is
// tested: one field made wider and another narrower by the same amount would pass.
static_assert(euring2000Lengde() == Euring2000Lengde);

// In the text file one record column may feed several output columns: EUSpeciesP gives both the
// name and the number, and EUPLaceCode gives municipality, county and country. The rows on
// EUBiometrical are told apart by their last value, such as "NL" for Nebblengde or "VE" for Vekt,
// so each of them needs its own key.
constexpr Celle CT = Celle::Tekst, CB = Celle::Biometri;

// The header is the file's own, Norwegian in every language ("Tid" twice, "Age" in English).
constexpr std::array<Tekstfilkolonne, TekstfilAntall> kTekstfil{{
    {"Institusjon", EUScheme, CT},
    {"Merkemetode", EUIdentMet, CT},
    {"Ringnummer", EUIdentnum, Celle::Ring},
    {"Fargekode", NOColorRing, CT},
    {"Verifisering", EUVerification, CT},
    {"Ringtype", EUMetalRi, CT},
    {"Andre_Ringer", EUOtherMI, CT},
    {"Art", EUSpeciesP, Celle::Artsnavn},
    {"Artsnummer", EUSpeciesP, CT},
    {"Manipulert", EUManipulated, CT},
    {"Transportert", EUMoved, CT},
    {"Fangstmetode", EUCatchingMet, CT},
    {"Lokkemetode", EUCatchingLur, CT},
    {"Kjønn", EUSexP, Celle::Kjonn},
    {"Age", EUAgeP, Celle::Alder},
    {"Status", EUStatus, CT},
    {"Kullstørrelse", EUBroodSize, CT},
    {"PullusAlder", EUPullusAge, CT},
    {"PullusAlder_Nøyaktighet", EUAccPullusAge, CT},
    {"Dato", EUDate, Celle::Dato},
    {"Datonøyaktighet", EUAccDate, CT},
    {"Tid", EUTime, CT},
    {"Kommune", EUPLaceCode, Celle::Kommune},
    {"Fylke", EUPLaceCode, Celle::Fylke},
    {"Land", EUPLaceCode, Celle::Land},
    {"Koordinater", EUCoordinates, CT},
    {"Koordinater_Nøyaktighet", EUAccCoordinates, CT},
    {"Forhold", EUCondition, CT},
    {"Omstendigheter", EUCircumstances, CT},
    {"Omstendigheter_Sikkerhet", EUCircumstancesPres, CT},
    {"Distanse", EUDistance, CT},
    {"Retning", EUDirection, CT},
    {"Tid", EUElapsedTime, CT},
    {"Nebblengde", EUBiometrical, CB, "NL"},
    {"Nebbhøyde", EUBiometrical, CB, "NH"},
    {"Nese", EUBiometrical, CB, "NE"},
    {"HodeNebb", EUBiometrical, CB, "HN"},
    {"Tars", EUBiometrical, CB, "TA"},
    {"Myting", EUBiometrical, CB, "MY"},
    {"Vingelengde", EUBiometrical, CB, "VL"},
    {"Stjert", EUBiometrical, CB, "ST"},
    {"FettIndeks", EUBiometrical, CB, "FI"},
    {"SkalleIndeks", EUBiometrical, CB, "SI"},
    {"Vekt", EUBiometrical, CB, "VE"},
    {"X1", EUBiometrical, CB, "X1"},
    {"X2", EUBiometrical, CB, "X2"},
    {"X3", EUBiometrical, CB, "X3"},
    {"Kommentar", Free, CT},
    {"Lokalitet", NOPlace, Celle::Trimmet},
    {"GruppeNavn", NOGroup, Celle::Lisensnavn},
    {"Ringmerker", NOLicense, Celle::Lisensnavn},
    {"Rapportert", NOReported, CT},
    {"Fangstplass", NOCatchingsite, CT},
    {"ID", NOID, CT},
}};

}  // namespace

const std::array<Euring2000Felt, Euring2000Antall> &Euring2000Felter() { return kEuring2000; }

// Address these columns by position, not by header: "Tid" heads both EUTime and EUElapsedTime, and
// a search by name would stop at the first.
const std::array<Tekstfilkolonne, TekstfilAntall> &TekstfilKolonner() { return kTekstfil; }

namespace {

// The Fast rows carry their own text as a last value, such as "3" for R_POST. They name a record
// column as well, since each row has that place, but their text stands in the row itself.
constexpr Gis GT = Gis::Tekst, GF = Gis::Fast;

// One stored value can be split over several columns here: EUDate becomes B_DAY, B_MONTH and
// B_YEAR, and EUCoordinates becomes B_LAT and B_LON. The rows have no mark for the ringing or the
// recovery, unlike those of the dBase table.
constexpr std::array<Giskolonne, GisGjenfunnAntall> kGis{{
    {"POSTTTYPE", EUMetalRi, GF, "1"},
    {"LOPENUMMER", EUMetalRi, GF, ""},
    {"INST", EUScheme, GT},
    {"RINGNUMBER", EUIdentnum, GT},
    {"SPECIES", EUSpeciesP, GT},
    {"SCIENTIFIC", EUSpeciesP, Gis::Artsnavn},
    {"B_SEX", EUSexP, Gis::Kjonn},
    {"B_AGE", EUAgeP, GT},
    {"B_STATUS", EUStatus, GT},
    {"B_DAY", EUDate, Gis::Dag},
    {"B_MONTH", EUDate, Gis::Maned},
    {"B_YEAR", EUDate, Gis::Ar},
    {"B_CLOCK", EUAccDate, GT},
    {"B_LOCALITY", NOPlace, GT},
    {"B_FKNR", EUPLaceCode, GT},
    {"B_LAT", EUCoordinates, Gis::Bredde},
    {"B_LON", EUCoordinates, Gis::Lengde},
    {"GROUP", NOGroup, Gis::Lisensnavn},
    {"RINGER", NOLicense, Gis::Lisensnavn},
    {"COLOR", NOColorRing, GF, "COLOR"},
    {"BIOMETRY", EUBiometrical, GF, "BIOMETRY"},
    {"PLUMAGE", EUMetalRi, GF, "Plumage"},
    {"R_POST", EUMetalRi, GF, "3"},
    {"R_VERI", EUVerification, GF, "0"},
    {"DEATH_COND", EUCondition, GT},
    {"DEATH", EUCircumstances, GT},
    {"R_TRANSP", EUMoved, GT},
    {"R_CHANGE", EUMetalRi, GF, "0"},
    {"R_STATUS", EUStatus, GT},
}};

constexpr Gispost M = Gispost::Merking, G = Gispost::Gjenfunn, I = Gispost::Ingen;
// The conversion has to suit the dBase type letter: DN rows are declared 'N' and DT rows 'C'. A
// numeric width counts the sign and the point too, so -179.12345 just fills a position of width 10
// with 5 decimals. A dBase field name has room for ten characters, and names such as Min_Calend
// and R_Locality use them all.
constexpr Dbase DN = Dbase::Tall, DT = Dbase::Tekst;

// Numbers six wide without decimals, positions N(10,5); the widths of the texts are those of
// the values they take (names and localities 60, the comment dBase's longest text).
constexpr std::array<Dbasekolonne, GisDbaseAntall> kDbase{{
    {"Posttype", 'N', 6, 0, M, EUMetalRi, DN},
    {"R_post", 'N', 6, 0, G, EUMetalRi, DN},
    {"Inst", 'C', 3, 0, M, EUScheme, DT},
    {"RingNumber", 'C', 10, 0, M, EUIdentnum, Dbase::Ring},
    {"Species", 'N', 6, 0, M, EUSpeciesP, DN},
    {"Scientific", 'C', 60, 0, M, EUSpeciesP, Dbase::Artsnavn},
    {"B_Sex", 'N', 6, 0, M, EUSexP, Dbase::Kjonn},
    {"B_Age", 'C', 1, 0, M, EUAgeP, DT},
    {"B_Status", 'C', 1, 0, M, EUStatus, DT},
    {"B_Day", 'N', 6, 0, M, EUDate, Dbase::Dag},
    {"B_Month", 'N', 6, 0, M, EUDate, Dbase::Maned},
    {"B_Year", 'N', 6, 0, M, EUDate, Dbase::Ar},
    {"B_Clock", 'C', 1, 0, M, EUAccDate, DT},
    {"B_Locality", 'C', 60, 0, M, NOPlace, DT},
    {"B_FKNR", 'C', 4, 0, M, EUPLaceCode, DT},
    {"B_LAT", 'N', 10, 5, M, EUCoordinates, Dbase::Bredde},
    {"B_LON", 'N', 10, 5, M, EUCoordinates, Dbase::Lengde},
    {"Ringer", 'C', 60, 0, M, NOGroup, Dbase::Lisensnavn},
    {"Ringer_IN", 'C', 60, 0, M, NOLicense, Dbase::Lisensnavn},
    {"Color", 'C', 1, 0, I, NOColorRing, Dbase::Fast, "0"},
    {"Biometry", 'C', 1, 0, I, EUBiometrical, Dbase::Fast, "0"},
    {"Plumage", 'C', 1, 0, I, EUMetalRi, Dbase::Fast, "0"},
    {"R_Veri", 'N', 6, 0, I, EUVerification, Dbase::Fast, "0"},
    {"Death_Cond", 'N', 6, 0, G, EUCondition, DN},
    {"Death", 'N', 6, 0, G, EUCircumstances, DN},
    {"R_Transp", 'N', 6, 0, G, EUMoved, DN},
    {"R_Change", 'N', 6, 0, I, EUMetalRi, Dbase::Fast, "0"},
    {"R_Status", 'C', 1, 0, G, EUStatus, DT},
    {"R_Day", 'N', 6, 0, G, EUDate, Dbase::Dag},
    {"R_Month", 'N', 6, 0, G, EUDate, Dbase::Maned},
    {"R_Year", 'N', 6, 0, G, EUDate, Dbase::Ar},
    {"R_Clock", 'C', 2, 0, G, EUAccDate, Dbase::Klokke},
    {"R_Locality", 'C', 60, 0, G, NOPlace, DT},
    {"R_Country", 'C', 2, 0, G, EUPLaceCode, Dbase::Land},
    {"R_FKNR", 'C', 2, 0, G, EUPLaceCode, Dbase::Fylke},
    {"R_Lat", 'N', 10, 5, G, EUCoordinates, Dbase::Bredde},
    {"R_Lon", 'N', 10, 5, G, EUCoordinates, Dbase::Lengde},
    {"R_Biometry", 'C', 8, 0, I, EUBiometrical, Dbase::Fast, "Biometry"},
    {"R_Sex", 'N', 6, 0, I, EUSexP, Dbase::Fast, "0"},
    {"Distance", 'N', 6, 0, G, EUDistance, DN},
    {"Direction", 'N', 6, 0, G, EUDirection, DN},
    {"ElTime", 'N', 6, 0, G, EUElapsedTime, DN},
    {"Cal_Year", 'N', 6, 0, M, EUAgeP, Dbase::CalYear},
    {"Min_Calend", 'N', 6, 0, M, EUAgeP, Dbase::MinCalend},
    {"Year_Life", 'N', 6, 0, M, EUAgeP, Dbase::YearLife},
    {"Min_Life", 'N', 6, 0, M, EUAgeP, Dbase::MinLife},
    {"Comments", 'C', 254, 0, G, Free, Dbase::Kommentar},
}};

}  // namespace

// The two GIS tables are kept apart and do not hold the same columns: R_Day, for instance, is only
// in the dBase one. A column wanted in both has to be added to each.
const std::array<Giskolonne, GisGjenfunnAntall> &GisKolonner() { return kGis; }

// Go by a row's mark and not by its name to find the source: R_Sex has the recovery prefix but is
// a fixed "0", while Distance has no prefix and belongs to the recovery.
const std::array<Dbasekolonne, GisDbaseAntall> &GisDbaseKolonner() { return kDbase; }

}  // namespace tj::felt
