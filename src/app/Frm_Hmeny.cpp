/*
 * Builds the program's main window, runs the start-up when it loads, and opens the task windows
 * from its buttons. The constructor only creates and connects controls; Form_Load then sets the
 * start values, opens the databases, restores language and profile, upgrades and counts. After
 * that the click handlers do the work, most of them by showing another window or running a job and
 * passing its outcome to VisUtfall. Language, profile and station live in globals such as Spraak,
 * AktivProfil and AktivGruppe. The flag m_startet separates start-up from use, and m_opptatt keeps
 * other commands out while a report runs.
 */
#include "app/Frm_Hmeny.h"

#include "app/Oppdatering.h"
#include "app/Oppstart.h"
#include "app/Profil.h"
#include "app/Sentralen.h"
#include "app/Tellere.h"
#include "app/frmAbout.h"
#include "app/frm_Oppdateringer.h"
#include "app/frm_Profil.h"
#include "centre/frm_DodeFugler.h"
#include "centre/frm_FinnerInformasjon.h"
#include "centre/frm_Sentralen.h"
#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oppgrader.h"
#include "common/Oversett.h"
#include "common/QtOversettelse.h"
#include "common/Sending.h"
#include "common/frm_VelgAvsender.h"
#include "common/ui/Apnere.h"
#include "common/ui/Kontrollbygger.h"
#include "common/ui/OversettSkjema.h"
#include "common/ui/VisUtfall.h"
#include "devjobs/Utviklerknapper.h"
#include "devjobs/frm_Vedlikehold.h"
#include "entry/Frm_Merkedata.h"
#include "exchange/Rapportering.h"
#include "exchange/frm_Import_Eksport.h"
#include "marks/frm_Biometri2.h"
#include "places/frm_Lokaliteter.h"
#include "places/frm_Lokalitetskontroll.h"
#include "places/frm_Retning_Avstand.h"
#include "platform/msg/Dialogs.h"
#include "platform/sys/Tilkobling.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Display.h"
#include "reports/frm_Hurtigmeny.h"
#include "reports/frm_Rapport.h"
#include "reports/frm_Statistikk.h"
#include "rings/Frm_Ringbeholdning.h"
#include "station/Frm_Merkedata_Stasjon.h"
#include "station/Stasjonsdata.h"
#include "station/frm_Stasjonsdata.h"
#include "toolbox/frm_Verktoyboks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

namespace {

// Loads and shows a window modally, also one that does not derive from the window base yet.
template <class W> int visModalt(W *w)
{
    // The choice is made at compile time, and the branch not taken is never instantiated, so W
    // needs only one of the two methods.
    if constexpr (requires { w->Vis(); })
        return w->Vis();
    else
        return w->exec();
}

// A task window shown modally under the hourglass, unloaded when it closes.
template <class W> void visOppgavevindu(QWidget *hoved, const std::function<void(W &)> &forbered = {})
{
    // The order matters: the window is fetched, prepared by `forbered` while still hidden, shown
    // until the user closes it, and only then unloaded. `w` must not be used after the unload.
    hoved->setCursor(Qt::WaitCursor);
    W *w = ui::Forms::get<W>();
    if (forbered)
        forbered(*w);
    visModalt(w);
    ui::Forms::unload<W>();
    hoved->unsetCursor();
}

}  // namespace

