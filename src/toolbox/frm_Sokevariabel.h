#pragma once
// "Oppsett av kriterier": the value of a search term, typed or put together on the number pad.
#include "common/ui/Vindu.h"

#include <QList>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_Sokevariabel : public Skjema {
    Q_OBJECT
public:
    explicit frm_Sokevariabel(QWidget *parent = nullptr);

    // The longest text that typing may give (0: no limit); the number pad appends regardless.
    void SettInputlengde(int lengde) { m_lengde = lengde; }

    QGroupBox *Frame1;  // "Angi verdi"
    QLineEdit *Text1;
    QGroupBox *Frame2;                 // "Tall"
    QList<QPushButton *> Tallknapper;  // Command7 ... Command17: "1" ... "9", "0", "."
    QPushButton *Command3;             // "<-"
    QPushButton *Command2;             // "OK"
    QPushButton *Command1;             // "Avbryt"

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void reject() override { Command1_Click(); }

private:
    int m_lengde = 0;
};

// The value of a parameter as shown in the toolbox's list: "" when the dialog is left empty or
// cancelled, else "'[", the text and "]'". Group editing asks its values the same way.
QString HentSøkeverdi(const QString &parameter, QWidget *parent = nullptr);

}  // namespace tj
