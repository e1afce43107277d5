/*
 * Builds the fixed-width ringing table in memory and hands it to SkrivHeleFila in one piece.
 * SkrivNorgestabell streams the ringings in ID order, drops passerines outside the day limit and
 * passes the other rows to Norgelinje, which returns a finished line or nothing. Accepted lines go
 * into one of two Blokk buffers, passerines or other species; each is sorted by its leading scheme
 * and ring bytes once reading is done, and the passerine block is written first. A refused row is
 * logged and reported, and the run goes on.
 */
#include "centre/Norgestabell.h"

#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Tekstfil.h"
#include "platform/db/Strom.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tj {

namespace {

constexpr qint64 Grensedager = 1800;
constexpr int Nokkelbredde = 13;  // scheme and ring: the key the look-up compares

bool harKontrolltegn(const QByteArray &b)
{
    // The cast matters where char is signed: a Windows-1252 letter such as "å" would otherwise be
    // negative and count as a control character.
    return std::any_of(b.begin(), b.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The value left-aligned in its columns; nothing when it does not fit.
std::optional<QByteArray> fast(const QString &verdi, qsizetype bredde)
{
    // The width is checked on the converted bytes, since the columns are counted in bytes. A tab
    // or line break inside a value would upset the line, so it is refused too.
    QByteArray b = tilAnsi(verdi);
    if (b.size() > bredde || harKontrolltegn(b))
        return std::nullopt;
    return b.leftJustified(bredde, ' ');
}

// A measurement as the download check reads one: digits, "." or ",", and nothing after them.
std::optional<QByteArray> maal(const QString &verdi, qsizetype bredde)
{
    // "3,5" in five columns becomes "  3,5". An empty value gives nothing, so the caller decides
    // whether blanks must hold its place.
    const QByteArray b = tilAnsi(verdi.trimmed());
    if (b.isEmpty() || b.size() > bredde)
        return std::nullopt;
    for (char c : b)
        if (!(c >= '0' && c <= '9') && c != '.' && c != ',')
            return std::nullopt;
    return b.rightJustified(bredde, ' ');
}

// VBA's Val of a species number: the digits it begins with, 0 for none.
qint64 artstall(const QString &art)
{
    // "09610 x" gives 9610. The limit is tested before each multiplication, which keeps n far
    // inside qint64 however many digits follow.
    qint64 n = 0;
    for (const QChar c : art.trimmed()) {
        if (!c.isDigit() || n > 1000000000)
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

QDate somDato(const QVariant &v)
{
    // Null or unreadable values end as an invalid QDate, which the callers test for. Text is cut
    // to ten characters first, so "2004-05-17 00:00:00" still reads as a date.
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate();
    const QString s = v.toString().trimmed();
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? d : QDate::fromString(s.left(10), QStringLiteral("dd.MM.yyyy"));
}

// The lines of a block in one buffer, sorted by their keys' bytes.
struct Blokk {
    QByteArray tekst;
    // Offsets and not pointers, because the buffer may move as it grows.
    std::vector<std::pair<qsizetype, int>> linjer;  // start and length

    void leggTil(const QByteArray &l)
    {
        linjer.emplace_back(tekst.size(), int(l.size()));
        tekst += l;
    }
    void sorter()
    {
        // Taken after the last leggTil, as appending could invalidate the pointer. The comparison
        // reads 13 bytes from each start, so no line may be shorter; those from Norgelinje have at
        // least 43. Equal keys keep the order they were added in.
        const char *t = tekst.constData();
        std::stable_sort(linjer.begin(), linjer.end(), [t](const auto &a, const auto &b) {
            return std::memcmp(t + a.first, t + b.first, Nokkelbredde) < 0;
        });
    }
    void skrivTil(QByteArray &ut) const
    {
        for (const auto &[fra, n] : linjer) {
            ut.append(tekst.constData() + fra, n);
            ut.append("\r\n", 2);
        }
    }
};

}  // namespace

std::optional<QByteArray> Norgelinje(const Norgerad &r)
{
    const auto ordning = fast(r.ordning, 3), ring = fast(r.ring, 10), art = fast(r.art, 5), kjonn = fast(r.kjonn, 1),
               alder = fast(r.alder, 1), status = fast(r.status, 1), sted = fast(r.sted, 4);
    // Padding comes before the character checks below, so a short scheme or species fails there:
    // "NO" has become "NO ", and the blank is not a letter.
    if (!ordning || !ring || !art || !kjonn || !alder || !status || !sted || !r.dato.isValid())
        return std::nullopt;
    // The download check refuses the whole table for one line it cannot read.
    if (!std::all_of(ordning->begin(), ordning->end(), [](char c) { return c >= 'A' && c <= 'Z'; }) ||
        !std::all_of(art->begin(), art->end(), [](char c) { return c >= '0' && c <= '9'; }) || r.dato.year() < 1 ||
        r.dato.year() > 9999)
        return std::nullopt;
    const QByteArray blank(4, ' ');
    // The fixed part is 3+10+5+10+1+1+1+4+4+4 = 43 bytes. A weight makes it 48 and a wing 52; a
    // wing without a weight gets five blanks before it so that it still starts at the same column.
    QByteArray l = *ordning + *ring + *art + tilAnsi(r.dato.toString(QStringLiteral("dd.MM.yyyy"))) + *kjonn + *alder +
                   *status + *sted + fast(r.gruppe, 4).value_or(blank) + fast(r.lisens, 4).value_or(blank);
    const auto vekt = maal(HentBiometriVerdi(QStringLiteral("[VE]"), r.biometri), 5);
    const auto vinge = maal(HentBiometriVerdi(QStringLiteral("[VL]"), r.biometri), 4);
    if (vekt || vinge)
        l += vekt.value_or(QByteArray(5, ' '));
    if (vinge)
        l += *vinge;
    return l;
}

Norgestabellresultat SkrivNorgestabell(const QString &path, const QDate &dag)
{
    Norgestabellresultat res;
    try {
        Blokk spurv, andre;
        db::Strom rs(cnRingdata,
                     QStringLiteral("Select ID, EUScheme, EUIdentnum, EUSpeciesP, EUDate, EUSexP, EUAgeP, EUStatus, "
                                    "EUPlaceCode, NOGroup, NOLicense, EUBiometrical from RingingData where "
                                    "val(EUMetalRi) < 4 order by ID"));
        while (rs.next()) {
            // Filled by position: the column numbers follow the member order of Norgerad, with the
            // date (column 4) last. A change to the select list or the struct must be carried
            // through here.
            Norgerad r{rs.text(1), rs.text(2), rs.text(3),  rs.text(5),  rs.text(6),          rs.text(7),
                       rs.text(8), rs.text(9), rs.text(10), rs.text(11), somDato(rs.value(4))};
            // Species 9600 itself belongs to the other block. For passerines the distance counts
            // both ways from `dag`: 1799 days is kept, 1800 is not.
            const bool spurvefugl = artstall(r.art) > 9600;
            // A passerine ringed long ago is left to the records; it is no fault of the row.
            if (spurvefugl && (!r.dato.isValid() || std::abs(r.dato.daysTo(dag)) >= Grensedager))
                continue;
            const std::optional<QByteArray> l = Norgelinje(r);
            if (!l) {
                res.utelatt << rs.value(0);
                SkrivTilLoggfil(QStringLiteral("Norgestabellen: posten med ID ") + rs.text(0) +
                                QStringLiteral(" passer ikke i tabellens kolonner og er utelatt"));
                continue;
            }
            (spurvefugl ? spurv : andre).leggTil(*l);
        }
        spurv.sorter();
        andre.sorter();
        res.linjer = qint64(spurv.linjer.size() + andre.linjer.size());
        // Returning here leaves whatever already lies at `path` untouched.
        if (res.linjer == 0) {
            res.utfall = Utfall::mislykket(QStringLiteral("Norgestabellen er tom og er ikke skrevet."));
            return res;
        }
        QByteArray ut;
        // The last term makes room for the two line-end bytes that skrivTil adds to each line.
        ut.reserve(spurv.tekst.size() + andre.tekst.size() + 2 * res.linjer);
        spurv.skrivTil(ut);
        andre.skrivTil(ut);
        res.utfall = SkrivHeleFila(path, ut);
    } catch (const std::exception &e) {
        // `res` lives outside the try, so the IDs left out before the failure still reach the
        // caller.
        res.utfall = Standardfeil(e, 10, QStringLiteral("SkrivNorgestabell"));
    }
    return res;
}

}  // namespace tj
