#include "station/Frm_Merkedata_Stasjon.h"

#include "common/Felttabell.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/frm_Arter.h"
#include "common/frm_Feilmeldinger.h"
#include "common/frm_FinnRingmerker.h"
#include "common/frm_Velg_Ringmerker.h"
#include "common/ui/Apnere.h"
#include "common/ui/Listekontroller.h"
#include "common/ui/VisUtfall.h"
#include "entry/Merkedata.h"
#include "entry/Sistebrukte.h"
#include "entry/frm_Like_Ringer.h"
#include "marks/Biometri.h"
#include "places/Artsdokumentasjon.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"
#include "rings/Frm_Ringbeholdning.h"
#include "rings/Ringvalg.h"
#include "rings/frm_Hent_Ringnummer.h"
#include "rings/frm_Velg_Ringserie.h"
#include "station/Parkering.h"
#include "station/Sisteregistreringer.h"
#include "station/Stasjonsdata.h"
#include "station/Stasjonsringer.h"
#include "station/frm_Fangstplasser_Apne_Lukke.h"
#include "station/frm_Stasjonsdata.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace tj {

namespace {

// The ringer selected at the last reset, kept from one opening of the form to the next.
int g_aktivRingmerker = 0;

const QString kTittel = QStringLiteral("Merking på fast lokalitet");

QString naaTekst() { return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }
QString idag() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

void farge(QWidget *w, ui::State s) { ui::setStateColour(w, s); }

}  // namespace

