/*
 * Asks for a scheme and a ring number and shows the answer in a message box. Form_Load fills the
 * scheme list; the search button and Enter in the text field both end in Command2_Click, which
 * hands the two texts as they stand to SokRingnummer and shows the text it returns. The form keeps
 * no result and stays open for another search until Command1_Click closes it.
 */
#include "rings/frm_SokRingnummer.h"

#include "platform/msg/Dialogs.h"
#include "rings/Ringbeholdning.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_SokRingnummer::frm_SokRingnummer(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_SokRingnummer"));
    setWindowTitle(QStringLiteral("Søk etter ringnummer"));
    Combo1 = new QComboBox(this);
    Text1 = new QLineEdit(this);
    Command2 = new QPushButton(QStringLiteral("&Søk"), this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    // Without autoDefault a dialog button does not take Enter, so Enter in Text1 starts the search
    // once, through returnPressed alone.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    Navngi({{Combo1, "Combo1"}, {Text1, "Text1"}, {Command2, "Command2"}, {Command1, "Command1"}});
    auto *felt = new QHBoxLayout;
    felt->addWidget(Combo1);
    felt->addWidget(Text1, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(felt);
    l->addLayout(Knapperad({Command2, Command1}));
    Koble(Command2, &QPushButton::clicked, &frm_SokRingnummer::Command2_Click);
    Koble(Text1, &QLineEdit::returnPressed, &frm_SokRingnummer::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_SokRingnummer::Command1_Click);
}

void frm_SokRingnummer::Form_Load()
{
    Combo1->addItems(Sokeordninger());
    Combo1->setCurrentIndex(0);
}

void frm_SokRingnummer::Command2_Click()
{
    msg::MsgBox(SokRingnummer(Combo1->currentText(), Text1->text()), msg::vbInformation);
}

void frm_SokRingnummer::Command1_Click() { close(); }

}  // namespace tj
