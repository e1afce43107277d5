#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "platform/db/Sidelesing.h"

using namespace tj;

// Reads on a second connection beside the writes of the first.
class TestSidelesing : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // It sees what is committed and not the rows of the first connection's open transaction;
    // each list of values runs once, a null comes back null, a mark inside quotes is text.
    void seesWhatIsCommitted()
    {
        test::ProgramFolder f;
        f.openConnections();
        db::Sidelesing side(cnRingdata);
        if (!cnRingdata.isServer()) {
            QVERIFY(!side.apen());
            return;
        }
        QVERIFY(side.apen());
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values ('ZAN', 'JA', "
                                          "'JA....1'), ('ZAN', null, 'JA....2')"));
        db::Transaction t(cnRingdata);
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values ('ZAN', 'JA', "
                                          "'JA....3')"));
        side.start(QStringLiteral("Select NoNumber, NoSerie, '?' from rings where NoNumber = ANY(CAST(? AS "
                                  "text[])) and NoInst = ? order by NoNumber"),
                   {{QStringLiteral("{JA....1,JA....3}"), QStringLiteral("ZAN")},
                    {QStringLiteral("{JA....2}"), QStringLiteral("ZAN")}});
        const std::optional<QList<QStringList>> rader = side.hent();
        QVERIFY(rader);
        QCOMPARE(*rader, (QList<QStringList>{{"JA....1", "JA", "?"}, {"JA....2", QString(), "?"}}));
        QVERIFY(rader->at(1).at(1).isNull());
        t.commit();
    }

    // A statement the server refuses gives nothing, and the connection is given up.
    void refusedStatementGivesNothing()
    {
        test::ProgramFolder f;
        f.openConnections();
        if (!cnRingdata.isServer())
            QSKIP("the second connection is the server's");
        db::Sidelesing side(cnRingdata);
        side.start(QStringLiteral("Select nothing from nowhere"), {{}});
        QVERIFY(!side.hent());
        QVERIFY(!side.apen());
    }
};

TJ_TEST(TestSidelesing)
#include "tst_sidelesing.moc"
