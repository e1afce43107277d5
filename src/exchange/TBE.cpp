#include "exchange/TBE.h"

#include "common/Feilmelding.h"
#include "common/Tekstfil.h"
#include "exchange/Sensitiv.h"

#include <QDate>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>

namespace tj {

namespace {

// Blanks only, as the stored texts are trimmed elsewhere in the program.
QString utenBlanke(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

// A stored ISO date "YYYY-MM-DD" (a time after it or not) turned round by hand: the date
// formatting goes through the locale and costs more than the rest of a line. Nothing for
// another form, which takes the general way.
std::optional<QString> isoSomDato(const QString &s)
{
    if (s.size() < 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-'))
        return std::nullopt;
    int tall[8];
    int k = 0;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        tall[k++] = c - u'0';
    }
    const int ar = tall[0] * 1000 + tall[1] * 100 + tall[2] * 10 + tall[3];
    if (!QDate(ar, tall[4] * 10 + tall[5], tall[6] * 10 + tall[7]).isValid())
        return std::nullopt;
    const QChar ut[10] = {s.at(8),          s.at(9), QLatin1Char('.'), s.at(5), s.at(6),
                          QLatin1Char('.'), s.at(0), s.at(1),          s.at(2), s.at(3)};
    return QString(ut, 10);
}

QString somDato(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString s = v.toString();
    if (std::optional<QString> d = isoSomDato(s))
        return *std::move(d);
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : s;
}

}  // namespace

QString Feltverdi(QString s)
{
    if (!s.contains(QLatin1Char(';')) && !s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n')))
        return s;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char(';'), QLatin1Char(':'));
    return s;
}

namespace {

// The line from the row's values, each asked for by its column (`verdi(kolonne)`, or as text,
// a null as "", by `tekst(kolonne)`).
template <typename Verdi, typename Tekst> QString lagLinje(const Verdi &verdi, const Tekst &tekst, bool generaliser)
{
    QString linje;
    linje.reserve(256);
    for (const felt::Felt &k : felt::Felter()) {
        if (k.tbe < 0)
            continue;
        const felt::Kolonne kolonne = felt::Kolonne(&k - felt::Felter().data());
        QString s = k.tbeForm == felt::Form::Dato ? somDato(verdi(kolonne)) : tekst(kolonne);
        if (k.tbe == felt::TBE(felt::EUCoordinates) && generaliser)
            s = GeneraliserKoordinater(s, db::Tekst(verdi(felt::EUAccCoordinates)), db::Tekst(verdi(felt::EUSpeciesP)));
        s = Feltverdi(s);
        if (k.tbeForm == felt::Form::Trimmet)
            s = utenBlanke(s);
        linje += s;
        linje += QLatin1Char(';');
    }
    return linje;
}

// A value appended to a line as bytes, when it is plain ASCII (most values): it is then the same in
// Windows-1252 and asks for nothing but its form. False, with `ut` as it was, for a value that
// needs the general way (another letter, a ";" or a line break, a date not stored as ISO).
template <typename C> bool leggTilEnkel(QByteArray &ut, felt::Form form, const C *p, qsizetype n)
{
    using U = std::make_unsigned_t<C>;
    if (form == felt::Form::Dato) {
        if (n == 0)
            return true;
        if (n < 10 || p[4] != C('-') || p[7] != C('-'))
            return false;
        int tall[8];
        int k = 0;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
            const U c = U(p[i]);
            if (c < U('0') || c > U('9'))
                return false;
            tall[k++] = int(c - U('0'));
        }
        if (!QDate(tall[0] * 1000 + tall[1] * 100 + tall[2] * 10 + tall[3], tall[4] * 10 + tall[5],
                   tall[6] * 10 + tall[7])
                 .isValid())
            return false;
        const char d[10] = {char(p[8]), char(p[9]), '.',        char(p[5]), char(p[6]),
                            '.',        char(p[0]), char(p[1]), char(p[2]), char(p[3])};
        ut.append(d, 10);
        return true;
    }
    for (qsizetype i = 0; i < n; ++i) {
        const U c = U(p[i]);
        if (c >= 0x80 || c == U(';') || c == U('\r') || c == U('\n'))
            return false;
    }
    if (form == felt::Form::Trimmet) {
        while (n > 0 && p[0] == C(' '))
            ++p, --n;
        while (n > 0 && p[n - 1] == C(' '))
            --n;
    }
    if constexpr (sizeof(C) == 1) {
        ut.append(reinterpret_cast<const char *>(p), n);
    } else {
        const qsizetype at = ut.size();
        ut.resize(at + n);
        char *q = ut.data() + at;
        for (qsizetype i = 0; i < n; ++i)
            q[i] = char(p[i]);
    }
    return true;
}

// A sensitive species' coarsened position needs the three values.
void sjekkGeneraliserbar(const std::function<QVariant(felt::Kolonne)> &verdi)
{
    for (felt::Kolonne k : {felt::EUCoordinates, felt::EUAccCoordinates, felt::EUSpeciesP})
        if (verdi(k).isNull())
            throw Feil(94, QStringLiteral("Ugyldig bruk av Null"));
}

}  // namespace

QString LagTBELinje(const Ringingrad &rad, bool generaliser)
{
    return lagLinje([&](felt::Kolonne k) -> const QVariant & { return rad.verdi(k); },
                    [&](felt::Kolonne k) { return rad.tekst(k); }, generaliser);
}

TBEUtfall SkrivTBE(db::Recordset &rs, QIODevice &ut, bool generaliser, const TBEFremdriftsmelding &fremdrift)
{
    TBEUtfall u;
    try {
        const qint64 totalt = rs.RecordCount();
        const Ringingrad::Leser leser(rs);
        rs.MoveFirst();
        while (!rs.eof()) {
            const Ringingrad rad = leser.les();
            if (generaliser)
                sjekkGeneraliserbar([&](felt::Kolonne k) { return rad.verdi(k); });
            const QByteArray linje = tilAnsi(LagTBELinje(rad, generaliser) + QStringLiteral("\r\n"));
            if (ut.write(linje) != linje.size())
                throw Feil(61, ut.errorString());
            u.skrevet << rs.value(QLatin1String(felt::ID));
            rs.MoveNext();
            if (fremdrift && !fremdrift(u.skrevet.size(), totalt)) {
                rs.MoveFirst();
                return u;
            }
        }
        rs.MoveFirst();
        u.hel = true;
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return u;
}

TBEUtfall SkrivTBE(db::Strom &rs, QIODevice &ut, qint64 totalt, bool generaliser, const TBEFremdriftsmelding &fremdrift)
{
    TBEUtfall u;
    try {
        // Each column's place in the result, found once.
        const Ringingrad::Leser leser(rs);
        const auto plass = [&](const felt::Felt &k) { return leser.plass(felt::Kolonne(&k - felt::Felter().data())); };
        const int id = leser.idPlass();
        // A line of plain values is copied straight into the block; any other goes the general way.
        const bool enkel = !generaliser && std::all_of(felt::Felter().begin(), felt::Felter().end(),
                                                       [&](const felt::Felt &k) { return k.tbe < 0 || plass(k) >= 0; });
        const auto enkelLinje = [&](QByteArray &ut) {
            const qsizetype start = ut.size();
            for (const felt::Felt &k : felt::Felter()) {
                if (k.tbe < 0)
                    continue;
                const int i = plass(k);
                bool ok = false;
                if (const std::optional<QByteArrayView> b = rs.tekstbytes(i)) {
                    ok = leggTilEnkel(ut, k.tbeForm, b->data(), b->size());
                } else {
                    const QVariant v = rs.value(i);
                    if (v.isNull())
                        ok = true;
                    else if (v.metaType().id() == QMetaType::QString) {
                        const QString &t = *static_cast<const QString *>(v.constData());
                        ok = leggTilEnkel(ut, k.tbeForm, t.utf16(), t.size());
                    }
                }
                if (!ok) {
                    ut.truncate(start);
                    return false;
                }
                ut += ';';
            }
            ut += "\r\n";
            return true;
        };
        // Written a block at a time: a write per line costs more than the line.
        QByteArray blokk;
        blokk.reserve((1 << 16) + 4096);
        const auto tom = [&] {
            if (ut.write(blokk) != blokk.size())
                throw Feil(61, ut.errorString());
            blokk.resize(0);
        };
        while (rs.next()) {
            if (!enkel || !enkelLinje(blokk)) {
                // The general way: the row as a value.
                const Ringingrad rad = leser.les();
                if (generaliser)
                    sjekkGeneraliserbar([&](felt::Kolonne k) { return rad.verdi(k); });
                blokk += tilAnsi(LagTBELinje(rad, generaliser) + QStringLiteral("\r\n"));
            }
            u.skrevet << (id >= 0 ? rs.value(id) : QVariant());
            if (blokk.size() > (1 << 16))
                tom();
            if (fremdrift && !fremdrift(u.skrevet.size(), totalt)) {
                tom();
                return u;
            }
        }
        tom();
        u.hel = true;
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return u;
}

}  // namespace tj
