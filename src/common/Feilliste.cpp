/*
 * Holds the program's one list of error lines, created on first use and handed out by reference,
 * so that callers change the list itself.
 */
#include "common/Feilliste.h"

namespace tj::feilliste {

QStringList &Linjer()
{
    static QStringList linjer;
    return linjer;
}

}  // namespace tj::feilliste
