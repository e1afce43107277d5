/*
 * Lets the user search the old data files for one ring number and shows the lines found. The
 * constructor builds and wires the window, and Form_Load fills the institution choices. A search
 * turns the radio buttons into a file selection, hands it to SokIGamleFiler with the two search
 * terms, and spreads the hits over the list and the four value labels. Both are emptied before
 * each refill, so they show the latest search.
 */
#include "exchange/frm_SokEtterRingnummer.h"

#include "common/ui/VisUtfall.h"
#include "exchange/Gamlesok.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

frm_SokEtterRingnummer::frm_SokEtterRingnummer()
{
    // Qt's moc takes an ASCII class name; the window keeps its own name.
    setObjectName(QStringLiteral("frm_SøkEtterRingnummer"));
    setWindowTitle(QStringLiteral("Søk i gamle MDT, FDT og RDT-filer"));
    Combo1 = new QComboBox(this);
    Text1 = new QLineEdit(this);
    Frame1 = new QGroupBox(QStringLiteral("Filer"), this);
    Option1 = new QRadioButton(QStringLiteral("Kun merkefiler"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Kun gjenfunn- og kontrollfiler"), Frame1);
    Option3 = new QRadioButton(QStringLiteral("Alle filer"), Frame1);
    // One option is ticked from the start, so Command1_Click has a choice to read even if the user
    // touches none of them.
    Option3->setChecked(true);
    auto *valg = new QVBoxLayout(Frame1);
    for (QRadioButton *o : {Option1, Option2, Option3})
        valg->addWidget(o);
    List1 = new QListWidget(this);
    // A fixed-width face keeps the character positions of the lines below one another.
    List1->setFont(QFont(QStringLiteral("Courier New")));
    // The position in Verdier gives the meaning: 0 Postart, 1 Institusjon, 2 Ringnummer, 3 Art.
    // The captions further down and Command1_Click rely on the same order.
    for (int i = 0; i < 4; ++i)
        Verdier << new QLabel(this);
    Command1 = new QPushButton(QStringLiteral("&Søk"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Combo1, "Combo1"},
            {Text1, "Text1"},
            {Frame1, "Frame1"},
            {Option1, "Option1"},
            {Option2, "Option2"},
            {Option3, "Option3"},
            {List1, "List1"},
            {Verdier[0], "Label5"},
            {Verdier[1], "Label6"},
            {Verdier[2], "Label7"},
            {Verdier[3], "Label8"},
            {Command1, "Command1"},
            {Command2, "Command2"}});
    // A focused auto-default button would take over the Enter key in a dialog; with this off,
    // Enter stays with Command1.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    Command1->setDefault(true);

    auto *sok = new QFormLayout;
    sok->addRow(new QLabel(QStringLiteral("Institusjon"), this), Combo1);
    sok->addRow(new QLabel(QStringLiteral("Ringnummer"), this), Text1);
    auto *felt = new QFormLayout;
    const char *navn[] = {"Postart", "Institusjon", "Ringnummer", "Art"};
    for (int i = 0; i < 4; ++i)
        felt->addRow(new QLabel(QString::fromUtf8(navn[i]), this), Verdier[i]);
    auto *g = new QGridLayout(this);
    g->addLayout(sok, 0, 0);
    g->addWidget(Frame1, 0, 1);
    g->addWidget(List1, 1, 0, 1, 2);
    g->addLayout(felt, 2, 0, 1, 2);
    g->addLayout(Knapperad({Command1, Command2}), 3, 0, 1, 2);
    resize(620, 420);

    Koble(Command1, &QPushButton::clicked, &frm_SokEtterRingnummer::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_SokEtterRingnummer::Command2_Click);
}

void frm_SokEtterRingnummer::Form_Load()
{
    Combo1->addItems({QStringLiteral("*"), QStringLiteral("ZAN"), QStringLiteral("ZAB"), QStringLiteral("ZAC")});
    Combo1->setCurrentIndex(0);
}

void frm_SokEtterRingnummer::Command1_Click()
{
    Steg = 10;
    // Only the first two options are tested; anything else counts as all files.
    const Gamlefilvalg valg = Option1->isChecked()   ? Gamlefilvalg::Merkefiler
                              : Option2->isChecked() ? Gamlefilvalg::Gjenfunnsfiler
                                                     : Gamlefilvalg::Alle;
    // Declared outside the inner block so that the result outlives the hourglass, which covers the
    // file search alone.
    Gamlesokresultat r;
    {
        ui::Hourglass timeglass;
        r = SokIGamleFiler(Gamlefilmapper(valg), Combo1->currentText(), Text1->text());
    }
    Steg = 20;
    List1->clear();
    for (QLabel *l : std::as_const(Verdier))
        l->clear();
    // Every hit adds a row but overwrites the labels: after three hits the list has three rows and
    // the labels hold the third. Without hits both stay empty.
    for (const Gammeltreff &t : std::as_const(r.treff)) {
        List1->addItem(t.linje);
        Verdier[0]->setText(t.postart);
        Verdier[1]->setText(t.institusjon);
        Verdier[2]->setText(t.ring);
        Verdier[3]->setText(t.art);
    }
    VisUtfall(r.utfall);
}

void frm_SokEtterRingnummer::Command2_Click() { close(); }

}  // namespace tj
