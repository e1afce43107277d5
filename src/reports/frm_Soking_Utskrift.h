#pragma once
// "Utskrifter": the print choices of a toolbox selection. "Utskrift av merkedata" shows the
// ringing summary of the selection by group and by ringer, "Se utvalgte" the record display over
// it; four buttons have no task.
#include "common/Utvalg.h"
#include "common/ui/Vindu.h"

#include <QList>

class QGroupBox;
class QPushButton;

namespace tj {

class frm_Soking_Utskrift : public Skjema {
    Q_OBJECT
public:
    // The selection of the carriers: UtvalgSQL and the rows of rsUtvalg.
    frm_Soking_Utskrift();
    frm_Soking_Utskrift(Utvalg utvalg, QList<qint64> ider);

    QGroupBox *Frame1;
    QPushButton *Command6;  // "Se utvalgte"
    QPushButton *Command1;  // "Utskrift av merkedata"
    QPushButton *Command2;  // "Utskrift av kontroll/gjenfunn"
    QPushButton *Command7;  // "Gruppe-editering"
    QPushButton *Command3;  // "Sammendrag"
    QPushButton *Command5;  // "Eksportformater"
    QPushButton *Command4;  // "Avslutt"

    void Command1_Click();
    void Command4_Click();
    void Command6_Click();

private:
    Utvalg m_utvalg;
    QList<qint64> m_ider;
};

}  // namespace tj
