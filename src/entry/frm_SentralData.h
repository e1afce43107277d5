#pragma once
// "Sentraldata": the centre's conclusion on the record shown in the entry form (species, sex,
// age) and whether its ring was verified. Saving writes the row at once.
#include "common/ui/Vindu.h"
#include "entry/Sentraldata.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tj {

class frm_SentralData : public Skjema {
    Q_OBJECT
public:
    // The stored conclusions, the entry form's sex and age lists and the species line the
    // picker's "&Avslutt" gives.
    frm_SentralData(const Sentralgrunnlag &g, const QStringList &kjonn, const QStringList &alder,
                    const QString &artVedAvslutt);

    QGroupBox *Frame1;  // "Angi sentraldata"
    QLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton *Command1;  // the concluded species
    QComboBox *Combo1;      // sex
    QComboBox *Combo2;      // age
    QComboBox *Combo3;      // verified
    QPushButton *Command3;  // "&Lagre"
    QPushButton *Command2;  // "&Exit"

    bool Lagret() const { return m_lagret; }

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void Form_Load() override;

private:
    Sentralgrunnlag m_g;
    QStringList m_kjonn, m_alder;
    QString m_artVedAvslutt;
    bool m_lagret = false;
};

}  // namespace tj
