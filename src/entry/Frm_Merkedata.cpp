#include "entry/Frm_Merkedata.h"

#include "common/DatoTid.h"
#include "common/Finn.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Poster.h"
#include "common/Ringnummer.h"
#include "common/frm_Adobe.h"
#include "common/frm_Arter.h"
#include "common/frm_Feilmeldinger.h"
#include "common/frm_FinnRingmerker.h"
#include "common/ui/Listekontroller.h"
#include "entry/Datofelt.h"
#include "entry/Kodelister.h"
#include "entry/Laasbokser.h"
#include "entry/LikeRinger.h"
#include "entry/Maler.h"
#include "entry/Merkedata.h"
#include "entry/Sistebrukte.h"
#include "entry/frm_BrukerProfiler.h"
#include "entry/frm_LikeRingnummer.h"
#include "entry/frm_Like_Ringer.h"
#include "entry/frm_Mal.h"
#include "entry/frm_SentralData.h"
#include "marks/frm_Biometri.h"
#include "marks/frm_Fargemerking.h"
#include "marks/frm_Kalender.h"
#include "places/frm_Lokalitet.h"
#include "places/frm_Lokaliteter.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Fokusfelt.h"
#include "platform/ui/Forms.h"
#include "rings/frm_ByttetRing.h"
#include "rings/frm_Hent_Ringnummer.h"
#include "rings/frm_RingNummer.h"
#include "rings/frm_Velg_Ringserie.h"
#include "rings/frm_forste_ring2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace tj {

namespace {

using ui::State;

void farge(QWidget *w, State s) { ui::setStateColour(w, s); }

QString kode(const QComboBox *c) { return KodeFraListetekst(c->currentText()); }

QDate idag() { return QDate::currentDate(); }

// Runs a handler when the watched control loses the focus to another control of the window.
class Fokusut : public QObject {
public:
    Fokusut(QObject *eier, std::function<void()> f) : QObject(eier), m_f(std::move(f)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut) {
            const auto r = static_cast<QFocusEvent *>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                m_f();
        }
        return false;
    }

private:
    std::function<void()> m_f;
};

}  // namespace

