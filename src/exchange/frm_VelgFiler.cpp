/*
 * Gathers input files from one or more folders and returns their full paths. Command3_Click lists
 * the matching files of a folder in List1, and flytt moves entries from there to List2, turning
 * names into paths with the help of m_mappe. Command2_Click hands the contents of List2 to Velg.
 * List1 must therefore always hold names from the folder in m_mappe, and the two are changed
 * together.
 */
#include "exchange/frm_VelgFiler.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"

#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_VelgFiler::frm_VelgFiler()
{
    setObjectName(QStringLiteral("frm_VelgFiler"));
    setWindowTitle(QStringLiteral("Valg av filer"));
    Frame1 = new QGroupBox(this);
    // Never shown; it carries the file type from VelgFiler to Command3_Click.
    Text1 = new QLineEdit(QStringLiteral("Text1"), Frame1);
    Text1->setVisible(false);
    Frame2 = new QGroupBox(QStringLiteral("Tilgjengelige filer"), this);
    Frame3 = new QGroupBox(QStringLiteral("Utvalgte filer"), this);
    List1 = new QListWidget(Frame2);
    List2 = new QListWidget(Frame3);
    for (QListWidget *l : {List1, List2}) {
        // Sorting applies to later additions too, so paths from several folders end up in one
        // sorted sequence whatever order they were chosen in.
        l->setSortingEnabled(true);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    Command3 = new QPushButton(QStringLiteral("&Velg katalog"), this);
    Command4 = new QPushButton(QStringLiteral("----->"), this);
    Command6 = new QPushButton(QStringLiteral("Ov&erfør alle filene"), this);
    Command5 = new QPushButton(QStringLiteral("<-----"), this);
    Command5->setVisible(false);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Text1, "Text1"},
            {Frame1, "Frame1"},
            {Frame2, "Frame2"},
            {Frame3, "Frame3"},
            {List1, "List1"},
            {List2, "List2"},
            {Command3, "Command3"},
            {Command4, "Command4"},
            {Command6, "Command6"},
            {Command5, "Command5"},
            {Command2, "Command2"},
            {Command1, "Command1"}});
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5, Command6})
        b->setAutoDefault(false);

    (new QVBoxLayout(Frame2))->addWidget(List1);
    (new QVBoxLayout(Frame3))->addWidget(List2);
    auto *midt = new QVBoxLayout;
    midt->addStretch();
    midt->addWidget(Command4);
    midt->addWidget(Command6);
    midt->addStretch();
    auto *lister = new QHBoxLayout;
    lister->addWidget(Frame2, 1);
    lister->addLayout(midt);
    lister->addWidget(Frame3, 1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(lister, 1);
    auto *knapper = Knapperad({Command2, Command1});
    // Position 0 puts the folder button ahead of the row made by Knapperad.
    knapper->insertWidget(0, Command3);
    l->addLayout(knapper);
    resize(640, 380);

    Koble(Command3, &QPushButton::clicked, &frm_VelgFiler::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_VelgFiler::Command4_Click);
    Koble(Command6, &QPushButton::clicked, &frm_VelgFiler::Command6_Click);
    Koble(Command2, &QPushButton::clicked, &frm_VelgFiler::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_VelgFiler::Command1_Click);
    Koble(List1, &QListWidget::itemDoubleClicked, &frm_VelgFiler::List1_DblClick);
    Koble(List2, &QListWidget::itemDoubleClicked, &frm_VelgFiler::List2_DblClick);
}

// Only the folder counts; the chosen files stay, so several folders can be gathered in turn.
void frm_VelgFiler::Command3_Click()
{
    // The first choice starts in the program folder, later ones in the folder chosen last.
    const QString mappe = msg::ExistingFolder(T(QStringLiteral("Velg disk og katalog hvor filene ligger")),
                                              m_mappe.isEmpty() ? AppPath : m_mappe);
    // A cancelled folder choice leaves the folder and both lists as they were.
    if (mappe.isEmpty())
        return;
    m_mappe = QDir::cleanPath(mappe);
    // The first five characters of the file type are the pattern: "*.TBE (*.TBE)|*.TBE" gives
    // "*.TBE". A caller's text must therefore begin with a pattern of exactly that length.
    List1->clear();
    // Hidden and system files and folders are not listed; the pattern matches any letter case.
    List1->addItems(QDir(m_mappe).entryList({Text1->text().left(5)}, QDir::Files, QDir::Name));
    Frame2->setTitle(T(QStringLiteral("Filer på")) + QLatin1Char(' ') +
                     QDir::toNativeSeparators(m_mappe + QLatin1Char('/')));
}

// Moves the given List1 items to List2. The items are deleted on the way, so the caller must not
// use them afterwards.
void frm_VelgFiler::flytt(const QList<QListWidgetItem *> &filer)
{
    const QDir mappe(m_mappe);
    for (QListWidgetItem *f : filer) {
        // The folder is joined to the name, so equal names from different folders remain different
        // files.
        const QString path = mappe.filePath(f->text());
        // A file chosen twice would only be read twice.
        if (List2->findItems(path, Qt::MatchExactly).isEmpty())
            List2->addItem(path);
        // Deleting an item also takes it out of its list widget. This happens for a path already
        // chosen too, so the name leaves List1 either way.
        delete f;
    }
}

void frm_VelgFiler::Command4_Click() { flytt(List1->selectedItems()); }

void frm_VelgFiler::Command6_Click()
{
    if (List1->count() == 0) {
        msg::MsgBox(T(QStringLiteral("Det er ingen ingen filer å overføre")), msg::vbInformation);
        return;
    }
    // The items are collected first because flytt deletes them. Deleting while counting through
    // List1 would shift the rows: once row 0 is gone, the old row 1 becomes row 0 and is skipped.
    QList<QListWidgetItem *> alle;
    for (int i = 0; i < List1->count(); ++i)
        alle << List1->item(i);
    flytt(alle);
}

void frm_VelgFiler::List1_DblClick()
{
    if (QListWidgetItem *f = List1->currentItem())
        flytt({f});
}

// Removes the path from the choice without putting the name back in List1; choosing its folder
// again lists it. With no current item this deletes a null pointer, which does nothing.
void frm_VelgFiler::List2_DblClick() { delete List2->currentItem(); }

void frm_VelgFiler::Command2_Click()
{
    // An empty choice is never delivered: the window stays open until a file is chosen or the user
    // cancels.
    if (List2->count() == 0) {
        msg::MsgBox(T(QStringLiteral("Det er ingen filer å behandle.")), msg::vbInformation);
        return;
    }
    QStringList filer;
    for (int i = 0; i < List2->count(); ++i)
        filer << List2->item(i)->text();
    Velg(filer);
}

void frm_VelgFiler::Command1_Click() { Avbryt(); }

void frm_VelgFiler::keyPressEvent(QKeyEvent *e)
{
    // Plain Escape opens the folder choice here. Returning without calling the base class keeps
    // the dialog from treating the key as Cancel.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        Vakt([this] { Command3_Click(); });
        return;
    }
    Skjema::keyPressEvent(e);
}

std::optional<QStringList> VelgFiler(const QString &filtype)
{
    return VisVelger<frm_VelgFiler>([&](frm_VelgFiler &f) { f.Text1->setText(filtype); });
}

}  // namespace tj
