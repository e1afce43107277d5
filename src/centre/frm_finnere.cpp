/*
 * Keeps the finders' cases: shows one at a time, searches them, and edits, creates, deletes,
 * closes or links them to a control or recovery. m_finner is the case on view; visFinner copies it
 * to the fields and lesFelter builds a new Finner from them for saving. m_modus decides what
 * Command1 does: in Vis it opens the fields, in Endre and Ny it saves. lasFelter leads back to
 * Vis. A link chosen for a new case waits in m_kobling until the save, while an existing case is
 * linked at once.
 */
#include "centre/frm_finnere.h"

#include "centre/frm_VisReferanse.h"
#include "common/Oversett.h"
#include "common/PostID.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "rings/frm_Hent_Ringnummer.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

namespace {

// Gives LagreFinner and ProvKobling a plain two-argument function through which they can put
// questions to the user.
int spor(const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); }

}  // namespace

frm_finnere::frm_finnere(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_finnere"));
    setWindowTitle(QStringLiteral("Referanser"));

    auto *postramme = new QGroupBox(QStringLiteral("Art, ringnummer og gjenfunns-/kontrolldato"), this);
    postramme->setObjectName(QStringLiteral("Frame1"));
    auto *postskjema = new QFormLayout(postramme);
    Label20 = new QLabel(postramme);
    Label21 = new QLabel(postramme);
    Label22 = new QLabel(postramme);
    for (QLabel *l : {Label20, Label21, Label22}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    auto etikett = [](const char *tekst, QWidget *eier, const char *navn) {
        auto *l = new QLabel(QString::fromUtf8(tekst), eier);
        l->setObjectName(QLatin1String(navn));
        return l;
    };
    postskjema->addRow(etikett("Art", postramme, "Label23"), Label20);
    postskjema->addRow(etikett("Ringnummer", postramme, "Label24"), Label21);
    postskjema->addRow(etikett("Dato:", postramme, "Label25"), Label22);

    auto *finnerramme = new QGroupBox(QStringLiteral("Finner"), this);
    finnerramme->setObjectName(QStringLiteral("Frame2"));
    auto *skjema = new QFormLayout(finnerramme);
    // Makes a text box with its caption and adds them as the next row, so the order of the calls
    // below is the order on screen. The buddy ties the caption to its box for keyboard access.
    auto boks = [&](const char *tekst, const char *navn, const char *etikettnavn) {
        auto *t = new QLineEdit(finnerramme);
        t->setObjectName(QLatin1String(navn));
        QLabel *l = etikett(tekst, finnerramme, etikettnavn);
        l->setBuddy(t);
        skjema->addRow(l, t);
        return t;
    };
    Text1 = boks("Fornavn", "Text1", "Label1");
    Text2 = boks("Etternavn", "Text2", "Label2");
    Text12 = boks("Adresse", "Text12", "Label12");
    Text3 = boks("Poststed", "Text3", "Label3");
    Text4 = boks("Land", "Text4", "Label4");
    Text5 = boks("Telefon", "Text5", "Label5");
    Text6 = boks("Mobil", "Text6", "Label6");
    Text7 = boks("E-mail", "Text7", "Label7");
    Text8 = boks("Rapp. dato", "Text8", "Label8");
    Text11 = boks("Referanse", "Text11", "Label11");
    // The reference is proposed or read from a case and not typed; apneFelter leaves this box out,
    // so it stays closed in edit mode too.
    Text11->setEnabled(false);

    // Each pair gets a group box of its own, since radio buttons with the same parent exclude each
    // other and the two questions must be answered apart. The buttons are passed as references to
    // the member pointers, which are set here.
    auto valg = [this](const QString &tittel, const char *navn, QRadioButton *&ja, QRadioButton *&nei,
                       const char *janavn, const char *neinavn) {
        auto *g = new QGroupBox(tittel, this);
        g->setObjectName(QLatin1String(navn));
        ja = new QRadioButton(QStringLiteral("Ja"), g);
        nei = new QRadioButton(QStringLiteral("Nei"), g);
        ja->setObjectName(QLatin1String(janavn));
        nei->setObjectName(QLatin1String(neinavn));
        auto *l = new QHBoxLayout(g);
        l->addWidget(ja);
        l->addWidget(nei);
        return g;
    };
    QGroupBox *folges = valg(QString::fromUtf8("Følges opp"), "Frame3", Option1, Option2, "Option1", "Option2");
    QGroupBox *avsluttet = valg(QStringLiteral("Avsluttet sak"), "Frame4", Option3, Option4, "Option3", "Option4");
    Command13 = new QPushButton(QStringLiteral("Koble mot kontroll/gjenfunn"), this);

    auto *sokramme = new QGroupBox(QString::fromUtf8("Søkestreng"), this);
    sokramme->setObjectName(QStringLiteral("Frame5"));
    Text13 = new QLineEdit(sokramme);
    Command7 = new QPushButton(QString::fromUtf8("Søk"), sokramme);
    auto *sok = new QHBoxLayout(sokramme);
    sok->addWidget(Text13, 1);
    sok->addWidget(Command7);
    auto *listeramme = new QGroupBox(QStringLiteral("Referanser"), this);
    listeramme->setObjectName(QStringLiteral("Frame6"));
    List1 = new QListWidget(listeramme);
    (new QVBoxLayout(listeramme))->addWidget(List1);

    Command1 = new QPushButton(QStringLiteral("&Editer"), this);
    Command2 = new QPushButton(QStringLiteral("&Ny ref."), this);
    Command3 = new QPushButton(QStringLiteral("&Stryk"), this);
    Command4 = new QPushButton(QStringLiteral("&Brev"), this);
    Command6 = new QPushButton(QStringLiteral("Se kontroll"), this);
    Command5 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Command13, "Command13"},
            {Text13, "Text13"},
            {Command7, "Command7"},
            {List1, "List1"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"},
            {Command4, "Command4"},
            {Command6, "Command6"},
            {Command5, "Command5"},
            {Label20, "Label20"},
            {Label21, "Label21"},
            {Label22, "Label22"}});
    for (QPushButton *b : {Command13, Command7, Command1, Command2, Command3, Command4, Command6, Command5})
        b->setAutoDefault(false);

    auto *venstre = new QVBoxLayout;
    venstre->addWidget(postramme);
    venstre->addWidget(finnerramme);
    auto *valgrad = new QHBoxLayout;
    valgrad->addWidget(folges);
    valgrad->addWidget(avsluttet);
    venstre->addLayout(valgrad);
    venstre->addWidget(Command13);
    auto *hoyre = new QVBoxLayout;
    hoyre->addWidget(sokramme);
    hoyre->addWidget(listeramme, 1);
    auto *topp = new QHBoxLayout;
    topp->addLayout(venstre);
    topp->addLayout(hoyre, 1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(topp, 1);
    v->addLayout(Knapperad({Command1, Command2, Command3, Command4, Command6, Command5}));
    resize(860, 560);

    // Held in a member, so another way of choosing a record can be put in its place. A choice
    // without a postId counts as no choice, just like a cancelled one.
    VelgPost = []() -> std::optional<qint64> {
        const std::optional<Ringnummervalg> v = VelgRingnummer();
        if (v && v->postId)
            return v->postId;
        return std::nullopt;
    };

    Koble(Command1, &QPushButton::clicked, &frm_finnere::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_finnere::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_finnere::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_finnere::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &frm_finnere::Command5_Click);
    Koble(Command6, &QPushButton::clicked, &frm_finnere::Command6_Click);
    Koble(Command7, &QPushButton::clicked, &frm_finnere::Command7_Click);
    // Enter in the search box runs the search; with auto-default off above, it does not press a
    // button as well.
    Koble(Text13, &QLineEdit::returnPressed, &frm_finnere::Command7_Click);
    Koble(Command13, &QPushButton::clicked, &frm_finnere::Command13_Click);
    Koble(List1, &QListWidget::itemClicked, &frm_finnere::List1_Click);
}

