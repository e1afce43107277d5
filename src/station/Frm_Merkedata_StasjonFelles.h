#pragma once
// What the pieces of the station form's window share.
#include "platform/ui/Forms.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tj::stasjonsskjema {

inline const QString kTittel = QStringLiteral("Merking på fast lokalitet");

// The ringer selected at the last reset, kept from one opening of the form to the next.
inline int g_aktivRingmerker = 0;

inline QString naaTekst() { return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }
inline QString idag() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

inline void farge(QWidget *w, ui::State s) { ui::setStateColour(w, s); }

}  // namespace tj::stasjonsskjema
