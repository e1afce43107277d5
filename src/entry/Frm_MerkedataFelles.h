#pragma once
// What the pieces of the entry form's window share: the state colour painter and two readers.
#include "common/Listetekst.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QDate>

namespace tj::merkedata {

using ui::State;

inline void farge(QWidget *w, State s) { ui::setStateColour(w, s); }

inline QString kode(const QComboBox *c) { return KodeFraListetekst(c->currentText()); }

inline QDate idag() { return QDate::currentDate(); }

}  // namespace tj::merkedata
