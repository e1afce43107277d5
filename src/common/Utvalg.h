#pragma once
// The selection of RingingData rows that the toolbox's search (and the year quick menu) hands to
// the record display, the export menu and group editing: its condition with the values bound to
// it, its description, its kinds and, once read, its rows. Every statement over a selection is
// composed here, so readers take a row source or the IDs and never build SQL of their own.
#include "platform/db/Strom.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

namespace tj {

// A statement with the values for its "?" in order.
struct Sporring {
    QString sql;
    QVariantList verdier;

    db::Strom strom(const db::Connection &cn) const { return db::Strom(cn, sql, verdier); }
    QVariant skalar(const db::Connection &cn) const { return cn.Scalar(sql, verdier); }
};

// Keys are bound a block at a time: one kept statement per block size on SQLite, one array on
// the server.
inline constexpr int IdBlokk = 500;

struct Utvalg {
    // "Select * from ringingdata where (" the kinds ") and (" the condition, its last bracket
    // open; or, from the year quick menu, a shorter text that begins with "where (". Empty: no
    // selection.
    QString sql;
    QVariantList verdier;                                          // one for each "?" of sql, in order
    bool merkinger = false, kontroller = false, gjenfunn = false;  // the kinds ticked
    QString beskrivelse;                                           // the readable expression (the toolbox's Text1)
    QList<qint64> ider;  // the rows in the search's order, read when the search ran
    bool lest = false;   // ider holds the rows read (an empty list then is no rows)

    bool erTom() const { return sql.isEmpty(); }
    // The statement from its word "where" on, without its closing bracket.
    QString fraWhere() const;
    // "Select `kolonner` from RingingData", the condition and `hale` (")" or ") order by ...",
    // values after the selection's may follow in `mer`). Without a condition every row.
    Sporring sporring(const QString &kolonner, const QString &hale = QStringLiteral(")"),
                      const QVariantList &mer = {}) const;
    // The rows' keys in the order of `hale`, read now.
    QList<qint64> lesIder(const QString &hale) const;
    // The statement with each value written in its place, for a log line only (never run).
    QString lesbar() const;
};

// "Select `kolonner` from" the rows of `merkinger` (each with the columns `inne`) as m, joined by
// ring (scheme and number) to those of `gjenfunn` as g, then `hale`.
Sporring KobletSporring(const Utvalg &merkinger, const Utvalg &gjenfunn, const QString &kolonner, const QString &inne,
                        const QString &hale = {});
// "ID in (...)" for the keys of one block (at most IdBlokk), with its values.
Sporring IdVilkar(const db::Connection &cn, const QList<qint64> &bit);
// "Select `kolonner` from RingingData" for the keys of one block (at most IdBlokk), then `hale`
// (" and ..."; no order: the caller keeps its keys' order).
Sporring IdSporring(const db::Connection &cn, const QString &kolonner, const QList<qint64> &bit,
                    const QString &hale = {});

// The order of the search: ring by ring, each ring's rows by date.
inline constexpr char UtvalgRekkefolge[] = ") order by EUScheme, EUIdentNum, format(EUDate, 'YYYYMMDD')";

using Utvalgsref = std::shared_ptr<const Utvalg>;

// The carriers a later reader takes the selection from; set only by PubliserUtvalg and
// PubliserUtvalgSQL. "&Nullstill" of the toolbox empties UtvalgSQL, the selection stays.
extern Utvalg UtvalgSQL;
// The last search's selection; rsUtvalgMerkinger and rsUtvalgGjenfunn share it when it holds one
// kind only, else they hold the empty set (TomtUtvalg).
extern Utvalgsref rsUtvalg, rsUtvalgMerkinger, rsUtvalgGjenfunn;
// A set without rows ("where id = -1").
Utvalgsref TomtUtvalg();
// Every carrier of this file back to none.
void NullstillUtvalg();
// rsUtvalgMerkinger and rsUtvalgGjenfunn back to the empty set, as the toolbox opens.
void NullstillUtvalgsdeler();
// The statement carrier alone (its rows left out).
void PubliserUtvalgSQL(Utvalg utvalg);
// Publishes a selection as the search does: UtvalgSQL and rsUtvalg, and rsUtvalgMerkinger or
// rsUtvalgGjenfunn when it holds ringings only or encounters only.
void PubliserUtvalg(const Utvalgsref &utvalg);
// The parts a search leaves for the export menu: `merkinger` or `gjenfunn` becomes the selection
// when it holds that kind only; with both kinds neither changes.
void DelUtvalg(const Utvalgsref &utvalg, Utvalgsref &merkinger, Utvalgsref &gjenfunn);

}  // namespace tj
