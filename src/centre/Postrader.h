#pragma once
// One RingingData row as the case windows show it beside its row captions: 27 value texts (ring,
// species, code texts in the interface language, date, place, position, ringer and group, the
// distance rows) and whether the distance rows show.
#include "common/Ringingrad.h"

#include <QString>
#include <array>
#include <exception>
#include <optional>

namespace tj {

// The captions of the record's rows, as both windows that show the rows label them.
inline constexpr const char *const Postradtekster[] = {"Inst + Ringnummer",
                                                       "Art",
                                                       "ID-Metode",
                                                       "Info metallring",
                                                       "Andre merker",
                                                       "Manipulert",
                                                       "Transportert",
                                                       "Lokkemetode",
                                                       "Fangstmetode",
                                                       "Forhold",
                                                       "Omstendigheter",
                                                       "Ang. omstendigh.",
                                                       "Kjønn",
                                                       "Alder",
                                                       "Status",
                                                       "Dato",
                                                       "Nøyaktighet",
                                                       "Lokalitet",
                                                       "Land/område/fylke",
                                                       "Koordinater",
                                                       "Nøyaktighet",
                                                       "Kommentar",
                                                       "Ringmerker",
                                                       "Gruppe"};

// The link list's column leaves the comment and the distance rows empty and reads the place's
// country and municipality from its last four characters; the case viewer fills both.
enum class Radform { Kobling, Referanse };

struct Postrader {
    static constexpr int Antall = 27;
    std::array<QString, Antall> verdier;
    bool visAvstand = false;  // the rows "Avstand", "Retning" and "Tid"
};

// `steg`, when given, holds the step begun (10 ... 600), for the message of a failure.
Postrader LagPostrader(const Ringingrad &rad, Radform form, int *steg = nullptr);

// The link list's message for a failure of the rows at `steg`.
QString PostraderFeiltekst(const std::exception &e, int steg);

// The first encounter that carries the case reference; none when no row does.
std::optional<Ringingrad> LesGjenfunnForReferanse(const QString &referanse);
// The first ringing (metal code below 4) of the ring of the same scheme; none when there is none.
std::optional<Ringingrad> LesMerkingForRing(const QString &skjema, const QString &ring);

}  // namespace tj
