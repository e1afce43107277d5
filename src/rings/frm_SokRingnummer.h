#pragma once
// "Søk etter ringnummer": whether one ring is in the stock, and whose it is.
#include "common/ui/Vindu.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_SokRingnummer : public Skjema {
    Q_OBJECT
public:
    explicit frm_SokRingnummer(QWidget *parent = nullptr);

    QComboBox *Combo1;      // the scheme code
    QLineEdit *Text1;       // the ring, typed without dots
    QPushButton *Command2;  // "&Søk"
    QPushButton *Command1;  // "&Avslutt"

public slots:
    void Command2_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
};

}  // namespace tj
