#pragma once
// Qt's own texts (standard buttons, file and print dialogs) in the interface language.
#include <QString>

namespace tj {

// Loads Qt's Bokmål catalogue for "NOR" (qt_nb, else qtbase_nb, from `mappe`, by default Qt's
// own translations folder) and removes it for any other language. Without a Bokmål catalogue Qt
// speaks English: a Nynorsk one is not taken. Call at start-up and on every change of language.
// Returns true when Norwegian texts are in use.
bool SettQtSpraak(const QString &sprak, const QString &mappe = {});

}  // namespace tj
