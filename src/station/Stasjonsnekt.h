#pragma once
// Why the station form refuses a step before it asks anything, as a value the window shows: the
// checks of "Lagre data" on the record and the ring's stored rows, a new ringing's ring already
// used, and a biometric value the backup line cannot hold.
#include "common/Ringnummer.h"
#include "entry/Registrering.h"
#include "platform/db/Recordset.h"
#include "station/Stasjonsregistrering.h"

#include <QString>
#include <QStringList>

namespace tj {

struct Stasjonsnekt {
    enum Grunn {
        Ingen,
        Feilliste,         // the validator's lines, for the error list
        FunnForMerkedato,  // the ring was controlled or found before the ringing's date
        AndreArter,        // another species is stored on the ring
        MerkingIKontroll,  // a ringing's metal-ring code in a control
        RingBrukt,         // a new ringing's ring is on a bird already
        UlovligBiometri,   // a biometric value with ":" or "!"
    };
    Grunn grunn = Ingen;
    QString melding;        // the notice; empty for Ingen and Feilliste
    bool advarsel = false;  // a warning rather than information
    bool tilHvile = false;  // the form goes back to rest
    QStringList linjer;     // Feilliste: the validator's lines
    explicit operator bool() const { return grunn != Ingen; }
};

// "Lagre data": the validator, then the ring's stored rows. `ringnavn`
// is the ring as the new-ringing button names it.
Stasjonsnekt SjekkStasjonslagring(const Registrering &r, const Stasjonsgrunnlag &g, bool kontroll,
                                  const QString &ringnavn);
// A new ringing's ring among the rows of the ring in the form.
Stasjonsnekt SjekkNyRing(const Ring &ring, db::Recordset &poster);
Stasjonsnekt SjekkBiometri(const QString &navn, const QString &verdi);

}  // namespace tj
