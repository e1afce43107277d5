#include "platform/db/Connection.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStringEncoder>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <libpq-fe.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sqlite3.h>
#include <unordered_map>
#include <vector>

#if __has_include("platform/db/JetFunctions.h")
#include "platform/db/JetFunctions.h"
#define TJ_HAVE_JET_FUNCTIONS 1
#endif

namespace tj::db {

ServerLogin ServerLogin::fromKeywords(const QString &keywords)
{
    ServerLogin l;
    for (const QString &p : keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString k = p.section(QLatin1Char('='), 0, 0);
        const QString v = p.section(QLatin1Char('='), 1);
        if (k == QLatin1String("host"))
            l.host = v;
        else if (k == QLatin1String("port"))
            l.port = v.toInt();
        else if (k == QLatin1String("user"))
            l.user = v;
        else if (k == QLatin1String("password"))
            l.password = v;
    }
    return l;
}

namespace detail {

struct Kept {
    QSqlQuery q;
    int schema = -1;  // SQLite's schema version when it was prepared
};

// The prepared statements of one connection name that are not being read.
struct Statements {
    Statements() = default;
    Statements(const Statements &) = delete;
    Statements &operator=(const Statements &) = delete;
    ~Statements()
    {
        dropRaw();
        if (version)
            sqlite3_finalize(version);
        if (reload)
            sqlite3_finalize(reload);
    }
    void dropRaw()
    {
        for (auto &[sql, st] : rawIdle)
            sqlite3_finalize(st.stmt);
        rawIdle.clear();
    }
    // A standard map: its values are moved, never copied (a QSqlQuery is not to be copied).
    std::unordered_map<QString, Kept> idle;
    // The reads prepared straight on SQLite's handle (db::Strom) that are not being read, with
    // the schema version they were prepared on and the values they hold bound.
    struct RawKept {
        sqlite3_stmt *stmt;
        int schema;
        QVariantList bound;
    };
    std::unordered_map<QString, RawKept> rawIdle;
    // On SQLite: PRAGMA schema_version, the version last seen, and a read that makes the
    // connection load a schema another connection changed.
    sqlite3_stmt *version = nullptr;
    int known = -1;
    sqlite3_stmt *reload = nullptr;
    // Raised by a schema change: statements lent out before it are not taken back.
    quint64 generation = 0;
    // Renewed by each write through the connection (see Connection::Stamp).
    std::atomic<quint64> stamp{0};
    bool inTransaction = false;
};

}  // namespace detail

namespace {

using detail::Kept;
using detail::Statements;

// More texts than this are statements built with values in them: start over rather than grow.
constexpr qsizetype kMaxStatements = 512;

QMutex g_statementsLock;
QHash<QString, std::shared_ptr<Statements>> g_statements;

std::shared_ptr<Statements> statementsOf(const QString &name)
{
    QMutexLocker lock(&g_statementsLock);
    return g_statements.value(name);
}

std::atomic<quint64> g_stamps{0};

void startStatements(const QString &name)
{
    auto st = std::make_shared<Statements>();
    st->stamp = ++g_stamps;
    QMutexLocker lock(&g_statementsLock);
    g_statements.insert(name, std::move(st));
}

void markWritten(const std::shared_ptr<Statements> &cache)
{
    if (cache)
        cache->stamp = ++g_stamps;
}

// Before the database goes: a prepared statement outliving its connection is of no use.
void dropStatements(const QString &name)
{
    std::shared_ptr<Statements> gone;
    {
        QMutexLocker lock(&g_statementsLock);
        gone = g_statements.take(name);
    }
}

enum class Kind { Plain, Prepared, Schema };

// The statement's first word, past blanks and opening brackets.
QStringView firstWord(const QString &sql)
{
    qsizetype i = 0;
    while (i < sql.size() && (sql.at(i).isSpace() || sql.at(i) == QLatin1Char('(')))
        ++i;
    qsizetype end = i;
    while (end < sql.size() && sql.at(end).isLetter())
        ++end;
    return QStringView(sql).mid(i, end - i);
}

// On the server a kept statement runs as EXECUTE, which stores its whole result on the server
// before the first row leaves (and costs about half again a plain query on a long read): reads
// go as plain queries, their values written by the driver as it writes them for EXECUTE.
bool returnsRows(const QString &sql)
{
    const QStringView word = firstWord(sql);
    return word.compare(QLatin1String("select"), Qt::CaseInsensitive) == 0 ||
           word.compare(QLatin1String("values"), Qt::CaseInsensitive) == 0;
}

// A value as it is bound. The server takes no NUL in a text (its driver writes the value into
// the statement, where a NUL ends it), so a text loses its NULs on both backends alike.
QVariant bindbar(const QVariant &v)
{
    if (v.metaType() != QMetaType::fromType<QString>())
        return v;
    const QString &t = *static_cast<const QString *>(v.constData());
    if (!t.contains(QChar(0)))
        return v;
    return QString(t).remove(QChar(0));
}

// A value as the driver binds it on SQLite: null (a null text too), a whole number, a real number
// or a text; nothing for another kind.
enum class Bindeart { Null, Heltall, Reell, Tekst, Annen };
Bindeart bindeartAv(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return Bindeart::Null;
    switch (v.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(v.constData())->isNull() ? Bindeart::Null : Bindeart::Tekst;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Bool: return Bindeart::Heltall;
    case QMetaType::Double: return Bindeart::Reell;
    default: return Bindeart::Annen;
    }
}

// The text with each "?" outside quotes replaced by its value as the driver writes a literal.
QString withValues(const QString &sql, const QVariantList &params, const QSqlDriver *driver)
{
    QString out;
    out.reserve(sql.size() + params.size() * 12);
    qsizetype next = 0;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('?')) {
            if (next >= params.size())
                throw DbError(3421, QStringLiteral("Antall verdier passer ikke til setningen."));
            const QVariant v = bindbar(params.at(next++));
            QSqlField f(QString(), v.metaType());
            if (!v.isNull())
                f.setValue(v);
            // A number or truth value goes quoted, of no type until the server meets it, as a
            // value of EXECUTE is: "b = '12'" holds for a text column b where "b = 12" fails.
            const QString literal = driver->formatValue(f);
            const bool bare = !v.isNull() && std::all_of(literal.cbegin(), literal.cend(), [](QChar c) {
                return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
            });
            out += bare ? QLatin1Char('\'') + literal + QLatin1Char('\'') : literal;
            continue;
        }
        out += c;
    }
    if (next != params.size())
        throw DbError(3421, QStringLiteral("Antall verdier passer ikke til setningen."));
    return out;
}

