#pragma once
// "Utskrift av ringarkivet": the stock the overview selects, as runs with counts and metal and the
// totals per series, printed or written to a text file.
#include "common/ui/Vindu.h"
#include "rings/Ringbeholdning.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Ringlister : public Skjema {
    Q_OBJECT
public:
    // The rows the overview selects, in its order.
    explicit frm_Ringlister(const QList<Beholdningsrad> &rader, QWidget *parent = nullptr);

    QLabel *Label1;  // "Ringoversikt pr. "
    QLabel *Label2;  // the date of the listing
    QListWidget *List1;
    QPushButton *Command3;       // "Skriv til &fil"
    QPushButton *Command2;       // "&Skriv til printer"
    QPushButton *Command1;       // "&Avslutt"
    QComboBox *Combo1, *Combo2;  // hidden: the series keys and their counts

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Form_Load() override;

private:
    QList<Beholdningsrad> m_rader;
};

}  // namespace tj
