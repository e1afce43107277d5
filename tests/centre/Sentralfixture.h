#pragma once
// The centre's fixture rows (tests/fixtures/centre/rader.tsv) and a recorder of the questions.
#include "common/Sporsmal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace tj::test {

// Loads the rows of rader.tsv into RingingData ("\N" a null), in their order.
void leggInnSentralrader();

// Answers the job's questions: the first answer whose key begins the text, else Yes to a
// question and OK to a notice; every text asked is kept.
struct Svarer {
    QList<std::pair<QString, int>> svar;
    QStringList vist;
    Sporsmal spor();
};

}  // namespace tj::test
