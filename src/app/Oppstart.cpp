#include "app/Oppstart.h"

#include "app/ProgramFolder.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tj::app {

namespace {

// The databases every start opens; on a new server they are made together.
const QStringList &oppstartsdatabaser()
{
    static const QStringList navn{QStringLiteral("Profil"),    QStringLiteral("Ringdata"),
                                  QStringLiteral("Basisdata"), QStringLiteral("Localities"),
                                  QStringLiteral("Stasjoner"), QStringLiteral("Languages")};
    return navn;
}

// A start-up database, or the reason it cannot be used.
db::Connection apne(const QString &baseName, const QString &connectionName, bool server)
{
    const QString file = iProgrammappa(baseName + QStringLiteral(".db"));
    try {
        // SQLite would take an empty file for a new database and write to it.
        if (!server && QFileInfo::exists(file) && QFileInfo(file).size() == 0)
            throw db::DbError(3343, QStringLiteral("Filen er tom"));
        db::Connection cn = apneDatabase(baseName, connectionName, server, oppstartsdatabaser());
        // Reading the table list reads the file's header and schema: a damaged file fails here
        // rather than in the first window.
        if (!server &&
            cn.Scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")).toInt() == 0) {
            cn.Close();
            throw db::DbError(3343, QStringLiteral("Filen har ingen tabeller"));
        }
        return cn;
    } catch (const std::exception &e) {
        QString arsak = Feilbeskrivelse(e);
        if (!server) {
            arsak.remove(QStringLiteral(" (") + file + QLatin1Char(')'));
            throw Tilkoblingsfeil(Feilnummer(e), T(QStringLiteral("Kan ikke åpne databasen")) + QLatin1Char(' ') +
                                                     QDir::toNativeSeparators(file) + QStringLiteral(" - ") + arsak);
        }
        const QString database = settings::serverDatabase(baseName);
        // 3704: the server could not be reached or refused the login (Connection::openPostgres).
        const QString hva = Feilnummer(e) == 3704
                                ? T(QStringLiteral("Får ikke kontakt med databaseserveren")) + QLatin1Char(' ') +
                                      servernavn() + QStringLiteral(" (") + database + QLatin1Char(')')
                                : T(QStringLiteral("Kan ikke åpne databasen")) + QLatin1Char(' ') + database +
                                      QStringLiteral(" (") + servernavn() + QLatin1Char(')');
        throw Tilkoblingsfeil(Feilnummer(e), hva + QStringLiteral(" - ") + arsak);
    }
}

}  // namespace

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

void velgLagringsmate() { SqlServerModus = QFile::exists(iProgrammappa(QStringLiteral("Ringdata.db"))) ? 0 : -1; }

void apneForbindelser()
{
    const bool server = SqlServerModus != 0;
    try {
        cnProfil = apne(QStringLiteral("Profil"), QStringLiteral("cnProfil"), server);
        cnRingdata = apne(QStringLiteral("Ringdata"), QStringLiteral("cnRingdata"), server);
        cnLocalities = apne(QStringLiteral("Localities"), QStringLiteral("cnLocalities"), server);
        cnStasjoner = apne(QStringLiteral("Stasjoner"), QStringLiteral("cnStasjoner"), server);
        // Without the language database every text stays Norwegian.
        if (server || QFile::exists(iProgrammappa(QStringLiteral("Languages.db"))))
            cnLanguages = apne(QStringLiteral("Languages"), QStringLiteral("cnLanguages"), server);
        // Last: on a new server it has the most to fill, and the others open meanwhile.
        cnBasisdata = apne(QStringLiteral("Basisdata"), QStringLiteral("cnBasisdata"), server);
    } catch (...) {
        // Part of the databases is no start: nothing is left open for the windows to use.
        ventPaServerdatabaser();
        lukkForbindelser();
        throw;
    }
}

void apneSentraldata()
{
    if (cnSentraldata.isOpen())
        return;
    const bool server = SqlServerModus != 0;
    cnSentraldata = apne(QStringLiteral("Sentraldata"), QStringLiteral("cnSentraldata"), server);
}

void lukkForbindelser()
{
    for (db::Connection *cn :
         {&cnSentraldata, &cnLanguages, &cnStasjoner, &cnLocalities, &cnBasisdata, &cnRingdata, &cnProfil})
        cn->Close();
}

void avsluttForbindelser()
{
    for (db::Connection *cn :
         {&cnSentraldata, &cnLanguages, &cnStasjoner, &cnLocalities, &cnBasisdata, &cnRingdata, &cnProfil}) {
        if (cn->isOpen() && !cn->isServer()) {
            try {
                // The first column is 1 when a reader kept the checkpoint from finishing.
                if (cn->Scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).toInt() != 0)
                    SkrivTilLoggfil(QStringLiteral("Databasen ble ikke skrevet helt til fila: ") + cn->name());
            } catch (const std::exception &e) {
                SkrivTilLoggfil(QStringLiteral("Databasen ble ikke skrevet helt til fila: ") + Feilbeskrivelse(e));
            }
        }
        cn->Close();
    }
}

QString servernavn()
{
    const db::ServerLogin l = serverLogin();
    return l.host + QLatin1Char(':') + QString::number(l.port);
}

}  // namespace tj::app
