#pragma once
// "Velg lisens": the holder whose ring stock is exported. The opener fills List1 and reads the
// selected entry afterwards.
#include <QDialog>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tj {

class frm_VelgRingInnehaver : public QDialog {
    Q_OBJECT
public:
    frm_VelgRingInnehaver();

    QGroupBox *Frame1;  // "Ringinnehaver"
    QListWidget *List1;
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"

public slots:
    void Command2_Click();
    void Command1_Click();

public:
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;
};

}  // namespace tj
