#pragma once
// A forward-only walk over the rows of a query: nothing is held but the current row, and a
// column is found by its name once. For jobs that read many rows once (ring runs, counters,
// exports, reports, the existence tests of imports); Recordset stays for windows that move back
// and forth over a small set.
#include "platform/db/Connection.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tj::db {

class Strom {
public:
    Strom(const Connection &cn, const QString &sql, const QVariantList &params = {});
    // To the next row (the first on the first call); false after the last.
    bool next() { return m_q.next(); }
    // The position of a column of the result (letter case ignored); -1 when it has none.
    int kolonne(const QString &navn) const;
    QVariant value(int kolonne) const { return m_q.value(kolonne); }
    // Null gives "".
    QString text(int kolonne) const { return Tekst(m_q.value(kolonne)); }

private:
    Resultat m_q;
};

}  // namespace tj::db
