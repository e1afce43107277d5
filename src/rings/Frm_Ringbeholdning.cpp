/*
 * Shows the ring stock as a list of runs and opens the dialogs that work on it. The constructor
 * builds the widgets and connects the signals without reading the stock; Form_Load does the first
 * read. Filter handlers change one condition in m_filter and then call OppdaterRingliste, which
 * replaces m_utvalg, the list and both counts together. Task handlers take the chosen run from the
 * text of the selected line, run a dialog and, when it reports a change, go through
 * OppdaterEtterOppgave so that the filter boxes, m_filter and the list agree again.
 */
#include "rings/Frm_Ringbeholdning.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/ui/Kontrollbygger.h"
#include "platform/msg/Dialogs.h"
#include "rings/Ringbeholdning.h"
#include "rings/frm_Fjern_Ringer.h"
#include "rings/frm_Nye_Ringer.h"
#include "rings/frm_Overforing_Av_ringer.h"
#include "rings/frm_Overforing_Sentral.h"
#include "rings/frm_RingDetaljer.h"
#include "rings/frm_Ringlister.h"
#include "rings/frm_SokRingnummer.h"
#include "rings/ui/Ventepeker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

Frm_Ringbeholdning::Frm_Ringbeholdning(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("Frm_Ringbeholdning"));
    setWindowTitle(QStringLiteral(" "));

    // Each widget is given a parent here, directly or through its frame, so Qt deletes them with
    // the form and the member pointers own nothing.
    Frame1 = new QGroupBox(QStringLiteral("Ringbeholdning"), this);
    List1 = new QListWidget(Frame1);
    // Sorting means a row number need not match the position in m_utvalg.runs, so a chosen run is
    // identified by its text and not by its row.
    List1->setSortingEnabled(true);
    Label1 = new QLabel(QStringLiteral("Antall ringer"), Frame1);
    Label3 = new QLabel(Frame1);
    Label2 = new QLabel(QStringLiteral("Antall ringserier"), Frame1);
    Label4 = new QLabel(Frame1);
    for (QLabel *l : {Label3, Label4})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *l1 = new QVBoxLayout(Frame1);
    l1->addWidget(List1, 1);
    auto *tall = new QGridLayout;
    tall->addWidget(Label1, 0, 0);
    tall->addWidget(Label3, 0, 1);
    tall->addWidget(Label2, 1, 0);
    tall->addWidget(Label4, 1, 1);
    l1->addLayout(tall);

    Frame2 = new QGroupBox(QStringLiteral("Filtre"), this);
    Frame3 = new QGroupBox(QStringLiteral("Ringmerkere"), Frame2);
    Combo2 = new QComboBox(Frame3);
    (new QVBoxLayout(Frame3))->addWidget(Combo2);
    Frame4 = new QGroupBox(QStringLiteral("Ringserier"), Frame2);
    Combo3 = new QComboBox(Frame4);
    (new QVBoxLayout(Frame4))->addWidget(Combo3);
    Frame5 = new QGroupBox(QStringLiteral("Registrert dato"), Frame2);
    auto *l5 = new QVBoxLayout(Frame5);
    const QStringList datoer{QStringLiteral("Ikke valgt"),
                             QStringLiteral("I dag"),
                             QStringLiteral("I løpet av siste uke"),
                             QStringLiteral("I løpet av siste måned"),
                             QStringLiteral("I løpet av det siste året"),
                             QStringLiteral("Mer enn ett år")};
    // Seven places for six buttons: Option[0] stays null so that the index equals the button's
    // number. Code that loops over Option must start at 1.
    Option.resize(7);
    for (int i = 1; i <= 6; ++i) {
        Option[i] = new QRadioButton(datoer[i - 1], Frame5);
        Option[i]->setObjectName(QStringLiteral("Option%1").arg(i));
        l5->addWidget(Option[i]);
        Koble(Option[i], &QRadioButton::clicked, [this, i] { Option_Click(i); });
    }
    // setChecked() does not emit clicked, so this marks the button without running Option_Click or
    // reading the stock.
    Option[1]->setChecked(true);
    auto *l2 = new QVBoxLayout(Frame2);
    l2->addWidget(Frame3);
    l2->addWidget(Frame4);
    l2->addWidget(Frame5);
    l2->addStretch();

    Frame6 = new QGroupBox(QStringLiteral("Velg oppgave"), this);
    auto *l6 = new QVBoxLayout(Frame6);
    const ui::Kontrollbygger b(this);
    Command2 = b.knapp(QStringLiteral("&Nye ringer"), Frame6, l6);
    Command4 = b.knapp(QStringLiteral("&Ringspesifikasjon"), Frame6, l6);
    Command1 = b.knapp(QStringLiteral("&Stryke ringer"), Frame6, l6);
    Command3 = b.knapp(QStringLiteral("&Overføre ringer"), Frame6, l6);
    Command5 = b.knapp(QStringLiteral("Sø&k etter ringnummer"), Frame6, l6);
    Command6 = b.knapp(QStringLiteral("&Avslutt ringbeholdning"), Frame6, l6);
    l6->addStretch();

    auto *top = new QHBoxLayout(this);
    top->addWidget(Frame1, 3);
    top->addWidget(Frame2, 2);
    top->addWidget(Frame6, 1);
    resize(860, 480);

    Navngi({{List1, "List1"},
            {Label3, "Label3"},
            {Label4, "Label4"},
            {Combo2, "Combo2"},
            {Combo3, "Combo3"},
            {Command2, "Command2"},
            {Command4, "Command4"},
            {Command1, "Command1"},
            {Command3, "Command3"},
            {Command5, "Command5"},
            {Command6, "Command6"}});

    // activated is emitted only when the user picks an entry, not on setCurrentIndex(). With
    // currentIndexChanged, refilling the boxes in code would start extra reads while the filter is
    // half updated.
    Koble(Combo2, &QComboBox::activated, &Frm_Ringbeholdning::Combo2_Click);
    Koble(Combo3, &QComboBox::activated, &Frm_Ringbeholdning::Combo3_Click);
    Koble(List1, &QListWidget::itemDoubleClicked, &Frm_Ringbeholdning::List1_DblClick);
    Koble(Command1, &QPushButton::clicked, &Frm_Ringbeholdning::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &Frm_Ringbeholdning::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &Frm_Ringbeholdning::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &Frm_Ringbeholdning::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &Frm_Ringbeholdning::Command5_Click);
    Koble(Command6, &QPushButton::clicked, &Frm_Ringbeholdning::Command6_Click);
}

