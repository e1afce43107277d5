#pragma once
// The GIS files for map programs. The text files: a header and one line a record, the position
// in decimal degrees, cells parted by TAB (common/Felttabell.h: GisKolonner), Windows-1252, CR
// LF; a TAB, CR or LF inside a value becomes a blank, so every line keeps its cells. A null value
// gives an empty cell.
#include "common/Sporsmal.h"
#include "common/Utvalg.h"
#include "exchange/Eksportfil.h"

namespace tj {

// The order the GIS exports read a part of the selection in: the search's, ID last.
inline constexpr char GisRekkefolge[] = ") order by EUScheme, EUIdentNum, nz(format(EUDate, 'YYYYMMDD'), ''), ID";

// "M" "1", "F" "2", "U" "3", any other (letter case counts, empty too) "0".
QString KjønnSomTallkode(const QString &kode);

// Decimal degrees in their shortest plain form: five decimals at most, trailing zeros dropped,
// no separator for a whole number ("59.20944", "60", "-18.50556").
QString GisGrader(double grader, QChar desimaltegn = QLatin1Char('.'));

// The ages the dBase table derives from the ringing's age code and the two dates; -1 where none.
struct Gisalder {
    int calYear = -1, minCalend = -1, yearLife = -1, minLife = -1;
    friend bool operator==(const Gisalder &, const Gisalder &) = default;
};
// `d` the encounter's year less the ringing's, `maned` the ringing's month (1-12); the two
// date accuracies as stored.
Gisalder AvledAlder(const QString &alder, int d, int maned, const QString &noyaktighetMerking,
                    const QString &noyaktighetGjenfunn);

enum class Gisfil { Merkinger, Gjenfunn };

// The lines of the rows into `ut`: the header, then a line a row from the first. `antall` counts
// the lines after the header, given to `fremdrift` after each. An empty read writes the header
// alone.
Eksportutfall SkrivGisTekst(db::Strom &rader, Gisfil fil, QIODevice &ut, const Eksportfremdrift &fremdrift = {});

// "Kun merkedata" and "Kun gjenfunnsdata": the part's rows (in GisRekkefolge) as the file at
// `path`, replaced only by a whole one; then "Det ble overført n merkinger til fila path." (or
// "kontroller/gjenfunn") is told through `spor`. A failure is the standard message, nothing told.
Eksportjobb EksporterGisMerkinger(const Utvalg &merkinger, const QString &path, const Sporsmal &spor = {},
                                  const Eksportfremdrift &fremdrift = {});
Eksportjobb EksporterGisGjenfunn(const Utvalg &gjenfunn, const QString &path, const Sporsmal &spor = {},
                                 const Eksportfremdrift &fremdrift = {});

}  // namespace tj
