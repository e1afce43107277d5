/*
 * Builds the general entry form: tables tie member pointers to the texts and the kind of their
 * controls, one template turns each table into widgets, and later steps place them and connect
 * them to their handlers. Position carries meaning throughout: the index of a lock box, help
 * button, recent label, sex button or age button goes unchanged to its handler, so the order
 * within a table or list is part of the behaviour. The control pointers have no value until their
 * build step has run, so controls must be made before they are laid out or connected. The widgets
 * belong to the form or to a frame in it, which deletes them.
 */
#include "entry/Frm_Merkedata.h"

#include "common/ui/Heletekster.h"
#include "common/ui/Kontrollbygger.h"
#include "entry/Frm_MerkedataFelles.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Fokusfelt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

using F = Frm_Merkedata;

// Runs a handler when the watched control loses the focus to another control of the window.
class Fokusut : public QObject {
public:
    // The watched control is passed as parent, so the filter lives exactly as long as the control.
    // Constructing it does not start the watching; the caller must also pass it to
    // installEventFilter.
    Fokusut(QObject *eier, std::function<void()> f) : QObject(eier), m_f(std::move(f)) {}
    // Gives false for every event, so the control still gets its own focus handling after the
    // handler has run; true would swallow the event and leave the cursor and frame as if the focus
    // were still there.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut) {
            const auto r = static_cast<QFocusEvent *>(e)->reason();
            // Switching to another window or opening a popup, such as the context menu, also takes
            // the focus away, but the user has not finished with the field then. Tab, a click on
            // another control or a focus change made by code does run the handler.
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                m_f();
        }
        return false;
    }

private:
    std::function<void()> m_f;
};

using ui::Kontrollspes;

// One row of a build table: which member of the form to fill, and what control to put there. For a
// button, smal decides before tekst; for a label only tekst counts.
template <class W> struct Medlem {
    // A pointer to member names a field of the class and not of one object, so the tables can be
    // constant, exist before any form does, and serve every instance of it.
    W *F::*felt;
    // The rows give the object name, the caption and in some cases a third text with a key or an
    // explanation. Where an apostrophe stands in a caption and a Ctrl key is named, it precedes
    // the letter of that key: "Fan'gstmetode" goes with Ctrl + G, "Da'to" with Ctrl + T. These are
    // texts only, so a changed key must be changed here as well as where the key is handled.
    Kontrollspes spes;
    bool smal = false;   // a quick button or stepper: as wide as its caption, outside the tab order
    bool tekst = false;  // its text is set at run time: it keeps the width of its design text
};

// Each table in the order its controls are made.
const Medlem<QPushButton> Ringknapper[] = {
    {&F::Command6, {"Command6", "'Nymerking", "Ctrl + N"}},
    {&F::Command10, {"Command10", "'Ringmerket fugl", "Ctrl + R"}},
    {&F::Command13, {"Command13", "+"}, true},
    {&F::Command14, {"Command14", "-"}, true},
    {&F::Command52, {"Command52", "-"}, true},
    {&F::Command53, {"Command53", "+"}, true},
    {&F::Command54, {"Command54", "-->", "Hopp til neste nymerking på samme ringserie"}, true},
};
const Medlem<QPushButton> Oppslagsknapper[] = {
    {&F::Command37, {"Command37", "Kontroll", "Registrering av fugl kontrollert levende"}},
    {&F::Command64, {"Command64", "Gjenfunn", "Registrering av død fugl"}},
    {&F::Command38, {"Command38", "Alle reg."}, false, true},
    {&F::Command7, {"Command7", "Hent 'art", "Ctrl + A"}, false, true},
};
// Must stay in number order without gaps: byggFelt names the control at index i "Combo" plus i + 1
// and appends it to m_lister, so index 11 is Combo12 in all three places.
QComboBox *F::*const Kodelister[] = {&F::Combo1,  &F::Combo2,  &F::Combo3,  &F::Combo4,  &F::Combo5,
                                     &F::Combo6,  &F::Combo7,  &F::Combo8,  &F::Combo9,  &F::Combo10,
                                     &F::Combo11, &F::Combo12, &F::Combo13, &F::Combo14, &F::Combo15,
                                     &F::Combo16, &F::Combo17, &F::Combo18, &F::Combo19};