void frm_finnere::Form_Load()
{
    apneFelter(false);
    m_finner = NyesteFinnerIAr(idag);
    visFinner();
    // Must come after visFinner, which empties Text8 when there is no finder.
    if (!m_finner)
        Text8->setText(idag.toString(QStringLiteral("dd.MM.yyyy")));
    lasFelter();
    // Only proposes the year as search text; the list stays empty until a search is run.
    Text13->setText(QString::number(idag.year()));
}

bool frm_finnere::event(QEvent *e)
{
    // Runs at every activation and not just the first, so the cursor also returns to the search
    // box when the user comes back from another window.
    if (e->type() == QEvent::WindowActivate)
        Text13->setFocus();
    return Skjema::event(e);
}

void frm_finnere::apneFelter(bool pa)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Text12, Text3, Text4, Text5, Text6, Text7, Text8,
                                                       Option1, Option2, Option3, Option4})
        w->setEnabled(pa);
}

void frm_finnere::visPost(const std::optional<Kobletpost> &p)
{
    Label20->setText(p ? p->art : QString());
    Label21->setText(p ? p->ring : QString());
    Label22->setText(p ? p->dato : QString());
}

void frm_finnere::visFinner()
{
    if (!m_finner) {
        visPost(std::nullopt);
        for (QLineEdit *t : {Text1, Text2, Text12, Text3, Text4, Text5, Text6, Text7, Text8, Text11})
            t->clear();
        return;
    }
    const Finner &f = *m_finner;
    // Species, ring number and date are not part of the finder; they come from the record that
    // carries the same reference.
    visPost(PostMedReferanse(f.referanse));
    Text1->setText(f.fornavn);
    Text2->setText(f.etternavn);
    Text12->setText(f.adresse);
    Text3->setText(f.poststed);
    Text4->setText(f.land);
    Text5->setText(f.telefon);
    Text6->setText(f.mobil);
    Text7->setText(f.epost);
    Text8->setText(f.dato);
    Text11->setText(f.referanse);
    (f.folgesOpp ? Option1 : Option2)->setChecked(true);
    (f.sakAvsluttet ? Option3 : Option4)->setChecked(true);
}

