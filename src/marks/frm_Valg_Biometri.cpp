/*
 * Builds a dialog with one tick box per fixed biometric variable and three free-text rows, fills
 * it from LesBiometrivalg when the form loads and hands the whole choice to LagreBiometrivalg on
 * OK. The widgets sit in lists whose index is also the index in the stored choice, so the order in
 * which the constructor appends them matters. Cancel and reject() share one handler, which closes
 * the dialog without saving.
 */
#include "marks/frm_Valg_Biometri.h"

#include "marks/Biometri.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Valg_Biometri::frm_Valg_Biometri()
{
    setObjectName(QStringLiteral("frm_Valg_Biometri"));
    setWindowTitle(QStringLiteral("Biometri"));
    Frame1 = new QGroupBox(QStringLiteral("Biometriske mål som skal registreres"), this);
    auto *g = new QGridLayout(Frame1);
    // Entry i of this list, grid row i, Check1[i] and valg.faste[i] belong together; reordering
    // one of them alone would store ticks under the wrong variable.
    const auto &faste = FasteBiometrivariabler();
    for (int i = 0; i < int(faste.size()); ++i) {
        auto *c = new QCheckBox(Frame1);
        auto *l = new QLabel(faste[i], Frame1);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        g->addWidget(c, i, 0);
        g->addWidget(l, i, 1);
        Check1 << c;
        Label2 << l;
    }
    for (int i = 0; i < 3; ++i) {
        auto *c = new QCheckBox(Frame1);
        auto *t = new QLineEdit(Frame1);
        c->setObjectName(QStringLiteral("Check2_%1").arg(i));
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Ticked by the text alone.
        c->setAttribute(Qt::WA_TransparentForMouseEvents);
        c->setFocusPolicy(Qt::NoFocus);
        // The free rows continue below the fixed ones: with eleven fixed variables they take grid
        // rows 11 to 13.
        g->addWidget(c, int(faste.size()) + i, 0);
        g->addWidget(t, int(faste.size()) + i, 1);
        Check2 << c;
        Text1 << t;
        // Connected before Form_Load fills the boxes, so loading a stored text sets its tick too.
        // The index is captured by value because the loop variable is gone when the signal fires.
        Koble(t, &QLineEdit::textChanged, [this, i] { Text1_Change(i); });
    }
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"}, {Command1, "Command1"}, {Command2, "Command2"}});
    // Buttons in a QDialog are autodefault unless told otherwise, and Enter in a text field could
    // then press one.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command1, Command2}));

    Koble(Command1, &QPushButton::clicked, &frm_Valg_Biometri::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Valg_Biometri::Command2_Click);
}

void frm_Valg_Biometri::Form_Load()
{
    const Biometrivalg valg = LesBiometrivalg();
    for (int i = 0; i < Check1.size(); ++i)
        Check1[i]->setChecked(valg.faste[i]);
    // No tick is set here: a changed text fires textChanged, and a box that stays empty keeps the
    // unticked state it was created with.
    for (int i = 0; i < 3; ++i)
        Text1[i]->setText(valg.frie[i]);
}

// Blanks count as empty, so a box holding just spaces stays unticked.
void frm_Valg_Biometri::Text1_Change(int i) { Check2[i]->setChecked(!Text1[i]->text().trimmed().isEmpty()); }

void frm_Valg_Biometri::Command1_Click()
{
    Biometrivalg valg;
    for (int i = 0; i < Check1.size(); ++i)
        valg.faste[i] = Check1[i]->isChecked();
    // The text goes on as typed, untrimmed; Check2 merely mirrors it and is not read.
    for (int i = 0; i < 3; ++i)
        valg.frie[i] = Text1[i]->text();
    LagreBiometrivalg(valg);
    accept();
}

// The base class is named because reject() is overridden to call this method; an unqualified call
// would recurse without end.
void frm_Valg_Biometri::Command2_Click() { QDialog::reject(); }

void frm_Valg_Biometri::reject() { Command2_Click(); }

}  // namespace tj
