/*
 * Turns colour-mark codes into editor boxes and back, reads typed boxes into ring slots, and
 * checks the boxes before a code is accepted. A stored code is split by DelBeinkode or
 * DelHalskode. LesBeinboks and LesHalsboks then run the same Leser over a box, with hals choosing
 * between the leg and the collar rules. On acceptance the Sjekk functions return the first broken
 * rule, and LagBeinkode or LagHalskode joins the boxes again. The order of Palett is shared by the
 * slots, the two editors and the file of hidden colours, so an index must keep its meaning across
 * them.
 */
#include "marks/Fargekode.h"

#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/Tegn.h"

#include <algorithm>

namespace tj {

namespace {

const QString Mal = QStringLiteral("Fargekode.txt");
const QString Utvalg = QStringLiteral("Fargeutvalg_bein.txt");

// Accepts letters outside the palette too, such as D; these are turned away later, when
// Palettindeks finds no colour for them.
bool erBokstav(QChar c) { return ErKjentFargekode(QString(c)); }

// The reading of both editors: the rules they share and the flags where they differ.
struct Leser {
    bool hals = false;  // the collar's rules
    QString tekst;
    Lesing ut;
    int plass = 0;
    qsizetype start = 0;  // index where the current ring starts
    bool inne = false;    // inside parentheses

    // Valid while plass is below the number of slots. For a leg, les refuses the comma that would
    // bring plass to 3 before the slot is used; for the collar plass stays 0.
    Ringplass &gjeldende() { return ut.plasser[plass]; }

    // The rules are tried in order; false when the character at k is refused.
    bool les(qsizetype k)
    {
        const QChar c = tekst.at(k);
        // A null character before the first one, so the comparisons with the previous sign fail at
        // k = 0.
        const QChar forrige = k > 0 ? tekst.at(k - 1) : QChar();
        const bool komma = c == QLatin1Char(','), apne = c == QLatin1Char('('), lukke = c == QLatin1Char(')');
        const bool F = c == QLatin1Char('F');
        if (hals) {
            if (!inne && siffer(c))
                return false;
            // Takes away the metals M and A as well as F, since the collar has the first 14
            // colours only. Inside parentheses the letters are free.
            if (!inne && erBokstav(c) && Palettindeks(c, AntallFarger) < 0)
                return false;
        } else {
            if (!apne && !lukke && !komma && !siffer(c) && !erBokstav(c))
                return false;
            // F marks a flag and needs something before it, so it cannot open the text or be
            // doubled.
            if (F && (k == 0 || forrige == QLatin1Char('F')))
                return false;
        }
        // A ring has at most two letters before its inscription: in "RWG" the G at index 2 is
        // refused, while "RW," and "RW(" go on. This must be tested before a comma moves start
        // below.
        if (k == start + 2 && !komma && !apne)
            return false;
        if (komma && inne)
            return false;
        if ((apne && forrige == QLatin1Char('F')) || (komma && forrige == QLatin1Char(',')))
            return false;
        if (komma && k == 0)
            return false;
        // After a closed inscription the ring can only become a flag or end: "RW(AB)F" and
        // "RW(AB)," pass, "RW(AB)R" does not.
        if (forrige == QLatin1Char(')') && !F && !komma)
            return false;
        // A comma outside parentheses ends the ring. The leg goes on to the next slot, while the
        // collar keeps its single slot and only moves start, so the next colour letter overwrites
        // the ring read before.
        if (komma && !inne) {
            if (!hals) {
                ++plass;
                start = k + 1;
            } else {
                const QString ring = tekst.mid(start, k - start);
                // A finished collar ring is one colour letter or an inscribed ring, whose shortest
                // form "RW(A)" has five characters.
                if (ring.size() == 1 || (ring.size() >= 5 && ring.endsWith(QLatin1Char(')'))))
                    start = k + 1;
            }
        }
        if (!inne && k >= start + 2 && !komma && !F && !apne)
            return false;
        if (apne) {
            // An inscription opens only after two letters, the background and the colour of the
            // characters: "RW(" is read, "R(" is refused at index 1.
            if (k != start + 2 || inne)
                return false;
            gjeldende().tekst += c;
            inne = true;
        }
        if (lukke) {
            if (!inne)
                return false;
            gjeldende().tekst += c;
            inne = false;
        }
        if (!hals) {
            // A metal ring on a leg is one letter alone, so after M or A outside parentheses only
            // a comma can follow.
            if (!inne && !komma && !apne && !lukke && (forrige == QLatin1Char('A') || forrige == QLatin1Char('M')))
                return false;
            // The third comma brings plass to 3 and is refused here, before gjeldende could reach
            // past the three slots.
            if (plass >= 3)
                return false;
        }
        if (!inne && !F && !komma && !lukke && !apne) {
            const int i = Palettindeks(c, hals ? AntallFarger : 16);
            if (i < 0)
                return hals;  // the collar passes over a sign it cannot read
            // The first letter replaces the whole slot and sets its background colour; a second
            // letter is only added to the text. "RW" thus gives the text "RW" with the palette
            // index of R, which is 0.
            if (k == start) {
                gjeldende() = Ringplass{QString(c), i, false};
            } else {
                if (c == QLatin1Char('M') || c == QLatin1Char('A'))
                    return false;
                gjeldende().tekst += c;
            }
        } else if (!komma && !apne && !lukke) {
            // The characters of an inscription and the F of a flag go into the slot as typed,
            // without a palette lookup.
            gjeldende().tekst += c;
            if (F && forrige == QLatin1Char(')') && !hals)
                gjeldende().flagg = true;
        }
        return true;
    }

