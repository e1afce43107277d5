/*
 * Builds the window of the station form: creates the controls, lays them out in three columns and
 * connects their signals to the handlers. Tables of member pointers and captions drive much of the
 * creation, so a loop can both make a control and assign its member. The constructor fixes the
 * order: the two build steps must fill the members and button lists before the layout, the
 * connections and the lock rows read them. Several lists are tied together by index alone, so help
 * buttons, lock letters and parked-bird buttons keep their meaning only while the positions are
 * unchanged.
 */
#include "station/Frm_Merkedata_Stasjon.h"

#include "common/ui/Heletekster.h"
#include "common/ui/Kontrollbygger.h"
#include "platform/ui/ClickLabel.h"
#include "station/Frm_Merkedata_StasjonFelles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tj {

namespace {

using namespace stasjonsskjema;
using F = Frm_Merkedata_Stasjon;
using ui::Kontrollspes;

// Ties a control's member in the form to the spec it is built from, so one loop can write
// this->*felt for a whole table of controls of the same type.
template <class W> struct Medlem {
    W *F::*felt;
    Kontrollspes spes;
};

// In the order they are made: the order of the tab key.
const Medlem<QPushButton> Postknapper[] = {
    {&F::Command7, {"Command7", "Hent 'art", "Ctrl + A"}},
    {&F::Command6, {"Command6", "'Nymerking", "Ctrl + N"}},
    {&F::Command10, {"Command10", "'Kontroll"}},
    {&F::Command1, {"Command1", "Lagre data", "Ctrl + W"}},
    {&F::Command5, {"Command5", "Avbryt", "Ctrl + C"}},
    {&F::Command2, {"Command2", "Like merkinger", "Ctrl + P"}},
    {&F::Command38, {"Command38", "Parker"}},
    {&F::Command23, {"Command23", "Annen ringserie"}},
};
// These lists carry no caption of their own; the text beside them comes from Feltetiketter, and
// leggUt pairs the two by member, not by table position.
const std::pair<QComboBox * F::*, const char *> Kodelister[] = {
    {&F::Combo15, "Combo15"}, {&F::Combo16, "Combo16"}, {&F::Combo1, "Combo1"},
    {&F::Combo5, "Combo5"},   {&F::Combo4, "Combo4"},   {&F::Combo6, "Combo6"},
    {&F::Combo7, "Combo7"},   {&F::Combo8, "Combo8"},   {&F::Combo2, "Combo2"},
};
const Medlem<QLabel> Feltetiketter[] = {
    {&F::Label12, {"Label12", "ID-Metode"}},
    {&F::Label13, {"Label13", "Info metallring"}},
    {&F::Label2, {"Label2", "Andre merker"}},
    {&F::Label26, {"Label26", "Lokkemetode"}},
    {&F::Label25, {"Label25", "Fan'gstmetode", "Ctrl + G"}},
    {&F::Label27, {"Label27", "'Kjønn", "Ctrl + K"}},
    {&F::Label28, {"Label28", "Al'der", "Ctrl + D"}},
    {&F::Label29, {"Label29", "'Status", "Ctrl + S"}},
    {&F::Label32, {"Label32", "'Fangstplass"}},
    {&F::Label31, {"Label31", "Da'to"}},
    {&F::Label19, {"Label19", "/T'id", "Ctrl + I"}},
    {&F::Label36, {"Label36", "Kommentar"}},
    {&F::Label7, {"Label7", "'Ringmerkere"}},
};
// The date and time steppers, then the quick buttons of the sex and the age.
const Medlem<QPushButton> Hurtigknapper[] = {
    {&F::Command11, {"Command11", "+"}},      {&F::Command12, {"Command12", "-"}},
    {&F::Command39, {"Command39", "+"}},      {&F::Command40, {"Command40", "-"}},
    {&F::Command14, {"Command14", "Hunn"}},   {&F::Command15, {"Command15", "Hann"}},
    {&F::Command16, {"Command16", "Ukjent"}}, {&F::Command44, {"Command44", "Ukjent"}},
    {&F::Command46, {"Command46", "1K"}},     {&F::Command47, {"Command47", "1K+"}},
    {&F::Command48, {"Command48", "2K"}},     {&F::Command49, {"Command49", "2K+"}},
    {&F::Command50, {"Command50", "3K"}},     {&F::Command51, {"Command51", "3K+"}},
};
const Medlem<QPushButton> Sideknapper[] = {
    {&F::Command8, {"Command8", "&Fangstplasser"}},   {&F::Command4, {"Command4", "&Artsdokumentasjon"}},
    {&F::Command17, {"Command17", "&Statistikk"}},    {&F::Command28, {"Command28", "Døde fugler"}},
    {&F::Command41, {"Command41", "Dagens loggfil"}}, {&F::Command3, {"Command3", "A&vslutt registrering"}},
};
// Position decides the letter: entry 0 becomes lock A and entry 11 lock L. byggLaaser pairs the
// same positions with fields, so the order here and in laasfelt must change together.
const char *const Laasnavn[] = {"Command18", "Command19", "Command20", "Command21", "Command22", "Command25",
                                "Command26", "Command27", "Command31", "Command32", "Command35", "Command13"};

// The title is decoded as UTF-8 because some captions hold letters such as å, while the object
// name is plain Latin-1. The frame belongs to eier and is deleted with it.
QGroupBox *ramme(QWidget *eier, const char *navn, const char *tittel)
{
    auto *g = new QGroupBox(QString::fromUtf8(tittel), eier);
    g->setObjectName(QLatin1String(navn));
    return g;
}

}  // namespace

