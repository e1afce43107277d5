#include "platform/db/JetFunctions.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

// The same functions exist on the server as SQL functions (data/schema/pg_functions.sql); both
// sides must give the same results, so every rule here has its twin there.

namespace tj::db {
namespace {

using Args = sqlite3_value **;

bool isNull(sqlite3_value *v) { return sqlite3_value_type(v) == SQLITE_NULL; }

bool anyNull(int argc, Args a) { return std::any_of(a, a + argc, isNull); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Numbers become text without a trailing ".0" and with 15 significant digits, as the server
// writes them with extra_float_digits = 0. to_chars, because the locale must not matter.
std::string numberText(double d)
{
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

std::string text(sqlite3_value *v)
{
    if (sqlite3_value_type(v) == SQLITE_FLOAT)
        return numberText(sqlite3_value_double(v));
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return p ? std::string(p, size_t(sqlite3_value_bytes(v))) : std::string();
}

// Counts and positions: VBA rounds a fraction half to even. Held within +-1e18, far beyond any
// text, so that the functions can negate and add to them without overflow.
long long whole(sqlite3_value *v)
{
    constexpr long long limit = 1000000000000000000LL;
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return std::clamp(sqlite3_value_int64(v), -limit, limit);
    const double d = std::nearbyint(sqlite3_value_double(v));
    if (!(d > -1e18))
        return -limit;
    if (!(d < 1e18))
        return limit;
    return static_cast<long long>(d);
}

void setText(sqlite3_context *ctx, std::string_view s)
{
    sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

// Lengths and positions count characters, not UTF-8 bytes.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

long long charCount(std::string_view s)
{
    return std::count_if(s.begin(), s.end(), [](char c) { return !isContinuation(c); });
}

// Byte offset of the character with 0-based index i; the end when the text is shorter.
size_t byteOffset(std::string_view s, long long i)
{
    size_t pos = 0;
    while (pos < s.size() && i > 0) {
        ++pos;
        while (pos < s.size() && isContinuation(s[pos]))
            ++pos;
        --i;
    }
    return pos;
}

QList<uint> codePoints(const std::string &s) { return QString::fromUtf8(s.data(), qsizetype(s.size())).toUcs4(); }

QByteArray utf8(const QList<uint> &cps)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(cps.constData()), cps.size()).toUtf8();
}

void lenFn(sqlite3_context *ctx, int, Args a)
{
    if (isNull(a[0]))
        return;
    sqlite3_result_int64(ctx, charCount(text(a[0])));
}

// A negative count is an error in Jet; here it drops characters from the other end, as the
// server's built-in left and right do, so both backends agree.
void leftFn(sqlite3_context *ctx, int argc, Args a)
{
    if (anyNull(argc, a))
        return;
    const std::string s = text(a[0]);
    long long n = whole(a[1]);
    if (n < 0)
        n = std::max(0LL, charCount(s) + n);
    setText(ctx, std::string_view(s).substr(0, byteOffset(s, n)));
}

void rightFn(sqlite3_context *ctx, int argc, Args a)
{
    if (anyNull(argc, a))
        return;
    const std::string s = text(a[0]);
    const long long len = charCount(s);
    const long long n = whole(a[1]);
    const long long from = n < 0 ? std::min(len, -n) : std::max(0LL, len - n);
    setText(ctx, std::string_view(s).substr(byteOffset(s, from)));
}

void midFn(sqlite3_context *ctx, int argc, Args a)
{
    if (anyNull(argc, a))
        return;
    const long long start = whole(a[1]);
    if (start < 1) {
        sqlite3_result_error(ctx, "mid: start must be 1 or more", -1);
        return;
    }
    const long long n = argc == 3 ? whole(a[2]) : LLONG_MAX;
    if (n < 0) {
        sqlite3_result_error(ctx, "mid: length must not be negative", -1);
        return;
    }
    const std::string s = text(a[0]);
    const std::string_view rest = std::string_view(s).substr(byteOffset(s, start - 1));
    setText(ctx, rest.substr(0, byteOffset(rest, n)));
}

// instr([start,] text, sought[, compare]). Without compare Jet compares as text, that is
// without regard to case; 0 asks for a binary comparison.
void instrFn(sqlite3_context *ctx, int argc, Args a)
{
    if (anyNull(argc, a))
        return;
    int i = 0;
    const long long start = argc >= 3 ? whole(a[i++]) : 1;
    QList<uint> hay = codePoints(text(a[i++]));
    QList<uint> needle = codePoints(text(a[i++]));
    const long long compare = argc == 4 ? whole(a[3]) : 1;
    if (start < 1) {
        sqlite3_result_error(ctx, "instr: start must be 1 or more", -1);
        return;
    }
    if (compare < -1 || compare > 2) {
        sqlite3_result_error(ctx, "instr: compare must be 0 (binary) or 1 (text)", -1);
        return;
    }
    if (hay.isEmpty() || start > hay.size()) {
        sqlite3_result_int64(ctx, 0);
        return;
    }
    if (needle.isEmpty()) {
        sqlite3_result_int64(ctx, start);
        return;
    }
    if (compare != 0) {
        for (auto &c : hay)
            c = QChar::toLower(char32_t(c));
        for (auto &c : needle)
            c = QChar::toLower(char32_t(c));
    }
    for (qsizetype p = start - 1; p + needle.size() <= hay.size(); ++p) {
        if (std::equal(needle.cbegin(), needle.cend(), hay.cbegin() + p)) {
            sqlite3_result_int64(ctx, p + 1);
            return;
        }
    }
    sqlite3_result_int64(ctx, 0);
}

// SQLite's own upper and lower change only ASCII letters; Norwegian names need æ, ø and å too.
// One character at a time, so that ß stays as it is, as in VBA.
template <bool Upper> void caseFn(sqlite3_context *ctx, int, Args a)
{
    if (isNull(a[0]))
        return;
    QList<uint> cps = codePoints(text(a[0]));
    for (auto &c : cps)
        c = Upper ? QChar::toUpper(char32_t(c)) : QChar::toLower(char32_t(c));
    const QByteArray out = utf8(cps);
    setText(ctx, std::string_view(out.constData(), size_t(out.size())));
}

// VBA's Val: blanks, tabs and line feeds are left out wherever they stand, then the longest
// leading decimal number is read; no number at all is 0.
void valFn(sqlite3_context *ctx, int, Args a)
{
    switch (sqlite3_value_type(a[0])) {
    case SQLITE_NULL: return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: sqlite3_result_double(ctx, sqlite3_value_double(a[0])); return;
    default: break;
    }
    std::string s;
    for (char c : text(a[0]))
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        if (s[i++] == '-')
            num += '-';
    bool digits = false;
    auto takeDigits = [&] {
        while (i < s.size() && isDigit(s[i])) {
            num += s[i++];
            digits = true;
        }
    };
    takeDigits();
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        takeDigits();
    }
    if (!digits) {
        sqlite3_result_double(ctx, 0.0);
        return;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                exponent += s[j++];
            num += exponent;
        }
    }
    double d = 0.0;
    const auto r = std::from_chars(num.data(), num.data() + num.size(), d);
    if (r.ec != std::errc()) {
        sqlite3_result_error(ctx, "val: number out of range", -1);
        return;
    }
    sqlite3_result_double(ctx, d);
}

// A decimal number with blanks or tabs around it: sign, digits with at most one decimal point
// ("." or the Norwegian ","), an exponent.
bool looksNumeric(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    size_t i = 0;
    auto digitRun = [&] {
        const size_t from = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = digitRun();
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        digits += digitRun();
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digitRun() == 0)
            return false;
    }
    return i == s.size();
}

