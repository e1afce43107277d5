/*
 * Checks the file helpers and the two database lookups beside them, then how the writers behave
 * when the disk is full and which file modes they leave. The first class compares the bytes on
 * disk with the text handed over, and gives each lookup row a new program folder with the table
 * rows it needs. The second class runs the same checks over several writers: skriverMed() wraps
 * each one as a function from a path to an Utfall, and the rows carry only its name. Files are
 * made in temporary folders that vanish with the test objects.
 */
#include "Fixture.h"
#include "LitenDisk.h"
#include "TestMain.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Tekstfil.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

using namespace tj;

// The temporary folder is shared by all the slots, so files from an earlier slot or row may still
// be there. A test that depends on a file's content or absence has to set that up itself.
class TestFiler : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // The marker for a file that can't be opened keeps a missing file apart from an empty one in
    // the comparison.
    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Writes raw bytes with no text conversion, so line ends and encodings reach the disk as
    // spelled. It returns void because QVERIFY leaves the function it stands in with a plain
    // return.
    static void write(const QString &file, const QByteArray &content)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private slots:
    void fileExists()
    {
        write(path(QStringLiteral("BackupPath.txt")), "x");
        QVERIFY(FilFinnes(path(QStringLiteral("BackupPath.txt"))));
        QVERIFY(!FilFinnes(path(QStringLiteral("Email.txt"))));
        QVERIFY(!FilFinnes(m_dir.path()));  // a folder is no file
        QVERIFY(!FilFinnes(QString()));
    }

    // The two encoding rows have no hint beside the bytes: 0xF8 followed by a plain letter is not
    // valid UTF-8 and is read as ø, while C3 A5 is a valid pair and is read as å.
    void firstLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Windows-1252, CR LF") << QByteArray("F\xF8rste linje\r\nAndre\r\n") << "Første linje";
        QTest::newRow("UTF-8") << QByteArray("Bl\xC3\xA5meis;12\r\n") << "Blåmeis;12";
        QTest::newRow("LF only") << QByteArray("en\nto\n") << "en";
        QTest::newRow("no line end") << QByteArray("bare en") << "bare en";
        QTest::newRow("empty file") << QByteArray() << "";
        // An empty first line is returned as it is; the reader does not go on to the next line
        // with text.
        QTest::newRow("empty first line") << QByteArray("\r\nneste\r\n") << "";
    }
    void firstLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        const QString file = path(QStringLiteral("first.txt"));
        write(file, content);
        QCOMPARE(LesFørsteLinje(file), expected);
    }

    void firstLineOfMissingFile() { QCOMPARE(LesFørsteLinje(path(QStringLiteral("finnes-ikke.txt"))), QString()); }

    // The old content is replaced as a whole, and the line goes out in Windows-1252 with CR LF: Ø
    // becomes the single byte D8.
    void writeLine()
    {
        const QString file = path(QStringLiteral("BackupPath.txt"));
        write(file, "gammel\r\nlinje\r\n");
        SkrivLinjeTilFil(file, QStringLiteral("D:\\Sikkerhetskopi\\Ørland"));
        QCOMPARE(bytes(file), QByteArray("D:\\Sikkerhetskopi\\\xD8rland\r\n"));
        QCOMPARE(LesFørsteLinje(file), QStringLiteral("D:\\Sikkerhetskopi\\Ørland"));
        // An empty text still writes its line end, so the file holds two bytes rather than none.
        SkrivLinjeTilFil(file, QString());
        QCOMPARE(bytes(file), QByteArray("\r\n"));
    }

    void appendLine()
    {
        const QString file = path(QStringLiteral("liste.txt"));
        // Removed first so that the first append has to create the file.
        QFile::remove(file);
        LeggLinjeTilFil(file, QStringLiteral("Kjøttmeis"));
        LeggLinjeTilFil(file, QStringLiteral("Blåmeis"));
        QCOMPARE(bytes(file), QByteArray("Kj\xF8ttmeis\r\nBl\xE5meis\r\n"));
        // Appending leaves the bytes already there alone, the older ø included, and adds only the
        // new line.
        write(file, "finnes fra f\xF8r\r\n");
        LeggLinjeTilFil(file, QStringLiteral("ny"));
        QCOMPARE(bytes(file), QByteArray("finnes fra f\xF8r\r\nny\r\n"));
    }

    // The parent folder does not exist. Both line writers report this by throwing a Feil with
    // number 75, and neither creates the folder or the file.
    void badPathRaises()
    {
        const QString file = path(QStringLiteral("mangler/fil.txt"));
        for (int i = 0; i < 2; ++i) {
            bool raised = false;
            try {
                if (i == 0)
                    SkrivLinjeTilFil(file, QStringLiteral("x"));
                else
                    LeggLinjeTilFil(file, QStringLiteral("x"));
            } catch (const Feil &e) {
                raised = true;
                QCOMPARE(e.nummer(), 75);
            }
            // The message names the writer, since both passes of the loop share this line.
            QVERIFY2(raised, i == 0 ? "SkrivLinjeTilFil" : "LeggLinjeTilFil");
        }
        QVERIFY(!QFile::exists(file));
    }

    void documentationFolder_data()
    {
        QTest::addColumn<QVariantList>("folders");  // DokumentasjonsMappe of the Profil rows, in ID order
        QTest::addColumn<QString>("expected");      // "<program folder>" for AppPath
        // A null that still has the type QString, so the column is stored as NULL and not as an
        // empty text.
        const QVariant null(QMetaType::fromType<QString>());
        QTest::newRow("no row") << QVariantList{} << "<program folder>";
        QTest::newRow("null") << QVariantList{null} << "<program folder>";
        QTest::newRow("empty text") << QVariantList{QStringLiteral("")} << "<program folder>";
        // Blanks alone count as no folder, while a stored path comes back unchanged, closing slash
        // included.
        QTest::newRow("blanks") << QVariantList{QStringLiteral("   ")} << "<program folder>";
        QTest::newRow("stored, as it is") << QVariantList{QStringLiteral("/data/Artsdok/")} << "/data/Artsdok/";
        QTest::newRow("first row decides")
            << QVariantList{QStringLiteral("/data/Første/"), QStringLiteral("/data/andre/")} << "/data/Første/";
        // Only the first row is looked at: when it is empty the program folder is used, even if a
        // later row has a path.
        QTest::newRow("first row empty") << QVariantList{null, QStringLiteral("/data/andre/")} << "<program folder>";
    }
    void documentationFolder()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QVariantList, folders);
        QFETCH(QString, expected);
        tj::test::ProgramFolder f;
        f.openConnections();
        for (const QVariant &v : folders)
            cnStasjoner.Execute(
                QStringLiteral("Insert into Profil (Lokalitet, Aktiv, DokumentasjonsMappe) values (?, ?, ?)"),
                {QStringLiteral("Stasjon"), 0, v});
        // The program folder is made anew for each row, after the data slot has run, so the rows
        // use a marker that is exchanged for the real path here.
        QCOMPARE(HentDokumentasjonsMappe(), expected == QLatin1String("<program folder>") ? f.path() : expected);
    }

    // The area is length times height. A value that is missing, negative or no number gives 0.
    void netArea_data()
    {
        QTest::addColumn<int>("station");
        QTest::addColumn<QString>("place");
        QTest::addColumn<float>("expected");
        QTest::newRow("decimal comma") << 1 << "Nett 1" << 7.5f;
        QTest::newRow("decimal point") << 1 << "Nett 2" << 7.5f;
        // Both sides are -1, so a plain product would give an area of 1; the signs have to be
        // checked before multiplying.
        QTest::newRow("proposed -1 values") << 1 << "Felle" << 0.0f;
        QTest::newRow("negative height") << 1 << "Skjev" << 0.0f;
        QTest::newRow("name trimmed") << 1 << "  Nett 1 " << 7.5f;
        QTest::newRow("empty length") << 1 << "Uten lengde" << 0.0f;
        QTest::newRow("length no number") << 1 << "Ukjent" << 0.0f;
        // The length is stored as "12 m": the leading number is used and the unit ignored, which
        // gives 12 times 2.
        QTest::newRow("æøå name") << 1 << "Høgmyr Ø" << 24.0f;
        // The place exists, but only at station 1, so the station must be part of the lookup.
        QTest::newRow("other station") << 2 << "Nett 2" << 0.0f;
        QTest::newRow("no such place") << 1 << "Nett 9" << 0.0f;
        QTest::newRow("letter case counts") << 1 << "nett 1" << 0.0f;
    }
    void netArea()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(int, station);
        QFETCH(QString, place);
        QFETCH(float, expected);
        tj::test::ProgramFolder f;
        f.openConnections();
        // Place, length and height as stored texts. All rows are put in at station 1.
        const QList<QStringList> rows{{QStringLiteral("Nett 1"), QStringLiteral("2,5"), QStringLiteral("3")},
                                      {QStringLiteral("Nett 2"), QStringLiteral("2.5"), QStringLiteral("3,0")},
                                      {QStringLiteral("Felle"), QStringLiteral("-1"), QStringLiteral("-1")},
                                      {QStringLiteral("Skjev"), QStringLiteral("3"), QStringLiteral("-2")},
                                      {QStringLiteral("Uten lengde"), QString(), QStringLiteral("2")},
                                      {QStringLiteral("Ukjent"), QStringLiteral("lang"), QStringLiteral("2")},
                                      {QStringLiteral("Høgmyr Ø"), QStringLiteral("12 m"), QStringLiteral("2")}};
        for (const QStringList &r : rows)
            cnStasjoner.Execute(
                QStringLiteral("Insert into Fangstplasser (Fangstlokalitet, Fangstplass, Lengde_Nett, Høyde_Nett) "
                               "values (?, ?, ?, ?)"),
                {1, r.at(0), r.at(1), r.at(2)});
        QCOMPARE(HentNettareal(station, place), expected);
    }
};

