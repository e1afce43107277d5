#pragma once
// The TBL file: an installation's locality register, one locality a line, its name, position,
// accuracy and place code each followed by ";"; Windows-1252, CR LF. The import adds the
// localities the register lacks and changes none.
#include "exchange/Filimport.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tj {

// The four fields of a line, or nothing when it holds not exactly four ";" (an empty line
// neither); text after the fourth is passed over.
std::optional<QStringList> LesTBLLinje(const QString &linje);
// The line of a locality (without its line end): the name trimmed, a ";" in any field ":".
QString LagTBLLinje(const QString &navn, const QString &posisjon, const QString &noyaktighet, const QString &stedkode);

// Writes the whole register to the file `velgFil` gives ("" cancels). An empty register says so
// (information) and asks for no file.
Utfall EksporterTBL(const std::function<QString()> &velgFil);

// Adds the new localities of the file, telling the counts through `vis` after each line. A line
// of another shape stops the file there with the format message; the localities before it stay.
Importresultat ImporterTBL(const QString &path, const Importvisning &vis = {});

}  // namespace tj
