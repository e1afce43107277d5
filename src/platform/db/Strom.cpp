#include "platform/db/Strom.h"

#include <QSqlRecord>

namespace tj::db {

Strom::Strom(const Connection &cn, const QString &sql, const QVariantList &params) : m_q(cn.run(sql, params)) {}

int Strom::kolonne(const QString &navn) const
{
    const QSqlRecord r = m_q.record();
    for (int i = 0; i < r.count(); ++i)
        if (r.fieldName(i).compare(navn, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace tj::db
