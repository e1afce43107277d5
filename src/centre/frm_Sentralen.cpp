/*
 * Builds the task menu and sends each click to a register window, a job or the work list.
 * kommando() wires the buttons so that a click counts only while m_jobb is false. Jobs that report
 * progress go through KjorJobb(), which holds a Jobbvakt and gives the job a Teller; each count
 * comes back to settTeller(), which lets the window handle events in the middle of the job, and
 * that is why the guard is needed. List1 is filled by Command13_Click and Command16_Click, and
 * read by Command8_Click and Command17_Click.
 */
#include "centre/frm_Sentralen.h"

#include "centre/Registre.h"
#include "centre/frm_Dupletter.h"
#include "centre/frm_Koblinger.h"
#include "centre/frm_Merkingsgrupper.h"
#include "centre/frm_Ringmerkere.h"
#include "centre/frm_Sentraler.h"
#include "centre/frm_finnere.h"
#include "centre/ui/Listejobber.h"
#include "centre/ui/Sentraljobber.h"
#include "common/Filer.h"
#include "common/Sortering.h"
#include "common/ui/Listekontroller.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

// An entry of the work list: the list keeps itself in the Norwegian order, so lines added later
// fall in among those already there.
class Listepost : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // The sorted list places its items with this operator, so lines must be added as Listepost; a
    // plain QListWidgetItem brings its own comparison.
    bool operator<(const QListWidgetItem &annen) const override { return NorskFor(text(), annen.text()); }
};

// Unloading waits until Vis() has returned, as the window is in use until then.
template <class W> void visRegister()
{
    ui::Forms::get<W>()->Vis();
    ui::Forms::unload<W>();
}

}  // namespace

// While a job runs: the hourglass, and the menu shut to every other command.
class Jobbvakt {
public:
    // One guard at a time: the flag is a plain bool, so an inner guard would open the menu while
    // the outer job still ran. KjorJobb() sees to this by returning when m_jobb is set.
    explicit Jobbvakt(frm_Sentralen &s) : m_s(s) { m_s.m_jobb = true; }
    // Being a destructor, this also opens the menu again when the job throws.
    ~Jobbvakt() { m_s.m_jobb = false; }
    // A copy would clear the flag when it died, with the job still running.
    Jobbvakt(const Jobbvakt &) = delete;
    Jobbvakt &operator=(const Jobbvakt &) = delete;

private:
    frm_Sentralen &m_s;
    // Lives exactly as long as the guard, so the hourglass covers the whole job.
    ui::Hourglass m_timeglass;
};

