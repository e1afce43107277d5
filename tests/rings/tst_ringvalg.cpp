/*
 * Checks how ring runs are listed, filtered and picked from the stock, and how the next ring is
 * proposed from them. The tests of a typed ring and of the preselected run work on plain run
 * texts, while the stock tests build a Stokk, which fills a fresh program folder through the
 * global connections. The run texts in ToRuns tie the two together: the stock must yield exactly
 * these texts, and the expected indexes point into that list. An optional result is turned into
 * text, where an empty string stands for no ring.
 */
#include "Fixture.h"
#include "Ringtest.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "rings/Ringbeholdning.h"
#include "rings/Ringvalg.h"

using namespace tj;
using tj::test::leggInnRinger;

namespace {

// The gap from 012350 to 012359 splits the series in two. Index 0 and 1 are expected values in the
// tests below, so the order matters.
const QStringList ToRuns{"ZAN TA012345 - TA012349", "ZAN TA012360 - TA012399"};

// The stock of the two runs above, ZAN JA rings and ZAB JA rings; ring sizes 8 mm (ZAN's TA) and
// 10 mm (ZAN's and ZAB's JA); great tit 8.5 mm, oystercatcher 9 mm, herring gull without a size.
struct Stokk {
    tj::test::ProgramFolder f;
    Stokk()
    {
        // The connections must be open before the inserts that follow.
        f.openConnections();
        leggInnRinger(QStringLiteral("ZAN"), RingerISerie(QStringLiteral("TA012345"), QStringLiteral("TA012349")));
        leggInnRinger(QStringLiteral("ZAN"), RingerISerie(QStringLiteral("TA012360"), QStringLiteral("TA012399")));
        leggInnRinger(QStringLiteral("ZAN"), RingerISerie(QStringLiteral("JA0001"), QStringLiteral("JA0005")));
        leggInnRinger(QStringLiteral("ZAB"), RingerISerie(QStringLiteral("JA0001"), QStringLiteral("JA0003")));
        const QString storrelse = QStringLiteral("Insert into Ringsize (Sizemm, SizeNos, SizeNOO) values (?, ?, ?)");
        // The null leaves 8 mm without a ZAB series, so a species nearest to 8 mm gets only the
        // ZAN TA runs.
        cnBasisdata.Execute(storrelse, {8.0, QStringLiteral("TA"), QVariant()});
        cnBasisdata.Execute(storrelse, {10.0, QStringLiteral("JA"), QStringLiteral("JA")});
        const QString art = QStringLiteral("Update species set MusRingSize = ? where EUNr = ?");
        // The size is text with a decimal comma: 8,5 lies 0.5 from 8 mm and 1.5 from 10 mm, which
        // picks TA alone.
        cnBasisdata.Execute(art, {QStringLiteral("8,5"), QStringLiteral("14640")});
        // 9 lies 1 mm from both 8 and 10, so neither size wins.
        cnBasisdata.Execute(art, {QStringLiteral("9"), QStringLiteral("04500")});
        // No Ringsize row matches 20 mm. RingserierForArt then gives every run, while the
        // station's proposal goes to the nearest size.
        cnBasisdata.Execute(art, {QStringLiteral("20"), QStringLiteral("36380")});
    }
};

}  // namespace

