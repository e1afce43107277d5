#pragma once
// Program-wide state that start-up sets and every window reads.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace tj {

// The shared connections, opened by start-up and left open; any code may replace cnRingdata.
extern db::Connection cnProfil, cnRingdata, cnBasisdata, cnLocalities, cnStasjoner, cnSentraldata, cnLanguages;

extern QString AppPath;       // the program folder
extern QString AktivProfil;   // "Enkeltmerker", "Gruppeleder", "Fuglestasjon" or "Sentralen"
extern QString Ordning;       // the installation's EURING scheme code
extern QString Spraak;        // "NOR" or "ENG"
extern int16_t SqlServerModus;  // 0 embedded files, -1 database server
extern QString Versjon;
extern int16_t Avbrutt;       // -1 cancelled, 0 accepted
extern QString ValgtVerdi;
extern int ValgtPostID;
extern std::array<QString, 29> Alfabet;
extern QString Backupfil;
extern long PostIDTeller;
extern QString NyReferanse;
extern QString Søketabell;
extern int EpostSendt;
extern bool BrevSendt;

// Carriers between windows; each is owned by the window that writes it.
extern db::Recordset rsMerkedata, rsUtvalg, rsRingserie, rsUtvalgMerkinger, rsUtvalgGjenfunn, rsFinnere,
    rsBrevMerking, rsRingbeholdning;
extern QString UtvalgSQL, RingbeholdningSQL;
extern int ValgtIndeks;
extern int ValgtLokalitetID;
extern bool NyKontroll;
extern QString FunnetArtskode;
extern int AktivStasjonslokalitet;
extern QString AktivGruppe;
extern QString NyttRingnummer;

// The profile kinds in the order of the main window's buttons.
inline const QStringList &Profiltyper()
{
    static const QStringList k{QStringLiteral("Enkeltmerker"), QStringLiteral("Gruppeleder"),
                               QStringLiteral("Fuglestasjon"), QStringLiteral("Sentralen")};
    return k;
}

// Path of a file in the program folder.
QString iProgrammappa(const QString &fileName);

}  // namespace tj
