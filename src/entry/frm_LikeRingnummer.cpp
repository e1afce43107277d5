/*
 * Shows the rows Postlinjer makes of rsMerkedata and turns the row picked into a record key, read
 * back out of the row's own text. Both ways of picking end in velg, which stores the key in
 * m_valgt and hides the window, while cancelling clears m_valgt first. VelgLikRingnummer runs the
 * window and passes the result on in two forms, the return value and ValgtVerdi.
 */
#include "entry/frm_LikeRingnummer.h"

#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/ui/Apnere.h"
#include "entry/LikeRingnummer.h"
#include "platform/msg/Dialogs.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_LikeRingnummer::frm_LikeRingnummer()
{
    setObjectName(QStringLiteral("frm_LikeRingnummer"));
    setWindowTitle(QStringLiteral("Like ringnummer"));
    Frame1 = new QGroupBox(QStringLiteral("Dobbeltklikk for å velge registrering "), this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    Command2 = new QPushButton(QStringLiteral("&Velg"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command3 = new QPushButton(QStringLiteral("&Detaljer"), this);
    Command3->hide();
    Navngi(
        {{Frame1, "Frame1"}, {List1, "List1"}, {Command2, "Command2"}, {Command1, "Command1"}, {Command3, "Command3"}});
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command3, Command2, Command1}));
    resize(460, 305);

    Koble(Command2, &QPushButton::clicked, &frm_LikeRingnummer::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_LikeRingnummer::Command1_Click);
    Koble(Command3, &QPushButton::clicked, &frm_LikeRingnummer::Command3_Click);
    Koble(List1, &QListWidget::itemDoubleClicked, &frm_LikeRingnummer::List1_DblClick);
}

void frm_LikeRingnummer::Form_Load()
{
    List1->clear();
    List1->addItems(Postlinjer(rsMerkedata, ValgtPostID));
    List1->setCurrentRow(-1);
}

void frm_LikeRingnummer::velg()
{
    const QListWidgetItem *i = List1->currentItem();
    bool ok = false;
    // Without a current row ok stays false, and a code that is not a number makes it false too;
    // both give nothing rather than key 0.
    const qint64 id = i ? KodeFraListetekst(i->text()).toLongLong(&ok) : 0;
    m_valgt = ok ? std::optional<qint64>(id) : std::nullopt;
    hide();
}

void frm_LikeRingnummer::Command2_Click()
{
    // A row can be current without being selected, for instance when the list has only received
    // the focus, so both are tested.
    if (!List1->currentItem() || !List1->currentItem()->isSelected()) {
        msg::MsgBox(T(QStringLiteral("Du må velge en registrering.")), msg::vbInformation);
        return;
    }
    velg();
}

void frm_LikeRingnummer::List1_DblClick() { velg(); }

// The records listed, from the line chosen (the first without one); the list stays open.
void frm_LikeRingnummer::Command3_Click()
{
    const auto &vis = Apnertabell().VisPoster;
    if (!vis || List1->count() == 0)
        return;
    QList<qint64> ider;
    // Each row adds one key, even a 0 for a code that is not a number, so positions in ider equal
    // row numbers and the start row passed below points at the right record.
    for (int i = 0; i < List1->count(); ++i)
        ider << KodeFraListetekst(List1->item(i)->text()).toLongLong();
    const QListWidgetItem *valgt = List1->currentItem();
    vis(this, ider, valgt && valgt->isSelected() ? List1->row(valgt) : 0);
}

void frm_LikeRingnummer::Command1_Click()
{
    m_valgt.reset();
    hide();
}

void frm_LikeRingnummer::reject() { Command1_Click(); }

std::optional<qint64> VelgLikRingnummer()
{
    const std::optional<qint64> id = VisVelger<frm_LikeRingnummer>();
    // A pick of 512 leaves "[512]" here; a cancelled list empties the text, so no earlier pick
    // remains in it.
    ValgtVerdi = id ? QLatin1Char('[') + QString::number(*id) + QLatin1Char(']') : QString();
    return id;
}

}  // namespace tj
