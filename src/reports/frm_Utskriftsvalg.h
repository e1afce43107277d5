#pragma once
// "Utskriftsvalg": four recipient check boxes and two buttons, as designed. Nothing opens it
// and none of its controls has a handler.
#include "common/ui/Vindu.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tj {

class frm_Utskriftsvalg : public Skjema {
    Q_OBJECT
public:
    explicit frm_Utskriftsvalg(QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QCheckBox *Check1;      // "Ringmerker (Merking)"
    QCheckBox *Check2;      // "Gruppe (Merking)"
    QCheckBox *Check3;      // "Ringmerker (Kontroll)"
    QCheckBox *Check4;      // "Ringmerker (Kontroll)", the same text as Check3
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"
};

}  // namespace tj
