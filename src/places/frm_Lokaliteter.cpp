/*
 * Runs a search-and-pick window for localities. Each search goes through SøkLokaliteter, which
 * keeps the matches in m_funnet and writes their lines in the same order to the lettered labels
 * and to List1, so a label or row number is also an index into m_funnet. A pick by mouse or key,
 * or a newly registered locality, ends in velg, which stores it in m_valgt and hides the window.
 * VelgLokalitet shows the window and turns the stored choice into a text line.
 */
#include "places/frm_Lokaliteter.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/SkrivListe.h"
#include "common/Tekstfil.h"
#include "common/ui/Bokstavlinjer.h"
#include "common/ui/Listekontroller.h"
#include "common/ui/VisUtfall.h"
#include "places/frm_Lokalitet.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Lokaliteter::frm_Lokaliteter()
{
    setObjectName(QStringLiteral("frm_Lokaliteter"));
    setWindowTitle(QStringLiteral("Lokalitetsliste"));

    Frame1 = new QGroupBox(QStringLiteral("Angi lokalitet (fritekstsøking)"), this);
    Text1 = new QLineEdit(Frame1);
    Text1->setMaxLength(50);
    Command4 = new QPushButton(QStringLiteral("Søk"), Frame1);
    auto *f1 = new QHBoxLayout(Frame1);
    f1->addWidget(Text1, 1);
    f1->addWidget(Command4);

    Frame2 = new QGroupBox(QStringLiteral("Velg fra lista ved å klikke på lokaliteten eller Ctrl + bokstav"), this);
    m_korteListe = new QWidget(Frame2);
    auto *kl = new QVBoxLayout(m_korteListe);
    kl->setContentsMargins(0, 0, 0, 0);
    Label1 = LagBokstavlinjer(m_korteListe, kl);
    kl->addStretch();
    List1 = new QListWidget(Frame2);
    auto *f2 = new QVBoxLayout(Frame2);
    f2->addWidget(m_korteListe, 1);
    f2->addWidget(List1, 1);

    Command3 = new QPushButton(QStringLiteral("&Vis flere lokaliteter"), this);
    Command5 = new QPushButton(QStringLiteral("Til fl"), this);
    Command6 = new QPushButton(QStringLiteral("Til skriver"), this);
    Command1 = new QPushButton(QStringLiteral("&Ny lokalitet"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    // A push button in a dialog is otherwise auto-default, and Enter would click it; here Enter in
    // Text1 belongs to eventFilter.
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5, Command6})
        b->setAutoDefault(false);
    Navngi({{Frame1, "Frame1"},
            {Text1, "Text1"},
            {Command4, "Command4"},
            {Frame2, "Frame2"},
            {List1, "List1"},
            {Command3, "Command3"},
            {Command5, "Command5"},
            {Command6, "Command6"},
            {Command1, "Command1"},
            {Command2, "Command2"}});

    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addWidget(Frame2, 1);
    auto *rad = Knapperad({Command3, Command5, Command6, Command1, Command2});
    l->addLayout(rad);
    resize(620, 600);

    // The filter sees keys before the line edit does, which lets Ctrl + letter and Enter pick a
    // line while the cursor stays in the search box.
    Text1->installEventFilter(this);
    // Each change of the text searches at once, except in the centre's profile, where Command4
    // starts the search instead.
    Koble(Text1, &QLineEdit::textChanged, [this] {
        if (!erSentralen())
            SøkLokaliteter();
    });
    // The lambda copies i, so each label keeps its own number after the loop has moved on.
    for (int i = 0; i < Label1.size(); ++i)
        Koble(Label1[i], &ui::ClickLabel::clicked, [this, i] { Label1_Click(i); });
    // A click, or an arrow key that moves the selection, chooses.
    Koble(List1, &QListWidget::itemSelectionChanged, [this] {
        // The signal also comes when a selection is cleared, and that must not count as a choice.
        if (!List1->selectedItems().isEmpty())
            List1_Click();
    });
    Koble(Command1, &QPushButton::clicked, &frm_Lokaliteter::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Lokaliteter::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Lokaliteter::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Lokaliteter::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Lokaliteter::Command5_Click);
    Koble(Command6, &QPushButton::clicked, &frm_Lokaliteter::Command6_Click);
}

// Form_Load leaves this button alone, so the setting holds when it is made before the window is
// shown.
void frm_Lokaliteter::Bruk(const LokaliteterValg &valg) { Command1->setVisible(valg.nyLokalitet); }

void frm_Lokaliteter::Form_Load()
{
    {
        // Without the blocker, setting the text would start a search through textChanged and the
        // call below would repeat it. The braces end the blocking so that later typing is heard.
        const QSignalBlocker b(Text1);
        Text1->setText(QStringLiteral(" "));
    }
    FyllBokstavlinjer(Label1, {});
    List1->hide();
    Command4->setVisible(erSentralen());
    SøkLokaliteter();
}

