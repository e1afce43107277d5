#pragma once
// The centre's mail to the senders of imported TBE files.
#include "common/Sporsmal.h"
#include "common/Utfall.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace tj {

// The sender's licence code in a file name made by the export (time stamp, "_", code, ".TBE"):
// the name's text between its first "_" and the next "."; "" without a "_".
QString LisenskodeFraFilnavn(const QString &path);

// One mail per file (path, records taken) to the ringer or else the group that holds the file's
// licence code in the centre's registers; an address missing there is asked for through `adresse`
// (the prompt and the title; without a caller none is given) and stored. Files whose code no one
// holds, or whose address stays empty, are passed over (`avbrutt`). One outcome a file, in order:
// the caller shows the mails that failed.
QList<Utfall> SendBekreftelseTilRingmerkere(const QList<std::pair<QString, qint64>> &filer,
                                            const Tekstsporsmal &adresse = {});

}  // namespace tj
