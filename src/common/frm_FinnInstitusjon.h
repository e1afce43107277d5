#pragma once
// "Institusjoner": finds a ringing scheme by country or by part of its code, name or country.
// Asked through VelgInstitusjon, which gives the chosen line.
#include "common/ui/Vindu.h"

#include <optional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

class frm_FinnInstitusjon : public Skjema {
    Q_OBJECT
public:
    frm_FinnInstitusjon();

    QGroupBox *Frame1;   // "Land"
    QListWidget *List1;  // countries
    QGroupBox *Frame2;   // "Institusjon"
    QListWidget *List2;  // institution lines, sorted
    QGroupBox *Frame3;   // "Oppgi del av initialene, institusjonen eller landet"
    QLineEdit *Text1;
    QPushButton *Command1;  // "&OK"
    QPushButton *Command2;  // "&Avbryt"

    // The chosen institution line once the finder has closed; nothing when cancelled.
    std::optional<QString> Valgt() const { return m_valgt; }

    void List1_Click();
    void List2_DblClick();
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();
    // The close box and Esc cancel like "&Avbryt".
    void reject() override;

protected:
    void Form_Load() override;

private:
    void VisInstitusjoner(const QStringList &linjer);

    std::optional<QString> m_valgt;
};

// The institution line chosen in the institution finder ("ID - name - country"); nothing when
// cancelled. Sets Avbrutt (0 chosen, -1 cancelled).
std::optional<QString> VelgInstitusjon();

}  // namespace tj
