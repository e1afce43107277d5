/*
 * Hands part of one chosen run of rings to another holder. Form_Load proposes the whole run, the
 * amount buttons and the ringer search change the boxes, and Command3_Click packs the boxes into
 * one Overforing. SjekkOverforing, OverforingSporsmal and Overfor all take that same value, so the
 * rules on ring numbers and the transfer itself lie outside the window. What the caller gets back
 * is the count behind Overfort().
 */
#include "rings/frm_Overforing_Av_ringer.h"

#include "common/Globals.h"
#include "common/frm_FinnRingmerker.h"
#include "common/ui/Listekontroller.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

// The run and the sender are kept as members because the constructor only builds the widgets; the
// values first reach the boxes in Form_Load.
frm_Overforing_Av_ringer::frm_Overforing_Av_ringer(const Ringserielinje &run, const QString &avsender, QWidget *parent)
        : Skjema(parent), m_run(run), m_avsender(avsender)
{
    setObjectName(QStringLiteral("frm_Overforing_Av_ringer"));
    setWindowTitle(QStringLiteral("Overføring av ringer"));
    Label2 = new QLabel(QStringLiteral("Første ring i serien:"), this);
    Label6 = new QLabel(this);
    Label3 = new QLabel(QStringLiteral("Siste ring:"), this);
    Label7 = new QLabel(this);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1 = new QLabel(QStringLiteral("Overføring fra ring:"), this);
    Text1 = new QLineEdit(this);
    Label4 = new QLabel(QStringLiteral("Antall ringer:"), this);
    Text2 = new QLineEdit(this);
    Text2->setAlignment(Qt::AlignRight);
    Command1 = new QPushButton(QStringLiteral("50"), this);
    Command4 = new QPushButton(QStringLiteral("100"), this);
    Command5 = new QPushButton(QStringLiteral("500"), this);
    Command6 = new QPushButton(QStringLiteral("1000"), this);
    Label5 = new ui::ClickLabel(QStringLiteral("Til ringmerker:"), this);
    Combo1 = new QComboBox(this);
    // Editable with NoInsert: a typed receiver counts, since Command3_Click reads the current
    // text, but Enter does not add it to the list.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Command3 = new QPushButton(QStringLiteral("&Overfør"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Label6, "Label6"},
            {Label7, "Label7"},
            {Text1, "Text1"},
            {Text2, "Text2"},
            {Command1, "Command1"},
            {Command4, "Command4"},
            {Command5, "Command5"},
            {Command6, "Command6"},
            {Label5, "Label5"},
            {Combo1, "Combo1"},
            {Command3, "Command3"},
            {Command2, "Command2"}});
    // Qt makes push buttons in a dialog auto-default, so Enter in a text box could otherwise press
    // one of them.
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5, Command6})
        b->setAutoDefault(false);

    auto *g = new QGridLayout;
    g->addWidget(Label2, 0, 0);
    g->addWidget(Label6, 0, 1);
    g->addWidget(Label3, 1, 0);
    g->addWidget(Label7, 1, 1);
    g->addWidget(Label1, 2, 0);
    g->addWidget(Text1, 2, 1);
    g->addWidget(Label4, 3, 0);
    g->addWidget(Text2, 3, 1);
    auto *antall = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command4, Command5, Command6})
        antall->addWidget(b);
    g->addLayout(antall, 4, 1);
    g->addWidget(Label5, 5, 0);
    g->addWidget(Combo1, 5, 1);
    auto *knapper = Knapperad({Command3, Command2});
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addStretch();
    l->addLayout(knapper);
    resize(440, 280);

    Koble(Command3, &QPushButton::clicked, &frm_Overforing_Av_ringer::Command3_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Overforing_Av_ringer::Command2_Click);
    Koble(Label5, &ui::ClickLabel::clicked, &frm_Overforing_Av_ringer::Label5_Click);
    // The caption doubles as the value: the "500" button writes 500 into Text2, replacing what
    // stood there. The run's length is not looked at here; the amount is checked only in
    // Command3_Click.
    for (QPushButton *b : {Command1, Command4, Command5, Command6})
        connect(b, &QPushButton::clicked, this, [this, b] { Text2->setText(b->text()); });
}

void frm_Overforing_Av_ringer::Form_Load()
{
    Label6->setText(m_run.forste);
    Label7->setText(m_run.siste);
    Text1->setText(m_run.forste);
    const QStringList koder = ProfilensLisenskoder();
    // Filling an empty combo selects its first item and writes it into the edit field, so the text
    // must be set after this.
    Combo1->addItems(Lisensoppforinger(koder));
    // The profile's first row, as stored.
    Combo1->setEditText(koder.isEmpty() ? QString() : Lisensoppforing(koder.first()));
    // With the run's first ring in Text1 and its full count here, an untouched form offers the
    // whole run.
    Text2->setText(QString::number(m_run.antall()));
}

void frm_Overforing_Av_ringer::Label5_Click()
{
    // Trimmed, so that a code stored with trailing blanks gives the same entry as the profile's.
    const std::optional<QString> valgt = VelgRingmerker(FinnRingmerkerValg{});
    // A cancelled search and a blank code both end as an empty string, and Combo1 then keeps its
    // entry.
    const QString kode = valgt.value_or(QString()).trimmed();
    if (kode.isEmpty())
        return;
    const QString oppforing = Lisensoppforing(kode);
    // Added only when absent, so that picking the same ringer twice does not give two equal
    // entries.
    if (!FinnesIKombo(oppforing, Combo1))
        Combo1->addItem(oppforing);
    Combo1->setCurrentIndex(Combo1->findText(oppforing));
}

// A refusal leaves the window open with the boxes as typed, so the entry can be corrected. Once
// the question has been asked, either answer closes the window.
void frm_Overforing_Av_ringer::Command3_Click()
{
    // Taken once, so the check, the question and the transfer see the same values.
    const Overforing o{m_run, Text1->text(), Text2->text(), m_avsender, Combo1->currentText()};
    if (const Avvisning a = SjekkOverforing(o, erSentralen())) {
        msg::MsgBox(a.tekst, a.ikon);
        return;
    }
    if (msg::MsgBox(OverforingSporsmal(o), msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
        // The window closes whatever the job met; the guard has shown its message.
        Vakt([&] {
            ui::Hourglass h;
            Steg = 10;
            // Assigned only if Overfor returns; when it throws, m_overfort stays 0 and Overfort()
            // reports nothing moved.
            m_overfort = Overfor(o);
        });
    }
    close();
}

void frm_Overforing_Av_ringer::Command2_Click() { close(); }

}  // namespace tj
