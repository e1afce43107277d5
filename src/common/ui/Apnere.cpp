/*
 * Keeps one shared table of openers and runs an entry under a wait cursor.
 */
#include "common/ui/Apnere.h"

#include <QWidget>

namespace tj {

Apnere &Apnertabell()
{
    static Apnere tabell;
    return tabell;
}

void Apne(const std::function<void()> &apner, QWidget *vindu)
{
    if (!apner)
        return;
    vindu->setCursor(Qt::WaitCursor);
    apner();
    vindu->unsetCursor();
}

}  // namespace tj
