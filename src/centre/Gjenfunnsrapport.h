#pragma once
// The year's recovery report: the encounters of a year by species and ring, as a text file.
#include "common/Sporsmal.h"
#include "common/Utfall.h"

#include <QDate>
#include <QString>
#include <functional>

namespace tj {

// The year of the answer to "Angi år": 0 for an empty answer (a cancel), -1 for one that is no
// year from 1914 to this year.
int TolkRapportaar(const QString &svar, const QDate &idag);

// Writes the report of year `aar` to `path` (Windows-1252, CR LF) whole, and tells its name;
// `teller` gets the species done.
Utfall SkrivGjenfunnsrapport(int aar, const QString &path, const Sporsmal &spor,
                             const std::function<void(int)> &teller = {});

}  // namespace tj
