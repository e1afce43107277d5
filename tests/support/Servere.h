#pragma once
// Real FTP, SMTP and HTTP servers on free loopback ports (tests/support/testservere.py, run by
// the system's python3, which holds pyftpdlib and aiosmtpd).
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tj::test {

class Testserver {
public:
    // An FTP account whose home is a fresh folder; `katalog` is made in it. With `storStille` the
    // server never answers an upload's STOR.
    static Testserver ftp(const QString &bruker, const QString &passord, const QString &katalog,
                          bool storStille = false);
    // An SMTP server that keeps every mail; with a user it asks for that login.
    static Testserver smtp(const QString &bruker = {}, const QString &passord = {});
    // A server that takes connections and never answers.
    static Testserver stille();
    // A web server for the files put in mappe(); "/halv/F" sends half of F and hangs up,
    // "/kort/F" sends no length and hangs up at the line end nearest F's middle,
    // "/treg/F" waits `treg` seconds first, "/flytt/F" redirects to F; a missing file is a 404.
    static Testserver http(double treg = 5);
    Testserver(Testserver &&) = default;
    ~Testserver();

    bool kjorer() const { return m_port > 0; }
    int port() const { return m_port; }
    QString adresse() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    // The web server's address of a path ("" for its root, no slash at the end).
    QString url(const QString &sti = {}) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + (sti.isEmpty() ? QString() : QLatin1Char('/') + sti);
    }
    // Puts a file into the server's folder.
    void leggUt(const QString &navn, const QByteArray &innhold) const;
    // The server's folder: the FTP account's home, where the mails are kept, or the web root.
    QString mappe() const { return m_dir->path(); }
    // Ends the server; its port then refuses connections.
    void stopp();

    // The mails received so far, as Python's mail parser read them (see testservere.py).
    QList<QJsonObject> mottatt() const;

private:
    Testserver() = default;
    void start(const QStringList &args);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_p;
    int m_port = 0;
};

}  // namespace tj::test
