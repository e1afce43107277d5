#pragma once
// One RingingData row as the record display shows it: every value as readable text (code texts
// in the interface language, species, ringer and group names, place names, coordinates, distance
// and elapsed time). Window-free, so the rendering is tested by tables on both backends.
#include "common/Ringingrad.h"

#include <QString>
#include <array>
#include <optional>

namespace tj {

struct Postvisning {
    // The value labels Label8(0) to Label8(26), in their order.
    static constexpr int Antall = 27;
    std::array<QString, Antall> verdier;
    // An encounter linked to its ringing (EUDistance 0 or more): distance, direction and elapsed
    // time (the last three values) are shown. Otherwise they are hidden and left empty here.
    bool visAvstand = false;
};

// A stored row that carries the displayed columns, in the language Spraak.
Postvisning Postverdier(const Ringingrad &rad);

// The RingingData row with that ID; nothing when the row is not there (deleted meanwhile).
std::optional<Postvisning> LesPostverdier(qint64 id);

}  // namespace tj
