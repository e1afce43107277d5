/*
 * Checks the station's rules against a real program folder: stored field locks, favourites and
 * ringers, the form's modes and clock, localities, catch places and the periods in which these
 * stand open. Tests of stored data open the connections first, act through the station functions
 * and then read the result back, partly with direct SQL so that a reader's mistake can't hide a
 * writer's. The Stasjon helper gives the catch-place tests one active locality to work on.
 * Functions that depend on the present moment get it as an argument, so the expected times stay
 * fixed.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Tekstfil.h"
#include "station/Fangsttider.h"
#include "station/Stasjonsdata.h"
#include "station/Stasjonsskjema.h"

#include <QDateTime>

using namespace tj;
using tj::test::Dialogs;

namespace {

// A whole locality line. The station functions take this text as the key to a locality, as in
// GjorAktiv and StrykStasjonslokalitet, while catch places hang on the numeric ID.
const QString Faerder = QStringLiteral("Store Færder +590600+0102300 0 NO07");

// A fresh program folder with one active station locality and its catch places.
struct Stasjon {
    // The folder member is built before this body runs, but its connections must be opened here
    // before the first row can be stored. Each name in plasser becomes a mist net with the same
    // measures, so tests differ by name alone.
    Stasjon(const QStringList &plasser = {})
    {
        folder.openConnections();
        id = LeggTilStasjonslokalitet(Faerder, QStringLiteral("9001"), true).id;
        // Both the stored flag, set by the true above, and this global point to the new locality,
        // so functions that take no ID work on the same station as those given id.
        AktivStasjonslokalitet = id;
        for (const QString &p : plasser)
            LagreFangstplass(id, true, {},
                             {p, QStringLiteral("Mistnett"), QStringLiteral("12"), QStringLiteral("2,5"), {}});
    }
    // Writes a period straight into the table, past the checks in BekreftFangstrader. Tests can
    // thus set up states which that function refuses, such as the closing before its opening in
    // rowsLoad.
    void periode(const QString &plass, const QString &apnet, const QVariant &lukket = {})
    {
        // An invalid QVariant has no type, so a period without a closing time binds a null of
        // string type instead.
        cnStasjoner.Execute(
            QStringLiteral(
                "Insert into Fangstperioder (Fangstlokalitet, Fangstplass, Åpnet, Lukket) values (?, ?, ?, ?)"),
            {id, plass, apnet, lukket.isValid() ? lukket : QVariant(QMetaType(QMetaType::QString))});
    }
    // Gives the periods of every locality in ID order as place|opened|closed, which lets a test
    // compare the whole table at once and notice an extra or missing row.
    QStringList perioder() const
    {
        QStringList l;
        for (db::Recordset rs(cnStasjoner, QStringLiteral("Select * from Fangstperioder order by ID")); !rs.eof();
             rs.MoveNext()) {
            // Null is kept apart from a time: a period that was opened by the program and still
            // stands open must print as null here.
            const QVariant lukket = rs.value(QStringLiteral("Lukket"));
            l << rs.text(QStringLiteral("Fangstplass")) + QLatin1Char('|') +
                     Tidsstempel(LesLagretTid(rs.value(QStringLiteral("Åpnet")))) + QLatin1Char('|') +
                     (lukket.isNull() ? QStringLiteral("null") : Tidsstempel(LesLagretTid(lukket)));
        }
        return l;
    }
    tj::test::ProgramFolder folder;
    int id = 0;
};

}  // namespace

// The stationModes table carries both enums in its columns, and QTest handles column values
// through Qt's meta types. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(tj::Skjemamodus)
Q_DECLARE_METATYPE(tj::Lagringsart)

class TestStasjonslogikk : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before each test and again for each data row, so the bodies below need not
    // ask for the backend themselves.
    void init() { TJ_REQUIRE_BACKEND(); }

    // A lock is a letter, an optional value and a closing semicolon. The third column is what
    // remains after reading the text and writing it again, so an entry missing there was dropped
    // by the reader.
    void lockTextBothWays_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("kontroll");
        QTest::addColumn<QString>("brukt");
        QTest::newRow("sex and date") << "F1;I15.05.2013;" << false << "F1;I15.05.2013;";
        // K1 goes, while C2 before it and L after it stay. L also shows that a lock may have no
        // value.
        QTest::newRow("a catch place is never applied") << "C2;K1;L;" << false << "C2;L;";
        // G3 has no closing semicolon, so it is dropped although its letter and position would do.
        QTest::newRow("a last entry without its end is ignored") << "A1;G3" << false << "A1;";
        // The stored position 5 gives way to 2, the position that the test passes in as the list's
        // present one. The lock itself stays.
        QTest::newRow("metal-ring information in control mode keeps the list") << "B5;" << true << "B2;";
        QTest::newRow("a position past the list is skipped") << "A9;E1;" << false << "E1;";
        QTest::newRow("letters beyond L and lower case are passed over") << "M1;a1;H0;" << false << "H0;";
    }
    // The station's letters through the one reader and writer of lock texts.
    void lockTextBothWays()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, kontroll);
        QFETCH(QString, brukt);
        // The function argument reports 6 for every letter's list, so 9 in A9 lies past the end
        // while 5 in B5 would fit. The last argument is the present position of the metal-ring
        // list, used in control mode.
        const QList<Laas> laste = LesStasjonslaaser(
            tekst, [](QChar) { return 6; }, kontroll, 2);
        QCOMPARE(Laastekst(laste, StasjonLaasformat()), brukt);
    }

    // A K lock is written (its list stood disabled), though never read back.
    void catchPlaceLockIsWritten()
    {
        // The locks are handed over with K first but come out as A0;K1;, so the order in the text
        // is the writer's, not the caller's.
        QCOMPARE(Laastekst({{QLatin1Char('K'), QStringLiteral("1")}, {QLatin1Char('A'), QStringLiteral("0")}},
                           StasjonLaasformat()),
                 QStringLiteral("A0;K1;"));
    }

    // The first Profil row keeps the text; without a row nothing is written.
    void lockTextLivesInTheFirstLocality()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // Profil is still empty, so this save finds no row to write to and must not create one: a
        // row without a locality would be the result.
        LagreLaaser(QStringLiteral("F1;"), StasjonLaastabell());
        QCOMPARE(cnStasjoner.Scalar(QStringLiteral("Select count(*) from Profil")).toInt(), 0);
        LeggTilStasjonslokalitet(Faerder, {}, false);
        // The second locality is the active one. The save below must still go to the first row,
        // which shows that the text belongs to the installation and not to the active locality.
        LeggTilStasjonslokalitet(QStringLiteral("Lista fyr 5804N00644E 0 NO10"), {}, true);
        LagreLaaser(QStringLiteral("F1;I15.05.2013;"), StasjonLaastabell());
        QCOMPARE(LesLagredeLaaser(StasjonLaastabell()), QStringLiteral("F1;I15.05.2013;"));
        // Asks for the first locality by name, since LesLagredeLaaser alone would not show which
        // row holds the text.
        QCOMPARE(db::Tekst(
                     cnStasjoner.Scalar(QStringLiteral("Select låsbokser from Profil where Lokalitet = ?"), {Faerder})),
                 QStringLiteral("F1;I15.05.2013;"));
    }

    void favourites_data()
    {
        QTest::addColumn<int>("antall");
        QTest::addColumn<QString>("ny");
        QTest::addColumn<int>("etter");
        QTest::addColumn<QString>("forste");
        QTest::addColumn<QString>("siste");
        // The list starts as Art 0 to Art 20, oldest first. Adding Art 99 would make 22, so Art 0
        // falls out and Art 1 becomes the first.
        QTest::newRow("a 22nd species drops the oldest") << 21 << "Art 99 (X y) [09990]" << 21 << "Art 1 (X y) [00010]"
                                                         << "Art 99 (X y) [09990]";
        // Art 5 is already in the list, so it moves instead of being added. The size stays 21 and
        // Art 0 keeps its place, as nothing has to be dropped.
        QTest::newRow("a species saved again moves to the newest end")
            << 21 << "Art 5 (X y) [00050]" << 21 << "Art 0 (X y) [00000]"
            << "Art 5 (X y) [00050]";
        QTest::newRow("room left") << 3 << "Art 99 (X y) [09990]" << 4 << "Art 0 (X y) [00000]"
                                   << "Art 99 (X y) [09990]";
    }
    void favourites()
    {
        QFETCH(int, antall);
        QFETCH(QString, ny);
        QStringList l;
        // The code is ten times the number, padded to five figures, so 5 gives [00050]. It must
        // match the text in the data row, or the species saved again would count as a new one.
        for (int i = 0; i < antall; ++i)
            l << QStringLiteral("Art %1 (X y) [%2]").arg(i).arg(i * 10, 5, 10, QLatin1Char('0'));
        l = LeggTilFavoritt(l, ny);
        // QTEST compares with the named column of the current data row, so that column needs no
        // QFETCH.
        QTEST(int(l.size()), "etter");
        QTEST(l.first(), "forste");
        QTEST(l.last(), "siste");
    }

    // Labels run A to U in the Norwegian order; a longer file is read whole.
    void favouriteLabels()
    {
        // Lower-case "and" comes before Bokfink, so case does not count, and Æ comes after Z as in
        // the Norwegian alphabet. A plain comparison of character codes would put "and" behind
        // Zebrafink.
        const QStringList e =
            Favorittetiketter({QStringLiteral("Ærfugl (S m) [02060]"), QStringLiteral("and (A p) [01860]"),
                               QStringLiteral("Bokfink (F c) [16360]"), QStringLiteral("Zebrafink (T g) [99990]")});
        QCOMPARE(e, QStringList({"A - and (A p) [01860]", "B - Bokfink (F c) [16360]", "C - Zebrafink (T g) [99990]",
                                 "D - Ærfugl (S m) [02060]"}));
        tj::test::ProgramFolder f;
        f.openConnections();
        QStringList linjer;
        for (int i = 0; i < 25; ++i)
            linjer << QStringLiteral("Art %1 [%2]").arg(QChar(u'a' + i)).arg(i);
        // The file is written directly because LeggTilFavoritt would hold the list at 21. Reading
        // returns all 25 lines, but labels stop at U, the 21st letter, which falls to the line
        // with number 20.
        QVERIFY(skrivLinjer(FavorittfilSti(), linjer));
        const QStringList lest = LesFavoritter();
        QCOMPARE(lest.size(), 25);
        const QStringList merker = Favorittetiketter(lest);
        QCOMPARE(merker.size(), 21);
        QCOMPARE(merker.first(), QStringLiteral("A - Art a [0]"));
        QCOMPARE(merker.last(), QStringLiteral("U - Art u [20]"));
    }

    // Lines 1 and 3 fill buttons 0 and 2; every rewrite has four lines.
    void ringerFile()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // The fifth line has no button: 3003 is passed over on reading and is gone after the
        // rewrite.
        tj::test::skrivFil(RingmerkerfilSti(), "1001\r\n\r\n2002\r\n\r\n3003\r\n");
        auto koder = LesValgteRingmerkere();
        QCOMPARE(QStringList(koder.begin(), koder.end()), QStringList({"1001", "", "2002", ""}));
        // An emptied button still takes up its line. Without the blank line, 2002 would move up
        // and be read back on another button.
        koder[0].clear();
        QVERIFY(SkrivValgteRingmerkere(koder));
        QCOMPARE(tj::test::lesFil(RingmerkerfilSti()), QByteArray("\r\n\r\n2002\r\n\r\n"));
    }

    void storedRingerFindsItsButton_data()
    {
        QTest::addColumn<QStringList>("knapper");
        QTest::addColumn<int>("knapp");
        QTest::addColumn<QStringList>("etter");
        QTest::newRow("on its own button") << QStringList{"1", "7", "", ""} << 1 << QStringList{"1", "7", "", ""};
        // Button 1 is the first empty one, although button 3 is free as well.
        QTest::newRow("on the first free button")
            << QStringList{"1", "", "3", ""} << 1 << QStringList{"1", "7", "3", ""};
        // With no free button, the last one gives up its ringer: 4 is replaced by 7.
        QTest::newRow("on button 3 when all are taken")
            << QStringList{"1", "2", "3", "4"} << 3 << QStringList{"1", "2", "3", "7"};
    }
    void storedRingerFindsItsButton()
    {
        QFETCH(QStringList, knapper);
        std::array<QString, AntallRingmerkerknapper> k;
        // Copies without a length check, so a data row must not hold more values than there are
        // buttons. The rows above have four each.
        std::copy(knapper.begin(), knapper.end(), k.begin());
        // The array is changed in place and the button's index is returned, counted from 0. Both
        // are checked, since the index alone would not show that the other buttons kept their
        // ringers.
        QTEST(PlasserRingmerker(k, QStringLiteral("7")), "knapp");
        QTEST(QStringList(k.begin(), k.end()), "etter");
    }

    // The station's modes: what each leaves enabled, the save it makes and the ring it enters; a
    // change keeps the record's kind until the form rests, and the stored locks outlast the mode.
    void stationModes_data()
    {
        QTest::addColumn<Skjemamodus>("modus");
        QTest::addColumn<bool>("endrer");
        QTest::addColumn<bool>("felt");
        QTest::addColumn<Lagringsart>("lagring");
        QTest::addColumn<QString>("ring");
        // At rest the ring is the shown one, 7654321, and the fields are off.
        QTest::newRow("rest") << Skjemamodus::Hvile << false << false << Lagringsart::Endring << "ZAN 7654321";
        QTest::newRow("new ringing") << Skjemamodus::NyMerking << false << true << Lagringsart::NyMerking
                                     << "ZAN 7654330";
        QTest::newRow("control") << Skjemamodus::NyKontroll << false << true << Lagringsart::NyKontroll
                                 << "ZAN 7654321";
        // Compared with a new ringing, just the save kind differs. The mode still decides the
        // ring, 7654330, while the change flag turns the save into Endring.
        QTest::newRow("a recent ringing changed")
            << Skjemamodus::NyMerking << true << true << Lagringsart::Endring << "ZAN 7654330";
        QTest::newRow("a recent control changed")
            << Skjemamodus::NyKontroll << true << true << Lagringsart::Endring << "ZAN 7654321";
    }
    void stationModes()
    {
        QFETCH(Skjemamodus, modus);
        QFETCH(bool, endrer);
        QFETCH(bool, felt);
        QFETCH(Lagringsart, lagring);
        Stasjonsmodell m;
        QCOMPARE(m.skjemaart(), Skjemaart::Stasjon);
        // Two different rings, so the result tells which one the mode picked: nyRing for a
        // ringing, vistRing for a control and at rest.
        m.nyRing = Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("7654330"));
        m.vistRing = Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("7654321"));
        m.laas(QLatin1Char('C'), true);
        // The flag is set before the mode, so the checks below also show that entering a mode does
        // not clear it. Going to Hvile does, as tested further down.
        m.settEndrer(endrer);
        m.settModus(modus);
        const Modusknapper k = m.knapper();
        QCOMPARE(k.felt, felt);
        QCOMPARE(k.ringmerkere, felt);
        // Parked birds can be reached just when the fields are off, the opposite of the ringer
        // buttons.
        QCOMPARE(k.parkerte, !felt);
        QVERIFY(k.nymerking && k.ringmerket);
        QCOMPARE(m.endrer(), endrer);
        QCOMPARE(m.lagringsart(), lagring);
        QTEST(m.ring().tekst(), "ring");
        QVERIFY(m.laast(QLatin1Char('C')));
        // Back at rest the form is closed and the change flag gone, but lock C stays. Locks go
        // when slippLaaser is called, not through a change of mode.
        m.settModus(Skjemamodus::Hvile);
        QVERIFY(!m.endrer() && !m.apen());
        QVERIFY(m.laast(QLatin1Char('C')));
        m.slippLaaser();
        QVERIFY(m.laaser().isEmpty());
    }

    // The clock leaves a date or time locked alone; both locked, both follow it.
    void clockAndLocks()
    {
        Stasjonsmodell m;
        QVERIFY(m.klokkeSkriverDato() && m.klokkeSkriverTid());
        m.laas(QLatin1Char('I'), true);
        QVERIFY(m.klokkeSkriverDato());  // at rest the clock runs
        m.settModus(Skjemamodus::NyMerking);
        QVERIFY(!m.klokkeSkriverDato());
        QVERIFY(m.klokkeSkriverTid());
        m.laas(QLatin1Char('J'), true);
        QVERIFY(m.klokkeSkriverDato() && m.klokkeSkriverTid());
        // autoTid outranks the locks: when it is off, the clock writes neither date nor time, even
        // in the case that was just allowed.
        m.autoTid = false;
        QVERIFY(!m.klokkeSkriverDato() && !m.klokkeSkriverTid());
    }

    // New localities: stored without trailing blanks, found again with them, apostrophes kept.
    void localitiesAddFindAndActivate()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        const QString kapp = QStringLiteral("Kapp O'Neill +590600+0102300 0 NO07");
        // Added as not active and with a group, so the later checks can tell that GjorAktiv both
        // moves the flag and returns the stored group.
        const Stasjonslokalitet s =
            LeggTilStasjonslokalitet(kapp + QStringLiteral("   "), QStringLiteral("9001"), false);
        QCOMPARE(s.lokalitet, kapp);
        QVERIFY(FinnesStasjonslokalitet(kapp + QStringLiteral(" ")));
        const Stasjonslokalitet b = LeggTilStasjonslokalitet(Faerder, {}, true);
        QCOMPARE(AktivStasjon()->id, b.id);
        const auto valgt = GjorAktiv(kapp);
        QVERIFY(valgt);
        QCOMPARE(valgt->gruppe, QStringLiteral("9001"));
        QCOMPARE(AktivStasjon()->lokalitet, kapp);
        QCOMPARE(LesStasjonslokaliteter().size(), 2);
        // Activating one locality must take the flag from the other. Færder was active until
        // GjorAktiv chose the other one.
        QVERIFY(!LesStasjonslokaliteter().last().aktiv);
        SettGruppe(kapp, QStringLiteral("9002"));
        QCOMPARE(AktivStasjon()->gruppe, QStringLiteral("9002"));
    }

    // The documentation folder saved on an empty table keeps its row, which the locality list
    // does not show as a blank locality.
    void documentationFolderRowIsNoLocality()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // The function returns the folder as stored, and that is compared with the table, not the
        // argument given here.
        const QString mappe = LagreDokumentasjonsmappe(QStringLiteral("/dok"));
        QVERIFY(LesStasjonslokaliteter().isEmpty());
        QCOMPARE(db::Tekst(cnStasjoner.Scalar(QStringLiteral("Select DokumentasjonsMappe from Profil"))), mappe);
        LeggTilStasjonslokalitet(Faerder, {}, true);
        QCOMPARE(LesStasjonslokaliteter().size(), 1);
        QCOMPARE(LesStasjonslokaliteter().first().lokalitet, Faerder);
        // The folder's row is not reused for the new locality: the table has two rows, of which
        // the list shows one.
        QCOMPARE(cnStasjoner.Scalar(QStringLiteral("Select count(*) from Profil")).toInt(), 2);
    }

    // Removing the first locality moves the installation's settings on and takes only its own
    // catch places, also when another row holds the same line.
    void removingALocalityKeepsTheSettings()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // Both rows hold the same line, so the text alone can't tell them apart. The catch places
        // must be removed by ID, or those of b would go as well.
        const int a = LeggTilStasjonslokalitet(Faerder, {}, true).id;
        const int b = LeggTilStasjonslokalitet(Faerder, {}, false).id;
        // Puts the settings on the row about to be removed. They are read from the first row, so
        // they would be lost unless the removal copies them to the next one.
        cnStasjoner.Execute(QStringLiteral("Update Profil set DokumentasjonsMappe = ?, låsbokser = ? where ID = ?"),
                            {QStringLiteral("/dok/"), QStringLiteral("F1;"), a});
        LagreFangstplass(a, true, {}, {QStringLiteral("Nett 1"), QStringLiteral("Mistnett"), {}, {}, {}});
        LagreFangstplass(b, true, {}, {QStringLiteral("Nett 2"), QStringLiteral("Mistnett"), {}, {}, {}});
        AktivStasjonslokalitet = b;
        // The line matches two rows, yet one is removed: a, the first. The active locality b
        // stays.
        QVERIFY(StrykStasjonslokalitet(Faerder));
        QCOMPARE(LesStasjonslokaliteter().size(), 1);
        QCOMPARE(LesLagredeLaaser(StasjonLaastabell()), QStringLiteral("F1;"));
        QCOMPARE(db::Tekst(cnStasjoner.Scalar(QStringLiteral("Select DokumentasjonsMappe from Profil"))),
                 QStringLiteral("/dok/"));
        QVERIFY(Fangstplassnavn(a).isEmpty());
        QCOMPARE(Fangstplassnavn(b), QStringList{QStringLiteral("Nett 2")});
        // A line that no row holds gives false.
        QVERIFY(!StrykStasjonslokalitet(QStringLiteral("Ingen 5906N01023E 0 NO07")));
    }

    void catchPlaceSaves_data()
    {
        QTest::addColumn<bool>("ny");
        QTest::addColumn<QString>("gammelt");
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QString>("redskap");
        QTest::addColumn<QString>("feil");
        QTest::addColumn<QString>("lengde");
        // A new catch place keeps 2.5 as typed, whereas a change, further down, turns the point
        // into a comma and stores 2,5.
        QTest::newRow("new") << true << ""
                             << "Nett 3"
                             << "Vaderruse"
                             << ""
                             << "2.5";
        // A name in use is refused for a new place but accepted for a change, as the last row
        // shows.
        QTest::newRow("new with a name in use") << true << ""
                                                << "Nett 1"
                                                << "Mistnett"
                                                << "Fangstplassen er allerede registrert!"
                                                << "";
        QTest::newRow("new without a gear") << true << ""
                                            << "Nett 3"
                                            << ""
                                            << "Ingen ny fangstplass lagret. Du må fylle ut navn og fangstredskap."
                                            << "";
        QTest::newRow("new without a name") << true << ""
                                            << ""
                                            << "Mistnett"
                                            << "Ingen ny fangstplass lagret. Du må fylle ut navn og fangstredskap."
                                            << "";
        QTest::newRow("change writes a comma") << false << "Nett 1"
                                               << "Nett 1b"
                                               << "Mistnett"
                                               << ""
                                               << "2,5";
        QTest::newRow("change to a name in use") << false << "Nett 1"
                                                 << "O'Hara"
                                                 << "Mistnett"
                                                 << ""
                                                 << "2,5";
    }
    void catchPlaceSaves()
    {
        QFETCH(bool, ny);
        QFETCH(QString, gammelt);
        QFETCH(QString, navn);
        QFETCH(QString, redskap);
        Stasjon s({QStringLiteral("Nett 1"), QStringLiteral("O'Hara")});
        // The result is the message to the user; an empty text means that the place was saved.
        const QString feil =
            LagreFangstplass(s.id, ny, gammelt, {navn, redskap, QStringLiteral("2.5"), QStringLiteral("-1"), {}});
        QTEST(feil, "feil");
        if (!feil.isEmpty())
            return;
        // A change may give a name in use: both rows then carry it.
        const qsizetype antall = Fangstplassnavn(s.id).count(navn);
        // After the change to O'Hara there are two rows with that name, otherwise one. Loading by
        // name is then ambiguous, so the length is compared just where the name is unique.
        QCOMPARE(antall, navn == QLatin1String("O'Hara") ? 2 : 1);
        if (antall == 1)
            QTEST(LesFangstplass(s.id, navn)->lengde, "lengde");
    }

    // Open periods of the active locality only; closing them all closes every locality's.
    void openPeriods()
    {
        Stasjon s({QStringLiteral("Nett 1"), QStringLiteral("O'Hara")});
        QVERIFY(!HarÅpneFangstperioder());
        // Both places exist but have no period. The list still starts with "-", which stands there
        // even when nothing is open.
        QCOMPARE(FyllÅpneFangstplasser(), QStringList{QStringLiteral("-")});
        s.periode(QStringLiteral("O'Hara"), QStringLiteral("2013-05-21 06:00:00"));
        s.periode(QStringLiteral("Nett 1"), QStringLiteral("2013-05-21 06:00:00"),
                  QStringLiteral("2013-05-21 09:00:00"));
        // A second open period for the same place. The list of open places has one entry per
        // period, so O'Hara is expected twice, while the list of all places names it once.
        s.periode(QStringLiteral("O'Hara"), QStringLiteral("2013-05-21 07:00:00"));
        // Belongs to another locality and has an empty text as closing time instead of null. It
        // must not show up among the active station's open periods, but closing them all has to
        // reach it.
        cnStasjoner.Execute(QStringLiteral("Insert into Fangstperioder (Fangstlokalitet, Fangstplass, Åpnet, Lukket) "
                                           "values (?, ?, ?, ?)"),
                            {s.id + 1, QStringLiteral("Annen"), QStringLiteral("2013-05-21 06:00:00"), QString("")});
        QVERIFY(HarÅpneFangstperioder());
        QCOMPARE(FyllÅpneFangstplasser(), QStringList({"-", "O'Hara", "O'Hara"}));
        QCOMPARE(FyllAlleFangstplasser(), QStringList({"-", "Nett 1", "O'Hara"}));
        StengAlleFangstplasser();
        QVERIFY(!HarÅpneFangstperioder());
        // HarÅpneFangstperioder looks at the active locality alone, so the table is asked
        // directly. Null and empty text both count as open here.
        QCOMPARE(cnStasjoner
                     .Scalar(QStringLiteral("Select count(*) from Fangstperioder where Lukket IS NULL or "
                                            "len(Lukket) = 0"))
                     .toInt(),
                 0);
    }

    void confirmTable_data()
    {
        QTest::addColumn<QStringList>("perioder");  // opened|closed ("" open), in ID order
        QTest::addColumn<bool>("gronn");
        QTest::addColumn<QStringList>("etter");
        const QString t = QStringLiteral("21.05.2013 08:00:00");
        QTest::newRow("none, green: a period opens")
            << QStringList{} << true << QStringList{"Nett 1|21.05.2013 08:00:00|null"};
        QTest::newRow("none, red: nothing") << QStringList{} << false << QStringList{};
        // No second period may arise: the opening moves from 06:00 to 08:00 in the same row.
        QTest::newRow("open, green: the opening moves")
            << QStringList{"2013-05-21 06:00:00|"} << true << QStringList{"Nett 1|21.05.2013 08:00:00|null"};
        QTest::newRow("closed, green: a new period")
            << QStringList{"2013-05-21 05:00:00|2013-05-21 06:00:00"} << true
            << QStringList{"Nett 1|21.05.2013 05:00:00|21.05.2013 06:00:00", "Nett 1|21.05.2013 08:00:00|null"};
        // The period from 20 May is already closed and must keep its times; just the latest one
        // gets 08:00 as its closing.
        QTest::newRow("open, red: the latest closes")
            << QStringList{"2013-05-20 05:00:00|2013-05-20 06:00:00", "2013-05-21 06:00:00|"} << false
            << QStringList{"Nett 1|20.05.2013 05:00:00|20.05.2013 06:00:00",
                           "Nett 1|21.05.2013 06:00:00|21.05.2013 08:00:00"};
        QTest::newRow("closed, red: nothing") << QStringList{"2013-05-21 05:00:00|2013-05-21 06:00:00"} << false
                                              << QStringList{"Nett 1|21.05.2013 05:00:00|21.05.2013 06:00:00"};
    }
    // The six cases of "&Bekreft".
    void confirmTable()
    {
        QFETCH(QStringList, perioder);
        QFETCH(bool, gronn);
        Stasjon s({QStringLiteral("Nett 1")});
        for (const QString &p : perioder) {
            // The bar must be present even for an open period: "2013-05-21 06:00:00|" splits into
            // two parts, the second one empty, and d[1] is read in either case.
            const QStringList d = p.split(QLatin1Char('|'));
            s.periode(QStringLiteral("Nett 1"), d[0], d[1].isEmpty() ? QVariant() : QVariant(d[1]));
        }
        const Fangstrad r{QStringLiteral("Nett 1"), gronn, gronn ? QStringLiteral("Åpnet") : QStringLiteral("Lukket"),
                          QStringLiteral("21.05.2013 08:00:00")};
        // Now is set to noon on 22 May, after every time in the table, so no row is refused as
        // lying in the future. An empty result means that the rows were stored.
        QCOMPARE(BekreftFangstrader(s.id, {r}, QDateTime(QDate(2013, 5, 22), QTime(12, 0))), QString());
        QTEST(s.perioder(), "etter");
    }

    // A time after now, or a closing before its opening, stores no row at all.
    void confirmRefusals_data()
    {
        QTest::addColumn<QString>("apnet");  // of an open period of "O'Hara"
        QTest::addColumn<QString>("lukkes");
        QTest::addColumn<QString>("feil");
        // One minute past the noon that the test gives as now. The row below it is one minute too
        // early in the same way, 05:59 against 06:00.
        QTest::newRow("future") << "2013-05-21 06:00:00"
                                << "22.05.2013 12:01:00"
                                << "O'Hara: Tidspunktet har ikke vært.";
        QTest::newRow("closed before it opened") << "2013-05-21 06:00:00"
                                                 << "21.05.2013 05:59:00"
                                                 << "O'Hara: Nettet kan ikke stenges før åpning";
    }
    void confirmRefusals()
    {
        QFETCH(QString, apnet);
        QFETCH(QString, lukkes);
        Stasjon s({QStringLiteral("Nett 1"), QStringLiteral("O'Hara")});
        s.periode(QStringLiteral("O'Hara"), apnet);
        // The first row is valid and would open Nett 1. It stands before the refused one on
        // purpose of order: a function that stored row by row would have written it before meeting
        // the error.
        const QList<Fangstrad> rader{
            {QStringLiteral("Nett 1"), true, QStringLiteral("Åpnet"), QStringLiteral("21.05.2013 08:00:00")},
            {QStringLiteral("O'Hara"), false, QStringLiteral("Lukket"), lukkes}};
        QTEST(BekreftFangstrader(s.id, rader, QDateTime(QDate(2013, 5, 22), QTime(12, 0))), "feil");
        // Nett 1 has got no period and O'Hara's is still open, so the whole call left the table as
        // it was.
        QCOMPARE(s.perioder(), QStringList{QStringLiteral("O'Hara|21.05.2013 06:00:00|null")});
    }

    // The rows load in the state of each place's latest period.
    void rowsLoad()
    {
        Stasjon s({QStringLiteral("Nett 1"), QStringLiteral("O'Hara"), QStringLiteral("Ruse")});
        s.periode(QStringLiteral("O'Hara"), QStringLiteral("2013-05-21 06:00:00"));
        // The closing falls exactly on midnight, and 00:00:00 must still be printed. It also lies
        // before the opening, yet the row shows the closing time because the period has one.
        s.periode(QStringLiteral("Ruse"), QStringLiteral("2013-05-21 06:00:00"), QStringLiteral("2013-05-21 00:00:00"));
        const QList<Fangstrad> r = LesFangstrader(s.id);
        QCOMPARE(r.size(), 3);
        // Nett 1 has never had a period, so it counts as closed and has no time after the word.
        QCOMPARE(r[0].tekst(), QStringLiteral("Lukket"));
        QCOMPARE(r[1].tekst(), QStringLiteral("Åpnet 21.05.2013 06:00:00"));
        QVERIFY(r[1].apen);
        QCOMPARE(r[2].tekst(), QStringLiteral("Lukket 21.05.2013 00:00:00"));
    }

    void timeForAllRows_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("tid");
        QTest::addColumn<QString>("feil");
        QTest::addColumn<int>("meldinger");
        QTest::newRow("whole") << "21.05.2013 06:30:15"
                               << "21.05.2013 06:30:15"
                               << "" << 0;
        // Missing seconds are filled in as 00.
        QTest::newRow("without seconds") << "21.05.2013 06:30"
                                         << "21.05.2013 06:30:00"
                                         << "" << 0;
        QTest::newRow("31st of February") << "31.02.2013 06:30:00"
                                          << ""
                                          << "Ugyldig dato" << 0;
        // The test gives 22 May as today, so 23 May is the first date refused.
        QTest::newRow("after today") << "23.05.2013 06:30:00"
                                     << ""
                                     << "Ugyldig dato" << 0;
        // A wrong time also brings up a message box, whereas a wrong date gives just the returned
        // text. In both cases the returned time is empty.
        QTest::newRow("hour 25") << "21.05.2013 25:30:00"
                                 << ""
                                 << "Ugyldig tid" << 1;
        QTest::newRow("minutes above 59") << "21.05.2013 06:61"
                                          << ""
                                          << "Ugyldig tid" << 1;
        QTest::newRow("a time of one figure") << "21.05.2013 6:30"
                                              << ""
                                              << "Ugyldig tid" << 1;
    }
    void timeForAllRows()
    {
        QFETCH(QString, tekst);
        QFETCH(int, meldinger);
        tj::test::ProgramFolder f;
        f.openConnections();
        Dialogs d;
        // The expected messages must be announced before the call that shows them. That none is
        // pending afterwards proves that they did appear.
        for (int i = 0; i < meldinger; ++i)
            d.expect(QStringLiteral("Ulovlig tid"));
        const Tidssvar s = TidForAlle(tekst, QDate(2013, 5, 22));
        QTEST(s.tid, "tid");
        QTEST(s.feil, "feil");
        QCOMPARE(d.pending(), 0);
    }

    void minuteSteps_data()
    {
        QTest::addColumn<QString>("fra");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("til");
        // The state word before the time is dropped from the result. Five past midnight less 15
        // minutes is 23:50 on the day before, so the date has to follow.
        QTest::newRow("-15 across midnight") << "Åpnet 22.05.2013 00:05:00" << -15 << "21.05.2013 23:50:00";
        // The seconds are kept: 23:59:30 plus one minute is 00:00:30, not 00:00:00.
        QTest::newRow("+1 across midnight") << "Lukket 21.05.2013 23:59:30" << 1 << "22.05.2013 00:00:30";
        QTest::newRow("+10") << "Åpnet 21.05.2013 10:00:00" << 10 << "21.05.2013 10:10:00";
    }
    void minuteSteps()
    {
        QFETCH(QString, fra);
        QFETCH(int, n);
        QTEST(JusterMinutter(fra, n), "til");
    }

    void typedTimeChecks_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("rad");
        QTest::addColumn<QString>("tid");
        QTest::addColumn<QString>("feil");
        // A month before the now used in the test, so rows with this text can't be refused for
        // lying in the future and the typed time alone decides.
        const QString r = QStringLiteral("Åpnet 22.04.2013 10:00:00");
        // Returned as typed, without added seconds, unlike the five-character texts below.
        QTest::newRow("7:30") << "7:30" << r << "7:30"
                              << "Ulovlig tid oppgitt.";
        QTest::newRow("07:30") << "07:30" << r << "07:30:00"
                               << "";
        // Seconds are added before the check, so even the refused text comes back as 07.30:00. The
        // refusals differ in their last character, "!" here, "." or nothing elsewhere, and the
        // comparison is exact.
        QTest::newRow("07.30") << "07.30" << r << "07.30:00"
                               << "Ulovlig tid oppgitt!";
        QTest::newRow("24:00") << "24:00" << r << "24:00:00"
                               << "Ulovlig tid oppgitt.";
        QTest::newRow("23:60") << "23:60" << r << "23:60:00"
                               << "Ulovlig tid oppgitt.";
        QTest::newRow("seconds of 60") << "23:50:60" << r << "23:50:60"
                                       << "Ulovlig tid oppgitt";
        // The row stands at 10:01 and now is 10:00 on the same day. The time is well formed, so
        // this refusal comes from comparing it with now.
        QTest::newRow("a row stepped into the future") << "10:01"
                                                       << "Åpnet 21.05.2013 10:01:00"
                                                       << "10:01:00"
                                                       << "Tidspunktet har ikke vært.";
    }
    void typedTimeChecks()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, rad);
        const Tidskontroll k = SjekkJustertTid(tekst, rad, QDateTime(QDate(2013, 5, 21), QTime(10, 0)));
        QTEST(k.tid, "tid");
        QTEST(k.feil, "feil");
    }
};

TJ_TEST(TestStasjonslogikk)
#include "tst_stasjonslogikk.moc"