// Truth values come back as SQLite's own 1 and 0, so that "= true", "= false" and "not" work
// the same as with the server's booleans.
void isNumericFn(sqlite3_context *ctx, int, Args a)
{
    switch (sqlite3_value_type(a[0])) {
    case SQLITE_NULL: sqlite3_result_int(ctx, 0); return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: sqlite3_result_int(ctx, 1); return;
    default: sqlite3_result_int(ctx, looksNumeric(text(a[0])) ? 1 : 0);
    }
}

void isNullFn(sqlite3_context *ctx, int, Args a) { sqlite3_result_int(ctx, isNull(a[0]) ? 1 : 0); }

void nzFn(sqlite3_context *ctx, int, Args a) { sqlite3_result_value(ctx, isNull(a[0]) ? a[1] : a[0]); }

struct Moment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}
    bool atEnd() const { return i_ == s_.size(); }
    bool eat(char c)
    {
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    std::optional<int> number(size_t minDigits, size_t maxDigits)
    {
        size_t n = 0;
        int v = 0;
        while (n < maxDigits && i_ < s_.size() && isDigit(s_[i_])) {
            v = v * 10 + (s_[i_++] - '0');
            ++n;
        }
        if (n < minDigits)
            return std::nullopt;
        return v;
    }
    void skipDigits()
    {
        while (i_ < s_.size() && isDigit(s_[i_]))
            ++i_;
    }

private:
    std::string_view s_;
    size_t i_ = 0;
};

