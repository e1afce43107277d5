/*
 * Moves a range of rings of one scheme to a receiver. Command2_Click takes the boxes through a
 * fixed order: check the input, count the rings that can be moved, ask with that count, then
 * transfer. Each of the first three steps can end the job with nothing changed and the boxes
 * intact. The window stays open afterwards, ready for another range.
 */
#include "rings/frm_Overforing_Sentral.h"

#include "common/frm_FinnRingmerker.h"
#include "common/ui/Listekontroller.h"
#include "platform/msg/Dialogs.h"
#include "rings/Ringbeholdning.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tj {

frm_Overforing_Sentral::frm_Overforing_Sentral(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Overforing_Sentral"));
    setWindowTitle(QStringLiteral("Overføring"));
    Frame1 = new QGroupBox(QStringLiteral("Velg ringer"), this);
    Combo1 = new QComboBox(Frame1);
    // The scheme may be typed as well as picked, because Command2_Click reads the current text.
    // Combo2 is not editable, so a receiver outside its list has to come in through Label3_Click.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Label1 = new QLabel(QStringLiteral("Første ring"), Frame1);
    Text1 = new QLineEdit(Frame1);
    Label2 = new QLabel(QStringLiteral("Siste ring"), Frame1);
    Text2 = new QLineEdit(Frame1);
    Label3 = new ui::ClickLabel(QStringLiteral("Mottager"), Frame1);
    Combo2 = new QComboBox(Frame1);
    Command2 = new QPushButton(QStringLiteral("&Overfør"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    Navngi({{Combo1, "Combo1"},
            {Text1, "Text1"},
            {Text2, "Text2"},
            {Label3, "Label3"},
            {Combo2, "Combo2"},
            {Command2, "Command2"},
            {Command1, "Command1"}});
    auto *g = new QGridLayout(Frame1);
    g->addWidget(Combo1, 0, 1);
    g->addWidget(Label1, 1, 0);
    g->addWidget(Text1, 1, 1);
    g->addWidget(Label2, 2, 0);
    g->addWidget(Text2, 2, 1);
    g->addWidget(Label3, 3, 0);
    g->addWidget(Combo2, 3, 1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command2, Command1}));
    Koble(Label3, &ui::ClickLabel::clicked, &frm_Overforing_Sentral::Label3_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Overforing_Sentral::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Overforing_Sentral::Command1_Click);
}

void frm_Overforing_Sentral::Form_Load()
{
    Combo2->addItems(SentraleMottakere());
    // Adding items to an empty combo selects the first one. Index -1 undoes that, so no receiver
    // is proposed and the check gets an empty text until one is chosen.
    Combo2->setCurrentIndex(-1);
    Combo1->addItems({QStringLiteral("ZAN"), QStringLiteral("ZAB"), QStringLiteral("ZAC")});
    Combo1->setCurrentIndex(0);
}

void frm_Overforing_Sentral::showEvent(QShowEvent *e)
{
    Skjema::showEvent(e);
    // The zero timer fires once control is back in the event loop, after the show handling that
    // could itself place the focus. Text1 is also the timer's context, so the call is dropped if
    // the box is gone by then. qOverload<> picks the setFocus that takes no reason.
    QTimer::singleShot(0, Text1, qOverload<>(&QWidget::setFocus));
}

void frm_Overforing_Sentral::Label3_Click()
{
    // Cancelling and a blank code are treated alike: the receiver already chosen stays.
    const QString kode = VelgRingmerker(FinnRingmerkerValg{}).value_or(QString()).trimmed();
    if (kode.isEmpty())
        return;
    const QString oppforing = Lisensoppforing(kode);
    if (!FinnesIKombo(oppforing, Combo2))
        Combo2->addItem(oppforing);
    // Selects the entry whether it was just added or stood in the list before.
    Combo2->setCurrentIndex(Combo2->findText(oppforing));
}

void frm_Overforing_Sentral::Command2_Click()
{
    const QString ordning = Combo1->currentText();
    const QString feil = SjekkSentralOverforing(Text1->text(), Text2->text(), Combo2->currentText());
    if (!feil.isEmpty()) {
        msg::MsgBox(feil, msg::vbInformation);
        return;
    }
    // Counted before the question so that the user confirms a real number: with 100 movable rings
    // the text reads "overføre 100 ringer". A count of 0 ends here without a question.
    const int antall = TellSentralOverforing(ordning, Text1->text(), Text2->text());
    if (antall == 0) {
        msg::MsgBox(QStringLiteral("Finner ingen ringer som kan overføres."), msg::vbInformation);
        return;
    }
    if (msg::MsgBox(QStringLiteral("Bekreft at du vil overføre %1 ringer.").arg(antall),
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    SentralOverfor(ordning, Text1->text(), Text2->text(), Combo2->currentText());
    // Cleared only after the transfer has returned, so an exception leaves the numbers in place.
    // Scheme and receiver are kept for the next range.
    Text1->clear();
    Text2->clear();
    msg::MsgBox(QStringLiteral("Overføring ferdig."));
}

void frm_Overforing_Sentral::Command1_Click() { close(); }

}  // namespace tj
