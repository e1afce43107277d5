#pragma once
// The about box: program, version, data folder and storage mode.
#include "common/ui/Vindu.h"

class QLabel;
class QPushButton;

namespace tj {

class frmAbout : public Skjema {
    Q_OBJECT
public:
    frmAbout();
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblFolder;
    QLabel *lblStorage;
    QPushButton *cmdOK;

    void cmdOK_Click();

protected:
    void Form_Load() override;
};

}  // namespace tj
