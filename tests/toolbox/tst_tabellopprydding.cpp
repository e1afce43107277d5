/*
 * Runs the numbered clean-up tasks against a database backend and checks both the rows they leave
 * and the lines they log. A test fills the tables through rad, lager or plain SQL, then calls
 * Oppryddingsoppgave for one task, KjorOpprydding for a list of them, or clicks the form, and
 * compares query results and log text with exact expected strings. Insertion order matters in the
 * duplicate tests, since the row with the lowest ID is the one expected to survive. The
 * connections are shared globals, so a test checks the backend and creates its Vindusoppsett
 * before the first insert.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "places/Geodesi.h"
#include "platform/db/Connection.h"
#include "platform/db/Strom.h"
#include "platform/ui/Forms.h"
#include "toolbox/Tabellopprydding.h"
#include "toolbox/frm_TabellOppdatering.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;

namespace {

// Flattens a result to one string per row, the columns joined by a blank, so a whole table can be
// compared with a string list.
QStringList rader(const db::Connection &cn, const QString &sql)
{
    QStringList v;
    db::Strom s(cn, sql);
    while (s.next()) {
        QStringList r;
        // The loop stops at the first invalid value, so no column count is needed. A null column
        // does not stop it: it adds an empty string, which is why three columns holding null, 7
        // and null read as " 7 ".
        for (int i = 0; s.value(i).isValid(); ++i)
            r << s.text(i);
        v << r.join(u' ');
    }
    return v;
}

// Inserts one record and returns its ID. The defaults make an unreported ZAN record (NOReported X)
// without coordinates, time or condition; a test passes those in mer when its task depends on
// them.
qint64 rad(const QString &ring, const QString &metall, const QString &art, const QString &dato,
           const QVariantMap &mer = {})
{
    QVariantMap m{{"EUScheme", "ZAN"}, {"EUIdentnum", ring}, {"EUMetalRi", metall},
                  {"EUSpeciesP", art}, {"EUDate", dato},     {"NOReported", "X"}};
    // Inserting a map replaces the values of keys already present, so mer wins over the defaults
    // and over the arguments as well. One test uses this to swap the date for a null.
    m.insert(mer);
    return tj::test::leggInnRingingData(m);
}

// Adds one ring to the stock table. Nothing here prevents equal rows, and the duplicate tests rely
// on that.
void lager(const QString &inst, const QString &nr, const QString &serie = "1")
{
    cnRingdata.Execute("Insert into rings (NoInst, NoSerie, NoNumber) values (?, ?, ?)", {inst, serie, nr});
}

// The log's lines without their time stamps.
QStringList logg()
{
    QStringList l;
    // Skipping empty parts drops the piece after the last line break. The cut below is a fixed 21
    // characters, so a time stamp of another width would shift every expected line.
    for (const QString &linje : tj::test::loggtekst().split("\r\n", Qt::SkipEmptyParts))
        l << linje.mid(21);
    return l;
}

// KjorOpprydding writes these two lines around a run. Tests that call Oppryddingsoppgave directly
// expect neither, and a cancelled or failed run ends without the second.
const QString start = "Tabellopprydding startet", slutt = "Tabellopprydding avsluttet";

}  // namespace

class TestTabellopprydding : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, also when a check failed midway,
    // so no form stays loaded into the next test.
    void cleanup() { ui::Forms::unloadAll(); }

    // Series 3, 1 and 2 of the same ZAN number count as one ring: the series is not compared, and
    // the row inserted first stays even though its series is the highest. Two rows are deleted,
    // and the log carries one line for each of them.
    void stockDuplicates()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        for (const QString &s : {"3", "1", "2"})
            lager("ZAN", "JA...00001", s);
        // The same number under another institution is a different ring and must survive.
        lager("ZUK", "JA...00001");
        lager("ZAN", "JA...00002");
        QVERIFY(KjorOpprydding({1}));
        QCOMPARE(rader(cnRingdata, "Select NoInst, NoSerie, NoNumber from rings order by ID"),
                 (QStringList{"ZAN 3 JA...00001", "ZUK 1 JA...00001", "ZAN 1 JA...00002"}));
        const QString linje = "Dobbeltregistrering (i ringbeholdning) av ZAN JA...00001 - fjernet fra tabellen rings";
        QCOMPARE(logg(), (QStringList{start, linje, linje, "Sjekket for duplikater i ringbeholdningen", slutt}));
    }

    // Each data row describes the second record only; the first is fixed in the test as metal code
    // 2, species 11980 and 2006-05-01. The column igjen is the number of records expected to
    // remain.
    void ringingDuplicates_data()
    {
        QTest::addColumn<QString>("metall2");
        QTest::addColumn<QString>("art2");
        QTest::addColumn<QString>("dato2");
        QTest::addColumn<int>("igjen");
        QTest::addColumn<QStringList>("linjer");
        // 11980 and 11981 share their first four digits and pass as the same species, so the
        // second record goes. 10990 in the next row differs within those digits, which gives a
        // warning and no deletion.
        QTest::newRow("fifth digit differs")
            << "2"
            << "11981"
            << "2006-05-01" << 1 << QStringList{"Dobbeltregistrering av merkingen ZAN JA...00001 fjernet"};
        QTest::newRow("species differ") << "2"
                                        << "10990"
                                        << "2006-05-01" << 2
                                        << QStringList{"Ulike arter registrert for merking (ZAN JA...00001 Gråtrost "
                                                       "Rødstrupe 01.05.2006). Må rettes opp!"};
        QTest::newRow("dates differ") << "2"
                                      << "11980"
                                      << "2006-05-02" << 2
                                      << QStringList{"Ulike datoer registrert for merking (ZAN JA...00001 Gråtrost "
                                                     "01.05.2006 02.05.2006). Må rettes opp!"};
        // A record with metal code 1 is not grouped with one of code 2, so an otherwise equal pair
        // gives neither a deletion nor a warning.
        QTest::newRow("other code: no group") << "1"
                                              << "11980"
                                              << "2006-05-01" << 2 << QStringList{};
    }
    void ringingDuplicates()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, metall2);
        QFETCH(QString, art2);
        QFETCH(QString, dato2);
        QFETCH(int, igjen);
        QFETCH(QStringList, linjer);
        tj::test::Vindusoppsett o;
        const qint64 forst = rad("JA...00001", "2", "11980", "2006-05-01");
        rad("JA...00001", metall2, art2, dato2);
        // The task is run on its own, so the log holds just its findings and its closing line.
        QVERIFY(Oppryddingsoppgave(2));
        const QStringList ider = rader(cnRingdata, "Select ID from RingingData order by ID");
        QCOMPARE(ider.size(), igjen);
        // Holds in every data row: whether one or two records remain, the first inserted is among
        // them.
        QCOMPARE(ider.first(), QString::number(forst));
        QCOMPARE(logg(), linjer + QStringList{"Sjekket for duplikater av ringmerkede fugler"});
    }

    // At the centre the count is asked: 2 of 5 treats two; cancel ends the run there.
    void centreChoosesHowMany()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o({}, {}, Profil::Sentralen);
        // Five rings with two identical records each make 10 rows and 5 groups of duplicates.
        for (int i = 1; i <= 5; ++i)
            for (int k = 0; k < 2; ++k)
                rad(QString("JA...0000%1").arg(i), "2", "11980", "2006-05-01");
        int spurt = 0;
        Oppryddingshjelp h;
        // The callback is handed the number of groups found and returns how many to treat. Any
        // count but 5 gets nullopt, the cancel answer, so a wrong count cannot pass unnoticed.
        h.antallSomRettes = [&](int n) {
            ++spurt;
            return n == 5 ? std::optional<int>(2) : std::nullopt;
        };
        QVERIFY(KjorOpprydding({2}, h));
        QCOMPARE(spurt, 1);
        // Two treated groups lose one record each: 10 - 2 = 8.
        QCOMPARE(rader(cnRingdata, "Select count(*) from RingingData"), QStringList{"8"});

        // Three pairs are still left from the first run, so the question comes up again and can be
        // cancelled.
        h.antallSomRettes = [](int) { return std::nullopt; };
        const Utfall u = KjorOpprydding({2, 7}, h);
        QVERIFY(u.erAvbrutt());
        QCOMPARE(rader(cnRingdata, "Select count(*) from RingingData"), QStringList{"8"});
        // The start line being last shows that the cancelled task logged nothing and that no end
        // line followed. The status still being X shows that task 7 was not reached.
        QCOMPARE(logg().last(), start);
        QCOMPARE(tj::test::rapporteringsstatus().first(), QStringLiteral("X"));
    }

    void encounterTwins()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        // Place, time and condition shared by the records below, so that each group differs just
        // in the field under test.
        const QVariantMap her{{"EUCoordinates", "+590000+0100000"}, {"EUTime", "1200"}, {"EUCondition", "8"}};
        // Different species: one line, both stay.
        rad("JA...00001", "4", "11980", "2007-05-01", her);
        // With differing species the task cannot tell which record is right, so it deletes nothing
        // and logs one line for the pair.
        rad("JA...00001", "4", "10990", "2007-05-01", her);
        // Three of one species: the first stays.
        const qint64 a = rad("JA...00002", "4", "11980", "2007-05-01", her);
        rad("JA...00002", "4", "11980", "2007-05-01", her);
        rad("JA...00002", "4", "11980", "2007-05-01", her);
        // A control and a recovery of the same ring, place, time and species are twins.
        QVariantMap funnet = her;
        // Only the condition changes, from 8 to 1; it must not keep two records apart.
        funnet["EUCondition"] = "1";
        const qint64 b = rad("JA...00003", "5", "11980", "2007-05-01", her);
        rad("JA...00003", "5", "11980", "2007-05-01", funnet);
        // Metal code 4 against 5 does not split the group either, so this ring has three twins and
        // two of them go.
        rad("JA...00003", "4", "11980", "2007-05-01", funnet);
        // Another time: no twin.
        QVariantMap senere = her;
        senere["EUTime"] = "1300";
        rad("JA...00002", "4", "11980", "2007-05-01", senere);
        QVERIFY(Oppryddingsoppgave(3));
        // Ring 00002 starts with four records: three at 1200, of which one stays, and the one at
        // 1300, which makes 2. Ring 00003 goes from three to 1.
        QCOMPARE(rader(cnRingdata, "Select EUIdentnum, count(*) from RingingData group by EUIdentnum order by "
                                   "EUIdentnum"),
                 (QStringList{"JA...00001 2", "JA...00002 2", "JA...00003 1"}));
        // The counts alone would not show which records survived; finding both a and b proves that
        // the first of each group did.
        QCOMPARE(rader(cnRingdata, "Select count(*) from RingingData where ID = " + QString::number(a) +
                                       " or ID = " + QString::number(b)),
                 QStringList{"2"});
        QCOMPARE(logg(),
                 (QStringList{"Ulike arter registrert for gjenfunn på samme lokalitet og dato. Ingen fjernet. (ZAN "
                              "JA...00001)",
                              "Dobbeltregistrering av kontroll/gjenfunn fjernet(ZAN JA...00002)",
                              "Dobbeltregistrering av kontroll/gjenfunn fjernet(ZAN JA...00002)",
                              "Dobbeltregistrering av kontroll/gjenfunn fjernet(ZAN JA...00003)",
                              "Dobbeltregistrering av kontroll/gjenfunn fjernet(ZAN JA...00003)",
                              "Sjekket for duplikater av kontroller og gjenfunn"}));
    }

    // A stock row goes when its institution and number match the scheme and number of a ringing
    // record. The ZUK row has the number but not the scheme.
    void usedStockRingsLeave()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        rad("JA...00001", "2", "11980", "2006-05-01");
        // Metal code 4 is an encounter, not a ringing, so it does not take ring 00002 out of the
        // stock.
        rad("JA...00002", "4", "11980", "2006-05-01", {{"EUCondition", "8"}});
        lager("ZAN", "JA...00001");
        lager("ZUK", "JA...00001");
        lager("ZAN", "JA...00002");
        QVERIFY(Oppryddingsoppgave(4));
        QCOMPARE(rader(cnRingdata, "Select NoInst, NoNumber from rings order by ID"),
                 (QStringList{"ZUK JA...00001", "ZAN JA...00002"}));
        // The log writes the ring number without its filler dots, JA00001 for JA...00001, unlike
        // the lines of the duplicate tasks.
        QCOMPARE(logg(), (QStringList{"ZAN JA00001 fjernet fra ringbeholdningen (allerede registrert som merket).",
                                      "Sjekket for ringer i ringbeholdningen som allerede er registrert som merket."}));
    }

    // A ring ringed twice and held twice in the stock: both stock rows go, one line for them;
    // the lines stay in ring order whatever the rows' keys.
    void usedStockRingsHeldTwice()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        rad("JA...00001", "2", "11980", "2006-05-01");
        rad("JA...00001", "1", "11980", "2006-05-02");
        rad("JA...00002", "2", "11980", "2006-05-01");
        // Ring 00002 goes into the stock before 00001, yet the log must name 00001 first. That
        // separates ring order from key order.
        lager("ZAN", "JA...00002");
        lager("ZAN", "JA...00001");
        lager("ZAN", "JA...00003");
        // A second stock row for the same ring under another series. Both rows must go, but they
        // share one log line.
        lager("ZAN", "JA...00001", "2");
        QVERIFY(Oppryddingsoppgave(4));
        QCOMPARE(rader(cnRingdata, "Select NoInst, NoNumber from rings order by ID"), QStringList{"ZAN JA...00003"});
        QCOMPARE(logg(), (QStringList{"ZAN JA00001 fjernet fra ringbeholdningen (allerede registrert som merket).",
                                      "ZAN JA00002 fjernet fra ringbeholdningen (allerede registrert som merket).",
                                      "Sjekket for ringer i ringbeholdningen som allerede er registrert som merket."}));
    }

    // Task 5 fills in a missing accuracy from the coordinates: a latitude ending in 00 gives 1,
    // one ending in 30 gives 0. Null and an empty string both count as missing.
    void localityAccuracy()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        // The check below reads the whole table, so rows already present would break the expected
        // list.
        cnLocalities.Execute("Delete from localities");
        // The typed but valueless QVariant is bound as SQL null, which is distinct from the empty
        // string of the second row. The third row has the same coordinates as the second, so its 2
        // can only survive because a value already set is left alone.
        for (const auto &[navn, koord, n] : QList<std::tuple<QString, QString, QVariant>>{
                 {"HEL", "+590000+0100000", QVariant(QMetaType::fromType<QString>())},
                 {"HALV", "+590030+0100000", ""},
                 {"KJENT", "+590030+0100000", "2"}})
            cnLocalities.Execute("Insert into localities (NOPlace, EUCoordinates, EUAccCordinates) values (?, ?, ?)",
                                 {navn, koord, n});
        QVERIFY(Oppryddingsoppgave(5));
        QCOMPARE(rader(cnLocalities, "Select NOPlace, EUAccCordinates from localities order by ID"),
                 (QStringList{"HEL 1", "HALV 0", "KJENT 2"}));
        QCOMPARE(logg(), (QStringList{"Lokaliteten HEL manglet stedsnøyaktighet og er oppdatert med 1",
                                      "Lokaliteten HALV manglet stedsnøyaktighet og er oppdatert med 0",
                                      "Lokalitetsregistreringene sjekket for feil."}));
    }

    // Task 6 computes days, distance and direction for encounters from the ringing of the same
    // ring. Ringing records are read but not written, which the distance -1 makes visible.
    void encounterFigures()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        const QVariantMap merket{{"EUCoordinates", "+590000+0100000"}, {"EUDistance", "-1"}};
        rad("JA...00001", "2", "11980", "2006-05-01", merket);
        // 2006-05-01 to 2007-05-01 is 365 days. The status R is set here to show that the update
        // does not alter it.
        const qint64 e = rad("JA...00001", "4", "11980", "2007-05-01",
                             {{"EUCoordinates", "+600000+0110000"}, {"EUCondition", "8"}, {"NOReported", "R"}});
        // No ringing exists for this ring, so there is nothing to measure from: the distance 7
        // stays and no line is logged.
        const qint64 uten =
            rad("JA...00009", "4", "11980", "2007-05-01", {{"EUCoordinates", "+600000+0110000"}, {"EUDistance", "7"}});
        rad("JA...00002", "2", "11980", "2006-05-01", merket);
        // The latitude contains the letter O in place of a zero. The coordinates cannot be read as
        // numbers, so the record is left as it is and named in the log.
        const qint64 ulest = rad("JA...00002", "4", "11980", "2007-05-01", {{"EUCoordinates", "+6O0000+0110000"}});
        QVERIFY(Oppryddingsoppgave(6));
        // The same positions as numbers without the last two digits: +590000 becomes 5900 and
        // +0100000 becomes 1000.
        double a = 5900, b = 1000, c = 6000, d = 1100;
        const QString g = AvstaRet_Ortho(a, b, c, d);
        // The returned text carries the distance in its first five characters and the direction in
        // the next three; the record must hold exactly those parts.
        QCOMPARE(rader(cnRingdata, QString("Select EUElapsedTime, EUDistance, EUDirection, NOReported from "
                                           "RingingData where ID = %1")
                                       .arg(e)),
                 QStringList{"365 " + g.left(5) + u' ' + g.mid(5, 3) + " R"});
        QCOMPARE(rader(cnRingdata, QString("Select EUDistance from RingingData where ID = %1 or ID = %2 order by ID")
                                       .arg(uten)
                                       .arg(ulest)),
                 (QStringList{"7", ""}));
        QCOMPARE(rader(cnRingdata, "Select EUDistance from RingingData where EUMetalRi = '2'"),
                 (QStringList{"-1", "-1"}));
        QCOMPARE(logg(),
                 (QStringList{"ZAN JA00002 ikke oppdatert: datoen eller koordinatene mangler eller er "
                              "ikke tall.",
                              "Alle distanser, retninger og tider (merking-gjenfunn/kontroller) er oppdatert."}));
    }

    // Rings interleaved in key order: an encounter met before its ringing, a ring's second
    // ringing not used, a ring of another scheme, and a ring whose thousands of ringings carry
    // its encounter past the first page of the read. Lines of the rows left logged in key order.
    void encounterFiguresRingByRing()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        // p1 is where the ringing that counts took place and p2 where the ring was met. p3 marks
        // ringings that must not be used, since measuring from there would give other figures.
        const QString p1 = "+590000+0100000", p2 = "+600000+0110000", p3 = "+610000+0120000";
        const auto k = [](const QString &koord) { return QVariantMap{{"EUCoordinates", koord}}; };
        const qint64 forRinging = rad("JA...00003", "4", "11980", "2007-05-01", k(p2));
        // Inserted before the undated record of ring 00003, so its log line must come first
        // although its ring number is higher.
        rad("JA...00005", "4", "11980", "2007-05-01", k("+6O0000+0110000"));
        rad("JA...00003", "2", "11980", "2006-05-01", k(p1));
        rad("JA...00005", "2", "11980", "2006-05-01", k(p1));
        // Were this later ringing used, the first encounter would show 334 days instead of 365,
        // and a distance measured from p3.
        rad("JA...00003", "2", "11980", "2006-06-01", k(p3));
        const qint64 senere = rad("JA...00003", "4", "11980", "2008-05-01", k(p2));
        const qint64 utenRinging =
            rad("JA...00004", "4", "11980", "2007-05-01", {{"EUCoordinates", p2}, {"EUDistance", "7"}});
        // The empty date argument is replaced by a null from the map. Without a date no elapsed
        // time can be computed, so the record is logged as not updated.
        rad("JA...00003", "4", "11980", "",
            {{"EUDate", QVariant(QMetaType::fromType<QString>())}, {"EUCoordinates", p2}});
        // The number matches ring 00003, but under scheme ZUK it has no ringing. It keeps its 7
        // and gets no log line.
        const qint64 annenOrdning = rad("JA...00003", "4", "11980", "2007-05-01",
                                        {{"EUScheme", "ZUK"}, {"EUCoordinates", p2}, {"EUDistance", "7"}});
        {
            db::Transaction t(cnRingdata);
            // Just the first of the 5100 ringings is at p1, so the right figures appear only if
            // that one is still remembered when the encounter, inserted after them all, is
            // reached.
            for (int i = 0; i < 5100; ++i)
                cnRingdata.Execute("Insert into RingingData (EUScheme, EUIdentnum, EUMetalRi, EUDate, EUCoordinates) "
                                   "values ('ZAN', 'JA...00001', '2', '2006-05-01', ?)",
                                   {i == 0 ? p1 : p3});
            t.commit();
        }
        const qint64 etterSide = rad("JA...00001", "4", "11980", "2007-05-01", k(p2));
        QVERIFY(Oppryddingsoppgave(6));
        double a = 5900, b = 1000, c = 6000, d = 1100;
        const QString g = AvstaRet_Ortho(a, b, c, d);
        const QString figurer = g.left(5) + u' ' + g.mid(5, 3);
        const auto tall = [](qint64 id) {
            return rader(
                cnRingdata,
                QString("Select EUElapsedTime, EUDistance, EUDirection from RingingData where ID = %1").arg(id));
        };
        QCOMPARE(tall(forRinging), QStringList{"365 " + figurer});
        // 2006-05-01 to 2008-05-01 is 365 + 366 = 731 days, as the second year contains 29
        // February 2008.
        QCOMPARE(tall(senere), QStringList{"731 " + figurer});
        QCOMPARE(tall(etterSide), QStringList{"365 " + figurer});
        QCOMPARE(tall(utenRinging), QStringList{" 7 "});
        QCOMPARE(tall(annenOrdning), QStringList{" 7 "});
        QCOMPARE(logg(),
                 (QStringList{"ZAN JA00005 ikke oppdatert: datoen eller koordinatene mangler eller er ikke tall.",
                              "ZAN JA00003 ikke oppdatert: datoen eller koordinatene mangler eller er ikke tall.",
                              "Alle distanser, retninger og tider (merking-gjenfunn/kontroller) er oppdatert."}));
    }

    // Task 7 runs before task 8 though its box stands below; the letters are repaired.
    void reportedThenLetters()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        // Three wrong characters stand for the Norwegian letters: 0x8F for Å here, 0x9D for Ø and
        // 0x2019 for Æ in the localities below.
        rad("JA...00001", "2", "11980", "2006-05-01", {{"NOPlace", QString("H%1LEN").arg(QChar(0x8F))}});
        // A changed record, status E, must become R just like the X of the first one. Its name
        // needs no repair and must keep its lower case.
        rad("JA...00002", "2", "11980", "2006-05-01", {{"NOPlace", "Vika"}, {"NOReported", "E"}});
        cnLocalities.Execute("Delete from localities");
        cnLocalities.Execute("Insert into localities (NOPlace) values (?)", {QString("Gr%1nn").arg(QChar(0x9D))});
        cnLocalities.Execute("Insert into localities (NOPlace) values (?)", {QString("Tr%1d").arg(QChar(0x2019))});
        QVERIFY(KjorOpprydding({8, 7}));
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{"R", "R"}));
        QCOMPARE(rader(cnRingdata, "Select NOPlace from RingingData order by ID"), (QStringList{"HÅLEN", "Vika"}));
        // In the localities the repaired names also come out in capitals: the rest of the name is
        // raised along with the letter.
        QCOMPARE(rader(cnLocalities, "Select NOPlace from localities order by ID"), (QStringList{"GRØNN", "TRÆD"}));
        QCOMPARE(logg(), (QStringList{start, "Alle poster satt som rapportert.",
                                      "Byttet bokstaver (æ, ø og å) i stedsnavn i tabellene Ringingdata og "
                                      "Localities.",
                                      "Oppdatert lokalitetsnavn for Æ, Ø og Å.", slutt}));
    }

    // A refused statement undoes its task, logs none of its lines and stops the run.
    void failedTaskStopsTheRun()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        lager("ZAN", "JA...00001");
        // A genuine duplicate for task 1, so that the run has finished work to keep when task 2
        // fails.
        lager("ZAN", "JA...00001");
        rad("JA...00001", "2", "11980", "2006-05-01");
        // The place name marks the record that task 2 will try to delete, which is the later of
        // the pair; the trigger below refuses exactly that one.
        rad("JA...00001", "2", "11980", "2006-05-01", {{"NOPlace", "STOPP"}});
        // PostgreSQL needs a separate trigger function, while SQLite takes the condition and the
        // abort in the trigger itself. RETURN OLD matters in the first: a null from a BEFORE
        // DELETE trigger would silently skip the other deletions.
        if (cnRingdata.isServer()) {
            cnRingdata.Execute("CREATE FUNCTION tst_nekt() RETURNS trigger AS $$ BEGIN IF OLD.noplace = 'STOPP' THEN "
                               "RAISE EXCEPTION 'nektet'; END IF; RETURN OLD; END $$ LANGUAGE plpgsql");
            cnRingdata.Execute("CREATE TRIGGER tst_nekt BEFORE DELETE ON ringingdata FOR EACH ROW EXECUTE FUNCTION "
                               "tst_nekt()");
        } else {
            cnRingdata.Execute("CREATE TRIGGER tst_nekt BEFORE DELETE ON RingingData WHEN OLD.NOPlace = 'STOPP' "
                               "BEGIN SELECT RAISE(ABORT, 'nektet'); END");
        }
        const Utfall u = KjorOpprydding({1, 2, 7});
        QVERIFY(u.erFeil());
        QVERIFY(!u.tekst.isEmpty());
        // Task 1 stays done, with one of two stock rows left, while both records of task 2 are
        // still there. Each task thus stands or falls by itself.
        QCOMPARE(rader(cnRingdata, "Select count(*) from rings"), QStringList{"1"});
        QCOMPARE(rader(cnRingdata, "Select count(*) from RingingData"), QStringList{"2"});
        // Task 7 would have set both to R.
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{"X", "X"}));
        QCOMPARE(logg(), (QStringList{start,
                                      "Dobbeltregistrering (i ringbeholdning) av ZAN JA...00001 - fjernet fra tabellen "
                                      "rings",
                                      "Sjekket for duplikater i ringbeholdningen"}));
    }

    void windowRunsTheTicked()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        rad("JA...00001", "2", "11980", "2006-05-01", {{"EUCoordinates", "+590000+0100000"}});
        rad("JA...00001", "4", "11980", "2007-05-01", {{"EUCoordinates", "+600000+0110000"}});
        Dialogs d;
        auto w = tj::test::lastetVindu<frm_TabellOppdatering>();
        QVERIFY(!w->Combo1->isVisible());
        // Expected messages are registered before the click, because mouseClick handles the event,
        // and so the whole message, before it returns.
        d.expect("Du har ikke valgt noen oppgaver.");
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        // With nothing ticked not even the start line is written.
        QVERIFY(tj::test::loggtekst().isEmpty());
        w->Check7->setChecked(true);
        w->Check6->setChecked(true);
        // Answering No declines the offer to look at the log.
        d.expect("Oppdateringen er ferdig! Alle endringer og oppdagede feil er skrevet til loggfila (Loggfil.txt). "
                 "Vil du se hva som er gjort nå?",
                 msg::vbNo);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        // One effect from each ticked task: the statuses come from task 7, the 365 days from task
        // 6.
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{"R", "R"}));
        QCOMPARE(cnRingdata.Scalar("Select EUElapsedTime from RingingData where EUMetalRi = '4'").toString(),
                 QStringLiteral("365"));
        // After the run the form is ready for another: the ticks remain, and the button is enabled
        // with its usual caption.
        QVERIFY(w->Check7->isChecked());
        QVERIFY(w->Command2->isEnabled());
        QCOMPARE(w->Command2->text(), QStringLiteral("&Start sjekk"));
        // Nothing pending means that both expected messages were really shown.
        QCOMPARE(d.pending(), 0);
    }
};

// The class has Q_OBJECT in a source file, so the moc output must be included after it.
TJ_TEST(TestTabellopprydding)
#include "tst_tabellopprydding.moc"
