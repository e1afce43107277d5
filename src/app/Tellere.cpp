#include "app/Tellere.h"

namespace tj::app {

Registreringer TellRegistreringer(const db::Connection &cn)
{
    auto tell = [&cn](const QString &where) {
        return cn.Scalar(QStringLiteral("Select count(*) from RingingData where ") + where).toLongLong();
    };
    Registreringer r;
    r.merkinger = tell(QStringLiteral("EUMetalRi < '4'"));
    r.kontroller = tell(QStringLiteral("EUMetalRi >= '4' and EUCondition > '3'"));
    r.gjenfunn = tell(QStringLiteral("EUMetalRi >= '4' and (EUCondition <= '3' or EUCondition is null)"));
    r.ikkeRapportert = tell(QStringLiteral("NOReported is null or NOReported <> 'R'"));
    r.ubrukteRinger = cn.Scalar(QStringLiteral("Select count(*) from rings")).toLongLong();
    return r;
}

}  // namespace tj::app
