#pragma once
// "Import og eksport av data": starts the imports and exports of exchange files and shows their
// counts and progress. Opened modally from the main window, which hands in the log view.
#include "common/ui/Vindu.h"

#include "exchange/Filimport.h"
#include "exchange/Gamledata.h"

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
    void Command1_Click();   // the previous program's locality file
    void Command2_Click();   // the previous program's data files
    void Command4_Click();   // EURING 2000 import
    void Command7_Click();   // TBL import
    void Command8_Click();   // TBA import
    void Command11_Click();  // TBL export
    void Command3_Click();   // TBA export, also Esc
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
    // The counts of a run: Label1 (with the total when known), Label5, Label6 and the bar.
    void visTall(const Importtall &t);
    // A callback that shows the counts a few times a second and lets painting through.
    Importvisning lopendeVisning();
    // The end of a job: its failure, or what it has to tell.
    static void visSlutt(const Utfall &u);
    // The refused lines of a run in the error list, shown when there are any.
    static void visFeilliste(const QStringList &linjer);
    // A TBL or TBA import: the caption of the second count line, the job, the counts.
    void importerFil(const QString &filter, const QString &overskrift, bool nullstill,
                     const std::function<Importresultat(const QString &, const Importvisning &)> &jobb);

    bool m_opptatt = false;
    // The options of the previous program's data files, kept after a run declined at its question.
    Gamlevalg m_gamlevalg;
};

}  // namespace tj