bool readTime(Reader &r, Moment &m, bool fraction)
{
    const auto h = r.number(1, 2);
    if (!h || !r.eat(':'))
        return false;
    const auto n = r.number(1, 2);
    if (!n)
        return false;
    m.hour = *h;
    m.minute = *n;
    if (r.eat(':')) {
        const auto s = r.number(1, 2);
        if (!s)
            return false;
        m.second = *s;
        if (fraction && r.eat('.'))
            r.skipDigits();
    }
    return true;
}

int daysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Dates are stored as "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; "DD.MM.YYYY [HH:MM[:SS]]", the
// Norwegian short form that Jet read from text, is taken too.
std::optional<Moment> parseMoment(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    Moment m;
    Reader iso(s);
    const auto y = iso.number(4, 4);
    if (y && iso.eat('-')) {
        const auto mo = iso.number(1, 2);
        if (!mo || !iso.eat('-'))
            return std::nullopt;
        const auto d = iso.number(1, 2);
        if (!d)
            return std::nullopt;
        m.year = *y;
        m.month = *mo;
        m.day = *d;
        if (!iso.atEnd() && !((iso.eat(' ') || iso.eat('T')) && readTime(iso, m, true)))
            return std::nullopt;
        if (!iso.atEnd())
            return std::nullopt;
    } else {
        Reader no(s);
        const auto d = no.number(1, 2);
        if (!d || !no.eat('.'))
            return std::nullopt;
        const auto mo = no.number(1, 2);
        if (!mo || !no.eat('.'))
            return std::nullopt;
        const auto yy = no.number(4, 4);
        if (!yy)
            return std::nullopt;
        m.year = *yy;
        m.month = *mo;
        m.day = *d;
        if (!no.atEnd()) {
            bool blank = false;
            while (no.eat(' ') || no.eat('\t'))
                blank = true;
            if (!blank || !readTime(no, m, false) || !no.atEnd())
                return std::nullopt;
        }
    }
    if (m.month < 1 || m.month > 12 || m.day < 1 || m.day > daysInMonth(m.year, m.month) || m.hour > 23 ||
        m.minute > 59 || m.second > 59)
        return std::nullopt;
    return m;
}

