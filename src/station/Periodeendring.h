#pragma once
// Correcting and deleting the closed opening periods of a catch place after the fact: the years
// and places to choose from, the periods of one place in one year, the durations, the minute
// steps and the checks of a save. The year and the place are bound values.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace tj {

// The years in which the locality's periods opened, oldest first.
QStringList Periodear(int stasjon);
// The locality's catch place names, each once, in name order.
QStringList Periodeplasser(int stasjon);

struct Periodeoppforing {
    qint64 id = 0;
    QDateTime apnet, lukket;
    // "dd.mm.yyyy hh:mm - dd.mm.yyyy hh:mm", twenty blanks, " [ID]".
    QString tekst() const;
};
// The closed periods of the place that opened in the year, in order of opening. A year that is
// not a whole number lists nothing.
QList<Periodeoppforing> LesLukkedePerioder(int stasjon, const QString &plass, const QString &ar);

// The minute boundaries from one moment to the other (seconds ignored), with their sign.
qint64 Minuttgrenser(const QDateTime &fra, const QDateTime &til);
// The duration label of two dates ("dd.mm.yyyy") and times ("hh:mm"); "" while either time or
// date is none.
QString Varighetstekst(const QString &dato1, const QString &tid1, const QString &dato2, const QString &tid2);

// A time box moved by n minutes, wrapping past midnight; the text unchanged when it is no time.
QString JusterTidspunkt(const QString &tid, int minutter);

// The checks of "&Lagre endringer" in order; `feil` and its icon for the first that fails, else
// the two moments (seconds 00) and the minutes between them for the question.
struct Periodekontroll {
    QString feil;
    int ikon = 0;
    QDateTime start, stopp;
    qint64 minutter = 0;
};
Periodekontroll SjekkPeriode(const QString &dato1, const QString &tid1, const QString &dato2, const QString &tid2,
                             const QDate &idag);
// The question asked before a save.
QString PeriodeSporsmal(qint64 minutter);

void LagrePeriode(qint64 id, const QDateTime &start, const QDateTime &stopp);
void StrykPeriode(qint64 id);

}  // namespace tj
