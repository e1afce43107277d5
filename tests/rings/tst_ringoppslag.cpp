/*
 * Checks the ring lookups against rows that each test inserts itself, and the pure text helpers
 * against tables of input and expected output. The searches return a recordset, which ringer
 * flattens to "scheme ring" strings and Forekomstlinjer turns into lettered display lines. Tests
 * that need data build a fresh ProgramFolder and open its connections before inserting or
 * searching, so no test depends on the rows of another. Expected counts and orders follow from the
 * inserted rows, so a change to the shared Oppslag rows also changes the numbers in the tests that
 * use them.
 */
#include "Fixture.h"
#include "Ringtest.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "rings/Ringoppslag.h"

#include <QDate>

using namespace tj;
using tj::test::leggInnMerking;
using tj::test::Merking;

namespace {

// The EUIdentnum of each row, in the order found.
QStringList ringer(db::Recordset rs)
{
    QStringList r;
    // Starts from the first row wherever the recordset was left; an empty recordset gives an empty
    // list, which the archive case without hits compares against.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        r << rs.text(QStringLiteral("EUScheme")) + QLatin1Char(' ') + rs.text(QStringLiteral("EUIdentnum"));
    return r;
}

// Two encounters of ZAN HA12345, one of ZAB HA12345 and one of ZAN HA99999; a bird ZAN JA11111
// whose ring was replaced by ZAN AB54321, and a bird of ZAB whose new ring is ZAB AB54321.
struct Oppslag {
    // A member, so that the folder and its connections last as long as the Oppslag object in the
    // test.
    tj::test::ProgramFolder f;
    // Row ids returned by leggInnMerking; the display lines end with them in square brackets,
    // which proves that a line belongs to the right row.
    qint64 ringmerket = 0, kontrollert = 0, byttet = 0;
    Oppslag()
    {
        f.openConnections();
        // The later encounter goes in first, so the date order expected of EksaktSok cannot come
        // from insertion order. The blanks after the place name must be gone in the display line,
        // "Utsira [".
        kontrollert = leggInnMerking({.ring = "HA12345", .metall = "4", .dato = "2021-06-01", .sted = "Utsira  "});
        // Fields left out take the defaults of Merking; the expected lines show them as scheme
        // ZAN, 01.05.2020 and Lista.
        ringmerket = leggInnMerking({.ring = "HA12345"});
        leggInnMerking({.scheme = "ZAB", .ring = "HA12345"});
        leggInnMerking({.ring = "HA99999"});
        leggInnMerking({.ring = "JA11111", .dato = "2019-05-01"});
        // A new ring is stored as the three-letter scheme followed directly by the ten-character
        // ring: ZAN + AB...54321.
        byttet = leggInnMerking({.ring = "JA11111", .metall = "5", .dato = "2020-08-01", .nyRing = "ZANAB...54321"});
        // Carries the same new ring as the row above but has metall 4, and its display line shows
        // no new ring in parentheses.
        leggInnMerking(
            {.ring = "JA11111", .metall = "4", .forhold = "2", .dato = "2022-01-09", .nyRing = "ZANAB...54321"});
        leggInnMerking({.scheme = "ZAB", .ring = "KK22222", .metall = "5", .nyRing = "ZABAB...54321"});
    }
};

}  // namespace

