/*
 * Fills the main window's counters with one count query each, run in turn on the caller's
 * connection.
 */
#include "app/Tellere.h"

#include "common/Postart.h"

namespace tj::app {

Registreringer TellRegistreringer(const db::Connection &cn)
{
    auto tell = [&cn](const QString &where) {
        return cn.Scalar(QStringLiteral("Select count(*) from RingingData where ") + where).toLongLong();
    };
    Registreringer r;
    r.merkinger = tell(QLatin1String(MerkingSql));
    r.kontroller = tell(QLatin1String(KontrollSql));
    r.gjenfunn = tell(QLatin1String(GjenfunnSql));
    // In SQL a null compared with <> is not true, so null needs its own test to be counted.
    r.ikkeRapportert = tell(QStringLiteral("NOReported is null or NOReported <> 'R'"));
    r.ubrukteRinger = cn.Scalar(QStringLiteral("Select count(*) from rings")).toLongLong();
    return r;
}

}  // namespace tj::app
