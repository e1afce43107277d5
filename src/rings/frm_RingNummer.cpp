#include "rings/frm_RingNummer.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "rings/Ringbytte.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_RingNummer::frm_RingNummer()
{
    setObjectName(QStringLiteral("frm_RingNummer"));
    setWindowTitle(QStringLiteral("Ringnummer"));
    Frame1 = new QGroupBox(QStringLiteral("Institusjon og ringnummer"), this);
    Text1 = new QLineEdit(Frame1);
    Text2 = new QLineEdit(Frame1);
    Text1->setMaximumWidth(80);
    auto *f = new QHBoxLayout(Frame1);
    for (QLineEdit *t : {Text1, Text2}) {
        QFont font = t->font();
        font.setPointSizeF(font.pointSizeF() * 1.5);
        t->setFont(font);
        t->setAlignment(Qt::AlignCenter);
        ui::setStateColour(t, ui::State::Active);
        f->addWidget(t);
    }
    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command1 = new QPushButton(QStringLiteral("Avbryt"), this);
    Navngi({{Frame1, "Frame1"}, {Text1, "Text1"}, {Text2, "Text2"}, {Command2, "Command2"}, {Command1, "Command1"}});
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command2, Command1}));

    Koble(Command2, &QPushButton::clicked, &frm_RingNummer::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_RingNummer::Command1_Click);
}

void frm_RingNummer::Fyll(const QString &ordning, const QString &ring, const QString &postOrdning,
                          const QString &postRing10)
{
    Text1->setText(ordning);
    Text2->setText(ring);
    m_postOrdning = postOrdning;
    m_postRing10 = postRing10;
}

void frm_RingNummer::Command2_Click()
{
    const QString tekst = Text1->text().trimmed() + QLatin1Char(' ') + Text2->text().trimmed();
    switch (ProvRingbytte(Text1->text(), Text2->text(), m_postOrdning, m_postRing10)) {
    case Ringbytteprove::Uendret:
        m_valgt = tekst;
        hide();
        return;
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
    if (msg::MsgBox(T(QStringLiteral("Vil du erstatte den opprinnelige ringen med den angitte?")),
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    m_valgt = tekst;
    hide();
}

void frm_RingNummer::Command1_Click()
{
    m_valgt.reset();
    hide();
}

void frm_RingNummer::reject() { Command1_Click(); }

std::optional<QString> VelgNyttRingnummer(const QString &ordning, const QString &ring, const QString &postOrdning,
                                          const QString &postRing10)
{
    return VisVelger<frm_RingNummer>([&](frm_RingNummer &f) { f.Fyll(ordning, ring, postOrdning, postRing10); });
}

}  // namespace tj
