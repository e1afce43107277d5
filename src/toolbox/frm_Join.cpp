/*
 * Lets the user choose the primary table of an export: ringings, linked rows or encounters.
 * Form_Load counts the rows behind each choice, writes the counts on the buttons and disables
 * those that cover none. A click then stores and paints the choice, and OK accepts the dialog once
 * there is one, leaving the index to be read through Valgt().
 */
#include "toolbox/frm_Join.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "toolbox/Eksportmeny.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

// Null references are replaced by TomtUtvalg(), since Form_Load dereferences both parts without a
// test.
frm_Join::frm_Join(Utvalgsref merkinger, Utvalgsref gjenfunn, QWidget *parent)
        : Skjema(parent), m_merkinger(merkinger ? std::move(merkinger) : TomtUtvalg()),
          m_gjenfunn(gjenfunn ? std::move(gjenfunn) : TomtUtvalg())
{
    setObjectName(QStringLiteral("frm_Join"));
    setWindowTitle(QStringLiteral("Datautvalg for eksport til TBE-fil og GIS-format"));
    Frame1 = new QGroupBox(QStringLiteral("Primærtabell for datautvalg"), this);
    auto *rad = new QHBoxLayout(Frame1);
    const char *tekster[] = {"Merkedata", "Koblet", "Kontroll- og gjenfunnsdata"};
    const char *tips[] = {"Bruk denne hvis du ønsker at alle merkedataene skal inngå i utvalget",
                          "Dette valget gjør st merke- og kontroll/gjenfunnsmaterialet kobles",
                          "Bruk denne hvis du ønsker at alle kontrolll/gjenfunnsdataene skal inngå i utvalget"};
    // The captions set here are provisional: Form_Load replaces all three. The index ties caption,
    // tooltip, object name and stored choice together, so the two arrays must keep the same order.
    for (int i = 0; i < 3; ++i) {
        auto *k = new QPushButton(QString::fromUtf8(tekster[i]), Frame1);
        k->setObjectName(QStringLiteral("Command1_%1").arg(i));
        k->setToolTip(QString::fromUtf8(tips[i]));
        k->setAutoDefault(false);
        rad->addWidget(k);
        Command1 << k;
    }
    Command5 = new QPushButton(QStringLiteral("&OK"), this);
    Command4 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command5->setAutoDefault(false);
    Command4->setAutoDefault(false);
    Navngi({{Frame1, "Frame1"}, {Command5, "Command5"}, {Command4, "Command4"}});
    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addLayout(Knapperad({Command5, Command4}));
    for (int i = 0; i < Command1.size(); ++i)
        Koble(Command1[i], &QPushButton::clicked, [this, i] { Command1_Click(i); });
    Koble(Command5, &QPushButton::clicked, &frm_Join::Command5_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Join::Command4_Click);
}

void frm_Join::Form_Load()
{
    // A part's emptiness is its number of rows, wherever an earlier reader left it.
    const qint64 merkinger = TellDel(*m_merkinger);
    const qint64 gjenfunn = TellDel(*m_gjenfunn);
    Command1[0]->setText(merkinger == 0 ? T(QStringLiteral("Merkedata"))
                                        : T(QStringLiteral("Merkedata")) + QStringLiteral(" (") +
                                              QString::number(merkinger) + QLatin1Char(')'));
    // Without ringings nothing can be linked, so the linked count is skipped and taken as 0. With
    // 0 ringings and 5 encounters the buttons read "Merkedata", "Koblet (0)" and "Gjenfunnsdata
    // (5)", and only the last is enabled.
    const qint64 koblet = merkinger == 0 ? 0 : TellKoblede(*m_merkinger, *m_gjenfunn);
    Command1[1]->setText(T(QStringLiteral("Koblet")) + QStringLiteral(" (") + QString::number(koblet) +
                         QLatin1Char(')'));
    Command1[2]->setText(gjenfunn == 0 ? T(QStringLiteral("Gjenfunnsdata"))
                                       : T(QStringLiteral("Gjenfunnsdata")) + QStringLiteral(" (") +
                                             QString::number(gjenfunn) + QLatin1Char(')'));
    Command1[0]->setEnabled(merkinger > 0);
    // Both parts may hold rows and still have none in common, so the linked count is tested too.
    Command1[1]->setEnabled(merkinger > 0 && gjenfunn > 0 && koblet > 0);
    Command1[2]->setEnabled(gjenfunn > 0);
}

void frm_Join::Command1_Click(int index)
{
    // The index is the only state; the colours are repainted from it on each click, which also
    // resets the button chosen before.
    m_valg = index;
    for (int i = 0; i < Command1.size(); ++i)
        ui::setStateColour(Command1[i], i == index ? ui::State::Open : ui::State::Waiting);
}

void frm_Join::Command5_Click()
{
    // Only a missing choice is tested here, as a choice without rows has its button disabled by
    // Form_Load.
    if (!m_valg) {
        msg::MsgBox(T(QStringLiteral("Du må velge et datasett")), msg::vbInformation);
        return;
    }
    accept();
}

void frm_Join::Command4_Click() { reject(); }

}  // namespace tj
