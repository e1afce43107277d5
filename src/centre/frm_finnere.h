#pragma once
// "Referanser": the centre's register of finders, one recovery case each. It opens on this year's
// newest finder, searches the whole register, edits and adds finders, links a case reference to
// a control or recovery, closes a case and opens the case viewer.
#include "centre/Finnerregister.h"
#include "common/ui/Vindu.h"

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tj {

class frm_finnere : public Skjema {
    Q_OBJECT
public:
    explicit frm_finnere(QWidget *parent = nullptr);

    enum class Modus { Vis, Endre, Ny };
    Modus modus() const { return m_modus; }

    QLabel *Label20, *Label21, *Label22;  // species, ring and date of the linked record
    QLineEdit *Text1, *Text2, *Text12, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text11;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QPushButton *Command13;  // "Koble mot kontroll/gjenfunn"
    QLineEdit *Text13;       // the search text
    QPushButton *Command7;   // "Søk"
    QListWidget *List1;      // the search result, each entry with its key
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command6, *Command5;

    // The record picked for a link (its ID); nothing when the look-up closed without a choice.
    // The ring look-up by default.
    std::function<std::optional<qint64>()> VelgPost;
    // The day the window counts as today.
    QDate idag = QDate::currentDate();
    // The record that waits for a new finder's issued reference.
    std::optional<qint64> ventendeKobling() const { return m_kobling; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command13_Click();
    void List1_Click();

protected:
    void Form_Load() override;
    bool event(QEvent *e) override;

private:
    void visFinner();
    void visPost(const std::optional<Kobletpost> &p);
    void lasFelter();
    void apneFelter(bool pa);
    Finner lesFelter() const;

    Modus m_modus = Modus::Vis;
    std::optional<Finner> m_finner;  // the finder shown, as stored
    std::optional<qint64> m_kobling;
};

}  // namespace tj
