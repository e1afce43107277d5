/*
 * Checks, against a database backend, how stored ringing rows are counted per coordinate box for
 * one year and how the four boxes are then shown one after another. Each data row gets its own
 * program folder with the box settings, opens the connections and stores its rows through leggInn
 * before it calls the report code. One test calls TellRute and LesRute directly and expects them
 * to agree. The other runs Rutetotaler with callbacks that log each text, return prepared answers
 * and record which rings reach a report.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "platform/db/Recordset.h"
#include "reports/Rutetotaler.h"
#include "reports/Statistikk.h"

using namespace tj;

namespace {

// Box 1 from 58°50'00'' to 59°00'00'' and 010°00'00'' to 010°30'00''; box 2 a small one
// further north; boxes 3 and 4 not set (box 3 lacks one bound).
QStringList ruteinnstillinger()
{
    // Keys and values alternate. Box 3 repeats three bounds of box 1 and leaves out LengdeTil, so
    // a point inside box 1 also meets every bound that box 3 does have.
    return {settings::ruteKey(1, "BreddeFra"), "585000",  settings::ruteKey(1, "BreddeTil"), "590000",
            settings::ruteKey(1, "LengdeFra"), "0100000", settings::ruteKey(1, "LengdeTil"), "0103000",
            settings::ruteKey(2, "BreddeFra"), "600000",  settings::ruteKey(2, "BreddeTil"), "601000",
            settings::ruteKey(2, "LengdeFra"), "0050000", settings::ruteKey(2, "LengdeTil"), "0051000",
            settings::ruteKey(3, "BreddeFra"), "585000",  settings::ruteKey(3, "BreddeTil"), "590000",
            settings::ruteKey(3, "LengdeFra"), "0100000"};
}

// The default date lies in 2024, the year both tests ask for; only the test of another year needs
// to pass its own.
void leggInn(const QString &ring, const QString &metall, const QString &koordinater, const QString &dato = "2024-05-01")
{
    test::leggInnRingingData({{QStringLiteral("EUScheme"), QStringLiteral("ZAN")},
                              {QStringLiteral("EUIdentnum"), ring},
                              {QStringLiteral("EUMetalRi"), metall},
                              {QStringLiteral("EUSpeciesP"), QStringLiteral("04500")},
                              {QStringLiteral("EUDate"), dato},
                              {QStringLiteral("EUCoordinates"), koordinater}});
}

}  // namespace

class TestRutetotaler : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row, so a language set elsewhere in the global never
    // carries over.
    void init() { Spraak = QStringLiteral("NOR"); }

    // Whether one stored row counts in box 1 (or in box 3, which is not set).
    void aRowCountsInsideItsBox_data()
    {
        QTest::addColumn<QString>("metall");
        QTest::addColumn<QString>("koordinater");
        QTest::addColumn<QString>("dato");
        QTest::addColumn<int>("boks");
        QTest::addColumn<int>("antall");
        QTest::newRow("inside") << "0"
                                << "+585500+0101500"
                                << "2024-05-01" << 1 << 1;
        // Both coordinates equal the lower bounds, 585000 and 0100000, and the row still counts:
        // the bounds are inclusive.
        QTest::newRow("on the lower bounds") << "1"
                                             << "+585000+0100000"
                                             << "2024-05-01" << 1 << 1;
        QTest::newRow("on the upper bounds") << "0"
                                             << "+590000+0103000"
                                             << "2024-05-01" << 1 << 1;
        // Only the latitude is over, 590001 against 590000; the longitude stays on its bound, so
        // the latitude alone must shut the row out.
        QTest::newRow("one second outside") << "0"
                                            << "+590001+0103000"
                                            << "2024-05-01" << 1 << 0;
        // The signs play no part: the digits 585500 and 0101500 are what is held against the
        // bounds.
        QTest::newRow("south and west, same digits") << "0"
                                                     << "-585500-0101500"
                                                     << "2024-05-01" << 1 << 1;
        // Same point and date as "inside"; only the metal code differs, so the zero comes from the
        // 4.
        QTest::newRow("an encounter inside") << "4"
                                             << "+585500+0101500"
                                             << "2024-05-01" << 1 << 0;
        QTest::newRow("another year") << "0"
                                      << "+585500+0101500"
                                      << "2023-05-01" << 1 << 0;
        QTest::newRow("a box not set") << "0"
                                       << "+585500+0101500"
                                       << "2024-05-01" << 3 << 0;
    }
    void aRowCountsInsideItsBox()
    {
        QFETCH(QString, metall);
        QFETCH(QString, koordinater);
        QFETCH(QString, dato);
        QFETCH(int, boks);
        QFETCH(int, antall);
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f(ruteinnstillinger());
        f.openConnections();
        leggInn(QStringLiteral("JA....0001"), metall, koordinater, dato);
        const Koordinatrute r = Koordinatruter().at(boks - 1);
        // Holds for the boxes used here, 1 and 3. Box 2 is set as well, so a data row for it would
        // need another condition.
        QCOMPARE(r.satt, boks == 1);
        QCOMPARE(TellRute(2024, r), qlonglong(antall));
        db::Recordset rs;
        // The recordset must tell the same story as the count: at its end from the start when
        // antall is 0, otherwise with a row to read.
        LesRute(2024, r, rs);
        QCOMPARE(rs.eof(), antall == 0);
    }

    // The counts, the question, then each box with ringings in turn; "Quit?" after each of the
    // first three, also after a box without ringings.
    void theBoxesAreShownInTurn_data()
    {
        QTest::addColumn<int>("visSvar");
        QTest::addColumn<QList<int>>("avsluttSvar");
        QTest::addColumn<QStringList>("vist");
        QTest::addColumn<QStringList>("rapporter");
        const QString tall = QString::fromUtf8("Ringing numbers:\nKvalholm:2\nTornøy: 0\nBrattholm: 0\nLeiskjær: 0");
        const QString sporsmal = QString::fromUtf8(
            "Do you want to see the species distribution (Kvalholm, Tornøy, Brattholm and Leiskjær)?");
        QTest::newRow("no reports") << int(msg::vbNo) << QList<int>{} << QStringList{tall, sporsmal} << QStringList{};
        QTest::newRow("quit after box 1")
            << int(msg::vbYes) << QList<int>{msg::vbYes} << QStringList{tall, sporsmal, "Kvalholm", "Quit?"}
            << QStringList{"JA....0001 JA....0002"};
        // Four boxes give three "Quit?", none after the last. Only Kvalholm is named, since the
        // other boxes have no ringings.
        QTest::newRow("all boxes") << int(msg::vbYes) << QList<int>{msg::vbNo, msg::vbNo, msg::vbNo}
                                   << QStringList{tall, sporsmal, "Kvalholm", "Quit?", "Quit?", "Quit?"}
                                   << QStringList{"JA....0001 JA....0002"};
    }
    void theBoxesAreShownInTurn()
    {
        QFETCH(int, visSvar);
        QFETCH(QList<int>, avsluttSvar);
        QFETCH(QStringList, vist);
        QFETCH(QStringList, rapporter);
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f(ruteinnstillinger());
        f.openConnections();
        leggInn(QStringLiteral("JA....0001"), QStringLiteral("0"), QStringLiteral("+585500+0101500"));
        leggInn(QStringLiteral("JA....0002"), QStringLiteral("0"), QStringLiteral("+585900+0102900"));
        // Lies inside box 2 (600500 is between 600000 and 601000, 0050500 between 0050000 and
        // 0051000), but its code 4 keeps Tornøy at 0.
        leggInn(QStringLiteral("JA....0003"), QStringLiteral("4"), QStringLiteral("+600500+0050500"));
        QStringList sett;
        QStringList viste;
        Rutehjelp h;
        h.spor = [&](const QString &tekst, int knapper) -> int {
            sett << tekst;
            if (tekst.startsWith(QLatin1String("Do you want")))
                return visSvar;
            // takeFirst must not run on an empty list. Answering No instead lets a surplus "Quit?"
            // show up as an extra text in the comparison with vist.
            if (tekst == QLatin1String("Quit?"))
                return avsluttSvar.isEmpty() ? int(msg::vbNo) : avsluttSvar.takeFirst();
            Q_UNUSED(knapper);
            return msg::vbOK;
        };
        h.visAldersfordeling = [&](const Utvalg &u) {
            // The selection's SQL ends inside an open parenthesis, so the tail has to close it
            // before the ordering. Sorting by ID keeps the joined ring string the same from run to
            // run.
            const Sporring q = u.sporring(QStringLiteral("*"), QStringLiteral(") order by ID"));
            db::Recordset rs(cnRingdata, q.sql, q.verdier);
            QStringList ringer;
            for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
                ringer << rs.text(QStringLiteral("EUIdentnum"));
            viste << ringer.join(QLatin1Char(' '));
        };
        Rutetotaler(2024, h);
        // The lists are read straight after the call, so every callback must have run before
        // Rutetotaler returns.
        QCOMPARE(sett, vist);
        QCOMPARE(viste, rapporter);
    }
};

TJ_TEST(TestRutetotaler)
#include "tst_rutetotaler.moc"