Frm_Merkedata_Stasjon::Frm_Merkedata_Stasjon(const QString &lokalitet, QWidget *parent)
        : Skjema(parent), m_lokalitet(lokalitet)
{
    setObjectName(QStringLiteral("Frm_Merkedata_Stasjon"));
    setWindowTitle(kTittel);
    const ui::Kontrollbygger b(this);
    // The ring label has no member of its own, so byggPost hands it back for leggUt to place in
    // the left column.
    QWidget *ringetikett = byggPost(b);
    byggSide(b);
    leggUt(ringetikett);
    // Command24 is created in byggSide, so the locality can be written to it only after that step.
    Command24->setText(m_lokalitet);
    kobleTil();
    byggLaaser();
    byggTaster();
}

QWidget *Frm_Merkedata_Stasjon::byggPost(const ui::Kontrollbygger &b)
{
    // The species, the ring and the colour code are set at run time.
    for (const auto &[k, s] : Postknapper)
        this->*k = (k == &F::Command7 || k == &F::Command6 || k == &F::Command10 || k == &F::Command23)
                       ? b.tekstknapp(s)
                       : b.knapp(s);
    Label3 = b.etikett({"Label3", "'Art"});
    QLabel *ringetikett = b.etikett({"Label1", "Inst + Ringnummer"});
    Label9 = b.etikett({"Label9", "Gruppe/Stasjon"});
    Label9->hide();
    Frame8 = ramme(this, "Frame8", "Parkerte merkinger/kontroller og gjenfunn");
    auto *parkert = new QVBoxLayout(Frame8);
    // Four buttons, one for each parked bird: Command38_Click takes Command29.size() as its limit,
    // and its message says four. They stay hidden until visParkerte finds a bird in the matching
    // slot.
    for (int i = 0; i < 4; ++i) {
        QPushButton *k = b.tekstknapp({nullptr}, Frame8);
        k->setObjectName(QStringLiteral("Command29_%1").arg(i));
        k->hide();
        parkert->addWidget(k);
        Command29 << k;
    }

    for (const auto &[c, navn] : Kodelister)
        this->*c = b.liste(navn, 16);
    for (const auto &[l, s] : Feltetiketter)
        this->*l = b.etikett(s);
    Text1 = b.felt("Text1");
    Text2 = b.felt("Text2");
    // Four characters fit the time without a separator: five past nine is 0905, the HHmm form that
    // FyllKoderFraPost puts here.
    Text2->setMaxLength(4);
    Text6 = b.felt("Text6");
    for (const auto &[k, s] : Hurtigknapper)
        this->*k = b.knapp(s);
    // Small buttons take the width of their captions.
    for (QPushButton *k : {Command11, Command12, Command39, Command40})
        k->setMaximumWidth(32);
    // The cap is the caption's width plus 24 pixels, so a caption 18 pixels wide gives a button of
    // at most 42.
    for (QPushButton *k :
         {Command14, Command15, Command16, Command44, Command46, Command47, Command48, Command49, Command50, Command51})
        k->setMaximumWidth(k->fontMetrics().horizontalAdvance(k->text()) + 24);
    for (int i = 0; i < AntallRingmerkerknapper; ++i) {
        QPushButton *k = b.tekstknapp({nullptr});
        k->setObjectName(QStringLiteral("Command42_%1").arg(i));
        k->setEnabled(false);
        k->setMinimumWidth(110);
        // Command42_Click is reached through clicked, which a right press does not send; the
        // filter lets the form see the other mouse events of these buttons too.
        k->installEventFilter(this);
        Command42 << k;
    }
    Frame3 = ramme(this, "Frame3", "Biometri mm.");
    auto *bio = new QGridLayout(Frame3);
    // Fourteen label and field pairs in two blocks of seven rows: i = 9 lands in row 2, with the
    // label in column 2 and the field in column 3. Label4[i] and Text3[i] must stay a pair, since
    // a measurement is read and written under its label's text.
    for (int i = 0; i < 14; ++i) {
        auto *l = new QLabel(Frame3);
        l->setObjectName(QStringLiteral("Label4_%1").arg(i));
        auto *t = new QLineEdit(Frame3);
        t->setObjectName(QStringLiteral("Text3_%1").arg(i));
        t->setMaximumWidth(90);
        // A hidden pair counts as not in use: Felter leaves it out of the saved measurements, and
        // Command38_Click stops at the first one.
        l->hide();
        t->hide();
        bio->addWidget(l, i % 7, (i / 7) * 2);
        bio->addWidget(t, i % 7, (i / 7) * 2 + 1);
        Label4 << l;
        Text3 << t;
    }
    return ringetikett;
}

