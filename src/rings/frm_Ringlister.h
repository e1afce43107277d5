#pragma once
// "Utskrift av ringarkivet": the stock the overview selects, as runs with counts and metal and the
// totals per series, printed or written to a text file.
#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Ringlister : public QDialog {
    Q_OBJECT
public:
    frm_Ringlister();

    QLabel *Label1;  // "Ringoversikt pr. "
    QLabel *Label2;  // the date of the listing
    QListWidget *List1;
    QPushButton *Command3;  // "Skriv til &fil"
    QPushButton *Command2;  // "&Skriv til printer"
    QPushButton *Command1;  // "&Avslutt"
    QComboBox *Combo1, *Combo2;  // hidden: the series keys and their counts

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
};

}  // namespace tj
