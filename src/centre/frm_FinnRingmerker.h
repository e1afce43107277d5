#pragma once
// "Finn gruppe og ringmerker": finds a licence by the start of its name or code. Read through
// VelgRingmerker, which takes the code from the hidden Text3.
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

class frm_FinnRingmerker : public QDialog {
    Q_OBJECT
public:
    frm_FinnRingmerker();

    QGroupBox *Frame1;  // "Oppgi navn eller lisens"
    QLineEdit *Text1;   // start of the name
    QLineEdit *Text2;   // start of the licence code
    QGroupBox *Frame2;  // "Ringmerker/grupper"
    QListWidget *List1;
    QPushButton *Command1;  // "&OK"
    QPushButton *Command2;  // "&Avbryt"
    QPushButton *Command3;  // "Uten lisens"
    QLineEdit *Text3;       // hidden: the chosen licence code

public slots:
    void Text1_Change();
    void Text2_Change();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

public:
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;

private:
    void Sok(const QString &kolonne, const QString &tekst);
};

// The licence code chosen in the ringer finder ("1080" for "Uten lisens"); "" when cancelled.
// A caller may change the finder (its caption, the "Uten lisens" button) before the call.
QString VelgRingmerker();

}  // namespace tj
