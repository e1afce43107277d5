/*
 * Builds a modal search window and turns the chosen list line into a licence code. VelgRingmerker
 * loads the window, applies the caller's wishes through Bruk, runs it and reads the answer. Typing
 * in either text field refills the list through Sok; a selected line, the OK button and the button
 * for no licence then all end in Lukk, which passes the answer on to Velg.
 */
#include "common/frm_FinnRingmerker.h"

#include "common/Finn.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_FinnRingmerker::frm_FinnRingmerker()
{
    setObjectName(QStringLiteral("frm_FinnRingmerker"));
    setWindowTitle(QStringLiteral("Finn gruppe og ringmerker"));

    Frame1 = new QGroupBox(QStringLiteral("Oppgi navn eller lisens"), this);
    Text1 = new QLineEdit(Frame1);
    Text2 = new QLineEdit(Frame1);
    Text2->setMaximumWidth(90);
    auto *f1 = new QHBoxLayout(Frame1);
    f1->addWidget(Text1, 1);
    f1->addWidget(Text2);
    Frame2 = new QGroupBox(QStringLiteral("Ringmerker/grupper"), this);
    List1 = new QListWidget(Frame2);
    (new QVBoxLayout(Frame2))->addWidget(List1);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command3 = new QPushButton(QStringLiteral("Uten lisens"), this);
    Navngi({{Frame1, "Frame1"},
            {Text1, "Text1"},
            {Text2, "Text2"},
            {Frame2, "Frame2"},
            {List1, "List1"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"}});
    // Push buttons in a dialog are auto-default, so without this Enter in a text field would press
    // one of them in the middle of a search.
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);

    auto *knapper = new QHBoxLayout;
    knapper->addWidget(Command3);
    knapper->addStretch();
    knapper->addWidget(Command1);
    knapper->addWidget(Command2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addWidget(Frame2, 1);
    l->addLayout(knapper);
    resize(420, 360);

    Koble(Text1, &QLineEdit::textChanged, &frm_FinnRingmerker::Text1_Change);
    Koble(Text2, &QLineEdit::textChanged, &frm_FinnRingmerker::Text2_Change);
    // A choice by mouse or arrow key closes at once; the focus alone selects nothing.
    Koble(List1, &QListWidget::itemSelectionChanged, [this] {
        // The signal also comes when a selection is cleared, and then there is nothing to choose.
        if (!List1->selectedItems().isEmpty())
            List1_Click();
    });
    Koble(Command1, &QPushButton::clicked, &frm_FinnRingmerker::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_FinnRingmerker::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_FinnRingmerker::Command3_Click);
}

void frm_FinnRingmerker::Bruk(const FinnRingmerkerValg &valg)
{
    Command3->setVisible(valg.utenLisens);
    m_ingenTreff = valg.ingenTreff;
    // An empty caption leaves the one already set in place.
    if (!valg.tittel.isEmpty())
        setWindowTitle(valg.tittel);
}

// The two fields are not combined: the one edited last decides the whole list, and the other keeps
// its text without effect.
void frm_FinnRingmerker::Text1_Change() { Sok(Lisensfelt::Navn, Text1->text()); }

void frm_FinnRingmerker::Text2_Change() { Sok(Lisensfelt::Kode, Text2->text()); }

void frm_FinnRingmerker::Sok(Lisensfelt felt, const QString &tekst)
{
    const QStringList linjer = FinnLisenser(felt, tekst);
    // Blocked until the method returns, so that clearing and refilling cannot reach the selection
    // handler, which would answer and close the window.
    const QSignalBlocker b(List1);
    List1->clear();
    if (linjer.isEmpty())
        QApplication::beep();
    List1->addItems(linjer);
}

void frm_FinnRingmerker::List1_Click() { Command1_Click(); }

void frm_FinnRingmerker::Command1_Click()
{
    const QList<QListWidgetItem *> valgt = List1->selectedItems();
    if (valgt.isEmpty()) {
        // The caller's words need both an empty list and a text to show; they appear as given,
        // while the standard words go through T. With lines in the list but none selected, the
        // standard words are used.
        msg::MsgBox(List1->count() == 0 && !m_ingenTreff.isEmpty()
                        ? m_ingenTreff
                        : T(QStringLiteral("Ingen ringmerker/gruppe valgt.")),
                    msg::vbInformation);
        return;
    }
    Lukk(KodeFraListetekst(valgt.first()->text()));
}

void frm_FinnRingmerker::Command2_Click() { Lukk(std::nullopt); }

void frm_FinnRingmerker::Command3_Click() { Lukk(QStringLiteral("1080")); }

void frm_FinnRingmerker::Lukk(std::optional<QString> kode)
{
    // A line whose key is empty chooses nothing.
    Velg(kode && !kode->isEmpty() ? kode : std::nullopt);
}

std::optional<QString> VelgRingmerker(const FinnRingmerkerValg &valg)
{
    // Becomes null if the window is destroyed while exec runs, hence the second test before Valgt
    // is read.
    QPointer<frm_FinnRingmerker> f = ui::Forms::get<frm_FinnRingmerker>();
    std::optional<QString> kode;
    if (f->Last()) {
        f->Bruk(valg);
        f->exec();
        if (f)
            kode = f->Valgt();
    }
    // Runs also when loading failed. The answer is copied out first, since the window holds it.
    ui::Forms::unload<frm_FinnRingmerker>();
    return kode;
}

}  // namespace tj
