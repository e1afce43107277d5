#include "common/ui/Apnere.h"

namespace tj {

Apnere &Apnertabell()
{
    static Apnere tabell;
    return tabell;
}

}  // namespace tj
