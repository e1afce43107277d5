#pragma once
// The task menu's lists: the groups and licences that reported this year, the oldest bird of
// each species, and the e-mail list of the centre's ringers and groups.
#include "common/Utfall.h"
#include "reports/Statistikk.h"

#include <QString>
#include <functional>

namespace tj {

// The heading line and one line a group (after an empty line) and a licence, for the group and
// licence pairs with records dated in `aar`, by group and licence; `teller` gets the pairs done.
Tabellrapport LagGrupperapport(int aar, const std::function<void(int)> &teller = {});

// For each species with encounters the candidate with the longest elapsed time (by its numeric
// value, of every scheme), handed to `linje` as "species\tscheme ring\tspan" when that time is
// a number; `teller` gets the species done. A failure ends it with the standard message; the
// lines handed over stay.
Utfall FinnEldsteFugler(const std::function<void(const QString &)> &linje, const std::function<void(int)> &teller = {});

// The ringers' addresses, then each group address not already listed as a whole address,
// right-trimmed and joined by ", ".
QString LagEpostliste();
// Writes the list as one line (Windows-1252, CR LF), whole or not at all, and tells the file.
Utfall SkrivEpostliste(const QString &path);

}  // namespace tj
