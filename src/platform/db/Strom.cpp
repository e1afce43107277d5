#include "platform/db/Strom.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <deque>
#include <libpq-fe.h>
#include <sqlite3.h>

namespace tj::db {

// A read on the server, row by row from the driver until another statement is about to run on
// its connection; then the rows left are read into memory and served from there.
class Strom::Serverlesing : public detail::Serverleser {
public:
    Serverlesing(const Connection &cn, const QString &sql, const QVariantList &params, Lesing lesing)
            : m_forbindelse(cn.name()), m_q(cn.run(sql, params, lesing))
    {
        detail::meldServerleser(m_forbindelse, this);
    }
    ~Serverlesing() override { glem(); }

    // The result's column names, read once. They come straight from the server's result where
    // the driver lends it: its own description makes a field object for every column, on each
    // call, which costs a short read more than its row.
    const QStringList &navn() const
    {
        if (m_navn)
            return *m_navn;
        QStringList n;
        if (const PGresult *res = driverResultat()) {
            const int antall = PQnfields(res);
            n.reserve(antall);
            for (int i = 0; i < antall; ++i)
                n << QString::fromUtf8(PQfname(res, i));
        } else {
            const QSqlRecord rec = m_q.record();
            for (int i = 0; i < rec.count(); ++i)
                n << rec.fieldName(i);
        }
        m_navn = std::move(n);
        return *m_navn;
    }

    void taResten() override
    {
        if (m_tatt)
            return;
        const int n = int(navn().size());
        if (m_paRad)
            m_rad = radNaa(n);
        while (m_q.next())
            m_rest.push_back(radNaa(n));
        m_feil = feilen();
        m_q.finish();
        m_tatt = true;
        glem();
    }

    bool next()
    {
        if (!m_tatt) {
            m_radensResultat.reset();
            m_paRad = m_q.next();
            if (!m_paRad) {
                glem();
                if (const std::optional<DbError> e = feilen())
                    throw *e;
            }
            return m_paRad;
        }
        m_paRad = !m_rest.empty();
        if (m_paRad) {
            m_rad = std::move(m_rest.front());
            m_rest.pop_front();
        } else if (m_feil) {
            const DbError e = *m_feil;
            m_feil.reset();
            throw e;
        }
        return m_paRad;
    }

    QVariant value(int kolonne) const
    {
        if (!m_tatt)
            return m_q.value(kolonne);
        return m_paRad && kolonne >= 0 && kolonne < m_rad.size() ? m_rad.at(kolonne) : QVariant();
    }

    // A text value of the row the driver stands on, as the server sent it: each value made a
    // text of its own is most of a long read's time on this side.
    std::optional<QByteArrayView> bytes(int kolonne) const
    {
        if (m_tatt)
            return std::nullopt;
        if (!m_radensResultat)
            m_radensResultat = driverResultat();
        const PGresult *res = *m_radensResultat;
        if (!res)
            return std::nullopt;
        if (!m_paRad || kolonne < 0 || kolonne >= PQnfields(res))
            return QByteArrayView();
        switch (PQftype(res, kolonne)) {
        case kText:
        case kChar:
        case kVarchar: break;
        default: return std::nullopt;
        }
        // Where the driver reads the row from: a result of one row at a time when forward.
        const QSqlQuery &q = const_cast<Resultat &>(m_q).query();
        const int rad = q.isForwardOnly() ? 0 : q.at();
        if (rad < 0 || rad >= PQntuples(res))
            return std::nullopt;
        if (PQgetisnull(res, rad, kolonne))
            return QByteArrayView();
        return QByteArrayView(PQgetvalue(res, rad, kolonne), PQgetlength(res, rad, kolonne));
    }

private:
    static constexpr Oid kText = 25, kChar = 1042, kVarchar = 1043;

    // The server's result the driver holds, where it lends it.
    const PGresult *driverResultat() const
    {
        const QSqlResult *r = const_cast<Resultat &>(m_q).query().result();
        const QVariant h = r ? r->handle() : QVariant();
        return h.isValid() && (qstrcmp(h.typeName(), "pg_result*") == 0 || qstrcmp(h.typeName(), "PGresult*") == 0)
                   ? *static_cast<PGresult *const *>(h.constData())
                   : nullptr;
    }

