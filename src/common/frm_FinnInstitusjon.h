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

class frm_FinnInstitusjon : public Velger<QString> {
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

    void List1_Click();
    void List2_DblClick();
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;

private:
    void VisInstitusjoner(const QStringList &linjer);
};

// The institution line chosen in the institution finder ("ID - name - country"); nothing when
// cancelled.
std::optional<QString> VelgInstitusjon();

}  // namespace tj
