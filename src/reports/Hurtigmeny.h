#pragma once
// The selections of the year quick menu: the year's records of the kinds ticked, the day's
// records for the hour table, the year's ringings for the used ring series, and the group codes
// of the profile for a group's species table. The year and the day are bound values.
#include "common/Utvalg.h"
#include "reports/Statistikk.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tj {

// The kinds ticked: ringings (EUMetalRi at most 3), encounters (above 3); both ticked: every record.
enum class Postslag { ingen, merkinger, gjenfunn, alle };
Postslag PostslagAv(bool merkinger, bool gjenfunn);

// The year's records of the kinds: a selection whose readers close its bracket with their order.
Utvalg AaretsUtvalg(int aar, Postslag slag);
// The selection "&Grupper og lisenser" leaves for the ringing overview: it begins with "where (",
// the year bound, and has no description.
Utvalg AaretsUtvalgSQL(int aar, Postslag slag);
// The day's records of the kinds; only a day inside the year finds any.
Utvalg DagensUtvalg(int aar, const QDate &dag, Postslag slag);
// The year's ringings, whatever is ticked.
Utvalg AaretsMerkinger(int aar);

// The age table of the year's controls and recoveries (EUMetalRi above 3) in stored order; with no
// such record the table's message says so ("Ingen forekomster å vise for" and the year).
Tabellrapport LagAldersfordelingKontrollerForÅret(int aar);

// Whether the selection holds a row.
bool HarPoster(const Utvalg &u);

// The profile's licence codes whose holder is not a single ringer (a group, a station, the
// centre), in the profile's order.
QStringList ProfilensGruppekoder();
// The species (EUSpeciesP, each once) the group ringed in the year.
QStringList ArterMerketAvGruppe(int aar, const QString &gruppe);

// The year one step on (+1) or back (-1) from `aar`, kept between 1914 and the current year;
// false when the step is refused (the caller beeps).
bool StegAar(int &aar, int steg, const QDate &idag);
// The date box after a year step: its day and month with the new year; a date after today
// becomes today (only when stepping forward).
QString DatoMedAar(const QString &dato, int aar, bool frem, const QDate &idag);
// The date box one day on or back (DD.MM.YYYY); forward past today gives today and `forSent`.
QString StegDag(const QString &dato, int steg, const QDate &idag, bool *forSent);

}  // namespace tj
