#pragma once
// The centre's own conclusion on a record: species, sex and age, and whether the ring was
// verified. Every conclusion the centre gives is written, also one equal to the reported code,
// so an older, different conclusion never outlives it.
#include "platform/db/Recordset.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <optional>

namespace tj {

// What the centre's dialog starts from: the row's key and its stored conclusions.
struct Sentralgrunnlag {
    qint64 id = -1;
    QString artslinje;  // the concluded species as a species line; "" for none
    QString kjonn, alder, verifisering;
};
// The current row of a RingingData set.
Sentralgrunnlag LesSentralgrunnlag(const db::Recordset &rs);

// The centre's choice; nothing where the dialog's list has no entry chosen.
struct Sentralvalg {
    QString art;  // the code of the species button, "" for none
    std::optional<QString> kjonn, alder, verifisering;
};
// The columns the choice writes.
QList<QPair<QString, QVariant>> Sentralkolonner(const Sentralvalg &v);
// Writes the choice into the row; nothing else of it changes (no reporting status, no log line).
void LagreSentralkoder(qint64 id, const Sentralvalg &v);

}  // namespace tj
