#pragma once
// "Valg av filer": the input files of an import, gathered from one folder or several in turn.
// Asked through VelgFiler.
#include "common/ui/Vindu.h"

#include <QStringList>
#include <optional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tj {

class frm_VelgFiler : public Velger<QStringList> {
    Q_OBJECT
public:
    frm_VelgFiler();

    QLineEdit *Text1;  // hidden: the caller's file type, "description|pattern"
    QGroupBox *Frame1, *Frame2, *Frame3;
    QListWidget *List1;     // files of the folder, names only
    QListWidget *List2;     // chosen files, full paths
    QPushButton *Command3;  // "&Velg katalog"
    QPushButton *Command4;  // "----->"
    QPushButton *Command6;  // "Ov&erfør alle filene"
    QPushButton *Command5;  // "<-----", hidden
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"

    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Command2_Click();
    void Command1_Click();
    void List1_DblClick();
    void List2_DblClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void flytt(const QList<QListWidgetItem *> &filer);

    QString m_mappe;
};

// Lets the user gather files of the type ("*.TBE (*.TBE)|*.TBE"): their full paths in
// alphabetical order, nothing when cancelled.
std::optional<QStringList> VelgFiler(const QString &filtype);

}  // namespace tj
