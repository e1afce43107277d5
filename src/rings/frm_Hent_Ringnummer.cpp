/*
 * Looks up the stored encounters of a typed ring and turns the user's pick into a result for the
 * caller. The searches fill the clickable lines, and the ordinary and changed-ring searches also
 * leave their rows in m_resultat. Lukk completes m_resultat and hides the form. VelgRingnummer
 * runs the whole course: it shows the form, copies the result, unloads the form and only then
 * writes the globals.
 */
#include "rings/frm_Hent_Ringnummer.h"

#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/frm_FinnInstitusjon.h"
#include "common/frm_Institusjon.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Forms.h"
#include "rings/Ringoppslag.h"
#include "rings/frm_Merking_Norge.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace tj {

namespace {

void melding(const QString &tekst) { msg::MsgBox(T(tekst), msg::vbInformation); }

// The wait cursor lasts only as long as the search itself, so it is gone before a message box with
// the outcome opens.
db::Recordset underTimeglass(const std::function<db::Recordset()> &sok)
{
    ui::Hourglass h;
    return sok();
}

}  // namespace

frm_Hent_Ringnummer::frm_Hent_Ringnummer()
{
    setObjectName(QStringLiteral("frm_Hent_Ringnummer"));
    setWindowTitle(QStringLiteral("-"));

    Frame1 = new QGroupBox(QStringLiteral("Oppgi ring  (Institusjon og/eller ringnummer)"), this);
    Command5 = new QPushButton(QStringLiteral("Søk institusjon"), Frame1);
    Command10 = new QPushButton(Frame1);
    Combo1 = new QComboBox(Frame1);
    Label2 = new QLabel(QStringLiteral("+"), Frame1);
    Text2 = new QLineEdit(Frame1);
    Command7 = new QPushButton(QStringLiteral("Eksakt"), Frame1);
    Command4 = new QPushButton(QStringLiteral("Frisøk"), Frame1);
    auto *f1 = new QHBoxLayout(Frame1);
    for (QWidget *w : std::initializer_list<QWidget *>{Command5, Command10, Combo1, Label2, Text2, Command7, Command4})
        f1->addWidget(w);

    Frame2 = new QGroupBox(QStringLiteral("Velg forekomst ved å trykke på ringnummeret eller Ctrl + bokstav"), this);
    auto *f2 = new QVBoxLayout(Frame2);
    QFont fet = font();
    fet.setBold(true);
    // The index i is captured by value, so each line reports its own number. eventFilter computes
    // the same index from the letter pressed with Ctrl.
    for (int i = 0; i < MaksForekomster; ++i) {
        auto *l = new ui::ClickLabel(Frame2);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        l->setFont(fet);
        f2->addWidget(l);
        Label1.append(l);
        Koble(l, &ui::ClickLabel::clicked, [this, i] { Label1_Click(i); });
    }
    f2->addStretch();

    Command6 = new QPushButton(QStringLiteral("Søk arkiv"), this);
    Command8 = new QPushButton(QStringLiteral("&Sjekk om fuglen har byttet ring"), this);
    Command8->setToolTip(QStringLiteral("Søk etter ringer som er byttet"));
    Command3 = new QPushButton(QStringLiteral("S&øk i Norgestabellen"), this);
    Command3->setToolTip(QStringLiteral("Søk i totallista over ringmerkede fugler i Norge"));
    Command9 = new QPushButton(QStringLiteral("N&ytt gjenfunn"), this);
    Command9->setToolTip(QStringLiteral("Angi ny kontroll/gjenfunn"));
    Command2 = new QPushButton(QStringLiteral("&Ny kontroll"), this);
    Command2->setToolTip(QStringLiteral("Angi ny kontroll/gjenfunn"));
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Frame1, "Frame1"},
            {Command5, "Command5"},
            {Command10, "Command10"},
            {Combo1, "Combo1"},
            {Label2, "Label2"},
            {Text2, "Text2"},
            {Command7, "Command7"},
            {Command4, "Command4"},
            {Frame2, "Frame2"},
            {Command6, "Command6"},
            {Command8, "Command8"},
            {Command3, "Command3"},
            {Command9, "Command9"},
            {Command2, "Command2"},
            {Command1, "Command1"}});

    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addWidget(Frame2, 1);
    auto *knapper = new QHBoxLayout;
    for (QPushButton *b : {Command6, Command8, Command3})
        knapper->addWidget(b);
    knapper->addStretch();
    for (QPushButton *b : {Command9, Command2, Command1})
        knapper->addWidget(b);
    l->addLayout(knapper);
    resize(760, 560);

    Koble(Text2, &QLineEdit::textChanged, &frm_Hent_Ringnummer::Text2_Change);
    Koble(Command1, &QPushButton::clicked, &frm_Hent_Ringnummer::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Hent_Ringnummer::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Hent_Ringnummer::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Hent_Ringnummer::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Hent_Ringnummer::Command5_Click);
    Koble(Command6, &QPushButton::clicked, &frm_Hent_Ringnummer::Command6_Click);
    Koble(Command7, &QPushButton::clicked, &frm_Hent_Ringnummer::Command7_Click);
    Koble(Command8, &QPushButton::clicked, &frm_Hent_Ringnummer::Command8_Click);
    Koble(Command9, &QPushButton::clicked, &frm_Hent_Ringnummer::Command9_Click);
    Koble(Command10, &QPushButton::clicked, &frm_Hent_Ringnummer::Command10_Click);

    installEventFilter(this);
    // findChildren sees only the widgets that exist now, so this loop has to stay after the last
    // one is created. A widget added later would handle Enter and Ctrl + letter by itself while it
    // has the focus.
    for (QWidget *w : findChildren<QWidget *>()) {
        w->installEventFilter(this);
        if (auto *b = qobject_cast<QPushButton *>(w))
            b->setAutoDefault(false);
    }
}

