#pragma once
// "Ringnummer": another ring of the stock for a stored record. The dialog only checks the ring
// and asks; the stock changes with the record's save (Lagring::byttRing), so a record left
// unsaved leaves the stock as it was.
#include "rings/frm_ByttetRing.h"

#include <optional>

namespace tj {

// The boxes and buttons of frm_ByttetRing: Text1 the scheme code, Text2 the ring as shown,
// Command2 "OK", Command1 "Avbryt".
class frm_RingNummer : public frm_ByttetRing {
    Q_OBJECT
public:
    frm_RingNummer();

    // The boxes and the record's ring as stored (scheme, 10-character form).
    void Fyll(const QString &ordning, const QString &ring, const QString &postOrdning, const QString &postRing10);
    void Command1_Click() override;
    void Command2_Click() override;

protected:
    // Shown as designed, in every language.
    void OversettVindu() override {}

private:
    QString m_postOrdning, m_postRing10;
};

// The dialog for the record's ring; the new ring, or nothing when it was left unchanged by
// "Avbryt" or the close box.
std::optional<Ring> VelgNyttRingnummer(const QString &ordning, const QString &ring, const QString &postOrdning,
                                       const QString &postRing10);

}  // namespace tj
