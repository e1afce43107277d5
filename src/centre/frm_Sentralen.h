#pragma once
// "Admin. rutiner": the centre's task menu. Its buttons open the registers and run the centre's
// jobs; the work list on the right holds the licences ("List lisenser") and is saved by "Til fil".
#include "common/ui/Vindu.h"

#include <functional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tj {

class frm_Sentralen : public Skjema {
    Q_OBJECT
public:
    explicit frm_Sentralen(QWidget *parent = nullptr);

    QGroupBox *Frame2;  // "Velg oppgave"
    QPushButton *Command5, *Command6, *Command20, *Command7, *Command3, *Command1, *Command2, *Command13, *Command8,
        *Command9, *Command10, *Command11, *Command12, *Command14, *Command15, *Command16, *Command19, *Command21,
        *Command4;
    QGroupBox *Frame1;
    QListWidget *List1;      // the work list, sorted by itself, many entries selectable
    QPushButton *Command17;  // "Til fil"

    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command2_Click();
    void Command3_Click();
    void Command13_Click();
    void Command8_Click();
    void Command10_Click();
    void Command12_Click();
    void Command15_Click();
    void Command21_Click();
    void Command11_Click();
    void Command16_Click();
    void Command19_Click();
    void Command20_Click();
    void Command4_Click();
    void Command17_Click();

    // The progress of a job: its count as the caption of its button.
    using Teller = std::function<void(int)>;
    // Runs a job under the job guard: while it runs the menu takes no other command and cannot be
    // closed, and `knapp` shows the job's count. The designed caption comes back afterwards when
    // `tilbakestill` is set; otherwise the last count stays.
    void KjorJobb(QPushButton *knapp, bool tilbakestill, const std::function<void(const Teller &)> &jobb);
    bool JobbPagar() const { return m_jobb; }
    void settTeller(QPushButton *knapp, int antall);

    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    friend class Jobbvakt;
    // A button's handler that does nothing while a job runs.
    void kommando(QPushButton *knapp, void (frm_Sentralen::*handler)());

    bool m_jobb = false;
};

}  // namespace tj