Frm_Merkedata_Stasjon::Frm_Merkedata_Stasjon(const QString &lokalitet, QWidget *parent)
        : Skjema(parent), m_lokalitet(lokalitet)
{
    setObjectName(QStringLiteral("Frm_Merkedata_Stasjon"));
    setWindowTitle(kTittel);
    auto knapp = [this](const char *navn, const QString &tekst, QWidget *eier = nullptr) {
        auto *b = new QPushButton(tekst, eier ? eier : this);
        b->setObjectName(QLatin1String(navn));
        b->setAutoDefault(false);
        return b;
    };
    auto etikett = [this](const char *navn, const QString &tekst) {
        auto *l = new QLabel(tekst, this);
        l->setObjectName(QLatin1String(navn));
        return l;
    };
    auto liste = [this](const char *navn, int lengde = 16) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(navn));
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(lengde);
        return c;
    };
    auto felt = [this](const char *navn) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QLatin1String(navn));
        return t;
    };

    // The record's commands.
    Command7 = knapp("Command7", QStringLiteral("Hent 'art"));
    Command7->setToolTip(QStringLiteral("Ctrl + A"));
    Command6 = knapp("Command6", QStringLiteral("'Nymerking"));
    Command6->setToolTip(QStringLiteral("Ctrl + N"));
    Command10 = knapp("Command10", QStringLiteral("'Kontroll"));
    Command1 = knapp("Command1", QStringLiteral("Lagre data"));
    Command1->setToolTip(QStringLiteral("Ctrl + W"));
    Command5 = knapp("Command5", QStringLiteral("Avbryt"));
    Command5->setToolTip(QStringLiteral("Ctrl + C"));
    Command2 = knapp("Command2", QStringLiteral("Like merkinger"));
    Command2->setToolTip(QStringLiteral("Ctrl + P"));
    Command38 = knapp("Command38", QStringLiteral("Parker"));
    Command23 = knapp("Command23", QStringLiteral("Annen ringserie"));
    Label3 = etikett("Label3", QStringLiteral("'Art"));
    auto *Label1_1 = etikett("Label1", QStringLiteral("Inst + Ringnummer"));
    Label9 = etikett("Label9", QStringLiteral("Gruppe/Stasjon"));
    Label9->hide();
    auto *Frame8 = new QGroupBox(QStringLiteral("Parkerte merkinger/kontroller og gjenfunn"), this);
    Frame8->setObjectName(QStringLiteral("Frame8"));
    auto *parkert = new QVBoxLayout(Frame8);
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(Frame8);
        b->setObjectName(QStringLiteral("Command29_%1").arg(i));
        b->hide();
        parkert->addWidget(b);
        Command29 << b;
    }

    // The fields.
    Combo15 = liste("Combo15");
    Combo16 = liste("Combo16");
    Combo1 = liste("Combo1");
    Combo5 = liste("Combo5");
    Combo4 = liste("Combo4");
    Combo6 = liste("Combo6");
    Combo7 = liste("Combo7");
    Combo8 = liste("Combo8");
    Combo2 = liste("Combo2");
    Label12 = etikett("Label12", QStringLiteral("ID-Metode"));
    Label13 = etikett("Label13", QStringLiteral("Info metallring"));
    Label2 = etikett("Label2", QStringLiteral("Andre merker"));
    Label26 = etikett("Label26", QStringLiteral("Lokkemetode"));
    Label25 = etikett("Label25", QStringLiteral("Fan'gstmetode"));
    Label25->setToolTip(QStringLiteral("Ctrl + G"));
    Label27 = etikett("Label27", QStringLiteral("'Kjønn"));
    Label27->setToolTip(QStringLiteral("Ctrl + K"));
    Label28 = etikett("Label28", QStringLiteral("Al'der"));
    Label28->setToolTip(QStringLiteral("Ctrl + D"));
    Label29 = etikett("Label29", QStringLiteral("'Status"));
    Label29->setToolTip(QStringLiteral("Ctrl + S"));
    Label32 = etikett("Label32", QStringLiteral("'Fangstplass"));
    Label31 = etikett("Label31", QStringLiteral("Da'to"));
    Label19 = etikett("Label19", QStringLiteral("/T'id"));
    Label19->setToolTip(QStringLiteral("Ctrl + I"));
    Label36 = etikett("Label36", QStringLiteral("Kommentar"));
    Label7 = etikett("Label7", QStringLiteral("'Ringmerkere"));
    Text1 = felt("Text1");
    Text2 = felt("Text2");
    Text2->setMaxLength(4);
    Text6 = felt("Text6");
    Command11 = knapp("Command11", QStringLiteral("+"));
    Command12 = knapp("Command12", QStringLiteral("-"));
    Command39 = knapp("Command39", QStringLiteral("+"));
    Command40 = knapp("Command40", QStringLiteral("-"));
    Command14 = knapp("Command14", QStringLiteral("Hunn"));
    Command15 = knapp("Command15", QStringLiteral("Hann"));
    Command16 = knapp("Command16", QStringLiteral("Ukjent"));
    Command44 = knapp("Command44", QStringLiteral("Ukjent"));
    Command46 = knapp("Command46", QStringLiteral("1K"));
    Command47 = knapp("Command47", QStringLiteral("1K+"));
    Command48 = knapp("Command48", QStringLiteral("2K"));
    Command49 = knapp("Command49", QStringLiteral("2K+"));
    Command50 = knapp("Command50", QStringLiteral("3K"));
    Command51 = knapp("Command51", QStringLiteral("3K+"));
    // Small buttons take the width of their captions.
    for (QPushButton *b : {Command11, Command12, Command39, Command40})
        b->setMaximumWidth(32);
    for (QPushButton *b :
         {Command14, Command15, Command16, Command44, Command46, Command47, Command48, Command49, Command50, Command51})
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    for (int i = 0; i < AntallRingmerkerknapper; ++i) {
        auto *b = knapp("Command42", QString());
        b->setObjectName(QStringLiteral("Command42_%1").arg(i));
        b->setEnabled(false);
        b->setMinimumWidth(110);
        b->installEventFilter(this);
        Command42 << b;
    }
    auto *Frame3 = new QGroupBox(QStringLiteral("Biometri mm."), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto *bio = new QGridLayout(Frame3);
    for (int i = 0; i < 14; ++i) {
        auto *l = new QLabel(Frame3);
        l->setObjectName(QStringLiteral("Label4_%1").arg(i));
        auto *t = new QLineEdit(Frame3);
        t->setObjectName(QStringLiteral("Text3_%1").arg(i));
        t->setMaximumWidth(90);
        l->hide();
        t->hide();
        bio->addWidget(l, i % 7, (i / 7) * 2);
        bio->addWidget(t, i % 7, (i / 7) * 2 + 1);
        Label4 << l;
        Text3 << t;
    }

    // The right-hand side: locality, favourites, recent birds, locks, backup, side buttons.
    auto *Frame1 = new QGroupBox(QStringLiteral("Aktiv merkelokalitet  "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *lok = new QHBoxLayout(Frame1);
    Command24 = knapp("Command24", QString(), Frame1);
    Ny_post = new QRadioButton(Frame1);
    Kontroll = new QRadioButton(Frame1);
    Editering = new QRadioButton(Frame1);
    Navngi({{Ny_post, "Ny_post"}, {Kontroll, "Kontroll"}, {Editering, "Editering"}});
    lok->addWidget(Command24, 1);
    for (QRadioButton *r : {Ny_post, Kontroll, Editering}) {
        r->hide();
        lok->addWidget(r);
    }
    Frame7 = new QGroupBox(QStringLiteral("Sist brukte arter (Shift + bokstav)"), this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    auto *fav = new QGridLayout(Frame7);
    fav->setVerticalSpacing(0);
    for (int i = 0; i < AntallFavoritter; ++i) {
        auto *l = new ui::ClickLabel(Frame7);
        l->setObjectName(QStringLiteral("Label10_%1").arg(i));
        fav->addWidget(l, i % 11, i / 11);
        Label10 << l;
    }
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    List2->setSortingEnabled(false);
    Navngi({{List1, "List1"}, {List2, "List2"}});
    List1->hide();
    List2->hide();
    Frame9 = new QGroupBox(QStringLiteral("De siste ringmerkede/kontrollerte fuglene"), this);
    Frame9->setObjectName(QStringLiteral("Frame9"));
    auto *siste = new QVBoxLayout(Frame9);
    Combo3 = new QComboBox(Frame9);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Combo3->setMinimumContentsLength(24);
    siste->addWidget(Combo3);

    auto *Frame4 = new QGroupBox(QStringLiteral("Låsbokser og dato/tid"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto *laas = new QGridLayout(Frame4);
    const char *laasnavn[] = {"Command18", "Command19", "Command20", "Command21", "Command22", "Command25",
                              "Command26", "Command27", "Command31", "Command32", "Command35", "Command13"};
    for (int i = 0; i < 12; ++i) {
        const QChar b(QLatin1Char(char('A' + i)));
        auto *k = knapp(laasnavn[i], QStringLiteral("&") + b, Frame4);
        k->setFocusPolicy(Qt::NoFocus);
        k->setMaximumWidth(40);
        k->hide();
        laas->addWidget(k, i / 6, i % 6);
        Laasknapper << k;
    }
    Command33 = knapp("Command33", QStringLiteral("Vis l&åsbokser "), Frame4);
    Check2 = new QCheckBox(QStringLiteral("Automatisk dato/tid"), Frame4);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setChecked(true);
    Check2->setEnabled(false);
    Label5 = new QLabel(Frame4);
    Label5->setObjectName(QStringLiteral("Label5"));
    laas->addWidget(Command33, 2, 0, 1, 3);
    laas->addWidget(Check2, 2, 3, 1, 3);
    laas->addWidget(Label5, 3, 0, 1, 6);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    auto *Frame5 = new QGroupBox(QStringLiteral("Sikkerhetskopiering"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto *backup = new QVBoxLayout(Frame5);
    Command34 = knapp("Command34", QStringLiteral("Backupfil:"), Frame5);
    Command37 = knapp("Command37", QStringLiteral("Slå av"), Frame5);
    backup->addWidget(Command34);
    backup->addWidget(Command37);

    Command8 = knapp("Command8", QStringLiteral("&Fangstplasser"));
    Command4 = knapp("Command4", QStringLiteral("&Artsdokumentasjon"));
    Command17 = knapp("Command17", QStringLiteral("&Statistikk"));
    Command28 = knapp("Command28", QStringLiteral("Døde fugler"));
    Command41 = knapp("Command41", QStringLiteral("Dagens loggfil"));
    Command3 = knapp("Command3", QStringLiteral("A&vslutt registrering"));
    for (int i = 0; i <= 10; ++i) {
        auto *b = knapp("Command36", QStringLiteral("?"));
        b->setObjectName(QStringLiteral("Command36_%1").arg(i));
        b->setMaximumWidth(28);
        Command36 << b;
    }

    // Layout: the record on the left, the fields in the middle, the rest on the right.
    auto *venstre = new QVBoxLayout;
    venstre->addWidget(Label3);
    // The species and the ring have their "?" beside them, as every field row has.
    for (auto [w, hjelp] : {std::pair{Command7, Command36[0]}, std::pair{Command6, Command36[1]}}) {
        auto *rad = new QHBoxLayout;
        rad->addWidget(w, 1);
        rad->addWidget(hjelp);
        venstre->addLayout(rad);
        if (w == Command7)
            venstre->addWidget(Label1_1);
    }
    venstre->addWidget(Command10);
    for (QWidget *w : {Command1, Command5, Command2, Command38, Command23})
        venstre->addWidget(w);
    venstre->addWidget(Label9);
    venstre->addWidget(Frame8);
    venstre->addWidget(Frame3);
    venstre->addStretch();
    venstre->addWidget(Command8);
    venstre->addWidget(Command4);
    venstre->addWidget(Command17);
    venstre->addWidget(Command28);
    venstre->addWidget(Command41);

    auto *midt = new QGridLayout;
    int rad = 0;
    const QList<std::pair<QLabel *, QComboBox *>> lister{{Label12, Combo15}, {Label13, Combo16}, {Label2, Combo1},
                                                         {Label26, Combo5},  {Label25, Combo4},  {Label27, Combo6},
                                                         {Label28, Combo7},  {Label29, Combo8}};
    for (int i = 0; i < lister.size(); ++i) {
        midt->addWidget(lister[i].first, rad, 0);
        midt->addWidget(lister[i].second, rad, 1, 1, 4);
        midt->addWidget(Command36[i + 2], rad, 5);
        ++rad;
    }
    midt->addWidget(Label32, rad, 0);
    midt->addWidget(Combo2, rad, 1, 1, 4);
    ++rad;
    midt->addWidget(Label31, rad, 0);
    midt->addWidget(Text1, rad, 1, 1, 2);
    midt->addWidget(Command11, rad, 3);
    midt->addWidget(Command12, rad, 4);
    midt->addWidget(Command36[10], rad++, 5);
    midt->addWidget(Label19, rad, 0);
    midt->addWidget(Text2, rad, 1, 1, 2);
    midt->addWidget(Command39, rad, 3);
    midt->addWidget(Command40, rad++, 4);
    midt->addWidget(Label36, rad, 0);
    midt->addWidget(Text6, rad++, 1, 1, 4);
    auto *kjonn = new QHBoxLayout;
    for (QWidget *w : {Command16, Command15, Command14})
        kjonn->addWidget(w);
    kjonn->addStretch();
    midt->addLayout(kjonn, rad++, 1, 1, 4);
    auto *alder = new QHBoxLayout;
    for (QWidget *w : {Command44, Command46, Command47, Command48, Command49, Command50, Command51})
        alder->addWidget(w);
    midt->addLayout(alder, rad++, 1, 1, 4);
    midt->addWidget(Label7, rad, 0);
    auto *ringmerkere = new QGridLayout;
    for (int i = 0; i < AntallRingmerkerknapper; ++i)
        ringmerkere->addWidget(Command42[i], i / 2, i % 2);
    midt->addLayout(ringmerkere, rad++, 1, 1, 4);
    midt->setRowStretch(rad, 1);

    auto *hoyre = new QVBoxLayout;
    hoyre->addWidget(Frame1);
    hoyre->addWidget(Frame7);
    hoyre->addWidget(Frame9);
    hoyre->addWidget(Frame4);
    hoyre->addWidget(Frame5);
    hoyre->addStretch();
    hoyre->addLayout(Knapperad({Command3}));

    auto *topp = new QHBoxLayout(this);
    topp->addLayout(venstre);
    topp->addLayout(midt, 2);
    topp->addLayout(hoyre, 2);

    Command24->setText(m_lokalitet);

    Koble(Timer1, &QTimer::timeout, &Frm_Merkedata_Stasjon::Timer1_Timer);
    Koble(Check2, &QCheckBox::clicked, &Frm_Merkedata_Stasjon::Check2_Click);
    Koble(Command3, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command3_Click);
    Koble(Command7, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command7_Click);
    Koble(Command33, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command33_Click);
    Koble(Command24, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command24_Click);
    Koble(Command8, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command8_Click);
    Koble(Command6, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command6_Click);
    Koble(Command10, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command10_Click);
    Koble(Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    Koble(Command5, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command5_Click);
    Koble(Command34, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command34_Click);
    Koble(Command37, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command37_Click);
    for (int i = 0; i < Text3.size(); ++i)
        Koble(Text3[i], &QLineEdit::editingFinished, [this, i] { Text3_LostFocus(i); });
    for (int i = 0; i < AntallFavoritter; ++i)
        Koble(Label10[i], &ui::ClickLabel::clicked, [this, i] { Label10_Click(i); });
    for (int i = 0; i < AntallRingmerkerknapper; ++i)
        Koble(Command42[i], &QPushButton::clicked, [this, i] { Command42_Click(i); });
    for (int i = 0; i < Laasknapper.size(); ++i)
        Koble(Laasknapper[i], &QPushButton::clicked, [this, i] { Laas_Click(QLatin1Char(char('A' + i))); });
    // Quick buttons pick a list entry by position; the list's own choice handling follows.
    const QList<std::tuple<QPushButton *, QComboBox *, int>> hurtig{
        {Command16, Combo6, 0}, {Command15, Combo6, 1}, {Command14, Combo6, 2}, {Command44, Combo7, 0},
        {Command46, Combo7, 3}, {Command47, Combo7, 2}, {Command48, Combo7, 5}, {Command49, Combo7, 4},
        {Command50, Combo7, 7}, {Command51, Combo7, 6}};
    for (const auto &[b, c, i] : hurtig)
        Koble(b, &QPushButton::clicked, [this, c = c, i = i] { velgListe(c, i); });
    Koble(Combo1, &QComboBox::activated, &Frm_Merkedata_Stasjon::Combo1_Click);
    Koble(Combo6, &QComboBox::activated, &Frm_Merkedata_Stasjon::Combo6_Click);
    Koble(Combo7, &QComboBox::activated, &Frm_Merkedata_Stasjon::Combo7_Click);
    for (QComboBox *c : {Combo15, Combo16, Combo2, Combo4, Combo5, Combo8})
        Koble(c, &QComboBox::activated, [this] { focusNextChild(); });
    Command7->installEventFilter(this);
    Koble(Combo3, &QComboBox::activated, &Frm_Merkedata_Stasjon::Combo3_Click);
    Combo3->installEventFilter(this);
    Koble(Command2, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command2_Click);
    Koble(Command38, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command38_Click);
    for (int i = 0; i < Command29.size(); ++i)
        Koble(Command29[i], &QPushButton::clicked, [this, i] { Command29_Click(i); });

    // Lock rows: the date and the time hold their steppers with them.
    QList<Laasrad> rader;
    const QList<QWidget *> laasfelt{Combo15, Combo16, Combo1, Combo5, Combo4, Combo6,
                                    Combo7,  Combo8,  Text1,  Text2,  Combo2, Text6};
    for (int i = 0; i < 12; ++i) {
        Laasrad r{QLatin1Char(char('A' + i)), Laasknapper[i], laasfelt[i], {}, true};
        if (i == 8)
            r.med = {Command11, Command12};
        if (i == 9)
            r.med = {Command39, Command40};
        rader << r;
    }
    m_laaspanel = Laaspanel(rader);
    byggTaster();
}

QList<QComboBox *> Frm_Merkedata_Stasjon::kodelister() const
{
    return {Combo15, Combo16, Combo1, Combo5, Combo4, Combo6, Combo7, Combo8};
}

void Frm_Merkedata_Stasjon::Form_Load()
{
    Steg = 1;
    ValgtVerdi.clear();
    Text2->setVisible(true);
    Text1->setText(idag());
    Timer1->setInterval(1000);
    Parkerte = QStringList(4, QString());
    Label5->setText(naaTekst());

    Steg = 2;
    for (QComboBox *c : kodelister()) {
        const Kodetabell *t = KodetabellFor(c->objectName());
        c->addItems(LesKodeliste(*t, Spraak));
        // A table shorter than the entry to select shows its last entry.
        c->setCurrentIndex(std::min(t->start, int(c->count()) - 1));
    }

    Steg = 3;
    for (ui::ClickLabel *l : Label10)
        l->clear();
    if (FilFinnes(FavorittfilSti())) {
        const QStringList fav = LesFavoritter();
        List1->clear();
        List1->addItems(fav);
        List2->addItems(fav);
        const QStringList e = Favorittetiketter(fav);
        for (int i = 0; i < e.size(); ++i)
            Label10[i]->setText(e[i]);
    }

    Steg = 4;
    m_modell = Stasjonsmodell{};
    m_modell.aktivRingmerker = g_aktivRingmerker;
    for (QWidget *w : std::initializer_list<QWidget *>{
             Command1,  Command38, Command2,  Command5,  Command23, Command11, Command12, Command39,
             Command40, Command14, Command15, Command16, Command44, Command46, Command47, Command48,
             Command49, Command50, Command51, Combo15,   Combo16,   Combo1,    Combo2,    Combo4,
             Combo5,    Combo6,    Combo7,    Combo8,    Text1,     Text2,     Text6})
        w->setEnabled(false);
    prev_date = Text1->text();
    for (QLabel *l : {Label12, Label13, Label2, Label26, Label25, Label27, Label28, Label29, Label31, Label32, Label36,
                      Label7, Label19, Label9})
        l->setEnabled(false);
    m_laaspanel.VisKnapper(false);
    Command33->hide();

    Steg = 5;
    Command6->setEnabled(false);
    Command10->setText(T(QStringLiteral("'Kontroll")));
    Command6->setText(T(QStringLiteral("'Nymerking")));

    Steg = 6;
    Ny_post->setChecked(true);

    Steg = 7;
    int par = 0;
    for (const QString &b : ProfilensBiometrivariabler()) {
        if (par >= Label4.size())
            break;
        Label4[par]->setText(b);
        Label4[par]->setVisible(true);
        Text3[par]->setVisible(true);
        Label4[par]->setEnabled(false);
        Text3[par]->setEnabled(false);
        ++par;
    }

    Steg = 8;
    malFangstplasser();
    fyllFangstplasser(FyllÅpneFangstplasser());
    SettLåsboksPreferanser();
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Command11, Command12, Command39, Command40})
        w->setEnabled(false);
    Parkert = false;

    Steg = 9;
    m_modell.backup = true;
    visBackup();

    Steg = 10;
    m_modell.ringmerkere = LesValgteRingmerkere();
    visRingmerkere();

    Steg = 11;
    PostIDTeller = 0;
    Steg = 12;
    rsMerkedata = IngenPoster();
    malKnapper();
    Timer1->start();
}

void Frm_Merkedata_Stasjon::visRingmerkere()
{
    for (int i = 0; i < AntallRingmerkerknapper; ++i)
        Command42[i]->setText(Ringmerkertekst(m_modell.ringmerkere[i]));
}

// The one painter of the state colours: every colour comes from the model.
void Frm_Merkedata_Stasjon::malKnapper()
{
    const bool ny = m_modell.modus == Stasjonsmodus::NyMerking;
    // Green after a control look-up: it shows the ring's records.
    farge(Command6, ny ? ui::State::Active : m_modell.kontroll() ? ui::State::Open : ui::State::Normal);
    farge(Command10, m_modell.kontroll() ? ui::State::Active : ui::State::Normal);
    farge(Command7, m_modell.apen() && Command7->isEnabled() ? ui::State::Active : ui::State::Normal);
    for (int i = 0; i < AntallRingmerkerknapper; ++i)
        farge(Command42[i], i == m_modell.valgtRingmerker ? ui::State::Active : ui::State::Normal);
    farge(Check2, m_modell.autoTid ? ui::State::Normal : ui::State::Closed);
    // The quick buttons of the sex and the age shown: yellow while a record is entered, else green.
    const ui::State vist = m_modell.apen() ? ui::State::Active : ui::State::Open;
    const int kjonn = Combo6->currentIndex();
    QPushButton *k = kjonn < 0 ? nullptr : kjonn == 0 ? Command16 : kjonn == 1 ? Command15 : Command14;
    for (QPushButton *b : {Command14, Command15, Command16})
        farge(b, b == k ? vist : ui::State::Normal);
    const QHash<int, QPushButton *> aldre{{0, Command44}, {2, Command47}, {3, Command46}, {4, Command49},
                                          {5, Command48}, {6, Command51}, {7, Command50}};
    QPushButton *a = aldre.value(Combo7->currentIndex());
    for (QPushButton *b : {Command44, Command46, Command47, Command48, Command49, Command50, Command51})
        farge(b, b == a ? vist : ui::State::Normal);
}

void Frm_Merkedata_Stasjon::malFangstplasser()
{
    m_apneFangst = HarÅpneFangstperioder();
    farge(Command8, m_apneFangst ? ui::State::Open : ui::State::Closed);
}

void Frm_Merkedata_Stasjon::fyllFangstplasser(const QStringList &l)
{
    Combo2->clear();
    Combo2->addItems(l);
    Combo2->setCurrentIndex(0);
}

void Frm_Merkedata_Stasjon::velgListe(QComboBox *c, int i)
{
    if (i >= c->count())
        return;
    c->setCurrentIndex(i);
    emit c->activated(i);
}

void Frm_Merkedata_Stasjon::Reset_form()
{
    SettFargerAvStasjon();
    if (m_modell.kontroll()) {
        m_modell.nyRing = Ring();
        Command6->setText(T(QStringLiteral("'Nymerking")));
        Command23->setEnabled(false);
    }
    Command6->setEnabled(true);
    Command10->setEnabled(true);
    Command7->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Command1,  Command38, Command2,  Command11, Command12, Command39,
                                                       Command40, Command5,  Command14, Command15, Command16, Command44,
                                                       Command46, Command47, Command48, Command49, Command50, Command51,
                                                       Combo15,   Combo16,   Combo1,    Combo2,    Combo4,    Combo5,
                                                       Combo6,    Combo7,    Combo8,    Text1,     Text2,     Text6})
        w->setEnabled(false);
    for (QLabel *l : {Label12, Label13, Label2, Label26, Label25, Label27, Label28, Label29, Label31, Label32, Label36,
                      Label7, Label19, Label9})
        l->setEnabled(false);
    m_laaspanel.VisKnapper(false);
    Command33->hide();
    Command33->setText(T(QStringLiteral("Vis l&åsbokser")));
    for (int i = 0; i < Text3.size(); ++i) {
        Text3[i]->clear();
        Text3[i]->setEnabled(false);
        Label4[i]->setEnabled(false);
    }
    if (m_modell.valgtRingmerker >= 0)
        m_modell.aktivRingmerker = g_aktivRingmerker = m_modell.valgtRingmerker;
    m_modell.valgtRingmerker = -1;
    Combo3->setVisible(true);
    Combo3->clear();
    Combo3->addItem(QStringLiteral(" "));
    Combo3->setCurrentIndex(0);
    farge(Combo3, ui::State::Blank);
    Frame9->setVisible(true);
    m_modell.redigerer = false;
    Ny_post->setChecked(true);
    Parkert = false;
    Command23->setText(T(QStringLiteral("Annen ringserie")));
    farge(Command23, ui::State::Normal);
    Command23->setEnabled(false);
    m_modell.fargemerket = false;
    m_modell.ringensPoster.clear();
    for (QPushButton *b : Command29)
        b->setEnabled(true);
    for (QPushButton *b : Command42)
        b->setEnabled(false);
    m_modell.modus = Stasjonsmodus::Hvile;
    malKnapper();
}

void Frm_Merkedata_Stasjon::ÅpneForEditering()
{
    const QString art = KodeFraListetekst(m_modell.art);
    const bool mistet = art == QLatin1String("99999");
    if (m_modell.modus == Stasjonsmodus::Hvile)
        m_modell.modus = m_modell.nyRing.tom() ? Stasjonsmodus::Kontroll : Stasjonsmodus::NyMerking;
    Command1->setEnabled(true);
    Command38->setEnabled(!mistet);
    Command5->setEnabled(true);
    Command7->setEnabled(true);
    Command10->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{
             Command11, Command12, Command39, Command40, Command14, Command15, Command16, Command44, Command46,
             Command47, Command48, Command49, Command50, Command51, Combo15,   Combo16,   Combo1,    Combo2,
             Combo4,    Combo5,    Combo6,    Combo7,    Combo8,    Text1,     Text2,     Text6})
        w->setEnabled(true);
    m_modell.laaser.clear();
    for (QPushButton *b : Command29)
        b->setEnabled(false);
    if (!m_modell.redigerer && m_modell.autoTid)
        Text2->setText(QTime::currentTime().toString(QStringLiteral("HHmm")));
    for (QLabel *l : {Label12, Label13, Label2, Label26, Label25, Label27, Label28, Label29, Label31, Label32, Label36,
                      Label7, Label19})
        l->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Combo15, Combo16, Combo1, Combo5, Combo4, Combo6, Combo7, Combo8,
                                                       Combo2, Text6, Text1, Text2})
        farge(w, ui::State::Blank);
    Command33->setVisible(true);
    for (int i = 0; i < Text3.size(); ++i)
        if (!Text3[i]->isHidden()) {
            Text3[i]->setEnabled(true);
            Label4[i]->setEnabled(true);
        }
    if (!mistet && !m_modell.redigerer && m_modell.modus == Stasjonsmodus::NyMerking && Combo16->count() > 3)
        Combo16->setCurrentIndex(3);
    if (m_modell.kontroll() && !m_modell.redigerer && Combo16->count() > 4)
        Combo16->setCurrentIndex(4);
    if (!m_modell.redigerer) {
        Combo3->setVisible(false);
        Frame9->setVisible(false);
    }
    if (!mistet && !m_modell.redigerer)
        SettLåsboksPreferanser();
    if (m_modell.valgtRingmerker < 0)
        m_modell.valgtRingmerker = m_modell.aktivRingmerker;
    for (QPushButton *b : Command42)
        b->setEnabled(true);
    SettFargerPåStasjon();
    const QList<QComboBox *> forst{Combo15, Combo16, Combo1, Combo5, Combo4, Combo6, Combo7, Combo8, Combo2};
    if (std::any_of(forst.begin(), forst.end(), [](QComboBox *c) { return c->isEnabled(); }))
        SettFokusFørsteFelt();
    else if (Text6->isEnabled())
        Text6->selectAll();
}

void Frm_Merkedata_Stasjon::Timer1_Timer()
{
    setWindowTitle(kTittel + QStringLiteral("  (") + naaTekst() + QLatin1Char(')'));
    Label5->setText(naaTekst());
    if (m_modell.klokkeSkriverDato())
        Text1->setText(idag());
    if (m_modell.klokkeSkriverTid())
        Text2->setText(QTime::currentTime().toString(QStringLiteral("HHmm")));
}

void Frm_Merkedata_Stasjon::Check2_Click()
{
    m_modell.autoTid = Check2->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Command11, Command12, Command39, Command40})
        w->setEnabled(!m_modell.autoTid);
    malKnapper();
}

