#include "common/Globals.h"

#include <QDir>

namespace tj {

db::Connection cnProfil, cnRingdata, cnBasisdata, cnLocalities, cnStasjoner, cnSentraldata, cnLanguages;

QString AppPath;
QString AktivProfil;
QString Ordning = QStringLiteral("ZAN");
QString Spraak = QStringLiteral("NOR");
int16_t SqlServerModus = 0;
QString Versjon;
int16_t Avbrutt = 0;
QString ValgtVerdi;
int ValgtPostID = -1;
std::array<QString, 29> Alfabet;
QString Backupfil;
long PostIDTeller = 0;
QString NyReferanse;
QString Søketabell = QStringLiteral("RingingData");
int EpostSendt = 0;
bool BrevSendt = false;

db::Recordset rsMerkedata, rsUtvalg, rsRingserie, rsUtvalgMerkinger, rsUtvalgGjenfunn, rsFinnere, rsBrevMerking,
    rsRingbeholdning;
QString UtvalgSQL, RingbeholdningSQL;
int ValgtIndeks = 0;
int ValgtLokalitetID = 0;
bool NyKontroll = false;
QString FunnetArtskode;
int AktivStasjonslokalitet = 0;
QString AktivGruppe;
QString NyttRingnummer;

QString iProgrammappa(const QString &fileName) { return QDir(AppPath).filePath(fileName); }

}  // namespace tj
