#pragma once
// The main window's record counters, counted on a Ringdata connection.
#include "platform/db/Connection.h"

namespace tj::app {

struct Registreringer {
    qlonglong merkinger = 0;       // EUMetalRi < '4'
    qlonglong kontroller = 0;      // EUMetalRi >= '4' and EUCondition > '3'
    qlonglong gjenfunn = 0;        // the other encounters, EUCondition null included
    qlonglong ikkeRapportert = 0;  // NOReported anything but "R", empty and null included
    qlonglong ubrukteRinger = 0;   // rows of rings
};

// Throws db::DbError when a count fails.
Registreringer TellRegistreringer(const db::Connection &cn);

}  // namespace tj::app
