#pragma once
// The value lists of the toolbox's parameters: the values the records hold (grouped from the
// record table) or every code of the reference tables, each entry "text [code]".
#include <QString>
#include <QStringList>
#include <functional>

namespace tj {

// Whether the lists come from the reference tables: always for the centre's profile, else when
// "Vis alle EURING verdier" is ticked.
bool BrukKodetabeller(bool visAlle);

// The entries of a parameter (Norwegian name), sorted in the Norwegian order; none for a
// parameter whose value is typed. `begrenset` answers "Kun et begrenset utvalg?" for the species
// of the reference table. A failing query is thrown to the caller.
QStringList Verdiliste(const QString &norskParameter, bool kodetabeller, const std::function<bool()> &begrenset = {});

}  // namespace tj
