/*
 * Lets the user pick a ringing institution, either by country or by a search text. Both ways fill
 * the same list, List2, through VisInstitusjoner, so the latest one replaces what the other
 * showed. OK or a double-click hands the selected line to Velg, Avbryt leaves without one, and
 * VelgInstitusjon returns the outcome as an optional.
 */
#include "common/frm_FinnInstitusjon.h"

#include "common/Finn.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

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
    // The list sorts its own lines, so the order in which the lookups return them does not show.
    List2->setSortingEnabled(true);
    (new QVBoxLayout(Frame2))->addWidget(List2);
    Frame3 = new QGroupBox(QStringLiteral("Oppgi del av initialene, institusjonen eller landet"), this);
    Text1 = new QLineEdit(Frame3);
    (new QVBoxLayout(Frame3))->addWidget(Text1);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"},
            {List1, "List1"},
            {Frame2, "Frame2"},
            {List2, "List2"},
            {Frame3, "Frame3"},
            {Text1, "Text1"},
            {Command1, "Command1"},
            {Command2, "Command2"}});
    // Keeps Enter in the search field from pressing one of the buttons.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);

    auto *lister = new QHBoxLayout;
    lister->addWidget(Frame1, 1);
    lister->addWidget(Frame2, 2);
    auto *knapper = Knapperad({Command1, Command2});
    auto *l = new QVBoxLayout(this);
    l->addLayout(lister, 1);
    l->addWidget(Frame3);
    l->addLayout(knapper);
    resize(640, 400);

    // A country chosen by mouse or arrow key counts; the focus alone selects nothing.
    Koble(List1, &QListWidget::itemSelectionChanged, [this] {
        // The signal also comes when a selection is removed, and List1_Click takes the first
        // selected item without a test of its own.
        if (!List1->selectedItems().isEmpty())
            List1_Click();
    });
    Koble(List2, &QListWidget::itemDoubleClicked, &frm_FinnInstitusjon::List2_DblClick);
    Koble(Text1, &QLineEdit::textChanged, &frm_FinnInstitusjon::Text1_Change);
    Koble(Command1, &QPushButton::clicked, &frm_FinnInstitusjon::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_FinnInstitusjon::Command2_Click);
}

void frm_FinnInstitusjon::Form_Load() { List1->addItems(Ordningsland()); }

void frm_FinnInstitusjon::VisInstitusjoner(const QStringList &linjer)
{
    // Keeps the list's own signals from reaching handlers while its lines are exchanged; the view
    // still updates, since the model is not blocked.
    const QSignalBlocker b(List2);
    List2->clear();
    // No match gives a beep and an empty list, not the lines of the search before. Text1_Change
    // runs at each change of the text, so the beep can come while typing.
    if (linjer.isEmpty())
        QApplication::beep();
    List2->addItems(linjer);
}

void frm_FinnInstitusjon::List1_Click()
{
    VisInstitusjoner(InstitusjonerILand(List1->selectedItems().first()->text()));
}

void frm_FinnInstitusjon::Text1_Change() { VisInstitusjoner(FinnInstitusjoner(Text1->text())); }

// The first press of the double-click has already selected the line, so the OK path finds it.
void frm_FinnInstitusjon::List2_DblClick() { Command1_Click(); }

void frm_FinnInstitusjon::Command1_Click()
{
    const QList<QListWidgetItem *> valgt = List2->selectedItems();
    // Refilling List2 drops its selection, so a new search needs a new choice before OK. Without
    // one the window stays open after the notice.
    if (valgt.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Ingen institusjon valgt.")), msg::vbInformation);
        return;
    }
    const QString linje = valgt.first()->text();
    // An empty line counts as no institution and is passed on as nullopt, so the caller never gets
    // an empty string from here.
    Velg(linje.isEmpty() ? std::nullopt : std::optional<QString>(linje));
}

void frm_FinnInstitusjon::Command2_Click() { Avbryt(); }

std::optional<QString> VelgInstitusjon() { return VisVelger<frm_FinnInstitusjon>(); }

}  // namespace tj
