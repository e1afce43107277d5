/*
 * Lets the user pick a licence and returns its code. Each of the two search fields queries its own
 * column through Sok and replaces the whole list, so the fields are not combined: the last one
 * changed decides. Selecting a row accepts it at once, and Command3 answers with a fixed code
 * without any row. Every way out sets both Text3 and Avbrutt before hiding the dialog, and
 * VelgRingmerker reads them once exec() has returned.
 */
#include "centre/frm_FinnRingmerker.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "platform/db/Recordset.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "common/ui/OversettSkjema.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

// Letter by letter, as the database's ucase does (so "ß" stays and æ, ø, å become capitals).
QString storeBokstaver(QString tekst)
{
    // QChar::toUpper maps one character to one, so the length never changes, whereas
    // QString::toUpper would turn "ß" into "SS". The text was passed by value, so the caller's
    // string is untouched.
    for (QChar &c : tekst)
        c = c.toUpper();
    return tekst;
}

}  // namespace

frm_FinnRingmerker::frm_FinnRingmerker()
{
    setObjectName(QStringLiteral("frm_FinnRingmerker"));
    setWindowTitle(QStringLiteral("Finn gruppe og ringmerker"));

    Frame1 = new QGroupBox(QStringLiteral("Oppgi navn eller lisens"), this);
    Text1 = new QLineEdit(Frame1);
    Text2 = new QLineEdit(Frame1);
    Text2->setMaximumWidth(90);
    auto *f1 = new QHBoxLayout(Frame1);
    f1->addWidget(Text1, 1);
    f1->addWidget(Text2);
    Frame2 = new QGroupBox(QStringLiteral("Ringmerker/grupper"), this);
    List1 = new QListWidget(Frame2);
    (new QVBoxLayout(Frame2))->addWidget(List1);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command3 = new QPushButton(QStringLiteral("Uten lisens"), this);
    Text3 = new QLineEdit(this);
    Text3->hide();
    const std::initializer_list<std::pair<QWidget *, const char *>> navn{
        {Frame1, "Frame1"}, {Text1, "Text1"},       {Text2, "Text2"},       {Frame2, "Frame2"}, {List1, "List1"},
        {Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"}, {Text3, "Text3"}};
    for (const auto &[w, n] : navn)
        w->setObjectName(QLatin1String(n));
    // Enter in a search field could otherwise press a button, and Command3 gives an answer without
    // any choice in the list.
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);

    auto *knapper = new QHBoxLayout;
    knapper->addWidget(Command3);
    knapper->addStretch();
    knapper->addWidget(Command1);
    knapper->addWidget(Command2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addWidget(Frame2, 1);
    l->addLayout(knapper);
    resize(420, 360);

    // textChanged also fires when code sets the text, so filling a field before the dialog is
    // shown runs the search too.
    connect(Text1, &QLineEdit::textChanged, this, &frm_FinnRingmerker::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &frm_FinnRingmerker::Text2_Change);
    // A choice by mouse or arrow key closes at once; the focus alone selects nothing.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing a selection sends the same signal; without this test it would bring up the
        // message that nothing is chosen.
        if (!List1->selectedItems().isEmpty())
            List1_Click();
    });
    connect(Command1, &QPushButton::clicked, this, &frm_FinnRingmerker::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_FinnRingmerker::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frm_FinnRingmerker::Command3_Click);

    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_FinnRingmerker::Text1_Change() { Sok(QStringLiteral("LicenseText"), Text1->text()); }

void frm_FinnRingmerker::Text2_Change() { Sok(QStringLiteral("LicenseCode"), Text2->text()); }

// Matches from the start of the column only: "ab" becomes "AB%", which finds "Abc" but not "Cab".
// An empty field gives "%", so every licence with a value in that column is listed. The query's
// order is the order shown, as List1 does not sort.
void frm_FinnRingmerker::Sok(const QString &kolonne, const QString &tekst)
{
    // The column name is one of the two above, never typed text; the text goes in as a value.
    db::Recordset rs(cnBasisdata,
                     QStringLiteral("Select * from license where ucase(%1) like ? order by ucase(LicenseText), LicenseCode")
                         .arg(kolonne),
                     {storeBokstaver(tekst) + QLatin1Char('%')});
    // A selection closes this dialog, so no signal may slip out while the rows are being replaced.
    const QSignalBlocker b(List1);
    List1->clear();
    if (rs.eof()) {
        QApplication::beep();
        return;
    }
    // The code stands last in square brackets, as in "Group A [123]". KodeFraListetekst takes it
    // out again in Command1_Click, so the two must change together.
    for (; !rs.eof(); rs.MoveNext())
        List1->addItem(rs.text(QStringLiteral("LicenseText")) + QStringLiteral(" [") +
                       rs.text(QStringLiteral("LicenseCode")) + QLatin1Char(']'));
}

void frm_FinnRingmerker::List1_Click() { Command1_Click(); }

void frm_FinnRingmerker::Command1_Click()
{
    const QList<QListWidgetItem *> valgt = List1->selectedItems();
    if (valgt.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Ingen ringmerker/gruppe valgt.")), msg::vbInformation);
        return;
    }
    // Clears a -1 left by an earlier cancel, which would make VelgRingmerker return nothing.
    Avbrutt = 0;
    Text3->setText(KodeFraListetekst(valgt.first()->text()));
    hide();
}

void frm_FinnRingmerker::Command2_Click()
{
    Avbrutt = -1;
    Text3->clear();
    hide();
}

void frm_FinnRingmerker::Command3_Click()
{
    Avbrutt = 0;
    Text3->setText(QStringLiteral("1080"));
    hide();
}

// Going through Command2_Click makes Esc set Avbrutt as well, so the flag never keeps the value of
// an earlier dialog.
void frm_FinnRingmerker::reject() { Command2_Click(); }

QString VelgRingmerker()
{
    // The form is fetched, not built here, which is how changes made by a caller beforehand are
    // kept. Unloading it afterwards drops them, so the code must be read first.
    auto *f = ui::Forms::get<frm_FinnRingmerker>();
    f->exec();
    const QString kode = f->Text3->text();
    ui::Forms::unload<frm_FinnRingmerker>();
    return !kode.isEmpty() && Avbrutt != -1 ? kode : QString();
}

}  // namespace tj
