/*
 * Keeps the current text and visibility of every control on one letter page and paints them on a
 * printer. The constructor gives each control its starting text, callers then change controls by
 * name, and Skriv checks the printer, paints through Tegn and ends the document. The layout is
 * held by pointer and is not copied, so it must outlive the Brevside. Changes go into m_tilstand,
 * which lets several pages share one layout.
 */
#include "reports/Brevside.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "platform/print/Printer.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

namespace tj::brev {

namespace {

QString innstilling(const char *key) { return settings::text(QLatin1String(key)).trimmed(); }

// The words of a text and the blanks that end each, so a cut keeps the text as written.
QStringList ord(const QString &tekst) { return tekst.split(QLatin1Char(' ')); }

// The longest start of `tekst` that fits, ended at a whole word; a first word too wide is cut
// letter by letter. Returns the length taken (the blank after it is dropped).
qsizetype passer(const QString &tekst, double maks, const std::function<double(const QString &)> &bredde)
{
    if (bredde(tekst) <= maks)
        return tekst.size();
    // The search stops at once when the text starts with a blank (index 0), so such a text is cut
    // by letters if it is too wide.
    qsizetype best = -1;
    for (qsizetype i = tekst.indexOf(QLatin1Char(' ')); i > 0; i = tekst.indexOf(QLatin1Char(' '), i + 1)) {
        if (bredde(tekst.left(i)) > maks)
            break;
        best = i;
    }
    if (best > 0)
        return best;
    qsizetype n = 0;
    while (n < tekst.size() && bredde(tekst.left(n + 1)) <= maks)
        ++n;
    // At least one letter is taken even when it is wider than the box; with 0 Brevlinjer would
    // make no headway and fill its remaining lines with empty ones.
    return std::max<qsizetype>(n, 1);
}

}  // namespace

// Text beyond maksLinjer is dropped without a mark. With a width of 1 per letter and breddeMaks
// 10, "Takk for hjelpen" gives "Takk for" and "hjelpen".
QStringList Brevlinjer(const QString &tekst, double breddeMaks, int maksLinjer,
                       const std::function<double(const QString &)> &bredde)
{
    QStringList linjer;
    QString rest = tekst;
    rest.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList avsnitt = rest.split(QLatin1Char('\n'));
    for (QString a : avsnitt) {
        // The body runs once even for an empty paragraph, so "A\n\nB" keeps its blank line and
        // gives three lines.
        do {
            if (linjer.size() >= maksLinjer)
                return linjer;
            const qsizetype n = passer(a, breddeMaks, bredde);
            linjer << a.left(n);
            a = a.mid(n);
            // Blanks go only after a cut, so an indent at the start of a paragraph stays.
            while (a.startsWith(QLatin1Char(' ')))
                a.remove(0, 1);
        } while (!a.isEmpty());
    }
    return linjer;
}

QString Institusjonsnavn() { return innstilling(settings::SentralInstitusjon); }

QString Bunntekst(Brevhode hode)
{
    if (hode == Brevhode::BunntekstPurring) {
        const QString egen = innstilling(settings::BrevBunntekstPurring);
        if (!egen.isEmpty())
            return egen;
    }
    const QString fast = innstilling(settings::BrevBunntekst);
    if (!fast.isEmpty())
        return fast;
    QStringList deler;
    auto legg = [&](const QString &forran, const QString &verdi) {
        if (!verdi.isEmpty())
            deler << forran + verdi;
    };
    legg({}, innstilling(settings::SentralInstitusjon));
    legg({}, innstilling(settings::SentralAdresse));
    // The trim leaves no stray blank when one of the two is missing, and when both are, legg gets
    // an empty text and adds no part.
    legg({},
         (innstilling(settings::SentralPostnummer) + QLatin1Char(' ') + innstilling(settings::SentralSted)).trimmed());
    legg(QStringLiteral("Tlf: "), innstilling(settings::SentralTelefon));
    legg(QStringLiteral("E-mail: "), innstilling(settings::SentralEpost));
    return deler.join(QStringLiteral(", "));
}

Brevside::Brevside(const Brevoppsett &oppsett, const QString &sprak) : m_oppsett(&oppsett)
{
    for (const Felt &f : oppsett.felt) {
        Tilstand t;
        t.tekst = f.tekst;
        // An empty setting replaces the design text too, and Tegn then prints nothing for the
        // control.
        if (f.hode == Brevhode::Institusjon)
            t.tekst = Institusjonsnavn();
        else if (f.hode != Brevhode::Ingen)
            t.tekst = Bunntekst(f.hode);
        m_tilstand.insert(f.navn, t);
    }
    if (sprak != QLatin1String("NOR"))
        Oversett(sprak);
}

void Brevside::Oversett(const QString &sprak)
{
    for (const Felt &f : m_oppsett->felt) {
        Tilstand &t = m_tilstand[f.navn];
        // Translation starts from the design text, not the current one, and passes over controls
        // already filled through SettTekst.
        if (f.fast && !t.fylt && !f.tekst.trimmed().isEmpty())
            t.tekst = OversettBildetekst(f.tekst, sprak);
    }
}

const Felt &Brevside::felt(const QString &kontroll) const
{
    const Felt *f = m_oppsett->finn(kontroll);
    if (!f)
        throw Feil(438, QStringLiteral("Objektet støtter ikke denne egenskapen eller metoden: ") + kontroll);
    return *f;
}

Brevside::Tilstand &Brevside::tilstand(const QString &kontroll)
{
    // The name is checked first because operator[] would quietly add an entry for an unknown
    // control.
    felt(kontroll);
    return m_tilstand[kontroll];
}

void Brevside::SettTekst(const QString &kontroll, const QString &tekst)
{
    Tilstand &t = tilstand(kontroll);
    t.tekst = tekst;
    t.fylt = true;
}

QString Brevside::Tekst(const QString &kontroll) const
{
    felt(kontroll);
    return m_tilstand.value(kontroll).tekst;
}

void Brevside::SettSynlig(const QString &kontroll, bool synlig) { tilstand(kontroll).synlig = synlig; }

bool Brevside::Synlig(const QString &kontroll) const
{
    felt(kontroll);
    return m_tilstand.value(kontroll).synlig;
}

void Brevside::SettBilde(const QString &kontroll, const QString &fil)
{
    if (felt(kontroll).type != Felttype::Bilde)
        throw Feil(438, QStringLiteral("Objektet støtter ikke denne egenskapen eller metoden: ") + kontroll);
    // A picture's file name is kept in the same field as a label's text.
    SettTekst(kontroll, fil);
}

QString Brevside::Bilde(const QString &kontroll) const
{
    // A control of another type gives an empty name here, while an unknown one still throws from
    // felt.
    if (felt(kontroll).type != Felttype::Bilde)
        return {};
    return Tekst(kontroll);
}

void Brevside::Tegn(print::Printer &p) const
{
    // One factor for both directions keeps the proportions, and 1.0 as the upper limit means a
    // page is shrunk but not enlarged. A design 12000 wide on a printable width of 10800 gives 0.9
    // if the height fits.
    const double skala = std::min({1.0, p.ScaleWidth() / m_oppsett->bredde, p.ScaleHeight() / m_oppsett->hoyde});
    const int stil = p.DrawStyle;
    // Controls are painted in list order, so a later one lands on top of an earlier one.
    for (const Felt &f : m_oppsett->felt) {
        const Tilstand t = m_tilstand.value(f.navn);
        if (!t.synlig)
            continue;
        const double x = f.venstre * skala;
        const double y = f.topp * skala;
        const double b = f.bredde * skala;
        const double h = f.hoyde * skala;
        switch (f.type) {
        case Felttype::Linje:
            p.DrawStyle = f.stiplet ? 2 : 0;
            p.Line(x, y, x + b, y);
            break;
        case Felttype::Bilde: {
            if (t.tekst.isEmpty())
                break;
            // A relative name is looked up in the program folder; an absolute path is used as it
            // is.
            const QString fil = QFileInfo(t.tekst).isAbsolute() ? t.tekst : QDir(AppPath).filePath(t.tekst);
            p.PaintPicture(QImage(fil), x, y, b, h);
            break;
        }
        case Felttype::Tekst: {
            if (t.tekst.trimmed().isEmpty())
                break;
            p.FontName = Skriftfamilie(f.skrift);
            p.FontSize = f.punkt * skala;
            p.FontBold = f.fet;
            p.FontItalic = f.kursiv;
            p.FontUnderline = false;
            // Measured after the font is set, since the height depends on it. The extra 1 below
            // absorbs rounding: height 460 with lines of 230.2 gives 2 lines, where 460 / 230.2
            // alone would be cut to 1.
            const double linje = p.TextHeight();
            // A label of one line's height keeps one line; a taller one wraps.
            const int maks = std::max(1, int((h + 1) / linje));
            const bool bryt = f.bryt || maks > 1;
            const QStringList linjer =
                Brevlinjer(t.tekst, b, bryt ? maks : 1, [&p](const QString &s) { return p.TextWidth(s); });
            const int just = f.justering == Justering::Hoyre    ? Qt::AlignRight
                             : f.justering == Justering::Senter ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
            for (int i = 0; i < linjer.size(); ++i)
                p.PrintInBox(linjer[i], x, y + i * linje, b, linje, just);
            break;
        }
        }
    }
    p.DrawStyle = stil;
}

bool Brevside::Skriv(print::Printer &p) const
{
    // Without a printer or a PDF file nothing would be printed: not a letter sent.
    if (p.DeviceName().isEmpty())
        return false;
    // Set before Tegn, which reads the page size to work out its scale.
    p.Orientation = 1;
    Tegn(p);
    return p.EndDoc();
}

}  // namespace tj::brev
