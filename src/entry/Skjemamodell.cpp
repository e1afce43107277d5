#include "entry/Skjemamodell.h"

namespace tj {

void Skjemamodell::settModus(Skjemamodus m)
{
    m_modus = m;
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

Lagringsart Skjemamodell::lagringsart() const
{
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