// The right-hand side: locality, favourites, recent birds, locks, backup, side buttons.
void Frm_Merkedata_Stasjon::byggSide(const ui::Kontrollbygger &b)
{
    Frame1 = ramme(this, "Frame1", "Aktiv merkelokalitet  ");
    auto *lok = new QHBoxLayout(Frame1);
    Command24 = b.tekstknapp(Kontrollspes{"Command24"}, Frame1);
    // Hidden below but still used as state: Command10_Click checks Kontroll, and Command7_Click
    // and SettLåsboksPreferanser read the choice. Radio buttons with the same parent exclude each
    // other, so checking one clears the other two.
    Ny_post = new QRadioButton(Frame1);
    Kontroll = new QRadioButton(Frame1);
    Editering = new QRadioButton(Frame1);
    Navngi({{Ny_post, "Ny_post"}, {Kontroll, "Kontroll"}, {Editering, "Editering"}});
    lok->addWidget(Command24, 1);
    for (QRadioButton *r : {Ny_post, Kontroll, Editering}) {
        r->hide();
        lok->addWidget(r);
    }
    Frame7 = ramme(this, "Frame7", "Sist brukte arter (Shift + bokstav)");
    auto *fav = new QGridLayout(Frame7);
    fav->setVerticalSpacing(0);
    // Filled column by column, eleven to a column: favourite 13 goes to row 2 of column 1.
    for (int i = 0; i < AntallFavoritter; ++i) {
        auto *l = new ui::ClickLabel(Frame7);
        l->setObjectName(QStringLiteral("Label10_%1").arg(i));
        fav->addWidget(l, i % 11, i / 11);
        Label10 << l;
    }
    // These hidden lists serve as stores: List1 holds the favourites that skrivFavorittfil writes
    // out and OppdaterSistBrukteArter rebuilds, and List2 receives the same lines.
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    List2->setSortingEnabled(false);
    Navngi({{List1, "List1"}, {List2, "List2"}});
    List1->hide();
    List2->hide();
    // Its title counts the recent birds at run time.
    const QString overskrift = QStringLiteral("De siste ringmerkede/kontrollerte fuglene");
    Frame9 = new ui::Tekstramme(overskrift, this, overskrift);
    Frame9->setObjectName(QStringLiteral("Frame9"));
    auto *siste = new QVBoxLayout(Frame9);
    Combo3 = b.liste("Combo3", 24, Frame9);
    siste->addWidget(Combo3);

    Frame4 = ramme(this, "Frame4", "Låsbokser og dato/tid");
    auto *laas = new QGridLayout(Frame4);
    // i = 7 gives the caption &H, so Alt+H, in row 1 and column 1. NoFocus keeps a click here from
    // taking the focus from the field in use, and keeps the buttons out of the tab chain.
    for (int i = 0; i < 12; ++i) {
        QPushButton *k = b.knapp(Kontrollspes{Laasnavn[i]}, Frame4);
        k->setText(QStringLiteral("&") + QLatin1Char(char('A' + i)));
        k->setFocusPolicy(Qt::NoFocus);
        k->setMaximumWidth(40);
        k->hide();
        laas->addWidget(k, i / 6, i % 6);
        Laasknapper << k;
    }
    Command33 = b.knapp({"Command33", "Vis l&åsbokser "}, Frame4);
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

    Frame5 = ramme(this, "Frame5", "Sikkerhetskopiering");
    auto *backup = new QVBoxLayout(Frame5);
    Command34 = b.tekstknapp({"Command34", "Backupfil:"}, Frame5);
    Command37 = b.knapp({"Command37", "Slå av"}, Frame5);
    backup->addWidget(Command34);
    backup->addWidget(Command37);

    for (const auto &[k, s] : Sideknapper)
        this->*k = b.knapp(s);
    // Eleven help buttons, used by position in leggUt: 0 and 1 beside the species and ring
    // buttons, 2 to 9 on the code rows and 10 on the date row.
    for (int i = 0; i <= 10; ++i) {
        QPushButton *k = b.knapp(QStringLiteral("?"));
        k->setObjectName(QStringLiteral("Command36_%1").arg(i));
        k->setMaximumWidth(28);
        Command36 << k;
    }
}

