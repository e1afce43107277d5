#pragma once
// "Kalender": a month calendar from which a date is picked. Asked through VelgDato.
#include "common/ui/Vindu.h"

#include <QDate>
#include <optional>

class QCalendarWidget;
class QPushButton;

namespace tj {

class frm_Kalender : public Velger<QDate> {
    Q_OBJECT
public:
    frm_Kalender();

    QCalendarWidget *MonthView1;
    QPushButton *Command2;  // "&OK"
    QPushButton *Command1;  // "&Avbryt"

    void Command1_Click();
    void Command2_Click();
};

// The date picked in the calendar, which opens on `start`; nothing when cancelled.
std::optional<QDate> VelgDato(const QDate &start);

// "Tastatur - tall": the digit keys laid out as a calculator; no window opens it.
class frm_Talltastatur : public Skjema {
    Q_OBJECT
public:
    frm_Talltastatur();
    QVector<QPushButton *> Command1;  // "1" … "9", "0", ","
};

}  // namespace tj
