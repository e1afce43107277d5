#pragma once
// "Velg tidsintervall": the period of the catch statistics, one day or the last minutes, hours,
// days, months and years. "&Vis statistikk" makes the report of the core and shows it in the
// report window through the openers' table; the dialog stays open for the next period.
#include "common/ui/Vindu.h"

#include <QVector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Statistikk : public Skjema {
    Q_OBJECT
public:
    // The active locality's line, as the station form's locality button shows it.
    explicit frm_Statistikk(const QString &lokalitetslinje = {}, QWidget *parent = nullptr);

    QGroupBox *Frame1, *Frame2;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4, *Combo5;
    QListWidget *List1;  // the blocks of the last report, hidden
    QCheckBox *Check1;
    QPushButton *Command4;  // "-"
    QLineEdit *Text1;
    QPushButton *Command3;  // "+"
    QPushButton *Command2;  // "&Vis statistikk"
    QPushButton *Command1;  // "&Avslutt"

    // The period text the lists and the date option give; "" with the message shown when the
    // lists give no period.
    QString Periodetekst();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Text1_LostFocus();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QString m_lokalitet;
};

}  // namespace tj