void frm_Hent_Ringnummer::Form_Load()
{
    m_resultat = {};
    NullstillSkjema();
    Combo1->addItems(Oppslagsinstitusjoner());
    // Selects the entry whose first three characters equal Ordning. Without a match the box stays
    // unselected and Institusjon() gives an empty string.
    Combo1->setCurrentIndex(-1);
    for (int i = 0; i < Combo1->count(); ++i)
        if (Combo1->itemText(i).left(3) == Ordning) {
            Combo1->setCurrentIndex(i);
            break;
        }
    // Decides how searching starts. With m_myeData set, the user starts it with the buttons or
    // Enter; otherwise the buttons are hidden and Text2_Change searches on every change of the
    // text.
    m_myeData = ErMyeData();
    Command4->setVisible(m_myeData);
    Command7->setVisible(m_myeData);
    Command6->hide();
    Command3->hide();
    for (QPushButton *b : {Command2, Command3, Command8, Command9})
        b->setEnabled(false);
    // The button shows the scheme it will switch to, not the one in use. For an Ordning other than
    // ZAN it is blank, and Command10_Click then does nothing.
    Command10->setText(Ordning == QLatin1String("ZAN") ? QStringLiteral("ZAB") : QString());
}

QString frm_Hent_Ringnummer::Institusjon() const { return Combo1->currentText().left(3); }

// An entry that covers all the national schemes cannot stand in a single ring or table key, so the
// user is asked for one of them. Other entries give their first three characters directly. Callers
// stop without a message when nothing comes back, since the user has cancelled.
std::optional<QString> frm_Hent_Ringnummer::EnOrdning()
{
    if (!ErAlleNasjonale(Combo1->currentText()))
        return Institusjon();
    return VelgNasjonalInstitusjon();
}

void frm_Hent_Ringnummer::NullstillSkjema()
{
    for (ui::ClickLabel *l : Label1)
        l->clear();
    // Painted at once, because the search that usually follows holds up the event loop and the old
    // lines would stay on the screen meanwhile.
    repaint();
}