Frm_Merkedata::Frm_Merkedata()
{
    setObjectName(QStringLiteral("Frm_Merkedata"));
    setWindowTitle(QStringLiteral(" "));

    auto knapp = [this](QPushButton *&k, const char *navn, const QString &tekst) {
        k = new QPushButton(tekst, this);
        k->setObjectName(QLatin1String(navn));
    };
    // A quick button or stepper is as wide as its caption, not as wide as a style's push button.
    const auto smal = [](QPushButton *k) {
        const QFontMetrics fm = k->fontMetrics();
        k->setMaximumWidth(
            std::max(fm.horizontalAdvance(k->text()) + 3 * fm.horizontalAdvance(QLatin1Char('x')), fm.height() + 8));
    };
    auto hjelpeknapp = [&](QPushButton *&k, const char *navn, const QString &tekst) {
        knapp(k, navn, tekst);
        k->setFocusPolicy(Qt::ClickFocus);  // outside the tab order
        smal(k);
    };
    auto etikett = [this](QLabel *&l, const char *navn, const QString &tekst) {
        l = new QLabel(tekst, this);
        l->setObjectName(QLatin1String(navn));
    };
    auto liste = [this](QComboBox *&c, const char *navn) {
        c = new QComboBox(this);
        c->setObjectName(QLatin1String(navn));
        c->setEditable(false);
        // The longest entry of a code list would widen the form past a small screen; the list
        // shows its entries whole when it opens.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(24);
    };

    knapp(Command6, "Command6", QStringLiteral("'Nymerking"));
    Command6->setToolTip(QStringLiteral("Ctrl + N"));
    knapp(Command10, "Command10", QStringLiteral("'Ringmerket fugl"));
    Command10->setToolTip(QStringLiteral("Ctrl + R"));
    hjelpeknapp(Command13, "Command13", QStringLiteral("+"));
    hjelpeknapp(Command14, "Command14", QStringLiteral("-"));
    hjelpeknapp(Command52, "Command52", QStringLiteral("-"));
    hjelpeknapp(Command53, "Command53", QStringLiteral("+"));
    hjelpeknapp(Command54, "Command54", QStringLiteral("-->"));
    Command54->setToolTip(QStringLiteral("Hopp til neste nymerking på samme ringserie"));
    Frame9 = new QGroupBox(this);
    Frame9->setObjectName(QStringLiteral("Frame9"));
    knapp(Command37, "Command37", QStringLiteral("Kontroll"));
    Command37->setToolTip(QStringLiteral("Registrering av fugl kontrollert levende"));
    knapp(Command64, "Command64", QStringLiteral("Gjenfunn"));
    Command64->setToolTip(QStringLiteral("Registrering av død fugl"));
    knapp(Command38, "Command38", QStringLiteral("Alle reg."));
    Command38->setVisible(false);

    knapp(Command7, "Command7", QStringLiteral("Hent 'art"));
    Command7->setToolTip(QStringLiteral("Ctrl + A"));
    for (auto [c, n] : std::initializer_list<std::pair<QComboBox **, const char *>>{{&Combo1, "Combo1"},
                                                                                    {&Combo2, "Combo2"},
                                                                                    {&Combo3, "Combo3"},
                                                                                    {&Combo4, "Combo4"},
                                                                                    {&Combo5, "Combo5"},
                                                                                    {&Combo6, "Combo6"},
                                                                                    {&Combo7, "Combo7"},
                                                                                    {&Combo8, "Combo8"},
                                                                                    {&Combo9, "Combo9"},
                                                                                    {&Combo10, "Combo10"},
                                                                                    {&Combo11, "Combo11"},
                                                                                    {&Combo12, "Combo12"},
                                                                                    {&Combo13, "Combo13"},
                                                                                    {&Combo14, "Combo14"},
                                                                                    {&Combo15, "Combo15"},
                                                                                    {&Combo16, "Combo16"},
                                                                                    {&Combo17, "Combo17"},
                                                                                    {&Combo18, "Combo18"},
                                                                                    {&Combo19, "Combo19"}}) {
        liste(*c, n);
        m_lister << *c;
    }
    Combo12->setMinimumContentsLength(12);  // shares its row with the date and the time
    Frame6 = new QGroupBox(QStringLiteral("Ungedata"), this);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Text1 = new Fokusfelt(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The whole date shows, with room for the frame and the cursor.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("dd.mm.yyyy")) + 16);
    Text1->setToolTip(QStringLiteral("Ctrl + T"));
    Text2 = new Fokusfelt(QStringLiteral("----"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(4);
    Text2->setToolTip(QStringLiteral("Ctrl + I"));
    knapp(Command8, "Command8", QStringLiteral("Hent 'lokalitet"));
    Command8->setToolTip(QStringLiteral("Ctrl + L"));
    knapp(Command4, "Command4", QStringLiteral("'Endre"));
    Command4->setToolTip(QStringLiteral("Ctrl + E"));
    knapp(Command9, "Command9", QStringLiteral("Registrer 'biometri"));
    Command9->setToolTip(QStringLiteral("Ctrl + B"));
    knapp(Command59, "Command59", QStringLiteral("Fargekode"));
    Command59->setFocusPolicy(Qt::ClickFocus);
    Text6 = new QPlainTextEdit(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->setTabChangesFocus(true);
    Text6->setMaximumHeight(Text6->fontMetrics().lineSpacing() * 3 + 2 * Text6->frameWidth() + 8);
    Text5 = new QLineEdit(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setVisible(false);
    Check2 = new QCheckBox(QStringLiteral("Husk kommentar"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    UtenomRing = new QCheckBox(QStringLiteral("UtenomRing"), this);
    UtenomRing->setObjectName(QStringLiteral("UtenomRing"));
    UtenomRing->setVisible(false);

    etikett(Label3, "Label3", QStringLiteral("'Art"));
    etikett(Label12, "Label12", QStringLiteral("ID-Metode"));
    etikett(Label13, "Label13", QStringLiteral("Info metallring"));
    etikett(Label2, "Label2", QStringLiteral("Andre merker"));
    etikett(Label17, "Label17", QStringLiteral("Manipulert"));
    etikett(Label24, "Label24", QStringLiteral("Transportert"));
    etikett(Label26, "Label26", QStringLiteral("Lokkemetode"));
    etikett(Label25, "Label25", QStringLiteral("Fan'gstmetode"));
    Label25->setToolTip(QStringLiteral("Ctrl + G"));
    etikett(Label15, "Label15", QStringLiteral("'Forhold"));
    Label15->setToolTip(QStringLiteral("Ctrl + F"));
    etikett(Label14, "Label14", QStringLiteral("'Omstendigheter"));
    Label14->setToolTip(QStringLiteral("Ctrl + O"));
    etikett(Label16, "Label16", QStringLiteral("Ang. o'mstendigh."));
    etikett(Label27, "Label27", QStringLiteral("'Kjønn"));
    Label27->setToolTip(QStringLiteral("Ctrl + K"));
    etikett(Label28, "Label28", QStringLiteral("Al'der"));
    Label28->setToolTip(QStringLiteral("Ctrl + D"));
    etikett(Label4, "Label4", QStringLiteral("Kullstørrelse"));
    etikett(Label5, "Label5", QStringLiteral("Ungealder"));
    etikett(Label6, "Label6", QStringLiteral("Nøyaktighet"));
    etikett(Label29, "Label29", QStringLiteral("'Status"));
    Label29->setToolTip(QStringLiteral("Ctrl + S"));
    etikett(Label31, "Label31", QStringLiteral("Da'to"));
    Label31->setToolTip(QStringLiteral("Ctrl + T"));
    etikett(Label18, "Label18", QStringLiteral("/Nø'yakt."));
    Label18->setToolTip(QStringLiteral("Ctrl + Y"));
    etikett(Label19, "Label19", QStringLiteral("/T'id"));
    Label19->setToolTip(QStringLiteral("Ctrl + I"));
    etikett(Label32, "Label32", QStringLiteral("'Lokalitet"));
    Label32->setToolTip(QStringLiteral("Ctrl + L"));
    etikett(Label36, "Label36", QStringLiteral("Kommentar"));
    etikett(Label7, "Label7", QStringLiteral("Ringmerker"));
    etikett(Label9, "Label9", QStringLiteral("Gruppe"));
    etikett(Label33, "Label33", QStringLiteral("Land/fylke/komm."));
    etikett(Label34, "Label34", QStringLiteral("Koordinater"));
    etikett(Label35, "Label35", QStringLiteral("Nøyaktighet"));
    etikett(Label20, "Label20", QString());
    etikett(Label21, "Label21", QString());
    etikett(Label22, "Label22", QString());
    m_feltetiketter = {Label2,  Label4,  Label5,  Label6,  Label7,  Label9,  Label12, Label13, Label14,
                       Label15, Label16, Label17, Label18, Label19, Label24, Label25, Label26, Label27,
                       Label28, Label29, Label31, Label32, Label33, Label34, Label35, Label36};

    hjelpeknapp(Command41, "Command41", QStringLiteral("Hunn"));
    hjelpeknapp(Command42, "Command42", QStringLiteral("Hann"));
    hjelpeknapp(Command43, "Command43", QStringLiteral("Ukjent"));
    hjelpeknapp(Command44, "Command44", QStringLiteral("Ukjent"));
    hjelpeknapp(Command45, "Command45", QStringLiteral("Reirunge"));
    hjelpeknapp(Command46, "Command46", QStringLiteral("1K"));
    hjelpeknapp(Command47, "Command47", QStringLiteral("1K+"));
    hjelpeknapp(Command48, "Command48", QStringLiteral("2K"));
    hjelpeknapp(Command49, "Command49", QStringLiteral("2K+"));
    hjelpeknapp(Command50, "Command50", QStringLiteral("3K"));
    hjelpeknapp(Command51, "Command51", QStringLiteral("3K+"));
    // The entry each quick button sets, by position.
    m_kjonnknapper = {Command43, Command42, Command41};
    m_alderknapper = {Command44, Command45, Command47, Command46, Command49, Command48, Command51, Command50};
    hjelpeknapp(Command11, "Command11", QStringLiteral("+"));
    hjelpeknapp(Command12, "Command12", QStringLiteral("-"));
    hjelpeknapp(Command39, "Command39", QStringLiteral("+"));
    hjelpeknapp(Command40, "Command40", QStringLiteral("-"));

    knapp(Command1, "Command1", QStringLiteral("Lagre data"));
    Command1->setToolTip(QStringLiteral("Ctrl + W"));
    knapp(Command2, "Command2", QStringLiteral("Like merkinger"));
    Command2->setToolTip(QStringLiteral("Ctrl + P"));
    knapp(Command5, "Command5", QStringLiteral("Avbryt"));
    knapp(Command15, "Command15", QStringLiteral("R&ediger data"));
    knapp(Command3, "Command3", QStringLiteral("A&vslutt registrering"));

    // The places of the lock boxes, templates, recent lists, help and side buttons.
    const char *laasnavn[] = {"Command16", "Command17", "Command18", "Command19", "Command20", "Command21", "Command22",
                              "Command23", "Command24", "Command25", "Command26", "Command27", "Command28", "Command29",
                              "Command30", "Command34", "Command31", "Command32", "Command35", "Command36"};
    for (int i = 0; i < 20; ++i) {
        QPushButton *k = nullptr;
        hjelpeknapp(k, laasnavn[i], QStringLiteral("&") + QLatin1Char(char('A' + i)));
        k->setVisible(false);
        Laaseknapper << k;
    }
    knapp(Command33, "Command33", QStringLiteral("Vis l&åsbokser "));
    knapp(Command62, "Command62", QStringLiteral("Skjul og lagre låsboksene"));
    knapp(Command58, "Command58", QStringLiteral("Maler"));
    knapp(Command65, "Command65", QStringLiteral("Ny mal"));
    knapp(Command57, "Command57", QStringLiteral("Sentraldata"));
    knapp(Command60, "Command60", QStringLiteral("Skriv ut gjenfunnsbrev"));
    knapp(Command56, "Command56", QStringLiteral("Registrering av døde fugler"));
    knapp(Command55, "Command55", QStringLiteral("Dagens loggfil"));
    knapp(Command66, "Command66", QStringLiteral("Referanse"));
    for (int i = 0; i < 17; ++i) {
        auto *k = new QPushButton(QStringLiteral("?"), this);
        k->setObjectName(QStringLiteral("Command63_%1").arg(i));
        k->setFocusPolicy(Qt::ClickFocus);
        smal(k);
        Command63 << k;
    }
    Label8 = new ui::ClickLabel(QStringLiteral("F2 - Hurtigmeny for rapportering og statistikk"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Frame7 = new QGroupBox(QStringLiteral("Sist brukte arter (Ctrl + tall)"), this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    Frame8 = new QGroupBox(QStringLiteral("Sist brukte lokaliteter (Alt + tall)"), this);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    Frame5 = new QGroupBox(QStringLiteral("Sist merkede (M), kontroller og gjenfunn (K/G)"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto *v7 = new QVBoxLayout(Frame7);
    auto *v8 = new QVBoxLayout(Frame8);
    for (int i = 0; i < 10; ++i) {
        auto *a = new ui::ClickLabel(QString(), Frame7);
        a->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        a->setObjectName(QStringLiteral("Label10_%1").arg(i));
        v7->addWidget(a);
        Label10 << a;
        auto *b = new ui::ClickLabel(QString(), Frame8);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        b->setObjectName(QStringLiteral("Label11_%1").arg(i));
        v8->addWidget(b);
        Label11 << b;
    }
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    List3 = new QListWidget(this);
    List4 = new QListWidget(this);
    Combo20 = new QComboBox(Frame5);
    Navngi({{List1, "List1"}, {List2, "List2"}, {List3, "List3"}, {List4, "List4"}, {Combo20, "Combo20"}});
    (new QVBoxLayout(Frame5))->addWidget(Combo20);
    for (QWidget *w : std::initializer_list<QWidget *>{List1, List2, List3, List4, Command62, Command57})
        w->setVisible(false);
    // Off at the start: the form's state enables them, or their windows are still to come.
    for (QWidget *w : std::initializer_list<QWidget *>{Command57, Command60, Command56, Command55, Command66, Label8,
                                                       Frame5, Command2, Command54})
        w->setEnabled(false);
    for (QPushButton *k : Command63)
        k->setEnabled(false);

    // Layout: the ring and mode buttons on top, the field rows in the middle with their lock
    // button, the recent lists and the pullus block to the right, the side buttons below.
    auto *topp = new QHBoxLayout;
    topp->addWidget(Label8);
    topp->addStretch();
    topp->addWidget(Command66);
    auto *ringrad = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Command6, Command52, Command53, Command54, Command63.at(1),
                                                       Command10, Command14, Command13, Command38})
        ringrad->addWidget(w);
    ringrad->addStretch();
    auto *h9 = new QHBoxLayout(Frame9);
    h9->addWidget(Command37);
    h9->addWidget(Command64);

    auto *felt = new QGridLayout;
    felt->setVerticalSpacing(2);
    int rad = 0;
    int hjelp = 0;
    auto frad = [&](QWidget *etikett, QWidget *kontroll, int laas, QWidget *ekstra = nullptr, int spenn = 1) {
        if (hjelp == 1)
            ++hjelp;  // the ring's stands in the ring row
        if (hjelp < Command63.size() && laas >= 0 && laas < 17)
            felt->addWidget(Command63.at(hjelp++), rad, 0);
        felt->addWidget(etikett, rad, 1);
        felt->addWidget(kontroll, rad, 2, 1, spenn);
        if (ekstra)
            felt->addWidget(ekstra, rad, 3);
        if (laas >= 0)
            felt->addWidget(Laaseknapper.at(laas), rad, 4);
        ++rad;
    };
    auto knapperad = [this](std::initializer_list<QWidget *> ws) {
        auto *w = new QWidget(this);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget *x : ws)
            h->addWidget(x);
        return w;
    };
    frad(Label3, knapperad({Command7, Command59}), 0);
    frad(Label12, Combo15, 1);
    frad(Label13, Combo16, 2);
    frad(Label2, Combo1, 3);
    frad(Label17, Combo2, 4);
    frad(Label24, Combo3, 5);
    frad(Label26, Combo5, 6);
    frad(Label25, Combo4, 7);
    frad(Label15, Combo18, 8);
    frad(Label14, Combo17, 9);
    frad(Label16, Combo19, 10);
    frad(Label27, Combo6, 11, knapperad({Command41, Command42, Command43}));
    frad(Label28, Combo7, 12,
         knapperad({Command44, Command45, Command46, Command47, Command48, Command49, Command50, Command51}));
    frad(Label29, Combo8, 13);
    frad(Label31,
         knapperad({Text1, Command12, Command11, Label18, Combo12, Label19, Text2, Command40, Command39,
                    Laaseknapper.at(15)}),
         14, nullptr, 2);
    frad(Label32, knapperad({Command8, Command4}), 16);
    frad(Label33, Label20, -1);
    frad(Label34, Label21, -1);
    frad(Label35, Label22, -1);
    frad(Label36, knapperad({Text6, Check2}), 17);
    frad(Label7, Combo13, 18);
    frad(Label9, Combo14, 19);
    felt->addWidget(Command9, rad++, 2);

    auto *g6 = new QGridLayout(Frame6);
    g6->addWidget(Label4, 0, 0);
    g6->addWidget(Combo9, 0, 1);
    g6->addWidget(Label5, 1, 0);
    g6->addWidget(Combo10, 1, 1);
    g6->addWidget(Label6, 2, 0);
    g6->addWidget(Combo11, 2, 1);
    auto *hoyre = new QVBoxLayout;
    hoyre->addWidget(Frame9);
    hoyre->addWidget(Frame7);
    hoyre->addWidget(Frame8);
    hoyre->addWidget(Frame5);
    hoyre->addWidget(Frame6);
    hoyre->addStretch();
    auto *midt = new QHBoxLayout;
    midt->addLayout(felt, 3);
    midt->addLayout(hoyre, 1);
    // The record buttons, then the aids and the side buttons, in two rows to fit a small screen.
    auto *bunn = new QVBoxLayout;
    auto *bunn1 = new QHBoxLayout;
    auto *bunn2 = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Command1, Command2, Command5, Command15, Command33, Command62})
        bunn1->addWidget(w);
    bunn1->addStretch();
    for (QWidget *w :
         std::initializer_list<QWidget *>{Command58, Command65, Command57, Command60, Command56, Command55})
        bunn2->addWidget(w);
    bunn2->addStretch();
    bunn2->addWidget(Command3);
    bunn->addLayout(bunn1);
    bunn->addLayout(bunn2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(topp);
    v->addLayout(ringrad);
    v->addLayout(midt);
    v->addLayout(bunn);
    // The recent lists take the width the fields leave; a long locality line does not widen them.
    for (QGroupBox *g : {Frame7, Frame8})
        g->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 30);

    // Tab order: the mode buttons, then the fields in their rows.
    QWidget *forrige = Command6;
    for (QWidget *w : std::initializer_list<QWidget *>{Command10, Command7, Combo15, Combo16, Combo1,  Combo2,  Combo3,
                                                       Combo5,    Combo4,   Combo18, Combo17, Combo19, Combo6,  Combo7,
                                                       Combo9,    Combo10,  Combo11, Combo8,  Text1,   Combo12, Text2,
                                                       Command8,  Command9, Text6,   Combo13, Combo14}) {
        setTabOrder(forrige, w);
        forrige = w;
    }

    Koble(Command1, &QPushButton::clicked, &Frm_Merkedata::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &Frm_Merkedata::Command2_Click);
    Koble(Command38, &QPushButton::clicked, &Frm_Merkedata::Command38_Click);
    Koble(Command55, &QPushButton::clicked, &Frm_Merkedata::Command55_Click);
    Koble(Command57, &QPushButton::clicked, &Frm_Merkedata::Command57_Click);
    for (int i = 0; i < Command63.size(); ++i) {
        Command63.at(i)->setEnabled(true);
        Koble(Command63.at(i), &QPushButton::clicked, [this, i] { Command63_Click(i); });
    }
    Koble(Text6, &QPlainTextEdit::textChanged, &Frm_Merkedata::Text6_Change);
    Text6->installEventFilter(new Fokusut(Text6, [this] { Vakt([this] { Text6_LostFocus(); }); }));
    Koble(Command3, &QPushButton::clicked, &Frm_Merkedata::Command3_Click);
    Koble(Command5, &QPushButton::clicked, &Frm_Merkedata::Command5_Click);
    Koble(Command6, &QPushButton::clicked, &Frm_Merkedata::Command6_Click);
    Koble(Command7, &QPushButton::clicked, &Frm_Merkedata::Command7_Click);
    Koble(Command8, &QPushButton::clicked, &Frm_Merkedata::Command8_Click);
    Koble(Command9, &QPushButton::clicked, &Frm_Merkedata::Command9_Click);
    Koble(Command59, &QPushButton::clicked, &Frm_Merkedata::Command59_Click);
    Koble(Command10, &QPushButton::clicked, &Frm_Merkedata::Command10_Click);
    Koble(Command11, &QPushButton::clicked, &Frm_Merkedata::Command11_Click);
    Koble(Command12, &QPushButton::clicked, &Frm_Merkedata::Command12_Click);
    Koble(Command13, &QPushButton::clicked, &Frm_Merkedata::Command13_Click);
    Koble(Command14, &QPushButton::clicked, &Frm_Merkedata::Command14_Click);
    Koble(Command15, &QPushButton::clicked, &Frm_Merkedata::Command15_Click);
    Koble(Command37, &QPushButton::clicked, &Frm_Merkedata::Command37_Click);
    Koble(Command64, &QPushButton::clicked, &Frm_Merkedata::Command64_Click);
    Koble(Command39, &QPushButton::clicked, &Frm_Merkedata::Command39_Click);
    Koble(Command40, &QPushButton::clicked, &Frm_Merkedata::Command40_Click);
    Koble(Command52, &QPushButton::clicked, &Frm_Merkedata::Command52_Click);
    Koble(Command53, &QPushButton::clicked, &Frm_Merkedata::Command53_Click);
    Koble(Text1, &Fokusfelt::gotFocus, &Frm_Merkedata::Text1_GotFocus);
    Koble(Text1, &QLineEdit::textChanged, &Frm_Merkedata::Text1_Change);
    Koble(Text2, &Fokusfelt::gotFocus, &Frm_Merkedata::Text2_GotFocus);
    for (int i = 0; i < m_kjonnknapper.size(); ++i)
        Koble(m_kjonnknapper.at(i), &QPushButton::clicked, [this, i] { Velg(Combo6, i); });
    for (int i = 0; i < m_alderknapper.size(); ++i)
        Koble(m_alderknapper.at(i), &QPushButton::clicked, [this, i] { Velg(Combo7, i); });
    for (QComboBox *c : m_lister) {
        Koble(c, &QComboBox::currentIndexChanged, [this, c] { Reaksjon(c); });
        // A choice of the user moves on to the next field; the pullus lists stay.
        if (c != Combo9 && c != Combo10 && c != Combo11)
            connect(c, &QComboBox::activated, this, [this] { focusNextChild(); });
    }
    for (QObject *o : std::initializer_list<QObject *>{Text1, Text2, Combo6})
        o->installEventFilter(this);

    for (int i = 0; i < Laaseknapper.size(); ++i)
        Koble(Laaseknapper.at(i), &QPushButton::clicked, [this, i] { Laas_Click(i); });
    Koble(Command33, &QPushButton::clicked, &Frm_Merkedata::Command33_Click);
    Koble(Command62, &QPushButton::clicked, &Frm_Merkedata::Command62_Click);
    Koble(Command4, &QPushButton::clicked, &Frm_Merkedata::Command4_Click);
    Koble(Command58, &QPushButton::clicked, &Frm_Merkedata::Command58_Click);
    Koble(Command65, &QPushButton::clicked, &Frm_Merkedata::Command65_Click);
    for (int k = 0; k < 10; ++k) {
        Koble(Label10.at(k), &ui::ClickLabel::clicked, [this, k] { Label10_Click(k); });
        Koble(Label11.at(k), &ui::ClickLabel::clicked, [this, k] { Label11_Click(k); });
    }
    // The form sees every key before the control with the focus, and the clicks on field labels.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    m_etikettfelt = {{Label14, Combo17}, {Label15, Combo18}, {Label16, Combo19}, {Label18, Combo12},
                     {Label19, Text2},   {Label25, Combo4},  {Label27, Combo6},  {Label28, Combo7},
                     {Label29, Combo8},  {Label31, Text1},   {Label36, Text6}};
}

void Frm_Merkedata::Form_Load()
{
    ValgtVerdi.clear();
    ValgtPostID = -1;
    for (QWidget *w :
         std::initializer_list<QWidget *>{Frame6, Label4, Label5, Label6, Combo9, Combo10, Combo11, Check2})
        w->setVisible(false);
    Text2->setVisible(true);
    Text1->setText(Datotekst(idag(), Datoskilletegn()));
    UtenomTarsus = false;

    Steg = 10;
    for (const Kodetabell &t : Kodetabeller()) {
        QComboBox *c = findChild<QComboBox *>(QLatin1String(t.liste));
        {
            const QSignalBlocker b(c);
            c->clear();
            c->addItems(LesKodeliste(t, Spraak));
            c->setCurrentIndex(-1);
        }
        Velg(c, t.start);
    }

    Steg = 20;
    const Lisenslister lisenser = LesLisenslister();
    for (auto [c, l] : {std::pair{Combo13, &lisenser.ringmerkere}, std::pair{Combo14, &lisenser.grupper}}) {
        c->clear();
        c->addItems(*l);
        c->setCurrentIndex(l->isEmpty() ? -1 : 0);
    }
    Command4->setVisible(false);
    for (auto *l : Label10 + Label11)
        l->setText(QString());
    List1->addItems(LesSisteliste(ArtsfilSti()));
    List3->addItems(LesSisteliste(LokalitetsfilSti()));
    VisSistebrukte();

    Steg = 30;
    Command9->setVisible(HarBiometri());

    // The idle look.
    m_modell = Skjemamodell();
    VisModus();
    Feltene(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Command52, Command53, Command13, Command14})
        w->setEnabled(false);
    Command54->setVisible(false);
    Command15->setVisible(false);
    prev_date = Text1->text();
    Command59->setVisible(false);
    farge(Command59, State::Open);
    Søketabell = QStringLiteral("RingingData");

    Steg = 40;
    // The newest ringing is the record shown.
    const qint64 siste = SisteMerkingID();
    if (siste < 0) {
        LesIngenPost();
        Frame9->setVisible(false);
    } else {
        m_modell.postId = siste;
        LesPostensRing(siste);
        Frame9->setVisible(true);
        VisRegistrering();
        Command2->setText(T(QStringLiteral("Fjern post")));
    }
    Command33->setVisible(false);
    Command60->setVisible(erSentralen());
    Command57->setVisible(erSentralen());
    Command57->setEnabled(true);
    PostIDTeller = 0;
    Reset_form();
    Command66->setVisible(erSentralen());
}

void Frm_Merkedata::Velg(QComboBox *liste, int i)
{
    if (i >= liste->count())
        return;
    if (liste->currentIndex() == i)
        Reaksjon(liste);
    else
        liste->setCurrentIndex(i);
}

void Frm_Merkedata::VelgKode(QComboBox *liste, const QString &k)
{
    const int i = liste->findText(KomboTekstForKode(k, liste));
    if (i < 0) {
        liste->setCurrentIndex(-1);
        Reaksjon(liste);
    } else {
        Velg(liste, i);
    }
}

void Frm_Merkedata::Reaksjon(QComboBox *liste)
{
    if (liste == Combo1)
        Combo1_Click();
    else if (liste == Combo6)
        Combo6_Click();
    else if (liste == Combo7)
        Combo7_Click();
    else if (liste == Combo9)
        Combo9_Click();
    else if (liste == Combo12)
        Combo12_Click();
}

void Frm_Merkedata::Combo1_Click()
{
    const QString t = Combo1->currentText();
    Command59->setVisible(t.startsWith(QLatin1Char('B')) || t.startsWith(QLatin1Char('C')));
}

void Frm_Merkedata::Combo6_Click()
{
    for (QPushButton *k : m_kjonnknapper)
        farge(k, State::Normal);
    const int i = Combo6->currentIndex();
    farge(i == 0 || i == 1 ? m_kjonnknapper.at(i) : Command41, valgtFarge());
}

void Frm_Merkedata::Combo7_Click()
{
    for (QPushButton *k : m_alderknapper)
        farge(k, State::Normal);
    const int i = Combo7->currentIndex();
    if (i >= 0 && i < m_alderknapper.size())
        farge(m_alderknapper.at(i), valgtFarge());

    Ungelister for_{Combo9->currentIndex(), Combo10->currentIndex(), Combo11->currentIndex(), Combo8->currentIndex(),
                    kode(Combo8),           !Frame6->isHidden()};
    const Ungelister n = Pullusregel(kode(Combo7), for_);
    for (QWidget *w : std::initializer_list<QWidget *>{Frame6, Label4, Label5, Label6, Combo9, Combo10, Combo11})
        w->setVisible(n.vis);
    for (auto [c, fra, til] : {std::tuple{Combo9, for_.kull, n.kull}, std::tuple{Combo10, for_.ungealder, n.ungealder},
                               std::tuple{Combo11, for_.noyaktighet, n.noyaktighet}})
        if (!n.vis || fra != til)
            Velg(c, til);
    if (n.status != for_.status || n.vis)
        Velg(Combo8, n.status);
}

void Frm_Merkedata::Combo9_Click()
{
    if (Combo9->currentIndex() == 0 && Combo7->currentIndex() == 1)
        msg::MsgBox(T(QStringLiteral("Konflikt mellom alder og kullstørrelse")), msg::vbInformation);
}

void Frm_Merkedata::Combo12_Click()
{
    const bool vis = kode(Combo12) == QLatin1String("0");
    for (QWidget *w : std::initializer_list<QWidget *>{Text2, Command39, Command40})
        w->setVisible(vis);
}

void Frm_Merkedata::SettFargerAv()
{
    farge(Command7, State::Normal);
    for (QComboBox *c : {Combo15, Combo16, Combo1, Combo2, Combo3, Combo4, Combo5, Combo17, Combo18, Combo19, Combo6,
                         Combo7, Combo8, Combo13, Combo14, Combo9, Combo10, Combo11})
        farge(c, State::Blank);
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Text6, Combo12})
        farge(w, State::Blank);
    farge(Command8, State::Normal);
    farge(Command59, State::Open);
}

void Frm_Merkedata::SettFargerPå()
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{Command7, Combo15, Combo16, Combo1, Combo2, Combo3, Combo4,  Combo5,
                                          Combo17,  Combo18, Combo19, Combo6, Combo7, Combo8, Combo13, Combo14,
                                          Combo9,   Combo10, Combo11, Text1,  Text2,  Text6,  Combo12, Command8})
        if (w->isEnabled())
            farge(w, State::Active);
    farge(Command59, State::Active);
    Combo6_Click();
    Combo7_Click();
}