// The shared part of "A&vslutt registrering" and the close box; true when the form may go.
bool Frm_Merkedata_Stasjon::forlat()
{
    if (HarÅpneFangstperioder() &&
        msg::MsgBox(
            QStringLiteral("Det finnes fortsatt fangstplasser som er åpne. Vil du stenge dem før du avslutter?"),
            msg::vbQuestion | msg::vbYesNo) == msg::vbYes)
        StengAlleFangstplasser();
    if (!Command29[0]->isHidden()) {
        msg::MsgBox(
            T(QStringLiteral("Du har parkert merkinger/gjenfunn. Disse må avsluttes før du kan forlate skjemaet.")),
            msg::vbInformation);
        return false;
    }
    skrivFavorittfil();
    // A record that "Lagre data" refuses or cannot write keeps the form open.
    if (Command1->isEnabled()) {
        if (msg::MsgBox(T(QStringLiteral("Vil du lagre dataene på det aktive ringnummeret før du avslutter?")),
                        msg::vbQuestion | msg::vbYesNo) == msg::vbYes) {
            if (!Command1_Click())
                return false;
        } else {
            Command1->setEnabled(false);
        }
    }
    ui::Forms::unload<Frm_Ringbeholdning>();
    return true;
}

void Frm_Merkedata_Stasjon::Command3_Click()
{
    if (!forlat())
        return;
    m_forlatt = true;
    Timer1->stop();
    accept();
}

