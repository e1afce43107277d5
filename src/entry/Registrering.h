#pragma once
// One RingingData row as an entry form gathers it, the rules it must pass before it is written,
// and the writer: the row built from the values, then the follow-up steps (reporting status, the
// ring stock, the figures of the ring's encounters, the notices and the log line). The windows
// gather the values and show the result; the station form shares the same writer.
#include "common/Postart.h"
#include "common/Ringnummer.h"
#include "common/Sporsmal.h"
#include "common/Utfall.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

// The number a text begins with, blanks in front passed over: "15" 15, "1." 1, "-5" -5, and 0
// for "--", "ab" or "".
double Tekstverdi(const QString &tekst);

// The values of one row: codes as the lists give them (KodeFraListetekst), the rest as shown.
struct Registrering {
    QString ordning;  // EUScheme
    QString ring;     // the ring as shown, without filler dots
    QString identMet, metall, andreMerker, art, manipulert, flyttet, fangstmetode, lokkemetode, kjonn, alder, status,
        kullstorrelse, ungealder, ungealderNoyaktighet, forhold, omstendigheter, omstendigheterAntatt;
    QString dato;  // as typed: DD, separator, MM, separator, YYYY
    QString datoNoyaktighet;
    QString tid;        // four characters
    QString lokalitet;  // the locality line (name, coordinates, accuracy, place code)
    QString biometri, kommentar;
    QString ringmerker, ringmerkerNavn, gruppe;  // licence codes and the ringer's name
    QString fargekode;                           // NOColorRing
    QString fangstplass;                         // NOCatchingsite; "" for none
    friend bool operator==(const Registrering &, const Registrering &) = default;
};

// What the validator needs beyond the values.
struct Sjekkgrunnlag {
    bool nyMerking = false;  // a new ringing is entered
    bool forsteValg = true;  // every list that a lost ring presets shows its first entry
    QDate idag = QDate::currentDate();
    QChar skilletegn = QLatin1Char('.');
};

// Every rule the record breaks, one translated line each, in the order the rules are tested.
QStringList Registreringsfeil(const Registrering &r, const Sjekkgrunnlag &g);

// The time tests of the validator on a four-character time text.
QStringList Tidsfeil(const QString &tid);
// The ringer and the empty codes, rules both forms' validators share.
QStringList Ringmerkerfeil(const Registrering &r);
QStringList Tomkodefeil(const Registrering &r);

// Whether the ring's rows hold this record already: the same scheme, metal-ring code, date, time
// and coordinates. Reads `poster` from its first row and leaves it at its end.
bool FinnesRegistreringen(const Registrering &r, db::Recordset &poster);

enum class Lagringsart { NyMerking, NyKontroll, NyttGjenfunn, Endring };

struct Lagring {
    Lagringsart art = Lagringsart::NyMerking;
    qint64 id = -1;                    // the row edited
    QString gruppekode;                // the code in a new row's NOID
    Ring nyRing;                       // a replacement ring; empty for none
    bool nyRingFraBeholdning = false;  // the replacement ring leaves the stock
    // An edited row whose ring the form replaced: the ring leaves the stock and the row's stored
    // ring goes back to it.
    bool byttRing = false;
    int antall = 1;  // a new ringing: the batch of identical ringings on consecutive rings
    // The centre's batch of rings from outside the stock: not stopped where the stock lacks a ring.
    bool utenforBeholdning = false;
    // The form's defaults for what a new row gets and the form does not show.
    QString rapportOmstendighet;  // NORCircum
    // The columns an edit writes, beside the status, a ring change and the figures; empty: every
    // column the general form shows. The others keep their stored values.
    QStringList kolonner;  // by name, as the field table gives them
    QDateTime naa = QDateTime::currentDateTime();
};

struct Lagringsresultat {
    bool skrevet = false;
    qint64 id = -1;
    Utfall utfall;         // feil: the batch refused, or the standard message of a failure
    QList<qint64> ider;    // once written: the keys of the rows written, a batch's in ring order
    db::Recordset poster;  // once written: the ring's rows by date, standing on the row written
};

// The date text of the form (DD?MM?YYYY) as the stored ISO date; "" when it is no date.
QString IsoDato(const QString &dato);

// Writes the row (a new one, or the row `l.id` changed), a new ringing's ring and a replacement
// ring out of the stock and the figures of the ring's encounters, in one transaction; then the
// notices and the log line. A batch writes its rows in the one transaction; it stops before the
// first of its further rings that the stock lacks (told as a notice), and refuses when one of its
// rings already has a ringing. An edited row that was reported asks through `spor` whether
// the change goes to the centre (without a caller: the default, yes), and the notices of the save
// are told through it. A failure comes back in `utfall` with the standard message, shown by no
// one here; before the commit it writes nothing.
Lagringsresultat LagreRegistrering(const Registrering &r, const Lagring &l, const Sporsmal &spor = {});

// The stored row as the writer took it (the ring without filler dots, the date as the form shows
// it, the locality line, the colour code trimmed); nothing when the row is gone.
std::optional<Registrering> LesRegistrering(qint64 id);

// The action of the log line of a save.
QString Loggtekst(Lagringsart art, const Registrering &r);

}  // namespace tj
