/*
 * Runs the job that makes a holder's annual report and checks the file, the dialogue, the upload
 * and the log. The fixed data give a ringer and a group stock, ringings and encounters, with rows
 * on the edge of what belongs in the report. A helper object supplies the answers, the sender's
 * file name, the network state and today's date, so the outcome does not hang on the day or the
 * machine. Language, profile and program path are globals: they have to be set before the job is
 * called, and the profile is put back after each test.
 */
#include "Fixture.h"
#include "Servere.h"
#include "Skrivebeskyttet.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "platform/db/Connection.h"
#include "reports/Aarsrapport.h"

#include <QDir>
#include <QFile>

using namespace tj;
using tj::test::Testserver;

namespace {

const QString kAdresse = QStringLiteral("sentralen@example.org");

// A ringer (1001) and a group (2001) with stock, the year's ringings and encounters, and rows
// the report leaves out (another year, another licence).
void leggInnHolderne()
{
    // Licence 1002, used further down, is left without a name here; its rows serve to show that
    // they stay out of the reports for 1001 and 2001.
    test::leggInnLisenser({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")},
                           {QStringLiteral("2001"), QStringLiteral("Fjellgruppa RG")}});
    QList<QVariantList> ringer;
    // Both ends are included, which makes 150 rings in one unbroken run. Dots fill each number out
    // to ten characters.
    for (int n = 1234501; n <= 1234650; ++n)
        ringer << QVariantList{"ZAN", "1", QStringLiteral("...%1").arg(n), "1001"};
    // A series with letters has its dots between the letters and the digits, as in AB...01201, and
    // its numbers keep a leading zero. This run holds 100 rings.
    for (int n = 1201; n <= 1300; ++n)
        ringer << QVariantList{"ZAN", "AB", QStringLiteral("AB...0%1").arg(n), "1001"};
    // Two institutions interleaved by number.
    ringer << QVariantList{"ZAN", "5", "......5001", "2001"} << QVariantList{"ZAB", "5", "......5002", "2001"}
           << QVariantList{"ZAN", "5", "......5002", "2001"} << QVariantList{"ZAN", "5", "......5003", "2001"}
           << QVariantList{"ZAN", "1", "...1234700", "1002"};
    // Each inner list is one row, bound to the question marks in the order of the columns.
    cnRingdata.ExecuteMany(
        QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NOLicenseCode) values (?, ?, ?, ?)"), ringer);

    const QVariant null(QMetaType::fromType<QString>());
    struct Rad {
        QString ring, metall, art;
        // A variant and not a string, because one row has no age at all, which must be stored as
        // null and not as an empty text.
        QVariant alder;
        QString dato, lisens, gruppe;
    };
    // The cases to keep in mind when changing a row: ages as digits, as the letter A and as null;
    // ring 1234505 twice; 9999 and 10000, neighbours that differ in length; and rows that carry
    // both licence 1001 and group 2001. The last two must stay out, one by its year and one by its
    // licence. The group 2001x begins like 2001, so a comparison of beginnings alone would let it
    // in. The expected files depend on all of this.
    const QList<Rad> rader{
        {"...1234505", "0", "", "0", "2025-06-05", "1001", ""},  // species missing: 00000
        {".....9999", "0", "04500", "1", "2025-05-01", "1001", "2001"},
        {"....10000", "0", "04500", "2", "2025-05-02", "1001", "2001"},
        {"...1234501", "0", "11870", "1", "2025-06-01", "1001", ""},
        {"...1234502", "0", "04500", "A", "2025-06-02", "1001", ""},
        {"...1234504", "1", "11870", null, "2025-06-04", "1001", ""},
        {"...1234505", "0", "99998", "3", "2025-06-06", "1001", ""},  // the same ring again
        {"...7777777", "4", "12000", "1", "2025-07-01", "1001", ""},
        {"...7777778", "4", "12000", "4", "2025-07-02", "1001", ""},
        {"...7777779", "4", "04500", "2", "2025-07-03", "1001", "2001"},
        {"...1234503", "0", "04500", "1", "2024-06-01", "1001", "2001"},
        {"...1234506", "0", "04500", "1", "2025-06-01", "1002", "2001x"},
    };
    // An empty species in the table above is stored as null, while an empty group is stored as an
    // empty text.
    for (const Rad &r : rader)
        test::leggInnRingingData({{QStringLiteral("EUScheme"), QStringLiteral("ZAN")},
                                  {QStringLiteral("EUIdentnum"), r.ring},
                                  {QStringLiteral("EUMetalRi"), r.metall},
                                  {QStringLiteral("EUCondition"), r.metall == QLatin1String("4") ? "8" : "0"},
                                  {QStringLiteral("EUSpeciesP"), r.art.isEmpty() ? null : QVariant(r.art)},
                                  {QStringLiteral("EUAgeP"), r.alder},
                                  {QStringLiteral("EUDate"), r.dato},
                                  {QStringLiteral("NOLicense"), r.lisens},
                                  {QStringLiteral("NOGroup"), r.gruppe}});
}

// Answers the job's questions: the first answer whose key begins the text, else Yes to a
// question and OK to a notice; every text is kept.
struct Svarer {
    // Keys are compared with the beginning of the text, so a few words are enough to pick out a
    // question, even when a year or path follows later in it.
    QList<std::pair<QString, int>> svar;
    QStringList vist;

