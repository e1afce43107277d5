/*
 * Saves ringing records through the writer and checks what comes out: the row in RingingData, the
 * ring stock, the log and the messages. A test builds a Registrering for the bird and a Lagring
 * for the kind of save, passes both to lagreSomSkjemaet or straight to LagreRegistrering, and
 * reads the columns back with felt. Dialogs stands in for the message boxes, so an answer has to
 * be queued before the save that asks for it. The tests share the connection cnRingdata and the
 * counter PostIDTeller, which is set to zero before each run. The validator test at the end asks
 * for no backend and compares the lines of Registreringsfeil alone.
 */
#include <QWidget>

#include "../rings/Ringtest.h"
#include "Fixture.h"
#include "Registreringstest.h"
#include "Skrivelaas.h"
#include "TestMain.h"

#include "common/DatoTid.h"
#include "common/Feilliste.h"
#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "entry/Datofelt.h"
#include "entry/Registrering.h"
#include "places/Lokalitet.h"

#include <QFile>

using namespace tj;
using tj::test::Dialogs;
using tj::test::felt;
using tj::test::lagreSomSkjemaet;
using tj::test::loggen;

namespace {

// Lista lies southwest of Oslo, which the distance and direction tests depend on. The position is
// latitude then longitude as sign, degrees, minutes and seconds, so +580600 is 58°06' north. Both
// constants are built before main runs, so Lokalitetslinje has to work without an application
// object.
const QString Lista = Lokalitetslinje(
    {0, QStringLiteral("Lista fyr"), QStringLiteral("+580600+0063400"), QStringLiteral("0"), QStringLiteral("NOVA")});
const QString Oslo = Lokalitetslinje(
    {0, QStringLiteral("Oslo"), QStringLiteral("+595500+0104500"), QStringLiteral("0"), QStringLiteral("NOOS")});

// The columns compared in newRingingStoresEveryColumnAndTakesTheRing, such as species 14640, sex F
// and age 3, come from enMerking. A change of its values has to be followed there.
Registrering merking(const QString &ring = QStringLiteral("7654321")) { return tj::test::enMerking(ring); }

// Starts from merking so that the control carries the same ring, 7654321, and the writer can pair
// it with that ringing.
Registrering kontroll(const QString &dato, const QString &sted)
{
    Registrering r = merking();
    // The validator cases below refuse this value for a new ringing and accept it for a control.
    r.metall = QStringLiteral("4");
    r.dato = dato;
    r.lokalitet = sted;
    r.ringmerker = QStringLiteral("2002");
    return r;
}

// The id is passed for an edit alone; a new row goes in with -1.
Lagring lagring(Lagringsart art, qint64 id = -1)
{
    Lagring l;
    l.art = art;
    l.id = id;
    l.gruppekode = QStringLiteral("9001");
    // A set clock makes the record key predictable: with group 9001 and the counter at 0 the key
    // is R20240601074512-9001-0.
    l.naa = QDateTime(QDate(2024, 6, 1), QTime(7, 45, 12));
    return l;
}

// A table name cannot be bound as a parameter, so it is joined into the statement. Pass literals,
// as the callers here do.
qint64 antall(const QString &tabell)
{
    return cnRingdata.Scalar(QStringLiteral("Select count(*) from ") + tabell).toLongLong();
}

}  // namespace

// Lets a whole Registrering travel in a QVariant, which the data table of the validator test
// needs. The macro has to stand outside every namespace and before the first use of the type in
// that table.
Q_DECLARE_METATYPE(tj::Registrering)