frm_Sentralen::frm_Sentralen(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Sentralen"));
    setWindowTitle(QStringLiteral("Admin. rutiner"));

    Frame2 = new QGroupBox(QStringLiteral("Velg oppgave"), this);
    auto knapp = [this](const QString &tekst) {
        auto *b = new QPushButton(tekst, Frame2);
        b->setAutoDefault(false);
        return b;
    };
    Command5 = knapp(QStringLiteral("&Merkingsgrupper"));
    Command6 = knapp(QStringLiteral("R&ingmerkere"));
    Command20 = knapp(QStringLiteral("Lag E-mailliste"));
    Command20->setToolTip(QStringLiteral("Lag liste for merkere og grupper"));
    Command7 = knapp(QStringLiteral("&Sentraler"));
    Command3 = knapp(QStringLiteral("R&eferanser"));
    Command1 = knapp(QStringLiteral("&Manglende merkedata"));
    Command2 = knapp(QStringLiteral("&Kobling merking/gjenfunn"));
    Command13 = knapp(QStringLiteral("List lisenser"));
    Command8 = knapp(QStringLiteral("Generer TBE-fil"));
    Command9 = knapp(QStringLiteral("&Generer Norgestabellen"));
    Command10 = knapp(QStringLiteral("&Lag grupperapport (TBE)"));
    Command11 = knapp(QStringLiteral("L&ag grupperapport (tekst)"));
    Command12 = knapp(QStringLiteral("La&g gjenfunnsrapport"));
    Command14 = knapp(QStringLiteral("Rapporter utenlandssentral"));
    Command15 = knapp(QStringLiteral("Midtpunkt i regioner"));
    Command16 = knapp(QStringLiteral("Eldste fugler"));
    Command19 = knapp(QStringLiteral("EURING fil (gjenfunn)"));
    Command21 = knapp(QStringLiteral("Dublettfjerning"));
    Command4 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Command4->setAutoDefault(false);
    Frame1 = new QGroupBox(this);
    List1 = new QListWidget(Frame1);
    // A click on a line turns it on or off without touching the others, so several can be picked
    // without a modifier key.
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    // Each added line goes straight to its sorted place, so row order is text order and not the
    // order of adding.
    List1->setSortingEnabled(true);
    Command17 = new QPushButton(QStringLiteral("Til fil"), Frame1);
    Command17->setAutoDefault(false);
    Navngi({{Frame2, "Frame2"},       {Command5, "Command5"},   {Command6, "Command6"},   {Command20, "Command20"},
            {Command7, "Command7"},   {Command3, "Command3"},   {Command1, "Command1"},   {Command2, "Command2"},
            {Command13, "Command13"}, {Command8, "Command8"},   {Command9, "Command9"},   {Command10, "Command10"},
            {Command11, "Command11"}, {Command12, "Command12"}, {Command14, "Command14"}, {Command15, "Command15"},
            {Command16, "Command16"}, {Command19, "Command19"}, {Command21, "Command21"}, {Command4, "Command4"},
            {Frame1, "Frame1"},       {List1, "List1"},         {Command17, "Command17"}});

    auto *oppgaver = new QVBoxLayout(Frame2);
    for (QPushButton *b :
         {Command5, Command6, Command20, Command7, Command3, Command1, Command2, Command13, Command8, Command9,
          Command10, Command11, Command12, Command14, Command15, Command16, Command19, Command21})
        oppgaver->addWidget(b);
    auto *venstre = new QVBoxLayout;
    venstre->addWidget(Frame2);
    venstre->addStretch();
    venstre->addWidget(Command4);
    auto *liste = new QVBoxLayout(Frame1);
    liste->addWidget(List1, 1);
    auto *tilFil = new QHBoxLayout;
    tilFil->addStretch();
    tilFil->addWidget(Command17);
    liste->addLayout(tilFil);
    auto *l = new QHBoxLayout(this);
    l->addLayout(venstre);
    l->addWidget(Frame1, 1);
    resize(720, 620);

    // Built by later work; until then they stand disabled. The national table is made by a
    // program of its own and its button is never enabled.
    for (QPushButton *b : {Command1, Command9, Command14})
        b->setEnabled(false);

    kommando(Command5, &frm_Sentralen::Command5_Click);
    kommando(Command6, &frm_Sentralen::Command6_Click);
    kommando(Command7, &frm_Sentralen::Command7_Click);
    kommando(Command2, &frm_Sentralen::Command2_Click);
    kommando(Command3, &frm_Sentralen::Command3_Click);
    kommando(Command13, &frm_Sentralen::Command13_Click);
    kommando(Command8, &frm_Sentralen::Command8_Click);
    kommando(Command10, &frm_Sentralen::Command10_Click);
    kommando(Command12, &frm_Sentralen::Command12_Click);
    kommando(Command15, &frm_Sentralen::Command15_Click);
    kommando(Command21, &frm_Sentralen::Command21_Click);
    kommando(Command11, &frm_Sentralen::Command11_Click);
    kommando(Command16, &frm_Sentralen::Command16_Click);
    kommando(Command19, &frm_Sentralen::Command19_Click);
    kommando(Command20, &frm_Sentralen::Command20_Click);
    kommando(Command4, &frm_Sentralen::Command4_Click);
    kommando(Command17, &frm_Sentralen::Command17_Click);
}

// The flag is tested at the moment of the click, and the buttons are not greyed out during a job.
// A click that comes while one runs is dropped, not saved for later.
void frm_Sentralen::kommando(QPushButton *knapp, void (frm_Sentralen::*handler)())
{
    Koble(knapp, &QPushButton::clicked, [this, handler] {
        if (!m_jobb)
            (this->*handler)();
    });
}

void frm_Sentralen::KjorJobb(QPushButton *knapp, bool tilbakestill, const std::function<void(const Teller &)> &jobb)
{
    // kommando() already stops clicks; this covers a direct call made while a job runs.
    if (m_jobb)
        return;
    // The caption comes back also when the job fails.
    struct Tilbake {
        QPushButton *knapp;
        QString tekst;
        bool tilbakestill;
        // The caption is read before the job starts. For a job that ends on 250, Command10
        // (`tilbakestill` true) goes back to its own text, while Command8 (false) is left showing
        // "250".
        ~Tilbake()
        {
            if (tilbakestill)
                knapp->setText(tekst);
        }
    } tilbake{knapp, knapp->text(), tilbakestill};
    // Declared after `tilbake` and so destroyed before it: the menu opens first, then the caption
    // returns.
    Jobbvakt vakt(*this);
    // The job runs to its end inside this call, so callers may pass lambdas that capture their
    // locals by reference.
    jobb([this, knapp](int antall) { settTeller(knapp, antall); });
}

