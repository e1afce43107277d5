/*
 * Rewrites a statement for the server, runs it through libpq on a worker thread once per list of
 * values, and hands all the rows back together. A start() is followed by one hent(), which blocks
 * until the worker is done. The worker and the object share one connection, so start(), hent() and
 * the destructor wait for the worker before they touch it.
 */
#include "platform/db/Sidelesing.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <vector>

namespace tj::db {

namespace {

// The statement with its "?" marks numbered as the server wants them ($1, $2, ...); a mark
// inside a quoted text or name is left.
QByteArray nummerert(const QString &sql)
{
    QByteArray ut;
    int n = 0;
    QChar sitat;
    for (const QChar c : sql) {
        if (!sitat.isNull()) {
            // A doubled quote closes and at once reopens the text, so in 'it''s ?' the mark still
            // counts as quoted.
            if (c == sitat)
                sitat = QChar();
        } else if (c == u'\'' || c == u'"') {
            sitat = c;
        } else if (c == u'?') {
            // "a = ? AND b = '?' AND c = ?" becomes "a = $1 AND b = '?' AND c = $2".
            ut += '$' + QByteArray::number(++n);
            continue;
        }
        ut += QString(c).toUtf8();
    }
    return ut;
}

// The connection's one prepared statement: the server plans it once for all its runs, where a
// look-up by some hundred keys took longer to plan than to run.
constexpr const char *kForberedt = "tj_side";

// Runs on the worker thread. One failed run drops the rows of the earlier runs too, so the caller
// gets all or nothing.
std::optional<QList<QStringList>> les(PGconn *pg, const QByteArray &sql, bool forbered,
                                      const QList<QStringList> &verdisett)
{
    if (forbered) {
        // The one name is reused, and the server refuses to prepare a name that is still taken.
        PGresult *r = PQexec(pg, "DEALLOCATE ALL");
        PQclear(r);
        r = PQprepare(pg, kForberedt, sql.constData(), 0, nullptr);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!ok)
            return std::nullopt;
    }
    QList<QStringList> rader;
    for (const QStringList &verdier : verdisett) {
        // Owns the bytes that pekere points into, so it must outlive the call that sends them.
        std::vector<QByteArray> tekst;
        tekst.reserve(size_t(verdier.size()));
        std::vector<const char *> pekere;
        for (const QString &v : verdier) {
            tekst.push_back(v.toUtf8());
            // A null QString is sent as SQL NULL, an empty one as an empty text.
            pekere.push_back(v.isNull() ? nullptr : tekst.back().constData());
        }
        PGresult *r = PQexecPrepared(pg, kForberedt, int(pekere.size()), pekere.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            PQclear(r);
            return std::nullopt;
        }
        const int kolonner = PQnfields(r);
        for (int i = 0, n = PQntuples(r); i < n; ++i) {
            QStringList rad;
            rad.reserve(kolonner);
            for (int k = 0; k < kolonner; ++k)
                rad << (PQgetisnull(r, i, k) ? QString() : QString::fromUtf8(PQgetvalue(r, i, k)));
            rader << std::move(rad);
        }
        PQclear(r);
    }
    return rader;
}

}  // namespace

Sidelesing::Sidelesing(const Connection &cn)
{
    if (!cn.isServer() || !cn.isOpen())
        return;
    const QSqlDatabase db = cn.database();
    // The byte arrays are named because verdi keeps bare pointers into them until the connection
    // is made.
    const QByteArray host = db.hostName().toUtf8(), port = QByteArray::number(db.port() > 0 ? db.port() : 5432),
                     user = db.userName().toUtf8(), password = db.password().toUtf8(),
                     dbname = db.databaseName().toUtf8();
    const char *navn[] = {"host", "port", "user", "password", "dbname", "client_encoding", "connect_timeout", nullptr};
    const char *verdi[] = {
        host.constData(), port.constData(), user.constData(), password.constData(), dbname.constData(), "UTF8", "10",
        nullptr};
    m_pg = PQconnectdbParams(navn, verdi, 0);
    if (PQstatus(m_pg) == CONNECTION_OK) {
        // Dates as the other connection reads them.
        PGresult *r = PQexec(m_pg, "SET DateStyle TO ISO");
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (ok)
            return;
    }
    // A refused connection also leaves an object that must be freed.
    PQfinish(m_pg);
    m_pg = nullptr;
}

Sidelesing::~Sidelesing()
{
    if (m_les.valid())
        m_les.wait();
    if (m_pg)
        PQfinish(m_pg);
}

void Sidelesing::start(const QString &sql, QList<QStringList> verdisett)
{
    if (m_les.valid())
        m_les.wait();
    if (!m_pg)
        return;
    // The same text as last time skips the prepare and only runs with new values.
    QByteArray numrert = nummerert(sql);
    const bool forbered = numrert != m_forberedt;
    m_forberedt = std::move(numrert);
    m_les = std::async(std::launch::async, les, m_pg, m_forberedt, forbered, std::move(verdisett));
}

std::optional<QList<QStringList>> Sidelesing::hent()
{
    if (!m_les.valid())
        return std::nullopt;
    // get() empties the future, so a second hent() without a new start() gives nothing.
    std::optional<QList<QStringList>> rader = m_les.get();
    if (!rader && m_pg) {
        PQfinish(m_pg);
        m_pg = nullptr;
    }
    return rader;
}

}  // namespace tj::db
