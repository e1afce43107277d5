#pragma once
// The centre's files written whole: the old file stays until the new one is complete.
#include <QByteArray>
#include <QString>

namespace tj {

// Writes the bytes as the whole file at `path`, readable by its owner only; every write and the
// final flush checked. Throws tj::Feil when the file cannot be written.
void SkrivSentralfil(const QString &path, const QByteArray &innhold);

}  // namespace tj
