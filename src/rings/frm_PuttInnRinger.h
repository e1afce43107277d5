#pragma once
// "Ringer": loads the national ring ranges (table Ringer) into the stock. Shown in Norwegian.
#include "common/ui/Vindu.h"
#include "rings/Ringbeholdning.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace tj {

class frm_PuttInnRinger : public Skjema {
    Q_OBJECT
public:
    explicit frm_PuttInnRinger(QWidget *parent = nullptr);

    const Ringimport &Resultat() const { return m_resultat; }

    QListWidget *List3;     // the national series, hidden
    QPushButton *Command1;  // "Start import"
    QPushButton *Command2;  // "Avslutt"
    QLabel *Label1;         // the rings added
    QProgressBar *ProgressBar1;

public slots:
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void OversettVindu() override {}
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    bool m_kjorer = false;
    Ringimport m_resultat;
};

}  // namespace tj
