#include "entry/Skjemamodell.h"

namespace tj {

void Skjemamodell::settModus(Skjemamodus m)
{
    m_modus = m;
    if (m == Skjemamodus::Hvile)
        m_endrer = false;
    if (m_art == Skjemaart::Generell)
        m_laaser.clear();
}

void Skjemamodell::laas(QChar rad, bool laast)
{
    if (laast)
        m_laaser.insert(rad);
    else
        m_laaser.remove(rad);
}

Modusknapper Skjemamodell::knapper() const
{
    if (m_art == Skjemaart::Stasjon)
        return stasjonsknapper();
    Modusknapper k;
    const bool hvile = m_modus == Skjemamodus::Hvile;
    const bool vist = hvile && !vistRing.tom();
    k.nymerking = hvile || nyMerking();
    // The ring button replaces the ring of a changed record; a new ringing leaves it waiting.
    k.ringmerket = hvile || oppslag();
    k.stegRing = vist;
    k.kontroll = vist;
    k.rediger = vist;
    k.stegNyRing = nyMerking();
    k.likeMerkinger = nyMerking();
    k.felt = apen();
    return k;
}

// At rest the station offers a new ringing, a control and the parked birds; an open record
// takes the fields, the control button (to look up another ring) and the ringers.
Modusknapper Skjemamodell::stasjonsknapper() const
{
    Modusknapper k;
    const bool hvile = m_modus == Skjemamodus::Hvile;
    k.nymerking = true;
    k.ringmerket = true;
    k.felt = !hvile;
    k.parkerte = hvile;
    k.ringmerkere = !hvile;
    return k;
}

Lagringsart Skjemamodell::lagringsart() const
{
    if (m_endrer)
        return Lagringsart::Endring;
    switch (m_modus) {
    case Skjemamodus::NyMerking: return Lagringsart::NyMerking;
    case Skjemamodus::NyKontroll: return Lagringsart::NyKontroll;
    case Skjemamodus::NyttGjenfunn: return Lagringsart::NyttGjenfunn;
    case Skjemamodus::Hvile:
    case Skjemamodus::Endring: break;
    }
    return Lagringsart::Endring;
}

}  // namespace tj
