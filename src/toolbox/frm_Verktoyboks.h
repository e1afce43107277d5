#pragma once
// "Verktøykasse for Tjeldbok": a search over the ringing records put together from parameters,
// operators, values, connectives and brackets, its selection and the saved search terms. The
// builder (toolbox/Sokebygger) keeps the expression and the state; this window shows them.
#include "common/ui/Vindu.h"
#include "toolbox/Sokebygger.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tj {

class frm_Verktoyboks : public Skjema {
    Q_OBJECT
public:
    explicit frm_Verktoyboks(QWidget *parent = nullptr);

    const Sokebygger &Bygger() const { return m_bygger; }

    QGroupBox *Frame2;  // "Parametere"
    QListWidget *List1;
    QGroupBox *Frame3;                   // "Operatorer"
    QList<QPushButton *> Command1;       // "= ", "<>", ">", ">=", "<", "<="
    QGroupBox *Frame9;                   // "Parenteser"
    QPushButton *Command14, *Command22;  // "(", ")"
    QPushButton *Command18;              // "< ---"
    QGroupBox *Frame4;                   // "Registrerte verdier"
    QListWidget *List2;
    QPushButton *Command9;                // "ikke", never shown
    QGroupBox *Frame6;                    // "Søk blant"
    QCheckBox *Check1, *Check2, *Check3;  // "Merkinger", "Kontroller", "Gjenfunn"
    QCheckBox *Check4;                    // "Vis alle EURING verdier"
    QGroupBox *Frame7;                    // "Bindeord"
    QPushButton *Command7, *Command8;     // "&og", "&eller"
    QPushButton *Command11, *Command12;   // "Legg til utvalg", "Trekk fra utvalg": never shown
    QGroupBox *Frame5;                    // "Søkeuttrykk"
    QPlainTextEdit *Text1;
    QPushButton *Command19;  // "Antall funnet: 0"
    QPushButton *Command10;  // "&Søk"
    QPushButton *Command17;  // "&Nullstill"
    QComboBox *Combo1;       // the saved searches
    QPushButton *Command15;  // "Rapportformater"
    QPushButton *Command16;  // "Statistikk"
    QPushButton *Command20;  // "&UtvalgsEditering"
    QPushButton *Command21;  // "TabellOpprydding"
    QPushButton *Command23;  // "Dagens loggfil"
    QPushButton *Command13;  // "&Avslutt"

public slots:
    void List1_Click();
    void List2_Click();
    void Check4_Click();
    void Command1_Click(int index);
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command14_Click();
    void Command22_Click();
    void Command18_Click();
    void Command17_Click();
    void Command10_Click();
    void Combo1_Click();
    void Command19_Click();
    void Command15_Click();
    void Command16_Click();
    void Command20_Click();
    void Command21_Click();
    void Command23_Click();
    void Command13_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void LeggTilFritekstverdi();
    void Oppdater();  // paints the builder's state
    void VelgIParameterlisten(const QString &vist);

    Sokebygger m_bygger;
    // The last search's selection and the parts of one kind the export menu joins.
    Utvalgsref m_utvalg, m_merkinger, m_gjenfunn;
    bool m_treff = false;  // the last search found rows: the count button is green
};

}  // namespace tj
