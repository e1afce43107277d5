#pragma once
// "Angivelse av fargekoder på hals": the ring of a neck collar, on one slot or typed in the box
// NC. Works like the leg editor with one slot, no flags and the palette without metal rings.
// Opened by HentHalsringKode.
#include "marks/frm_Fargeredigering.h"

namespace tj {

class frm_Fargemerking_Hals : public Fargeredigering {
    Q_OBJECT
public:
    frm_Fargemerking_Hals();

    void ByggHalskode();
    void Command3_Click();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent *e) override;
    void Bygg() override { ByggHalskode(); }
    Lesing Les(int, const QString &tekst) override { return LesHalsboks(tekst); }
    int ForstePlass(int) const override { return 0; }
    QString MedBokstav(const QString &tekst, QChar bokstav) const override { return tekst + bokstav; }
    bool MarkorTilSlutt() const override { return true; }
};

// Edits a collar code: the new code (":NC" and the ring, "" for none), nothing when the editor
// was cancelled, so the caller keeps what it had.
std::optional<QString> HentHalsringKode(const QString &kode);

}  // namespace tj
