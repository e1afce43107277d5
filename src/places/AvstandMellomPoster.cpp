/*
 * Gets the distance and the direction between two records by cutting degrees and minutes out of
 * their coordinate texts and passing them to AvstaRet_Ortho. That function answers with one text
 * of eight characters, which the public functions split into five for the distance and three for
 * the direction. A position that cannot be read, or an exception on the way, ends as empty texts,
 * so callers need no error handling of their own.
 */
#include "places/AvstandMellomPoster.h"

#include "common/Felttabell.h"
#include "places/Geodesi.h"

#include <exception>
#include <optional>

namespace tj {

namespace {

// An empty text passes; the caller hands in slices of fixed length, so there is at least one digit
// position.
bool bareSiffer(const QString &t)
{
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Latitude (characters 1-5) and longitude (8-13) of EUCoordinates as signed degrees-minutes numbers.
// A text that is not sign and digits gives none rather than a position made up of zeros.
std::optional<std::pair<double, double>> posisjon(const QString &k)
{
    // Thirteen characters are enough for both slices below and make at(0) in gyldig valid.
    if (k.size() < 13)
        return std::nullopt;
    // "+595400+0104500" gives "+5954" and "+01045", that is 5954 and 1045: 59 degrees 54 minutes
    // and 10 degrees 45 minutes.
    const QString bredde = k.mid(0, 5), lengde = k.mid(7, 6);
    auto gyldig = [](const QString &t) {
        return (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-')) && bareSiffer(t.mid(1));
    };
    if (!gyldig(bredde) || !gyldig(lengde) || !ErGyldigPosisjon(bredde.toDouble(), lengde.toDouble()))
        return std::nullopt;
    return std::pair{bredde.toDouble(), lengde.toDouble()};
}

std::optional<std::pair<double, double>> posisjon(const db::Recordset &rs)
{
    if (!rs.isOpen() || rs.eof() || rs.bof())
        return std::nullopt;
    return posisjon(rs.text(felt::Navn(felt::EUCoordinates)));
}

// One body serves recordsets and plain texts; the overloads of posisjon pick out the coordinates.
template <typename Post> QString avstandOgRetning(const Post &rs1, const Post &rs2)
{
    try {
        const auto p1 = posisjon(rs1);
        const auto p2 = posisjon(rs2);
        if (!p1 || !p2)
            return {};
        // Copies are needed: AvstaRet_Ortho takes references and overwrites them with decimal
        // degrees.
        double lat1 = p1->first, lon1 = p1->second, lat2 = p2->first, lon2 = p2->second;
        return AvstaRet_Ortho(lat1, lon1, lat2, lon2);
    } catch (const std::exception &e) {
        qWarning("Distance between records not computed: %s", e.what());
        return {};
    }
}

}  // namespace

QString BeregnAvstandMellomPoster(const db::Recordset &rs1, const db::Recordset &rs2)
{
    const QString t = avstandOgRetning(rs1, rs2);
    return t.isEmpty() ? QString() : t.left(5);
}

namespace {

QString retningI(const QString &t)
{
    if (t.isEmpty())
        return {};
    const QString retning = t.mid(5, 3);
    // Identical positions give "    0  0", whose last three characters trim to "0" and become
    // "-1". Due north arrives as "360" and is left alone.
    return retning.trimmed() == QLatin1String("0") ? QStringLiteral("-1") : retning;
}

}  // namespace

QString BeregnRetningMellomPoster(const db::Recordset &rs1, const db::Recordset &rs2)
{
    return retningI(avstandOgRetning(rs1, rs2));
}

std::pair<QString, QString> AvstandOgRetningMellom(const QString &koord1, const QString &koord2)
{
    // Computed once and split twice, so the pair comes from the same calculation.
    const QString t = avstandOgRetning(koord1, koord2);
    return {t.isEmpty() ? QString() : t.left(5), retningI(t)};
}

}  // namespace tj
