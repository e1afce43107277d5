#pragma once
// The way into the centre's profile: its password and its database.
#include "common/Utfall.h"

#include <QString>
#include <functional>
#include <optional>

namespace tj::app {

// Asks for a password (the text and the title of the question); nothing when cancelled. Empty:
// the masked input box of the message interface.
using Passordsporsmal = std::function<std::optional<QString>(const QString &tekst, const QString &tittel)>;

// Asks for the centre's password; done when it is right, avbrutt when the question was
// cancelled, feil with "Feil passord." otherwise. While none is set, asks for a new one twice and
// stores it when both are alike ("Passordene er ikke like. Passordet er ikke lagret." else).
Utfall SjekkSentralpassord(const Passordsporsmal &sporsmal = {});
// The password right and the centre's database open. A database that fails to open gives the
// standard message.
Utfall KanVelgeSentralen(const Passordsporsmal &sporsmal = {});

}  // namespace tj::app
