#pragma once
// A ringing and its encounters for the link tests: ring ZAN ...JA12345 ringed 04.05.2020 at Ås
// (NO02, +595500+0104500) by 1001 of RG7, species 01840.
#include "Fixture.h"

#include <QVariantMap>

namespace tj::test {

inline QVariantMap merkingsrad(const QVariantMap &endret = {})
{
    QVariantMap r{{"EUScheme", "ZAN"},      {"EUIdentnum", "...JA12345"},
                  {"EUMetalRi", "2"},       {"EUSpeciesP", "01840"},
                  {"EUDate", "2020-05-04"}, {"EUTime", "12:30"},
                  {"EUPLaceCode", "NO02"},  {"EUCoordinates", "+595500+0104500"},
                  {"EUDistance", "-1"},     {"EUDirection", "-1"},
                  {"EUElapsedTime", "-1"},  {"NOPlace", "Ås"},
                  {"NOLicense", "1001"},    {"NOGroup", "RG7"},
                  {"NOReported", "R"}};
    for (auto it = endret.cbegin(); it != endret.cend(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// An encounter one degree north of the ringing, 10.06.2021, case 2021-00001.
inline QVariantMap gjenfunnsrad(const QVariantMap &endret = {})
{
    QVariantMap r = merkingsrad({{"EUMetalRi", "4"},
                                 {"EUDate", "2021-06-10"},
                                 {"EUCoordinates", "+605500+0104500"},
                                 {"NOReference", "2021-00001"}});
    for (auto it = endret.cbegin(); it != endret.cend(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

}  // namespace tj::test