void frm_Hent_Ringnummer::VisForekomster(db::Recordset &rs)
{
    const QStringList linjer = Forekomstlinjer(rs);
    for (qsizetype i = 0; i < linjer.size(); ++i)
        Label1[i]->setText(linjer[i]);
}

bool frm_Hent_Ringnummer::VisByttetRing(db::Recordset &byttet)
{
    // Stored before the count is checked, so an empty result also replaces the rows of the search
    // before it.
    m_resultat.merkedata = byttet;
    if (byttet.RecordCount() == 0)
        return false;
    msg::MsgBox(ByttetRingMelding(byttet), msg::vbInformation);
    VisForekomster(byttet);
    return true;
}

bool frm_Hent_Ringnummer::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return Skjema::eventFilter(o, e);
    const auto *k = static_cast<QKeyEvent *>(e);
    // Ctrl must be the only modifier. Ctrl + C gives index 2, the third line. When that line is
    // empty the key is passed on, so that Ctrl + C still copies in the ring field.
    if (k->modifiers() == Qt::ControlModifier && k->key() >= Qt::Key_A && k->key() < Qt::Key_A + MaksForekomster) {
        const int i = k->key() - Qt::Key_A;
        if (Label1[i]->text().isEmpty())
            return false;
        Vakt([this, i] { Label1_Click(i); });
        return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Returning true ends the key press here. Otherwise it could go on to the parent widget,
        // where the same filter would run the search again.
        const bool iRingfeltet = o == Text2;
        Vakt([this, iRingfeltet] { Enter(iRingfeltet); });
        return true;
    }
    return Skjema::eventFilter(o, e);
}

// The exact search runs wherever the focus is; only Enter in the ring field goes further. With
// m_myeData a free search follows and replaces the lines. Without it the first line is picked at
// once, and a search without hits picks nothing because Command7_Click has emptied the lines.
void frm_Hent_Ringnummer::Enter(bool iRingfeltet)
{
    Command7_Click();
    if (!iRingfeltet || !isVisible())
        return;
    if (m_myeData)
        Command4_Click();
    else if (!Label1[0]->text().isEmpty())
        Label1_Click(0);
}

void frm_Hent_Ringnummer::Text2_Change()
{
    // The same limit as the button handlers check for themselves: "1234" leaves the buttons
    // disabled, "12345" enables them.
    const bool ring = Text2->text().size() > 4;
    for (QPushButton *b : {Command2, Command3, Command8, Command9})
        b->setEnabled(ring);
    if (!m_myeData)
        Command4_Click();
}

// Searches for the exact ring first. Without a hit, and unless erSentralen() holds, it looks for
// records where the ring replaced another one. The message about no occurrences comes only when
// neither gave a line to show.
void frm_Hent_Ringnummer::Command7_Click()
{
    const QString ring = Text2->text();
    if (ring.size() < 2) {
        melding(QStringLiteral("Ugyldig ringnummer"));
        return;
    }
    NullstillSkjema();
    db::Recordset funnet = underTimeglass([&] { return EksaktSok(Institusjon(), ring); });
    m_resultat.merkedata = funnet;
    if (funnet.RecordCount() == 0 && !erSentralen()) {
        db::Recordset byttet = underTimeglass([&] { return ByttetRingSok(Institusjon(), ring); });
        if (VisByttetRing(byttet))
            return;
    }
    if (funnet.RecordCount() == 0)
        melding(QStringLiteral("Finner ingen forekomster av dette ringnummeret."));
    else
        VisForekomster(funnet);
}

// Unlike Command7_Click it says nothing when there are no hits, since it may run for each
// character typed. An empty field returns before the lines are cleared. The free search replaces
// merkedata only when it has rows; otherwise the changed-ring search does so, with or without
// rows.
void frm_Hent_Ringnummer::Command4_Click()
{
    const QString tekst = Text2->text();
    if (tekst.isEmpty())
        return;
    NullstillSkjema();
    db::Recordset funnet = underTimeglass([&] { return FriSok(Institusjon(), tekst); });
    if (funnet.RecordCount() > 0) {
        m_resultat.merkedata = funnet;
        VisForekomster(funnet);
        return;
    }
    db::Recordset byttet = underTimeglass([&] { return ByttetRingSok(Institusjon(), tekst); });
    VisByttetRing(byttet);
}

