/*
 * Shows a static list of message lines in a modal window and can print it. Callers fill the list
 * first and then call VisHvisFeil, which makes the window only when there is a line; showEvent
 * copies the lines into the widget. The "Lukk" button and the close event both empty the list, so
 * those lines do not turn up at the next showing.
 */
#include "app/frm_Feilmeldinger.h"

#include "common/Oversett.h"
#include "reports/SkrivListe.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "common/ui/OversettSkjema.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Feilmeldinger::frm_Feilmeldinger()
{
    setObjectName(QStringLiteral("frm_Feilmeldinger"));
    setWindowTitle(QStringLiteral("Feilmeldinger"));
    List1 = new QListWidget(this);
    Command1 = new QPushButton(QStringLiteral("&Skriv ut"), this);
    Command2 = new QPushButton(QStringLiteral("&Lukk"), this);
    auto *l = new QVBoxLayout(this);
    l->addWidget(List1, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(Command1);
    b->addWidget(Command2);
    l->addLayout(b);
    resize(560, 320);
    connect(Command1, &QPushButton::clicked, this, &frm_Feilmeldinger::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_Feilmeldinger::Command2_Click);
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

QStringList &frm_Feilmeldinger::Linjer()
{
    // Made at the first call and kept until the program ends; the reference lets LeggTil and Tom
    // change the one list.
    static QStringList lines;
    return lines;
}

bool frm_Feilmeldinger::VisHvisFeil()
{
    if (Linjer().isEmpty())
        return false;
    ui::Forms::get<frm_Feilmeldinger>()->exec();
    return true;
}

void frm_Feilmeldinger::showEvent(QShowEvent *e)
{
    // Cleared first, since a window shown again would otherwise hold its lines twice.
    List1->clear();
    List1->addItems(Linjer());
    QDialog::showEvent(e);
}

void frm_Feilmeldinger::Command1_Click()
{
    // The list printer reports printer failures itself.
    SkrivListeTilSkriver(T(QStringLiteral("Rapporterte feilmeldinger ved innlegging av merkedata")), Linjer());
}

void frm_Feilmeldinger::Command2_Click()
{
    // The lines go with the window: the next showing starts empty.
    Tom();
    ui::Forms::unload<frm_Feilmeldinger>();
}

void frm_Feilmeldinger::closeEvent(QCloseEvent *e)
{
    Tom();
    QDialog::closeEvent(e);
    ui::Forms::unload<frm_Feilmeldinger>();
}

}  // namespace tj