void Frm_Merkedata::Reset_form()
{
    SettFargerAv();
    Feltene(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Command2, Command58, Command65, Command4})
        w->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Command7, Command10, Command6, Command38})
        w->setEnabled(true);
    Command62->setVisible(false);
    Check2->setVisible(false);
    m_byttRing = false;
    Command55->setEnabled(bool(DagensLoggfil));

    // After a change the new-ringing button keeps the caption the change gave it.
    if (!m_modell.oppslag())
        Command6->setText(T(QStringLiteral("'Nymerking")));
    m_modell.nyRing = Ring();
    m_modell.settModus(Skjemamodus::Hvile);
    VisModus();

    Command52->setEnabled(false);
    Command53->setEnabled(false);
    for (QPushButton *k : Laaseknapper)
        k->setVisible(false);
    Command54->setVisible(false);
    Command33->setVisible(false);
    Command33->setText(T(QStringLiteral("Vis l&åsbokser")));

    const Modusknapper k = m_modell.knapper();
    Command13->setEnabled(k.stegRing);
    Command14->setEnabled(k.stegRing);
    Command15->setVisible(k.rediger);
    Frame9->setVisible(!m_modell.vistRing.tom());
    Command37->setEnabled(k.kontroll);
    Command64->setEnabled(k.kontroll);

    UtenomRing->setChecked(false);
    for (auto *l : Label11)
        l->setEnabled(false);
    Combo20->clear();
    farge(Combo20, State::Blank);
    Combo6_Click();
    Combo7_Click();
}