// The record on the left, the fields in the middle, the rest on the right.
void Frm_Merkedata_Stasjon::leggUt(QWidget *ringetikett)
{
    auto *venstre = new QVBoxLayout;
    venstre->addWidget(Label3);
    // The species and the ring have their "?" beside them, as every field row has.
    for (auto [w, hjelp] : {std::pair{Command7, Command36[0]}, std::pair{Command6, Command36[1]}}) {
        auto *rad = new QHBoxLayout;
        rad->addWidget(w, 1);
        rad->addWidget(hjelp);
        venstre->addLayout(rad);
        // The ring label goes in right after the species row, which puts it just above Command6
        // from the next turn of the loop.
        if (w == Command7)
            venstre->addWidget(ringetikett);
    }
    // The element type is spelled out because the list mixes button, label and frame pointers,
    // from which no common type can be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{Command10, Command1, Command5, Command2, Command38, Command23,
                                                       Label9, Frame8, Frame3})
        venstre->addWidget(w);
    venstre->addStretch();
    for (QWidget *w : {Command8, Command4, Command17, Command28, Command41})
        venstre->addWidget(w);

    auto *midt = new QGridLayout;
    const ui::Feltkolonner kol{5, 0, 1, 4};
    // The order here is the order on screen. The catch place comes last and has no help button, so
    // the nine rows use Command36[2] to Command36[9].
    const QList<ui::Feltrad> rader{
        {Label12, Combo15, Command36[2]}, {Label13, Combo16, Command36[3]}, {Label2, Combo1, Command36[4]},
        {Label26, Combo5, Command36[5]},  {Label25, Combo4, Command36[6]},  {Label27, Combo6, Command36[7]},
        {Label28, Combo7, Command36[8]},  {Label29, Combo8, Command36[9]},  {Label32, Combo2},
    };
    int r = 0;
    for (const ui::Feltrad &f : rader)
        ui::Kontrollbygger::leggTil(midt, r++, f, kol);
    // The date and time rows are placed by hand because their steppers take columns 3 and 4. r
    // moves on with the last widget of a row, so a widget added after that r++ would land one row
    // down. The nine code rows fill 0 to 8, which puts the date in row 9, the time in 10 and the
    // comment in 11.
    midt->addWidget(Label31, r, 0);
    midt->addWidget(Text1, r, 1, 1, 2);
    midt->addWidget(Command11, r, 3);
    midt->addWidget(Command12, r, 4);
    midt->addWidget(Command36[10], r++, 5);
    midt->addWidget(Label19, r, 0);
    midt->addWidget(Text2, r, 1, 1, 2);
    midt->addWidget(Command39, r, 3);
    midt->addWidget(Command40, r++, 4);
    ui::Kontrollbygger::leggTil(midt, r++, {Label36, Text6}, kol);
    auto *kjonn = new QHBoxLayout;
    // From left to right this follows the entries 0, 1 and 2 that kobleTil lets the buttons pick
    // in Combo6.
    for (QWidget *w : {Command16, Command15, Command14})
        kjonn->addWidget(w);
    kjonn->addStretch();
    midt->addLayout(kjonn, r++, 1, 1, 4);
    auto *alder = new QHBoxLayout;
    for (QWidget *w : {Command44, Command46, Command47, Command48, Command49, Command50, Command51})
        alder->addWidget(w);
    midt->addLayout(alder, r++, 1, 1, 4);
    midt->addWidget(Label7, r, 0);
    auto *ringmerkere = new QGridLayout;
    // Two to a row: button 5 sits in row 2, column 1.
    for (int i = 0; i < AntallRingmerkerknapper; ++i)
        ringmerkere->addWidget(Command42[i], i / 2, i % 2);
    midt->addLayout(ringmerkere, r++, 1, 1, 4);
    // r is now the first unused row, 15; with the stretch it takes the spare height, so the rows
    // above stay together.
    midt->setRowStretch(r, 1);

    auto *hoyre = new QVBoxLayout;
    for (QWidget *w : {Frame1, Frame7, Frame9, Frame4, Frame5})
        hoyre->addWidget(w);
    hoyre->addStretch();
    hoyre->addLayout(Knapperad({Command3}));

    // Becomes the form's own layout and takes over the three columns, which have no owner until
    // they are added. Spare width goes to the middle and the right in equal shares, both with
    // stretch 2.
    auto *topp = new QHBoxLayout(this);
    topp->addLayout(venstre);
    topp->addLayout(midt, 2);
    topp->addLayout(hoyre, 2);
}

