/*
 * Offers five fixed exports as radio buttons, writes the chosen one to a file the user names and,
 * after a TBE file, asks whether its rows are to be sent on. Command2_Click carries the whole run:
 * checked button to Dataeksport value, count, path, write, report, sending. An empty count, a
 * cancelled file dialog or a failed write ends it early, so the later steps can rely on the
 * earlier ones.
 */
#include "toolbox/frm_DataEksport.h"

#include "common/Oversett.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "toolbox/Dataeksport.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

frm_DataEksport::frm_DataEksport(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_DataEksport"));
    setWindowTitle(QStringLiteral("Eksport av merke-, kontroll og gjenfunnsdata"));
    Frame1 = new QGroupBox(this);
    Option1 = new QRadioButton(QStringLiteral("Eksporter alle merkedata for 2005"), Frame1);
    Option3 = new QRadioButton(QStringLiteral("Skriv ut merkelister for 2005"), Frame1);
    Option4 = new QRadioButton(QStringLiteral("Eksporter alle merkedata for 2006"), Frame1);
    Option5 = new QRadioButton(QStringLiteral("Skriv ut merkelister for 2006"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Eksporter alle merkinger, kontroller og gjenfunn"), Frame1);
    // The radio buttons share the parent Frame1, so Qt lets one be checked at a time. Checking one
    // here means a choice exists from the start.
    Option4->setChecked(true);
    auto *r = new QVBoxLayout(Frame1);
    for (auto *o : {Option1, Option3, Option4, Option5, Option2})
        r->addWidget(o);
    Command2 = new QPushButton(QStringLiteral("&Eksporter"), this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Frame1, "Frame1"},
            {Option1, "Option1"},
            {Option3, "Option3"},
            {Option4, "Option4"},
            {Option5, "Option5"},
            {Option2, "Option2"},
            {Command2, "Command2"},
            {Command1, "Command1"}});
    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addLayout(Knapperad({Command2, Command1}));
    Koble(Command2, &QPushButton::clicked, &frm_DataEksport::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_DataEksport::Command1_Click);
}

void frm_DataEksport::Command2_Click()
{
    // Option4 has no test of its own: Merkinger2006 is what remains when the other four are
    // unchecked.
    const Dataeksport valg = Option1->isChecked()   ? Dataeksport::Merkinger2005
                             : Option3->isChecked() ? Dataeksport::Liste2005
                             : Option5->isChecked() ? Dataeksport::Liste2006
                             : Option2->isChecked() ? Dataeksport::Alle
                                                    : Dataeksport::Merkinger2006;
    Steg = 10;
    // Counted before the file dialog, so an export without rows ends without asking for a name.
    if (TellDataeksport(valg) == 0) {
        msg::MsgBox(T(QStringLiteral("Ingen poster å eksportere")), msg::vbInformation);
        return;
    }
    // Decides both the file filter and, further down, whether the question about sending is put.
    const bool tbe = ErTBEEksport(valg);
    const QString path = msg::SaveFileName(
        QString(), QString(), tbe ? QStringLiteral("*.TBE-filer (*.TBE)") : QStringLiteral("*.RES-filer (*.RES)"));
    if (path.isEmpty())
        return;
    Steg = 20;
    Dataeksportresultat r;
    {
        // The block ends the hourglass before VisUtfall or a message box can open.
        ui::Hourglass vent;
        r = SkrivDataeksport(valg, path);
    }
    if (!VisUtfall(r.jobb.utfall))
        return;
    msg::MsgBox(r.jobb.utfall.tekst, msg::vbInformation);
    if (!tbe)
        return;
    Steg = 30;
    // The sending gets the same path and the rows reported by the write, with a message box as
    // callback for questions of its own.
    if (msg::MsgBox(T(QStringLiteral("Skal merkingene sendes videre til sentralen og anses som rapportert?")),
                    msg::vbQuestion | msg::vbYesNo) == msg::vbYes)
        SendDataeksport(path, r.skrevet, [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); });
}

void frm_DataEksport::Command1_Click() { close(); }

}  // namespace tj
