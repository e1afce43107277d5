#pragma once
// The data fixes and checks behind the main window's hidden developer buttons. Each runs its
// statements through the program-wide connections as they stand, without a question and without
// a transaction; a refused statement ends the job at its step and what earlier steps changed
// stays changed.
#include "common/Sporsmal.h"
#include "common/Utfall.h"
#include "devjobs/Vedlikeholdsjobber.h"

namespace tj {

// "Utenlandsdatabasen": every record counts as reported.
Utfall MerkAlleRapportert();
// Trailing and leading blanks off the elapsed time.
Utfall TrimTidsrom();
// "Rett opp datonøyaktighet": date accuracy "-" becomes "9" on encounters; then a notice.
Utfall RettDatonoyaktighet(const Sporsmal &spor);
// Ring-stock rows above a fixed key.
Utfall StrykRingerOverNokkel();
// "Stryk fra liste": two fixed records.
Utfall StrykFraListe();
// "TabellOppretting Sentralen": one condition code put right, and every condition code the code
// table lacks added to List2; then the number of lines List2 holds.
Utfall TabellopprettingSentralen(const Vedlikeholdshjelp &h);
// "Sjekk Sentraldatabasen": the records up to a fixed key, counted.
Utfall SjekkSentraldatabasen(const Sporsmal &spor);

// "Ærfugl Storholmen": ring, date and place of the newest record of species "01580"; a notice
// that there is none when the table holds none.
Utfall NyesteErfugl(const Sporsmal &spor);

}  // namespace tj
