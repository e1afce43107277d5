/*
 * Passes a question to the caller's function when there is one; otherwise it fills a DialogRequest
 * and returns what msg::batchAnswer gives, the button for Spor and the text for SporTekst.
 */
#include "common/Sporsmal.h"

#include "platform/msg/Dialogs.h"

namespace tj {

int Spor(const Sporsmal &spor, const QString &tekst, int knapper)
{
    if (spor)
        return spor(tekst, knapper);
    msg::DialogRequest req;
    req.kind = msg::DialogKind::Message;
    req.text = tekst;
    req.buttons = knapper;
    return msg::batchAnswer(req).button;
}

QString SporTekst(const Tekstsporsmal &spor, const QString &tekst, const QString &tittel)
{
    if (spor)
        return spor(tekst, tittel);
    msg::DialogRequest req;
    req.kind = msg::DialogKind::Input;
    req.text = tekst;
    req.title = tittel;
    return msg::batchAnswer(req).text;
}

}  // namespace tj