Kind kindOf(const QString &sql)
{
    const QStringView word = firstWord(sql);
    for (const char *w : {"select", "insert", "update", "delete", "with", "values", "replace"})
        if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return Kind::Prepared;
    for (const char *w : {"create", "alter", "drop"})
        if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return Kind::Schema;
    return Kind::Plain;
}

// SQLite's schema version now (another connection may have changed it), or -1. A new version
// is loaded at once: SQLite prepares a statement on the schema it holds and only finds it stale
// when stepping, after Qt has sized the row by the old columns (and writes past it).
int currentSchema(Statements &st, const QSqlDatabase &db)
{
    if (!st.version || !st.reload) {
        const QVariant h = db.driver()->handle();
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
            return -1;
        sqlite3 *handle = *static_cast<sqlite3 *const *>(h.constData());
        if (!handle)
            return -1;
        if (!st.version)
            sqlite3_prepare_v2(handle, "PRAGMA schema_version", -1, &st.version, nullptr);
        if (!st.reload)
            sqlite3_prepare_v2(handle, "SELECT 1 FROM sqlite_master WHERE 0", -1, &st.reload, nullptr);
        if (!st.version || !st.reload)
            return -1;
    }
    const int v = sqlite3_step(st.version) == SQLITE_ROW ? sqlite3_column_int(st.version, 0) : -1;
    sqlite3_reset(st.version);
    if (v != st.known) {
        sqlite3_step(st.reload);
        sqlite3_reset(st.reload);
        st.known = v;
    }
    return v;
}

sqlite3_stmt *sqliteStatement(const QSqlQuery &q)
{
    if (!q.result())
        return nullptr;
    const QVariant h = q.result()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt *const *>(h.constData());
}

int errorNumber(const QSqlError &e)
{
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    if (ok && n != 0)
        return n;
    // PostgreSQL gives SQLSTATE codes such as "42P01"; keep a stable non-zero number.
    return e.type() == QSqlError::ConnectionError ? 3704 : 3146;
}

QString errorText(const QSqlError &e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty())
        t = e.text().trimmed();
    return t;
}

