/*
 * Checks the rules and the saving of station records without any form. The helpers build on each
 * other: stasjonsmerking() makes a valid ringing, stasjonskontroll() turns it into a control of
 * the same ring, lagring() describes the save, and lagre() runs it with message boxes as the way
 * to ask. Results are read back from the tables, the backup file and the log. A Stasjon must exist
 * before anything is saved, since it opens the connections and sets the globals for station and
 * group. Dates and the save time are fixed in June 2024, so keys, day counts and backup lines can
 * be compared literally.
 */
#include "../entry/Registreringstest.h"
#include "Fixture.h"
#include "TestMain.h"

#include "common/Feilliste.h"
#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "entry/Merkedata.h"
#include "exchange/TBE.h"
#include "places/Lokalitet.h"
#include "rings/Ringbytte.h"
#include "station/Stasjonsdata.h"
#include "station/Stasjonsnekt.h"
#include "station/Stasjonsregistrering.h"

#include <QFile>

using namespace tj;
using tj::test::Dialogs;

namespace {

// Coordinates with seconds, which the backup line sets to zero.
const QString Faerder = QStringLiteral("Store Færder +590612+0102345 0 NO07");

// A station with its group, an open catch place "Nett 1" (and a closed "Nett 2"), a ringer and a
// stock of ZAN 7654321 to 7654323 and ZAN 7654330.
struct Stasjon {
    tj::test::ProgramFolder folder;
    // Key of the station's place, which the validation and the catch place functions need to look
    // up places belonging to this station.
    int id = 0;
    // Opens the connections first, because what follows writes to the databases, and then sets the
    // globals that stand for the active station and group.
    Stasjon()
    {
        folder.openConnections();
        Spraak = QStringLiteral("NOR");
        id = LeggTilStasjonslokalitet(Faerder, QStringLiteral("9001"), true).id;
        AktivStasjonslokalitet = id;
        AktivGruppe = QStringLiteral("9001");
        // The counter gives the last part of the NOID key. It is global and would otherwise carry
        // on from the previous test, so the expected "-0" and "-1" would depend on the order of
        // the tests.
        PostIDTeller = 0;
        const QString periode = QStringLiteral(
            "Insert into Fangstperioder (Fangstlokalitet, Fangstplass, Åpnet, Lukket) values (?, ?, ?, ?)");
        // A null QVariant of string type is bound as SQL NULL, and a period without a closing time
        // is an open one.
        cnStasjoner.Execute(periode, {id, QStringLiteral("Nett 1"), QStringLiteral("2024-06-01 05:00:00"),
                                      QVariant(QMetaType(QMetaType::QString))});
        cnStasjoner.Execute(periode, {id, QStringLiteral("Nett 2"), QStringLiteral("2024-06-01 05:00:00"),
                                      QStringLiteral("2024-06-01 06:00:00")});
        // The gap after 7654323 makes that ring the end of a run, while 7654330 stays free as the
        // new ring in ring changes.
        ringer({QStringLiteral("7654321"), QStringLiteral("7654322"), QStringLiteral("7654323"),
                QStringLiteral("7654330")});
    }
    // Scheme and licence are fixed, and the series is derived from the padded number: 7654321 is
    // stored as "...7654321" in series "7", and 200 as ".......200" in series "2". It is static so
    // that a test can add rings of its own to the stock.
    static void ringer(const QStringList &l)
    {
        for (const QString &r : l)
            cnRingdata.Execute(
                QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode) values ('ZAN', ?, ?, ?)"),
                {SerieFraEURINGNummer(EURINGRingnummer(r)), EURINGRingnummer(r), QStringLiteral("1001")});
    }
};

// A new station ringing as the form gathers it.
Registrering stasjonsmerking(const QString &ring = QStringLiteral("7654321"))
{
    Registrering r = tj::test::enMerking(ring);
    // Called before the fields below are set, so that the station's fixed values form the base and
    // the test's own values stand.
    SettStasjonsverdier(r);
    r.lokalitet = Faerder;
    r.biometri = QStringLiteral("VI:55!");
    r.kommentar = QStringLiteral("sterk");
    r.fargekode = QStringLiteral("");
    r.fangstplass = QStringLiteral("Nett 1");
    return r;
}

// Same ring and same place as the ringing, with metal code 4 for a bird already ringed. The
// default date, 11.06.2024, is ten days after the ringing's 01.06.2024, which is where the
// expected 10 days come from.
Registrering stasjonskontroll(const QString &dato = QStringLiteral("11.06.2024"))
{
    Registrering r = stasjonsmerking();
    r.metall = QStringLiteral("4");
    r.dato = dato;
    r.tid = QStringLiteral("0815");
    return r;
}

// The default id -1 means that there is no row yet; an edit passes the id of the row to change.
Stasjonslagring lagring(Lagringsart art = Lagringsart::NyMerking, qint64 id = -1)
{
    Stasjonslagring l;
    l.art = art;
    l.id = id;
    l.gruppe = QStringLiteral("9001");
    l.backupfil = iProgrammappa(QStringLiteral("TJ_Backup.TBE"));
    // A fixed clock makes the key predictable: 2024-06-01 07:45:12 becomes "R20240601074512"
    // followed by group and counter. It also means that two saves fall in the same second.
    l.naa = QDateTime(QDate(2024, 6, 1), QTime(7, 45, 12));
    return l;
}

// Questions and notices go through msg::MsgBox, so a Dialogs object in the test can answer and
// count them.
Stasjonsresultat lagre(const Registrering &r, const Stasjonslagring &l)
{
    return LagreStasjonsregistrering(r, l, [](const QString &t, int k) { return msg::MsgBox(t, k); });
}

