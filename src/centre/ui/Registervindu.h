#pragma once
// The window of one of the centre's registers: the list of entries at the top, the fields below
// and the four buttons. What differs between the registers is their table (centre/Registre);
// each register's window is its own class on this base.
#include "centre/Registre.h"
#include "common/ui/Vindu.h"

#include <QList>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class Registervindu : public Skjema {
    Q_OBJECT
public:
    explicit Registervindu(Register r, QWidget *parent = nullptr);

    enum class Modus { Bla, Endre, Ny };
    Modus modus() const { return m_modus; }

    QComboBox *Combo1;
    QGroupBox *Frame1;
    // The text boxes the register has (the others stay null), numbered as the design numbers them.
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr;
    QList<QLabel *> Label;
    QPushButton *Command1;  // "&Editer", "Lagre" while editing
    QPushButton *Command2;  // the new-entry button
    QPushButton *Command3;  // "&Stryk"
    QPushButton *Command4;  // "&Avslutt"

    void Combo1_Click();
    void Combo1_GotFocus();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Reads the list again and chooses the entry of `id` (the first when it is gone).
    void fyllListe(std::optional<qint64> id);
    void visValgt();
    void visPost(const Registerpost &p);
    void tomFelter();
    Registerpost lesFelter() const;
    void lasFelter();
    QString tekst(const char *norsk, bool oversatt) const;

    Register m_reg;
    const Registeroppsett &m_oppsett;
    QList<std::pair<Registerfelt, QLineEdit *>> m_felter;
    Modus m_modus = Modus::Bla;
    std::optional<Registerpost> m_post;  // the current entry as stored
};

}  // namespace tj
