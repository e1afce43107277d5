#pragma once
// Qt's own texts (standard buttons, file and print dialogs) in the interface language.
#include <QString>

namespace tj {

// Loads Qt's Norwegian translations for "NOR" and removes them for any other language, so Qt
// speaks English there. Call at start-up and on every change of language. Returns true when
// Norwegian texts are in use.
bool SettQtSpraak(const QString &sprak);

}  // namespace tj