const Medlem<QPushButton> Feltknapper[] = {
    {&F::Command8, {"Command8", "Hent 'lokalitet", "Ctrl + L"}, false, true},
    {&F::Command4, {"Command4", "'Endre", "Ctrl + E"}},
    {&F::Command9, {"Command9", "Registrer 'biometri", "Ctrl + B"}},
    {&F::Command59, {"Command59", "Fargekode"}, false, true},
};
const Medlem<QLabel> Etiketter[] = {
    {&F::Label3, {"Label3", "'Art"}},
    {&F::Label12, {"Label12", "ID-Metode"}},
    {&F::Label13, {"Label13", "Info metallring"}},
    {&F::Label2, {"Label2", "Andre merker"}},
    {&F::Label17, {"Label17", "Manipulert"}},
    {&F::Label24, {"Label24", "Transportert"}},
    {&F::Label26, {"Label26", "Lokkemetode"}},
    {&F::Label25, {"Label25", "Fan'gstmetode", "Ctrl + G"}},
    {&F::Label15, {"Label15", "'Forhold", "Ctrl + F"}},
    {&F::Label14, {"Label14", "'Omstendigheter", "Ctrl + O"}},
    {&F::Label16, {"Label16", "Ang. o'mstendigh."}},
    {&F::Label27, {"Label27", "'Kjønn", "Ctrl + K"}},
    {&F::Label28, {"Label28", "Al'der", "Ctrl + D"}},
    {&F::Label4, {"Label4", "Kullstørrelse"}},
    {&F::Label5, {"Label5", "Ungealder"}},
    {&F::Label6, {"Label6", "Nøyaktighet"}},
    {&F::Label29, {"Label29", "'Status", "Ctrl + S"}},
    {&F::Label31, {"Label31", "Da'to", "Ctrl + T"}},
    {&F::Label18, {"Label18", "/Nø'yakt.", "Ctrl + Y"}},
    {&F::Label19, {"Label19", "/T'id", "Ctrl + I"}},
    {&F::Label32, {"Label32", "'Lokalitet", "Ctrl + L"}},
    {&F::Label36, {"Label36", "Kommentar"}},
    {&F::Label7, {"Label7", "Ringmerker"}},
    {&F::Label9, {"Label9", "Gruppe"}},
    {&F::Label33, {"Label33", "Land/fylke/komm."}},
    {&F::Label34, {"Label34", "Koordinater"}},
    {&F::Label35, {"Label35", "Nøyaktighet"}},
    {&F::Label20, {"Label20"}, false, true},
    {&F::Label21, {"Label21"}, false, true},
    {&F::Label22, {"Label22"}, false, true},
};
// The quick buttons of the sex and the age, the steppers of the date and the hour, the record
// buttons.
const Medlem<QPushButton> Hurtigknapper[] = {
    {&F::Command41, {"Command41", "Hunn"}, true},
    {&F::Command42, {"Command42", "Hann"}, true},
    {&F::Command43, {"Command43", "Ukjent"}, true},
    {&F::Command44, {"Command44", "Ukjent"}, true},
    {&F::Command45, {"Command45", "Reirunge"}, true},
    {&F::Command46, {"Command46", "1K"}, true},
    {&F::Command47, {"Command47", "1K+"}, true},
    {&F::Command48, {"Command48", "2K"}, true},
    {&F::Command49, {"Command49", "2K+"}, true},
    {&F::Command50, {"Command50", "3K"}, true},
    {&F::Command51, {"Command51", "3K+"}, true},
    {&F::Command11, {"Command11", "+"}, true},
    {&F::Command12, {"Command12", "-"}, true},
    {&F::Command39, {"Command39", "+"}, true},
    {&F::Command40, {"Command40", "-"}, true},
    {&F::Command1, {"Command1", "Lagre data", "Ctrl + W"}},
    {&F::Command2, {"Command2", "Like merkinger", "Ctrl + P"}},
    {&F::Command5, {"Command5", "Avbryt"}},
    {&F::Command15, {"Command15", "R&ediger data"}},
    {&F::Command3, {"Command3", "A&vslutt registrering"}},
};
// Ordered by lock box and not by button number: the index gives the box its letter and its row.
// Command34 therefore stands at index 15, box P, between Command30 (O) and Command31 (Q). Sorting
// the names would move boxes to other rows.
const char *const Laasnavn[] = {"Command16", "Command17", "Command18", "Command19", "Command20",
                                "Command21", "Command22", "Command23", "Command24", "Command25",
                                "Command26", "Command27", "Command28", "Command29", "Command30",
                                "Command34", "Command31", "Command32", "Command35", "Command36"};
