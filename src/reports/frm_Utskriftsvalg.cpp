/*
 * Builds a dialog with four check boxes in an untitled frame above two buttons. No signal is
 * connected here, so the buttons do nothing of their own and the ticks are not read.
 */
#include "reports/frm_Utskriftsvalg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Utskriftsvalg::frm_Utskriftsvalg(QWidget *parent) : Skjema(parent)
{
    setWindowTitle(QStringLiteral("Utskriftsvalg"));
    Frame1 = new QGroupBox(this);
    Check1 = new QCheckBox(QStringLiteral("Ringmerker (Merking)"), Frame1);
    Check2 = new QCheckBox(QStringLiteral("Gruppe (Merking)"), Frame1);
    Check3 = new QCheckBox(QStringLiteral("Ringmerker (Kontroll)"), Frame1);
    Check4 = new QCheckBox(QStringLiteral("Ringmerker (Kontroll)"), Frame1);
    auto *ramme = new QVBoxLayout(Frame1);
    for (QCheckBox *c : {Check1, Check2, Check3, Check4}) {
        // All four choices start ticked, so the user removes what is not wanted.
        c->setChecked(true);
        ramme->addWidget(c);
    }
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    // Without this, QDialog would let Enter click one of the buttons, as push buttons in a dialog
    // are auto-default from the start.
    for (QPushButton *b : {Command2, Command1})
        b->setAutoDefault(false);
    Navngi({{Frame1, "Frame1"},
            {Check1, "Check1"},
            {Check2, "Check2"},
            {Check3, "Check3"},
            {Check4, "Check4"},
            {Command2, "Command2"},
            {Command1, "Command1"}});
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(Command2);
    knapper->addWidget(Command1);
    auto *hoved = new QVBoxLayout(this);
    hoved->addWidget(Frame1);
    hoved->addLayout(knapper);
}

}  // namespace tj
