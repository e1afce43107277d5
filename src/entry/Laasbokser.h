#pragma once
// The stored locks of the entry form: the field låsbokser of the profile's first row, a text of
// items, each an upper-case row letter, the value and ";". A list row keeps the position of its
// entry, the species (A) and the locality (Q) their captions; the date (O), the time (P) and the
// comment (R) lock only while the form keeps them disabled and are never stored.
#include <QChar>
#include <QList>
#include <QString>
#include <functional>

namespace tj {

// The twenty lockable rows, "A" to "T", in the order of their lock buttons.
constexpr int AntallLaaser = 20;
// Whether the row's lock is written to the stored text.
bool LagresLaas(QChar bokstav);
// The rows that keep a caption rather than a list position.
bool ErTekstlaas(QChar bokstav);

// One lock: its row and the value (a caption, or the list position as digits).
struct Laas {
    QChar bokstav;
    QString verdi;
};

// The stored text of the locked rows, in the order A … N, Q, S, T; rows not stored are left out.
// A ";" of a caption is written ";;".
QString Laastekst(const QList<Laas> &laste);

// The locks to apply from a stored text, in its order: empty items and the tail after the last
// ";" are passed over, as are letters not stored (lower case too), and a list position that is
// not an entry of its list (`antall` gives the number of entries of a letter's list). A list
// position is a decimal number, empty reading as 0. In a caption ";;" reads as one ";". A later item of the same letter
// wins, so it comes later in the result.
QList<Laas> LesLaastekst(const QString &tekst, const std::function<int(QChar)> &antall);

// The stored text of the profile's first row ("" for none or null), and its rewrite.
QString LesLagredeLaaser();
void LagreLaaser(const QString &tekst);

}  // namespace tj
