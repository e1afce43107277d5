/*
 * Makes a fixed set of clickable labels, fills them with lettered entries and reads an entry back.
 * The label's text is the only store, and empty text means no entry; the index ties label and key
 * together.
 */
#include "common/ui/Bokstavlinjer.h"

#include "common/Listetekst.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace tj {

QVector<ui::ClickLabel *> LagBokstavlinjer(QWidget *forelder, QBoxLayout *layout)
{
    QVector<ui::ClickLabel *> linjer;
    for (int i = 0; i < AntallBokstavlinjer; ++i) {
        auto *l = new ui::ClickLabel(forelder);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setTextFormat(Qt::PlainText);  // names are not markup
        l->setCursor(Qt::PointingHandCursor);
        layout->addWidget(l);
        linjer << l;
    }
    return linjer;
}

void FyllBokstavlinjer(const QVector<ui::ClickLabel *> &linjer, const QStringList &oppforinger)
{
    // Entries beyond the last label are left out.
    for (int i = 0; i < linjer.size(); ++i)
        linjer[i]->setText(i < oppforinger.size() ? Bokstavlinje(i, oppforinger.at(i)) : QString());
}

QString Bokstavoppforing(const QVector<ui::ClickLabel *> &linjer, int i)
{
    if (i < 0 || i >= linjer.size() || linjer[i]->text().isEmpty())
        return {};
    return UtenBokstav(linjer[i]->text());
}

int CtrlBokstav(const QKeyEvent *e)
{
    if (e->modifiers() != Qt::ControlModifier || e->key() < Qt::Key_A || e->key() >= Qt::Key_A + AntallBokstavlinjer)
        return -1;
    // Ctrl+C gives 2, the third line; Ctrl+Shift+C was turned away above, as its modifiers are not
    // Ctrl alone.
    return e->key() - Qt::Key_A;
}

}  // namespace tj
