#pragma once
// The designed letter pages of the centre as data: every control of a page with its kind, place
// and size in twips from the page's top left corner, font, design text, alignment and whether it
// wraps. One page painter (Brevside) prints any of them.
#include <QList>
#include <QString>

namespace tj::brev {

enum class Felttype { Tekst, Bilde, Linje };

enum class Justering { Venstre, Hoyre, Senter };

// What the design fills a label with when the page loads, besides its design text.
enum class Brevhode { Ingen, Institusjon, Bunntekst, BunntekstPurring };

struct Felt {
    QString navn;
    Felttype type = Felttype::Tekst;
    int venstre = 0;
    int topp = 0;
    int bredde = 0;  // a rule: its length from `venstre`
    int hoyde = 0;
    QString skrift;  // the design's font name
    double punkt = 9.75;
    bool fet = false;
    bool kursiv = false;
    Justering justering = Justering::Venstre;
    bool bryt = false;
    bool fast = false;  // a fixed text, translated when the page loads
    QString tekst;      // design text; for a picture the program-folder file it shows
    bool stiplet = false;
    Brevhode hode = Brevhode::Ingen;
};

struct Brevoppsett {
    QString navn;
    int bredde = 0;
    int hoyde = 0;
    QList<Felt> felt;

    const Felt *finn(const QString &navn) const;
};

// The program-folder files of the page pictures (docs/data-files.md); plain defaults come with
// a new program folder.
inline constexpr const char *Logo = "Brev_Logo.png";
inline constexpr const char *Ringbilde = "Brev_Ring.png";
inline constexpr const char *Emblem = "Brev_Emblem.png";
inline constexpr const char *Trekkbilde = "Brev_Trekk.png";
inline constexpr const char *Banner = "Brev_Banner.png";

// The printed pages.
const Brevoppsett &frm_Utskriftsskjema();
const Brevoppsett &frm_Utskrift_Sentral();
const Brevoppsett &frm_Purring_merkedata();
const Brevoppsett &frm_Utskrift_Sentral_Gjenfunnsdata();
const Brevoppsett &frm_Utskrift_Finner_FDT();
const Brevoppsett &frm_Utskrift_Finner_FDT_Engelsk();
const Brevoppsett &frm_Utskrift_finner_RDT();
const Brevoppsett &frm_Utskrift_Finner_RDT_Engelsk();
const Brevoppsett &frm_Utskrift_Merker_RDT();

// All nine, by name.
QList<const Brevoppsett *> Alle();
const Brevoppsett *Oppsett(const QString &navn);

// The fonts of the design as printed: MS Sans Serif and Arial as Liberation Sans, Courier New as
// Liberation Mono.
QString Skriftfamilie(const QString &designnavn);

}  // namespace tj::brev