// Common end of loading, saving, dropping an edit and deleting. It also discards the waiting link,
// so a save must have used m_kobling before this is called.
void frm_finnere::lasFelter()
{
    apneFelter(false);
    Command1->setText(QStringLiteral("Editer"));
    ui::setStateColour(Command1, ui::State::Normal);
    ui::setStateColour(Command2, ui::State::Normal);
    for (QPushButton *b : {Command2, Command3, Command4, Command5})
        b->setEnabled(true);
    // Without the case viewer in the program there is nothing to open.
    // With no finder shown there is no row to edit.
    Command1->setEnabled(m_finner.has_value());
    Command13->setEnabled(false);
    m_modus = Modus::Vis;
    m_kobling.reset();
}

Finner frm_finnere::lesFelter() const
{
    Finner f;
    // A new case has the id 0, even though m_finner may still hold the case shown before it. The
    // mode must therefore still be Ny when the fields are read for saving.
    f.id = m_modus == Modus::Ny || !m_finner ? 0 : m_finner->id;
    f.fornavn = Text1->text();
    f.etternavn = Text2->text();
    f.adresse = Text12->text();
    f.poststed = Text3->text();
    f.land = Text4->text();
    f.telefon = Text5->text();
    f.mobil = Text6->text();
    f.epost = Text7->text();
    f.dato = Text8->text();
    f.referanse = Text11->text();
    f.folgesOpp = Option1->isChecked();
    f.sakAvsluttet = Option3->isChecked();
    return f;
}