PGconn *serverHandle(const QSqlDatabase &db)
{
    const QVariant h = db.driver()->handle();
    // The driver names the type by the struct behind libpq's typedef.
    if (!h.isValid() || (qstrcmp(h.typeName(), "pg_conn*") != 0 && qstrcmp(h.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(h.constData());
}

// SQLSTATE classes of a session the server ended (57P: shutdown, crash, termination) and of a
// connection that failed (08).
bool bruddKode(const QString &kode)
{
    return kode.startsWith(QLatin1String("57P")) || kode.startsWith(QLatin1String("08"));
}

// What the break did, and what the connection does next.
const char *const kBrutt = "Forbindelsen til databaseserveren ble brutt.";
const char *const kBruttUvisst = "Forbindelsen til databaseserveren ble brutt, og det er uvisst om den siste endringen "
                                 "ble lagret: se etter før du gjør den på nytt.";
const char *const kBruttSamlet =
    "Forbindelsen til databaseserveren ble brutt under en samlet lagring, og ingenting av den ble lagret.";
const char *const kBruttCommit = "Forbindelsen til databaseserveren ble brutt da endringene skulle lagres, og det er "
                                 "uvisst om de ble det: se etter før du gjør dem på nytt.";
const char *const kNeste = "Gjør det du holdt på med på nytt; programmet kobler da til serveren igjen.";
const char *const kKobler = "Programmet kobler til serveren igjen ved neste handling.";
const char *const kApnet = "Forbindelsen er åpnet igjen.";

DbError bruddFeil(const char *hva, const QString &videre)
{
    return DbError(ForbindelsenBrutt, QString::fromUtf8(hva) + QLatin1Char(' ') + videre);
}
DbError bruddFeil(const char *hva, const char *videre) { return bruddFeil(hva, QString::fromUtf8(videre)); }

}  // namespace

DbError feilFra(const QSqlError &e)
{
    if (bruddKode(e.nativeErrorCode()))
        return bruddFeil(kBrutt, kNeste);
    return DbError(errorNumber(e), errorText(e));
}

DbError::DbError(int number, const QString &description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

Connection Connection::openSqlite(const QString &file, const QString &name)
{
    return openSqliteFile(file, name, false);
}

Connection Connection::openSqliteReadOnly(const QString &file, const QString &name)
{
    return openSqliteFile(file, name, true);
}

Connection Connection::openSqliteFile(const QString &file, const QString &name, bool readOnly)
{
    dropStatements(name);
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    const bool newFile = !QFile::exists(file);
    if (readOnly && newFile)
        throw DbError(3024, QStringLiteral("Finner ikke filen ") + file);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")
                                  : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        const QSqlError e = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError(errorNumber(e), errorText(e) + QStringLiteral(" (") + file + QStringLiteral(")"));
    }
    // The files carry no password: a new one is its owner's alone (SQLite gives its logs the same mode).
    if (newFile)
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Connection cn;
    cn.m_name = name;
    cn.m_backend = Backend::SQLite;
    startStatements(name);
#ifdef TJ_HAVE_JET_FUNCTIONS
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (auto *h = *static_cast<sqlite3 *const *>(handle.data()))
            registerJetFunctions(h);
    }
#endif
    try {
        // The first statement to read the file: a file that is no database fails here.
        cn.run(readOnly ? QStringLiteral("PRAGMA schema_version") : QStringLiteral("PRAGMA journal_mode=WAL"), {});
    } catch (const DbError &e) {
        db = QSqlDatabase();
        cn.Close();
        throw DbError(e.number(), e.description() + QStringLiteral(" (") + file + QStringLiteral(")"));
    }
    return cn;
}

Connection Connection::openPostgres(const ServerLogin &login, const QString &database, const QString &name)
{
    dropStatements(name);
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(login.host);
    db.setPort(login.port);
    db.setUserName(login.user);
    db.setPassword(login.password);
    db.setDatabaseName(database);
    // Without a limit a server that never answers holds start-up forever; keepalives find a
    // connection the network has dropped.
    db.setConnectOptions(QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=60;"
                                        "keepalives_interval=10;keepalives_count=6")
                             .arg(qMax(2, login.connectTimeout)));
    if (!db.open()) {
        const QSqlError e = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError(errorNumber(e), errorText(e));
    }
    Connection cn;
    cn.m_name = name;
    cn.m_backend = Backend::PostgreSQL;
    startStatements(name);
    cn.run(QStringLiteral("SET client_min_messages TO warning"), {});
    return cn;
}

bool Connection::isOpen() const
{
    if (m_backend == Backend::None || !QSqlDatabase::contains(m_name))
        return false;
    // A broken server session is opened again by the next statement.
    return m_backend == Backend::PostgreSQL || database().isOpen();
}

QString Connection::databaseName() const { return database().databaseName(); }

QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

namespace detail {

namespace {
std::mutex serverleserLaas;
QHash<QString, QList<Serverleser *>> &serverlesere()
{
    static QHash<QString, QList<Serverleser *>> lesere;
    return lesere;
}
}  // namespace

void meldServerleser(const QString &forbindelse, Serverleser *leser)
{
    const std::lock_guard laas(serverleserLaas);
    serverlesere()[forbindelse].append(leser);
}

void glemServerleser(const QString &forbindelse, Serverleser *leser)
{
    const std::lock_guard laas(serverleserLaas);
    const auto it = serverlesere().find(forbindelse);
    if (it == serverlesere().end())
        return;
    it->removeAll(leser);
    if (it->isEmpty())
        serverlesere().erase(it);
}

}  // namespace detail

void Connection::vernLesere() const
{
    if (m_backend != Backend::PostgreSQL)
        return;
    QList<detail::Serverleser *> apne;
    {
        const std::lock_guard laas(detail::serverleserLaas);
        apne = detail::serverlesere().value(m_name);
    }
    // Each one forgets itself once it holds its rows.
    for (detail::Serverleser *l : apne)
        l->taResten();
}

Resultat Connection::run(const QString &sql, const QVariantList &params, Lesing lesing) const
{
    return runStatement(sql, params, true, lesing);
}

QSqlQuery Connection::prepared(const QString &sql, const std::shared_ptr<Statements> &cache, bool &reused,
                               int &schema) const
{
    reused = false;
    schema = -1;
    const bool sqlite = cache && m_backend == Backend::SQLite;
    if (cache) {
        const auto it = cache->idle.find(sql);
        if (it != cache->idle.end()) {
            Kept k = std::move(it->second);
            cache->idle.erase(it);
            // A statement without columns has no row to size: a changed schema does it no harm.
            sqlite3_stmt *st = sqlite ? sqliteStatement(k.q) : nullptr;
            if (!st || sqlite3_column_count(st) == 0 || (schema = currentSchema(*cache, database())) == k.schema) {
                reused = true;
                schema = k.schema;
                return std::move(k.q);
            }
        } else if (sqlite) {
            schema = currentSchema(*cache, database());
        }
    }
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw feilFraDriver(q.lastError());
    return q;
}

void Connection::execute(QSqlQuery &q, const QVariantList &params) const
{
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, bindbar(params.at(i)));
    if (!q.exec())
        throw feilFraDriver(q.lastError());
}