void Frm_Ringbeholdning::Form_Load()
{
    if (erEnkeltmerker())
        Command3->setVisible(false);
    // No condition, and in the centre's profile of the national edition an empty window.
    if (erSentralen() && erNasjonalUtgave())
        return;
    Steg = 10;
    OppdaterRingliste();
    // With an empty stock the filter boxes stay empty; they are first filled when a task changes
    // the stock and OppdaterEtterOppgave runs.
    if (m_utvalg.antall > 0) {
        Steg = 20;
        FyllFilterlister();
    }
}

QString Frm_Ringbeholdning::ValgtRingserie() const
{
    // The text goes on to DelRingserielinje, which cuts it by position: in "ABC 7123401 - 7123450"
    // the dash is at 12, so the first ring is the 7 characters from position 4 and the last ring
    // starts at 14. A change to how the lines are written must keep to that form.
    const auto valgt = List1->selectedItems();
    return valgt.isEmpty() ? QString() : valgt.first()->text();
}

QString Frm_Ringbeholdning::ValgtInnehaver() const { return KodeFraListetekst(Combo2->currentText()); }

void Frm_Ringbeholdning::OppdaterRingliste()
{
    m_utvalg = LesBeholdning(m_filter);
    // Clearing the list also drops the selection, so after each refresh ValgtRingserie() is empty
    // until the user picks a line again.
    List1->clear();
    List1->addItems(m_utvalg.runs);
    Label4->setText(QString::number(List1->count()));
    Label3->setText(QString::number(m_utvalg.antall));
    repaint();
}

void Frm_Ringbeholdning::FyllFilterlister()
{
    Combo2->clear();
    Combo3->clear();
    Combo2->addItems(Innehaverliste());
    Combo3->addItems(Serieliste());
    // Adding entries to an empty combo box makes the first one current. Without the reset to -1
    // the boxes would show a holder and a series that m_filter does not contain.
    Combo2->setCurrentIndex(-1);
    Combo3->setCurrentIndex(-1);
}

