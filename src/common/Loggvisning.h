#pragma once
// The activity log shown in the report window.

namespace tj {

// Lists today's lines of loggfil.txt in the report window, the last one selected, and shows it
// modally. Without the log: "Ingen loggfil funnet!".
void VisDagensLoggfil();

// The same list as a day-by-day view: the date box with its "+" and "-" buttons steps through
// the days of the log.
void VisLoggfil();

}  // namespace tj
