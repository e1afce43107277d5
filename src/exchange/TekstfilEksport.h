#pragma once
// The tab-separated text file for spreadsheets: a header of 54 Norwegian names, then one line of
// readable cells a row (common/Felttabell.h: TekstfilKolonner). Windows-1252, CR LF, no quoting:
// a TAB, CR or LF inside a value becomes a blank (a CR LF pair joins the parts), so every line
// keeps its 54 cells.
#include "common/Sporsmal.h"
#include "exchange/Eksportfil.h"

namespace tj {

// The cells of a stored row, in the interface language.
QStringList Tekstfilceller(const Ringingrad &rad);

// Writes the header and a line for each row into `ut`, from the set's first row (a Recordset is
// left after its last). An empty set is refused. `antall` counts the lines after the header,
// given to `fremdrift` after each.
Eksportutfall SkrivTekst(db::Recordset &rs, QIODevice &ut, const Eksportfremdrift &fremdrift = {});
Eksportutfall SkrivTekst(db::Strom &rader, QIODevice &ut, const Eksportfremdrift &fremdrift = {});

// "Ta&b-Datafil": the file at `path`, replaced only by a whole one; then the count is told
// through `spor` and logged. A failure comes back as the standard message, nothing told or logged.
Eksportjobb SkrivTekstfil(db::Recordset &rs, const QString &path, const Sporsmal &spor = {},
                          const Eksportfremdrift &fremdrift = {});
Eksportjobb SkrivTekstfil(db::Strom &rader, const QString &path, const Sporsmal &spor = {},
                          const Eksportfremdrift &fremdrift = {});

}  // namespace tj
