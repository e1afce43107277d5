#pragma once
// "Vedlikehold": the developers' window of one-off data jobs, one button a job. It stays in
// Norwegian in every language. While a job runs the window takes no other command.
#include "common/ui/Vindu.h"

#include <QVector>
#include <functional>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tj {

struct Vedlikeholdshjelp;
struct Utfall;

class frm_Vedlikehold : public Skjema {
    Q_OBJECT
public:
    explicit frm_Vedlikehold(QWidget *parent = nullptr);

    QGroupBox *Frame1;  // "Vedlikeholdsrutiner"
    QGroupBox *Frame2;  // the two lists
    QListWidget *List1, *List2;
    // Command1 ... Command42, indexed by their number (index 0 unused).
    QVector<QPushButton *> Command;

    // Appends `Streng` and a line break to the file `Fil` of the program folder; nothing for an
    // empty name.
    void SkrivTilFil(const QString &Fil, const QString &Streng);

    bool JobbPagar() const { return m_jobb; }
    void reject() override;

protected:
    void OversettVindu() override {}
    void closeEvent(QCloseEvent *e) override;

private:
    // Runs a job under the job guard; its count goes to the caption of `nr`.
    void kjor(int nr, const std::function<Utfall(const Vedlikeholdshjelp &)> &jobb);
    void Command10_Click();
    void Command31_Click();

    bool m_jobb = false;
};

}  // namespace tj
