#pragma once
// Fills the translation table Langu from the form source files (*.FRM): the captions and tool
// tips of their controls and the texts their code hands to the translation, each stored without
// "&" and apostrophes as the look-up finds them.
#include "common/Sporsmal.h"
#include "common/Utfall.h"
#include "platform/db/Connection.h"

#include <QString>
#include <functional>

namespace tj {

// The characters between the first and the second "#", without "&"; "" with fewer than two "#".
QString TekstMellomNummertegn(const QString &tekst);
// The last word of the trimmed text with the blank before it; "" when it holds no blank.
QString SisteOrd(const QString &tekst);

struct Oversettelsesvisning {
    Sporsmal spor;                               // the closing notice
    std::function<void(const QString &)> linje;  // each line read, for the button's caption
    std::function<void(const QString &)> list1;  // the new texts found in code lines
    std::function<void(const QString &)> list2;  // the source files, in the order read
    std::function<void()> tomList2;              // List2 is emptied first
};

// One run over the *.FRM files of `kildemappe` (file-name order) into Langu of `cn`: every row's
// Sjekket is cleared first, and set (-1) on each text found; a text the table lacks gets a row of
// its own. Rows are written one by one, so a failure keeps what was written before it.
Utfall ByggOversettelsestabell(const db::Connection &cn, const QString &kildemappe, const Oversettelsesvisning &vis);

}  // namespace tj
