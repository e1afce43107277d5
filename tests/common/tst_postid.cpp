/*
 * Checks the two kinds of identifier given out: record keys from LagPostID, built from a counter,
 * a code and a time, and yearly case references, whose last issued value is kept in the table
 * Referanse. NesteReferanse proposes the next reference without storing it, while LagreNyReferanse
 * issues it and writes it back, so the order of the calls decides what the next one returns. The
 * key tests need no database; the reference tests open the connections and the central database
 * before they fill the table. The last test lets two threads issue references at once, each on its
 * own connection.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "app/Oppstart.h"
#include "app/ProgramFolder.h"
#include "common/Globals.h"
#include "common/PostID.h"
#include "common/Settings.h"

#include <QRegularExpression>
#include <thread>

using namespace tj;

class TestPostID : public QObject {
    Q_OBJECT

    static QStringList storedReferences()
    {
        // A null is written out as "<null>" so that it can be told from an empty text. The query
        // has no order, which does no harm as long as the table holds the single row the tests
        // expect.
        QStringList out;
        db::Recordset rs(cnSentraldata, QStringLiteral("Select SisteReferanse from Referanse"));
        for (; !rs.eof(); rs.MoveNext())
            out << (rs.value(QStringLiteral("SisteReferanse")).isNull() ? QStringLiteral("<null>")
                                                                        : rs.text(QStringLiteral("SisteReferanse")));
        return out;
    }

private slots:
    // A key is R, the time as fourteen digits, the trimmed code and the counter, joined by dashes.
    // The code may be empty, and then both its dashes remain, as in "--12".
    void recordKey_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("station group") << 7 << "  SAR "
                                       << "R20260307080509-SAR-7";
        QTest::newRow("developer job") << 0 << "081"
                                       << "R20260307080509-081-0";
        QTest::newRow("no code") << 12 << ""
                                 << "R20260307080509--12";
        QTest::newRow("code with æøå") << 3 << "Ørå"
                                       << "R20260307080509-Ørå-3";
    }
    void recordKey()
    {
        QFETCH(int, counter);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // The counter must be a variable of the caller's, because LagPostID counts it up. From 7
        // the first key ends in -7 and leaves 8, and the second ends in -8 and leaves 9; within
        // one second the counter is all that sets two keys with the same code apart.
        long teller = counter;
        const QDateTime at(QDate(2026, 3, 7), QTime(8, 5, 9));
        QCOMPARE(LagPostID(teller, code, at), expected);
        QCOMPARE(teller, long(counter + 1));
        QVERIFY(LagPostID(teller, code, at).endsWith(QLatin1Char('-') + QString::number(counter + 1)));
        QCOMPARE(teller, long(counter + 2));
    }

    void recordKeyNow()
    {
        long teller = 0;
        // The clock is read on both sides of the call, as the exact second is not known
        // beforehand.
        const QDateTime before = QDateTime::currentDateTime();
        const QString id = LagPostID(teller, QStringLiteral("1029"));
        const QDateTime after = QDateTime::currentDateTime();
        const auto m = QRegularExpression(QStringLiteral("^R(\\d{14})-1029-0$")).match(id);
        QVERIFY2(m.hasMatch(), qPrintable(id));
        const QString stamp = m.captured(1);
        // Comparing as text works because the stamps have a fixed width and run from year down to
        // second.
        QVERIFY(stamp >= before.toString(QStringLiteral("yyyyMMddHHmmss")));
        QVERIFY(stamp <= after.toString(QStringLiteral("yyyyMMddHHmmss")));
        QCOMPARE(teller, 1L);
    }

    void caseReferences_data()
    {
        QTest::addColumn<QVariantList>("stored");  // the rows of Referanse before the call
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("afterThat");
        const QVariant null(QMetaType::fromType<QString>());
        QTest::newRow("empty table") << QVariantList{} << "2026-00001"
                                     << "2026-00002";
        QTest::newRow("row without a reference") << QVariantList{null} << "2026-00001"
                                                 << "2026-00002";
        QTest::newRow("same year") << QVariantList{QStringLiteral("2026-00041")} << "2026-00042"
                                   << "2026-00043";
        QTest::newRow("year change") << QVariantList{QStringLiteral("2025-00417")} << "2026-00001"
                                     << "2026-00002";
        // Five digits is the least width, not a limit: 99999 is followed by 100000. The next case
        // reads such a serial back; taking only its last five digits would give 00000 and start
        // again at 00001.
        QTest::newRow("99999") << QVariantList{QStringLiteral("2026-99999")} << "2026-100000"
                               << "2026-100001";
        QTest::newRow("six-digit serial") << QVariantList{QStringLiteral("2026-100000")} << "2026-100001"
                                          << "2026-100002";
    }
    void caseReferences()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QVariantList, stored);
        QFETCH(QString, next);
        QFETCH(QString, afterThat);
        tj::test::ProgramFolder f;
        f.openConnections();
        app::apneSentraldata();
        for (const QVariant &v : stored)
            cnSentraldata.Execute(QStringLiteral("Insert into Referanse (SisteReferanse) values (?)"), {v});
        // A fixed date keeps the expected year apart from the day the test is run.
        const QDate today(2026, 3, 7);

        // Proposing does not consume.
        QCOMPARE(NesteReferanse(today), next);
        QCOMPARE(NesteReferanse(today), next);
        QCOMPARE(LagreNyReferanse(today), next);
        QCOMPARE(storedReferences(), QStringList{next});  // still one row, now holding the issued reference
        QCOMPARE(NesteReferanse(today), afterThat);
        QCOMPARE(LagreNyReferanse(today), afterThat);
        QCOMPARE(storedReferences(), QStringList{afterThat});
        // A new year starts again at 00001.
        QCOMPARE(LagreNyReferanse(QDate(2027, 1, 2)), QStringLiteral("2027-00001"));
        // Without a date the current one is used. Only the year and its dash are compared, since
        // the serial depends on whether the stored 2027 reference is of the current year.
        QCOMPARE(NesteReferanse().left(5), QDate::currentDate().toString(QStringLiteral("yyyy-")));
    }

    // `first` is the lowest serial the two clients should be given between them.
    void twoClientsNeverShareAReference_data()
    {
        QTest::addColumn<QVariantList>("stored");
        QTest::addColumn<int>("first");
        QTest::newRow("empty table") << QVariantList{} << 1;
        QTest::newRow("same year") << QVariantList{QStringLiteral("2026-00041")} << 42;
    }
    void twoClientsNeverShareAReference()
    {
        // Two clients, each on its own connection to the centre's database, issue at the same time.
        TJ_REQUIRE_BACKEND();
        QFETCH(QVariantList, stored);
        QFETCH(int, first);
        tj::test::ProgramFolder f;
        f.openConnections();
        app::apneSentraldata();
        for (const QVariant &v : stored)
            cnSentraldata.Execute(QStringLiteral("Insert into Referanse (SisteReferanse) values (?)"), {v});
        // The clients must reach the same database as cnSentraldata: by login and database name on
        // a server, otherwise by the path of the file in the test folder.
        const bool server = cnSentraldata.isServer();
        const db::ServerLogin login = app::serverLogin();
        const QString database =
            server ? settings::serverDatabase(QStringLiteral("Sentraldata")) : f.file(QStringLiteral("Sentraldata.db"));
        constexpr int perClient = 40;
        // Each thread writes only to its own entry, and the entries are read after both have
        // ended, so no lock is needed.
        struct Client {
            QStringList issued;
            QString error;
        } clients[2];
        auto run = [&](int n) {
            Client &c = clients[n];
            const QString name = QStringLiteral("tj_client_%1").arg(n);
            // An exception that left the thread function would end the whole program, so it is
            // kept as text and checked in the main thread.
            try {
                db::Connection cn = server ? db::Connection::openPostgres(login, database, name)
                                           : db::Connection::openSqlite(database, name);
                for (int i = 0; i < perClient; ++i)
                    c.issued << LagreNyReferanse(cn, QDate(2026, 3, 7));
                cn.Close();
            } catch (const std::exception &e) {
                c.error = QString::fromUtf8(e.what());
            }
        };
        std::thread a(run, 0), b(run, 1);
        // Both joins come before the checks: a failed QVERIFY2 returns from the test, and the
        // threads use its local variables by reference.
        a.join();
        b.join();
        QVERIFY2(clients[0].error.isEmpty(), qPrintable(clients[0].error));
        QVERIFY2(clients[1].error.isEmpty(), qPrintable(clients[1].error));
        // How the two clients take turns is not known, so the lists are merged and sorted. With 41
        // stored, the 80 references must be 2026-00042 to 2026-00121 with no gap and no repeat;
        // all have five digits, so text order is number order.
        QStringList all = clients[0].issued + clients[1].issued;
        all.sort();
        QStringList expected;
        for (int i = first; i < first + 2 * perClient; ++i)
            expected << QStringLiteral("2026-%1").arg(i, 5, 10, QLatin1Char('0'));
        QCOMPARE(all, expected);
        QCOMPARE(storedReferences(), QStringList{expected.last()});
    }
};

TJ_TEST(TestPostID)
#include "tst_postid.moc"
