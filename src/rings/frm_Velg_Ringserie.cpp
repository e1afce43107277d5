/*
 * Lets the user pick a run from a list and then the first ring within it. Two free functions are
 * the way in: they settle which runs to offer, and visRingvalg hands these to Bruk before
 * Form_Load fills the list. Confirming opens frm_Forste_Ring on the selected run, and what that
 * second dialog gives becomes the result of this one.
 */
#include "rings/frm_Velg_Ringserie.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "rings/Ringvalg.h"
#include "rings/frm_Forste_Ring.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Velg_Ringserie::frm_Velg_Ringserie()
{
    setObjectName(QStringLiteral("frm_Velg_Ringserie"));
    setWindowTitle(QStringLiteral("Valg av ringserie"));
    Frame1 = new QGroupBox(QStringLiteral("Velg ringserie"), this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command3 = new QPushButton(QStringLiteral("&Vis alle serier"), this);
    Navngi(
        {{Frame1, "Frame1"}, {List1, "List1"}, {Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"}});
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1, 1);
    l->addLayout(Knapperad({Command3, Command1, Command2}));
    resize(360, 320);

    Koble(List1, &QListWidget::itemDoubleClicked, &frm_Velg_Ringserie::Command1_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Velg_Ringserie::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Velg_Ringserie::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Velg_Ringserie::Command3_Click);
}

void frm_Velg_Ringserie::Bruk(const QStringList &runs, const QString &forvalgArt)
{
    m_runs = runs;
    m_forvalgArt = forvalgArt;
}

void frm_Velg_Ringserie::Form_Load()
{
    List1->addItems(m_runs);
    // The result is used as a row number, which holds because List1 was just filled from m_runs in
    // the same order. A negative value leaves the list without a selection.
    const int i = SisteBrukteSerie(m_runs, m_forvalgArt);
    if (i >= 0)
        List1->setCurrentRow(i);
}

void frm_Velg_Ringserie::keyPressEvent(QKeyEvent *e)
{
    // The buttons have autoDefault off, so Enter on the list is turned into OK here. The early
    // return keeps the base class from handling the same key press again.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && List1->hasFocus()) {
        Vakt([this] { Command1_Click(); });
        return;
    }
    Skjema::keyPressEvent(e);
}

void frm_Velg_Ringserie::Command1_Click()
{
    // The list may have no selection, so first() is reached only after the empty check.
    const QList<QListWidgetItem *> valgt = List1->selectedItems();
    if (valgt.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Velg en ringserie")), msg::vbInformation);
        return;
    }
    // Cancelling the first ring cancels the whole choice.
    frm_Forste_Ring f(valgt.first()->text(), this);
    f.Vis();
    Velg(f.Valgt());
}

void frm_Velg_Ringserie::Command2_Click() { Avbryt(); }

void frm_Velg_Ringserie::Command3_Click()
{
    // Clearing the list also drops the selection, and the preselection is not worked out again, so
    // OK asks for a choice until a run is picked.
    List1->clear();
    List1->addItems(AlleRingserier());
}

namespace {

std::optional<Ring> visRingvalg(const QStringList &runs, const QString &forvalgArt)
{
    return VisVelger<frm_Velg_Ringserie>([&](frm_Velg_Ringserie &f) { f.Bruk(runs, forvalgArt); });
}

}  // namespace

std::optional<Ring> VelgRingserie(const QString &forvalgArt) { return visRingvalg(AlleRingserier(), forvalgArt); }

std::optional<Ring> VelgRingForArt(const QString &artskode, const QString &forvalgArt)
{
    // An empty ring is still a result: callers can tell it from a cancelled choice, which gives
    // nothing.
    if (ErUtenRingvalg(artskode))
        return Ring();
    const Artsserier serier = RingserierForArt(artskode);
    // The notice does not end the choice; the dialog opens afterwards with the runs that came with
    // it.
    if (!serier.melding.isEmpty())
        msg::MsgBox(serier.melding, msg::vbInformation);
    return visRingvalg(serier.runs, forvalgArt);
}

}  // namespace tj
