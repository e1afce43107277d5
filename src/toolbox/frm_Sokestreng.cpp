/*
 * Builds a window with a search text, two radio buttons and two lists side by side, with arrow
 * buttons between the lists. The constructor makes the controls, lays them out and connects them
 * to two slots. One slot appends an entry to the right-hand list from the current row of the
 * left-hand one, and the other closes the window.
 */
#include "toolbox/frm_Sokestreng.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

frm_Sokestreng::frm_Sokestreng(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Søkestreng"));
    setWindowTitle(QStringLiteral("Form2"));
    Label1 = new QLabel(QStringLiteral("Søk del av tekststreng:"), this);
    Text1 = new QLineEdit(QStringLiteral("Text1"), this);
    Option1 = new QRadioButton(QStringLiteral("like"), this);
    Option2 = new QRadioButton(QStringLiteral("ulike"), this);
    Frame1 = new QGroupBox(QStringLiteral("Registrerte verdier"), this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    Frame2 = new QGroupBox(QStringLiteral("Søkeverdier"), this);
    List2 = new QListWidget(Frame2);
    (new QVBoxLayout(Frame2))->addWidget(List2);
    Command1 = new QPushButton(QStringLiteral("-->"), this);
    Command2 = new QPushButton(QStringLiteral("<--"), this);
    Command4 = new QPushButton(QStringLiteral("OK"), this);
    Command3 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Label1, "Label1"},
            {Text1, "Text1"},
            {Option1, "Option1"},
            {Option2, "Option2"},
            {Frame1, "Frame1"},
            {List1, "List1"},
            {Frame2, "Frame2"},
            {List2, "List2"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"},
            {Command4, "Command4"}});

    auto *v = new QVBoxLayout(this);
    auto *sok = new QHBoxLayout;
    sok->addWidget(Label1);
    sok->addWidget(Text1);
    sok->addWidget(Option1);
    sok->addWidget(Option2);
    v->addLayout(sok);
    auto *lister = new QHBoxLayout;
    lister->addWidget(Frame1);
    auto *piler = new QVBoxLayout;
    // The stretches above and below hold the two arrows together at mid-height between the lists.
    piler->addStretch();
    piler->addWidget(Command1);
    piler->addWidget(Command2);
    piler->addStretch();
    lister->addLayout(piler);
    lister->addWidget(Frame2);
    v->addLayout(lister);
    v->addLayout(Knapperad({Command4, Command3}));

    Koble(Command1, &QPushButton::clicked, &frm_Sokestreng::Command1_Click);
    // A double click makes its row current before the signal comes, so the slot can read
    // currentRow() whether the list or the arrow button called it.
    Koble(List1, &QListWidget::itemDoubleClicked, &frm_Sokestreng::Command1_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Sokestreng::Command3_Click);
}

void frm_Sokestreng::Command1_Click()
{
    // currentRow() is -1 while no row is current, and the arrow then adds nothing. Pressing it
    // twice on one row gives two equal entries, as duplicates are not looked for.
    if (List1->currentRow() >= 0)
        List2->addItem(QString::number(List1->currentRow()));
}

void frm_Sokestreng::Command3_Click() { close(); }

}  // namespace tj
