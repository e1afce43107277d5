#pragma once
// The Norwegian alphabetical order of the lists a user reads by name: letter case ignored, Æ, Ø
// and Å after Z in that order (Ä and Ö with Æ and Ø), other letters as Unicode gives them.
#include <QString>
#include <QStringList>

#include <algorithm>

namespace tj {

// Below 0, 0 or above 0 as `a` sorts before, with or after `b`.
int NorskSammenlign(const QString &a, const QString &b);
inline bool NorskFor(const QString &a, const QString &b) { return NorskSammenlign(a, b) < 0; }

// Sorts in that order; equal names keep their order.
inline void NorskSorter(QStringList &liste) { std::stable_sort(liste.begin(), liste.end(), NorskFor); }

}  // namespace tj
