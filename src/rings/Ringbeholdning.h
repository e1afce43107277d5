#pragma once
// The ring stock (table rings) without windows: the parts of a run line, the last-ring proposal
// and the checks of a new series, the ring list and the ring detail lines, the checks, questions
// and log lines of the tasks, and the jobs that add, strike and transfer rings.
// The overview's filters and selection are in rings/Ringoversikt.
#include "common/Ringnummer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace tj {

// The three parts of a run line "ZAN JA12345 - JA12399".
struct Ringserielinje {
    QString inst;
    QString forste;
    QString siste;
    int skille = -1;  // 0-based position of the "-" between the two rings; -1 when there is none
    bool gyldig() const { return skille > 0; }
    // The rings from the first to the last number.
    qint64 antall() const;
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
// Strikes, resp. hands to `mottaker`, the rings RingerIOmrade gives, all of them or none;
// returns the rows deleted, resp. moved.
int StrykRinger(const QString &inst, const QString &serie, const QString &innehaver, qint64 a, qint64 b);
int OverforRinger(const QString &inst, const QString &serie, const QString &innehaver, qint64 a, qint64 b,
                  const QString &mottaker);

// A refusal ready to show: the translated text and the message box's icon; empty when none.
struct Avvisning {
    QString tekst;
    int ikon = 0;
    explicit operator bool() const { return !tekst.isEmpty(); }
};

// The holders' entries "name [code]" of the lists.
QString Lisensoppforing(const QString &kode);
// The entries of the codes, blank codes left out, in the codes' order.
QStringList Lisensoppforinger(const QStringList &koder);
// The profile's licence codes as stored (blank ones too), in the profile's order.
QStringList ProfilensLisenskoder();
// Whether a row of the profile has a licence code: new series need one.
bool ProfilHarLisenskode();
// Where a sorted list box puts a new entry: after every entry that is not greater (letter case ignored).
int SortertPlass(const QStringList &liste, const QString &tekst);

// The details of a run line of the overview, read from the stock (see Ringspesifikasjon).
QStringList Ringspesifikasjon(const Ringserielinje &run);

// A new series. The institutions it may be received for: the scheme's own, and for ZAN its three.
QStringList Ringinstitusjoner();
// `innehaver` is the holder's entry "name [code]"; the rings are as typed.
// "Du må velge en ringmerker." when the entry carries no code, untranslated; "" otherwise.
QString SjekkRingmerker(const QString &innehaver);
// Whether the institution's stock holds a ring from the first to the last.
bool IBeholdningen(const QString &inst, const QString &forsteRing, const QString &sisteRing);
// The first of these rings already ringed (RingingData, metal code up to 3), as stored; "" for none.
QString AlleredeMerket(const QString &inst, const QString &forsteRing, const QString &sisteRing);
QString NySerieSporsmal(const QString &forsteRing, const QString &sisteRing, const QString &innehaver);
QString NySerieLoggtekst(const QString &forsteRing, const QString &sisteRing, int skrevet, const QString &innehaver);
// Saves the series for the entry's holder and logs it; returns the rows written.
int LagreNySerie(const QString &inst, const QString &forsteRing, const QString &sisteRing, const QString &innehaver);

// A strike of the rings typed (blanks around them ignored) from a run of the overview.
Avvisning SjekkStryking(const Ringserielinje &run, const QString &forsteRing, const QString &sisteRing);
QString StrykeSporsmal(const QString &forsteRing, const QString &sisteRing);
QString StrykeLoggtekst(const QString &forsteRing, const QString &sisteRing, int fjernet);
// Strikes the rings of the run's institution and series held by `innehaver` ("" for any holder)
// and logs it; returns the rows deleted.
int FjernRinger(const Ringserielinje &run, const QString &forsteRing, const QString &sisteRing,
                const QString &innehaver);

// A transfer of rings from a run of the overview, as the transfer window gathers it.
struct Overforing {
    Ringserielinje run;
    QString start;     // the first ring to move, as typed
    QString antall;    // the count, as typed
    QString avsender;  // the overview's holder entry ("" for none): only the sender's rings move
    QString mottaker;  // the receiver's entry "name [code]"
};
// The centre may start below the run and move past its end, and to the sender.
Avvisning SjekkOverforing(const Overforing &o, bool sentralen);
QString OverforingSporsmal(const Overforing &o);
QString OverforingLoggtekst(const Overforing &o, int flyttet);
// Hands the rings to the receiver and logs it; returns the rows moved.
int Overfor(const Overforing &o);

}  // namespace tj

namespace tj {

// National ring ranges (table Ringer) loaded into the stock.
// The national series as the hidden list holds them: "EA [5]", the digits of the number part.
QStringList NasjonaleSerier();
// The digits of a national series (blanks around it ignored); 0 when the series has no entry.
int SifferISerie(const QString &serie);
// The stored form of number n of a series: the number alone for a numeric series, else zero-padded
// to the series' digits; "" for a series that is neither.
QString NasjonalRing(const QString &serie, qint64 n);
struct Ringimport {
    int lagtTil = 0;        // rows written
    int iBeholdningen = 0;  // rings the stock already held, left out
    int avvisteRader = 0;   // ranges of a series without digits, left out
};
// Every range of Ringer in one transaction, rings already in the stock (same institution and
// stored form) left out. `fremdrift` gets the count so far, the rings done and the rings in all ranges.
Ringimport
ImporterRingserier(const std::function<void(const Ringimport &hittil, qint64 gjort, qint64 totalt)> &fremdrift = {});

// The search for one ring of the stock.
// The scheme codes offered by the installation's scheme.
QStringList Sokeordninger();
// The translated answer for a ring as typed: not given, not found, or its holder and date.
QString SokRingnummer(const QString &ordning, const QString &ring);

// The centre's transfer of a range of one scheme (Norwegian in every language).
// The first refusal of the two rings as typed and the receiver's entry; "" when they pass.
QString SjekkSentralOverforing(const QString &forsteRing, const QString &sisteRing, const QString &mottaker);
// The stock rings of the scheme from the first to the last stored form.
int TellSentralOverforing(const QString &ordning, const QString &forsteRing, const QString &sisteRing);
// Hands them to the receiver's code with today's date; returns the rows moved.
int SentralOverfor(const QString &ordning, const QString &forsteRing, const QString &sisteRing,
                   const QString &mottaker);
// The receivers offered at load: "name  [code]" for each licence with a numeric code, by name.
QStringList SentraleMottakere();

}  // namespace tj
