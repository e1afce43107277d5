/*
 * Scans form source files line by line and records the texts found in Langu.
 * ByggOversettelsestabell clears the marks, lists the files and passes the lines of one file after
 * another to a single Bygger. There fil picks up captions and tooltips after a block start, and
 * kodelinje picks up quoted texts in code; both store through lagre. The clearing must come first,
 * so that a mark afterwards means the text was found in this run. An exception ends the run and is
 * returned as an outcome with the step reached.
 */
#include "devjobs/Oversettelsesbygger.h"

#include "common/Feilmelding.h"
#include "common/Tekstfil.h"

#include <QDir>
#include <QFile>

namespace tj {

namespace {

// A number as the database's isnumeric takes it: blanks around, a sign, digits with one decimal point
// or comma, an exponent.
bool erTall(const QString &tekst)
{
    const QString s = tekst.trimmed();
    qsizetype i = 0;
    // Moves i past a run of digits and returns how many there were. isDigit also accepts digits of
    // other scripts, hence the limit to ASCII.
    const auto siffer = [&] {
        const qsizetype fra = i;
        while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128)
            ++i;
        return i - fra;
    };
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    // n counts the digits on both sides of the decimal sign, so "5," and ".5" pass while "." alone
    // fails.
    qsizetype n = siffer();
    if (i < s.size() && (s.at(i) == QLatin1Char('.') || s.at(i) == QLatin1Char(',')))
        ++i, n += siffer();
    if (n == 0)
        return false;
    // An exponent letter must be followed by a digit: "1E5" and "1d-3" pass, "1E" does not.
    if (i < s.size() && (s.at(i).toUpper() == QLatin1Char('E') || s.at(i).toUpper() == QLatin1Char('D'))) {
        ++i;
        if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
            ++i;
        if (siffer() == 0)
            return false;
    }
    // Anything left over makes it a text: "12 kr" stops at position 2 of 5.
    return i == s.size();
}

bool skalLagres(const QString &navn, const QString &tekst)
{
    const QString t = tekst.trimmed();
    // A caption equal to the control's name, shorter than two characters or purely a number is not
    // worth a row.
    if (navn.trimmed().isEmpty() || t == navn.trimmed() || t.size() < 2 || erTall(tekst))
        return false;
    // Matched anywhere in the text and with case, so "Label1" is dropped and "label" is kept.
    for (const char *ord : {"Form", "Label", "Frame", "Command"})
        if (tekst.contains(QLatin1String(ord)))
            return false;
    return true;
}

class Bygger {
public:
    Bygger(const db::Connection &cn, const Oversettelsesvisning &vis) : m_cn(cn), m_vis(vis) {}

    // A text found: its row marked, or a new row; true when the row is new.
    bool lagre(const QString &tekst)
    {
        // The look-up and the mark in one statement: no row changed, no row there.
        if (m_cn.Execute(QStringLiteral("Update Langu set Sjekket = -1 where Norwegian = ?"), {tekst}) > 0)
            return false;
        m_cn.Execute(QStringLiteral("Insert into Langu (Sjekket, Norwegian) values (?, ?)"), {-1, tekst});
        return true;
    }

    // The quoted texts of a code line, while a call of the translation follows the position.
    void kodelinje(const QString &linje)
    {
        // Letter by letter, so positions in it are those of the line.
        QString stor = linje;
        for (QChar &c : stor)
            c = c.toUpper();
        if (!stor.contains(QLatin1String("OT(")))
            return;
        qsizetype p = 0;
        while (stor.indexOf(QLatin1String("OT("), p) >= 0) {
            // The quote is sought from p, not from the call, so a text standing before the call is
            // taken too: "Ja" & OT("Nei") gives both Ja and Nei. After the last call the loop
            // ends, and later quotes are left alone.
            const qsizetype a = linje.indexOf(QLatin1Char('"'), p);
            if (a < 0)
                return;
            const qsizetype b = linje.indexOf(QLatin1Char('"'), a + 1);
            if (b < 0)
                return;
            const QString tekst = linje.mid(a + 1, b - a - 1).remove(QLatin1Char('&'));
            if (tekst.trimmed().size() >= 2) {
                const QString lagret = QString(tekst).remove(QLatin1Char('\''));
                // Only a text that got a new row is reported; a known one is just marked.
                if (lagre(lagret) && m_vis.list1)
                    m_vis.list1(lagret);
            }
            p = b + 1;
            if (p >= linje.size())
                return;
        }
    }

