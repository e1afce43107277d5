/*
 * Removes records with FjernRegistrering against a real database and checks the questions asked,
 * the outcome, the rows left and the log. Questions and the choice of ringer are passed in as
 * callbacks, so scripted answers take the place of windows. The first slot is driven by a table:
 * it inserts the ring's rows, prepares the special conditions, removes one row and compares the
 * state afterwards. The second slot covers the station's variant, which words its question
 * differently and writes no log line.
 */
#include <QWidget>

#include "../rings/Ringtest.h"
#include "Fixture.h"
#include "Registreringstest.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "entry/Fjerning.h"

using namespace tj;

namespace {

// These texts are compared in full with what the code asks. The date in them is the record's own,
// turned from ISO form into day, month and year.
const QString Sporsmal1 = QStringLiteral("Fjerne ring ZAN 7654321 (merket 01.06.2024) fra lista?");
// A control is worded with "kontrollert" and its own date, which is how the test tells that the
// kind of the removed row was read correctly.
const QString Kontrollsporsmal = QStringLiteral("Fjerne ring ZAN 7654321 (kontrollert 11.06.2024) fra lista?");
// Comes as the second question, after the first yes, when the record is marked as reported.
const QString Rapportert =
    QStringLiteral("Posten er rapportert til sentralen, og sentralen beholder sin kopi av den selv "
                   "om den fjernes her. Vil du likevel fjerne den?");
const QString Beholdning = QStringLiteral("Merkingen er fjernet. Vil du legge den i ringbeholdningen?");
const QString Logglinje = QStringLiteral("Post fjernet (ZAN 7654321, Kjøttmeis, 01.06.2024)");

// Counts the rows of a table over the shared connection, so the connections must be open first.
// The name is put straight into the SQL, and the callers here pass fixed table names.
int antall(const QString &tabell)
{
    return cnRingdata.Scalar(QStringLiteral("Select count(*) from ") + tabell).toInt();
}

}  // namespace

