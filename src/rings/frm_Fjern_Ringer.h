#pragma once
// "Stryk  ringer": takes a stretch of the chosen run out of the stock.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_Fjern_Ringer : public QDialog {
    Q_OBJECT
public:
    frm_Fjern_Ringer();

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
    void closeEvent(QCloseEvent *e) override;

private:
    int m_skille = -1;  // where the "-" of the run line stood when the dialog loaded
};

}  // namespace tj
