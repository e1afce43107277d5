#include "TestMain.h"

#include "app/Oppstart.h"
#include "app/ProgramFolder.h"
#include "common/Globals.h"
#include "platform/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace tj;

namespace {

int mode(const QString &file)
{
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

void write(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList databaseFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.db*")}, QDir::Files, QDir::Name);
}

// A folder of local files, made as a first start makes it; the connections are the program's.
struct LocalFolder {
    QTemporaryDir tmp;
    QString path = tmp.filePath(QStringLiteral("Tjeldbok"));
    LocalFolder() { app::lagProgrammappe(path); }
    ~LocalFolder() { app::lukkForbindelser(); }
    QString file(const QString &name) const { return QDir(path).filePath(name); }
    void start() const
    {
        AppPath = path;
        app::settOppstartsverdier();
        app::velgLagringsmate();
        app::apneForbindelser();
    }
};

}  // namespace

class TestOppstart : public QObject {
    Q_OBJECT

private slots:
    void databaseFilesAreOwnerOnly()
    {
        const mode_t umask = ::umask(022);
        LocalFolder f;
        for (const QString &name : app::Databasenavn())
            QCOMPARE(mode(f.file(name + QStringLiteral(".db"))), 0600);

        // A folder from before, its files readable by others, one database open with its logs.
        db::Connection cn = db::Connection::openSqlite(f.file(QStringLiteral("Ringdata.db")), QStringLiteral("tj_other"));
        cn.Execute(QStringLiteral("Insert into rings (NoInst) values ('NOS')"));
        const QStringList files = databaseFiles(f.path);
        QVERIFY2(files.contains(QStringLiteral("Ringdata.db-wal")) && files.contains(QStringLiteral("Ringdata.db-shm")),
                 qPrintable(files.join(QLatin1Char(' '))));
        for (const QString &file : files)
            QFile::setPermissions(f.file(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther);
        app::lagProgrammappe(f.path);
        for (const QString &file : files)
            QVERIFY2(mode(f.file(file)) == 0600, qPrintable(file));
        cn.Close();
        ::umask(umask);
    }
};

TJ_TEST(TestOppstart)
#include "tst_oppstart.moc"
