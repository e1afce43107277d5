#pragma once
// The task menu's list jobs as the menu starts them: each asks what it needs, runs the core job
// and shows what came of it. `teller` gets the running count for the job's button.
#include "reports/Statistikk.h"

#include <QString>
#include <functional>
#include <optional>

namespace tj {

// "Vil du generere gruppeutskrift nå?": the report of this year, or none for No.
bool SporGrupperapport();
Tabellrapport LagAretsGrupperapport(const std::function<void(int)> &teller);
void VisGrupperapport(const Tabellrapport &r);

void KjorEldsteFugler(const std::function<void(const QString &)> &linje, const std::function<void(int)> &teller);

// "Vil du generere en EURING-fil for gjenfunn?"
bool SporEuringfil();
// The day's file in the program folder; the refused rows go to the error list.
void KjorEuringfil(const std::function<void(int)> &teller);

void KjorEpostliste();

}  // namespace tj