class TestFjerning : public QObject {
    Q_OBJECT

private slots:
    // Each case: the ring's rows ("metal code ISO date"), the row removed, the answers given in
    // order, whether a ringer is picked; then the questions asked and what is left.
    void removal_data()
    {
        QTest::addColumn<QStringList>("rader");
        // Index into the rows above, and thereby also into the list of IDs that the slot builds
        // from them in the same order.
        QTest::addColumn<int>("fjern");
        QTest::addColumn<bool>("rapportert");
        QTest::addColumn<bool>("iBeholdning");  // the stock holds the ring already
        QTest::addColumn<bool>("nekt");         // the stock cannot be written
        QTest::addColumn<QList<int>>("svar");
        QTest::addColumn<bool>("ringmerker");
        QTest::addColumn<QStringList>("sporsmal");
        // The outcome is carried as an int, so a failed comparison prints a number.
        QTest::addColumn<int>("utfall");
        QTest::addColumn<int>("igjen");
        // Rows in the ring stock afterwards. It counts a ring that was there beforehand too, not
        // just one put back by the removal.
        QTest::addColumn<int>("ringer");
        // The days are counted anew from the ringing that remains. With one left on 20 May, a
        // control on 11 June gets 11 days to the end of May and 11 in June, 22 in all.
        QTest::addColumn<QString>("dager");  // the control's elapsed days after, "" unchecked

        // The metal code tells the kind of row in these cases: 2 is the ringing, 4 a later control
        // of the same bird.
        const QStringList alene{QStringLiteral("2 2024-06-01")};
        const QStringList medKontroll{QStringLiteral("2 2024-06-01"), QStringLiteral("4 2024-06-11")};
        const int ja = msg::vbYes, nei = msg::vbNo;
        const int ferdig = int(Jobbutfall::skrevet), avbrutt = int(Jobbutfall::avbrutt), feil = int(Jobbutfall::feil);
        QTest::newRow("ringing alone, ring back into the stock")
            << alene << 0 << false << false << false << QList<int>{ja, ja} << true << QStringList{Sporsmal1, Beholdning}
            << ferdig << 0 << 1 << "";
        QTest::newRow("ringing alone, stock declined")
            << alene << 0 << false << false << false << QList<int>{ja, nei} << true
            << QStringList{Sporsmal1, Beholdning} << ferdig << 0 << 0 << "";
        // The stock needs a ringer to own the ring. With none picked the ring is not put back, but
        // the removal itself still goes through.
        QTest::newRow("ringing alone, no ringer picked")
            << alene << 0 << false << false << false << QList<int>{ja, ja} << false
            << QStringList{Sporsmal1, Beholdning} << ferdig << 0 << 0 << "";
        // The refusal comes before any question, so both the answers and the questions are empty,
        // and both rows stay.
        QTest::newRow("ringing with a control is refused")
            << medKontroll << 0 << false << false << false << QList<int>{} << true << QStringList{} << feil << 2 << 0
            << "";
        // Removing a control leaves the ringing in place, so the ring is still in use and the
        // stock question is not asked.
        QTest::newRow("a control") << medKontroll << 1 << false << false << false << QList<int>{ja} << true
                                   << QStringList{Kontrollsporsmal} << ferdig << 1 << 0 << "";
        // A no to the second question is a cancel, not an error, and the row stays.
        QTest::newRow("reported, kept") << alene << 0 << true << false << false << QList<int>{ja, nei} << true
                                        << QStringList{Sporsmal1, Rapportert} << avbrutt << 1 << 0 << "";
        QTest::newRow("reported, removed") << alene << 0 << true << false << false << QList<int>{ja, ja, ja} << true
                                           << QStringList{Sporsmal1, Rapportert, Beholdning} << ferdig << 0 << 1 << "";
        QTest::newRow("cancel") << alene << 0 << false << false << false << QList<int>{nei} << true
                                << QStringList{Sporsmal1} << avbrutt << 1 << 0 << "";
        // Saying yes must not give the stock the same ring twice: one row before, one row after.
        QTest::newRow("stock already holds the ring")
            << alene << 0 << false << true << false << QList<int>{ja, ja} << true << QStringList{Sporsmal1, Beholdning}
            << ferdig << 0 << 1 << "";
        // The ring stays worn by the other ringing; the control counts from that one.
        QTest::newRow("a second ringing") << QStringList{QStringLiteral("2 2024-05-20"), QStringLiteral("2 2024-06-01"),
                                                         QStringLiteral("4 2024-06-11")}
                                          << 1 << false << false << false << QList<int>{ja} << true
                                          << QStringList{Sporsmal1} << ferdig << 2 << 0 << "22";
        // The stock fails after both answers are yes. The ringing must then still be there, so
        // removal and stock entry have to stand or fall together.
        QTest::newRow("database failure changes nothing")
            << alene << 0 << false << false << true << QList<int>{ja, ja} << true << QStringList{Sporsmal1, Beholdning}
            << feil << 1 << 0 << "";
    }

