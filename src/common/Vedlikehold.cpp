#include "common/Vedlikehold.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <filesystem>

namespace tj {

Utfall RettOgOppgraderDatabaser()
{
    int steg = 10;
    try {
        // Outside the centre's profile the picture links of the station database are widened to
        // 250 characters (Link char(250)). Link is a TEXT column on both backends and holds any
        // length already, so there is nothing to alter.
        steg = 20;
        // The species table carries a wrong ring size for this one species.
        cnBasisdata.Execute(QStringLiteral("Update species set MusRingSize = ? where ID = ?"),
                            {QStringLiteral("8"), 859});
    } catch (const std::exception &e) {
        return Standardfeil(e, steg);
    }
    return {};
}

Utfall KomprimerDatabase(const db::Connection &cn)
{
    // The server keeps and compacts its own files.
    if (cn.isServer())
        return {};
    int steg = 10;
    try {
        cn.Execute(QStringLiteral("VACUUM"));
        steg = 20;
        // In WAL mode the compacted pages sit in the log until a checkpoint writes them back and
        // the file shrinks.
        cn.Scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        return {};
    } catch (const std::exception &e) {
        return Standardfeil(e, steg);
    }
}

Utfall KomprimerDatabaseTil(const QString &fil, const QString &mal)
{
    static int teller = 0;
    const QString navn = QStringLiteral("tj_komprimer_%1").arg(++teller);
    const QString ny = mal + QStringLiteral(".ny");
    int steg = 10;
    Utfall utfall;
    try {
        const QFileInfo kilde(fil);
        if (!kilde.isFile())
            throw Feil(53, QStringLiteral("Finner ikke filen ") + fil);
        const QFileInfo malfil(mal);
        if (malfil.exists() && malfil.canonicalFilePath() == kilde.canonicalFilePath())
            throw Feil(75, QStringLiteral("Kan ikke kopiere filen til seg selv: ") + fil);
        steg = 20;
        // The copy needs at most the size of the file and its log.
        const QStorageInfo disk(malfil.absolutePath());
        const qint64 trengs = kilde.size() + QFileInfo(fil + QStringLiteral("-wal")).size();
        if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < trengs)
            throw Feil(61, QStringLiteral("Disken er full"));
        steg = 30;
        QFile::remove(ny);
        {
            // A connection of its own, without the journal setting of the program's connections,
            // so the source file stays as it is.
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), navn);
            d.setDatabaseName(fil);
            d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            if (!d.open())
                throw db::DbError(3044, d.lastError().text() + QStringLiteral(" (") + fil + QStringLiteral(")"));
            QSqlQuery q(d);
            if (!q.prepare(QStringLiteral("VACUUM INTO ?")))
                throw db::DbError(3146, q.lastError().text());
            q.addBindValue(ny);
            if (!q.exec())
                throw db::DbError(3146, q.lastError().databaseText().isEmpty() ? q.lastError().text()
                                                                               : q.lastError().databaseText());
            q.finish();
            d.close();
        }
        steg = 40;
        // The copy holds ringers' names and addresses as the original does: the owner's alone.
        QFile::setPermissions(ny, BareEier);
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(ny.toStdU16String()), std::filesystem::path(mal.toStdU16String()),
                                ec);
        if (ec)
            throw Feil(75,
                       QString::fromLocal8Bit(ec.message().c_str()) + QStringLiteral(" (") + mal + QStringLiteral(")"));
    } catch (const std::exception &e) {
        QFile::remove(ny);
        utfall = Standardfeil(e, steg);
    }
    if (QSqlDatabase::contains(navn))
        QSqlDatabase::removeDatabase(navn);
    return utfall;
}

}  // namespace tj
