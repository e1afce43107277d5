/*
 * Runs the centre's export jobs on a database filled by the test and checks what they leave on
 * disk: licence files, group files, the yearly recovery report and the national ring table. A test
 * makes a program folder, opens its connections, inserts rows, runs a job and then reads back the
 * files, the texts shown and the counts reported. The rows must be in before the job starts. The
 * licence and group jobs get a fixed clock, so that their time-stamped names can be rebuilt here,
 * and the outputs of the fixture rows are compared with stored expected files.
 */
#include "Fixture.h"
#include "Sentralfixture.h"
#include "TestMain.h"

#include "app/Oppdatering.h"
#include "centre/Gjenfunnsrapport.h"
#include "centre/Norgestabell.h"
#include "centre/TBEfiler.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "platform/db/Connection.h"
#include "rings/Ringoppslag.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace tj;

namespace {

// The licence and group files carry the time in their names, so the tests need a clock that stands
// still. This one gives the stamp 20240801120000, and a name moved on by one second gets
// 20240801120001.
const QDateTime kKlokke(QDate(2024, 8, 1), QTime(12, 0, 0));

// Puts together what a job takes from outside: the answering hook of s, an empty second member and
// the fixed clock. A test that wants the counts sets teller on the returned value, as
// groupFilesOf2008 does.
Sentraljobbhjelp hjelp(test::Svarer &s)
{
    return Sentraljobbhjelp{s.spor(), {}, [] { return kKlokke; }};
}

QString fasit(const QString &navn) { return test::fixture(QStringLiteral("centre/") + navn); }

// A failing check returns from this helper alone, so the calling test still goes on to its next
// statement, although it is marked as failed.
void sammenlign(const QString &fil, const QString &navn)
{
    // The line comparison goes first because its text can tell where the files differ; the byte
    // comparison below then catches what a comparison by lines may pass over, such as the line
    // ends.
    const QString r = test::compareLines(fil, fasit(navn));
    QVERIFY2(r.isEmpty(), qPrintable(navn + QStringLiteral(": ") + r));
    QCOMPARE(test::lesFil(fil), test::lesFil(fasit(navn)));
}

// The rings (third value) of a TBE file's lines.
QStringList ringer(const QString &fil)
{
    // Empty parts are skipped, so the CR LF after the last line does not add an empty ring, and a
    // file without lines gives an empty list. The order of the lines and any repeated ring are
    // kept, and the callers compare both.
    QStringList ut;
    for (const QString &l : QString::fromLatin1(test::lesFil(fil)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        ut << l.section(QLatin1Char(';'), 2, 2);
    return ut;
}

// Rows given as "ring metal licence group year" ("-" a null).
void leggInn(const QStringList &rader)
{
    // A null that still has the type QString, so that the column is given a null and not the text
    // "-".
    const QVariant null(QMetaType::fromType<QString>());
    for (const QString &r : rader) {
        // The row is split at every blank, so no value may hold one, and the first four must be
        // there because they are read by index. "......0001 4 9 Stand" gives ring ......0001,
        // metal 4, licence 9, group Stand and, with no fifth value, the date 2023-05-01.
        const QStringList v = r.split(QLatin1Char(' '));
        const auto verdi = [&](int i) { return v[i] == QLatin1String("-") ? null : QVariant(v[i]); };
        test::leggInnRingingData({{QStringLiteral("EUScheme"), QStringLiteral("ZAN")},
                                  {QStringLiteral("EUIdentnum"), v[0]},
                                  {QStringLiteral("EUSpeciesP"), QStringLiteral("05820")},
                                  {QStringLiteral("EUMetalRi"), v[1]},
                                  {QStringLiteral("NOLicense"), verdi(2)},
                                  {QStringLiteral("NOGroup"), verdi(3)},
                                  {QStringLiteral("EUDate"), v.value(4, QStringLiteral("2023")) + "-05-01"}});
    }
}

// Rebuilds the name a licence file should get in the program folder: for kKlokke and RG7 it is
// 20240801120000_RG7.TBE. Working it out apart from the job makes a change in the job's naming
// show up as a failure.
QString lisensfil(const QDateTime &t, const QString &kode)
{
    return QDir(AppPath).filePath(t.toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('_') + kode + ".TBE");
}

}  // namespace

// Qt Test runs the private slots as tests, apart from init and the slot ending in _data, which
// supplies the rows for the slot it is named after. The tests build their own folder and rows, so
// none of them relies on another having run.
class TestSentralfiler : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a language
    // or profile changed by one test does not carry over to the next.
    void init()
    {
        Spraak = QStringLiteral("NOR");
        AktivProfil = Profil::Sentralen;
    }

    // The chosen ringer's and group's records, then the others' encounters of their birds; the
    // second name falls in the same second and moves on one.
    void licenceFilesOfTheFixture()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        AktivProfil = Profil::Sentralen;
        test::leggInnSentralrader();
        test::Svarer s;
        // The entries have the form "name [code]". With a ringer and a group chosen together, the
        // expected file names below carry the group's code, RG7.
        const Utfall u = LagLisensfiler(
            {QStringLiteral("Ola Nordmann [1001]"), QStringLiteral("Ringgruppe Sør RG [RG7]")}, hjelp(s));
        QVERIFY2(u.ok(), qPrintable(u.tekst));
        const QString forste = lisensfil(kKlokke, QStringLiteral("RG7"));
        const QString andre = lisensfil(kKlokke.addSecs(1), QStringLiteral("RG7"));
        sammenlign(forste, QStringLiteral("lisens_forste.TBE"));
        sammenlign(andre, QStringLiteral("lisens_andre.TBE"));
        // The first text shown is the question asked before the work, the last is the closing
        // notice, which has to name the second file with its moved second.
        QCOMPARE(s.vist.first(), QStringLiteral("Start generating the files?"));
        QVERIFY(s.vist.last().startsWith(QStringLiteral("Det er generert to filer")));
        QVERIFY(s.vist.last().contains(QFileInfo(andre).fileName()));
    }

