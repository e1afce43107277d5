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
#include "common/ui/Apnere.h"
#include "common/ui/Listekontroller.h"
#include "entry/Datofelt.h"
#include "entry/Frm_MerkedataFelles.h"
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

using namespace merkedata;

namespace {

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
    Koble(Label8, &ui::ClickLabel::clicked, &Frm_Merkedata::Label8_Click);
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

    ByggLaaserOgTaster();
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
        if (t.startkode)
            VelgKode(c, QLatin1String(t.startkode));
        else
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
        m_poster = IngenPoster();
        Frame9->setVisible(false);
    } else {
        m_modell.postId = siste;
        m_poster = LesPostensRing(siste).value_or(IngenPoster());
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
    // Today's log lies in the report window of a later folder: "Dagens loggfil" stays disabled
    // when the table of openers has no such window.
    Command55->setEnabled(bool(Apnertabell().DagensLoggfil));
    Label8->setEnabled(bool(Apnertabell().Hurtigmeny));

    // After a change the new-ringing button keeps the caption the change gave it.
    if (!m_modell.oppslag())
        Command6->setText(T(QStringLiteral("'Nymerking")));
    m_modell.nyRing = Ring();
    m_modell.settModus(Skjemamodus::Hvile);
    VisModus();

    Command52->setEnabled(false);
    Command53->setEnabled(false);
    m_laaspanel.VisKnapper(false);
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

QString Frm_Merkedata::Ringmerketekst() const
{
    return m_modell.vistRing.tom() ? T(QStringLiteral("'Ringmerket fugl")) : m_modell.vistRing.tekst();
}

void Frm_Merkedata::VisRingmerket(const Ring &ring)
{
    m_modell.vistRing = ring;
    Command10->setText(Ringmerketekst());
    if (!ring.tom())
        Command10->setToolTip(ring.tekst());
}

}  // namespace tj
