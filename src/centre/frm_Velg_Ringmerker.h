#pragma once
// "Velg ringmerker": one of this installation's ringers. The chosen line goes to ValgtVerdi
// ("" when cancelled); the window unloads itself.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Velg_Ringmerker : public QDialog {
    Q_OBJECT
public:
    frm_Velg_Ringmerker();

    QLabel *Label1;  // "Velg ringmerker:"
    QListWidget *List1;
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"

public slots:
    void Command2_Click();
    void Command1_Click();
    void List1_DblClick();

public:
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;

private:
    void Lukk();
};

}  // namespace tj
