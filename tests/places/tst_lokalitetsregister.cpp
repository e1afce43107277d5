/*
 * Checks the locality register against a real database: searching by name, reading and removing
 * rows by key, and filling the register from the places in the ringing records. The helpers write
 * rows with plain SQL, and the tests then look at them through the functions under test. Each case
 * gets a program folder of its own, opened before it and dropped after it, so no rows carry over
 * from one case to the next.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "places/Lokalitet.h"

#include <memory>

using namespace tj;

namespace {

// 69°30'00" north, 19°23'45" east: a sign and six digits, then a sign and seven digits.
const QString Pos = QStringLiteral("+693000+0192345");

// The accuracy and place code are the same for every row, so rows differ only in name and
// position. The column is spelled EUAccCordinates here but EUAccCoordinates in RingingData, and
// each statement must keep its table's spelling.
void leggTil(const QString &navn, const QString &koordinater = Pos)
{
    cnLocalities.Execute(QStringLiteral("Insert into localities (NOPlace, EUCoordinates, EUAccCordinates, "
                                        "EUPlaceCode) values (?, ?, ?, ?)"),
                         {navn, koordinater, QStringLiteral("1"), QStringLiteral("3501")});
}

// Keeps the order of the rows, so comparing the result also checks how they are sorted.
QStringList navn(const QList<Lokalitet> &l)
{
    QStringList ut;
    for (const Lokalitet &x : l)
        ut << x.navn;
    return ut;
}

// A record's place in RingingData; a null QVariant stands for a missing value.
void leggTilPost(const QVariant &navn, const QVariant &koordinater, const QVariant &noyaktighet,
                 const QVariant &stedkode)
{
    cnRingdata.Execute(QStringLiteral("Insert into RingingData (NOPlace, EUCoordinates, EUAccCoordinates, "
                                      "EUPLaceCode) values (?, ?, ?, ?)"),
                       {navn, koordinater, noyaktighet, stedkode});
}

}  // namespace

class TestLokalitetsregister : public QObject {
    Q_OBJECT
    std::unique_ptr<tj::test::ProgramFolder> m_folder;

private slots:
    // Qt runs this before every test function and every data row.
    void init()
    {
        TJ_REQUIRE_BACKEND();
        m_folder = std::make_unique<tj::test::ProgramFolder>();
        m_folder->openConnections();
    }
    void cleanup() { m_folder.reset(); }

    void searchIgnoresLetterCaseOfEveryLetter_data()
    {
        QTest::addColumn<QString>("sok");
        QTest::addColumn<QStringList>("funnet");
        QTest::newRow("æ small for capital") << "ærø" << QStringList{"ÆRØYA"};
        QTest::newRow("å capital for small") << "ÅSEN" << QStringList{"Nordåsen"};
        QTest::newRow("ø inside") << "SKJØ" << QStringList{"Skjøtningberg"};
        QTest::newRow("blanks around") << "  nord " << QStringList{"Nordåsen"};
        QTest::newRow("apostrophe") << "o'h" << QStringList{"O'Hara"};
        QTest::newRow("blank lists all") << " " << QStringList{"ÆRØYA", "Nordåsen", "O'Hara", "Skjøtningberg"};
        QTest::newRow("none") << "xyz" << QStringList{};
    }
    void searchIgnoresLetterCaseOfEveryLetter()
    {
        QFETCH(QString, sok);
        QFETCH(QStringList, funnet);
        // Put in out of order, so that a search returning rows as they were inserted would fail.
        for (const char *n : {"Skjøtningberg", "Nordåsen", "O'Hara", "ÆRØYA"})
            leggTil(QString::fromUtf8(n));
        QStringList venter = funnet;
        // Sorts by the upper-case names in character code order, which puts Æ after the plain
        // letters: Nordåsen, O'Hara, Skjøtningberg, ÆRØYA. The data rows can thus list their names
        // in any order.
        std::sort(venter.begin(), venter.end(),
                  [](const QString &a, const QString &b) { return a.toUpper() < b.toUpper(); });
        QCOMPARE(navn(FinnLokaliteter(sok)), venter);
    }

    void rowsReadAndRemovedByKey()
    {
        // Twins and names of the same length are told apart by their keys.
        leggTil(QStringLiteral("Hamna"));
        leggTil(QStringLiteral("Hamna"));
        leggTil(QStringLiteral("Hamnb"));
        const QList<Lokalitet> rader = FinnLokaliteter(QStringLiteral("ham"));
        QCOMPARE(rader.size(), 3);
        QVERIFY(StrykLokalitet(rader.at(1).id));
        // Removing the same key again must report false, as the row is gone.
        QVERIFY(!StrykLokalitet(rader.at(1).id));
        QVERIFY(!LesLokalitet(rader.at(1).id));
        QCOMPARE(LesLokalitet(rader.at(0).id)->navn, QStringLiteral("Hamna"));
        // One Hamna must be left. Removing by name would have taken both twins.
        QCOMPARE(navn(FinnLokaliteter(QStringLiteral("ham"))), (QStringList{"Hamna", "Hamnb"}));
    }

    void recordPlacesFillTheRegisterOnce()
    {
        leggTil(QStringLiteral("Registrert"), QStringLiteral("+600000+0100000"));
        // A position already registered, two names for one position, and places that could not be
        // read back from a locality line.
        leggTilPost(QStringLiteral("Annet navn"), QStringLiteral("+600000+0100000"), QStringLiteral("1"),
                    QStringLiteral("3501"));
        // The trailing blanks must be gone if this name is the one registered; the check further
        // down wants exactly "Holmen".
        leggTilPost(QStringLiteral("Holmen  "), Pos, QStringLiteral("1"), QStringLiteral("3501"));
        leggTilPost(QStringLiteral("Holmen nord"), Pos, QStringLiteral("1"), QStringLiteral("3501"));
        leggTilPost(QStringLiteral("Uten posisjon"), QVariant(QMetaType::fromType<QString>()), QStringLiteral("1"),
                    QStringLiteral("3501"));
        leggTilPost(QVariant(QMetaType::fromType<QString>()), QStringLiteral("+610000+0110000"), QStringLiteral("1"),
                    QStringLiteral("3501"));
        // A place code has four characters, such as 3501 or NO--, and this has two.
        leggTilPost(QStringLiteral("Kort kode"), QStringLiteral("+620000+0120000"), QStringLiteral("1"),
                    QStringLiteral("NO"));
        leggTilPost(QString(51, QLatin1Char('x')), QStringLiteral("+630000+0130000"), QStringLiteral("1"),
                    QStringLiteral("3501"));

        const Tabelloppdatering forste = OppdaterFraRegistreringer();
        // The seven records divide into one whose position is registered, two that share a
        // position and give one new row, and four left out: no position, no name, a short code and
        // a name of 51 characters.
        QCOMPARE(forste.poster, 7);
        QCOMPARE(forste.lagtTil, 1);
        QCOMPARE(forste.utelatt, 4);
        const QList<Lokalitet> alle = FinnLokaliteter(QString());
        QCOMPARE(alle.size(), 2);
        // Which of the two names wins is not fixed, so either is accepted.
        QCOMPARE(alle.at(0).navn.left(6), QStringLiteral("Holmen"));
        QVERIFY(alle.at(0).navn == QLatin1String("Holmen") || alle.at(0).navn == QLatin1String("Holmen nord"));
        QCOMPARE(alle.at(1).navn, QStringLiteral("Registrert"));

        const Tabelloppdatering andre = OppdaterFraRegistreringer();
        // A second run finds the positions in place and must add nothing.
        QCOMPARE(andre.lagtTil, 0);
        QCOMPARE(FinnLokaliteter(QString()).size(), 2);
    }
};

TJ_TEST(TestLokalitetsregister)
#include "tst_lokalitetsregister.moc"
