#include "rings/frm_RingDetaljer.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/ui/Forms.h"
#include "common/ui/OversettSkjema.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_RingDetaljer::frm_RingDetaljer()
{
    setObjectName(QStringLiteral("frm_RingDetaljer"));
    setWindowTitle(QStringLiteral("Ringspesifikasjon"));
    Frame1 = new QGroupBox(this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    Command1 = new QPushButton(QStringLiteral("Avslutt"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(Command1);
    l->addLayout(b);
    resize(640, 300);
    connect(Command1, &QPushButton::clicked, this, &frm_RingDetaljer::Command1_Click);
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_RingDetaljer::Command1_Click() { ui::Forms::unload<frm_RingDetaljer>(); }

void frm_RingDetaljer::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    ui::Forms::unload<frm_RingDetaljer>();
}

}  // namespace tj
