/*
 * Lets the user build a search expression by clicking, runs it and passes the selection found on
 * to other windows. The expression and the rules for what may come next live in m_bygger: the
 * slots that build it change m_bygger and then call Oppdater, which copies its state to the
 * controls. Command10_Click translates the finished expression, reads the selection and keeps it
 * in m_utvalg with its two parts, from where the display, report and group editing buttons take
 * it. Form_Load reads the saved searches, and Command13_Click offers to save the new ones before
 * the window closes.
 */
#include "toolbox/frm_Verktoyboks.h"

#include "common/Oversett.h"
#include "common/Sortering.h"
#include "common/Utvalg.h"
#include "common/ui/Kontrollbygger.h"
#include "common/ui/Listekontroller.h"
#include "exchange/GisEksport.h"
#include "platform/db/Connection.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "reports/Statistikk.h"
#include "reports/frm_Display.h"
#include "reports/frm_Rapport.h"
#include "toolbox/Lagredesok.h"
#include "toolbox/Verdilister.h"
#include "toolbox/frm_GruppeEditering.h"
#include "toolbox/frm_Merkedata_Eksport.h"
#include "toolbox/frm_Sokevariabel.h"
#include "toolbox/frm_TabellOppdatering.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tj {

frm_Verktoyboks::frm_Verktoyboks(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Verktøyboks"));
    setWindowTitle(QStringLiteral("Verktøykasse for Tjeldbok"));
    const ui::Kontrollbygger bygger(this);

    Frame2 = new QGroupBox(QStringLiteral("Parametere"), this);
    List1 = new QListWidget(Frame2);
    (new QVBoxLayout(Frame2))->addWidget(List1);

    Frame3 = new QGroupBox(QStringLiteral("Operatorer"), this);
    auto *ops = new QGridLayout(Frame3);
    const QStringList tekster{QStringLiteral("= "), QStringLiteral("<>"), QStringLiteral(">"),
                              QStringLiteral(">="), QStringLiteral("<"),  QStringLiteral("<=")};
    // The index of the text is what Command1_Click hands to m_bygger.Operator, so the order of the
    // texts is part of the contract: ">=" is 3 and lands in row 1, column 1. Moving a text changes
    // which operator its button gives.
    for (int i = 0; i < tekster.size(); ++i) {
        auto *b = bygger.knapp(tekster[i], Frame3);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        ops->addWidget(b, i / 2, i % 2);
        Command1 << b;
        Koble(b, &QPushButton::clicked, [this, i] { Command1_Click(i); });
    }
    Frame9 = new QGroupBox(QStringLiteral("Parenteser"), this);
    auto *par = new QHBoxLayout(Frame9);
    Command14 = bygger.knapp(QStringLiteral("("), Frame9);
    Command22 = bygger.knapp(QStringLiteral(")"), Frame9);
    par->addWidget(Command14);
    par->addWidget(Command22);
    Command18 = bygger.knapp(QStringLiteral("< ---"), this);

    Frame4 = new QGroupBox(QStringLiteral("Registrerte verdier"), this);
    auto *verdier = new QVBoxLayout(Frame4);
    List2 = new QListWidget(Frame4);
    Command9 = bygger.knapp(QStringLiteral("ikke"), Frame4);
    Command9->setVisible(false);
    Command9->setEnabled(false);
    verdier->addWidget(List2);
    verdier->addWidget(Command9);

    Frame6 = new QGroupBox(QStringLiteral("Søk blant"), this);
    auto *blant = new QVBoxLayout(Frame6);
    Check1 = new QCheckBox(QStringLiteral("Merkinger"), Frame6);
    Check2 = new QCheckBox(QStringLiteral("Kontroller"), Frame6);
    Check3 = new QCheckBox(QStringLiteral("Gjenfunn"), Frame6);
    for (auto *c : {Check1, Check2, Check3}) {
        c->setChecked(true);
        blant->addWidget(c);
    }
    Check4 = new QCheckBox(QStringLiteral("Vis alle EURING verdier"), this);
    Frame7 = new QGroupBox(QStringLiteral("Bindeord"), this);
    auto *bind = new QHBoxLayout(Frame7);
    Command7 = bygger.knapp(QStringLiteral("&og"), Frame7);
    Command8 = bygger.knapp(QStringLiteral("&eller"), Frame7);
    bind->addWidget(Command7);
    bind->addWidget(Command8);
    Command11 = bygger.knapp(QStringLiteral("Legg til utvalg"), this);
    Command12 = bygger.knapp(QStringLiteral("Trekk fra utvalg"), this);
    for (auto *b : {Command11, Command12}) {
        b->setVisible(false);
        b->setEnabled(false);
    }

    Frame5 = new QGroupBox(QStringLiteral("Søkeuttrykk"), this);
    Text1 = new QPlainTextEdit(Frame5);
    Text1->setReadOnly(true);
    // The expression is shown here but not edited. Its text comes from m_bygger through Oppdater,
    // so the two cannot drift apart by typing.
    Text1->setEnabled(false);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFixedHeight(70);
    (new QVBoxLayout(Frame5))->addWidget(Text1);

    Command19 = bygger.knapp(QStringLiteral("Antall funnet: 0"), this);
    Command10 = bygger.knapp(QStringLiteral("&Søk"), this);
    Command17 = bygger.knapp(QStringLiteral("&Nullstill"), this);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(false);
    Combo1->setMinimumWidth(260);
    Command15 = bygger.knapp(QStringLiteral("Rapportformater"), this);
    Command16 = bygger.knapp(QStringLiteral("Statistikk"), this);
    Command20 = bygger.knapp(QStringLiteral("&UtvalgsEditering"), this);
    Command21 = bygger.knapp(QStringLiteral("TabellOpprydding"), this);
    Command21->setToolTip(QStringLiteral("Erstatt uriktige tegn i lokalitetsnavn (Æ, Ø og Å)"));
    Command23 = bygger.knapp(QStringLiteral("Dagens loggfil"), this);
    Command13 = bygger.knapp(QStringLiteral("&Avslutt"), this);

    Navngi({{Frame2, "Frame2"},       {List1, "List1"},         {Frame3, "Frame3"},       {Frame9, "Frame9"},
            {Command14, "Command14"}, {Command22, "Command22"}, {Command18, "Command18"}, {Frame4, "Frame4"},
            {List2, "List2"},         {Command9, "Command9"},   {Frame6, "Frame6"},       {Check1, "Check1"},
            {Check2, "Check2"},       {Check3, "Check3"},       {Check4, "Check4"},       {Frame7, "Frame7"},
            {Command7, "Command7"},   {Command8, "Command8"},   {Command11, "Command11"}, {Command12, "Command12"},
            {Frame5, "Frame5"},       {Text1, "Text1"},         {Command19, "Command19"}, {Command10, "Command10"},
            {Command17, "Command17"}, {Combo1, "Combo1"},       {Command15, "Command15"}, {Command16, "Command16"},
            {Command20, "Command20"}, {Command21, "Command21"}, {Command23, "Command23"}, {Command13, "Command13"}});

    auto *midt = new QVBoxLayout;
    midt->addWidget(Frame3);
    midt->addWidget(Frame9);
    midt->addWidget(Command18);
    midt->addStretch();
    auto *hoyre = new QVBoxLayout;
    hoyre->addWidget(Frame6);
    hoyre->addWidget(Check4);
    hoyre->addWidget(Frame7);
    hoyre->addStretch();
    auto *ovre = new QHBoxLayout;
    ovre->addWidget(Frame2, 3);
    ovre->addLayout(midt, 2);
    ovre->addWidget(Frame4, 4);
    ovre->addLayout(hoyre, 2);
    auto *sokerad = new QHBoxLayout;
    sokerad->addWidget(Command19);
    sokerad->addWidget(Command10);
    sokerad->addWidget(Command17);
    sokerad->addWidget(Combo1, 1);
    auto *nedre = new QHBoxLayout;
    for (auto *b : {Command15, Command16, Command20, Command21, Command23, Command13})
        nedre->addWidget(b);
    auto *v = new QVBoxLayout(this);
    v->addLayout(ovre, 1);
    v->addWidget(Frame5);
    v->addLayout(sokerad);
    v->addLayout(nedre);
    resize(900, 560);

    Koble(List1, &QListWidget::itemClicked, &frm_Verktoyboks::List1_Click);
    Koble(List2, &QListWidget::itemClicked, &frm_Verktoyboks::List2_Click);
    // List2_Click takes the first click of the pair, so the value has been handed to m_bygger
    // before the double click starts the search.
    Koble(List2, &QListWidget::itemDoubleClicked, &frm_Verktoyboks::Command10_Click);
    Koble(Check4, &QCheckBox::clicked, &frm_Verktoyboks::Check4_Click);
    Koble(Command7, &QPushButton::clicked, &frm_Verktoyboks::Command7_Click);
    Koble(Command8, &QPushButton::clicked, &frm_Verktoyboks::Command8_Click);
    Koble(Command9, &QPushButton::clicked, &frm_Verktoyboks::Command9_Click);
    Koble(Command14, &QPushButton::clicked, &frm_Verktoyboks::Command14_Click);
    Koble(Command22, &QPushButton::clicked, &frm_Verktoyboks::Command22_Click);
    Koble(Command18, &QPushButton::clicked, &frm_Verktoyboks::Command18_Click);
    Koble(Command17, &QPushButton::clicked, &frm_Verktoyboks::Command17_Click);
    Koble(Command10, &QPushButton::clicked, &frm_Verktoyboks::Command10_Click);
    // activated comes only when the user picks an entry, even the same one again, and not when
    // Oppdater refills the box.
    Koble(Combo1, &QComboBox::activated, &frm_Verktoyboks::Combo1_Click);
    Koble(Command19, &QPushButton::clicked, &frm_Verktoyboks::Command19_Click);
    Koble(Command15, &QPushButton::clicked, &frm_Verktoyboks::Command15_Click);
    Koble(Command16, &QPushButton::clicked, &frm_Verktoyboks::Command16_Click);
    Koble(Command20, &QPushButton::clicked, &frm_Verktoyboks::Command20_Click);
    Koble(Command21, &QPushButton::clicked, &frm_Verktoyboks::Command21_Click);
    Koble(Command23, &QPushButton::clicked, &frm_Verktoyboks::Command23_Click);
    Koble(Command13, &QPushButton::clicked, &frm_Verktoyboks::Command13_Click);
}

