/*
 * Builds Qt controls from table entries or plain names and returns raw pointers. A control takes
 * the parent passed in, or the builder's own window when none is given, and that parent deletes
 * it. The caption overload of knapp makes the plain buttons; the table overload and smalknapp go
 * through it, so the auto-default rule holds for them too. A control must still be placed in a
 * layout, by the caller or through knapp's layout argument, rad or leggTil.
 */
#include "common/ui/Kontrollbygger.h"

#include "common/ui/Heletekster.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tj::ui {

namespace {

QString utf8(const char *t) { return t ? QString::fromUtf8(t) : QString(); }

// Returns the pointer it was given, with its own type, so a control can be made and named in one
// expression. A null name or tip leaves the control's value untouched.
template <class W> W *navngitt(W *w, const Kontrollspes &s)
{
    if (s.navn)
        w->setObjectName(QLatin1String(s.navn));
    if (s.tips)
        w->setToolTip(QString::fromUtf8(s.tips));
    return w;
}

}  // namespace

void Smal(QPushButton *k)
{
    // The caption's width plus three "x", but at least the font height plus 8. With "x" 6 wide and
    // height 16, a caption of 10 gives 28, and one of 3 gives 24 instead of 21.
    const QFontMetrics fm = k->fontMetrics();
    k->setMaximumWidth(
        std::max(fm.horizontalAdvance(k->text()) + 3 * fm.horizontalAdvance(QLatin1Char('x')), fm.height() + 8));
    k->setProperty("smal", true);
}

QPushButton *Kontrollbygger::knapp(const Kontrollspes &s, QWidget *eier, QLayout *inn) const
{
    return navngitt(knapp(utf8(s.tekst), eier, inn), s);
}

QPushButton *Kontrollbygger::knapp(const QString &tekst, QWidget *eier, QLayout *inn) const
{
    auto *b = new QPushButton(tekst, eier ? eier : m_eier);
    // In a QDialog a push button is auto-default from the start and would answer Enter.
    if (!m_standard)
        b->setAutoDefault(false);
    if (inn)
        inn->addWidget(b);
    return b;
}

QPushButton *Kontrollbygger::smalknapp(const Kontrollspes &s, QWidget *eier) const
{
    QPushButton *b = knapp(s, eier);
    b->setFocusPolicy(Qt::ClickFocus);
    // Measures the caption, so it must run after the text is set.
    Smal(b);
    return b;
}

QLabel *Kontrollbygger::etikett(const Kontrollspes &s, QWidget *eier, Qt::Alignment justering) const
{
    auto *l = navngitt(new QLabel(utf8(s.tekst), eier ? eier : m_eier), s);
    if (justering)
        l->setAlignment(justering);
    return l;
}

QPushButton *Kontrollbygger::tekstknapp(const Kontrollspes &s, QWidget *eier) const
{
    // The caption goes in twice: as the first text shown and as the design text that sets the
    // width.
    auto *b = navngitt(new Tekstknapp(utf8(s.tekst), eier ? eier : m_eier, utf8(s.tekst)), s);
    if (!m_standard)
        b->setAutoDefault(false);
    return b;
}

QLabel *Kontrollbygger::tekstetikett(const Kontrollspes &s, QWidget *eier) const
{
    return navngitt(new Tekstetikett(utf8(s.tekst), eier ? eier : m_eier, utf8(s.tekst)), s);
}

QComboBox *Kontrollbygger::liste(const char *navn, int tegn, QWidget *eier) const
{
    auto *c = new QComboBox(eier ? eier : m_eier);
    c->setObjectName(QLatin1String(navn));
    // The longest entry of a code list would widen the window past a small screen.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(tegn);
    VisHeleOppforinger(c);
    return c;
}

QLineEdit *Kontrollbygger::felt(const char *navn, QWidget *eier) const
{
    auto *t = new QLineEdit(eier ? eier : m_eier);
    t->setObjectName(QLatin1String(navn));
    return t;
}

QWidget *Kontrollbygger::rad(std::initializer_list<QWidget *> kontroller) const
{
    auto *w = new QWidget(m_eier);
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget *x : kontroller)
        h->addWidget(x);
    return w;
}

void Kontrollbygger::leggTil(QGridLayout *g, int rad, const Feltrad &r, const Feltkolonner &k)
{
    if (r.hjelp && k.hjelp >= 0)
        g->addWidget(r.hjelp, rad, k.hjelp);
    if (r.etikett)
        g->addWidget(r.etikett, rad, k.etikett);
    // A row's own span wins over the columns' span when it is above 0.
    if (r.felt)
        g->addWidget(r.felt, rad, k.felt, 1, r.spenn > 0 ? r.spenn : k.spenn);
    if (r.ekstra && k.ekstra >= 0)
        g->addWidget(r.ekstra, rad, k.ekstra);
    if (r.laas && k.laas >= 0)
        g->addWidget(r.laas, rad, k.laas);
}

}  // namespace tj::ui
