#pragma once
// The ring stock (table rings) without windows: the overview's query, the parts of a run line,
// the last-ring proposal and the checks of a new series, the ring list and the ring
// detail lines, and the jobs that add, strike and transfer rings.
#include "common/Ringnummer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace tj {

// The overview's record set and its query.
extern db::Recordset rsRingbeholdning;
extern QString RingbeholdningSQL;
// The values bound to RingbeholdningSQL, kept beside it so the overview's query can run again.
extern QVariantList RingbeholdningParametre;
// Opens rsRingbeholdning with RingbeholdningSQL and its values.
void ApneRingbeholdning();
// "Select * from rings order by noInst, NoNumber": the whole stock.
QString AlleRingerSQL();

// The three parts of a run line "ZAN JA12345 - JA12399".
struct Ringserielinje {
    QString inst;
    QString forste;
    QString siste;
    int skille = -1;  // 0-based position of the "-" between the two rings; -1 when there is none
    bool gyldig() const { return skille > 0; }
};
Ringserielinje DelRingserielinje(const QString &linje);

// The number part of a ring as typed, read as a number; `ok` is false when there is none.
qint64 Ringtall(const QString &ring, bool *ok = nullptr);

// A new series: how many rings the last-ring field proposes from a first ring (to the end of
// its block of 50), and the proposed last ring for a count; "" when the first ring has no
// number part to count from or the last ring would pass the largest number.
int ForslagAntall(const QString &forsteRing);
QString ForeslaSisteRing(const QString &forsteRing, int antall);
// The first refusal of a ring pair (length, dots, commas, signs, blanks, order, series, size),
// untranslated; "" when the pair passes.
QString SjekkNySerie(const QString &forsteRing, const QString &sisteRing);
// The rings from the first to the last number, each as typed (series and zero-padded number).
QStringList RingerISerie(const QString &forsteRing, const QString &sisteRing);
constexpr int MaksRingerISerie = 10000;

// One stock row as the ring list and the run details need it.
struct Beholdningsrad {
    QString NoInst;
    QString NoSerie;
    QString NoNumber;
    QString NoLicenseCode;
};
using Metallfunksjon = std::function<QString(const QString &inst, const QString &ring)>;
// The ring list: run lines with count and metal, the totals per institution and series and the
// total of the selection (`totaltekst` is the translated lead of the last line).
// `nokler` and `antall` receive the series keys ("ZAN AB") in order of appearance and their counts.
QStringList Ringliste(const QList<Beholdningsrad> &rader, const Metallfunksjon &metall, const QString &totaltekst,
                      QStringList *nokler = nullptr, QList<qint64> *antall = nullptr);
// The details of one run: one line per stretch of one holder and one metal.
// `innehaver` is the translated "Innehaver"; the last line keeps the Norwegian word.
QStringList Ringspesifikasjon(const QString &inst, const QList<Beholdningsrad> &rader, const Metallfunksjon &metall,
                              const std::function<QString(const QString &)> &holderNavn, const QString &innehaver);

// The stock rows of an institution and series whose number lies from a to b, held by `innehaver`
// ("" for any holder), in the order of their ring numbers.
QList<qint64> RingerIOmrade(const QString &inst, const QString &serie, const QString &innehaver, qint64 a, qint64 b);

// A new series into the stock in one transaction; returns the rows written.
int LagreRingserie(const QString &inst, const QString &forsteRing, const QString &sisteRing, const QString &lisenskode);
// Strikes, resp. hands to `mottaker`, the rings RingerIOmrade gives, in one transaction;
// returns the rows deleted, resp. moved.
int StrykRinger(const QString &inst, const QString &serie, const QString &innehaver, qint64 a, qint64 b);
int OverforRinger(const QString &inst, const QString &serie, const QString &innehaver, qint64 a, qint64 b,
                  const QString &mottaker);

}  // namespace tj