// Reads the lines of the default backup file. A file that does not exist gives an empty list, so a
// test can compare sizes without first asking whether anything was written.
QStringList backuplinjer()
{
    QFile f(iProgrammappa(QStringLiteral("TJ_Backup.TBE")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    // The text ends in CRLF, so the split leaves an empty part at the end: "a\r\nb\r\n" gives "a",
    // "b" and "". Removing it makes the size equal to the number of records.
    l.removeLast();
    return l;
}

QString verdi(qint64 id, const QString &navn) { return tj::test::felt(id, navn); }

// The result is "" both when the species has no row and when its series has come to an end.
QString sisteRing(const QString &art)
{
    return db::Tekst(cnStasjoner.Scalar(QStringLiteral("Select Ringnummer from SisteRingnummer where Art = ?"), {art}));
}

// Counts ringings and controls alike, so a test that stores rows beforehand has to compare
// differences.
qint64 rader() { return cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toLongLong(); }

}  // namespace

// Qt Test keeps the values of a data column by meta type, and these two types are used as columns
// below.
Q_DECLARE_METATYPE(tj::Registrering)
Q_DECLARE_METATYPE(tj::Stasjonsnekt::Grunn)

class TestStasjonsregistrering : public QObject {
    Q_OBJECT

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // The rows start from one valid record and change what a single rule looks at, so an
    // unexpected line points to that rule. Only records are built here; whether a catch place is
    // open is looked up in validator(), where a Stasjon exists.
    void validator_data()
    {
        QTest::addColumn<Registrering>("r");
        QTest::addColumn<bool>("nyMerking");
        QTest::addColumn<bool>("redigerer");
        QTest::addColumn<bool>("forsteValg");
        QTest::addColumn<bool>("fargemerket");
        QTest::addColumn<QStringList>("linjer");
        const Registrering ok = stasjonsmerking();
        // Works on a copy, so a change made for one row cannot leak into the next.
        const auto med = [&ok](const std::function<void(Registrering &)> &endre) {
            Registrering r = ok;
            endre(r);
            return r;
        };
        QTest::newRow("clean") << ok << true << false << true << false << QStringList();
        QTest::newRow("no ringer") << med([](Registrering &r) { r.ringmerker.clear(); }) << true << false << true
                                   << false << QStringList{"Du må velge en ringmerker."};
        // Metal code 4 says that the bird already carried a ring, which contradicts a new ringing.
        // The next row has the same record with nyMerking false and passes.
        QTest::newRow("new ringing of a ringed bird")
            << med([](Registrering &r) { r.metall = QStringLiteral("4"); }) << true << false << true << false
            << QStringList{"Ved nymerking kan ikke fuglen allerede ha ring. Da er det i tilfelle en kontroll."};
        QTest::newRow("the same code in a control") << med([](Registrering &r) { r.metall = QStringLiteral("4"); })
                                                    << false << false << true << false << QStringList();
        // Clearing the group also checks that the message names the full place line and not just
        // the place name.
        QTest::newRow("no group") << med([](Registrering &r) { r.gruppe.clear(); }) << true << false << true << false
                                  << QStringList{"Du må oppgi en gruppe/stasjon for " + Faerder +
                                                 ". Trykk på lokalitetsnavnet og velg gruppe."};
        // Species 99999 stands for a lost ring. With forsteValg false a list has been moved from
        // its first entry, which counts as describing a bird that is not there; with true the same
        // record passes.
        QTest::newRow("lost ring, a list moved")
            << med([](Registrering &r) { r.art = QStringLiteral("99999"); }) << true << false << false << false
            << QStringList{"Ringen er mistet. Du kan kun endre dato, merker og gruppe."};
        QTest::newRow("lost ring, lists on their first entries")
            << med([](Registrering &r) { r.art = QStringLiteral("99999"); }) << true << false << true << false
            << QStringList();
        QTest::newRow("apostrophe") << med([](Registrering &r) { r.kommentar = QStringLiteral("O'Hara"); }) << true
                                    << false << true << false
                                    << QStringList{"Ikke lov å bruke tegnet ' i kommentarene."};
        // Age 1 is accepted with catching method H. The next row keeps the method M of the base
        // record, and there the same age is refused.
        QTest::newRow("age 1 caught by hand") << med([](Registrering &r) {
            r.alder = QStringLiteral("1");
            r.fangstmetode = QStringLiteral("H");
        }) << true << false << true << false << QStringList();
        QTest::newRow("age 1 in a mist net")
            << med([](Registrering &r) { r.alder = QStringLiteral("1"); }) << true << false << true << false
            << QStringList{"Det er ikke mulig å legge inn reirungemerkinger i dette skjemaet"};
        QTest::newRow("new ringing without a ring") << med([](Registrering &r) { r.ring.clear(); }) << true << false
                                                    << true << false << QStringList{"Det må angis et ringnummer"};
        // The base record has no colour code, so switching fargemerket on is enough to break the
        // rule; the row after it gives a code and passes.
        QTest::newRow("colour marks without a code")
            << ok << true << false << true << true
            << QStringList{"Fuglen skal være fargemerket. Du må angi en fargekode. Trykk på boksen under "
                           "artsangivelsen."};
        QTest::newRow("colour marks with a code") << med([](Registrering &r) { r.fargekode = QStringLiteral(":LAR"); })
                                                  << true << false << true << true << QStringList();
        // Seven cleared codes give seven lines, which shows that the validation collects its
        // errors and does not stop at the first.
        QTest::newRow("empty codes") << med([](Registrering &r) {
            r.andreMerker.clear();
            r.art.clear();
            r.fangstmetode.clear();
            r.lokkemetode.clear();
            r.kjonn.clear();
            r.alder.clear();
            r.status.clear();
        }) << true << false << true << false
                                     << QStringList{"Feil i andre merker", "Feil i artsangivelse",
                                                    "Feil i fangstmetode", "Feil i lokkemetode",
                                                    "Feil i kjønn",        "Feil i alder",
                                                    "Feil i status"};
        // The text has the right form but February has no 31st, so the date must be checked
        // against the calendar and not only by its pattern.
        QTest::newRow("no such date") << med([](Registrering &r) { r.dato = QStringLiteral("31.02.2024"); }) << true
                                      << false << true << false << QStringList{"Feil i dato"};
        // A time has four characters, and dashes may stand for unknown digits. "2460" breaks both
        // limits, hour 24 and minute 60, and gives two lines. "123" has the wrong length and gives
        // that line alone. "1-30" passes while "12-5" does not, so a dash is accepted in the
        // hour's second place but not in front of a known minute digit.
        const QList<std::pair<const char *, QStringList>> tider{
            {"1230", {}},
            {"12--", {}},
            {"----", {}},
            {"1-30", {}},
            {"123", {"Feil i tidsangivelse (antall tegn)"}},
            {"2460", {"Feil i tidsangivelse (timeangivelse)", "Feil i tidsangivelse (minuttangivelse)"}},
            {"12-5", {"Feil i tidsangivelse (minuttangivelse)"}}};
        // The init-capture tid = tid is needed because C++17 does not let a lambda capture a
        // structured binding directly.
        for (const auto &[tid, linjer] : tider)
            QTest::newRow(qPrintable(QStringLiteral("time ") + QLatin1String(tid)))
                << med([tid = tid](Registrering &r) { r.tid = QLatin1String(tid); }) << true << false << true << false
                << linjer;
        // "Nett 2" has a closing time in the Stasjon constructor, an hour after it was opened.
        QTest::newRow("closed catch place")
            << med([](Registrering &r) { r.fangstplass = QStringLiteral("Nett 2"); }) << true << false << true << false
            << QStringList{"Fangstplassen Nett 2 er ikke åpen"};
        // The same closed place is accepted when a stored record is edited, since the place may
        // have been closed after the bird was caught.
        QTest::newRow("closed catch place of an edited record")
            << med([](Registrering &r) { r.fangstplass = QStringLiteral("Nett 2"); }) << false << true << true << false
            << QStringList();
        // A dash means that no catch place was given, so there is nothing to look up.
        QTest::newRow("no catch place") << med([](Registrering &r) { r.fangstplass = QStringLiteral("-"); }) << true
                                        << false << true << false << QStringList();
        // The fields are spoiled in another order than the expected lines, so the list can only
        // match if the order comes from the rules: ringer, comment, time, catch place.
        QTest::newRow("several, in rule order")
            << med([](Registrering &r) {
                   r.tid = QStringLiteral("123");
                   r.kommentar = QStringLiteral("'");
                   r.ringmerker.clear();
                   r.fangstplass = QStringLiteral("Nett 2");
               })
            << true << false << true << false
            << QStringList{"Du må velge en ringmerker.", "Ikke lov å bruke tegnet ' i kommentarene.",
                           "Feil i tidsangivelse (antall tegn)", "Fangstplassen Nett 2 er ikke åpen"};
    }
    void validator()
    {
        QFETCH(Registrering, r);
        QFETCH(bool, nyMerking);
        QFETCH(bool, redigerer);
        QFETCH(bool, forsteValg);
        QFETCH(bool, fargemerket);
        QFETCH(QStringList, linjer);
        // A new station for each row, because the check of the catch place reads the open periods
        // from the database.
        Stasjon s;
        Stasjonsgrunnlag g;
        g.nyMerking = nyMerking;
        g.redigerer = redigerer;
        g.forsteValg = forsteValg;
        g.fargemerket = fargemerket;
        g.stasjonslokalitet = s.id;
        // A fixed today, 19 days after the record's own 01.06.2024, keeps the result independent
        // of the day the test is run.
        g.idag = QDate(2024, 6, 20);
        QCOMPARE(Stasjonsfeil(r, g), linjer);
    }

    // A station ringing: the station's fixed values, its own key, the ring out of the stock, one
    // backup line, and the species offered the next ring; a second save in the same second counts on.
    void stationRingingEndToEnd()
    {
        Stasjon s;
        Dialogs d;
        const Stasjonsresultat res = lagre(stasjonsmerking(), lagring());
        QVERIFY(res.lagret.skrevet);
        // An empty backupfeil means that the backup line was written; it is reported apart from
        // skrevet because the row can be stored without it.
        QVERIFY(res.backupfeil.isEmpty());
        // The place columns come from splitting the place line: "Store Færder +590612+0102345 0
        // NO07" gives name, coordinates, accuracy 0 and place code. The seconds are kept here,
        // unlike in the backup line. The three -1 values stand for distance, direction and days,
        // which a ringing does not have. NOID is "R", the save time, the group and the counter:
        // R20240601074512-9001-0.
        const QList<std::pair<const char *, QString>> ventet{{"EUScheme", "ZAN"},
                                                             {"EUIdentMet", "A0"},
                                                             {"EUIdentnum", "...7654321"},
                                                             {"NOColorRing", ""},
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
                                                             {"EUCircumstances", "20"},
                                                             {"EUCondition", "8"},
                                                             {"EUCircumstancesPres", "0"},
                                                             {"EUBroodSize", "--"},
                                                             {"EUPullusAge", "--"},
                                                             {"EUAccPullusAge", "0"},
                                                             {"EUDate", "2024-06-01"},
                                                             {"EUTime", "0730"},
                                                             {"EUAccDate", "0"},
                                                             {"EUPLaceCode", "NO07"},
                                                             {"EUCoordinates", "+590612+0102345"},
                                                             {"EUAccCoordinates", "0"},
                                                             {"NOPlace", "Store Færder"},
                                                             {"NOCatchingsite", "Nett 1"},
                                                             {"EUEURINGcodeIdent", "4"},
                                                             {"EUDistance", "-1"},
                                                             {"EUDirection", "-1"},
                                                             {"EUElapsedTime", "-1"},
                                                             {"EUBiometrical", "VI:55!"},
                                                             {"Free", "sterk"},
                                                             {"NOGroup", "9001"},
                                                             {"NOLicense", "1001"},
                                                             {"NORingerFinder", ""},
                                                             {"NOInDate", "2024-06-01"},
                                                             {"NOReported", "X"},
                                                             {"NORCircum", "Intentionally by man - other means"},
                                                             {"NoreXRingnr", ""},
                                                             {"NOLastRingnumber", ""},
                                                             {"NOID", "R20240601074512-9001-0"}};
        for (const auto &[kolonne, ventetVerdi] : ventet)
            QCOMPARE(verdi(res.lagret.id, QString::fromUtf8(kolonne)), ventetVerdi);
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN 7654321")));
        // 7654321 has been used, so the species is now offered its neighbour 7654322.
        QCOMPARE(sisteRing(QStringLiteral("14640")), QStringLiteral("ZAN 7654322"));
        QVERIFY(tj::test::loggtekst().contains(QStringLiteral("Ny merking innlagt (ZAN 7654321")));

        // The save time is the same as before, so the first parts of the two keys are equal; the
        // counter, now 1, is what keeps them apart.
        const Stasjonsresultat andre = lagre(stasjonsmerking(QStringLiteral("7654322")), lagring());
        QVERIFY(andre.lagret.skrevet);
        QCOMPARE(verdi(andre.lagret.id, QStringLiteral("NOID")), QStringLiteral("R20240601074512-9001-1"));
        QCOMPARE(sisteRing(QStringLiteral("14640")), QStringLiteral("ZAN 7654323"));
        // Two lines after two saves: the file is appended to and not replaced.
        QCOMPARE(backuplinjer().size(), 2);
        QVERIFY(d.shown.isEmpty());
    }

    // The line: 45 fields and an empty 46th part, seconds "00", dd.mm.yyyy, no NOReference, and a
    // ";" in a catch place name that cannot break it.
    void backupLine()
    {
        Stasjon s;
        // The catch place has to be stored as open first; its name holds the character that
        // separates the fields of the line.
        LagreFangstplass(s.id, true, {}, {QStringLiteral("A;B"), QStringLiteral("Mistnett"), {}, {}, {}});
        Dialogs d;
        Registrering r = stasjonsmerking();
        r.fangstplass = QStringLiteral("A;B");
        QVERIFY(lagre(r, lagring()).lagret.skrevet);
        const QStringList linjer = backuplinjer();
        QCOMPARE(linjer.size(), 1);
        // A separator follows the last field too, so 45 fields split into 46 parts, the last one
        // empty. A semicolon let through from the name would give 47.
        const QStringList f = linjer[0].split(QLatin1Char(';'));
        QCOMPARE(f.size(), 46);
        QVERIFY(f[45].isEmpty());
        QCOMPARE(f[0], QStringLiteral("ZAN"));
        // The database holds 2024-06-01; the line turns it round to 01.06.2024, here and in field
        // 39.
        QCOMPARE(f[20], QStringLiteral("01.06.2024"));
        // The seconds are cut and not rounded: longitude +0102345 is 10 degrees 23 minutes 45
        // seconds and becomes +0102300, where rounding would have given 24 minutes.
        QCOMPARE(f[24], QStringLiteral("+590600+0102300"));
        QCOMPARE(f[39], QStringLiteral("01.06.2024"));
        QCOMPARE(f[43], QString());
        QCOMPARE(f[44], QStringLiteral("A:B"));
        // Distance, direction and days lie side by side in fields 30 to 32 and are unset in a
        // ringing.
        QCOMPARE(f.mid(30, 3), QStringList({"-1", "-1", "-1"}));
    }

    // A backup that is switched off or fails must not stop the save; the end of the test covers
    // which paths can be chosen as backup file.
    void backupOffAndUnwritable()
    {
        Stasjon s;
        Dialogs d;
        Stasjonslagring av = lagring();
        av.backup = false;
        QVERIFY(lagre(stasjonsmerking(), av).lagret.skrevet);
        // With the backup off the file is not even created, which backuplinjer() reports as no
        // lines.
        QVERIFY(backuplinjer().isEmpty());
        Stasjonslagring feil = lagring();
        // The subfolder does not exist, so the file cannot be opened. The path is put straight
        // into the settings, past VelgBackupfil().
        feil.backupfil = s.folder.path() + QStringLiteral("/mangler/TJ_Backup.TBE");
        const Stasjonsresultat res = lagre(stasjonsmerking(QStringLiteral("7654322")), feil);
        QVERIFY(res.lagret.skrevet);  // the record stays stored
        QVERIFY(!res.backupfeil.isEmpty());
        // A bare file name and a network path are both turned down; a full path inside the test's
        // folder is accepted and becomes the value of Backupfil().
        QVERIFY(!VelgBackupfil(QStringLiteral("TJ_Backup.TBE")));
        QVERIFY(!VelgBackupfil(QStringLiteral("\\\\tjener\\del\\TJ_Backup.TBE")));
        QVERIFY(VelgBackupfil(s.folder.path() + QStringLiteral("/annen.TBE")));
        QCOMPARE(Backupfil(), s.folder.path() + QStringLiteral("/annen.TBE"));
    }

    // A lost ring is stored as a ringing with species 99999, and then a control of the same ring
    // number changes it for ring 7654330.
    void lostRingAndRingChange()
    {
        Stasjon s;
        Dialogs d;
        Registrering mistet = stasjonsmerking();
        mistet.art = QStringLiteral("99999");
        // The circumstances depend on the species, so the fixed values are set again after the
        // species has changed. They go from 20 for an ordinary ringing to 99.
        SettStasjonsverdier(mistet);
        const Stasjonsresultat m = lagre(mistet, lagring());
        QCOMPARE(verdi(m.lagret.id, QStringLiteral("EUCircumstances")), QStringLiteral("99"));

        Registrering bytte = stasjonskontroll();
        bytte.metall = QStringLiteral("5");
        Stasjonslagring l = lagring(Lagringsart::NyKontroll);
        // The record keeps the old number, 7654321, and the new ring travels with the save
        // settings. It is stored as "ZAN...7654330", scheme and padded number without a space.
        l.nyRing = Ring::fraRingtekst(QStringLiteral("ZAN 7654330"));
        d.answer(msg::vbOK);  // the control's figures
        const Stasjonsresultat b = lagre(bytte, l);
        QVERIFY(b.lagret.skrevet);
        QCOMPARE(verdi(b.lagret.id, QStringLiteral("NOLastRingnumber")), QStringLiteral("ZAN...7654330"));
        // The ring put on in the change leaves the stock, although the record itself is a control.
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN 7654330")));
        // A control takes no ring of its own out of the stock.
        QVERIFY(ErRingenIBeholdning(QStringLiteral("ZAN 7654322")));
    }

    // Two accepted saves alternate with two refused ones, so the final counts would show a row or
    // a line that a refusal let through.
    void refusedRecordsWriteNothing()
    {
        Stasjon s;
        Dialogs d;
        QVERIFY(lagre(stasjonsmerking(), lagring()).lagret.skrevet);
        // The record still has a ringing's metal code, which the save refuses when it is sent in
        // as a new control.
        d.expect(QStringLiteral("Merkinger kan ikke legges inn på denne måten."));
        QVERIFY(!lagre(stasjonsmerking(), lagring(Lagringsart::NyKontroll)).lagret.skrevet);
        d.answer(msg::vbOK);
        QVERIFY(lagre(stasjonskontroll(), lagring(Lagringsart::NyKontroll)).lagret.skrevet);
        // Read after the last accepted save, so the file must be unchanged to the byte once the
        // repeated control has been refused.
        const QByteArray backup = tj::test::lesFil(iProgrammappa(QStringLiteral("TJ_Backup.TBE")));
        d.expect(QStringLiteral("Denne registreringen finnes allerede i arkivet!"));
        QVERIFY(!lagre(stasjonskontroll(), lagring(Lagringsart::NyKontroll)).lagret.skrevet);
        QCOMPARE(rader(), 2);
        QCOMPARE(tj::test::lesFil(iProgrammappa(QStringLiteral("TJ_Backup.TBE"))), backup);
    }

    // A control counts as already stored when scheme, metal code, date, time and coordinates
    // agree. The rows change one of them at a time, and one difference is enough to make it a new
    // record.
    void duplicateConditions_data()
    {
        QTest::addColumn<Registrering>("r");
        QTest::addColumn<bool>("finnes");
        const Registrering k = stasjonskontroll();
        QTest::newRow("the same") << k << true;
        Registrering r = k;
        r.ordning = QStringLiteral("ZAB");
        QTest::newRow("other scheme") << r << false;
        // Starts again from the unchanged control, so that the differences do not add up from row
        // to row.
        r = k;
        r.metall = QStringLiteral("5");
        QTest::newRow("other metal-ring code") << r << false;
        r = k;
        r.dato = QStringLiteral("12.06.2024");
        QTest::newRow("other date") << r << false;
        r = k;
        // One minute from the stored 0815 is enough to tell two controls apart.
        r.tid = QStringLiteral("0816");
        QTest::newRow("other time") << r << false;
        r = k;
        r.lokalitet = Lokalitetslinje(tj::test::Lista);
        QTest::newRow("other coordinates") << r << false;
    }
    void duplicateConditions()
    {
        QFETCH(Registrering, r);
        QFETCH(bool, finnes);
        Stasjon s;
        Dialogs d;
        // No answer is queued here: without a stored ringing there are no figures to show for the
        // control.
        QVERIFY(lagre(stasjonskontroll(), lagring(Lagringsart::NyKontroll)).lagret.skrevet);
        // The ring's records are read once by scheme and padded number, and the comparison works
        // on that set, as the form would have it in hand before a save.
        db::Recordset poster = LesRingensPoster(QStringLiteral("ZAN"), EURINGRingnummer(QStringLiteral("7654321")));
        QCOMPARE(FinnesRegistreringen(r, poster), finnes);
    }

    // A control takes its figures from the ringing: 0 km and "-1" at the same place, 10 days.
    void controlFigures()
    {
        Stasjon s;
        Dialogs d;
        QVERIFY(lagre(stasjonsmerking(), lagring()).lagret.skrevet);
        // The figures are shown in one box during the save, so its answer has to be queued first.
        d.answer(msg::vbOK);
        const Stasjonsresultat k = lagre(stasjonskontroll(), lagring(Lagringsart::NyKontroll));
        // From 01.06.2024 to 11.06.2024 is 10 days.
        QCOMPARE(verdi(k.lagret.id, QStringLiteral("EUElapsedTime")), QStringLiteral("10"));
        // Trimmed because the stored number may carry leading blanks, as the right-aligned 0 in
        // the message below does.
        QCOMPARE(verdi(k.lagret.id, QStringLiteral("EUDistance")).trimmed(), QStringLiteral("0"));
        QCOMPARE(verdi(k.lagret.id, QStringLiteral("EUDirection")).trimmed(), QStringLiteral("-1"));
        QCOMPARE(d.shown.size(), 1);
        const QString melding = d.shown[0].text;
        QVERIFY2(melding.startsWith(QStringLiteral("Gjenfunnet/kontrollen ble registrert ")), qPrintable(melding));
        // The five blanks before "0 kilometer" belong to the expected text: the distance is set in
        // a fixed width.
        QVERIFY2(melding.contains(QStringLiteral(" [totalt 10 dag(er)] etter merking. Avstand og retning fra "
                                                 "merkeplassen var henholdsvis     0 kilometer og")),
                 qPrintable(melding));
        // The control's backup line was written before its figures.
        QCOMPARE(backuplinjer().last().split(QLatin1Char(';')).mid(30, 3), QStringList({"-1", "-1", "-1"}));
    }

    // An edit writes what the station form shows: a general-form row keeps the rest.
    void editKeepsWhatTheFormDoesNotShow()
    {
        Stasjon s;
        Dialogs d;
        // A row made by the general save, with brood size, condition, circumstances and group that
        // differ from what a station ringing writes. Equal values would not show whether the edit
        // had left them alone.
        Registrering generell = tj::test::enMerking();
        generell.kullstorrelse = QStringLiteral("05");
        generell.forhold = QStringLiteral("1");
        generell.omstendigheter = QStringLiteral("28");
        generell.gruppe = QStringLiteral("7777");
        Lagring gl;
        gl.gruppekode = QStringLiteral("7777");
        gl.nyRing = Ring::fraRingtekst(QStringLiteral("ZAN 7654330"));
        const Lagringsresultat g = LagreRegistrering(generell, gl);
        QVERIFY(g.skrevet);
        // Sets columns that the record type does not reach here. NOReported 'X' also keeps the
        // edit from asking about reporting, which it does for 'R' and 'E'.
        cnRingdata.Execute(QStringLiteral("Update RingingData set EUSpeciesC = '14620', EUSexC = 'M', NOReported = "
                                          "'X' where ID = ?"),
                           {g.id});
        // This record names another place, group and set of fixed values than the stored row; of
        // these, the edit must take only what the form shows.
        Registrering endret = stasjonsmerking();
        endret.kjonn = QStringLiteral("M");
        endret.fangstplass = QStringLiteral("Nett 1");
        const Stasjonsresultat res = lagre(endret, lagring(Lagringsart::Endring, g.id));
        QVERIFY(res.lagret.skrevet);
        QCOMPARE(verdi(g.id, QStringLiteral("EUSexP")), QStringLiteral("M"));
        QCOMPARE(verdi(g.id, QStringLiteral("NOCatchingsite")), QStringLiteral("Nett 1"));
        // The station's own values would have been "--" for the brood size, 8 for the condition,
        // 20 for the circumstances and 9001 for the group. Finding 05, 1, 28 and 7777 proves that
        // those columns were not written.
        for (const auto &[kolonne, ventet] :
             QList<std::pair<const char *, const char *>>{{"EUBroodSize", "05"},
                                                          {"EUCondition", "1"},
                                                          {"EUCircumstances", "28"},
                                                          {"NORingerFinder", "Ola Nordmann"},
                                                          {"NOLastRingnumber", "ZAN...7654330"},
                                                          {"NOGroup", "7777"},
                                                          {"EUSpeciesC", "14620"},
                                                          {"EUSexC", "M"},
                                                          {"EUAccPullusAge", "-"},
                                                          {"NOPlace", "Lista fyr"},
                                                          {"NORCircum", ""}})
            QCOMPARE(verdi(g.id, QLatin1String(kolonne)), QString::fromUtf8(ventet));
        // Still one row, so the edit changed the row with the given id and did not add another.
        QCOMPARE(rader(), 1);
        QCOMPARE(backuplinjer().size(), 1);  // an edit appends its own line
        QVERIFY(tj::test::loggtekst().contains(QStringLiteral("Editering foretatt (ZAN 7654321")));
        // Turned into a lost ring, the circumstances follow.
        endret.art = QStringLiteral("99999");
        // Circumstances are among the fields an edit leaves alone, but a lost ring is the
        // exception: 28 becomes 99 and does not stay as it was.
        SettStasjonsverdier(endret);
        QVERIFY(lagre(endret, lagring(Lagringsart::Endring, g.id)).lagret.skrevet);
        QCOMPARE(verdi(g.id, QStringLiteral("EUCircumstances")), QStringLiteral("99"));
    }

    // 'R' marks a reported row and 'E' a reported row changed since. A yes leads to 'E' and a no
    // to 'R' from either state, while 'X' raises no question and stays.
    void editStatus_data()
    {
        QTest::addColumn<QString>("lagret");
        QTest::addColumn<int>("svar");  // 0: no question
        QTest::addColumn<QString>("ny");
        QTest::newRow("R, yes") << "R" << int(msg::vbYes) << "E";
        QTest::newRow("R, no") << "R" << int(msg::vbNo) << "R";
        QTest::newRow("E, yes") << "E" << int(msg::vbYes) << "E";
        QTest::newRow("E, no") << "E" << int(msg::vbNo) << "R";
        QTest::newRow("X") << "X" << 0 << "X";
    }
    void editStatus()
    {
        QFETCH(QString, lagret);
        QFETCH(int, svar);
        QFETCH(QString, ny);
        Stasjon s;
        Dialogs d;
        // A new ringing is stored with status 'X', so the state under test is written over it
        // directly.
        const qint64 id = lagre(stasjonsmerking(), lagring()).lagret.id;
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOReported = ? where ID = ?"), {lagret, id});
        // The wording differs between 'R' and 'E', so the expected text is chosen by the stored
        // state; for 'X' nothing is queued and the count at the end must be 0.
        if (svar)
            d.expect(
                lagret == QLatin1String("R")
                    ? QStringLiteral("Merkingen er tidligere rapportert. Skal endringen rapporteres til sentralen?")
                    : QStringLiteral("Merkingen er tidligere rapportert og var allerede merket som 'Endret'. "
                                     "Skal endringene fortsatt rapporteres til sentralen?"),
                svar);
        // The record saved is the same as the stored one: the question depends on the status of
        // the row and not on whether a field has changed.
        QVERIFY(lagre(stasjonsmerking(), lagring(Lagringsart::Endring, id)).lagret.skrevet);
        QCOMPARE(verdi(id, QStringLiteral("NOReported")), ny);
        QCOMPARE(d.shown.size(), svar ? 1 : 0);
    }

    // SisteRingnummer: made, then moved on; another species offered the ring used moves with it;
    // the end of the series leaves "".
    void nextRingPerSpecies()
    {
        Stasjon s;
        const Ring a = Ring::fraRingtekst(QStringLiteral("ZAN 7654321"));
        // The species has no row yet, so this call creates it, with series "ZAN7" and the ring
        // after 7654321. value_or() turns a missing ring into an empty one, so the comparison
        // fails cleanly instead of reading an empty optional.
        QCOMPARE(OppdaterSisteRingnummer(QStringLiteral("14640"), a).value_or(Ring()).tekst(),
                 QStringLiteral("ZAN 7654322"));
        QCOMPARE(
            db::Tekst(cnStasjoner.Scalar(QStringLiteral("Select Ringserie from SisteRingnummer where Art = '14640'"))),
            QStringLiteral("ZAN7"));
        // A second species has been offered the same ring, 7654322, as can happen when two species
        // share a series.
        cnStasjoner.Execute(QStringLiteral("Insert into SisteRingnummer (Art, Ringserie, Ringnummer) values "
                                           "('14620', 'ZAN7', 'ZAN 7654322')"));
        // The ring leaves the stock before the offers are moved on, the state in which a used ring
        // is found.
        TaUtAvBeholdning(QStringLiteral("ZAN"), EURINGRingnummer(QStringLiteral("7654322")));
        QVERIFY(OppdaterSisteRingnummer(QStringLiteral("14640"), Ring::fraRingtekst(QStringLiteral("ZAN 7654322"))));
        QCOMPARE(sisteRing(QStringLiteral("14640")), QStringLiteral("ZAN 7654323"));
        // Had this row stayed at 7654322, the species would have been offered a ring already on a
        // bird.
        QCOMPARE(sisteRing(QStringLiteral("14620")), QStringLiteral("ZAN 7654323"));
        QCOMPARE(cnStasjoner.Scalar(QStringLiteral("Select count(*) from SisteRingnummer")).toLongLong(), 2);
        // The next number, 7654324, is not in the stock. The free ring 7654330 is not taken
        // instead, since the run has to go on without a gap; no ring is returned and the offer is
        // emptied.
        QVERIFY(!OppdaterSisteRingnummer(QStringLiteral("14640"), Ring::fraRingtekst(QStringLiteral("ZAN 7654323"))));
        QCOMPARE(sisteRing(QStringLiteral("14640")), QString());
    }

    // A batch is one save: its rows, its rings out of the stock, its backup lines and the next
    // ring of every species offered one of its rings; or nothing at all.
    void batchIsOneSave_data()
    {
        QTest::addColumn<int>("lager");       // the stock holds ZAN 200 to 200 + lager - 1
        QTest::addColumn<QString>("merket");  // a ring of the run already ringed
        QTest::addColumn<QString>("nektet");  // a ring whose row the database refuses
        QTest::addColumn<int>("antall");      // the birds asked for
        QTest::addColumn<int>("skrevet");     // the rows written, from ZAN 200
        QTest::addColumn<bool>("serieSlutt");
        QTest::addColumn<QString>("neste");  // the species' next ring
        QTest::addColumn<QString>("annen");  // the next ring of a species that was offered ZAN 202
        // Rings 200 to 204 of 200 to 205 are used, which leaves 205. The other species was offered
        // 202, now used, so its offer moves to 205 as well.
        QTest::newRow("five on the stock") << 6 << ""
                                           << "" << 5 << 5 << false << "ZAN 205"
                                           << "ZAN 205";
        // Only 200 is used, so the offer of 202 to the other species is still good and stays.
        QTest::newRow("one") << 6 << ""
                             << "" << 1 << 1 << false << "ZAN 201"
                             << "ZAN 202";
        // Five birds are asked for but the stock holds 200 to 202. The three that can be ringed
        // are saved, the end of the series is reported, and both species are left without an
        // offer.
        QTest::newRow("the stock ends") << 3 << ""
                                        << "" << 5 << 3 << true << ""
                                        << "";
        // The first two rings were free, yet nothing is written: a ring found in use on the way
        // undoes the whole batch. The species has no row, hence "", and the other keeps 202.
        QTest::newRow("third ring ringed") << 6 << "202"
                                           << "" << 5 << 0 << false << ""
                                           << "ZAN 202";
        // The refused ring is given padded, seven dots and three digits, because the trigger
        // compares it with the stored column as it is.
        QTest::newRow("fourth row refused") << 6 << ""
                                            << ".......203" << 5 << 0 << false << ""
                                            << "ZAN 202";
    }
    void batchIsOneSave()
    {
        QFETCH(int, lager);
        QFETCH(QString, merket);
        QFETCH(QString, nektet);
        QFETCH(int, antall);
        QFETCH(int, skrevet);
        QFETCH(bool, serieSlutt);
        QFETCH(QString, neste);
        QFETCH(QString, annen);
        Stasjon s;
        // These rings are in series "2", apart from the station's own rings in series "7", so the
        // run's end is decided by lager alone.
        for (int i = 0; i < lager; ++i)
            Stasjon::ringer({QString::number(200 + i)});
        cnStasjoner.Execute(QStringLiteral("Insert into SisteRingnummer (Art, Ringserie, Ringnummer) values "
                                           "('14620', 'ZAN2', 'ZAN 202')"));
        if (!merket.isEmpty())
            tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                          {"EUIdentnum", EURINGRingnummer(merket)},
                                          {"EUMetalRi", "2"},
                                          {"EUSpeciesP", "14640"},
                                          {"EUDate", "2024-05-01"}});
        // The trigger turns down one ring only, so the rows for 200, 201 and 202 go in before the
        // error and have to be rolled back.
        if (!nektet.isEmpty()) {
            if (tj::test::onServer()) {
                // PostgreSQL folds unquoted names to lower case, hence euidentnum. RETURN NEW is
                // essential: a BEFORE trigger that returns null would silently drop the other
                // rows.
                cnRingdata.ExecuteScript(
                    QStringLiteral("CREATE FUNCTION tst_nei() RETURNS trigger AS $$ BEGIN IF NEW.euidentnum = '%1' "
                                   "THEN RAISE EXCEPTION 'nei'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql; CREATE "
                                   "TRIGGER tst_nei BEFORE INSERT ON RingingData FOR EACH ROW EXECUTE FUNCTION "
                                   "tst_nei();")
                        .arg(nektet));
            } else {
                cnRingdata.Execute(QStringLiteral("CREATE TRIGGER tst_nei BEFORE INSERT ON RingingData WHEN "
                                                  "NEW.EUIdentnum = '%1' BEGIN SELECT RAISE(ABORT, 'nei'); END")
                                       .arg(nektet));
            }
        }
        // One case stores a ringed bird beforehand, so the batch is judged by the difference in
        // rows.
        const qint64 for_ = rader();
        Stasjonslagring l = lagring();
        l.antall = antall;
        // Called without a function for message boxes, so the outcome is read from the result
        // alone.
        const Stasjonsresultat res = LagreStasjonsregistrering(stasjonsmerking(QStringLiteral("200")), l);

        QCOMPARE(res.lagret.skrevet, skrevet > 0);
        QCOMPARE(rader() - for_, qint64(skrevet));
        QCOMPARE(qint64(res.lagret.ider.size()), qint64(skrevet));
        QCOMPARE(backuplinjer().size(), skrevet);
        // Ring i has left the stock exactly when a row was written for it. With skrevet 5, rings
        // 200 to 204 are gone and 205 is left; with 0 the whole stock is still there.
        for (int i = 0; i < lager; ++i)
            QCOMPARE(ErRingenIBeholdning(QStringLiteral("ZAN %1").arg(200 + i)), i >= skrevet);
        for (int i = 0; i < skrevet; ++i)
            QVERIFY(!HentMerkingForRing(QStringLiteral("ZAN"), EURINGRingnummer(QString::number(200 + i))).eof());
        QCOMPARE(res.serieSlutt, serieSlutt);
        // The last ring used is 199 + skrevet: five birds from 200 end at 204. When nothing was
        // written the outcome has to be an error.
        if (skrevet > 0)
            QCOMPARE(res.siste.tekst(), QStringLiteral("ZAN %1").arg(199 + skrevet));
        else
            QCOMPARE(res.lagret.utfall.erFeil(), true);
        QCOMPARE(sisteRing(QStringLiteral("14640")), neste);
        QCOMPARE(sisteRing(QStringLiteral("14620")), annen);
    }

    // Goes through the kinds of answer in turn: no row for the species, a ring that can be used, a
    // ring that is gone, and a series with nothing higher left.
    void proposalFromSisteRingnummer()
    {
        Stasjon s;
        QCOMPARE(SisteRingForArt(QStringLiteral("14640")).hva, Ringforslag::Ingen);
        cnStasjoner.Execute(QStringLiteral("Insert into SisteRingnummer (Art, Ringserie, Ringnummer) values "
                                           "('14640', 'ZAN7', 'ZAN 7654322')"));
        Ringforslag f = SisteRingForArt(QStringLiteral("14640"));
        QCOMPARE(f.hva, Ringforslag::Forslag);
        QCOMPARE(f.ring.tekst(), QStringLiteral("ZAN 7654322"));
        // Gone from the stock: the next higher ring of the series.
        TaUtAvBeholdning(QStringLiteral("ZAN"), EURINGRingnummer(QStringLiteral("7654322")));
        QCOMPARE(SisteRingForArt(QStringLiteral("14640")).ring.tekst(), QStringLiteral("ZAN 7654323"));
        // 7654331 lies above the highest ring in the stock, 7654330, so no ring can be proposed
        // and the user has to choose one for the species. The update needs no where clause, as the
        // table has one row.
        cnStasjoner.Execute(QStringLiteral("Update SisteRingnummer set Ringnummer = 'ZAN 7654331'"));
        QCOMPARE(SisteRingForArt(QStringLiteral("14640")).hva, Ringforslag::VelgForArt);
    }

    void beforeSaveChecks()
    {
        Stasjon s;
        // One stored control of the ring, of another species and dated two days before the
        // ringing's 01.06.2024, is what the checks below are held against.
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                      {"EUIdentnum", "...7654321"},
                                      {"EUMetalRi", "4"},
                                      {"EUSpeciesP", "14620"},
                                      {"EUDate", "2024-05-30"}});
        db::Recordset poster = LesRingensPoster(QStringLiteral("ZAN"), EURINGRingnummer(QStringLiteral("7654321")));
        QVERIFY(HarFunnForMerkedato(stasjonsmerking(), poster));
        Registrering senere = stasjonsmerking();
        // The 29th is the day before the control, so the control now follows the ringing and is no
        // obstacle.
        senere.dato = QStringLiteral("29.05.2024");
        QVERIFY(!HarFunnForMerkedato(senere, poster));
        // The check concerns ringings; a control dated after another control is ordinary and
        // passes.
        QVERIFY(!HarFunnForMerkedato(stasjonskontroll(), poster));
        QVERIFY(HarAndreArter(stasjonsmerking(), poster));
        Registrering underart = stasjonsmerking();
        // 14621 and 14620 differ in the last digit only, the subspecies, and count as the same
        // species, while 14640 does not.
        underart.art = QStringLiteral("14621");
        QVERIFY(!HarAndreArter(underart, poster));
        // The scheme may be in lower case and a number of seven to ten characters passes, also
        // with letters in front. Refused are a number of four characters, another scheme, a
        // missing space and a number of twelve characters.
        for (const char *ok : {"ZAN JA12345", "zab 1234567", "ZAN 1234567890"})
            QVERIFY2(ErGyldigNyRing(QLatin1String(ok)), ok);
        for (const char *feil : {"ZAN 1234", "SVS 1234567", "ZANJA12345", "ZAN 12345678901X"})
            QVERIFY2(!ErGyldigNyRing(QLatin1String(feil)), feil);
    }

    // The refusals of "Lagre data" as the value the window shows, in the order they are checked,
    // against a stored control of the ring (another species, dated 30.05.2024).
    void refusalsBeforeSave_data()
    {
        QTest::addColumn<Registrering>("r");
        QTest::addColumn<bool>("kontroll");
        QTest::addColumn<bool>("redigerer");
        QTest::addColumn<Stasjonsnekt::Grunn>("grunn");
        QTest::addColumn<bool>("tilHvile");
        QTest::addColumn<QString>("melding");
        Registrering senere = stasjonsmerking();
        senere.dato = QStringLiteral("29.05.2024");
        // Has no ringer and also a species that differs from the stored control, so two refusals
        // apply; the validation has to win.
        Registrering uten = senere;
        uten.ringmerker.clear();
        Registrering kontroll = stasjonskontroll();
        Registrering merkekode = kontroll;
        merkekode.metall = QStringLiteral("2");
        // Dated before the stored control, so that the check of the dates cannot be what stops
        // this record.
        merkekode.dato = QStringLiteral("29.05.2024");  // not found before it
        Registrering annenRing = stasjonsmerking(QStringLiteral("7654322"));
        QTest::newRow("the validator first") << uten << false << false << Stasjonsnekt::Feilliste << false << QString();
        // The date and the species are both in conflict with the stored control, and the date is
        // reported first.
        QTest::newRow("found before the ringing")
            << stasjonsmerking() << false << false << Stasjonsnekt::FunnForMerkedato << false
            << QStringLiteral("ZAN 7654321 er allerede registrert som kontrollert eller gjenfunnet før merkedato.");
        // Of the refusals in this table, this is the one that sends the form to rest, as the ring
        // number itself is in doubt. The same record passes as an edit in the next row.
        QTest::newRow("another species") << senere << false << false << Stasjonsnekt::AndreArter << true
                                         << QStringLiteral(
                                                "Det er registrert andre arter på samme ringnummer. Sjekk opp!");
        QTest::newRow("another species, an edit")
            << senere << false << true << Stasjonsnekt::Ingen << false << QString();
        QTest::newRow("a ringing code in a control")
            << merkekode << true << true << Stasjonsnekt::MerkingIKontroll << false
            << QStringLiteral("Merkinger kan ikke legges inn på denne måten.");
        QTest::newRow("a control") << kontroll << true << true << Stasjonsnekt::Ingen << false << QString();
        // Nothing is stored on ring 7654322, so the control of the other ring must not count
        // against it.
        QTest::newRow("a ring of its own") << annenRing << false << false << Stasjonsnekt::Ingen << false << QString();
    }
    void refusalsBeforeSave()
    {
        QFETCH(Registrering, r);
        QFETCH(bool, kontroll);
        QFETCH(bool, redigerer);
        Stasjon s;
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                      {"EUIdentnum", "...7654321"},
                                      {"EUMetalRi", "4"},
                                      {"EUSpeciesP", "14620"},
                                      {"EUDate", "2024-05-30"}});
        Stasjonsgrunnlag g;
        g.nyMerking = !kontroll;
        g.redigerer = redigerer;
        g.stasjonslokalitet = s.id;
        g.idag = QDate(2024, 6, 20);
        // The ring text has blanks on both sides, while the expected message starts directly with
        // "ZAN", so the text is trimmed before it is used.
        const Stasjonsnekt n = SjekkStasjonslagring(r, g, kontroll, QStringLiteral(" ZAN 7654321 "));
        QTEST(n.grunn, "grunn");
        QTEST(n.tilHvile, "tilHvile");
        QTEST(n.melding, "melding");
        // In a condition the result is true when there is a refusal, which is what lets callers
        // write if (refusal).
        QCOMPARE(bool(n), n.grunn != Stasjonsnekt::Ingen);
        // The list of lines is filled for a validation refusal and empty for the others, which
        // carry one message instead.
        QCOMPARE(n.linjer.isEmpty(), n.grunn != Stasjonsnekt::Feilliste);
    }

    // A new ringing's ring already on a bird, and a biometric value the backup line cannot hold.
    void refusalsOfRingAndBiometrics()
    {
        Stasjon s;
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"}, {"EUIdentnum", "...7654321"}, {"EUMetalRi", "2"}});
        db::Recordset poster = LesRingensPoster(QStringLiteral("ZAN"), EURINGRingnummer(QStringLiteral("7654321")));
        const Stasjonsnekt brukt =
            SjekkNyRing(Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("7654321")), poster);
        QCOMPARE(brukt.grunn, Stasjonsnekt::RingBrukt);
        // The ring cannot be used at all, so the form goes to rest; the biometric refusal below
        // leaves the record open for a correction.
        QVERIFY(brukt.tilHvile && !brukt.advarsel);
        // The records passed in are those of 7654321, so the check has to compare the ring and not
        // merely find a ringing in the set.
        QVERIFY(!SjekkNyRing(Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("7654322")), poster));
        // Biometry is stored as code, colon, value and "!", as in "VI:55!". A value such as "5:5"
        // would give "VI:5:5!", which can no longer be split in one way.
        const Stasjonsnekt bio = SjekkBiometri(QStringLiteral("VI"), QStringLiteral("5:5"));
        QCOMPARE(bio.grunn, Stasjonsnekt::UlovligBiometri);
        QCOMPARE(bio.melding, QStringLiteral("En biometriverdi kan ikke inneholde tegnene : og !\nVI: 5:5"));
        QVERIFY(!bio.tilHvile);
        QVERIFY(!SjekkBiometri(QStringLiteral("VI"), QStringLiteral("55")));
    }
};

TJ_TEST(TestStasjonsregistrering)
#include "tst_stasjonsregistrering.moc"
