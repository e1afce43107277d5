/*
 * Runs the dialog where a station keeps its localities, their groups and their catch places.
 * Form_Load fills List1 and finds the active locality; from then on Label2 holds its line and the
 * shared AktivStasjonslokalitet its id, by which the catch places in List2 are read. A click in
 * List1 moves both to another locality, while the buttons store through the functions of
 * station/Stasjonsdata and then bring the lists into step. Stored changes set m_endret; m_aktiv is
 * filled in List1_Click alone, so the caller can tell a new choice from the locality that was
 * active at the start.
 */
#include "station/frm_Stasjonsdata.h"

#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Sortering.h"
#include "common/frm_FinnRingmerker.h"
#include "places/frm_Lokaliteter.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"
#include "station/Stasjonsdata.h"
#include "station/frm_Fangstplasser.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Stasjonsdata::frm_Stasjonsdata(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Stasjonsdata"));
    setWindowTitle(QStringLiteral("Administrasjon av lokalitet og fangstplasser ved faste merkingslokaliteter"));
    Label1 = new QLabel(QStringLiteral("Aktiv merkingslokalitet:"), this);
    Label2 = new QLabel(this);
    Label3 = new ui::ClickLabel(QStringLiteral("Gruppe (trykk her for å endre) :"), this);
    Label4 = new ui::ClickLabel(this);
    Frame1 = new QGroupBox(QStringLiteral("Klikk på navn for å velge ny aktiv lokalitet"), this);
    Frame2 = new QGroupBox(QStringLiteral("Fangstplasser"), this);
    List1 = new QListWidget(Frame1);
    List2 = new QListWidget(Frame2);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    (new QVBoxLayout(Frame2))->addWidget(List2);
    Command1 = new QPushButton(QStringLiteral("&Ny lokalitet"), this);
    Command6 = new QPushButton(QStringLiteral("&Stryk lokalitet"), this);
    Command3 = new QPushButton(QStringLiteral("&Ny fangstplass"), this);
    Command4 = new QPushButton(QStringLiteral("&Editer fangstplass"), this);
    Command7 = new QPushButton(QStringLiteral("S&tryk fangstplass"), this);
    Command5 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Label1, "Label1"},
            {Label2, "Label2"},
            {Label3, "Label3"},
            {Label4, "Label4"},
            {Frame1, "Frame1"},
            {Frame2, "Frame2"},
            {List1, "List1"},
            {List2, "List2"},
            {Command1, "Command1"},
            {Command6, "Command6"},
            {Command3, "Command3"},
            {Command4, "Command4"},
            {Command7, "Command7"},
            {Command5, "Command5"}});
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them as well as choose a line in List1.
    for (QPushButton *b : {Command1, Command6, Command3, Command4, Command7, Command5})
        b->setAutoDefault(false);
    Label2->setMinimumWidth(360);
    Label4->setMinimumWidth(300);

    auto *topp = new QGridLayout;
    topp->addWidget(Label1, 0, 0);
    topp->addWidget(Label2, 0, 1);
    topp->addWidget(Label3, 1, 0);
    topp->addWidget(Label4, 1, 1);
    auto *lister = new QHBoxLayout;
    lister->addWidget(Frame1, 4);
    lister->addWidget(Frame2, 3);
    auto *knapper = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command6, Command3, Command4, Command7, Command5})
        knapper->addWidget(b);
    auto *v = new QVBoxLayout(this);
    v->addLayout(topp);
    v->addLayout(lister, 1);
    v->addLayout(knapper);

    // A choice by keyboard counts as a click.
    Koble(List1, &QListWidget::itemActivated, &frm_Stasjonsdata::List1_Click);
    Koble(List1, &QListWidget::itemClicked, &frm_Stasjonsdata::List1_Click);
    // The first click of the double click has already made the item current, so Command4_Click
    // finds its catch place there.
    Koble(List2, &QListWidget::itemDoubleClicked, &frm_Stasjonsdata::Command4_Click);
    Koble(Label3, &ui::ClickLabel::clicked, &frm_Stasjonsdata::Label3_Click);
    Koble(Label4, &ui::ClickLabel::clicked, &frm_Stasjonsdata::Label3_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Stasjonsdata::Command1_Click);
    Koble(Command6, &QPushButton::clicked, &frm_Stasjonsdata::Command6_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Stasjonsdata::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Stasjonsdata::Command4_Click);
    Koble(Command7, &QPushButton::clicked, &frm_Stasjonsdata::Command7_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Stasjonsdata::Command5_Click);
}

void frm_Stasjonsdata::Form_Load()
{
    for (const Stasjonslokalitet &s : LesStasjonslokaliteter()) {
        List1->addItem(s.lokalitet);
        // The empty Label2 doubles as the mark that no active locality is found yet: of two rows
        // flagged active, the first fills the labels and the second is only listed.
        if (s.aktiv && Label2->text().isEmpty()) {
            Label2->setText(s.lokalitet);
            Label4->setText(s.gruppe.isEmpty() ? QString() : LisensTekst(s.gruppe));
            // Has to come before fyllFangstplasser, which takes the locality from this shared id
            // and not from a parameter.
            AktivStasjonslokalitet = s.id;
            fyllFangstplasser();
        }
    }
}

void frm_Stasjonsdata::fyllFangstplasser()
{
    // Reads the names afresh and sorts them on each call. Command3_Click and apneEditor change
    // single rows instead, so a new name stays last, and a changed one in its old row, until the
    // next call.
    QStringList navn = Fangstplassnavn(AktivStasjonslokalitet);
    NorskSorter(navn);
    List2->clear();
    List2->addItems(navn);
}

