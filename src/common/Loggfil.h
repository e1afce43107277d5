#pragma once
// The activity log loggfil.txt of the program folder.
#include <QDateTime>
#include <QString>

namespace tj {

// Appends "DD.MM.YYYY-HH:NN:SS: text" (CR LF, Windows-1252) to the log.
void SkrivTilLoggfil(const QString &tekst);
// The log line for a moment; for callers and tests that fix the time.
QString Logglinje(const QString &tekst, const QDateTime &tid);

}  // namespace tj