void frm_Verktoyboks::Form_Load()
{
    QStringList navn;
    // The names are sorted after they are turned into their shown form, so the list is in order as
    // the user reads it. m_bygger gets the same texts as List1, and VelgIParameterlisten depends
    // on exact matches with them.
    for (const QString &n : Parameternavn())
        navn << VistParameter(n);
    NorskSorter(navn);
    List1->addItems(navn);
    m_bygger.parametere = navn;
    Søketabell = QStringLiteral("Ringingdata");
    // The two parts start as empty selections. m_utvalg is not set here, and the slots that use it
    // test it for null, which covers the time before the first search.
    m_merkinger = m_gjenfunn = TomtUtvalg();
    NullstillUtvalgsdeler();
    const Lagredesok lagrede = LesLagredesok(Sokekriteriefil());
    m_bygger.lagrede = lagrede.linjer;
    SorterLagredesok(m_bygger.lagrede);
    // m_bygger is told whether there are saved searches to offer: the file must exist and have
    // been read without an error.
    m_bygger.Apne(lagrede.finnes && lagrede.feil.isEmpty());
    // The constructor ticked all three boxes. At the centre they start unticked, so the user has
    // to choose what to search among.
    if (erSentralen())
        for (auto *c : {Check1, Check2, Check3})
            c->setChecked(false);
    // Backspace anywhere in the window takes the last element back.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    Oppdater();
    // Shown last, when the window already has its lists and state, so a failed read costs the
    // saved searches and nothing else.
    if (!lagrede.feil.isEmpty())
        msg::MsgBox(lagrede.feil, msg::vbExclamation);
}

