#pragma once
// "Eksport til TBE-fil": the choice of how exact the positions of an export are, and the list of
// the sensitive species. No window of the program opens it and nothing reads its choice yet.
#include "common/ui/Vindu.h"

#include <QString>
#include <QStringList>
#include <functional>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tj {

// A list for the report window, which lies in a later folder: its caption, heading, lines and
// the point size of its list.
struct Rapportliste {
    QString tittel, overskrift;
    QStringList linjer;
    double punkter = 10;
};

class frm_TBE_Eksport : public Skjema {
    Q_OBJECT
public:
    // `visListe` shows a list modally in the report window; the opener hands it in.
    explicit frm_TBE_Eksport(std::function<void(const Rapportliste &)> visListe = {});

    QGroupBox *Frame1;
    QRadioButton *Option1, *Option2, *Option3;
    QPushButton *Command1;  // "&Utvalgte arter"
    QPushButton *Command2;  // "&OK"
    QPushButton *Command3;  // "&Avbryt"

    // True once "&OK" closed the window.
    bool Godtatt() const { return m_godtatt; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void reject() override;

protected:
    void Form_Load() override;

private:
    std::function<void(const Rapportliste &)> m_visListe;
    bool m_godtatt = false;
};

}  // namespace tj
