#pragma once
// What the leg editor and the collar editor share: the palette with its name labels, the ring
// slots (a press places a picked colour or, with the right button, removes a ring; a click opens
// the inscription dialog), the position boxes that a picked colour is put into, and the three
// public variables. Each editor builds its own layout and rules.
#include "common/ui/Vindu.h"
#include "marks/Fargekode.h"

#include <QVector>

class QLineEdit;
class QPushButton;

namespace tj {

namespace ui {
class ClickLabel;
}

class Fargeredigering : public Skjema {
    Q_OBJECT
public:
    QVector<QPushButton *> Command1;   // the palette
    QVector<ui::ClickLabel *> Label1;  // the colours' names
    QVector<QPushButton *> Command2;   // the ring slots
    QVector<QLineEdit *> Text1;        // the position boxes
    QPushButton *Command3;             // "&OK"
    QPushButton *Command4;             // "&Avbryt"

    int Farge = -1;          // the picked colour, -1 none
    bool FargeSatt = false;  // from picking a colour until the next click on a slot
    bool Manuell = true;     // the boxes are the source: their changes are read into the slots

    // The slot's ring ("" for an empty slot).
    QString Plass(int i) const { return m_plass.value(i).tekst; }
    // Whether the editor was left with "&OK".
    bool Godtatt() const { return m_ok; }

    void Command1_Click(int i);
    void Command2_MouseDown(int i, Qt::MouseButton knapp);
    void Command2_Click(int i);
    void Text1_MouseDown(int i, Qt::MouseButton knapp);
    void Text1_Change(int i);
    void Command4_Click();
    void reject() override;

protected:
    Fargeredigering(int farger, int plasser, int bokser, const char *tomTekst);

    // Rebuilds the boxes from the slots (ByggFargekoder, ByggHalskode).
    virtual void Bygg() = 0;
    // Reads box i into its slots (the box's text in capitals).
    virtual Lesing Les(int i, const QString &tekst) = 0;
    // The first slot of box i.
    virtual int ForstePlass(int i) const = 0;
    // A picked colour added to a box's text.
    virtual QString MedBokstav(const QString &tekst, QChar bokstav) const = 0;
    // The flag box of a slot, when the editor has one.
    virtual void SettFlagg(int, bool) {}
    // The caret after the reading: kept, or at the end.
    virtual bool MarkorTilSlutt() const { return false; }

    void SettPlass(int i, const Ringplass &p);
    void Tom(int i) { SettPlass(i, {}); }
    // Shows the refusal of "&OK"; true when there was one.
    bool Avvis(const std::optional<Kodefeil> &feil);
    void Godta();
    bool eventFilter(QObject *o, QEvent *e) override;

    QVector<Ringplass> m_plass;

private:
    QString m_tom;
    bool m_ok = false;
    bool m_leser = false;
};

}  // namespace tj
