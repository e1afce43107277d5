#include "exchange/KobletTBE.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "exchange/TBE.h"

namespace tj {

namespace {

// The rows of a ring of one kind, by date, then ID.
db::Recordset partnere(const QVariant &ordning, const QVariant &ring, bool gjenfunn)
{
    return db::Recordset(cnRingdata,
                         QStringLiteral("Select * from RingingData where EUScheme = ? and EUIdentnum = ? "
                                        "and EUMetalRi ") +
                             (gjenfunn ? QStringLiteral(">=") : QStringLiteral("<")) +
                             QStringLiteral(" '4' order by coalesce(EUDate, ''), ID"),
                         {ordning, ring});
}

// Exactly the same ring: a null is no ring.
bool sammeRing(const db::Recordset &rs, const QVariant &ordning, const QVariant &ring)
{
    const QVariant o = rs.value(felt::Navn(felt::EUScheme)), r = rs.value(felt::Navn(felt::EUIdentnum));
    return !o.isNull() && !r.isNull() && o.toString() == ordning.toString() && r.toString() == ring.toString();
}

QString tomtUtvalg() { return T(QStringLiteral("Det er ingen poster å eksportere.")); }

}  // namespace

Eksportutfall SkrivKobletTBE(db::Recordset &utvalg, QIODevice &ut, const Eksportfremdrift &fremdrift)
{
    Eksportutfall u;
    try {
        const qint64 totalt = utvalg.RecordCount();
        utvalg.MoveFirst();
        if (utvalg.eof())
            throw Feil(3021, tomtUtvalg());
        auto videre = [&] { return !fremdrift || fremdrift(u.antall, totalt); };
        auto skriv = [&](const db::Recordset &rs) {
            SkrivLinje(ut, LagTBELinje(rs));
            ++u.linjer;
        };
        const QString metall = utvalg.text(felt::Navn(felt::EUMetalRi));
        if (metall < QLatin1String("4")) {
            // Ringing-led: every row heads its group, whatever its own kind.
            for (; !utvalg.eof(); utvalg.MoveNext()) {
                db::Recordset rs = partnere(utvalg.value(felt::Navn(felt::EUScheme)),
                                            utvalg.value(felt::Navn(felt::EUIdentnum)), true);
                if (!rs.eof()) {
                    skriv(utvalg);
                    ++u.antall;
                    for (; !rs.eof(); rs.MoveNext())
                        skriv(rs);
                }
                if (!videre()) {
                    u.avbrutt = true;
                    return u;
                }
            }
        } else {
            // Encounter-led: each run of one ring after the ring's first ringing.
            while (!utvalg.eof()) {
                const QVariant ordning = utvalg.value(felt::Navn(felt::EUScheme));
                const QVariant ring = utvalg.value(felt::Navn(felt::EUIdentnum));
                db::Recordset rs = partnere(ordning, ring, false);
                if (rs.eof()) {
                    utvalg.MoveNext();
                    continue;
                }
                skriv(rs);
                ++u.antall;
                do {
                    skriv(utvalg);
                    utvalg.MoveNext();
                } while (!utvalg.eof() && sammeRing(utvalg, ordning, ring));
                if (!videre()) {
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
    if (utvalg.RecordCount() == 0)
        return {Utfall::mislykket(tomtUtvalg(), msg::vbExclamation), 0, {}};
    const Eksportutfall u = SkrivHelFil(path, [&](QIODevice &ut) { return SkrivKobletTBE(utvalg, ut, fremdrift); });
    if (!u.hel)
        return IkkeSkrevet(u, QStringLiteral("SkrivKobletTBEFil"));
    return {Utfall::ferdig({}, path), u.antall, {}};
}

}  // namespace tj