void frm_Stasjonsdata::List1_Click()
{
    if (!List1->currentItem())
        return;
    // The text of the line is the key that GjorAktiv gets, so the rows in List1 must keep exactly
    // the text they were filled with.
    const QString linje = List1->currentItem()->text();
    const auto s = GjorAktiv(linje);
    m_endret = true;
    if (s) {
        m_aktiv = s->lokalitet;
        Label4->setText(s->gruppe.isEmpty() ? QString() : LisensTekst(s->gruppe));
        AktivStasjonslokalitet = s->id;
        AktivGruppe = s->gruppe;
    }
    Label2->setText(linje);
    fyllFangstplasser();
}

// A group, a station or the centre; nothing when the user gives up.
std::optional<QString> frm_Stasjonsdata::velgGruppe()
{
    // Goes round until the pick is something other than a ringer. A picker closed without a choice
    // counts as an empty code and goes through the same test. On a ringer, Yes opens the picker
    // again and No ends with nullopt, on which both callers leave everything as it was.
    for (;;) {
        const QString kode = VelgRingmerker(FinnRingmerkerValg{}).value_or(QString());
        if (!ErRingmerker(LisensTekst(kode)))
            return kode;
        if (msg::MsgBox(T(QStringLiteral("Du må velge en stasjon/gruppe. Vil du fortsette?")),
                        msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
            return std::nullopt;
    }
}

void frm_Stasjonsdata::Label3_Click()
{
    const auto kode = velgGruppe();
    if (!kode)
        return;
    // The group is stored under the line in Label2, the active locality, whichever row is marked
    // in List1. The label and AktivGruppe follow so that screen and shared state agree with what
    // was stored.
    SettGruppe(Label2->text(), *kode);
    Label4->setText(LisensTekst(*kode));
    AktivGruppe = *kode;
    m_endret = true;
}

void frm_Stasjonsdata::Command1_Click()
{
    const QString linje = VelgLokalitet();
    if (linje.trimmed().isEmpty())
        return;
    // Tested before the group is asked for, so a locality already in the list costs the user no
    // second dialog.
    if (FinnesStasjonslokalitet(linje)) {
        msg::MsgBox(T(QStringLiteral("Lokalitet allerede registrert!")), msg::vbInformation);
        return;
    }
    const auto kode = velgGruppe();
    if (!kode)
        return;
    // The new locality is listed but not made active here: Label2, List2 and
    // AktivStasjonslokalitet stay until its line is clicked.
    const Stasjonslokalitet s = LeggTilStasjonslokalitet(linje, *kode, false);
    List1->addItem(s.lokalitet);
    m_endret = true;
}

void frm_Stasjonsdata::Command6_Click()
{
    if (!List1->currentItem())
        return;
    const QString linje = List1->currentItem()->text();
    // The order matters: || stops at the first true test, so the question is put only for a line
    // that is still registered.
    if (!FinnesStasjonslokalitet(linje) ||
        msg::MsgBox(T(QStringLiteral("Vil du stryke denne merkelokaliteten fra lista?")),
                    msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    StrykStasjonslokalitet(linje);
    m_endret = true;
    msg::MsgBox(T(QStringLiteral("Til informasjon er ikke Lokaliteten fjernet fra lokalitetsregisteret")),
                msg::vbInformation);
    List2->clear();
    Label2->clear();
    // takeItem hands the item over to the caller, hence the delete. The row is valid because a
    // current item was required at the top.
    delete List1->takeItem(List1->currentRow());
}

void frm_Stasjonsdata::Command3_Click()
{
    if (Label2->text().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må først sette opp en merkingslokalitet som aktiv.")), msg::vbInformation);
        return;
    }
    // False with an empty name opens the form for a new catch place; apneEditor passes true and
    // the name of an existing one. In both cases Lagret() gives the stored name, or nothing when
    // there is no row to add or change.
    frm_Fangstplasser d(Label2->text(), false, QString(), this);
    d.Vis();
    if (d.Lagret()) {
        List2->addItem(*d.Lagret());
        m_endret = true;
    }
}

void frm_Stasjonsdata::apneEditor(const QString &navn)
{
    frm_Fangstplasser d(Label2->text(), true, navn, this);
    d.Vis();
    if (d.Lagret()) {
        // Needs a current item in List2, which Command4_Click has tested before it calls this
        // method.
        List2->currentItem()->setText(*d.Lagret());
        m_endret = true;
    }
}

void frm_Stasjonsdata::Command4_Click()
{
    if (!List2->currentItem()) {
        msg::MsgBox(T(QStringLiteral("Du må først velge en fangstplass")), msg::vbInformation);
        return;
    }
    apneEditor(List2->currentItem()->text());
}

void frm_Stasjonsdata::Command7_Click()
{
    if (!List2->currentItem()) {
        msg::MsgBox(T(QStringLiteral("Du må først velge en fangstplass")), msg::vbInformation);
        return;
    }
    if (msg::MsgBox(T(QStringLiteral("Vil du stryke denne merkeplassen?")), msg::vbQuestion | msg::vbYesNo) !=
        msg::vbYes)
        return;
    // On false nothing counts as changed: the list and m_endret stay as they are. On success the
    // list is read again instead of having one row removed.
    if (!StrykFangstplass(AktivStasjonslokalitet, List2->currentItem()->text()))
        return;
    m_endret = true;
    fyllFangstplasser();
}

// Each change was stored when it was made, so closing saves nothing; the caller reads the outcome
// from AktivLinje() and Endret().
void frm_Stasjonsdata::Command5_Click() { accept(); }

}  // namespace tj
