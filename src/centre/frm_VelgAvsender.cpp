/*
 * Asks for a sender in a dialog and builds a file name from a time stamp and the sender's licence
 * code. VelgAvsenderkode fills the list from the profile, runs the dialog and then reads the
 * hidden Text1, which is the only channel for the answer. The handlers hide the window instead of
 * destroying it, so Text1 can still be read once exec() has returned. An empty code stands for no
 * choice and gives an empty name.
 */
#include "centre/frm_VelgAvsender.h"

#include "centre/frm_FinnRingmerker.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "common/Kodetekst.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Forms.h"
#include "common/ui/OversettSkjema.h"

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
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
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
        msg::MsgBox(T(QStringLiteral("Du må velge en avsender")), msg::vbInformation);
        return;
    }
    Text1->setText(KodeFraListetekst(valgt.first()->text()));
    Avbrutt = 0;
    hide();
}

void frm_VelgAvsender::List1_DblClick() { Command2_Click(); }

void frm_VelgAvsender::Command1_Click()
{
    // VelgAvsenderkode looks at Text1 and not at Avbrutt, so emptying it is what makes the cancel
    // count there.
    Text1->clear();
    Avbrutt = -1;
    hide();
}

void frm_VelgAvsender::Command3_Click()
{
    const QString kode = VelgRingmerker();
    Text1->setText(kode);
    // If the finder gives no code, the dialog stays open and the list can still be used.
    if (!kode.isEmpty())
        hide();
}

// QDialog's own reject would hide the window but leave Text1 and Avbrutt as they were.
void frm_VelgAvsender::reject() { Command1_Click(); }

namespace {

// The chosen sender's code, trimmed; "" when none was chosen.
QString VelgAvsenderkode()
{
    auto *f = ui::Forms::get<frm_VelgAvsender>();
    db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell order by ID_Nummer"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        if (!kode.trimmed().isEmpty())
            f->List1->addItem(LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']'));
    }
    f->exec();
    // The code is copied out before the unload, since Text1 belongs to the form.
    const QString kode = f->Text1->text().trimmed();
    ui::Forms::unload<frm_VelgAvsender>();
    return kode;
}

QString Filnavn(const QDateTime &tidspunkt, const QString &kode)
{
    // With the code 123 at 14:07:09 the name ends in "140709_123".
    return kode.isEmpty() ? QString() : tidspunkt.toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('_') + kode;
}

}  // namespace

// The time stamp is the moment the name is made, after the user has chosen.
QString VelgAvsenderFilnavn()
{
    // A statement of its own, because C++ does not fix the order in which the arguments of one
    // call are evaluated.
    const QString kode = VelgAvsenderkode();
    return Filnavn(QDateTime::currentDateTime(), kode);
}

QString VelgAvsenderFilnavn(const QDateTime &tidspunkt) { return Filnavn(tidspunkt, VelgAvsenderkode()); }

}  // namespace tj
