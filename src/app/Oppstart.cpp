#include "app/Oppstart.h"

#include "app/ProgramFolder.h"
#include "common/Globals.h"
#include "common/Settings.h"

#include <QFile>

namespace tj::app {

void settOppstartsverdier()
{
    Versjon = QStringLiteral(TJ_VERSION);
    Ordning = settings::text(QLatin1String(settings::Ordning)).trimmed().toUpper();
    if (Ordning.isEmpty())
        Ordning = QStringLiteral("ZAN");
    // The foreign editions use English defaults.
    Spraak = (Ordning == QLatin1String("ZUK") || Ordning == QLatin1String("ZEK")) ? QStringLiteral("ENG")
                                                                                 : QStringLiteral("NOR");
}

void velgLagringsmate()
{
    SqlServerModus = QFile::exists(iProgrammappa(QStringLiteral("Ringdata.db"))) ? 0 : -1;
}

void apneForbindelser()
{
    const bool server = SqlServerModus != 0;
    cnProfil = apneDatabase(QStringLiteral("Profil"), QStringLiteral("cnProfil"), server);
    cnRingdata = apneDatabase(QStringLiteral("Ringdata"), QStringLiteral("cnRingdata"), server);
    cnBasisdata = apneDatabase(QStringLiteral("Basisdata"), QStringLiteral("cnBasisdata"), server);
    cnLocalities = apneDatabase(QStringLiteral("Localities"), QStringLiteral("cnLocalities"), server);
    cnStasjoner = apneDatabase(QStringLiteral("Stasjoner"), QStringLiteral("cnStasjoner"), server);
    // Without the language database every text stays Norwegian.
    if (server || QFile::exists(iProgrammappa(QStringLiteral("Languages.db"))))
        cnLanguages = apneDatabase(QStringLiteral("Languages"), QStringLiteral("cnLanguages"), server);
}

void apneSentraldata()
{
    if (cnSentraldata.isOpen())
        return;
    const bool server = SqlServerModus != 0;
    cnSentraldata = apneDatabase(QStringLiteral("Sentraldata"), QStringLiteral("cnSentraldata"), server);
}

void lukkForbindelser()
{
    for (db::Connection *cn : {&cnSentraldata, &cnLanguages, &cnStasjoner, &cnLocalities, &cnBasisdata, &cnRingdata,
                               &cnProfil})
        cn->Close();
}

QString servernavn()
{
    const db::ServerLogin l = serverLogin();
    return l.host + QLatin1Char(':') + QString::number(l.port);
}

}  // namespace tj::app
