#pragma once
// The dead-bird register: one record at a time, a new record or an edit in two presses of its
// button, deletion, and the year's TBD file. The rules and the table are centre/Dodefugler.
#include "centre/Dodefugler.h"
#include "common/ui/Vindu.h"

#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tj {

class frm_DodeFugler : public Skjema {
    Q_OBJECT
public:
    explicit frm_DodeFugler(QWidget *parent = nullptr);

    enum class Modus { Bla, Ny, Endre };
    Modus modus() const { return m_modus; }
    // The beeps at the ends of the register.
    int antallPip() const { return m_pip; }

    QGroupBox *Frame1;
    QPushButton *Command2, *Command7;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5, *Combo6, *Combo7;
    QLineEdit *Text1, *Text2, *Text3, *Text6;
    QPlainTextEdit *Text7;
    QPushButton *Command10, *Command11, *Command3, *Command4, *Command6, *Command9, *Command5;
    QList<QLabel *> Label;

    void Command2_Click();
    void Command7_Click();
    void Combo7_GotFocus();
    void Combo7_Click();
    void Command10_Click();
    void Command11_Click();
    void Command3_Click();
    void Command4_Click();
    void Command6_Click();
    void Command9_Click();
    void Command5_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void VisDodFugl();
    bool KontrollerDodFugl();
    void LasFelter();
    void ApneFelter();
    void settAntall();
    DodFugl lesFelter() const;
    void velgKode(QComboBox *c, const QString &kode);
    void knapperPa(bool pa, QPushButton *unntatt);
    void steg(Dodfuglsteg s);
    QList<QWidget *> felter() const;

    Dodfuglregister m_reg;
    Modus m_modus = Modus::Bla;
    int m_pip = 0;
};

// Shows the register's one instance modally, loaded afresh; unloaded when it closes.
void VisDodeFugler();

}  // namespace tj
