#include "common/Sortering.h"

namespace tj {

namespace {

// The place of a character in the order: the small letter, with æ, ø, å moved just past z.
char32_t plass(QChar c)
{
    const char16_t l = c.toLower().unicode();
    switch (l) {
    case u'æ':
    case u'ä': return U'z' + 1;
    case u'ø':
    case u'ö': return U'z' + 2;
    case u'å': return U'z' + 3;
    default:
        // Accented letters go with their base letter (é with e, ü with u).
        if (l >= 0xC0) {
            const QString d = QChar(l).decomposition();
            if (!d.isEmpty())
                return d[0].toLower().unicode();
        }
        return l;
    }
}

}  // namespace

int NorskSammenlign(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t x = plass(a[i]), y = plass(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace tj
