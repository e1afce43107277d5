#pragma once
// "Nye ringer i arkivet": receives a series of consecutive rings into the stock.
#include "common/ui/Vindu.h"
#include "platform/ui/ClickLabel.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tj {

class Fokusfelt;

class frm_Nye_Ringer : public Skjema {
    Q_OBJECT
public:
    explicit frm_Nye_Ringer(QWidget *parent = nullptr);

    // Whether a series was saved while the window was open.
    bool Lagret() const { return m_lagret; }

    QLabel *Label3;  // "Institusjon:"
    QComboBox *Combo1;
    QLabel *Label4;  // "Første ring:"
    Fokusfelt *Text1;
    QLabel *Label2;  // "Siste ring:"
    Fokusfelt *Text2;
    QPushButton *Command3, *Command4, *Command5;  // "100", "500", "1000"
    ui::ClickLabel *Label1;                       // "Ringmerker:"
    QComboBox *Combo2;
    QPushButton *Command1;  // "&Lagre serie"
    QPushButton *Command2;  // "&Avslutt"

public slots:
    void Command1_Click();
    void Command2_Click();
    void Text2_GotFocus();
    void Text2_Change();
    void Label1_Click();

protected:
    void Form_Load() override;

private:
    void BeregnSisteRing(int antall);
    bool m_lagret = false;
};

}  // namespace tj
