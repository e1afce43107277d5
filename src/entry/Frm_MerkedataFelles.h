#pragma once
// What the pieces of the entry form's window share: the state colour painter and two readers.
#include "common/Listetekst.h"
#include "common/ui/Kontrollbygger.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>

namespace tj::merkedata {

using ui::State;

inline void farge(QWidget *w, State s) { ui::setStateColour(w, s); }

inline QString kode(const QComboBox *c) { return KodeFraListetekst(c->currentText()); }

inline QDate idag() { return QDate::currentDate(); }

// A quick button or stepper is as wide as its caption, not as wide as a style's push button; the
// width is set again when the caption is translated.
inline void smal(QPushButton *k) { ui::Smal(k); }

}  // namespace tj::merkedata
