/*
 * Runs file-writing jobs of the program, such as exports, the annual report and the station
 * backup, through the same two checks. The table in jobber() gives each job a name, the files it
 * writes and a function that sets up its own data, writes into a given folder and answers with an
 * Utfall. Both tests are data-driven: tabell() makes one row per job and carries only its index,
 * which the test uses to fetch the job again. One test looks at the mode of the written files, the
 * other at what is left and what is told when the disk is full.
 */
#include "../exchange/Gisdata.h"
#include "Fixture.h"
#include "LitenDisk.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Utvalg.h"
#include "exchange/Euring2000.h"
#include "exchange/GisDbase.h"
#include "exchange/GisEksport.h"
#include "exchange/Lokalitetsfil.h"
#include "exchange/Rapportering.h"
#include "exchange/Ringfil.h"
#include "exchange/TekstfilEksport.h"
#include "platform/db/Recordset.h"
#include "reports/Aarsrapport.h"
#include "reports/Ringliste.h"
#include "station/Stasjonsregistrering.h"
#include "toolbox/Lagredesok.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>

using namespace tj;
using tj::test::Eksportoppsett;
using tj::test::Gisoppsett;

namespace {

// Yes to making the annual report, no to every other question (one species, mail, send).
int svar(const QString &tekst, int knapper)
{
    // Must be tested before the button set, or a yes/no form of this question would be answered
    // with No and no report written.
    if (tekst.contains(QStringLiteral("Vil du lage en årsrapport nå")))
        return msg::vbYes;
    // The low three bits hold the button set and the icon flags lie above them: vbYesNo (4) with a
    // question icon (32) is 36, and 36 & 7 is 4 again.
    const int valg = knapper & 7;
    return valg == msg::vbYesNo || valg == msg::vbYesNoCancel ? msg::vbNo : msg::vbOK;
}

Utfall somUtfall(const Eksportjobb &j) { return j.utfall; }
// The export jobs have different result types, and these overloads bring them to the one type the
// tests read. Here anything but skrevet becomes a failure carrying the job's own error text.
Utfall somUtfall(const TBEJobbresultat &r)
{
    return r.utfall == Jobbutfall::skrevet ? Utfall::ferdig({}, r.path) : Utfall::mislykket(r.feil);
}

// A job of the program, run on a small fixture of its own, writing into `mappe`.
struct Jobb {
    const char *navn;
    // Names relative to the folder. The full-disk test compares this list with everything found on
    // the disk, so a new job must name each file it leaves.
    QStringList filer;  // what it writes in the folder
    std::function<Utfall(const QString &mappe)> kjor;
    // When false, the full-disk test asks only that the file is named, not that the system's error
    // text is there.
    bool medAarsak = true;  // its failure tells the system's cause
};

QString i(const QString &mappe, const QString &navn) { return QDir(mappe).filePath(navn); }

// Built on the first call and kept for the whole run, so an index from tabell() still points at
// the same job inside the test. The functions stored here do nothing until kjor is called.
const QList<Jobb> &jobber()
{
    static const QList<Jobb> j = {
        {"TBL",
         {QStringLiteral("ut.TBL")},
         [](const QString &m) {
             // The fixture lives inside the function, so each run starts from fresh data and the
             // connections must be opened before the Execute below.
             tj::test::ProgramFolder f;
             f.openConnections();
             cnLocalities.Execute(QStringLiteral("Insert into localities (NOPlace, EUCoordinates, EUAccCordinates, "
                                                 "EUPlaceCode) values ('Ålesund', '+622800+0060900', '1', '1504')"));
             return EksporterTBL([&] { return i(m, QStringLiteral("ut.TBL")); });
         }},
        {"TBA",
         {QStringLiteral("ut.TBA")},
         [](const QString &m) {
             tj::test::ProgramFolder f;
             f.openConnections();
             // The ring row below carries the same licence code, 1001.
             tj::test::leggInnLisenser({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")}});
             cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode, NoDate) "
                                               "values ('ZAN', 'JA', 'JA...10001', '1001', '2024-01-02')"));
             return EksporterTBA(QStringLiteral("Alle registrerte [%]"),
                                 [&] { return i(m, QStringLiteral("ut.TBA")); });
         }},
        {"EURING",
         {QStringLiteral("Euring.txt")},
         [](const QString &m) {
             Eksportoppsett o;
             return somUtfall(EksporterEuring2000Gjenfunn(i(m, QStringLiteral("Euring.txt")), false, {svar, {}, {}}));
         }},
        {"tab text",
         {QStringLiteral("tab.TXT")},
         [](const QString &m) {
             Eksportoppsett o;
             // Declared after the fixture and therefore destroyed before it, so the recordset is
             // gone when the fixture is taken down.
             db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData order by ID"));
             return somUtfall(SkrivTekstfil(rs, i(m, QStringLiteral("tab.TXT")), svar));
         }},
        {"GIS text",
         {QStringLiteral("GIS.TXT")},
         [](const QString &m) {
             Gisoppsett o;
             return somUtfall(EksporterGisMerkinger(o.merkinger, i(m, QStringLiteral("GIS.TXT")), svar));
         }},
        {"GIS dBase",
         {QStringLiteral("PAR.DBF")},
         [](const QString &m) {
             Gisoppsett o;
             return somUtfall(EksporterGisDbase(o.merkinger, o.gjenfunn, i(m, QStringLiteral("PAR.DBF")), svar));
         }},
        {"TBE",
         {QStringLiteral("ut.TBE")},
         [](const QString &m) {
             Eksportoppsett o;
             db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData order by ID"));
             return somUtfall(SkrivTBEFil(rs, i(m, QStringLiteral("ut.TBE")), 0, {svar, {}}));
         }},
        {"ring list",
         {QStringLiteral("liste.RES")},
         [](const QString &m) {
             Eksportoppsett o;
             Utvalg u;
             // The parenthesis of the condition is left open in the text, and the ? takes its
             // value from verdier. With 0 every positive ID matches.
             u.sql = QStringLiteral("Select * from ringingdata where (ID > ?");
             u.verdier = {0};
             return SkrivMerkedataTilFil(u, i(m, QStringLiteral("liste.RES")));
         }},
        {"annual report",
         {QStringLiteral("Annual_Report_20260817120000_1001.TXT")},
         [](const QString &m) {
             Eksportoppsett o;
             Aarsrapporthjelp h;
             h.spor = svar;
             // The job puts its own prefix and extension around this part: 20260817120000_1001
             // becomes Annual_Report_20260817120000_1001.TXT, the name listed above.
             h.velgAvsenderFilnavn = [] { return std::optional<QString>(QStringLiteral("20260817120000_1001")); };
             h.tilkoblet = [] { return false; };
             h.idag = QDate(2026, 8, 17);
             // The report is written in the program folder: here the folder under test.
             const QString program = AppPath;
             // AppPath is global, so the old value is put back before the fixture goes out of
             // scope and before the next job runs.
             AppPath = m;
             const Aarsrapportresultat r = LagAarsrapport(2025, h);
             AppPath = program;
             return r.utfall;
         }},
        {"saved searches",
         {QStringLiteral("Søkekriterier.txt")},
         [](const QString &m) {
             const QString fil = i(m, QStringLiteral("Søkekriterier.txt"));
             // An empty text means success here; otherwise it is the message.
             const QString feil = LagreNyeSok(fil, {QStringLiteral("EUSpecies = '01'")});
             return feil.isEmpty() ? Utfall::ferdig({}, fil) : Utfall::mislykket(feil);
         },
         false},
        {"station backup",
         {QStringLiteral("TJ_Backup.TBE")},
         [](const QString &m) {
             const QString fil = i(m, QStringLiteral("TJ_Backup.TBE"));
             // The station form tells the file, then the cause.
             const auto feil = SkrivBackuplinje(fil, Backuplinje(tj::test::tbeLinje()));
             // The result is empty on success and holds the cause on failure. The path is put in
             // front because the full-disk test looks for it in the text.
             return feil ? Utfall::mislykket(fil + QStringLiteral(": ") + *feil) : Utfall::ferdig({}, fil);
         }},
    };
    return j;
}

