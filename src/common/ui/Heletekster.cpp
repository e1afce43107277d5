/*
 * Sizes labels, buttons and group boxes by a design text instead of the text they show, and
 * shortens with an ellipsis what does not fit. In each class paintEvent asks avkortet and falls
 * back to the Qt base class when the text fits. Tooltip events go through visTips to Visningstips,
 * which gives the whole text of a shortened control. Combo boxes are not subclassed;
 * VisHeleOppforinger gives them an event filter that widens the popup and supplies the tooltip.
 */
#include "common/ui/Heletekster.h"

#include "common/Globals.h"
#include "common/Oversett.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace tj::ui {

namespace {

// The design text and its translation: the control is as wide as the wider of the two, so the
// translated design text shows whole.
int malbredde(const QFontMetrics &fm, const QString &mal)
{
    if (mal.isEmpty())
        return 0;
    // The mnemonic flag leaves the sign out of the measure, so "&OK" is as wide as "OK".
    int b = fm.size(Qt::TextShowMnemonic, mal).width();
    // With a design text of 80 pixels, a translation of 95 gives 95 and one of 60 still gives 80.
    if (Spraak != QLatin1String("NOR"))
        b = std::max(b, fm.size(Qt::TextShowMnemonic, OversettBildetekst(mal, Spraak)).width());
    return b;
}

QString utenTegn(QString t) { return t.remove(QLatin1Char('&')); }

// The whole text comes first and the control's own tip on the next line; a tip equal to the text
// is not repeated.
QString medEgetTips(const QString &hel, const QString &eget)
{
    if (eget.isEmpty() || eget == hel)
        return hel;
    return hel + QLatin1Char('\n') + eget;
}

// Shows Visningstips for a tooltip event; true when the event was one.
bool visTips(QWidget *w, QEvent *e)
{
    if (e->type() != QEvent::ToolTip)
        return false;
    // An empty tip hides one that may still be showing. The event counts as handled either way, so
    // the base class does not show the plain toolTip instead.
    const QString t = Visningstips(w);
    if (t.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), t, w);
    return true;
}

// Widens a code list's popup when it opens and shows the list's current text as its tooltip.
class HeleOppforinger : public QObject {
public:
    // Being a child of the combo box, the filter is deleted with it.
    HeleOppforinger(QComboBox *c) : QObject(c), m_liste(c) {}

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Only the two event types are handled; the list may be in its destruction otherwise.
        if (e->type() == QEvent::ToolTip && o == m_liste)
            return visTips(m_liste, e);
        if (e->type() == QEvent::Show && o != m_liste)
            utvid(static_cast<QWidget *>(o));
        return false;
    }

private:
    void utvid(QWidget *popup)
    {
        QAbstractItemView *v = m_liste->view();
        // Summed from the inside out: a column of 300, a frame of 1 on each side and a scroll bar
        // of 17 need 319 pixels before the margins are added.
        int trengs = v->sizeHintForColumn(0) + 2 * v->frameWidth();
        if (m_liste->count() > m_liste->maxVisibleItems())
            trengs += v->verticalScrollBar()->sizeHint().width();
        if (QLayout *l = popup->layout())
            trengs += l->contentsMargins().left() + l->contentsMargins().right();
        trengs += popup->contentsMargins().left() + popup->contentsMargins().right();
        QRect r = popup->geometry();
        // The popup is only ever made wider, never narrower.
        if (trengs <= r.width())
            return;
        r.setWidth(trengs);
        // Widened within the screen: moved left as far as it needs.
        if (const QScreen *s = m_liste->screen()) {
            const QRect skjerm = s->availableGeometry();
            // Limited before the move, because std::clamp needs its lower bound not to exceed the
            // upper. On a screen from 0 to 1919, a popup 400 wide at 1700 moves to 1919 - 400 + 1
            // = 1520; right() is the last pixel inside, hence the 1.
            r.setWidth(std::min(r.width(), skjerm.width()));
            r.moveLeft(std::clamp(r.left(), skjerm.left(), skjerm.right() - r.width() + 1));
        }
        popup->setGeometry(r);
    }

    QComboBox *m_liste;
};

}  // namespace

Tekstetikett::Tekstetikett(const QString &tekst, QWidget *eier, const QString &mal) : QLabel(tekst, eier), m_mal(mal) {}

QSize Tekstetikett::sizeHint() const
{
    // Makes sure the style's font is in place before it is measured.
    ensurePolished();
    const QFontMetrics fm = fontMetrics();
    const QMargins m = contentsMargins();
    return {malbredde(fm, m_mal) + m.left() + m.right() + 2 * margin(),
            fm.height() + m.top() + m.bottom() + 2 * margin()};
}

// The same as the hint, so a layout does not squeeze the label below its design text.
QSize Tekstetikett::minimumSizeHint() const { return sizeHint(); }

bool Tekstetikett::avkortet() const
{
    const int rom = contentsRect().width() - 2 * margin();
    return !text().isEmpty() && fontMetrics().horizontalAdvance(text()) > rom;
}

