/*
 * Turns an exception and its step number into a failed Utfall with the standard text.
 */
#include "common/Utfall.h"

#include "common/Feilmelding.h"

namespace tj {

Utfall Standardfeil(const std::exception &e, int steg, const QString &prosedyre)
{
    return Utfall::mislykket(StandardFeiltekst(prosedyre, Feilnummer(e), Feilbeskrivelse(e), steg));
}

}  // namespace tj