void frm_finnere::Command1_Click()
{
    Command13->setEnabled(true);
    // The first press only opens the fields and changes the caption to "Lagre"; the next one goes
    // on to the question and the save.
    if (m_modus == Modus::Vis) {
        if (!m_finner) {
            Command13->setEnabled(false);
            return;
        }
        apneFelter(true);
        Command1->setText(QStringLiteral("Lagre"));
        ui::setStateColour(Command1, ui::State::Active);
        // Of the button row only Command1 stays open, so within that row an edit can end only
        // through the save question.
        for (QPushButton *b : {Command2, Command3, Command4, Command6, Command5})
            b->setEnabled(false);
        m_modus = Modus::Endre;
        return;
    }
    const bool ny = m_modus == Modus::Ny;
    const QString sporsmal =
        ny ? QStringLiteral("Vil du lagre de nye dataene?") : QStringLiteral("Vil du lagre dataene?");
    if (msg::MsgBox(T(sporsmal), msg::vbYesNo | msg::vbQuestion) != msg::vbYes) {
        // A new finder dropped takes its waiting link with it.
        visFinner();
        lasFelter();
        return;
    }
    Steg = 10;
    ui::Hourglass timeglass;
    // Only a new case hands over a link here, because Command13_Click writes the link of an
    // existing one itself. lesFelter has to run while the mode is still set.
    const Finnerlagring lagret = LagreFinner(lesFelter(), ny, idag, spor, ny ? m_kobling : std::nullopt);
    if (!lagret.lagret) {
        // The notice or the failure keeps the state and what was typed.
        VisUtfall(lagret.utfall);
        return;
    }
    Steg = 20;
    // Read back by id so that the fields show what was stored. If that read finds nothing, the
    // finder returned by the save is shown instead.
    m_finner = LesFinner(lagret.finner.id);
    if (!m_finner)
        m_finner = lagret.finner;
    visFinner();
    lasFelter();
    VisUtfall(lagret.utfall);
}

void frm_finnere::Command2_Click()
{
    apneFelter(true);
    Command1->setText(QStringLiteral("Lagre"));
    // lasFelter shuts this button when no finder is shown, so it must be opened here for the first
    // case to be saved.
    Command1->setEnabled(true);
    ui::setStateColour(Command1, ui::State::Active);
    ui::setStateColour(Command2, ui::State::Active);
    for (QPushButton *b : {Command2, Command3, Command4})
        b->setEnabled(false);
    Command13->setEnabled(true);
    // Text4 and Text8 are missing from the list because they get default values below. m_finner is
    // not touched either, which lets visFinner fill the fields again if the new case is dropped.
    for (QLineEdit *t : {Text1, Text2, Text3, Text5, Text6, Text7, Text11, Text12})
        t->clear();
    visPost(std::nullopt);
    Text4->setText(QStringLiteral("Norge"));
    Text8->setText(idag.toString(QStringLiteral("dd.MM.yyyy")));
    // A new case starts as one to follow up and not yet closed.
    Option1->setChecked(true);
    Option4->setChecked(true);
    m_modus = Modus::Ny;
    m_kobling.reset();
    Steg = 10;
    // Only proposed: the save issues it.
    Text11->setText(NesteReferanse(idag));
}

void frm_finnere::Command13_Click()
{
    Steg = 10;
    // An empty std::function throws when called, so a missing chooser is treated as no choice.
    const std::optional<qint64> id = VelgPost ? VelgPost() : std::nullopt;
    if (!id)
        return;
    Steg = 20;
    const Jobbresultat<std::optional<Kobletpost>> r = ProvKobling(*id, spor);
    // Three ways to stop, in this order: a failure is reported, a result without a record clears
    // the record labels, and a record with an outcome that is not ok leaves everything as it was.
    if (r.utfall.erFeil()) {
        VisUtfall(r.utfall);
        return;
    }
    if (!r.verdi) {
        visPost(std::nullopt);
        return;
    }
    if (!r.utfall.ok())
        return;
    Steg = 30;
    if (m_modus == Modus::Ny) {
        // The proposed reference may still go to someone else: the link waits for the save.
        m_kobling = *id;
    } else if (!VisUtfall(SkrivReferanse(*id, Text11->text()))) {
        return;
    }
    // Reached only when the link is waiting or has been written, so a failed write leaves the
    // former record on view.
    visPost(r.verdi);
}