    // Both conditions come from the chosen codes, bound: a code holding "or", a null licence,
    // a ringer's name in capitals holding "RG" (a group).
    void conditionsFromTheChosenCodes_data()
    {
        QTest::addColumn<QStringList>("rader");
        QTest::addColumn<QString>("oppforing");
        QTest::addColumn<QStringList>("forste");
        QTest::addColumn<QStringList>("andre");
        // The chosen group has one record of ring ......0001, which makes the first file. Stand's
        // record of the same ring goes to the second file, while ring ......0002 has no record
        // from Stor and stays out of both.
        QTest::newRow("group Stor is not Stand")
            << QStringList{"......0001 0 1 Stor", "......0001 4 9 Stand", "......0002 0 9 Stand"}
            << "Ringgruppe RG [Stor]" << QStringList{"......0001"} << QStringList{"......0001"};
        // In SQL a comparison with null is neither true nor false, so a plain "not 2002" would
        // lose the encounter without a licence. Ring ......0001 must therefore come once in the
        // second file, while ......0002, which 2002 has no record of, stays out.
        QTest::newRow("null licence is none of them")
            << QStringList{"......0001 0 2002 -", "......0001 4 - -", "......0001 5 2002 -", "......0002 4 - -"}
            << "Kari [2002]" << QStringList{"......0001", "......0001"} << QStringList{"......0001"};
        // Code 3003 stands as a licence on ring ......0001 and as a group on ring ......0002. Read
        // as a group it picks ......0002 for the first file and the encounter by licence 7 for the
        // second; read as a licence it would pick ......0001.
        QTest::newRow("RG in capitals is a group")
            << QStringList{"......0001 0 3003 -", "......0002 0 - 3003", "......0002 4 7 -"} << "OLA BERGSEN RG [3003]"
            << QStringList{"......0002"} << QStringList{"......0002"};
    }
    void conditionsFromTheChosenCodes()
    {
        QFETCH(QStringList, rader);
        QFETCH(QString, oppforing);
        QFETCH(QStringList, forste);
        QFETCH(QStringList, andre);
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        AktivProfil = Profil::Sentralen;
        leggInn(rader);
        test::Svarer s;
        QVERIFY(LagLisensfiler({oppforing}, hjelp(s)).ok());
        // Takes what follows the bracket and drops the closing one: "Kari [2002]" gives 2002.
        const QString kode = oppforing.section(QLatin1Char('['), 1).chopped(1);
        QCOMPARE(ringer(lisensfil(kKlokke, kode)), forste);
        QCOMPARE(ringer(lisensfil(kKlokke.addSecs(1), kode)), andre);
    }

