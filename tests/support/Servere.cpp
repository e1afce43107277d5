/*
 * Runs a Python script as a child process per server and learns its port from the line the script
 * prints. Each factory makes its temporary folder and then calls start(), because all but the
 * silent server hand that folder's path to the script. A port of 0 marks a server that never
 * reported one or has been stopped.
 */
#include "Servere.h"

#include "Fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace tj::test {

Testserver Testserver::ftp(const QString &bruker, const QString &passord, const QString &katalog, bool storStille)
{
    Testserver s;
    s.m_dir = std::make_unique<QTemporaryDir>();
    QDir(s.m_dir->path()).mkpath(katalog);
    QStringList args{QStringLiteral("ftp"), s.m_dir->path(), bruker, passord};
    if (storStille)
        args << QStringLiteral("stor-stille");
    s.start(args);
    return s;
}

Testserver Testserver::smtp(const QString &bruker, const QString &passord)
{
    Testserver s;
    s.m_dir = std::make_unique<QTemporaryDir>();
    QStringList args{QStringLiteral("smtp"), s.m_dir->path()};
    if (!bruker.isEmpty())
        args << bruker << passord;
    s.start(args);
    return s;
}

Testserver Testserver::stille()
{
    Testserver s;
    s.m_dir = std::make_unique<QTemporaryDir>();
    s.start({QStringLiteral("stille")});
    return s;
}

Testserver Testserver::http(double treg)
{
    Testserver s;
    s.m_dir = std::make_unique<QTemporaryDir>();
    // Written before the process starts, so the delay is in place whenever the script looks for
    // it.
    s.leggUt(QStringLiteral("treg.txt"), QByteArray::number(treg));
    s.start({QStringLiteral("http"), s.m_dir->path()});
    return s;
}

void Testserver::leggUt(const QString &navn, const QByteArray &innhold) const
{
    skrivFil(QDir(m_dir->path()).filePath(navn), innhold);
}

void Testserver::start(const QStringList &args)
{
    m_p = std::make_unique<QProcess>();
    m_p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_p->start(QStringLiteral("/usr/bin/python3"),
               QStringList{QStringLiteral(TJ_SOURCE_DIR "/tests/support/testservere.py")} + args);
    if (!m_p->waitForStarted(10000))
        return;
    // A line may arrive in pieces, so the wait goes on until a whole one is there or the script
    // ends. "PORT 40213" gives 40213; anything else leaves the port 0.
    while (m_p->state() == QProcess::Running && !m_p->canReadLine())
        m_p->waitForReadyRead(10000);
    const QByteArray linje = m_p->readLine().trimmed();
    if (linje.startsWith("PORT "))
        m_port = linje.mid(5).toInt();
}

void Testserver::stopp()
{
    if (m_p && m_p->state() != QProcess::NotRunning) {
        m_p->kill();
        m_p->waitForFinished(10000);
    }
    m_port = 0;
}

// Ends the child before m_dir removes its folder. A moved-from object has no process, so nothing
// is killed twice.
Testserver::~Testserver() { stopp(); }

QList<QJsonObject> Testserver::mottatt() const
{
    QList<QJsonObject> ut;
    // Mails are numbered from 1 without gaps; the first missing number ends the list.
    for (int i = 1;; ++i) {
        QFile f(QDir(m_dir->path()).filePath(QStringLiteral("%1.json").arg(i)));
        if (!f.open(QIODevice::ReadOnly))
            break;
        ut << QJsonDocument::fromJson(f.readAll()).object();
    }
    return ut;
}

}  // namespace tj::test