void Frm_Merkedata::Feltene(bool apne)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Command1, Command5, Command8, Command9, Command11, Command12,
                                                       Command39, Command40, Command59, Text1, Text2, Text6})
        w->setEnabled(apne);
    for (QPushButton *k : m_kjonnknapper + m_alderknapper)
        k->setEnabled(apne);
    for (QComboBox *c : m_lister)
        c->setEnabled(apne);
    for (QWidget *l : m_feltetiketter)
        l->setEnabled(apne);
}

bool Frm_Merkedata::ErKontrollEllerGjenfunn() const { return m_modell.kontrollEllerGjenfunn(); }

void Frm_Merkedata::VisModus()
{
    const Skjemamodus m = m_modell.modus();
    farge(Command6, m_modell.nyMerking() ? State::Active : State::Normal);
    farge(Command10, m_modell.oppslag() ? State::Active : State::Normal);
    farge(Command37, m == Skjemamodus::NyKontroll ? State::Active : State::Normal);
    farge(Command64, m == Skjemamodus::NyttGjenfunn ? State::Active : State::Normal);
}

State Frm_Merkedata::valgtFarge() const { return m_modell.apen() ? State::Active : State::Open; }

void Frm_Merkedata::VisRingmerket(const Ring &ring)
{
    m_modell.vistRing = ring;
    Command10->setText(ring.tom() ? T(QStringLiteral("'Ringmerket fugl")) : ring.tekst());
    if (!ring.tom())
        Command10->setToolTip(ring.tekst());
}

void Frm_Merkedata::VisLokalitetsdata(const QString &linje)
{
    if (OversettTilNorsk(Command8->text(), Spraak) == QLatin1String("Hent 'lokalitet")) {
        Command4->setVisible(false);
        return;
    }
    Command4->setVisible(true);
    const Lokalitetsdata d = LesLokalitetsdata(linje, Spraak);
    Label20->setText(d.sted);
    Label21->setText(d.koordinater);
    Label22->setText(d.noyaktighet);
}

void Frm_Merkedata::VisRegistrering()
{
    const std::optional<Registrering> lest = LesRegistrering(m_modell.postId);
    if (!lest)
        return;
    const Registrering &r = *lest;
    const Ring ring = Ring::fraTastet(r.ordning, r.ring);
    if (m_modell.nyMerking()) {
        m_modell.nyRing = ring;
        Command6->setText(ring.tekst());
    } else {
        VisRingmerket(ring);
    }
    Frame9->setTitle(T(QStringLiteral("Ny registrering for")) + QLatin1Char(' ') + Command10->text());
    SettFelter(r);

    db::Recordset &rs = rsMerkedata;
    auto t = [&rs](const char *kolonne) { return rs.text(QLatin1String(kolonne)); };
    const QString nyRing = t("NOLastRingnumber").trimmed();
    if (!nyRing.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Denne fuglen har byttet ring. Ringnummeret som vises")) + QStringLiteral(" (") +
                        t("EUScheme") + QLatin1Char(' ') + FjernPunktum(t("EUIdentnum")) + QStringLiteral(") ") +
                        T(QStringLiteral("er det originale ringnummeret. Ringen som erstattet den gamle var")) +
                        QLatin1Char(' ') + nyRing.left(3) + QLatin1Char(' ') + FjernPunktum(nyRing.mid(3)).trimmed() +
                        QLatin1Char('.'),
                    msg::vbInformation);
        Command10->setToolTip(Command10->toolTip() + QStringLiteral(" (") + T(QStringLiteral("Ny ring:")) +
                              QLatin1Char(' ') + FjernPunktum(nyRing) + QLatin1Char(')'));
    }

    const int antall = TellPoster(rsMerkedata);
    if (antall < 2) {
        Command38->setVisible(false);
    } else {
        Command38->setVisible(true);
        farge(Command38, State::Stored);
        Command38->setText(QString::number(antall) + QLatin1Char(' ') + T(QStringLiteral("forekomster")));
    }
}

void Frm_Merkedata::SettFelter(const Registrering &r)
{
    VelgKode(Combo15, r.identMet);
    VelgKode(Combo16, r.metall);
    VelgKode(Combo1, r.andreMerker);
    Command7->setText(Artsoppforing(r.art));
    for (auto [c, kode] :
         std::initializer_list<std::pair<QComboBox *, const QString *>>{{Combo2, &r.manipulert},
                                                                        {Combo3, &r.flyttet},
                                                                        {Combo4, &r.fangstmetode},
                                                                        {Combo5, &r.lokkemetode},
                                                                        {Combo6, &r.kjonn},
                                                                        {Combo7, &r.alder},
                                                                        {Combo8, &r.status},
                                                                        {Combo17, &r.omstendigheter},
                                                                        {Combo18, &r.forhold},
                                                                        {Combo19, &r.omstendigheterAntatt},
                                                                        {Combo9, &r.kullstorrelse},
                                                                        {Combo10, &r.ungealder},
                                                                        {Combo11, &r.ungealderNoyaktighet}})
        VelgKode(c, *kode);
    Text1->setText(r.dato);
    VelgKode(Combo12, r.datoNoyaktighet);
    Text2->setText(r.tid);
    Command8->setText(r.lokalitet);
    VisLokalitetsdata(Command8->text());
    Biometristreng = r.biometri;
    VisBiometriKnapp();
    Text6->setPlainText(r.kommentar);

    auto ringmerker = [](QComboBox *c, const QString &lisens, const QString &ingen, const QString &ingenTekst) {
        QString oppforing;
        if (!lisens.isEmpty()) {
            oppforing = KomboTekstForKode(lisens, c);
            if (oppforing.isEmpty())
                c->addItem(oppforing = Lisenslinje(lisens));
        } else {
            oppforing = KomboTekstForKode(ingen, c);
            if (oppforing.isEmpty())
                c->addItem(oppforing = T(ingenTekst) + QStringLiteral(" [") + ingen + QLatin1Char(']'));
        }
        c->setCurrentIndex(c->findText(oppforing));
    };
    ringmerker(Combo13, r.ringmerker, QStringLiteral("00"), QStringLiteral("Annen ringmerker"));
    ringmerker(Combo14, r.gruppe, QStringLiteral("01"), QStringLiteral("Gruppe ikke registrert"));

    const QString merker = Combo1->currentText();
    if (merker.startsWith(QLatin1Char('B')) || merker.startsWith(QLatin1Char('C'))) {
        Command59->setText(r.fargekode.isEmpty() ? T(QStringLiteral("Fargekode")) : r.fargekode);
        Command59->setVisible(true);
    } else {
        Command59->setVisible(false);
        Command59->setText(T(QStringLiteral("Fargekode")));
    }
}

void Frm_Merkedata::ÅpneForEditering()
{
    if (!m_modell.kontrollEllerGjenfunn())
        m_modell.settModus(Skjemamodus::Endring);
    m_modell.nyRing = Ring();
    VisModus();
    Command6->setText(T(QStringLiteral("Nymerking")));
    Command6->setEnabled(false);
    Combo20->setEnabled(false);
    farge(Combo20, State::Waiting);
    for (QWidget *w : std::initializer_list<QWidget *>{Command37, Command64, Command38})
        w->setEnabled(false);

    if (rsMerkedata.isOpen() && !rsMerkedata.eof() && ErKontrollEllerGjenfunn()) {
        Text1->setText(Datotekst(idag(), Datoskilletegn()));
        Velg(Combo6, KjønnFraHistorikk(rsMerkedata));
    }

    const QString omstendighet = Combo17->currentText();
    {
        const QSignalBlocker b(Combo17);
        Combo17->clear();
        Combo17->addItems(LesKodeliste(*KodetabellFor(QStringLiteral("Combo17")), Spraak));
        Combo17->setCurrentIndex(Combo17->findText(omstendighet));
    }

    Feltene(true);
    AapneHjelpemidler();
    Command15->setVisible(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Command13, Command14, Command55, Command56})
        w->setEnabled(false);
    Command2->setText(T(QStringLiteral("Fjern ring")));
}

void Frm_Merkedata::SettMistetRing(const QString &art)
{
    const QList<Forvalg> forvalg = MistetRingForvalg(art);
    if (forvalg.isEmpty())
        return;
    for (const Forvalg &f : forvalg) {
        QComboBox *c = findChild<QComboBox *>(f.liste);
        Velg(c, f.siste ? c->count() - 1 : 0);
    }
    Command9->setEnabled(false);
}

