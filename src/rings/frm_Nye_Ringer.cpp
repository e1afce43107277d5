/*
 * Registers a new run of rings in the stock for one holder. Entering the last-ring field or
 * pressing a count button proposes the last ring from the first through BeregnSisteRing.
 * Command1_Click then goes through its questions and checks in order, and the stock is written
 * only when all of them have passed. Afterwards the fields are emptied and the window stays open
 * for the next run.
 */
#include "rings/frm_Nye_Ringer.h"

#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/frm_FinnRingmerker.h"
#include "common/ui/Listekontroller.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Fokusfelt.h"
#include "platform/ui/Forms.h"
#include "rings/Ringbeholdning.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace tj {

namespace {

// T translates the text, so this is for the fixed messages; texts that are put together elsewhere
// go to msg::MsgBox directly.
void melding(const QString &tekst, int ikon = msg::vbInformation) { msg::MsgBox(T(tekst), ikon); }

}  // namespace

frm_Nye_Ringer::frm_Nye_Ringer(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Nye_Ringer"));
    setWindowTitle(QStringLiteral("Nye ringer i arkivet"));

    Label3 = new QLabel(QStringLiteral("Institusjon:"), this);
    Combo1 = new QComboBox(this);
    Label4 = new QLabel(QStringLiteral("Første ring:"), this);
    Text1 = new Fokusfelt(this);
    Label2 = new QLabel(QStringLiteral("Siste ring:"), this);
    Text2 = new Fokusfelt(this);
    Command3 = new QPushButton(QStringLiteral("100"), this);
    Command4 = new QPushButton(QStringLiteral("500"), this);
    Command5 = new QPushButton(QStringLiteral("1000"), this);
    Label1 = new ui::ClickLabel(QStringLiteral("Ringmerker:"), this);
    Combo2 = new QComboBox(this);
    Command1 = new QPushButton(QStringLiteral("&Lagre serie"), this);
    Command2 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Combo1, "Combo1"},
            {Text1, "Text1"},
            {Text2, "Text2"},
            {Command3, "Command3"},
            {Command4, "Command4"},
            {Command5, "Command5"},
            {Label1, "Label1"},
            {Combo2, "Combo2"},
            {Command1, "Command1"},
            {Command2, "Command2"}});
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5})
        b->setAutoDefault(false);

    auto *g = new QGridLayout;
    g->addWidget(Label3, 0, 0);
    g->addWidget(Combo1, 0, 1);
    g->addWidget(Label4, 1, 0);
    g->addWidget(Text1, 1, 1);
    g->addWidget(Label2, 2, 0);
    g->addWidget(Text2, 2, 1);
    auto *antall = new QHBoxLayout;
    for (QPushButton *b : {Command3, Command4, Command5})
        antall->addWidget(b);
    g->addLayout(antall, 3, 1);
    g->addWidget(Label1, 4, 0);
    g->addWidget(Combo2, 4, 1);
    auto *knapper = Knapperad({Command1, Command2});
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addStretch();
    l->addLayout(knapper);
    resize(420, 260);

    Koble(Command1, &QPushButton::clicked, &frm_Nye_Ringer::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Nye_Ringer::Command2_Click);
    Koble(Command3, &QPushButton::clicked, [this] { BeregnSisteRing(100); });
    Koble(Command4, &QPushButton::clicked, [this] { BeregnSisteRing(500); });
    Koble(Command5, &QPushButton::clicked, [this] { BeregnSisteRing(1000); });
    Koble(Text2, &QLineEdit::textChanged, &frm_Nye_Ringer::Text2_Change);
    connect(Text2, &Fokusfelt::gotFocus, this, [this](Qt::FocusReason r) {
        // Coming back from a message box or another window is not the user entering the field.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            Vakt([this] { Text2_GotFocus(); });
    });
    Koble(Label1, &ui::ClickLabel::clicked, &frm_Nye_Ringer::Label1_Click);
    // Text2_Change enables saving once the last ring holds something other than blanks.
    Command1->setEnabled(false);
    setTabOrder(Combo1, Text1);
    // Tab from the first ring leads to the last-ring field, and entering that field is what brings
    // up the proposal.
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command3);
}

void frm_Nye_Ringer::Form_Load()
{
    QStringList innehavere;
    // The place is looked up in the list built so far, so it is sorted after each insertion.
    // Label1_Click relies on that order when it adds a holder later.
    for (const QString &oppforing : Lisensoppforinger(ProfilensLisenskoder()))
        innehavere.insert(SortertPlass(innehavere, oppforing), oppforing);
    Combo2->addItems(innehavere);
    Combo1->addItems(Ringinstitusjoner());
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(Combo2->count() > 0 ? 0 : -1);
}

