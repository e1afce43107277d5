/*
 * Copies one SQLite database into a new file through the backup interface, in steps, so that
 * progress can be reported and the copy stopped between them. Both connections live in an inner
 * block, so they are closed before an unfinished target file is removed.
 */
#include "platform/db/Kopi.h"

#include "platform/db/Connection.h"

#include <QFile>
#include <sqlite3.h>

namespace tj::db {

namespace {

struct Lukk {
    void operator()(sqlite3 *d) const { sqlite3_close(d); }
};
using Handle = std::unique_ptr<sqlite3, Lukk>;

Handle apne(const QString &fil, int flagg)
{
    sqlite3 *d = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(fil).constData(), &d, flagg, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is owned before rc is tested
    // and gets closed on the throw as well.
    Handle h(d);
    if (rc != SQLITE_OK)
        throw DbError(3044, QString::fromUtf8(d ? sqlite3_errmsg(d) : sqlite3_errstr(rc)) + QStringLiteral(" (") + fil +
                                QLatin1Char(')'));
    sqlite3_busy_timeout(d, 5000);
    return h;
}

}  // namespace

bool kopierSqlite(const QString &kilde, const QString &mal, const std::function<bool(qint64, qint64)> &fremdrift)
{
    bool ferdig = false;
    {
        Handle fra = apne(kilde, SQLITE_OPEN_READONLY);
        QFile::remove(mal);
        Handle til = apne(mal, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3_backup *b = sqlite3_backup_init(til.get(), "main", fra.get(), "main");
        if (!b)
            throw DbError(3146, QString::fromUtf8(sqlite3_errmsg(til.get())));
        int rc = SQLITE_OK;
        bool stoppet = false;
        // A busy or locked database is retried without limit, with a 50 ms pause; only `fremdrift`
        // can end such a wait.
        while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            rc = sqlite3_backup_step(b, 256);
            if (fremdrift && rc != SQLITE_DONE &&
                !fremdrift(sqlite3_backup_pagecount(b) - sqlite3_backup_remaining(b), sqlite3_backup_pagecount(b))) {
                stoppet = true;
                break;
            }
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                sqlite3_sleep(50);
        }
        sqlite3_backup_finish(b);
        if (!stoppet && rc != SQLITE_DONE) {
            const QString feil = QString::fromUtf8(sqlite3_errstr(rc));
            // The target is closed first, as Windows does not remove an open file.
            til.reset();
            QFile::remove(mal);
            throw DbError(3146, feil + QStringLiteral(" (") + kilde + QLatin1Char(')'));
        }
        ferdig = !stoppet;
        if (ferdig && fremdrift)
            fremdrift(1, 1);
    }
    if (!ferdig)
        QFile::remove(mal);
    return ferdig;
}

}  // namespace tj::db
