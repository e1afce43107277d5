#pragma once
// A forward-only walk over the rows of a query: nothing is held but the current row, and a
// column is found by its name once. For jobs that read many rows once (ring runs, counters,
// exports, reports, the existence tests of imports); Recordset stays for windows that move back
// and forth over a small set.
#include "platform/db/Connection.h"

#include <QByteArrayView>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

namespace tj::db {

// On SQLite the rows are read straight from its statement, the values given as the driver gives
// them (a whole number, a real number, a text, bytes; a null as a null text).
class Strom {
public:
    Strom(const Connection &cn, const QString &sql, const QVariantList &params = {}, Lesing lesing = Lesing::Lang);
    ~Strom();
    Strom(Strom &&) noexcept;
    Strom &operator=(Strom &&) noexcept;
    // To the next row (the first on the first call); false after the last. Throws DbError when
    // the read fails on the way.
    bool next();
    // The position of a column of the result (letter case ignored); -1 when it has none.
    int kolonne(const QString &navn) const;
    // The result's columns and their names, as the driver names them.
    int kolonner() const;
    QString kolonnenavn(int i) const;
    QVariant value(int kolonne) const;
    // Null gives "".
    QString text(int kolonne) const;
    // A text column's bytes as the statement holds them (UTF-8; a null as no bytes), valid until
    // the next row (on the server also until another statement on the connection), for writers
    // that copy plain text as it stands. Nothing for a value of another kind, and on the server
    // once the rows were taken into memory.
    std::optional<QByteArrayView> tekstbytes(int kolonne) const;

    class Serverlesing;

private:
    std::unique_ptr<Serverlesing> m_server;
    std::shared_ptr<sqlite3_stmt> m_lite;
    bool m_slutt = false;
};

}  // namespace tj::db
