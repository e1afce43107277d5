#pragma once
// The ring stock: unused rings as runs of consecutive numbers, filtered by holder, series and
// registration date, with the tasks that receive, strike, transfer and list rings.
#include <QDialog>
#include <QVariantList>
#include <QVector>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace tj {

class Frm_Ringbeholdning : public QDialog {
    Q_OBJECT
public:
    Frm_Ringbeholdning();

    // The chosen run line ("" when none is chosen), as the task dialogs read it.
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
    QGroupBox *Frame5;  // "Registrert dato"
    QVector<QRadioButton *> Option;  // 1-6, index as numbered
    QGroupBox *Frame6;  // "Velg oppgave"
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
    void closeEvent(QCloseEvent *e) override;

private:
    void OppdaterRingliste();
    void FyllFilterlister();
    void tell();

    struct Vilkar {
        QString sql;
        QVariantList verdier;
    };
    Vilkar m_innehaver, m_serie, m_dato;
};

}  // namespace tj