    void removal()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QStringList, rader);
        QFETCH(int, fjern);
        QFETCH(bool, rapportert);
        QFETCH(bool, iBeholdning);
        QFETCH(bool, nekt);
        QFETCH(QList<int>, svar);
        QFETCH(bool, ringmerker);
        QFETCH(QStringList, sporsmal);
        QFETCH(int, utfall);
        QFETCH(int, igjen);
        QFETCH(int, ringer);
        QFETCH(QString, dager);

        // Created anew for each table row, so one case does not see the records, the stock or the
        // log of another.
        tj::test::ProgramFolder f;
        f.openConnections();
        QList<qint64> ider;
        // Each text is split at its blank into metal code and date. All rows get the same ring
        // number, which is what ties a control to its ringing.
        for (const QString &r : rader)
            ider << tj::test::leggInnMerking(
                {.ring = "7654321", .metall = r.section(' ', 0, 0), .dato = r.section(' ', 1, 1)});
        // 'R' is the mark that makes a record count as reported and brings up the extra question.
        if (rapportert)
            cnRingdata.Execute(QStringLiteral("Update RingingData set NOReported = 'R' where ID = ?"),
                               {ider.at(fjern)});
        if (iBeholdning)
            tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654321")});
        // With the table renamed, a statement against the stock fails in the database itself,
        // which tests the real error path.
        if (nekt)
            cnRingdata.Execute(QStringLiteral("Alter table rings rename to rings_borte"));

        QStringList stilt;
        // A copy, because the callback uses up the answers one by one.
        QList<int> igjenSvar = svar;
        // Records the text before answering. When the script runs out the reply is cancel, so an
        // unplanned question cannot pass as a yes, and it still shows up in the list of questions.
        const Sporsmal spor = [&](const QString &tekst, int) {
            stilt << tekst;
            return igjenSvar.isEmpty() ? msg::vbCancel : igjenSvar.takeFirst();
        };
        // An empty optional stands for a ringer dialog closed without a choice.
        const Ringmerkervalg velg = [&]() -> std::optional<QString> {
            if (ringmerker)
                return QStringLiteral("Ola Nordmann [1001]");
            return std::nullopt;
        };
        const Utfall u = FjernRegistrering(ider.at(fjern), Skjemaart::Generell, spor, velg);
        // The table has to get its name back before the stock is counted below.
        if (nekt)
            cnRingdata.Execute(QStringLiteral("Alter table rings_borte rename to rings"));

        QCOMPARE(stilt, sporsmal);
        QCOMPARE(int(u.utfall), utfall);
        // An error must come with a text to show the user; its wording is left open.
        if (u.erFeil())
            QVERIFY(!u.tekst.isEmpty());
        QCOMPARE(antall(QStringLiteral("RingingData")), igjen);
        QCOMPARE(antall(QStringLiteral("rings")), ringer);
        // The contents are checked only when the removal itself made the stock row. A ring that
        // lay there from before has values from its own insertion.
        if (ringer > 0 && !iBeholdning) {
            db::Recordset rs(cnRingdata, QStringLiteral("Select * from rings"));
            // Ring numbers are stored ten characters wide with dots in front, so 7654321 becomes
            // "...7654321" after the scheme ZAN.
            QCOMPARE(rs.text(QStringLiteral("NoInst")) + rs.text(QStringLiteral("NoNumber")),
                     QStringLiteral("ZAN...7654321"));
            // The licence code is the part in brackets of the ringer's caption, without the name.
            QCOMPARE(rs.text(QStringLiteral("NoLicenseCode")), QStringLiteral("1001"));
            QCOMPARE(rs.text(QStringLiteral("NoDate")), QDate::currentDate().toString(Qt::ISODate));
        }
        // In the case that sets this column, the last row is the control, whose stored interval
        // must have been recalculated.
        if (!dager.isEmpty())
            QCOMPARE(tj::test::felt(ider.last(), QStringLiteral("EUElapsedTime")).trimmed(), dager);
        // Only what was removed is logged, after the commit.
        const bool logget = tj::test::loggen().contains(QStringLiteral("Post fjernet"));
        // Holds in both directions: a cancelled or failed removal must leave no log line either.
        QCOMPARE(logget, u.ok());
        // The full line is compared for the ringing of 1 June alone, since a control is logged
        // with other details.
        if (u.ok() && sporsmal.value(0) == Sporsmal1)
            QVERIFY(tj::test::loggen().contains(Logglinje));
    }

    // The station asks without kind and date and logs nothing.
    void stationRemovesWithoutTheLog()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        const qint64 id = tj::test::leggInnMerking({.ring = "7654321", .metall = "2", .dato = "2024-06-01"});
        QStringList stilt;
        // The form kind is the one difference from the first case of the table. It decides both
        // the short question and the missing log line.
        const Utfall u = FjernRegistrering(
            id, Skjemaart::Stasjon,
            [&](const QString &t, int) {
                // Answers yes to everything, so the list of questions shows how far the removal
                // went.
                stilt << t;
                return int(msg::vbYes);
            },
            [] { return std::optional<QString>(QStringLiteral("Ola Nordmann [1001]")); });
        QVERIFY(u.ok());
        QCOMPARE(stilt, (QStringList{QStringLiteral("Fjerne ring ZAN 7654321 fra lista?"), Beholdning}));
        QCOMPARE(antall(QStringLiteral("RingingData")), 0);
        // The offer to put the ring back works as in the general form, even though nothing is
        // logged.
        QCOMPARE(antall(QStringLiteral("rings")), 1);
        QVERIFY(!tj::test::loggen().contains(QStringLiteral("Post fjernet")));
    }
};

TJ_TEST(TestFjerning)
#include "tst_fjerning.moc"
