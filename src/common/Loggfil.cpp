#include "common/Loggfil.h"

#include "common/Filer.h"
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
    // Made owner-only from the start: the log names ringers and records.
    // Unbuffered: one line, one write, and no buffer to set up for it on every save.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, BareEier))
        return;
    f.write(tilAnsi(Logglinje(tekst, QDateTime::currentDateTime()) + QStringLiteral("\r\n")));
}

}  // namespace tj
