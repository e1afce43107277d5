/*
 * Answers small questions about schemes, place codes and rings, from fixed tables where the answer
 * is built in and otherwise from the database or the settings. The two tests for what is at home
 * steer UtenlandskSentralLand, which calls the scheme and place look-ups for whatever is not. No
 * result is kept between calls, apart from the fixed tables, which are built on first use.
 */
#include "centre/Sentraloppslag.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "platform/db/Recordset.h"

#include <QHash>

namespace tj {

namespace {

// Plain 0 to 9; QChar::isDigit would also accept digits of other scripts.
bool erSiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

QString HentLandForSkjema(const QString &skjema)
{
    const db::Recordset rs(cnBasisdata, QStringLiteral("Select schemeco from scheme where SchemeID = ?"), {skjema});
    return rs.eof() ? QString() : rs.text(QStringLiteral("schemeco"));
}

QString HentSentralstedForSkjema(const QString &skjema)
{
    static const QHash<QString, QString> steder{
        {QStringLiteral("DFH"), QStringLiteral("Wilhelm")}, {QStringLiteral("DEW"), QStringLiteral("Wilhelm")},
        {QStringLiteral("DEZ"), QStringLiteral("Wilhelm")}, {QStringLiteral("DEN"), QStringLiteral("Wilhelm")},
        {QStringLiteral("DER"), QStringLiteral("Radol")},   {QStringLiteral("DFS"), QStringLiteral("Radol")},
        {QStringLiteral("DFR"), QStringLiteral("Radol")},   {QStringLiteral("DDH"), QStringLiteral("Greifsw")},
        {QStringLiteral("DEH"), QStringLiteral("Greifsw")}, {QStringLiteral("ESA"), QStringLiteral("Sebastian")},
        {QStringLiteral("ESE"), QStringLiteral("Madrid")},  {QStringLiteral("ESI"), QStringLiteral("Madrid")},
        {QStringLiteral("ESM"), QStringLiteral("Madrid")},  {QStringLiteral("FRU"), QStringLiteral("Paris")},
        {QStringLiteral("FRP"), QStringLiteral("Paris")},   {QStringLiteral("FRS"), QStringLiteral("Paris")},
    };
    // A missing key gives a default QString, the "" the header promises.
    return steder.value(skjema);
}

QString SentralLandForStedkode(const QString &prefiks)
{
    static const QHash<QString, QString> territorier{
        {QStringLiteral("ER"), QStringLiteral("UK")},      {QStringLiteral("GB"), QStringLiteral("UK")},
        {QStringLiteral("KN"), QStringLiteral("Belgium")}, {QStringLiteral("FA"), QStringLiteral("Denmark")},
        {QStringLiteral("GD"), QStringLiteral("Denmark")}, {QStringLiteral("RU"), QStringLiteral("Russia")},
    };
    // The fixed table goes first, so "GB" gives "UK" without a read, whatever the place table
    // holds.
    if (const auto t = territorier.constFind(prefiks); t != territorier.constEnd())
        return *t;
    // The country's row may carry either ending: "FR" looks for "FR--" and "FR00".
    const db::Recordset rs(cnBasisdata, QStringLiteral("Select Place from place where CodePlace = ? or CodePlace = ?"),
                           {prefiks + QStringLiteral("--"), prefiks + QStringLiteral("00")});
    return rs.eof() ? QString() : rs.text(QStringLiteral("Place"));
}

bool HarFlereGjenfunn(const QString &ringnokkel)
{
    // The key is cut after three characters: "NOS7123456" asks for scheme "NOS" and ring
    // "7123456". The ring part must match the stored form exactly.
    const int antall = cnRingdata
                           .Scalar(QStringLiteral("Select count(*) from RingingData where EUScheme = ? and "
                                                  "EUIdentnum = ? and EUMetalRi >= '4'"),
                                   {ringnokkel.left(3), ringnokkel.mid(3)})
                           .toInt();
    return antall > 1;
}

bool ErNasjonalStedkode(const QString &stedkode)
{
    // left(2) of a shorter code is shorter too, so the size is tested before at(1) is touched.
    const QString start = stedkode.left(2);
    if (start.size() == 2 && erSiffer(start.at(0)) && erSiffer(start.at(1)))
        return true;
    // Without the empty test, an unset prefix would make an empty place code count as home.
    const QString prefiks = settings::text(QLatin1String(settings::Stedprefiks));
    return !prefiks.isEmpty() && start == prefiks.left(2);
}

bool ErNasjonalOrdning(const QString &skjema) { return skjema.left(2) == Ordning.left(2); }

QString UtenlandskSentralLand(const QString &skjemaMerking, const QString &skjemaGjenfunn, const QString &stedMerking,
                              const QString &stedGjenfunn)
{
    // Later tests overwrite earlier ones, also with "" when their look-up finds nothing. With a
    // foreign ringing scheme and a foreign encounter place, the encounter place decides. If all
    // four are at home the result stays "".
    QString land;
    if (!ErNasjonalOrdning(skjemaMerking))
        land = HentLandForSkjema(skjemaMerking);
    if (!ErNasjonalOrdning(skjemaGjenfunn))
        land = HentLandForSkjema(skjemaGjenfunn);
    if (!ErNasjonalStedkode(stedMerking))
        land = SentralLandForStedkode(stedMerking.left(2));
    if (!ErNasjonalStedkode(stedGjenfunn))
        land = SentralLandForStedkode(stedGjenfunn.left(2));
    return land;
}

}  // namespace tj