bool Connection::sesjonBorte(bool lytt) const
{
    if (m_backend != Backend::PostgreSQL || !QSqlDatabase::contains(m_name))
        return false;
    const QSqlDatabase db = database();
    PGconn *pg = db.isOpen() ? serverHandle(db) : nullptr;
    if (!pg)
        return true;
    // A session the server ended has its notice and the close waiting on the socket, behind
    // what is left of a read the driver has not taken to its end: found here, before a write is
    // sent, the write cannot have been done. An idle connection is sent nothing else as a rule,
    // so after something the close is waited for a moment there (the server sends the notice
    // just before it closes).
    if (lytt) {
        const bool ledig = PQtransactionStatus(pg) != PQTRANS_ACTIVE;
        int vent = 0;
        for (int i = 0; i < 4 && PQstatus(pg) == CONNECTION_OK; ++i) {
            pollfd p{PQsocket(pg), POLLIN, 0};
            if (::poll(&p, 1, vent) <= 0 || !PQconsumeInput(pg))
                break;
            vent = ledig ? 200 : 0;
        }
    }
    return PQstatus(pg) != CONNECTION_OK;
}

void Connection::igjenVedBrudd() const
{
    if (!sesjonBorte(true))
        return;
    if (const auto cache = statementsOf(m_name); cache && cache->inTransaction)
        throw bruddFeil(kBruttSamlet, kNeste);
    apneIgjen(kBrutt);
}

