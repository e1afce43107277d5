/*
 * Defines the program-wide state with its start values and maps profile kinds to their stored
 * names and back. The code-text look-ups read cnBasisdata, cnProfil and Spraak from here.
 * NullstillGlobaler writes the start values out a second time, so a new global, or a changed start
 * value, has to be entered in both places.
 */
#include "common/Globals.h"

#include "common/Utvalg.h"

#include <QDir>

namespace tj {

db::Connection cnProfil, cnRingdata, cnBasisdata, cnLocalities, cnStasjoner, cnSentraldata, cnLanguages;

QString AppPath;
Profil AktivProfil = Profil::Ingen;
QString Ordning = QStringLiteral("ZAN");
QString Spraak = QStringLiteral("NOR");
int16_t SqlServerModus = 0;
QString Versjon;
int16_t Avbrutt = 0;
QString ValgtVerdi;
db::Recordset rsMerkedata, rsRingserie;
QString FunnetArtskode;
int16_t NyKontroll = 0;
qint64 ValgtPostID = 0;
QString Søketabell;
long PostIDTeller = 0;
int AktivStasjonslokalitet = 0;
QString AktivGruppe;

const QList<Profil> &Profiltyper()
{
    static const QList<Profil> k{Profil::Enkeltmerker, Profil::Gruppeleder, Profil::Fuglestasjon, Profil::Sentralen};
    return k;
}

QString Profilnavn(Profil p)
{
    switch (p) {
    case Profil::Enkeltmerker: return QStringLiteral("Enkeltmerker");
    case Profil::Gruppeleder: return QStringLiteral("Gruppeleder");
    case Profil::Fuglestasjon: return QStringLiteral("Fuglestasjon");
    case Profil::Sentralen: return QStringLiteral("Sentralen");
    case Profil::Ingen: break;
    }
    return {};
}

Profil ProfilFraNavn(const QString &navn)
{
    // Ingen is not in Profiltyper, so an empty text matches no name and reaches the final return.
    for (Profil p : Profiltyper())
        if (Profilnavn(p) == navn)
            return p;
    return Profil::Ingen;
}

void NullstillGlobaler()
{
    // The connection objects are closed in place, not replaced, so pointers and references to them
    // stay valid.
    for (db::Connection *cn :
         {&cnProfil, &cnRingdata, &cnBasisdata, &cnLocalities, &cnStasjoner, &cnSentraldata, &cnLanguages})
        cn->Close();
    AppPath.clear();
    AktivProfil = Profil::Ingen;
    Ordning = QStringLiteral("ZAN");
    Spraak = QStringLiteral("NOR");
    SqlServerModus = 0;
    Versjon.clear();
    Avbrutt = 0;
    ValgtVerdi.clear();
    rsMerkedata = db::Recordset();
    rsRingserie = db::Recordset();
    FunnetArtskode.clear();
    NyKontroll = 0;
    ValgtPostID = 0;
    Søketabell.clear();
    PostIDTeller = 0;
    NullstillUtvalg();
    AktivStasjonslokalitet = 0;
    AktivGruppe.clear();
}

// An absolute fileName comes back unchanged; while AppPath is empty the path is relative to the
// working directory.
QString iProgrammappa(const QString &fileName) { return QDir(AppPath).filePath(fileName); }

}  // namespace tj
