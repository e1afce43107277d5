#pragma once
// A folder made read-only for one test. The super-user writes through any mode, so it gets a
// read-only bind mount in a mount namespace of the test's own; anyone else the folder's mode.
#include <QFile>
#include <QString>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace tj::test {

class Skrivebeskyttet {
public:
    // Nothing when the folder could not be made read-only.
    static std::unique_ptr<Skrivebeskyttet> lag(const QString &mappe)
    {
        if (::geteuid() != 0) {
            QFile::setPermissions(mappe, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return std::unique_ptr<Skrivebeskyttet>(new Skrivebeskyttet(mappe, false));
        }
        static const bool navnerom =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        const QByteArray m = QFile::encodeName(mappe);
        if (!navnerom || ::mount(m.constData(), m.constData(), nullptr, MS_BIND, nullptr) != 0)
            return nullptr;
        if (::mount(nullptr, m.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            ::umount2(m.constData(), MNT_DETACH);
            return nullptr;
        }
        return std::unique_ptr<Skrivebeskyttet>(new Skrivebeskyttet(mappe, true));
    }
    ~Skrivebeskyttet()
    {
        if (m_montert)
            ::umount2(QFile::encodeName(m_mappe).constData(), MNT_DETACH);
        else
            QFile::setPermissions(m_mappe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    Skrivebeskyttet(const Skrivebeskyttet &) = delete;
    Skrivebeskyttet &operator=(const Skrivebeskyttet &) = delete;

private:
    Skrivebeskyttet(QString mappe, bool montert) : m_mappe(std::move(mappe)), m_montert(montert) {}
    QString m_mappe;
    bool m_montert;
};

}  // namespace tj::test
