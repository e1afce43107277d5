#pragma once
// Another client holding the write lock of a table for a while, as a second program on the same
// folder or server does: a thread with its own connection writes a row in a transaction it keeps
// open, then commits.
#include "app/ProgramFolder.h"
#include "platform/db/Connection.h"

#include <QSemaphore>
#include <QString>
#include <QThread>
#include <memory>

namespace tj::test {

class Skrivelaas {
public:
    // Returns once the lock is held (or taking it failed: `feil()`).
    Skrivelaas(const db::Connection &cn, const QString &tabell, const QString &innsetting, int millisekunder)
    {
        const bool server = cn.isServer();
        const QString database = cn.databaseName();
        const db::ServerLogin login = server ? app::serverLogin() : db::ServerLogin{};
        m_trad.reset(QThread::create([=, this] {
            try {
                db::Connection c = server ? db::Connection::openPostgres(login, database, QStringLiteral("tj_laas"))
                                          : db::Connection::openSqlite(database, QStringLiteral("tj_laas"));
                c.BeginTrans();
                if (server)
                    c.Execute(QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(tabell));
                c.Execute(innsetting);
                m_tatt.release();
                QThread::msleep(millisekunder);
                c.CommitTrans();
                c.Close();
            } catch (const db::DbError &e) {
                m_feil = e.description();
                m_tatt.release();
            }
        }));
        m_trad->start();
        m_tatt.acquire();
    }
    ~Skrivelaas() { m_trad->wait(); }
    Skrivelaas(const Skrivelaas &) = delete;
    Skrivelaas &operator=(const Skrivelaas &) = delete;

    // Waits for the commit; what failed in the other client ("" for nothing).
    QString feil()
    {
        m_trad->wait();
        return m_feil;
    }

private:
    QSemaphore m_tatt;
    QString m_feil;
    std::unique_ptr<QThread> m_trad;
};

}  // namespace tj::test