// Form_Load installs this filter once, on the controls that exist then. A dialog opened later,
// such as the one for a typed value, does not get it and keeps Backspace for its own text.
bool frm_Verktoyboks::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Backspace) {
        Vakt([this] { Command18_Click(); });
        // The key must stop here. A key that a control leaves unused goes on to its parent, which
        // may carry the same filter, and one press would then take back more than one element.
        return true;
    }
    return Skjema::eventFilter(o, e);
}

// Copies the state of m_bygger to the controls, and never the other way. It can be called at any
// time and as often as needed, and a slot that changes m_bygger must call it, or the window shows
// the old state.
void frm_Verktoyboks::Oppdater()
{
    const Sokebygger &b = m_bygger;
    // Setting the text moves the cursor and the scroll position back to the start, so an unchanged
    // text is left alone.
    if (Text1->toPlainText() != b.tekst)
        Text1->setPlainText(b.tekst);
    Frame2->setEnabled(b.rammer.parametere);
    Frame3->setEnabled(b.rammer.operatorer);
    Frame4->setEnabled(b.rammer.verdier);
    Frame7->setEnabled(b.rammer.bindeord);
    Frame9->setEnabled(b.rammer.parenteser);
    Command14->setText(b.parenteser.start);
    Command22->setText(b.parenteser.slutt);
    {
        // Refilling the box changes its current index several times. The blocker keeps those
        // changes from reaching anyone as signals.
        const QSignalBlocker blokk(Combo1);
        Combo1->clear();
        Combo1->addItems(b.lagrede);
        // Adding entries to an empty box makes the first one current. With -1 none looks chosen,
        // whatever was picked before.
        Combo1->setCurrentIndex(-1);
    }
    Combo1->setEnabled(b.rammer.lagrede);
    // The list is refilled only when its entries differ, which keeps the current row and the
    // scroll position through the many calls. The cheap comparison of the counts comes first.
    if (List2->count() != b.verdiliste.size() || Oppforinger(List2) != b.verdiliste) {
        List2->clear();
        List2->addItems(b.verdiliste);
    }
    // These four buttons work on a selection, so they follow resultat and not the frames of the
    // expression.
    for (auto *k : {Command19, Command15, Command16, Command20})
        k->setEnabled(b.resultat);
    // The colour goes back to normal only when m_treff is false too. After a search with hits it
    // stays, even while the buttons are disabled.
    if (!b.resultat && !m_treff)
        ui::setStateColour(Command19, ui::State::Normal);
}