void Frm_Ringbeholdning::OppdaterEtterOppgave()
{
    // Both texts must be read before FyllFilterlister() clears the boxes. They are kept as text
    // because an entry's index can shift when the lists are read anew.
    const QString innehaver = Combo2->currentText();
    const QString serie = Combo3->currentText();
    FyllFilterlister();
    // findText() gives -1 for an entry that has gone, which leaves the box without a choice and
    // currentText() empty. The filter is therefore set from the box afterwards, not from the saved
    // text. The date condition is left as it was.
    Combo2->setCurrentIndex(Combo2->findText(innehaver));
    Combo3->setCurrentIndex(Combo3->findText(serie));
    m_filter.settInnehaver(Combo2->currentText());
    m_filter.settSerie(Combo3->currentText());
    OppdaterRingliste();
}

void Frm_Ringbeholdning::Combo2_Click()
{
    Ventepeker v(this);
    m_filter.settInnehaver(Combo2->currentText());
    OppdaterRingliste();
}

void Frm_Ringbeholdning::Combo3_Click()
{
    m_filter.settSerie(Combo3->currentText());
    OppdaterRingliste();
}

void Frm_Ringbeholdning::Option_Click(int index)
{
    Ventepeker v(this);
    m_filter.dato = index;
    OppdaterRingliste();
}

void Frm_Ringbeholdning::List1_DblClick()
{
    // With no line selected the text is empty and has no dash, so DelRingserielinje returns
    // without a first or last ring; the result must be tested before it is used.
    const Ringserielinje run = DelRingserielinje(ValgtRingserie());
    if (!run.gyldig())
        return;
    // Declared outside the block so that the lines outlive the Ventepeker, which is gone before
    // the dialog opens.
    QStringList linjer;
    {
        Ventepeker v(List1);
        linjer = Ringspesifikasjon(run);
    }
    frm_RingDetaljer d(linjer, this);
    d.Vis();
}

void Frm_Ringbeholdning::Command2_Click()
{
    // Carries the answer out of the block, where the dialog and the Ventepeker are both destroyed
    // before the stock is read again.
    bool lagret = false;
    {
        Ventepeker v(this);
        if (!ProfilHarLisenskode()) {
            msg::MsgBox(T(QStringLiteral("Du må sette opp ringmerkere (deg selv?) og merkingsgrupper (din gruppe?) før "
                                         "du kan legge inn nye ringer. Gå til 'Brukerprofil' i hovedmenyen.")),
                        msg::vbInformation);
            return;
        }
        frm_Nye_Ringer d(this);
        d.Vis();
        lagret = d.Lagret();
    }
    // For the centre nothing is read again here, so its list keeps the old content until another
    // action refreshes it.
    if (lagret && !erSentralen())
        OppdaterEtterOppgave();
}

void Frm_Ringbeholdning::Command4_Click()
{
    if (erSentralen())
        return;
    // The rows come from the same m_filter as the list on screen, so the lists cover all that the
    // filters select, whether or not a run is chosen.
    Ventepeker v(Command4);
    frm_Ringlister d(LesBeholdningsrader(m_filter), this);
    d.Vis();
}

void Frm_Ringbeholdning::Command1_Click()
{
    if (erSentralen() && erNasjonalUtgave()) {
        msg::MsgBox(T(QStringLiteral("Ikke mulig med denne profilen.")), msg::vbInformation);
        return;
    }
    if (ValgtRingserie().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må velge en ringserie.")), msg::vbInformation);
        return;
    }
    // Only the rings of the holder chosen in the filter, when one is chosen.
    frm_Fjern_Ringer d(DelRingserielinje(ValgtRingserie()), ValgtInnehaver(), this);
    d.Vis();
    // Read after Vis() has returned. When nothing was removed the refresh is skipped, which also
    // keeps the user's selected line.
    if (d.Fjernet() > 0)
        OppdaterEtterOppgave();
}

void Frm_Ringbeholdning::Command3_Click()
{
    // The centre of the national edition moves whole ranges of a scheme in a window of its own.
    if (erSentralen() && Ordning != QLatin1String("ZUK")) {
        frm_Overforing_Sentral d(this);
        d.Vis();
        return;
    }
    if (ValgtRingserie().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Velg først ringserien som skal overføres.")), msg::vbInformation);
        return;
    }
    // The holder chosen in the filter is the sender.
    frm_Overforing_Av_ringer d(DelRingserielinje(ValgtRingserie()), Combo2->currentText(), this);
    d.Vis();
    if (d.Overfort() > 0)
        OppdaterEtterOppgave();
}

void Frm_Ringbeholdning::Command5_Click()
{
    // The search gets neither the filter nor the chosen run, and the list is not read again
    // afterwards.
    frm_SokRingnummer d(this);
    d.Vis();
}

void Frm_Ringbeholdning::Command6_Click() { close(); }

}  // namespace tj
