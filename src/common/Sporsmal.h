#pragma once
// How the jobs ask and tell: through what their caller passes in. A window answers with
// its message boxes; a batch run passes nothing and each question gets its default answer.
#include "common/Utfall.h"

#include <QString>
#include <functional>

namespace tj {

// A question or a notice: the text and the message-box flags of platform/msg; the answer is the
// button (vbYes, vbOK ...), not read for a notice.
using Sporsmal = std::function<int(const QString &tekst, int knapper)>;

// The caller's answer; without a caller the default button, and the text goes to the batch log.
int Spor(const Sporsmal &spor, const QString &tekst, int knapper);

// A question answered with a text: the prompt and the title.
using Tekstsporsmal = std::function<QString(const QString &tekst, const QString &tittel)>;
// The caller's answer; without a caller none, and the prompt goes to the batch log.
QString SporTekst(const Tekstsporsmal &spor, const QString &tekst, const QString &tittel);

}  // namespace tj
