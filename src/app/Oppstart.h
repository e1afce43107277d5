#pragma once
// The steps of start-up that need no window; the main window runs them in order.
#include <QString>

namespace tj::app {

// Versjon, Ordning and the language it gives, and the other globals start-up sets.
void settOppstartsverdier();
// 0 when Ringdata.db stands in the program folder, else -1 (database server).
void velgLagringsmate();
// Opens cnProfil, cnRingdata, cnBasisdata, cnLocalities, cnStasjoner and (when there) cnLanguages.
void apneForbindelser();
// The centre's database, opened when the centre's profile is chosen and kept open.
void apneSentraldata();
void lukkForbindelser();

// The server's name for the caption in server mode.
QString servernavn();

}  // namespace tj::app
