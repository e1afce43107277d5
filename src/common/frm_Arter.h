#pragma once
// "Hent art": finds a species by part of its name, the start of its four-digit number or of its
// EURING number, and picks it; also the undetermined taxa and three special codes. Asked through
// VelgArtFraListe, which gives the species line.
#include "common/Finn.h"
#include "common/ui/Vindu.h"

#include <QVector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

namespace ui {
class ClickLabel;
}

class frm_Arter : public Skjema {
    Q_OBJECT
public:
    frm_Arter();

    QGroupBox *Frame1;  // "Artsnavn/artsnummer (fire siffer)/Euringnummer (fem siffer) (Hurtigvalg: Ctrl + bokstav)"
    QLineEdit *Text1;   // name
    QLineEdit *Text2;   // four-digit species number
    QLineEdit *Text3;   // five-digit EURING number
    QGroupBox *Frame2;  // "Velg fra lista ved å klikke på arten eller Ctrl + bokstav"
    QVector<ui::ClickLabel *> Label1;  // 0-19
    QCheckBox *Check1;                 // "Alle arter"
    QCheckBox *Check2;                 // "Flaggermusarter"
    QLabel *Label2;                    // "Ubestemte arter:"
    QComboBox *Combo1;
    QPushButton *Command2, *Command3, *Command4;  // the special codes 99999, 00000, 24998
    QPushButton *Command1;                        // "&Avslutt"

    // What "&Avslutt" gives: the opener's own species (its caption, or its prompt).
    void Bruk(const QString &vedAvslutt) { m_vedAvslutt = vedAvslutt; }
    // The chosen species line once the picker has closed.
    QString Valgt() const { return m_valgt; }

    // Fills the lettered lines from the first species lines.
    void Settinn_Arter(const QStringList &linjer);
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Check1_Click();
    void Check2_Click();
    void Combo1_Click();
    void Spesialart_Click(const QPushButton *knapp);
    void Label1_Click(int i);
    void Command1_Click();
    // The close box and Esc leave like "&Avslutt".
    void reject() override;

protected:
    void Form_Load() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void velg(const QString &linje);
    void visArt(const QString &oppforing);

    QString m_vedAvslutt;
    QString m_valgt;
};

// The species line chosen in the species picker; `vedAvslutt` when it is left with "&Avslutt".
QString VelgArtFraListe(const QString &vedAvslutt);

}  // namespace tj
