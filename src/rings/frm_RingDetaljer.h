#pragma once
// "Ringspesifikasjon": the stretches of one run of the stock, as the stock window gives them.
#include "common/ui/Vindu.h"

#include <QStringList>

class QGroupBox;
class QListWidget;
class QPushButton;

namespace tj {

class frm_RingDetaljer : public Skjema {
    Q_OBJECT
public:
    explicit frm_RingDetaljer(const QStringList &linjer, QWidget *parent = nullptr);

    QGroupBox *Frame1;
    QListWidget *List1;
    QPushButton *Command1;  // "Avslutt"

public slots:
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    QStringList m_linjer;
};

}  // namespace tj
