#pragma once
// The problems a validator found, one line each. The list lives here, not in a window, so that
// validators fill it without a widget; the error-list window (common/frm_Feilmeldinger) shows it
// and empties it when it closes.
#include <QString>
#include <QStringList>

namespace tj::feilliste {

QStringList &Linjer();
inline void Tom() { Linjer().clear(); }
inline void LeggTil(const QString &linje) { Linjer() << linje; }

}  // namespace tj::feilliste
