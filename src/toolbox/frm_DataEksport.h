#pragma once
// "Eksport av merke-, kontroll og gjenfunnsdata": five fixed exports of the records to a file the
// user names (toolbox/Dataeksport), and after a TBE file the offer to report its rows. Nothing in
// the program opens it yet.
#include "common/ui/Vindu.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tj {

class frm_DataEksport : public Skjema {
    Q_OBJECT
public:
    explicit frm_DataEksport(QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QRadioButton *Option1, *Option3, *Option4, *Option5, *Option2;
    QPushButton *Command2;  // "&Eksporter"
    QPushButton *Command1;  // "&Avslutt"

public slots:
    void Command2_Click();
    void Command1_Click();
};

}  // namespace tj
