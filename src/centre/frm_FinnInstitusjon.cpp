/*
 * Lets the user pick a ringing scheme and returns its line of text. Choosing a country or typing
 * in Text1 runs a query through FyllInstitusjoner, which replaces the lines in List2, so the
 * latest of the two decides what is shown. The outcome travels in two places: the hidden Text3
 * holds the line, and Avbrutt, which lives outside the class, is 0 after OK and -1 after cancel.
 * Both buttons only hide the dialog, which ends exec() while Text3 can still be read;
 * VelgInstitusjon then unloads it.
 */
#include "centre/frm_FinnInstitusjon.h"

#include "common/Globals.h"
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

frm_FinnInstitusjon::frm_FinnInstitusjon()
{
    setObjectName(QStringLiteral("frm_FinnInstitusjon"));
    setWindowTitle(QStringLiteral("Institusjoner"));

    Frame1 = new QGroupBox(QStringLiteral("Land"), this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    Frame2 = new QGroupBox(QStringLiteral("Institusjon"), this);
    List2 = new QListWidget(Frame2);
    // The queries give no order, so the list sorts the lines itself, by their whole text and thus
    // by SchemeID first.
    List2->setSortingEnabled(true);
    (new QVBoxLayout(Frame2))->addWidget(List2);
    Frame3 = new QGroupBox(QStringLiteral("Oppgi del av initialene, institusjonen eller landet"), this);
    Text1 = new QLineEdit(Frame3);
    (new QVBoxLayout(Frame3))->addWidget(Text1);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Text3 = new QLineEdit(this);
    Text3->hide();
    const std::initializer_list<std::pair<QWidget *, const char *>> navn{
        {Frame1, "Frame1"}, {List1, "List1"},       {Frame2, "Frame2"},       {List2, "List2"}, {Frame3, "Frame3"},
        {Text1, "Text1"},   {Command1, "Command1"}, {Command2, "Command2"}, {Text3, "Text3"}};
    for (const auto &[w, n] : navn)
        w->setObjectName(QLatin1String(n));
    // With auto-default on, Enter in the search field could press one of these buttons.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);

    auto *lister = new QHBoxLayout;
    lister->addWidget(Frame1, 1);
    lister->addWidget(Frame2, 2);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(Command1);
    knapper->addWidget(Command2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(lister, 1);
    l->addWidget(Frame3);
    l->addLayout(knapper);
    resize(640, 400);

    // A country or a line chosen by mouse or arrow key counts; the focus alone selects nothing.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when a selection is cleared, and List1_Click calls first(), which
        // must not be used on an empty list.
        if (!List1->selectedItems().isEmpty())
            List1_Click();
    });
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!List2->selectedItems().isEmpty())
            List2_Click();
    });
    connect(List2, &QListWidget::itemDoubleClicked, this, &frm_FinnInstitusjon::List2_DblClick);
    connect(Text1, &QLineEdit::textChanged, this, &frm_FinnInstitusjon::Text1_Change);
    connect(Command1, &QPushButton::clicked, this, &frm_FinnInstitusjon::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_FinnInstitusjon::Command2_Click);

    db::Recordset rs(cnBasisdata, QStringLiteral("Select distinct schemeco from scheme order by schemeco"));
    for (; !rs.eof(); rs.MoveNext())
        List1->addItem(rs.text(QStringLiteral("schemeco")));

    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_FinnInstitusjon::FyllInstitusjoner(const QString &sql, const QVariantList &verdier)
{
    db::Recordset rs(cnBasisdata, sql, verdier);
    // Keeps the clearing and refilling from reaching the selection handlers. The blocker lasts to
    // the end of the method, the early return included.
    const QSignalBlocker b(List2);
    List2->clear();
    // No match leaves the list empty and beeps, so the user hears it while typing.
    if (rs.eof()) {
        QApplication::beep();
        return;
    }
    for (; !rs.eof(); rs.MoveNext())
        List2->addItem(rs.text(QStringLiteral("SchemeID")) + QStringLiteral(" - ") + rs.text(QStringLiteral("schemena")) +
                       QStringLiteral(" - ") + rs.text(QStringLiteral("schemeco")));
}

void frm_FinnInstitusjon::List1_Click()
{
    FyllInstitusjoner(QStringLiteral("Select * from scheme where schemeco = ?"), {List1->selectedItems().first()->text()});
}

void frm_FinnInstitusjon::Text1_Change()
{
    // Without regard to case on both backends, as the embedded files compared.
    const QString del = QLatin1Char('%') + Text1->text() + QLatin1Char('%');
    // One pattern serves all three columns: "nor" becomes "%nor%" and matches anywhere in the
    // text. An empty field gives "%%", which matches every row with a value in at least one of the
    // columns.
    FyllInstitusjoner(QStringLiteral("Select * from scheme where ucase(SchemeID) like ucase(?) or "
                                     "ucase(schemena) like ucase(?) or ucase(schemeco) like ucase(?)"),
                      {del, del, del});
}

// Text3 is provisional here: OK writes it again from the selection, and cancel clears it.
void frm_FinnInstitusjon::List2_Click()
{
    const QString linje = List2->selectedItems().first()->text();
    if (!linje.isEmpty())
        Text3->setText(linje);
}

// The first press of the double click has already selected the row that Command1_Click looks for.
void frm_FinnInstitusjon::List2_DblClick() { Command1_Click(); }

void frm_FinnInstitusjon::Command1_Click()
{
    const QList<QListWidgetItem *> valgt = List2->selectedItems();
    if (valgt.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Ingen institusjon valgt.")), msg::vbInformation);
        return;
    }
    // Avbrutt outlives the dialog, so a -1 from an earlier cancel must be reset or VelgInstitusjon
    // would drop this choice.
    Avbrutt = 0;
    Text3->setText(valgt.first()->text());
    hide();
}

void frm_FinnInstitusjon::Command2_Click()
{
    Avbrutt = -1;
    Text3->clear();
    hide();
}

// Without this override Esc would leave the line that List2_Click put in Text3, and it could be
// returned as chosen.
void frm_FinnInstitusjon::reject() { Command2_Click(); }

QString VelgInstitusjon()
{
    auto *f = ui::Forms::get<frm_FinnInstitusjon>();
    f->exec();
    // The text is copied before unload, since the field goes with the form.
    const QString linje = f->Text3->text();
    ui::Forms::unload<frm_FinnInstitusjon>();
    return !linje.isEmpty() && Avbrutt != -1 ? linje : QString();
}

}  // namespace tj
