#pragma once
// The ring stock: unused rings as runs of consecutive numbers, filtered by holder, series and
// registration date, with the tasks that receive, strike, transfer and list rings.
#include "common/ui/Vindu.h"
#include "rings/Ringoversikt.h"

#include <QVector>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tj {

class Frm_Ringbeholdning : public Skjema {
    Q_OBJECT
public:
    explicit Frm_Ringbeholdning(QWidget *parent = nullptr);

    // The chosen run line ("" when none is chosen).
    QString ValgtRingserie() const;
    // The licence code of the holder chosen in the holder filter; "" for none.
    QString ValgtInnehaver() const;

    QGroupBox *Frame1;  // "Ringbeholdning"
    QListWidget *List1;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QGroupBox *Frame2;  // "Filtre"
    QGroupBox *Frame3;  // "Ringmerkere"
    QComboBox *Combo2;
    QGroupBox *Frame4;  // "Ringserier"
    QComboBox *Combo3;
    QGroupBox *Frame5;               // "Registrert dato"
    QVector<QRadioButton *> Option;  // 1-6, index as numbered
    QGroupBox *Frame6;               // "Velg oppgave"
    QPushButton *Command2, *Command4, *Command1, *Command3, *Command5, *Command6;

public slots:
    void Combo2_Click();
    void Combo3_Click();
    void Option_Click(int index);
    void List1_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

protected:
    void Form_Load() override;

private:
    // Reads what the filters select, once, and shows it.
    void OppdaterRingliste();
    // After a task changed the stock: the filter lists anew, each box keeping its entry while
    // the stock still has it (a condition whose entry has gone is lifted), then one read.
    void OppdaterEtterOppgave();
    void FyllFilterlister();

    Beholdningsfilter m_filter;
    Beholdningsutvalg m_utvalg;
};

}  // namespace tj
