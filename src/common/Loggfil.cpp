#include "common/Loggfil.h"

#include "common/Globals.h"
#include "common/Tekstfil.h"

#include <QFile>

namespace tj {

QString Logglinje(const QString &tekst, const QDateTime &tid)
{
    return tid.toString(QStringLiteral("dd.MM.yyyy-HH:mm:ss")) + QStringLiteral(": ") + tekst;
}

void SkrivTilLoggfil(const QString &tekst)
{
    QFile f(iProgrammappa(QStringLiteral("loggfil.txt")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    f.write(tilAnsi(Logglinje(tekst, QDateTime::currentDateTime()) + QStringLiteral("\r\n")));
}

}  // namespace tj