// Every caption is set in Norwegian here, whatever language is stored, because the end of the
// constructor records these texts as the source for translation. No database is touched; the
// counter labels stay without text until TellOpp runs.
Frm_Hmeny::Frm_Hmeny()
{
    setObjectName(QStringLiteral("Frm_Hmeny"));
    setWindowTitle(QStringLiteral("Tjeldbok"));
    auto *central = new QWidget(this);
    setCentralWidget(central);

    Image1 = new ui::ClickLabel(QStringLiteral("Tjeldbok"), central);
    Image1->setObjectName(QStringLiteral("Image1"));
    QFont lf = Image1->font();
    lf.setPointSizeF(lf.pointSizeF() * 2.2);
    lf.setBold(true);
    Image1->setFont(lf);
    Image1->setStyleSheet(QStringLiteral("color: #1b3a5c; padding: 6px;"));
    Image1->setCursor(Qt::PointingHandCursor);

    // Seven places let the index equal the number in the control's name. Option[0] stays null, so
    // loops over the buttons start at 1.
    Option.resize(7);
    Frame1 = new QGroupBox(QStringLiteral("Profil"), central);
    auto *pl = new QVBoxLayout(Frame1);
    // Button i stands for the profile kind at position i - 1, so Option[3] shows
    // Profiltyper().at(2). Form_Load and Option_Click convert with the same offset, so the list
    // needs at least four kinds and its order decides which button means what.
    for (int i = 1; i <= 4; ++i) {
        Option[i] = new QRadioButton(Profilnavn(Profiltyper().at(i - 1)), Frame1);
        Option[i]->setObjectName(QStringLiteral("Option%1").arg(i));
        pl->addWidget(Option[i]);
    }
    // Radio buttons exclude each other within one parent. The separate group box is what lets a
    // language and a profile be checked at the same time.
    Frame2 = new QGroupBox(QStringLiteral("Språk"), central);
    auto *sl = new QVBoxLayout(Frame2);
    Option[5] = new QRadioButton(QStringLiteral("Norsk"), Frame2);
    Option[6] = new QRadioButton(QStringLiteral("English"), Frame2);
    for (int i = 5; i <= 6; ++i) {
        Option[i]->setObjectName(QStringLiteral("Option%1").arg(i));
        sl->addWidget(Option[i]);
    }
    sl->addStretch();

    Frame3 = new QGroupBox(QStringLiteral("Registreringer"), central);
    auto *cl = new QVBoxLayout(Frame3);
    Label3 = new ui::ClickLabel(Frame3);
    Label4 = new ui::ClickLabel(Frame3);
    Label5 = new ui::ClickLabel(Frame3);
    Label6 = new ui::ClickLabel(Frame3);
    Label2 = new ui::ClickLabel(Frame3);
    for (auto *l : {Label3, Label4, Label5, Label6, Label2})
        cl->addWidget(l);
    Navngi({{Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"}, {Label5, "Label5"}, {Label6, "Label6"}});

    // The buttons keep Qt's own default-button setting, as they always have.
    const ui::Kontrollbygger bygger(central, true);
    Command1 = bygger.knapp({"Command1", "&Merkinger/gjenfunn/kontroller"});
    Command9 = bygger.knapp({"Command9", "M&erkinger på fast lokalitet"});
    Command3 = bygger.knapp({"Command3", "&Ringbeholdning"});
    Command10 = bygger.knapp({"Command10", "&Lokaliteter"});
    Command11 = bygger.knapp({"Command11", "&Avstand og vinkel mellom to punkter"});
    Command4 = bygger.knapp({"Command4", "&Import/eksport av data"});
    Command12 = bygger.knapp({"Command12", "&Verktøykasse"});
    Command14 = bygger.knapp({"Command14", "Arter og stedfesting"});
    Command15 = bygger.knapp({"Command15", "&Oppdateringer"});
    Command17 = bygger.knapp({"Command17", "Informasjon fra sentralen"});
    Command27 = bygger.knapp({"Command27", "Status og rapportering"});
    Command5 = bygger.knapp({"Command5", "&Brukerprofil"});
    Command36 = bygger.knapp({"Command36", "Vedlikehold"});
    Command8 = bygger.knapp({"Command8", "&Avslutt"});
    Label8 = new ui::ClickLabel(QStringLiteral("F2 - Hurtigmeny for eksport og statistikk"), central);
    Label8->setObjectName(QStringLiteral("Label8"));
    List1 = new QListWidget(central);
    List2 = new QListWidget(central);
    Navngi({{Frame1, "Frame1"}, {Frame2, "Frame2"}, {Frame3, "Frame3"}, {List1, "List1"}, {List2, "List2"}});
    Command19 = bygger.knapp({"Command19", "Rett opp datonøyaktighet"});
    Command23 = bygger.knapp({"Command23", "Send mail"});
    Command25 = {bygger.knapp({"Command25", "Norgestabellen"}), bygger.knapp({"Command25", "Utenlandstabellen"})};
    Command30 = bygger.knapp({"Command30", "Command30"});
    Command31 = bygger.knapp({"Command31", "Command31"});
    Command33 = bygger.knapp({"Command33", "Oppdater"});
    Command35 = bygger.knapp({"Command35", "Utenlandsdatabasen"});
    Command39 = bygger.knapp({"Command39", "Command39"});
    Command42 = bygger.knapp({"Command42", "TabellOppretting Sentralen"});
    Command43 = bygger.knapp({"Command43", "Stryk fra liste"});
    Command46 = bygger.knapp({"Command46", "Sjekk Sentraldatabasen"});
    Command48 = bygger.knapp({"Command48", "Ærfugl Storholmen"});
    Command50 = bygger.knapp({"Command50", "List2 - vis"});
    // An explicit hide outlasts the showing of the parent, so these stay away when the window
    // opens. They are not put in any layout either, but their clicks are connected below.
    for (QPushButton *b : {Command19, Command23, Command25[0], Command25[1], Command30, Command31, Command33, Command35,
                           Command39, Command42, Command43, Command46, Command48, Command50})
        b->setVisible(false);

    // Windows that later work brings; their buttons wait until then.
    for (QWidget *w : std::initializer_list<QWidget *>{Command14})
        w->setEnabled(false);
    // Developer and maintenance controls are never shown.
    for (QWidget *w : std::initializer_list<QWidget *>{Command36, List1, List2})
        w->setVisible(false);

    auto *tasks = new QGridLayout;
    const QList<QPushButton *> order{Command1,  Command9,  Command3,  Command10, Command11, Command4,
                                     Command12, Command14, Command17, Command15, Command27, Command5};
    // Fills two columns row by row: Command4 has index 5 and lands in row 2, column 1. Moving an
    // entry in `order` moves the button on screen.
    for (int i = 0; i < order.size(); ++i)
        tasks->addWidget(order[i], i / 2, i % 2);

    auto *side = new QVBoxLayout;
    side->addWidget(Frame1);
    side->addWidget(Frame2);
    side->addWidget(Frame3);
    side->addStretch();

    auto *mainCol = new QVBoxLayout;
    mainCol->addWidget(Image1);
    mainCol->addLayout(tasks);
    mainCol->addWidget(Label8);
    mainCol->addStretch();
    auto *exitRow = Knapperad({Command8});
    mainCol->addLayout(exitRow);

    auto *top = new QHBoxLayout(central);
    top->addLayout(mainCol, 3);
    top->addLayout(side, 1);

    // The signal is clicked, not toggled: setChecked in code does not emit it. Form_Load must
    // therefore call Option_Click itself, and Option_Click can move the mark back without calling
    // itself again.
    for (int i = 1; i <= 6; ++i)
        Koble(Option[i], &QRadioButton::clicked, [this, i] { Option_Click(i); });
    Koble(Image1, &ui::ClickLabel::clicked, &Frm_Hmeny::Image1_Click);
    Koble(Command8, &QPushButton::clicked, &Frm_Hmeny::Command8_Click);
    Koble(Command1, &QPushButton::clicked, &Frm_Hmeny::Command1_Click);
    Koble(Command3, &QPushButton::clicked, &Frm_Hmeny::Command3_Click);
    Koble(Command9, &QPushButton::clicked, &Frm_Hmeny::Command9_Click);
    Koble(Command4, &QPushButton::clicked, &Frm_Hmeny::Command4_Click);
    // The count of unused rings is a shortcut to the same window as Command3.
    Koble(Label2, &ui::ClickLabel::clicked, &Frm_Hmeny::Command3_Click);
    Koble(Command5, &QPushButton::clicked, &Frm_Hmeny::Command5_Click);
    Koble(Command10, &QPushButton::clicked, &Frm_Hmeny::Command10_Click);
    Koble(Command11, &QPushButton::clicked, &Frm_Hmeny::Command11_Click);
    Koble(Command12, &QPushButton::clicked, &Frm_Hmeny::Command12_Click);
    Koble(Command15, &QPushButton::clicked, &Frm_Hmeny::Command15_Click);
    Koble(Command17, &QPushButton::clicked, &Frm_Hmeny::Command17_Click);
    Koble(Command27, &QPushButton::clicked, &Frm_Hmeny::Command27_Click);
    Koble(Command36, &QPushButton::clicked, &Frm_Hmeny::Command36_Click);
    Koble(Command19, &QPushButton::clicked, &Frm_Hmeny::Command19_Click);
    Koble(Command23, &QPushButton::clicked, &Frm_Hmeny::Command23_Click);
    for (int i = 0; i < 2; ++i)
        Koble(Command25[i], &QPushButton::clicked, [this, i] { Command25_Click(i); });
    Koble(Command30, &QPushButton::clicked, &Frm_Hmeny::Command30_Click);
    Koble(Command31, &QPushButton::clicked, &Frm_Hmeny::Command31_Click);
    Koble(Command33, &QPushButton::clicked, &Frm_Hmeny::Command33_Click);
    Koble(Command35, &QPushButton::clicked, &Frm_Hmeny::Command35_Click);
    Koble(Command39, &QPushButton::clicked, &Frm_Hmeny::Command39_Click);
    Koble(Command42, &QPushButton::clicked, &Frm_Hmeny::Command42_Click);
    Koble(Command43, &QPushButton::clicked, &Frm_Hmeny::Command43_Click);
    Koble(Command46, &QPushButton::clicked, &Frm_Hmeny::Command46_Click);
    Koble(Command48, &QPushButton::clicked, &Frm_Hmeny::Command48_Click);
    Koble(Command50, &QPushButton::clicked, &Frm_Hmeny::Command50_Click);
    Koble(Label8, &ui::ClickLabel::clicked, &Frm_Hmeny::Label8_Click);

    // The counters are written by TellOpp in the language of the moment; translating leaves them.
    const QList<QWidget *> tellere{Label2, Label3, Label4, Label5, Label6};
    // This must come after the last control is created and before the first translation: a control
    // added later would be missing from m_norsk and keep its translated text when the user returns
    // to Norwegian. The keys are children of this window, so the pointers stay valid as long as it
    // does.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (tellere.contains(w))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            m_norsk.insert(b, b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            m_norsk.insert(g, g->title());
        else if (auto *l = qobject_cast<QLabel *>(w))
            m_norsk.insert(l, l->text());
    }
    resize(760, 460);

    // The windows of later folders that earlier ones open.
    Apnertabell().DagensLoggfil = VisDagensLoggfil;
    Apnertabell().VisPoster = VisPoster;
    Apnertabell().Hurtigmeny = VisHurtigmeny;
    Apnertabell().FinnerInformasjon = [](QWidget *apner, qint64 postId) {
        frm_FinnerInformasjon w(postId, apner);
        w.Vis();
    };
    Apnertabell().DodeFugler = VisDodeFugler;
    // The table takes a caption and plain lines, so callers need not know Tabellrapport; the
    // wrapping is done here.
    Apnertabell().VisRapport = [](const QString &overskrift, const QStringList &linjer) {
        VisRapport(Tabellrapport{overskrift, linjer, 0, {}});
    };
}

void Frm_Hmeny::Form_Load()
{
    // `steg` is raised before each step, so after an exception it names the step that was running:
    // 40 means that restoring language or profile failed. The same number goes into the error
    // message and into m_startsteg.
    int steg = 10;
    try {
        app::settOppstartsverdier();
        steg = 20;
        app::velgLagringsmate();
        steg = 30;
        try {
            app::apneForbindelser();
        } catch (const app::Tilkoblingsfeil &e) {
            // Without its databases the program can do nothing: say which failed, and the
            // program ends (main) instead of opening on closed connections.
            msg::MsgBox(e.beskrivelse(), msg::vbCritical);
            m_tilkoblingFeilet = true;
            m_startsteg = steg;
            return;
        }
        steg = 40;
        // The language is restored before the profile, so the captions are already translated when
        // the profile is shown. With no stored profile the first kind is used, and an empty stored
        // language leaves Spraak as it was.
        const app::Profilvalg lagret = app::LesProfilvalg();
        const Profil profil = lagret.profil != Profil::Ingen ? lagret.profil : Profiltyper().first();
        if (!lagret.spraak.isEmpty())
            Spraak = lagret.spraak;
        // Any value other than "ENG" checks the Norwegian button.
        Option[Spraak == QLatin1String("ENG") ? 6 : 5]->setChecked(true);
        OversettVindu();
        Option[Profiltyper().indexOf(profil) + 1]->setChecked(true);
        // Called while m_startet is still false. That lets the choice through even if AktivProfil
        // already has this value, and it keeps the start from writing the profile back to the
        // settings.
        Option_Click(Profiltyper().indexOf(profil) + 1);
        steg = 50;
        // The upgrade runs only on local databases and outside the centre's profile. The count
        // follows it, so that it reads the upgraded tables.
        if (SqlServerModus == 0 && !erSentralen()) {
            VisUtfall(OppgraderDatabaser());
            TellOpp();
        }
        steg = 60;
        settCaption();
        steg = 70;
        SkrivTilLoggfil(QStringLiteral("Programmet startet."));
        steg = 80;
        // News and updates from the centre's web server, when the settings name one.
        if (!erSentralen() && app::SjekkSentralen([](const QString &tekst) { msg::MsgBox(tekst, msg::vbInformation); }))
            VisInformasjonFraSentralen();
    } catch (const std::exception &e) {
        // The window opens in spite of the failure. The title is set again because the exception
        // may have come before step 60.
        VisStandardFeil(e, steg);
        settCaption();
    }
    // Also reached after a caught failure, but not after a failed connection, which returned
    // earlier with m_startet still false. From here on profile choices are saved and changeEvent
    // may count.
    m_startsteg = steg;
    m_startet = true;
}

// Puts together program name and version, then the profile if one is chosen, then the server's
// name in server mode. The profile and the word for server go through T, so the title must be set
// again after a change of language as well as of profile.
void Frm_Hmeny::settCaption()
{
    QString c = QStringLiteral("Tjeldbok ") + Versjon;
    if (AktivProfil != Profil::Ingen)
        c += QStringLiteral(" - ") + T(Profilnavn(AktivProfil));
    if (SqlServerModus != 0)
        c += QStringLiteral(" - ") + T(QStringLiteral("server")) + QLatin1Char(' ') + app::servernavn();
    setWindowTitle(c);
}

// Reads all five numbers in one call and writes each as translated text, colon and number, such as
// "Merkinger: 12". It needs cnRingdata to be open; handlers that may run without it test isOpen
// first.
void Frm_Hmeny::TellOpp()
{
    const app::Registreringer r = app::TellRegistreringer(cnRingdata);
    auto vis = [](QLabel *l, const char *tekst, qlonglong antall) {
        l->setText(T(QLatin1String(tekst)) + QStringLiteral(": ") + QString::number(antall));
    };
    vis(Label3, "Merkinger", r.merkinger);
    vis(Label4, "Kontroller", r.kontroller);
    vis(Label5, "Gjenfunn", r.gjenfunn);
    vis(Label6, "Ikke rapportert", r.ikkeRapportert);
    vis(Label2, "Ubrukte ringer", r.ubrukteRinger);
}

// Takes 5 and 6 as languages and the rest as profiles. An index outside the list, such as 0,
// becomes Profil::Ingen through the default of value() and is ignored.
void Frm_Hmeny::Option_Click(int index)
{
    if (index == 5 || index == 6) {
        const QString sprak = index == 6 ? QStringLiteral("ENG") : QStringLiteral("NOR");
        if (sprak == Spraak)
            return;
        Spraak = sprak;
        OversettVindu();
        // The counters are not in m_norsk, so OversettVindu does not restore them; counting again
        // is what writes them in the new language.
        if (cnRingdata.isOpen())
            TellOpp();
        // Last: a failing save leaves the language chosen for this session.
        Steg = 10;
        app::LagreSpraak(Spraak);
        return;
    }
    // Clicking the active profile again does nothing once the program has started. During start-up
    // the call goes on, because visProfil must still set the title and the report button.
    const Profil ny = Profiltyper().value(index - 1, Profil::Ingen);
    if (ny == Profil::Ingen || (ny == AktivProfil && m_startet))
        return;
    // By now the click has already moved the radio mark, so a refusal must move it back. If the
    // second kind was active, Option[2] is checked again and visProfil restores its view. Nothing
    // is saved on this path, so the stored profile stays as it was.
    if (ny == Profil::Sentralen && !VisUtfall(app::KanVelgeSentralen())) {
        // A refused choice leaves the previous profile (the first kind at start-up).
        const Profil forrige = AktivProfil == Profil::Ingen || erSentralen() ? Profiltyper().first() : AktivProfil;
        Option[Profiltyper().indexOf(forrige) + 1]->setChecked(true);
        visProfil(forrige);
        return;
    }
    // The profile takes effect before it is saved, so a failing save still leaves the choice in
    // force for this session.
    visProfil(ny);
    Steg = 10;
    if (m_startet)
        app::LagreProfiltype(ny);
}

// Profile changes in this window go through here, which keeps AktivProfil, the report button and
// the title in step. The centre's profile has no report button.
void Frm_Hmeny::visProfil(Profil profil)
{
    AktivProfil = profil;
    Command27->setVisible(profil != Profil::Sentralen);
    settCaption();
}

void Frm_Hmeny::OversettVindu()
{
    SettQtSpraak(Spraak);
    // The Norwegian texts are put back first, and translation always starts from them. Switching
    // from English to Norwegian therefore needs no reverse lookup, and repeated switches cannot
    // pile one translation on another.
    for (auto it = m_norsk.cbegin(); it != m_norsk.cend(); ++it) {
        if (auto *b = qobject_cast<QAbstractButton *>(it.key()))
            b->setText(it.value());
        else if (auto *g = qobject_cast<QGroupBox *>(it.key()))
            g->setTitle(it.value());
        else if (auto *l = qobject_cast<QLabel *>(it.key()))
            l->setText(it.value());
    }
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
    // The stored profile kinds stay Norwegian; what the choice shows follows the language.
    for (int i = 1; i <= 4; ++i)
        Option[i]->setText(T(Profilnavn(Profiltyper().at(i - 1))));
    settCaption();
}

void Frm_Hmeny::Image1_Click()
{
    // The logo opens the centre's window for the centre's profile and the about box for the
    // others. Both are modal, so the count below runs after they have closed.
    if (erSentralen()) {
        ui::Forms::get<frm_Sentralen>()->Vis();
        ui::Forms::unload<frm_Sentralen>();
    } else {
        ui::Forms::get<frmAbout>()->Vis();
        ui::Forms::unload<frmAbout>();
    }
    if (cnRingdata.isOpen())
        TellOpp();
}

void Frm_Hmeny::Command1_Click() { visOppgavevindu<Frm_Merkedata>(this); }

// The station form opens at the active station locality; without one the user picks a locality,
// which becomes the active one, and sets up its group and catch places first.
void Frm_Hmeny::Command9_Click()
{
    // The check comes before any global is changed, so a refusal leaves the active station and
    // group untouched.
    if (Spraak != QLatin1String("NOR")) {
        msg::MsgBox(T(QStringLiteral("Not available in this version.")), msg::vbInformation);
        return;
    }
    Steg = 1;
    QString linje;
    if (const auto s = AktivStasjon()) {
        AktivStasjonslokalitet = s->id;
        // A locality without a group must not keep the group of the one before.
        AktivGruppe = s->gruppe;
        linje = s->lokalitet;
    } else {
        Steg = 2;
        // A blank answer counts as cancelled; nothing has been added or changed at that point.
        linje = VelgLokalitet();
        if (linje.trimmed().isEmpty())
            return;
        Steg = 3;
        linje = LeggTilStasjonslokalitet(linje, QString(), true).lokalitet;
        AktivGruppe.clear();
        frm_Stasjonsdata d(this);
        d.Vis();
        // The station window may end without an active line; then the line of the locality just
        // added is used for the title form.
        if (d.AktivLinje())
            linje = *d.AktivLinje();
    }
    Steg = 4;
    Frm_Merkedata_Stasjon f(linje, this);
    f.Vis();
}

void Frm_Hmeny::Command3_Click() { visOppgavevindu<Frm_Ringbeholdning>(this); }

void Frm_Hmeny::Command4_Click() { visOppgavevindu<frm_Import_Eksport>(this); }

// The profile window unloads itself (and here also after a failed load), so each opening reads
// the database afresh.
void Frm_Hmeny::Command5_Click()
{
    ui::Forms::get<frm_Profil>()->Vis();
    ui::Forms::unload<frm_Profil>();
}

void Frm_Hmeny::Command8_Click() { close(); }

// The upkeep of the localities does not block: the main window stays usable beside it, and a
// second press brings the open window forward.
void Frm_Hmeny::Command10_Click()
{
    auto *w = ui::Forms::get<frm_Lokalitetskontroll>();
    // Loading happens only when the window is not on screen, so a second press does not reload
    // what the user is working on. If Last() returns false, nothing is shown.
    if (!w->isVisible()) {
        if (!w->Last())
            return;
        w->show();
    }
    w->raise();
    w->activateWindow();
}

// The calculator stays loaded between uses, so its last figures show again.
void Frm_Hmeny::Command11_Click() { ui::Forms::get<frm_Retning_Avstand>()->Vis(); }

// The developers' window; the button is never shown.
void Frm_Hmeny::Command36_Click() { ui::Forms::get<frm_Vedlikehold>()->Vis(); }

namespace {
// The question callback handed to the maintenance jobs: text and buttons in, MsgBox's answer out.
int melding(const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); }
}  // namespace

void Frm_Hmeny::Command19_Click()
{
    // The hourglass is tied to this local object and ends with the method, also when the job
    // throws.
    const ui::Hourglass timeglass;
    VisUtfall(RettDatonoyaktighet(melding));
}

void Frm_Hmeny::Command23_Click() { msg::MsgBox(FinnesDetEMail() ? QStringLiteral("True") : QStringLiteral("False")); }

void Frm_Hmeny::Command25_Click(int) { msg::MsgBox(QStringLiteral("Føreløpig ikke i bruk."), msg::vbInformation); }

void Frm_Hmeny::Command30_Click()
{
    const ui::Hourglass timeglass;
    VisUtfall(StrykRingerOverNokkel());
}

void Frm_Hmeny::Command31_Click() {}

void Frm_Hmeny::Command33_Click() { ui::Forms::get<frm_Biometri2>()->Vis(); }

void Frm_Hmeny::Command35_Click() { VisUtfall(MerkAlleRapportert()); }

void Frm_Hmeny::Command39_Click() { VisUtfall(TrimTidsrom()); }

void Frm_Hmeny::Command42_Click()
{
    const ui::Hourglass timeglass;
    Vedlikeholdshjelp h;
    h.spor = melding;
    // Two small functions, one that adds a line and one that counts them, let the job use List2
    // without knowing the widget. They capture this window and are needed only during the call
    // below.
    h.list2 = {[this](const QString &l) { List2->addItem(l); }, [this] { return List2->count(); }};
    VisUtfall(TabellopprettingSentralen(h));
}

void Frm_Hmeny::Command43_Click() { VisUtfall(StrykFraListe()); }

void Frm_Hmeny::Command46_Click()
{
    const ui::Hourglass timeglass;
    VisUtfall(SjekkSentraldatabasen(melding));
}

void Frm_Hmeny::Command48_Click() { VisUtfall(NyesteErfugl(melding)); }

void Frm_Hmeny::Command50_Click() { List2->setVisible(true); }

void Frm_Hmeny::Command12_Click()
{
    // A local object, so each press starts with a new window and nothing is kept after it closes.
    frm_Verktoyboks w(this);
    w.Vis();
}

void Frm_Hmeny::Command15_Click()
{
    ui::Forms::get<frm_Oppdateringer>()->Vis();
    ui::Forms::unload<frm_Oppdateringer>();
    if (cnRingdata.isOpen())
        TellOpp();
}

void Frm_Hmeny::Command17_Click() { VisInformasjonFraSentralen(); }

// While the report is written and sent the window takes no other command: the writer and the
// transfer let events through, and a second job must not read the same rows under them.
void Frm_Hmeny::Command27_Click()
{
    if (m_opptatt)
        return;
    // Disabling the central widget stops the buttons and labels, but not F2 or the window's close
    // button, which reach the window itself. Label8_Click and closeEvent therefore test m_opptatt
    // as well.
    m_opptatt = true;
    centralWidget()->setEnabled(false);
    // The destructor frees the window on every way out, including an exception from the job or the
    // throw at the end. Without it one failed report would leave the window locked and impossible
    // to close.
    struct Ferdig {
        Frm_Hmeny *w;
        ~Ferdig()
        {
            w->centralWidget()->setEnabled(true);
            w->m_opptatt = false;
        }
    } ferdig{this};
    Rapporteringshjelp hjelp;
    hjelp.velgAvsenderFilnavn = [] { return VelgAvsenderFilnavn(); };
    // The real connection test is used unless settTilkoblingstest has set another one.
    hjelp.tilkoblet = m_tilkoblet ? m_tilkoblet : &sys::ErTilkoblet;
    hjelp.spor.spor = [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); };
    // Painting goes on while the file is written; commands wait.
    hjelp.spor.fremdrift = [](qint64, qint64) {
        // User input is held back in the queue, not thrown away, while repaints and other events
        // are handled.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
    const TBEJobbresultat r = StatusOgRapportering(hjelp);
    // Counted before the outcome is examined, so the numbers are fresh also after a failed job.
    TellOpp();
    // The job reports failure in its result; it is turned into an exception here. Other outcomes
    // end the command without a message from this method.
    if (r.utfall == Jobbutfall::feil)
        throw Feil(r.feilnummer, r.feil);
}

void Frm_Hmeny::Label8_Click()
{
    if (m_opptatt)
        return;
    Apne(Apnertabell().Hurtigmeny, this);
}

void Frm_Hmeny::keyPressEvent(QKeyEvent *e)
{
    // Only the bare key counts: Shift+F2, for instance, goes on to the base class. The call is
    // wrapped in Vakt because a key press does not come through the connections made with Koble.
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        Vakt([this] { Label8_Click(); });
        return;
    }
    Hovedskjema::keyPressEvent(e);
}

void Frm_Hmeny::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // The event comes both when the window gains and when it loses activation; only the gain
    // counts. This is how the numbers are refreshed after tasks such as Command1_Click, which do
    // not count themselves.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_startet && cnRingdata.isOpen()) {
        // No message here: a box would take and give back the focus, and count again.
        try {
            TellOpp();
        } catch (const std::exception &e) {
            qWarning("Counting the records failed: %s", e.what());
        }
    }
}

void Frm_Hmeny::closeEvent(QCloseEvent *e)
{
    // While a report is being written and sent the close request is refused, and the user must ask
    // again afterwards.
    if (m_opptatt) {
        e->ignore();
        return;
    }
    // More than one close event can arrive, for example through quit() below; the flag keeps the
    // log to a single closing line.
    if (!m_avsluttet) {
        m_avsluttet = true;
        SkrivTilLoggfil(QStringLiteral("Programmet avsluttet."));
    }
    e->accept();
    // Ends the program even if another window is still open, such as the locality window that
    // Command10_Click shows without blocking.
    QApplication::quit();
}

}  // namespace tj