void frm_Sentralen::settTeller(QPushButton *knapp, int antall)
{
    // Set before the events are handled, so that the new count can be painted in the same round.
    knapp->setText(QString::number(antall));
    // The guard keeps every other command out while the window takes its events.
    ui::DoEvents();
}

// Esc comes here without a close event, so this test is needed beside the one in closeEvent().
// Closing must wait because the job still writes to a button of this window.
void frm_Sentralen::reject()
{
    if (!m_jobb)
        Skjema::reject();
}

// Takes the close box and the close() from Command4_Click.
void frm_Sentralen::closeEvent(QCloseEvent *e)
{
    if (m_jobb) {
        e->ignore();
        return;
    }
    Skjema::closeEvent(e);
}

void frm_Sentralen::Command5_Click() { visRegister<frm_Merkingsgrupper>(); }

void frm_Sentralen::Command6_Click() { visRegister<frm_Ringmerkere>(); }

void frm_Sentralen::Command7_Click() { visRegister<frm_Sentraler>(); }

void frm_Sentralen::Command2_Click() { visRegister<frm_Koblinger>(); }
void frm_Sentralen::Command3_Click() { visRegister<frm_finnere>(); }

void frm_Sentralen::Command13_Click()
{
    // Clears whatever the list held, lines from Command16_Click included.
    List1->clear();
    Steg = 10;
    for (const Lisensoppforing &l : LesLisensliste()) {
        auto *post = new Listepost(l.tekst);
        // The code travels with the line but is not shown; Command8_Click passes on the text.
        post->setData(Qt::UserRole, l.kode);
        List1->addItem(post);
    }
}

void frm_Sentralen::Command8_Click()
{
    QStringList valgte;  // in list order, as the job names its files after the last one
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected())
            valgte << List1->item(i)->text();
    // The selection is copied before the job starts and captured by value. List1 still takes
    // clicks while the job lets events through, and those must not alter what the job works on.
    // With nothing selected the job gets an empty list.
    KjorJobb(Command8, false, [this, valgte](const Teller &teller) { KjorLisensfiler(this, valgte, teller); });
}

void frm_Sentralen::Command10_Click()
{
    KjorJobb(Command10, true, [this](const Teller &teller) { KjorGruppefiler(this, teller); });
}

void frm_Sentralen::Command12_Click()
{
    KjorJobb(Command12, false, [this](const Teller &teller) { KjorGjenfunnsrapport(this, teller); });
}

// Shown and enabled, and a click does nothing.
void frm_Sentralen::Command15_Click() {}

// The menu's own pointer shows the hourglass while the duplicate lists are open.
void frm_Sentralen::Command21_Click()
{
    setCursor(Qt::WaitCursor);
    visRegister<frm_Dupletter>();
    unsetCursor();
}

void frm_Sentralen::Command11_Click()
{
    // Asked before KjorJobb(), so a "no" leaves the caption untouched and shows no hourglass.
    if (!SporGrupperapport())
        return;
    Tabellrapport r;
    // Filled by reference, as the job is over when KjorJobb() returns. The report is shown only
    // then, with the hourglass gone, the caption back and the menu open; if the job throws, it is
    // not shown.
    KjorJobb(Command11, true, [&r](const Teller &teller) { r = LagAretsGrupperapport(teller); });
    VisGrupperapport(r);
}

void frm_Sentralen::Command16_Click()
{
    KjorJobb(Command16, false, [this](const Teller &teller) {
        // The list is not cleared first: the job hands over its lines one by one, and they are
        // sorted in among those already there.
        KjorEldsteFugler([this](const QString &linje) { List1->addItem(new Listepost(linje)); }, teller);
    });
}

void frm_Sentralen::Command19_Click()
{
    if (SporEuringfil())
        KjorJobb(Command19, false, [](const Teller &teller) { KjorEuringfil(teller); });
}

void frm_Sentralen::Command20_Click() { KjorEpostliste(); }

void frm_Sentralen::Command4_Click() { close(); }

void frm_Sentralen::Command17_Click()
{
    if (List1->count() == 0) {
        msg::MsgBox(QStringLiteral("No lines to print."), msg::vbInformation);
        return;
    }
    const QString fil = msg::SaveFileName(QString(), QString(), QStringLiteral("*.TXT-filer (*.txt)"));
    // An empty name means that the file dialog was cancelled.
    if (fil.isEmpty())
        return;
    // A file that cannot be written gives the standard message; the lines before it stay.
    Steg = 10;
    for (const QString &linje : Oppforinger(List1))
        LeggLinjeTilFil(fil, linje);
}

}  // namespace tj
