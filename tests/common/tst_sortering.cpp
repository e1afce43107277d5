/*
 * Sorts short lists in place with NorskSorter() and compares the whole result, so one misplaced
 * word fails its row.
 */
#include "TestMain.h"

#include "common/Sortering.h"

using namespace tj;

class TestSortering : public QObject {
    Q_OBJECT

private slots:
    void norwegianOrder_data()
    {
        QTest::addColumn<QStringList>("inn");
        QTest::addColumn<QStringList>("ut");
        QTest::newRow("letter case ignored")
            << QStringList{"gråtrost", "Bokfink", "alke"} << QStringList{"alke", "Bokfink", "gråtrost"};
        QTest::newRow("æ ø å after z") << QStringList{"Årfugl", "Ørn", "Ærfugl", "Zebrafink", "ørnevåk"}
                                       << QStringList{"Zebrafink", "Ærfugl", "Ørn", "ørnevåk", "Årfugl"};
        // The first two words differ only at ø and å, where ø comes first; "Gulspurv" is last
        // because r precedes u.
        QTest::newRow("å inside a word") << QStringList{"Gråspurv", "Grønnfink", "Gulspurv"}
                                         << QStringList{"Grønnfink", "Gråspurv", "Gulspurv"};
        // Éa and Ea keep the order they came in, both ahead of Fa, so an accent does not move a
        // word past its letter.
        QTest::newRow("accents with their letter")
            << QStringList{"Ørland", "Éa", "Ea", "Fa"} << QStringList{"Éa", "Ea", "Fa", "Ørland"};
        QTest::newRow("prefix first") << QStringList{"Sandvik", "Sand"} << QStringList{"Sand", "Sandvik"};
    }
    void norwegianOrder()
    {
        QFETCH(QStringList, inn);
        QFETCH(QStringList, ut);
        NorskSorter(inn);
        QCOMPARE(inn, ut);
    }
};

TJ_TEST(TestSortering)
#include "tst_sortering.moc"
