/*
 * Asks for a replacement ring and hands it back without touching the stock. VelgNyttRingnummer
 * opens the dialog and has Fyll set the boxes and the stored ring; Command2_Click then tests the
 * typed ring against the stored one. The result leaves through Velg or Avbryt.
 */
#include "rings/frm_RingNummer.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "rings/Ringbytte.h"

#include <QLineEdit>

namespace tj {

frm_RingNummer::frm_RingNummer()
{
    setObjectName(QStringLiteral("frm_RingNummer"));
    setWindowTitle(QStringLiteral("Ringnummer"));
    for (QLineEdit *t : {Text1, Text2}) {
        QFont font = t->font();
        font.setPointSizeF(font.pointSizeF() * 1.5);
        t->setFont(font);
    }
    // The scheme box of the smaller font would cut the code at the larger one: room for three
    // wide letters and the box's own margins.
    const QFontMetrics fm = Text1->fontMetrics();
    // QLineEdit's size hint allows for 17 letters x, so subtracting them leaves just frame and
    // margins. With x at 10 pixels, a hint of 180 and WWW at 45, the width is 180 - 170 + 45 = 55.
    // The larger font must be set first, as both measures depend on it.
    Text1->setFixedWidth(Text1->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x')) +
                         fm.horizontalAdvance(QStringLiteral("WWW")));
}

void frm_RingNummer::Fyll(const QString &ordning, const QString &ring, const QString &postOrdning,
                          const QString &postRing10)
{
    Text1->setText(ordning);
    Text2->setText(ring);
    // Not shown, but kept as the ring that ProvRingbytte compares the typed one with.
    m_postOrdning = postOrdning;
    m_postRing10 = postRing10;
}

void frm_RingNummer::Command2_Click()
{
    const Ring ring = Ring::fraTastet(Text1->text(), Text2->text());
    switch (ProvRingbytte(Text1->text(), Text2->text(), m_postOrdning, m_postRing10)) {
    // An unchanged ring is handed back at once, as there is no replacement to confirm.
    case Ringbytteprove::Uendret: Velg(ring); return;
    case Ringbytteprove::IkkeIBeholdning:
        // The centre may give a ring from outside the stock.
        if (!erSentralen()) {
            msg::MsgBox(T(QStringLiteral("Ringnummeret finnes ikke i ringbeholdningen. Det må eventuelt legges inn "
                                         "hvis ringen skal brukes.")),
                        msg::vbInformation);
            return;
        }
        break;
    case Ringbytteprove::Ok: break;
    }
    // On no, neither Velg nor Avbryt is called, so the boxes keep their text and another number
    // can be tried.
    if (msg::MsgBox(T(QStringLiteral("Vil du erstatte den opprinnelige ringen med den angitte?")),
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Velg(ring);
}

void frm_RingNummer::Command1_Click() { Avbryt(); }

std::optional<Ring> VelgNyttRingnummer(const QString &ordning, const QString &ring, const QString &postOrdning,
                                       const QString &postRing10)
{
    return VisVelger<frm_RingNummer>([&](frm_RingNummer &f) { f.Fyll(ordning, ring, postOrdning, postRing10); });
}

}  // namespace tj
