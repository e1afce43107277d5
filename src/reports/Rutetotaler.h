#pragma once
// "Island totals": the year's ringings inside the four coordinate boxes of the second edition,
// counted and, on request, shown box by box as an age distribution. The sixteen bounds are
// settings of the edition; a box whose bounds are not all set matches nothing.
#include "common/Sporsmal.h"
#include "common/Utfall.h"
#include "common/Utvalg.h"

#include <QList>
#include <QString>
#include <functional>

namespace tj::db {
class Recordset;
}

namespace tj {

struct Koordinatrute {
    QString navn;
    // Latitude DDMMSS and longitude DDDMMSS, both ends included; the signs are not compared.
    qint64 breddeFra = 0, breddeTil = 0, lengdeFra = 0, lengdeTil = 0;
    bool satt = false;
};

// The four boxes of the settings, "Kvalholm", "Tornøy", "Brattholm" and "Leiskjær".
QList<Koordinatrute> Koordinatruter();

// How many of the year's ringings lie in the box; 0 for a box not set.
qlonglong TellRute(int aar, const Koordinatrute &rute);
// The year's ringings in the box (none for a box not set).
void LesRute(int aar, const Koordinatrute &rute, db::Recordset &rs);
// The same rows as a selection, for the reports.
Utvalg RuteUtvalg(int aar, const Koordinatrute &rute);

struct Rutehjelp {
    Sporsmal spor;
    // The age distribution report of a box's ringings; returns when the user closed it.
    std::function<void(const Utvalg &)> visAldersfordeling;
};

// Counts the boxes, tells the four counts, and when the user wants them shows each box's
// ringings in turn, asking "Quit?" after each of the first three.
Utfall Rutetotaler(int aar, const Rutehjelp &hjelp);

}  // namespace tj
