#pragma once
// Date and time texts of the entry forms and the station windows: dates DD.MM.YYYY with the
// system's date separator, times hh:mm, spans of days and minutes in words.
#include <QChar>
#include <QDate>
#include <QString>

namespace tj {

// The separator of the default locale's short date form: its first punctuation mark or symbol,
// "." when it has none (blanks do not count).
QChar Datoskilletegn();

// True when the text, rebuilt as characters 1-2, the separator, 4-5, the separator and 7-10, is a
// calendar date of the Gregorian calendar (day 01 at the least) that is not after today. The rebuilt
// text goes to `omskrevet` for callers that take it over. Silent.
bool ErGyldigDato(const QString &dato, QString *omskrevet = nullptr);
bool ErGyldigDato(const QString &dato, const QDate &idag, QChar skilletegn, QString *omskrevet = nullptr);

// "hh:mm" (or "hh:mm:ss"): a five-character text without ":" in place 3 is false without a word;
// an hour outside 0-23 or minutes outside 0-59 warn "Ulovlig tid" and give false.
bool ErGyldigTid(const QString &tid);

// The span from `sluttdato` less `dager` days to `sluttdato`: "Y år, M måned(er) og D dag(er)",
// the words in the language given. Zero or fewer days give zero of each.
QString FormaterTidsrom(const QDate &sluttdato, int dager, const QString &sprak);
// The same span as "Y-M-D", the counts without leading zeros, for the columns of a report.
QString TidsromSomÅrMånedDag(const QDate &sluttdato, int dager);
// "D døgn, H time(r) og M minutt(er)"; not translated.
QString MinutterSomTekst(float minutter);
// "H timer og M minutter" above an hour, else "M minutter"; a negative span is the closing-before-
// opening notice. Not translated.
QString FormaterÅpningstid(int minutter);

}  // namespace tj
