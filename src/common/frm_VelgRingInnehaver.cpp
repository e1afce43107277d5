/*
 * Lets the user pick one line from a list that the caller supplies, and returns that line
 * unchanged. VelgRingInnehaver fills the window through SettOppforinger and shows it; OK answers
 * with the selected text and Cancel with nothing.
 */
#include "common/frm_VelgRingInnehaver.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_VelgRingInnehaver::frm_VelgRingInnehaver()
{
    setObjectName(QStringLiteral("frm_VelgRingInnehaver"));
    setWindowTitle(QStringLiteral("Velg lisens"));
    Frame1 = new QGroupBox(QStringLiteral("Ringinnehaver"), this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"}, {List1, "List1"}, {Command2, "Command2"}, {Command1, "Command1"}});
    // Keeps Enter from pressing a button that the user has not chosen.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *knapper = Knapperad({Command2, Command1});
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1, 1);
    l->addLayout(knapper);
    resize(360, 300);

    Koble(Command2, &QPushButton::clicked, &frm_VelgRingInnehaver::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_VelgRingInnehaver::Command1_Click);
}

void frm_VelgRingInnehaver::SettOppforinger(const QStringList &oppforinger)
{
    // Cleared first, so a second call replaces the entries instead of adding to them.
    List1->clear();
    List1->addItems(oppforinger);
}

void frm_VelgRingInnehaver::Command2_Click()
{
    const QList<QListWidgetItem *> valgt = List1->selectedItems();
    // An empty list ends here as well: OK can then only give the message, and Cancel is the way
    // out.
    if (valgt.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må velge en lisens!")), msg::vbInformation);
        return;
    }
    // The whole line is the answer, not just its code, so the caller can look it up among the
    // entries it passed.
    Velg(valgt.first()->text());
}

void frm_VelgRingInnehaver::Command1_Click() { Avbryt(); }

std::optional<QString> VelgRingInnehaver(const QStringList &oppforinger)
{
    return VisVelger<frm_VelgRingInnehaver>([&](frm_VelgRingInnehaver &f) { f.SettOppforinger(oppforinger); });
}

}  // namespace tj