void Connection::apneIgjen(const char *hva) const
{
    QString vert, bruker, passord, navn, valg;
    int port = -1;
    {
        const QSqlDatabase gammel = database();
        vert = gammel.hostName();
        port = gammel.port();
        bruker = gammel.userName();
        passord = gammel.password();
        navn = gammel.databaseName();
        valg = gammel.connectOptions();
    }
    // The old session's statements are let go while it is dead, so none is released on the new
    // one; a new driver, as results still held point at the old one.
    dropStatements(m_name);
    QSqlDatabase::removeDatabase(m_name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    db.setHostName(vert);
    db.setPort(port);
    db.setUserName(bruker);
    db.setPassword(passord);
    db.setDatabaseName(navn);
    db.setConnectOptions(valg);
    startStatements(m_name);
    if (!db.open())
        throw bruddFeil(hva, QStringLiteral("Den kunne ikke åpnes igjen (%1). Prøv igjen når serveren svarer.")
                                 .arg(errorText(db.lastError())));
    kjorStatement(QStringLiteral("SET client_min_messages TO warning"), {}, false, Lesing::Lang);
}

void Connection::etterBrudd(bool les) const
{
    if (const auto cache = statementsOf(m_name); cache && cache->inTransaction)
        throw bruddFeil(kBruttSamlet, kNeste);
    apneIgjen(les ? kBrutt : kBruttUvisst);
    if (!les)
        throw bruddFeil(kBruttUvisst, kApnet);
}

DbError Connection::feilFraDriver(const QSqlError &e) const
{
    if (m_backend == Backend::PostgreSQL && (bruddKode(e.nativeErrorCode()) || sesjonBorte(false)))
        return bruddFeil(kBrutt, kNeste);
    return DbError(errorNumber(e), errorText(e));
}

Resultat Connection::runStatement(const QString &sql, const QVariantList &params, bool keep, Lesing lesing) const
{
    vernLesere();
    if (m_backend == Backend::None)
        throw DbError(3704, QStringLiteral("Forbindelsen til databasen er ikke åpen."));
    if (m_backend != Backend::PostgreSQL)
        return kjorStatement(sql, params, keep, lesing);
    igjenVedBrudd();
    try {
        return kjorStatement(sql, params, keep, lesing);
    } catch (const DbError &e) {
        if (e.number() != ForbindelsenBrutt)
            throw;
        // Only a read is known to have done nothing the server may have kept.
        etterBrudd(kindOf(sql) == Kind::Prepared && returnsRows(sql));
        return kjorStatement(sql, params, keep, lesing);
    }
}

Resultat Connection::kjorStatement(const QString &sql, const QVariantList &params, bool keep, Lesing lesing) const
{
    const Kind kind = kindOf(sql);
    std::shared_ptr<Statements> cache = statementsOf(m_name);
    if (!returnsRows(sql))
        markWritten(cache);
    if (kind == Kind::Schema && cache) {
        ++cache->generation;
        cache->idle.clear();
        cache->dropRaw();
    }
    Resultat r;
    if (m_backend == Backend::PostgreSQL && kind == Kind::Prepared && returnsRows(sql) &&
        (lesing == Lesing::Lang || params.isEmpty())) {
        r.m_q = plainRead(sql, params, true);
        return r;
    }
    if (kind != Kind::Prepared || !keep) {
        QSqlQuery q(database());
        q.setForwardOnly(true);
        bool ok;
        if (params.isEmpty()) {
            ok = q.exec(sql);
        } else {
            ok = q.prepare(sql);
            if (ok) {
                for (int i = 0; i < params.size(); ++i)
                    q.bindValue(i, bindbar(params.at(i)));
                ok = q.exec();
            }
        }
        if (!ok)
            throw feilFraDriver(q.lastError());
        r.m_q = std::move(q);
        return r;
    }
    bool reused = false;
    int schema = -1;
    QSqlQuery q = prepared(sql, cache, reused, schema);
    // Kept from a run with another number of values, it would keep the old ones past the new.
    if (reused && q.boundValues().size() != params.size())
        q = prepared(sql, cache, reused, schema);
    try {
        execute(q, params);
    } catch (const DbError &) {
        // The server refuses a kept plan whose result changed with its table (SQLSTATE 0A000)
        // before running it; outside a transaction it is prepared anew.
        if (!reused || m_backend != Backend::PostgreSQL || cache->inTransaction ||
            q.lastError().nativeErrorCode() != QLatin1String("0A000"))
            throw;
        q = prepared(sql, cache, reused, schema);
        execute(q, params);
    }
    r.m_q = std::move(q);
    r.m_schema = schema;
    r.m_sql = sql;
    r.m_cache = cache;
    r.m_generation = cache ? cache->generation : 0;
    return r;
}

QSqlQuery Connection::plainRead(const QString &sql, const QVariantList &params, bool forwardOnly) const
{
    vernLesere();
    QSqlQuery q(database());
    q.setForwardOnly(forwardOnly);
    if (!q.exec(params.isEmpty() ? sql : withValues(sql, params, database().driver())))
        throw feilFraDriver(q.lastError());
    return q;
}

std::shared_ptr<sqlite3_stmt> Connection::sqliteRead(const QString &sql, const QVariantList &params) const
{
    if (m_backend != Backend::SQLite)
        return nullptr;
    for (const QVariant &v : params)
        if (bindeartAv(v) == Bindeart::Annen)
            return nullptr;
    const QVariant h = database().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return nullptr;
    sqlite3 *handle = *static_cast<sqlite3 *const *>(h.constData());
    if (!handle)
        return nullptr;
    // A kept statement of the same text is taken when the schema is the one it was prepared on
    // (its columns are asked for before its first step); it goes back when its reader ends.
    const std::shared_ptr<Statements> cache = statementsOf(m_name);
    const int schema = cache ? currentSchema(*cache, database()) : -1;
    sqlite3_stmt *st = nullptr;
    QVariantList bound;
    if (cache) {
        if (const auto it = cache->rawIdle.find(sql); it != cache->rawIdle.end()) {
            if (it->second.schema == schema && schema >= 0) {
                st = it->second.stmt;
                bound = std::move(it->second.bound);
            } else {
                sqlite3_finalize(it->second.stmt);
            }
            cache->rawIdle.erase(it);
        }
    }
    if (!st) {
        if (const int rc = sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &st, nullptr); rc != SQLITE_OK)
            throw DbError(rc, QString::fromUtf8(sqlite3_errmsg(handle)));
    }
    if (!st)
        return nullptr;
    if (sqlite3_bind_parameter_count(st) != params.size()) {
        sqlite3_finalize(st);
        return nullptr;
    }
    // The values stay bound while the statement waits: binding a value anew, or clearing it,
    // makes SQLite prepare again a statement whose plan may hang on it (a "like ?"), so a value
    // the same as last time is left as it is.
    try {
        for (qsizetype i = 0; i < params.size(); ++i) {
            const QVariant &v = params.at(i);
            if (i < bound.size() && bound.at(i).metaType() == v.metaType() && bound.at(i).isNull() == v.isNull() &&
                bound.at(i) == v)
                continue;
            const int n = int(i + 1);
            switch (bindeartAv(v)) {
            case Bindeart::Null: sqlite3_bind_null(st, n); break;
            case Bindeart::Heltall: sqlite3_bind_int64(st, n, v.toLongLong()); break;
            case Bindeart::Reell: sqlite3_bind_double(st, n, v.toDouble()); break;
            default: {
                const QByteArray t = bindbar(v).toString().toUtf8();
                sqlite3_bind_text(st, n, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            }
        }
    } catch (...) {
        sqlite3_finalize(st);
        throw;
    }
    const std::weak_ptr<Statements> kept = cache;
    const quint64 generation = cache ? cache->generation : 0;
    std::shared_ptr<sqlite3_stmt> eier(st, [kept, sql, schema, generation, params](sqlite3_stmt *s) {
        const std::shared_ptr<Statements> c = kept.lock();
        if (!c || c->generation != generation || schema < 0 || c->rawIdle.count(sql)) {
            sqlite3_finalize(s);
            return;
        }
        sqlite3_reset(s);
        if (c->rawIdle.size() >= std::size_t(kMaxStatements))
            c->dropRaw();
        c->rawIdle.emplace(sql, Statements::RawKept{s, schema, params});
    });
    return eier;
}

QSqlQuery Connection::runHeld(const QString &sql, const QVariantList &params) const
{
    if (m_backend != Backend::PostgreSQL)
        throw DbError(3251, QStringLiteral("Operasjonen støttes ikke for denne typen objekt."));
    vernLesere();
    igjenVedBrudd();
    try {
        return plainRead(sql, params, false);
    } catch (const DbError &e) {
        if (e.number() != ForbindelsenBrutt)
            throw;
        etterBrudd(true);
        return plainRead(sql, params, false);
    }
}

int Connection::Execute(const QString &sql, const QVariantList &params) const
{
    Resultat r = run(sql, params);
    return r.numRowsAffected();
}

namespace {

// One statement run for every row straight on SQLite's handle, the texts of a row bound as UTF-8
// from one buffer: through the driver each value is copied twice and each text converted by
// SQLite, which costs more than the insert itself. Nothing (and nothing run) when a value is of
// another kind or the rows do not fit the statement; the caller then goes through the driver.
std::optional<int> sqliteForRader(const QSqlDatabase &db, const QString &sql, const QList<QVariantList> &rows)
{
    const qsizetype bredde = rows.constFirst().size();
    for (const QVariantList &r : rows)
        if (r.size() != bredde ||
            std::any_of(r.cbegin(), r.cend(), [](const QVariant &v) { return bindeartAv(v) == Bindeart::Annen; }))
            return std::nullopt;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        return std::nullopt;
    sqlite3 *handle = *static_cast<sqlite3 *const *>(h.constData());
    sqlite3_stmt *st = nullptr;
    const auto feil = [&](int rc) {
        const QString tekst = QString::fromUtf8(sqlite3_errmsg(handle));
        return DbError(rc != 0 ? rc : 3146, tekst);
    };
    if (!handle)
        return std::nullopt;
    if (const int rc = sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &st, nullptr); rc != SQLITE_OK)
        throw feil(rc);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> eier(st, sqlite3_finalize);
    if (sqlite3_bind_parameter_count(st) != bredde)
        return std::nullopt;
    int changed = 0;
    QByteArray tekster;
    QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    std::vector<Bindeart> art(static_cast<std::size_t>(bredde));
    std::vector<std::pair<qsizetype, qsizetype>> plass(static_cast<std::size_t>(bredde));
    for (const QVariantList &row : rows) {
        qsizetype plassbehov = 0;
        for (qsizetype i = 0; i < bredde; ++i) {
            art[std::size_t(i)] = bindeartAv(row.at(i));
            if (art[std::size_t(i)] == Bindeart::Tekst)
                plassbehov += utf8.requiredSpace(static_cast<const QString *>(row.at(i).constData())->size());
        }
        tekster.resize(plassbehov);
        char *ut = tekster.data();
        for (qsizetype i = 0; i < bredde; ++i) {
            if (art[std::size_t(i)] != Bindeart::Tekst)
                continue;
            const QString &t = *static_cast<const QString *>(row.at(i).constData());
            char *fra = ut;
            ut = utf8.appendToBuffer(ut, t);
            // A NUL goes, as the driver's way drops it (bindbar).
            if (std::memchr(fra, 0, std::size_t(ut - fra)))
                ut = std::remove(fra, ut, '\0');
            plass[std::size_t(i)] = {fra - tekster.constData(), ut - fra};
        }
        for (qsizetype i = 0; i < bredde; ++i) {
            const QVariant &v = row.at(i);
            const int n = int(i + 1);
            switch (art[std::size_t(i)]) {
            case Bindeart::Null: sqlite3_bind_null(st, n); break;
            case Bindeart::Heltall: sqlite3_bind_int64(st, n, v.toLongLong()); break;
            case Bindeart::Reell: sqlite3_bind_double(st, n, v.toDouble()); break;
            default: {
                const auto [fra, lengde] = plass[std::size_t(i)];
                sqlite3_bind_text(st, n, tekster.constData() + fra, int(lengde), SQLITE_STATIC);
            }
            }
        }
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            const DbError e = feil(rc);
            sqlite3_reset(st);
            throw e;
        }
        changed += sqlite3_changes(handle);
        sqlite3_reset(st);
    }
    return changed;
}

}  // namespace

