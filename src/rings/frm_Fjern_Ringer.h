#pragma once
// "Stryk  ringer": takes a stretch of the chosen run out of the stock.
#include "common/ui/Vindu.h"
#include "rings/Ringbeholdning.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_Fjern_Ringer : public Skjema {
    Q_OBJECT
public:
    // The run chosen in the overview and the licence code of its holder filter ("" for none):
    // only that holder's rings are struck.
    frm_Fjern_Ringer(const Ringserielinje &run, const QString &innehaver, QWidget *parent = nullptr);

    // The rows struck; 0 when nothing was.
    int Fjernet() const { return m_fjernet; }

    QLabel *Label2;  // "Første ring:"
    QLineEdit *Text1;
    QLabel *Label3;  // "Siste ring:"
    QLineEdit *Text2;
    QPushButton *Command1;  // "&Fjern"
    QPushButton *Command2;  // "&Avbryt"

public slots:
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    Ringserielinje m_run;
    QString m_innehaver;
    int m_fjernet = 0;
};

}  // namespace tj