void frm_Nye_Ringer::Label1_Click()
{
    const std::optional<QString> valgt = VelgRingmerker(FinnRingmerkerValg{});
    // A cancelled choice and a blank code both end up as an empty string and leave the box alone.
    const QString kode = valgt.value_or(QString()).trimmed();
    if (kode.isEmpty())
        return;
    const QString oppforing = Lisensoppforing(kode);
    // Inserted only when missing, so choosing the same holder twice gives no duplicate. The entry
    // is selected in either case.
    if (!FinnesIKombo(oppforing, Combo2))
        Combo2->insertItem(SortertPlass(Oppforinger(Combo2), oppforing), oppforing);
    Combo2->setCurrentIndex(Combo2->findText(oppforing));
}

void frm_Nye_Ringer::Text2_Change() { Command1->setEnabled(!Text2->text().trimmed().isEmpty()); }

// Runs on each entry into the field, so a last ring typed by hand is replaced by a new proposal
// when the user comes back to it.
void frm_Nye_Ringer::Text2_GotFocus() { BeregnSisteRing(ForslagAntall(Text1->text())); }

// Accepts a first ring of 4 to 10 characters: "123" is refused, "1234" passes. Four or more blanks
// pass the length check and are stopped without a message. When no last ring can be proposed, the
// field keeps its text.
void frm_Nye_Ringer::BeregnSisteRing(int antall)
{
    const QString forste = Text1->text();
    if (forste.size() > 10 || forste.size() < 4) {
        // The focus goes back first, so that closing the message does not re-enter the last-ring field.
        Text1->setFocus();
        melding(forste.size() > 10 ? QStringLiteral("Et ringnummer kan bestå av maksimum 10 tegn")
                                   : QStringLiteral("Et ringnummer må bestå av minst fire siffer"));
        return;
    }
    if (forste.trimmed().isEmpty())
        return;
    // Put in upper case before the proposal is made, so that both ends of the run are written
    // alike.
    Text1->setText(forste.toUpper());
    const QString siste = ForeslaSisteRing(Text1->text(), antall);
    if (siste.isEmpty())
        return;
    Text2->setText(siste);
    // Selects the last two characters for overtyping: with 7 characters the selection starts at 5.
    if (siste.size() >= 4)
        Text2->setSelection(int(siste.size()) - 2, 2);
}

void frm_Nye_Ringer::Command1_Click()
{
    const QString inst = Combo1->currentText().trimmed();
    const QString t1 = Text1->text();
    const QString t2 = Text2->text();

    if (RingMetall(inst, t1) == QLatin1String("Ukjent") &&
        msg::MsgBox(
            T(QStringLiteral("Det er ikke registrert noen metalltype for de angitte ringene. Er du sikker på at "
                             "du har angitt riktig institusjon og ringnummer?")),
            msg::vbYesNo | msg::vbQuestion) == msg::vbNo)
        return;
    const QString innehaver = Combo2->currentText();
    // Both checks run when the list is built, but only the first message is shown. The fields keep
    // their text so the user can correct it, whereas a no to the question below empties them.
    for (const QString &feil : {SjekkNySerie(t1, t2), SjekkRingmerker(innehaver)}) {
        if (!feil.isEmpty()) {
            melding(feil);
            return;
        }
    }
    if (msg::MsgBox(NySerieSporsmal(t1, t2, innehaver), msg::vbYesNo | msg::vbQuestion) == msg::vbNo) {
        Text1->clear();
        Text2->clear();
        return;
    }

    {
        // Held by pointer so that the wait cursor can be removed before a message is shown.
        // Otherwise it goes at the end of the block, also when a step throws.
        auto vent = std::make_unique<ui::Hourglass>();
        // Steg is set ahead of each stage and so tells which one was under way: 10 the stock
        // check, 20 the check for rings already used, 30 the saving.
        Steg = 10;
        if (IBeholdningen(inst, t1, t2)) {
            vent.reset();
            melding(QStringLiteral("Identiske ringer funnet i ringbeholdningen - sjekk opp!"), msg::vbExclamation);
            return;
        }
        Steg = 20;
        // Gives the text to show, empty when no ring in the run is registered as used. Both checks
        // must come before LagreNySerie, as they are what keeps a ring from being entered twice.
        const QString merket = AlleredeMerket(inst, t1, t2);
        if (!merket.isEmpty()) {
            vent.reset();
            msg::MsgBox(merket);
            melding(QStringLiteral("Identiske ringer allerede registrert som merket! Sjekk opp."), msg::vbExclamation);
            return;
        }
        Steg = 30;
        LagreNySerie(inst, t1, t2, innehaver);
        // Reached only when LagreNySerie has returned, so a save that throws leaves the flag as it
        // was and the typed rings in the fields.
        m_lagret = true;
    }
    Text1->clear();
    Text2->clear();
}

void frm_Nye_Ringer::Command2_Click() { close(); }

}  // namespace tj
