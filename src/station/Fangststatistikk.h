#pragma once
// The catch statistics of a station locality: the period chosen, the minutes each catch place
// was open in it, the birds counted per species and age column, the rates per hour (and per
// square metre of net) and the fixed-width lines of the report. The period's rows are read once
// and every block is counted from them; one grouped query tells which blocks have records.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

// The period's first and last moment, to the second.
struct Fangstperiode {
    QDateTime start, slutt;
};

// The minutes the dialog's five lists give (minutes, hours, days, months of 30 days, years of
// 365 days).
qint64 MinutterAvValg(int minutter, int timer, int dager, int maneder, int ar);

// A date text "dd.mm.yyyy" (its third character ".") covers that day from 00:00:00 to 23:59:59,
// today up to `naa`; any other text is that many minutes back from `naa`. Nothing for a date
// that is no calendar date.
std::optional<Fangstperiode> PeriodeAvTekst(const QString &tekst, const QDateTime &naa);

// Open minutes of one opening inside the period (the eight overlap cases); `lukket` is nothing
// while it is open, which counts up to `naa`. Moments compare to the second; minutes are the
// minute boundaries between two moments.
qint64 ApneMinutter(const Fangstperiode &p, const QDateTime &apnet, const std::optional<QDateTime> &lukket,
                    const QDateTime &naa);

// The moment of a record: its date at the hour and minute of EUTime ("1230"; "12--" the whole
// hour; "----" and any other form midnight).
QDateTime Registreringstidspunkt(const QDate &dato, const QString &euTime);

// The age column (0 "Ukjent" to 9 ">=5K", in stored order) of an EUAgeP code: "0", "2" to "9"
// their own, anything else (pullus "1" and letters included) the last.
int Alderskolonne(const QString &euAge);

// "##0.###": three decimals at most, no trailing zeros, the decimal separator given.
QString Fangstrate(double verdi, const QString &desimaltegn);

struct Fangstrapport {
    QString overskrift;
    QStringList linjer;
    QString melding;  // set: shown (information) in place of the report
};

// The report of the active locality (`stasjon`, its locality line) for a period text.
// `desimaltegn` is the rates' decimal separator, `sprak` the species names' language.
Fangstrapport LagFangstStatistikk(const QString &periodetekst, int stasjon, const QString &lokalitetslinje,
                                  const QDateTime &naa, const QString &sprak, const QString &desimaltegn);

}  // namespace tj
