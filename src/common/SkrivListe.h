#pragma once
// Printed lists: the lines of a list on numbered pages of 54 lines, each page with its title,
// its page number and the time it was filled.
#include "common/Utfall.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tj::print {
class Printer;
}

namespace tj {

constexpr int LinjerPrSide = 54;

// Prints every line, in order, on the current printer as one job. A failure ends the printing
// (pages already printed stay printed) and gives "Det har oppstått et kommunikasjonsproblem med
// skriveren." for the caller to show once.
Utfall SkrivListeTilSkriver(const QString &tittel, const QStringList &linjer);
// Several copies in one job, each a whole printout with its pages numbered from 1 (one job, so a
// PDF file keeps every copy). A failure ends the job with the one message.
Utfall SkrivListeTilSkriver(const QString &tittel, const QStringList &linjer, int kopier);

// One page of the list layout: the stamp and the page text on the top line, the title below them
// and the lines (at most 54) from the top, in Courier New of the size given, the first line bold
// when asked. A page after the first of a job starts a new sheet. Throws when the printer takes
// no page.
struct Listeside {
    QString stempel, sidetekst, tittel;
    QStringList linjer;
    double linjestorrelse = 10.5;
    bool fetForste = false;
};
void SkrivListeside(print::Printer &p, const Listeside &side, bool nyttArk);

// "Side  3": the number written with the blank in front that a non-negative number gets.
QString Sidetekst(int side);
// "Utskrift fra Tjeldbok (DD.MM.YYYY kl. HH:MM:SS)".
QString Utskriftsstempel(const QDateTime &tid);

}  // namespace tj
