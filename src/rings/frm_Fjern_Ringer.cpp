/*
 * Lets the user strike all or part of a run of rings from a holder's stock. The window starts with
 * the ends of the run, checks the typed range against that run, asks for confirmation and then
 * removes the rings.
 */
#include "rings/frm_Fjern_Ringer.h"

#include "platform/msg/Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Fjern_Ringer::frm_Fjern_Ringer(const Ringserielinje &run, const QString &innehaver, QWidget *parent)
        : Skjema(parent), m_run(run), m_innehaver(innehaver)
{
    setObjectName(QStringLiteral("frm_Fjern_Ringer"));
    setWindowTitle(QStringLiteral("Stryk  ringer"));
    Label2 = new QLabel(QStringLiteral("Første ring:"), this);
    Text1 = new QLineEdit(this);
    Label3 = new QLabel(QStringLiteral("Siste ring:"), this);
    Text2 = new QLineEdit(this);
    Command1 = new QPushButton(QStringLiteral("&Fjern"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Text1, "Text1"}, {Text2, "Text2"}, {Command1, "Command1"}, {Command2, "Command2"}});
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *g = new QGridLayout;
    g->addWidget(Label2, 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(Label3, 1, 0);
    g->addWidget(Text2, 1, 1);
    auto *b = Knapperad({Command1, Command2});
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(b);
    Koble(Command1, &QPushButton::clicked, &frm_Fjern_Ringer::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Fjern_Ringer::Command2_Click);
}

void frm_Fjern_Ringer::Form_Load()
{
    // The fields start with the whole run, so confirming without changes strikes all of it.
    Text1->setText(m_run.forste);
    Text2->setText(m_run.siste);
}

void frm_Fjern_Ringer::Command1_Click()
{
    if (!m_run.gyldig())
        return;
    // The texts are read once, so the check, the question and the removal all concern the same
    // range.
    const QString t1 = Text1->text();
    const QString t2 = Text2->text();
    // A refused range leaves the window open with the typed rings in place, so they can be
    // corrected.
    if (const Avvisning a = SjekkStryking(m_run, t1, t2)) {
        msg::MsgBox(a.tekst, a.ikon);
        return;
    }
    if (msg::MsgBox(StrykeSporsmal(t1, t2), msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
        // The window closes whatever the job met; the guard has shown its message.
        Vakt([&] {
            Steg = 10;
            // The result is stored only when the removal returns; if it throws, the member keeps
            // its earlier value.
            m_fjernet = FjernRinger(m_run, t1, t2, m_innehaver);
        });
    }
    // Reached after a no as well, so answering the question either way ends the window.
    close();
}

void frm_Fjern_Ringer::Command2_Click() { close(); }

}  // namespace tj
