/*
 * Checks the import of EURING 2000 files, from judging the length of a line to storing a whole
 * file in RingingData. Records are made by overwriting positions of one valid line from post(), so
 * each case shows just what it changes. The smaller tests ask about the form of a line, the
 * columns read from it and whether the database already has it; the later ones run
 * ImporterEURING2000 in a fresh program folder and count rows, refusals and log lines. A folder's
 * connections are opened before rows are put in or a file is imported.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "exchange/EURING2000Import.h"
#include "exchange/TBE.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QStringEncoder>

using namespace tj;
using tj::test::fixture;
using tj::test::loggtekst;

namespace {

// A fixed day in place of the clock, so that the limit for future dates and the entry date
// "30.06.2025" stay the same whenever the tests run.
const QDate kIdag(2025, 6, 30);

// A record of 94 characters: a ringing of SFH AB...12345 on 05.06.2020, with some positions
// (1-based) overwritten.
QString post(const QList<std::pair<int, QString>> &endret = {})
{
    // Starting positions used by the cases: 1 scheme, 11 the digits of the ring, 17 the metal-ring
    // code, 20 and 25 the two species, 44 the date, 61 the position, 82 the distance.
    QString p = QStringLiteral("SFHA0AB...1234502ZZ1253012530N0MUMM33------0506202000815SF11+602000+0250000082004"
                               "-------------");
    // Replaces as many characters as the new text has, so the record stays at 94 as long as the
    // text ends inside it. Position 44 is index 43.
    for (const auto &[fra, tekst] : endret)
        p.replace(fra - 1, tekst.size(), tekst);
    return p;
}

// Every RingingData row as a TBE line, in ID order, written as a file to compare.
QString dump(const QString &fil)
{
    QByteArray b;
    // The order by ID makes the dump repeatable; the expected file lists its rows in the same
    // order.
    db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData order by ID"));
    for (; !rs.eof(); rs.MoveNext())
        b += QStringEncoder("windows-1252")(LagTBELinje(rs) + QStringLiteral("\r\n"));
    return tj::test::skrivFil(fil, b);
}

int rader() { return cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(); }

}  // namespace

class TestEURING2000Import : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void recordShapes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("form");
        QTest::newRow("94 characters") << post() << int(EURING2000Form::Post);
        QTest::newRow("blanks after it") << post() + QStringLiteral("   ") << int(EURING2000Form::Post);
        // Blanks after position 94 are allowed, but the 94th character may itself be a blank.
        // Trimming the line before measuring it would leave 93 characters and refuse this record.
        QTest::newRow("ending in a blank of its own") << post({{94, QStringLiteral(" ")}}) << int(EURING2000Form::Post);
        QTest::newRow("93 characters") << post().left(93) << int(EURING2000Form::FeilLengde);
        QTest::newRow("95 characters") << post() + QLatin1Char('x') << int(EURING2000Form::FeilLengde);
        QTest::newRow("empty") << QString() << int(EURING2000Form::Tom);
        QTest::newRow("blanks") << QStringLiteral("    ") << int(EURING2000Form::Tom);
    }
    void recordShapes()
    {
        QFETCH(QString, line);
        QFETCH(int, form);
        QCOMPARE(int(EURING2000FormFor(line)), form);
    }

    void readRecord_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("date") << post() << true << "EUDate"
                              << "05.06.2020";
        QTest::newRow("29 February of a leap year") << post({{44, QStringLiteral("29022024")}}) << true << "EUDate"
                                                    << "29.02.2024";
        // The digits are well formed but the day does not exist, so the whole record is refused
        // and not stored with an empty date.
        QTest::newRow("31 February") << post({{44, QStringLiteral("31022021")}}) << false << ""
                                     << "";
        QTest::newRow("after today") << post({{44, QStringLiteral("01072025")}}) << false << ""
                                     << "";
        // Today itself is accepted; the case above, one day later, is the first that is refused.
        QTest::newRow("today") << post({{44, QStringLiteral("30062025")}}) << true << "EUDate"
                               << "30.06.2025";
        QTest::newRow("letters in the date") << post({{44, QStringLiteral("0506X020")}}) << false << ""
                                             << "";
        // Overwrites both species at once: "00000" in positions 20 to 24 and "12000" in 25 to 29.
        // With no species in the first, the second is used.
        QTest::newRow("species from the finder's") << post({{20, QStringLiteral("0000012000")}}) << true << "EUSpeciesP"
                                                   << "12000";
        // Dashes are read as -1, the value that the export turns back into dashes.
        QTest::newRow("dashes of the distance") << post() << true << "EUDistance"
                                                << "-1";
        QTest::newRow("dashes of the direction") << post() << true << "EUDirection"
                                                 << "-1";
        // The 13 characters are distance 00450, direction 123 and elapsed time 00400, and the
        // zeros in front are kept.
        QTest::newRow("digits kept") << post({{82, QStringLiteral("0045012300400")}}) << true << "EUElapsedTime"
                                     << "00400";
        QTest::newRow("ring as read") << post() << true << "EUIdentnum"
                                      << "AB...12345";
        QTest::newRow("reported") << post() << true << "NOReported"
                                  << "R";
        QTest::newRow("no record ID") << post() << true << "NOID"
                                      << "";
        QTest::newRow("place") << post() << true << "NOPlace"
                               << "Lokalitet ikke angitt (fra EURING-kode)";
        QTest::newRow("entered today") << post() << true << "NOInDate"
                                       << "30.06.2025";
    }
    void readRecord()
    {
        QFETCH(QString, record);
        QFETCH(bool, read);
        QFETCH(QString, column);
        QFETCH(QString, value);
        const std::optional<QStringList> v = LesEURING2000(record, kIdag);
        QCOMPARE(v.has_value(), read);
        // Refused records have no values to look at, so their rows leave column empty. For the
        // others the name must match TBEKolonner exactly, as indexOf gives -1 for an unknown one
        // and at() cannot take that.
        if (v)
            QCOMPARE(v->at(TBEKolonner().indexOf(column)), value);
    }

    // The stored rows a record meets: a ringing any ringing of its ring, an encounter one of the
    // same day and the same minutes of position.
    void existingRecord_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("logged");
        const QString kontroll = QStringLiteral("4");
        // The date differs from the stored 2020-06-05, but a ringing is matched by its ring alone.
        QTest::newRow("ringing of a ringed ring") << post({{44, QStringLiteral("01012019")}}) << true << false;
        QTest::newRow("ringing, other species") << post({{20, QStringLiteral("15000")}}) << true << true;
        // A blank in position 17 is treated as a ringing, so it meets the stored one.
        QTest::newRow("ringing with a blank code") << post({{17, QStringLiteral(" ")}}) << true << false;
        QTest::newRow("ringing of another scheme") << post({{1, QStringLiteral("SFX")}}) << false << false;
        // Stored as +590000+0100000 on the same day. 59 seconds more in both directions leave
        // degrees and minutes equal, while +590100 in the next case is another minute.
        QTest::newRow("control, seconds differ")
            << post({{17, kontroll}, {44, QStringLiteral("10072021")}, {61, QStringLiteral("+590059+0100059")}}) << true
            << false;
        QTest::newRow("control a minute away")
            << post({{17, kontroll}, {44, QStringLiteral("10072021")}, {61, QStringLiteral("+590100+0100000")}})
            << false << false;
        QTest::newRow("control another day")
            << post({{17, kontroll}, {44, QStringLiteral("11072021")}, {61, QStringLiteral("+590000+0100000")}})
            << false << false;
        // Day and position are those of the stored ringing, but a control is compared with
        // encounters only and so counts as new.
        QTest::newRow("control where the ringing was") << post({{17, kontroll}}) << false << false;
    }
    void existingRecord()
    {
        QFETCH(QString, record);
        QFETCH(bool, exists);
        QFETCH(bool, logged);
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::leggInnRingingData({{QStringLiteral("EUScheme"), QStringLiteral("SFH")},
                                      {QStringLiteral("EUIdentnum"), QStringLiteral("AB...12345")},
                                      {QStringLiteral("EUMetalRi"), QStringLiteral("2")},
                                      {QStringLiteral("EUSpeciesP"), QStringLiteral("12530")},
                                      {QStringLiteral("EUDate"), QStringLiteral("2020-06-05")},
                                      {QStringLiteral("EUCoordinates"), QStringLiteral("+602000+0250000")}});
        tj::test::leggInnRingingData({{QStringLiteral("EUScheme"), QStringLiteral("SFH")},
                                      {QStringLiteral("EUIdentnum"), QStringLiteral("AB...12345")},
                                      {QStringLiteral("EUMetalRi"), QStringLiteral("4")},
                                      {QStringLiteral("EUDate"), QStringLiteral("2021-07-10")},
                                      {QStringLiteral("EUCoordinates"), QStringLiteral("+590000+0100000")}});
        TBELager lager;
        QStringList v(felt::AntallKolonner);
        v[felt::EUIdentnum] = QStringLiteral("AB...12345");
        // The store is given the ring before it is asked about the record. The row passed in has
        // just its ring number filled in; the other columns are empty.
        lager.Last({v});
        QCOMPARE(FinnesEURINGPost(lager, record), exists);
        QCOMPARE(loggtekst().contains(QStringLiteral("Ringnummer SFH AB...12345 finnes allerede registrert, men "
                                                     "med annen art.")),
                 logged);
    }

    // The fixture into a database holding one ringing: the records as the expected rows, the
    // refused lines listed; the second run adds nothing.
    void importAgainstExpected()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::leggInnRingingData({{QStringLiteral("EUScheme"), QStringLiteral("SFH")},
                                      {QStringLiteral("EUIdentnum"), QStringLiteral("CD...99999")},
                                      {QStringLiteral("EUMetalRi"), QStringLiteral("2")},
                                      {QStringLiteral("EUSpeciesP"), QStringLiteral("14000")},
                                      {QStringLiteral("EUDate"), QStringLiteral("2019-05-05")}});
        const QString fil = fixture(QStringLiteral("imports/euring2000.txt"));
        QStringList sporsmal;
        auto spor = [&](const QString &tekst, int) {
            sporsmal << tekst;
            return int(msg::vbYes);
        };
        Importresultat r = ImporterEURING2000(fil, kIdag, spor);
        // One question for the whole file, asked with the number of records found.
        QCOMPARE(sporsmal, QStringList{QStringLiteral("Vil du importere 9 fra ") + fil + QLatin1Char('?')});
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.utfall.tekst, QStringLiteral("Importen av EURING-file er ferdig."));
        QCOMPARE(r.tall.lest, 9);
        QCOMPARE(r.tall.lagt, 2);
        // Of nine records, two are stored as ringings, two as encounters and two are refused; the
        // remaining three add no row.
        QCOMPARE(r.tall.gjenfunn, 2);
        QCOMPARE(
            r.feilliste,
            (QStringList{
                QStringLiteral("Linje 4 i fila ") + fil + QStringLiteral(" har ugyldig dato og er ikke importert: ") +
                    post({{11, QStringLiteral("12346")}, {17, QStringLiteral("4")}, {44, QStringLiteral("31022021")}}),
                QStringLiteral("Linje 5 i fila ") + fil +
                    QStringLiteral(" har ikke 94 tegn og er ikke importert: SFHA0AB...12347")}));
        // The dump covers the whole table, so the expected file also holds the ringing put in
        // above.
        const QString diff = tj::test::compareLines(dump(QDir(AppPath).filePath(QStringLiteral("dump.tbe"))),
                                                    fixture(QStringLiteral("imports/euring2000.expected.tbe")));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // The two columns no record fills are stored empty, not null.
        QCOMPARE(cnRingdata
                     .Scalar(QStringLiteral("Select count(*) from RingingData where NOLastRingnumber = '' and "
                                            "NOColorRing = ''"))
                     .toInt(),
                 4);
        QCOMPARE(loggtekst().count(QStringLiteral("Ringnummer SFH CD...99999 finnes allerede registrert, men med "
                                                  "annen art.")),
                 1);

        r = ImporterEURING2000(fil, kIdag, spor);
        QCOMPARE(r.tall.lest, 9);
        // Every record stored by the first run is now met in the database. The two bad lines are
        // refused again, and the list holds this run's refusals only.
        QCOMPARE(r.tall.lagt + r.tall.gjenfunn, 0);
        QCOMPARE(r.feilliste.size(), 2);
        QCOMPARE(rader(), 5);
        // The record of "00000" compares its own positions with the finder's species it was stored with.
        QCOMPARE(loggtekst().count(QStringLiteral("finnes allerede registrert, men med annen art.")), 3);
        // The three messages are CD...99999 once in each run and AB...12346 in the second, when it
        // meets the row stored by the first.
        QVERIFY(loggtekst().contains(QStringLiteral("Ringnummer SFH AB...12346 finnes allerede")));
    }

    // A no to the question ends the import as cancelled, and the result reports nothing read even
    // though the records were counted for the question.
    void declinedQuestionStoresNothing()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        const Importresultat r = ImporterEURING2000(fixture(QStringLiteral("imports/euring2000.txt")), kIdag,
                                                    [](const QString &, int) { return int(msg::vbNo); });
        QVERIFY(r.utfall.erAvbrutt());
        QCOMPARE(r.tall.lest, 0);
        QCOMPARE(rader(), 0);
    }

    // A NUL cannot be stored and found again: its line is refused by number, the others stored, and
    // a second run adds nothing.
    void nulCharacterRefusesItsLine()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // The NUL takes the place of the last digit of the ring, so the line still has 94
        // characters and is refused for the NUL, not for its length.
        const QString nul = post({{11, QStringLiteral("1234") + QChar(u'\0')}});
        QByteArray b;
        for (const QString &l : {post(), nul, post({{11, QStringLiteral("12347")}})})
            b += l.toLatin1() + "\r\n";
        const QString fil = tj::test::skrivFil(QDir(AppPath).filePath(QStringLiteral("nul.txt")), b);
        auto ja = [](const QString &, int) { return int(msg::vbYes); };
        // The message writes the NUL as <NUL> to make it visible. mid(15) supplies the rest of the
        // line from position 16.
        const QStringList avvist{QStringLiteral("Linje 2 i fila ") + fil +
                                 QStringLiteral(" har et NUL-tegn og er ikke importert: ") +
                                 QStringLiteral("SFHA0AB...1234<NUL>") + post().mid(15)};
        Importresultat r = ImporterEURING2000(fil, kIdag, ja);
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.tall.lagt, 2);
        QCOMPARE(r.feilliste, avvist);
        r = ImporterEURING2000(fil, kIdag, ja);
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.tall.lagt + r.tall.gjenfunn, 0);
        QCOMPARE(r.feilliste, avvist);
        // Two rows after both runs: the refused line stops neither the record before it nor the
        // one after it.
        QCOMPARE(rader(), 2);
    }

    // A file longer than a batch: a record of a batch before is met as stored, in the same run.
    void recordsOfAnEarlierBatchAreMet()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        QStringList linjer;
        // Rings 10000 to 15002, all different, so each is stored as a new ringing.
        for (int i = 0; i < 5003; ++i)
            linjer << post({{11, QString::number(10000 + i)}});
        // The repeats are the second record of the file, read long before, and the last one, read
        // just before. 5005 are read and 5003 stored.
        linjer << post({{11, QStringLiteral("10001")}}) << post({{11, QStringLiteral("15002")}});
        // join puts no CR LF after the last record, which therefore ends with the file and must
        // still be read.
        QByteArray b = linjer.join(QStringLiteral("\r\n")).toLatin1();
        const QString fil = tj::test::skrivFil(QDir(AppPath).filePath(QStringLiteral("lang.txt")), b);
        const Importresultat r = ImporterEURING2000(fil, kIdag, [](const QString &, int) { return int(msg::vbYes); });
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.tall.lest, 5005);
        QCOMPARE(r.tall.lagt, 5003);
        QCOMPARE(rader(), 5003);
    }
};

TJ_TEST(TestEURING2000Import)
#include "tst_euring2000import.moc"