    // Stops at the first refused character and keeps the slots filled so far: the leg text "RWG"
    // gives "RW" in the first slot and avvist = 2. When the whole text is read, avvist stays -1.
    Lesing lesAlt(const QString &t, int plasser)
    {
        tekst = t;
        ut.plasser = QList<Ringplass>(plasser);
        for (qsizetype k = 0; k < tekst.size(); ++k) {
            if (!les(k)) {
                ut.avvist = k;
                break;
            }
        }
        return ut;
    }
};

// Counts parentheses so that an M within an inscription, as in "RW(M1)", is not taken for a metal
// ring.
bool harMetallring(const QString &boks)
{
    int dybde = 0;
    for (QChar c : boks) {
        if (c == QLatin1Char('('))
            ++dybde;
        else if (c == QLatin1Char(')'))
            --dybde;
        else if (c == QLatin1Char('M') && dybde <= 0)
            return true;
    }
    return false;
}

// The rules 1 to 6 of "&OK" for one leg box; the collar uses 1 and 3.
std::optional<Kodefeil> boksfeil(const QString &b, int boks, bool hals)
{
    // The message is translated here, so a Kodefeil carries text ready to show. With merk true the
    // box is to turn yellow.
    auto feil = [&](const char *tekst, bool merk) { return Kodefeil{boks, T(QString::fromUtf8(tekst)), merk}; };
    if (b.isEmpty())
        return std::nullopt;
    const qsizetype n = b.size();
    if (b.contains(QLatin1Char('(')) && !b.contains(QLatin1Char(')')))
        return feil("Feil i fargekode! Manglende høyreparentes.", true);
    if (!hals && b.endsWith(QLatin1Char(',')))
        return feil("Feil i fargekode! Siste tegn kan ikke være komma.", true);
    // Two letters last mean a ring with a colour for its characters but no characters, such as
    // "RW" or "R,RW". A final F is let through, as it marks a flag.
    if (n >= 2 && erBokstav(b.at(n - 1)) && erBokstav(b.at(n - 2)) && b.at(n - 1) != QLatin1Char('F'))
        return feil("Feil i fargekode! Siste to tegn kan ikke være farger uten angivelse av initialer.", true);
    if (hals)
        return std::nullopt;
    if (n >= 2 && siffer(b.at(n - 1)))
        return feil("Feil i fargekode! Siste tegn kan ikke være et tall.", true);
    if (b.contains(QStringLiteral("((")) || b.contains(QStringLiteral("))")))
        return feil("Ulovlig bruk av parenteser", false);
    // A trailing comma has already been refused above, so what is left after the last ")" must be
    // F.
    if (n >= 3 && b.at(n - 2) == QLatin1Char(')') && b.at(n - 1) != QLatin1Char('F'))
        return feil("Ulovlig kode.", false);
    return std::nullopt;
}

// The column holds 40 characters: a longer code is refused here rather than cut at the save.
std::optional<Kodefeil> lengdefeil(const QString &kode)
{
    // The length is that of the joined code, prefixes included. Four filled boxes spend 12
    // characters on ":LA" and its like, which leaves 28 of the 40 for the rings.
    if (kode.size() <= FargekodeMaks)
        return std::nullopt;
    // Box -1, because the length belongs to the code as a whole and not to one box.
    return Kodefeil{
        -1, T(QStringLiteral("Fargekoden blir %1 tegn lang, men en fargekode kan ha høyst 40 tegn.")).arg(kode.size()),
        false};
}

}  // namespace

// The place in this table is the index kept in Ringplass.farge and written to the file of hidden
// colours, so moving a row changes what saved files mean. The two metals must stay last, since
// AntallFarger cuts them off by count.
const std::array<Palettfarge, 16> &Palett()
{
    static const std::array<Palettfarge, 16> p{{
        {QLatin1Char('R'), "Rød (R)", "Rød (R)", 0xFF0000},
        {QLatin1Char('W'), "Hvit (W)", "Hvit (W)", 0xFFFFFF},
        {QLatin1Char('G'), "Mørk grønn (G)", "Mørk grønn (G)", 0x008000},
        {QLatin1Char('L'), "Lys grønn (L)", "Lys grønn (L)", 0x80FF80},
        {QLatin1Char('N'), "Svart (N)", "Svart (N)", 0x000000},
        {QLatin1Char('Y'), "Gul (Y)", "Gul (Y)", 0xFFFF00},
        {QLatin1Char('B'), "Mørk blå (B)", "Mørk blå (B)", 0x0000C0},
        {QLatin1Char('P'), "Lys blå (P)", "Lys blå (P)", 0x80FFFF},
        {QLatin1Char('O'), "Oransje (O)", "Oransje (O)", 0xFF8000},
        {QLatin1Char('C'), "Mørk rosa (C)", "Mørk rosa (C)", 0xC000C0},
        {QLatin1Char('K'), "Lys rosa (K)", "Lys rosa (K)", 0xFF80FF},
        {QLatin1Char('U'), "Brun (U)", "Brun (U)", 0x804000},
        {QLatin1Char('V'), "Fiolett (V)", "Fiolett (V)", 0xFF8080},
        {QLatin1Char('S'), "Grå (Silver)", "Grå (Silver)", 0xC0C0C0},
        {QLatin1Char('M'), "Metallring", "Metallring", 0xC0C0C0},
        {QLatin1Char('A'), "Annen metallring (A)", "Annen metallring", 0xC0C0C0},
    }};
    return p;
}

// The limit decides whether the metals count: M gives 14 with antall 16, and -1 with antall 14.
int Palettindeks(QChar bokstav, int antall)
{
    for (int i = 0; i < antall && i < int(Palett().size()); ++i)
        if (Palett()[i].bokstav == bokstav)
            return i;
    return -1;
}

bool ErKjentFargekode(const QString &tekst)
{
    if (tekst.size() != 1)
        return false;
    const QString stor = tekst.toUpper();
    // "Å", the last letter of the alphabet, is not a colour code.
    return Alfabet().indexOf(stor) >= 0 && stor != QStringLiteral("Å");
}

const std::array<QString, 4> &Posisjoner()
{
    static const std::array<QString, 4> p{QStringLiteral("LA"), QStringLiteral("LB"), QStringLiteral("RA"),
                                          QStringLiteral("RB")};
    return p;
}

// Takes ":LAR,W:RBM" apart as "R,W" in box 0 and "M" in box 3. The text starts three characters
// after the colon found, past the colon and the two position letters, and ends before the next
// colon.
Beinbokser DelBeinkode(const QString &kode)
{
    Beinbokser b;
    for (int i = 0; i < 4; ++i) {
        const qsizetype p = kode.indexOf(QLatin1Char(':') + Posisjoner()[i]);
        if (p < 0)
            continue;
        const qsizetype fra = p + 3;
        const qsizetype til = kode.indexOf(QLatin1Char(':'), fra);
        b[i] = til < 0 ? kode.mid(fra) : kode.mid(fra, til - fra);
    }
    return b;
}

namespace {
// Writes the boxes in the order of Posisjoner whatever order the code had when it was read, and
// leaves out empty ones, so four empty boxes give an empty line.
QString posisjonslinje(const Beinbokser &bokser)
{
    QString s;
    for (int i = 0; i < 4; ++i)
        if (!bokser[i].isEmpty())
            s += QLatin1Char(':') + Posisjoner()[i] + bokser[i];
    return s;
}
}  // namespace

QString LagBeinkode(const Beinbokser &bokser) { return posisjonslinje(bokser).trimmed(); }

// The code is translated back to Norwegian before the comparison, as the placeholder is shown in
// the user's language.
QString Beinkodestart(const QString &kode)
{
    const QString mal = iProgrammappa(Mal);
    if (OversettTilNorsk(kode, Spraak) == QLatin1String("Fargekode") && FilFinnes(mal))
        return LesFørsteLinje(mal);
    return kode;
}

// Cuts off the three characters of ":NC", so ":NCRW(AB)" gives "RW(AB)"; LagHalskode puts them
// back.
QString DelHalskode(const QString &kode) { return kode.contains(QStringLiteral("NC")) ? kode.mid(3) : QString(); }

QString LagHalskode(const QString &boks) { return boks.isEmpty() ? QString() : QStringLiteral(":NC") + boks; }

// A fresh Leser for each call, so no slot or open parenthesis carries over from an earlier
// reading.
Lesing LesBeinboks(const QString &tekst) { return Leser{false}.lesAlt(tekst, 3); }

Lesing LesHalsboks(const QString &tekst) { return Leser{true}.lesAlt(tekst, 1); }

std::optional<Kodefeil> SjekkBeinbokser(const Beinbokser &bokser)
{
    for (int i = 0; i < 4; ++i)
        if (auto f = boksfeil(bokser[i], i, false))
            return f;
    // Reached only when the four boxes pass one by one, so a fault in a box is reported before the
    // length.
    return lengdefeil(LagBeinkode(bokser));
}

QStringList Beinsporsmal(const Beinbokser &bokser)
{
    QStringList s;
    const bool tom = std::all_of(bokser.cbegin(), bokser.cend(), [](const QString &b) { return b.isEmpty(); });
    const bool metall = std::any_of(bokser.cbegin(), bokser.cend(), harMetallring);
    // Boxes 0 and 2 are LA and RA, the positions above the tarsus.
    if (!bokser[0].isEmpty() || !bokser[2].isEmpty())
        s << T(QStringLiteral("Kan du bekrefte at det ble merket over tarsen?"));
    if (tom)
        s << T(QStringLiteral("Ingen koder angitt. Vil du fortsette uten å lagre noen kode?"));
    else if (!metall)
        s << T(QStringLiteral("Ingen metallring angitt. Hvis metallring er påsatt skal plasseringen angis. "
                              "Vil du likevel lagre koden"));
    return s;
}

std::optional<Kodefeil> SjekkHalsboks(const QString &boks)
{
    // Tested here because boksfeil lets an empty box pass, which is right for a leg position but
    // not for the only box of the collar.
    if (boks.isEmpty())
        return Kodefeil{0, T(QStringLiteral("Ingen koder angitt!")), false};
    if (auto f = boksfeil(boks, 0, true))
        return f;
    return lengdefeil(LagHalskode(boks));
}

void LagreFargekodemal(const Beinbokser &bokser) { SkrivLinjeTilFil(iProgrammappa(Mal), posisjonslinje(bokser)); }

// The list is taken by value, so sorting it leaves the caller's list alone.
void LagreFargeutvalg(QList<int> skjulte)
{
    std::sort(skjulte.begin(), skjulte.end());
    QStringList deler;
    for (int i : skjulte)
        deler << QString::number(i);
    SkrivLinjeTilFil(iProgrammappa(Utvalg), deler.join(QLatin1Char(';')));
}

QList<int> LesFargeutvalg()
{
    QList<int> ut;
    const QString linje = LesFørsteLinje(iProgrammappa(Utvalg));
    for (const QString &del : linje.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int i = del.trimmed().toInt(&ok);
        // Each index may appear once only, because the leg editor toggles a colour for every entry
        // and a repeated one would show it again. "3; 3;x;20;7" gives 3 and 7.
        if (ok && i >= 0 && i < int(Palett().size()) && !ut.contains(i))
            ut << i;
    }
    return ut;
}

}  // namespace tj
