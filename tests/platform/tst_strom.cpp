#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "platform/db/Strom.h"

using namespace tj;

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
        const int nummer = s.kolonne(QStringLiteral("nonumber")), serie = s.kolonne(QStringLiteral("NOSERIE"));
        QCOMPARE(nummer, 0);
        QCOMPARE(serie, 1);
        QCOMPARE(s.kolonne(QStringLiteral("NoLicenseCode")), -1);
        QStringList rader;
        while (s.next())
            rader << s.text(nummer) + QLatin1Char('/') + s.text(serie);
        QCOMPARE(rader, (QStringList{"JA....1/JA", "JA....2/JA", "JA....3/", "JA....4/JA", "JA....5/JA"}));
        QVERIFY(!s.next());
    }

    void failingQueryThrows()
    {
        test::ProgramFolder f;
        f.openConnections();
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Strom(cnRingdata, QStringLiteral("Select * from finnes_ikke")));
    }
};

TJ_TEST(TestStrom)
#include "tst_strom.moc"
