/*
 * Lets the user pick one of three codes or cancel, and leaves the answer where the caller reads
 * it. The three code buttons go through Velg(), which fills Text1 and sets Avbrutt to 0;
 * Command4_Click and reject() set Avbrutt to -1 and leave Text1 alone. Both ways only hide the
 * dialog, so Text1 can still be read afterwards. Read Avbrutt first: after a cancel Text1 may hold
 * the code of an earlier choice.
 */
#include "centre/frm_Institusjon.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/ui/OversettSkjema.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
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
    Text1 = new QLineEdit(this);
    Text1->hide();
    const std::initializer_list<std::pair<QWidget *, const char *>> navn{
        {Frame1, "Frame1"},     {Command1, "Command1"}, {Command2, "Command2"},
        {Command3, "Command3"}, {Command4, "Command4"}, {Text1, "Text1"}};
    for (const auto &[w, n] : navn)
        w->setObjectName(QLatin1String(n));
    // Enter must not press a button by default and so choose a code unasked.
    for (QPushButton *b : {Command1, Command2, Command3, Command4})
        b->setAutoDefault(false);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(Command4);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(knapper);

    connect(Command1, &QPushButton::clicked, this, &frm_Institusjon::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_Institusjon::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frm_Institusjon::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_Institusjon::Command4_Click);

    // Comes last, when the captions to be translated are in place.
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

// The codes themselves, not the captions: a translation must not change what is returned.
void frm_Institusjon::Command1_Click() { Velg(QStringLiteral("ZAN")); }
void frm_Institusjon::Command2_Click() { Velg(QStringLiteral("ZAB")); }
void frm_Institusjon::Command3_Click() { Velg(QStringLiteral("ZAC")); }

void frm_Institusjon::Velg(const QString &kode)
{
    // hide() sets no dialog result, so Avbrutt is what tells a choice from a cancel.
    Text1->setText(kode);
    Avbrutt = 0;
    hide();
}

void frm_Institusjon::Command4_Click()
{
    Avbrutt = -1;
    hide();
}

void frm_Institusjon::reject() { Command4_Click(); }

}  // namespace tj
