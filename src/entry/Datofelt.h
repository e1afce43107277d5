#pragma once
// The short forms of the entry form's date and time fields, their tests on leaving, and the day
// and hour steps. Today and the date separator are arguments, so tables pin them.
#include <QChar>
#include <QDate>
#include <QString>

namespace tj {

// A date as the form writes it: DD, the separator, MM, the separator, YYYY.
QString Datotekst(const QDate &d, QChar skilletegn);
// The date of such a text (characters 1-2, 4-5, 7-10); invalid when it is none.
QDate LesDatotekst(const QString &tekst);

// The typed text completed from the remembered date: DD, DDMM, DDMMYY, DD.MM.YY, DDMMYYYY, or any
// other text rebuilt as characters 1-2, the separator, 4-5, the separator and the last four.
QString FullforDato(const QString &tekst, const QString &forrige, QChar skilletegn);

// What the field holds after the tests of a completed date, the warning to show ("" for none)
// and its icon (msg::vbExclamation, msg::vbInformation).
struct Datoprove {
    QString tekst;
    QString melding;
    int ikon = 0;
};
// Where the forms' date fields differ: the general form tests the length first and warns of a
// future date with "!" and the exclamation icon; the station tests the future first and tells
// it without "!" and with the information icon.
struct Datofeltvalg {
    bool fremtidForst = false;
    QString fremtidsmelding;
    int fremtidsikon = 0;
    static Datofeltvalg Merkedata();
    static Datofeltvalg Stasjon();
};
// Refused ("Ulovlig dato") texts fall back to the remembered date; a date after today warns and
// gives today's date.
Datoprove ProvDato(const QString &fullfort, const QString &forrige, const QDate &idag, QChar skilletegn,
                   const Datofeltvalg &valg = Datofeltvalg::Merkedata());

// The date `dager` days on; never after today when `tilIdag` (the day then stays where it was,
// and `stoppet` tells it). Nothing for a text that is no date.
QString FlyttDato(const QString &dato, int dager, const QDate &idag, QChar skilletegn, bool *stoppet = nullptr);

// The time text completed on leaving; "----" with the notice for one that fails the tests.
struct Tidsprove {
    QString tekst;
    bool avvist = false;  // "Ulovlig tid angitt"
};
Tidsprove ProvTid(const QString &tekst);

// The time field after "+": the hour stepped from the remembered time, and the selection the
// field then shows (the general form selects the minutes; the station puts the caret after the
// hour with nothing selected).
struct Tidsfeltsteg {
    QString tekst;
    int start = 2;
    int lengde = 0;
};
Tidsfeltsteg PlussITidsfelt(const QString &forrige, bool velgMinutter);

// One hour up or down from a time text; the minutes are dropped: "----", "00--" … "23--", "----".
QString TimeSteg(const QString &tid, bool opp);

}  // namespace tj