    Sporsmal spor()
    {
        return [this](const QString &tekst, int knapper) -> int {
            // Recorded before an answer is looked up, so notices and questions stand in the order
            // they were shown, whatever was answered.
            vist << tekst;
            for (const auto &[start, s] : svar)
                if (tekst.startsWith(start))
                    return s;
            return (knapper & 0xF) == msg::vbYesNo ? int(msg::vbYes) : int(msg::vbOK);
        };
    }
};

// The Svarer is taken by reference and must outlive the returned helper, whose question callback
// writes into it.
Aarsrapporthjelp hjelp(Svarer &s, const QString &kode, bool tilkoblet)
{
    Aarsrapporthjelp h;
    h.spor = s.spor();
    // The holder's code reaches the job through this name alone: with 2001 it becomes
    // 20260817120000_2001, and the report is then the group's.
    h.velgAvsenderFilnavn = [kode] { return std::optional<QString>(QStringLiteral("20260817120000_") + kode); };
    h.tilkoblet = [tilkoblet] { return tilkoblet; };
    // A fixed day in August, so that the question asked early in the year about the year before
    // does not turn up in the other tests.
    h.idag = QDate(2026, 8, 17);
    return h;
}

// Asks the program for the path instead of building it here; the name itself is checked letter by
// letter in fileMatchesItsExpectedFile.
QString rapportfil(const QString &kode) { return Aarsrapportfil(QStringLiteral("20260817120000_") + kode); }

// The centre's reading of a received report: the lines before "Anvendte ringserier" that begin
// with the scheme's first two letters and hold "-", each split at single blanks.
QStringList beholdningSomSentralenLeser(const QString &fil, const QString &ordning)
{
    QStringList runer;
    const QStringList linjer = QString::fromLatin1(test::lesFil(fil)).split(QStringLiteral("\r\n"));
    for (const QString &l : linjer) {
        // The reading must stop here, since lines further down could look like stock lines and
        // would be counted as runs.
        if (l.contains(QLatin1String("Anvendte ringserier")))
            break;
        // With ZAN this lets through any line that begins with ZA, so the other institution's
        // lines are read too and keep their own name in the result.
        if (!l.startsWith(ordning.left(2)) || !l.contains(QLatin1Char('-')))
            continue;
        // Empty parts are kept, so a line with two blanks in a row gives more than four parts and
        // is dropped. "ZAN 1234501 - 1234650" gives exactly four and becomes
        // "ZAN:1234501:1234650".
        const QStringList deler = l.split(QLatin1Char(' '));
        if (deler.size() == 4 && deler[2] == QLatin1String("-"))
            runer << deler[0] + QLatin1Char(':') + deler[1] + QLatin1Char(':') + deler[3];
    }
    return runer;
}

}  // namespace