// Selects a parameter as if the user had clicked it. A name that is not in the list changes
// nothing.
void frm_Verktoyboks::VelgIParameterlisten(const QString &vist)
{
    const auto treff = List1->findItems(vist, Qt::MatchExactly);
    if (treff.isEmpty())
        return;
    List1->setCurrentItem(treff.first());
    // setCurrentItem does not send itemClicked, so the slot has to be called here.
    List1_Click();
}

// Runs on a click, when Check4 changes and when an undo leads back to a parameter. It hands the
// parameter to m_bygger each time, so it may only be called where a parameter can be chosen.
void frm_Verktoyboks::List1_Click()
{
    if (!List1->currentItem())
        return;
    ui::Hourglass vent;
    m_bygger.VelgParameter(List1->currentItem()->text());
    // The choice is shown before the values are fetched, since the fetch may take time or stop for
    // a question. The second call below brings in the values.
    Oppdater();
    Steg = 10;
    // The question is passed along as a function, so Verdiliste decides whether it is asked at
    // all.
    m_bygger.SettVerdiliste(Verdiliste(m_bygger.NorskParameter(), BrukKodetabeller(Check4->isChecked()), [] {
        return msg::MsgBox(T(QStringLiteral("Kun et begrenset utvalg?")), msg::vbYesNo | msg::vbQuestion) == msg::vbYes;
    }));
    Oppdater();
}

void frm_Verktoyboks::List2_Click()
{
    if (!List2->currentItem())
        return;
    // As with the value list, the question about subspecies is a function that VelgVerdi may call.
    // The window is brought up to date whatever the outcome, also after the message about a
    // missing code.
    const Verdivalg valg = m_bygger.VelgVerdi(List2->currentItem()->text(), [] {
        return msg::MsgBox(T(QStringLiteral("Vil du inkludere alle underarter?")), msg::vbYesNo | msg::vbQuestion) ==
               msg::vbYes;
    });
    if (valg == Verdivalg::UtenKode)
        msg::MsgBox(QStringLiteral("Ingen kode angitt!"), msg::vbExclamation);
    Oppdater();
}

void frm_Verktoyboks::Check4_Click()
{
    // The value list depends on this box and is fetched again for the current parameter.
    // List1_Click also passes the parameter to m_bygger, so this is done only while the expression
    // is open for a parameter.
    if (List1->currentItem() && Frame2->isEnabled())
        List1_Click();
}

void frm_Verktoyboks::Command1_Click(int index)
{
    // A true result means that the value is to be typed. Oppdater comes before the dialog so that
    // the operator is already visible in the expression while the user answers.
    const bool skrives = m_bygger.Operator(index);
    Oppdater();
    if (skrives)
        LeggTilFritekstverdi();
}

