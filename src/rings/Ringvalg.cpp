/*
 * Finds the rings to offer for a new ringing by going from species to ring size, from size to
 * series and from series to the rings in stock. The size lookup and the run builder at the top
 * serve the species functions, which fall back to wider choices when a step finds nothing. The run
 * functions work on the finished run lines: they pick one to preselect or check a typed ring
 * against it.
 */
#include "rings/Ringvalg.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "common/Tegn.h"
#include "platform/db/Strom.h"
#include "rings/Ringbeholdning.h"

#include <algorithm>
#include <cmath>

namespace tj {

namespace {

// The columns are read by position, so the query must select institution, series and number in
// that order. The rows are fed to the builder one by one as they arrive, so the query must also
// order them.
QStringList runsAv(const QString &sql, const QVariantList &verdier = {})
{
    Runbygger runs;
    for (db::Strom rs(cnRingdata, sql, verdier); rs.next();)
        runs.legg(rs.text(0), rs.text(1), rs.text(2));
    return runs.ferdig();
}

// The species' ring size in mm ("," as the decimal point); nothing without one.
std::optional<double> ringstorrelse(const QString &artskode)
{
    db::Recordset art(cnBasisdata, QStringLiteral("Select MusRingSize from species where EUNr = ?"), {artskode});
    if (art.eof())
        return std::nullopt;
    bool ok = false;
    const double mm =
        art.text(QStringLiteral("MusRingSize")).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // A blank or unreadable size counts as no size, so callers have one case to handle.
    return ok ? std::optional<double>(mm) : std::nullopt;
}

}  // namespace

QStringList AlleRingserier()
{
    return runsAv(QStringLiteral("Select NoInst, NoSerie, NoNumber from rings order by NoInst, NoNumber"));
}

bool ErUtenRingvalg(const QString &artskode)
{
    return artskode == QLatin1String("99999") || artskode == QLatin1String("00000");
}

Artsserier RingserierForArt(const QString &artskode)
{
    // A subspecies takes the ring of its species.
    const QString kode = artskode.left(4) + QLatin1Char('0');
    const std::optional<double> mm = ringstorrelse(kode);
    if (!mm)
        return {AlleRingserier(), T(QStringLiteral("Finner ikke ringstørrelse"))};
    const double storrelse = *mm;

    // The size table gives each size's series of the two national schemes that keep one.
    QStringList vilkar;
    QVariantList verdier;
    // Both limits are included: a species size of 5.5 takes the sizes from 4.5 to 6.5.
    db::Recordset storrelser(cnBasisdata,
                             QStringLiteral("Select SizeNos, SizeNOO from Ringsize where Sizemm >= ? and Sizemm <= ?"),
                             {storrelse - 1, storrelse + 1});
    for (; !storrelser.eof(); storrelser.MoveNext()) {
        // The column a series stands in decides its scheme, so one size row can add two
        // conditions. Conditions and values are added together to keep the placeholders in step.
        for (const auto &[kolonne, inst] : {std::pair{"SizeNos", "ZAN"}, std::pair{"SizeNOO", "ZAB"}}) {
            const QString serie = storrelser.text(QLatin1String(kolonne)).trimmed();
            if (serie.isEmpty())
                continue;
            vilkar << QStringLiteral("(NoInst = ? and NoSerie = ?)");
            verdier << QLatin1String(inst) << serie;
        }
    }
    QStringList runs;
    if (!vilkar.isEmpty())
        runs = runsAv(QStringLiteral("Select NoInst, NoSerie, NoNumber from rings where ") +
                          vilkar.join(QStringLiteral(" or ")) + QStringLiteral(" order by NoInst, NoNumber"),
                      verdier);
    // An empty list here means either that no size gave a series or that none of those series is
    // in stock. Both cases offer the whole stock, without a notice.
    return {runs.isEmpty() ? AlleRingserier() : runs, {}};
}

// Tries the station's stored ring first, then the stock ring of the nearest size, and last a ZAB
// series that only begins like that size's series.
std::optional<Ring> ForeslåRingForArtStasjon(const QString &tekst)
{
    {
        db::Recordset siste(cnStasjoner, QStringLiteral("Select Ringnummer from SisteRingnummer where Art = ?"),
                            {tekst});
        if (!siste.eof()) {
            const Ring r = Ring::fraRingtekst(siste.text(QStringLiteral("Ringnummer")));
            // A stored text that gives no ring does not end the search; the ring size is tried
            // next.
            if (!r.tom())
                return r;
        }
    }
    const std::optional<double> mm = ringstorrelse(KodeFraListetekst(tekst));
    if (!mm)
        return std::nullopt;
    const double storrelse = *mm;
    // The size table is small: the nearest size is found here, the same on both backends.
    QString zan, zab;
    // A negative distance means that no size has been read yet. Only a strictly nearer size
    // replaces the one found: for a species of 5 and rows 3, 4 and 6, the row 4 replaces 3 and the
    // equally near 6 is passed over.
    double naermest = -1;
    for (db::Recordset s(cnBasisdata, QStringLiteral("Select Sizemm, SizeNos, SizeNOO from Ringsize")); !s.eof();
         s.MoveNext()) {
        bool ok = false;
        const double mm = s.value(QStringLiteral("Sizemm")).toDouble(&ok);
        if (!ok || (naermest >= 0 && std::abs(mm - storrelse) >= naermest))
            continue;
        naermest = std::abs(mm - storrelse);
        zan = s.text(QStringLiteral("SizeNos")).trimmed();
        zab = s.text(QStringLiteral("SizeNOO")).trimmed();
    }
    if (naermest < 0)
        return std::nullopt;
    {
        // ZAB sorts before ZAN, so a ZAB ring is proposed first when both series are in stock.
        db::Recordset rs(cnRingdata,
                         QStringLiteral("Select NoInst, NoNumber from rings where (NoInst = 'ZAN' and NoSerie = ?) or "
                                        "(NoInst = 'ZAB' and NoSerie = ?) order by NoInst, NoNumber limit 1"),
                         {zan, zab});
        if (!rs.eof())
            return Ring::fraLagret(rs.text(QStringLiteral("NoInst")), rs.text(QStringLiteral("NoNumber")));
    }
    // Every text starts with an empty one, so without this test the loop below would accept the
    // first ZAB ring of any series.
    if (zab.isEmpty())
        return std::nullopt;
    for (db::Strom rs(cnRingdata, QStringLiteral("Select NoInst, NoSerie, NoNumber from rings where NoInst = 'ZAB' "
                                                 "order by NoInst, NoNumber"));
         rs.next();)
        if (rs.text(1).startsWith(zab))
            return Ring::fraLagret(rs.text(0), rs.text(2));
    return std::nullopt;
}

// Ring and run are compared in the same 10-character form, so within a series the text order
// follows the number. After TA012350 the run from TA012345 is passed over and one from TA012400 is
// chosen. Only the first ring of a run counts, so a run that holds the last ring in its middle is
// not chosen.
int ForvalgtRun(const QStringList &runs, const QString &ring10)
{
    const QString serie = SerieFraRingnummer(FjernPunktum(ring10));
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const QString forste = ForsteRing(runs[i]);
        if (SerieFraRingnummer(forste) == serie && EURINGRingnummer(forste) > ring10)
            return int(i);
    }
    return -1;
}

