#pragma once
// The about box: program, version, data folder and storage mode.
#include <QDialog>

class QLabel;
class QPushButton;

namespace tj {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout();
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblFolder;
    QLabel *lblStorage;
    QPushButton *cmdOK;

public slots:
    void cmdOK_Click();
};

}  // namespace tj
