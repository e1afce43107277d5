#pragma once
// The GIS dBase table: a copy of the program folder's template with one row for every ringing
// of the ringing part and encounter of the encounter part that carry one ring (scheme and
// number), grouped by ringing in the part's order. Its 47 columns are the field table's
// (common/Felttabell.h: GisDbaseKolonner). Texts are Windows-1252; an empty or null number -1,
// a null text "", a null date -1 in its day, month and year and in the four ages.
#include "common/Sporsmal.h"
#include "common/Utvalg.h"
#include "exchange/Eksportfil.h"

namespace tj {

namespace dbf {
class Tabell;
}

inline constexpr char GisMalnavn[] = "Template.DBF";
// The template's path in the program folder.
QString GisMal();
// Makes the empty template at `path` from the field table (an old file replaced); false when
// it cannot, with the reason in `feil`.
bool LagGisMal(const QString &path, QString *feil = nullptr);

// What the table writer gives beside the outcome: the IDs of the pair it stood on last.
struct Gisdbaseutfall {
    Eksportutfall utfall;
    QVariant merkingId, gjenfunnId;
};

// Appends the rows of the pairs to the open table, read in one forward join of the two parts:
// the ringings in GisRekkefolge, each one's encounters by date, then ID. `antall` counts the rows.
// A value that is no number for a number column, or one the table refuses or cuts (but the
// comment, cut to its field), ends the write; the rows before it stay.
Gisdbaseutfall SkrivGisDbase(const Utvalg &merkinger, const Utvalg &gjenfunn, dbf::Tabell &tabell,
                             const Eksportfremdrift &fremdrift = {});

// "Merking + gjenfunn": the template copied to `path` (replacing a file there) and the pairs
// written into it; then "Det ble overført n kontroller/gjenfunn til fila path." through `spor`.
// On a failure the IDs of the ringing and the encounter are told (one notice each) and the
// standard message comes back.
Eksportjobb EksporterGisDbase(const Utvalg &merkinger, const Utvalg &gjenfunn, const QString &path,
                              const Sporsmal &spor = {}, const Eksportfremdrift &fremdrift = {});

}  // namespace tj
