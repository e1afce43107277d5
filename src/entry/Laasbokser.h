#pragma once
// The stored locks of the entry form: the field låsbokser of the profile's first row, a text of
// items, each an upper-case row letter, the value and ";". A list row keeps the position of its
// entry, the species (A) and the locality (Q) their captions; the date (O), the time (P) and the
// comment (R) lock only while the form keeps them disabled and are never stored.
#include "platform/db/Connection.h"

#include <QChar>
#include <QList>
#include <QString>
#include <functional>

namespace tj {

// How a form writes its locks: the letters stored, in their order, the letters whose value is a
// text rather than a list position, and whether a ";" of such a text is written ";;".
struct Laasformat {
    QString lagrede;
    QString tekstlaaser;
    bool dobbelSemikolon = false;
    QString ikkeBrukt;  // stored letters that reading passes over
};
// The general entry form's: A … N, Q, S, T; the species (A) and the locality (Q) as captions.
const Laasformat &MerkedataLaasformat();

// The twenty lockable rows, "A" to "T", in the order of their lock buttons.
constexpr int AntallLaaser = 20;
// Whether the row's lock is written to the stored text.
bool LagresLaas(QChar bokstav, const Laasformat &f = MerkedataLaasformat());
// The rows that keep a caption rather than a list position.
bool ErTekstlaas(QChar bokstav, const Laasformat &f = MerkedataLaasformat());

// One lock: its row and the value (a caption, or the list position as digits).
struct Laas {
    QChar bokstav;
    QString verdi;
};

// The stored text of the locked rows, in the format's order; rows not stored are left out. A ";"
// of a caption is written ";;" where the format says so.
QString Laastekst(const QList<Laas> &laste, const Laasformat &f = MerkedataLaasformat());

// The locks to apply from a stored text, in its order: empty items and the tail after the last
// ";" are passed over, as are letters not stored (lower case too), and a list position that is
// not an entry of its list (`antall` gives the number of entries of a letter's list). A list
// position is a decimal number, empty reading as 0. In a caption ";;" reads as one ";" where the
// format doubles it. A later item of the same letter wins, so it comes later in the result.
QList<Laas> LesLaastekst(const QString &tekst, const std::function<int(QChar)> &antall,
                         const Laasformat &f = MerkedataLaasformat());

// Where a form keeps its stored text: the column låsbokser of the row with the lowest key of a
// table. Without a row the general form's profile makes one; a form whose rows are records of
// their own (the station's localities) writes nothing then.
struct Laastabell {
    const db::Connection *cn;
    QString tabell, nokkel;
    bool nyRad = true;
};
// The general entry form's: Profiltabell of cnProfil.
Laastabell MerkedataLaastabell();

// The stored text of the table's first row ("" for none or null), and its rewrite.
QString LesLagredeLaaser(const Laastabell &t = MerkedataLaastabell());
void LagreLaaser(const QString &tekst, const Laastabell &t = MerkedataLaastabell());

}  // namespace tj
