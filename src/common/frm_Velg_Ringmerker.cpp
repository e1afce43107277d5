/*
 * Lets the user pick one ringer line and leaves the answer in two places: the return value and the
 * shared ValgtVerdi. Form_Load fills the list, and OK, double-click and Cancel all go through
 * Lukk. VelgProfilensRingmerker sets ValgtVerdi once the window has answered.
 */
#include "common/frm_Velg_Ringmerker.h"

#include "common/Finn.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Velg_Ringmerker::frm_Velg_Ringmerker()
{
    setObjectName(QStringLiteral("frm_Velg_Ringmerker"));
    setWindowTitle(QStringLiteral("Velg ringmerker"));
    Label1 = new QLabel(QStringLiteral("Velg ringmerker:"), this);
    List1 = new QListWidget(this);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Label1, "Label1"}, {List1, "List1"}, {Command2, "Command2"}, {Command1, "Command1"}});
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *knapper = Knapperad({Command2, Command1});
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(List1, 1);
    l->addLayout(knapper);
    resize(360, 300);

    Koble(Command2, &QPushButton::clicked, &frm_Velg_Ringmerker::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Velg_Ringmerker::Command1_Click);
    Koble(List1, &QListWidget::itemDoubleClicked, &frm_Velg_Ringmerker::List1_DblClick);
}

void frm_Velg_Ringmerker::Form_Load() { List1->addItems(ProfilensRingmerkere()); }

void frm_Velg_Ringmerker::Command2_Click()
{
    const QList<QListWidgetItem *> valgt = List1->selectedItems();
    // The message leaves the window open for a new try.
    if (valgt.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må velge en merker")), msg::vbInformation);
        return;
    }
    Lukk(valgt.first()->text());
}

void frm_Velg_Ringmerker::List1_DblClick()
{
    // A double-click makes its line the current one; the test covers a call made while the list
    // has no current line.
    if (QListWidgetItem *i = List1->currentItem())
        Lukk(i->text());
}

void frm_Velg_Ringmerker::Command1_Click() { Lukk(std::nullopt); }

// An empty optional means cancelled; a line is passed on whole, with its code still in it.
void frm_Velg_Ringmerker::Lukk(std::optional<QString> linje) { Velg(std::move(linje)); }

std::optional<QString> VelgProfilensRingmerker()
{
    const std::optional<QString> linje = VisVelger<frm_Velg_Ringmerker>();
    // Written on cancel too, so no earlier choice lingers. Code that must tell a cancel from an
    // empty line has to use the returned optional.
    ValgtVerdi = linje.value_or(QString());
    return linje;
}

}  // namespace tj
