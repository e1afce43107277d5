/*
 * Checks the ring logic at two levels: pure functions on rings and texts, and functions that read
 * or change a ring database. The pure cases build their rows with the helpers of the unnamed
 * namespace and compare whole texts or lists. The read-only database cases share one stock, which
 * is built when first asked for and lives until the class is done. The cases that store, strike or
 * transfer rings open a program folder of their own, so their changes never meet the shared stock.
 * Expected values are either written out in the data rows or worked out by a second function that
 * must agree with the first.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "platform/msg/Dialogs.h"
#include "rings/Ringbeholdning.h"
#include "rings/Ringoversikt.h"

#include <QDate>
#include <limits>
#include <memory>

using namespace tj;

namespace {

// Rows as the stock stores them: the ring in its 10-character form, the series as received.
QList<Ringrad> rader(const QString &inst, const QStringList &ringer)
{
    // The series is read from the padded form, not from the text the caller wrote, so JA12345 goes
    // through JA...12345 and gets the series JA. The order of the input is kept and duplicates
    // stay in, which the run cases rely on.
    QList<Ringrad> r;
    for (const QString &ring : ringer) {
        const QString ring10 = EURINGRingnummer(ring);
        r.append({inst, SerieFraEURINGNummer(ring10), ring10});
    }
    return r;
}

// Turns ring rows into stock rows and pairs them with holders by position. QStringList::value()
// gives an empty string past the end of the list, so a short or omitted holder list leaves the
// remaining rings without a holder instead of failing.
QList<Beholdningsrad> beholdning(const QList<Ringrad> &r, const QStringList &innehavere = {})
{
    QList<Beholdningsrad> ut;
    for (qsizetype i = 0; i < r.size(); ++i)
        ut.append({r[i].NoInst, r[i].NoSerie, r[i].NoNumber, innehavere.value(i)});
    return ut;
}

// Both ends are included: JA12345 to JA12349 gives five rings.
QStringList serie(const QString &forste, const QString &siste) { return RingerISerie(forste, siste); }

// A metal lookup that gives the same answer for each ring, so that a break between two lines of
// the list can only come from the numbers, the series or the institution.
QString aluminium(const QString &, const QString &) { return QStringLiteral("Aluminium"); }

// Holder texts in the form name [licence code]. The transfer checks want the code in brackets, and
// the overview cases compare these texts with what Lisensoppforing gives for a stored code, so
// they must match the licences that Lesebeholdning registers.
const QString Ola = QStringLiteral("Ola Nordmann [1001]");
const QString Kari = QStringLiteral("Kari Ringmerker [2002]");
// This is parsed while the program's static objects are being initialised, before main.
// DelRingserielinje must therefore not depend on a namespace-scope object of another source file,
// as C++ does not fix the order between them.
const Ringserielinje Run = DelRingserielinje(QStringLiteral("ZAN JA12345 - JA12399"));

// A stock of three holders, two institutions, a three-letter series and five registration dates,
// with ringings of three metal codes; the cases only read it.
struct Lesebeholdning {
    // The folder is a member, so the database behind the stock lasts as long as the stock object
    // itself.
    tj::test::ProgramFolder f;
    // The connections must be open before the first insert, since leggInn and the ringings below
    // write through the global cnRingdata. The numbers, holders and ages are chosen together, and
    // changing one row shifts the expected lists of several cases further down.
    Lesebeholdning()
    {
        f.openConnections();
        tj::test::leggInnLisenser({{"1001", "Ola Nordmann"}, {"2002", "Kari Ringmerker"}, {"3003", "Anne Andersen"}});
        // Today is read once and the ages are counted back from it, so that the rows fall on both
        // sides of the date options: 0 days is today, 10 is past a week but within a month, 40 is
        // past a month, 364 is just within a year and 400 is beyond it.
        const QDate idag = QDate::currentDate();
        // These five rings and the three on the next line adjoin but have different holders and
        // dates. Unfiltered they make one run, JA12345 - JA12352; a filter on holder or date cuts
        // it between 12349 and 12350.
        leggInn("ZAN", serie("JA12345", "JA12349"), "1001", idag);
        leggInn("ZAN", serie("JA12350", "JA12352"), "2002", idag.addDays(-10));
        leggInn("ZAN", serie("AB0001", "AB0003"), "1001", idag.addDays(-40));
        // The same ring numbers as in ZAN, under another institution, so that a query which
        // forgets the institution gives too many rows.
        leggInn("ZAB", serie("JA12345", "JA12346"), "2002", idag.addDays(-400));
        // The series JAB begins with the letters of JA, so a filter that matches by prefix would
        // wrongly bring these rings in. The second of them has no holder, yet it still belongs to
        // the same run as the first.
        leggInn("ZAN", {"JAB0001"}, "3003", idag.addDays(-364));
        leggInn("ZAN", {"JAB0002"}, "", idag.addDays(-364));
        // The metal codes 3 and 4 stand on each side of the limit for what counts as a ringing,
        // and 0 is the lowest one used. The first element names std::pair so that the type of the
        // whole list can be deduced.
        for (const auto &[ring, metall] : {std::pair{"JA20020", "0"}, {"JA30030", "4"}, {"JA40040", "3"}})
            cnRingdata.Execute(
                QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum, EUMetalRi) values (?, ?, ?)"),
                {QStringLiteral("ZAN"), EURINGRingnummer(QString::fromUtf8(ring)), QString::fromUtf8(metall)});
    }
    // Writes one row per ring, all with the same institution, holder and date. An empty code means
    // that the ring has no holder. The date is stored as ISO text, year first, so comparing the
    // texts gives the same order as comparing the dates.
    static void leggInn(const char *inst, const QStringList &ringer, const char *kode, const QDate &dato)
    {
        for (const QString &ring : ringer) {
            const QString ring10 = EURINGRingnummer(ring);
            cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) "
                                              "values (?, ?, ?, ?, ?)"),
                               {QString::fromUtf8(inst), SerieFraEURINGNummer(ring10), ring10,
                                dato.toString(Qt::ISODate), QString::fromUtf8(kode)});
        }
    }
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data fills the table for the slot of the same name, which is then called once per row. Columns
// are fetched by name, so the name and type given to addColumn must match the QFETCH line.
class TestRinglogikk : public QObject {
    Q_OBJECT
    std::unique_ptr<Lesebeholdning> m_lager;
    // Builds the shared stock on the first call and does nothing after that, so it does not open
    // the connections again. The cases that call it all stand before those that open a folder of
    // their own; keep that order when adding one. It is declared outside the slots, so it is not
    // run as a test.
    void lager()
    {
        if (!m_lager)
            m_lager = std::make_unique<Lesebeholdning>();
    }

private slots:
    // Runs after the last case and takes the stock down here instead of in the destructor of the
    // test object. If no case built the stock, the pointer is null and reset() does nothing.
    void cleanupTestCase() { m_lager.reset(); }

    // The overview's runs: consecutive numbers of one institution and series.
    void runs_data()
    {
        QTest::addColumn<QList<Ringrad>>("rows");
        QTest::addColumn<QStringList>("expected");
        // JA12400 is absent, and a single absent number is enough to end a run: 12399 is followed
        // by 12401, not by 12400.
        QTest::newRow("gap of one ring") << rader("ZAN", serie("JA12345", "JA12399") + serie("JA12401", "JA12410"))
                                         << QStringList{"ZAN JA12345 - JA12399", "ZAN JA12401 - JA12410"};
        // A repeated number is not the next number, so the second AB0102 ends the run and starts a
        // new one. The ring therefore stands both as the end of the first run and as the start of
        // the second.
        QTest::newRow("ring standing twice") << rader("ZAN", {"AB0101", "AB0102", "AB0102", "AB0103"})
                                             << QStringList{"ZAN AB0101 - AB0102", "ZAN AB0102 - AB0103"};
        // The numbers go on without a gap from 0102 to 0103, so only the change of institution can
        // make the split.
        QTest::newRow("two institutions") << rader("ZAN", {"AB0101", "AB0102"}) + rader("ZAB", {"AB0103", "AB0104"})
                                          << QStringList{"ZAN AB0101 - AB0102", "ZAB AB0103 - AB0104"};
        QTest::newRow("without letters") << rader("ZAN", {"1234567", "1234568"})
                                         << QStringList{"ZAN 1234567 - 1234568"};
        // Nothing follows the largest number a ring can hold.
        QTest::newRow("largest number twice") << rader("ZAN", {"AB9223372036854775807", "AB9223372036854775807"})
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
        // The line has the form that Ringintervaller produces, institution, first ring and last
        // ring, and is taken apart again here. An empty line must give a result whose gyldig() is
        // false, which is how a caller can tell that no run was selected.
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
        // From the focus, the proposal goes to the nearest 50 or full hundred ahead: 0123 gives
        // 0150 and 0151 gives 0200. A first ring on a hundred gets the whole hundred, 0100 to
        // 0200, while one that already stands on 50 is proposed as its own last ring.
        QTest::newRow("focus AB0123") << "AB0123" << -1 << "AB0150";
        QTest::newRow("focus AB0151") << "AB0151" << -1 << "AB0200";
        QTest::newRow("focus AB0100") << "AB0100" << -1 << "AB0200";
        QTest::newRow("focus AB0150") << "AB0150" << -1 << "AB0150";
        // With a count, the expected end is the sum cut down to a full hundred: 123 + 100 = 223
        // gives 0200, 123 + 500 = 623 gives 0600 and 123 + 1000 = 1123 gives 1100.
        QTest::newRow("100") << "AB0123" << 100 << "AB0200";
        QTest::newRow("500") << "AB0123" << 500 << "AB0600";
        QTest::newRow("1000") << "AB0123" << 1000 << "AB1100";
        QTest::newRow("zeros kept") << "AB0001" << -1 << "AB0050";
        QTest::newRow("small letters") << "ab0123" << -1 << "AB0150";
        QTest::newRow("digits only") << "1234567" << -1 << "1234600";
        // Without digits at the end there is nothing to count from, and the proposal is an empty
        // text, not an error.
        QTest::newRow("no number part") << "ABCD" << -1 << "";
        // The number is the largest a qint64 can hold, so simply adding the count would overflow,
        // which is undefined for signed integers in C++. The result must still come out as a
        // number cut down to its hundred.
        QTest::newRow("largest number, one ring") << "AB9223372036854775807" << 1 << "AB9223372036854775800";
        // By the rule for the focus the end would be ...850, but the largest qint64 ends in
        // ...807. The proposal is then empty instead of a wrapped or shortened number.
        QTest::newRow("19 digits, no room for the block") << "AB9223372036854775801" << -1 << "";
    }
    void proposedLastRing()
    {
        QFETCH(QString, first);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // A negative count stands for the focus, where ForslagAntall works out the count from the
        // first ring; other values are passed on as they are.
        QCOMPARE(ForeslaSisteRing(first, count < 0 ? ForslagAntall(first) : count), expected);
    }

    // The checks of a new series, in their order: a pair with several faults gets the first.
    void seriesRefusals_data()
    {
        // An empty message means that the series is accepted. The texts are compared in full, so
        // any change of wording has to be made here too.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        QTest::newRow("accepted") << "AB0101"
                                  << "AB0150"
                                  << "";
        QTest::newRow("one ring") << "AB0101"
                                  << "AB0101"
                                  << "";
        QTest::newRow("3 characters") << "AB1"
                                      << "AB0150"
                                      << "Et ringnummer må bestå av minst fire tegn";
        // This ring has a dot and is also 13 characters long. The dot is reported, so the check of
        // forbidden characters comes before the check of the greatest length.
        QTest::newRow("dot before length") << "AB.0101234567"
                                           << "AB0150"
                                           << "Ikke lov med punktum i ringnummeret.";
        QTest::newRow("comma") << "AB0101"
                               << "AB,150"
                               << "Ikke lov med komma i ringnummeret.";
        QTest::newRow("plus") << "AB+101"
                              << "AB0150"
                              << "Ikke lov med + eller minus i ringnummeret. (8'ere skrives uten + eller -)";
        QTest::newRow("minus") << "AB0101"
                               << "AB01-50"
                               << "Ikke lov med + eller minus i ringnummeret. (8'ere skrives uten + eller -)";
        // The blank is refused here and not trimmed away, unlike in the strike checks, where
        // blanks around a ring are accepted.
        QTest::newRow("blank at end") << "AB0101"
                                      << "AB0150 "
                                      << "Ikke lov med mellomrom i ringnummeret.";
        QTest::newRow("11 characters") << "ABC01234567"
                                       << "ABC01234568"
                                       << "Et ringnummer kan maksimum bestå av 10 tegn";
        // Two faults at once: 150 is above 101, and the series differ. The message about the order
        // wins, so the numbers are compared before the series.
        QTest::newRow("order before series") << "AB0150"
                                             << "CD0101"
                                             << "Ulovlige ringnummer oppgitt";
        // A ring without a number part gets the same message as a wrong order, even though first
        // and last are equal.
        QTest::newRow("no number part") << "ABCD"
                                        << "ABCD"
                                        << "Ulovlige ringnummer oppgitt";
        // The comparison of series takes letter case into account, so AB and ab are two series at
        // this point.
        QTest::newRow("letter case") << "AB0101"
                                     << "ab0150"
                                     << "Det er ikke angitt samme ringserie på første og siste ring";
        // A ring of digits only has its first digit as series. The range holds just 21 consecutive
        // numbers, but it goes from series 1 to series 2 and is refused for that.
        QTest::newRow("first digit differs") << "1999990"
                                             << "2000010"
                                             << "Det er ikke angitt samme ringserie på første og siste ring";
        // The limit counts both ends: 10000 - 1 + 1 = 10 000 rings is still accepted, and the next
        // row, with one ring more, is not.
        QTest::newRow("10000 rings") << "AB00001"
                                     << "AB10000"
                                     << "";
        QTest::newRow("10001 rings") << "AB00001"
                                     << "AB10001"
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
        // The numbers are filled with zeros to the width of the first ring, so 99 becomes 0099 and
        // the step to 100 gives 0100 without changing the length.
        QCOMPARE(RingerISerie(QStringLiteral("AB0098"), QStringLiteral("AB0101")),
                 QStringList({"AB0098", "AB0099", "AB0100", "AB0101"}));
        // A number that outgrows the width keeps its extra digits.
        QCOMPARE(RingerISerie(QStringLiteral("AB999"), QStringLiteral("AB1001")),
                 QStringList({"AB999", "AB1000", "AB1001"}));
        QCOMPARE(RingerISerie(QStringLiteral("1234567"), QStringLiteral("1234568")),
                 QStringList({"1234567", "1234568"}));
        // The largest number ends the series without stepping past it.
        QCOMPARE(RingerISerie(QStringLiteral("AB9223372036854775806"), QStringLiteral("AB9223372036854775807")),
                 QStringList({"AB9223372036854775806", "AB9223372036854775807"}));
    }

    void ringList_data()
    {
        // The expected list is the whole text: one line per run, a separator, a heading, one line
        // per series, a separator and the total. The separators are a single blank, not an empty
        // text, and the run lines have two blanks after "totalt" where the series lines have one.
        QTest::addColumn<QList<Ringrad>>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one ring") << rader("ZAN", {"AB0101"})
                                  << QStringList{"ZAN AB0101 - AB0101, totalt  1 ringer (Aluminium)",
                                                 " ",
                                                 "Antall ringer i hver serie:",
                                                 "ZAN AB, totalt 1 ringer",
                                                 " ",
                                                 "Totalt: 1"};
        // AB0151 is absent, so there are two runs of 50 and 1 rings, while the series line adds
        // them up to 51 across the gap.
        QTest::newRow("gap of one ring") << rader("ZAN", serie("AB0101", "AB0150") + QStringList{"AB0152"})
                                         << QStringList{"ZAN AB0101 - AB0150, totalt  50 ringer (Aluminium)",
                                                        "ZAN AB0152 - AB0152, totalt  1 ringer (Aluminium)",
                                                        " ",
                                                        "Antall ringer i hver serie:",
                                                        "ZAN AB, totalt 51 ringer",
                                                        " ",
                                                        "Totalt: 51"};
        // The series lines follow the order in which the series first appear: ZAN AB comes before
        // ZAN 1, although a digit sorts before a letter. The series is counted per institution, so
        // the two AB lines stay apart, and 2 + 1 + 2 gives the total of 5.
        QTest::newRow("two institutions, key order of appearance")
            << rader("ZAB", {"AB0001", "AB0002"}) + rader("ZAN", {"AB0001"}) + rader("ZAN", {"1234567", "1234568"})
            << QStringList{"ZAB AB0001 - AB0002, totalt  2 ringer (Aluminium)",
                           "ZAN AB0001 - AB0001, totalt  1 ringer (Aluminium)",
                           "ZAN 1234567 - 1234568, totalt  2 ringer (Aluminium)",
                           " ",
                           "Antall ringer i hver serie:",
                           "ZAB AB, totalt 2 ringer",
                           "ZAN AB, totalt 1 ringer",
                           "ZAN 1, totalt 2 ringer",
                           " ",
                           "Totalt: 5"};
        // Each of the two equal rows becomes a run of its own with one ring, since first and last
        // are the same. The totals count rows, hence 2.
        QTest::newRow("largest number twice")
            << rader("ZAN", {"AB9223372036854775807", "AB9223372036854775807"})
            << QStringList{"ZAN AB9223372036854775807 - AB9223372036854775807, totalt  1 ringer (Aluminium)",
                           "ZAN AB9223372036854775807 - AB9223372036854775807, totalt  1 ringer (Aluminium)",
                           " ",
                           "Antall ringer i hver serie:",
                           "ZAN AB, totalt 2 ringer",
                           " ",
                           "Totalt: 2"};
        // No rows give no lines at all, not even the heading or a total of 0.
        QTest::newRow("empty") << QList<Ringrad>{} << QStringList{};
    }
    void ringList()
    {
        QFETCH(QList<Ringrad>, rows);
        QFETCH(QStringList, expected);
        // The rows carry no holders here, so the list must come out right without them. The last
        // argument is the label in front of the final count.
        QCOMPARE(Ringliste(beholdning(rows), aluminium, QStringLiteral("Totalt")), expected);
    }

    void runDetails()
    {
        // The prefix shows that the holder's name came through this lookup; a bare A or B in the
        // result would mean that the code was printed directly.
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
            // This is a comparison of texts, and it holds because the rings have the same length.
            // It also requires the lookup to get the ring without padding: JA...12348 would sort
            // before JA12348, as a dot comes before a digit, and all six rings would then be
            // steel.
            return ring < QLatin1String("JA12348") ? QStringLiteral("Stål") : QStringLiteral("Aluminium");
        };
        // All six rings have the same holder, so only the metal can split the run: 12345 to 12347
        // are three rings, and so are 12348 to 12350.
        const QList<Beholdningsrad> en = beholdning(rader("ZAN", serie("JA12345", "JA12350")), QStringList(6, "A"));
        QCOMPARE(Ringspesifikasjon(QStringLiteral("ZAN"), en, metall, navn, QStringLiteral("Innehaver")),
                 QStringList({"ZAN JA12345 - JA12347 (Stål). Innehaver: Navn A Totalt: 3 ringer",
                              "ZAN JA12348 - JA12350 (Aluminium). Innehaver: Navn A Totalt: 3 ringer"}));
    }

    // A strike from the run ZAN JA12345 - JA12399.
    void strikeChecks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole run") << "JA12345"
                                   << "JA12399"
                                   << "";
        QTest::newRow("one ring") << "JA12360"
                                  << "JA12360"
                                  << "";
        // Blanks around either ring are ignored, so typed or pasted text with a blank at the end
        // still works.
        QTest::newRow("blanks around") << " JA12350 "
                                       << "JA12359 "
                                       << "";
        QTest::newRow("other series") << "JB12350"
                                      << "JA12359"
                                      << "Ikke lovlig å oppgi forskjellige ringserier";
        // A ring typed without its letters is not completed from the run. Its series differs from
        // JA, and the strike is refused.
        QTest::newRow("last without series") << "JA12350"
                                             << "12359"
                                             << "Ikke lovlig å oppgi forskjellige ringserier";
        // JA12344 is one below the first ring of the run, and JA12400 in the next row is one above
        // the last. Both ends of the run itself may be struck, as the first row shows.
        QTest::newRow("below the run") << "JA12344"
                                       << "JA12359"
                                       << "Ikke lovlig å oppgi så lavt ringnummer";
        QTest::newRow("above the run") << "JA12350"
                                       << "JA12400"
                                       << "Ikke lovlig å oppgi så høyt ringnummer";
        QTest::newRow("first above last") << "JA12360"
                                          << "JA12350"
                                          << "Ulovlige ringnummer oppgitt";
    }
    void strikeChecks()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, message);
        const Avvisning a = SjekkStryking(Run, first, last);
        QCOMPARE(a.tekst, message);
        // The icon follows the message: 0 when the strike is accepted, otherwise the exclamation
        // icon for each refusal in the table.
        QCOMPARE(a.ikon, message.isEmpty() ? 0 : int(msg::vbExclamation));
    }

    // A transfer from the run ZAN JA12345 - JA12399; the centre skips the checks against the run
    // and the sender.
    void transferChecks_data()
    {
        QTest::addColumn<QString>("start");
        // The count is a text because that is how it is entered, so an empty count is a case of
        // its own beside 0.
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<bool>("centre");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const int varsel = msg::vbExclamation;
        QTest::newRow("accepted") << "JA12350"
                                  << "10" << Ola << Kari << false << "" << 0;
        // 12399 - 12350 + 1 = 50, so this takes the last ring of the run and is the largest count
        // allowed from that start.
        QTest::newRow("to the end") << "JA12350"
                                    << "50" << Ola << Kari << false << "" << 0;
        // A sender is not required; only the comparison with the receiver needs one.
        QTest::newRow("no sender") << "JA12350"
                                   << "10"
                                   << "" << Kari << false << "" << 0;
        QTest::newRow("series changed") << "JB12350"
                                        << "10" << Ola << Kari << false << "Endret serieangivelse ikke lovlig"
                                        << varsel;
        QTest::newRow("below the run") << "JA12340"
                                       << "5" << Ola << Kari << false
                                       << "Ikke lovlig å angi et lavere nummer enn den første ringen i serien"
                                       << varsel;
        // One ring more than the 50 that are left. The message names the number that is possible,
        // and it is the one refusal in the table with the information icon instead of the
        // exclamation icon.
        QTest::newRow("past the end") << "JA12350"
                                      << "51" << Ola << Kari << false
                                      << "Ikke mulig å overføre mer enn 50 ringer fra denne serien"
                                      << int(msg::vbInformation);
        QTest::newRow("back to sender") << "JA12350"
                                        << "10" << Ola << Ola << false
                                        << "Det er vel liten vits å overføre ringene tilbake til avsender." << varsel;
        // Three breaches in one row: 12340 is below 12345, 100 rings from there reach 12439, past
        // 12399, and the receiver is the sender. The centre gets no refusal for any of them.
        QTest::newRow("centre below, past the end, to sender") << "JA12340"
                                                               << "100" << Ola << Ola << true << "" << 0;
        QTest::newRow("no count") << "JA12350"
                                  << "" << Ola << Kari << false
                                  << "Oppgi første ring og antall ringer som skal overføres." << varsel;
        // Being the centre does not lift the demand for a count: 0 is refused with the same
        // message as an empty count.
        QTest::newRow("count 0, centre") << "JA12350"
                                         << "0" << Ola << Kari << true
                                         << "Oppgi første ring og antall ringer som skal overføres." << varsel;
        QTest::newRow("receiver without code") << "JA12350"
                                               << "10" << Ola << "Kari Ringmerker" << false
                                               << "Mottakeren må velges fra lista eller skrives med lisenskoden i "
                                                  "klammer: navn [kode]."
                                               << varsel;
    }
    void transferChecks()
    {
        QFETCH(QString, start);
        QFETCH(QString, count);
        QFETCH(QString, sender);
        QFETCH(QString, receiver);
        QFETCH(bool, centre);
        QFETCH(QString, message);
        QFETCH(int, icon);
        // The fields are filled by position: run, start, count, sender, receiver. The last four
        // are all texts, so swapping two of them would still compile and only show up as wrong
        // results.
        const Avvisning a = SjekkOverforing({Run, start, count, sender, receiver}, centre);
        QCOMPARE(a.tekst, message);
        QCOMPARE(a.ikon, icon);
    }

    // The questions and log lines of the tasks.
    void taskTexts_data()
    {
        // The text column is filled by calling the functions while the table is being built, so
        // the calls happen in this slot and taskTexts() only compares.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The question shows the series in capitals and the numbers without leading zeros, and it
        // counts both ends: 105 - 101 + 1 = 5.
        QTest::newRow("new series, small letters and zeros")
            << NySerieSporsmal("jb0101", "jb0105", Ola)
            << "Lagre ringserie JB fra nummer 101 til 105, totalt 5 ringer registrert på " + Ola + "?";
        // The range would hold 12399 - 12345 + 1 = 55 rings, but the log is given 54. The text
        // must show the count passed in, not one worked out from the ends.
        QTest::newRow("new series log: the rows written")
            << NySerieLoggtekst("JA12345", "JA12399", 54, Ola)
            << "Ringserie JA lagret fra nummer 12345 til 12399, totalt 54 ringer registrert på " + Ola;
        QTest::newRow("strike, blanks around")
            << StrykeSporsmal(" JA12350", "JA12359 ") << "Fjerne fra ringnummer JA12350 til JA12359, totalt 10 ringer?";
        // Here too the count given, 9, wins over the 10 rings that the range spans.
        QTest::newRow("strike log: the rows struck")
            << StrykeLoggtekst("JA12350", "JA12359", 9)
            << "Ringer JA12350 - JA12359, totalt 9 fjernet fra ringbeholdningen.";
        // With an empty sender the text keeps its fixed words, which leaves two blanks between
        // "fra" and "til". The question takes its count from the entry, while the log further down
        // shows the 7 rings passed in, not the 10 asked for.
        const Overforing o{Run, "JA12350", "10", "", Kari};
        QTest::newRow("transfer without sender")
            << OverforingSporsmal(o) << "Overføre totalt 10 ringer fra  til " + Kari + " som begynner med JA12350?";
        QTest::newRow("transfer log: the rows moved")
            << OverforingLoggtekst({Run, "JA12350", "10", Ola, Kari}, 7)
            << "Det er overført totalt 7 ringer fra " + Ola + " til " + Kari + " som begynner med JA12350";
    }
    void taskTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // What the overview's filters select: the entries as the boxes show them, a date option.
    void overviewFilters_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("date");
        QTest::addColumn<QStringList>("runs");
        // The runs come sorted by institution, series and number, with JA ahead of JAB. Holders do
        // not split them: JA12345 - JA12352 covers the rings of two holders, and JAB0001 - JAB0002
        // one ring with a holder and one without.
        const QStringList alle{"ZAB JA12345 - JA12346", "ZAN AB0001 - AB0003", "ZAN JA12345 - JA12352",
                               "ZAN JAB0001 - JAB0002"};
        QTest::newRow("none") << ""
                              << "" << 1 << alle;
        // The box entry "Ingen valgte" must work like an empty text for both filters and not be
        // looked up as a holder or a series.
        QTest::newRow("Ingen valgte") << "Ingen valgte"
                                      << "Ingen valgte" << 1 << alle;
        QTest::newRow("holder") << Ola << "" << 1 << QStringList{"ZAN AB0001 - AB0003", "ZAN JA12345 - JA12349"};
        QTest::newRow("holder in two institutions")
            << Kari << "" << 1 << QStringList{"ZAB JA12345 - JA12346", "ZAN JA12350 - JA12352"};
        // The filter names institution and series together. It must leave out the JA rings of ZAB
        // as well as the JAB rings of ZAN.
        QTest::newRow("series: one institution, not the longer series")
            << ""
            << "ZAN JA" << 1 << QStringList{"ZAN JA12345 - JA12352"};
        QTest::newRow("three-letter series") << ""
                                             << "ZAN JAB" << 1 << QStringList{"ZAN JAB0001 - JAB0002"};
        QTest::newRow("today") << ""
                               << "" << 2 << QStringList{"ZAN JA12345 - JA12349"};
        // Gives the same as today, because the next oldest rings are 10 days old. In the row
        // below, the month takes them in, and the run grows from 12349 to 12352.
        QTest::newRow("last week") << ""
                                   << "" << 3 << QStringList{"ZAN JA12345 - JA12349"};
        QTest::newRow("last month") << ""
                                    << "" << 4 << QStringList{"ZAN JA12345 - JA12352"};
        // The rings of 364 days ago are in and those of 400 days ago are out. The option for more
        // than a year gives just the opposite part, so no ring is in both or in neither.
        QTest::newRow("last year") << ""
                                   << "" << 5
                                   << QStringList{"ZAN AB0001 - AB0003", "ZAN JA12345 - JA12352",
                                                  "ZAN JAB0001 - JAB0002"};
        QTest::newRow("more than a year") << ""
                                          << "" << 6 << QStringList{"ZAB JA12345 - JA12346"};
        QTest::newRow("holder, series and date") << Kari << "ZAN JA" << 4 << QStringList{"ZAN JA12350 - JA12352"};
        // Both entries exist, but the JA rings of ZAB belong to the other holder. The filters are
        // combined, and the result is empty.
        QTest::newRow("nothing selected") << Ola << "ZAB JA" << 1 << QStringList{};
    }
    void overviewFilters()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, holder);
        QFETCH(QString, series);
        QFETCH(int, date);
        QFETCH(QStringList, runs);
        lager();
        Beholdningsfilter f;
        f.settInnehaver(holder);
        f.settSerie(series);
        f.dato = date;
        // The runs are checked along two paths: as LesBeholdning gives them, and worked out by
        // Ringintervaller from the rows that LesBeholdningsrader reads with the same filter. The
        // two reads must select the same rows in the same order, or the runs come out differently.
        const Beholdningsutvalg u = LesBeholdning(f);
        QCOMPARE(u.runs, runs);
        // The rows are those of the runs, in the runs' order.
        const QList<Beholdningsrad> alle = LesBeholdningsrader(f);
        QCOMPARE(u.antall, qint64(alle.size()));
        // This local list hides the helper function of the same name for the rest of the slot.
        QList<Ringrad> rader;
        for (const Beholdningsrad &r : alle)
            rader.append({r.NoInst, r.NoSerie, r.NoNumber});
        QCOMPARE(Ringintervaller(rader), runs);
        // The runs do not show who holds a ring, so the holder filter is also checked row by row,
        // by turning the stored code back into the text of the box.
        for (const Beholdningsrad &r : alle)
            QVERIFY(holder.isEmpty() || holder == QLatin1String("Ingen valgte") ||
                    Lisensoppforing(r.NoLicenseCode) == holder);
    }

    void filterLists()
    {
        TJ_REQUIRE_BACKEND();
        lager();
        // The holders' box is sorted with its "Ingen valgte" among the names; rings without a holder give no entry.
        QCOMPARE(Innehaverliste(), QStringList({"Anne Andersen [3003]", "Ingen valgte", Kari, Ola}));
        // Each series stands once per institution, however many registrations it has. The entries
        // have the form that settSerie takes in the filter cases.
        QCOMPARE(Serieliste(), QStringList({"Ingen valgte", "ZAB JA", "ZAN AB", "ZAN JA", "ZAN JAB"}));
    }

    // A new series against the stock and the ringings (metal codes up to 3 are ringings).
    void newSeriesDuplicates_data()
    {
        QTest::addColumn<QString>("inst");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("inStock");
        QTest::addColumn<QString>("ringed");
        // The ranges meet in a single ring, JA12345, the last of the new series and the first in
        // stock. One shared ring is enough.
        QTest::newRow("overlaps the stock") << "ZAN"
                                            << "JA12300"
                                            << "JA12345" << true << "";
        QTest::newRow("inside the stock") << "ZAN"
                                          << "JA12351"
                                          << "JA12351" << true << "";
        QTest::newRow("just past the stock") << "ZAN"
                                             << "JA12353"
                                             << "JA12399" << false << "";
        QTest::newRow("other institution") << "ZAC"
                                           << "JA12345"
                                           << "JA12399" << false << "";
        // The answer is the ring in its padded, stored form. The ringed ring lies inside the
        // range, not at an end, so the whole range has to be searched.
        QTest::newRow("ringed, code 0") << "ZAN"
                                        << "JA20001"
                                        << "JA20050" << false << "JA...20020";
        QTest::newRow("ringed, code 3") << "ZAN"
                                        << "JA40040"
                                        << "JA40040" << false << "JA...40040";
        QTest::newRow("control, code 4") << "ZAN"
                                         << "JA30001"
                                         << "JA30050" << false << "";
        // The ringing is registered under ZAN, so the same numbers are free for ZAB.
        QTest::newRow("ringed in another scheme") << "ZAB"
                                                  << "JA20001"
                                                  << "JA20050" << false << "";
    }
    void newSeriesDuplicates()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, inst);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, inStock);
        QFETCH(QString, ringed);
        lager();
        QCOMPARE(IBeholdningen(inst, first, last), inStock);
        QCOMPARE(AlleredeMerket(inst, first, last), ringed);
    }

    // A new series is stored ring for ring as the ring texts of the series give it, whichever way
    // the rows are made.
    void newSeriesRows_data()
    {
        QTest::addColumn<QString>("forste");
        QTest::addColumn<QString>("siste");
        QTest::newRow("two letters") << "ja12345"
                                     << "JA12399";
        QTest::newRow("leading zeros") << "AB0001"
                                       << "AB0010";
        // The shortest form a new series may have, four characters, where the number part is a
        // single digit.
        QTest::newRow("three letters, one digit") << "JAB1"
                                                  << "JAB9";
        // These rings fill all ten characters, so there is no padding between letters and digits
        // to tell them apart.
        QTest::newRow("ten characters") << "ABCDEFG001"
                                        << "ABCDEFG010";
        QTest::newRow("digits only") << "1234567"
                                     << "1234570";
        // The number grows from two digits to three on the way: JA98, JA99, JA100, JA101, JA102.
        // The padded form has to follow the width of each ring, not that of the first.
        QTest::newRow("wider than the first") << "JA98"
                                              << "JA102";
    }
    void newSeriesRows()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, forste);
        QFETCH(QString, siste);
        // Each row of the table gets its own folder, so the select without a condition below finds
        // just the rings that this call has stored.
        tj::test::ProgramFolder f;
        f.openConnections();
        QStringList ventet;
        // Each expected row is put together as series|ring|holder|date. The series is taken from
        // the first ring, trimmed and in capitals, so a series entered as ja12345 must be stored
        // under JA.
        for (const QString &ring : RingerISerie(forste, siste))
            ventet << SerieFraRingnummer(forste.trimmed().toUpper()) + QLatin1Char('|') + EURINGRingnummer(ring) +
                          QStringLiteral("|1001|") + QDate::currentDate().toString(Qt::ISODate);
        // The return value is the number of rings stored. The rows are then read back by ID, so
        // they must also have been inserted in the order of the series.
        QCOMPARE(LagreRingserie(QStringLiteral("ZAN"), forste, siste, QStringLiteral("1001")), int(ventet.size()));
        QStringList lagret;
        for (db::Recordset rs(cnRingdata, QStringLiteral("Select * from rings order by ID")); !rs.eof(); rs.MoveNext())
            lagret << rs.text(QStringLiteral("NoSerie")) + QLatin1Char('|') + rs.text(QStringLiteral("NoNumber")) +
                          QLatin1Char('|') + rs.text(QStringLiteral("NoLicenseCode")) + QLatin1Char('|') +
                          rs.text(QStringLiteral("NoDate"));
        QCOMPARE(lagret, ventet);
    }

    // A strike or transfer by range statements touches exactly the rings a read of the whole
    // series names: numbers written with leading zeros or in other widths, a number with a
    // letter in it, other holders and series.
    void rangeChangesMatchTheSeriesRead_data()
    {
        // The bounds a and b are plain numbers without letters or leading zeros, and an empty
        // holder means that the holder does not matter. No row states which rings are expected;
        // RingerIOmrade decides that.
        QTest::addColumn<QString>("serie");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<QString>("innehaver");
        QTest::newRow("a run") << "JA" << qint64(12346) << qint64(12348) << "";
        QTest::newRow("a series of plain forms") << "AB" << qint64(12340) << qint64(12349) << "";
        QTest::newRow("a series written with leading zeros") << "AC" << qint64(100) << qint64(999) << "";
        // The AD rings are written with 3, 5, 4 and 6 digits. The numbers 123, 124 and 125 lie in
        // the range, and 300 lies outside it whatever its width. Of these rings only 124 belongs
        // to holder 2002, which the next row asks for.
        QTest::newRow("several widths in one series") << "AD" << qint64(100) << qint64(200) << "";
        QTest::newRow("one holder in several widths") << "AD" << qint64(100) << qint64(200) << "2002";
        QTest::newRow("leading zeros and short numbers") << "JA" << qint64(100) << qint64(12346) << "";
        QTest::newRow("one holder") << "JA" << qint64(1) << qint64(99999) << "2002";
        QTest::newRow("a letter in the number") << "JA" << qint64(12340) << qint64(12349) << "";
        QTest::newRow("nothing") << "JA" << qint64(50000) << qint64(60000) << "";
        // An inverted range. The change has to agree with the read here as well, instead of
        // turning the bounds round on its own.
        QTest::newRow("first above last") << "JA" << qint64(12348) << qint64(12346) << "";
        // The ring 1234567 lies within 0 to 999999 only when its leading 1 is taken as the series,
        // which leaves the number 234567.
        QTest::newRow("a series ending in a digit") << "1" << qint64(0) << qint64(999999) << "";
        // The upper bound is the largest qint64, so a loop or a condition that uses b + 1 would
        // overflow.
        QTest::newRow("the largest numbers") << "JA" << qint64(0) << std::numeric_limits<qint64>::max() << "";
    }
    void rangeChangesMatchTheSeriesRead()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, serie);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(QString, innehaver);
        // Strike and transfer each start from a fresh set of rings, because the first of them
        // removes rows that the second needs.
        for (const bool stryk : {true, false}) {
            tj::test::ProgramFolder f;
            f.openConnections();
            // The number 12346 stands here in three spellings under JA: JA...12346, JA..012346 and
            // JA000012346, the last of them eleven characters long. JA12347 is stored without
            // padding, and JA...1234A does not end in a digit.
            const QList<std::tuple<const char *, const char *, const char *>> rader{
                {"JA", "JA...12345", "1001"}, {"JA", "JA...12346", "1001"},  {"JA", "JA...12347", "2002"},
                {"JA", "JA...12348", "1001"}, {"JA", "JA..012346", "1001"},  {"JA", "JA.....123", "2002"},
                {"JA", "JA...1234A", "1001"}, {"AB", "AB...12346", "1001"},  {"1", "...1234567", "1001"},
                {"JA", "JA12345678", "1001"}, {"JA", "JA000012346", "1001"}, {"JA", "JA12347", "2002"},
                {"AC", "AC....0100", "1001"}, {"AC", "AC....0999", "1001"},  {"AC", "AC....1000", "1001"},
                {"AD", "AD.....123", "1001"}, {"AD", "AD...00124", "2002"},  {"AD", "AD....0125", "1001"},
                {"AD", "AD..000300", "1001"}};
            for (const auto &[s, nr, kode] : rader)
                cnRingdata.Execute(
                    QStringLiteral(
                        "Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode) values ('ZAN', ?, ?, ?)"),
                    {QString::fromUtf8(s), QString::fromUtf8(nr), QString::fromUtf8(kode)});
            // The read must come before the change: afterwards the struck rows are gone and the
            // transferred ones have another holder. The IDs are sorted because the check below
            // reads them in ID order.
            QList<qint64> ventet = RingerIOmrade(QStringLiteral("ZAN"), serie, innehaver, a, b);
            std::sort(ventet.begin(), ventet.end());
            // No ring starts with the holder 9999, so after a transfer that code marks exactly the
            // rings that were moved.
            const int n = stryk ? StrykRinger(QStringLiteral("ZAN"), serie, innehaver, a, b)
                                : OverforRinger(QStringLiteral("ZAN"), serie, innehaver, a, b, QStringLiteral("9999"));
            QCOMPARE(n, int(ventet.size()));
            QList<qint64> endret;
            const QString sql = stryk ? QStringLiteral("Select ID from rings order by ID")
                                      : QStringLiteral("Select ID from rings where NoLicenseCode = '9999' order by ID");
            for (db::Recordset rs(cnRingdata, sql); !rs.eof(); rs.MoveNext())
                endret << rs.value(QStringLiteral("ID")).toLongLong();
            if (stryk) {
                // Two checks together make the strike exact: the right number of rows is left, and
                // none of the expected ones is among them. A transfer needs just one comparison,
                // since its list holds the changed rows themselves.
                QCOMPARE(endret.size(), rader.size() - ventet.size());
                for (qint64 id : ventet)
                    QVERIFY(!endret.contains(id));
            } else {
                QCOMPARE(endret, ventet);
            }
        }
    }

    // A change tries first the widths the series' last change took: rings stored since in
    // another width of the range are changed with them, all at once.
    void rangeChangeAfterTheSeriesGotAnotherWidth()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        const auto leggInn = [](const char *nr) {
            cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode) "
                                              "values ('ZAN', 'AE', ?, '1001')"),
                               {QString::fromUtf8(nr)});
        };
        // Both rings have six digits, so the first change, the transfer, meets only that width in
        // the series.
        leggInn("AE..000150");
        leggInn("AE..000160");
        QCOMPARE(
            OverforRinger(QStringLiteral("ZAN"), QStringLiteral("AE"), QString(), 100, 200, QStringLiteral("9999")), 2);
        // Number 170 is stored after the first change and has three digits. A strike that kept to
        // the six-digit width would return 2 and leave this ring behind.
        leggInn("AE.....170");
        // All three go although their holders now differ, two with 9999 and one with 1001, as the
        // empty holder sets no limit. The empty table confirms the returned count.
        QCOMPARE(StrykRinger(QStringLiteral("ZAN"), QStringLiteral("AE"), QString(), 100, 200), 3);
        db::Recordset rs(cnRingdata, QStringLiteral("Select ID from rings"));
        QVERIFY(rs.eof());
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the output of moc is
// included here. It has to come after the class, whose full definition it needs.
TJ_TEST(TestRinglogikk)
#include "tst_ringlogikk.moc"
