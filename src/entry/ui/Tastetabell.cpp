/*
 * Looks a key up among the fields first, then among the buttons, and gives the control found the
 * focus or a click.
 */
#include "entry/ui/Tastetabell.h"

#include <QLineEdit>
#include <QPushButton>

namespace tj {

bool Tastetabell::Kan(const QWidget *w) const { return w->isVisibleTo(m_skjema) && w->isEnabled(); }

void Tastetabell::Trykk(QPushButton *b)
{
    b->setFocus();
    b->click();
}

void Tastetabell::Fokus(QWidget *w)
{
    w->setFocus();
    if (auto *t = qobject_cast<QLineEdit *>(w))
        t->selectAll();
}

bool Tastetabell::Bruk(int tast) const
{
    if (QWidget *f = m_felt.value(tast)) {
        if (Kan(f))
            Fokus(f);
        // The key counts as taken even when its control is hidden or disabled.
        return true;
    }
    if (QPushButton *b = m_knapper.value(tast)) {
        if (Kan(b))
            Trykk(b);
        return true;
    }
    return false;
}

}  // namespace tj
