/*
 * Asks for a scheme and a ring number and hands back the ring they make, or nothing.
 * HentByttetRing shows the window, and the two button handlers end it either with a chosen ring or
 * as cancelled.
 */
#include "rings/frm_ByttetRing.h"

#include "common/Globals.h"
#include "platform/ui/Forms.h"
#include "rings/Ringoppslag.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_ByttetRing::frm_ByttetRing()
{
    setObjectName(QStringLiteral("frm_ByttetRing"));
    setWindowTitle(QStringLiteral("Form1"));
    Frame1 = new QGroupBox(QStringLiteral("Institusjon og ringnummer"), this);
    Text1 = new QLineEdit(Frame1);
    Text2 = new QLineEdit(Frame1);
    Text1->setMaximumWidth(60);
    auto *f = new QHBoxLayout(Frame1);
    for (QLineEdit *t : {Text1, Text2}) {
        t->setAlignment(Qt::AlignCenter);
        ui::setStateColour(t, ui::State::Active);
        f->addWidget(t);
    }
    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command1 = new QPushButton(QStringLiteral("Avbryt"), this);
    Navngi({{Frame1, "Frame1"}, {Text1, "Text1"}, {Text2, "Text2"}, {Command2, "Command2"}, {Command1, "Command1"}});
    // Keeps Enter in a text field from pressing one of the buttons.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command2, Command1}));

    // The handlers are virtual, so a derived dialog that overrides them gets these clicks without
    // connecting the buttons again.
    Koble(Command2, &QPushButton::clicked, &frm_ByttetRing::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_ByttetRing::Command1_Click);
}

void frm_ByttetRing::Command2_Click()
{
    // A scheme or ring that cannot be one leaves as a cancel does.
    if (ByttetRingtekst(Text1->text(), Text2->text()).isEmpty())
        Avbryt();
    else
        Velg(Ring::fraTastet(Text1->text(), Text2->text()));
}

void frm_ByttetRing::Command1_Click() { Avbryt(); }

std::optional<Ring> HentByttetRing() { return VisVelger<frm_ByttetRing>(); }

}  // namespace tj
