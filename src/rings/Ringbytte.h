#pragma once
// Replacing the ring of a stored record by another ring of the stock: the check of the ring
// given, and the exchange in the stock, which the record's save runs inside its own
// transaction so that the stock and the record change together or not at all.
#include <QDate>
#include <QString>

namespace tj {

// What the ring given for a record means.
enum class Ringbytteprove {
    Uendret,          // the record's own ring
    IkkeIBeholdning,  // not in the stock (the centre may still use it)
    Ok,
};
// `ordning` and `ring` as typed; the record's scheme and 10-character ring as stored.
Ringbytteprove ProvRingbytte(const QString &ordning, const QString &ring, const QString &postOrdning,
                             const QString &postRing10);

// The ring leaves the stock (nothing when it is not there).
void TaUtAvBeholdning(const QString &ordning, const QString &ring10);
// That delete as a statement, its values the scheme and the 10-character ring; for a caller
// that sends it along with a statement of its own.
QString UttakFraBeholdning();

// The ring goes back to the stock, held by the licence from the date given; nothing when the
// stock holds it already. Runs no transaction of its own.
void LeggTilbakeIBeholdning(const QString &ordning, const QString &ring10, const QString &lisens, const QDate &dato);

// The given ring leaves the stock (nothing when it is not there) and the record's previous
// ring goes back to it, held by the record's licence from the date given. Runs no transaction
// of its own.
void ByttRingIBeholdning(const QString &nyOrdning, const QString &nyRing10, const QString &gammelOrdning,
                         const QString &gammelRing10, const QString &lisens, const QDate &dato);

}  // namespace tj
