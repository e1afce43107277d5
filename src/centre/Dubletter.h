#pragma once
// Records entered twice: rows of one ring at one place on one date, among the ringings or among
// the controls and recoveries, and the removal of the extras the user marks.
#include "common/Utfall.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace tj {

enum class Dublettart { Merkinger, Kontroller };

// A group of two or more rows, with its values as stored (a null place or date stays null).
struct Dublettgruppe {
    QString ordning, ring;  // EUScheme, EUIdentnum in its stored form
    QVariant sted, dato;    // NOPlace, EUDate
    int antall = 0;
    // "scheme ring date place (n)", 50 blanks, "[scheme;ring;place;dd.mm.yyyy]".
    QString linje() const;
};

// The groups of the kind, by scheme and ring.
QList<Dublettgruppe> FinnDubletter(Dublettart art);
// "Det ble funnet n poster": n counts groups.
QString FunnetTekst(qsizetype antall);

struct Dublettpost {
    qint64 id = 0;
    QString linje;  // the fields each followed by a blank, the reference, 30 blanks, "[ID]"
};
// The rows of a group, of the kind chosen now, in the order the database gives them.
QList<Dublettpost> LesDublettgruppe(const Dublettgruppe &g, Dublettart art);

// " avmerket(e). Vil du virkelig fjerne disse fra databasen?" after the count.
QString FjerneSporsmal(qsizetype antall);
// Removes the rows of `ider` in one transaction and logs one line (the message, the ring, the
// keys); the outcome's text is "De n merkede er fjernet". Nothing is removed on a failure.
Utfall FjernDubletter(const QList<qint64> &ider, const QString &ring);

}  // namespace tj
