/*
 * Runs the job that exports a year's ringing rows to a TBE file, and the one that makes a transfer
 * database, against a test backend. The tests that need rows insert the same six and hand the job
 * a helper object whose callbacks take the place of dialogs and the network check. Svarer sits
 * behind the question callback: it supplies the answers and records the texts, so a test can check
 * the file, the row statuses and the conversation together. The program folder has to exist before
 * the connections open, and the rows go in after that.
 */
#include "Fixture.h"
#include "Servere.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "platform/db/Connection.h"
#include "reports/Aarsfil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tj;
using tj::test::Testserver;

namespace {

// Answers the job's questions: the first answer whose key begins the text, else Yes to a
// question and OK to a notice; every text asked is kept.
struct Svarer {
    // Searched from the front, so when two keys both begin a text the earlier one decides.
    QList<std::pair<QString, int>> svar;
    QStringList vist;

    Sporsmal spor()
    {
        // The callback holds a pointer to this object, so the Svarer must stay alive and in place
        // for as long as a helper made from it is in use.
        return [this](const QString &tekst, int knapper) -> int {
            vist << tekst;
            for (const auto &[start, s] : svar)
                if (tekst.startsWith(start))
                    return s;
            // The low four bits carry the button set; masking them out keeps any higher flags in
            // the value from hiding a yes/no question.
            return (knapper & 0xF) == msg::vbYesNo ? int(msg::vbYes) : int(msg::vbOK);
        };
    }
};

// The year's rows: ringings reported, new, with an empty and a null status, a new control,
// and a new ringing of the year before.
void leggInnAaretsPoster()
{
    // A null that still has the string type, so that the status is stored as a database null and
    // not as an empty string; the third and fourth rows differ in just this.
    const QVariant null(QMetaType::fromType<QString>());
    // Ring order and date order differ on purpose of the checks: by date the 2024 rows run 0005,
    // 0004, 0002, 0001, 0003. Metal values 0 and 1 count as ringings and 4 as an encounter. The
    // last row has an unreported status but lies in 2023, so it shows whether the year is
    // respected.
    const QList<std::tuple<QString, QString, QString, QVariant>> rader{
        {"JA....0001", "0", "2024-06-01", QStringLiteral("R")}, {"JA....0002", "0", "2024-05-01", QStringLiteral("X")},
        {"JA....0003", "1", "2024-07-01", QString("")},         {"JA....0004", "0", "2024-04-01", null},
        {"JA....0005", "4", "2024-03-01", QStringLiteral("X")}, {"JA....0006", "0", "2023-05-01", QStringLiteral("X")}};
    for (const auto &[ring, metall, dato, status] : rader)
        test::leggInnRingingData({{QStringLiteral("EUScheme"), QStringLiteral("ZAN")},
                                  {QStringLiteral("EUIdentnum"), ring},
                                  {QStringLiteral("EUMetalRi"), metall},
                                  {QStringLiteral("EUCondition"), metall == QLatin1String("4") ? "8" : "1"},
                                  {QStringLiteral("EUSpeciesP"), QStringLiteral("04500")},
                                  {QStringLiteral("EUDate"), dato},
                                  {QStringLiteral("NOReported"), status}});
}

// The ring of each line of a TBE file (its third value).
QStringList ringerIFil(const QString &fil)
{
    QStringList ringer;
    // Lines end in CR LF, and the ending after the last line would give one empty entry, which is
    // skipped.
    const QStringList linjer = QString::fromLatin1(test::lesFil(fil)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString &l : linjer)
        ringer << l.section(QLatin1Char(';'), 2, 2);
    return ringer;
}

}  // namespace

class TestAarsfil : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // The temporary folder belongs to the test object and lasts through all tests and data rows,
    // so a file written by one row is still there for the next.
    QString fil(const QString &navn) const { return QDir(m_dir.path()).filePath(navn); }

    // Takes the Svarer by reference because the returned helper keeps pointing at it. The path in
    // lagre is what the save dialog would have given back.
    Aarsfilhjelp hjelp(Svarer &s, const QString &lagre, bool tilkoblet = false)
    {
        Aarsfilhjelp h;
        h.spor = s.spor();
        h.velgAvsenderFilnavn = [] { return std::optional<QString>(QStringLiteral("20240817120000_1001")); };
        h.tilkoblet = [tilkoblet] { return tilkoblet; };
        // Gives the path only when the job suggests exactly the sender's file name; a wrong
        // suggestion gets no value, as from a cancelled dialog, and the test then misses its file.
        h.lagreSom = [lagre](const QString &forslag) {
            return forslag == QLatin1String("20240817120000_1001") ? std::optional<QString>(lagre) : std::nullopt;
        };
        return h;
    }