int Connection::ExecuteMany(const QString &sql, const QList<QVariantList> &rows) const
{
    vernLesere();
    const std::shared_ptr<Statements> cache = statementsOf(m_name);
    markWritten(cache);
    const bool inside = cache && cache->inTransaction;
    std::optional<Transaction> own;
    if (!inside)
        own.emplace(*this);
    int changed = 0;
    const std::optional<int> direkte = m_backend == Backend::SQLite && rows.size() > 1 && kindOf(sql) == Kind::Prepared
                                           ? sqliteForRader(database(), sql, rows)
                                           : std::nullopt;
    if (direkte) {
        changed = *direkte;
    } else {
        for (const QVariantList &row : rows)
            changed += Execute(sql, row);
    }
    if (own)
        own->commit();
    return changed;
}

namespace {

// A value in COPY's text form: \N for null; backslash, tab and line ends escaped.
void appendCopyValue(QByteArray &out, const QVariant &v)
{
    if (v.isNull()) {
        out += "\\N";
        return;
    }
    if (v.typeId() == QMetaType::QString) {
        // Encoded in place; most values need no escape, and only those are gone through again.
        static thread_local QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString &t = *static_cast<const QString *>(v.constData());
        const qsizetype start = out.size();
        out.resize(start + utf8.requiredSpace(t.size()));
        const char *end = utf8.appendToBuffer(out.data() + start, t);
        out.truncate(end - out.constData());
        const char *p = out.constData() + start;
        if (std::none_of(p, end, [](char c) { return c == '\\' || c == '\t' || c == '\n' || c == '\r' || c == 0; }))
            return;
        const QByteArray raw = out.mid(start);
        out.truncate(start);
        for (const char c : raw) {
            switch (c) {
            case 0: break;  // a NUL goes, as bindbar drops it
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
            }
        }
        return;
    }
    for (const char c : bindbar(v).toString().toUtf8()) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

void appendCopyRow(QByteArray &out, const QVariantList &row, qsizetype columns)
{
    for (qsizetype i = 0; i < columns; ++i) {
        if (i > 0)
            out += '\t';
        appendCopyValue(out, row.value(i));
    }
    out += '\n';
}

}  // namespace

QByteArray KopiLinje(const QVariantList &rad)
{
    QByteArray linje;
    appendCopyRow(linje, rad, rad.size());
    return linje;
}

void Connection::LoadRows(const QString &table, const QStringList &columns, const QList<QVariantList> &rows,
                          const QList<QByteArray> &ready) const
{
    Innlasting inn(*this, table, columns);
    inn.leggTil(rows, ready);
    inn.avslutt();
}

Innlasting::Innlasting(const Connection &cn, QString table, QStringList columns)
        : m_cn(cn), m_table(std::move(table)), m_columns(std::move(columns))
{
}

Innlasting::~Innlasting() { taResten(); }

void Innlasting::leggTil(const QList<QVariantList> &rows, const QList<QByteArray> &ready)
{
    if (rows.isEmpty())
        return;
    markWritten(statementsOf(m_cn.m_name));
    const QString cols = m_columns.join(QStringLiteral(", "));
    if (m_cn.m_backend != Backend::PostgreSQL) {
        const QStringList marks(m_columns.size(), QStringLiteral("?"));
        m_cn.ExecuteMany(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, cols, marks.join(QStringLiteral(", "))),
            rows);
        return;
    }
    if (!m_apen) {
        m_cn.vernLesere();
        m_cn.igjenVedBrudd();
    }
    PGconn *pg = serverHandle(m_cn.database());
    if (!pg)
        throw DbError(3704, QStringLiteral("Forbindelsen til databasen er ikke åpen."));
    const auto fail = [&](PGresult *r) {
        const QString text = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(pg)).trimmed();
        if (r)
            PQclear(r);
        if (m_apen)
            detail::glemServerleser(m_cn.m_name, this);
        m_apen = false;
        while (PGresult *rest = PQgetResult(pg))
            PQclear(rest);
        // An unfinished COPY stores nothing.
        if (PQstatus(pg) != CONNECTION_OK)
            throw bruddFeil(kBruttSamlet, kNeste);
        throw DbError(3146, text);
    };
    if (!m_apen) {
        PGresult *start = PQexec(pg, QStringLiteral("COPY %1 (%2) FROM STDIN").arg(m_table, cols).toUtf8().constData());
        if (PQresultStatus(start) != PGRES_COPY_IN)
            fail(start);
        PQclear(start);
        m_apen = true;
        detail::meldServerleser(m_cn.m_name, this);
    }
    QByteArray chunk;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r < ready.size() && !ready[r].isEmpty())
            chunk += ready[r];
        else
            appendCopyRow(chunk, rows[r], m_columns.size());
        if (chunk.size() > (1 << 16)) {
            if (PQputCopyData(pg, chunk.constData(), int(chunk.size())) != 1)
                fail(nullptr);
            chunk.clear();
        }
    }
    if (!chunk.isEmpty() && PQputCopyData(pg, chunk.constData(), int(chunk.size())) != 1)
        fail(nullptr);
}