    void fil(const QStringList &linjer)
    {
        const auto vis = [&](const QString &l) {
            if (m_vis.linje)
                m_vis.linje(l);
        };
        for (qsizetype i = 0; i < linjer.size(); ++i) {
            QString linje = linjer.at(i);
            vis(linje);
            if (linje.contains(QLatin1String("Begin VB."))) {
                // Begin VB.Label Label1 gives " Label1" from SisteOrd, trimmed to "Label1".
                const QString navn = SisteOrd(QString(linje).remove(QLatin1Char('"'))).trimmed();
                QString tekst;
                // The scan ends at the next block's start or at any "End", also one inside a text.
                while (++i < linjer.size()) {
                    linje = linjer.at(i);
                    vis(linje);
                    if (linje.contains(QLatin1String("Begin VB.")) || linje.contains(QLatin1String("End")))
                        break;
                    // The quotes become "#" because TekstMellomNummertegn reads between those:
                    // "&Lukk" turns into #&Lukk# and comes back as Lukk.
                    if (linje.contains(QLatin1String("Caption")) || linje.contains(QLatin1String("ToolTipText")))
                        tekst = TekstMellomNummertegn(QString(linje).replace(QLatin1Char('"'), QLatin1Char('#')))
                                    .remove(QLatin1Char('\''));
                }
                if (skalLagres(navn, tekst))
                    lagre(tekst);
                // The lines ran out inside the block, so there is no closing line to hand to
                // kodelinje.
                if (i >= linjer.size())
                    return;
            }
            kodelinje(linje);
        }
    }

private:
    db::Connection m_cn;
    // Held by reference: the callbacks must outlive the Bygger.
    const Oversettelsesvisning &m_vis;
};

}  // namespace

QString TekstMellomNummertegn(const QString &tekst)
{
    const qsizetype a = tekst.indexOf(QLatin1Char('#'));
    if (a < 0)
        return {};
    const qsizetype b = tekst.indexOf(QLatin1Char('#'), a + 1);
    if (b < 0)
        return {};
    return tekst.mid(a + 1, b - a - 1).remove(QLatin1Char('&'));
}

QString SisteOrd(const QString &tekst)
{
    const QString t = tekst.trimmed();
    const qsizetype blank = t.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : t.mid(blank);
}

Utfall ByggOversettelsestabell(const db::Connection &cn, const QString &kildemappe, const Oversettelsesvisning &vis)
{
    // The step goes into the error: 10 clearing, 20 listing files, 30 reading one, 40 scanning its
    // lines.
    int steg = 10;
    try {
        cn.Execute(QStringLiteral("Update Langu set Sjekket = 0"));
        steg = 20;
        if (vis.tomList2)
            vis.tomList2();
        QStringList filer;
        const QDir mappe(kildemappe);
        // An empty path would make QDir mean the current directory. With no folder the file list
        // stays empty, and the run still ends as done with the marks cleared.
        if (!kildemappe.isEmpty() && mappe.exists())
            for (const QString &navn :
                 mappe.entryList({QStringLiteral("*.FRM")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
                filer << mappe.absoluteFilePath(navn);
        for (const QString &f : filer)
            if (vis.list2)
                vis.list2(f);
        Bygger bygger(cn, vis);
        for (const QString &sti : filer) {
            steg = 30;
            QFile f(sti);
            if (!f.open(QIODevice::ReadOnly))
                throw Feil(53, QStringLiteral("Kan ikke lese filen ") + QDir::toNativeSeparators(sti));
            // Form files are single bytes of Windows-1252.
            QString alt = fraAnsibytes(f.readAll());
            f.close();
            // CR LF must be replaced before a lone CR, or each line end would become two.
            alt.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            QStringList linjer = alt.split(QLatin1Char('\n'));
            // A final line break leaves an empty piece after it, which is no line.
            if (!linjer.isEmpty() && linjer.last().isEmpty())
                linjer.removeLast();
            steg = 40;
            bygger.fil(linjer);
        }
        Spor(vis.spor, QStringLiteral("Ferdig! "), msg::vbInformation);
        return Utfall::ferdig();
    } catch (const std::exception &e) {
        return Standardfeil(e, steg);
    }
}

}  // namespace tj
