#pragma once
// A shared database connection: one SQLite file of the program folder or one database on the
// PostgreSQL server. Copies share the same underlying connection (the design's globals hand one
// connection to every window).
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <stdexcept>

struct sqlite3_stmt;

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

// A lost server session (the server restarted, ended the session or the network dropped it).
constexpr int ForbindelsenBrutt = 3151;

// The error a driver reported, with its number and text as every other failure here gives them.
DbError feilFra(const QSqlError &e);

struct ServerLogin {
    QString host;  // host name, or the directory of a local socket
    int port = 5432;
    QString user;
    QString password;
    // Seconds to wait for a server that takes the connection but does not answer (at least 2).
    int connectTimeout = 10;

    // From libpq's "host=… port=… user=… password=…" form (the test and benchmark servers).
    static ServerLogin fromKeywords(const QString &keywords);
};

namespace detail {
struct Statements;

// A forward read on the server. Its driver drops what is left of a read's rows when another
// statement runs on the same connection, so each such read, while open, is told first and takes
// its remaining rows in hand.
class Serverleser {
public:
    virtual ~Serverleser() = default;
    virtual void taResten() = 0;
};
void meldServerleser(const QString &forbindelse, Serverleser *leser);
void glemServerleser(const QString &forbindelse, Serverleser *leser);
}  // namespace detail
class Resultat;

// What a read is: a short one is a few rows by key (a ring's rows), run again and again.
enum class Lesing { Lang, Kort };

// Statements of the kinds that may be prepared (SELECT, INSERT, UPDATE, DELETE, WITH, VALUES,
// REPLACE) are kept prepared by their text, one set per connection name, and reused by the next
// run of the same text; a statement still being read is not shared. A schema change through the
// connection and Close() forget them. On the server reads are not kept (see docs/decisions.md).
//
// A lost server session fails with ForbindelsenBrutt. Outside a transaction the connection is
// opened again (at once, or by the next statement when the server is still away), forgetting
// what the old session kept; a read that met the break runs again once, a write is only
// reported, as it may have been done. Inside a transaction nothing is retried: the transaction
// is lost, and the connection opens again after it.
class Connection {
public:
    Connection() = default;

    static Connection openSqlite(const QString &file, const QString &name);
    // An existing file opened without a write to it, for a file checked before it is taken in use.
    static Connection openSqliteReadOnly(const QString &file, const QString &name);
    static Connection openPostgres(const ServerLogin &login, const QString &database, const QString &name);

    // Opened and not closed (a server connection whose session broke still counts: it opens again).
    bool isOpen() const;
    Backend backend() const { return m_backend; }
    bool isServer() const { return m_backend == Backend::PostgreSQL; }
    QString name() const { return m_name; }
    QString databaseName() const;
    QSqlDatabase database() const;

    // Runs a statement that returns no rows; returns the number of rows it changed.
    int Execute(const QString &sql, const QVariantList &params = {}) const;
    // One statement run once per row of values, prepared once; inside the transaction begun on
    // this connection when there is one, else in one of its own (all rows or none). Returns the
    // rows changed.
    int ExecuteMany(const QString &sql, const QList<QVariantList> &rows) const;
    // Rows into a table in one go: on the server one COPY (which, into a table made in the same
    // transaction, lays the rows out in their order), on SQLite one insert statement reused.
    // `ready`: on the server, rows already in COPY's form (KopiLinje), each sent as it stands in
    // place of the values of the row at its place when it is not empty.
    void LoadRows(const QString &table, const QStringList &columns, const QList<QVariantList> &rows,
                  const QList<QByteArray> &ready = {}) const;
    // First column of the first row, or a null variant when there is none.
    QVariant Scalar(const QString &sql, const QVariantList &params = {}) const;
    // Runs a script of statements separated by `separator` at the end of a line.
    void ExecuteScript(const QString &script, const QString &separator = QStringLiteral(";")) const;

    // Changes whenever something is written through this connection (or it is opened anew):
    // what a caller keeps of a table it reads is good while the stamp stands. Writes by other
    // connections do not change it.
    quint64 Stamp() const;

    bool TableExists(const QString &table) const;
    bool ColumnExists(const QString &table, const QString &column) const;

    // On SQLite takes the write lock at once (BEGIN IMMEDIATE), waiting up to the busy timeout
    // (5 s) for another connection's, so a read and the write it leads to cannot interleave with
    // another connection's and a save under a passing lock waits rather than fails.
    void BeginTrans() const;
    void BeginWriteTrans() const;  // the same; kept for the callers that name the lock
    void CommitTrans() const;
    void RollbackTrans() const;

    void Close();

