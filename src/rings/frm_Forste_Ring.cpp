/*
 * Proposes the first ring of a chosen run and accepts only a ring that SjekkForsteRing finds valid
 * for that run. Form_Load fills the field, Text1_Change steps it up or down, and both buttons hide
 * the dialog instead of destroying it, so the caller can still read Valgt(). A rejected value
 * keeps the dialog open.
 */
#include "rings/frm_Forste_Ring.h"

#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Fokusfelt.h"
#include "rings/Ringvalg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Forste_Ring::frm_Forste_Ring(const QString &runlinje, QWidget *parent) : Skjema(parent), m_run(runlinje)
{
    setObjectName(QStringLiteral("frm_Forste_Ring"));
    setWindowTitle(QStringLiteral("Angi første ring"));
    Label1 = new QLabel(QStringLiteral("Serie valgt:"), this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(QStringLiteral("Første ring:"), this);
    Text1 = new Fokusfelt(this);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Label2, "Label2"}, {Text1, "Text1"}, {Command1, "Command1"}, {Command2, "Command2"}});
    // Enter in the field is handled by returnPressed; an auto-default button could answer the same
    // key press.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(Label2, 0, 1);
    g->addWidget(Label3, 1, 0);
    g->addWidget(Text1, 1, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(Knapperad({Command1, Command2}));

    connect(Text1, &Fokusfelt::gotFocus, this, [this](Qt::FocusReason r) {
        // Coming back from a message box is not the user entering the field.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            Vakt([this] { Text1_GotFocus(); });
    });
    Koble(Text1, &QLineEdit::textChanged, &frm_Forste_Ring::Text1_Change);
    Koble(Text1, &QLineEdit::returnPressed, &frm_Forste_Ring::Command1_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Forste_Ring::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Forste_Ring::Command2_Click);
}

void frm_Forste_Ring::Form_Load()
{
    Label2->setText(m_run);
    Text1->setText(ForsteRing(m_run));
    // The field has the focus when the dialog opens.
    Text1_GotFocus();
}

// Remembers the present number as the base for stepping, then selects its end: with 8 characters
// the selection starts at 6. The max keeps the start at 0 for texts shorter than two.
void frm_Forste_Ring::Text1_GotFocus()
{
    prev_nummer = Text1->text();
    // Two digits typed replace the end of the number.
    Text1->setSelection(std::max<int>(0, int(prev_nummer.size()) - 2), 2);
}

void frm_Forste_Ring::Text1_Change()
{
    const QString t = Text1->text();
    if (!t.startsWith(QLatin1Char('+')) && !t.startsWith(QLatin1Char('-')))
        return;
    // Steps from prev_nummer, since the sign has taken the place of the number in the field.
    // Selecting the whole result lets the next "+" or "-" replace it and step again.
    const QString ny = NesteEllerForrigeRing(prev_nummer, t.left(1));
    Text1->setText(ny);
    prev_nummer = ny;
    Text1->selectAll();
}

void frm_Forste_Ring::Command1_Click()
{
    const std::optional<Ring> ring = SjekkForsteRing(m_run, Text1->text());
    if (!ring) {
        msg::MsgBox(T(QStringLiteral("Ulovlig verdi angitt for ringnummer")), msg::vbExclamation);
        return;
    }
    m_valgt = ring;
    hide();
}

void frm_Forste_Ring::Command2_Click()
{
    m_valgt.reset();
    hide();
}

void frm_Forste_Ring::reject() { Command2_Click(); }

}  // namespace tj