void frm_Hent_Ringnummer::Command8_Click()
{
    const QString ring = Text2->text();
    if (ring.size() <= 4) {
        melding(QStringLiteral("Du må angi et gyldig ringnummer"));
        return;
    }
    NullstillSkjema();
    db::Recordset byttet = underTimeglass([&] { return ByttetRingSok(Institusjon(), ring); });
    m_resultat.merkedata = byttet;
    if (byttet.RecordCount() > 0) {
        // The rows are shown directly, without the notice that VisByttetRing gives, as the user
        // has asked for changed rings here.
        VisForekomster(byttet);
    } else if (!FilFinnes(Norgetabell())) {
        melding(QStringLiteral("Finner ingen forekomster av dette ringnummeret."));
    } else if (msg::MsgBox(T(QStringLiteral("Finner ingen forekomster av dette ringnummeret. Vil du også søke i "
                                            "Norgeslista?")),
                           msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
        // May close the whole form, if the user takes over the ringing found there. Nothing may
        // therefore rely on the form being open after this call.
        Command3_Click();
    }
}

void frm_Hent_Ringnummer::Command3_Click()
{
    // If this changes the text, textChanged runs Text2_Change before the next line, and without
    // m_myeData that means a new free search. The ring is read afterwards so that the key is made
    // from the upper-case text.
    Text2->setText(Text2->text().toUpper());
    const QString ring = Text2->text();
    if (ring.size() <= 4) {
        melding(QStringLiteral("Du må angi et gyldig ringnummer!"));
        return;
    }
    if (!FilFinnes(Norgetabell())) {
        melding(QStringLiteral("Du har ikke denne fila installert"));
        return;
    }
    const std::optional<QString> ordning = EnOrdning();
    if (!ordning)
        return;
    const QString nokkel = Norgenokkel(*ordning, ring);
    std::optional<QString> linje;
    {
        // The block ends the wait cursor before the message or the dialog below is shown.
        ui::Hourglass h;
        linje = FinnINorgetabell(Norgetabell(), nokkel);
    }
    // Lukk passes the species on with any choice, so it has to be empty unless the user registers
    // the ringing found here.
    m_resultat.funnetArtskode.clear();
    if (!linje) {
        msg::MsgBox(IkkeINorgetabellen(nokkel), msg::vbInformation);
        return;
    }
    frm_Merking_Norge m(LesNorgelinje(*linje), this);
    m.Vis();
    if (!m.Registrert())
        return;
    m_resultat.funnetArtskode = ArtINorgelinje(*linje);
    // The scheme is taken from the table line itself, the number from the field. nyKontroll is not
    // set on this path, so VelgRingnummer leaves NyKontroll as it was.
    Lukk(Ringnummervalg{{}, Ring::fraTastet(linje->left(3), ring)});
}

// Records in soketabell which table the search ended in, for both outcomes. The archive rows go to
// the lines only; merkedata keeps the rows of the last ordinary search.
void frm_Hent_Ringnummer::Command6_Click()
{
    NullstillSkjema();
    db::Recordset arkiv = underTimeglass([&] { return ArkivSok(Institusjon(), Text2->text()); });
    if (arkiv.RecordCount() == 0) {
        melding(QStringLiteral("Finner ingen forekomster i arkivet med det angitte ringnummeret."));
        m_resultat.soketabell = QStringLiteral("RingingData");
    } else {
        m_resultat.soketabell = QStringLiteral("Arkiv");
        VisForekomster(arkiv);
    }
}

void frm_Hent_Ringnummer::Command2_Click() { NyRing(-1); }

void frm_Hent_Ringnummer::Command9_Click() { NyRing(0); }

void frm_Hent_Ringnummer::NyRing(int16_t kontroll)
{
    const QString ring = Text2->text();
    if (ring.size() <= 4) {
        melding(QStringLiteral("Ugyldig ringnummer! Oppgi det nye ringnummeret i de øverste feltene."));
        return;
    }
    const std::optional<QString> ordning = EnOrdning();
    if (!ordning)
        return;
    // Set only after the scheme is settled, so that cancelling that choice leaves the look-up open
    // with no new control or recovery recorded.
    m_resultat.nyKontroll = kontroll;
    Lukk(Ringnummervalg{{}, Ring::fraTastet(*ordning, ring)});
}

// The record number is read back from the text of the line, so the lines must keep the form that
// KodeFraListetekst can read. Clicking an empty line does nothing.
void frm_Hent_Ringnummer::Label1_Click(int i)
{
    const QString linje = Label1[i]->text();
    if (!linje.isEmpty())
        Lukk(Ringnummervalg{KodeFraListetekst(linje).toLongLong(), {}});
}

// When the button shows "ZAB", the first entry starting with ZAB is selected and the button turns
// to "ZAN" for the way back.
void frm_Hent_Ringnummer::Command10_Click()
{
    const QString kode = Command10->text();
    if (kode.isEmpty())
        return;
    for (int i = 0; i < Combo1->count(); ++i)
        if (Combo1->itemText(i).left(3) == kode) {
            Combo1->setCurrentIndex(i);
            break;
        }
    Command10->setText(kode == QLatin1String("ZAB") ? QStringLiteral("ZAN") : QStringLiteral("ZAB"));
}

void frm_Hent_Ringnummer::Command5_Click()
{
    const std::optional<QString> linje = VelgInstitusjon();
    if (!linje || linje->isEmpty())
        return;
    // The choice counts only if its text is exactly that of an entry in the box; otherwise the old
    // selection stays.
    const int i = Combo1->findText(*linje);
    if (i >= 0)
        Combo1->setCurrentIndex(i);
}

void frm_Hent_Ringnummer::Command1_Click() { Lukk(std::nullopt); }

void frm_Hent_Ringnummer::reject() { Command1_Click(); }

// Keeps valg and valgtVerdi in step: record 1234 becomes "[1234]", a new ring becomes its own
// text, and no choice gives "". Hiding rather than destroying the form leaves m_resultat readable
// for VelgRingnummer.
void frm_Hent_Ringnummer::Lukk(std::optional<Ringnummervalg> valg)
{
    m_resultat.valg = std::move(valg);
    m_resultat.valgtVerdi.clear();
    if (!m_resultat.valg)
        m_resultat.funnetArtskode.clear();
    else if (m_resultat.valg->postId)
        m_resultat.valgtVerdi = QLatin1Char('[') + QString::number(*m_resultat.valg->postId) + QLatin1Char(']');
    else
        m_resultat.valgtVerdi = m_resultat.valg->ring.tekst();
    hide();
}

std::optional<Ringnummervalg> VelgRingnummer()
{
    // The form may be destroyed while it is shown. The pointer is then null, and r stays as
    // created, which counts as leaving without a choice. The result is copied before unload, as it
    // lives in the form.
    QPointer<frm_Hent_Ringnummer> f = ui::Forms::get<frm_Hent_Ringnummer>();
    Ringoppslagsresultat r;
    f->Vis();
    if (f)
        r = f->Resultat();
    ui::Forms::unload<frm_Hent_Ringnummer>();
    // These two are written every time, which clears what an earlier look-up left. The optional
    // values below touch their globals only when this look-up has set them.
    ValgtVerdi = r.valgtVerdi;
    FunnetArtskode = r.funnetArtskode;
    if (r.valg)
        r.valg->artskode = r.funnetArtskode;
    if (r.nyKontroll)
        NyKontroll = *r.nyKontroll;
    // Left without a choice, in any way.
    if (!r.valg)
        ValgtPostID = -1;
    if (r.soketabell)
        Søketabell = *r.soketabell;
    if (r.merkedata)
        rsMerkedata = *r.merkedata;
    return r.valg;
}

}  // namespace tj
