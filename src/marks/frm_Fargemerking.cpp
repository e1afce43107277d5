/*
 * Edits the leg rings of a record through four text boxes and twelve ring slots, three slots to a
 * box. Manuell tells which side leads: while it is true the typed boxes stand, and when it is
 * false ByggFargekoder rebuilds them from the slots and the flag boxes. HentBeinFargekode fills
 * the boxes from a code, runs the dialog and joins them again after "&OK", which passes through
 * the checks and questions of Command3_Click. RedigerFargekode chooses between this editor and the
 * collar's, and FargekodeknappKlikk turns the outcome into the text to show. An empty optional
 * means that the old code stays.
 */
#include "marks/frm_Fargemerking.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "marks/frm_Fargemerking_Hals.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

// The base class is asked for 16 colours, 12 ring slots and 4 boxes, the counts that the loops
// here and in ByggFargekoder go by.
frm_Fargemerking::frm_Fargemerking() : Fargeredigering(16, 12, 4, "Ingen ring")
{
    setObjectName(QStringLiteral("frm_Fargemerking"));
    setWindowTitle(QStringLiteral("Angivelse av fargekoder på bein"));

    auto *bein = new QGridLayout;
    bein->addWidget(new QLabel(QStringLiteral("Fuglen sett bakfra"), this), 0, 0, 1, 5, Qt::AlignHCenter);
    bein->addWidget(new QLabel(QStringLiteral("Venstre fot"), this), 1, 1, 1, 2, Qt::AlignHCenter);
    bein->addWidget(new QLabel(QStringLiteral("Høyre fot"), this), 1, 3, 1, 2, Qt::AlignHCenter);
    bein->addWidget(new QLabel(QStringLiteral("Øvre fot (Tibia)"), this), 2, 0, 3, 1);
    bein->addWidget(new QLabel(QStringLiteral("Nedre fot (Tars)"), this), 5, 0, 3, 1);
    for (int i = 0; i < 12; ++i) {
        auto *f = new QCheckBox(QStringLiteral("F"), this);
        f->setObjectName(QStringLiteral("Check1_%1").arg(i));
        f->setToolTip(QStringLiteral("Flaggring"));
        f->installEventFilter(this);
        Koble(f, &QCheckBox::clicked, [this, i] { Check1_Click(i); });
        Check1 << f;
        // Slots 0 to 5 go down the left leg and 6 to 11 down the right: slot 7 lands in row 3,
        // column 3, with its flag box in column 4. Each run of three belongs to one box, in the
        // order LA, LB, RA, RB.
        const int rad = 2 + i % 6, kol = i < 6 ? 1 : 3;
        bein->addWidget(Command2[i], rad, kol);
        bein->addWidget(f, rad, kol + 1);
    }
    static const char *const etikett[4][2] = {{"LA", "Venstre fot over tarsus"},
                                              {"LB", "Venstre fot under tarsus"},
                                              {"RA", "Høyre fot over tarsus"},
                                              {"RB", "Høyre fot under tarsus"}};
    static const char *const boks[4] = {"LeftAbove", "LeftBelow", "RightAbove", "RightBelow"};
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(QLatin1String(etikett[i][0]), this);
        l->setToolTip(QString::fromUtf8(etikett[i][1]));
        Text1[i]->setToolTip(QLatin1String(boks[i]));
        // Puts LA and RA in the upper row and LB and RB below them, each under its own leg.
        const int rad = 8 + i % 2, kol = i < 2 ? 1 : 3;
        auto *r = new QHBoxLayout;
        r->addWidget(l);
        r->addWidget(Text1[i], 1);
        bein->addLayout(r, rad, kol, 1, 2);
    }
    auto *forklaring =
        new QLabel(QStringLiteral("F = Flag ring, LA = Left above (tarsus), LB = Left below. RA = Right above, RB = "
                                  "Right below"),
                   this);
    forklaring->setWordWrap(true);
    bein->addWidget(forklaring, 10, 0, 1, 5);

    auto *Frame1 = new QGroupBox(QStringLiteral("Farger"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *farger = new QGridLayout(Frame1);
    for (int i = 0; i < 16; ++i) {
        auto *s = new QPushButton(QStringLiteral("S"), Frame1);
        s->setObjectName(QStringLiteral("Command5_%1").arg(i));
        s->setToolTip(QStringLiteral("Vis/skjul farge"));
        s->setFixedWidth(28);
        s->setAutoDefault(false);
        Koble(s, &QPushButton::clicked, [this, i] { Command5_Click(i); });
        Command5 << s;
        farger->addWidget(Command1[i], i, 0);
        farger->addWidget(Label1[i], i, 1);
        farger->addWidget(s, i, 2);
    }
    Command6 = new QPushButton(QStringLiteral("Lagre dette fargeutvalget"), Frame1);
    farger->addWidget(Command6, 16, 0, 1, 3);
    Command7 = new QPushButton(QStringLiteral("Lagre fargekodemal"), this);
    Navngi({{Command6, "Command6"}, {Command7, "Command7"}});
    for (QPushButton *b : {Command6, Command7})
        b->setAutoDefault(false);

    auto *over = new QHBoxLayout;
    over->addLayout(bein, 1);
    over->addWidget(Frame1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(over, 1);
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(Command7);
    knapper->addStretch();
    knapper->addWidget(Command3);
    knapper->addWidget(Command4);
    l->addLayout(knapper);

    Koble(Command6, &QPushButton::clicked, &frm_Fargemerking::Command6_Click);
    Koble(Command7, &QPushButton::clicked, &frm_Fargemerking::Command7_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Fargemerking::Command3_Click);
}

void frm_Fargemerking::Form_Load()
{
    Farge = -1;
    FargeSatt = false;
    Manuell = true;
    // Command5_Click toggles, so this hides the colours listed only because each button starts as
    // "S" and LesFargeutvalg gives no index twice.
    for (int i : LesFargeutvalg())
        Command5_Click(i);
}

void frm_Fargemerking::showEvent(QShowEvent *e)
{
    Fargeredigering::showEvent(e);
    Text1[1]->setFocus();
    // Set last, so the dialog opens with the typed boxes leading whatever the base class and the
    // change of focus did before.
    Manuell = true;
}

// Moving into a flag box lets the slots lead from then on, even before the box is clicked. The
// event is not consumed but goes on to the base class.
bool frm_Fargemerking::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn)
        if (auto *f = qobject_cast<QCheckBox *>(o); f && Check1.contains(f))
            Manuell = false;
    return Fargeredigering::eventFilter(o, e);
}

