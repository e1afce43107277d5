#pragma once
// A catch place of the active locality, new or changed. Given the locality line, the mode and
// the name being changed; hands back the name saved.
#include "common/ui/Vindu.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tj {

class frm_Fangstplasser : public Skjema {
    Q_OBJECT
public:
    frm_Fangstplasser(const QString &lokalitet = {}, bool endre = false, const QString &navn = {},
                      QWidget *parent = nullptr);

    QGroupBox *Frame1;  // "Merkelokalitet"
    QLabel *Label1;
    QLineEdit *Text1;       // name
    QComboBox *Combo1;      // gear
    QLineEdit *Text3;       // length
    QLineEdit *Text4;       // height
    QPlainTextEdit *Text2;  // comment
    QCheckBox *Check1;      // "Ny registrering"
    QPushButton *Command2;  // "&Lagre "
    QPushButton *Command1;  // "&Avbryt"

    const std::optional<QString> &Lagret() const { return m_lagret; }

    void Command2_Click();

protected:
    void Form_Load() override;

private:
    QString m_navn;
    std::optional<QString> m_lagret;
};

}  // namespace tj
