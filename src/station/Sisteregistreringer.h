#pragma once
// The recent-birds list of the station form: the rows registered at the active locality's
// coordinates during the last eight days (today and the seven days before it), newest row first,
// of every ringer and group, each as one list entry that ends with its ID in brackets.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace tj {

// The values of a row that its entry shows.
struct Sistefugl {
    qint64 id = 0;
    QString tid, ordning, ring10, metall, art, kjonn, alder;
};
// "Kl: " time, ", " scheme, " ", ring without dots, " (M)" or " (K)", ",  " species, ", Kjønn: "
// sex, ", Alder: " age and " [ID]"; names and texts in the language given.
QString SistefuglTekst(const Sistefugl &f, const QString &sprak);

// The coordinates of a locality line: the first 15 of its last 22 characters.
QString KoordinaterFraLokalitetslinje(const QString &linje);

// One statement on both backends; the date bound.
QList<Sistefugl> LesSisteFugler(const QString &koordinater, const QDate &idag);
// The entries of the list, in its order.
QStringList SisteFuglerListe(const QString &koordinater, const QDate &idag, const QString &sprak);
// The frame's caption for a list of n entries (translated).
QString SisteFuglerOverskrift(int antall);

}  // namespace tj