// Asks for the value that follows the operator. An empty or cancelled answer and a value that
// Skrevetverdi refuses both end in Command18_Click, which takes the last element back so the
// expression is not left waiting for a value.
void frm_Verktoyboks::LeggTilFritekstverdi()
{
    const QString vist = List1->currentItem() ? List1->currentItem()->text() : QString();
    const QString v = HentSøkeverdi(vist, this);
    if (v.isEmpty()) {
        Command18_Click();
        return;
    }
    QString feil;
    // The dialog was given the parameter as shown, while the check here takes its Norwegian name
    // from m_bygger.
    const QString tekst = Skrevetverdi(m_bygger.NorskParameter(), v, &feil);
    if (!feil.isEmpty()) {
        msg::MsgBox(feil, msg::vbExclamation);
        Command18_Click();
        return;
    }
    m_bygger.LeggTilSkrevetVerdi(tekst);
    Oppdater();
}

void frm_Verktoyboks::Command7_Click()
{
    // The word goes in as translated, in the language the user sees. Command8_Click and
    // Command9_Click do the same.
    m_bygger.Bindeord(T(QStringLiteral("og")));
    Oppdater();
}

void frm_Verktoyboks::Command8_Click()
{
    m_bygger.Bindeord(T(QStringLiteral("eller")));
    Oppdater();
}

void frm_Verktoyboks::Command9_Click()
{
    m_bygger.Bindeord(T(QStringLiteral("ikke")));
    Oppdater();
}

void frm_Verktoyboks::Command14_Click()
{
    // A false result means that the parenthesis was refused, and the beep tells the user so. The
    // closing one below works alike.
    if (!m_bygger.Startparentes())
        QApplication::beep();
    Oppdater();
}

void frm_Verktoyboks::Command22_Click()
{
    if (!m_bygger.Sluttparentes())
        QApplication::beep();
    Oppdater();
}

void frm_Verktoyboks::Command18_Click()
{
    // Angre returns a name when the step back leads to a parameter that has to be chosen again. It
    // is then selected in the list, which fetches its values anew and may repeat the question
    // about a limited set.
    const QString parameter = m_bygger.Angre();
    Oppdater();
    if (!parameter.isEmpty())
        VelgIParameterlisten(parameter);
}

void frm_Verktoyboks::Command17_Click()
{
    // Only m_bygger is reset here. m_utvalg and m_treff keep what the last search gave.
    m_bygger.Nullstill();
    Oppdater();
}

// Checks, translates and runs the expression. Each step that fails shows its message and returns
// before m_utvalg is touched, so the previous selection lasts until a new one has been read in
// full.
void frm_Verktoyboks::Command10_Click()
{
    const QString uttrykk = m_bygger.tekst;
    if (!SlutterSomSok(uttrykk)) {
        msg::MsgBox(T(QStringLiteral("Ugyldig søkestreng!")), msg::vbInformation);
        return;
    }
    // This happens before the translation, so what DelSøkeuttrykk puts into the list of searches
    // is in Combo1 even if the search is refused afterwards. The list is sorted again before it is
    // shown.
    DelSøkeuttrykk(uttrykk, m_bygger.lagrede);
    SorterLagredesok(m_bygger.lagrede);
    Oppdater();
    const Sokeoversettelse o = OversettSok(uttrykk, Check1->isChecked(), Check2->isChecked(), Check3->isChecked());
    if (!o.ok) {
        msg::MsgBox(o.melding, o.ikon);
        return;
    }
    Utvalgsref utvalg;
    {
        ui::Hourglass vent;
        // Lets the window repaint before the read, which holds the event loop until it is done.
        QCoreApplication::processEvents();
        try {
            utvalg = LesUtvalg(o.utvalg);
        } catch (const db::DbError &e) {
            // The selection stays as it was.
            msg::MsgBox(T(QStringLiteral("Databasen avviste søket:")) + QLatin1Char(' ') + e.description(),
                        msg::vbExclamation);
            return;
        }
    }
    // A search without hits replaces the selection too: m_utvalg is then set but holds no ids. A
    // test for null therefore says only that no search has been read, and it is resultat that
    // keeps the buttons off.
    m_utvalg = utvalg;
    DelUtvalg(utvalg, m_merkinger, m_gjenfunn);
    PubliserUtvalg(utvalg);
    const qsizetype n = utvalg->ider.size();
    Command19->setText(T(QStringLiteral("Antall forekomster:")) + QLatin1Char(' ') + QString::number(n));
    // Both flags are set together because Oppdater reads both. With 5 hits the buttons come on and
    // the count is coloured as open; with 0 they go off and the colour is normal.
    m_treff = n > 0;
    m_bygger.resultat = m_treff;
    if (!m_treff)
        msg::MsgBox(T(QStringLiteral("Ingen poster oppfyller søkekriteriene.")), msg::vbInformation);
    ui::setStateColour(Command19, m_treff ? ui::State::Open : ui::State::Normal);
    Oppdater();
}

