#pragma once
// "Angivelse av tegn på fargering": the characters inscribed on a colour ring, flag or collar
// and their colour. The editors keep the shared instance loaded after a cancel, so the next
// ring starts from the colour chosen last; after OK they unload it.
#include "common/ui/Vindu.h"

#include <QVector>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tj {

// A button shown as a ring: its text on the palette colour (-1: the button face).
void VisFarge(QPushButton *b, const QString &tekst, int farge);

class frm_TegnPaFarge : public Skjema {
    Q_OBJECT
public:
    frm_TegnPaFarge();

    QGroupBox *Frame1;                // "Tegn på ringen"
    QLineEdit *Text1;                 // the characters
    QGroupBox *Frame2;                // "Farge på tegn"
    QPushButton *Command2;            // the chosen colour; no caption while none is chosen
    QGroupBox *Frame3;                // "Farger"
    QVector<QPushButton *> Command1;  // the colours 0 to 13
    QPushButton *Command3;            // "OK"
    QPushButton *Command4;            // "&Avbryt"

    // Before showing: the characters, and a colour to pre-choose (-1 keeps the one chosen last).
    void Bruk(const QString &tegn, int farge);
    struct Tegn {
        QChar farge;
        QString tegn;  // as typed
    };
    // After OK: the colour's letter and the characters; nothing after a cancel.
    std::optional<Tegn> Valgt() const;

    void Command1_Click(int i);
    void Command3_Click();
    void Command4_Click();
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    int m_farge = -1;
    bool m_ok = false;
};

}  // namespace tj
