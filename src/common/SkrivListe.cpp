/*
 * Prints lists page by page on the shared printer. SkrivListeTilSkriver cuts the lines into pages
 * and hands each to SkrivListeside, which clips every text to its width and places it at fixed
 * coordinates. Printer trouble travels as an exception to the job's catch, where it becomes a
 * failed Utfall.
 */
#include "common/SkrivListe.h"

#include "common/Oversett.h"
#include "platform/print/Printer.h"

#include <stdexcept>

namespace tj {

namespace {

// The list page, in twips from the top left of the printable area.
constexpr double Venstre = 360;
constexpr double StempelTopp = 120, StempelBredde = 5532;
constexpr double SideVenstre = 10080, SideBredde = 1212;
constexpr double TittelTopp = 600, TittelBredde = 8772;
// The 54th line starts at 960 + 53 * 240 = 13680 twips.
constexpr double LinjeTopp = 960, Linjeavstand = 240;

// The index counts from 0 on the page, so case 7 is the eighth line. The lines named are 120 twips
// narrower than the rest.
double linjebredde(int i)
{
    switch (i) {
    case 7:
    case 10:
    case 43:
    case 46:
    case 47:
    case 48:
    case 49:
    case 50:
    case 53: return 10572;
    default: return 10692;
    }
}

struct Skrift {
    const char *navn;
    double storrelse;
    bool kursiv;
};
constexpr Skrift Stempelskrift{"MS Sans Serif", 9.75, true};
constexpr Skrift Sideskrift{"MS Sans Serif", 9.75, false};
constexpr Skrift Tittelskrift{"MS Sans Serif", 12, false};
constexpr Skrift Linjeskrift{"Courier New", 10.5, false};

// Sets all five font properties, so nothing of the previous font is left. Bold is turned off here;
// a caller that wants it sets it afterwards.
void velg(print::Printer &p, const Skrift &s)
{
    p.FontName = QLatin1String(s.navn);
    p.FontSize = s.storrelse;
    p.FontBold = false;
    p.FontItalic = s.kursiv;
    p.FontUnderline = false;
}

// The text as far as it fits in the label: nothing runs beyond its right edge.
QString klipp(print::Printer &p, const QString &tekst, double bredde)
{
    if (p.TextWidth(tekst) <= bredde)
        return tekst;
    // Binary search for the longest beginning that fits; lo is a length known to fit, at worst 0.
    // Rounding mid up keeps it moving: with lo 4 and hi 5, mid is 5, whereas rounding down would
    // give 4 for ever.
    qsizetype lo = 0, hi = tekst.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (p.TextWidth(tekst.left(mid)) <= bredde)
            lo = mid;
        else
            hi = mid - 1;
    }
    return tekst.left(lo);
}

void skrivVed(print::Printer &p, double x, double y, const QString &tekst)
{
    p.CurrentX = x;
    p.CurrentY = y;
    p.PrintSameLine(tekst);
}

}  // namespace

void SkrivListeside(print::Printer &p, const Listeside &side, bool nyttArk)
{
    if (nyttArk)
        p.NewPage();
    velg(p, Stempelskrift);
    skrivVed(p, Venstre, StempelTopp, klipp(p, side.stempel, StempelBredde));
    // Tested after the first text; a page number still at 0 means that no page was begun.
    if (p.Page() == 0)
        throw std::runtime_error("printer");
    velg(p, Sideskrift);
    const QString nr = klipp(p, side.sidetekst, SideBredde);
    // Right-aligned: a text 500 wide starts at 10080 + 1212 - 500 = 10792. The width is measured
    // in the font chosen above.
    skrivVed(p, SideVenstre + SideBredde - p.TextWidth(nr), StempelTopp, nr);
    velg(p, Tittelskrift);
    skrivVed(p, Venstre, TittelTopp, klipp(p, side.tittel, TittelBredde));
    // Each job sets the line font itself, so one list's fonts never reach the next.
    velg(p, Linjeskrift);
    p.FontSize = side.linjestorrelse;
    for (int i = 0; i < side.linjer.size(); ++i) {
        // Set before klipp measures, since bold changes the width, and set for each line so that
        // the second is plain again.
        p.FontBold = i == 0 && side.fetForste;
        skrivVed(p, Venstre, LinjeTopp + Linjeavstand * i, klipp(p, side.linjer[i], linjebredde(i)));
    }
}

QString Sidetekst(int side)
{
    return QStringLiteral("Side ") + (side >= 0 ? QStringLiteral(" ") : QString()) + QString::number(side);
}

QString Utskriftsstempel(const QDateTime &tid)
{
    return QStringLiteral("Utskrift fra Tjeldbok (") + tid.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" kl. ") + tid.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(')');
}

Utfall SkrivListeTilSkriver(const QString &tittel, const QStringList &linjer)
{
    return SkrivListeTilSkriver(tittel, linjer, 1);
}

Utfall SkrivListeTilSkriver(const QString &tittel, const QStringList &linjer, int kopier)
{
    print::Printer &p = print::ThePrinter();
    // The printer's font belongs to its other users: set it back afterwards.
    const QString navn = p.FontName;
    const double storrelse = p.FontSize;
    const bool fet = p.FontBold, kursiv = p.FontItalic, understrek = p.FontUnderline;
    Utfall utfall;
    try {
        int sider = 0;
        for (int k = 0; k < kopier; ++k) {
            int side = 1;
            qsizetype i = 0;
            // The body runs before the test, so an empty list still gives one page with its title.
            // 54 lines give one page, 55 give two.
            do {
                Listeside s;
                s.stempel = Utskriftsstempel(QDateTime::currentDateTime());
                s.sidetekst = Sidetekst(side);
                s.tittel = tittel;
                s.linjer = linjer.mid(i, LinjerPrSide);
                // sider counts across the copies while side starts again at 1, so the first page
                // of a second copy also gets a new sheet.
                SkrivListeside(p, s, sider > 0);
                i += LinjerPrSide;
                ++side;
                ++sider;
            } while (i < linjer.size());
        }
        if (!p.EndDoc())
            throw std::runtime_error("printer");
    } catch (const std::exception &) {
        // The pages done so far stay printed.
        p.EndDoc();
        utfall = Utfall::mislykket(T(QStringLiteral("Det har oppstått et kommunikasjonsproblem med skriveren.")),
                                   msg::vbInformation);
    }
    // Placed after the catch so that the font is restored after a failure too.
    p.FontName = navn;
    p.FontSize = storrelse;
    p.FontBold = fet;
    p.FontItalic = kursiv;
    p.FontUnderline = understrek;
    return utfall;
}

}  // namespace tj
