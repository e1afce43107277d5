#pragma once
// "Import og eksport av data": starts the imports and exports of exchange files and shows their
// counts and progress. Opened modally from the main window, which hands in the log view.
#include "common/ui/Vindu.h"

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace tj {

class frm_Import_Eksport : public Skjema {
    Q_OBJECT
public:
    frm_Import_Eksport();

    QGroupBox *Frame2, *Frame3, *Frame4;
    QPushButton *Command2, *Command1, *Command4, *Command12;  // older files, EURING
    QPushButton *Command6, *Command7, *Command8;              // TBE, TBL, TBA
    QPushButton *Command5, *Command11, *Command3;             // exports
    QLabel *Label2, *Label1, *Label3, *Label5, *Label4, *Label6;
    QPushButton *Command10;  // "&Dagens loggfil"
    QPushButton *Command14;  // "&Avslutt"
    QFrame *Frame1, *Frame5;
    QPushButton *Command9;  // hidden
    QProgressBar *ProgressBar1;

    // "M&erkinger/gjenfunn (*.TBE)".
    void Command6_Click();
    void Command5_Click();
    void Command10_Click();
    void Command14_Click();

    // An import is running: the window takes no other command.
    bool Opptatt() const { return m_opptatt; }

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void settOpptatt(bool opptatt);

    bool m_opptatt = false;
};

}  // namespace tj