Registrering Frm_Merkedata::Felter() const
{
    Registrering r;
    const Ring &ring = m_modell.ring();
    r.ordning = ring.ordning();
    r.ring = ring.utenPunktum();
    r.identMet = kode(Combo15);
    r.metall = kode(Combo16);
    r.andreMerker = kode(Combo1);
    r.art = KodeFraListetekst(Command7->text());
    r.manipulert = kode(Combo2);
    r.flyttet = kode(Combo3);
    r.fangstmetode = kode(Combo4);
    r.lokkemetode = kode(Combo5);
    r.kjonn = kode(Combo6);
    r.alder = kode(Combo7);
    r.status = kode(Combo8);
    r.kullstorrelse = kode(Combo9);
    r.ungealder = kode(Combo10);
    r.ungealderNoyaktighet = kode(Combo11);
    r.forhold = kode(Combo18);
    r.omstendigheter = kode(Combo17);
    r.omstendigheterAntatt = kode(Combo19);
    r.dato = Text1->text();
    r.datoNoyaktighet = kode(Combo12);
    r.tid = Text2->text();
    r.lokalitet = Command8->text();
    r.biometri = Biometristreng;
    r.kommentar = Text6->toPlainText();
    r.ringmerker = kode(Combo13);
    const QString ringmerker = Combo13->currentText();
    r.ringmerkerNavn = ringmerker.left(ringmerker.lastIndexOf(QStringLiteral(" [")));
    r.gruppe = kode(Combo14);
    const bool fargekode =
        !Command59->isHidden() && OversettTilNorsk(Command59->text(), Spraak) != QLatin1String("Fargekode");
    r.fargekode = fargekode ? Command59->text() : QString();
    return r;
}

void Frm_Merkedata::VisBiometriKnapp()
{
    if (!Biometristreng.trimmed().isEmpty()) {
        Command9->setText(T(QStringLiteral("'Biometri lagret")));
        farge(Command9, State::Stored);
    } else {
        farge(Command9, State::Normal);
        Command9->setText(T(QStringLiteral("Lagre 'biometri")));
    }
}

void Frm_Merkedata::Command9_Click()
{
    Biometristreng = RedigerBiometri(Biometristreng);
    VisBiometriKnapp();
}

void Frm_Merkedata::Command59_Click()
{
    // A cancelled editor leaves the code as it was.
    const std::optional<QString> q = RedigerFargekode(Combo1->currentText(), Command59->text());
    if (!q)
        return;
    if (!q->isEmpty()) {
        Command59->setText(*q);
        Command59->setVisible(true);
        return;
    }
    const QString norsk = OversettTilNorsk(Command59->text(), Spraak);
    if (norsk != QLatin1String("Fargekode") && !norsk.isEmpty() &&
        msg::MsgBox(T(QStringLiteral("Vil du beholde koden som er registrert?")), msg::vbQuestion | msg::vbYesNo) ==
            msg::vbYes)
        return;
    Command59->setText(T(QStringLiteral("Fargekode")));
}

void Frm_Merkedata::Command55_Click()
{
    if (!DagensLoggfil)
        return;
    setCursor(Qt::WaitCursor);
    DagensLoggfil();
    unsetCursor();
}

void Frm_Merkedata::Command57_Click()
{
    if (!rsMerkedata.isOpen() || rsMerkedata.eof() || rsMerkedata.bof())
        return;
    auto oppforinger = [](const QComboBox *c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    const Sentralgrunnlag g = LesSentralgrunnlag(rsMerkedata);
    frm_SentralData d(g, oppforinger(Combo6), oppforinger(Combo7), Command7->text());
    d.Vis();
    if (!d.Lagret())
        return;
    // The next opening shows what was written.
    LesPostensRing(g.id);
}

void Frm_Merkedata::Command63_Click(int i)
{
    static const int sider[] = {22, 17, 16, 19, 20, 52, 53, 55, 54, 120, 121, 126, 56, 57, 58, 62, 118};
    const QString navn = QStringLiteral("euring_exchange-code_2000.pdf");
    const QString fil = iProgrammappa(navn);
    if (!QFileInfo::exists(fil)) {
        msg::MsgBox(T(QStringLiteral("Du har ikke PDF-fila installert på din PC.")) + QLatin1Char(' ') +
                        T(QStringLiteral("Fila %1 skal ligge i programmappa %2."))
                            .arg(navn, QDir::toNativeSeparators(QFileInfo(fil).absolutePath())),
                    msg::vbInformation);
        return;
    }
    frm_Adobe *a = ui::Forms::get<frm_Adobe>();
    try {
        a->AcroPDF1->setSrc(fil);
        a->AcroPDF1->setCurrentPage(sider[i]);
    } catch (const std::exception &) {
        ui::Forms::unload<frm_Adobe>();
        msg::MsgBox(T(QStringLiteral("Det har oppstått en feil ved visninga av PDF-fila på din PC. Du kan imidlertid "
                                     "fortsette arbeidet med programmet.")),
                    msg::vbInformation);
        return;
    }
    a->Vis();
    ui::Forms::unload<frm_Adobe>();
}

void Frm_Merkedata::Text6_Change() { Check2->setVisible(!Text6->toPlainText().isEmpty() && m_modell.nyMerking()); }

void Frm_Merkedata::Text6_LostFocus()
{
    const QString t = Text6->toPlainText();
    if (t.contains(QLatin1Char(';'))) {
        const QSignalBlocker b(Text6);
        Text6->setPlainText(QString(t).replace(QLatin1Char(';'), QLatin1Char(':')));
    }
}

void Frm_Merkedata::NullstillBiometriOgFargekode()
{
    Biometristreng.clear();
    VisBiometriKnapp();
    Command59->setText(T(QStringLiteral("Fargekode")));
}

void Frm_Merkedata::Command6_Click()
{
    Steg = 10;
    const QString art = KodeFraListetekst(Command7->text());
    const bool utenArt = art.isEmpty() || art == QLatin1String("99999") || art == QLatin1String("00000") ||
                         art == QLatin1String("24998");
    auto fraBeholdningen = [&] { return Ring::fraRingtekst(utenArt ? VelgRingserie(art) : VelgRingForArt(art, art)); };
    Ring ring;
    Utenom = false;
    if (erSentralen()) {
        if (msg::MsgBox(T(QStringLiteral("Skal det legges inn ringer utenom ringbeholdningen?")),
                        msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
            ring = VelgRingUtenforBeholdning().value_or(Ring());
            Utenom = true;
        } else {
            ring = fraBeholdningen();
        }
    } else {
        ring = fraBeholdningen();
        if (!utenArt && ring.tom() && Avbrutt == 0)
            ring = Ring::fraRingtekst(VelgRingserie(art));
    }
    Steg = 20;
    if (ring.tom() || ErRingenMerket(ring)) {
        Reset_form();
        return;
    }

    Steg = 30;
    m_modell.settModus(Skjemamodus::NyMerking);
    m_modell.nyRing = ring;
    VisModus();
    Command6->setText(m_modell.nyRing.tekst());
    Feltene(true);
    Command52->setEnabled(true);
    Command53->setEnabled(true);
    Command2->setText(T(QStringLiteral("Like merkinger")));
    Command2->setEnabled(true);
    Command55->setEnabled(false);
    Command56->setEnabled(false);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Combo15, Combo16, Combo1, Combo2, Combo3, Combo4, Combo5, Combo17, Combo18,
                                          Combo19, Combo6, Combo7, Combo8, Combo12, Text1, Text2, Text6})
        farge(w, State::Blank);
    Command33->setVisible(true);
    AapneHjelpemidler();
    if (KodeFraListetekst(Command7->text()) != QLatin1String("99999"))
        SettLåsboksPreferanser();
    if (!Command8->isEnabled())
        VisLokalitetsdata(Command8->text());
    // The looked-up ring waits while a new ringing is entered.
    for (QWidget *w : std::initializer_list<QWidget *>{Command10, Command13, Command14, Command37, Command64})
        w->setEnabled(false);
    Command15->setVisible(false);
    Frame9->setVisible(false);
    Combo20->setEnabled(false);
    farge(Combo20, State::Waiting);
    NullstillBiometriOgFargekode();
    Text6->clear();
    SettFargerPå();
}

bool Frm_Merkedata::Sjekk()
{
    Sjekkgrunnlag g;
    g.nyMerking = m_modell.nyMerking();
    g.skilletegn = Datoskilletegn();
    for (const QString &navn : MistetRingListerPaForste())
        g.forsteValg = g.forsteValg && findChild<QComboBox *>(navn)->currentIndex() == 0;
    if (SjekkRegistrering(Felter(), g))
        return true;
    frm_Feilmeldinger::VisHvisFeil();
    return false;
}

