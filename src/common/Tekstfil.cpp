#include "common/Tekstfil.h"

#include "common/Filer.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <string_view>

namespace tj {

namespace {

// The characters above Latin-1's controls that Windows-1252 holds in 0x80-0x9F.
constexpr char16_t Ansi80[] = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";

bool iAnsi(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    // The five bytes Windows-1252 leaves undefined map to the controls of the same number.
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        return true;
    return c <= 0xFFFF && std::u16string_view(Ansi80).find(char16_t(c)) != std::u16string_view::npos;
}

// Letters with a stroke or bar have no decomposition; these are the ones of Latin names.
QString utenStrek(char32_t c)
{
    switch (c) {
    case U'Ł': return QStringLiteral("L");
    case U'ł': return QStringLiteral("l");
    case U'Đ': return QStringLiteral("D");
    case U'đ': return QStringLiteral("d");
    case U'Ħ': return QStringLiteral("H");
    case U'ħ': return QStringLiteral("h");
    case U'Ŧ': return QStringLiteral("T");
    case U'ŧ': return QStringLiteral("t");
    case U'ı': return QStringLiteral("i");
    default: return {};
    }
}

bool erMerke(char32_t c)
{
    const auto k = QChar::category(c);
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing;
}

// A character Windows-1252 lacks as the nearest it holds: its compatibility decomposition with
// the fewest marks dropped from the end ("ǘ" "ü", "Ő" "O", "ǆ" "dž"), else "?". ICU would write
// byte 0x1A, the old end-of-file mark.
QString naermest(char32_t c)
{
    if (const QString s = utenStrek(c); !s.isEmpty())
        return s;
    // A mark that no letter of the page takes: the letter before it is the nearest.
    if (erMerke(c))
        return {};
    QList<uint> del = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4();
    for (;;) {
        QString kandidat;
        for (const uint d : del)
            kandidat += QChar::fromUcs4(d);
        kandidat = kandidat.normalized(QString::NormalizationForm_C);
        const QList<uint> tegn = kandidat.toUcs4();
        if (!kandidat.isEmpty() && std::all_of(tegn.cbegin(), tegn.cend(), iAnsi))
            return kandidat;
        const auto merke = std::find_if(del.crbegin(), del.crend(), erMerke);
        if (merke == del.crend())
            return QStringLiteral("?");
        del.erase(std::next(merke).base());
    }
}

}  // namespace

QByteArray tilAnsi(const QString &tekst)
{
    // Plain ASCII, most lines of a file, is the same in every form and page.
    if (std::all_of(tekst.cbegin(), tekst.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return tekst.toLatin1();
    QString ansi;
    ansi.reserve(tekst.size());
    // Composed first: a letter and its mark written apart ("e" U+0301) may be one of the page's.
    for (const char32_t c : tekst.normalized(QString::NormalizationForm_C).toUcs4())
        ansi += iAnsi(c) ? QString::fromUcs4(&c, 1) : naermest(c);
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
    if (!enc.isValid())
        return ansi.toLatin1();
    return enc.encode(ansi);
}

QString fraAnsibytes(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    QStringDecoder ansi("windows-1252", QStringConverter::Flag::Stateless);
    if (!ansi.isValid())
        return QString::fromLatin1(bytes);
    return ansi.decode(bytes);
}

QString fraFilbytes(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return fraAnsibytes(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString s = utf8.decode(bytes);
    if (!utf8.hasError())
        return s;
    return fraAnsibytes(bytes);
}

namespace {

bool lesLinjerMed(const QString &path, QStringList &linjer, QString (*dekod)(const QByteArray &))
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString all = dekod(f.readAll());
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    linjer = all.split(QLatin1Char('\n'));
    if (!linjer.isEmpty() && linjer.last().isEmpty())
        linjer.removeLast();
    return true;
}

}  // namespace

bool lesLinjer(const QString &path, QStringList &linjer) { return lesLinjerMed(path, linjer, fraFilbytes); }

bool lesAnsiLinjer(const QString &path, QStringList &linjer) { return lesLinjerMed(path, linjer, fraAnsibytes); }

bool skrivLinjer(const QString &path, const QStringList &linjer)
{
    QByteArray b;
    for (const QString &l : linjer)
        b += tilAnsi(l + QStringLiteral("\r\n"));
    return SkrivHeleFila(path, b).ok();
}

}  // namespace tj