int dayOfYear(const Moment &m)
{
    int n = m.day;
    for (int mo = 1; mo < m.month; ++mo)
        n += daysInMonth(m.year, mo);
    return n;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// VBA date patterns: yyyy yy y(day of year) mm m dd d hh h nn n ss s, letters in either case;
// m or mm after an hour means minutes; \x and "..." are literal; anything else is copied.
std::string formatMoment(const Moment &m, std::string_view f)
{
    std::string out;
    auto put = [&](int v, size_t width) {
        std::string digits = std::to_string(v);
        if (digits.size() < width)
            out.append(width - digits.size(), '0');
        out += digits;
    };
    bool afterHour = false;
    size_t i = 0;
    while (i < f.size()) {
        const char c = f[i];
        const char lc = asciiLower(c);
        if (c == '\\') {
            ++i;
            if (i < f.size()) {
                out += f[i++];
                while (i < f.size() && isContinuation(f[i]))
                    out += f[i++];
            }
            continue;
        }
        if (c == '"') {
            const size_t end = f.find('"', i + 1);
            if (end == std::string_view::npos) {
                out += f.substr(i + 1);
                break;
            }
            out += f.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (lc != 'y' && lc != 'm' && lc != 'd' && lc != 'h' && lc != 'n' && lc != 's') {
            out += c;
            ++i;
            continue;
        }
        size_t run = 1;
        while (i + run < f.size() && asciiLower(f[i + run]) == lc)
            ++run;
        const size_t take = lc == 'y' ? (run >= 4 ? 4 : run >= 2 ? 2 : 1) : (run >= 2 ? 2 : 1);
        i += take;
        switch (lc) {
        case 'y':
            if (take == 4)
                put(m.year, 4);
            else if (take == 2)
                put(m.year % 100, 2);
            else
                put(dayOfYear(m), 1);
            break;
        case 'm': put(afterHour ? m.minute : m.month, take); break;
        case 'd': put(m.day, take); break;
        case 'h': put(m.hour, take); break;
        case 'n': put(m.minute, take); break;
        case 's': put(m.second, take); break;
        }
        afterHour = lc == 'h';
    }
    return out;
}

// A value that is no date comes back unchanged, as VBA's Format gives it.
void formatFn(sqlite3_context *ctx, int argc, Args a)
{
    if (anyNull(argc, a))
        return;
    const std::string v = text(a[0]);
    const std::string f = text(a[1]);
    const auto m = parseMoment(v);
    if (!m || f.empty()) {
        setText(ctx, v);
        return;
    }
    setText(ctx, formatMoment(*m, f));
}

template <int Moment::*Part> void datePartFn(sqlite3_context *ctx, int, Args a)
{
    if (isNull(a[0]))
        return;
    if (const auto m = parseMoment(text(a[0])))
        sqlite3_result_int(ctx, (*m).*Part);
}

// Codes 128-159 are those of Windows-1252, the ANSI code page the design's texts came from.
void chrFn(sqlite3_context *ctx, int, Args a)
{
    if (isNull(a[0]))
        return;
    const long long n = whole(a[0]);
    if (n < 0 || n > 255) {
        sqlite3_result_error(ctx, "chr: code must be 0 to 255", -1);
        return;
    }
    static const char32_t cp1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    const char32_t u = n >= 0x80 && n < 0xA0 ? cp1252[n - 0x80] : char32_t(n);
    const QByteArray out = QString::fromUcs4(&u, 1).toUtf8();
    setText(ctx, std::string_view(out.constData(), size_t(out.size())));
}

struct Function {
    const char *name;
    int args;
    void (*call)(sqlite3_context *, int, sqlite3_value **);
};

const Function functions[] = {
    {"len", 1, lenFn},
    {"left", 2, leftFn},
    {"right", 2, rightFn},
    {"mid", 2, midFn},
    {"mid", 3, midFn},
    {"instr", 2, instrFn},
    {"instr", 3, instrFn},
    {"instr", 4, instrFn},
    {"ucase", 1, caseFn<true>},
    {"lcase", 1, caseFn<false>},
    {"val", 1, valFn},
    {"isnumeric", 1, isNumericFn},
    {"isnull", 1, isNullFn},
    {"nz", 2, nzFn},
    {"year", 1, datePartFn<&Moment::year>},
    {"month", 1, datePartFn<&Moment::month>},
    {"day", 1, datePartFn<&Moment::day>},
    {"format", 2, formatFn},
    {"chr", 1, chrFn},
};

}  // namespace

void registerJetFunctions(sqlite3 *db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (const Function &f : functions) {
        const int rc =
            sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.call, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            qWarning("Could not register the SQL function %s: %s", f.name, sqlite3_errstr(rc));
    }
}

}  // namespace tj::db