const Medlem<QPushButton> Sideknapper[] = {
    {&F::Command33, {"Command33", "Vis l&åsbokser "}},
    {&F::Command62, {"Command62", "Skjul og lagre låsboksene"}},
    {&F::Command58, {"Command58", "Maler"}},
    {&F::Command65, {"Command65", "Ny mal"}},
    {&F::Command57, {"Command57", "Sentraldata"}},
    {&F::Command60, {"Command60", "Skriv ut gjenfunnsbrev"}},
    {&F::Command56, {"Command56", "Registrering av døde fugler"}},
    {&F::Command55, {"Command55", "Dagens loggfil"}},
    {&F::Command66, {"Command66", "Referanse"}},
};

// Makes the controls of one table and stores each in its member of f. The table is taken by
// reference to an array, so its length N is deduced and a new row needs no count changed. By the
// flags, Command13 becomes a narrow button, Command38 one that keeps its design width, and
// Command6 a plain one.
template <class W, std::size_t N> void bygg(F *f, const ui::Kontrollbygger &b, const Medlem<W> (&tabell)[N])
{
    for (const Medlem<W> &m : tabell) {
        // The choice must be made at compile time: with an ordinary if, both branches would be
        // compiled for each W, and a label pointer cannot be assigned to a button member or the
        // reverse.
        if constexpr (std::is_same_v<W, QLabel>)
            f->*m.felt = m.tekst ? b.tekstetikett(m.spes) : b.etikett(m.spes);
        else
            f->*m.felt = m.smal ? b.smalknapp(m.spes) : m.tekst ? b.tekstknapp(m.spes) : b.knapp(m.spes);
    }
}

// Makes a titled frame without a layout; the caller gives it one. The title is read as UTF-8 so
// that Norwegian letters would survive, while the object name is plain ASCII.
QGroupBox *ramme(QWidget *eier, const char *navn, const char *tittel)
{
    auto *g = new QGroupBox(QString::fromUtf8(tittel), eier);
    g->setObjectName(QLatin1String(navn));
    return g;
}

}  // namespace

// The order of the steps is binding. Both build steps come before leggUt, which reaches into
// Laaseknapper and Command63 by index, and before kobleTil, which connects the finished controls.
// The event filters come last because they are put on the children that exist at that moment.
Frm_Merkedata::Frm_Merkedata()
{
    setObjectName(QStringLiteral("Frm_Merkedata"));
    setWindowTitle(QStringLiteral(" "));
    // The form's buttons keep their place as a dialog's default button, as they always have.
    const ui::Kontrollbygger b(this, true);
    byggFelt(b);
    byggHjelpemidler(b);
    leggUt(b);
    kobleTil();
    ByggLaaserOgTaster();
    // The index is captured by value, so each button keeps its own number after the loop variable
    // is gone. The same holds for the label loop below, whose 10 must match the number of labels
    // byggHjelpemidler makes in each frame.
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
    // The pairs follow the rows laid out in leggUt, not the numbers: Label14 leads to Combo17 and
    // Label15 to Combo18. If a label is moved to another field there, its pair must change here as
    // well.
    m_etikettfelt = {{Label14, Combo17}, {Label15, Combo18}, {Label16, Combo19}, {Label18, Combo12},
                     {Label19, Text2},   {Label25, Combo4},  {Label27, Combo6},  {Label28, Combo7},
                     {Label29, Combo8},  {Label31, Text1},   {Label36, Text6}};
}

