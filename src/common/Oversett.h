#pragma once
// Translation of the interface texts through the table Langu of the language database.
#include <QString>

class QWidget;

namespace tj {

// The text to show for a Norwegian interface text in a language ("NOR" keeps it).
QString Oversett(const QString &tekst, const QString &sprak);
// Translates a window's caption and the captions and tooltips of its controls.
void OversettSkjema(QWidget *skjema, const QString &sprak);
// The Norwegian text a shown text stands for; `utenAmpersand` receives the text without "&".
QString OversettTilNorsk(const QString &tekst, const QString &sprak, QString *utenAmpersand = nullptr);

// Shorthand for the common case: translate into the interface language.
inline QString T(const QString &tekst);

}  // namespace tj

#include "common/Globals.h"

inline QString tj::T(const QString &tekst) { return Oversett(tekst, Spraak); }
