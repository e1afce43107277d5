#pragma once
// The state of an entry form, kept apart from its controls: what is being entered (the mode),
// the rings it holds, the key of the record shown and the locked rows, and which buttons each
// mode leaves enabled. The window paints its state colours from it and never reads them back.
// Both entry forms keep one; the form's kind decides its buttons and how long its locks last.
#include "common/Ringnummer.h"
#include "entry/Registrering.h"

#include <QChar>
#include <QSet>

namespace tj {

enum class Skjemamodus {
    Hvile,         // nothing entered: a record shown, or none
    NyMerking,     // a new ringing on the new-ringing ring
    NyKontroll,    // a new control of the ring looked up
    NyttGjenfunn,  // a new recovery of the ring looked up
    Endring,       // the record shown opened for change
};

enum class Skjemaart {
    Generell,  // the general entry form
    Stasjon,   // the station form: a control is its only look-up, a change keeps the record's kind
};

// The mode buttons and record buttons a mode leaves enabled (or, for "R&ediger data", shown).
struct Modusknapper {
    bool nymerking = false;      // "'Nymerking"
    bool ringmerket = false;     // "'Ringmerket fugl"
    bool stegRing = false;       // "+" and "-" of the ring looked up
    bool stegNyRing = false;     // "+" and "-" of the new ringing
    bool kontroll = false;       // "Kontroll" and "Gjenfunn"
    bool felt = false;           // the fields, "Lagre data" and "Avbryt"
    bool likeMerkinger = false;  // "Like merkinger"
    bool rediger = false;        // "R&ediger data"
    bool parkerte = false;       // the station's parked-bird buttons
    bool ringmerkere = false;    // the station's ringer buttons
    friend bool operator==(const Modusknapper &, const Modusknapper &) = default;
};

class Skjemamodell {
public:
    explicit Skjemamodell(Skjemaart art = Skjemaart::Generell) : m_art(art) {}
    Skjemaart skjemaart() const { return m_art; }
    Skjemamodus modus() const { return m_modus; }
    // A new mode. In the general form the locks go with the old one (a lock lasts while its field
    // stays closed); the station's locks are its stored ones and stay. Rest ends a change.
    void settModus(Skjemamodus m);
    // A stored record opened for change in the mode of its kind (the station's recent birds).
    void settEndrer(bool endrer) { m_endrer = endrer; }
    bool endrer() const { return m_endrer || m_modus == Skjemamodus::Endring; }

    bool nyMerking() const { return m_modus == Skjemamodus::NyMerking; }
    bool kontrollEllerGjenfunn() const
    {
        return m_modus == Skjemamodus::NyKontroll || m_modus == Skjemamodus::NyttGjenfunn;
    }
    // A record of the ring looked up is entered: a new control or recovery, or a change.
    bool oppslag() const { return kontrollEllerGjenfunn() || m_modus == Skjemamodus::Endring; }
    // The fields are open for entry.
    bool apen() const { return m_modus != Skjemamodus::Hvile; }

    Ring nyRing;         // the ring of the new ringing; empty: the button shows its prompt
    Ring vistRing;       // the ring of the record shown or looked up; empty: the prompt
    qint64 postId = -1;  // the key of the record shown or changed; -1 for none
    // The ring of the record entered (or shown, at rest).
    const Ring &ring() const { return nyMerking() ? nyRing : vistRing; }

    // The lock rows "A" to "T" that hold their field.
    void laas(QChar rad, bool laast);
    bool laast(QChar rad) const { return m_laaser.contains(rad); }
    const QSet<QChar> &laaser() const { return m_laaser; }
    void slippLaaser() { m_laaser.clear(); }

    Modusknapper knapper() const;
    // The kind of save "Lagre data" makes in this mode.
    Lagringsart lagringsart() const;

private:
    Modusknapper stasjonsknapper() const;

    Skjemaart m_art = Skjemaart::Generell;
    Skjemamodus m_modus = Skjemamodus::Hvile;
    bool m_endrer = false;
    QSet<QChar> m_laaser;
};

}  // namespace tj