void Tekstetikett::paintEvent(QPaintEvent *e)
{
    if (!avkortet()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    // The base paintEvent is skipped here, so the frame has to be drawn too.
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString kort = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    style()->drawItemText(&p, r, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(), isEnabled(),
                          kort, foregroundRole());
}

bool Tekstetikett::event(QEvent *e) { return visTips(this, e) || QLabel::event(e); }

Tekstknapp::Tekstknapp(const QString &tekst, QWidget *eier, const QString &mal) : QPushButton(tekst, eier), m_mal(mal)
{
}

// As QPushButton measures its caption, for the design text.
QSize Tekstknapp::sizeHint() const
{
    ensurePolished();
    QStyleOptionButton o;
    initStyleOption(&o);
    int w = 0;
    int h = 0;
    if (!icon().isNull()) {
        w += iconSize().width() + 4;
        h = iconSize().height();
    }
    const int bredde = malbredde(fontMetrics(), m_mal);
    const QSize tekst = fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("XXXX"));
    // Only a button without an icon gets the "XXXX" minimum: a design text of 12 against 36 gives
    // 36, but with a 16-pixel icon the width is 16 + 4 + 12 = 32.
    w += std::max(bredde, w ? 0 : tekst.width());
    h = std::max(h, tekst.height());
    o.rect.setSize(QSize(w, h));
    return style()->sizeFromContents(QStyle::CT_PushButton, &o, QSize(w, h), this);
}

QRect Tekstknapp::tekstflate() const
{
    QStyleOptionButton o;
    initStyleOption(&o);
    QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &o, this);
    if (!icon().isNull())
        r.setLeft(r.left() + iconSize().width() + 4);
    // A content area of 100 with a 16-pixel icon leaves 100 - 20 - 4 = 76 for the caption.
    return r.adjusted(2, 0, -2, 0);
}

bool Tekstknapp::avkortet() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()).width() > tekstflate().width();
}

void Tekstknapp::paintEvent(QPaintEvent *e)
{
    if (!avkortet()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    // Only the style option is shortened; text() stays whole for avkortet and the tooltip.
    o.text = fontMetrics().elidedText(text(), Qt::ElideRight, tekstflate().width(), Qt::TextShowMnemonic);
    p.drawControl(QStyle::CE_PushButton, o);
}

bool Tekstknapp::event(QEvent *e) { return visTips(this, e) || QPushButton::event(e); }

Tekstramme::Tekstramme(const QString &tittel, QWidget *eier, const QString &mal) : QGroupBox(tittel, eier), m_mal(mal)
{
}

// As QGroupBox measures its title, for the design title.
QSize Tekstramme::minimumSizeHint() const
{
    QStyleOptionGroupBox o;
    initStyleOption(&o);
    const QFontMetrics fm = fontMetrics();
    const int bredde = malbredde(fm, m_mal) + fm.horizontalAdvance(QLatin1Char(' '));
    const QSize s = style()->sizeFromContents(QStyle::CT_GroupBox, &o, QSize(bredde, fm.height()), this);
    // Never smaller than the contents need, even when the title is short.
    return s.expandedTo(QWidget::minimumSizeHint());
}

int Tekstramme::tittelrom() const
{
    const QFontMetrics fm = fontMetrics();
    // At width 200, with x 7 and a space 4 wide, 182 pixels are left for the title.
    return width() - 2 * fm.horizontalAdvance(QLatin1Char('x')) - fm.horizontalAdvance(QLatin1Char(' '));
}

bool Tekstramme::avkortet() const { return fontMetrics().size(Qt::TextShowMnemonic, title()).width() > tittelrom(); }

void Tekstramme::paintEvent(QPaintEvent *e)
{
    if (!avkortet()) {
        QGroupBox::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionGroupBox o;
    initStyleOption(&o);
    o.text = fontMetrics().elidedText(title(), Qt::ElideRight, tittelrom(), Qt::TextShowMnemonic);
    p.drawComplexControl(QStyle::CC_GroupBox, o);
}

bool Tekstramme::event(QEvent *e) { return visTips(this, e) || QGroupBox::event(e); }

bool ErAvkortet(const QWidget *w)
{
    if (auto *l = dynamic_cast<const Tekstetikett *>(w))
        return l->avkortet();
    if (auto *k = dynamic_cast<const Tekstknapp *>(w))
        return k->avkortet();
    if (auto *g = dynamic_cast<const Tekstramme *>(w))
        return g->avkortet();
    return false;
}

QString Visningstips(const QWidget *w)
{
    // A combo box shows its current text without any measuring; its own tip stands alone when no
    // text is chosen.
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText().isEmpty() ? c->toolTip() : medEgetTips(c->currentText(), c->toolTip());
    if (!ErAvkortet(w))
        return w->toolTip();
    QString hel;
    if (auto *l = qobject_cast<const QLabel *>(w))
        hel = l->text();
    else if (auto *k = qobject_cast<const QAbstractButton *>(w))
        hel = utenTegn(k->text());
    else if (auto *g = qobject_cast<const QGroupBox *>(w))
        hel = utenTegn(g->title());
    return medEgetTips(hel, w->toolTip());
}

void VisHeleOppforinger(QComboBox *c)
{
    auto *f = new HeleOppforinger(c);
    c->installEventFilter(f);
    // The popup is made with the view; it is a window of its own, shown by showPopup.
    c->view()->window()->installEventFilter(f);
}

}  // namespace tj::ui
