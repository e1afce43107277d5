#pragma once
// "Overføring av ringer": hands a stretch of the chosen run to another ringer or group.
#include "common/ui/Vindu.h"
#include "platform/ui/ClickLabel.h"
#include "rings/Ringbeholdning.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_Overforing_Av_ringer : public Skjema {
    Q_OBJECT
public:
    // The run chosen in the overview and the entry of its holder filter, the sender ("" for none).
    frm_Overforing_Av_ringer(const Ringserielinje &run, const QString &avsender, QWidget *parent = nullptr);

    // The rows moved; 0 when nothing was.
    int Overfort() const { return m_overfort; }

    QLabel *Label2, *Label6;  // "Første ring i serien:" and the run's first ring
    QLabel *Label3, *Label7;  // "Siste ring:" and the run's last ring
    QLabel *Label1;           // "Overføring fra ring:"
    QLineEdit *Text1;
    QLabel *Label4;  // "Antall ringer:"
    QLineEdit *Text2;
    QPushButton *Command1, *Command4, *Command5, *Command6;  // "50", "100", "500", "1000"
    ui::ClickLabel *Label5;                                  // "Til ringmerker:"
    QComboBox *Combo1;
    QPushButton *Command3;  // "&Overfør"
    QPushButton *Command2;  // "&Avbryt"

public slots:
    void Command3_Click();
    void Command2_Click();
    void Label5_Click();

protected:
    void Form_Load() override;

private:
    Ringserielinje m_run;
    QString m_avsender;
    int m_overfort = 0;
};

}  // namespace tj