// Keeps the permission bits with setuid, setgid and sticky, and drops the file type: 0100600
// becomes 0600. A file that cannot be looked up gives -1, which matches no mode, so a missing file
// fails the comparison too.
int modus(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

}  // namespace

// Each job's files: owner-only whatever the umask, and on a full disk a failure that names the
// file while the older file stays as it was.
class TestFilskriving : public QObject {
    Q_OBJECT

    static void tabell()
    {
        // Outside the slots section, so Qt Test does not take this function for a test of its own.
        QTest::addColumn<int>("jobb");
        for (int n = 0; n < jobber().size(); ++n)
            QTest::newRow(jobber().at(n).navn) << n;
    }

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void filesAreTheOwners_data() { tabell(); }
    void filesAreTheOwners()
    {
        QFETCH(int, jobb);
        const Jobb &j = jobber().at(jobb);
        QTemporaryDir ut;
        // With this umask a file created in the ordinary way gets 0666 & ~022 = 0644, so 0600
        // shows that the job narrows the mode itself. The umask belongs to the whole process and
        // is restored before the first check, since a failing QVERIFY2 leaves the function at
        // once.
        const mode_t for_ = ::umask(022);
        const Utfall u = j.kjor(ut.path());
        ::umask(for_);
        QVERIFY2(u.ok(), qPrintable(u.tekst));
        for (const QString &f : j.filer)
            QCOMPARE(modus(i(ut.path(), f)), 0600);
    }

    void fullDiskKeepsTheOlderFile_data() { tabell(); }
    void fullDiskKeepsTheOlderFile()
    {
        QFETCH(int, jobb);
        const Jobb &j = jobber().at(jobb);
        QTemporaryDir tmp;
        const QString ut = i(tmp.path(), QStringLiteral("disk"));
        // Declared after tmp, so the disk is released before the folder that holds it is removed.
        const auto disk = tj::test::LitenDisk::lag(ut, 256 << 10);
        if (!disk)
            QSKIP("no small file system can be mounted here (not the super-user)");
        // A whole page each: an append finds no room left in the file's last one.
        const QByteArray eldre = QByteArray(4094, 'e') + "\r\n";
        // The older files have to be in place before the disk is filled; afterwards there would be
        // no room for them. 4094 bytes and the line end make 4096.
        for (const QString &f : j.filer)
            tj::test::skrivFil(i(ut, f), eldre);
        disk->fyll();
        const Utfall u = j.kjor(ut);
        QVERIFY2(u.erFeil(), qPrintable(u.tekst));
        // This is the system's text for ENOSPC. Finding it shows that the real cause came through
        // and not just a general message.
        if (j.medAarsak)
            QVERIFY2(u.tekst.contains(QStringLiteral("No space left on device")), qPrintable(u.tekst));
        for (const QString &f : j.filer) {
            QVERIFY2(u.tekst.contains(i(ut, f)), qPrintable(u.tekst));
            // Byte for byte: a job that truncated the file or appended part of a line before
            // failing is caught here.
            QCOMPARE(tj::test::lesFil(i(ut, f)), eldre);
        }
        // Catches leftovers: a temporary file still lying beside the older one would make the list
        // longer.
        QCOMPARE(disk->filer(), j.filer);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc code is included below, after the
// class.
TJ_TEST(TestFilskriving)
#include "tst_filskriving.moc"
