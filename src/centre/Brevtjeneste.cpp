/*
 * Holds the installed letter service in one static pointer that installing swaps and
 * AktivBrevtjeneste reads.
 */
#include "centre/Brevtjeneste.h"

#include <utility>

namespace tj {

namespace {

std::shared_ptr<Brevtjeneste> &aktiv()
{
    static std::shared_ptr<Brevtjeneste> tjeneste;
    return tjeneste;
}

}  // namespace

std::shared_ptr<Brevtjeneste> InstallerBrevtjeneste(std::shared_ptr<Brevtjeneste> tjeneste)
{
    // The caller can reinstall the service it gets back.
    return std::exchange(aktiv(), std::move(tjeneste));
}

Brevtjeneste *AktivBrevtjeneste() { return aktiv().get(); }

}  // namespace tj