void Frm_Merkedata::Command1_Click()
{
    Steg = 10;
    if (!Sjekk())
        return;

    Steg = 20;
    const Registrering r = Felter();
    const bool nyMerking = m_modell.nyMerking();
    Lagring l;
    l.art = m_modell.lagringsart();
    l.id = m_modell.postId;
    l.gruppekode = r.gruppe;
    l.byttRing = m_byttRing;
    // A bird whose metal ring was exchanged: a ring of the own stock, or a ring put on elsewhere.
    if (!nyMerking && r.metall == QLatin1String("5")) {
        if (!erSentralen() &&
            msg::MsgBox(T(QStringLiteral("Er metallringen byttet med en ring fra din ringbeholdning?")),
                        msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
            l.nyRing = VelgRingForArt(r.art, r.art);
            l.nyRingFraBeholdning = true;
        } else {
            l.nyRing = HentByttetRing();
        }
        if (l.nyRing.isEmpty())
            return;
    }

    Steg = 30;
    const Ring ring = m_modell.ring();
    const Lagringsresultat lagret = LagreRegistrering(r, l);
    if (!lagret.skrevet)
        return;
    m_modell.postId = lagret.id;
    EtterLagring();

    Steg = 40;
    if (nyMerking) {
        const std::optional<Ring> neste = NesteRingnummer(ring);
        if (!neste) {
            msg::MsgBox(SerieSluttMelding(ring), msg::vbInformation);
            Reset_form();
            return;
        }
        m_modell.nyRing = *neste;
        Command6->setText(neste->tekst());
        NullstillBiometriOgFargekode();
        SettFargerPå();
        return;
    }
    SettFargerAv();
    Reset_form();
    VisRingmerket(ring);
    Command6->setEnabled(true);
    Command38->setEnabled(true);
    Frame9->setVisible(true);
    Command15->setVisible(true);
    VisRegistrering();
}

void Frm_Merkedata::Command2_Click()
{
    // "Fjern post" and "Fjern ring" are not offered here.
    if (!m_modell.nyMerking())
        return;
    Steg = 10;
    if (!Sjekk())
        return;
    Steg = 20;
    const QString forste = m_modell.nyRing.utenPunktum();
    frm_Like_Ringer d(forste, ForeslattSisteRing(forste, kode(Combo9)));
    d.Vis();
    if (d.Antall() <= 0)
        return;

    Steg = 30;
    const Registrering r = Felter();
    Lagring l;
    l.art = Lagringsart::NyMerking;
    l.gruppekode = r.gruppe;
    l.antall = d.Antall();
    const Lagringsresultat lagret = LagreRegistrering(r, l);
    if (!lagret.skrevet)
        return;
    m_modell.postId = lagret.id;
    EtterLagring();
    Reset_form();
}

void Frm_Merkedata::EtterLagring()
{
    LeggTilSisteArt();
    LeggTilSisteLokalitet();
    m_sistLagret = LesDatotekst(Text1->text());
    prev_date = Text1->text();
    if (Text6->isEnabled() && !Check2->isChecked())
        Text6->clear();
}

void Frm_Merkedata::Command38_Click()
{
    Steg = 10;
    // The list marks the record shown by the carrier.
    ValgtPostID = m_modell.postId;
    const QString id = KodeFraListetekst(VelgLikRingnummer());
    if (id.isEmpty())
        return;
    Steg = 20;
    GåTilPostMedID(rsMerkedata, id.toLongLong());
    if (rsMerkedata.eof() || rsMerkedata.value(QStringLiteral("ID")).toLongLong() != id.toLongLong()) {
        GåTilPostMedID(rsMerkedata, m_modell.postId);
        return;
    }
    m_modell.postId = id.toLongLong();
    VisRegistrering();
}

void Frm_Merkedata::Command5_Click()
{
    Reset_form();
    // The record shown before comes back as it is stored.
    if (m_modell.postId >= 0 && LesPostensRing(m_modell.postId))
        VisRegistrering();
}

void Frm_Merkedata::Command7_Click()
{
    const QString art = VelgArtFraListe(Command7->text());
    const QString c = KodeFraListetekst(art);
    if (c.size() <= 2)
        return;
    // A subspecies is asked about, unless no species was shown before.
    if (!KodeFraListetekst(Command7->text()).isEmpty() && !c.endsWith(QLatin1Char('0')) && c.toInt() < 60000 &&
        c != QLatin1String("24998") &&
        msg::MsgBox(T(QStringLiteral("Du har valgt")) + QLatin1Char(' ') + art + QLatin1Char(' ') +
                        T(QStringLiteral("som er en underart. Vil du fortsette?")),
                    msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    Command7->setText(art);
    if (c == QLatin1String("99999"))
        SettMistetRing(art);
    else if (Command1->isEnabled())
        Command9->setEnabled(true);
    if (!m_modell.vistRing.tom() && !m_modell.oppslag()) {
        VisRingmerket(Ring());
        Command15->setVisible(false);
        Frame9->setVisible(true);
        Command38->setVisible(false);
    }
}

void Frm_Merkedata::Command8_Click()
{
    const QString linje = VelgLokalitet();
    if (linje.isEmpty())
        return;
    Command8->setText(linje);
    VisLokalitetsdata(linje);
    Command4->setEnabled(true);
}

void Frm_Merkedata::Command10_Click()
{
    if (m_modell.oppslag()) {
        // Only a stored row that is edited has a ring to replace, and only one with its key.
        if (m_modell.postId < 0 || ErKontrollEllerGjenfunn() || !rsMerkedata.isOpen())
            return;
        GåTilPostMedID(rsMerkedata, m_modell.postId);
        if (rsMerkedata.eof() || rsMerkedata.bof())
            return;
        if (rsMerkedata.text(QStringLiteral("NOID")).trimmed().isEmpty()) {
            msg::MsgBox(T(QStringLiteral("Denne posten er lagt inn i et eldre system og mangler unik ID. Det er derfor "
                                         "ikke mulig å endre dette ringnummeret.")),
                        msg::vbInformation);
            return;
        }
        const Ring &vist = m_modell.vistRing;
        if (const auto ny = VelgNyttRingnummer(vist.ordning(), QLatin1Char(' ') + vist.utenPunktum(),
                                               rsMerkedata.text(QStringLiteral("EUScheme")),
                                               rsMerkedata.text(QStringLiteral("EUIdentnum")))) {
            VisRingmerket(Ring::fraRingtekst(*ny));
            m_byttRing = true;
        }
        return;
    }
    Steg = 10;
    const QString valgt = VelgRingnummer();
    if (valgt.isEmpty())
        return;
    Steg = 20;
    if (valgt.startsWith(QLatin1Char('['))) {
        m_modell.postId = KodeFraListetekst(valgt).toLongLong();
        LesPostensRing(m_modell.postId);
        Velg(Combo17, 0);
        VisRegistrering();
        Reset_form();
        Command2->setText(T(QStringLiteral("Fjern post")));
        return;
    }
    // A new control or recovery of a ring without records here.
    m_modell.postId = -1;
    const Ring ring = Ring::fraRingtekst(valgt);
    LesRingensPoster(ring.ordning(), ring.lagret());
    VisRingmerket(ring);
    Frame9->setTitle(T(QStringLiteral("Ny registrering for")) + QLatin1Char(' ') + ring.tekst());
    Reset_form();
    UtenomRing->setChecked(true);
    if (NyKontroll == -1)
        Command37_Click();
    else
        Command64_Click();
}

void Frm_Merkedata::StegRing(const QString &fortegn)
{
    const Ring vist = m_modell.vistRing;
    const Ring ny = vist.pluss(fortegn == QLatin1String("+") ? 1 : -1);
    if (ny.tom())
        return;
    LesRingensPoster(ny.ordning(), ny.lagret());
    if (rsMerkedata.eof()) {
        // No rows on that ring: the ring shown stays.
        LesRingensPoster(vist.ordning(), vist.lagret());
        GåTilPostMedID(rsMerkedata, m_modell.postId);
        return;
    }
    m_modell.postId = rsMerkedata.value(QStringLiteral("ID")).toLongLong();
    VisRegistrering();
    Reset_form();
}

void Frm_Merkedata::Command13_Click() { StegRing(QStringLiteral("+")); }
void Frm_Merkedata::Command14_Click() { StegRing(QStringLiteral("-")); }

void Frm_Merkedata::Command15_Click()
{
    Command6->setEnabled(false);
    ÅpneForEditering();
    SettFargerPå();
}

void Frm_Merkedata::Kontrollmodus(QPushButton *knapp, const QString &metall, const QString &forhold,
                                  const QString &omstendighet)
{
    m_modell.settModus(knapp == Command37 ? Skjemamodus::NyKontroll : Skjemamodus::NyttGjenfunn);
    VisModus();
    Command6->setEnabled(false);
    (knapp == Command37 ? Command64 : Command37)->setEnabled(false);
    ÅpneForEditering();
    SettFargerPå();
    NullstillBiometriOgFargekode();
    VelgKode(Combo16, metall);
    VelgKode(Combo18, forhold);
    VelgKode(Combo17, omstendighet);
    Text1->setText(Datotekst(m_sistLagret.isValid() ? m_sistLagret : idag(), Datoskilletegn()));
    if (rsMerkedata.isOpen() && m_modell.postId >= 0)
        GåTilPostMedID(rsMerkedata, m_modell.postId);
}

void Frm_Merkedata::Command37_Click()
{
    Kontrollmodus(Command37, QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("20"));
}

void Frm_Merkedata::Command64_Click()
{
    Kontrollmodus(Command64, QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("01"));
}

void Frm_Merkedata::Command52_Click() { StegNyRing(QStringLiteral("-")); }
void Frm_Merkedata::Command53_Click() { StegNyRing(QStringLiteral("+")); }

void Frm_Merkedata::StegNyRing(const QString &fortegn)
{
    if (!m_modell.nyMerking())
        return;
    const Ring ny = m_modell.nyRing.pluss(fortegn == QLatin1String("+") ? 1 : -1);
    if (ny.tom())
        return;
    // A ring that already has a ringing gets no second one; stepping back onto one not yet
    // reported opens that ringing for correction.
    if (ErRingenMerket(ny)) {
        if (fortegn == QLatin1String("-"))
            RettForrigeMerking(ny);
        return;
    }
    m_modell.nyRing = ny;
    Command6->setText(ny.tekst());
    NullstillBiometriOgFargekode();
    if (fortegn == QLatin1String("+"))
        SettLåsboksPreferanser();
    SettFargerPå();
}

void Frm_Merkedata::RettForrigeMerking(const Ring &ring)
{
    LesRingensPoster(ring.ordning(), ring.lagret());
    for (; !rsMerkedata.eof(); rsMerkedata.MoveNext()) {
        if (ErMerking(rsMerkedata.text(QStringLiteral("EUMetalRi"))) &&
            rsMerkedata.text(QStringLiteral("NOReported")).trimmed() != QLatin1String("R"))
            break;
    }
    if (rsMerkedata.eof())
        return;
    // The ringing becomes the record shown, on the ring button, and is opened for change.
    m_modell.postId = rsMerkedata.value(QStringLiteral("ID")).toLongLong();
    m_modell.settModus(Skjemamodus::Hvile);
    VisRegistrering();
    Reset_form();
    Command15_Click();
}

// ---- Date and time ------------------------------------------------------------------------------

void Frm_Merkedata::Text1_GotFocus()
{
    prev_date = Text1->text();
    Text1->selectAll();
}

void Frm_Merkedata::Text1_Change()
{
    const QString t = Text1->text();
    if (m_prover || !(t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))))
        return;
    const QString ny = FlyttDato(prev_date, t.startsWith(QLatin1Char('+')) ? 1 : -1, idag(), Datoskilletegn());
    if (!ny.isEmpty())
        prev_date = ny;
    m_prover = true;
    Text1->setText(prev_date);
    m_prover = false;
    Text1->selectAll();
}

void Frm_Merkedata::Text1_LostFocus()
{
    if (m_prover || !Text1->isEnabled())
        return;
    m_prover = true;
    const QChar s = Datoskilletegn();
    const Datoprove p = ProvDato(FullforDato(Text1->text(), prev_date, s), prev_date, idag(), s);
    Text1->setText(p.tekst);
    m_prover = false;
    if (!p.melding.isEmpty())
        msg::MsgBox(T(p.melding), msg::vbExclamation);
}

void Frm_Merkedata::Text1_DblClick()
{
    if (!Text1->isEnabled())
        return;
    const QDate start = ErGyldigDato(Text1->text()) ? LesDatotekst(Text1->text()) : idag();
    if (const auto d = VelgDato(start))
        Text1->setText(Datotekst(*d, Datoskilletegn()));
}

void Frm_Merkedata::Command11_Click()
{
    bool stoppet = false;
    const QString ny = FlyttDato(Text1->text(), 1, idag(), Datoskilletegn(), &stoppet);
    if (stoppet)
        QApplication::beep();
    else if (!ny.isEmpty())
        Text1->setText(ny);
}

void Frm_Merkedata::Command12_Click()
{
    const QString ny = FlyttDato(Text1->text(), -1, idag(), Datoskilletegn());
    if (!ny.isEmpty())
        Text1->setText(ny);
}

void Frm_Merkedata::Text2_GotFocus()
{
    prev_time = Text2->text();
    Text2->selectAll();
}

void Frm_Merkedata::Text2_LostFocus()
{
    if (m_prover || !Text2->isEnabled())
        return;
    const Tidsprove p = ProvTid(Text2->text());
    Text2->setText(p.tekst);
    if (p.avvist)
        msg::MsgBox(T(QStringLiteral("Ulovlig tid angitt")), msg::vbInformation);
}

void Frm_Merkedata::Text2_DblClick()
{
    if (Text2->isEnabled())
        Text2->setText(QTime::currentTime().toString(QStringLiteral("HHmm")));
}

void Frm_Merkedata::Text2_Pluss()
{
    prev_time = TimeSteg(prev_time, true);
    Text2->setText(prev_time);
    Text2->setFocus();
    Text2->setSelection(2, 2);
}

void Frm_Merkedata::Command39_Click()
{
    prev_time = Text2->text();
    Text2_Pluss();
}

void Frm_Merkedata::Command40_Click()
{
    prev_time = TimeSteg(Text2->text(), false);
    Text2->setText(prev_time);
    Text2->setFocus();
    Text2->selectAll();
}

bool Frm_Merkedata::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Ctrl keys and Alt with a digit come to the form as keys, not as the window system's
        // shortcuts; Alt with a letter stays an access key.
        const auto *k = static_cast<QKeyEvent *>(e);
        const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
        if (m == Qt::ControlModifier || (m == Qt::AltModifier && k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9))
            e->accept();
    } else if (e->type() == QEvent::KeyRelease) {
        m_listelaas = false;
        m_sisteTast = nullptr;
    } else if (e->type() == QEvent::KeyPress &&
               (e != m_sisteTast || static_cast<QKeyEvent *>(e)->key() != m_sisteTastekode)) {
        // A key the control leaves goes on to its parents: it is handled once.
        m_sisteTast = e;
        m_sisteTastekode = static_cast<QKeyEvent *>(e)->key();
        bool brukt = false;
        Vakt([&] { brukt = Tast(o, static_cast<QKeyEvent *>(e)); });
        if (brukt)
            return true;
    }
    // Held by a Ctrl shortcut, a code list keeps its entry against keys, wheel and mouse.
    if (m_listelaas && m_lister.contains(qobject_cast<QComboBox *>(o)) &&
        (e->type() == QEvent::KeyPress || e->type() == QEvent::Wheel || e->type() == QEvent::MouseButtonPress ||
         e->type() == QEvent::MouseButtonDblClick))
        return true;
    if (e->type() == QEvent::MouseButtonRelease && (o == Label7 || o == Label9) &&
        static_cast<QWidget *>(o)->isEnabled())
        Vakt([this, o] { Lisensetikett_Click(o == Label9); });
    if (e->type() == QEvent::MouseButtonRelease && m_etikettfelt.contains(o)) {
        QWidget *felt = m_etikettfelt.value(o);
        if (felt->isVisibleTo(this) && felt->isEnabled()) {
            felt->setFocus();
            if (auto *t = qobject_cast<QLineEdit *>(felt))
                t->selectAll();
            else if (auto *p = qobject_cast<QPlainTextEdit *>(felt))
                p->selectAll();
        }
    }
    if (o == Text1 || o == Text2) {
        if (e->type() == QEvent::FocusOut) {
            const auto r = static_cast<QFocusEvent *>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                Vakt([&] { o == Text1 ? Text1_LostFocus() : Text2_LostFocus(); });
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            Vakt([&] { o == Text1 ? Text1_DblClick() : Text2_DblClick(); });
            return true;
        } else if (o == Text2 && e->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent *>(e)->text() == QLatin1String("+")) {
            Vakt([this] { Text2_Pluss(); });
            return true;
        }
    } else if (o == Combo6 && e->type() == QEvent::KeyPress) {
        // The digits choose male, female and unknown; the list still sees the key.
        const QString t = static_cast<QKeyEvent *>(e)->text();
        const int i = t == QLatin1String("1") ? 1 : t == QLatin1String("2") ? 2 : t == QLatin1String("3") ? 0 : -1;
        if (i >= 0)
            Vakt([this, i] { Velg(Combo6, i); });
    }
    return Skjema::eventFilter(o, e);
}

