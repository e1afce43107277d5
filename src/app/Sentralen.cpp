/*
 * Guards the way into the centre's profile: the password is settled first, and the database is
 * opened only after that. The questions go through a callback, so a caller can supply answers
 * without a window. Results travel back as Utfall values, and a std::exception from the opening is
 * turned into one as well.
 */
#include "app/Sentralen.h"

#include "app/Oppstart.h"
#include "common/Feilmelding.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "platform/msg/Dialogs.h"

namespace tj::app {

namespace {

std::optional<QString> maskertInput(const QString &tekst, const QString &tittel)
{
    bool avbrutt = false;
    const QString svar = msg::InputBox(tekst, tittel, {}, true, &avbrutt);
    // The flag decides, not the text: an empty answer that was confirmed is returned as an empty
    // string.
    if (avbrutt)
        return std::nullopt;
    return svar;
}

}  // namespace

Utfall SjekkSentralpassord(const Passordsporsmal &sporsmal)
{
    // An empty std::function can't be called, so the masked input box takes its place when the
    // caller gives none.
    const Passordsporsmal spor = sporsmal ? sporsmal : Passordsporsmal(maskertInput);
    const QString tittel = T(QStringLiteral("Sentralens passord"));
    if (!settings::hasCentrePassword()) {
        const std::optional<QString> p1 =
            spor(T(QStringLiteral("Det er ikke satt noe passord for sentralen. Skriv inn et nytt passord:")), tittel);
        // An empty new password ends the job like a cancelled one, before the second question, and
        // nothing is stored.
        if (!p1 || p1->isEmpty())
            return Utfall::stoppet();
        const std::optional<QString> p2 = spor(T(QStringLiteral("Skriv inn det nye passordet en gang til:")), tittel);
        if (p1 != p2)
            return Utfall::mislykket(T(QStringLiteral("Passordene er ikke like. Passordet er ikke lagret.")),
                                     msg::vbExclamation);
        settings::setCentrePassword(*p1);
        return {};
    }
    const std::optional<QString> p = spor(T(QStringLiteral("Skriv inn sentralens passord:")), tittel);
    if (!p)
        return Utfall::stoppet();
    if (!settings::checkCentrePassword(*p))
        return Utfall::mislykket(T(QStringLiteral("Feil passord.")), msg::vbExclamation);
    return {};
}

Utfall KanVelgeSentralen(const Passordsporsmal &sporsmal)
{
    const Utfall passord = SjekkSentralpassord(sporsmal);
    if (!passord)
        return passord;
    try {
        apneSentraldata();
    } catch (const std::exception &e) {
        return Standardfeil(e, 10);
    }
    return {};
}

}  // namespace tj::app
