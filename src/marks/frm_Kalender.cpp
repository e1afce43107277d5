/*
 * Shows a month calendar for picking one date, and lays out a numeric keypad. VelgDato sets the
 * start date, shows the calendar through VisVelger and hands back its result. A click on a day and
 * "&OK" share one handler, so both deliver the calendar's selected date, while "&Avbryt" ends
 * without one.
 */
#include "marks/frm_Kalender.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Kalender::frm_Kalender()
{
    setObjectName(QStringLiteral("frm_Kalender"));
    setWindowTitle(QStringLiteral("Kalender"));
    MonthView1 = new QCalendarWidget(this);
    // Month and day names in the interface language.
    MonthView1->setLocale(Spraak == QLatin1String("NOR") ? QLocale(QLocale::NorwegianBokmal, QLocale::Norway)
                                                         : QLocale(QLocale::English, QLocale::UnitedKingdom));
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{MonthView1, "MonthView1"}, {Command2, "Command2"}, {Command1, "Command1"}});
    auto *v = new QVBoxLayout(this);
    v->addWidget(MonthView1);
    v->addLayout(Knapperad({Command2, Command1}));
    Koble(Command2, &QPushButton::clicked, &frm_Kalender::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Kalender::Command1_Click);
    // A click on a day picks it, as "&OK" does.
    Koble(MonthView1, &QCalendarWidget::clicked, &frm_Kalender::Command2_Click);
}

// Reads the selection rather than the date carried by the clicked signal, which lets the button
// use it too; the calendar has already selected the day when it emits clicked.
void frm_Kalender::Command2_Click() { Velg(MonthView1->selectedDate()); }

void frm_Kalender::Command1_Click() { Avbryt(); }

std::optional<QDate> VelgDato(const QDate &start)
{
    // Selecting the date also turns the calendar to its month.
    return VisVelger<frm_Kalender>([&](frm_Kalender &k) { k.MonthView1->setSelectedDate(start); });
}

frm_Talltastatur::frm_Talltastatur()
{
    setObjectName(QStringLiteral("frm_Talltastatur"));
    setWindowTitle(QStringLiteral("Tastatur - tall"));
    auto *ramme = new QGroupBox(QStringLiteral("Tastatur"), this);
    auto *g = new QGridLayout(ramme);
    const QStringList tekster{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", ","};
    for (int i = 0; i < tekster.size(); ++i) {
        // The index is not the digit: "1" is Command1_0 and "0" is Command1_9.
        auto *k = new QPushButton(tekster.at(i), ramme);
        k->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1 << k;
    }
    // 7 8 9 on top, then 4 5 6 and 1 2 3, with 0 and the comma below.
    for (int i = 0; i < 9; ++i)
        g->addWidget(Command1.at(i), 2 - i / 3, i % 3);
    g->addWidget(Command1.at(9), 3, 0, 1, 2);
    g->addWidget(Command1.at(10), 3, 2);
    (new QVBoxLayout(this))->addWidget(ramme);
}

}  // namespace tj
