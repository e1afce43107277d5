#pragma once
// A shared database connection: one SQLite file of the program folder or one database on the
// PostgreSQL server. Copies share the same underlying connection (the design's globals hand one
// connection to every window).
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace tj::db {

enum class Backend { None, SQLite, PostgreSQL };

// A failed statement or connection; number and description feed the standard error message.
class DbError : public std::runtime_error {
public:
    DbError(int number, const QString &description);
    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

struct ServerLogin {
    QString host;  // host name, or the directory of a local socket
    int port = 5432;
    QString user;
    QString password;
    // Seconds to wait for a server that takes the connection but does not answer (at least 2).
    int connectTimeout = 10;
};

class Connection {
public:
    Connection() = default;

    static Connection openSqlite(const QString &file, const QString &name);
    static Connection openPostgres(const ServerLogin &login, const QString &database, const QString &name);

    bool isOpen() const;
    Backend backend() const { return m_backend; }
    bool isServer() const { return m_backend == Backend::PostgreSQL; }
    QString name() const { return m_name; }
    QString databaseName() const;
    QSqlDatabase database() const;

    // Runs a statement that returns no rows; returns the number of rows it changed.
    int Execute(const QString &sql, const QVariantList &params = {}) const;
    // First column of the first row, or a null variant when there is none.
    QVariant Scalar(const QString &sql, const QVariantList &params = {}) const;
    // Runs a script of statements separated by `separator` at the end of a line.
    void ExecuteScript(const QString &script, const QString &separator = QStringLiteral(";")) const;

    bool TableExists(const QString &table) const;
    bool ColumnExists(const QString &table, const QString &column) const;

    void BeginTrans() const;
    // Takes the write lock at once (SQLite BEGIN IMMEDIATE), so a read and the write it leads to
    // cannot interleave with another connection's; the server begins as BeginTrans does.
    void BeginWriteTrans() const;
    void CommitTrans() const;
    void RollbackTrans() const;

    void Close();

    // Prepared query with bound values; throws DbError on failure.
    QSqlQuery run(const QString &sql, const QVariantList &params) const;

private:
    QString m_name;
    Backend m_backend = Backend::None;
};

// Rolls back unless committed: multi-row jobs are all or nothing.
class Transaction {
public:
    enum Lock { Deferred, Immediate };  // Immediate: BeginWriteTrans
    explicit Transaction(const Connection &cn, Lock lock = Deferred);
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connection m_cn;
    bool m_done = false;
};

// Text value of a field: a null gives "".
inline QString Tekst(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace tj::db
