/*
 * Keeps ring slots and position boxes in step while the user picks colours, places or removes
 * rings and types codes. A change on a slot goes through SettPlass and then Bygg, which rewrites
 * the boxes; a change in a box goes through Text1_Change and Les into the slots. Manuell chooses
 * the direction and follows the focus of the boxes. Mouse presses arrive through eventFilter,
 * ahead of the button's own click, and the handlers rely on that order.
 */
#include "marks/frm_Fargeredigering.h"

#include "common/Oversett.h"
#include "marks/frm_TegnPaFarge.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace tj {

Fargeredigering::Fargeredigering(int farger, int plasser, int bokser, const char *tomTekst)
        : m_plass(plasser), m_tom(QString::fromUtf8(tomTekst))
{
    for (int i = 0; i < farger; ++i) {
        auto *b = new QPushButton(this);
        VisFarge(b, Palett()[i].bokstav, i);
        b->setToolTip(QString::fromUtf8(Palett()[i].tooltip));
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setFixedWidth(28);
        // In a Qt dialog push buttons are auto-default, so Enter in a position box could otherwise
        // press one of them.
        b->setAutoDefault(false);
        auto *l = new ui::ClickLabel(QString::fromUtf8(Palett()[i].navn), this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Command1 << b;
        Label1 << l;
        Koble(b, &QPushButton::clicked, [this, i] { Command1_Click(i); });
        Koble(l, &ui::ClickLabel::clicked, [this, i] { Command1_Click(i); });
    }
    for (int i = 0; i < plasser; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command2_%1").arg(i));
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        b->setText(m_tom);  // an empty slot; the load translates it
        b->installEventFilter(this);
        Koble(b, &QPushButton::clicked, [this, i] { Command2_Click(i); });
        Command2 << b;
    }
    for (int i = 0; i < bokser; ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        t->installEventFilter(this);
        // textChanged also fires for setText from code, so Text1_Change has to tell the two apart
        // by Manuell and m_leser.
        Koble(t, &QLineEdit::textChanged, [this, i] { Text1_Change(i); });
        Text1 << t;
    }
    Command3 = new QPushButton(QStringLiteral("&OK"), this);
    Command4 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Command3, "Command3"}, {Command4, "Command4"}});
    for (QPushButton *b : {Command3, Command4})
        b->setAutoDefault(false);
    Koble(Command4, &QPushButton::clicked, &Fargeredigering::Command4_Click);
}

// Updates the stored ring, its button and its flag box together. An empty text shows the
// translated m_tom on the plain button face, whatever colour index p holds.
void Fargeredigering::SettPlass(int i, const Ringplass &p)
{
    m_plass[i] = p;
    VisFarge(Command2[i], p.tekst.isEmpty() ? T(m_tom) : p.tekst, p.tekst.isEmpty() ? -1 : p.farge);
    SettFlagg(i, p.flagg);
}

void Fargeredigering::Command1_Click(int i)
{
    setCursor(Qt::SizeAllCursor);
    FargeSatt = true;
    Farge = i;
    Manuell = false;
}

void Fargeredigering::Command2_MouseDown(int i, Qt::MouseButton knapp)
{
    // With a colour picked, a left press replaces whatever ring the slot held, without a flag. The
    // removal question is reached only when no colour is picked.
    if (FargeSatt) {
        if (knapp == Qt::LeftButton && Farge >= 0)
            SettPlass(i, {QString(Palett()[Farge].bokstav), Farge, false});
    } else if (knapp == Qt::RightButton && !m_plass[i].tekst.isEmpty()) {
        if (msg::MsgBox(T(QStringLiteral("Vil du fjerne ringen fra denne plassen?")), msg::vbYesNo | msg::vbQuestion) ==
            msg::vbYes)
            Tom(i);
    }
    // The colour is spent by this press, but FargeSatt stays set: the click that follows needs it
    // to know that the press belonged to a placing.
    Farge = -1;
    unsetCursor();
    Manuell = false;
    Bygg();
}

