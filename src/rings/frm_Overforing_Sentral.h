#pragma once
// "Overføring": the centre moves a range of stock rings of one scheme to a licence holder.
// Shown in Norwegian in every language.
#include "common/ui/Vindu.h"
#include "platform/ui/ClickLabel.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class frm_Overforing_Sentral : public Skjema {
    Q_OBJECT
public:
    explicit frm_Overforing_Sentral(QWidget *parent = nullptr);

    QGroupBox *Frame1;  // "Velg ringer"
    QComboBox *Combo1;  // the scheme code
    QLabel *Label1, *Label2;
    QLineEdit *Text1, *Text2;  // first and last ring
    ui::ClickLabel *Label3;    // "Mottager"
    QComboBox *Combo2;         // the receiver
    QPushButton *Command2;     // "&Overfør"
    QPushButton *Command1;     // "&Avbryt"

public slots:
    void Label3_Click();
    void Command2_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void OversettVindu() override {}
    void showEvent(QShowEvent *e) override;
};

}  // namespace tj
