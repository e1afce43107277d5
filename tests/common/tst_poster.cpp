/*
 * Checks what the record-set helpers TellPoster, AntallPoster, GåTilPostMedID and
 * KjønnFraHistorikk answer and on which row they leave the set they are given. The usual path is
 * to open the connections of a ProgramFolder, insert rows for one fixed ring with leggInn, read
 * them back with ring, place the set with gåTil, call the helper and read the place with plass.
 * Rows go through the shared connection cnRingdata, so the connections must be open before
 * anything is inserted or read.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Poster.h"
#include "platform/db/Recordset.h"

using namespace tj;

namespace {

// Rows of one ring, in ID order, with the given sex codes ("<null>" for none); returns their IDs.
QList<int> leggInn(const QStringList &kjønn)
{
    // RETURNING hands back each new ID at once, so position i in the list belongs to row i + 1 of
    // the set that ring() opens.
    QList<int> id;
    for (const QString &k : kjønn)
        id << cnRingdata
                  .Scalar(QStringLiteral("INSERT INTO RingingData (EUScheme, EUIdentnum, EUSexP) VALUES "
                                         "('ZAN', '...1234501', ?) RETURNING ID"),
                          {k == QLatin1String("<null>") ? QVariant(QMetaType::fromType<QString>()) : QVariant(k)})
                  .toInt();
    return id;
}

// The column list is pasted into the SQL text, while the ring number is bound. Sorting is by ID
// even when ID is not among the columns, so row n is still the n-th row inserted.
db::Recordset ring(const QString &kolonner = QStringLiteral("ID, EUSexP"))
{
    return db::Recordset(cnRingdata,
                         QStringLiteral("Select ") + kolonner +
                             QStringLiteral(" from RingingData where EUIdentnum = ? order by ID"),
                         {QStringLiteral("...1234501")});
}

// Where a set stands: "bof", "eof" or the 1-based row.
QString plass(const db::Recordset &rs)
{
    // An empty set is at both ends at once, so this test must come before the two single ones;
    // otherwise "empty" would be reported as "bof".
    if (rs.bof() && rs.eof())
        return QStringLiteral("empty");
    if (rs.bof())
        return QStringLiteral("bof");
    if (rs.eof())
        return QStringLiteral("eof");
    return QString::number(rs.AbsolutePosition());
}

// Puts the set on a place: "bof", "eof" or a 1-based row.
void gåTil(db::Recordset &rs, const QString &p)
{
    // With no rows there is no place to go to, so the place named in a "no rows" case has no
    // effect.
    if (rs.bof() && rs.eof())
        return;
    // The places outside the rows are reached by one step past an end: back from the first row, or
    // on from the last.
    if (p == QLatin1String("bof")) {
        rs.MoveFirst();
        rs.MovePrevious();
    } else if (p == QLatin1String("eof")) {
        rs.MoveLast();
        rs.MoveNext();
    } else {
        rs.setAbsolutePosition(p.toInt());
    }
}

}  // namespace

class TestPoster : public QObject {
    Q_OBJECT
private slots:
    // The place before and the place after are the same except in two cases: an empty set reads
    // "empty" whatever was asked for, and a set before its first row ends up after its last.
    void countKeepsCurrentRow_data()
    {
        QTest::addColumn<int>("rader");
        QTest::addColumn<QString>("kolonner");
        QTest::addColumn<QString>("før");
        QTest::addColumn<QString>("etter");
        QTest::newRow("no rows") << 0 << "ID, EUSexP"
                                 << "eof"
                                 << "empty";
        QTest::newRow("on the first row") << 3 << "ID, EUSexP"
                                          << "1"
                                          << "1";
        QTest::newRow("on a middle row") << 3 << "ID, EUSexP"
                                         << "2"
                                         << "2";
        QTest::newRow("on the last row") << 3 << "ID, EUSexP"
                                         << "3"
                                         << "3";
        QTest::newRow("after the last row") << 3 << "ID, EUSexP"
                                            << "eof"
                                            << "eof";
        QTest::newRow("before the first row: left after the last") << 3 << "ID, EUSexP"
                                                                   << "bof"
                                                                   << "eof";
        // Without an ID to look up, the count can only return to the row number it came from, here
        // 2.
        QTest::newRow("no ID column: kept by place") << 3 << "EUSexP, EUIdentnum"
                                                     << "2"
                                                     << "2";
        QTest::newRow("one row") << 1 << "ID, EUSexP"
                                 << "1"
                                 << "1";
    }
    void countKeepsCurrentRow()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(int, rader);
        QFETCH(QString, kolonner);
        QFETCH(QString, før);
        QFETCH(QString, etter);
        tj::test::ProgramFolder f;
        f.openConnections();
        // Builds a list of `rader` equal codes; 0 gives an empty list, and nothing is inserted.
        leggInn(QStringList(rader, QStringLiteral("M")));
        db::Recordset rs = ring(kolonner);
        gåTil(rs, før);
        // The count is taken first and the place read afterwards, since the place is what the call
        // may have disturbed.
        QCOMPARE(TellPoster(rs), rader);
        QCOMPARE(plass(rs), etter);
    }

    // The current row is found again by its ID: the row with the same ID that comes first.
    void countFindsRowByID()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        // The set below is put together as id[1], id[0], id[1], so rows 1 and 3 share an ID.
        // "union all" is needed, as a plain union would drop the repeated row.
        const QList<int> id = leggInn({QStringLiteral("M"), QStringLiteral("F")});
        db::Recordset rs(cnRingdata,
                         QStringLiteral("Select ID from RingingData where ID = ? union all "
                                        "Select ID from RingingData where ID = ? union all "
                                        "Select ID from RingingData where ID = ?"),
                         {id[1], id[0], id[1]});
        // Starting on row 3, a return by place would give 3 again. The expected 1 shows that the
        // search goes by ID from the top and stops at the first match.
        rs.setAbsolutePosition(3);
        QCOMPARE(TellPoster(rs), 3);
        QCOMPARE(rs.AbsolutePosition(), 1);
        QCOMPARE(rs.value(QStringLiteral("ID")).toInt(), id[1]);
    }

    // Unlike TellPoster, AntallPoster does not come back to where it was: with four rows it ends
    // on row 1 whether it began before the first, on the last or after the last.
    void countFromFirst_data()
    {
        QTest::addColumn<int>("rader");
        QTest::addColumn<QString>("før");
        QTest::addColumn<QString>("etter");
        QTest::newRow("no rows") << 0 << "eof"
                                 << "empty";
        QTest::newRow("after the last row") << 4 << "eof"
                                            << "1";
        QTest::newRow("before the first row") << 4 << "bof"
                                              << "1";
        QTest::newRow("on the last row") << 4 << "4"
                                         << "1";
    }
    void countFromFirst()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(int, rader);
        QFETCH(QString, før);
        QFETCH(QString, etter);
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInn(QStringList(rader, QStringLiteral("U")));
        db::Recordset rs = ring();
        gåTil(rs, før);
        QCOMPARE(AntallPoster(rs), rader);
        QCOMPARE(plass(rs), etter);
    }

    // An ID that is not found moves the set to row 1 rather than leaving it at the end, so a
    // caller cannot tell a miss from a hit on the first row by the place alone.
    void goToID_data()
    {
        QTest::addColumn<int>("rader");
        QTest::addColumn<int>("rad");  // 1-based row whose ID is sought; 0 for an ID no row has
        QTest::addColumn<bool>("somTekst");
        QTest::addColumn<QString>("etter");
        QTest::newRow("a middle row") << 3 << 2 << false << "2";
        QTest::newRow("the last row") << 3 << 3 << false << "3";
        QTest::newRow("the ID as text") << 3 << 3 << true << "3";
        QTest::newRow("no such ID: the first row") << 3 << 0 << false << "1";
        QTest::newRow("no rows: left as it is") << 0 << 0 << false << "empty";
    }
    void goToID()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(int, rader);
        QFETCH(int, rad);
        QFETCH(bool, somTekst);
        QFETCH(QString, etter);
        tj::test::ProgramFolder f;
        f.openConnections();
        const QList<int> id = leggInn(QStringList(rader, QStringLiteral("U")));
        db::Recordset rs = ring();
        // Starting past the last row makes sure that an expected "1", "2" or "3" comes from a real
        // move.
        gåTil(rs, QStringLiteral("eof"));
        // Turns the 1-based row into a list index: rad 2 picks id[1]. With rad 0 the list is not
        // touched, which matters when it is empty.
        const int søkt = rad > 0 ? id[rad - 1] : 999999;
        GåTilPostMedID(rs, somTekst ? QVariant(QString::number(søkt)) : QVariant(søkt));
        QCOMPARE(plass(rs), etter);
    }

    // The answer is 1 for M, 2 for F and 0 when neither is found. The first row with either code
    // decides, and the set stays on it: U, M, F gives 1 on row 2, and the F after it is not
    // reached. Without a match the set has run to its end.
    void sexFromHistory_data()
    {
        QTest::addColumn<QStringList>("kjønn");
        QTest::addColumn<int>("svar");
        QTest::addColumn<QString>("etter");
        QTest::newRow("male after unknown") << QStringList{"U", "M", "F"} << 1 << "2";
        QTest::newRow("female first") << QStringList{"F", "M"} << 2 << "1";
        QTest::newRow("empty and null rows are passed") << QStringList{"", "<null>", "F"} << 2 << "3";
        QTest::newRow("neither") << QStringList{"U", "X"} << 0 << "eof";
        QTest::newRow("small letters are no sex") << QStringList{"m", "f"} << 0 << "eof";
        QTest::newRow("no rows") << QStringList{} << 0 << "empty";
    }
    void sexFromHistory()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QStringList, kjønn);
        QFETCH(int, svar);
        QFETCH(QString, etter);
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInn(kjønn);
        db::Recordset rs = ring();
        gåTil(rs, QStringLiteral("eof"));  // it starts from the first row wherever the set stands
        QCOMPARE(KjønnFraHistorikk(rs), svar);
        QCOMPARE(plass(rs), etter);
    }
};

// The moc file is included below because the class with Q_OBJECT is declared in a .cpp file.
TJ_TEST(TestPoster)
#include "tst_poster.moc"
