#pragma once
// Character tests of the ring, date and place texts: ASCII digits only, as the codes use them;
// blanks are spaces only, as the databases' trim takes them; and the rule that keeps a value on
// its line.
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

// Without the blanks before and after; tabs and other white space stay.
inline QString UtenBlanke(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

// A value that must stay on its line (a tab text cell, a ring-list record): a CR LF pair is
// removed, a lone CR, LF or TAB becomes a blank.
inline QString Linjeverdi(QString s)
{
    s.remove(QStringLiteral("\r\n"));
    for (QChar &c : s)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return s;
}

}  // namespace tj
