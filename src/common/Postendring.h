#pragma once
// One edit of many RingingData rows: the same new values in some columns of every row named by
// its key. The job reads what the rows held, writes, counts and logs in one shape, so a group
// edit, a clean-up task or a register rename differs only in the value it hands over.
#include "common/Felttabell.h"
#include "common/Utfall.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QVariant>
#include <functional>
#include <utility>

namespace tj {

struct Postendring {
    QList<qint64> ider;
    QList<std::pair<felt::Kolonne, QVariant>> nye;  // each column changed and its new value
    // Reported rows ("R") become changed ("E") first, so the centre gets them again.
    bool merkEndret = false;
    // The line logged once the edit has committed, given the rows changed; none: no line.
    std::function<QString(int endret)> loggtekst;
};

// A row as it was before the edit: its values in the order of `nye`.
struct Tidligere {
    qint64 id = 0;
    QVariantList verdier;
};

struct Postendringsutfall {
    Utfall utfall;           // skrevet: tekst is the line logged
    int endret = 0;          // rows the write changed
    QList<Tidligere> gamle;  // in the order of `ider`; rows that no longer exist left out
};

// The edit inside the caller's transaction: nothing logged, a failure thrown. Steps of a failure
// as LagreGruppeendring numbers them: 10 the re-flagging, 20 the write.
Postendringsutfall UtforPostendring(const Postendring &e, int &steg);
// The job: one transaction on cnRingdata, the log line after the commit. A failure writes
// nothing, logs nothing and gives the standard message of `prosedyre` with the step.
Postendringsutfall KjorPostendring(const Postendring &e, const QString &prosedyre = QStringLiteral("KjorPostendring"));

}  // namespace tj
