#pragma once
// "Oppsett av mal": the entry form's current values with a check box each; "&OK" stores the
// ticked ones as a new or replaced user template.
#include "common/ui/Vindu.h"

#include <QVector>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tj {

class frm_Mal : public Skjema {
    Q_OBJECT
public:
    // The twenty template values of the form and the texts it shows for them, by position.
    frm_Mal(const QStringList &verdier, const QStringList &visning);

    QGroupBox *Frame1;            // "Velg parametere som skal lagres i malen"
    QVector<QCheckBox *> Check1;  // 0-19; 16 decides the comment, 17 the colour code
    QPushButton *Command3;        // "&Merk alle"
    QPushButton *Command4;        // "&Merk ingen"
    QPushButton *Command2;        // "&OK"
    QPushButton *Command1;        // "&Avbryt"

    void Command2_Click();

protected:
    void Form_Load() override;

private:
    // The template position a box decides.
    static int Posisjon(int boks);
    void MerkAlle(bool merket);

    QStringList m_verdier, m_visning;
};

}  // namespace tj