// Each slot with a matching _data slot runs once per row of that table; the others run once.
class TestRingoppslag : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, so the requirement also
    // applies to the tests that open no connection.
    void init() { TJ_REQUIRE_BACKEND(); }

    void freeTextParts_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("tall");
        QTest::newRow("series and number") << "ha12345"
                                           << "HA"
                                           << "12345";
        QTest::newRow("digits only") << "12345"
                                     << ""
                                     << "12345";
        // The series holds at most three characters; the D falls in neither part.
        QTest::newRow("letters after the third") << "ABCD12"
                                                 << "ABC"
                                                 << "12";
        // A digit in front of a letter belongs to the series, so the number is 23 and not 123.
        QTest::newRow("digit inside the series") << "1A23"
                                                 << "1A"
                                                 << "23";
        QTest::newRow("no digit") << "ha"
                                  << "HA"
                                  << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void freeTextParts()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, serie);
        QFETCH(QString, tall);
        const Fritekst f = DelFritekst(tekst);
        QCOMPARE(f.serie, serie);
        QCOMPARE(f.tall, tall);
    }

    void institutionEntries()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        const QStringList l = Oppslagsinstitusjoner();
        const auto alle = l.indexOf(QStringLiteral("ZA% - Norway"));
        // Rejects both a missing entry (-1) and one at the very top of the list. A failed QVERIFY
        // leaves the function, so the indexing below never uses -1.
        QVERIFY(alle > 0);
        QVERIFY(l[alle + 1].startsWith(QStringLiteral("ZAB - ")));
        QVERIFY(ErAlleNasjonale(l[alle]) && !ErAlleNasjonale(l[alle + 1]));
    }

    void searchesAmongRecords()
    {
        Oppslag o;
        // A ring typed in any form is looked up in its 10-character form, the records by date.
        db::Recordset rs = EksaktSok(QStringLiteral("ZAN"), QStringLiteral("ha12345"));
        QCOMPARE(ringer(rs), QStringList({"ZAN HA...12345", "ZAN HA...12345"}));
        QCOMPARE(Forekomstlinjer(rs),
                 QStringList({"A - ZAN HA12345: Kjøttmeis ringmerket: 01.05.2020 (Ukjent alder), Lista [" +
                                  QString::number(o.ringmerket) + "]",
                              "B - ZAN HA12345: Kjøttmeis kontrollert: 01.06.2021 (Ukjent alder), Utsira [" +
                                  QString::number(o.kontrollert) + "]"}));
        // ZA% spans the national schemes: two ZAN rows and one ZAB row.
        QCOMPARE(EksaktSok(QStringLiteral("ZA%"), QStringLiteral("HA12345")).RecordCount(), 3);
        // An exact search takes no partial ring, although HA1234 begins HA12345.
        QCOMPARE(EksaktSok(QStringLiteral("ZAN"), QStringLiteral("HA1234")).RecordCount(), 0);

        // Both parts must be in the ring, and only rings of the institution are listed.
        QCOMPARE(ringer(FriSok(QStringLiteral("ZAN"), QStringLiteral("ha123"))),
                 QStringList({"ZAN HA...12345", "ZAN HA...12345"}));
        // Series alone: both HA12345 rows and HA99999, but not the ZAB row.
        QCOMPARE(FriSok(QStringLiteral("ZAN"), QStringLiteral("HA")).RecordCount(), 3);
        QCOMPARE(FriSok(QStringLiteral("ZAN"), QStringLiteral("12345")).RecordCount(), 2);
        QCOMPARE(FriSok(QStringLiteral("ZA%"), QStringLiteral("12345")).RecordCount(), 3);
        // The digits occur in two ZAN rows, but the series HB in none, so nothing is found.
        QCOMPARE(FriSok(QStringLiteral("ZAN"), QStringLiteral("HB12345")).RecordCount(), 0);
    }

    void changedRing()
    {
        Oppslag o;
        // The new ring's whole scheme counts: ZAB's AB54321 is another ring.
        db::Recordset rs = ByttetRingSok(QStringLiteral("ZAN"), QStringLiteral("ab54321"));
        // The rows are found by the new ring but listed under the old one. The first ringing of
        // JA11111 has no new ring stored and is therefore missing: two rows, not three.
        QCOMPARE(ringer(rs), QStringList({"ZAN JA...11111", "ZAN JA...11111"}));
        const QStringList linjer = Forekomstlinjer(rs);
        QCOMPARE(linjer[0], "A - ZAN JA11111 (ZAN AB54321) Kjøttmeis kontrollert: 01.08.2020 (Ukjent alder), Lista [" +
                                QString::number(o.byttet) + "]");
        QVERIFY2(linjer[1].startsWith(QStringLiteral("B - ZAN JA11111: Kjøttmeis funnet død: 09.01.2022")),
                 qPrintable(linjer[1]));
        QCOMPARE(ByttetRingMelding(rs), QStringLiteral("Denne fuglen har byttet ring. Ringnummeret som vises (ZAN "
                                                       "JA11111) er det originale ringnummeret."));
        QCOMPARE(ByttetRingSok(QStringLiteral("ZAB"), QStringLiteral("AB54321")).RecordCount(), 1);
        // The two ZAN rows plus the ZAB bird KK22222.
        QCOMPARE(ByttetRingSok(QStringLiteral("ZA%"), QStringLiteral("AB54321")).RecordCount(), 3);
        // JA11111 is only ever an old ring here, and this search looks at new rings alone.
        QCOMPARE(ByttetRingSok(QStringLiteral("ZAN"), QStringLiteral("JA11111")).RecordCount(), 0);
    }

    void twentyLinesAtMost()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // One row for 1 January of each year from 2000 to 2024, five more than the lines can show.
        for (int i = 0; i < 25; ++i)
            leggInnMerking({.ring = "HA12345", .dato = QDate(2000 + i, 1, 1).toString(Qt::ISODate)});
        db::Recordset rs = EksaktSok(QStringLiteral("ZAN"), QStringLiteral("HA12345"));
        const QStringList linjer = Forekomstlinjer(rs);
        QCOMPARE(linjer.size(), MaksForekomster);
        QVERIFY(linjer.first().startsWith(QStringLiteral("A - ")) && linjer.first().contains(QLatin1String("2000")));
        // T is the twentieth letter, and the twentieth row by date is from 2000 + 19 = 2019.
        QVERIFY(linjer.last().startsWith(QStringLiteral("T - ")) && linjer.last().contains(QLatin1String("2019")));
        // Building the lines must leave the recordset on its first row, counted from 1, and not
        // where the reading stopped.
        QVERIFY(!rs.eof() && rs.AbsolutePosition() == 1);
    }

    void archiveSearch_data()
    {
        QTest::addColumn<QString>("inst");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("funnet");
        // The digits must begin the number, so 5123456 is not found. Without a series in the text,
        // HA123456 is not found either.
        QTest::newRow("digits begin") << "ZAN"
                                      << "12" << QStringList{"ZAN ...1234567"};
        QTest::newRow("prefix and digits") << "ZAN"
                                           << "HA123" << QStringList{"ZAN HA..123456"};
        QTest::newRow("letter case") << "ZAN"
                                     << "ha123" << QStringList{"ZAN HA..123456"};
        QTest::newRow("one digit") << "ZAN"
                                   << "5" << QStringList{"ZAN ...5123456"};
        // An empty text sets no limit within the scheme, but the ZAB row stays out.
        QTest::newRow("empty: the whole scheme")
            << "ZAN"
            << "" << QStringList{"ZAN ...1234567", "ZAN ...5123456", "ZAN HA..123456", "ZAN HB..123456"};
        // The percent sign is searched for literally; as a wildcard it would find all four ZAN
        // rings.
        QTest::newRow("a sign is no pattern") << "ZAN"
                                              << "%" << QStringList{};
        QTest::newRow("every national scheme") << "ZA%"
                                               << "1234567" << QStringList{"ZAB ...1234567", "ZAN ...1234567"};
    }
    void archiveSearch()
    {
        QFETCH(QString, inst);
        QFETCH(QString, tekst);
        QFETCH(QStringList, funnet);
        tj::test::ProgramFolder f;
        f.openConnections();
        for (const char *ring : {"1234567", "5123456", "HA123456", "HB123456"})
            leggInnMerking({.ring = QString::fromLatin1(ring)}, QStringLiteral("Arkiv"));
        // Inserted last but expected first under ZA%, so the result must be ordered by scheme.
        leggInnMerking({.scheme = "ZAB", .ring = "1234567"}, QStringLiteral("Arkiv"));
        db::Recordset rs = ArkivSok(inst, tekst);
        QCOMPARE(ringer(rs), funnet);
        // Archive rows have no new ring: every line is a standard one.
        for (const QString &l : Forekomstlinjer(rs))
            QVERIFY2(l.contains(QStringLiteral(": Kjøttmeis ringmerket: ")), qPrintable(l));
    }

    void nationalTable()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // The names expected in gruppe and ringmerker below are the ones registered here, so this
        // must come before LesNorgelinje.
        tj::test::leggInnLisenser({{"1001", "Ola Nordmann"}, {"2002", "Kari Ringmerker"}});
        const QString fil = tj::test::fixture(QStringLiteral("norge-tbn/Norge.TBN"));

        // The ZAB line of the same ring stands first and does not match.
        const QString nokkel = Norgenokkel(QStringLiteral("ZAN"), QStringLiteral("1234567"));
        // The key is the scheme and the ten-character ring with no blank between; seven digits get
        // three dots in front.
        QCOMPARE(nokkel, QStringLiteral("ZAN...1234567"));
        const std::optional<QString> linje = FinnINorgetabell(fil, nokkel);
        // Stops the test on an empty optional before it is dereferenced below.
        QVERIFY(linje);
        QCOMPARE(ArtINorgelinje(*linje), QStringLiteral("04500"));
        const MerkingNorge m = LesNorgelinje(*linje);
        QCOMPARE(m.tittel, QStringLiteral("Merkedata for ZAN 1234567"));
        QCOMPARE(m.ring, QStringLiteral("ZAN 1234567"));
        QCOMPARE(m.art, QStringLiteral("Tjeld"));
        QCOMPARE(m.dato, QStringLiteral("12.06.2019"));
        QCOMPARE(QStringList({m.kjonn, m.alder, m.status}), QStringList({"Ukjent", "Ukjent alder", "Ukjent"}));
        QCOMPARE(QStringList({m.kommune, m.fylke, m.land}), QStringList({"", "Norway", "Norway"}));
        QCOMPARE(QStringList({m.gruppe, m.ringmerker}), QStringList({"Kari Ringmerker", "Ola Nordmann"}));
        // A weight of zeros and a blank wing length are not given.
        QCOMPARE(QStringList({m.vekt, m.vinge}), QStringList({"Ikke oppgitt", "Ikke oppgitt"}));

        // The key is built from lower case here, so Norgenokkel must capitalise as well as pad.
        const std::optional<QString> ha =
            FinnINorgetabell(fil, Norgenokkel(QStringLiteral("ZAN"), QStringLiteral("ha12345")));
        QVERIFY(ha);
        const MerkingNorge h = LesNorgelinje(*ha);
        QCOMPARE(QStringList({h.vekt, h.vinge, h.fylke, h.gruppe}),
                 QStringList({"31.5", "120", "Akershus (Oslo included)", ""}));
        // The short ZAB line: no biometrics.
        const MerkingNorge b = LesNorgelinje(*FinnINorgetabell(fil, QStringLiteral("ZAB...1234567")));
        QCOMPARE(QStringList({b.kjonn, b.vekt, b.vinge}), QStringList({"Hann", "Ikke oppgitt", "Ikke oppgitt"}));

        // A key without a line and a path in the test's own folder, where this test has put no
        // table, both give an empty optional.
        QVERIFY(!FinnINorgetabell(fil, Norgenokkel(QStringLiteral("ZAC"), QStringLiteral("1234567"))));
        QVERIFY(!FinnINorgetabell(f.file(QStringLiteral("Norge.TBN")), nokkel));
        // The message turns the key back into readable form: the scheme set apart and the dots
        // dropped.
        QCOMPARE(IkkeINorgetabellen(QStringLiteral("ZAC...1234567")),
                 QStringLiteral("Denne merkingen (ZAC 1234567) er ikke registrert i tabellen. Enten er fuglen "
                                "nymerket eller ringmerket for mer enn fem år siden (gjelder kun spurvefugler). "
                                "Dobbeltsjekk eventuelt ringnummeret og om du oppgav riktig institusjon."));
    }

    void replacementRingText_data()
    {
        QTest::addColumn<QString>("inst");
        QTest::addColumn<QString>("ring");
        QTest::addColumn<QString>("tekst");
        // Five digits are padded to ten characters with five dots.
        QTest::newRow("digits behind dots") << "ZAN"
                                            << "12345"
                                            << "ZAN .....12345";
        QTest::newRow("capitals") << "zan"
                                  << " ab12345 "
                                  << "ZAN AB...12345";
        // Four characters are too few for a ring, while the five in the first row are accepted; a
        // refused input gives an empty text.
        QTest::newRow("ring of four") << "ZAN"
                                      << "1234"
                                      << "";
        QTest::newRow("scheme of two") << "ZA"
                                       << "12345"
                                       << "";
        QTest::newRow("scheme of four") << "ZANN"
                                        << "12345"
                                        << "";
        // Three characters long, but the blank does not count towards the three that a scheme
        // needs.
        QTest::newRow("blank in the scheme") << " ZA"
                                             << "12345"
                                             << "";
        // Six characters as typed but four without the blanks, so the length is judged after
        // trimming.
        QTest::newRow("blanks around the ring") << "ZAN"
                                                << " 1234 "
                                                << "";
    }
    void replacementRingText()
    {
        QFETCH(QString, inst);
        QFETCH(QString, ring);
        QFETCH(QString, tekst);
        QCOMPARE(ByttetRingtekst(inst, ring), tekst);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its .moc file included after the class, so the
// include below must stay last.
TJ_TEST(TestRingoppslag)
#include "tst_ringoppslag.moc"