// Esc leaves as the close box does, with the same steps.
void Frm_Merkedata_Stasjon::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    Skjema::keyPressEvent(e);
}

void Frm_Merkedata_Stasjon::closeEvent(QCloseEvent *e)
{
    if (!m_forlatt) {
        bool ok = false;
        Vakt([&] { ok = forlat(); });
        if (!ok) {
            e->ignore();
            return;
        }
        m_forlatt = true;
        Timer1->stop();
    }
    Skjema::closeEvent(e);
}

void Frm_Merkedata_Stasjon::skrivFavorittfil()
{
    QStringList l;
    for (int i = 0; i < List1->count(); ++i)
        l << List1->item(i)->text();
    SkrivSisteliste(FavorittfilSti(), l);
}

void Frm_Merkedata_Stasjon::settArt(const QString &art)
{
    m_modell.art = art;
    Command7->setText(art);
}

void Frm_Merkedata_Stasjon::utenArt()
{
    m_modell.art.clear();
    Command7->setText(QStringLiteral("Hent 'art"));
}

void Frm_Merkedata_Stasjon::Command7_Click()
{
    if (m_modell.apen() && msg::MsgBox(T(QStringLiteral("Er du sikker på at du vil endre arten?")),
                                       msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    if (Command24->text().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må sette opp en merkelokalitet før du kan registrere merkinger.")),
                    msg::vbInformation);
        return;
    }
    const QString valgt = VelgArtFraListe(QString());
    const QString kode = KodeFraListetekst(valgt);
    if (!kode.isEmpty() && !kode.endsWith(QLatin1Char('0')) && !KodeFraListetekst(m_modell.art).isEmpty() &&
        msg::MsgBox(T(QStringLiteral("Du har valgt")) + QLatin1Char(' ') + valgt + QLatin1Char(' ') +
                        T(QStringLiteral("som er en underart. Vil du fortsette?")),
                    msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    if (kode.isEmpty())
        return;
    settArt(valgt);
    Command6->setEnabled(true);
    Command10->setEnabled(true);
    VisArtslinker();
    if (Ny_post->isChecked() && kode == QLatin1String("99999"))
        NullstillKoderMistetRing(QStringLiteral("[99999]"));
}

void Frm_Merkedata_Stasjon::Label10_Click(int i)
{
    if (m_modell.apen() && msg::MsgBox(T(QStringLiteral("Er du sikker på at du vil endre arten?")),
                                       msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    const QString tekst = Label10[i]->text();
    if (!Command7->isEnabled() || tekst.trimmed().isEmpty())
        return;
    settArt(tekst.mid(4));
    if (Combo3->currentText().trimmed().isEmpty())
        farge(Combo3, ui::State::Blank);
    VisArtslinker();
    Command6->setEnabled(true);
    if (KodeFraListetekst(m_modell.art) == QLatin1String("99999"))
        NullstillKoderMistetRing(QStringLiteral("[99999]"));
    else if (!m_modell.apen())
        Command6->click();  // the new ringing's own command (it starts its ring when it lands)
    QCoreApplication::processEvents();
    SettFokusFørsteFelt();
}

void Frm_Merkedata_Stasjon::NullstillKoderMistetRing(const QString &oppforing)
{
    if (KodeFraListetekst(oppforing) != QLatin1String("99999"))
        return;
    for (QComboBox *c : kodelister())
        if (c->count() > 0)
            c->setCurrentIndex(0);
}

void Frm_Merkedata_Stasjon::VisArtslinker()
{
    // Green exactly when the documentation window has something to show for the species.
    const QString kode = KodeFraListetekst(m_modell.art);
    const bool finnes = !kode.isEmpty() && !ArtensDokumentasjon(kode).isEmpty();
    farge(Command4, finnes ? ui::State::Open : ui::State::Normal);
}

void Frm_Merkedata_Stasjon::OppdaterSistBrukteArter()
{
    QStringList l;
    for (int i = 0; i < List1->count(); ++i)
        l << List1->item(i)->text();
    l = LeggTilFavoritt(l, m_modell.art);
    List1->clear();
    List1->addItems(l);
    List2->clear();
    List2->addItems(l);
    const QStringList e = Favorittetiketter(l);
    for (int i = 0; i < Label10.size(); ++i)
        Label10[i]->setText(e.value(i));
}

void Frm_Merkedata_Stasjon::Command42_Click(int i)
{
    if (m_modell.ringmerkere[i].isEmpty())
        return;
    m_modell.valgtRingmerker = i;
    malKnapper();
}

void Frm_Merkedata_Stasjon::Command42_HoyreKlikk(int i)
{
    if (!m_modell.ringmerkere[i].isEmpty() &&
        msg::MsgBox(QStringLiteral("Vil du nullstille denne boksen?"), msg::vbQuestion | msg::vbYesNo) == msg::vbYes) {
        m_modell.ringmerkere[i].clear();
        visRingmerkere();
        SkrivValgteRingmerkere(m_modell.ringmerkere);
        return;
    }
    const QString kode = VelgRingmerker(FinnRingmerkerValg{}).value_or(QString());
    if (kode.isEmpty())
        return;
    if (!ErRingmerker(LisensTekst(kode))) {
        msg::MsgBox(T(QStringLiteral("Du må velge en ringmerker")), msg::vbInformation);
        return;
    }
    m_modell.ringmerkere[i] = kode;
    visRingmerkere();
    SkrivValgteRingmerkere(m_modell.ringmerkere);
}

bool Frm_Merkedata_Stasjon::eventFilter(QObject *o, QEvent *e)
{
    if (hjelpefilter(o, e))
        return true;
    // The list's own popup moves the focus out and back: that is no visit of the list.
    if (o == Combo3 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
        static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason) {
        if (e->type() == QEvent::FocusIn)
            Vakt([this] { Combo3_GotFocus(); });
        else
            Combo3_LostFocus();
    }
    if (e->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(e);
        const int i = Command42.indexOf(qobject_cast<QPushButton *>(o));
        if (i >= 0 && m->button() == Qt::RightButton && Command42[i]->isEnabled()) {
            Vakt([this, i] { Command42_HoyreKlikk(i); });
            return true;
        }
    }
    if (o == Command7 && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        int i = -1;
        if (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9)
            i = k->key() - Qt::Key_0;
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            i = 0;
        if (i >= 0) {
            if (!Label10[i]->text().isEmpty())
                settArt(Label10[i]->text().mid(4));
            return true;
        }
    }
    return Skjema::eventFilter(o, e);
}

void Frm_Merkedata_Stasjon::laasFelt(QChar bokstav, bool las)
{
    m_laaspanel.Sett(bokstav, las);
    if (las)
        m_modell.laaser.insert(bokstav);
    else
        m_modell.laaser.remove(bokstav);
}

void Frm_Merkedata_Stasjon::Laas_Click(QChar bokstav)
{
    QWidget *felt = m_laaspanel.rad(bokstav)->felt;
    const bool las = felt->isEnabled();
    laasFelt(bokstav, las);
    if (auto *t = qobject_cast<QLineEdit *>(felt); t && las)
        t->selectAll();
    if (!las) {
        if (bokstav == QLatin1Char('I') || bokstav == QLatin1Char('J'))
            farge(felt, ui::State::Active);
        else if (bokstav != QLatin1Char('L'))
            felt->setFocus();
    }
    SettFargerPåStasjon();
}

void Frm_Merkedata_Stasjon::Command33_Click()
{
    if (Laasknapper.last()->isHidden()) {
        m_laaspanel.VisKnapper(true);
        Laasknapper[10]->setEnabled(false);  // the catch place is never locked
        Command33->setText(QStringLiteral("Skjul l&åsbokser"));
        SettLåsboksPreferanser();
        SettFargerPåStasjon();
        return;
    }
    m_laaspanel.VisKnapper(false);
    Command33->setText(QStringLiteral("Vis l&åsbokser"));
    if (msg::MsgBox(QStringLiteral("Vil du lagre låsboksinnstillingene?"), msg::vbQuestion | msg::vbYesNo) ==
        msg::vbYes)
        LagreLåsboksPreferanser();
}

void Frm_Merkedata_Stasjon::LagreLåsboksPreferanser()
{
    const Laasformat &f = StasjonLaasformat();
    const QList<Laas> laste = m_laaspanel.Lagrede(f, [this](QChar b) {
        if (b == QLatin1Char('B') && m_modell.kontroll())
            return false;
        return !m_laaspanel.rad(b)->felt->isEnabled();
    });
    LagreLaaser(Laastekst(laste, f), StasjonLaastabell());
}

void Frm_Merkedata_Stasjon::SettLåsboksPreferanser()
{
    const QString tekst = LesLagredeLaaser(StasjonLaastabell());
    if (tekst.isEmpty())
        return;
    const QList<Laas> laste = LesStasjonslaaser(
        tekst, [this](QChar b) { return m_laaspanel.Antall(b); }, m_modell.kontroll() || Kontroll->isChecked(),
        Combo16->currentIndex());
    m_laaspanel.Bruk(laste, [](QComboBox *c, int i) { c->setCurrentIndex(i); });
    for (const Laas &l : laste)
        m_modell.laaser.insert(l.bokstav);
    const bool dato = m_modell.laaser.contains(QLatin1Char('I')), tid = m_modell.laaser.contains(QLatin1Char('J'));
    if (dato || tid)
        Check2->setEnabled(false);
}

void Frm_Merkedata_Stasjon::SettFargerPåStasjon()
{
    if (Command7->isEnabled())
        farge(Command7, ui::State::Active);
    for (QComboBox *c : {Combo15, Combo16, Combo1, Combo2, Combo4, Combo5, Combo6, Combo7, Combo8})
        if (c->isEnabled())
            farge(c, ui::State::Active);
    for (QLineEdit *t : {Text1, Text2})
        if (t->isEnabled())
            farge(t, ui::State::Active);
    if (!Text1->isEnabled() && !Text2->isEnabled() && !Check2->isChecked()) {
        Check2->setChecked(true);
        Check2_Click();
    }
    Check2->setEnabled(Text1->isEnabled() && Text2->isEnabled());
    if (Text6->isEnabled())
        farge(Text6, ui::State::Active);
    for (QLineEdit *t : Text3)
        farge(t, ui::State::Active);
    malKnapper();
}

void Frm_Merkedata_Stasjon::SettFargerAvStasjon()
{
    Check2->setEnabled(false);
    SettLåsboksPreferanser();
    for (QComboBox *c : {Combo15, Combo16, Combo1, Combo2, Combo4, Combo5, Combo6, Combo7, Combo8, Combo3})
        if (c->isEnabled())
            farge(c, ui::State::Blank);
    for (QLineEdit *t : {Text1, Text2})
        if (!m_modell.laaser.contains(t == Text1 ? QLatin1Char('I') : QLatin1Char('J')))
            farge(t, ui::State::Blank);
    if (Text6->isEnabled())
        farge(Text6, ui::State::Blank);
    for (QLineEdit *t : Text3)
        farge(t, ui::State::Blank);
    malKnapper();
}

void Frm_Merkedata_Stasjon::SettFokusFørsteFelt()
{
    for (QComboBox *c : {Combo15, Combo16, Combo1, Combo5, Combo4, Combo6, Combo7, Combo8, Combo2})
        if (c->isEnabled()) {
            c->setFocus();
            return;
        }
}

void Frm_Merkedata_Stasjon::Combo1_Click()
{
    const bool farger =
        Combo1->currentText().startsWith(QLatin1Char('B')) || Combo1->currentText().startsWith(QLatin1Char('C'));
    Command23->setText(farger ? T(QStringLiteral("Fargekode")) : T(QStringLiteral("Annen ringserie")));
    m_modell.fargemerket = farger;
    farge(Command23, farger ? ui::State::Active : ui::State::Normal);
    Command23->setEnabled(farger);
    focusNextChild();
}

void Frm_Merkedata_Stasjon::Combo6_Click()
{
    malKnapper();
    focusNextChild();
}

void Frm_Merkedata_Stasjon::Combo7_Click()
{
    malKnapper();
    if (KodeFraListetekst(Combo7->currentText()) == QLatin1String("1"))
        msg::MsgBox(T(QStringLiteral("Hvis du ønsker å legge inn kullstørrelse og ungealder må du bruke den andre "
                                     "innleggingsrutinen 'Merkinger/gjenfunn/kontroller'.")),
                    msg::vbInformation);
    focusNextChild();
}

void Frm_Merkedata_Stasjon::Command24_Click()
{
    frm_Stasjonsdata d(this);
    d.Vis();
    if (d.AktivLinje())
        Command24->setText(*d.AktivLinje());
    fyllFangstplasser(FyllÅpneFangstplasser());
    malFangstplasser();
}

void Frm_Merkedata_Stasjon::Command8_Click()
{
    if (Fangstplassnavn(AktivStasjonslokalitet).isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Ingen fangstplasser registrert")), msg::vbInformation);
        return;
    }
    frm_Fangstplasser_Apne_Lukke d(this);
    d.Vis();
    if (d.Lagret())
        malFangstplasser();
    fyllFangstplasser(FyllÅpneFangstplasser());
}

void Frm_Merkedata_Stasjon::settKode(QComboBox *c, const QString &kode)
{
    c->setCurrentIndex(c->findText(KomboTekstForKode(kode, c)));
}

void Frm_Merkedata_Stasjon::visBackup()
{
    if (m_modell.backup) {
        Command34->setText(T(QStringLiteral("Backupfil:")) + QLatin1Char(' ') + QDir::toNativeSeparators(Backupfil()));
        Command37->setText(T(QStringLiteral("Slå av")));
    } else {
        Command34->setText(T(QStringLiteral("Ingen aktiv backupfil!")));
        Command37->setText(T(QStringLiteral("Slå på")));
    }
    Command34->setEnabled(m_modell.backup);
    farge(Command34, m_modell.backup ? ui::State::Open : ui::State::Closed);
}

Registrering Frm_Merkedata_Stasjon::Felter() const
{
    Registrering r;
    const Ring ring = m_modell.modus == Stasjonsmodus::NyMerking ? m_modell.nyRing : m_modell.kontrollRing;
    r.ordning = ring.ordning();
    r.ring = ring.utenPunktum();
    const auto kode = [](const QComboBox *c) { return KodeFraListetekst(c->currentText()); };
    r.metall = kode(Combo16);
    r.andreMerker = kode(Combo1);
    r.art = KodeFraListetekst(m_modell.art);
    r.fangstmetode = kode(Combo4);
    r.lokkemetode = kode(Combo5);
    r.kjonn = kode(Combo6);
    r.alder = kode(Combo7);
    r.status = kode(Combo8);
    SettStasjonsverdier(r);
    r.dato = Text1->text();
    r.tid = Text2->text();
    r.lokalitet = Command24->text();
    QList<std::pair<QString, QString>> bio;
    for (int i = 0; i < Text3.size(); ++i)
        if (!Text3[i]->isHidden())
            bio.append({Label4[i]->text(), Text3[i]->text()});
    r.biometri = LagBiometritekst(bio);
    r.kommentar = Text6->text();
    r.ringmerker = m_modell.valgtRingmerker >= 0 ? m_modell.ringmerkere[m_modell.valgtRingmerker] : QString();
    r.gruppe = AktivGruppe;
    r.fargekode = m_modell.fargemerket ? Command23->text() : QStringLiteral("");
    r.fangstplass = Combo2->currentText().trimmed();
    return r;
}

Stasjonsgrunnlag Frm_Merkedata_Stasjon::Grunnlag() const
{
    Stasjonsgrunnlag g;
    g.nyMerking = m_modell.modus == Stasjonsmodus::NyMerking;
    g.redigerer = !Combo3->isHidden();
    for (QComboBox *c : {Combo16, Combo1, Combo5, Combo4, Combo6, Combo7, Combo8})
        g.forsteValg = g.forsteValg && c->currentIndex() <= 0;
    g.fargemerket = m_modell.fargemerket;
    g.stasjonslokalitet = AktivStasjonslokalitet;
    return g;
}

void Frm_Merkedata_Stasjon::Command6_Click()
{
    Steg = 10;
    if (m_modell.kontroll()) {
        // Green: the looked-up ring's records.
        if (m_modell.ringensPoster.isEmpty())
            msg::MsgBox(T(QStringLiteral("Ingen forekomster å vise.")), msg::vbInformation);
        else if (const auto &vis = Apnertabell().VisPoster)
            vis(this, m_modell.ringensPoster, 0);
        return;
    }
    if (m_modell.modus == Stasjonsmodus::NyMerking) {
        msg::MsgBox(T(QStringLiteral("Avslutt registringen før du velger ny.")), msg::vbInformation);
        return;
    }

    Steg = 20;
    const QString kode = KodeFraListetekst(m_modell.art);
    std::optional<Ring> ring;
    if (kode == QLatin1String("99999")) {
        ring = VelgRingserie();
    } else {
        const Ringforslag f = SisteRingForArt(kode);
        if (f.hva == Ringforslag::Forslag)
            ring = f.ring;
        else if (f.hva == Ringforslag::Ingen)
            ring = ForeslåRingForArtStasjon(m_modell.art);
        if (!ring)
            ring = VelgRingForArt(kode);
        // A species that takes no ring choice ("00000") is offered the whole stock.
        if (ring && ring->tom())
            ring = VelgRingserie();
    }
    if (!ring || ring->tom()) {
        Reset_form();
        return;
    }

    Steg = 30;
    m_modell.nyRing = *ring;
    Command6->setText(ring->tekst());
    Command10->setText(QStringLiteral("'Kontroll"));
    Command2->setText(QStringLiteral("Like merkinger"));
    if (ErRingenMerket(*ring, m_poster)) {
        msg::MsgBox(T(QStringLiteral("Ringen er allerede brukt på en fugl.")), msg::vbInformation);
        Reset_form();
        Command23->setEnabled(true);
        return;
    }
    m_modell.modus = Stasjonsmodus::NyMerking;
    Combo3->setVisible(false);
    Frame9->setVisible(false);
    Command2->setEnabled(true);
    ÅpneForEditering();
    SettFargerPåStasjon();
    Command23->setEnabled(true);
    if (kode == QLatin1String("99999") && Combo16->count() > 0)
        Combo16->setCurrentIndex(0);
}

void Frm_Merkedata_Stasjon::Command10_Click()
{
    Steg = 10;
    if (m_modell.modus == Stasjonsmodus::NyMerking) {
        msg::MsgBox(T(QStringLiteral("Du må først avslutte registreringen av")) + QLatin1Char(' ') + Command6->text() +
                        QLatin1Char('.'),
                    msg::vbInformation);
        return;
    }
    if (m_modell.kontroll()) {
        msg::MsgBox(T(QStringLiteral("Avslutt registringen av")) + QLatin1Char(' ') + Command10->text() +
                        QLatin1Char(' ') + T(QStringLiteral("før du velger ny")),
                    msg::vbInformation);
        return;
    }
    m_modell.nyRing = Ring();
    Command6->setText(T(QStringLiteral("'Nymerking")));
    Command2->setText(QStringLiteral("Fjern merking"));
    Command2->setEnabled(true);

    Steg = 20;
    const std::optional<Ringnummervalg> valg = VelgRingnummer();
    if (!valg) {
        Command2->setEnabled(false);
        return;
    }
    Command2->setEnabled(m_modell.redigerer);
    for (QWidget *w : {Command5, Command1, Command38, Command23})
        w->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Combo15, Combo16, Combo1, Combo2, Combo5, Combo4, Combo6, Combo7,
                                                       Combo8, Text6, Text1, Text2}) {
        w->setEnabled(false);
        farge(w, ui::State::Blank);
    }

    Steg = 30;
    Kontroll->setChecked(true);
    Ring ring;
    if (valg->postId) {
        ValgtPostID = *valg->postId;
        db::Recordset rad = LesPost(ValgtPostID);
        if (rad.eof())
            return;
        if (rad.text(felt::Navn(felt::EUSpeciesP)) == QLatin1String("99999")) {
            msg::MsgBox(T(QStringLiteral("Du kan ikke hente opp ringer som er mistet.")), msg::vbInformation);
            return;
        }
        ring = Ring::fraLagret(rad.text(felt::Navn(felt::EUScheme)), rad.text(felt::Navn(felt::EUIdentnum)));
        FyllKoderFraPost(rad);
    } else {
        ring = valg->ring;
        Command10->setText(ring.tekst());
        if (!FunnetArtskode.isEmpty())
            settArtFraKode(FunnetArtskode);
        else
            utenArt();
    }
    m_modell.kontrollRing = ring;
    m_modell.modus = Stasjonsmodus::Kontroll;

    Steg = 40;
    // The defaults of a control.
    for (const auto &[c, i] : {std::pair{Combo15, 0}, std::pair{Combo16, 4}, std::pair{Combo1, 0}, std::pair{Combo4, 1},
                               std::pair{Combo6, 0}, std::pair{Combo7, 0}, std::pair{Combo8, 0}})
        c->setCurrentIndex(std::min(i, int(c->count()) - 1));
    Text6->clear();
    ÅpneForEditering();
    SettFargerPåStasjon();

    Steg = 50;
    lesRingensPoster(ring);
    if (m_modell.ringensPoster.isEmpty() && FunnetArtskode.isEmpty())
        utenArt();
    FunnetArtskode.clear();
    Command23->setEnabled(false);
    malKnapper();
}

void Frm_Merkedata_Stasjon::settArtFraKode(const QString &art)
{
    settArt(ArtsnavnFraEUNr(art, Spraak) + QStringLiteral(" (") + ArtsnavnFraEUNr(art, QStringLiteral("LAT")) +
            QStringLiteral(") [") + art + QLatin1Char(']'));
}

void Frm_Merkedata_Stasjon::visLagretFargekode(const QString &farger)
{
    if (farger.trimmed().isEmpty())
        return;
    m_modell.fargemerket = true;
    farge(Command23, ui::State::Active);
    Command23->setText(farger);
    Command23->setEnabled(true);
}

void Frm_Merkedata_Stasjon::lesRingensPoster(const Ring &ring)
{
    m_poster = LesKontrollringensPoster(ring);
    m_modell.ringensPoster.clear();
    for (; !m_poster.eof(); m_poster.MoveNext())
        m_modell.ringensPoster << m_poster.value(QLatin1String(felt::ID)).toLongLong();
    if (!m_modell.ringensPoster.isEmpty())
        m_poster.MoveFirst();
    Command6->setText(QString::number(m_modell.ringensPoster.size()) + QLatin1Char(' ') +
                      T(QStringLiteral("forekomst(er)")));
    Command6->setEnabled(true);
}

void Frm_Merkedata_Stasjon::FyllKoderFraPost(const db::Recordset &rad)
{
    const auto t = [&rad](felt::Kolonne k) { return rad.text(felt::Navn(k)); };
    Command10->setText(Ring::fraLagret(t(felt::EUScheme), t(felt::EUIdentnum)).tekst());
    if (Combo16->count() > 4)
        Combo16->setCurrentIndex(4);
    settKode(Combo1, t(felt::EUOtherMI));
    settArtFraKode(t(felt::EUSpeciesP));
    settKode(Combo4, t(felt::EUCatchingMet));
    settKode(Combo5, t(felt::EUCatchingLur));
    settKode(Combo6, t(felt::EUSexP));
    settKode(Combo8, t(felt::EUStatus));
    Text1->setText(idag());
    Text2->setText(QTime::currentTime().toString(QStringLiteral("HHmm")));  // the field's own form
    visLagretFargekode(t(felt::NOColorRing));
    Text6->setText(t(felt::Free));
}

bool Frm_Merkedata_Stasjon::Command1_Click()
{
    Steg = 10;
    const Registrering r = Felter();
    if (!KontrollerRegistrering(r, Grunnlag())) {
        frm_Feilmeldinger::VisHvisFeil();
        return false;
    }

    Steg = 20;
    const bool redigerer = !Combo3->isHidden();
    const bool kontroll = m_modell.kontroll();
    db::Recordset poster = LesRingensPoster(r.ordning, EURINGRingnummer(r.ring));
    if (HarFunnForMerkedato(r, poster)) {
        msg::MsgBox(Command6->text().trimmed() + QLatin1Char(' ') +
                        T(QStringLiteral("er allerede registrert som kontrollert eller gjenfunnet før merkedato.")),
                    msg::vbExclamation);
        return false;
    }
    if (!m_modell.redigerer && HarAndreArter(r, poster)) {
        msg::MsgBox(T(QStringLiteral("Det er registrert andre arter på samme ringnummer. Sjekk opp!")),
                    msg::vbExclamation);
        Reset_form();
        return false;
    }
    if (kontroll && Tekstverdi(r.metall) <= 3) {
        msg::MsgBox(T(QStringLiteral("Merkinger kan ikke legges inn på denne måten.")), msg::vbExclamation);
        return false;
    }
    Ring nyRing;
    // An edit keeps its stored replacement ring.
    if (kontroll && !redigerer && r.metall == QLatin1String("5")) {
        if (msg::MsgBox(
                T(QStringLiteral("Ved at metallringen ble byttet må begge ringnumrene oppgis. Du skal oppgi det "
                                 "opprinnelige nummeret som primærnummer. Det nye nummeret kan velges fra "
                                 "ringbeholdningen. Vil du fortsette?")),
                msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
            return false;
        const std::optional<Ring> valgt = VelgRingForArt(r.art);
        if (!valgt || valgt->tom())
            return false;
        if (!ErGyldigNyRing(valgt->tekst())) {
            msg::MsgBox(T(QStringLiteral("Ulovlig ringnummer! Prøv på nytt.")), msg::vbInformation);
            return false;
        }
        nyRing = *valgt;
    }

    Steg = 30;
    Stasjonslagring l;
    l.art = redigerer ? Lagringsart::Endring : kontroll ? Lagringsart::NyKontroll : Lagringsart::NyMerking;
    l.id = redigerer ? ValgtPostID : -1;
    l.nyRing = nyRing;
    return lagre(r, l);
}

bool Frm_Merkedata_Stasjon::lagre(const Registrering &r, Stasjonslagring l)
{
    const bool kontrollEllerEndring = m_modell.kontroll() || !Combo3->isHidden();
    l.gruppe = AktivGruppe;
    l.parkert = Parkert;
    l.backup = m_modell.backup;
    l.backupfil = Backupfil();
    const Stasjonsresultat res =
        LagreStasjonsregistrering(r, l, [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); });
    if (!res.lagret.skrevet) {
        VisUtfall(res.lagret.utfall);
        return false;
    }
    ValgtPostID = res.lagret.id;
    if (!res.siste.tom() && res.lagret.ider.size() > 1) {
        // After a batch the button shows its last ring.
        m_modell.nyRing = res.siste;
        Command6->setText(res.siste.tekst());
    }
    if (!res.backupfeil.isEmpty()) {
        // Told once: the backup switches off, so the form shows that no line is written.
        msg::MsgBox(T(QStringLiteral("Kan ikke skrive til backupfila")) + QLatin1Char(' ') +
                        QDir::toNativeSeparators(l.backupfil) + QStringLiteral(": ") + res.backupfeil,
                    msg::vbExclamation);
        m_modell.backup = false;
        visBackup();
    }
    if (res.serieSlutt)
        msg::MsgBox(SerieSluttMelding(res.siste), msg::vbInformation);

    Steg = 40;
    if (Parkert || kontrollEllerEndring)
        fyllFangstplasser(FyllÅpneFangstplasser());
    OppdaterSistBrukteArter();
    Reset_form();
    if (r.art == QLatin1String("99999"))
        msg::MsgBox(
            T(QStringLiteral(
                "Husk å sette tilbake parameterne ved neste ordinære merking etter innlegging av mistet ring.")),
            msg::vbInformation);
    return true;
}

void Frm_Merkedata_Stasjon::Command5_Click()
{
    if (msg::MsgBox(QStringLiteral("Vil du avbryte denne registreringen?"), msg::vbQuestion | msg::vbYesNo) !=
        msg::vbYes)
        return;
    if (m_modell.redigerer)
        fyllFangstplasser(FyllÅpneFangstplasser());
    Reset_form();
}

void Frm_Merkedata_Stasjon::Command34_Click()
{
    const QString fil = msg::SaveFileName(QStringLiteral("Velg disk og katalog hvor sikkerhetskopien (TBE-fil) skal "
                                                         "lagres."),
                                          Backupfil(), QStringLiteral("*.TBE-filer (*.TBE)"));
    if (VelgBackupfil(fil))
        visBackup();
}

void Frm_Merkedata_Stasjon::Command37_Click()
{
    m_modell.backup = !m_modell.backup;
    visBackup();
}

void Frm_Merkedata_Stasjon::Text3_LostFocus(int i)
{
    if (!ErUlovligBiometriverdi(Text3[i]->text()))
        return;
    msg::MsgBox(T(QStringLiteral("En biometriverdi kan ikke inneholde tegnene : og !")) + QStringLiteral("\n") +
                    Label4[i]->text() + QStringLiteral(": ") + Text3[i]->text(),
                msg::vbInformation);
    Text3[i]->setFocus();
}

void Frm_Merkedata_Stasjon::Combo3_GotFocus()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    VisSisteFugler();
    QApplication::restoreOverrideCursor();
}

void Frm_Merkedata_Stasjon::VisSisteFugler()
{
    const QStringList l =
        SisteFuglerListe(KoordinaterFraLokalitetslinje(Command24->text()), QDate::currentDate(), Spraak);
    Combo3->clear();
    Combo3->addItems(l);
    Combo3->setCurrentIndex(-1);
    farge(Combo3, ui::State::Active);
    Frame9->setTitle(SisteFuglerOverskrift(int(l.size())));
}

void Frm_Merkedata_Stasjon::Combo3_LostFocus()
{
    if (Combo3->currentText().trimmed().isEmpty())
        farge(Combo3, ui::State::Blank);
}

void Frm_Merkedata_Stasjon::Combo3_Click()
{
    Steg = 10;
    if (Combo3->currentText().trimmed().isEmpty())
        return;
    bool ok = false;
    const qint64 id = KodeFraListetekst(Combo3->currentText()).toLongLong(&ok);
    if (!ok)
        return;
    m_poster = LesPost(id);
    if (m_poster.eof())
        return;
    ValgtPostID = id;

    Steg = 20;
    Check2->setChecked(false);
    Check2_Click();
    fyllFangstplasser(FyllAlleFangstplasser());
    m_modell.redigerer = true;
    HentPostTilSkjema();

    Steg = 30;
    ÅpneForEditering();
    Command10->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Command11, Command12, Command39, Command40})
        w->setEnabled(true);
    SettFargerPåStasjon();
    Command38->setEnabled(false);  // a stored record is not parked
    farge(Combo3, ui::State::Active);
}

void Frm_Merkedata_Stasjon::HentPostTilSkjema()
{
    const auto t = [this](felt::Kolonne k) { return m_poster.text(felt::Navn(k)); };
    for (QPushButton *b : {Command5, Command1, Command38})
        b->setEnabled(true);
    Command2->setText(QStringLiteral("Fjern"));
    Command2->setEnabled(true);

    const Ring ring = Ring::fraLagret(t(felt::EUScheme), t(felt::EUIdentnum));
    if (ErMerking(t(felt::EUMetalRi))) {
        m_modell.modus = Stasjonsmodus::NyMerking;
        m_modell.nyRing = ring;
        m_modell.ringensPoster.clear();
        Command6->setText(ring.tekst());
        Command10->setText(QStringLiteral("'Kontroll"));
    } else {
        m_modell.modus = Stasjonsmodus::Kontroll;
        m_modell.kontrollRing = ring;
        m_modell.ringensPoster = {m_poster.value(QLatin1String(felt::ID)).toLongLong()};
        Command10->setText(ring.tekst());
        Command6->setText(QStringLiteral("1 ") + T(QStringLiteral("forekomst(er)")));
        Command6->setEnabled(true);
    }
    settKode(Combo16, t(felt::EUMetalRi));
    settKode(Combo1, t(felt::EUOtherMI));
    settArtFraKode(t(felt::EUSpeciesP));
    settKode(Combo4, t(felt::EUCatchingMet));
    settKode(Combo5, t(felt::EUCatchingLur));
    settKode(Combo6, t(felt::EUSexP));
    settKode(Combo7, t(felt::EUAgeP));
    settKode(Combo8, t(felt::EUStatus));
    const QDate dato = QDate::fromString(t(felt::EUDate).left(10), Qt::ISODate);
    Text1->setText(dato.isValid() ? dato.toString(QStringLiteral("dd.MM.yyyy")) : t(felt::EUDate));
    Text2->setText(t(felt::EUTime));

    const QString bio = t(felt::EUBiometrical);
    for (int i = 0; i < Text3.size(); ++i)
        if (!Label4[i]->isHidden())
            Text3[i]->setText(bio.isEmpty() ? QString() : HentBiometriVerdi(Label4[i]->text(), bio));
    visLagretFargekode(t(felt::NOColorRing));
    Text6->setText(t(felt::Free));
    const QString lisens = t(felt::NOLicense);
    if (!lisens.isEmpty()) {
        m_modell.valgtRingmerker = PlasserRingmerker(m_modell.ringmerkere, lisens);
        visRingmerkere();
    }
    const QString plass = t(felt::NOCatchingsite).trimmed();
    if (!plass.isEmpty())
        Combo2->setCurrentIndex(Combo2->findText(plass));
    malKnapper();
}

void Frm_Merkedata_Stasjon::Command2_Click()
{
    if (m_modell.redigerer) {
        fjernPost();
        return;
    }
    if (m_modell.modus != Stasjonsmodus::NyMerking)
        return;

    Steg = 10;
    const Registrering r = Felter();
    if (!KontrollerRegistrering(r, Grunnlag())) {
        frm_Feilmeldinger::VisHvisFeil();
        return;
    }
    Steg = 20;
    const QString forste = m_modell.nyRing.utenPunktum();
    frm_Like_Ringer d(forste, forste);
    d.Vis();
    if (d.Antall() <= 0)
        return;

    Steg = 30;
    Stasjonslagring l;
    l.art = Lagringsart::NyMerking;
    l.antall = d.Antall();
    lagre(r, l);
}

void Frm_Merkedata_Stasjon::fjernPost()
{
    Steg = 100;
    const Ring ring = m_modell.modus == Stasjonsmodus::NyMerking ? m_modell.nyRing : m_modell.kontrollRing;
    if (msg::MsgBox(T(QStringLiteral("Fjerne ring")) + QLatin1Char(' ') + ring.tekst() + QLatin1Char(' ') +
                        T(QStringLiteral("fra lista?")),
                    msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    Steg = 110;
    std::optional<Ringretur> tilbake;
    // The stored code decides, not what the list shows now.
    if (ErMerking(m_poster.text(felt::Navn(felt::EUMetalRi))) &&
        msg::MsgBox(T(QStringLiteral("Merkingen er fjernet. Vil du legge den i ringbeholdningen?")),
                    msg::vbQuestion | msg::vbYesNo) == msg::vbYes) {
        const std::optional<QString> valgt = VelgProfilensRingmerker();
        if (valgt && !valgt->isEmpty())
            tilbake = Ringretur{KodeFraListetekst(*valgt), QDate::currentDate()};
    }
    Steg = 120;
    FjernRegistrering(ValgtPostID, ring, tilbake);
    fyllFangstplasser(FyllÅpneFangstplasser());
    Reset_form();
}

void Frm_Merkedata_Stasjon::visParkerte()
{
    for (int i = 0; i < Command29.size(); ++i) {
        const bool brukt = !Parkerte.value(i).isEmpty();
        Command29[i]->setVisible(brukt);
        Command29[i]->setText(brukt ? ParkertKnappetekst(LesParkertLinje(Parkerte[i])) : QString());
        farge(Command29[i], brukt ? ui::State::Active : ui::State::Normal);
    }
}

void Frm_Merkedata_Stasjon::Command38_Click()
{
    Steg = 10;
    const QString art = KodeFraListetekst(m_modell.art);
    if (art.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må oppgi en art for å kunne parkere denne fuglen.")), msg::vbInformation);
        return;
    }
    const int i = int(Parkerte.indexOf(QString()));
    if (i < 0 || i >= Command29.size()) {
        msg::MsgBox(T(QStringLiteral("Du kan maksimalt ha fire parkerte fugler!")), msg::vbInformation);
        return;
    }

    Steg = 20;
    // The codes and texts as a save would take them; the species entry and the captions as shown.
    const Registrering r = Felter();
    Parkertfugl f;
    f.art = m_modell.art;
    f.nymerking = m_modell.modus == Stasjonsmodus::NyMerking;
    f.ring = (f.nymerking ? m_modell.nyRing : m_modell.kontrollRing).tekst();
    f.pim = KodeFraListetekst(Combo15->currentText());
    f.mri = r.metall;
    f.omi = r.andreMerker;
    f.lokke = r.lokkemetode;
    f.fangstmetode = r.fangstmetode;
    f.kjonn = r.kjonn;
    f.alder = r.alder;
    f.status = r.status;
    f.dato = r.dato;
    f.tid = r.tid;
    f.fangstplass = Combo2->currentText();
    f.kommentar = r.kommentar;
    f.ringmerker = m_modell.HentAktivRingmerker();
    f.gruppe = AktivGruppe;
    f.fargekode = Command23->text();
    for (int j = 0; j < Text3.size() && !Text3[j]->isHidden(); ++j)
        f.biometri << Text3[j]->text();
    Parkerte[i] = ParkertLinje(f);
    visParkerte();

    Steg = 30;
    // A parked new ringing holds its ring: the species is offered the next one at once.
    if (f.nymerking && !OppdaterSisteRingnummer(art, m_modell.nyRing))
        msg::MsgBox(SerieSluttMelding(m_modell.nyRing), msg::vbInformation);
    Reset_form();
}

void Frm_Merkedata_Stasjon::Command29_Click(int i)
{
    Steg = 10;
    if (m_modell.apen() || Parkerte.value(i).isEmpty())
        return;
    const Parkertfugl f = LesParkertLinje(Parkerte[i]);
    settArt(f.art);
    const Ring ring = Ring::fraRingtekst(f.ring);
    if (f.nymerking) {
        m_modell.modus = Stasjonsmodus::NyMerking;
        m_modell.nyRing = ring;
        Command6->setText(ring.tekst());
    } else {
        m_modell.modus = Stasjonsmodus::Kontroll;
        m_modell.nyRing = Ring();
        m_modell.kontrollRing = ring;
        Command10->setText(ring.tekst());
        lesRingensPoster(ring);
        Command23->setEnabled(false);
    }

    Steg = 20;
    const QList<std::pair<QComboBox *, QString>> koder{{Combo15, f.pim},  {Combo16, f.mri},         {Combo1, f.omi},
                                                       {Combo5, f.lokke}, {Combo4, f.fangstmetode}, {Combo6, f.kjonn},
                                                       {Combo7, f.alder}, {Combo8, f.status}};
    for (const auto &[c, k] : koder)
        settKode(c, k);
    Text1->setText(f.dato);
    Text2->setText(f.tid);
    Combo2->setCurrentIndex(Combo2->findText(f.fangstplass));
    Text6->setText(f.kommentar);
    if (!f.ringmerker.isEmpty()) {
        m_modell.valgtRingmerker = PlasserRingmerker(m_modell.ringmerkere, f.ringmerker);
        visRingmerkere();
    }
    if (f.fargekode.startsWith(QLatin1Char(':'))) {
        m_modell.fargemerket = true;
        Command23->setText(f.fargekode);
        farge(Command23, ui::State::Active);
    }
    for (int j = 0; j < f.biometri.size() && j < Text3.size(); ++j)
        Text3[j]->setText(f.biometri[j]);

    Steg = 30;
    Parkerte.removeAt(i);
    Parkerte.append(QString());
    visParkerte();
    ÅpneForEditering();
    // The bird comes back with the metal-ring code it was parked with (a ring change stays one).
    settKode(Combo16, f.mri);
    Parkert = true;
}

}  // namespace tj
