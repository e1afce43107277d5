#pragma once
// "Finn gruppe og ringmerker": finds a licence by the start of its name or code. Asked through
// VelgRingmerker, which gives the chosen code.
#include "common/Finn.h"
#include "common/ui/Vindu.h"

#include <optional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tj {

// How a caller wants the finder.
struct FinnRingmerkerValg {
    bool utenLisens = true;  // offer "Uten lisens" (code 1080)
    QString tittel;          // a caption of the caller's own; "" keeps the finder's
    QString ingenTreff;      // said on "&OK" when the search found nothing; "" keeps the finder's words
};

class frm_FinnRingmerker : public Velger<QString> {
    Q_OBJECT
public:
    frm_FinnRingmerker();

    QGroupBox *Frame1;  // "Oppgi navn eller lisens"
    QLineEdit *Text1;   // start of the name
    QLineEdit *Text2;   // start of the licence code
    QGroupBox *Frame2;  // "Ringmerker/grupper"
    QListWidget *List1;
    QPushButton *Command1;  // "&OK"
    QPushButton *Command2;  // "&Avbryt"
    QPushButton *Command3;  // "Uten lisens"

    // Sets the finder up as the caller asks; after loading, so a caption of the caller's stays.
    void Bruk(const FinnRingmerkerValg &valg);

    void Text1_Change();
    void Text2_Change();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

private:
    void Sok(Lisensfelt felt, const QString &tekst);
    void Lukk(std::optional<QString> kode);

    QString m_ingenTreff;
};

// The licence code chosen in the ringer finder ("1080" for "Uten lisens"); nothing when
// cancelled.
std::optional<QString> VelgRingmerker(const FinnRingmerkerValg &valg);

}  // namespace tj
