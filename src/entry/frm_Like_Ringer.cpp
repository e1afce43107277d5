/*
 * Asks for the last ring of a batch and leaves the number of rings in the hidden Text3, which
 * Antall reads. The last ring can come from typing, from a count button or from a plus or minus
 * sign, which Text2_Change replaces with the neighbour of m_husket. Command1_Click lets
 * ProvLikeRinger judge both texts and writes the number only after a yes; cancelling writes 0.
 */
#include "entry/frm_Like_Ringer.h"

#include "common/Ringnummer.h"
#include "entry/LikeRinger.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Fokusfelt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Like_Ringer::frm_Like_Ringer(const QString &forste, const QString &forslag)
{
    setObjectName(QStringLiteral("frm_Like_Ringer"));
    setWindowTitle(QStringLiteral("Like merkinger"));
    Label4 = new QLabel(QStringLiteral("Første ring:"), this);
    Label2 = new QLabel(QStringLiteral("Siste ring:"), this);
    Text1 = new QLineEdit(forste, this);
    Text1->setEnabled(false);
    Text2 = new Fokusfelt(forslag, this);
    Text3 = new QLineEdit(QStringLiteral("0"), this);
    Text3->setVisible(false);
    Frame1 = new QGroupBox(QStringLiteral("Like merkinger"), this);
    auto *g = new QGridLayout(Frame1);
    // The buttons stand in two rows of seven: k = 8 gives row 0, column 6, and k = 9 starts row 1.
    for (int k = 2; k <= 15; ++k) {
        auto *b = new QPushButton(QString::number(k), Frame1);
        b->setObjectName(QStringLiteral("Command%1").arg(k + 1));
        b->setAutoDefault(false);
        g->addWidget(b, (k - 2) / 7, (k - 2) % 7);
        Antallknapper << b;
        Koble(b, &QPushButton::clicked, [this, k] { Text2->setText(SettSisteRingForAntall(Text1->text(), k)); });
    }
    Command1 = new QPushButton(QStringLiteral("&Lagre ringer"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Label4, "Label4"},
            {Label2, "Label2"},
            {Text1, "Text1"},
            {Text2, "Text2"},
            {Text3, "Text3"},
            {Frame1, "Frame1"},
            {Command1, "Command1"},
            {Command2, "Command2"}});
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *ringer = new QGridLayout;
    ringer->addWidget(Label4, 0, 0);
    ringer->addWidget(Text1, 0, 1);
    ringer->addWidget(Label2, 1, 0);
    ringer->addWidget(Text2, 1, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(ringer);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command1, Command2}));

    Koble(Command1, &QPushButton::clicked, &frm_Like_Ringer::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Like_Ringer::Command2_Click);
    Koble(Text2, &Fokusfelt::gotFocus, &frm_Like_Ringer::Text2_GotFocus);
    Koble(Text2, &QLineEdit::textChanged, &frm_Like_Ringer::Text2_Change);
}

int frm_Like_Ringer::Antall() const { return Text3->text().toInt(); }

// Selects the last two characters so that typing replaces just the end of the ring; with six
// characters the selection starts at 4. The ring is remembered here because its text has been
// replaced by the time Text2_Change sees a sign. A ring set by a count button is remembered at the
// next focus.
void frm_Like_Ringer::Text2_GotFocus()
{
    const int n = int(Text2->text().size());
    if (n < 2)
        Text2->selectAll();
    else
        Text2->setSelection(n - 2, 2);
    m_husket = Text2->text();
}

void frm_Like_Ringer::Text2_Change()
{
    const QString t = Text2->text();
    if (m_steg || !(t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))))
        return;
    // An empty answer means no step: m_husket stays as it was and is written back in place of the
    // sign.
    const QString ny = NesteEllerForrigeRing(m_husket, t.left(1));
    if (!ny.isEmpty())
        m_husket = ny;
    // setText sends textChanged again, and m_steg makes that nested call return at once.
    m_steg = true;
    Text2->setText(m_husket);
    m_steg = false;
    // With the whole text selected, the next sign typed replaces it and stands first again, so
    // steps can be repeated.
    Text2->selectAll();
}

void frm_Like_Ringer::Command1_Click()
{
    // Every outcome but Sporsmal returns with the window open and both texts kept, so the last
    // ring can be changed and tried again.
    const LikeRingerProve p = ProvLikeRinger(Text1->text(), Text2->text());
    switch (p.utfall) {
    case LikeRingerProve::Ingenting: return;
    case LikeRingerProve::Ulovlig: msg::MsgBox(p.tekst, msg::vbInformation); return;
    case LikeRingerProve::UlikSerie: msg::MsgBox(p.tekst, msg::vbExclamation); return;
    case LikeRingerProve::Sporsmal: break;
    }
    if (msg::MsgBox(p.tekst, msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Text3->setText(QString::number(p.antall));
    hide();
}

void frm_Like_Ringer::Command2_Click()
{
    Text3->setText(QStringLiteral("0"));
    hide();
}

void frm_Like_Ringer::reject() { Command2_Click(); }

}  // namespace tj
