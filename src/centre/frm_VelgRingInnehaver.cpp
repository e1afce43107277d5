/*
 * Asks for one licence and leaves the answer in two places: the selected row of List1 and the
 * shared Avbrutt, 0 for OK and -1 for cancel. The constructor leaves the list empty, so it must be
 * filled before the window is shown. Both ways out only hide the window, which keeps the selection
 * readable afterwards.
 */
#include "centre/frm_VelgRingInnehaver.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "common/ui/OversettSkjema.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_VelgRingInnehaver::frm_VelgRingInnehaver()
{
    setObjectName(QStringLiteral("frm_VelgRingInnehaver"));
    setWindowTitle(QStringLiteral("Velg lisens"));
    Frame1 = new QGroupBox(QStringLiteral("Ringinnehaver"), this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    const std::initializer_list<std::pair<QWidget *, const char *>> navn{
        {Frame1, "Frame1"}, {List1, "List1"}, {Command2, "Command2"}, {Command1, "Command1"}};
    for (const auto &[w, n] : navn)
        w->setObjectName(QLatin1String(n));
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(Command2);
    knapper->addWidget(Command1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1, 1);
    l->addLayout(knapper);
    resize(360, 300);

    connect(Command2, &QPushButton::clicked, this, &frm_VelgRingInnehaver::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_VelgRingInnehaver::Command1_Click);

    // The literals are Norwegian, so only another language needs this pass; it comes after all the
    // widgets have been made and named.
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_VelgRingInnehaver::Command2_Click()
{
    if (List1->selectedItems().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må velge en lisens!")), msg::vbInformation);
        return;
    }
    Avbrutt = 0;
    hide();
}

void frm_VelgRingInnehaver::Command1_Click()
{
    // The selection is not cleared here, so a selected row alone does not mean OK; Avbrutt must be
    // read first.
    Avbrutt = -1;
    hide();
}

// Without this override Esc would hide the window with Avbrutt still holding its earlier value.
void frm_VelgRingInnehaver::reject() { Command1_Click(); }

}  // namespace tj