class TestAarsrapport : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Spraak = QStringLiteral("NOR");
        AktivProfil = Profil::Enkeltmerker;
    }
    // Runs after each data row, also when a check has failed and left the test early, so the
    // centre's profile does not leak into the next one.
    void cleanup() { AktivProfil = Profil::Enkeltmerker; }

    // The file, byte for byte: the stock runs (none in the centre's profile), the used series
    // (a repeated ring counted again, 9999 followed by 10000), the two age tables.
    void fileMatchesItsExpectedFile_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<int>("aar");
        QTest::addColumn<bool>("sentralen");
        QTest::addColumn<QString>("forventet");
        // The first and third rows differ only in the profile, which makes the two expected files
        // show what the centre's profile changes. The data hold no rows for 2023, though the stock
        // is still there.
        QTest::newRow("ringer") << "1001" << 2025 << false << "ringer";
        QTest::newRow("group") << "2001" << 2025 << false << "group";
        QTest::newRow("centre") << "1001" << 2025 << true << "centre";
        QTest::newRow("year without ringings") << "1001" << 2023 << false << "noringings";
    }
    void fileMatchesItsExpectedFile()
    {
        QFETCH(QString, kode);
        QFETCH(int, aar);
        QFETCH(bool, sentralen);
        QFETCH(QString, forventet);
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        leggInnHolderne();
        // The profile has to be in place before the job runs, because the job finds it in the
        // global and not in its helper.
        if (sentralen)
            AktivProfil = Profil::Sentralen;
        Svarer s;
        const Aarsrapportresultat r = LagAarsrapport(aar, hjelp(s, kode, false));
        QVERIFY2(r.utfall.ok(), qPrintable(r.utfall.tekst));
        QCOMPARE(r.path, rapportfil(kode));
        // The file name is written out here, since rapportfil gets its path from the program and
        // would follow along if the naming changed.
        QCOMPARE(QFileInfo(r.path).fileName(), QStringLiteral("Annual_Report_20260817120000_%1.TXT").arg(kode));
        // The comparison by lines comes first because it can tell where the files differ; the
        // comparison of bytes after it also catches differences in line endings.
        const QString ulik =
            test::compareLines(r.path, test::fixture(QStringLiteral("aarsrapport/%1.expected.TXT").arg(forventet)));
        QVERIFY2(ulik.isEmpty(), qPrintable(ulik));
        QCOMPARE(test::lesFil(r.path),
                 test::lesFil(test::fixture(QStringLiteral("aarsrapport/%1.expected.TXT").arg(forventet))));
    }

    // The centre finds the holder's runs in the stock lines by its own rule.
    void stockLinesReadBackAsTheHoldersRuns()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        leggInnHolderne();
        Svarer s;
        QVERIFY(LagAarsrapport(2025, hjelp(s, QStringLiteral("1001"), false)).utfall.ok());
        // The 150 and the 100 rings come back as one run each, with the dots gone: AB...01201 is
        // read as AB01201.
        QCOMPARE(beholdningSomSentralenLeser(rapportfil(QStringLiteral("1001")), QStringLiteral("ZAN")),
                 (QStringList{"ZAN:1234501:1234650", "ZAN:AB01201:AB01300"}));
    }

    // What the user is asked and told on each road; the centre's profile never uploads.
    void questionsAndClosingNotice_data()
    {
        QTest::addColumn<bool>("tilkoblet");
        QTest::addColumn<bool>("sentralen");
        QTest::addColumn<int>("sendSvar");
        QTest::addColumn<bool>("sporsmalOmSending");
        QTest::addColumn<QString>("adresse");  // the centre's address
        const QString sporsmal = QStringLiteral("Din PC er tilkoblet");
        // The answer Yes is there to show that it makes no difference offline, where the question
        // is not put.
        QTest::newRow("offline: no question") << false << false << int(msg::vbYes) << false << kAdresse;
        QTest::newRow("online, declined") << true << false << int(msg::vbNo) << true << kAdresse;
        // The user accepts and still nothing is sent, which sets this row apart from the same
        // answer under the ordinary profile in uploadToTheCentre.
        QTest::newRow("centre online, accepted") << true << true << int(msg::vbYes) << true << kAdresse;
        QTest::newRow("no centre address") << false << false << int(msg::vbYes) << false << QString();
    }
    void questionsAndClosingNotice()
    {
        QFETCH(bool, tilkoblet);
        QFETCH(bool, sentralen);
        QFETCH(int, sendSvar);
        QFETCH(bool, sporsmalOmSending);
        QFETCH(QString, adresse);
        TJ_REQUIRE_BACKEND();
        // An account that would fail at once: nothing may try it.
        test::ProgramFolder f({QLatin1String(settings::SentralEpost), adresse, QLatin1String(settings::FtpServer),
                               QStringLiteral("127.0.0.1:1")});
        f.openConnections();
        leggInnHolderne();
        if (sentralen)
            AktivProfil = Profil::Sentralen;
        Svarer s;
        // Just the question about sending gets its answer from the data row; the one about making
        // the report falls to the default Yes.
        s.svar = {{QStringLiteral("Din PC er tilkoblet"), sendSvar}};
        const Aarsrapportresultat r = LagAarsrapport(2025, hjelp(s, QStringLiteral("1001"), tilkoblet));
        QVERIFY(r.utfall.ok());
        QVERIFY(!r.sendt);
        const QString fil = rapportfil(QStringLiteral("1001"));
        // The expected texts are gathered in the order they should appear: the opening question,
        // perhaps the one about sending, then the closing notice.
        QStringList vente{QStringLiteral("Her kan du lage en årsrapport. Hvis din PC har nettforbindelse kan fila "
                                         "eventuelt sendes automatisk til sentralen (bekreftes senere). Vil du lage "
                                         "en årsrapport nå?")};
        if (sporsmalOmSending)
            vente << QStringLiteral("Din PC er tilkoblet internett og årsrapporten kan sendes direkte til sentralen. "
                                    "Hvis du går videre er dette også din bekreftelse på at du allerede har rapportert "
                                    "inn alle merkinger/kontroller/gjenfunn for 2025 til sentralen. Vil du sende inn "
                                    "årsrapport til sentralen nå?");
        // Without an address the sentence that names it is left out whole, and the reminder about
        // the group leader still follows.
        vente << QStringLiteral("Årsrapporten er laget og heter ") + fil + QStringLiteral(". ") +
                     (adresse.isEmpty() ? QString()
                                        : QStringLiteral("Send eventuelt fila til ") + adresse + QStringLiteral(". ")) +
                     QStringLiteral("Husk også å sende en kopi til gruppelederen.");
        // Compares the full list, so that an extra message, a missing one or a changed order all
        // fail.
        QCOMPARE(s.vist, vente);
        QVERIFY(QFile::exists(fil));
        // An attempt at sending would leave its trace in the log even if the user was told
        // nothing.
        QVERIFY(!test::loggtekst().contains(QLatin1String("ftp")));
    }

    // Online and accepted: the file reaches the centre's server whole, with its log lines; with
    // the server gone, the two failure messages and the log line with the centre's address.
    void uploadToTheCentre_data()
    {
        QTest::addColumn<bool>("stoppet");
        QTest::newRow("server up") << false;
        QTest::newRow("server stopped") << true;
    }
    void uploadToTheCentre()
    {
        QFETCH(bool, stoppet);
        TJ_REQUIRE_BACKEND();
        Testserver server =
            Testserver::ftp(QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"), QStringLiteral("inn"));
        // User and password are stored under keys made from the scheme, here ZAN, and have to
        // match those the server was started with.
        test::ProgramFolder f({QLatin1String(settings::SentralEpost), kAdresse, QLatin1String(settings::FtpServer),
                               server.adresse(), QLatin1String(settings::FtpKatalog), QStringLiteral("inn"),
                               settings::ftpBrukerKey(QStringLiteral("ZAN")), QStringLiteral("tjeldbok"),
                               settings::ftpPassordKey(QStringLiteral("ZAN")), QStringLiteral("hemmelig")});
        f.openConnections();
        leggInnHolderne();
        // The address is already in the settings, so the job meets a server that has gone, not a
        // missing setting.
        if (stoppet)
            server.stopp();
        Svarer s;
        const Aarsrapportresultat r = LagAarsrapport(2025, hjelp(s, QStringLiteral("1001"), true));
        // A failed upload does not make the report a failure: the file is kept, and r.sendt tells
        // whether it arrived.
        QVERIFY(r.utfall.ok());
        const QString fil = rapportfil(QStringLiteral("1001"));
        const QString logg = test::loggtekst();
        QVERIFY(QFile::exists(fil));
        if (!stoppet) {
            QVERIFY(r.sendt);
            QCOMPARE(test::lesFil(QDir(server.mappe()).filePath(QStringLiteral("inn/") + QFileInfo(fil).fileName())),
                     test::lesFil(fil));
            QCOMPARE(s.vist.last(),
                     QStringLiteral("Opplasting av fila ") + fil +
                         QStringLiteral(" var vellykket! En bekreftelse er også skrevet til loggfila. Husk å sende en "
                                        "kopi til gruppelederen."));
            QVERIFY(logg.contains(QStringLiteral(": Årsrapport for Ola Nordmann ble sendt til sentralen\r\n")));
            QVERIFY(logg.contains(QStringLiteral(": Fila ") + fil +
                                  QStringLiteral(" ble sendt til sentralen via ftp-server")));
        } else {
            QVERIFY(!r.sendt);
            // The first two texts are the questions about making and sending the report. What
            // remains must be the two failure messages, in this order and with nothing after.
            QCOMPARE(s.vist.mid(2), (QStringList{QStringLiteral("Det skjedde en feil ved oppkoblinga mot serveren. "
                                                                "Prøv senere."),
                                                 QStringLiteral("Opplastingen av fila ") + fil +
                                                     QStringLiteral(" mislyktes! Prøv igjen senere.")}));
            QVERIFY(logg.contains(QStringLiteral(": Opplastingen av fila ") + fil +
                                  QStringLiteral(" mislyktes. Du må sende fila til sentralen som vedlegg til en mail "
                                                 "til ") +
                                  kAdresse + QStringLiteral(".")));
            // Both log lines of a successful upload contain these words, so neither may have been
            // written.
            QVERIFY(!logg.contains(QLatin1String("ble sendt til sentralen")));
        }
    }

    // In January and February the current year is probably the wrong one: the user is asked.
    void earlyInTheYearAsksForTheYearBefore_data()
    {
        QTest::addColumn<QDate>("idag");
        QTest::addColumn<int>("aar");
        QTest::addColumn<int>("svar");
        QTest::addColumn<int>("rapportAar");
        // The first two rows fall within the period when the question is put, up to the last day
        // of February, and the answer settles the year: Yes turns 2026 into 2025 and No keeps it.
        // The third asks for a year that is not the current one, and the fourth is the first day
        // outside the period; both keep their year without a question.
        QTest::newRow("January, yes") << QDate(2026, 1, 20) << 2026 << int(msg::vbYes) << 2025;
        QTest::newRow("February, no") << QDate(2026, 2, 28) << 2026 << int(msg::vbNo) << 2026;
        QTest::newRow("January, another year") << QDate(2026, 1, 20) << 2024 << int(msg::vbYes) << 2024;
        QTest::newRow("March") << QDate(2026, 3, 1) << 2026 << int(msg::vbYes) << 2026;
    }
    void earlyInTheYearAsksForTheYearBefore()
    {
        QFETCH(QDate, idag);
        QFETCH(int, aar);
        QFETCH(int, svar);
        QFETCH(int, rapportAar);
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        leggInnHolderne();
        Svarer s;
        // Refusing to make the report ends the job right after the year is settled, so the year
        // can be tested without writing a file.
        s.svar = {{QStringLiteral("Du må sannsynligvis"), svar}, {QStringLiteral("Her kan du"), msg::vbNo}};
        Aarsrapporthjelp h = hjelp(s, QStringLiteral("1001"), false);
        h.idag = idag;
        const Aarsrapportresultat r = LagAarsrapport(aar, h);
        // The result carries the year that was settled on even though the job was cancelled
        // afterwards.
        QCOMPARE(r.aar, rapportAar);
        // The question must be the first text in exactly the two rows where it belongs; elsewhere
        // the opening question stands first.
        QCOMPARE(s.vist.first() == QStringLiteral("Du må sannsynligvis endre året til 2025?"),
                 idag.month() <= 2 && aar == 2026);
        // "No" to making a report: nothing is written.
        QVERIFY(r.utfall.erAvbrutt());
        QVERIFY(!QFile::exists(rapportfil(QStringLiteral("1001"))));
    }

    void cancelledLicenceWritesNothing()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        Svarer s;
        Aarsrapporthjelp h = hjelp(s, QStringLiteral("1001"), true);
        // No value is what the choice of sender gives when the user cancels it.
        h.velgAvsenderFilnavn = [] { return std::optional<QString>(); };
        const Aarsrapportresultat r = LagAarsrapport(2025, h);
        QVERIFY(r.utfall.erAvbrutt());
        // The one text is the question about making the report, answered Yes by default. After the
        // cancelled choice there is neither a question about sending nor a closing notice, even
        // though the machine is online.
        QCOMPARE(s.vist.size(), 1);
        QVERIFY(QDir(f.path()).entryList({QStringLiteral("Annual_Report_*")}, QDir::Files).isEmpty());
    }

    // A file that cannot be made gives the standard message; nothing is left and nothing sent.
    void unwritableFolderLeavesNoFile()
    {
        TJ_REQUIRE_BACKEND();
        // The server is up and the settings are right, so a report sent by mistake would arrive
        // and be found in its folder at the end.
        Testserver server =
            Testserver::ftp(QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"), QStringLiteral("inn"));
        test::ProgramFolder f({QLatin1String(settings::FtpServer), server.adresse(),
                               QLatin1String(settings::FtpKatalog), QStringLiteral("inn"),
                               settings::ftpBrukerKey(QStringLiteral("ZAN")), QStringLiteral("tjeldbok"),
                               settings::ftpPassordKey(QStringLiteral("ZAN")), QStringLiteral("hemmelig")});
        f.openConnections();
        leggInnHolderne();
        // The report goes into a folder of its own that is made read-only.
        const QString mappe = QDir(f.path()).filePath(QStringLiteral("lukket"));
        QDir().mkpath(mappe);
        // Redirected after the connections are open and the data are in, so that the databases
        // stay in a writable folder and just the report meets the closed one.
        const QString programmappe = AppPath;
        AppPath = mappe;
        // Gives an empty result where the folder cannot be locked, for instance for a user whom
        // file permissions do not hold back; the test would prove nothing there.
        auto laas = test::Skrivebeskyttet::lag(mappe);
        if (!laas)
            QSKIP("the folder could not be made read-only");
        Svarer s;
        const Aarsrapportresultat r = LagAarsrapport(2025, hjelp(s, QStringLiteral("1001"), true));
        // Put back before the checks, because a failing check leaves the function at once and the
        // path is shared with the tests that follow.
        AppPath = programmappe;
        QVERIFY(r.utfall.erFeil());
        QVERIFY(r.utfall.tekst.startsWith(QLatin1String("Det er registrert en feil i programmet")));
        // An empty path tells the caller that there is no file to show or send.
        QVERIFY(r.path.isEmpty());
        QVERIFY(QDir(mappe).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(QDir(server.mappe()).filePath(QStringLiteral("inn"))).entryList(QDir::Files).isEmpty());
        QCOMPARE(s.vist.size(), 1);  // the question to make the report, nothing after
    }
};

TJ_TEST(TestAarsrapport)
#include "tst_aarsrapport.moc"