Beinbokser frm_Fargemerking::Bokser() const
{
    Beinbokser b;
    for (int i = 0; i < 4; ++i)
        b[i] = Text1[i]->text();
    return b;
}

void frm_Fargemerking::FyllBokser(const Beinbokser &bokser)
{
    for (int i = 0; i < 4; ++i)
        Text1[i]->setText(bokser[i]);
}

// Adds the letter as a ring of its own: "" gives "R", while both "R" and "R," give "R,W" for the
// letter W.
QString frm_Fargemerking::MedBokstav(const QString &tekst, QChar bokstav) const
{
    if (tekst.isEmpty() || tekst.endsWith(QLatin1Char(',')))
        return tekst + bokstav;
    return tekst + QLatin1Char(',') + bokstav;
}

// setChecked does not send clicked, so Check1_Click is not run and the boxes are not rebuilt from
// here.
void frm_Fargemerking::SettFlagg(int i, bool flagg)
{
    if (i < Check1.size())
        Check1[i]->setChecked(flagg);
}

// Rebuilds the four texts from the slots. With "RW(AB)" and a ticked flag in the first slot,
// nothing in the second and "M" in the third, the box becomes "RW(AB)F,M".
void frm_Fargemerking::ByggFargekoder()
{
    // While the boxes are typed by hand they must not be cleared and overwritten from the slots.
    if (Manuell)
        return;
    // Emptied first, because a position without rings is not written below and would otherwise
    // keep its old text.
    for (QLineEdit *t : Text1)
        t->clear();
    for (int p = 0; p < 4; ++p) {
        QString tekst;
        for (int i = 3 * p; i < 3 * p + 3; ++i) {
            Ringplass plass = m_plass[i];
            if (plass.tekst.isEmpty())
                continue;
            // The old flag mark comes off before the flag box is read, so F is not doubled when
            // the box is still ticked and disappears when it is not.
            if (plass.tekst.endsWith(QLatin1Char('F')))
                plass.tekst.chop(1);
            tekst += (tekst.isEmpty() ? QString() : QStringLiteral(",")) + plass.tekst;
            // The flag mark stays only on an inscribed ring.
            plass.flagg = Check1[i]->isChecked() && tekst.endsWith(QLatin1Char(')'));
            if (plass.flagg) {
                plass.tekst += QLatin1Char('F');
                tekst += QLatin1Char('F');
            }
            // Hands the slot back with its text and flag in step; a ticked flag on a plain ring
            // such as "R" comes back as false.
            SettPlass(i, plass);
        }
        if (!tekst.isEmpty())
            Text1[p]->setText(tekst);
    }
}

