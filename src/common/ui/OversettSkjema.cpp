#include "common/ui/OversettSkjema.h"

#include "common/Oversett.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace tj {

void OversettSkjema(QWidget *skjema, const QString &sprak)
{
    if (!skjema || sprak == QLatin1String("NOR"))
        return;
    skjema->setWindowTitle(Oversett(skjema->windowTitle(), sprak));
    auto gjor = [&](const QString &caption) { return OversettBildetekst(caption, sprak); };
    const auto widgets = skjema->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setText(gjor(b->text()));
        else if (auto *l = qobject_cast<QLabel *>(w))
            l->setText(gjor(l->text()));
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            g->setTitle(gjor(g->title()));
        // Every control's tooltip, text boxes' too.
        if (!w->toolTip().isEmpty())
            w->setToolTip(gjor(w->toolTip()));
    }
}

}  // namespace tj
