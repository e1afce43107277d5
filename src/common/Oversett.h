#pragma once
// Translation of the interface texts through the table Langu of the language database.
#include <QString>

namespace tj {

// The text to show for a Norwegian interface text in a language ("NOR" keeps it).
QString Oversett(const QString &tekst, const QString &sprak);
// A control's caption or tooltip in a language: the "&" of the caption is kept where the
// translation has one; "NOR" keeps the caption.
QString OversettBildetekst(const QString &caption, const QString &sprak);
// The Norwegian text a shown text stands for; `utenAmpersand` receives the text without "&".
QString OversettTilNorsk(const QString &tekst, const QString &sprak, QString *utenAmpersand = nullptr);

// Shorthand for the common case: translate into the interface language.
inline QString T(const QString &tekst);

}  // namespace tj

#include "common/Globals.h"

inline QString tj::T(const QString &tekst) { return Oversett(tekst, Spraak); }
