#pragma once
// Reads on a second connection to the server database of a connection, each run on a thread of
// its own while the caller goes on writing through the first. Such a read sees what is
// committed, never the rows of the transaction open on the first connection: the caller knows
// what its transaction wrote and tells from that whether a read can stand.
#include "platform/db/Connection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <future>
#include <optional>

struct pg_conn;

namespace tj::db {

class Sidelesing {
public:
    // Opens the second connection; apen() is false on SQLite, or when the server refuses it.
    explicit Sidelesing(const Connection &cn);
    ~Sidelesing();  // waits for a read under way
    Sidelesing(const Sidelesing &) = delete;
    Sidelesing &operator=(const Sidelesing &) = delete;

    bool apen() const { return m_pg != nullptr; }
    // Starts `sql` (values marked "?", bound as text) once for each list of values.
    void start(const QString &sql, QList<QStringList> verdisett);
    // The rows of all the runs of the read started last, each value a text (null for SQL null).
    // Nothing when it failed; the connection is then given up (apen() false).
    std::optional<QList<QStringList>> hent();

private:
    pg_conn *m_pg = nullptr;
    QByteArray m_forberedt;  // the statement prepared on the connection, numbered
    std::future<std::optional<QList<QStringList>>> m_les;
};

}  // namespace tj::db
