/*
 * Checks that a db::Strom gives each row of a query once, in order and with the right values, also
 * when the same statement text is read again with new values, when other statements run in the
 * middle of a walk, and when the query itself fails. Each test builds its own ProgramFolder, opens
 * the connections and fills rings through cnRingdata before it reads. The folder is declared ahead
 * of the walks, so these are destroyed before it. Where a server and a local file behave
 * differently, the tests branch on isServer().
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "platform/db/Strom.h"

using namespace tj;
using namespace Qt::StringLiterals;

// The forward-only walk that jobs over many rows use.
class TestStrom : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void walksEveryRowOnce()
    {
        test::ProgramFolder f;
        f.openConnections();
        {
            db::Transaction t(cnRingdata);
            // Row 3 gets a null NoSerie that still has the type of a text; the other four get JA.
            for (int i = 1; i <= 5; ++i)
                cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values (?, ?, ?)"),
                                   {QStringLiteral("ZAN"),
                                    i == 3 ? QVariant(QMetaType::fromType<QString>()) : QVariant(QStringLiteral("JA")),
                                    QStringLiteral("JA....%1").arg(i)});
            t.commit();
        }
        db::Strom s(cnRingdata,
                    QStringLiteral("Select NoNumber, NoSerie from rings where NoInst = ? order by NoNumber"),
                    {QStringLiteral("ZAN")});
        // Column numbers count from 0, ignore letter case and can be asked for before the first
        // next().
        const int nummer = s.kolonne(QStringLiteral("nonumber")), serie = s.kolonne(QStringLiteral("NOSERIE"));
        QCOMPARE(nummer, 0);
        QCOMPARE(serie, 1);
        // NoLicenseCode is a column of rings but not of this select, and a name not found gives -1
        // instead of a throw.
        QCOMPARE(s.kolonne(QStringLiteral("NoLicenseCode")), -1);
        QStringList rader;
        while (s.next())
            rader << s.text(nummer) + QLatin1Char('/') + s.text(serie);
        // The null in row 3 reads as an empty text, so nothing follows its slash.
        QCOMPARE(rader, (QStringList{"JA....1/JA", "JA....2/JA", "JA....3/", "JA....4/JA", "JA....5/JA"}));
        // Asking again after the end keeps giving false and does not start the walk over.
        QVERIFY(!s.next());
    }

    // A read of one text serves again with new values, and two open reads of it do not share.
    void keptReadTakesEachRunsValues()
    {
        test::ProgramFolder f;
        f.openConnections();
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values ('ZAN', 'JA', "
                                          "'JA....1'), ('ZAN', 'JA', 'JA....2'), ('ZAB', 'JA', 'JA....3')"));
        const QString sql = QStringLiteral("Select NoNumber from rings where NoInst = ? order by NoNumber");
        // Reads on from where the walk stands, so a walk that has already taken a row gives only
        // those after it.
        const auto alle = [&](db::Strom &s) {
            QStringList r;
            while (s.next())
                r << s.text(0);
            return r;
        };
        // The server's driver reads one forward result at a time on a connection.
        if (!cnRingdata.isServer()) {
            // a stands on the first of its two rows when b opens with the same text. Were they to
            // share one statement, running b would move a: it must still hold JA....1 afterwards
            // and then give JA....2.
            db::Strom a(cnRingdata, sql, {QStringLiteral("ZAN")});
            QVERIFY(a.next());
            db::Strom b(cnRingdata, sql, {QStringLiteral("ZAB")});
            QCOMPARE(alle(b), QStringList{"JA....3"});
            QCOMPARE(a.text(0), QStringLiteral("JA....1"));
            QCOMPARE(alle(a), QStringList{"JA....2"});
        }
        // ZAN has two rows and ZAB one. The return to ZAN shows that the value of the run before
        // is not left in place.
        for (const char *inst : {"ZAN", "ZAB", "ZAN"}) {
            db::Strom c(cnRingdata, sql, {QString::fromLatin1(inst)});
            QCOMPARE(alle(c).size(), qstrcmp(inst, "ZAN") == 0 ? 2 : 1);
        }
        // One left before its end starts from the first row when it serves again.
        {
            // Destroyed after one of its two rows; the next read of the same text must still give
            // both.
            db::Strom d(cnRingdata, sql, {QStringLiteral("ZAN")});
            QVERIFY(d.next());
        }
        db::Strom e(cnRingdata, sql, {QStringLiteral("ZAN")});
        QCOMPARE(alle(e), (QStringList{"JA....1", "JA....2"}));
    }

    // A kept read's values left bound when they repeat and bound anew when they change, a null
    // and an empty text told apart; each run finds its own rows.
    void keptReadRunsOfChangingValues()
    {
        test::ProgramFolder f;
        f.openConnections();
        cnRingdata.Execute(QStringLiteral(
            "Insert into rings (NoInst, NoSerie, NoNumber) values ('ZAN', 'JA', 'JA....1'), ('ZAN', 'JB', "
            "'JB....2'), ('ZAB', 'JA', 'JA....3'), ('ZAN', '', '.......4')"));
        const QString sql =
            QStringLiteral("Select NoNumber from rings where NoInst like ? and NoSerie = ? order by NoNumber");
        const QVariant ingen(QMetaType::fromType<QString>());
        // The order of the runs matters, as each is set against the one before. The second repeats
        // both values, the third changes only the first value, the fourth only the second, and the
        // last changes both.
        const QList<std::tuple<QVariant, QVariant, QStringList>> runs{
            {u"ZA%"_s, u"JA"_s, {u"JA....1"_s, u"JA....3"_s}},
            {u"ZA%"_s, u"JA"_s, {u"JA....1"_s, u"JA....3"_s}},
            {u"ZAN"_s, u"JA"_s, {u"JA....1"_s}},
            {u"ZAN"_s, u"JB"_s, {u"JB....2"_s}},
            {u"ZAN"_s, u""_s, {u".......4"_s}},
            {u"ZAN"_s, ingen, {}},
            {u"ZAN"_s, u""_s, {u".......4"_s}},
            {u"ZA%"_s, u"JA"_s, {u"JA....1"_s, u"JA....3"_s}},
        };
        for (const auto &[inst, serie, rader] : runs) {
            // The walk ends with each turn of the loop, which leaves its statement free for the
            // next run.
            db::Strom s(cnRingdata, sql, {inst, serie});
            QStringList r;
            while (s.next())
                r << s.text(0);
            QCOMPARE(r, rader);
        }
    }

    // A text's bytes as stored, a null as none, no bytes for a number; on the server none once
    // another statement made the walk take its rows into memory, the values still served.
    void textBytesOfEachRow_data()
    {
        QTest::addColumn<db::Lesing>("lesing");
        QTest::newRow("long read") << db::Lesing::Lang;
        QTest::newRow("short read") << db::Lesing::Kort;
    }
    void textBytesOfEachRow()
    {
        QFETCH(db::Lesing, lesing);
        test::ProgramFolder f;
        f.openConnections();
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values ('ZAN', 'JÅ', "
                                          "'JA....1'), ('ZAN', NULL, 'JA....2'), ('ZAN', 'JA', 'JA....3')"));
        db::Strom s(cnRingdata,
                    QStringLiteral("Select NoSerie, NoNumber, ID from rings where NoInst = ? order by NoNumber"),
                    {QStringLiteral("ZAN")}, lesing);
        // tekstbytes() gives a view that owns no bytes, so they are copied for the comparison. No
        // bytes at all (nullopt) stays apart from bytes of length zero.
        const auto bytes = [&](int k) {
            const std::optional<QByteArrayView> b = s.tekstbytes(k);
            return b ? std::optional<QByteArray>(b->toByteArray()) : std::nullopt;
        };
        QVERIFY(s.next());
        // Three bytes for two letters, since Å takes two in UTF-8.
        QCOMPARE(bytes(0), std::optional<QByteArray>(u"JÅ"_s.toUtf8()));
        QCOMPARE(bytes(1), std::optional<QByteArray>("JA....1"));
        QCOMPARE(bytes(2), std::nullopt);
        QVERIFY(s.next());
        // A null text gives a result that is there but empty, unlike the number above, which gives
        // nullopt.
        QCOMPARE(bytes(0), std::optional<QByteArray>(QByteArray()));
        QCOMPARE(bytes(1), std::optional<QByteArray>("JA....2"));
        // Run while the walk stands on row 2, so row 3 is the first one read after the
        // interruption.
        cnRingdata.Scalar(QStringLiteral("Select count(*) from rings"));
        QVERIFY(s.next());
        if (cnRingdata.isServer())
            QCOMPARE(bytes(1), std::nullopt);
        else
            QCOMPARE(bytes(1), std::optional<QByteArray>("JA....3"));
        QCOMPARE(s.text(1), QStringLiteral("JA....3"));
        QVERIFY(!s.next());
    }

    // A job may look something up while it walks (a name, a count, a mark): the walk loses no row.
    void otherStatementsDuringTheWalkLoseNoRow()
    {
        test::ProgramFolder f;
        f.openConnections();
        {
            db::Transaction t(cnRingdata);
            // Numbers are padded to two digits, 1 becoming 01, so that order by on the text gives
            // 01 to 50 in counting order.
            for (int i = 1; i <= 50; ++i)
                cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values (?, ?, ?)"),
                                   {QStringLiteral("ZAN"), QStringLiteral("JA"),
                                    QStringLiteral("JA...%1").arg(i, 2, 10, QLatin1Char('0'))});
            t.commit();
        }
        db::Strom s(cnRingdata, QStringLiteral("Select NoNumber, NoSerie from rings order by NoNumber"));
        QStringList sett;
        while (s.next()) {
            // Opened on the same connection while the outer walk is still under way, once for each
            // of its rows.
            db::Strom inne(cnRingdata, QStringLiteral("Select count(*) from rings where NoNumber = ?"), {s.text(0)});
            QVERIFY(inne.next());
            QCOMPARE(inne.value(0).toInt(), 1);
            {
                // A write and a commit inside the walk as well. It changes NoSerie, which the
                // outer query does not sort by, and only in the row already read.
                db::Transaction t(cnRingdata);
                cnRingdata.Execute(QStringLiteral("Update rings set NoSerie = ? where NoNumber = ?"),
                                   {QStringLiteral("JB"), s.text(0)});
                t.commit();
            }
            // The row read before the others ran is still the row in hand.
            sett << s.text(0) + QLatin1Char('/') + s.text(1);
        }
        QCOMPARE(sett.size(), 50);
        // Each row was read before its own update, so the walk shows JA throughout, while the
        // table holds JB in all 50 at the end.
        QCOMPARE(sett.first(), QStringLiteral("JA...01/JA"));
        QCOMPARE(sett.last(), QStringLiteral("JA...50/JA"));
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from rings where NoSerie = 'JB'")).toInt(), 50);
    }

    void failingQueryThrows()
    {
        test::ProgramFolder f;
        f.openConnections();
        // The throw comes from the constructor, so a caller learns of a bad query before the first
        // next().
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Strom(cnRingdata, QStringLiteral("Select * from finnes_ikke")));
    }
};

TJ_TEST(TestStrom)
#include "tst_strom.moc"
