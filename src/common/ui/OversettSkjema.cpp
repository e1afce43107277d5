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
    // A row shared with a button may carry its access key, which a window title has no use for.
    QString tittel = Oversett(skjema->windowTitle(), sprak);
    if (!skjema->windowTitle().contains(QLatin1Char('&')))
        tittel.remove(QLatin1Char('&'));
    skjema->setWindowTitle(tittel);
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
