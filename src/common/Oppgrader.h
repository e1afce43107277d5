#pragma once
// Brings the databases of an older program folder up to the present schema.
#include "common/Utfall.h"
#include "platform/db/Connection.h"

#include <QString>

namespace tj {

// Adds, each only when it is missing and each written to the activity log, the columns and the
// table that later versions brought, and stores the program version in the profile. Works on the
// program-wide connections (cnRingdata, cnProfil, cnStasjoner), so a replaced cnRingdata gets its
// upgrade too. A failure gives the standard error message and leaves the later steps undone.
Utfall OppgraderDatabaser();
// Whether OppgraderDatabaser adds the table (`kolonne` "") or the column to an older file: a file
// without it is still whole.
bool LeggesTilVedOppgradering(const QString &tabell, const QString &kolonne = {});

// Whether RingingData has the unique index of record keys: a file that held shared keys when it
// was upgraded has none. Asked of a database once; the upgrade that makes the index tells anew.
bool HarUnikePostID(const db::Connection &cn);

// Whether the table has a column of that name (names compared in upper case). False also when
// the table does not exist.
bool KolonneFinnes(const QString &tabell, const QString &kolonne, const db::Connection &cn);

}  // namespace tj
