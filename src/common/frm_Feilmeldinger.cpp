/*
 * Shows the lines of the shared error list in a window, prints them and empties the list when the
 * window closes. VisHvisFeil decides whether there is anything to show, and Form_Load copies the
 * lines into List1. Printing reads the error list itself, not List1, so the list must stay filled
 * while the window is open.
 */
#include "common/frm_Feilmeldinger.h"

#include "common/Feilliste.h"
#include "common/Oversett.h"
#include "common/SkrivListe.h"
#include "common/ui/VisUtfall.h"
#include "platform/ui/Forms.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Feilmeldinger::frm_Feilmeldinger()
{
    setObjectName(QStringLiteral("frm_Feilmeldinger"));
    setWindowTitle(QStringLiteral("Feilmeldinger"));
    List1 = new QListWidget(this);
    Command1 = new QPushButton(QStringLiteral("&Skriv ut"), this);
    Command2 = new QPushButton(QStringLiteral("&Lukk"), this);
    Navngi({{List1, "List1"}, {Command1, "Command1"}, {Command2, "Command2"}});
    auto *l = new QVBoxLayout(this);
    l->addWidget(List1, 1);
    auto *b = Knapperad({Command1, Command2});
    l->addLayout(b);
    resize(560, 320);
    Koble(Command1, &QPushButton::clicked, &frm_Feilmeldinger::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Feilmeldinger::Command2_Click);
}

bool frm_Feilmeldinger::VisHvisFeil()
{
    if (feilliste::Linjer().isEmpty())
        return false;
    ui::Forms::get<frm_Feilmeldinger>()->Vis();
    return true;
}

bool frm_Feilmeldinger::VisHvisFeil(const QStringList &linjer)
{
    // Emptied first, so lines of an earlier check do not mix with these. With no lines given the
    // list ends empty, nothing is shown and the result is false.
    feilliste::Tom();
    for (const QString &linje : linjer)
        feilliste::LeggTil(linje);
    return VisHvisFeil();
}

void frm_Feilmeldinger::Form_Load() { List1->addItems(feilliste::Linjer()); }

void frm_Feilmeldinger::Command1_Click()
{
    VisUtfall(SkrivListeTilSkriver(T(QStringLiteral("Rapporterte feilmeldinger ved innlegging av merkedata")),
                                   feilliste::Linjer()));
}

void frm_Feilmeldinger::Command2_Click()
{
    // The lines go with the window: the next showing starts empty.
    feilliste::Tom();
    hide();
    ui::Forms::unload(this);
}

void frm_Feilmeldinger::reject() { Command2_Click(); }

void frm_Feilmeldinger::closeEvent(QCloseEvent *e)
{
    // A close event need not come from the button, so the list is emptied here as well; doing it
    // twice changes nothing.
    feilliste::Tom();
    Skjema::closeEvent(e);
}

}  // namespace tj
