#pragma once
// "Koblinger": the controls and recoveries not yet linked, each beside its ringing record with
// distance, direction and days; the ticked pairs are approved or deleted.
#include "centre/Koblinger.h"
#include "common/ui/Vindu.h"

#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tj {

class frm_Koblinger : public Skjema {
    Q_OBJECT
public:
    explicit frm_Koblinger(QWidget *parent = nullptr);

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QListWidget *List1;
    std::vector<QRadioButton *> Option1;
    std::vector<QLabel *> Label8;  // 0-26 the ringing, 27-53 the encounter
    QLabel *Label4, *Label5, *Label6;
    QPushButton *Command1, *Command2, *Command3;

    void Option1_Click();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    int AntallAvmerket() const;

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *e) override;

private:
    void FyllKoblingsliste();
    QList<qint64> avmerkede() const;
    // The ticked lines out of the list; the first left is shown.
    void fjernAvmerkede();
    void settInnData(const Postrader &rader, int indeks);
};

}  // namespace tj