TJ_TEST(TestFiler)

namespace {

// A writer of common/Filer as a test runs it: the file it writes and its answer.
using Skriver = std::function<Utfall(const QString &path)>;

// Turns a name from skrivere() into a call with a fixed small content. The lambdas capture by
// value because they run after this function has returned. A name that matches no branch gets the
// streamed writer at the end, which is how "strømmet" is served.
Skriver skriverMed(const QString &navn)
{
    const QByteArray tekst = "ny linje med \xF8\r\n";
    if (navn == QLatin1String("SkrivHeleFila"))
        return [=](const QString &p) { return SkrivHeleFila(p, tekst); };
    if (navn == QLatin1String("LeggTilFil"))
        return [=](const QString &p) { return LeggTilFil(p, tekst); };
    if (navn == QLatin1String("skrivLinjer"))
        return [](const QString &p) {
            // skrivLinjer() answers only with a bool, so no reason for a failure can be passed on.
            return skrivLinjer(p, {QStringLiteral("en"), QStringLiteral("to")}) ? Utfall::ferdig()
                                                                                : Utfall::mislykket(p);
        };
    if (navn == QLatin1String("SkrivLinjeTilFil") || navn == QLatin1String("LeggLinjeTilFil"))
        return [=](const QString &p) {
            // These two report failure by throwing, which is turned into an Utfall here so that
            // one check serves all the writers.
            try {
                if (navn == QLatin1String("SkrivLinjeTilFil"))
                    SkrivLinjeTilFil(p, QStringLiteral("x"));
                else
                    LeggLinjeTilFil(p, QStringLiteral("x"));
            } catch (const Feil &e) {
                return Utfall::mislykket(e.beskrivelse());
            }
            return Utfall::ferdig();
        };
    // A streamed writer: more lines than one write, then the checked commit.
    return [](const QString &p) {
        // QSaveFile writes to a temporary file and puts it in place of the target only on commit.
        // If the function returns before that, the target stays as it was.
        QSaveFile f(p);
        if (!ÅpneLagring(f))
            return Utfall::mislykket(p);
        for (int i = 0; i < 10; ++i)
            f.write("linje\r\n");
        // An empty reason means success. The result of each write is not looked at, so an error
        // must show up here.
        const QString aarsak = FullførLagring(f);
        return aarsak.isEmpty() ? Utfall::ferdig() : Utfall::mislykket(Skrivefeiltekst(p, aarsak));
    };
}

// The permission bits without the file type, or -1 when the file can't be read by stat, which
// matches no expected mode.
int modus(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The process's umask for one test.
class Umask {
public:
    // umask() sets the new mask and returns the old one, which is kept for the destructor. The
    // mask belongs to the whole process, so leaving it changed would affect the files of later
    // tests.
    explicit Umask(mode_t m) : m_for(::umask(m)) {}
    ~Umask() { ::umask(m_for); }

private:
    mode_t m_for;
};

}  // namespace

// The file writers every job goes through: whole or not at all, and the owner's alone.
class TestLagring : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // The rows shared by both data slots. A new writer needs its name here and a branch in
    // skriverMed(); without the branch the row would test the streamed writer once more.
    static void skrivere()
    {
        QTest::addColumn<QString>("skriver");
        QTest::addColumn<bool>("tilfoyer");  // appends: the older bytes stay in front
        for (const char *n : {"SkrivHeleFila", "skrivLinjer", "SkrivLinjeTilFil", "strømmet"})
            QTest::newRow(n) << QString::fromUtf8(n) << false;
        for (const char *n : {"LeggTilFil", "LeggLinjeTilFil"})
            QTest::newRow(n) << QString::fromUtf8(n) << true;
    }

private slots:
    void fullDiskKeepsTheOlderFile_data() { skrivere(); }
    // The new bytes fit the write buffer: only the flush before the commit meets the full disk.
    void fullDiskKeepsTheOlderFile()
    {
        QFETCH(QString, skriver);
        const QString mappe = QDir(m_dir.path()).filePath(QStringLiteral("disk"));
        // 64 << 10 is 65536 bytes. The result is empty where mounting is not allowed, and then the
        // test is skipped rather than failed.
        const auto disk = tj::test::LitenDisk::lag(mappe, 64 << 10);
        if (!disk)
            QSKIP("no small file system can be mounted here (not the super-user)");
        // The name has an ø, so the error text is also checked for carrying a non-ASCII path
        // intact.
        const QString fil = QDir(mappe).filePath(QStringLiteral("Søkekriterier.txt"));
        // A whole page: an append finds no room left in the file's last one.
        const QByteArray eldre = QByteArray(4094, 'e') + "\r\n";
        // The older file has to be written before the disk is filled, or there would be no room
        // for it. Its 4094 letters and the line end make 4096 bytes.
        tj::test::skrivFil(fil, eldre);
        disk->fyll();
        const Utfall u = skriverMed(skriver)(fil);
        QVERIFY(u.erFeil());
        // skrivLinjer is left out because its bool holds no reason to check; that it fails and
        // spares the older file is still tested.
        if (skriver != QLatin1String("skrivLinjer")) {
            QVERIFY2(u.tekst.contains(fil), qPrintable(u.tekst));
            QVERIFY2(u.tekst.contains(QStringLiteral("No space left on device")), qPrintable(u.tekst));
        }
        QCOMPARE(tj::test::lesFil(fil), eldre);
        // A file not there before is not left behind empty.
        QVERIFY(skriverMed(skriver)(QDir(mappe).filePath(QStringLiteral("ny.txt"))).erFeil());
        // The full listing shows that neither the new name nor a temporary file stays behind.
        QCOMPARE(disk->filer(), QStringList{QStringLiteral("Søkekriterier.txt")});
    }

