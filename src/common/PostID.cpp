#include "common/PostID.h"

#include "common/Globals.h"
#include "platform/db/Recordset.h"

namespace tj {

namespace {

// Jet skips rows without a reference; the server form reads every row.
QString referanseSql(const db::Connection &cn)
{
    return !cn.isServer() ? QStringLiteral("Select SisteReferanse from Referanse where SisteReferanse is not null")
                          : QStringLiteral("Select SisteReferanse from Referanse");
}

QString neste(const QString &siste, const QDate &idag)
{
    const QString aar = idag.toString(QStringLiteral("yyyy"));
    if (siste.left(4) != aar)
        return aar + QStringLiteral("-00001");
    // The whole serial after "YYYY-": past 99999 it has six digits, and reading only five of
    // them would issue old numbers again.
    const QString rest = siste.mid(5).trimmed();
    qlonglong nr = 0;
    for (QChar c : rest) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        nr = nr * 10 + (c.unicode() - '0');
    }
    return aar + QLatin1Char('-') + QStringLiteral("%1").arg(nr + 1, 5, 10, QLatin1Char('0'));
}

}  // namespace

QString LagPostID(long &teller, const QString &kode) { return LagPostID(teller, kode, QDateTime::currentDateTime()); }

QString LagPostID(long &teller, const QString &kode, const QDateTime &naa)
{
    const QString id = QStringLiteral("R") + naa.toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('-') +
                       kode.trimmed() + QLatin1Char('-') + QString::number(teller);
    ++teller;
    return id;
}

QString NesteReferanse() { return NesteReferanse(QDate::currentDate()); }

QString NesteReferanse(const QDate &idag)
{
    db::Recordset rs(cnSentraldata, referanseSql(cnSentraldata));
    return neste(rs.eof() ? QString() : rs.text(QStringLiteral("SisteReferanse")), idag);
}

QString LagreNyReferanse() { return LagreNyReferanse(QDate::currentDate()); }

QString LagreNyReferanse(const QDate &idag) { return LagreNyReferanse(cnSentraldata, idag); }

QString LagreNyReferanse(const db::Connection &cn, const QDate &idag)
{
    // Reading the last reference and storing the next is one step against other clients: the
    // write lock is taken before the read (readers go on meanwhile).
    db::Transaction t(cn, db::Transaction::Immediate);
    if (cn.isServer())
        cn.Execute(QStringLiteral("LOCK TABLE Referanse IN EXCLUSIVE MODE"));
    db::Recordset rs(cn, referanseSql(cn));
    const QString ny = neste(rs.eof() ? QString() : rs.text(QStringLiteral("SisteReferanse")), idag);
    if (rs.eof()) {
        // No reference stored yet: the table keeps one row, so take an empty one when there is one.
        rs.Open(cn, QStringLiteral("Select SisteReferanse from Referanse"));
        if (rs.eof())
            rs.AddNew();
    }
    rs.setValue(QStringLiteral("SisteReferanse"), ny);
    rs.Update();
    t.commit();
    return ny;
}

}  // namespace tj
