/*
 * Checks the station's helpers for recently registered birds, for birds parked as a line of text,
 * and for refusing a ring already registered as ringed. Tests that look up records open the
 * connections of a program folder of their own, insert rows through rad and compare what the
 * helpers return. The parked-bird tests need no database: they start from fugl, change a few
 * fields, write the line and read it back. QTest runs a test once for each row of its _data
 * function.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "station/Parkering.h"
#include "station/Sisteregistreringer.h"
#include "station/Stasjonsringer.h"

using namespace tj;

namespace {

const QString Koordinater = QStringLiteral("+590600+0102300");

// Inserts one record and returns its ID, which recentBirdsList compares with the IDs read back.
// Time, species, sex and age are fixed, so a test varies just what its lookup depends on. ring10
// is the stored ten-character form, padded with dots, as in JA...12345.
qint64 rad(const QString &ordning, const QString &ring10, const QString &metall, const QDate &dato,
           const QString &koordinater = Koordinater)
{
    return tj::test::leggInnRingingData({{QStringLiteral("EUScheme"), ordning},
                                         {QStringLiteral("EUIdentnum"), ring10},
                                         {QStringLiteral("EUMetalRi"), metall},
                                         {QStringLiteral("EUDate"), dato.toString(Qt::ISODate)},
                                         {QStringLiteral("EUTime"), QStringLiteral("0730")},
                                         {QStringLiteral("EUCoordinates"), koordinater},
                                         {QStringLiteral("EUSpeciesP"), QStringLiteral("10990")},
                                         {QStringLiteral("EUSexP"), QStringLiteral("M")},
                                         {QStringLiteral("EUAgeP"), QStringLiteral("3")}});
}

// A parked bird with its text fields filled in except the comment. nymerking keeps its default,
// which parkedLineBothWays expects to read back as true, and biometri stays empty for a test to
// fill.
Parkertfugl fugl()
{
    Parkertfugl f;
    f.art = QStringLiteral("Rødstrupe (Erithacus rubecula) [10990]");
    f.ring = QStringLiteral("ZAN JA12345");
    f.pim = QStringLiteral("0");
    f.mri = QStringLiteral("2");
    f.omi = QStringLiteral("ZZ");
    f.lokke = QStringLiteral("N");
    f.fangstmetode = QStringLiteral("M");
    f.kjonn = QStringLiteral("U");
    f.alder = QStringLiteral("3");
    f.status = QStringLiteral("U");
    f.dato = QStringLiteral("21.05.2013");
    f.tid = QStringLiteral("0730");
    f.fangstplass = QStringLiteral("Nett 1");
    f.ringmerker = QStringLiteral("1001");
    f.gruppe = QStringLiteral("9001");
    f.fargekode = QStringLiteral("Annen ringserie");
    return f;
}

}  // namespace

class TestStasjonshjelp : public QObject {
    Q_OBJECT

private slots:
    void recentBirdEntry_data()
    {
        QTest::addColumn<QString>("metall");
        QTest::addColumn<QString>("tekst");
        // The metal code decides the letter after the ring: 2 gives (M), 4 gives (K).
        QTest::newRow("ringing") << "2"
                                 << "Kl: 0730, ZAN JA12345 (M),  Rødstrupe, Kjønn: Hann, Alder: 1K: klekket i år [17]";
        QTest::newRow("control") << "4"
                                 << "Kl: 0730, ZAN JA12345 (K),  Rødstrupe, Kjønn: Hann, Alder: 1K: klekket i år [17]";
        QTest::newRow("blank code is a ringing")
            << " "
            << "Kl: 0730, ZAN JA12345 (M),  Rødstrupe, Kjønn: Hann, Alder: 1K: klekket i år [17]";
    }
    void recentBirdEntry()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, metall);
        QFETCH(QString, tekst);
        tj::test::ProgramFolder f;
        f.openConnections();
        // The ring is passed as stored, JA...12345, and the entry must show it without the dots.
        // The ID 17 has to come out in brackets, since KodeFraListetekst recovers it from the text
        // alone.
        const Sistefugl s{17,     QStringLiteral("0730"),  QStringLiteral("ZAN"), QStringLiteral("JA...12345"),
                          metall, QStringLiteral("10990"), QStringLiteral("M"),   QStringLiteral("3")};
        const QString t = SistefuglTekst(s, QStringLiteral("NOR"));
        QCOMPARE(t, tekst);
        QCOMPARE(KodeFraListetekst(t), QStringLiteral("17"));
        // Unknown codes and an empty row do not stop the entry.
        QVERIFY(SistefuglTekst({17, {}, {}, {}, metall, QStringLiteral("00000x"), QStringLiteral("Q"), {}},
                               QStringLiteral("NOR"))
                    .endsWith(QStringLiteral(",  , Kjønn: Feil kode, Alder: Feil kode [17]")));
    }

    // Rows at the locality's coordinates dated within today and the seven days before it, of
    // every kind, newest ID first; the coordinates are bound.
    void recentBirdsList()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        const QDate idag(2013, 5, 21);
        // Seven days back is 14 May 2013, the oldest date that still counts. The next row, dated
        // 13 May, must stay out, so the two fix the limit to the day.
        const qint64 sju =
            rad(QStringLiteral("ZAN"), QStringLiteral("JA...12345"), QStringLiteral("2"), idag.addDays(-7));
        rad(QStringLiteral("ZAN"), QStringLiteral("JA...12346"), QStringLiteral("2"), idag.addDays(-8));
        const qint64 naa = rad(QStringLiteral("ZAB"), QStringLiteral("....123456"), QStringLiteral("4"), idag);
        rad(QStringLiteral("ZAN"), QStringLiteral("JA...12347"), QStringLiteral("2"), idag,
            QStringLiteral("+600000+0100000"));
        // Right coordinates but no date: this record must not turn up either.
        tj::test::leggInnRingingData({{QStringLiteral("EUCoordinates"), Koordinater}});
        const QList<Sistefugl> l = LesSisteFugler(Koordinater, idag);
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(0).id, naa);
        QCOMPARE(l.at(1).id, sju);
        const QStringList liste = SisteFuglerListe(Koordinater, idag, QStringLiteral("NOR"));
        QCOMPARE(liste.at(0).left(32), QStringLiteral("Kl: 0730, ZAB 123456 (K),  Rødst"));
        // The quotes are part of the value. Joined into the SQL text they would alter the
        // condition; bound, they are coordinates that no row has.
        QVERIFY(LesSisteFugler(QStringLiteral("' or ''='"), idag).isEmpty());
        // Eight days are today plus the seven before it. With a count of 0 the heading drops both
        // number and period.
        QCOMPARE(SisteFuglerOverskrift(2),
                 QStringLiteral("Siste 2 merkede/kontrollerte individer (i løpet av de siste 8 dager)"));
        QCOMPARE(SisteFuglerOverskrift(0), QStringLiteral("Siste merkede/kontrollerte individer"));
        QCOMPARE(KoordinaterFraLokalitetslinje(QStringLiteral("Store Færder +590600+0102300 0 NO07")), Koordinater);
    }

    void parkedLineBothWays_data()
    {
        QTest::addColumn<QStringList>("biometri");
        QTest::addColumn<QString>("fangstplass");
        QTest::addColumn<QString>("kommentar");
        QTest::addColumn<int>("felter");
        QStringList fjorten;
        // Gives 50,5 to 63,5 with a decimal comma, but leaves position 3 empty. An empty value in
        // the middle must keep its place, or the later ones would move up. With the 18 fixed
        // fields, 14 values make 32.
        for (int i = 0; i < 14; ++i)
            fjorten << (i == 3 ? QString() : QString::number(50 + i) + QStringLiteral(",5"));
        QTest::newRow("14 biometric values") << fjorten << "Nett 1"
                                             << "" << 32;
        QTest::newRow("none gives 18 fields") << QStringList() << "Nett 1"
                                              << "" << 18;
        QTest::newRow("a ';' in a catch place name") << QStringList() << "Nett; sør"
                                                     << "" << 18;
        // The catch place ends in a backslash, right before the separator, and the comment has a
        // backslash right before a semicolon. The reader must not mistake either for an escaped
        // separator. One biometric value gives 18 + 1 = 19 fields.
        QTest::newRow("a backslash and a ';' at the end") << QStringList{QStringLiteral("7;")} << "C:\\nett\\"
                                                          << "a\\;b" << 19;
    }
    void parkedLineBothWays()
    {
        QFETCH(QStringList, biometri);
        QFETCH(QString, fangstplass);
        QFETCH(QString, kommentar);
        QFETCH(int, felter);
        Parkertfugl f = fugl();
        f.biometri = biometri;
        f.fangstplass = fangstplass;
        f.kommentar = kommentar;
        const QString linje = ParkertLinje(f);
        // The last field is closed by a semicolon too, so the number of separators equals the
        // number of fields.
        QVERIFY(linje.endsWith(QLatin1Char(';')));
        QString u = linje;
        // Takes out the escaped characters so that the semicolons left are separators. Double
        // backslashes must go first: in nett\\; the pair is one written backslash and the
        // semicolon ends the field, which removing \; first would swallow.
        u.replace(QStringLiteral("\\\\"), QString()).replace(QStringLiteral("\\;"), QString());
        QCOMPARE(u.count(QLatin1Char(';')), felter);
        if (fangstplass == QLatin1String("Nett 1") && kommentar.isEmpty())
            QVERIFY(linje.startsWith(QStringLiteral("Rødstrupe (Erithacus rubecula) [10990];M;ZAN JA12345;0;2;ZZ;")));
        const Parkertfugl b = LesParkertLinje(linje);
        QCOMPARE(b.art, f.art);
        QCOMPARE(b.nymerking, true);
        QCOMPARE(b.ring, f.ring);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{b.pim, b.mri, b.omi, b.lokke, b.fangstmetode, b.kjonn, b.alder, b.status}),
                 (QStringList{f.pim, f.mri, f.omi, f.lokke, f.fangstmetode, f.kjonn, f.alder, f.status}));
        QCOMPARE((QStringList{b.dato, b.tid, b.fangstplass, b.kommentar, b.ringmerker, b.gruppe, b.fargekode}),
                 (QStringList{f.dato, f.tid, f.fangstplass, f.kommentar, f.ringmerker, f.gruppe, f.fargekode}));
        QCOMPARE(b.biometri, f.biometri);
    }

    void parkedControlAndItsButton()
    {
        Parkertfugl f = fugl();
        f.nymerking = false;
        f.alder = QStringLiteral("7");
        const Parkertfugl b = LesParkertLinje(ParkertLinje(f));
        QVERIFY(ParkertLinje(f).contains(QStringLiteral(";K;")));
        QVERIFY(!b.nymerking);
        QCOMPARE(ParkertKnappetekst(b), QStringLiteral("Rødstrupe (Kontroll ZAN JA12345)"));
        // A code that its list no longer carries selects nothing.
        const QStringList alder{QStringLiteral("0 = Ukjent"), QStringLiteral("3 = 1K")};
        QCOMPARE(KomboTekstForKode(b.alder, alder), QString());
        QCOMPARE(KomboTekstForKode(fugl().alder, alder), QStringLiteral("3 = 1K"));
    }

    void otherSeriesCheck_data()
    {
        QTest::addColumn<QStringList>("poster");  // scheme and metal code of each record, in ID order
        QTest::addColumn<bool>("avvist");
        QTest::newRow("no records") << QStringList() << false;
        QTest::newRow("encounters only") << QStringList{QStringLiteral("ZAN4"), QStringLiteral("ZAN8")} << false;
        QTest::newRow("a ringing under another scheme") << QStringList{QStringLiteral("ZAB2")} << false;
        // The ringing that causes the refusal is the third record, so the check must look past the
        // first one and past a control under the same scheme.
        QTest::newRow("a ringing under the same scheme, not first")
            << QStringList{QStringLiteral("ZAB2"), QStringLiteral("ZAN4"), QStringLiteral("ZAN2")} << true;
    }
    void otherSeriesCheck()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QStringList, poster);
        QFETCH(bool, avvist);
        tj::test::ProgramFolder f;
        f.openConnections();
        // fraTastet takes the ring as typed; lagret gives the form that the inserted records hold.
        const Ring ring = Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("JA12345"));
        // ZAB2 splits into scheme ZAB and metal code 2.
        for (const QString &p : poster)
            rad(p.left(3), ring.lagret(), p.mid(3), QDate(2013, 5, 21));
        QCOMPARE(AnnenRingserieAvvisning(ring),
                 avvist ? QStringLiteral("ZAN JA12345 er allerede registrert som ringmerket!") : QString());
    }
};

TJ_TEST(TestStasjonshjelp)
#include "tst_stasjonshjelp.moc"