void frm_finnere::Command4_Click()
{
    const QString ref = Text11->text();
    if (ref.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Ingen referanse angitt.")), msg::vbExclamation);
        return;
    }
    Steg = 10;
    {
        ui::Hourglass timeglass;
        if (AntallMedReferanse(ref) == 0) {
            msg::MsgBox(T(QStringLiteral("Finner ikke noen referanse å skrive ut.")), msg::vbInformation);
        }
    }
    // A case already marked as closed is not asked about again, and without a finder there is no
    // row to close.
    if (Option3->isChecked() || !m_finner)
        return;
    if (msg::MsgBox(T(QStringLiteral("Skal denne saken anses som rapportert og avsluttet?")),
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Steg = 20;
    if (!VisUtfall(AvsluttSak(m_finner->id)))
        return;
    // Changed only after the database has accepted it. The copy in memory has to follow, or the
    // next visFinner would bring back the old marks.
    m_finner->sakAvsluttet = true;
    m_finner->folgesOpp = false;
    Option3->setChecked(true);
    Option2->setChecked(true);
}

void frm_finnere::Command3_Click()
{
    if (!m_finner) {
        msg::MsgBox(T(QStringLiteral("Ingen referanse å stryke.")), msg::vbInformation);
        return;
    }
    const QString sporsmal = T(QStringLiteral("Vil du fjerne")) + QLatin1Char(' ') + Text1->text() + QLatin1Char(' ') +
                             Text2->text() + QLatin1Char(' ') + T(QStringLiteral("fra tabellen?"));
    if (msg::MsgBox(sporsmal, msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Steg = 10;
    if (!VisUtfall(StrykFinner(m_finner->id)))
        return;
    Steg = 20;
    // The first finder left takes the place of the deleted one. When none is left, visFinner
    // empties the fields and lasFelter shuts the edit button.
    m_finner = ForsteFinner();
    visFinner();
    lasFelter();
    // The hits may still include the deleted finder, whose id no longer leads to a row.
    List1->clear();
    Text13->setText(QStringLiteral("2007"));
}

void frm_finnere::Command5_Click() { close(); }

void frm_finnere::Command6_Click()
{
    ui::Hourglass timeglass;
    const QString ref = Text11->text();
    // A reference needs at least 10 characters: 9 are refused, 10 go on to the lookup. An empty
    // box is caught by the same test.
    if (ref.size() < 10) {
        msg::MsgBox(T(QStringLiteral("Ingen referanse angitt.")), msg::vbInformation);
        return;
    }
    Steg = 10;
    // Checked first so that the viewer is not opened on a reference that no record carries.
    if (AntallMedReferanse(ref) == 0) {
        msg::MsgBox(T(QStringLiteral("Finner ingen gjenfunn/kontroll med referanse")) + QLatin1Char(' ') + ref +
                        QLatin1Char('.'),
                    msg::vbOKOnly);
        return;
    }
    Steg = 20;
    // The viewer is a local object and is gone when this handler returns.
    frm_VisReferanse vis(ref, this);
    vis.Vis();
}

void frm_finnere::Command7_Click()
{
    Steg = 10;
    ui::Hourglass timeglass;
    List1->clear();
    for (const Finneroppforing &o : SokFinnere(Text13->text())) {
        // Giving the list as parent both adds the item and makes the list its owner, so clear()
        // above deletes the former hits.
        auto *post = new QListWidgetItem(o.tekst, List1);
        // The id travels with the row, so List1_Click can find the finder without reading it out
        // of the text.
        post->setData(Qt::UserRole, o.id);
    }
}

void frm_finnere::List1_Click()
{
    QListWidgetItem *post = List1->currentItem();
    if (!post)
        return;
    Steg = 10;
    ui::Hourglass timeglass;
    // Fetched again by id, so the fields show the row as it is now and not as it was when
    // searched. If it is gone, the view does not change.
    if (std::optional<Finner> f = LesFinner(post->data(Qt::UserRole).toLongLong())) {
        m_finner = f;
        visFinner();
        // The button may have been shut because no finder was shown; now there is one to edit. In
        // the other modes it is the save button and already open.
        if (m_modus == Modus::Vis)
            Command1->setEnabled(true);
    }
}

}  // namespace tj
