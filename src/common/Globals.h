#pragma once
// Program-wide state that start-up sets and every window reads.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace tj {

// The shared connections, opened by start-up and left open; any code may replace cnRingdata.
extern db::Connection cnProfil, cnRingdata, cnBasisdata, cnLocalities, cnStasjoner, cnSentraldata, cnLanguages;

// The profile kinds, in the order of the main window's buttons.
enum class Profil { Ingen, Enkeltmerker, Gruppeleder, Fuglestasjon, Sentralen };
const QList<Profil> &Profiltyper();
// The stored and shown name ("Enkeltmerker" ...); "" for Ingen. The names stay Norwegian.
QString Profilnavn(Profil p);
// The kind of a stored name (exact); Ingen for any other text.
Profil ProfilFraNavn(const QString &navn);

extern QString AppPath;  // the program folder
extern Profil AktivProfil;
extern QString Ordning;         // the installation's EURING scheme code
extern QString Spraak;          // "NOR" or "ENG"
extern int16_t SqlServerModus;  // 0 embedded files, -1 database server
extern QString Versjon;

inline bool erSentralen() { return AktivProfil == Profil::Sentralen; }
inline bool erEnkeltmerker() { return AktivProfil == Profil::Enkeltmerker; }
// The national edition: every scheme but the two that run their own centre tools (ZUK, ZEK).
inline bool erNasjonalUtgave() { return Ordning != QLatin1String("ZUK") && Ordning != QLatin1String("ZEK"); }

// Carriers that the design's procedures set for a later reader.
extern int16_t Avbrutt;  // -1 cancelled, 0 accepted
extern QString ValgtVerdi;
extern db::Recordset rsMerkedata, rsRingserie;
// Left by the ring look-up: the species of a ringing taken from the national ring table, -1 for
// a new control and 0 for a new recovery, -1 when it was left without a choice, and the table
// of the archive search ("Arkiv" or "RingingData").
extern QString FunnetArtskode;
extern int16_t NyKontroll;
extern qint64 ValgtPostID;
extern QString Søketabell;
// The counter of the record keys (LagPostID); 0 at start and whenever an entry form opens.
extern long PostIDTeller;
// The active station locality (the ID of its Profil row in Stasjoner, the key of its catch
// places) and its group's licence code ("" for none).
extern int AktivStasjonslokalitet;
extern QString AktivGruppe;

// Every global back to its value before start-up (connections closed); tests call it between cases.
void NullstillGlobaler();

// Path of a file in the program folder.
QString iProgrammappa(const QString &fileName);

}  // namespace tj
