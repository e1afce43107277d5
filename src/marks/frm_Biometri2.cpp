/*
 * Lets the user tick biometric variables and give each ticked one an order number, and keeps the
 * result in a file. The numbers live only as the texts of the Command3 buttons, which visNummer
 * writes and nummer reads, an empty text standing for 0. Check_Click keeps a button enabled
 * exactly while its box is ticked, and Command1_Click relies on that when it looks for missing
 * numbers. Nothing reaches the file before that check has passed for every variable.
 */
#include "marks/frm_Biometri2.h"

#include "common/Oversett.h"
#include "marks/Biometri.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Biometri2::frm_Biometri2()
{
    setObjectName(QStringLiteral("frm_Biometri2"));
    setWindowTitle(QStringLiteral("Biometri"));
    Frame1 = new QGroupBox(QStringLiteral("Oppgi biometriske mål som skal brukes"), this);
    auto *g = new QGridLayout(Frame1);
    const auto &variabler = Biometrilistevariabler();
    for (int i = 0; i < int(variabler.size()); ++i) {
        auto *c = new QCheckBox(variabler[i], Frame1);
        auto *b = new QPushButton(Frame1);
        c->setObjectName(QStringLiteral("Check_%1").arg(i));
        b->setObjectName(QStringLiteral("Command3_%1").arg(i));
        b->setFixedWidth(36);
        b->setAutoDefault(false);
        // Two blocks of 11 rows, each with a column for the box and one for its button: variable
        // 13 lands in row 2, columns 2 and 3.
        g->addWidget(c, i % 11, 2 * (i / 11));
        g->addWidget(b, i % 11, 2 * (i / 11) + 1);
        Check << c;
        Command3 << b;
        // The clicked signal comes from the user only; setChecked does not send it, so code that
        // ticks a box must call Check_Click itself.
        Koble(c, &QCheckBox::clicked, [this, i] { Check_Click(i); });
        Koble(b, &QPushButton::clicked, [this, i] { Command3_Click(i); });
    }
    Command4 = new QPushButton(QStringLiteral("Reset"), this);
    Command1 = new QPushButton(QStringLiteral("&Lagre"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"}, {Command4, "Command4"}, {Command1, "Command1"}, {Command2, "Command2"}});
    for (QPushButton *b : {Command4, Command1, Command2})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    auto *knapper = Knapperad({Command1, Command2});
    knapper->insertWidget(0, Command4);
    l->addLayout(knapper);

    Koble(Command4, &QPushButton::clicked, &frm_Biometri2::Command4_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Biometri2::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Biometri2::Command2_Click);
}

void frm_Biometri2::Form_Load()
{
    const Biometriliste liste = LesBiometryfil();
    for (int i = 0; i < Check.size(); ++i) {
        Check[i]->setChecked(liste[i] > 0);
        // Called by hand to enable and colour the button, since setChecked above does not lead
        // there.
        Check_Click(i);
        visNummer(i, liste[i]);
    }
}

void frm_Biometri2::visNummer(int i, int nummer)
{
    Command3[i]->setText(nummer > 0 ? QString::number(nummer) : QString());
}

// An empty text gives 0, so this undoes what visNummer writes.
int frm_Biometri2::nummer(int i) const { return Command3[i]->text().toInt(); }

// Unticking also drops the number. The other numbers stay as they are, which may leave a gap in
// the order.
void frm_Biometri2::Check_Click(int i)
{
    const bool valgt = Check[i]->isChecked();
    Command3[i]->setEnabled(valgt);
    ui::setStateColour(Command3[i], valgt ? ui::State::Open : ui::State::Normal);
    if (!valgt)
        visNummer(i, 0);
}

// Gives the variable the number after the highest in use: with 1 and 3 taken it becomes 4, and the
// gap at 2 is not filled. A variable that already has a number keeps it.
void frm_Biometri2::Command3_Click(int i)
{
    if (nummer(i) > 0 || !Check[i]->isChecked())
        return;
    int hoyest = 0;
    for (int k = 0; k < Command3.size(); ++k)
        hoyest = std::max(hoyest, nummer(k));
    visNummer(i, hoyest + 1);
}

// Clears the numbers but not the ticks, so the next button clicked starts again from 1.
void frm_Biometri2::Command4_Click()
{
    for (int i = 0; i < Command3.size(); ++i)
        visNummer(i, 0);
}

void frm_Biometri2::Command1_Click()
{
    // Starts at zero throughout, so variables that are not ticked are stored as not chosen.
    Biometriliste liste{};
    for (int i = 0; i < Check.size(); ++i) {
        // An enabled button without a number is a ticked variable with no place in the order. The
        // return here comes before the save, so the file keeps its old content.
        if (Command3[i]->isEnabled() && nummer(i) <= 0) {
            msg::MsgBox(T(QStringLiteral("Angi en rekkefølge på alle valgte variabler. Trykk på alle de grønne boksene "
                                         "for å angi en nummerrekkefølge.")),
                        msg::vbInformation);
            return;
        }
        if (Check[i]->isChecked())
            liste[i] = nummer(i);
    }
    LagreBiometryfil(liste);
    msg::MsgBox(T(QStringLiteral("Innstillingene er lagret")), msg::vbInformation);
    accept();
}

// Closes without saving; ticks and numbers changed in the dialog are dropped.
void frm_Biometri2::Command2_Click() { QDialog::reject(); }

}  // namespace tj
