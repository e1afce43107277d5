#include "platform/db/Strom.h"

#include <QSqlRecord>
#include <sqlite3.h>

namespace tj::db {

Strom::Strom(const Connection &cn, const QString &sql, const QVariantList &params)
{
    m_lite = cn.sqliteRead(sql, params);
    if (!m_lite)
        m_q.emplace(cn.run(sql, params));
}

bool Strom::next()
{
    if (!m_lite)
        return m_q->next();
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

const QSqlRecord &Strom::beskrivelse() const
{
    if (!m_beskrivelse)
        m_beskrivelse = m_q->record();
    return *m_beskrivelse;
}

int Strom::kolonner() const { return m_lite ? sqlite3_column_count(m_lite.get()) : beskrivelse().count(); }

QString Strom::kolonnenavn(int i) const
{
    if (!m_lite)
        return beskrivelse().fieldName(i);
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
    const QSqlRecord &r = beskrivelse();
    for (int i = 0; i < r.count(); ++i)
        if (r.fieldName(i).compare(navn, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Strom::value(int kolonne) const
{
    if (!m_lite)
        return m_q->value(kolonne);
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
        return Tekst(m_q->value(kolonne));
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

}  // namespace tj::db
