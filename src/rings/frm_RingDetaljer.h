#pragma once
// "Ringspesifikasjon": the stretches of one run of the stock, filled by the stock window.
#include <QDialog>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tj {

class frm_RingDetaljer : public QDialog {
    Q_OBJECT
public:
    frm_RingDetaljer();

    QGroupBox *Frame1;
    QListWidget *List1;
    QPushButton *Command1;  // "Avslutt"

public slots:
    void Command1_Click();

protected:
    void closeEvent(QCloseEvent *e) override;
};

}  // namespace tj
