/*
 * Sends the bytes through QSaveFile, which discards its temporary file when a throw comes before
 * commit.
 */
#include "centre/Helfil.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"

#include <QSaveFile>

namespace tj {

void SkrivSentralfil(const QString &path, const QByteArray &innhold)
{
    QSaveFile fil(path);
    if (!fil.open(QIODevice::WriteOnly))
        throw Feil(75, QStringLiteral("Fila kan ikke skrives: ") + path);
    // Permissions are narrowed while the file is still empty, ahead of the content.
    fil.setPermissions(BareEier);
    if (fil.write(innhold) != innhold.size() || !fil.flush())
        throw Feil(61, fil.errorString());
    if (!fil.commit())
        throw Feil(61, fil.errorString());
}

}  // namespace tj
