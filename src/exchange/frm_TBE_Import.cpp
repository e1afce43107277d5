/*
 * Asks which of three kinds of line to import and returns the choice as a Gamlevalg.
 * VelgGamleImportgrupper creates the window with the previous choice, shows it and fetches the
 * result. Command1_Click delivers a choice through Velg only when at least one kind is ticked,
 * while Command2_Click goes through Avbryt.
 */
#include "exchange/frm_TBE_Import.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_TBE_Import::frm_TBE_Import(const Gamlevalg &forrige)
{
    setObjectName(QStringLiteral("frm_TBE_Import"));
    setWindowTitle(QStringLiteral("Import av FDT-filer"));
    Frame1 = new QGroupBox(QStringLiteral("Import av:"), this);
    auto *bokser = new QVBoxLayout(Frame1);
    // The two arrays run in parallel, and their order fixes the indexes of Check1: 0 merkinger, 1
    // kontroller, 2 gjenfunn. A change here must be matched in Command1_Click.
    const bool valgt[] = {forrige.merkinger, forrige.kontroller, forrige.gjenfunn};
    const char *tekster[] = {"Merkinger", "Kontroller", "Gjenfunn"};
    for (int i = 0; i < 3; ++i) {
        auto *c = new QCheckBox(QLatin1String(tekster[i]), Frame1);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        c->setChecked(valgt[i]);
        bokser->addWidget(c);
        Check1 << c;
    }
    Check2 = new QCheckBox(QStringLiteral("Sjekk for duplikater"), this);
    Check3 = new QCheckBox(QStringLiteral("Oppdater endrede poster"), this);
    Check3->setVisible(false);
    Command1 = new QPushButton(QStringLiteral("&Importer fra fil"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi(
        {{Frame1, "Frame1"}, {Check2, "Check2"}, {Check3, "Check3"}, {Command1, "Command1"}, {Command2, "Command2"}});
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addWidget(Check2);
    l->addWidget(Check3);
    l->addLayout(Knapperad({Command1, Command2}));

    Koble(Command1, &QPushButton::clicked, &frm_TBE_Import::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_TBE_Import::Command2_Click);
}

void frm_TBE_Import::Form_Load()
{
    // Ticked and greyed out: the user can see that duplicates are checked for but cannot turn it
    // off.
    Check2->setChecked(true);
    Check2->setEnabled(false);
    Check3->setChecked(erSentralen());
    setWindowTitle(T(QStringLiteral("Import av FDT-filer")));
}

void frm_TBE_Import::Command1_Click()
{
    // With no kind ticked the window stays open after the message, so the user can correct the
    // choice.
    if (!Check1[0]->isChecked() && !Check1[1]->isChecked() && !Check1[2]->isChecked()) {
        msg::MsgBox(T(QStringLiteral("Du må velge minst en av importgruppene")), msg::vbInformation);
        return;
    }
    // The values are given by position, so they depend on the field order of Gamlevalg as well as
    // on the order of Check1.
    Velg(Gamlevalg{Check1[0]->isChecked(), Check1[1]->isChecked(), Check1[2]->isChecked()});
}

void frm_TBE_Import::Command2_Click() { Avbryt(); }

std::optional<Gamlevalg> VelgGamleImportgrupper(const Gamlevalg &forrige)
{
    // The window is local to this call, so its answer must be fetched after Vis and before the
    // function returns.
    frm_TBE_Import d(forrige);
    d.Vis();
    return d.Valgt();
}

}  // namespace tj
