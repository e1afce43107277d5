/*
 * The metal-ring code is tested first, and the condition matters only from 4 up: metal 4 with
 * condition 3 gives Gjenfunn.
 */
#include "common/Postart.h"

#include "common/Ringnummer.h"

namespace tj {

bool ErMerking(const QString &metall) { return TallVerdi(metall.trimmed()) < 4; }
bool ErKontroll(const QString &forhold) { return TallVerdi(forhold.trimmed()) > 3; }

Postart PostartAv(const QString &metall, const QString &forhold)
{
    if (ErMerking(metall))
        return Postart::Merking;
    return ErKontroll(forhold) ? Postart::Kontroll : Postart::Gjenfunn;
}

}  // namespace tj
