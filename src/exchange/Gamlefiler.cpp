/*
 * Turns fixed-width, single-byte lines into text and stores the localities they describe. A file
 * is read whole, split at line feeds and decoded with one character for each byte, so that the
 * column numbers used later still fit. A locality line is cut into name, place code and a position
 * built from degrees, minutes and hemisphere letter, then inserted through cnLocalities unless a
 * row with the same name and position is there. A refused line goes to the error list and the run
 * goes on, while an outcome returned by ImporterLinjer ends the import.
 */
#include "exchange/Gamlefiler.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"

#include <QFile>
#include <QStringDecoder>

namespace tj {

QString GammelLinje(const QByteArray &bytes, qsizetype fra, qsizetype antall)
{
    // Mapped before decoding: in Windows-1252 byte 146 is a quotation mark.
    QByteArray b = bytes;
    QList<qsizetype> plasser[3];
    // A negative count means up to the end of the line. Otherwise a short line ends the range
    // early: from 27 with 20 places, a line of 30 bytes has only its last three looked at.
    const qsizetype til = antall < 0 ? b.size() : std::min(b.size(), fra + antall);
    for (qsizetype i = fra; i < til; ++i) {
        const uchar c = uchar(b[i]);
        const int k = c == 143 ? 0 : c == 157 ? 1 : c == 146 ? 2 : -1;
        if (k >= 0) {
            // The index is kept and a plain "?" put in, which decodes to exactly one character;
            // the letter goes in at the same index after decoding.
            plasser[k] << i;
            b[i] = '?';
        }
    }
    QString s = QStringDecoder("windows-1252")(b);
    if (s.size() != b.size()) {
        // A byte the code page leaves undefined: each byte alone, so positions hold.
        s.clear();
        for (char c : b) {
            const QString t = QStringDecoder("windows-1252")(QByteArray(1, c));
            s += t.size() == 1 ? t.at(0) : QChar(uchar(c));
        }
    }
    const QChar bokstav[3] = {QChar(u'Å'), QChar(u'Ø'), QChar(u'Æ')};
    for (int k = 0; k < 3; ++k)
        for (qsizetype i : plasser[k])
            s[i] = bokstav[k];
    return s;
}

bool LesGamleLinjer(const QString &path, QStringList &linjer, qsizetype navnFra, qsizetype navnAntall)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray alt = f.readAll();
    linjer.clear();
    qsizetype a = 0;
    while (a < alt.size()) {
        // A last line without a line feed is still taken, and empty lines are kept, so index n in
        // the list is line n + 1 of the file.
        qsizetype b = alt.indexOf('\n', a);
        if (b < 0)
            b = alt.size();
        QByteArray l = alt.mid(a, b - a);
        if (l.endsWith('\r'))
            l.chop(1);
        linjer << GammelLinje(l, navnFra, navnAntall);
        a = b + 1;
    }
    return true;
}

std::optional<Halvkule> HalvkuleFor(QChar bokstav)
{
    switch (bokstav.unicode()) {
    case 'E': return Halvkule{u'+', u'+', u'0'};
    case 'C': return Halvkule{u'+', u'+', u'1'};
    case 'W': return Halvkule{u'+', u'-', u'0'};
    case 'H': return Halvkule{u'+', u'-', u'1'};
    case 'S': return Halvkule{u'-', u'+', u'0'};
    case 'A': return Halvkule{u'-', u'+', u'1'};
    case 'U': return Halvkule{u'-', u'-', u'0'};
    case 'P': return Halvkule{u'-', u'-', u'1'};
    default: return std::nullopt;
    }
}

std::pair<QString, QString> GamleMinutter(const QString &minutter)
{
    if (minutter == QLatin1String("--"))
        return {QStringLiteral("30"), QStringLiteral("5")};
    if (minutter.size() == 2 && minutter.at(1) == QLatin1Char('-'))
        return {minutter.left(1) + QLatin1Char('5'), QStringLiteral("5")};
    return {minutter, QStringLiteral("3")};
}

