#pragma once
// The steps of start-up that need no window; the main window runs them in order.
#include "common/Feilmelding.h"

#include <QString>

namespace tj::app {

// A database could not be opened: the text (translated) names the file, or the server and its
// database, and gives the cause. The program cannot go on without it.
class Tilkoblingsfeil : public Feil {
public:
    using Feil::Feil;
};

// Versjon, Ordning and the language it gives, and the other globals start-up sets.
void settOppstartsverdier();
// 0 when Ringdata.db stands in the program folder, else -1 (database server).
void velgLagringsmate();
// Opens cnProfil, cnRingdata, cnBasisdata, cnLocalities, cnStasjoner and (when there) cnLanguages.
// Throws Tilkoblingsfeil at the first that fails (a file that is no database or holds no tables,
// a server that refuses or does not answer), with every connection closed again.
void apneForbindelser();
// The centre's database, opened when the centre's profile is chosen and kept open; throws
// Tilkoblingsfeil as apneForbindelser does.
void apneSentraldata();
void lukkForbindelser();
// The program's end: each database file is checkpointed into its .db file (the -wal file left
// empty), so that the .db file alone holds every row; then every connection is closed.
void avsluttForbindelser();

// The server's name for the caption in server mode.
QString servernavn();

}  // namespace tj::app
