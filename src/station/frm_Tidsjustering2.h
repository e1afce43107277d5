#pragma once
// "Åpningstider for fangstredskaper": corrects or deletes the closed opening periods of one
// catch place in one year. Works on the active locality; its effect is in Fangstperioder.
#include "common/ui/Vindu.h"
#include "station/Periodeendring.h"

#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Tidsjustering2 : public Skjema {
    Q_OBJECT
public:
    explicit frm_Tidsjustering2(QWidget *parent = nullptr);

    QGroupBox *Frame3, *Frame2, *Frame4, *Frame5;
    QComboBox *Combo1;  // the catch place
    QComboBox *Combo2;  // the year
    QListWidget *List1;
    QLabel *Label1, *Label2;                                   // the opening and closing dates
    QPushButton *Command11, *Command12, *Command2, *Command1;  // their "-" and "+"
    QLineEdit *Text1, *Text2;
    // The minute steps -15, -10, -5, -1, 1, 5, 10, 15 of the opening and of the closing.
    QList<QPushButton *> Apningssteg, Lukkesteg;
    QLabel *Label3, *Label4;  // "Åpningstid:" and the duration
    QPushButton *Command23;   // "&Stryk registrering"
    QPushButton *Command22;   // "&Lagre endringer"
    QPushButton *Command21;   // "&Avslutt"

    void Liste();
    void VelgPeriode(int rad);
    void JusterTidspunkt(QLineEdit *boks, int n);
    void Command22_Click();
    void Command23_Click();

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QGroupBox *tidsramme(const QString &tittel, QLabel *&dato, QPushButton *&minus, QPushButton *&pluss,
                         QLineEdit *&tid, QList<QPushButton *> &steg, const QStringList &navn);
    void flyttDato(QLabel *dato, int dager);
    void oppdaterVarighet();

    QList<Periodeoppforing> m_perioder;
    qint64 m_valgt = 0;
};

}  // namespace tj