int SisteBrukteSerie(const QStringList &runs, const QString &artskode)
{
    if (artskode.isEmpty())
        return -1;
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select EUIdentnum from RingingData where EUSpeciesP = ? and "
                                    "ID = (Select max(ID) from RingingData where EUSpeciesP = ?)"),
                     {artskode, artskode});
    return rs.eof() ? -1 : ForvalgtRun(runs, rs.text(felt::Navn(felt::EUIdentnum)));
}

QString ForsteRing(const QString &runlinje) { return DelRingserielinje(runlinje).forste; }

std::optional<Ring> SjekkForsteRing(const QString &runlinje, const QString &ring)
{
    const Ringserielinje run = DelRingserielinje(runlinje);
    const QString serie = SerieFraRingnummer(ring);
    bool ok = false;
    const qint64 tall = Ringtall(ring, &ok);
    // The limits are compared as numbers, so leading zeros in the typed ring do not matter. In the
    // run TA012345 - TA012399 both ends pass and TA012400 is refused.
    if (!run.gyldig() || !ok || serie != SerieFraRingnummer(run.forste) || tall > Ringtall(run.siste) ||
        Ringtall(run.forste) > tall)
        return std::nullopt;
    // Written as wide as the run's first ring, so that the stock's form of it is found.
    const QString nummer = QString::number(tall).rightJustified(TallFraRingnummer(run.forste).size(), QLatin1Char('0'));
    // A series of digits only is already part of the number, and putting it in front would repeat
    // those digits.
    return Ring::fraTastet(run.inst, (baresiffer(serie) ? QString() : serie) + nummer);
}

QStringList Ordningsoppforinger()
{
    QStringList linjer;
    for (db::Recordset rs(cnBasisdata, QStringLiteral("Select * from scheme order by schemeID")); !rs.eof();
         rs.MoveNext())
        linjer << QLatin1Char('[') + rs.text(QStringLiteral("schemeid")) + QStringLiteral("] ") +
                      rs.text(QStringLiteral("schemena")).trimmed() + QStringLiteral(" (") +
                      rs.text(QStringLiteral("schemeco")).trimmed() + QLatin1Char(')');
    // Each line begins with the scheme code, so this orders by code without regard to letter case,
    // however the database sorted the rows.
    std::sort(linjer.begin(), linjer.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return linjer;
}

}  // namespace tj
