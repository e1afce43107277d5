/*
 * Lets the user find a species by name, by number or from fixed choices, and pick it from lettered
 * lines. The text fields, check boxes, combo box and special buttons all end in Settinn_Arter,
 * which refills the shared lines in Label1. A click, Ctrl with a letter, or Enter then goes
 * through Label1_Click to velg, which stores the line and hides the window. Leaving without a pick
 * takes the same way out with the text the opener gave through Bruk.
 */
#include "common/frm_Arter.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/ui/Bokstavlinjer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Arter::frm_Arter()
{
    setObjectName(QStringLiteral("frm_Arter"));
    setWindowTitle(QStringLiteral("Hent art"));

    Frame1 = new QGroupBox(
        QStringLiteral("Artsnavn/artsnummer (fire siffer)/Euringnummer (fem siffer) (Hurtigvalg: Ctrl + bokstav)"),
        this);
    Text1 = new QLineEdit(Frame1);
    Text2 = new QLineEdit(Frame1);
    Text2->setMaxLength(4);
    Text3 = new QLineEdit(Frame1);
    Text3->setMaxLength(5);
    auto *f1 = new QHBoxLayout(Frame1);
    f1->addWidget(Text1, 3);
    f1->addWidget(Text2, 1);
    f1->addWidget(Text3, 1);

    Frame2 = new QGroupBox(QStringLiteral("Velg fra lista ved å klikke på arten eller Ctrl + bokstav"), this);
    auto *f2 = new QVBoxLayout(Frame2);
    Label1 = LagBokstavlinjer(Frame2, f2);
    f2->addStretch();

    Check1 = new QCheckBox(QStringLiteral("Alle arter"), this);
    Check2 = new QCheckBox(QStringLiteral("Flaggermusarter"), this);
    Label2 = new QLabel(QStringLiteral("Ubestemte arter:"), this);
    Combo1 = new QComboBox(this);
    Command2 = new QPushButton(QStringLiteral("Mistet eller ødelagt ring [99999]"), this);
    Command3 = new QPushButton(QStringLiteral("Ukjent art [00000]"), this);
    Command4 = new QPushButton(QStringLiteral("Hybrid [24998]"), this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    // An auto-default button in a dialog can be pressed by Enter while another control has the
    // focus, which would close the picker or replace its lines.
    for (QPushButton *b : {Command1, Command2, Command3, Command4})
        b->setAutoDefault(false);
    Navngi({{Frame1, "Frame1"},
            {Text1, "Text1"},
            {Text2, "Text2"},
            {Text3, "Text3"},
            {Frame2, "Frame2"},
            {Check1, "Check1"},
            {Check2, "Check2"},
            {Label2, "Label2"},
            {Combo1, "Combo1"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"},
            {Command4, "Command4"}});

    auto *valg = new QVBoxLayout;
    valg->addWidget(Check1);
    valg->addWidget(Check2);
    valg->addWidget(Label2);
    valg->addWidget(Combo1);
    for (QPushButton *b : {Command2, Command3, Command4})
        valg->addWidget(b);
    valg->addStretch();
    valg->addWidget(Command1);
    auto *midt = new QHBoxLayout;
    midt->addWidget(Frame2, 3);
    midt->addLayout(valg, 1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(midt, 1);
    resize(720, 600);

    for (QLineEdit *t : {Text1, Text2, Text3})
        t->installEventFilter(this);
    Koble(Text1, &QLineEdit::textChanged, &frm_Arter::Text1_Change);
    Koble(Text2, &QLineEdit::textChanged, &frm_Arter::Text2_Change);
    Koble(Text3, &QLineEdit::textChanged, &frm_Arter::Text3_Change);
    Koble(Check1, &QCheckBox::clicked, &frm_Arter::Check1_Click);
    Koble(Check2, &QCheckBox::clicked, &frm_Arter::Check2_Click);
    // activated comes from the user's choice alone, also when the same entry is chosen again, so
    // filling the box in Form_Load starts no lookup.
    Koble(Combo1, &QComboBox::activated, &frm_Arter::Combo1_Click);
    for (QPushButton *b : {Command2, Command3, Command4})
        Koble(b, &QPushButton::clicked, [this, b] { Spesialart_Click(b); });
    for (int i = 0; i < Label1.size(); ++i)
        Koble(Label1[i], &ui::ClickLabel::clicked, [this, i] { Label1_Click(i); });
    Koble(Command1, &QPushButton::clicked, &frm_Arter::Command1_Click);
}

void frm_Arter::Form_Load()
{
    Settinn_Arter({});
    for (QLineEdit *t : {Text1, Text2, Text3}) {
        // Clearing a field that holds text would otherwise run its search and refill the lines
        // just emptied.
        const QSignalBlocker b(t);
        t->clear();
    }
    Combo1->addItems(UbestemteArter());
}

void frm_Arter::Settinn_Arter(const QStringList &linjer) { FyllBokstavlinjer(Label1, linjer); }

void frm_Arter::Text1_Change()
{
    // Bats take precedence over all species when both boxes are ticked. Unlike the number
    // searches, an empty result is passed on too, so the lines follow the name as typed.
    const Artsutvalg utvalg = Check2->isChecked()   ? Artsutvalg::Flaggermus
                              : Check1->isChecked() ? Artsutvalg::Alle
                                                    : Artsutvalg::Standard;
    Settinn_Arter(FinnArterMedNavn(Text1->text(), utvalg));
}

// A number without a match leaves the lines of the last search.
void frm_Arter::Text2_Change()
{
    const QStringList linjer = FinnArterMedNummer(Artsnummer::Gammelt, Text2->text(), Check1->isChecked());
    if (!linjer.isEmpty())
        Settinn_Arter(linjer);
}

void frm_Arter::Text3_Change()
{
    const QStringList linjer = FinnArterMedNummer(Artsnummer::Euring, Text3->text(), Check1->isChecked());
    if (!linjer.isEmpty())
        Settinn_Arter(linjer);
}

void frm_Arter::Check1_Click() { Text1_Change(); }

void frm_Arter::Check2_Click()
{
    // Check1 has no effect on the name search while bats are chosen. Disabling it keeps its tick,
    // which the number searches still read and which counts again once Check2 is cleared.
    Check1->setEnabled(!Check2->isChecked());
    Text1_Change();
}

void frm_Arter::visArt(const QString &oppforing) { Settinn_Arter(ArtMedEuringnummer(KodeFraListetekst(oppforing))); }

void frm_Arter::Combo1_Click() { visArt(Combo1->currentText()); }

// The caption is the input: the code in "Hybrid [24998]" is what gets looked up, so a changed
// button text changes the lookup.
void frm_Arter::Spesialart_Click(const QPushButton *knapp) { visArt(knapp->text()); }

void frm_Arter::velg(const QString &linje)
{
    // The line is stored before the window hides, so Valgt already holds it when the opener goes
    // on.
    m_valgt = linje;
    hide();
}

void frm_Arter::Label1_Click(int i)
{
    const QString linje = Bokstavoppforing(Label1, i);
    // A letter without a species does nothing and the picker stays open, so an empty line is never
    // returned as a pick.
    if (!linje.isEmpty())
        velg(linje);
}

void frm_Arter::Command1_Click() { velg(m_vedAvslutt); }

void frm_Arter::reject() { Command1_Click(); }

bool frm_Arter::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress || !(o == Text1 || o == Text2 || o == Text3))
        return Skjema::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    // Tested first and consumed, so the line edit does not also act on the same Ctrl key. The
    // filter sits on the three text fields, so the letters work while one of them has the focus.
    if (const int i = CtrlBokstav(k); i >= 0) {
        Vakt([this, i] { Label1_Click(i); });
        return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        Vakt([this] { Label1_Click(0); });
        return true;
    }
    if (o == Text1 && k->key() == Qt::Key_Backspace && k->modifiers() == Qt::NoModifier) {
        // Shortens the name at its end: from the selection's start, else the last character.
        const QString t = Text1->text();
        // With "Kråke" and no selection fra is 4, leaving "Kråk"; with the selection starting at 2
        // it leaves "Kr", whatever follows the selection. An empty field gives -1 and stays as it
        // is. setText raises textChanged, which runs the name search again.
        const int fra = Text1->hasSelectedText() ? Text1->selectionStart() : int(t.size()) - 1;
        if (fra >= 0)
            Text1->setText(t.left(fra));
        Text1->end(false);
        return true;
    }
    return Skjema::eventFilter(o, e);
}

QString VelgArtFraListe(const QString &vedAvslutt)
{
    return VisVelger<frm_Arter>([&](frm_Arter &f) { f.Bruk(vedAvslutt); });
}

}  // namespace tj
