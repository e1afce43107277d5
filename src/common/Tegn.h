#pragma once
// Character tests of the ring, date and place texts: ASCII digits only, as the codes use them.
#include <QString>

namespace tj {

inline bool siffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A text of digits only, not empty.
inline bool baresiffer(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!siffer(c))
            return false;
    return true;
}

}  // namespace tj