class TestRegistrering : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The counter is the last part
    // of the record key, and several tests compare whole keys, so a count left over from an
    // earlier test would make them fail.
    void init() { PostIDTeller = 0; }

    void newRingingStoresEveryColumnAndTakesTheRing()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654321"), QStringLiteral("7654322")});
        Dialogs d;

        const Lagringsresultat res = lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking));
        QVERIFY(res.skrevet);
        // The record set handed back with the result stands on the row just written.
        QCOMPARE(res.poster.value(QStringLiteral("ID")).toLongLong(), res.id);

        // The ring 7654321 has seven characters and is stored with leading dots up to ten. The
        // columns ending in P take the typed species, sex and age, while their C partners, the
        // centre's conclusions, stay empty. Distance, direction and elapsed time hold -1, as a
        // ringing has nothing to be measured against.
        const QList<std::pair<const char *, QString>> ventet{{"EUScheme", "ZAN"},
                                                             {"EUIdentMet", "A0"},
                                                             {"EUIdentnum", "...7654321"},
                                                             {"EUVerification", "0"},
                                                             {"EUMetalRi", "2"},
                                                             {"EUOtherMI", "ZZ"},
                                                             {"EUSpeciesP", "14640"},
                                                             {"EUSpeciesC", ""},
                                                             {"EUManipulated", "N"},
                                                             {"EUMoved", "0"},
                                                             {"EUCatchingMet", "M"},
                                                             {"EUCatchingLur", "N"},
                                                             {"EUSexP", "F"},
                                                             {"EUSexC", ""},
                                                             {"EUAgeP", "3"},
                                                             {"EUAgeC", ""},
                                                             {"EUStatus", "U"},
                                                             {"EUBroodSize", "--"},
                                                             {"EUPullusAge", "--"},
                                                             {"EUAccPullusAge", "-"},
                                                             {"EUDate", "2024-06-01"},
                                                             {"EUAccDate", "0"},
                                                             {"EUTime", "0730"},
                                                             {"EUPLaceCode", "NOVA"},
                                                             {"EUCoordinates", "+580600+0063400"},
                                                             {"EUAccCoordinates", "0"},
                                                             {"EUCondition", "8"},
                                                             {"EUCircumstances", "20"},
                                                             {"EUCircumstancesPres", "0"},
                                                             {"EUEURINGcodeIdent", "4"},
                                                             {"EUDistance", "-1"},
                                                             {"EUDirection", "-1"},
                                                             {"EUElapsedTime", "-1"},
                                                             {"EUBiometrical", "VE:17.5!"},
                                                             {"Free", "nett 3"},
                                                             {"NOPlace", "Lista fyr"},
                                                             {"NOGroup", "9001"},
                                                             {"NOLicense", "1001"},
                                                             {"NORingerFinder", "Ola Nordmann"},
                                                             {"NOInDate", "2024-06-01"},
                                                             {"NOReported", "X"},
                                                             {"NOID", "R20240601074512-9001-0"},
                                                             {"NOLastRingnumber", ""},
                                                             {"NOColorRing", ""},
                                                             {"NOCatchingsite", "-"}};
        for (const auto &[kolonne, verdi] : ventet)
            QCOMPARE(felt(res.id, QString::fromUtf8(kolonne)), verdi);
        // One row used one key, so the next key in the same second would end in -1.
        QCOMPARE(PostIDTeller, 1L);

        // The ring left the stock; the next one is still there.
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN 7654321")));
        QVERIFY(ErRingenIBeholdning(QStringLiteral("ZAN 7654322")));
        // The log names the species, although the row holds just its code, and ends with the whole
        // place line.
        QVERIFY(loggen().contains(QStringLiteral(": Ny merking innlagt (ZAN 7654321, Kjøttmeis, ") + Lista + ")"));
        QVERIFY(d.shown.isEmpty());  // a ring without encounters gives no notice
    }

    // The reader gives back the value the writer took, for a ringing and a control.
    void readerGivesTheWritersValue()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        Dialogs d;
        Registrering r = merking();
        // Fills a field that the default ringing leaves empty, so the comparison also covers the
        // colour mark.
        r.fargekode = QStringLiteral("BY(RW)");
        // The row stores the date as 2024-06-01 and does not keep the separator that was typed.
        // Text built with Datoskilletegn is what the reader is expected to give back on any
        // system.
        r.dato = Datotekst(QDate(2024, 6, 1), Datoskilletegn());
        // Just the group is set, so kind, id and clock keep the type's own defaults for the first
        // save. The control further down changes the kind alone.
        Lagring l;
        l.gruppekode = QStringLiteral("9001");
        const Lagringsresultat res = lagreSomSkjemaet(r, l);
        QVERIFY(res.skrevet);
        const std::optional<Registrering> lest = LesRegistrering(res.id);
        QVERIFY(lest);
        // Compares the whole value, so a field that is written but not read back, or the reverse,
        // shows up here if the equality covers it.
        QVERIFY(*lest == r);
        Registrering k = kontroll(Datotekst(QDate(2024, 6, 11), Datoskilletegn()), Oslo);
        l.art = Lagringsart::NyKontroll;
        d.answer(msg::vbOK);  // the figures from the ringing
        const Lagringsresultat kres = lagreSomSkjemaet(k, l);
        QVERIFY(kres.skrevet);
        QVERIFY(LesRegistrering(kres.id) == k);
        // No row has an id this far above the last one, and the reader answers with an empty
        // optional.
        QVERIFY(!LesRegistrering(kres.id + 100));
    }

    // The ringing has to be saved first, because the control's figures are worked out from the
    // stored ringing of the same ring.
    void controlGetsItsFiguresFromTheRinging()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        Dialogs d;
        QVERIFY(lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking)).skrevet);

        // Queued ahead of the save, since the notice opens while lagreSomSkjemaet is still
        // running.
        d.answer(msg::vbOK);
        const Lagringsresultat k =
            lagreSomSkjemaet(kontroll(QStringLiteral("11.06.2024"), Oslo), lagring(Lagringsart::NyKontroll));
        QVERIFY(k.skrevet);
        // From 1 June, the date of the ringing, to 11 June is 10 days.
        QCOMPARE(felt(k.id, QStringLiteral("EUElapsedTime")), QStringLiteral("10"));
        const QString avstand = felt(k.id, QStringLiteral("EUDistance"));
        const QString retning = felt(k.id, QStringLiteral("EUDirection"));
        // The distance is stored as text padded with blanks to five characters, so it is trimmed
        // before it is read as a number. The notice quotes it with the blanks.
        QCOMPARE(avstand.size(), 5);
        // A range keeps the test free of the rounding and the earth model used. Oslo lies about
        // 202 km north and 240 km east of Lista, which makes about 313 km in a direction near 50
        // degrees.
        QVERIFY2(avstand.trimmed().toInt() > 250 && avstand.trimmed().toInt() < 330, qPrintable(avstand));
        QVERIFY(retning.trimmed().toInt() > 0 && retning.trimmed().toInt() < 90);  // north-east
        QCOMPARE(d.shown.size(), 1);
        const QString melding = d.shown.first().text;
        QVERIFY2(melding.startsWith(QStringLiteral("Gjenfunnet/kontrollen ble registrert ")), qPrintable(melding));
        QVERIFY(melding.contains(QStringLiteral(" [totalt 10 dag(er)] etter merking. Avstand og retning fra "
                                                "merkeplassen var henholdsvis ") +
                                 avstand + QStringLiteral(" kilometer og ") + retning + QStringLiteral(" grader")));
        // A new control starts as not yet reported, with the same mark as a new ringing.
        QCOMPARE(felt(k.id, QStringLiteral("NOReported")), QStringLiteral("X"));
        QVERIFY(loggen().contains(QStringLiteral("Ny kontroll innlagt (ZAN 7654321, ")));
        // The record set of the result holds the ringing as well as the control, not just the row
        // that was added.
        QCOMPARE(k.poster.RecordCount(), 2);
    }

    // Null and empty text behave differently in SQL: a condition such as EUSexC = '' passes over a
    // row where the column is null.
    void newRowHoldsEmptyTextsNotNulls()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        Dialogs d;
        // A ringing without a colour mark, and a control of it: both new rows.
        const Lagringsresultat m = lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking));
        QVERIFY(m.skrevet);
        d.answer(msg::vbOK);
        const Lagringsresultat k =
            lagreSomSkjemaet(kontroll(QStringLiteral("11.06.2024"), Oslo), lagring(Lagringsart::NyKontroll));
        QVERIFY(k.skrevet);
        // The count runs over the whole table, so it covers the ringing and the control at once.
        // The column name is the failure text, which tells which of the eight went wrong.
        for (const char *kolonne : {"EUSpeciesC", "EUSexC", "EUAgeC", "NORCircum", "NoreXRingnr", "NOReference",
                                    "NOLastRingnumber", "NOColorRing"})
            QVERIFY2(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where %1 is null").arg(kolonne))
                             .toInt() == 0,
                     kolonne);
    }

    // A control at the ringing site has no direction; at a place whose position does not read,
    // neither distance nor direction is known.
    void controlWithoutFigures_data()
    {
        QTest::addColumn<QString>("sted");
        QTest::addColumn<QString>("slutt");  // the end of the notice
        // The five blanks before the 0 are one from the sentence and four that pad the distance to
        // its width.
        QTest::newRow("at the ringing site") << Lista << "henholdsvis     0 kilometer og ukjent retning";
        QTest::newRow("no position") << Lokalitetslinje({0, QStringLiteral("Ukjent sted"), QString(),
                                                         QStringLiteral("0"), QStringLiteral("NO27")})
                                     << "henholdsvis ukjent avstand og ukjent retning";
    }
    void controlWithoutFigures()
    {
        QFETCH(QString, sted);
        QFETCH(QString, slutt);
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        Dialogs d;
        QVERIFY(lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking)).skrevet);
        d.answer(msg::vbOK);
        const Lagringsresultat k =
            lagreSomSkjemaet(kontroll(QStringLiteral("11.06.2024"), sted), lagring(Lagringsart::NyKontroll));
        QVERIFY(k.skrevet);
        // Both cases store -1 for the direction, though the first has a known distance of 0. The
        // notice words that -1 as "ukjent retning".
        QCOMPARE(felt(k.id, QStringLiteral("EUDirection")), QStringLiteral("-1"));
        QCOMPARE(d.shown.size(), 1);
        const QString melding = d.shown.first().text;
        // Compares the end alone; the opening of the notice is covered by
        // controlGetsItsFiguresFromTheRinging.
        QVERIFY2(melding.endsWith(slutt), qPrintable(melding));
    }

    void saveWaitsForAnotherClientsLock()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654321")});
        Dialogs d;  // the standard error message would fail the test
        // Another program writes to the records and holds the lock for a second.
        tj::test::Skrivelaas laas(cnRingdata, QStringLiteral("RingingData"),
                                  QStringLiteral("Update RingingData set Free = Free where ID = -1"), 1000);
        const Lagringsresultat res = lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking));
        // Looked at before the result of the save: if the other client never got its lock, a
        // successful save would prove nothing about waiting.
        QCOMPARE(laas.feil(), QString());
        QVERIFY(res.skrevet);
        QCOMPARE(felt(res.id, QStringLiteral("EUIdentnum")), QStringLiteral("...7654321"));
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN 7654321")));
    }

    void ringingSavedAfterItsEncountersUpdatesThem()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        Dialogs d;
        // Without a ringing the encounter keeps "-1" and nothing is shown.
        Registrering funn = kontroll(QStringLiteral("03.06.2024"), Lista);
        funn.forhold = QStringLiteral("1");
        const Lagringsresultat g = lagreSomSkjemaet(funn, lagring(Lagringsart::NyttGjenfunn));
        QVERIFY(g.skrevet);
        QCOMPARE(felt(g.id, QStringLiteral("EUDistance")), QStringLiteral("-1"));
        QVERIFY(d.shown.isEmpty());
        QVERIFY(loggen().contains(QStringLiteral("Nytt gjenfunn innlagt (ZAN 7654321, ")));

        // Names the text as well as letting the box be answered; pending at the end shows whether
        // it came up.
        d.expect(QStringLiteral("Alle kontroller/gjenfunn er oppdatert i henhold til innlagte merkedata"));
        // This save has to go back and rewrite the figures of a row that was stored before it.
        QVERIFY(lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking)).skrevet);
        // From 1 June to 3 June. The row was saved with -1 in its figures, so a 2 here can come
        // from the later save alone.
        QCOMPARE(felt(g.id, QStringLiteral("EUElapsedTime")), QStringLiteral("2"));
        QCOMPARE(felt(g.id, QStringLiteral("EUDistance")).trimmed(), QStringLiteral("0"));
        QCOMPARE(felt(g.id, QStringLiteral("EUDirection")), QStringLiteral("-1"));  // the same place
        QCOMPARE(d.pending(), 0);
    }

    // lagret is the reporting mark before the edit, svar the answer given and ventet the mark
    // afterwards. R and E bring a question: yes ends in E and no ends in R, so a no takes a
    // changed row back to reported. X and empty text bring no question and end in X, which leaves
    // their svar of 0 unused.
    void editKeepsKeyConclusionsAndAsksAboutReporting_data()
    {
        QTest::addColumn<QString>("lagret");
        QTest::addColumn<int>("svar");
        QTest::addColumn<QString>("ventet");
        QTest::newRow("reported, yes") << "R" << int(msg::vbYes) << "E";
        QTest::newRow("reported, no") << "R" << int(msg::vbNo) << "R";
        QTest::newRow("changed, yes") << "E" << int(msg::vbYes) << "E";
        QTest::newRow("changed, no") << "E" << int(msg::vbNo) << "R";
        QTest::newRow("new") << "X" << 0 << "X";
        QTest::newRow("empty") << "" << 0 << "X";
    }
    void editKeepsKeyConclusionsAndAsksAboutReporting()
    {
        QFETCH(QString, lagret);
        QFETCH(int, svar);
        QFETCH(QString, ventet);
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        Dialogs d;
        const qint64 id = lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking)).id;
        // Kept from before the edit, to show that the edit does not build a new key although the
        // counter has moved on.
        const QString noid = felt(id, QStringLiteral("NOID"));
        // Writes values that a save does not fill. The species 14620 and the age 5 differ from the
        // ringing's own 14640 and 3, so an edit that copied the typed codes into the conclusions
        // would be noticed.
        cnRingdata.Execute(
            QStringLiteral("Update RingingData set NOReported = ?, EUSpeciesC = '14620', EUSexC = 'M', "
                           "EUAgeC = '5', EUVerification = '1', NOReference = '2024-00007' where ID = ?"),
            {lagret, id});
        // The two marks have questions of different wording. For the other marks nothing is
        // queued, and a box that opened anyway would fail the test.
        if (lagret == QLatin1String("R"))
            d.expect(QStringLiteral("Merkingen er tidligere rapportert. Skal endringen rapporteres til sentralen?"),
                     svar);
        else if (lagret == QLatin1String("E"))
            d.expect(QStringLiteral("Merkingen er tidligere rapportert og var allerede merket som 'Endret'. Skal "
                                    "endringene fortsatt rapporteres til sentralen?"),
                     svar);

        Registrering r = merking();
        r.kjonn = QStringLiteral("M");
        QVERIFY(lagreSomSkjemaet(r, lagring(Lagringsart::Endring, id)).skrevet);
        QCOMPARE(d.pending(), 0);
        // The edit rewrites its row and adds none.
        QCOMPARE(antall(QStringLiteral("RingingData")), 1);
        QCOMPARE(felt(id, QStringLiteral("NOReported")), ventet);
        QCOMPARE(felt(id, QStringLiteral("EUSexP")), QStringLiteral("M"));
        // The centre's conclusions, the key and the case reference stay.
        QCOMPARE(felt(id, QStringLiteral("EUSpeciesC")), QStringLiteral("14620"));
        QCOMPARE(felt(id, QStringLiteral("EUSexC")), QStringLiteral("M"));
        QCOMPARE(felt(id, QStringLiteral("EUAgeC")), QStringLiteral("5"));
        QCOMPARE(felt(id, QStringLiteral("EUVerification")), QStringLiteral("1"));
        QCOMPARE(felt(id, QStringLiteral("NOID")), noid);
        QCOMPARE(felt(id, QStringLiteral("NOReference")), QStringLiteral("2024-00007"));
        QVERIFY(loggen().contains(QStringLiteral("Editering foretatt (ZAN 7654321, ")));
    }

    void keyOfAnotherFormIsPassedOverAndAClashRefused()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654321"), QStringLiteral("7654322")});
        Dialogs d;
        const qint64 forste = lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking)).id;

        // A second form started its counter at 0 in the same second.
        PostIDTeller = 0;
        // With the clock set and the counter back at 0, the first key tried is the one ending in
        // -0, which the first row holds. The save has to move on to -1 instead of failing.
        const qint64 andre = lagreSomSkjemaet(merking(QStringLiteral("7654322")), lagring(Lagringsart::NyMerking)).id;
        QCOMPARE(felt(forste, QStringLiteral("NOID")), QStringLiteral("R20240601074512-9001-0"));
        QCOMPARE(felt(andre, QStringLiteral("NOID")), QStringLiteral("R20240601074512-9001-1"));

        // The database refuses a shared key, and takes any number of empty ones.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 cnRingdata.Execute(QStringLiteral("Insert into RingingData (NOID) values (?)"),
                                                    {QStringLiteral("R20240601074512-9001-1")}));
        // Two rows are needed: a single empty key would also get past an index that counted empty
        // keys as equal.
        for (int i = 0; i < 2; ++i)
            cnRingdata.Execute(QStringLiteral("Insert into RingingData (NOID, EUIdentnum) values ('', ?)"),
                               {QString::number(i)});
        // Two saved ringings and two rows with empty keys; the refused insert left nothing behind.
        QCOMPARE(antall(QStringLiteral("RingingData")), 4);
    }

    // A file that held shared record keys has no unique index of them: a save there still passes
    // over a key that a row holds.
    void keyIsTestedWithoutTheUniqueIndex()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654321")});
        Dialogs d;
        // There is no IF EXISTS, so a renamed index makes the test fail here instead of letting it
        // run with the index still in place.
        cnRingdata.Execute(QStringLiteral("DROP INDEX RingingData_NOIDUnik"));
        // Occupies the key that the save tries first. Without the index a second row with this key
        // would go in, so the -1 expected below shows that the save looked at the rows itself.
        cnRingdata.Execute(QStringLiteral("Insert into RingingData (NOID) values ('R20240601074512-9001-0')"));
        const Lagringsresultat res = lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking));
        QVERIFY(res.skrevet);
        QCOMPARE(felt(res.id, QStringLiteral("NOID")), QStringLiteral("R20240601074512-9001-1"));
    }

    void failedSaveLeavesTheStockAndSaysSo()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654321"), QStringLiteral("JA12345")});
        Dialogs d;
        // The stock delete runs, then the row's figures fail: nothing of it stays.
        if (tj::test::onServer()) {
            // The trigger lets the insert through and fails when the figures are written, late in
            // the save, so the earlier steps are there to be undone. PostgreSQL needs a separate
            // function for the trigger to call.
            cnRingdata.Execute(QStringLiteral("Create function sperre() returns trigger as $$ begin raise exception "
                                              "'sperret'; end $$ language plpgsql"));
            cnRingdata.Execute(QStringLiteral("Create trigger sperre before update of EUElapsedTime on RingingData "
                                              "for each row execute function sperre()"));
        } else {
            // In SQLite raise(abort) undoes the failing statement alone and leaves the transaction
            // open. The earlier steps disappear only if the save rolls back the rest.
            cnRingdata.Execute(QStringLiteral("Create trigger sperre before update of EUElapsedTime on RingingData "
                                              "begin select raise(abort, 'sperret'); end"));
        }
        // Succeeds with the trigger in place, because no encounter of this ring is stored yet and
        // so no figures are updated.
        QVERIFY(lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking)).skrevet);
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN 7654321")));
        // Answers the error message, the one box this save opens.
        d.answer(msg::vbOK);
        Lagring l = lagring(Lagringsart::NyKontroll);
        l.nyRing = Ring::fraRingtekst(QStringLiteral("ZAN JA12345"));
        // Makes the save take the replacement ring out of the stock, the step that must be undone
        // when the figures fail.
        l.nyRingFraBeholdning = true;
        const Lagringsresultat res = lagreSomSkjemaet(kontroll(QStringLiteral("11.06.2024"), Oslo), l);
        QVERIFY(!res.skrevet);
        QCOMPARE(d.shown.size(), 1);
        QVERIFY(d.shown.first().text.startsWith(
            QStringLiteral("Det er registrert en feil i programmet (LagreRegistrering)")));
        // The ringing alone remains; the control's row went with the failed save.
        QCOMPARE(antall(QStringLiteral("RingingData")), 1);
        QVERIFY(ErRingenIBeholdning(QStringLiteral("ZAN JA12345")));
        // The log must not tell of a save that did not hold.
        QVERIFY(!loggen().contains(QStringLiteral("Ny kontroll innlagt")));
    }

    // The writer shows nothing itself: the question and the notices go to its caller in their
    // order, and a refusal or a failure comes back in the outcome.
    void writerAsksAndTellsThroughItsCaller()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654321"), QStringLiteral("7654330")});
        Dialogs d;  // a message box fails the test
        QList<std::pair<QString, int>> spurt;
        // Records each text with its buttons in the order of arrival and answers no to all of
        // them. That no decides the reporting mark checked further down.
        const Sporsmal spor = [&](const QString &tekst, int knapper) {
            spurt.append({tekst, knapper});
            return int(msg::vbNo);
        };
        const qint64 id = LagreRegistrering(merking(), lagring(Lagringsart::NyMerking), spor).id;
        Registrering k = kontroll(QStringLiteral("11.06.2024"), Oslo);
        // Another ring than the first ringing's, so the control finds no ringing and there are no
        // figures to tell about.
        k.ring = QStringLiteral("7654330");
        const Lagringsresultat funn = LagreRegistrering(k, lagring(Lagringsart::NyKontroll), spor);
        QVERIFY(funn.skrevet && funn.utfall.ok());
        QVERIFY(spurt.isEmpty());  // neither row has a ringing of the other's ring

        // A reported ringing moved onto the ring of that control.
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOReported = 'R' where ID = ?"), {id});
        Registrering r = merking(QStringLiteral("7654330"));
        Lagring l = lagring(Lagringsart::Endring, id);
        // Tells the writer that the edit moves the row to another ring: 7654330 leaves the stock
        // and 7654321 goes back into it.
        l.byttRing = true;
        const Lagringsresultat res = LagreRegistrering(r, l, spor);
        QVERIFY(res.skrevet && res.utfall.ok());
        // The question comes before the notices, and its answer settles the reporting mark. The
        // last notice appears because the ringing now shares its ring with the control saved
        // earlier.
        const QList<std::pair<QString, int>> ventet{
            {QStringLiteral("Merkingen er tidligere rapportert. Skal endringen rapporteres til sentralen?"),
             msg::vbYesNo | msg::vbQuestion},
            {QStringLiteral("Ringen er fjernet fra ringbeholdningen og den opprinnelige tilbakeført"),
             msg::vbInformation},
            {QStringLiteral("Alle kontroller/gjenfunn er oppdatert i henhold til innlagte merkedata"),
             msg::vbInformation}};
        QCOMPARE(spurt, ventet);
        QCOMPARE(felt(id, QStringLiteral("NOReported")), QStringLiteral("R"));  // the caller said no
        QVERIFY(ErRingenIBeholdning(QStringLiteral("ZAN 7654321")));

        // A batch over a used ring is refused with the exclamation, nothing written or shown; the
        // ring is back in the stock, so the batch does not stop before it.
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654329"), QStringLiteral("7654330")});
        spurt.clear();
        Lagring batch = lagring(Lagringsart::NyMerking);
        // The run covers 7654329 and 7654330. The second is by now the ring of the edited ringing,
        // and that one clash refuses the whole batch, the unused first ring included.
        batch.antall = 2;
        const Lagringsresultat nekt = LagreRegistrering(merking(QStringLiteral("7654329")), batch, spor);
        QVERIFY(!nekt.skrevet);
        QVERIFY(nekt.utfall.erFeil());
        QCOMPARE(nekt.utfall.tekst,
                 QStringLiteral("Identiske ringer allerede registrert som merket! Sjekk opp. (ZAN 7654330)"));
        QCOMPARE(nekt.utfall.knapper, int(msg::vbExclamation));
        // The edited ringing and the control, as before the batch.
        QCOMPARE(antall(QStringLiteral("RingingData")), 2);
        QVERIFY(spurt.isEmpty());

        // A row gone meanwhile: the standard message, in the outcome only.
        cnRingdata.Execute(QStringLiteral("Delete from RingingData where ID = ?"), {funn.id});
        // No callback is passed here, so the outcome is the one way for the failure to reach the
        // caller.
        const Lagringsresultat borte =
            LagreRegistrering(kontroll(QStringLiteral("11.06.2024"), Oslo), lagring(Lagringsart::Endring, funn.id));
        QVERIFY(!borte.skrevet);
        QVERIFY(borte.utfall.erFeil());
        QVERIFY2(
            borte.utfall.tekst.startsWith(QStringLiteral("Det er registrert en feil i programmet (LagreRegistrering)")),
            qPrintable(borte.utfall.tekst));
        // The text carries the cause as well as the standard opening with the name of the routine.
        QVERIFY(borte.utfall.tekst.contains(QStringLiteral("Posten finnes ikke lenger.")));
        QVERIFY(d.shown.isEmpty());
    }

    // A batch stops before the first further ring the stock lacks and names it; the centre's
    // rings from outside the stock run on.
    void batchStopsBeforeARingTheStockLacks_data()
    {
        // lager is the stock at the start, utenfor marks rings from outside it, skrevet lists the
        // expected rows in stored form and melding is the notice, empty when none is due.
        QTest::addColumn<QStringList>("lager");
        QTest::addColumn<bool>("utenfor");
        QTest::addColumn<QStringList>("skrevet");
        QTest::addColumn<QString>("melding");
        const QStringList alle{"...7654321", "...7654322", "...7654323", "...7654324"};
        // 7654324 is in the stock but lies behind the gap. The run stops at 7654323 and does not
        // step over it, so two of the four rows are written.
        QTest::newRow("a gap in the stock")
            << QStringList{"7654321", "7654322", "7654324"} << false << alle.mid(0, 2)
            << "Like merkinger stanset foran ringen ZAN 7654323, som ikke finnes i ringbeholdningen. Siste lagrede "
               "ring var ZAN 7654322.";
        QTest::newRow("the stock holds the run")
            << QStringList{"7654321", "7654322", "7654323", "7654324"} << false << alle << "";
        QTest::newRow("the stock ends after the first")
            << QStringList{"7654321"} << false << alle.mid(0, 1)
            << "Like merkinger stanset foran ringen ZAN 7654322, som ikke finnes i ringbeholdningen. Siste lagrede "
               "ring var ZAN 7654321.";
        // The stock is empty here and would stop an ordinary batch after its first ring.
        QTest::newRow("the centre's rings outside the stock") << QStringList{} << true << alle << "";
    }
    void batchStopsBeforeARingTheStockLacks()
    {
        QFETCH(QStringList, lager);
        QFETCH(bool, utenfor);
        QFETCH(QStringList, skrevet);
        QFETCH(QString, melding);
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        if (!lager.isEmpty())
            tj::test::leggInnRinger(QStringLiteral("ZAN"), lager);
        QStringList fortalt;
        Lagring l = lagring(Lagringsart::NyMerking);
        // Each case asks for four rings, from 7654321 to 7654324.
        l.antall = 4;
        l.utenforBeholdning = utenfor;
        const Lagringsresultat res = LagreRegistrering(merking(), l, [&](const QString &tekst, int) {
            fortalt << tekst;
            return int(msg::vbOK);
        });
        // A batch that stops early still counts as saved; the number of ids tells how far it came.
        QVERIFY(res.skrevet);
        QCOMPARE(res.ider.size(), skrevet.size());
        QStringList rader, igjen;
        // Without the order clause the database may return the rows in any order. The numbers are
        // equally long, so sorting them as text gives the order of the run.
        for (db::Recordset rs(cnRingdata, QStringLiteral("Select EUIdentnum from RingingData order by EUIdentnum"));
             !rs.eof(); rs.MoveNext())
            rader << rs.text(QStringLiteral("EUIdentnum"));
        QCOMPARE(rader, skrevet);
        // EURINGRingnummer turns 7654321 into ...7654321, the form used in skrevet. What is not
        // among the written rings must still be in the stock: for the gap that is 7654324 alone.
        for (const QString &ring : lager)
            if (!skrevet.contains(EURINGRingnummer(ring)))
                igjen << ring;
        for (const QString &ring : lager)
            QCOMPARE(ErRingenIBeholdning(QStringLiteral("ZAN ") + ring), igjen.contains(ring));
        QCOMPARE(fortalt, melding.isEmpty() ? QStringList() : QStringList{melding});
    }

    // Without a caller (a batch run) the question gets its default: the change is reported.
    void editWithoutACallerIsReported()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        Dialogs d;
        const qint64 id = lagreSomSkjemaet(merking(), lagring(Lagringsart::NyMerking)).id;
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOReported = 'R' where ID = ?"), {id});
        // The callback is left out. With a callback that says no, the same mark R stays R, as
        // writerAsksAndTellsThroughItsCaller shows; here it becomes E.
        QVERIFY(LagreRegistrering(merking(), lagring(Lagringsart::Endring, id)).skrevet);
        QCOMPARE(felt(id, QStringLiteral("NOReported")), QStringLiteral("E"));
        QVERIFY(d.shown.isEmpty());
    }

    // A form's defaults for a new row, and an edit limited to the columns its form shows.
    void formDefaultsAndShownColumns_data()
    {
        QTest::addColumn<QStringList>("kolonner");
        QTest::addColumn<QString>("kjonn");
        QTest::addColumn<QString>("kull");
        QTest::addColumn<QString>("fangstplass");
        // An empty column list means no limit, so all three changed values are written.
        QTest::newRow("every column of the general form") << QStringList() << "M"
                                                          << "07"
                                                          << "Nett 1";
        // The brood size is not in the list and keeps the "--" of the first save, although the
        // value handed over says 07.
        QTest::newRow("sex and catch place only") << QStringList{"EUSexP", "NOCatchingsite"} << "M"
                                                  << "--"
                                                  << "Nett 2";
        QTest::newRow("nothing of the two") << QStringList{"Free"} << "F"
                                            << "--"
                                            << "Nett 1";
    }
    void formDefaultsAndShownColumns()
    {
        QFETCH(QStringList, kolonner);
        QFETCH(QString, kjonn);
        QFETCH(QString, kull);
        QFETCH(QString, fangstplass);
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        Dialogs d;
        Registrering r = merking();
        r.fangstplass = QStringLiteral("Nett 1");
        Lagring l = lagring(Lagringsart::NyMerking);
        // Set for the new row and not for the edit below. The last check shows that an edit
        // without it does not clear NORCircum.
        l.rapportOmstendighet = QStringLiteral("Intentionally by man - other means");
        const qint64 id = lagreSomSkjemaet(r, l).id;
        QCOMPARE(felt(id, QStringLiteral("NOCatchingsite")), QStringLiteral("Nett 1"));
        QCOMPARE(felt(id, QStringLiteral("NORCircum")), l.rapportOmstendighet);
        // All three values change in every case, so the column list alone decides which of them
        // reach the row.
        r.kjonn = QStringLiteral("M");
        r.kullstorrelse = QStringLiteral("07");
        r.fangstplass = QStringLiteral("Nett 2");
        Lagring e = lagring(Lagringsart::Endring, id);
        e.kolonner = kolonner;
        QVERIFY(lagreSomSkjemaet(r, e).skrevet);
        QCOMPARE(felt(id, QStringLiteral("EUSexP")), kjonn);
        QCOMPARE(felt(id, QStringLiteral("EUBroodSize")), kull);
        QCOMPARE(felt(id, QStringLiteral("NOCatchingsite")), fangstplass);
        QCOMPARE(felt(id, QStringLiteral("NORCircum")), l.rapportOmstendighet);
    }

    void replacementRingLeavesTheStock()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("JA12345")});
        Dialogs d;
        Lagring l = lagring(Lagringsart::NyKontroll);
        // The bird's new ring. The row keeps the old one in EUIdentnum and stores the new one in
        // NOLastRingnumber as the scheme followed by ten characters, with the dots between letters
        // and digits: ZAN and JA...12345.
        l.nyRing = Ring::fraRingtekst(QStringLiteral("ZAN JA12345"));
        l.nyRingFraBeholdning = true;
        // No ringing of 7654321 is stored in this test, so the control brings no notice and no
        // answer is queued.
        const Lagringsresultat res = lagreSomSkjemaet(kontroll(QStringLiteral("11.06.2024"), Oslo), l);
        QVERIFY(res.skrevet);
        QCOMPARE(felt(res.id, QStringLiteral("NOLastRingnumber")), QStringLiteral("ZANJA...12345"));
        QCOMPARE(felt(res.id, QStringLiteral("EUIdentnum")), QStringLiteral("...7654321"));
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN JA12345")));
    }

    // Each row copies r into the table as it is streamed, so the one variable can be reset to
    // merking and changed again for the next case. The expected lines are compared as a whole
    // list, which makes their order part of the rule.
    void validatorListsEveryBrokenRule_data()
    {
        QTest::addColumn<Registrering>("r");
        QTest::addColumn<bool>("nyMerking");
        QTest::addColumn<bool>("forsteValg");
        QTest::addColumn<QStringList>("linjer");

        QTest::newRow("clean") << merking() << true << true << QStringList();
        Registrering r = merking();
        r.ringmerker.clear();
        r.metall = QStringLiteral("4");
        QTest::newRow("ringer, ringed bird")
            << r << true << true
            << QStringList{"Du må velge en ringmerker.", "Ved nymerking kan ikke fuglen allerede ha ring. Da er "
                                                         "det i tilfelle en kontroll."};
        // Has the same metall as the case above, but nyMerking is false, so the rule about a bird
        // already ringed does not apply. Its date is the validator's today, which is still
        // allowed.
        QTest::newRow("control of a ringed bird")
            << kontroll(QStringLiteral("02.06.2024"), Lista) << false << true << QStringList();
        r = merking();
        r.art = QStringLiteral("99999");
        // The same value gives this line or none depending on forsteValg alone, as the next row
        // shows.
        QTest::newRow("lost ring changed")
            << r << true << false << QStringList{"Ringen er mistet. Du kan kun endre dato, merker og gruppe."};
        QTest::newRow("lost ring presets") << r << true << true << QStringList();
        r = merking();
        r.kommentar = QStringLiteral("Ola's nett");
        QTest::newRow("apostrophe") << r << true << true << QStringList{"Ikke lov å bruke tegnet ' i kommentarene."};
        r = merking();
        r.andreMerker.clear();
        r.art.clear();
        r.fangstmetode.clear();
        r.lokkemetode.clear();
        r.kjonn.clear();
        r.alder.clear();
        r.status.clear();
        // The validator goes on after the first error and gives one line for each empty code.
        QTest::newRow("empty codes") << r << true << true << QStringList{"Feil i andre merker", "Feil i artsangivelse",
                                                                         "Feil i fangstmetode", "Feil i lokkemetode",
                                                                         "Feil i kjønn",        "Feil i alder",
                                                                         "Feil i status"};
        // Today is 2 June 2024 in this test. The cases are no date, a day that April lacks, a
        // stray character at the end, a date in the future, and a day and month without their
        // leading zeros.
        for (const char *dato : {"", "31.04.2024", "02.06.2024x", "03.06.2024", "1.6.2024"}) {
            r = merking();
            r.dato = QString::fromUtf8(dato);
            QTest::addRow("date '%s'", dato) << r << true << true << QStringList{"Feil i dato"};
        }
        // A time is four characters, with "-" for an unknown digit. "1-30" passes, but "12-5" does
        // not, since the minutes have a known last digit after an unknown first one. "2460" breaks
        // both limits and gives two lines, while a wrong length gives the line about the count
        // alone.
        const QList<std::pair<const char *, QStringList>> tider{
            {"1230", {}},
            {"12--", {}},
            {"----", {}},
            {"1-30", {}},
            {"123", {"Feil i tidsangivelse (antall tegn)"}},
            {"2460", {"Feil i tidsangivelse (timeangivelse)", "Feil i tidsangivelse (minuttangivelse)"}},
            {"12-5", {"Feil i tidsangivelse (minuttangivelse)"}},
            {"12-9", {"Feil i tidsangivelse (minuttangivelse)"}}};
        for (const auto &[tid, linjer] : tider) {
            r = merking();
            r.tid = QString::fromUtf8(tid);
            QTest::addRow("time '%s'", tid) << r << true << true << linjer;
        }
        // The ring must have a stored form of ten capitals, digits, "." and "-".
        const QList<std::pair<const char *, QString>> ringer{{"empty", QString()},
                                                             {"11 characters", QStringLiteral("AB123456789")},
                                                             {"40 characters", QString(40, QLatin1Char('1'))},
                                                             {"quote and comment", QStringLiteral("'; --")},
                                                             {"full-width digits", QStringLiteral("７６５４３２１")}};
        // The line repeats the ring as typed, so for the empty ring it ends in the blank after
        // ZAN. The full-width digits are digits to Unicode, so a check by QChar::isDigit would let
        // them through.
        for (const auto &[navn, ring] : ringer) {
            r = merking();
            r.ring = ring;
            QTest::addRow("ring: %s", navn)
                << r << true << true << QStringList{QStringLiteral("Ugyldig ringnummer: ZAN ") + ring};
        }
        r = merking();
        // Accepted despite the blank and the small letters, so the validator has to bring the ring
        // to its stored form before it looks at the characters.
        r.ring = QStringLiteral(" ja12345");
        QTest::newRow("ring typed in lower case") << r << true << true << QStringList();
        r = merking();
        r.ringmerker.clear();
        r.dato.clear();
        r.tid = QStringLiteral("9");
        // Three rules from different fields, to settle that the ringer comes before the date and
        // the date before the time.
        QTest::newRow("order") << r << true << true
                               << QStringList{"Du må velge en ringmerker.", "Feil i dato",
                                              "Feil i tidsangivelse (antall tegn)"};
    }
    void validatorListsEveryBrokenRule()
    {
        QFETCH(Registrering, r);
        QFETCH(bool, nyMerking);
        QFETCH(bool, forsteValg);
        QFETCH(QStringList, linjer);
        Sjekkgrunnlag g;
        g.nyMerking = nyMerking;
        g.forsteValg = forsteValg;
        // Today is handed in rather than read from the clock, so the case of 3 June stays in the
        // future whenever the test runs.
        g.idag = QDate(2024, 6, 2);
        QCOMPARE(Registreringsfeil(r, g), linjer);
    }
};

// The moc include below has to come after the class, because Q_OBJECT stands in a source file and
// the generated code needs the full definition.
TJ_TEST(TestRegistrering)
#include "tst_registrering.moc"
