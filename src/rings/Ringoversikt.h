#pragma once
// The ring stock overview without its window: the three filters, the one read of the rows they
// select with the runs of those rows, and the entries of the two filter lists.
#include "rings/Ringbeholdning.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace tj {

// The overview's filters: holder, series and registration date.
struct Beholdningsfilter {
    QString innehaver;  // licence code; "" for every holder
    QString inst;       // with `serie` one series; "" for every series
    QString serie;
    // The date option as numbered in the window: 1 any date, 2 today, 3 the last week, 4 the last
    // month, 5 the last year, 6 more than a year ago.
    int dato = 1;

    // The conditions of the shown entries of the holder list ("name [code]") and of the series
    // list ("ZAN JAB"); "Ingen valgte" (as shown) and a blank box lift the condition.
    void settInnehaver(const QString &oppforing);
    void settSerie(const QString &oppforing);
};

// The runs of what the filters select (ordered by institution and ring number) and its number of rings.
struct Beholdningsutvalg {
    QStringList runs;
    qint64 antall = 0;
};
// One pass over the selected rows that keeps none of them. A ring exactly a year old counts as
// within the last year.
Beholdningsutvalg LesBeholdning(const Beholdningsfilter &filter, const QDate &idag = QDate::currentDate());
// The selected rows themselves, in the same order (the ring list).
QList<Beholdningsrad> LesBeholdningsrader(const Beholdningsfilter &filter, const QDate &idag = QDate::currentDate());

// The holder list as its sorted box holds it: "Ingen valgte" (translated) and "name [code]" for
// each licence code in the stock, blank codes left out, in alphabetical order (letter case ignored).
QStringList Innehaverliste();
// The series list: "Ingen valgte" (translated), then "ZAN JA" for each institution and series in
// the stock, ordered by both.
QStringList Serieliste();

}  // namespace tj
