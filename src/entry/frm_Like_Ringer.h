#pragma once
// "Like merkinger": the first ring of a batch of identical ringings and its last ring, typed,
// stepped with "+" and "-" or proposed by a count button; gives the number of rings from the
// first to the last. It works on the ring texts alone.
#include "common/ui/Vindu.h"

#include <QVector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tj {

class Fokusfelt;

class frm_Like_Ringer : public Skjema {
    Q_OBJECT
public:
    frm_Like_Ringer(const QString &forste, const QString &forslag);

    QLabel *Label4, *Label2;
    QLineEdit *Text1;  // the first ring
    Fokusfelt *Text2;  // the last ring
    QLineEdit *Text3;  // hidden: the number of ringings, "0" when cancelled
    QGroupBox *Frame1;
    QVector<QPushButton *> Antallknapper;  // Command3 "2" … Command16 "15"
    QPushButton *Command1;                 // "&Lagre ringer"
    QPushButton *Command2;                 // "&Avbryt"

    // Once the dialog has closed: the number of ringings to save, 0 for none.
    int Antall() const;

    void Command1_Click();
    void Command2_Click();
    void Text2_GotFocus();
    void Text2_Change();
    // The close box cancels like "&Avbryt".
    void reject() override;

private:
    QString m_husket;  // the last ring a "+" or "-" steps from
    bool m_steg = false;
};

}  // namespace tj
