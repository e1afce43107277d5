#include "TestMain.h"

#include "common/Ringnummer.h"
#include "rings/Ringbeholdning.h"

using namespace tj;

namespace {

// Rows as the stock stores them: the ring in its 10-character form, the series as received.
QList<Ringrad> rader(const QString &inst, const QStringList &ringer)
{
    QList<Ringrad> r;
    for (const QString &ring : ringer) {
        const QString ring10 = EURINGRingnummer(ring);
        r.append({inst, SerieFraEURINGNummer(ring10), ring10});
    }
    return r;
}

QList<Beholdningsrad> beholdning(const QList<Ringrad> &r, const QStringList &innehavere = {})
{
    QList<Beholdningsrad> ut;
    for (qsizetype i = 0; i < r.size(); ++i)
        ut.append({r[i].NoInst, r[i].NoSerie, r[i].NoNumber, innehavere.value(i)});
    return ut;
}

QStringList serie(const QString &forste, const QString &siste) { return RingerISerie(forste, siste); }

QString aluminium(const QString &, const QString &) { return QStringLiteral("Aluminium"); }

}  // namespace

class TestRinglogikk : public QObject {
    Q_OBJECT
private slots:
    // The overview's runs: consecutive numbers of one institution and series.
    void runs_data()
    {
        QTest::addColumn<QList<Ringrad>>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("gap of one ring") << rader("ZAN", serie("JA12345", "JA12399") + serie("JA12401", "JA12410"))
                                         << QStringList{"ZAN JA12345 - JA12399", "ZAN JA12401 - JA12410"};
        QTest::newRow("ring standing twice") << rader("ZAN", {"AB0101", "AB0102", "AB0102", "AB0103"})
                                             << QStringList{"ZAN AB0101 - AB0102", "ZAN AB0102 - AB0103"};
        QTest::newRow("two institutions")
            << rader("ZAN", {"AB0101", "AB0102"}) + rader("ZAB", {"AB0103", "AB0104"})
            << QStringList{"ZAN AB0101 - AB0102", "ZAB AB0103 - AB0104"};
        QTest::newRow("without letters") << rader("ZAN", {"1234567", "1234568"})
                                         << QStringList{"ZAN 1234567 - 1234568"};
        // Nothing follows the largest number a ring can hold.
        QTest::newRow("largest number twice")
            << rader("ZAN", {"AB9223372036854775807", "AB9223372036854775807"})
            << QStringList{"ZAN AB9223372036854775807 - AB9223372036854775807",
                           "ZAN AB9223372036854775807 - AB9223372036854775807"};
    }
    void runs()
    {
        QFETCH(QList<Ringrad>, rows);
        QFETCH(QStringList, expected);
        QCOMPARE(Ringintervaller(rows), expected);
    }

    void runLineParts()
    {
        const Ringserielinje d = DelRingserielinje(QStringLiteral("ZAN JA12345 - JA12399"));
        QCOMPARE(d.inst, QStringLiteral("ZAN"));
        QCOMPARE(d.forste, QStringLiteral("JA12345"));
        QCOMPARE(d.siste, QStringLiteral("JA12399"));
        QVERIFY(!DelRingserielinje(QString()).gyldig());
    }

