#pragma once
// The station's records over the record core of the entry forms: the station's fixed values, its
// validator, the checks of "Lagre data", its layer over the writer, the running backup file and
// the ring each species is offered next (SisteRingnummer).
#include "common/Ringnummer.h"
#include "common/Sporsmal.h"
#include "entry/Registrering.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tj {

// The values the station form never shows, as a new station row gets them: "A0", "N", "8", the
// circumstances "99" for a lost ring and "20" otherwise, and so on.
void SettStasjonsverdier(Registrering &r);
// NORCircum of a new station row.
QString StasjonensRapportomstendighet();
// What an edit of a stored row writes from the station form: the columns the form shows.
const QStringList &Stasjonskolonner();

// What the validator needs beyond the record.
struct Stasjonsgrunnlag {
    bool nyMerking = false;     // a new ringing is open
    bool redigerer = false;     // a stored record is being edited
    bool forsteValg = true;     // every code list shows its first entry (a lost ring needs it)
    bool fargemerket = false;   // the other marks ask for a colour code
    int stasjonslokalitet = 0;  // the active station locality
    QDate idag = QDate::currentDate();
    QChar skilletegn = QLatin1Char('.');
};
// Every problem of the record, one line each, in the order of the station's rules.
QStringList Stasjonsfeil(const Registrering &r, const Stasjonsgrunnlag &g);
// Whether a catch place of the station has an open period ("-" needs none).
bool ErFangstplassenApen(int stasjon, const QString &plass);

// The checks of "Lagre data" on the ring's rows (`poster`, read from the first).
// A ringing whose ring was already found before its date.
bool HarFunnForMerkedato(const Registrering &r, db::Recordset &poster);
// A row of the ring with another species (compared in the first four digits).
bool HarAndreArter(const Registrering &r, db::Recordset &poster);
// The shape a replacement ring of the national schemes must have ("ZAN JA12345").
bool ErGyldigNyRing(const QString &ringtekst);

// The running backup file: the program folder's TJ_Backup.TBE until another one is chosen.
QString Backupfil();
// Takes `fil` when it is an absolute path; false (nothing changed) otherwise.
bool VelgBackupfil(const QString &fil);
// The backup line of a TBE line: its first 45 fields, the seconds of the coordinates "00" and the
// figures "-1", as the row stood before its follow-up.
QString Backuplinje(const QString &tbeLinje);
// Appends the line (Windows-1252, CR LF) to the file; the error text when it cannot.
std::optional<QString> SkrivBackuplinje(const QString &fil, const QString &linje);

// The ring proposed for a species from SisteRingnummer and the stock.
struct Ringforslag {
    enum Hva {
        Forslag,     // `ring` is the proposal
        VelgForArt,  // let the user choose among the species' series
        Ingen,       // no row for the species: ForeslåRingForArtStasjon decides
    } hva = Ingen;
    tj::Ring ring;
};
Ringforslag SisteRingForArt(const QString &artskode);

// The rows of a control's ring, its ringing first (by metal-ring code, then date).
db::Recordset LesKontrollringensPoster(const Ring &ring);
// After a new ringing with `brukt`: the species' row moves on to the stock's next ring of the
// series ("" at its end), and so does every species whose proposal was the ring used. The next
// ring; nothing at the end of the series.
std::optional<Ring> OppdaterSisteRingnummer(const QString &artskode, const Ring &brukt);
// The same after a batch on the rings `brukte` (in order, at least one): the species moves on past
// the last, and so does every species whose proposal was any of them.
std::optional<Ring> OppdaterSisteRingnummer(const QString &artskode, const QList<Ring> &brukte);

// One save of the station form.
struct Stasjonslagring {
    Lagringsart art = Lagringsart::NyMerking;  // NyMerking, NyKontroll or Endring
    qint64 id = -1;                            // the row edited
    QString gruppe;                            // AktivGruppe, the code of a new row's NOID
    Ring nyRing;                               // a replacement ring from the stock; empty for none
    bool parkert = false;                      // the bird came back from a parked-bird button
    int antall = 1;                            // a new ringing: identical birds on consecutive rings
    bool backup = true;                        // the backup file is switched on
    QString backupfil;
    QDateTime naa = QDateTime::currentDateTime();
};
struct Stasjonsresultat {
    Lagringsresultat lagret;  // skrevet false: refused (notice shown) or failed (utfall)
    QString backupfeil;       // the backup line could not be written: the text to tell
    bool serieSlutt = false;  // the species' series is used up
    Ring siste;               // once written: the last ring of a new ringing (a batch's last)
};
// Refuses a ringing code in a control and a duplicate (the notice through `spor`), else writes
// the row through the record core and then the backup line and the species' next ring. A batch
// runs on from the first ring as long as the stock holds the next one (fewer birds then, the stop
// told by the record core); its rows and rings are one save, refused whole when one of its rings
// is ringed. `serieSlutt` when the species' series has no next ring.
Stasjonsresultat LagreStasjonsregistrering(const Registrering &r, const Stasjonslagring &l, const Sporsmal &spor = {});

}  // namespace tj