void Fargeredigering::Command2_Click(int i)
{
    const QString ring = m_plass[i].tekst;
    // Pick G and press an empty slot: the press stores "G", and its click only clears FargeSatt. A
    // second click finds "G" with FargeSatt false and opens the inscription dialog.
    if (FargeSatt || ring.isEmpty() || ring == QLatin1String("A") || ring == QLatin1String("M")) {
        FargeSatt = false;
        return;
    }
    QString tegn;
    if (const qsizetype a = ring.indexOf(QLatin1Char('(')); a >= 0) {
        // "GS(AB)" has its brackets at 2 and 5, so two characters from 3 give "AB". Without a
        // closing bracket after the opening one, the rest of the text is taken.
        const qsizetype b = ring.indexOf(QLatin1Char(')'));
        tegn = b > a ? ring.mid(a + 1, b - a - 1) : ring.mid(a + 1);
    }
    // Grey is never pre-chosen.
    const int farge = ring.size() >= 2 ? Palettindeks(ring.at(1), 13) : -1;
    QPointer<frm_TegnPaFarge> d = ui::Forms::get<frm_TegnPaFarge>();
    if (!d->Last())
        return;
    d->Bruk(tegn, farge);
    d->exec();
    // The QPointer turns null if the dialog is destroyed while it runs; that counts as a cancel.
    const auto valgt = d ? d->Valgt() : std::nullopt;
    if (!valgt)
        return;  // the dialog stays loaded with its colour
    // Ring letter, inscription colour, then the characters in capitals: "G" with S and "ab"
    // becomes "GS(AB)". Only the text is replaced, so the slot keeps its own colour and flag
    // state.
    m_plass[i].tekst = ring.left(1) + valgt->farge + QLatin1Char('(') + valgt->tegn.toUpper() + QLatin1Char(')');
    SettPlass(i, m_plass[i]);
    Bygg();
    ui::Forms::unload<frm_TegnPaFarge>();
    FargeSatt = false;
}

void Fargeredigering::Text1_MouseDown(int i, Qt::MouseButton knapp)
{
    if (FargeSatt && knapp == Qt::LeftButton && Farge >= 0) {
        // The pressed box has the focus: the letter, and what is typed next, is read into the slots.
        Manuell = true;
        Text1[i]->setText(MedBokstav(Text1[i]->text(), Palett()[Farge].bokstav));
    }
    Farge = -1;
    unsetCursor();
}

void Fargeredigering::Text1_Change(int i)
{
    // m_leser stops the setText below from starting a second reading inside this one.
    if (!Manuell || m_leser)
        return;
    m_leser = true;
    QLineEdit *t = Text1[i];
    const int markor = t->cursorPosition();
    QString stor = t->text();
    for (QChar &c : stor)
        c = c.toUpper();  // letter by letter, so the caret keeps its place
    if (stor != t->text())
        t->setText(stor);
    // setText moves the caret to the end, so the position saved before it is put back unless the
    // editor wants the end.
    t->setCursorPosition(MarkorTilSlutt() ? int(stor.size()) : markor);
    m_leser = false;
    const Lesing l = Les(i, stor);
    // Slots are numbered across all boxes: with three slots to a box, the second ring of box 2 is
    // slot 7.
    for (int k = 0; k < l.plasser.size(); ++k)
        SettPlass(ForstePlass(i) + k, l.plasser[k]);
    if (l.avvist >= 0)
        QApplication::beep();
}

bool Fargeredigering::Avvis(const std::optional<Kodefeil> &feil)
{
    if (!feil)
        return false;
    // A box index below zero, or one outside Text1, gives no box to highlight; the message is
    // still shown.
    QLineEdit *boks = feil->boks >= 0 ? Text1.value(feil->boks) : nullptr;
    if (boks && feil->merk)
        ui::setStateColour(boks, ui::State::Active);
    msg::MsgBox(feil->melding, msg::vbInformation);
    ui::setStateColour(boks, ui::State::Normal);
    return true;
}

void Fargeredigering::Godta()
{
    // Hiding ends exec but keeps the widgets, so the caller can still read the boxes.
    m_ok = true;
    hide();
}

void Fargeredigering::Command4_Click()
{
    m_ok = false;
    hide();
}

void Fargeredigering::reject() { Command4_Click(); }

bool Fargeredigering::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton knapp = static_cast<QMouseEvent *>(e)->button();
        // The cast gives null for an object of another type, and indexOf then finds nothing, so
        // each press reaches at most one handler.
        if (const int i = int(Command2.indexOf(qobject_cast<QPushButton *>(o))); i >= 0)
            Vakt([&] { Command2_MouseDown(i, knapp); });
        else if (const int j = int(Text1.indexOf(qobject_cast<QLineEdit *>(o))); j >= 0)
            Vakt([&] { Text1_MouseDown(j, knapp); });
    } else if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        if (auto *t = qobject_cast<QLineEdit *>(o); t && Text1.contains(t)) {
            // Typing in a focused box feeds the slots; once the focus leaves, the slots may
            // rewrite the boxes.
            Manuell = e->type() == QEvent::FocusIn;
            if (Manuell)
                unsetCursor();
        }
    }
    // The event is passed on after handling, so the button still gets its press and later emits
    // clicked.
    return Skjema::eventFilter(o, e);
}

}  // namespace tj
