#include "exchange/KobletTBE.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "exchange/TBE.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace tj {

namespace {

// The selection is read in blocks of rows, and the partners of a block's rings in one query.
constexpr int kBlokk = 500;

struct Ringnokkel {
    QString ordning, ring;
    friend bool operator==(const Ringnokkel &a, const Ringnokkel &b)
    {
        return a.ordning == b.ordning && a.ring == b.ring;
    }
    friend size_t qHash(const Ringnokkel &k, size_t seed = 0) { return qHashMulti(seed, k.ordning, k.ring); }
};

// The ring of the current row; none when a part is null, which matches no row.
std::optional<Ringnokkel> ringAv(const db::Recordset &rs)
{
    const QVariant o = rs.value(felt::Navn(felt::EUScheme)), r = rs.value(felt::Navn(felt::EUIdentnum));
    if (o.isNull() || r.isNull())
        return std::nullopt;
    return Ringnokkel{o.toString(), r.toString()};
}

// The TBE lines of the rows of one kind of these rings, each ring's by date, then ID; only the
// first of each ring with `forste`.
QHash<Ringnokkel, QStringList> partnerlinjer(const QList<Ringnokkel> &ringer, bool gjenfunn, bool forste)
{
    QHash<Ringnokkel, QStringList> linjer;
    if (ringer.isEmpty())
        return linjer;
    QStringList plasser;
    QVariantList verdier;
    for (const Ringnokkel &k : ringer) {
        plasser << QStringLiteral("(?, ?)");
        verdier << k.ordning << k.ring;
    }
    // The rings as a table joined to the rows, so each ring is one look-up in the ring index.
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select r.* from (values ") + plasser.join(QStringLiteral(", ")) +
                         QStringLiteral(") v join RingingData r on r.EUScheme = v.column1 and r.EUIdentnum = "
                                        "v.column2 where r.EUMetalRi ") +
                         (gjenfunn ? QStringLiteral(">=") : QStringLiteral("<")) +
                         QStringLiteral(" '4' order by r.EUScheme, r.EUIdentnum, coalesce(r.EUDate, ''), r.ID"),
                     verdier);
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList &l = linjer[*ringAv(rs)];
        if (!forste || l.isEmpty())
            l << LagTBELinje(rs);
    }
    return linjer;
}

// The partners of the rings of the next rows of the selection, from its current row on; the
// selection stands where it stood.
QHash<Ringnokkel, QStringList> blokkensPartnere(db::Recordset &utvalg, bool gjenfunn, bool forste)
{
    const int start = utvalg.AbsolutePosition();
    QSet<Ringnokkel> sett;
    QList<Ringnokkel> ringer;
    for (int i = 0; i < kBlokk && !utvalg.eof(); ++i, utvalg.MoveNext())
        if (const auto k = ringAv(utvalg); k && !sett.contains(*k)) {
            sett.insert(*k);
            ringer << *k;
        }
    utvalg.setAbsolutePosition(start);
    return partnerlinjer(ringer, gjenfunn, forste);
}

QString tomtUtvalg() { return T(QStringLiteral("Det er ingen poster å eksportere.")); }

}  // namespace

Eksportutfall SkrivKobletTBE(db::Recordset &utvalg, QIODevice &ut, const Eksportfremdrift &fremdrift)
{
    Eksportutfall u;
    try {
        const qint64 totalt = utvalg.RecordCount();
        utvalg.MoveFirst();
        if (utvalg.eof()) {
            u.tom = true;
            u.feil = tomtUtvalg();
            return u;
        }
        auto skriv = [&](const QString &linje) {
            SkrivLinje(ut, linje);
            ++u.linjer;
        };
        // Ringing-led when the first row is a ringing: every row heads its group, whatever its
        // own kind. Encounter-led otherwise: each run of rows of one ring follows the ring's
        // first ringing.
        const bool merkingsledet = utvalg.text(felt::Navn(felt::EUMetalRi)) < QLatin1String("4");
        std::optional<Ringnokkel> iRekke;  // the ring of the run being written
        while (!utvalg.eof()) {
            const QHash<Ringnokkel, QStringList> partnere = blokkensPartnere(utvalg, merkingsledet, !merkingsledet);
            for (int i = 0; i < kBlokk && !utvalg.eof(); ++i, utvalg.MoveNext()) {
                const std::optional<Ringnokkel> k = ringAv(utvalg);
                if (!merkingsledet && k && k == iRekke) {
                    skriv(LagTBELinje(utvalg));
                    continue;
                }
                iRekke.reset();
                const auto p = k ? partnere.constFind(*k) : partnere.constEnd();
                if (p == partnere.constEnd()) {
                    if (merkingsledet && fremdrift && !fremdrift(u.antall, totalt)) {
                        u.avbrutt = true;
                        return u;
                    }
                    continue;  // no partner: the row is not written
                }
                ++u.antall;
                if (merkingsledet) {
                    skriv(LagTBELinje(utvalg));
                    for (const QString &l : *p)
                        skriv(l);
                } else {
                    skriv(p->first());
                    skriv(LagTBELinje(utvalg));
                    iRekke = k;
                }
                if (fremdrift && !fremdrift(u.antall, totalt)) {
                    u.avbrutt = true;
                    return u;
                }
            }
        }
        u.hel = true;
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return u;
}

Eksportjobb SkrivKobletTBEFil(db::Recordset &utvalg, const QString &path, const Eksportfremdrift &fremdrift)
{
    const Eksportutfall u = SkrivHelFil(path, [&](QIODevice &ut) { return SkrivKobletTBE(utvalg, ut, fremdrift); });
    if (!u.hel)
        return IkkeSkrevet(u, QStringLiteral("SkrivKobletTBEFil"));
    return {Utfall::ferdig({}, path), u.antall, {}};
}

}  // namespace tj
