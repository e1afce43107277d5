/*
 * Cuts the first line of a semicolon-separated file back into records. ReparerTBEFil splits the
 * line into values, TBEBredde finds the record width from where the dates fall, and TBEPoster
 * joins the values into records, which go to ReparertTBEFil.TBE in the program folder. When no
 * width fits, nothing is written and the user is told, yet the outcome is still done.
 */
#include "devjobs/TBEReparasjon.h"

#include "common/Feilmelding.h"
#include "common/Felttabell.h"
#include "common/Filer.h"
#include "common/Tegn.h"
#include "common/Tekstfil.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace tj {

namespace {

bool erDato(const QString &s)
{
    if (s.size() != 10 || s.at(2) != QLatin1Char('.') || s.at(5) != QLatin1Char('.'))
        return false;
    return QDate::fromString(s, QStringLiteral("dd.MM.yyyy")).isValid() && baresiffer(s.left(2)) &&
           baresiffer(s.mid(3, 2)) && baresiffer(s.mid(6));
}

bool passer(const QStringList &verdier, int bredde)
{
    const qsizetype poster = verdier.size() / bredde;
    // Too few values for one record must not fit; the loop below would otherwise accept them
    // without testing a date.
    if (poster == 0)
        return false;
    for (qsizetype p = 0; p < poster; ++p)
        if (!erDato(verdier.at(p * bredde + felt::EUDate)))
            return false;
    return true;
}

}  // namespace

int TBEBredde(const QStringList &verdier)
{
    const bool b47 = passer(verdier, 47);
    const bool b48 = passer(verdier, 48);
    // When both widths fit, the one leaving fewer values over wins, and a tie goes to 47. 48
    // values leave 1 at width 47 and 0 at 48, so 48 is chosen.
    if (b47 && b48)
        return verdier.size() % 48 < verdier.size() % 47 ? 48 : 47;
    return b47 ? 47 : b48 ? 48 : 0;
}

QStringList TBEPoster(const QStringList &verdier, int bredde)
{
    QStringList ut;
    if (bredde <= 0)
        return ut;
    // Only whole records are cut: 95 values at width 47 give two records, and the last value is
    // dropped. A width of 0 would never advance, hence the test above.
    for (qsizetype i = 0; i + bredde <= verdier.size(); i += bredde)
        ut << verdier.mid(i, bredde).join(QLatin1Char(';'));
    return ut;
}

Utfall ReparerTBEFil(const QString &kilde, const QString &programmappe, const Sporsmal &spor)
{
    int steg = 10;
    try {
        QFile f(kilde);
        if (!f.open(QIODevice::ReadOnly))
            throw Feil(53, QStringLiteral("Finner ikke filen ") + QDir::toNativeSeparators(kilde));
        steg = 20;
        const QByteArray alt = f.readAll();
        f.close();
        // A lost CR LF is what the job mends; a line that still ends, at CR or LF, is read alone.
        qsizetype slutt = alt.size();
        // Without any line end the whole file is the line. A file that starts with one gives an
        // empty line, and nothing is written.
        for (qsizetype i = 0; i < alt.size(); ++i)
            if (alt.at(i) == '\r' || alt.at(i) == '\n') {
                slutt = i;
                break;
            }
        const QString linje = fraFilbytes(alt.left(slutt));
        if (!linje.isEmpty()) {
            steg = 30;
            QStringList verdier = linje.split(QLatin1Char(';'));
            // Every value is followed by ";": the piece after the last one is no value.
            if (verdier.size() > 1 && verdier.last().isEmpty())
                verdier.removeLast();
            const int bredde = TBEBredde(verdier);
            if (bredde == 0) {
                Spor(spor,
                     QStringLiteral("Fila har ingen poster på 47 eller 48 verdier med dato som 21. verdi. Ingenting "
                                    "er skrevet."),
                     msg::vbInformation);
                return Utfall::ferdig();
            }
            // All records are gathered before the write, so an exception while converting them
            // leaves the target file untouched.
            QByteArray ut;
            for (const QString &post : TBEPoster(verdier, bredde))
                ut += tilAnsi(post + QStringLiteral("\r\n"));
            steg = 40;
            const Utfall skrevet = LeggTilFil(QDir(programmappe).filePath(QStringLiteral("ReparertTBEFil.TBE")), ut);
            // Thrown so that the handler below reports a failed write with its step, like the
            // other errors.
            if (!skrevet)
                throw Feil(75, skrevet.tekst);
        }
        Spor(spor, QStringLiteral("Ferdig"), msg::vbInformation);
        return Utfall::ferdig();
    } catch (const std::exception &e) {
        return Standardfeil(e, steg);
    }
}

}  // namespace tj