std::optional<Gammellokalitet> LesGammelLokalitet(const QString &linje)
{
    // Name, place code and eight position digits fill 32 characters, so the hemisphere letter can
    // be the 33rd at the earliest.
    if (linje.size() < 33)
        return std::nullopt;
    const std::optional<Halvkule> h = HalvkuleFor(linje.back());
    if (!h)
        return std::nullopt;
    const auto [bredde, bn] = GamleMinutter(linje.mid(26, 2));
    const auto [lengde, ln] = GamleMinutter(linje.mid(30, 2));
    Gammellokalitet l;
    l.navn = linje.left(20);
    l.stedkode = linje.mid(20, 4);
    // Seconds are written as "00". The digits "594-1030" with the letter E give "+594500+0103000".
    l.posisjon = h->bredde + linje.mid(24, 2) + bredde + QStringLiteral("00") + h->lengde + h->hundre +
                 linje.mid(28, 2) + lengde + QStringLiteral("00");
    // Both are single digits, so comparing them as text picks the higher one: "5" for the latitude
    // and "3" for the longitude give "5".
    l.noyaktighet = std::max(bn, ln);
    return l;
}

Importresultat ImporterGammelLokalitetsfil(const QString &path, const Importvisning &vis)
{
    Importresultat r;
    QStringList linjer;
    if (!LesGamleLinjer(path, linjer, 0, 20)) {
        r.utfall = KanIkkeLese(path);
        return r;
    }
    const std::optional<Utfall> stopp =
        ImporterLinjer(cnLocalities, path, linjer.size(), [&](qint64 n, int &steg) -> std::optional<Utfall> {
            steg = 10;
            ++r.tall.lest;
            const std::optional<Gammellokalitet> l = LesGammelLokalitet(linjer[n]);
            // Tested before the form, so a line caught here is refused even when it could be cut
            // into a locality.
            if (NulILinje(linjer[n])) {
                r.feilliste << NulAvvist(path, n + 1, linjer[n]);
            } else if (!l) {
                r.feilliste << LinjeIFil(path, n + 1) + QLatin1Char(' ') +
                                   T(QStringLiteral("har ikke formen til en lokalitet og er ikke importert:")) +
                                   QLatin1Char(' ') + linjer[n];
            } else {
                steg = 20;
                // Asked anew for each line, so a repeated locality in the same file finds the row
                // its first line inserted. Place code and accuracy take no part in the comparison.
                const bool finnes = !cnLocalities
                                         .Scalar(QStringLiteral("Select ID from localities where NOPlace = ? and "
                                                                "EUCoordinates = ?"),
                                                 {l->navn, l->posisjon})
                                         .isNull();
                if (!finnes) {
                    steg = 30;
                    cnLocalities.Execute(QStringLiteral("Insert into localities (NOPlace, EUCoordinates, "
                                                        "EUAccCordinates, EUPlaceCode) values (?, ?, ?, ?)"),
                                         {l->navn, l->posisjon, l->noyaktighet, l->stedkode});
                    ++r.tall.lagt;
                }
            }
            if (vis)
                vis(r.tall);
            return std::nullopt;
        });
    if (stopp) {
        // The counts so far stay in the result, but the summary and the log entry below are for
        // completed runs only.
        r.utfall = *stopp;
        return r;
    }
    r.utfall.tekst = T(QStringLiteral("Totalt")) + QLatin1Char(' ') + QString::number(r.tall.lagt) + QLatin1Char(' ') +
                     T(QStringLiteral("lokaliteter importert av totalt")) + QLatin1Char(' ') +
                     QString::number(r.tall.lest);
    r.utfall.knapper = msg::vbInformation;
    SkrivTilLoggfil(r.utfall.tekst + QLatin1Char(' ') + T(QStringLiteral("fra fila")) + QLatin1Char(' ') + path +
                    QLatin1Char('.'));
    return r;
}

}  // namespace tj