// The table copies the member pointers as they are now, so the controls must exist already.
// Handlers that need an index get it through a lambda that holds its own copy of i.
void Frm_Merkedata_Stasjon::kobleTil()
{
    using K = void (Frm_Merkedata_Stasjon::*)();
    const std::pair<QPushButton *, K> knapper[] = {
        {Command3, &F::Command3_Click},   {Command7, &F::Command7_Click}, {Command33, &F::Command33_Click},
        {Command24, &F::Command24_Click}, {Command8, &F::Command8_Click}, {Command6, &F::Command6_Click},
        {Command10, &F::Command10_Click}, {Command5, &F::Command5_Click}, {Command34, &F::Command34_Click},
        {Command37, &F::Command37_Click}, {Command2, &F::Command2_Click}, {Command38, &F::Command38_Click},
    };
    Koble(Timer1, &QTimer::timeout, &F::Timer1_Timer);
    Koble(Check2, &QCheckBox::clicked, &F::Check2_Click);
    for (const auto &[k, h] : knapper)
        Koble(k, &QPushButton::clicked, h);
    // Command1_Click returns a bool, so it does not fit the table's type K; the lambda drops the
    // result.
    Koble(Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    // editingFinished comes when the field loses the focus or Enter is pressed, so a measurement
    // is checked in both cases.
    for (int i = 0; i < Text3.size(); ++i)
        Koble(Text3[i], &QLineEdit::editingFinished, [this, i] { Text3_LostFocus(i); });
    for (int i = 0; i < AntallFavoritter; ++i)
        Koble(Label10[i], &ui::ClickLabel::clicked, [this, i] { Label10_Click(i); });
    for (int i = 0; i < AntallRingmerkerknapper; ++i)
        Koble(Command42[i], &QPushButton::clicked, [this, i] { Command42_Click(i); });
    // Button index and letter are tied by 'A' + i: 0 gives A, 10 gives K and 11 gives L.
    for (int i = 0; i < Laasknapper.size(); ++i)
        Koble(Laasknapper[i], &QPushButton::clicked, [this, i] { Laas_Click(QLatin1Char(char('A' + i))); });
    // Quick buttons pick a list entry by position; the list's own choice handling follows.
    const QList<std::tuple<QPushButton *, QComboBox *, int>> hurtig{
        {Command16, Combo6, 0}, {Command15, Combo6, 1}, {Command14, Combo6, 2}, {Command44, Combo7, 0},
        {Command46, Combo7, 3}, {Command47, Combo7, 2}, {Command48, Combo7, 5}, {Command49, Combo7, 4},
        {Command50, Combo7, 7}, {Command51, Combo7, 6}};
    // c and i are copied by name because structured bindings could not be captured directly before
    // C++20. The positions rely on the order of the code lists: the button 2K picks entry 5 of
    // Combo7, so a reordered list would give another age.
    for (const auto &[k, c, i] : hurtig)
        Koble(k, &QPushButton::clicked, [this, c = c, i = i] { velgListe(c, i); });
    // activated is sent for a choice made by the user, not for setCurrentIndex. Code that fills
    // the form from a record or a parked bird therefore does not move the focus or bring up the
    // message in Combo7_Click.
    Koble(Combo1, &QComboBox::activated, &F::Combo1_Click);
    Koble(Combo6, &QComboBox::activated, &F::Combo6_Click);
    Koble(Combo7, &QComboBox::activated, &F::Combo7_Click);
    for (QComboBox *c : {Combo15, Combo16, Combo2, Combo4, Combo5, Combo8})
        Koble(c, &QComboBox::activated, [this] { focusNextChild(); });
    Command7->installEventFilter(this);
    Koble(Combo3, &QComboBox::activated, &F::Combo3_Click);
    // QComboBox has no signal for gaining or losing the focus, so the form watches the list's
    // events to learn of it.
    Combo3->installEventFilter(this);
    for (int i = 0; i < Command29.size(); ++i)
        Koble(Command29[i], &QPushButton::clicked, [this, i] { Command29_Click(i); });
}

// Lock rows: the date and the time hold their steppers with them.
void Frm_Merkedata_Stasjon::byggLaaser()
{
    QList<Laasrad> rader;
    // Position gives the letter: Combo15 is A, Text1 is I, Text2 is J, Combo2 is K and Text6 is L.
    // Command33_Click relies on the catch place being index 10.
    const QList<QWidget *> laasfelt{Combo15, Combo16, Combo1, Combo5, Combo4, Combo6,
                                    Combo7,  Combo8,  Text1,  Text2,  Combo2, Text6};
    for (int i = 0; i < 12; ++i) {
        Laasrad r{QLatin1Char(char('A' + i)), Laasknapper[i], laasfelt[i], {}, true};
        // 'A' + 8 is I, the date, and 'A' + 9 is J, the time, the same letters that Laas_Click and
        // SettLåsboksPreferanser test for.
        if (i == 8)
            r.med = {Command11, Command12};
        if (i == 9)
            r.med = {Command39, Command40};
        rader << r;
    }
    // Laas_Click looks up its row in this panel, so each letter a lock button can send needs a row
    // here.
    m_laaspanel = Laaspanel(rader);
}

}  // namespace tj