    // No choice: only the notice. A first file that cannot be written is told, the second is
    // still written, and the closing notice names it alone.
    void nothingChosenAndAFailedFirstFile()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        AktivProfil = Profil::Sentralen;
        leggInn({"......0001 0 1001 -", "......0001 4 2002 -"});
        test::Svarer s;
        // An empty choice ends as cancelled, not as failed, and the list below shows that the
        // question about starting is not even asked.
        QVERIFY(LagLisensfiler({}, hjelp(s)).erAvbrutt());
        QCOMPARE(s.vist, QStringList{"Ingen lisenser valgt"});

        QVERIFY(QDir().mkpath(lisensfil(kKlokke, QStringLiteral("1001"))));  // no file can take its place
        test::Svarer t;
        QVERIFY(LagLisensfiler({QStringLiteral("Ola [1001]")}, hjelp(t)).ok());
        // Index 1 holds the error for the first file and index 2 the closing notice; the exact
        // size rules out any further message. The job as a whole still ends as ok.
        QCOMPARE(t.vist.size(), 3);
        QVERIFY2(t.vist[1].startsWith(QStringLiteral("Det er registrert en feil")), qPrintable(t.vist[1]));
        QVERIFY(t.vist[2].startsWith(QStringLiteral("Bare denne fila ble generert")));
        QVERIFY(!t.vist[2].contains(QFileInfo(lisensfil(kKlokke, QStringLiteral("1001"))).fileName()));
        // The folder made above holds the name of 12:00:00, so the second file is found one second
        // later. In aLicenceWithoutRecords, where that name is free, the second file gets it.
        QCOMPARE(ringer(lisensfil(kKlokke.addSecs(1), QStringLiteral("1001"))), QStringList{"......0001"});
    }

    // A licence without records gets no first file; the second is there, empty, and the notice
    // speaks of the one file.
    void aLicenceWithoutRecords()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        AktivProfil = Profil::Sentralen;
        leggInn({"......0001 0 1001 -", "......0001 4 2002 -"});
        test::Svarer s;
        QVERIFY(LagLisensfiler({QStringLiteral("Per [4004]")}, hjelp(s)).ok());
        // The second file takes the first second when there is no first file.
        QCOMPARE(QDir(AppPath).entryList({QStringLiteral("*.TBE")}),
                 QStringList{QFileInfo(lisensfil(kKlokke, QStringLiteral("4004"))).fileName()});
        // The file exists but holds no bytes at all, not even a line end.
        QCOMPARE(test::lesFil(lisensfil(kKlokke, QStringLiteral("4004"))), QByteArray());
        QVERIFY(s.vist.last().startsWith("Det er generert en fil som ligger i mappa " + AppPath));
        QVERIFY(s.vist.last().endsWith(QFileInfo(lisensfil(kKlokke, QStringLiteral("4004"))).fileName()));
    }

    // One file a group with its records of 2008, whatever today is; the code made a file name.
    void groupFilesOf2008()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        AktivProfil = Profil::Sentralen;
        // RG7 has two records of 2008 and one of 2026, which must stay out. RG9 has nothing from
        // 2008 and so gets no file, and RG/8 holds a character that cannot stand in a file name.
        leggInn({"......0001 0 - RG7 2008", "......0002 4 - RG7 2008", "......0003 0 - RG7 2026",
                 "......0004 0 - RG/8 2008", "......0005 0 - RG9 2026"});
        test::Svarer s;
        QList<int> tall;
        Sentraljobbhjelp h = hjelp(s);
        // The counter has to be set before the job is run. It is expected to be called with 1 and
        // 2, one step for each file written, so RG9 is not counted.
        h.teller = [&](int n) { tall << n; };
        QVERIFY(LagGruppefiler(h).ok());
        const QString stempel = kKlokke.toString(QStringLiteral("yyyyMMddHHmmss"));
        const QString g7 = QDir(AppPath).filePath("GruppeRapport_" + stempel + "_RG7.TBE");
        // The slash becomes an underscore in the name, while the code in the rows stays RG/8.
        const QString g8 = QDir(AppPath).filePath("GruppeRapport_" + stempel + "_RG_8.TBE");
        QCOMPARE(ringer(g7), (QStringList{"......0001", "......0002"}));
        QCOMPARE(ringer(g8), QStringList{"......0004"});
        // Counting by the common prefix also catches a file written for RG9 or under some
        // unexpected name.
        QCOMPARE(QDir(AppPath).entryList({QStringLiteral("GruppeRapport_*")}).size(), 2);
        QCOMPARE(tall, (QList<int>{1, 2}));
        QCOMPARE(s.vist.last(), "Alle filene til gruppene er generert og ligger i mappa " + AppPath +
                                    ". Alle filnavnene starter med 'Grupperapport'.");
    }

    void recoveryReportOfTheFixture()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        test::leggInnSentralrader();
        // Alters one species row before the report is made, so the expected report must be read
        // together with this value and not with the fixture rows alone.
        cnBasisdata.Execute(QStringLiteral("Update species set MusLocAcc = 'R' where EUNr = '01220'"));
        test::Svarer s;
        QList<int> tall;
        const QString fil = f.file(QStringLiteral("rapport.txt"));
        const Utfall u = SkrivGjenfunnsrapport(2024, fil, s.spor(), [&](int n) { tall << n; });
        QVERIFY2(u.ok(), qPrintable(u.tekst));
        sammenlign(fil, QStringLiteral("gjenfunnsrapport_2024.txt"));
        // Here the count starts with a call of 0 before the first line, unlike in the group files,
        // where the first call is 1.
        QCOMPARE(tall, (QList<int>{0, 1, 2}));
        QCOMPARE(s.vist, QStringList{"Fila er generert og heter " + fil});
        // A year without encounters: an empty file.
        QVERIFY(SkrivGjenfunnsrapport(2019, fil, s.spor()).ok());
        // The same path was filled by the run for 2024, so this also shows that the old content is
        // replaced and not added to.
        QCOMPARE(test::lesFil(fil), QByteArray());
    }

    // The table of the fixture passes the download check, and the look-up finds a ring's first
    // ringing; the row whose scheme does not fit is left out and logged.
    void nationalTableOfTheFixture()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        test::leggInnSentralrader();
        const QString fil = f.file(QStringLiteral("Norge.TBN"));
        // The day is handed in, so the table does not change with the day the test is run.
        const Norgestabellresultat r = SkrivNorgestabell(fil, QDate(2024, 6, 15));
        QVERIFY2(r.utfall.ok(), qPrintable(r.utfall.tekst));
        sammenlign(fil, QStringLiteral("Norge.TBN"));
        QCOMPARE(r.linjer, 5);
        QCOMPARE(r.utelatt.size(), 1);
        QVERIFY(test::loggtekst().contains("posten med ID " + r.utelatt.first().toString()));
        // An empty answer from the check means that the table is accepted.
        QCOMPARE(app::SjekkNorgestabell(fil, 0), QString());
        const std::optional<QString> l = FinnINorgetabell(fil, Norgenokkel(QStringLiteral("ZAN"), "......1001"));
        // Must hold before l is dereferenced below; a failing QVERIFY leaves the test here.
        QVERIFY(l);
        // Position 29 counts from 0, so this is the 30th character of the line.
        QCOMPARE(l->mid(29, 1), QStringLiteral("3"));  // the first of its two ringings
        QCOMPARE(LesNorgelinje(*l).vekt.trimmed(), QStringLiteral("310"));
    }

    // Blocks, the 1800-day cut either way, species 9600 and 9601, and the bytes' order.
    void nationalTableBlocksAndOrder()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        const QDate dag(2024, 6, 15);
        // Around 15 June 2024, species 09601 and 11870 are kept at 1799 days before or after, and
        // 09601 is dropped at 1800. Species 09600 is kept even 9000 days back, so the cut starts
        // above it. The three rings spelled with the letters of "zana" test the sorting alone.
        const QList<std::tuple<QString, QString, QString, QDate>> rader{
            {"ZAN", "......0001", "09601", dag.addDays(-1799)},
            {"ZAN", "......0002", "09601", dag.addDays(-1800)},
            {"ZAN", "......0003", "11870", dag.addDays(1799)},
            {"ZAN", "......0004", "09600", dag.addDays(-9000)},
            {"ZAN", "zana", "01220", dag},
            {"ZAN", "ZANA", "01220", dag},
            {"ZAN", "ZAN.A", "01220", dag},
            {"DEH", "......0009", "01220", dag},
            {"ZAN", "......0010", "ABCDE", dag}};
        for (const auto &[ordning, ring, art, dato] : rader)
            test::leggInnRingingData({{QStringLiteral("EUScheme"), ordning},
                                      {QStringLiteral("EUIdentnum"), ring},
                                      {QStringLiteral("EUSpeciesP"), art},
                                      {QStringLiteral("EUMetalRi"), QStringLiteral("0")},
                                      {QStringLiteral("EUSexP"), QStringLiteral("U")},
                                      {QStringLiteral("EUAgeP"), QStringLiteral("1")},
                                      {QStringLiteral("EUStatus"), QStringLiteral("U")},
                                      {QStringLiteral("EUPlaceCode"), QStringLiteral("NO33")},
                                      {QStringLiteral("EUDate"), dato.toString(Qt::ISODate)}});
        const QString fil = f.file(QStringLiteral("Norge.TBN"));
        const Norgestabellresultat r = SkrivNorgestabell(fil, dag);
        QVERIFY(r.utfall.ok());
        QStringList nokler;
        // The first 13 characters are the scheme in three and the ring filled out with blanks to
        // ten, which is the key the order is judged by.
        for (const QString &l : QString::fromLatin1(test::lesFil(fil)).split("\r\n", Qt::SkipEmptyParts))
            nokler << l.left(13);
        // The species above 9600 come first as a block of their own. The rest follow by bytes: D
        // before Z, the full stop before letters, and capitals before small letters, which gives
        // ZAN.A, ZANA, zana. A sort by language rules could order these differently.
        QCOMPARE(nokler, (QStringList{"ZAN......0001", "ZAN......0003", "DEH......0009", "ZAN......0004",
                                      "ZANZAN.A     ", "ZANZANA      ", "ZANzana      "}));
        QCOMPARE(r.utelatt.size(), 1);  // the species that is no number, not the old passerine
    }

    // The program on a program folder: its counts, its exit status and its file.
    void theTableProgram()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        test::leggInnSentralrader();
        const QString fil = f.file(QStringLiteral("ut.TBN"));
        QProcess p;
        p.setWorkingDirectory(f.path());
        // The day is the one used in nationalTableOfTheFixture, over the same rows, so the same
        // expected file can serve both.
        p.start(QStringLiteral(TJ_NORGESTABELL), {"--dir", f.path(), "--dag", "15.06.2024", fil});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 QStringLiteral("Linjer skrevet: 5\nPoster utelatt: 1\n"));
        sammenlign(fil, QStringLiteral("Norge.TBN"));

        QProcess q;
        q.setWorkingDirectory(f.path());
        // A program folder that does not exist must give exit status 1 and a text on the error
        // stream, and the program must not create the folder on the way.
        q.start(QStringLiteral(TJ_NORGESTABELL), {"--dir", f.file("finnes-ikke"), fil});
        QVERIFY(q.waitForFinished(60000));
        QCOMPARE(q.exitCode(), 1);
        QVERIFY(!QFileInfo::exists(f.file("finnes-ikke")));
        QVERIFY(!q.readAllStandardError().isEmpty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it, as the next line does.
TJ_TEST(TestSentralfiler)
#include "tst_sentralfiler.moc"