void frm_Verktoyboks::Combo1_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    // Oppdater sets the box back to no choice afterwards, so the same search can be picked again
    // for another place in the expression.
    m_bygger.LagretTerm(Combo1->currentText());
    Oppdater();
}

void frm_Verktoyboks::Command19_Click()
{
    if (m_utvalg)
        VisPoster(this, m_utvalg->ider, 0);
}

void frm_Verktoyboks::Command15_Click()
{
    if (!m_utvalg)
        return;
    // The menu reads the selection by species and date; the centre may keep the search's order.
    QString rekkefolge = QLatin1String(ArtsRekkefolge);
    // The question is asked only at the centre, since erSentralen() is tested first. Any answer
    // but yes gives the other order.
    if (erSentralen() && msg::MsgBox(T(QStringLiteral("Vil du sortere lista etter artsnummer?")),
                                     msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        rekkefolge = QLatin1String(GisRekkefolge);
    // The window lives on the stack and is gone when this slot ends, so Vis() has to last until
    // the user is done with it.
    frm_Merkedata_Eksport m(m_utvalg, m_merkinger, m_gjenfunn, rekkefolge, this);
    m.Vis();
}

void frm_Verktoyboks::Command16_Click() { msg::MsgBox(T(QStringLiteral("Under utarbeiding.")), msg::vbInformation); }

void frm_Verktoyboks::Command20_Click()
{
    if (!m_utvalg)
        return;
    frm_GruppeEditering g(m_utvalg, this);
    g.Vis();
    // Fjernet() is read after Vis(), when the editing is over. If nothing was removed, the count
    // and the buttons stay as they are.
    if (!g.Fjernet())
        return;
    // The selection's rows are gone: the result buttons go back to none found.
    Command19->setText(T(QStringLiteral("Antall forekomster:")) + QStringLiteral(" 0"));
    // Both flags must go: resultat turns the buttons off in Oppdater, and a true m_treff would
    // stand for hits that no longer exist.
    m_treff = false;
    m_bygger.resultat = false;
    ui::setStateColour(Command19, ui::State::Normal);
    Oppdater();
}

void frm_Verktoyboks::Command21_Click()
{
    frm_TabellOppdatering t(this);
    t.Vis();
}

void frm_Verktoyboks::Command23_Click()
{
    ui::Hourglass vent;
    VisDagensLoggfil();
}

// Closes the window after offering to save the searches that are not in the file. A file that
// cannot be read, a no to the question or nothing new still lets it close, while a failed save
// keeps it open.
void frm_Verktoyboks::Command13_Click()
{
    if (!m_bygger.lagrede.isEmpty()) {
        const QString fil = Sokekriteriefil();
        // The file is read again, so the comparison is with what it holds now and not with what
        // Form_Load found.
        const Lagredesok lagret = LesLagredesok(fil);
        if (!lagret.feil.isEmpty()) {
            msg::MsgBox(lagret.feil, msg::vbExclamation);
        } else {
            const QStringList nye = NyeSok(m_bygger.lagrede, lagret.linjer);
            if (!nye.isEmpty() && msg::MsgBox(T(QStringLiteral("Vil du lagre de nye søkene?")),
                                              msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
                const QString feil = LagreNyeSok(fil, nye);
                if (!feil.isEmpty()) {
                    msg::MsgBox(feil, msg::vbExclamation);
                    // Returning before accept() keeps the searches in the window, so the user can
                    // try to close and save again.
                    return;
                }
            }
        }
    }
    accept();
}

}  // namespace tj
