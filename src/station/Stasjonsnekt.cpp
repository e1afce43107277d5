/*
 * Turns the station form's checks into values that carry the reason, the notice and what the form
 * does next. Each function returns at the first check that fails; a default Stasjonsnekt has the
 * reason Ingen and tests false, which means go on.
 */
#include "station/Stasjonsnekt.h"

#include "common/Oversett.h"
#include "entry/Merkedata.h"
#include "marks/Biometri.h"

namespace tj {

namespace {

Stasjonsnekt nekt(Stasjonsnekt::Grunn g, const QString &melding, bool advarsel, bool tilHvile = false)
{
    return {g, melding, advarsel, tilHvile};
}

}  // namespace

Stasjonsnekt SjekkStasjonslagring(const Registrering &r, const Stasjonsgrunnlag &g, bool kontroll,
                                  const QString &ringnavn)
{
    // The checks on the record itself come first, and the ring's rows are read only when these
    // give no lines. All lines are handed over together, without a single notice.
    if (QStringList linjer = Stasjonsfeil(r, g); !linjer.isEmpty()) {
        Stasjonsnekt n{Stasjonsnekt::Feilliste};
        n.linjer = std::move(linjer);
        return n;
    }
    db::Recordset poster = LesRingensPoster(r.ordning, EURINGRingnummer(r.ring));
    if (HarFunnForMerkedato(r, poster))
        return nekt(Stasjonsnekt::FunnForMerkedato,
                    ringnavn.trimmed() + QLatin1Char(' ') +
                        T(QStringLiteral("er allerede registrert som kontrollert eller gjenfunnet før merkedato.")),
                    true);
    // The same recordset serves both row checks because each starts with MoveFirst. An edit skips
    // this one, so a changed species is not held against the ring's stored rows.
    if (!g.redigerer && HarAndreArter(r, poster))
        return nekt(Stasjonsnekt::AndreArter,
                    T(QStringLiteral("Det er registrert andre arter på samme ringnummer. Sjekk opp!")), true, true);
    if (kontroll && Tekstverdi(r.metall) <= 3)
        return nekt(Stasjonsnekt::MerkingIKontroll, T(QStringLiteral("Merkinger kan ikke legges inn på denne måten.")),
                    true);
    return {};
}

Stasjonsnekt SjekkNyRing(const Ring &ring, db::Recordset &poster)
{
    if (!ErRingenMerket(ring, poster))
        return {};
    return nekt(Stasjonsnekt::RingBrukt, T(QStringLiteral("Ringen er allerede brukt på en fugl.")), false, true);
}

Stasjonsnekt SjekkBiometri(const QString &navn, const QString &verdi)
{
    if (!ErUlovligBiometriverdi(verdi))
        return {};
    return nekt(Stasjonsnekt::UlovligBiometri,
                T(QStringLiteral("En biometriverdi kan ikke inneholde tegnene : og !")) + QStringLiteral("\n") + navn +
                    QStringLiteral(": ") + verdi,
                false);
}

}  // namespace tj