// Replaces m_funnet, the labels and List1 together. They must stay in step, because Label1_Click
// and List1_Click look the choice up by number alone.
void frm_Lokaliteter::SøkLokaliteter()
{
    ui::Hourglass h;
    m_funnet = FinnLokaliteter(Text1->text());
    QStringList linjer;
    for (const Lokalitet &l : m_funnet)
        linjer << Lokalitetslinje(l);
    FyllBokstavlinjer(Label1, linjer);
    // Refilling may move the selection; with the signals held back, that cannot reach List1_Click
    // and pick a locality.
    const QSignalBlocker b(List1);
    List1->clear();
    List1->addItems(linjer);
}

// Shared end of each successful pick. The value is stored before the window hides, since Valgt()
// is read once the list has closed.
void frm_Lokaliteter::velg(const Lokalitet &l)
{
    m_valgt = l;
    hide();
}

void frm_Lokaliteter::Label1_Click(int i)
{
    // A label without text has no match behind it, so the check also keeps i inside m_funnet. With
    // 3 matches, label 5 is empty and the click does nothing.
    if (!Bokstavoppforing(Label1, i).isEmpty())
        velg(m_funnet.at(i));
}

void frm_Lokaliteter::List1_Click()
{
    // currentRow is -1 when no row is current, hence the lower bound.
    const int rad = List1->currentRow();
    if (rad >= 0 && rad < m_funnet.size())
        velg(m_funnet.at(rad));
}

void frm_Lokaliteter::Command1_Click()
{
    // The search text goes along to the new locality. The answer comes back as a line; if it
    // cannot be split into a locality, nothing is chosen and the list stays open.
    const QString linje = NyLokalitet(Text1->text());
    if (const auto ny = DelLokalitetslinje(linje))
        velg(*ny);
}

// Leaves m_valgt untouched, so a window closed this way without a pick reports nothing.
void frm_Lokaliteter::Command2_Click() { hide(); }

void frm_Lokaliteter::reject() { Command2_Click(); }

void frm_Lokaliteter::Command3_Click()
{
    // The long list covers the lettered lines while it is shown.
    const bool lang = List1->isHidden();
    List1->setVisible(lang);
    m_korteListe->setVisible(!lang);
    // Set as they stand, in every language.
    Command3->setText(lang ? QStringLiteral("Se kort liste") : QStringLiteral("Se flere lokaliteter"));
}

void frm_Lokaliteter::Command4_Click() { SøkLokaliteter(); }

void frm_Lokaliteter::Command5_Click()
{
    // An empty name means that the dialog was cancelled, and no file is written.
    const QString fil = msg::SaveFileName(QString(), QString(), QStringLiteral("*.TXT-filer (*.TXT)"));
    if (fil.isEmpty())
        return;
    Steg = 10;
    // List1 holds the matches of the last search even while hidden, so the file gets them all and
    // not just the lettered lines.
    if (!skrivLinjer(fil, Oppforinger(List1)))
        throw Feil(75, QStringLiteral("Feil ved tilgang til bane/fil: ") + fil);
}

void frm_Lokaliteter::Command6_Click()
{
    int kopier = 1;
    if (!msg::PrinterDialog(kopier))
        return;
    // The row is shared with a button and may carry its access key.
    VisUtfall(
        SkrivListeTilSkriver(T(QStringLiteral("Lokaliteter")).remove(QLatin1Char('&')), Oppforinger(List1), kopier));
}

bool frm_Lokaliteter::eventFilter(QObject *o, QEvent *e)
{
    if (o == Text1 && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // A negative result means the key is no Ctrl + letter choice. Returning true below stops
        // the key here, so it is neither typed into the box nor handled by the dialog.
        if (const int i = CtrlBokstav(k); i >= 0) {
            Vakt([this, i] { Label1_Click(i); });
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Vakt([this] {
                // Enter takes the first match of the last search; when the first label is empty it
                // searches instead.
                if (Bokstavoppforing(Label1, 0).isEmpty())
                    SøkLokaliteter();
                else
                    Label1_Click(0);
            });
            return true;
        }
    }
    return Skjema::eventFilter(o, e);
}

void frm_Lokaliteter::keyPressEvent(QKeyEvent *e)
{
    // Taken here before the base class can treat Esc as a cancel. Esc with a modifier still goes
    // on to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        Vakt([this] { Command6_Click(); });
        return;
    }
    Skjema::keyPressEvent(e);
}

QString VelgLokalitet()
{
    const std::optional<Lokalitet> valgt = VisVelger<frm_Lokaliteter>();
    return valgt ? Lokalitetslinje(*valgt) : QString();
}

}  // namespace tj
