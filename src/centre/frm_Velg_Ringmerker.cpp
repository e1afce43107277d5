/*
 * Lists the profile's licences and hands the chosen line over in the shared ValgtVerdi. The
 * constructor reads the list, so the opener has nothing to fill in. Each way out sets ValgtVerdi
 * first and then calls Lukk, which unloads the window; the answer must therefore be taken from
 * ValgtVerdi and not from the widgets.
 */
#include "centre/frm_Velg_Ringmerker.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "platform/db/Recordset.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "common/ui/OversettSkjema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Velg_Ringmerker::frm_Velg_Ringmerker()
{
    setObjectName(QStringLiteral("frm_Velg_Ringmerker"));
    setWindowTitle(QStringLiteral("Velg ringmerker"));
    Label1 = new QLabel(QStringLiteral("Velg ringmerker:"), this);
    List1 = new QListWidget(this);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    const std::initializer_list<std::pair<QWidget *, const char *>> navn{
        {Label1, "Label1"}, {List1, "List1"}, {Command2, "Command2"}, {Command1, "Command1"}};
    for (const auto &[w, n] : navn)
        w->setObjectName(QLatin1String(n));
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(Command2);
    knapper->addWidget(Command1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(List1, 1);
    l->addLayout(knapper);
    resize(360, 300);

    connect(Command2, &QPushButton::clicked, this, &frm_Velg_Ringmerker::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_Velg_Ringmerker::Command1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frm_Velg_Ringmerker::List1_DblClick);

    // A null code has a null length, which is not greater than 0, so the condition drops null
    // codes as well as empty ones.
    db::Recordset rs(cnProfil,
                     QStringLiteral("Select lisenskode from Profiltabell where len(lisenskode) > 0 order by ID_Nummer"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        List1->addItem(LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']'));
    }
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_Velg_Ringmerker::Command2_Click()
{
    const QList<QListWidgetItem *> valgt = List1->selectedItems();
    if (valgt.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må velge en merker")), msg::vbInformation);
        return;
    }
    // The whole line is passed on, for example a name followed by " [123]", so a reader that wants
    // the code must take it out of the brackets.
    ValgtVerdi = valgt.first()->text();
    Lukk();
}

void frm_Velg_Ringmerker::List1_DblClick()
{
    // The current item can be null, and then the window simply stays open without a message.
    if (QListWidgetItem *i = List1->currentItem()) {
        ValgtVerdi = i->text();
        Lukk();
    }
}

void frm_Velg_Ringmerker::Command1_Click()
{
    // Emptied so that a value left from an earlier choice is not taken for this one.
    ValgtVerdi.clear();
    Lukk();
}

void frm_Velg_Ringmerker::reject() { Command1_Click(); }

void frm_Velg_Ringmerker::Lukk()
{
    // Called as the last step of a handler, since no member may be touched once the form has been
    // unloaded.
    hide();
    ui::Forms::unload<frm_Velg_Ringmerker>();
}

}  // namespace tj
