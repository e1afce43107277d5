#pragma once
// A read-only view of the control or recovery of a case reference and, on request, the ringing
// of its ring.
#include "centre/Postrader.h"
#include "common/ui/Vindu.h"

#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace tj {

class frm_VisReferanse : public Skjema {
    Q_OBJECT
public:
    explicit frm_VisReferanse(const QString &referanse, QWidget *parent = nullptr);

    QGroupBox *Frame3, *Frame4;
    std::vector<QLabel *> Label8;
    QLabel *Label4, *Label5, *Label6;
    QPushButton *Command1, *Command2, *Command5;

    void SettinnData(const Ringingrad &rad);
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();

protected:
    void Form_Load() override;
    void OversettVindu() override;

private:
    QString m_referanse;
    std::optional<Ringingrad> m_gjenfunn;  // the record the ringing is looked up from
};

}  // namespace tj
