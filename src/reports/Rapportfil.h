#pragma once
// What the report window saves and reads: the report lines as a TAB-separated text file, and
// the activity log's lines of one day.
#include <QDate>
#include <QString>
#include <QStringList>

namespace tj {

// The lines of a report as the text file writes them: rules (lines that begin with "-") left
// out, the pieces between blanks each followed by a TAB, every "-" written as "0".
QStringList Tabellinjer(const QStringList &linjer);
// Writes Tabellinjer(linjer) to the file (Windows-1252, CR LF); false when it cannot be written.
bool SkrivTabellfil(const QString &fil, const QStringList &linjer);

enum class Loggfil { Mangler, Uleselig, Lest };
// Reads loggfil.txt of the program folder into `linjer`.
Loggfil LesLoggfil(QStringList &linjer);
// The log lines written on the day (its date DD.MM.YYYY in the first ten characters), in order.
QStringList LogglinjerForDag(const QStringList &logg, const QDate &dag);

}  // namespace tj