    QList<QVariant> radNaa(int n) const
    {
        QList<QVariant> rad(n);
        for (int i = 0; i < n; ++i)
            rad[i] = m_q.value(i);
        return rad;
    }
    std::optional<DbError> feilen()
    {
        const QSqlError e = m_q.query().lastError();
        if (e.type() == QSqlError::NoError)
            return std::nullopt;
        return feilFra(e);
    }
    void glem()
    {
        if (!m_glemt)
            detail::glemServerleser(m_forbindelse, this);
        m_glemt = true;
    }

    QString m_forbindelse;
    Resultat m_q;
    mutable std::optional<QStringList> m_navn;
    mutable std::optional<const PGresult *> m_radensResultat;  // found once a row
    bool m_tatt = false, m_paRad = false, m_glemt = false;
    QList<QVariant> m_rad;
    std::deque<QList<QVariant>> m_rest;
    std::optional<DbError> m_feil;
};

Strom::Strom(const Connection &cn, const QString &sql, const QVariantList &params, Lesing lesing)
{
    m_lite = cn.sqliteRead(sql, params);
    if (!m_lite)
        m_server = std::make_unique<Serverlesing>(cn, sql, params, lesing);
}

Strom::~Strom() = default;
Strom::Strom(Strom &&) noexcept = default;
Strom &Strom::operator=(Strom &&) noexcept = default;

bool Strom::next()
{
    if (!m_lite)
        return m_server->next();
    if (m_slutt)
        return false;
    sqlite3_stmt *st = m_lite.get();
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        return true;
    m_slutt = true;
    if (rc == SQLITE_DONE) {
        // The read lock goes with the last row.
        sqlite3_reset(st);
        return false;
    }
    const DbError e(rc, QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st))));
    sqlite3_reset(st);
    throw e;
}

int Strom::kolonner() const { return m_lite ? sqlite3_column_count(m_lite.get()) : int(m_server->navn().size()); }

QString Strom::kolonnenavn(int i) const
{
    if (!m_lite)
        return m_server->navn().value(i);
    // As the driver names it: without quotes, and without the table before a dot.
    QString navn = QString::fromUtf8(sqlite3_column_name(m_lite.get(), i)).remove(QLatin1Char('"'));
    const qsizetype punkt = navn.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? navn : navn.mid(punkt + 1);
}

int Strom::kolonne(const QString &navn) const
{
    if (m_lite) {
        const int n = kolonner();
        for (int i = 0; i < n; ++i)
            if (kolonnenavn(i).compare(navn, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    const QStringList &n = m_server->navn();
    for (int i = 0; i < n.size(); ++i)
        if (n[i].compare(navn, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Strom::value(int kolonne) const
{
    if (!m_lite)
        return m_server->value(kolonne);
    sqlite3_stmt *st = m_lite.get();
    if (m_slutt || kolonne < 0 || kolonne >= sqlite3_data_count(st))
        return {};
    switch (sqlite3_column_type(st, kolonne)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st, kolonne)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, kolonne));
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(st, kolonne)),
                          sqlite3_column_bytes(st, kolonne));
    default:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, kolonne)),
                                 sqlite3_column_bytes(st, kolonne));
    }
}

QString Strom::text(int kolonne) const
{
    if (!m_lite)
        return Tekst(m_server->value(kolonne));
    sqlite3_stmt *st = m_lite.get();
    if (m_slutt || kolonne < 0 || kolonne >= sqlite3_data_count(st))
        return {};
    switch (sqlite3_column_type(st, kolonne)) {
    case SQLITE_NULL: return {};
    case SQLITE_TEXT:
    case SQLITE_INTEGER:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, kolonne)),
                                 sqlite3_column_bytes(st, kolonne));
    default: return Tekst(value(kolonne));
    }
}

std::optional<QByteArrayView> Strom::tekstbytes(int kolonne) const
{
    if (!m_lite)
        return m_server->bytes(kolonne);
    sqlite3_stmt *st = m_lite.get();
    if (m_slutt || kolonne < 0 || kolonne >= sqlite3_data_count(st))
        return QByteArrayView();
    switch (sqlite3_column_type(st, kolonne)) {
    case SQLITE_NULL: return QByteArrayView();
    case SQLITE_TEXT:
        return QByteArrayView(reinterpret_cast<const char *>(sqlite3_column_text(st, kolonne)),
                              sqlite3_column_bytes(st, kolonne));
    default: return std::nullopt;
    }
}

}  // namespace tj::db
