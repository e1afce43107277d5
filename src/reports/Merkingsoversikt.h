#pragma once
// Overviews of pullus and other records per species: of a selection, per ringing group and per
// licence ("Merkingsoversikt", and the summary of the selection's print choices), and a group's
// ringings of a year and the years before it ("Oversikt for ...").
#include "reports/Statistikk.h"

#include <QMap>

namespace tj {

// Pullus (EUAgeP exactly "1") and other records per species code.
struct Artstelling {
    qint64 pullus = 0, andre = 0;
};
using Artstellinger = QMap<QString, Artstelling>;  // by species code, in ascending code order

// The counts of a selection: the whole of it, each group code and each licence code found (a null
// code has no table; an empty one has its own). Read by one grouped statement.
struct Tellinger {
    Artstellinger alle;
    QMap<QString, Artstellinger> grupper, lisenser;
    bool tom() const { return alle.isEmpty(); }
};
Tellinger LesTellinger(const Utvalg &u);

// "Merkingsoversikt" of the selection, titled with its description; without records the message
// "Ingen registrerte merkedata for" and the description.
Tabellrapport LagMerkingsoversikt(const Utvalg &u);
// "Utskrift av merkedata" of the print choices: the same counts per group and per ringer. Refused
// when the selection holds controls or recoveries.
Tabellrapport LagUtskriftAvMerkedata(const Utvalg &u);

// A group's ringings (EUMetalRi at most 3) up to and including the year, by species: the rows are
// the species given, in order; the species ringed only earlier make "Andre arter".
Tabellrapport LagGruppeoversikt(const QStringList &arter, const QString &ar, const QString &gruppe);

}  // namespace tj
