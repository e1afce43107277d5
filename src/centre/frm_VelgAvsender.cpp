#include "centre/frm_VelgAvsender.h"

#include "centre/Valg.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_VelgAvsender::frm_VelgAvsender()
{
    setObjectName(QStringLiteral("frm_VelgAvsender"));
    setWindowTitle(QStringLiteral("Velg avsender"));
    List1 = new QListWidget(this);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command3 = new QPushButton(QStringLiteral("A&nnen merker"), this);
    Text1 = new QLineEdit(this);
    Text1->hide();
    const std::initializer_list<std::pair<QWidget *, const char *>> navn{
        {List1, "List1"}, {Command2, "Command2"}, {Command1, "Command1"}, {Command3, "Command3"}, {Text1, "Text1"}};
    for (const auto &[w, n] : navn)
        w->setObjectName(QLatin1String(n));
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(Command3);
    knapper->addStretch();
    knapper->addWidget(Command2);
    knapper->addWidget(Command1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(List1, 1);
    l->addLayout(knapper);
    resize(380, 300);

    connect(Command2, &QPushButton::clicked, this, &frm_VelgAvsender::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_VelgAvsender::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &frm_VelgAvsender::Command3_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frm_VelgAvsender::List1_DblClick);

    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_VelgAvsender::Command2_Click()
{
    const QList<QListWidgetItem *> valgt = List1->selectedItems();
    if (valgt.isEmpty()) {
        ui::MsgBox(T(QStringLiteral("Du må velge en avsender")), ui::vbInformation);
        return;
    }
    Text1->setText(KodeFraListetekst(valgt.first()->text()));
    Avbrutt = 0;
    hide();
}

void frm_VelgAvsender::List1_DblClick() { Command2_Click(); }

void frm_VelgAvsender::Command1_Click()
{
    Text1->clear();
    Avbrutt = -1;
    hide();
}

void frm_VelgAvsender::Command3_Click()
{
    const QString kode = VelgRingmerker();
    Text1->setText(kode);
    if (!kode.isEmpty())
        hide();
}

void frm_VelgAvsender::reject() { Command1_Click(); }

}  // namespace tj