// ---- Closing ------------------------------------------------------------------------------------

bool Frm_Merkedata::Avslutt()
{
    if (Command1->isEnabled()) {
        if (msg::MsgBox(T(QStringLiteral("Vil du lagre dataene på det aktive ringnummeret før du avslutter?")),
                        msg::vbYesNo | msg::vbDefaultButton2) == msg::vbYes) {
            if (!Sjekk())
                return false;
            Command1_Click();
        }
    }
    Command1->setEnabled(false);
    return true;
}

void Frm_Merkedata::SkrivSistebrukte()
{
    SkrivSisteliste(ArtsfilSti(), Oppforinger(List1));
    SkrivSisteliste(LokalitetsfilSti(), Oppforinger(List3));
}

void Frm_Merkedata::Command3_Click()
{
    if (Command62->isVisible() && msg::MsgBox(T(QStringLiteral("Vil du lagre låsboksinnstillingene?")),
                                              msg::vbYesNo | msg::vbQuestion) == msg::vbYes)
        LagreLåsboksPreferanser();
    if (!Avslutt())
        return;
    // Written after the last save, so its species and locality are kept too.
    SkrivSistebrukte();
    m_lukker = true;
    close();
}

void Frm_Merkedata::reject()
{
    // The close box and Escape end here: they ask for the unsaved record and keep the recent
    // lists as "A&vslutt registrering" does.
    if (!m_lukker) {
        m_lukker = true;
        Vakt([this] {
            if (Command1->isEnabled())
                Avslutt();
            SkrivSistebrukte();
        });
    }
    Skjema::reject();
}

void Frm_Merkedata::OversettVindu()
{
    Skjema::OversettVindu();
    // The recent entries are data, not captions: shown again as the files hold them.
    VisSistebrukte();
}

// ---- Lock boxes ---------------------------------------------------------------------------------

QWidget *Frm_Merkedata::Laasfelt(int rad) const
{
    const QList<QWidget *> felt{Command7, Combo15, Combo16, Combo1, Combo2, Combo3, Combo5,   Combo4, Combo18, Combo17,
                                Combo19,  Combo6,  Combo7,  Combo8, Text1,  Text2,  Command8, Text6,  Combo13, Combo14};
    return felt.at(rad);
}

void Frm_Merkedata::Laas_Click(int rad)
{
    const QChar b = QLatin1Char(char('A' + rad));
    QWidget *felt = Laasfelt(rad);
    QList<QWidget *> med;  // held together with the field
    if (b == QLatin1Char('L'))
        med = {m_kjonnknapper.begin(), m_kjonnknapper.end()};
    else if (b == QLatin1Char('M'))
        med = {m_alderknapper.begin(), m_alderknapper.end()};
    else if (b == QLatin1Char('O'))
        med = {Combo12};
    else if (b == QLatin1Char('Q'))
        med = {Command4};
    const bool las = b == QLatin1Char('P') ? !(Text2->isVisibleTo(this) && m_modell.laast(b)) : !m_modell.laast(b);
    if (b == QLatin1Char('A')) {
        if (!las) {
            felt->setEnabled(true);
            felt->setFocus();
            m_modell.laas(b, false);
        } else if (!KodeFraListetekst(Command7->text()).isEmpty()) {
            felt->setEnabled(false);
            m_modell.laas(b, true);
        }
        SettFargerPå();
        return;
    }
    m_modell.laas(b, las);
    felt->setEnabled(!las);
    for (QWidget *w : med)
        w->setEnabled(!las);
    // The buttons keep their colour; the lists and text fields show the lock.
    if (b != QLatin1Char('Q')) {
        farge(felt, las ? State::Locked : State::Blank);
        if (b == QLatin1Char('O'))
            farge(Combo12, las ? State::Locked : State::Blank);
    }
    auto *tekst = qobject_cast<QLineEdit *>(felt);
    if (las && b == QLatin1Char('R'))
        Text6->selectAll();
    if (!las) {
        if (tekst)
            tekst->selectAll();
        if (b != QLatin1Char('R'))
            felt->setFocus();
    }
    repaint();
    SettFargerPå();
}

void Frm_Merkedata::Command33_Click()
{
    const bool vis = Laaseknapper.first()->isHidden();
    for (QPushButton *k : Laaseknapper)
        k->setVisible(vis);
    Command62->setVisible(vis);
    Command33->setText(T(vis ? QStringLiteral("Skjul l&åsbokser") : QStringLiteral("Vis l&åsbokser")));
    if (vis)
        SettLåsboksPreferanser();
}

void Frm_Merkedata::Command62_Click()
{
    LagreLåsboksPreferanser();
    Command33_Click();
}

void Frm_Merkedata::LagreLåsboksPreferanser()
{
    QList<Laas> laste;
    for (int rad = 0; rad < AntallLaaser; ++rad) {
        const QChar b = QLatin1Char(char('A' + rad));
        QWidget *felt = Laasfelt(rad);
        if (!LagresLaas(b) || !m_modell.laast(b))
            continue;
        if (auto *liste = qobject_cast<QComboBox *>(felt))
            laste.append({b, QString::number(IndeksIKombo(liste->currentText(), liste))});
        else
            laste.append({b, static_cast<QPushButton *>(felt)->text()});
    }
    LagreLaaser(Laastekst(laste));
}

void Frm_Merkedata::SettLåsboksPreferanser()
{
    const auto antall = [this](QChar b) {
        auto *liste = qobject_cast<QComboBox *>(Laasfelt(b.unicode() - 'A'));
        return liste ? liste->count() : 0;
    };
    for (const Laas &l : LesLaastekst(LesLagredeLaaser(), antall)) {
        const int rad = l.bokstav.unicode() - 'A';
        QWidget *felt = Laasfelt(rad);
        if (auto *liste = qobject_cast<QComboBox *>(felt)) {
            Velg(liste, l.verdi.toInt());
            farge(liste, State::Locked);
        } else {
            static_cast<QPushButton *>(felt)->setText(l.verdi);
        }
        felt->setEnabled(false);
        m_modell.laas(l.bokstav, true);
        if (l.bokstav == QLatin1Char('L') || l.bokstav == QLatin1Char('M'))
            for (QPushButton *k : l.bokstav == QLatin1Char('L') ? m_kjonnknapper : m_alderknapper)
                k->setEnabled(false);
    }
}

void Frm_Merkedata::AapneHjelpemidler()
{
    for (QWidget *w : std::initializer_list<QWidget *>{Command4, Command58, Command65})
        w->setEnabled(true);
    for (auto *l : Label11)
        l->setEnabled(true);
}

