/*
 * Checks how the program sets up, opens and closes its data folder, and what it reports when a
 * start cannot go on. Tests mostly build a temporary folder through LocalFolder, damage or
 * restrict it, then run the start steps in their order: AppPath, start values, storage mode,
 * connections. Failures are read from the exception or dialog text, and the global connections are
 * then expected closed. Montering supplies folders that are read-only or nearly full, and
 * SilentServer and closedPort stand for a database server that does not answer. AppPath and the
 * connections are process-wide, so a test must leave nothing open for the next.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "app/Databasefiler.h"
#include "app/Frm_Hmeny.h"
#include "app/Oppstart.h"
#include "app/ProgramFolder.h"
#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Settings.h"
#include "platform/db/Connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace tj;

namespace {

// Permission bits of the file, without the file type bits. A file that cannot be looked up gives
// -1, so comparing with 0600 fails for a missing file too.
int mode(const QString &file)
{
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Replaces whatever the file held, since WriteOnly truncates. Empty bytes leave a file of length
// zero, which the "emptied file" row relies on.
void write(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The pattern also takes names that go on after .db, so Ringdata.db-wal, Ringdata.db-shm and
// Stasjoner.db.ny are listed along with Ringdata.db. Sorted by name, so two lists can be compared
// directly.
QStringList databaseFiles(const QString &folder)
{
    // Letter case counts: the GIS export's Template.DBF is no database.
    return QDir(folder).entryList({QStringLiteral("*.db*")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

// A folder of local files, made as a first start makes it; the connections are the program's.
struct LocalFolder {
    // Must stay declared before path, whose initialiser uses it. It is also destroyed after the
    // destructor body has run, so the connections are closed before the folder is deleted.
    QTemporaryDir tmp;
    QString path = tmp.filePath(QStringLiteral("Tjeldbok"));
    LocalFolder() { app::lagProgrammappe(path); }
    ~LocalFolder() { app::lukkForbindelser(); }
    QString file(const QString &name) const { return QDir(path).filePath(name); }
    // The same steps as a program start, in the order they depend on: the folder first, then the
    // values and storage mode, and last the connections. It throws when a database cannot be
    // opened, which the tests of unusable files catch.
    void start() const
    {
        AppPath = path;
        app::settOppstartsverdier();
        app::velgLagringsmate();
        app::apneForbindelser();
    }
};

// Looks at the six connections the tests expect after apneForbindelser. cnSentraldata is left out
// because it is opened by a call of its own, apneSentraldata.
bool noneOpen()
{
    for (const db::Connection *cn : {&cnProfil, &cnRingdata, &cnBasisdata, &cnLocalities, &cnStasjoner, &cnLanguages})
        if (cn->isOpen())
            return false;
    return true;
}

// A folder mounted over for one test: read-only, or a small file system of its own. Only the
// super-user can mount, and does so in a mount namespace of the test's own; anyone else gets a
// read-only folder by its mode, and no small file system.
class Montering {
public:
    // Returns null when the folder could not be made read-only, and the caller then skips its
    // test. The result must be kept in a variable: its destructor makes the folder writable again,
    // which QTemporaryDir needs to delete it.
    static std::unique_ptr<Montering> skrivebeskyttet(const QString &mappe)
    {
        // Mode bits do not stop the super-user from writing, so that user needs a real read-only
        // mount. For others, read and search without write (0500) is enough.
        if (::geteuid() != 0) {
            QFile::setPermissions(mappe, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return std::unique_ptr<Montering>(new Montering(mappe, false));
        }
        const QByteArray m = QFile::encodeName(mappe);
        // Mounts the folder on itself, giving it a mount of its own whose flags can be changed
        // without touching the rest of the file system.
        if (!egetNavnerom() || ::mount(m.constData(), m.constData(), nullptr, MS_BIND, nullptr) != 0)
            return nullptr;
        // Linux ignores the read-only flag on the call that creates a bind mount, so it takes this
        // second remount. If that fails, the writable bind mount is taken away again before giving
        // up.
        if (::mount(nullptr, m.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            ::umount2(m.constData(), MNT_DETACH);
            return nullptr;
        }
        // The constructor is private, so std::make_unique cannot be used here.
        return std::unique_ptr<Montering>(new Montering(mappe, true));
    }
    // Mounts an empty tmpfs of at most the given number of bytes over the folder. Null means that
    // it could not be done, either for lack of rights or because the mount failed.
    static std::unique_ptr<Montering> litenDisk(const QString &mappe, qint64 byte)
    {
        const QByteArray m = QFile::encodeName(mappe);
        const QByteArray valg = "size=" + QByteArray::number(byte);
        if (::geteuid() != 0 || !egetNavnerom() || ::mount("tmpfs", m.constData(), "tmpfs", 0, valg.constData()) != 0)
            return nullptr;
        return std::unique_ptr<Montering>(new Montering(mappe, true));
    }
    // MNT_DETACH takes the mount out of the tree at once even if a file in it is still open, as
    // can happen when a test stops halfway. Without a mount, only the owner's write permission has
    // to come back.
    ~Montering()
    {
        if (m_montert)
            ::umount2(QFile::encodeName(m_mappe).constData(), MNT_DETACH);
        else
            QFile::setPermissions(m_mappe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    Montering(QString mappe, bool montert) : m_mappe(std::move(mappe)), m_montert(montert) {}
    static bool egetNavnerom()
    {
        // Runs once per process, and later calls get the stored answer. Making every mount private
        // after the unshare keeps the test's mounts from spreading back to the rest of the system.
        static const bool ok =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return ok;
    }
    QString m_mappe;
    bool m_montert;
};

// A loopback port nothing listens on.
int closedPort()
{
    // Binding with port 0 lets the system choose a free port, and getsockname reads back which
    // one. The socket is closed without ever listening, so a connection to that port is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Takes connections on loopback and never says a word. It hangs up after `hangUpMs`, so a client
// that waits without a limit fails the test instead of holding it.
class SilentServer {
public:
    // Returns with the port already listening, so a client can connect at once. The thread uses
    // this object's members and must be started last, when the socket and port are set.
    explicit SilentServer(int hangUpMs)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(m_fd, 16) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &n) != 0)
            qFatal("no loopback listener");
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this, hangUpMs] {
            // Accepted connections are held here until the end. Closing them straight away would
            // show the client a hang-up instead of silence.
            std::vector<int> taken;
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangUpMs);
            while (!m_stop && std::chrono::steady_clock::now() < end) {
                pollfd p{m_fd, POLLIN, 0};
                // Waits at most 50 ms at a time, so the loop soon sees m_stop. Without that limit
                // the destructor's join could hang when no client comes.
                if (::poll(&p, 1, 50) > 0) {
                    const int c = ::accept(m_fd, nullptr, nullptr);
                    if (c >= 0)
                        taken.push_back(c);
                }
            }
            for (int c : taken)
                ::close(c);
            ::close(m_fd);
        });
    }
    // The thread closes the sockets itself, so joining it is all the clean-up needed. It must end
    // before the members it reads are destroyed.
    ~SilentServer()
    {
        m_stop = true;
        m_thread.join();
    }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

}  // namespace

// Qt runs each private slot as a test, and one with a matching _data slot once per row of that
// table. The names given to QFETCH must match the columns there.
class TestOppstart : public QObject {
    Q_OBJECT

private slots:
    void databaseFilesAreOwnerOnly()
    {
        // Under 022 a new file would normally be readable by everyone (0644), so a result of 0600
        // must come from the program and not from the user's own umask. It is set before
        // LocalFolder, whose constructor creates the files.
        const mode_t umask = ::umask(022);
        LocalFolder f;
        for (const QString &name : app::Databasenavn())
            QCOMPARE(mode(f.file(name + QStringLiteral(".db"))), 0600);

        // A folder from before, its files readable by others, one database open with its logs.
        db::Connection cn =
            db::Connection::openSqlite(f.file(QStringLiteral("Ringdata.db")), QStringLiteral("tj_other"));
        // A write brings the -wal and -shm files into being. They are expected only while a
        // connection is open, since SQLite normally removes them at the last close, so cn stays
        // open until the modes have been checked.
        cn.Execute(QStringLiteral("Insert into rings (NoInst) values ('NOS')"));
        const QStringList files = databaseFiles(f.path);
        QVERIFY2(files.contains(QStringLiteral("Ringdata.db-wal")) && files.contains(QStringLiteral("Ringdata.db-shm")),
                 qPrintable(files.join(QLatin1Char(' '))));
        for (const QString &file : files)
            QFile::setPermissions(f.file(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // A second call on an existing folder has to tighten what is already there: the files were
        // just set to 0644 and must come back as 0600, the two log files included.
        app::lagProgrammappe(f.path);
        for (const QString &file : files)
            QVERIFY2(mode(f.file(file)) == 0600, qPrintable(file));
        cn.Close();

        // The log names ringers and records as the databases do: new, and from before.
        AppPath = f.path;
        const QString logg = f.file(QStringLiteral("loggfil.txt"));
        SkrivTilLoggfil(QStringLiteral("Programmet startet."));
        QCOMPARE(mode(logg), 0600);
        QFile::setPermissions(logg, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
        app::lagProgrammappe(f.path);
        QCOMPARE(mode(logg), 0600);
        ::umask(umask);
    }

    // The program's end leaves every row in the .db files: a copy of Ringdata.db alone holds
    // them, though another connection (a window's) still has the file open.
    void cleanExitLeavesWholeDatabaseFiles()
    {
        LocalFolder f;
        f.start();
        db::Connection annen =
            db::Connection::openSqlite(f.file(QStringLiteral("Ringdata.db")), QStringLiteral("tj_annen"));
        // Reading once makes this connection really use the file. SQLite otherwise puts off
        // opening it, and the program's connection could then be the last one, whose closing
        // empties the log by itself.
        QCOMPARE(annen.Scalar(QStringLiteral("Select count(*) from rings")).toInt(), 0);
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie) values ('NOS', 'JA')"));
        // Shows that the new row is still in the log. Otherwise the check after the close would
        // pass without avsluttForbindelser having moved anything.
        QVERIFY(QFileInfo(f.file(QStringLiteral("Ringdata.db-wal"))).size() > 0);
        app::avsluttForbindelser();
        QVERIFY(noneOpen());
        QCOMPARE(QFileInfo(f.file(QStringLiteral("Ringdata.db-wal"))).size(), 0);

        QTemporaryDir kopi;
        const QString fil = QDir(kopi.path()).filePath(QStringLiteral("Ringdata.db"));
        // Copied while annen is still open. Closing annen first could itself move the log into the
        // .db file and hide a row left behind.
        QVERIFY(QFile::copy(f.file(QStringLiteral("Ringdata.db")), fil));
        annen.Close();
        db::Connection cn = db::Connection::openSqliteReadOnly(fil, QStringLiteral("tj_kopi"));
        QCOMPARE(cn.Scalar(QStringLiteral("Select count(*) from rings where NoSerie = 'JA'")).toInt(), 1);
        cn.Close();
    }

    // --help, --version and a wrong option answer on the terminal with no display at all.
    void commandLineNeedsNoDisplay_data()
    {
        QTest::addColumn<QStringList>("argumenter");
        QTest::addColumn<int>("kode");
        // A plain string literal in a row is stored as a QString, so it fits this column.
        QTest::addColumn<QString>("tekst");  // in what the program printed
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << "--dir <PATH>";
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << "Tjeldbok " TJ_VERSION;
        QTest::newRow("wrong option") << QStringList{QStringLiteral("--finnes-ikke")} << 1 << "finnes-ikke";
    }
    void commandLineNeedsNoDisplay()
    {
        QFETCH(QStringList, argumenter);
        QFETCH(int, kode);
        QFETCH(QString, tekst);
        QProcessEnvironment miljo = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too, since a test run may set it to a platform without a display,
        // and the program would then start for that reason alone.
        for (const char *navn : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            miljo.remove(QLatin1String(navn));
        QProcess p;
        p.setProcessEnvironment(miljo);
        // The answer may come on standard output or standard error, so both are read as one text.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(TJ_PROGRAM), argumenter);
        QVERIFY(p.waitForFinished(60000));
        const QString ut = QString::fromLocal8Bit(p.readAll());
        // Checked before the exit code, which means something only when the program was not ended
        // by a crash.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY2(p.exitCode() == kode, qPrintable(ut));
        QVERIFY2(ut.contains(tekst), qPrintable(ut));
    }

    // A folder the program cannot write to is named at start, before any window.
    void readOnlyFolderIsNamedAtStart()
    {
        LocalFolder f;
        // Declared after f, so it is destroyed first and the folder is writable again before f
        // deletes it. The folder must also be built before it is locked.
        const auto laas = Montering::skrivebeskyttet(f.path);
        if (!laas)
            QSKIP("no read-only folder to be had here");
        try {
            app::lagProgrammappe(f.path);
            QFAIL("the start went on");
        } catch (const std::exception &e) {
            QCOMPARE(
                Feilbeskrivelse(e),
                QStringLiteral("Tjeldbok kan ikke skrive i programmappa %1. Gi deg selv skrivetilgang til mappa og "
                               "filene i den, eller start med --dir og en annen mappe.")
                    .arg(f.path));
        }
    }

    // "Importer databaser" into a program folder without room for the copies names that
    // folder, and changes nothing.
    void importIntoFullFolderNamesTheFolder()
    {
        LocalFolder kilde;
        QTemporaryDir liten;
        // 8 << 20 is 8 MiB, room for the program's own new databases but easy to exceed with a
        // backup. Declared after liten so that it is unmounted before that folder is deleted.
        const auto disk = Montering::litenDisk(liten.path(), 8 << 20);
        if (!disk)
            QSKIP("no small file system to be had here");
        const QString mappe = QDir(liten.path()).filePath(QStringLiteral("Tjeldbok"));
        app::lagProgrammappe(mappe);
        AppPath = mappe;
        app::settOppstartsverdier();
        app::velgLagringsmate();
        app::apneForbindelser();
        // The backup is larger than the room left.
        db::Connection cn =
            db::Connection::openSqlite(kilde.file(QStringLiteral("Ringdata.db")), QStringLiteral("tj_stor"));
        cn.Execute(QStringLiteral("Create table fyll (x)"));
        const qint64 ledig = QStorageInfo(mappe).bytesAvailable();
        // One blob of zeros, 1 MiB larger than the free space. With 7 MiB free it is 8 MiB, so the
        // backup cannot fit whatever the databases already take.
        cn.Execute(QStringLiteral("Insert into fyll values (zeroblob(?))"), {ledig + (1 << 20)});
        // Moves the blob from the log into Ringdata.db itself, so that the size of the .db file
        // shows how much room the copy needs.
        cn.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        cn.Close();
        const QStringList for_ = databaseFiles(mappe);
        bool spurt = false;
        // The callback notes that it was called and answers yes in one expression. Since spurt
        // must stay false, the lack of room has to be found before the user is asked anything.
        const Utfall u = app::ImporterDatabaser(kilde.path, [&](const QString &) { return spurt = true; });
        QCOMPARE(u.utfall, Jobbutfall::feil);
        QCOMPARE(u.tekst, QStringLiteral("Det er ikke nok ledig plass i programmappa ") + mappe + QLatin1Char('.'));
        QVERIFY(!spurt);
        QCOMPARE(databaseFiles(mappe), for_);
        // Closed here because the destructor of kilde, which also closes them, runs only after the
        // small file system has been unmounted.
        app::lukkForbindelser();
    }

    void unfinishedFolderIsCompleted_data()
    {
        QTest::addColumn<QStringList>("missing");   // databases not there
        QTest::addColumn<QStringList>("leftOver");  // temporary files of the stopped build
        QTest::addColumn<bool>("settingsWritten");
        QTest::addColumn<bool>("localFiles");  // false: the folder stays one for the server
        const QStringList fromStasjoner{QStringLiteral("Stasjoner"), QStringLiteral("Languages"),
                                        QStringLiteral("Sentraldata")};
        // Every name but the first: the build is taken to have stopped when only the first
        // database was in place.
        QStringList fromRingdata = app::Databasenavn();
        fromRingdata.removeFirst();
        QTest::newRow("stopped while building Stasjoner")
            << fromStasjoner
            << QStringList{QStringLiteral("Stasjoner.db.ny"), QStringLiteral("Stasjoner.db.ny-journal")} << true
            << true;
        QTest::newRow("stopped before Ringdata was in place")
            << fromRingdata << QStringList{QStringLiteral("Ringdata.db.ny"), QStringLiteral("Ringdata.db.ny-wal")}
            << true << true;
        QTest::newRow("a database gone from a folder of files")
            << QStringList{QStringLiteral("Localities")} << QStringList{} << true << true;
        QTest::newRow("stopped before the settings were written")
            << fromStasjoner << QStringList{QStringLiteral("Stasjoner.db.ny")} << false << true;
        // Settings but no database at all mark a folder for the server. The other rows leave at
        // least one .db file, and that is what makes the folder one to complete.
        QTest::newRow("a folder for the server") << app::Databasenavn() << QStringList{} << true << false;
    }
    void unfinishedFolderIsCompleted()
    {
        QFETCH(QStringList, missing);
        QFETCH(QStringList, leftOver);
        QFETCH(bool, settingsWritten);
        QFETCH(bool, localFiles);
        LocalFolder f;
        for (const QString &name : missing)
            QVERIFY(QFile::remove(f.file(name + QStringLiteral(".db"))));
        for (const QString &file : leftOver)
            write(f.file(file), "half a database");
        if (!settingsWritten)
            QVERIFY(QFile::remove(f.file(QStringLiteral("Tjeldbok.ini"))));

        // The constructor of f built the whole folder. This call is the next start, which finds it
        // with the pieces taken out or left over.
        app::lagProgrammappe(f.path);
        QVERIFY(QFile::exists(f.file(QStringLiteral("Tjeldbok.ini"))));
        const QStringList files = databaseFiles(f.path);
        if (!localFiles) {
            QCOMPARE(files, QStringList{});
            return;
        }
        QStringList expected;
        for (const QString &name : app::Databasenavn())
            expected << name + QStringLiteral(".db");
        // databaseFiles gives the names in sorted order, while Databasenavn has an order of its
        // own.
        expected.sort();
        QCOMPARE(files, expected);  // and nothing left of the temporary files
        f.start();
        app::apneSentraldata();
        // A file in place is not enough, since SQLite also accepts an empty one. Each database,
        // Sentraldata included, must hold at least one table.
        for (const db::Connection *cn :
             {&cnProfil, &cnRingdata, &cnBasisdata, &cnLocalities, &cnStasjoner, &cnLanguages, &cnSentraldata})
            QVERIFY2(cn->Scalar(QStringLiteral("Select count(*) from sqlite_master where type = 'table'")).toInt() > 0,
                     qPrintable(cn->name()));
        QVERIFY(cnStasjoner.TableExists(QStringLiteral("Fangstperioder")));
    }

    void unusableFileStopsTheStart_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a database") << "Stasjoner" << QByteArray("Tjeldbok\0garbage\n").repeated(300);
        // SQLite opens a file of length zero as a new, empty database without complaint, so the
        // start has to notice for itself that the contents are gone.
        QTest::newRow("emptied file") << "Basisdata" << QByteArray();
    }
    void unusableFileStopsTheStart()
    {
        QFETCH(QString, database);
        QFETCH(QByteArray, content);
        LocalFolder f;
        const QString file = f.file(database + QStringLiteral(".db"));
        write(file, content);
        try {
            f.start();
            QFAIL("the start went on");
        } catch (const app::Tilkoblingsfeil &e) {
            QVERIFY2(
                e.beskrivelse().startsWith(QStringLiteral("Kan ikke åpne databasen ") + file + QStringLiteral(" - ")),
                qPrintable(e.beskrivelse()));
            QVERIFY(e.nummer() != 0);
        }
        // Databases opened before the bad one must have been closed again as well.
        QVERIFY(noneOpen());
        QFile back(file);  // the file is left for the user to look at
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), content);
    }

    // The main window says which file failed and the program is to end, not open on closed
    // connections.
    void mainWindowStopsOnAnUnusableFile()
    {
        LocalFolder f;
        const QString file = f.file(QStringLiteral("Stasjoner.db"));
        write(file, QByteArray("Tjeldbok\0garbage\n").repeated(300));
        AppPath = f.path;
        tj::test::Dialogs d;
        // The answer is set up beforehand because the dialog comes while Last() is running, with
        // nobody there to press OK.
        d.answer(msg::vbOK);
        Frm_Hmeny w;
        w.Last();
        QVERIFY(w.TilkoblingFeilet());
        // Exactly one dialog: the start must not go on to report further databases after the first
        // failure.
        QCOMPARE(d.shown.size(), 1);
        QVERIFY2(d.texts().first().startsWith(QStringLiteral("Kan ikke åpne databasen ") + file),
                 qPrintable(d.texts().first()));
        QCOMPARE(d.shown.first().buttons, int(msg::vbCritical));
        QVERIFY(noneOpen());
    }

    void unreachableServerStopsTheStart_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("refuses") << false;
        QTest::newRow("takes the connection, never answers") << true;
    }
    void unreachableServerStopsTheStart()
    {
        QFETCH(bool, listening);
        std::unique_ptr<SilentServer> silent;
        if (listening)
            silent = std::make_unique<SilentServer>(20000);
        const int port = listening ? silent->port() : closedPort();
        // A folder with settings and no Ringdata.db runs on the server.
        QTemporaryDir dir;
        settings::open(dir.path());
        settings::setValue(QLatin1String(settings::ServerVert), QStringLiteral("127.0.0.1"));
        settings::setValue(QLatin1String(settings::ServerPort), port);
        settings::setValue(QLatin1String(settings::ServerTidsgrense), 2);
        settings::sync();
        AppPath = dir.path();
        app::settOppstartsverdier();
        app::velgLagringsmate();
        // Makes sure the folder was taken as one for the server. With local files the test would
        // say nothing about an unreachable server.
        QVERIFY(SqlServerModus != 0);
        QElapsedTimer clock;
        clock.start();
        try {
            app::apneForbindelser();
            QFAIL("the start went on");
        } catch (const app::Tilkoblingsfeil &e) {
            // The database, then the maintenance database, each within the limit.
            QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
            const QString expected = QStringLiteral("Får ikke kontakt med databaseserveren 127.0.0.1:%1 (%2) - ")
                                         .arg(port)
                                         .arg(settings::serverDatabase(QStringLiteral("Profil")));
            QVERIFY2(e.beskrivelse().startsWith(expected), qPrintable(e.beskrivelse()));
        }
        QVERIFY(noneOpen());
    }
};

// The moc include after this must stay at the end of the file: the Q_OBJECT class is defined in
// this source file, and the generated code needs to see its full definition.
TJ_TEST(TestOppstart)
#include "tst_oppstart.moc"
