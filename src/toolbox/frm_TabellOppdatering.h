#pragma once
// "Tabellopprydding og vedlikehold": the tasks of the table clean-up ticked and run; the jobs are
// in toolbox/Tabellopprydding.
#include "common/ui/Vindu.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace tj {

class frm_TabellOppdatering : public Skjema {
    Q_OBJECT
public:
    explicit frm_TabellOppdatering(QWidget *parent = nullptr);

    QGroupBox *Frame1;  // "Velg oppgaver"
    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check8, *Check7;
    QListWidget *List1;  // hidden
    QProgressBar *ProgressBar1;
    QComboBox *Combo1;      // the period list: hidden, disabled, no effect
    QPushButton *Command2;  // "&Start sjekk"
    QPushButton *Command1;  // "&Avslutt"

public slots:
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    QCheckBox *boks(int oppgave) const;
};

}  // namespace tj
