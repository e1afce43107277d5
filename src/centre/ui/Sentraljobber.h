#pragma once
// The centre's file jobs as the task menu starts them: each asks what it needs, runs the core
// job and shows what came of it. `teller` gets the running count for the job's button.
#include <QStringList>
#include <functional>

class QWidget;

namespace tj {

// The TBE files of the licence entries chosen in the menu ("text [code]", in list order).
void KjorLisensfiler(QWidget *eier, const QStringList &oppforinger, const std::function<void(int)> &teller);
void KjorGruppefiler(QWidget *eier, const std::function<void(int)> &teller);
void KjorGjenfunnsrapport(QWidget *eier, const std::function<void(int)> &teller);

}  // namespace tj