    // The last ring proposed for a first ring, from the focus (count -1) or a count button.
    void proposedLastRing_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("focus AB0123") << "AB0123" << -1 << "AB0150";
        QTest::newRow("focus AB0151") << "AB0151" << -1 << "AB0200";
        QTest::newRow("focus AB0100") << "AB0100" << -1 << "AB0200";
        QTest::newRow("focus AB0150") << "AB0150" << -1 << "AB0150";
        QTest::newRow("100") << "AB0123" << 100 << "AB0200";
        QTest::newRow("500") << "AB0123" << 500 << "AB0600";
        QTest::newRow("1000") << "AB0123" << 1000 << "AB1100";
        QTest::newRow("zeros kept") << "AB0001" << -1 << "AB0050";
        QTest::newRow("small letters") << "ab0123" << -1 << "AB0150";
        QTest::newRow("digits only") << "1234567" << -1 << "1234600";
        QTest::newRow("no number part") << "ABCD" << -1 << "";
        QTest::newRow("largest number, one ring") << "AB9223372036854775807" << 1 << "AB9223372036854775800";
        QTest::newRow("19 digits, no room for the block") << "AB9223372036854775801" << -1 << "";
    }
    void proposedLastRing()
    {
        QFETCH(QString, first);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(ForeslaSisteRing(first, count < 0 ? ForslagAntall(first) : count), expected);
    }

    // The checks of a new series, in their order: a pair with several faults gets the first.
    void seriesRefusals_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepted") << "AB0101" << "AB0150" << "";
        QTest::newRow("one ring") << "AB0101" << "AB0101" << "";
        QTest::newRow("3 characters") << "AB1" << "AB0150" << "Et ringnummer må bestå av minst fire tegn";
        QTest::newRow("dot before length") << "AB.0101234567" << "AB0150" << "Ikke lov med punktum i ringnummeret.";
        QTest::newRow("comma") << "AB0101" << "AB,150" << "Ikke lov med komma i ringnummeret.";
        QTest::newRow("plus") << "AB+101" << "AB0150"
                              << "Ikke lov med + eller minus i ringnummeret. (8'ere skrives uten + eller -)";
        QTest::newRow("minus") << "AB0101" << "AB01-50"
                               << "Ikke lov med + eller minus i ringnummeret. (8'ere skrives uten + eller -)";
        QTest::newRow("blank at end") << "AB0101" << "AB0150 " << "Ikke lov med mellomrom i ringnummeret.";
        QTest::newRow("11 characters") << "ABC01234567" << "ABC01234568" << "Et ringnummer kan maksimum bestå av 10 tegn";
        QTest::newRow("order before series") << "AB0150" << "CD0101" << "Ulovlige ringnummer oppgitt";
        QTest::newRow("no number part") << "ABCD" << "ABCD" << "Ulovlige ringnummer oppgitt";
        QTest::newRow("letter case") << "AB0101" << "ab0150"
                                     << "Det er ikke angitt samme ringserie på første og siste ring";
        QTest::newRow("first digit differs") << "1999990" << "2000010"
                                             << "Det er ikke angitt samme ringserie på første og siste ring";
        QTest::newRow("10000 rings") << "AB00001" << "AB10000" << "";
        QTest::newRow("10001 rings") << "AB00001" << "AB10001"
                                     << "Du kan ikke legge inn flere enn 10 000 ringer i samme operasjon";
    }
    void seriesRefusals()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, message);
        QCOMPARE(SjekkNySerie(first, last), message);
    }

    void ringsOfSeries()
    {
        QCOMPARE(RingerISerie(QStringLiteral("AB0098"), QStringLiteral("AB0101")),
                 QStringList({"AB0098", "AB0099", "AB0100", "AB0101"}));
        // A number that outgrows the width keeps its extra digits.
        QCOMPARE(RingerISerie(QStringLiteral("AB999"), QStringLiteral("AB1001")),
                 QStringList({"AB999", "AB1000", "AB1001"}));
        QCOMPARE(RingerISerie(QStringLiteral("1234567"), QStringLiteral("1234568")), QStringList({"1234567", "1234568"}));
        // The largest number ends the series without stepping past it.
        QCOMPARE(RingerISerie(QStringLiteral("AB9223372036854775806"), QStringLiteral("AB9223372036854775807")),
                 QStringList({"AB9223372036854775806", "AB9223372036854775807"}));
    }

    void ringList_data()
    {
        QTest::addColumn<QList<Ringrad>>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one ring") << rader("ZAN", {"AB0101"})
                                  << QStringList{"ZAN AB0101 - AB0101, totalt  1 ringer (Aluminium)", " ",
                                                 "Antall ringer i hver serie:", "ZAN AB, totalt 1 ringer", " ",
                                                 "Totalt: 1"};
        QTest::newRow("gap of one ring")
            << rader("ZAN", serie("AB0101", "AB0150") + QStringList{"AB0152"})
            << QStringList{"ZAN AB0101 - AB0150, totalt  50 ringer (Aluminium)",
                           "ZAN AB0152 - AB0152, totalt  1 ringer (Aluminium)", " ", "Antall ringer i hver serie:",
                           "ZAN AB, totalt 51 ringer", " ", "Totalt: 51"};
        QTest::newRow("two institutions, key order of appearance")
            << rader("ZAB", {"AB0001", "AB0002"}) + rader("ZAN", {"AB0001"}) + rader("ZAN", {"1234567", "1234568"})
            << QStringList{"ZAB AB0001 - AB0002, totalt  2 ringer (Aluminium)",
                           "ZAN AB0001 - AB0001, totalt  1 ringer (Aluminium)",
                           "ZAN 1234567 - 1234568, totalt  2 ringer (Aluminium)", " ", "Antall ringer i hver serie:",
                           "ZAB AB, totalt 2 ringer", "ZAN AB, totalt 1 ringer", "ZAN 1, totalt 2 ringer", " ",
                           "Totalt: 5"};
        QTest::newRow("largest number twice")
            << rader("ZAN", {"AB9223372036854775807", "AB9223372036854775807"})
            << QStringList{"ZAN AB9223372036854775807 - AB9223372036854775807, totalt  1 ringer (Aluminium)",
                           "ZAN AB9223372036854775807 - AB9223372036854775807, totalt  1 ringer (Aluminium)", " ",
                           "Antall ringer i hver serie:", "ZAN AB, totalt 2 ringer", " ", "Totalt: 2"};
        QTest::newRow("empty") << QList<Ringrad>{} << QStringList{};
    }
    void ringList()
    {
        QFETCH(QList<Ringrad>, rows);
        QFETCH(QStringList, expected);
        QCOMPARE(Ringliste(beholdning(rows), aluminium, QStringLiteral("Totalt")), expected);
    }

    void ringSpecification()
    {
        const auto navn = [](const QString &kode) { return QStringLiteral("Navn ") + kode; };
        // Holder A, then B, then A again: three stretches, each counted from its ends.
        const QList<Beholdningsrad> abc =
            beholdning(rader("ZAN", serie("JA12345", "JA12350")), {"A", "A", "B", "B", "B", "A"});
        QCOMPARE(Ringspesifikasjon(QStringLiteral("ZAN"), abc, aluminium, navn, QStringLiteral("Holder")),
                 QStringList({"ZAN JA12345 - JA12346 (Aluminium). Holder: Navn A Totalt: 2 ringer",
                              "ZAN JA12347 - JA12349 (Aluminium). Holder: Navn B Totalt: 3 ringer",
                              "ZAN JA12350 - JA12350 (Aluminium). Innehaver: Navn A Totalt: 1 ringer"}));
        // One change of metal gives two stretches.
        const auto metall = [](const QString &, const QString &ring) {
            return ring < QLatin1String("JA12348") ? QStringLiteral("Stål") : QStringLiteral("Aluminium");
        };
        const QList<Beholdningsrad> en = beholdning(rader("ZAN", serie("JA12345", "JA12350")), QStringList(6, "A"));
        QCOMPARE(Ringspesifikasjon(QStringLiteral("ZAN"), en, metall, navn, QStringLiteral("Innehaver")),
                 QStringList({"ZAN JA12345 - JA12347 (Stål). Innehaver: Navn A Totalt: 3 ringer",
                              "ZAN JA12348 - JA12350 (Aluminium). Innehaver: Navn A Totalt: 3 ringer"}));
    }
};

TJ_TEST(TestRinglogikk)
#include "tst_ringlogikk.moc"