private slots:
    // The expected texts are Norwegian, and the language is a global that the job reads, so it is
    // set before each test and each data row.
    void init() { Spraak = QStringLiteral("NOR"); }

    // The first selection takes the year's rows of the ticked kinds that are not reported: an
    // empty or null status counts as not reported.
    void theYearsUnreportedRowsAreWritten_data()
    {
        QTest::addColumn<bool>("merkinger");
        QTest::addColumn<bool>("gjenfunn");
        QTest::addColumn<QStringList>("ringer");
        QTest::addColumn<bool>("ettSlagSporsmal");
        // Of the six rows, 0001 is already reported and 0006 is from 2023, which leaves four. They
        // come in the order they were inserted, not by date. The last column says whether the job
        // should ask about having ticked just one kind.
        QTest::newRow("both kinds") << true << true
                                    << QStringList{"JA....0002", "JA....0003", "JA....0004", "JA....0005"} << false;
        QTest::newRow("ringings only") << true << false << QStringList{"JA....0002", "JA....0003", "JA....0004"}
                                       << true;
        QTest::newRow("encounters only") << false << true << QStringList{"JA....0005"} << true;
    }
    void theYearsUnreportedRowsAreWritten()
    {
        QFETCH(bool, merkinger);
        QFETCH(bool, gjenfunn);
        QFETCH(QStringList, ringer);
        QFETCH(bool, ettSlagSporsmal);
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        leggInnAaretsPoster();
        Svarer s;
        // Without this answer the default Yes would accept the marking, and the comparison of
        // statuses at the end would fail.
        s.svar = {{QStringLiteral("Skal merkingene sendes videre"), msg::vbNo}};
        const QStringList for_ = test::rapporteringsstatus();
        const TBEJobbresultat r = SkrivAarsfil(2024, merkinger, gjenfunn, hjelp(s, fil(QStringLiteral("aar"))));
        QCOMPARE(int(r.utfall), int(Jobbutfall::skrevet));
        // The dialog gave a path without an ending, and the result carries the one the job added.
        QCOMPARE(r.path, fil(QStringLiteral("aar.TBE")));
        QCOMPARE(ringerIFil(r.path), ringer);
        QCOMPARE(s.vist.contains(QStringLiteral(
                     "Du har ikke krysset av verken merkinger eller kontroller/gjenfunn. Vil du fortsette?")),
                 ettSlagSporsmal);
        // The number in the question must match the lines in the file, for example 4 for both
        // kinds and 1 for encounters only.
        QVERIFY(s.vist.contains(QStringLiteral("Vil du eksportere %1 poster til TBE-fil nå?").arg(ringer.size())));
        // Not online and the marks declined: every status stays.
        QCOMPARE(test::rapporteringsstatus(), for_);
    }

    // A year whose rows are all reported asks first, then exports them all by date; a year
    // without rows says so.
    void aReportedYearIsExportedWhenAsked_data()
    {
        QTest::addColumn<int>("aar");
        QTest::addColumn<int>("svar");
        QTest::addColumn<QStringList>("ringer");
        QTest::addColumn<QString>("melding");
        // Here the order is by date, from 0005 on 1 March to 0003 on 1 July, and 0001 is included
        // although it was reported from the start.
        QTest::newRow("yes: all rows by date")
            << 2024 << int(msg::vbYes)
            << QStringList{"JA....0005", "JA....0004", "JA....0002", "JA....0001", "JA....0003"} << QString();
        QTest::newRow("no: nothing") << 2024 << int(msg::vbNo) << QStringList{} << QString();
        QTest::newRow("a year without rows")
            << 2030 << int(msg::vbYes) << QStringList{} << "Det er fortsatt ingen forekomster å eksportere for 2030.";
    }
    void aReportedYearIsExportedWhenAsked()
    {
        QFETCH(int, aar);
        QFETCH(int, svar);
        QFETCH(QStringList, ringer);
        QFETCH(QString, melding);
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        leggInnAaretsPoster();
        // Marks every row reported, so that the first selection for 2024 comes up empty and the
        // job has to ask. For 2030 it is empty in any case.
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOReported = 'R'"));
        Svarer s;
        // The later notice for 2030 begins with "Det er fortsatt", so it does not match the first
        // key and gets the default answer.
        s.svar = {{QStringLiteral("Ingen forekomster"), svar}, {QStringLiteral("Skal merkingene"), msg::vbNo}};
        // Named after the data row, because the folder is shared: a file left by the first row
        // would otherwise make the check for a missing file fail in the next.
        const QString tbe = fil(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".tbe"));
        const TBEJobbresultat r = SkrivAarsfil(aar, true, true, hjelp(s, tbe));
        // The single argument fills both places marked %1. Asking for value(0) gives an empty
        // string if nothing was shown, so the check fails plainly instead of reading past the end.
        QCOMPARE(s.vist.value(0), QStringLiteral("Ingen forekomster å eksportere for %1. Vil du likevel generere en ny "
                                                 "TBE-fil for %1?")
                                      .arg(aar));
        if (!melding.isEmpty())
            QCOMPARE(s.vist.value(1), melding);
        // An empty ring list in the data row also means that no file is expected, so the outcome
        // and the file on disk are both checked against it.
        QCOMPARE(r.utfall == Jobbutfall::skrevet, !ringer.isEmpty());
        QCOMPARE(QFile::exists(tbe), !ringer.isEmpty());
        if (!ringer.isEmpty())
            QCOMPARE(ringerIFil(tbe), ringer);
    }

    void nothingTickedSaysSo()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        Svarer s;
        const TBEJobbresultat r = SkrivAarsfil(2024, false, false, hjelp(s, fil(QStringLiteral("ingen"))));
        QCOMPARE(int(r.utfall), int(Jobbutfall::avbrutt));
        // The whole list is compared, so any further question after the notice would fail the
        // test.
        QCOMPARE(s.vist, QStringList{"Du må angi om du skal eksportere merkinger og/eller kontroller og gjenfunn."});
    }

    void fileNameGetsTheTBEEnding_data()
    {
        QTest::addColumn<QString>("valgt");
        QTest::addColumn<QString>("fil");
        // The ending is recognised whatever its case and then left as typed. Another ending is
        // kept and the new one added after it, so that 2024.txt becomes 2024.txt.TBE.
        QTest::newRow("none") << "/a/2024"
                              << "/a/2024.TBE";
        QTest::newRow("lower case") << "/a/2024.tbe"
                                    << "/a/2024.tbe";
        QTest::newRow("mixed case") << "/a/2024.Tbe"
                                    << "/a/2024.Tbe";
        QTest::newRow("another") << "/a/2024.txt"
                                 << "/a/2024.txt.TBE";
    }
    void fileNameGetsTheTBEEnding()
    {
        QFETCH(QString, valgt);
        QFETCH(QString, fil);
        QCOMPARE(MedTBEEndelse(valgt), fil);
    }

    // With automatic sending the file goes to the centre's FTP server and its rows are marked
    // reported after the upload; a failed upload marks nothing and says so once.
    void automaticSendingMarksAfterTheUpload_data()
    {
        QTest::addColumn<bool>("serverOppe");
        QTest::newRow("uploaded") << true;
        QTest::newRow("server stopped") << false;
    }
    void automaticSendingMarksAfterTheUpload()
    {
        QFETCH(bool, serverOppe);
        TJ_REQUIRE_BACKEND();
        // Started before the program folder, because its address is one of the settings the folder
        // is made with.
        Testserver ftp =
            Testserver::ftp(QStringLiteral("tjeldbok"), QStringLiteral("ftp-hemmelig"), QStringLiteral("inn"));
        QVERIFY(ftp.kjorer());
        // The list alternates between a setting's key and its value.
        test::ProgramFolder f({QLatin1String(settings::FtpServer), ftp.adresse(), QLatin1String(settings::FtpKatalog),
                               QStringLiteral("inn"), QStringLiteral("Ftp/Passord_ZAN"), QStringLiteral("ftp-hemmelig"),
                               QLatin1String(settings::SentralEpost), QStringLiteral("sentral@example.org")});
        f.openConnections();
        leggInnAaretsPoster();
        // Stopped only after its address has gone into the settings, so that the job tries a
        // server that was there and no longer answers.
        if (!serverOppe)
            ftp.stopp();
        const QStringList for_ = test::rapporteringsstatus();
        Svarer s;
        // No answers are prepared, so sending and marking are both accepted by default. The save
        // path is left empty, since the file is expected in the Rapporter folder under the
        // sender's name.
        const TBEJobbresultat r = SkrivAarsfil(2024, true, true, hjelp(s, {}, true));
        // The outcome describes the file, not the sending: it is written in both data rows, and a
        // failed upload shows in r.merket and the messages.
        QCOMPARE(int(r.utfall), int(Jobbutfall::skrevet));
        QCOMPARE(QFileInfo(r.path).dir().dirName(), QStringLiteral("Rapporter"));
        QCOMPARE(QFileInfo(r.path).fileName(), QStringLiteral("20240817120000_1001.TBE"));
        QVERIFY(
            s.vist.contains(QStringLiteral("Din PC'en er tilkoblet internett og du har mulighet for å sende TBE-fila "
                                           "direkte til sentralen. Vil du sende TBE-fila automatisk etter at den er "
                                           "generert?")));
        const QString feil = QStringLiteral("Det skjedde en feil ved oppkoblinga mot serveren. Prøv senere.");
        if (serverOppe) {
            QCOMPARE(test::lesFil(QDir(ftp.mappe()).filePath(QStringLiteral("inn/20240817120000_1001.TBE"))),
                     test::lesFil(r.path));
            QVERIFY(r.merket);
            // The four unreported rows of 2024 have turned to R beside the one that was R already,
            // while the row from 2023 keeps its X.
            QCOMPARE(test::rapporteringsstatus(), (QStringList{"R", "R", "R", "R", "R", "X"}));
            QVERIFY(s.vist.contains(QStringLiteral("Fila ble sendt til sentralen.")));
            QVERIFY(!s.vist.contains(feil));
        } else {
            QVERIFY(!r.merket);
            QCOMPARE(test::rapporteringsstatus(), for_);
            // Counted and not merely looked for, since a second attempt or a second report of the
            // same failure would show the message twice.
            QCOMPARE(s.vist.count(feil), 1);
            QVERIFY(test::loggtekst().contains(QStringLiteral(
                "mislyktes. Du må sende fila til sentralen som vedlegg til en mail til sentral@example.org.")));
        }
    }

    // The transfer database: a new file with the table TBE of the selected rows, made through a
    // connection of its own; cnRingdata serves on, and an existing file is refused.
    void transferDatabaseHoldsTheSelection()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        leggInnAaretsPoster();
        const QString db = fil(QStringLiteral("overforing.db"));
        Svarer s;
        TBEDatabasehjelp h;
        h.spor = s.spor();
        h.velgAvsenderFilnavn = [] { return std::optional<QString>(QStringLiteral("20240817120000_1001")); };
        h.lagreSom = [db](const QString &) { return std::optional<QString>(db); };
        // The year is bound to the question mark from the list passed along with the text. Metal
        // values up to 3 take rows 0001 to 0004, whatever their status; 0005 has 4 and 0006 is
        // from 2023.
        const QString sql = QStringLiteral("Select * from ringingdata where year(EUDate) = ? and val(EUMetalRi) <= 3");
        const Utfall u = GenererTBEDatabase(sql, {2024}, h);
        QVERIFY2(u.ok(), qPrintable(u.tekst));
        // The chosen path is itself shown to the user before the closing notice, so it stands
        // first in the list.
        QCOMPARE(s.vist, (QStringList{db, "Ferdig"}));
        // Masks out the read rights of group and others and expects none left, so that the
        // exported rows are readable by the owner alone.
        QCOMPARE(QFileInfo(db).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        {
            // Opened read-only under a name of its own, so that looking into the file neither
            // changes it nor disturbs the program's connections.
            const db::Connection cn = db::Connection::openSqliteReadOnly(db, QStringLiteral("tst_tbe"));
            db::Recordset rs(cn, QStringLiteral("Select * from TBE order by ID"));
            QStringList ringer;
            for (; !rs.eof(); rs.MoveNext())
                ringer << rs.text(QStringLiteral("EUIdentnum"));
            QCOMPARE(ringer, (QStringList{"JA....0001", "JA....0002", "JA....0003", "JA....0004"}));
            // The new table must have as many fields as the one it was selected from, so that no
            // column is lost on the way.
            QCOMPARE(rs.FieldCount(),
                     db::Recordset(cnRingdata, QStringLiteral("Select * from RingingData")).FieldCount());
            db::Connection(cn).Close();
        }
        // The program's own connection must come through the export still open, with its six rows
        // and without a table left over from the transfer.
        QVERIFY(cnRingdata.isOpen());
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(), 6);
        QVERIFY(!cnRingdata.TableExists(QStringLiteral("Transfer")));

        // The same target again: refused, the file as it was.
        const QByteArray for_ = test::lesFil(db);
        // Emptied so that the messages of the second run can be compared on their own.
        s.vist.clear();
        const Utfall igjen = GenererTBEDatabase(sql, {2024}, h);
        // The refusal counts as a cancelled job and not as an error, and the bytes read before the
        // call must be found unchanged after it.
        QVERIFY(igjen.erAvbrutt());
        QCOMPARE(s.vist, (QStringList{db, "TBE-fila eksisterer allerede! Du må endre navnet."}));
        QCOMPARE(test::lesFil(db), for_);
    }
};

TJ_TEST(TestAarsfil)
#include "tst_aarsfil.moc"
