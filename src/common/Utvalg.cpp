#include "common/Utvalg.h"

#include <QVariant>

namespace tj {

Utvalg UtvalgSQL;
Utvalgsref rsUtvalg, rsUtvalgMerkinger, rsUtvalgGjenfunn;

QString Utvalg::fraWhere() const
{
    const int i = sql.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    return i < 0 ? QString() : sql.mid(i);
}

QString Utvalg::setning(const QString &forst, const QString &hale) const { return forst + fraWhere() + hale; }

QString Utvalg::lesbar() const
{
    QString ut;
    int v = 0;
    for (const QChar c : sql) {
        if (c != QLatin1Char('?') || v >= verdier.size()) {
            ut += c;
            continue;
        }
        const QVariant &x = verdier[v++];
        if (x.typeId() == QMetaType::QString)
            ut += QLatin1Char('\'') + x.toString() + QLatin1Char('\'');
        else
            ut += x.toString();
    }
    return ut;
}

Utvalgsref TomtUtvalg()
{
    static const Utvalgsref tomt = [] {
        auto u = std::make_shared<Utvalg>();
        u->sql = QStringLiteral("Select * from ringingdata where (id = -1");
        return u;
    }();
    return tomt;
}

void NullstillUtvalg()
{
    UtvalgSQL = Utvalg();
    rsUtvalg.reset();
    rsUtvalgMerkinger.reset();
    rsUtvalgGjenfunn.reset();
}

}  // namespace tj