// A flag needs a ring, so a tick on an empty slot is taken off at once. Otherwise Manuell must be
// false before the rebuild, or ByggFargekoder would return without doing anything.
void frm_Fargemerking::Check1_Click(int i)
{
    Manuell = false;
    if (m_plass[i].tekst.isEmpty())
        Check1[i]->setChecked(false);
    else
        ByggFargekoder();
    unsetCursor();
}

// The button's own text is the state: "S" while the colour is shown, "V" while it is hidden. Only
// the colour button disappears; its label and this button stay, so the colour can be brought back.
void frm_Fargemerking::Command5_Click(int i)
{
    const bool vis = Command5[i]->text() == QLatin1String("V");
    Command1[i]->setVisible(vis);
    Command5[i]->setText(vis ? QStringLiteral("S") : QStringLiteral("V"));
}

void frm_Fargemerking::Command6_Click()
{
    // Reads the hidden colours from the button texts; going through them in index order gives an
    // ascending list.
    QList<int> skjulte;
    for (int i = 0; i < Command5.size(); ++i)
        if (Command5[i]->text() == QLatin1String("V"))
            skjulte << i;
    LagreFargeutvalg(skjulte);
    QApplication::beep();
}

void frm_Fargemerking::Command7_Click()
{
    // Stores the boxes as they stand, without the checks of Command3_Click, so a template may hold
    // an unfinished code.
    LagreFargekodemal(Bokser());
    QApplication::beep();
}

// Refusals come before questions, so the user is not asked to confirm a code that cannot be kept.
// One answer other than Yes returns before Godta and leaves the dialog open.
void frm_Fargemerking::Command3_Click()
{
    const Beinbokser b = Bokser();
    if (Avvis(SjekkBeinbokser(b)))
        return;
    for (const QString &s : Beinsporsmal(b))
        if (msg::MsgBox(s, msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
            return;
    Godta();
}

// An empty optional means that no code was accepted, while an empty text means "&OK" with no rings
// given; FargekodeknappKlikk treats the two differently.
std::optional<QString> HentBeinFargekode(const QString &kode)
{
    frm_Fargemerking f;
    if (!f.Last())
        return std::nullopt;
    // With Manuell true ByggFargekoder returns at once, so it cannot clear the boxes while they
    // are being filled.
    f.Manuell = true;
    const QString start = Beinkodestart(kode);
    if (!start.isEmpty())
        f.FyllBokser(DelBeinkode(start));
    f.exec();
    if (!f.Godtatt())
        return std::nullopt;
    return LagBeinkode(f.Bokser());
}

// The first letter of the mark type picks the editor, B for the leg and C for the collar. Another
// type opens nothing and gives the same result as a cancelled editor.
std::optional<QString> RedigerFargekode(const QString &andreMerker, const QString &kode)
{
    if (andreMerker.startsWith(QLatin1Char('B')))
        return HentBeinFargekode(kode);
    if (andreMerker.startsWith(QLatin1Char('C')))
        return HentHalsringKode(kode);
    return std::nullopt;
}

std::optional<QString> FargekodeknappKlikk(const QString &andreMerker, const QString &tekst, bool oversettSporsmal)
{
    // A cancelled editor leaves the code as it was.
    const std::optional<QString> ny = RedigerFargekode(andreMerker, tekst);
    if (!ny)
        return std::nullopt;
    // A code with content replaces the old one without a question; what follows deals with an
    // accepted but empty code.
    if (!ny->isEmpty())
        return ny;
    const QString norsk = OversettTilNorsk(tekst, Spraak);
    const QString sporsmal = QStringLiteral("Vil du beholde koden som er registrert?");
    // Asks only when there is a real code to lose, that is when the old text is neither empty nor
    // the placeholder. Yes keeps it by returning nothing; another answer falls through to the
    // placeholder.
    if (norsk != QLatin1String("Fargekode") && !norsk.isEmpty() &&
        msg::MsgBox(oversettSporsmal ? T(sporsmal) : sporsmal, msg::vbQuestion | msg::vbYesNo) == msg::vbYes)
        return std::nullopt;
    // The placeholder goes back in the language shown; OversettTilNorsk is used to recognise it
    // again, here and in Beinkodestart.
    return T(QStringLiteral("Fargekode"));
}

}  // namespace tj
