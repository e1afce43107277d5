#pragma once
// The twenty lettered lines of the short lists (the locality list and the species picker): bold
// labels that choose their entry on a click, or by Ctrl and their letter.
#include "platform/ui/ClickLabel.h"

#include <QStringList>
#include <QVector>

class QBoxLayout;
class QKeyEvent;

namespace tj {

// Twenty empty lines, added to the layout.
QVector<ui::ClickLabel *> LagBokstavlinjer(QWidget *forelder, QBoxLayout *layout);
// Fills the lines, lettered, from the first entries; the other lines are emptied.
void FyllBokstavlinjer(const QVector<ui::ClickLabel *> &linjer, const QStringList &oppforinger);
// The entry on line i, without its letter; "" for an empty line.
QString Bokstavoppforing(const QVector<ui::ClickLabel *> &linjer, int i);
// The line that Ctrl with a letter key from A to T chooses (Ctrl the only modifier); -1 otherwise.
int CtrlBokstav(const QKeyEvent *e);

}  // namespace tj
