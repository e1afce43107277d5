#pragma once
// Two jobs of the maintenance window as its buttons start them: each gathers what the job needs
// from the settings or a dialog, runs the core job and shows a failure. `liste1` and `liste2` add a
// line to List1 and List2, `tekst` sets the button's caption.
#include <QString>
#include <functional>

class QWidget;

namespace tj {

// The file asked for in the open-file dialog, mended into "ReparertTBEFil.TBE" of the program folder.
void KjorTBEReparasjon(QWidget *eier, const std::function<void(const QString &)> &liste1,
                       const std::function<void(const QString &)> &liste2,
                       const std::function<void(const QString &)> &tekst);
// The translation table filled from the form files of the folder the settings name, over a
// connection of its own to the language database. `tomListe2` empties List2 before the files are
// listed in it.
void KjorOversettelsesbygger(QWidget *eier, const std::function<void(const QString &)> &liste1,
                             const std::function<void(const QString &)> &liste2,
                             const std::function<void(const QString &)> &tekst,
                             const std::function<void()> &tomListe2 = {});

}  // namespace tj
