#pragma once
// The centre's TBE files: the records of chosen licences and groups, and one file a group.
#include "common/Sporsmal.h"
#include "common/Utfall.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace tj {

struct Sentraljobbhjelp {
    Sporsmal spor;                      // the questions and notices
    std::function<void(int)> teller;    // the running count
    std::function<QDateTime()> klokke;  // the time of the file names; now when not set
};

// The conditions of a selection of licence entries ("text [code]", in list order): `utvalg`
// takes the rows under a chosen licence or group, `ikkeUtvalg` those under none of them (a null
// licence or group being none), each with its values bound.
struct Lisensutvalg {
    QString utvalg, ikkeUtvalg;
    QVariantList utvalgVerdier, ikkeVerdier;
    QString navnekode;  // the code of the last entry, for the file names
};
Lisensutvalg LagLisensutvalg(const QStringList &oppforinger, const QString &tabell = {});

// "Generer TBE-fil": the records of the chosen entries as one file, then the others' encounters
// of their birds as a second, both in the program folder. A file that fails is told and the job
// goes on; the closing notice names the files written.
Utfall LagLisensfiler(const QStringList &oppforinger, const Sentraljobbhjelp &h);
// "Lag grupperapport (TBE)": one file a group with its records dated in 2008.
Utfall LagGruppefiler(const Sentraljobbhjelp &h);

}  // namespace tj
