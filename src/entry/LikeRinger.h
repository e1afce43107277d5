#pragma once
// A batch of identical ringings on consecutive rings of one series: the last ring proposed for a
// count, and the check of the first and last ring before the batch is saved. Rings here are
// plain ring numbers without the scheme code.
#include <QString>

namespace tj {

// The ring n - 1 numbers after the first: its series (left out for a ring of digits only) and
// its leading zeros, then the number. The zeros are kept when the number gains a digit, so
// "AB0999" with 2 gives "AB01000".
QString SettSisteRingForAntall(const QString &forste, qint64 n);

// The entry form's proposal for the last ring: as many rings as the brood size code says (the
// first ring itself for "99", "00", "--"), no longer than the first ring.
QString ForeslattSisteRing(const QString &forste, const QString &kullkode);

// The check of "&Lagre ringer".
struct LikeRingerProve {
    enum Utfall { Ingenting, Ulovlig, UlikSerie, Sporsmal };
    Utfall utfall = Ingenting;
    qint64 antall = 0;
    QString tekst;  // the translated message or question
};
LikeRingerProve ProvLikeRinger(const QString &forste, const QString &siste);

}  // namespace tj