// ---- Recent species and localities ---------------------------------------------------------------

void Frm_Merkedata::VisSistebrukte()
{
    for (auto [liste, sortert, etiketter] : {std::tuple{List1, List2, &Label10}, std::tuple{List3, List4, &Label11}}) {
        // The sorted copy in the labels' order, letter case ignored.
        const QStringList tekster = Sisteetiketter(Oppforinger(liste));
        sortert->clear();
        for (int k = 0; k < etiketter->size(); ++k) {
            etiketter->at(k)->setText(tekster.value(k));
            if (k < tekster.size())
                sortert->addItem(FraSisteetikett(tekster.at(k)));
        }
    }
}

void Frm_Merkedata::LeggTilSisteArt()
{
    const QStringList liste = tj::LeggTilSisteArt(Oppforinger(List1), Command7->text());
    List1->clear();
    List1->addItems(liste);
    VisSistebrukte();
}

void Frm_Merkedata::LeggTilSisteLokalitet()
{
    const QStringList liste = tj::LeggTilSisteLokalitet(Oppforinger(List3), Command8->text());
    List3->clear();
    List3->addItems(liste);
    VisSistebrukte();
}

void Frm_Merkedata::SlippVistRing()
{
    if (m_modell.vistRing.tom() || m_modell.oppslag())
        return;
    VisRingmerket(Ring());
    Frame9->setVisible(false);
    Command15->setVisible(false);
    Command13->setEnabled(false);
    Command14->setEnabled(false);
}

void Frm_Merkedata::Label10_Click(int k)
{
    if (Label10.at(k)->text().trimmed().isEmpty() || !Command7->isEnabled())
        return;
    Command7->setText(FraSisteetikett(Label10.at(k)->text()));
    if (KodeFraListetekst(Command7->text()) == QLatin1String("99999"))
        SettMistetRing(Command7->text());
    SlippVistRing();
}

bool Frm_Merkedata::TaSisteLokalitet(int k, bool sikre)
{
    const QString linje = FraSisteetikett(Label11.at(k)->text());
    // The file can be edited by hand: only a line of the register's shape is taken.
    if (sikre ? !SikreLokalitet(linje) : !LokalitetIRegisterform(linje))
        return false;
    Command8->setText(linje);
    VisLokalitetsdata(linje);
    return true;
}

void Frm_Merkedata::Label11_Click(int k)
{
    if (!Label11.at(k)->text().trimmed().isEmpty() && Command8->isEnabled())
        TaSisteLokalitet(k, true);
    Command4->setEnabled(true);
}

void Frm_Merkedata::Lisensetikett_Click(bool gruppe)
{
    QComboBox *liste = gruppe ? Combo14 : Combo13;
    if (gruppe)
        Combo14->setFocus();
    // Only the centre picks any licence; a locked list keeps its entry.
    if (!erSentralen() || !liste->isEnabled())
        return;
    const std::optional<QString> kode = VelgRingmerker(FinnRingmerkerValg{});
    if (!kode || kode->isEmpty())
        return;
    const QString navn = LisensTekst(*kode);
    if (ErRingmerker(navn) == gruppe) {
        msg::MsgBox(navn + (gruppe ? QStringLiteral(" er ikke gruppe.") : QStringLiteral(" er ikke ringmerker.")),
                    msg::vbInformation);
        return;
    }
    const QString oppforing = Lisenslinje(*kode);
    if (!FinnesIKombo(oppforing, liste))
        liste->addItem(oppforing);
    liste->setCurrentIndex(liste->findText(oppforing));
    if (gruppe)
        Combo14->setFocus();
}

void Frm_Merkedata::Command4_Click()
{
    const QString linje = Command8->text();
    if (!linje.contains(QLatin1Char('-')) && !linje.contains(QLatin1Char('+'))) {
        msg::MsgBox(QStringLiteral("Ingen lokalitet registrert."), msg::vbInformation);
        return;
    }
    const std::optional<Lokalitet> l = FinnLokalitetForLinje(linje);
    if (!l) {
        msg::MsgBox(T(QStringLiteral("Lokaliteten finnes ikke i lokalitetsregisteret.")), msg::vbInformation);
        return;
    }
    const QString ny = RedigerLokalitet(*l);
    if (ny.isEmpty())
        return;
    Command8->setText(ny);
    VisLokalitetsdata(ny);
}

// ---- Templates ----------------------------------------------------------------------------------

namespace {

// The code lists of template positions 1 to 14.
QList<QComboBox *> mallister(const Frm_Merkedata &f)
{
    return {f.Combo15, f.Combo16, f.Combo1,  f.Combo2, f.Combo3, f.Combo5, f.Combo4,
            f.Combo18, f.Combo17, f.Combo19, f.Combo6, f.Combo7, f.Combo8, f.Combo12};
}

}  // namespace

QStringList Frm_Merkedata::Feltverdier() const
{
    QStringList v{Command7->text()};
    for (const QComboBox *c : mallister(*this))
        v << QString::number(c->currentIndex());
    return v << Command8->text() << Command59->text() << Text6->toPlainText() << Combo13->currentText()
             << Combo14->currentText();
}

QStringList Frm_Merkedata::Feltvisning() const
{
    QStringList v = Feltverdier();
    const QList<QComboBox *> lister = mallister(*this);
    for (int i = 0; i < lister.size(); ++i)
        v[i + 1] = lister.at(i)->currentText();
    return v;
}

void Frm_Merkedata::BrukMal(const QString &linje)
{
    const QStringList v = Malverdier(linje);
    const QList<QComboBox *> lister = mallister(*this);
    for (int p = 0; p < AntallMalfelt; ++p) {
        const QString &verdi = v.at(p);
        if (verdi.isEmpty())
            continue;
        if (p == 0) {
            Command7->setText(verdi);
        } else if (p <= lister.size()) {
            bool ok = false;
            const int i = verdi.toInt(&ok);
            QComboBox *c = lister.at(p - 1);
            if (ok && i == -1) {
                c->setCurrentIndex(-1);
                Reaksjon(c);
            } else if (ok && i >= 0) {
                Velg(c, i);
            }
        } else if (p == 15) {
            Command8->setText(verdi);
            VisLokalitetsdata(verdi);
        } else if (p == 16) {
            Command59->setText(verdi);
        } else if (p == 17) {
            Text6->setPlainText(verdi);
        } else {
            QComboBox *c = p == 18 ? Combo13 : Combo14;
            if (!FinnesIKombo(verdi, c))
                c->addItem(verdi);
            c->setCurrentIndex(c->findText(verdi));
        }
    }
    QApplication::beep();
}

void Frm_Merkedata::Command58_Click()
{
    frm_BrukerProfiler f(kode(Combo16), m_modell.nyMerking(), m_modell.oppslag(),
                         [this](const QString &l) { BrukMal(l); });
    f.Vis();
}

void Frm_Merkedata::Command65_Click()
{
    frm_Mal f(Feltverdier(), Feltvisning());
    f.Vis();
}

// ---- Keys ---------------------------------------------------------------------------------------

bool Frm_Merkedata::Tast(QObject *o, const QKeyEvent *e)
{
    auto *w = qobject_cast<QWidget *>(o);
    if (!w || (w != this && !isAncestorOf(w)))
        return false;
    const int k = e->key();
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = m == Qt::ControlModifier;
    const bool alt = m == Qt::AltModifier;
    const int siffer = k >= Qt::Key_0 && k <= Qt::Key_9 ? k - Qt::Key_0 : -1;
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    const auto kan = [this](QWidget *x) { return x->isVisibleTo(this) && x->isEnabled(); };
    const auto trykk = [](QPushButton *b) {
        b->setFocus();
        b->click();
    };
    const auto fokus = [](QWidget *x) {
        x->setFocus();
        if (auto *t = qobject_cast<QLineEdit *>(x))
            t->selectAll();
    };

    if (enter) {
        QMetaObject::invokeMethod(
            this, [this] { focusNextChild(); }, Qt::QueuedConnection);
        // A button takes its Enter, the comment its new line; past a field it would press the
        // dialog's default button.
        if (!qobject_cast<QPushButton *>(o) && !qobject_cast<QPlainTextEdit *>(o))
            return true;
    }

    bool brukt = false;
    if (ctrl) {
        if (k == Qt::Key_N && Command6->isEnabled() && !m_modell.nyMerking()) {
            trykk(Command6);
            brukt = true;
        } else if (k == Qt::Key_R && Command10->isEnabled() && !m_modell.nyMerking()) {
            trykk(Command10);
            brukt = true;
        } else if (k == Qt::Key_A && Command7->isEnabled()) {
            Command7->click();
            return true;
        } else if (siffer >= 0) {
            if (Command7->isEnabled())
                Label10_Click(siffer);
            return true;
        }
    } else if (alt && siffer >= 0) {
        if (Command8->isEnabled() && !Label11.at(siffer)->text().isEmpty())
            TaSisteLokalitet(siffer, false);
        return true;
    } else if (m == Qt::NoModifier && (siffer >= 0 || enter) && (o == Command7 || o == Command8)) {
        // The species and locality buttons take a recent entry by its digit, the first by Enter.
        const int d = siffer >= 0 ? siffer : 0;
        if (o == Command7 && !Label10.at(d)->text().isEmpty())
            Command7->setText(FraSisteetikett(Label10.at(d)->text()));
        else if (o == Command8 && !Label11.at(d)->text().isEmpty())
            TaSisteLokalitet(d, false);
        if (o == Command8 && enter)
            QMetaObject::invokeMethod(
                this, [this] { focusNextChild(); }, Qt::QueuedConnection);
        return true;
    }

    // While a record is entered, Ctrl holds the code lists and leads to its fields and buttons.
    if (!ctrl || !m_modell.apen())
        return brukt;
    m_listelaas = true;
    if (k == Qt::Key_E) {
        if (kan(Command4))
            trykk(Command4);
        return true;
    }
    if (!Command1->isEnabled())
        return brukt;
    const QHash<int, QWidget *> felt{
        {Qt::Key_S, Combo8},  {Qt::Key_D, Combo7}, {Qt::Key_K, Combo6},  {Qt::Key_Y, Combo12}, {Qt::Key_F, Combo18},
        {Qt::Key_M, Combo19}, {Qt::Key_G, Combo4}, {Qt::Key_O, Combo17}, {Qt::Key_T, Text1},   {Qt::Key_I, Text2}};
    const QHash<int, QPushButton *> knapper{{Qt::Key_W, Command1}, {Qt::Key_P, Command2}, {Qt::Key_B, Command9}};
    if (QWidget *f = felt.value(k)) {
        if (kan(f))
            fokus(f);
    } else if (QPushButton *b = knapper.value(k)) {
        if (kan(b))
            trykk(b);
    } else if (k == Qt::Key_L) {
        if (Command8->isEnabled())
            Command8->click();
    } else {
        return brukt;
    }
    return true;
}

}  // namespace tj
