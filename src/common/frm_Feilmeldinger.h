#pragma once
// "Feilmeldinger": the lines of the error list (common/Feilliste) shown together.
#include "common/ui/Vindu.h"

class QListWidget;
class QPushButton;

namespace tj {

class frm_Feilmeldinger : public Skjema {
    Q_OBJECT
public:
    frm_Feilmeldinger();

    // Shows the window modally when the error list holds a line; returns whether it was shown.
    static bool VisHvisFeil();
    // The error list made of a check's lines (those of an earlier check dropped), then shown as
    // above; returns whether it was shown.
    static bool VisHvisFeil(const QStringList &linjer);

    QListWidget *List1;
    QPushButton *Command1;  // "&Skriv ut"
    QPushButton *Command2;  // "&Lukk"

    void Command1_Click();
    void Command2_Click();
    // Esc closes as "&Lukk" does.
    void reject() override;

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent *e) override;
};

}  // namespace tj
