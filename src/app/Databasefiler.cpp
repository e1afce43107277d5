/*
 * Backs up the SQLite databases of the program folder to a folder the user chooses, and imports
 * database files from a folder in their place. A backup finds its target with Backupmal(), checks
 * the free space and copies one file at a time into a new folder. An import finds files by name,
 * checks each read-only against the expected schema, copies them in beside the files in use, and
 * only then closes the connections and swaps by renaming. If copying, swapping or reopening
 * throws, the renames are undone. Both refuse to run unless SqlServerModus is 0.
 */
#include "app/Databasefiler.h"

#include "app/Oppstart.h"
#include "app/ProgramFolder.h"
#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oppgrader.h"
#include "common/Oversett.h"
#include "common/Vedlikehold.h"
#include "platform/db/Kopi.h"
#include "platform/db/Strom.h"
#include "platform/msg/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QStorageInfo>

namespace tj::app {

namespace {

QString backupPathFil() { return iProgrammappa(QStringLiteral("BackupPath.txt")); }

// Year first and fixed width, so names that end in the stamp sort by time.
QString tidsstempel() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")); }

// Returns an empty string when the database can be used, otherwise a message naming the first
// fault found. Query errors are left to SjekkDatabasefil(), which catches DbError.
QString sjekk(const db::Connection &cn, const QString &baseName)
{
    // SQLite answers with the single row "ok" for a sound file; otherwise the first row describes
    // a problem.
    if (cn.Scalar(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok"))
        return T(QStringLiteral("Databasen er skadet"));
    // SQLite ignores case in table names but the hash does not, so the lookup goes by upper case
    // and hands back the spelling in the file.
    QHash<QString, QString> tabeller;  // upper case, as stored
    for (db::Strom s(cn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")); s.next();)
        tabeller.insert(s.text(0).toUpper(), s.text(0));
    for (const auto &[tabell, kolonner] : Skjematabeller(baseName)) {
        const QString lagret = tabeller.value(tabell.toUpper());
        if (lagret.isEmpty()) {
            // A file from before an upgrade may lack what LeggesTilVedOppgradering() accepts;
            // ImporterDatabaser() runs the upgrade after the swap. The same holds for single
            // columns below.
            if (LeggesTilVedOppgradering(tabell))
                continue;
            return T(QStringLiteral("Tabellen mangler:")) + QLatin1Char(' ') + tabell;
        }
        QSet<QString> har;
        for (db::Strom s(cn, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {lagret}); s.next();)
            har.insert(s.text(0).toUpper());
        for (const QString &k : kolonner)
            if (!har.contains(k.toUpper()) && !LeggesTilVedOppgradering(tabell, k))
                return T(QStringLiteral("Kolonnen mangler:")) + QLatin1Char(' ') + tabell + QLatin1Char('.') + k;
    }
    // A reference file without species or places would leave every form without its lists.
    if (baseName == QLatin1String("Basisdata"))
        for (const QString tabell : {QStringLiteral("species"), QStringLiteral("place")})
            if (cn.Scalar(QStringLiteral("SELECT count(*) FROM ") + tabell).toLongLong() == 0)
                return T(QStringLiteral("Tabellen er tom:")) + QLatin1Char(' ') + tabell;
    return {};
}

}  // namespace

// Moves a database together with its SQLite side files. False means the main file was not moved;
// the result does not cover the logs.
bool FlyttDatabasefil(const QString &fra, const QString &til)
{
    // The file first: when it stays, its logs stay with it.
    if (!QFile::exists(fra))
        return false;
    // QFile::rename() does not overwrite, so the target has to go first. The test above comes
    // before this, so a missing source does not cost the target its file.
    QFile::remove(til);
    if (!QFile::rename(fra, til))
        return false;
    // A log left over at the target is removed even when the source has none, since SQLite would
    // otherwise pair it with the wrong database.
    for (const char *logg : {"-wal", "-shm", "-journal"}) {
        QFile::remove(til + QLatin1String(logg));
        if (QFile::exists(fra + QLatin1String(logg)))
            QFile::rename(fra + QLatin1String(logg), til + QLatin1String(logg));
    }
    return true;
}

void FjernLeselogger(const QString &fil)
{
    QFile::remove(fil + QStringLiteral("-shm"));
    // A -wal with content can hold committed changes that are not yet in the main file, so only an
    // empty one is removed. A missing file also has size 0, and removing it does nothing.
    if (QFileInfo(fil + QStringLiteral("-wal")).size() == 0)
        QFile::remove(fil + QStringLiteral("-wal"));
}

// Opens the file read-only and returns an empty string if it passes, otherwise the reason to show
// the user.
QString SjekkDatabasefil(const QString &fil, const QString &baseName)
{
    // SQLite accepts a file of zero bytes as an empty database, so that case is turned away before
    // opening.
    if (!QFileInfo(fil).isFile() || QFileInfo(fil).size() == 0)
        return T(QStringLiteral("Filen kan ikke åpnes som database"));
    // Logs already there may belong to a connection of another program.
    const bool logger = QFile::exists(fil + QStringLiteral("-wal")) || QFile::exists(fil + QStringLiteral("-shm"));
    // Reading a database in WAL mode can create side files. The guard is declared before cn, so on
    // every return it runs after the connection is gone.
    const auto utenLogger = qScopeGuard([&] {
        if (!logger)
            FjernLeselogger(fil);
    });
    // Gives each check a connection name of its own: tj_sjekk_1, tj_sjekk_2 and so on.
    static int teller = 0;
    db::Connection cn;
    try {
        cn = db::Connection::openSqliteReadOnly(fil, QStringLiteral("tj_sjekk_%1").arg(++teller));
    } catch (const db::DbError &) {
        return T(QStringLiteral("Filen kan ikke åpnes som database"));
    }
    QString svar;
    try {
        svar = sjekk(cn, baseName);
    } catch (const db::DbError &) {
        svar = T(QStringLiteral("Databasen er skadet"));
    }
    cn.Close();
    return svar;
}

QString LagretBackupmal() { return LesFørsteLinje(backupPathFil()).trimmed(); }

// Uses the stored folder while it still exists; otherwise asks, passing the old path along, and
// stores the answer. Empty means that nothing was chosen or that there was no velgMappe to ask
// with.
QString Backupmal(const VelgMappe &velgMappe)
{
    QString mal = LagretBackupmal();
    if (!mal.isEmpty() && QFileInfo(mal).isDir())
        return mal;
    mal = velgMappe ? velgMappe(T(QStringLiteral("Velg mappen der sikkerhetskopiene skal lagres")), mal) : QString();
    if (mal.isEmpty())
        return {};
    SkrivLinjeTilFil(backupPathFil(), QDir::toNativeSeparators(mal));
    return mal;
}

Utfall TaBackup(const VelgMappe &velgMappe, const std::function<bool(qint64, qint64)> &fremdrift)
{
    if (SqlServerModus != 0)
        return Utfall::ferdig(
            T(QStringLiteral("Databasene ligger på databaseserveren. Der gjelder serverens egen sikkerhetskopi.")));
    // Declared outside the try so that the catch can remove a half-written backup. It stays empty
    // until a folder name has been picked.
    QString mappe;
    try {
        const QString mal = Backupmal(velgMappe);
        if (mal.isEmpty())
            return Utfall::stoppet();
        QList<std::pair<QString, QString>> filer;
        qint64 trengs = 0;
        for (const QString &navn : Databasenavn()) {
            const QString fil = iProgrammappa(navn + QStringLiteral(".db"));
            if (!QFile::exists(fil))
                continue;
            filer << std::pair{navn, fil};
            // Changes still in the -wal belong to the database too, so its size is counted. A
            // missing -wal adds 0.
            trengs += QFileInfo(fil).size() + QFileInfo(fil + QStringLiteral("-wal")).size();
        }
        const QStorageInfo disk(mal);
        if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < trengs)
            return Utfall::mislykket(T(QStringLiteral("Det er ikke nok ledig plass til sikkerhetskopien i")) +
                                     QLatin1Char(' ') + QDir::toNativeSeparators(mal) + QLatin1Char('.'));
        // Two backups in one second get folders of their own.
        const QString navn = QDir(mal).filePath(QStringLiteral("Tjeldbok_") + tidsstempel());
        mappe = navn;
        // If the name is taken, _2 is tried, then _3, until one is free.
        for (int i = 2; QFileInfo::exists(mappe); ++i)
            mappe = navn + QLatin1Char('_') + QString::number(i);
        if (!LagEgenMappe(mappe))
            throw Feil(75, QStringLiteral("Kan ikke lage mappen ") + mappe);
        for (int i = 0; i < filer.size(); ++i) {
            const QString til = QDir(mappe).filePath(filer.at(i).first + QStringLiteral(".db"));
            // Each file counts as 1000 steps whatever its size. With three files, the second one
            // half copied gives 1 * 1000 + 500 = 1500 of 3000. A total of 0 counts as no progress,
            // which avoids dividing by zero.
            const bool ferdig = db::kopierSqlite(filer.at(i).second, til, [&](qint64 f, qint64 t) {
                return !fremdrift || fremdrift(i * 1000 + (t > 0 ? f * 1000 / t : 0), filer.size() * 1000);
            });
            if (!ferdig) {
                QDir(mappe).removeRecursively();
                return Utfall::stoppet();
            }
            // The copies hold ringers' names and addresses as the files do.
            QFile::setPermissions(til, BareEier);
        }
        SkrivTilLoggfil(QStringLiteral("Sikkerhetskopi av databasene lagret i ") + QDir::toNativeSeparators(mappe));
        return Utfall::ferdig(T(QStringLiteral("Sikkerhetskopien er lagret i")) + QLatin1Char(' ') +
                                  QDir::toNativeSeparators(mappe),
                              mappe);
    } catch (...) {
        if (!mappe.isEmpty())
            QDir(mappe).removeRecursively();
        throw;
    }
}

// Pairs each known database name with its file in the folder, in the order of Databasenavn(). Case
// is ignored, and the first match wins where two names differ only in case.
QList<std::pair<QString, QString>> Databasefiler(const QString &mappe)
{
    QList<std::pair<QString, QString>> ut;
    const QStringList filer = QDir(mappe).entryList(QDir::Files);
    for (const QString &navn : Databasenavn())
        for (const QString &f : filer)
            if (f.compare(navn + QStringLiteral(".db"), Qt::CaseInsensitive) == 0) {
                ut << std::pair{navn, QDir(mappe).filePath(f)};
                break;
            }
    return ut;
}

Utfall ImporterDatabaser(const QString &mappe, const std::function<bool(const QString &sporsmal)> &bekreft)
{
    // Nothing wrong, only nothing to do: told as information.
    if (SqlServerModus != 0)
        return Utfall::stoppet(T(QStringLiteral("Databasene ligger på databaseserveren. Import av databasefiler "
                                                "gjelder bare databaser i programmappa.")));
    const QList<std::pair<QString, QString>> filer = Databasefiler(mappe);
    if (filer.isEmpty())
        return Utfall::mislykket(T(QStringLiteral("Fant ingen databaser i mappen")) + QLatin1Char(' ') +
                                 QDir::toNativeSeparators(mappe));
    // Faults are gathered from all the files before giving up, so the user sees them together; a
    // single one stops the whole import.
    QStringList feil, navn;
    for (const auto &[base, fil] : filer) {
        navn << base;
        // A file of the program folder itself would be replaced by itself.
        if (QFileInfo(fil).canonicalFilePath() ==
            QFileInfo(iProgrammappa(base + QStringLiteral(".db"))).canonicalFilePath()) {
            feil << QFileInfo(fil).fileName() + QStringLiteral(": ") + T(QStringLiteral("Filen ligger i programmappa"));
            continue;
        }
        const QString grunn = SjekkDatabasefil(fil, base);
        if (!grunn.isEmpty())
            feil << QFileInfo(fil).fileName() + QStringLiteral(": ") + grunn;
    }
    if (!feil.isEmpty())
        return Utfall::mislykket(T(QStringLiteral("Databasene ble ikke importert:")) + QLatin1Char('\n') +
                                 feil.join(QLatin1Char('\n')));
    // The copies come in beside the files in use: the program folder needs room for them all.
    qint64 trengs = 0;
    for (const auto &[base, fil] : filer)
        trengs += QFileInfo(fil).size() + QFileInfo(fil + QStringLiteral("-wal")).size();
    const QStorageInfo disk(AppPath);
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < trengs)
        return Utfall::mislykket(T(QStringLiteral("Det er ikke nok ledig plass i programmappa")) + QLatin1Char(' ') +
                                 QDir::toNativeSeparators(AppPath) + QLatin1Char('.'));
    // The last way out before files are written. Without a bekreft to ask, the answer counts as
    // no.
    if (!bekreft || !bekreft(T(QStringLiteral("Databasene i programmappa blir erstattet av de importerte, og de gamle "
                                              "filene blir liggende ved siden av. Vil du importere")) +
                             QLatin1Char(' ') + navn.join(QStringLiteral(", ")) + QLatin1Char('?')))
        return Utfall::stoppet();

    // Read before the connections are closed, so that Sentraldata is opened again only if it was
    // open when the import began.
    const bool sentraldata = cnSentraldata.isOpen();
    const QString stempel = tidsstempel();
    // An empty second part means there was no program file before, so undoing leaves none behind.
    QList<std::pair<QString, QString>> flyttet;  // program file, its kept copy
    try {
        // The new files are copied in beside first, so a failing copy leaves every old file in use.
        for (const auto &[base, fil] : filer) {
            const QString ny = iProgrammappa(base + QStringLiteral(".db.ny"));
            try {
                db::kopierSqlite(fil, ny);
            } catch (const std::exception &e) {
                // The backup was read; it is the program folder that took no more.
                throw Feil(Feilnummer(e), T(QStringLiteral("Databasene kunne ikke kopieres inn i programmappa")) +
                                              QLatin1Char(' ') + QDir::toNativeSeparators(AppPath) +
                                              QStringLiteral(" - ") + Feilbeskrivelse(e));
            }
            QFile::setPermissions(ny, BareEier);
        }
        // The connections must be closed before the renames, since Windows refuses to rename a
        // file that is held open.
        lukkForbindelser();
        for (const auto &[base, fil] : filer) {
            const QString program = iProgrammappa(base + QStringLiteral(".db"));
            const QString gammel = program + QLatin1Char('.') + stempel + QStringLiteral(".bak");
            if (QFile::exists(program)) {
                if (!FlyttDatabasefil(program, gammel))
                    throw Feil(75, QStringLiteral("Kan ikke flytte ") + program);
                // Noted only after the move has succeeded, because undoing deletes the program
                // file of every entry. Noted earlier, a failed move would cost the original.
                flyttet << std::pair{program, gammel};
            } else {
                flyttet << std::pair{program, QString()};
            }
            if (!QFile::rename(program + QStringLiteral(".ny"), program))
                throw Feil(75, QStringLiteral("Kan ikke flytte inn ") + program);
        }
        apneForbindelser();
        if (sentraldata)
            apneSentraldata();
    } catch (...) {
        // Back to the files as they were.
        lukkForbindelser();
        // If the second of three files fails to come in, the first two are listed here and
        // restored; the third was never touched.
        for (const auto &[program, gammel] : flyttet) {
            QFile::remove(program);
            if (!gammel.isEmpty())
                FlyttDatabasefil(gammel, program);
        }
        for (const auto &[base, fil] : filer)
            QFile::remove(iProgrammappa(base + QStringLiteral(".db.ny")));
        // Has a try of its own so that a failure to reopen is logged and the throw below still
        // passes on the first error.
        try {
            apneForbindelser();
            if (sentraldata)
                apneSentraldata();
        } catch (const std::exception &e2) {
            SkrivTilLoggfil(QStringLiteral("Databasene ble ikke åpnet igjen etter en mislykket import: ") +
                            Feilbeskrivelse(e2));
        }
        throw;
    }
    // The files are in; a failing upgrade of them is what the window tells.
    Utfall oppgradert = OppgraderDatabaser();
    // Runs even if the upgrade before it failed, but its outcome counts only when that one
    // succeeded, so the first failure is the one reported. The new files stay in place either way.
    const Utfall rettet = RettOgOppgraderDatabaser();
    if (oppgradert)
        oppgradert = rettet;
    SkrivTilLoggfil(QStringLiteral("Databaser importert fra ") + QDir::toNativeSeparators(mappe));
    return oppgradert ? Utfall::ferdig(T(QStringLiteral("Databasene er importert."))) : oppgradert;
}

}  // namespace tj::app
