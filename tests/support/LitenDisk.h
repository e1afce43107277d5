#pragma once
// A small file system of its own over a folder, for one test, that can be filled to its last
// byte. Only the super-user can mount: it does so in a mount namespace of the test's own, and
// anyone else gets nothing (the test skips).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace tj::test {

class LitenDisk {
public:
    static std::unique_ptr<LitenDisk> lag(const QString &mappe, qint64 byte = 1 << 20)
    {
        static const bool navnerom = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                                     ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        QDir().mkpath(mappe);
        const QByteArray m = QFile::encodeName(mappe);
        const QByteArray valg = "size=" + QByteArray::number(byte);
        if (!navnerom || ::mount("tmpfs", m.constData(), "tmpfs", 0, valg.constData()) != 0)
            return nullptr;
        return std::unique_ptr<LitenDisk>(new LitenDisk(mappe));
    }
    ~LitenDisk() { ::umount2(QFile::encodeName(m_mappe).constData(), MNT_DETACH); }
    LitenDisk(const LitenDisk &) = delete;
    LitenDisk &operator=(const LitenDisk &) = delete;

    // Takes every free byte (a file of its own), so the next write meets a full disk.
    void fyll()
    {
        QFile f(QDir(m_mappe).filePath(QStringLiteral(".fyll")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return;
        const QByteArray blokk(4096, 'x');
        while (f.write(blokk) == blokk.size()) {}
        while (f.write("x", 1) == 1) {}
    }
    // Gives `byte` back, so that much more fits before the disk is full again.
    void frigjor(qint64 byte)
    {
        QFile f(QDir(m_mappe).filePath(QStringLiteral(".fyll")));
        f.resize(qMax<qint64>(0, f.size() - byte));
    }
    // The folder's files but the filler, to see that a failed write left nothing behind.
    QStringList filer() const
    {
        QStringList l = QDir(m_mappe).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        l.removeAll(QStringLiteral(".fyll"));
        return l;
    }

private:
    explicit LitenDisk(QString mappe) : m_mappe(std::move(mappe)) {}
    QString m_mappe;
};

}  // namespace tj::test
