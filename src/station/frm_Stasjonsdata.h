#pragma once
// "Administrasjon av lokalitet og fangstplasser ved faste merkingslokaliteter": the station's
// localities, the active one and its group, and its catch places. It hands back the locality
// made active (its opener shows it) and whether anything changed.
#include "common/ui/Vindu.h"

#include <optional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tj {

namespace ui {
class ClickLabel;
}

class frm_Stasjonsdata : public Skjema {
    Q_OBJECT
public:
    explicit frm_Stasjonsdata(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;  // the active locality line
    ui::ClickLabel *Label3, *Label4;
    QGroupBox *Frame1, *Frame2;
    QListWidget *List1;  // locality lines
    QListWidget *List2;  // catch places of the active locality
    QPushButton *Command1, *Command6, *Command3, *Command4, *Command7, *Command5;

    // The line made active here; nothing when no locality was chosen.
    const std::optional<QString> &AktivLinje() const { return m_aktiv; }
    bool Endret() const { return m_endret; }

    void List1_Click();
    void Label3_Click();
    void Command1_Click();
    void Command6_Click();
    void Command3_Click();
    void Command4_Click();
    void Command7_Click();
    void Command5_Click();

protected:
    void Form_Load() override;

private:
    std::optional<QString> velgGruppe();
    void fyllFangstplasser();
    void apneEditor(const QString &navn);

    std::optional<QString> m_aktiv;
    bool m_endret = false;
};

}  // namespace tj
