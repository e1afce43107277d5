#pragma once
// "Land/Regioner/fylker": the candidate places of a position, of which the user picks one by a
// double-click. Asked through ForeslåStedkode, which gives the chosen place code.
#include "common/ui/Vindu.h"

#include <optional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tj {

class frm_LandValg : public Skjema {
    Q_OBJECT
public:
    frm_LandValg();

    QGroupBox *Frame1;  // "Velg område"
    QListWidget *List1;
    QPushButton *Command1;  // "&Avslutt"

    void Bruk(const QStringList &linjer);
    // The chosen candidate line once the window has closed; nothing when it was left without one.
    std::optional<QString> Valgt() const { return m_valgt; }

    void List1_DblClick();
    void Command1_Click();

private:
    std::optional<QString> m_valgt;
};

// The place code of the candidate the user picks for a position (municipality boxes, then the
// regions within their radius); nothing when there is no candidate (no window is shown) or the
// window was left without a choice.
std::optional<QString> ForeslåStedkode(const QString &breddegrad, const QString &lengdegrad);

}  // namespace tj