// The mode buttons, the record's fields with their labels and quick buttons, the record buttons.
void Frm_Merkedata::byggFelt(const ui::Kontrollbygger &b)
{
    bygg(this, b, Ringknapper);
    // Its title names the ring at run time.
    Frame9 = new ui::Tekstramme(QString(), this, QString());
    Frame9->setObjectName(QStringLiteral("Frame9"));
    bygg(this, b, Oppslagsknapper);
    Command38->setVisible(false);
    for (int i = 0; i < int(std::size(Kodelister)); ++i) {
        // The byte array behind constData is a temporary that lives only to the end of this
        // statement, so the pointer must not be kept for later use.
        QComboBox *c = b.liste(QStringLiteral("Combo%1").arg(i + 1).toLatin1().constData(), 24);
        c->setEditable(false);
        this->*Kodelister[i] = c;
        m_lister << c;
    }
    Combo12->setMinimumContentsLength(12);  // shares its row with the date and the time
    Frame6 = ramme(this, "Frame6", "Ungedata");
    Text1 = new Fokusfelt(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The whole date shows, with room for the frame and the cursor.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("dd.mm.yyyy")) + 16);
    Text1->setToolTip(QStringLiteral("Ctrl + T"));
    Text2 = new Fokusfelt(QStringLiteral("----"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    // The limit is exactly the length of the opening text "----", which would be cut by anything
    // lower.
    Text2->setMaxLength(4);
    Text2->setToolTip(QStringLiteral("Ctrl + I"));
    bygg(this, b, Feltknapper);
    // The button takes the focus when clicked but is passed over by Tab.
    Command59->setFocusPolicy(Qt::ClickFocus);
    Text6 = new QPlainTextEdit(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    // Without this, Tab would insert a tab character in the comment and the keyboard user could
    // not move on to the next field with it.
    Text6->setTabChangesFocus(true);
    // Room for three lines, the frame at top and bottom, and 8 pixels more: with a line spacing of
    // 16 and a frame of 1 the limit is 48 + 2 + 8 = 58 pixels.
    Text6->setMaximumHeight(Text6->fontMetrics().lineSpacing() * 3 + 2 * Text6->frameWidth() + 8);
    Text5 = b.felt("Text5");
    Text5->setVisible(false);
    Check2 = new QCheckBox(QStringLiteral("Husk kommentar"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    UtenomRing = new QCheckBox(QStringLiteral("UtenomRing"), this);
    UtenomRing->setObjectName(QStringLiteral("UtenomRing"));
    UtenomRing->setVisible(false);

    bygg(this, b, Etiketter);
    // Copies pointers, so it must follow the building of Etiketter. Left out are Label3, the
    // species label, and Label20 to Label22, which show the locality's values and are not
    // captions.
    m_feltetiketter = {Label2,  Label4,  Label5,  Label6,  Label7,  Label9,  Label12, Label13, Label14,
                       Label15, Label16, Label17, Label18, Label19, Label24, Label25, Label26, Label27,
                       Label28, Label29, Label31, Label32, Label33, Label34, Label35, Label36};
    bygg(this, b, Hurtigknapper);
    // The entry each quick button sets, by position.
    m_kjonnknapper = {Command43, Command42, Command41};
    // The order is that of the entries in Combo7, since kobleTil passes the position on as the
    // entry to choose. It differs from the order on screen: "1K+" is entry 2 and "1K" entry 3,
    // though "1K" is shown first. Swapping two buttons here would record the wrong age.
    m_alderknapper = {Command44, Command45, Command47, Command46, Command49, Command48, Command51, Command50};
}

// The lock boxes, templates, recent lists, help and side buttons.
void Frm_Merkedata::byggHjelpemidler(const ui::Kontrollbygger &b)
{
    for (int i = 0; i < 20; ++i) {
        QPushButton *k = b.smalknapp({Laasnavn[i]});
        // Gives the letters A to T: index 0 becomes "&A" and index 19 "&T". The ampersand makes
        // Alt and the letter press the button. The sum is an int and has to be cast back to a
        // character.
        k->setText(QStringLiteral("&") + QLatin1Char(char('A' + i)));
        merkedata::smal(k);
        k->setVisible(false);
        Laaseknapper << k;
    }
    bygg(this, b, Sideknapper);
    for (int i = 0; i < 17; ++i) {
        // The name is left null because it contains the index; it is set on the next line, as
        // Command63_0 to Command63_16.
        QPushButton *k = b.smalknapp({nullptr, "?"});
        k->setObjectName(QStringLiteral("Command63_%1").arg(i));
        Command63 << k;
    }
    Label8 = new ui::ClickLabel(QStringLiteral("F2 - Hurtigmeny for rapportering og statistikk"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Frame7 = ramme(this, "Frame7", "Sist brukte arter (Ctrl + tall)");
    Frame8 = ramme(this, "Frame8", "Sist brukte lokaliteter (Alt + tall)");
    Frame5 = ramme(this, "Frame5", "Sist merkede (M), kontroller og gjenfunn (K/G)");
    auto *v7 = new QVBoxLayout(Frame7);
    auto *v8 = new QVBoxLayout(Frame8);
    for (int i = 0; i < 10; ++i) {
        auto *a = new ui::ClickLabel(QString(), Frame7);
        // An ignored width means that a long species or locality text does not push the frame
        // wider. The label then asks for no width of its own, which is why leggUt gives both
        // frames a minimum.
        a->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        a->setObjectName(QStringLiteral("Label10_%1").arg(i));
        v7->addWidget(a);
        Label10 << a;
        auto *c = new ui::ClickLabel(QString(), Frame8);
        c->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        c->setObjectName(QStringLiteral("Label11_%1").arg(i));
        v8->addWidget(c);
        Label11 << c;
    }
    // The four lists are hidden below and get no place in any layout, so they hold entries without
    // being seen. Shown as they are, they would lie on top of other controls in the form's corner.
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    List3 = new QListWidget(this);
    List4 = new QListWidget(this);
    // The recent records: a long one neither widens the form nor shows cut when the list opens.
    Combo20 = b.liste("Combo20", 24, Frame5);
    Navngi({{List1, "List1"}, {List2, "List2"}, {List3, "List3"}, {List4, "List4"}});
    (new QVBoxLayout(Frame5))->addWidget(Combo20);
    // A child hidden explicitly stays hidden when the form itself is shown, so these need their
    // own call to appear.
    for (QWidget *w : std::initializer_list<QWidget *>{List1, List2, List3, List4, Command62, Command57})
        w->setVisible(false);
    // Off at the start: the form's state enables them, or their windows are still to come.
    for (QWidget *w : std::initializer_list<QWidget *>{Command57, Command56, Command55, Label8, Command2})
        w->setEnabled(false);
}

// The ring and mode buttons on top, the field rows in the middle with their lock button, the
// recent lists and the pullus block to the right, the side buttons below.
void Frm_Merkedata::leggUt(const ui::Kontrollbygger &b)
{
    auto *topp = new QHBoxLayout;
    topp->addWidget(Label8);
    topp->addStretch();
    topp->addWidget(Command66);
    auto *ringrad = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Command6, Command52, Command53, Command54, Command63.at(1),
                                                       Command10, Command14, Command13, Command38})
        ringrad->addWidget(w);
    ringrad->addStretch();
    // A layout set on the frame makes the frame the parent of the buttons added to it, so
    // Command37 and Command64, made as the form's own, are from here hidden, shown and disabled
    // together with Frame9. Frame6 takes over the three pullus lists in the same way.
    auto *h9 = new QHBoxLayout(Frame9);
    h9->addWidget(Command37);
    h9->addWidget(Command64);

    auto *felt = new QGridLayout;
    felt->setVerticalSpacing(2);
    // Each row with its lock box (-1: none); the rows of boxes A to Q have a "?", the ring's stands
    // in the ring row.
    const QList<std::pair<ui::Feltrad, int>> rader{
        {{Label3, b.rad({Command7, Command59})}, 0},
        {{Label12, Combo15}, 1},
        {{Label13, Combo16}, 2},
        {{Label2, Combo1}, 3},
        {{Label17, Combo2}, 4},
        {{Label24, Combo3}, 5},
        {{Label26, Combo5}, 6},
        {{Label25, Combo4}, 7},
        {{Label15, Combo18}, 8},
        {{Label14, Combo17}, 9},
        {{Label16, Combo19}, 10},
        {{Label27, Combo6, nullptr, nullptr, b.rad({Command41, Command42, Command43})}, 11},
        {{Label28, Combo7, nullptr, nullptr,
          b.rad({Command44, Command45, Command46, Command47, Command48, Command49, Command50, Command51})},
         12},
        {{Label29, Combo8}, 13},
        {{Label31,
          b.rad({Text1, Command12, Command11, Label18, Combo12, Label19, Text2, Command40, Command39,
                 Laaseknapper.at(15)}),
          nullptr, nullptr, nullptr, 2},
         14},
        {{Label32, b.rad({Command8, Command4})}, 16},
        {{Label33, Label20}, -1},
        {{Label34, Label21}, -1},
        {{Label35, Label22}, -1},
        {{Label36, b.rad({Text6, Check2})}, 17},
        {{Label7, Combo13}, 18},
        {{Label9, Combo14}, 19},
    };
    const ui::Feltkolonner kol{0, 1, 2, 1, 3, 4};
    int rad = 0;
    int hjelp = 0;
    // Each row is copied out of the constant list, so its help and lock buttons can be filled in
    // here. The help buttons are dealt out in turn, skipping number 1, which already stands in the
    // ring row: box 0 gets "?" 0, box 1 gets 2, box 14 gets 15. Box 15 sits inside the date row
    // and has no row of its own, so box 16 gets 16, the last one. Moving a row therefore shifts
    // the help numbers after it.
    for (auto [r, laas] : rader) {
        if (hjelp == 1)
            ++hjelp;
        if (hjelp < Command63.size() && laas >= 0 && laas < 17)
            r.hjelp = Command63.at(hjelp++);
        if (laas >= 0)
            r.laas = Laaseknapper.at(laas);
        ui::Kontrollbygger::leggTil(felt, rad++, r, kol);
    }
    // After the 22 field rows rad is 22, so the biometrics button lands directly below them, with
    // neither label, lock nor help.
    felt->addWidget(Command9, rad++, 2);

    auto *g6 = new QGridLayout(Frame6);
    const std::pair<QLabel *, QComboBox *> unger[] = {{Label4, Combo9}, {Label5, Combo10}, {Label6, Combo11}};
    for (int i = 0; i < 3; ++i)
        ui::Kontrollbygger::leggTil(g6, i, {unger[i].first, unger[i].second}, {});
    auto *hoyre = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Frame9, Frame7, Frame8, Frame5, Frame6})
        hoyre->addWidget(w);
    hoyre->addStretch();
    auto *midt = new QHBoxLayout;
    // The stretch factors share the width three to one between the field rows and the right
    // column, as far as their minimum sizes allow.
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
        // Each call puts w directly after forrige, so forrige must move along for the calls to
        // form one chain. The sequence also decides where the focus goes after a pick in a code
        // list, as kobleTil uses focusNextChild for that: a pick in Combo5 leads to Combo4,
        // following the rows on screen.
        setTabOrder(forrige, w);
        forrige = w;
    }
}

void Frm_Merkedata::kobleTil()
{
    for (QPushButton *k : Command63)
        k->setEnabled(false);
    Koble(Command1, &QPushButton::clicked, &Frm_Merkedata::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &Frm_Merkedata::Command2_Click);
    Koble(Command38, &QPushButton::clicked, &Frm_Merkedata::Command38_Click);
    Koble(Command55, &QPushButton::clicked, &Frm_Merkedata::Command55_Click);
    Koble(Command56, &QPushButton::clicked, &Frm_Merkedata::Command56_Click);
    Koble(Label8, &ui::ClickLabel::clicked, &Frm_Merkedata::Label8_Click);
    Koble(Command57, &QPushButton::clicked, &Frm_Merkedata::Command57_Click);
    for (int i = 0; i < Command63.size(); ++i) {
        Command63.at(i)->setEnabled(true);
        Koble(Command63.at(i), &QPushButton::clicked, [this, i] { Command63_Click(i); });
    }
    Koble(Text6, &QPlainTextEdit::textChanged, &Frm_Merkedata::Text6_Change);
    // Text6 has no signal for losing the focus, so a filter of its own calls the handler.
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
    Koble(Command54, &QPushButton::clicked, &Frm_Merkedata::Command54_Click);
    Koble(Command60, &QPushButton::clicked, &Frm_Merkedata::Command60_Click);
    Koble(Command66, &QPushButton::clicked, &Frm_Merkedata::Command66_Click);
    // Only a pick of the user loads a record, not the list being filled.
    Koble(Combo20, &QComboBox::activated, &Frm_Merkedata::Combo20_Click);
    Koble(Text1, &Fokusfelt::gotFocus, &Frm_Merkedata::Text1_GotFocus);
    Koble(Text1, &QLineEdit::textChanged, &Frm_Merkedata::Text1_Change);
    Koble(Text2, &Fokusfelt::gotFocus, &Frm_Merkedata::Text2_GotFocus);
    // The position in the button list is the entry chosen in Combo6: Command43 "Ukjent" gives 0,
    // Command42 "Hann" 1 and Command41 "Hunn" 2.
    for (int i = 0; i < m_kjonnknapper.size(); ++i)
        Koble(m_kjonnknapper.at(i), &QPushButton::clicked, [this, i] { Velg(Combo6, i); });
    for (int i = 0; i < m_alderknapper.size(); ++i)
        Koble(m_alderknapper.at(i), &QPushButton::clicked, [this, i] { Velg(Combo7, i); });
    for (QComboBox *c : m_lister) {
        // currentIndexChanged follows changes made by code as well as by the user, and is silent
        // when the index stays the same. The activated signal below comes only from a pick by the
        // user, even of the entry already shown, so setting a list from code can run its reaction
        // without moving the focus.
        Koble(c, &QComboBox::currentIndexChanged, [this, c] { Reaksjon(c); });
        // A choice of the user moves on to the next field; the pullus lists stay.
        if (c != Combo9 && c != Combo10 && c != Combo11)
            connect(c, &QComboBox::activated, this, [this] { focusNextChild(); });
    }
    // The constructor later installs the same filter on all children. Qt keeps a filter object
    // only once per watched object and just moves it to the front, so these three do not get their
    // events handled twice.
    for (QObject *o : std::initializer_list<QObject *>{Text1, Text2, Combo6})
        o->installEventFilter(this);
}

}  // namespace tj
