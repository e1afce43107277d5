#include "app/Sentralen.h"

#include "app/Oppstart.h"
#include "common/Feilmelding.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "platform/msg/Dialogs.h"

namespace tj::app {

bool SjekkSentralpassord()
{
    const QString tittel = T(QStringLiteral("Sentralens passord"));
    if (!settings::hasCentrePassword()) {
        const QString p1 =
            msg::InputBox(T(QStringLiteral("Det er ikke satt noe passord for sentralen. Skriv inn et nytt passord:")),
                          tittel, {}, true);
        if (p1.isEmpty())
            return false;
        const QString p2 =
            msg::InputBox(T(QStringLiteral("Skriv inn det nye passordet en gang til:")), tittel, {}, true);
        if (p1 != p2) {
            msg::MsgBox(T(QStringLiteral("Passordene er ikke like. Passordet er ikke lagret.")), msg::vbExclamation);
            return false;
        }
        settings::setCentrePassword(p1);
        return true;
    }
    bool avbrutt = false;
    const QString p = msg::InputBox(T(QStringLiteral("Skriv inn sentralens passord:")), tittel, {}, true, &avbrutt);
    if (avbrutt)
        return false;
    if (!settings::checkCentrePassword(p)) {
        msg::MsgBox(T(QStringLiteral("Feil passord.")), msg::vbExclamation);
        return false;
    }
    return true;
}

bool KanVelgeSentralen()
{
    if (!SjekkSentralpassord())
        return false;
    try {
        apneSentraldata();
    } catch (const std::exception &e) {
        VisStandardFeil(e, 10);
        return false;
    }
    return true;
}

}  // namespace tj::app
