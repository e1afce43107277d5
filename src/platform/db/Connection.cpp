#include "platform/db/Connection.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <sqlite3.h>

#if __has_include("platform/db/JetFunctions.h")
#include "platform/db/JetFunctions.h"
#define TJ_HAVE_JET_FUNCTIONS 1
#endif

namespace tj::db {

namespace {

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

}  // namespace

DbError::DbError(int number, const QString &description)
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description)
{
}

Connection Connection::openSqlite(const QString &file, const QString &name)
{
    if (QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
    const bool newFile = !QFile::exists(file);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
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
#ifdef TJ_HAVE_JET_FUNCTIONS
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (auto *h = *static_cast<sqlite3 *const *>(handle.data()))
            registerJetFunctions(h);
    }
#endif
    try {
        // The first statement to read the file: a file that is no database fails here.
        cn.run(QStringLiteral("PRAGMA journal_mode=WAL"), {});
    } catch (const DbError &e) {
        db = QSqlDatabase();
        cn.Close();
        throw DbError(e.number(), e.description() + QStringLiteral(" (") + file + QStringLiteral(")"));
    }
    return cn;
}

Connection Connection::openPostgres(const ServerLogin &login, const QString &database, const QString &name)
{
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
    cn.run(QStringLiteral("SET client_min_messages TO warning"), {});
    return cn;
}

bool Connection::isOpen() const
{
    return m_backend != Backend::None && QSqlDatabase::contains(m_name) && database().isOpen();
}

QString Connection::databaseName() const { return database().databaseName(); }

QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

QSqlQuery Connection::run(const QString &sql, const QVariantList &params) const
{
    if (m_backend == Backend::None)
        throw DbError(3704, QStringLiteral("Forbindelsen til databasen er ikke åpen."));
    QSqlQuery q(database());
    q.setForwardOnly(true);
    bool ok;
    if (params.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        if (ok) {
            for (int i = 0; i < params.size(); ++i)
                q.bindValue(i, params.at(i));
            ok = q.exec();
        }
    }
    if (!ok) {
        const QSqlError e = q.lastError();
        throw DbError(errorNumber(e), errorText(e));
    }
    return q;
}

int Connection::Execute(const QString &sql, const QVariantList &params) const
{
    QSqlQuery q = run(sql, params);
    return q.numRowsAffected();
}

QVariant Connection::Scalar(const QString &sql, const QVariantList &params) const
{
    QSqlQuery q = run(sql, params);
    if (q.next())
        return q.value(0);
    return {};
}

void Connection::ExecuteScript(const QString &script, const QString &separator) const
{
    // A piece holding only comments and blank lines is no statement.
    QString statement;
    bool hasCode = false;
    auto flush = [&] {
        if (hasCode)
            Execute(statement);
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
    const QSqlRecord rec = database().record(m_backend == Backend::PostgreSQL ? table.toLower() : table);
    for (int i = 0; i < rec.count(); ++i)
        if (rec.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void Connection::BeginTrans() const
{
    if (!database().transaction())
        throw DbError(errorNumber(database().lastError()), errorText(database().lastError()));
}

void Connection::BeginWriteTrans() const
{
    if (m_backend != Backend::SQLite) {
        BeginTrans();
        return;
    }
    // Qt's driver knows no immediate transaction; its commit and rollback are plain statements.
    run(QStringLiteral("BEGIN IMMEDIATE"), {});
}

void Connection::CommitTrans() const
{
    if (!database().commit())
        throw DbError(errorNumber(database().lastError()), errorText(database().lastError()));
}

void Connection::RollbackTrans() const { database().rollback(); }

void Connection::Close()
{
    if (m_backend == Backend::None)
        return;
    {
        QSqlDatabase db = database();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_backend = Backend::None;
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

}  // namespace tj::db
