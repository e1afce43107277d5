/*
 * Asks which part of a selection goes into a GIS file and keeps the answer as an index. A click on
 * one of the three data buttons only stores and paints the choice; OK tests it and accepts the
 * dialog, Cancel rejects it. The caller reads Valgt() after an accepted dialog.
 */
#include "toolbox/frm_GISEksport.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_GISEksport::frm_GISEksport(bool merkinger, bool gjenfunn, QWidget *parent)
        : Skjema(parent), m_merkinger(merkinger), m_gjenfunn(gjenfunn)
{
    setObjectName(QStringLiteral("frm_GISEksport"));
    setWindowTitle(QStringLiteral("GIS-eksport"));
    Frame1 = new QGroupBox(QStringLiteral("Velg eksportdata til GIS-fil"), this);
    auto *rad = new QHBoxLayout(Frame1);
    for (const char *tekst : {"Kun merkedata", "Merking + gjenfunn", "Kun gjenfunnsdata"}) {
        auto *k = new QPushButton(QString::fromUtf8(tekst), Frame1);
        // The size before the append is the button's index, giving Command1_0, Command1_1 and
        // Command1_2.
        k->setObjectName(QStringLiteral("Command1_%1").arg(Command1.size()));
        k->setAutoDefault(false);
        rad->addWidget(k);
        Command1 << k;
    }
    Command3 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command3->setAutoDefault(false);
    Command2->setAutoDefault(false);
    Navngi({{Frame1, "Frame1"}, {Command3, "Command3"}, {Command2, "Command2"}});
    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addLayout(Knapperad({Command3, Command2}));
    // The index is captured by value and doubles as the Valg code, so the order of the captions
    // above must follow the enum.
    for (int i = 0; i < Command1.size(); ++i)
        Koble(Command1[i], &QPushButton::clicked, [this, i] { Command1_Click(i); });
    Koble(Command3, &QPushButton::clicked, &frm_GISEksport::Command3_Click);
    Koble(Command2, &QPushButton::clicked, &frm_GISEksport::Command2_Click);
}

void frm_GISEksport::Command1_Click(int index)
{
    m_valg = index;
    for (int i = 0; i < Command1.size(); ++i)
        ui::setStateColour(Command1[i], i == index ? ui::State::Open : ui::State::Waiting);
}

void frm_GISEksport::Command3_Click()
{
    if (!m_valg) {
        msg::MsgBox(T(QStringLiteral("Du må velge et datasett")), msg::vbInformation);
        return;
    }
    // Only the combined choice is held against the two flags here. A single part without rows is
    // still accepted, so the caller has to count the rows itself.
    if (*m_valg == MerkingOgGjenfunn && (!m_merkinger || !m_gjenfunn)) {
        msg::MsgBox(T(QStringLiteral("Du må velge ut to datasett, henholdsvis med hensyn på merke- og "
                                     "kontroll-/gjenfunnsdata")),
                    msg::vbInformation);
        return;
    }
    accept();
}

void frm_GISEksport::Command2_Click() { reject(); }

}  // namespace tj
