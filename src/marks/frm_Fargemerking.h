#pragma once
// "Angivelse av fargekoder på bein": a leg code composed on twelve ring slots drawn as the
// bird's legs, or typed in the four position boxes LA, LB, RA, RB; the two mirror each other.
// Also keeps the hidden palette colours and the code template. Opened by HentBeinFargekode.
#include "marks/frm_Fargeredigering.h"

class QCheckBox;
class QLabel;

namespace tj {

class frm_Fargemerking : public Fargeredigering {
    Q_OBJECT
public:
    frm_Fargemerking();

    QVector<QCheckBox *> Check1;      // "F", the flag box of each slot
    QVector<QPushButton *> Command5;  // "S"/"V": show or hide a palette colour
    QPushButton *Command6;            // "Lagre dette fargeutvalget"
    QPushButton *Command7;            // "Lagre fargekodemal"

    // The four position boxes.
    Beinbokser Bokser() const;
    // Fills the boxes (read into the slots while Manuell is set).
    void FyllBokser(const Beinbokser &bokser);

    void ByggFargekoder();
    void Check1_Click(int i);
    void Command5_Click(int i);
    void Command6_Click();
    void Command7_Click();
    void Command3_Click();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void Bygg() override { ByggFargekoder(); }
    Lesing Les(int, const QString &tekst) override { return LesBeinboks(tekst); }
    int ForstePlass(int i) const override { return 3 * i; }
    QString MedBokstav(const QString &tekst, QChar bokstav) const override;
    void SettFlagg(int i, bool flagg) override;
};

// Edits a leg code (the colour-code button's caption, or its placeholder "Fargekode", which
// starts from the template Fargekode.txt): the new code ("" for no marks), nothing when the
// editor was cancelled, so the caller keeps what it had.
std::optional<QString> HentBeinFargekode(const QString &kode);

// The colour-code button of the entry forms: the leg editor when the other-marks code begins
// with "B", the collar editor when it begins with "C"; nothing for a cancel or another code.
std::optional<QString> RedigerFargekode(const QString &andreMerker, const QString &kode);

// A click on that button, for either form: the editor's code as the new caption; an editor left
// empty while the caption holds a code asks "Vil du beholde koden som er registrert?" (Yes keeps
// it, No gives the placeholder). Nothing when the caption stays as it is. The station form asks
// its question untranslated.
std::optional<QString> FargekodeknappKlikk(const QString &andreMerker, const QString &tekst,
                                           bool oversettSporsmal = true);

}  // namespace tj
