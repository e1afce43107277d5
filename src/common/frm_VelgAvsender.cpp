/*
 * Asks for a sender and builds a file name from a time stamp and the sender's code. The list is
 * filled on load; OK, a double-click or the ringer finder supplies a code, and Lukk trims it
 * before Velg. Both VelgAvsenderFilnavn overloads share the same window and the same name format
 * and differ only in where the time comes from.
 */
#include "common/frm_VelgAvsender.h"

#include "common/Finn.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/frm_FinnRingmerker.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_VelgAvsender::frm_VelgAvsender()
{
    setObjectName(QStringLiteral("frm_VelgAvsender"));
    setWindowTitle(QStringLiteral("Velg avsender"));
    List1 = new QListWidget(this);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Command3 = new QPushButton(QStringLiteral("A&nnen merker"), this);
    Navngi({{List1, "List1"}, {Command2, "Command2"}, {Command1, "Command1"}, {Command3, "Command3"}});
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(Command3);
    knapper->addStretch();
    knapper->addWidget(Command2);
    knapper->addWidget(Command1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(List1, 1);
    l->addLayout(knapper);
    resize(380, 300);

    Koble(Command2, &QPushButton::clicked, &frm_VelgAvsender::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_VelgAvsender::Command1_Click);
    Koble(Command3, &QPushButton::clicked, &frm_VelgAvsender::Command3_Click);
    Koble(List1, &QListWidget::itemDoubleClicked, &frm_VelgAvsender::List1_DblClick);
}

void frm_VelgAvsender::Form_Load() { List1->addItems(Avsenderlinjer()); }

void frm_VelgAvsender::Command2_Click()
{
    const QList<QListWidgetItem *> valgt = List1->selectedItems();
    // Without a selection the window stays open, so the user can choose or cancel.
    if (valgt.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må velge en avsender")), msg::vbInformation);
        return;
    }
    Lukk(KodeFraListetekst(valgt.first()->text()));
}

void frm_VelgAvsender::List1_DblClick() { Command2_Click(); }

// The empty string is turned into "no choice" by Lukk.
void frm_VelgAvsender::Command1_Click() { Lukk(QString()); }

// The default options offer "Uten lisens", so the code 1080 can come back as sender too.
void frm_VelgAvsender::Command3_Click()
{
    // A cancelled finder leaves this window open, with no sender.
    if (const std::optional<QString> kode = VelgRingmerker(FinnRingmerkerValg{}))
        Lukk(*kode);
}

void frm_VelgAvsender::Lukk(const QString &kode)
{
    // " 1080 " gives "1080", while a code of blanks alone counts as no choice.
    const QString k = kode.trimmed();
    // The explicit optional gives both branches a common type; nullopt and a bare QString have
    // none.
    Velg(k.isEmpty() ? std::nullopt : std::optional<QString>(k));
}

namespace {

std::optional<QString> velgAvsender() { return VisVelger<frm_VelgAvsender>(); }

// Zero-padded with the largest unit first, so names sort by time: 07:05:09 with code 1080 ends in
// "070509_1080". HH is the 24-hour clock, MM the month and mm the minutes.
QString filnavn(const QDateTime &tidspunkt, const QString &kode)
{
    return tidspunkt.toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('_') + kode;
}

}  // namespace

std::optional<QString> VelgAvsenderFilnavn(const QDateTime &tidspunkt)
{
    const std::optional<QString> kode = velgAvsender();
    return kode ? std::optional<QString>(filnavn(tidspunkt, *kode)) : std::nullopt;
}

// The time stamp is the moment the name is made, after the user has chosen.
std::optional<QString> VelgAvsenderFilnavn()
{
    const std::optional<QString> kode = velgAvsender();
    return kode ? std::optional<QString>(filnavn(QDateTime::currentDateTime(), *kode)) : std::nullopt;
}

}  // namespace tj
