#pragma once
// The selection of RingingData rows that the toolbox's search (and the year quick menu) hands to
// the record display, the export menu and group editing. The statement keeps the design's text
// with "?" for every value: its last bracket is left open, so each reader appends its own tail
// (")" alone, or with an order clause) and binds its own values after the selection's.
#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

namespace tj {

struct Utvalg {
    // "Select * from ringingdata where (" the kinds ") and (" the condition; or, from the year
    // quick menu, a shorter text that begins with "where (". Empty: no selection.
    QString sql;
    QVariantList verdier;                                          // one for each "?" of sql, in order
    bool merkinger = false, kontroller = false, gjenfunn = false;  // the kinds ticked
    QString beskrivelse;                                           // the readable expression (the toolbox's Text1)
    QList<qint64> ider;  // the rows in the search's order, read when the search ran

    bool erTom() const { return sql.isEmpty(); }
    // The statement from its word "where" on, without its closing bracket.
    QString fraWhere() const;
    // A reader's statement: `forst` (such as "Select ID from RingingData "), the condition from
    // "where" on and `hale` (")" or ") order by ..."); its values are `verdier`, then the reader's.
    QString setning(const QString &forst, const QString &hale) const;
    // The statement with each value written in its place, for a log line only (never run).
    QString lesbar() const;
};

// The order of the search: ring by ring, each ring's rows by date.
inline constexpr char UtvalgRekkefolge[] = ") order by EUScheme, EUIdentNum, format(EUDate, 'YYYYMMDD')";

using Utvalgsref = std::shared_ptr<const Utvalg>;

// The selection's statement; "&Nullstill" of the toolbox empties it, the selection stays.
extern Utvalg UtvalgSQL;
// The last search's selection; rsUtvalgMerkinger and rsUtvalgGjenfunn share it when it holds one
// kind only, else they hold the empty set (TomtUtvalg).
extern Utvalgsref rsUtvalg, rsUtvalgMerkinger, rsUtvalgGjenfunn;
// A set without rows ("where id = -1").
Utvalgsref TomtUtvalg();
// Every carrier of this file back to none.
void NullstillUtvalg();

}  // namespace tj
