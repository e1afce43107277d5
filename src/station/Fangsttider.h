#pragma once
// The rows of the opening and closing dialog and the one-time adjustment: what a row holds, the
// times typed for all rows, the save of "&Bekreft" with its checks, and the minute steps and
// checks of a single time.
#include <QDateTime>
#include <QList>
#include <QString>

namespace tj {

// One catch place's row: open (green) or closed (red), the state word shown and its time stamp
// ("dd.mm.yyyy hh:mm:ss"; empty for a place never opened).
struct Fangstrad {
    QString navn;
    bool apen = false;
    QString ord;
    QString tid;
    QString tekst() const { return tid.isEmpty() ? ord : ord + QLatin1Char(' ') + tid; }
};

// The active locality's catch places in stored order, each in the state of its latest period.
QList<Fangstrad> LesFangstrader(int stasjon);

// The time typed for "&Åpne alle" and "&Lukk alle": a time without seconds gets ":00"; the
// message when the date or the time is not valid ("Ugyldig dato", "Ugyldig tid"); `tid` is the
// time stamp when it passes.
struct Tidssvar {
    QString tid;
    QString feil;
};
Tidssvar TidForAlle(const QString &tekst, const QDate &idag);

// Saves every row as its latest period asks (a green row opens or moves the opening, a red row
// closes an open period). Checks every row first: a time after `naa`, or a closing before its
// period's opening, stores nothing and gives the message with the catch place's name.
QString BekreftFangstrader(int stasjon, const QList<Fangstrad> &rader, const QDateTime &naa);

// A minute step of a row's time stamp; the date moves across midnight.
QString JusterMinutter(const QString &tidsstempel, int minutter);
// The checks of "&Lagre" on the typed time: `tid` completed with ":00" for five characters,
// the message of the first check that fails ("" when all pass).
struct Tidskontroll {
    QString tid;
    QString feil;
};
Tidskontroll SjekkJustertTid(const QString &tekst, const QString &radstempel, const QDateTime &naa);

}  // namespace tj