    // Query with its values bound by position; throws DbError on failure. Only a short read
    // with values is kept on the server: a kept read holds its whole result there before the
    // first row leaves.
    Resultat run(const QString &sql, const QVariantList &params, Lesing lesing = Lesing::Lang) const;
    // A read on the server whose whole result the driver holds, for reading at random.
    QSqlQuery runHeld(const QString &sql, const QVariantList &params) const;
    // A read prepared straight on SQLite's handle, for a forward read of many rows (db::Strom):
    // the driver copies and converts every value of a row before the first is asked for. Null on
    // the server, or when the values cannot be bound so (the driver's way then serves). Throws
    // DbError when the statement is refused.
    std::shared_ptr<sqlite3_stmt> sqliteRead(const QString &sql, const QVariantList &params) const;

private:
    static Connection openSqliteFile(const QString &file, const QString &name, bool readOnly);
    // keep = false: a statement run once (a script's), prepared only when it has values.
    Resultat runStatement(const QString &sql, const QVariantList &params, bool keep,
                          Lesing lesing = Lesing::Lang) const;
    QSqlQuery prepared(const QString &sql, const std::shared_ptr<detail::Statements> &cache, bool &reused,
                       int &schema) const;
    void execute(QSqlQuery &q, const QVariantList &params) const;
    QSqlQuery plainRead(const QString &sql, const QVariantList &params, bool forwardOnly) const;
    void setInTransaction(bool inside) const;
    // Before a statement on the server: the open forward reads take their rows in hand.
    void vernLesere() const;
    Resultat kjorStatement(const QString &sql, const QVariantList &params, bool keep, Lesing lesing) const;
    // Whether the server session is gone, as far as can be told without a round trip; `lytt`
    // first takes in what the server sent while the connection was idle (the notice of a
    // session it ended, then the close).
    bool sesjonBorte(bool lytt) const;
    // Before a statement on the server: a lost session is opened again outside a transaction;
    // inside one the statement fails (the transaction is gone with the session).
    void igjenVedBrudd() const;
    // A new session on the same settings; throws ForbindelsenBrutt, saying `hva` happened, when
    // the server refuses it.
    void apneIgjen(const char *hva) const;
    // After a statement met the break outside a transaction: a new session, for a read to run
    // again on (`les`); a write is reported, as it may have been done.
    void etterBrudd(bool les) const;
    // The failure of a statement: ForbindelsenBrutt when the session went with it.
    DbError feilFraDriver(const QSqlError &e) const;
    friend class Innlasting;

    QString m_name;
    Backend m_backend = Backend::None;
};

// Rows into one table a batch at a time, as LoadRows loads them. On the server the COPY stays
// open from one batch to the next, so the server works on a batch while the caller makes the
// next and the job pays for one statement; any other statement on the connection ends the COPY
// first, and the next batch opens another. `avslutt` ends it and throws DbError when the server
// refused rows (also when another statement ended it first); without it the end of the object
// ends the COPY and a refusal is left to the transaction, which the server has then aborted.
class Innlasting : detail::Serverleser {
public:
    Innlasting(const Connection &cn, QString table, QStringList columns);
    ~Innlasting() override;
    Innlasting(const Innlasting &) = delete;
    Innlasting &operator=(const Innlasting &) = delete;

    void leggTil(const QList<QVariantList> &rows, const QList<QByteArray> &ready = {});
    void avslutt();

private:
    // Ends an open COPY; the server's refusal, if any, kept for avslutt.
    void taResten() override;

    Connection m_cn;
    QString m_table;
    QStringList m_columns;
    bool m_apen = false;
    std::optional<DbError> m_feil;
};

// The result of Connection::run. Its prepared statement goes back to the connection's cache when
// the result ends, unless it is taken as a QSqlQuery of the caller's own.
class Resultat {
public:
    Resultat(Resultat &&other) noexcept = default;
    Resultat &operator=(Resultat &&other) noexcept;
    ~Resultat();
    Resultat(const Resultat &) = delete;
    Resultat &operator=(const Resultat &) = delete;

    bool next() { return m_q.next(); }
    QVariant value(int i) const { return m_q.value(i); }
    QSqlRecord record() const;
    int numRowsAffected() const { return m_q.numRowsAffected(); }
    // Ends the reading at once (a forward-only result holds a read lock until then).
    void finish();
    QSqlQuery &query() { return m_q; }
    operator QSqlQuery() &&;

private:
    friend class Connection;
    Resultat() = default;
    void giveBack();

    QSqlQuery m_q;
    QString m_sql;
    std::weak_ptr<detail::Statements> m_cache;
    quint64 m_generation = 0;
    int m_schema = -1;
};

// Rolls back unless committed: multi-row jobs are all or nothing.
class Transaction {
public:
    enum Lock { Deferred, Immediate };  // both take the write lock at the start (BeginTrans)
    explicit Transaction(const Connection &cn, Lock lock = Deferred);
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Connection m_cn;
    bool m_done = false;
};

// A step inside the open transaction that is undone alone: when it is not released, its
// statements are rolled back and the transaction goes on (the server refuses every later
// statement of a transaction after a failed one until it is rolled back to such a point).
class Savepoint {
public:
    explicit Savepoint(const Connection &cn);
    ~Savepoint();
    void release();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;

private:
    Connection m_cn;
    QString m_name;
    bool m_done = false;
};

// Text value of a field: a null gives "".
inline QString Tekst(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

// A typed text inside a like pattern stands for itself: "%", "_" and the backslash are escaped
// for a pattern followed by escape '\', the same on both backends.
QString LikeTekst(QString tekst);
// A row in the form the server's COPY reads (LoadRows), made beside the work that loads it.
QByteArray KopiLinje(const QVariantList &rad);
// Texts as one array value, for "= any(cast(? as text[]))" on the server: one value to bind in
// place of hundreds (each of which the server parses and plans), every element quoted.
QString ArrayTekst(const QStringList &tekster);
QString ArrayTekst(const QVariantList &tekster);

}  // namespace tj::db