    // A device that refuses every write, without a file system of its own.
    void refusingDeviceFailsTheAppend()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full");
        // Read before the append, so that a changed mode can be seen afterwards.
        const QFileDevice::Permissions for_ = QFile::permissions(QStringLiteral("/dev/full"));
        QString aarsak;
        // Linux lets /dev/full be opened for writing but answers each write with the error of a
        // full disk. The reason comes back on its own in the third argument, while the Utfall text
        // also names the path.
        const Utfall u = LeggTilFil(QStringLiteral("/dev/full"), "x\r\n", &aarsak);
        QVERIFY(u.erFeil());
        QCOMPARE(aarsak, QStringLiteral("No space left on device"));
        QVERIFY(u.tekst.contains(QStringLiteral("/dev/full")));
        // Only a plain file is made the owner's: the device keeps its mode.
        QCOMPARE(QFile::permissions(QStringLiteral("/dev/full")), for_);
    }

    void writtenFilesAreTheOwners_data() { skrivere(); }
    // New, and replacing or appending to a file others could read.
    void writtenFilesAreTheOwners()
    {
        QFETCH(QString, skriver);
        QFETCH(bool, tilfoyer);
        // With mask 022 a file created in the ordinary way would get 0644, so 0600 must come from
        // the writer itself.
        const Umask m(022);
        // The writer's name is part of the file name, because all rows share one folder.
        const QString ny = QDir(m_dir.path()).filePath(QStringLiteral("ny-") + skriver);
        QFile::remove(ny);
        QVERIFY(skriverMed(skriver)(ny).ok());
        QCOMPARE(modus(ny), 0600);

        const QString eldre = QDir(m_dir.path()).filePath(QStringLiteral("eldre-") + skriver);
        tj::test::skrivFil(eldre, "eldre\r\n");
        // Sets mode 0644 outright, so the older file is readable by others whatever way it was
        // made.
        QVERIFY(QFile::setPermissions(eldre, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ReadOther));
        QVERIFY(skriverMed(skriver)(eldre).ok());
        QCOMPARE(modus(eldre), 0600);
        // One comparison covers both kinds: an appending writer must keep the older line in front,
        // and a replacing one must have removed it.
        QCOMPARE(tj::test::lesFil(eldre).startsWith("eldre\r\n"), tilfoyer);
    }
};

TJ_TEST(TestLagring)
#include "tst_filer.moc"
