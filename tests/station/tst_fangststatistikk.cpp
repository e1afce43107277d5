/*
 * Checks the catch statistics of a station and the editing of its stored opening periods. The
 * calculations (overlap in minutes, period texts, record times, age columns, rates, durations) are
 * run from data tables with a fixed "now", so the results don't depend on the clock. The report
 * and storage tests build a Stasjon, add periods and birds to its databases, and then call the
 * report or list functions with the station's id. A report carries either lines or a message, and
 * both are empty when the station has no catch places.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "station/Fangststatistikk.h"
#include "station/Periodeendring.h"
#include "station/Stasjonsdata.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tj;

// Lets the optional closing time be a column type for addColumn and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(std::optional<QDateTime>)

namespace {

const QString Faerder = QStringLiteral("Store Færder +590600+0102300 0 NO07");
// The same coordinates as inside Faerder. The two must be changed together, or the birds that fugl
// stores no longer carry the station's position.
const QString Koordinater = QStringLiteral("+590600+0102300");

// The text must have seconds and match the format exactly, otherwise the result is an invalid
// QDateTime and no error is raised.
QDateTime tid(const char *s) { return QDateTime::fromString(QLatin1String(s), QStringLiteral("dd.MM.yyyy HH:mm:ss")); }

// A station locality with catch places (name, length, height) and its periods.
struct Stasjon {
    // Each place is a list of exactly three texts, read with at(), so a shorter list stops the
    // test. The connections are opened first because the locality and the places are written to
    // the database.
    explicit Stasjon(const QList<QStringList> &plasser)
    {
        folder.openConnections();
        id = LeggTilStasjonslokalitet(Faerder, QStringLiteral("9001"), true).id;
        // A global, overwritten by each new Stasjon; nothing here sets it back afterwards.
        AktivStasjonslokalitet = id;
        for (const QStringList &p : plasser)
            cnStasjoner.Execute(
                QStringLiteral("Insert into Fangstplasser (Fangstlokalitet, Fangstplass, Fangstredskap, Lengde_Nett, "
                               "Høyde_Nett) values (?, ?, ?, ?, ?)"),
                {id, p.at(0), QStringLiteral("Mistnett"), p.at(1), p.at(2)});
    }
    // Without a closing time the row gets a typed null in Lukket, which is what marks the period
    // as still open. The ID is returned so that a test can change or delete the row later.
    qint64 periode(const QString &plass, const char *apnet, const char *lukket = nullptr)
    {
        cnStasjoner.Execute(
            QStringLiteral(
                "Insert into Fangstperioder (Fangstlokalitet, Fangstplass, Åpnet, Lukket) values (?, ?, ?, ?)"),
            {id, plass, LagretTid(tid(apnet)),
             lukket ? QVariant(LagretTid(tid(lukket))) : QVariant(QMetaType(QMetaType::QString))});
        // The row just inserted has the highest ID, as long as nothing else writes to the table in
        // between.
        return cnStasjoner.Scalar(QStringLiteral("Select max(ID) from Fangstperioder")).toLongLong();
    }
    // The date is in year-month-day form and the time is four characters without a colon, where
    // dashes stand for unknown parts. Both differ from the forms that tid and the period functions
    // take.
    void fugl(const QString &plass, const char *art, const char *alder, const char *dato, const char *klokke,
              const QString &koordinater = Koordinater)
    {
        tj::test::leggInnRingingData({{QStringLiteral("EUCoordinates"), koordinater},
                                      {QStringLiteral("NOCatchingsite"), plass},
                                      {QStringLiteral("EUSpeciesP"), QLatin1String(art)},
                                      {QStringLiteral("EUAgeP"), QLatin1String(alder)},
                                      {QStringLiteral("EUDate"), QLatin1String(dato)},
                                      {QStringLiteral("EUTime"), QLatin1String(klokke)},
                                      {QStringLiteral("EUMetalRi"), QStringLiteral("2")}});
    }
    tj::test::ProgramFolder folder;
    int id = 0;
};

}  // namespace

// Only the tests that build a Stasjon ask for the backend, each in its own body. The table-driven
// calculations run without it, which a common init would prevent.
class TestFangststatistikk : public QObject {
    Q_OBJECT

private slots:
    // The open minutes are the overlap between the opening and the period. An empty closing time
    // means still open, and "now" then takes its place; the later of the two starts and the
    // earlier of the ends set the result.
    void overlapCases_data()
    {
        QTest::addColumn<QDateTime>("apnet");
        QTest::addColumn<std::optional<QDateTime>>("lukket");
        QTest::addColumn<QDateTime>("naa");
        QTest::addColumn<qint64>("minutter");
        // The period is 21.05.2013 06:00:00 - 18:00:00.
        const QDateTime etter = tid("22.05.2013 09:00:00");
        using O = std::optional<QDateTime>;
        // QTest checks the type of each streamed value against its column, hence the LL for qint64
        // and the explicit O() around the closing time.
        QTest::newRow("1 inside") << tid("21.05.2013 07:00:00") << O(tid("21.05.2013 08:30:00")) << etter << 90LL;
        // Cut at 18:00, so 17:00 to 19:00 counts 60 minutes and not 120.
        QTest::newRow("2 closed after the end")
            << tid("21.05.2013 17:00:00") << O(tid("21.05.2013 19:00:00")) << etter << 60LL;
        QTest::newRow("3 opened before the start")
            << tid("21.05.2013 05:00:00") << O(tid("21.05.2013 07:00:00")) << etter << 60LL;
        // Both ends are cut: 06:00 to 18:00 is 12 * 60 = 720.
        QTest::newRow("4 across the period")
            << tid("21.05.2013 05:00:00") << O(tid("21.05.2013 19:00:00")) << etter << 720LL;
        QTest::newRow("5 open, now inside") << tid("21.05.2013 07:00:00") << O() << tid("21.05.2013 10:00:00") << 180LL;
        QTest::newRow("6 open, opened inside") << tid("21.05.2013 17:00:00") << O() << etter << 60LL;
        // Counted from the period's start at 06:00 to now at 07:30, giving 90.
        QTest::newRow("7 open, opened before, now inside")
            << tid("21.05.2013 05:00:00") << O() << tid("21.05.2013 07:30:00") << 90LL;
        // Now is the next day, so the period's end is the limit and not the current time.
        QTest::newRow("8 open across the period") << tid("21.05.2013 05:00:00") << O() << etter << 720LL;
        QTest::newRow("after the period")
            << tid("21.05.2013 19:00:00") << O(tid("21.05.2013 20:00:00")) << etter << 0LL;
        // Closed an hour before the start. The plain difference would be -60, but the result never
        // goes below 0 here.
        QTest::newRow("before the period")
            << tid("21.05.2013 03:00:00") << O(tid("21.05.2013 05:00:00")) << etter << 0LL;
        // One second apart, yet 07:00 to 07:01 on the clock: seconds are cut off before the
        // subtraction, not rounded after it.
        QTest::newRow("seconds ignored: one minute boundary")
            << tid("21.05.2013 07:00:59") << O(tid("21.05.2013 07:01:00")) << etter << 1LL;
        // An invalid opening time counts as no open time, even with a valid closing time.
        QTest::newRow("no opening time") << QDateTime() << O(tid("21.05.2013 08:00:00")) << etter << 0LL;
    }
    void overlapCases()
    {
        QFETCH(QDateTime, apnet);
        QFETCH(std::optional<QDateTime>, lukket);
        QFETCH(QDateTime, naa);
        QFETCH(qint64, minutter);
        const Fangstperiode p{tid("21.05.2013 06:00:00"), tid("21.05.2013 18:00:00")};
        QCOMPARE(ApneMinutter(p, apnet, lukket, naa), minutter);
    }

    void periodForms_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("slutt");
        const QDateTime naa = tid("22.05.2013 10:15:30");
        // A whole day ends at its last second, 23:59:59, and not at the next midnight.
        QTest::newRow("a past day from midnight")
            << "21.05.2013" << tid("21.05.2013 00:00:00") << tid("21.05.2013 23:59:59");
        QTest::newRow("today up to now") << "22.05.2013" << tid("22.05.2013 00:00:00") << naa;
        // A bare number is minutes: 10:15:30 less 90 minutes is 08:45:30, with the seconds kept.
        QTest::newRow("minutes back from now") << "90" << tid("22.05.2013 08:45:30") << naa;
        // April has 30 days. The invalid start in the row tells the test to expect no period at
        // all.
        QTest::newRow("no calendar date") << "31.04.2013" << QDateTime() << QDateTime();
    }
    void periodForms()
    {
        QFETCH(QString, tekst);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, slutt);
        // The extra 400 ms are absent from the expected times, so the function must drop the
        // milliseconds of now.
        const auto p = PeriodeAvTekst(tekst, tid("22.05.2013 10:15:30").addMSecs(400));
        QCOMPARE(p.has_value(), start.isValid());
        if (p) {
            QCOMPARE(p->start, start);
            QCOMPARE(p->slutt, slutt);
        }
    }

    void periodSums()
    {
        // The arguments run from minutes, hours and days to months and years: 30 + 1 * 60 = 90.
        QCOMPARE(MinutterAvValg(30, 1, 0, 0, 0), 90);
        // A month counts as 30 days (30 * 1440 = 43200) and a year as 365 (365 * 1440 = 525600),
        // whatever the calendar says.
        QCOMPARE(MinutterAvValg(0, 0, 0, 1, 1), 43200 + 525600);
        // 60 + 1440 + 44640 + 518400 + 5256000 = 5820540.
        QCOMPARE(MinutterAvValg(60, 24, 31, 12, 10), 5820540);
    }

    void recordMoment_data()
    {
        QTest::addColumn<QString>("euTime");
        QTest::addColumn<QTime>("moment");
        QTest::newRow("unknown") << "----" << QTime(0, 0);
        // Unknown minutes count as 0 and the hour is kept.
        QTest::newRow("hour only") << "12--" << QTime(12, 0);
        QTest::newRow("hour and minute") << "1230" << QTime(12, 30);
        QTest::newRow("midnight") << "0000" << QTime(0, 0);
        QTest::newRow("empty") << "" << QTime(0, 0);
        // Minutes without an hour are of no use, so the record falls back to midnight.
        QTest::newRow("minutes only") << "--30" << QTime(0, 0);
        QTest::newRow("no hour") << "2500" << QTime(0, 0);
        // One bad character in the minutes drops the hour too, unlike "12--" where both are
        // dashes.
        QTest::newRow("half a minute") << "12-5" << QTime(0, 0);
    }
    void recordMoment()
    {
        QFETCH(QString, euTime);
        QFETCH(QTime, moment);
        QCOMPARE(Registreringstidspunkt(QDate(2013, 5, 21), euTime), QDateTime(QDate(2013, 5, 21), moment));
    }

    void ageColumns_data()
    {
        QTest::addColumn<QString>("alder");
        QTest::addColumn<int>("kolonne");
        QTest::newRow("unknown") << "0" << 0;
        // For the codes 2 to 9 the column is the code less one; code 0 keeps column 0.
        QTest::newRow("1K+") << "2" << 1;
        QTest::newRow("1K") << "3" << 2;
        QTest::newRow("4K") << "9" << 8;
        // Code 1 would collide with column 0 under that rule. It goes to the last column, 9, along
        // with letters, empty text and longer codes.
        QTest::newRow("pullus counts as >=5K") << "1" << 9;
        QTest::newRow("a letter") << "A" << 9;
        QTest::newRow("empty") << "" << 9;
        QTest::newRow("two digits") << "22" << 9;
    }
    void ageColumns()
    {
        QFETCH(QString, alder);
        QFETCH(int, kolonne);
        QCOMPARE(Alderskolonne(alder), kolonne);
    }

    void rateFormat_data()
    {
        QTest::addColumn<double>("verdi");
        QTest::addColumn<QString>("tekst");
        // At most three decimals, with trailing zeros and a bare decimal sign removed: 0.5 gives
        // "0,5" and not "0,500".
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("below one") << 0.5 << "0,5";
        QTest::newRow("whole") << 2.0 << "2";
        QTest::newRow("rounded") << 1.23456 << "1,235";
        QTest::newRow("half up") << 0.0125 << "0,013";
        // Rounding comes before the zeros are removed: 2.9996 becomes 3.000 and then "3".
        QTest::newRow("rounds to whole") << 2.9996 << "3";
        QTest::newRow("too small to show") << 0.0004 << "0";
        // No separator between the thousands.
        QTest::newRow("hundreds") << 1234.5678 << "1234,568";
    }
    void rateFormat()
    {
        QFETCH(double, verdi);
        QFETCH(QString, tekst);
        QCOMPARE(Fangstrate(verdi, QStringLiteral(",")), tekst);
    }

    // Two nets and a trap without measures; an opening across the period's start and one still
    // open; birds in every age column, timed "----" and "0000" at midnight, one without a catch
    // place, one with trailing blanks, one after the period and one at other coordinates.
    void reportMatchesExpectedFile()
    {
        TJ_REQUIRE_BACKEND();
        // The trap's length and height of -1 mean not measured. The net's height is text with a
        // decimal comma.
        Stasjon s({{QStringLiteral("Nett 1"), QStringLiteral("12"), QStringLiteral("2,5")},
                   {QStringLiteral("Nett 2"), QStringLiteral("9"), QStringLiteral("3")},
                   {QStringLiteral("Felle"), QStringLiteral("-1"), QStringLiteral("-1")}});
        // Opened the evening before, so only midnight to 12:00 falls on the reported day: 720
        // minutes.
        s.periode(QStringLiteral("Nett 1"), "20.05.2013 18:00:00", "21.05.2013 12:00:00");
        // Never closed, and now is the following day, so it runs to the end of the reported day.
        s.periode(QStringLiteral("Nett 2"), "21.05.2013 06:30:00");
        s.periode(QStringLiteral("Felle"), "21.05.2013 08:00:00", "21.05.2013 10:00:00");
        // Two days before the reported one, so it has no overlap with the period.
        s.periode(QStringLiteral("Felle"), "19.05.2013 08:00:00", "19.05.2013 10:00:00");
        const QString n1 = QStringLiteral("Nett 1"), n2 = QStringLiteral("Nett 2"), f = QStringLiteral("Felle");
        // An unknown time is read as midnight, which is the very first moment of the period; the
        // next bird, at "0000", sits on the same limit.
        s.fugl(n1, "10990", "0", "2013-05-21", "----");
        s.fugl(n1, "10990", "3", "2013-05-21", "0000");
        s.fugl(n1, "10990", "2", "2013-05-21", "0815");
        s.fugl(n1, "14640", "4", "2013-05-21", "07--");
        s.fugl(n1, "14640", "5", "2013-05-21", "1130");
        s.fugl(n2, "14640", "6", "2013-05-21", "1200");
        s.fugl(QStringLiteral("Nett 2  "), "14640", "7", "2013-05-21", "1300");
        s.fugl(n2, "10990", "8", "2013-05-21", "1400");
        // Still inside, since the period lasts to 23:59:59.
        s.fugl(n2, "10990", "9", "2013-05-21", "2359");
        s.fugl(n2, "14640", "1", "2013-05-21", "1500");
        s.fugl(n2, "14640", "A", "2013-05-21", "1600");
        s.fugl(f, "10990", "3", "2013-05-21", "0900");
        s.fugl(QStringLiteral("-"), "00020", "4", "2013-05-21", "1000");
        s.fugl(n1, "10990", "3", "2013-05-22", "0100");
        s.fugl(n1, "10990", "3", "2013-05-21", "1000", QStringLiteral("+600000+0100000"));
        // Now is the day after, so the date text stands for a whole past day and not for a day up
        // to now.
        const Fangstrapport r =
            LagFangstStatistikk(QStringLiteral("21.05.2013"), s.id, Faerder, tid("22.05.2013 10:00:00"),
                                QStringLiteral("NOR"), QStringLiteral(","));
        QVERIFY(r.melding.isEmpty());
        QCOMPARE(r.overskrift, QStringLiteral("Merkingsoversikt for ") + Faerder);
        QTemporaryDir dir;
        // The lines go through a file because compareLines takes two paths. The file is closed
        // before the comparison so that buffered text is on disk.
        QFile ut(dir.filePath(QStringLiteral("rapport.txt")));
        QVERIFY(ut.open(QIODevice::WriteOnly));
        ut.write((r.linjer.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        ut.close();
        // An empty result means equal; otherwise the text tells the difference and becomes the
        // failure message.
        const QString forskjell = tj::test::compareLines(
            ut.fileName(), tj::test::fixture(QStringLiteral("fangststatistikk/dag.expected.txt")));
        QVERIFY2(forskjell.isEmpty(), qPrintable(forskjell));
    }

    void noOpenNetGivesTheMessage()
    {
        TJ_REQUIRE_BACKEND();
        Stasjon s({{QStringLiteral("Nett 1"), QStringLiteral("12"), QStringLiteral("2")}});
        // The only opening is two days before the reported day. A bird caught on the day itself
        // does not replace open time: the report stops with the message and has no lines.
        s.periode(QStringLiteral("Nett 1"), "19.05.2013 06:00:00", "19.05.2013 08:00:00");
        s.fugl(QStringLiteral("Nett 1"), "10990", "3", "2013-05-21", "0900");
        const Fangstrapport r =
            LagFangstStatistikk(QStringLiteral("21.05.2013"), s.id, Faerder, tid("22.05.2013 10:00:00"),
                                QStringLiteral("NOR"), QStringLiteral(","));
        QCOMPARE(r.melding, QStringLiteral("Fangstredskapene har ikke vært åpne i løpet av den angitte perioden."));
        QVERIFY(r.linjer.isEmpty());
    }

    // A place open for nothing of the period while birds were caught there: no rate, no failure;
    // a place that never had a bird writes no block; a place name with an apostrophe is a value.
    void blocksWithoutTimeOrBirds()
    {
        TJ_REQUIRE_BACKEND();
        Stasjon s({{QStringLiteral("Nett 1"), QStringLiteral("12"), QStringLiteral("2")},
                   {QStringLiteral("Ola's felle"), QStringLiteral("2"), QStringLiteral("1")},
                   {QStringLiteral("Tom"), QStringLiteral("2"), QStringLiteral("1")}});
        // One place must have open time within the period, or the report ends with the message and
        // no block is written.
        s.periode(QStringLiteral("Nett 1"), "21.05.2013 06:00:00", "21.05.2013 07:00:00");
        // This place has a bird but no opening, so its rate would mean dividing by zero hours.
        s.fugl(QStringLiteral("Ola's felle"), "10990", "3", "2013-05-21", "0900");
        const Fangstrapport r =
            LagFangstStatistikk(QStringLiteral("21.05.2013"), s.id, Faerder, tid("22.05.2013 10:00:00"),
                                QStringLiteral("NOR"), QStringLiteral(","));
        QVERIFY(r.melding.isEmpty());
        QVERIFY(r.linjer.contains(QStringLiteral("Fangstplass: Ola's felle")));
        QVERIFY(!r.linjer.contains(QStringLiteral("Fangstplass: Tom")));
        // Open time alone gives no block; a bird is needed.
        QVERIFY(!r.linjer.contains(QStringLiteral("Fangstplass: Nett 1")));
        // The checks below count from this heading, so a line added to or removed from a block
        // moves their offsets.
        const int i = int(r.linjer.indexOf(QStringLiteral("Fangstplass: Ola's felle")));
        // Heading, blank, open time, blank, rule, header, rule, the species, rule, totals.
        QVERIFY(r.linjer.at(i + 2).startsWith(QStringLiteral("Totalt åpen i 0 døgn, 0 time(r) og 0 minutt(er)")));
        QVERIFY(r.linjer.at(i + 5).endsWith(QStringLiteral("Ind./time/m*m")));
        // The species line and the totals keep the full table width even though there is no rate
        // to print.
        QCOMPARE(r.linjer.at(i + 7).size(), 121);
        QCOMPARE(r.linjer.at(i + 9).size(), 121);
        // The whole locality counts its hour.
        QVERIFY(r.linjer.at(7).endsWith(QStringLiteral("1        1")));
    }

    // Unlike a station whose nets stayed closed, one without catch places gives no message. The
    // heading is still set, so a caller can't tell from it that there is nothing to show.
    void noCatchPlacesGiveAnEmptyReport()
    {
        TJ_REQUIRE_BACKEND();
        Stasjon s({});
        const Fangstrapport r = LagFangstStatistikk(QStringLiteral("60"), s.id, Faerder, QDateTime::currentDateTime(),
                                                    QStringLiteral("NOR"), QStringLiteral(","));
        QVERIFY(r.melding.isEmpty());
        QVERIFY(r.linjer.isEmpty());
        QCOMPARE(r.overskrift, QStringLiteral("Merkingsoversikt for ") + Faerder);
    }

    // Stored opening periods: durations, steps and the checks of a save.
    void periodDurations_data()
    {
        QTest::addColumn<QString>("dato1");
        QTest::addColumn<QString>("tid1");
        QTest::addColumn<QString>("dato2");
        QTest::addColumn<QString>("tid2");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("20 over midnight") << "21.05.2013"
                                          << "23:50"
                                          << "22.05.2013"
                                          << "00:10"
                                          << "20 minutter";
        // Up to and including 60 the text stays in minutes; from 61 it is split, so 61 gives 1
        // hour and 1 minute.
        QTest::newRow("60") << "21.05.2013"
                            << "10:00"
                            << "21.05.2013"
                            << "11:00"
                            << "60 minutter";
        QTest::newRow("61") << "21.05.2013"
                            << "10:00"
                            << "21.05.2013"
                            << "11:01"
                            << "1 timer og 1 minutter";
        // 125 = 2 * 60 + 5.
        QTest::newRow("125") << "21.05.2013"
                             << "10:00"
                             << "21.05.2013"
                             << "12:05"
                             << "2 timer og 5 minutter";
        QTest::newRow("equal") << "21.05.2013"
                               << "10:00"
                               << "21.05.2013"
                               << "10:00"
                               << "0 minutter";
        QTest::newRow("closed before opened") << "21.05.2013"
                                              << "10:00"
                                              << "21.05.2013"
                                              << "09:59"
                                              << "Redskapen ble lukket før den ble åpnet!";
        // An incomplete time gives an empty text, not the message about closing before opening.
        QTest::newRow("a box without a time") << "21.05.2013"
                                              << "10:"
                                              << "21.05.2013"
                                              << "11:00"
                                              << "";
    }
    void periodDurations()
    {
        QFETCH(QString, dato1);
        QFETCH(QString, tid1);
        QFETCH(QString, dato2);
        QFETCH(QString, tid2);
        QFETCH(QString, tekst);
        QCOMPARE(Varighetstekst(dato1, tid1, dato2, tid2), tekst);
    }

    void periodChecks_data()
    {
        QTest::addColumn<QString>("dato1");
        QTest::addColumn<QString>("tid1");
        QTest::addColumn<QString>("dato2");
        QTest::addColumn<QString>("tid2");
        QTest::addColumn<QString>("feil");
        // A period of zero length is accepted; only closing before opening is refused.
        QTest::newRow("equal times pass") << "21.05.2013"
                                          << "10:00"
                                          << "21.05.2013"
                                          << "10:00"
                                          << "";
        QTest::newRow("start date") << "32.05.2013"
                                    << "10:00"
                                    << "21.05.2013"
                                    << "11:00"
                                    << "Ugyldig startdato";
        // The colon is required, so four plain digits are refused.
        QTest::newRow("start time") << "21.05.2013"
                                    << "1000"
                                    << "21.05.2013"
                                    << "11:00"
                                    << "Ugyldig starttidspunkt";
        // The date is valid in itself, but lies after the "today" handed to the check.
        QTest::newRow("stop date in the future") << "21.05.2013"
                                                 << "10:00"
                                                 << "01.01.2099"
                                                 << "11:00"
                                                 << "Ugyldig stoppdato";
        // Date and time are compared together: 11:00 is later on the clock, but it belongs to the
        // day before.
        QTest::newRow("closing before opening") << "21.05.2013"
                                                << "10:00"
                                                << "20.05.2013"
                                                << "11:00"
                                                << "Nettet kan ikke stenges før åpning";
    }
    void periodChecks()
    {
        QFETCH(QString, dato1);
        QFETCH(QString, tid1);
        QFETCH(QString, dato2);
        QFETCH(QString, tid2);
        QFETCH(QString, feil);
        // Today is an argument, which keeps the limit for future dates fixed whenever the test
        // runs.
        const Periodekontroll k = SjekkPeriode(dato1, tid1, dato2, tid2, QDate(2026, 12, 20));
        QCOMPARE(k.feil, feil);
        // The times and minutes are looked at only when the check passed. The question's 0 minutes
        // fits the one passing row; another passing row with a different length would need its own
        // text.
        if (feil.isEmpty()) {
            QCOMPARE(k.start.time().second(), 0);
            QCOMPARE(PeriodeSporsmal(k.minutter),
                     QStringLiteral("Er det riktig at fangstredskapen stod oppe i 0 minutter?"));
        }
    }

    void minuteStepWrapsPastMidnight()
    {
        // Only the clock text is stepped: 23:50 plus 15 minutes gives 00:05, and the caller gets
        // no sign that the day has changed.
        QCOMPARE(JusterTidspunkt(QStringLiteral("23:50"), 15), QStringLiteral("00:05"));
        QCOMPARE(JusterTidspunkt(QStringLiteral("00:05"), -10), QStringLiteral("23:55"));
        // An incomplete time comes back unchanged.
        QCOMPARE(JusterTidspunkt(QStringLiteral("12:3"), 5), QStringLiteral("12:3"));
    }

    // The years and places bound; only closed periods, in order of opening; a save sets the
    // seconds to 00 and a period moved to another year leaves the list.
    void storedPeriodsListSaveAndDelete()
    {
        TJ_REQUIRE_BACKEND();
        Stasjon s({{QStringLiteral("Nett 2"), QStringLiteral("1"), QStringLiteral("1")},
                   {QStringLiteral("Nett 1"), QStringLiteral("1"), QStringLiteral("1")}});
        // The later period is stored first and so has the lower ID, which shows that the list is
        // sorted by opening time and not by ID.
        const qint64 sen = s.periode(QStringLiteral("Nett 1"), "22.05.2012 06:00:10", "22.05.2012 07:00:20");
        const qint64 tidlig = s.periode(QStringLiteral("Nett 1"), "21.05.2012 06:00:00", "21.05.2012 08:00:00");
        // Has no closing time, so it must stay out of the list of closed periods for 2012.
        s.periode(QStringLiteral("Nett 1"), "23.05.2012 06:00:00");
        s.periode(QStringLiteral("Nett 1"), "01.06.2013 06:00:00", "01.06.2013 07:00:00");
        s.periode(QStringLiteral("Nett 2"), "01.06.2012 06:00:00", "01.06.2012 07:00:00");
        QCOMPARE(Periodear(s.id), (QStringList{QStringLiteral("2012"), QStringLiteral("2013")}));
        // Nett 2 was added first; the places come back sorted by name.
        QCOMPARE(Periodeplasser(s.id), (QStringList{QStringLiteral("Nett 1"), QStringLiteral("Nett 2")}));
        QList<Periodeoppforing> l = LesLukkedePerioder(s.id, QStringLiteral("Nett 1"), QStringLiteral("2012"));
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(0).id, tidlig);
        // The ID stands in brackets after a wide gap at the end of the text. The seconds are left
        // out.
        QCOMPARE(l.at(0).tekst(), QStringLiteral("21.05.2012 06:00 - 21.05.2012 08:00") +
                                      QString(20, QLatin1Char(' ')) + QStringLiteral(" [") + QString::number(tidlig) +
                                      QLatin1Char(']'));
        // Year and place are compared as whole values, so a text with quotes or conditions in it
        // simply matches no row.
        QVERIFY(LesLukkedePerioder(s.id, QStringLiteral("Nett 1"), QStringLiteral("2012 or 1=1")).isEmpty());
        QVERIFY(LesLukkedePerioder(s.id, QStringLiteral("Nett 1' or '1'='1"), QStringLiteral("2012")).isEmpty());

        const Periodekontroll k =
            SjekkPeriode(QStringLiteral("22.05.2012"), QStringLiteral("06:00"), QStringLiteral("22.05.2012"),
                         QStringLiteral("07:00"), QDate(2026, 1, 1));
        QVERIFY(k.feil.isEmpty());
        // The row was stored with 07:00:20 as its closing time; the checked times have no seconds,
        // and the save writes 07:00:00.
        LagrePeriode(sen, k.start, k.stopp);
        QCOMPARE(cnStasjoner.Scalar(QStringLiteral("Select Lukket from Fangstperioder where ID = ?"), {sen}).toString(),
                 QStringLiteral("2012-05-22 07:00:00"));
        const Periodekontroll flytt =
            SjekkPeriode(QStringLiteral("01.01.2013"), QStringLiteral("06:00"), QStringLiteral("01.01.2013"),
                         QStringLiteral("07:00"), QDate(2026, 1, 1));
        // Same row and ID, new year: the period leaves the 2012 list, and only the other closed
        // one remains there.
        LagrePeriode(tidlig, flytt.start, flytt.stopp);
        l = LesLukkedePerioder(s.id, QStringLiteral("Nett 1"), QStringLiteral("2012"));
        QCOMPARE(l.size(), 1);
        QCOMPARE(l.at(0).id, sen);
        StrykPeriode(sen);
        QVERIFY(LesLukkedePerioder(s.id, QStringLiteral("Nett 1"), QStringLiteral("2012")).isEmpty());
        // The period stored for June 2013 and the one moved to January.
        QCOMPARE(LesLukkedePerioder(s.id, QStringLiteral("Nett 1"), QStringLiteral("2013")).size(), 2);
    }
};

TJ_TEST(TestFangststatistikk)
#include "tst_fangststatistikk.moc"