void Innlasting::taResten()
{
    if (!m_apen)
        return;
    m_apen = false;
    detail::glemServerleser(m_cn.m_name, this);
    PGconn *pg = serverHandle(m_cn.database());
    if (!pg)
        return;
    QString feil;
    if (PQputCopyEnd(pg, nullptr) != 1)
        feil = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
    while (PGresult *r = PQgetResult(pg)) {
        if (feil.isEmpty() && PQresultStatus(r) != PGRES_COMMAND_OK)
            feil = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        PQclear(r);
    }
    if (feil.isEmpty() || m_feil)
        return;
    if (PQstatus(pg) != CONNECTION_OK) {
        const auto cache = statementsOf(m_cn.m_name);
        const bool samlet = cache && cache->inTransaction;
        m_feil = bruddFeil(samlet ? kBruttSamlet : kBruttUvisst, samlet ? kNeste : kKobler);
    } else {
        m_feil = DbError(3146, feil);
    }
}

void Innlasting::avslutt()
{
    taResten();
    if (m_feil) {
        const DbError e = *m_feil;
        m_feil.reset();
        throw e;
    }
}

QVariant Connection::Scalar(const QString &sql, const QVariantList &params) const
{
    Resultat r = run(sql, params);
    if (r.next())
        return r.value(0);
    return {};
}

void Connection::ExecuteScript(const QString &script, const QString &separator) const
{
    // A piece holding only comments and blank lines is no statement.
    QString statement;
    QStringList statements;
    bool hasCode = false;
    auto flush = [&] {
        if (hasCode)
            statements << statement;
        statement.clear();
        hasCode = false;
    };
    const bool semicolon = separator == QLatin1String(";");
    for (const QString &raw : script.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line == separator) {
            flush();
            continue;
        }
        const bool comment = line.startsWith(QLatin1String("--"));
        if (semicolon && comment)
            continue;
        statement += raw + QLatin1Char('\n');
        hasCode = hasCode || (!line.isEmpty() && !comment);
        if (semicolon && line.endsWith(QLatin1Char(';')))
            flush();
    }
    flush();
    // The server takes the whole script in one round trip (and all of it or none).
    if (m_backend == Backend::PostgreSQL && !statements.isEmpty()) {
        runStatement(statements.join(QStringLiteral("\n;\n")), {}, false);
        return;
    }
    for (const QString &st : statements)
        runStatement(st, {}, false);
}

bool Connection::TableExists(const QString &table) const
{
    if (m_backend == Backend::SQLite)
        return Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND lower(name)=lower(?)"),
                      {table})
                   .toInt() > 0;
    return Scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema() "
                                 "AND table_name = lower(?)"),
                  {table})
               .toInt() > 0;
}

