#pragma once
// "Angi første ring": the first ring of a new ringing, proposed from the chosen run and
// changed within it; "+" and "-" step one ring up or down.
#include "common/Ringnummer.h"
#include "common/ui/Vindu.h"

#include <optional>

class QLabel;
class QPushButton;

namespace tj {

class Fokusfelt;

class frm_Forste_Ring : public Skjema {
    Q_OBJECT
public:
    explicit frm_Forste_Ring(const QString &runlinje, QWidget *parent = nullptr);

    QLabel *Label1;  // "Serie valgt:"
    QLabel *Label2;  // the chosen run
    QLabel *Label3;  // "Første ring:"
    Fokusfelt *Text1;
    QPushButton *Command1;  // "&OK"
    QPushButton *Command2;  // "&Avbryt"

    // The ring once the dialog has closed; nothing when cancelled.
    std::optional<Ring> Valgt() const { return m_valgt; }

    void Text1_GotFocus();
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;

protected:
    void Form_Load() override;

private:
    QString m_run;
    QString prev_nummer;  // the ring that "+" and "-" count from
    std::optional<Ring> m_valgt;
};

}  // namespace tj
