#pragma once
// "Statistikk og utskriftsformater": the toolbox's selection as reports, ring lists and files.
// Each button runs one job on its own reader of the selection, in the menu's current order (the
// opener's, until a report button reorders it), and the window stays for the next one. While a
// job runs the menu takes no input.
#include "common/Utvalg.h"
#include "common/ui/Vindu.h"

#include <QList>
#include <memory>

class QGroupBox;
class QPushButton;

namespace tj {

class frm_GISEksport;
struct Eksportjobb;

class frm_Merkedata_Eksport : public Skjema {
    Q_OBJECT
public:
    // The selection, its two parts and the order it is read in first.
    frm_Merkedata_Eksport(Utvalgsref utvalg, Utvalgsref merkinger, Utvalgsref gjenfunn, const QString &rekkefolge,
                          QWidget *parent = nullptr);
    ~frm_Merkedata_Eksport() override;

    // The order the jobs that take the selection as it stands read it in.
    QString Rekkefolge() const { return m_rekkefolge; }
    // The GIS choice while it stays loaded between two GIS jobs; null when it is not.
    frm_GISEksport *GisValg() const { return m_gis.get(); }

    QGroupBox *Frame1;  // "Velg format"
    QPushButton *Command1, *Command3, *Command6, *Command9, *Command5, *Command2, *Command7, *Command11, *Command8,
        *Command10, *Command12, *Command13, *Command14, *Command4;

public slots:
    void Command1_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command12_Click();
    void Command3_Click();
    void Command9_Click();
    void Command2_Click();
    void Command11_Click();
    void Command10_Click();
    void Command13_Click();
    void Command14_Click();
    void Command4_Click();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // Runs a job: the hourglass, and no input reaches the menu until it ends.
    void jobb(const std::function<void()> &arbeid);
    QString lagreSom(const QString &filter);
    QString tbeFil();
    void visJobb(const Eksportjobb &j);

    Utvalgsref m_utvalg, m_merkinger, m_gjenfunn;
    QString m_rekkefolge;
    QString m_filnavn;  // the save dialog's last name
    bool m_opptatt = false;
    std::unique_ptr<frm_GISEksport> m_gis;
};

}  // namespace tj