bool Connection::ColumnExists(const QString &table, const QString &column) const
{
    vernLesere();
    igjenVedBrudd();
    const QSqlRecord rec = database().record(m_backend == Backend::PostgreSQL ? table.toLower() : table);
    for (int i = 0; i < rec.count(); ++i)
        if (rec.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void Connection::setInTransaction(bool inside) const
{
    if (const auto cache = statementsOf(m_name))
        cache->inTransaction = inside;
}

void Connection::BeginTrans() const
{
    vernLesere();
    if (m_backend == Backend::SQLite) {
        // Every transaction here writes. SQLite waits out another connection's write lock (the
        // busy timeout) only when taking it at the start; a transaction that has read first is
        // refused at once when its first write meets the lock. Qt's driver knows no immediate
        // transaction; its commit and rollback are plain statements.
        run(QStringLiteral("BEGIN IMMEDIATE"), {});
    } else {
        igjenVedBrudd();
        if (!database().transaction()) {
            const DbError e = feilFraDriver(database().lastError());
            if (e.number() != ForbindelsenBrutt)
                throw e;
            // BEGIN did nothing to keep: it goes again on a new session.
            etterBrudd(true);
            if (!database().transaction())
                throw feilFraDriver(database().lastError());
        }
    }
    setInTransaction(true);
}

void Connection::BeginWriteTrans() const { BeginTrans(); }

void Connection::CommitTrans() const
{
    vernLesere();
    if (sesjonBorte(true))
        throw bruddFeil(kBruttSamlet, kNeste);
    if (!database().commit()) {
        const DbError e = feilFraDriver(database().lastError());
        // COMMIT may have reached the server before the break.
        throw e.number() == ForbindelsenBrutt ? bruddFeil(kBruttCommit, kKobler) : e;
    }
    setInTransaction(false);
}

void Connection::RollbackTrans() const
{
    vernLesere();
    // A lost session took its transaction with it.
    if (!sesjonBorte(false))
        database().rollback();
    markWritten(statementsOf(m_name));
    setInTransaction(false);
}

quint64 Connection::Stamp() const
{
    const std::shared_ptr<Statements> cache = statementsOf(m_name);
    return cache ? cache->stamp.load() : 0;
}

void Connection::Close()
{
    if (m_backend == Backend::None)
        return;
    dropStatements(m_name);
    {
        QSqlDatabase db = database();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_backend = Backend::None;
}

Resultat &Resultat::operator=(Resultat &&other) noexcept
{
    if (this != &other) {
        giveBack();
        m_q = std::move(other.m_q);
        m_sql = std::move(other.m_sql);
        m_cache = std::move(other.m_cache);
        m_generation = other.m_generation;
        m_schema = other.m_schema;
    }
    return *this;
}

Resultat::~Resultat() { giveBack(); }

QSqlRecord Resultat::record() const { return m_q.record(); }

void Resultat::finish() { m_q.finish(); }

Resultat::operator QSqlQuery() &&
{
    m_cache.reset();
    return std::move(m_q);
}

void Resultat::giveBack()
{
    const std::shared_ptr<Statements> cache = m_cache.lock();
    m_cache.reset();
    if (!cache || cache->generation != m_generation)
        return;
    m_q.finish();
    if (cache->idle.contains(m_sql))
        return;
    if (cache->idle.size() >= kMaxStatements)
        cache->idle.clear();
    cache->idle.emplace(m_sql, detail::Kept{std::move(m_q), m_schema});
}

Transaction::Transaction(const Connection &cn, Lock lock) : m_cn(cn)
{
    if (lock == Immediate)
        m_cn.BeginWriteTrans();
    else
        m_cn.BeginTrans();
}

Transaction::~Transaction()
{
    if (!m_done)
        m_cn.RollbackTrans();
}

void Transaction::commit()
{
    m_cn.CommitTrans();
    m_done = true;
}

namespace {
int savepointDepth = 0;  // nested points get names of their own
}

Savepoint::Savepoint(const Connection &cn) : m_cn(cn), m_name(QStringLiteral("tj_sp%1").arg(savepointDepth + 1))
{
    m_cn.Execute(QStringLiteral("SAVEPOINT ") + m_name);
    ++savepointDepth;
}

Savepoint::~Savepoint()
{
    --savepointDepth;
    if (m_done)
        return;
    try {
        m_cn.Execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name);
        m_cn.Execute(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
    } catch (const DbError &) {
        // The transaction itself is gone; its own rollback follows.
    }
}

void Savepoint::release()
{
    m_cn.Execute(QStringLiteral("RELEASE SAVEPOINT ") + m_name);
    m_done = true;
}

namespace {

template <typename Liste, typename Tekst> QString somArray(const Liste &liste, Tekst tekst)
{
    QString ut;
    ut.reserve(liste.size() * 14 + 2);
    ut += QLatin1Char('{');
    for (const auto &v : liste) {
        if (ut.size() > 1)
            ut += QLatin1Char(',');
        ut += QLatin1Char('"');
        for (const QChar c : tekst(v)) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                ut += QLatin1Char('\\');
            ut += c;
        }
        ut += QLatin1Char('"');
    }
    ut += QLatin1Char('}');
    return ut;
}

}  // namespace

QString ArrayTekst(const QStringList &tekster)
{
    return somArray(tekster, [](const QString &t) { return t; });
}

QString ArrayTekst(const QVariantList &tekster)
{
    return somArray(tekster, [](const QVariant &v) { return v.toString(); });
}

QString LikeTekst(QString tekst)
{
    tekst.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    tekst.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    tekst.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return tekst;
}

}  // namespace tj::db
