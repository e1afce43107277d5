#pragma once
// "Lokalitetsliste": finds a locality of the register by part of its name and picks it, or
// registers a new one. Asked through VelgLokalitet, which gives the locality line.
#include "common/ui/Vindu.h"
#include "places/Lokalitet.h"

#include <QVector>
#include <optional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

namespace ui {
class ClickLabel;
}

// How a caller wants the list.
struct LokaliteterValg {
    bool nyLokalitet = true;  // offer "&Ny lokalitet"
};

class frm_Lokaliteter : public Skjema {
    Q_OBJECT
public:
    frm_Lokaliteter();

    QGroupBox *Frame1;  // "Angi lokalitet (fritekstsøking)"
    QLineEdit *Text1;
    QPushButton *Command4;             // "Søk", the centre's profile only
    QGroupBox *Frame2;                 // "Velg fra lista ved å klikke på lokaliteten eller Ctrl + bokstav"
    QVector<ui::ClickLabel *> Label1;  // 0-19
    QListWidget *List1;                // every match, hidden at first
    QPushButton *Command3;             // "&Vis flere lokaliteter"
    QPushButton *Command5;             // "Til fl"
    QPushButton *Command6;             // "Til skriver" (Esc)
    QPushButton *Command1;             // "&Ny lokalitet"
    QPushButton *Command2;             // "&Avbryt"

    void Bruk(const LokaliteterValg &valg);
    // The chosen locality once the list has closed (a new one has no key); nothing when cancelled.
    std::optional<Lokalitet> Valgt() const { return m_valgt; }

    void SøkLokaliteter();
    void Label1_Click(int i);
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    // The close box cancels like "&Avbryt"; Esc prints: "Til skriver" is the cancel button.
    void reject() override;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void velg(const Lokalitet &l);

    QWidget *m_korteListe;  // holds the lettered lines
    QList<Lokalitet> m_funnet;
    std::optional<Lokalitet> m_valgt;
};

// The locality line chosen in the locality list; "" when nothing was chosen.
QString VelgLokalitet();

}  // namespace tj
