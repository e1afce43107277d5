/*
 * Offers three fixed codes as buttons, where one click is the whole answer and no OK is needed.
 * Each code button hands its code to Velg, the fourth calls Avbryt, and VelgNasjonalInstitusjon
 * shows the window and returns the result.
 */
#include "common/frm_Institusjon.h"

#include "common/Globals.h"
#include "platform/ui/Forms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Institusjon::frm_Institusjon()
{
    setObjectName(QStringLiteral("frm_Institusjon"));
    setWindowTitle(QStringLiteral("Institusjon"));
    Frame1 = new QGroupBox(QStringLiteral("Angi institusjon"), this);
    Command1 = new QPushButton(QStringLiteral("ZAN"), Frame1);
    Command2 = new QPushButton(QStringLiteral("ZAB"), Frame1);
    Command3 = new QPushButton(QStringLiteral("ZAC"), Frame1);
    auto *koder = new QHBoxLayout(Frame1);
    for (QPushButton *b : {Command1, Command2, Command3})
        koder->addWidget(b);
    Command4 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"},
            {Command4, "Command4"}});
    // Otherwise the dialog could make a code button its default, and Enter would pick a scheme the
    // user never clicked.
    for (QPushButton *b : {Command1, Command2, Command3, Command4})
        b->setAutoDefault(false);
    // Cancel stands outside the frame, apart from the buttons that give an answer.
    auto *knapper = Knapperad({Command4});
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(knapper);

    Koble(Command1, &QPushButton::clicked, &frm_Institusjon::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Institusjon::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Institusjon::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Institusjon::Command4_Click);
}

// The codes themselves, not the captions: a translation must not change what is returned.
void frm_Institusjon::Command1_Click() { Velg(QStringLiteral("ZAN")); }
void frm_Institusjon::Command2_Click() { Velg(QStringLiteral("ZAB")); }
void frm_Institusjon::Command3_Click() { Velg(QStringLiteral("ZAC")); }

// Goes through Avbryt and not Velg, so the caller gets an empty optional and not an empty code.
void frm_Institusjon::Command4_Click() { Avbryt(); }

std::optional<QString> VelgNasjonalInstitusjon() { return VisVelger<frm_Institusjon>(); }

}  // namespace tj
