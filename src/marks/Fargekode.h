#pragma once
// The colour-mark code of a record (RingingData.NOColorRing): leg rings as up to four position
// groups ":LA", ":LB", ":RA", ":RB" (each a colon, the position and its rings top to bottom,
// joined by ","), or a neck collar ":NC" and its ring. A ring is a colour letter (R), an
// inscribed ring (RW(AB): red, white characters AB), a flag (RW(AB)F) or a metal ring (M, A).
// Here are the palette, the reading of typed position texts, the checks of "&OK" and the two
// files of the leg editor; the editors only show what these give.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tj {

// The longest code the column holds.
inline constexpr int FargekodeMaks = 40;

struct Palettfarge {
    QChar bokstav;
    const char *navn;     // the name label ("Rød (R)")
    const char *tooltip;  // the colour button's tooltip
    QRgb farge;
};
// The 16 colours of the leg editor in palette order; the collar editor and the inscription
// dialog offer the first 14 (no metal).
const std::array<Palettfarge, 16> &Palett();
inline constexpr int AntallFarger = 14;
// Palette index of a letter among the first `antall` colours; -1 when none.
int Palettindeks(QChar bokstav, int antall = 16);

// True when the text, in capitals, is one of the letters A to Z, Æ and Ø.
bool ErKjentFargekode(const QString &tekst);

// The four position boxes of the leg editor: LA, LB, RA, RB.
using Beinbokser = std::array<QString, 4>;
const std::array<QString, 4> &Posisjoner();  // "LA", "LB", "RA", "RB"

// The boxes of a code: for each position the text after the first ":LA" (exact case) up to the
// next ":" or the end; a position not found stays empty.
Beinbokser DelBeinkode(const QString &kode);
// The code of the boxes: ":LA" and the box for each box that is not empty; blanks trimmed.
QString LagBeinkode(const Beinbokser &bokser);
// The text the leg editor starts from: the template's first line when the code is the
// placeholder "Fargekode" (in the language shown) and the template exists, else the code.
QString Beinkodestart(const QString &kode);

// The collar box of a code: the code from its fourth character on when it holds "NC", else "".
QString DelHalskode(const QString &kode);
// ":NC" and the box, "" for an empty box.
QString LagHalskode(const QString &boks);

// One ring slot of an editor: empty text = "Ingen ring" (or "Ingen farge").
struct Ringplass {
    QString tekst;
    int farge = -1;  // palette index of the background; -1 the button face
    bool flagg = false;
    bool operator==(const Ringplass &) const = default;
};

// What reading a typed position text gave: the slots filled and, when a character was refused
// (the beep), its index in the text; the reading stopped there.
struct Lesing {
    QList<Ringplass> plasser;
    qsizetype avvist = -1;
};
// A leg position's text (in capitals) into its three slots.
Lesing LesBeinboks(const QString &tekst);
// The collar's text (in capitals) into its one slot (the last ring typed).
Lesing LesHalsboks(const QString &tekst);

// A box that "&OK" refuses: which box, the message (Norwegian) and whether the box turns yellow
// while it shows.
struct Kodefeil {
    int boks = -1;
    QString melding;
    bool merk = false;
    bool operator==(const Kodefeil &) const = default;
};
// The first rule the leg boxes break, boxes in order LA, LB, RA, RB; then the code's length.
std::optional<Kodefeil> SjekkBeinbokser(const Beinbokser &bokser);
// The questions that follow when the boxes pass, in order (each Yes/No; No keeps the editor open).
QStringList Beinsporsmal(const Beinbokser &bokser);
// The collar box's refusal, if any: a "(" without ")", two colour letters last, an empty box, a
// code too long.
std::optional<Kodefeil> SjekkHalsboks(const QString &boks);

// The leg editor's files in the program folder.
// Fargekode.txt: the positions of the boxes as one line (nothing trimmed).
void LagreFargekodemal(const Beinbokser &bokser);
// Fargeutvalg_bein.txt: the hidden palette indices, ascending, joined by ";".
void LagreFargeutvalg(QList<int> skjulte);
// The hidden indices the file names; entries that are no palette index are passed over.
QList<int> LesFargeutvalg();

}  // namespace tj
