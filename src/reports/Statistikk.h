#pragma once
// The species tables of a set of RingingData rows (by month, day of the month, year, age code and
// hour of day) as reports for the report window: a heading, fixed-width lines and the list's font
// size. Each table reads its rows once, in the order its caller gives them, and holds only its
// counts.
#include "common/Utvalg.h"
#include "platform/db/Strom.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tj {

struct Tabellrapport {
    QString overskrift;
    QStringList linjer;
    double skriftstorrelse = 0;  // 0: the window's own font
    // Set: the report has nothing to show; this is said (information icon) in place of the window.
    QString melding;
};

// The orders a selection is read in; the ID last, so rows of one date keep one order on every
// backend, and a row without a value stands first as it does in Jet.
inline constexpr char ArtsRekkefolge[] = ") order by nz(EUSpeciesP, ''), nz(format(EUDate, 'YYYYMMDD'), ''), ID";
inline constexpr char DatoRekkefolge[] = ") order by nz(format(EUDate, 'YYYYMMDD'), ''), ID";
inline constexpr char RingRekkefolge[] = ") order by EUScheme, EUIdentNum, ID";

// The numeric value of a code text: the number it begins with (blanks passed over), 0 without one.
qint64 Kodeverdi(const QString &tekst);
// Year, month and day of a stored date ("YYYY-MM-DD", a time after it allowed); false for none.
bool LesDato(const QString &lagret, int &ar, int &maned, int &dag);

// Counts per species and column; species rows in the order each species is first counted.
class Artstabell {
public:
    explicit Artstabell(int kolonner = 0) : m_kolonner(kolonner) {}
    // Counts one row; a column beyond the last widens the table.
    void tell(qint64 art, int kolonne);
    int rader() const { return m_arter.size(); }
    int kolonner() const { return m_kolonner; }
    qint64 art(int rad) const { return m_arter[rad]; }
    qint64 antall(int rad, int kolonne) const;
    qint64 radsum(int rad) const;
    qint64 kolonnesum(int kolonne) const;
    qint64 totalsum() const;
    void tom();

private:
    int m_kolonner;
    QVector<qint64> m_arter;
    QVector<QVector<qint64>> m_tall;
    QHash<qint64, int> m_rad;
};

// Fields of the report lines: a text left-aligned and cut to its width, a number right-aligned
// and written whole; every " 0" of a line as " -".
QString Venstrefelt(const QString &tekst, int bredde);
QString Hoyrefelt(qint64 tall, int bredde);
QString NullSomStrek(QString linje);
// The species name of a species number written as five digits, in the interface language.
QString Artsnavn(qint64 art);

// "Månedsfordeling": reads EUSpeciesP and EUDate.
Tabellrapport LagManedsfordeling(db::Strom &rader);
Tabellrapport LagManedsfordeling(const Utvalg &u, const QString &rekkefolge = ArtsRekkefolge);
// "Dagsfordeling": one block per month with records.
Tabellrapport LagDagsfordeling(db::Strom &rader);
Tabellrapport LagDagsfordeling(const Utvalg &u, const QString &rekkefolge = DatoRekkefolge);
// "Årsfordeling": one column per year, in the order the years first occur.
Tabellrapport LagArsfordeling(db::Strom &rader);
Tabellrapport LagArsfordeling(const Utvalg &u, const QString &rekkefolge = DatoRekkefolge);
// "Aldersfordeling": reads EUSpeciesP and EUAgeP.
Tabellrapport LagAldersfordeling(db::Strom &rader);
Tabellrapport LagAldersfordeling(const Utvalg &u, const QString &rekkefolge = DatoRekkefolge);
// "Timesfordeling" of one day, titled with the date text as the caller shows it: reads
// EUSpeciesP and EUTime.
Tabellrapport LagTimesfordeling(db::Strom &rader, const QString &dato);
Tabellrapport LagTimesfordeling(const Utvalg &u, const QString &dato, const QString &rekkefolge = ArtsRekkefolge);

}  // namespace tj