class TestRingvalg : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void firstRingCheck_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("ring");
        QTest::addColumn<QString>("valgt");  // "" when refused
        const QString ta = ToRuns[1];
        QTest::newRow("first ring") << ta << "TA012360"
                                    << "ZAN TA012360";
        QTest::newRow("last ring") << ta << "TA012399"
                                   << "ZAN TA012399";
        // The number is compared by value, 12370 between 12360 and 12399, and the answer takes the
        // six digits of the run's own rings.
        QTest::newRow("without its leading zero: the stock's form") << ta << "TA12370"
                                                                    << "ZAN TA012370";
        QTest::newRow("small letters") << ta << "ta012370"
                                       << "";
        QTest::newRow("below the run") << ta << "TA012359"
                                       << "";
        QTest::newRow("above the run") << ta << "TA012400"
                                       << "";
        QTest::newRow("other series") << ta << "TB012370"
                                      << "";
        QTest::newRow("no number") << ta << "TA"
                                   << "";
        // A series without letters: the digits alone must lie within the run.
        QTest::newRow("digits only") << "ZAB 1234567 - 1234599"
                                     << "1234570"
                                     << "ZAB 1234570";
        // As text JA10000 sorts before JA9998, so this row passes only when the bounds are
        // compared as numbers.
        QTest::newRow("number gains a digit") << "ZAN JA9998 - JA10001"
                                              << "JA10000"
                                              << "ZAN JA10000";
    }
    void firstRingCheck()
    {
        QFETCH(QString, run);
        QFETCH(QString, ring);
        QFETCH(QString, valgt);
        // A refusal has no value; the empty Ring then gives the "" of the table.
        QCOMPARE(SjekkForsteRing(run, ring).value_or(Ring()).tekst(), valgt);
    }

    void preselection_data()
    {
        QTest::addColumn<QString>("ring10");
        QTest::addColumn<int>("run");
        // The ring is in the ten-character form, padded with dots. The one after 012344 is 012345,
        // which opens run 0.
        QTest::newRow("before the first run") << "TA..012344" << 0;
        // The next number, 012356, is in neither run, so the first run after it is taken.
        QTest::newRow("in the gap") << "TA..012355" << 1;
        // Nothing in the list follows 012399; -1 means no preselection.
        QTest::newRow("the last ring") << "TA..012399" << -1;
        QTest::newRow("a series not in the list") << "TB..012344" << -1;
    }
    void preselection()
    {
        QFETCH(QString, ring10);
        QFETCH(int, run);
        QCOMPARE(ForvalgtRun(ToRuns, ring10), run);
    }

    void runsOfTheStock()
    {
        Stokk s;
        // Sorted by scheme, then series, then number. Single rings with consecutive numbers are
        // joined into one run.
        const QStringList alle{"ZAB JA0001 - JA0003", "ZAN JA0001 - JA0005", ToRuns[0], ToRuns[1]};
        QCOMPARE(AlleRingserier(), alle);

        Artsserier a = RingserierForArt(QStringLiteral("14640"));
        QCOMPARE(a.runs, ToRuns);
        QVERIFY(a.melding.isEmpty());
        // A subspecies takes its species' size; 9 mm suits both sizes.
        QCOMPARE(RingserierForArt(QStringLiteral("14641")).runs, ToRuns);
        QCOMPARE(RingserierForArt(QStringLiteral("04500")).runs, alle);
        // No series in stock for the size: every run, without a word.
        a = RingserierForArt(QStringLiteral("36380"));
        QCOMPARE(a.runs, alle);
        QVERIFY(a.melding.isEmpty());
        // No size, or a species the table lacks: every run after the notice.
        for (const char *kode : {"01520", "55550"}) {
            a = RingserierForArt(QString::fromLatin1(kode));
            QCOMPARE(a.runs, alle);
            QCOMPARE(a.melding, QStringLiteral("Finner ikke ringstørrelse"));
        }
        QVERIFY(ErUtenRingvalg(QStringLiteral("99999")) && ErUtenRingvalg(QStringLiteral("00000")));
        QVERIFY(!ErUtenRingvalg(QStringLiteral("14640")));
    }

    // The station's proposal without a window: the ring a SisteRingnummer row keeps for the text,
    // else the first stock ring of the nearest size's series, else of a ZAB series it begins.
    void stationProposal()
    {
        Stokk s;
        // No proposal becomes an empty string, so a missing ring can be compared like the others.
        const auto forslag = [](const QString &tekst) {
            return ForeslåRingForArtStasjon(tekst).value_or(Ring()).tekst();
        };
        const QString meis = QStringLiteral("Kjøttmeis (Parus major) [14640]");
        QCOMPARE(forslag(meis), QStringLiteral("ZAN TA012345"));
        QCOMPARE(forslag(QStringLiteral("[36380]")), QStringLiteral("ZAB JA0001"));  // 20 mm: 10 mm is nearest
        QCOMPARE(forslag(QStringLiteral("[01520]")), QString());                     // no size
        // The row is keyed by the whole species text, not by the code in brackets. Its ring is
        // proposed as it stands, ahead of the TA series that the size would give.
        cnStasjoner.Execute(QStringLiteral("Insert into SisteRingnummer (Art, Ringserie, Ringnummer) values (?, ?, ?)"),
                            {meis, QStringLiteral("ZANJA"), QStringLiteral("ZAN JA0003")});
        QCOMPARE(forslag(meis), QStringLiteral("ZAN JA0003"));
        // For 29 mm the 30 mm row is nearest. Its XX series has no rings and no ZAB series in
        // stock begins with K yet, so the first answer is empty instead of falling back to 10 mm.
        cnBasisdata.Execute(QStringLiteral("Insert into Ringsize (Sizemm, SizeNos, SizeNOO) values (30, 'XX', 'K')"));
        cnBasisdata.Execute(QStringLiteral("Update species set MusRingSize = '29' where EUNr = '01520'"));
        QCOMPARE(forslag(QStringLiteral("[01520]")), QString());
        // KB begins with the K of the size row. The rings go in with the higher number first,
        // which shows that the lowest number is proposed and not the first one stored.
        leggInnRinger(QStringLiteral("ZAB"), {QStringLiteral("KB0002"), QStringLiteral("KB0001")});
        QCOMPARE(forslag(QStringLiteral("[01520]")), QStringLiteral("ZAB KB0001"));
    }

    void lastRecordOfTheSpecies()
    {
        Stokk s;
        using tj::test::leggInnMerking;
        // The record with the highest ID counts, whatever its kind and date.
        leggInnMerking({.ring = "TA012344", .art = "14640", .dato = "2024-05-01"});
        // Stored after TA012344 but dated a year earlier. Its number lies in the gap and leads to
        // run 1; the first record would have led to run 0.
        leggInnMerking({.ring = "TA012355", .metall = "4", .art = "14640", .dato = "2023-05-01"});
        leggInnMerking({.ring = "TA012344", .art = "04500"});
        QCOMPARE(SisteBrukteSerie(ToRuns, QStringLiteral("14640")), 1);
        QCOMPARE(SisteBrukteSerie(ToRuns, QStringLiteral("04500")), 0);
        // A species without records and an empty code both give -1.
        QCOMPARE(SisteBrukteSerie(ToRuns, QStringLiteral("36380")), -1);
        QCOMPARE(SisteBrukteSerie(ToRuns, QString()), -1);
    }

    void schemesOutsideTheStock()
    {
        // The folder is opened without a Stokk, so the schemes must come from elsewhere than the
        // ring stock.
        tj::test::ProgramFolder f;
        f.openConnections();
        const QStringList l = Ordningsoppforinger();
        QVERIFY(l.contains(QStringLiteral("[ZAN] National scheme (Norway)")));
        QVERIFY(std::is_sorted(l.begin(), l.end()));
    }
};

TJ_TEST(TestRingvalg)
#include "tst_ringvalg.moc"
