/*
 * Tests the maintenance jobs against small tables whose rows are written by each test. A job gets
 * its callbacks from `Fanger::hjelp`, which stores the lines, counts, notices and beeps it sends;
 * the test then compares these with what `ider` and `kolonne` read back from the tables. The jobs
 * work through the shared connections and globals such as `PostIDTeller` and `AktivProfil`, so the
 * setup object must exist before rows are added or a job is run. `NyLokalitetskoordinat` and
 * `NyttBeholdningsnummer` are also tested alone, with tables of cases and no database.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "devjobs/Vedlikeholdsjobber.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>

using namespace tj;

namespace {

// The lists and notices a job hands its caller, as the window would show them.
struct Fanger {
    QStringList list1, list2, sagt;
    QList<qint64> tall;
    int pip = 0;
    // The callbacks capture `this`, so the `Fanger` must outlive the returned object. Several
    // calls on one `Fanger` share its lists, which is how a second run comes to meet the lines of
    // the first.
    Vedlikeholdshjelp hjelp()
    {
        Vedlikeholdshjelp h;
        h.spor = [this](const QString &t, int) {
            sagt << t;
            return int(msg::vbOK);
        };
        h.teller = [this](qint64 n) { tall << n; };
        // Each list is a pair: one function adds a line, the other tells how many lines there are
        // now, including those from earlier jobs.
        h.list1 = {[this](const QString &l) { list1 << l; }, [this] { return int(list1.size()); }};
        h.list2 = {[this](const QString &l) { list2 << l; }, [this] { return int(list2.size()); }};
        h.pip = [this] { ++pip; };
        return h;
    }
};

// Adds one row and returns its ID. Passing `{}` for `inn` gives an empty in-date, not the default
// of 2010-01-01.
qint64 rad(const QString &ring, const QString &kode, const QString &inn = QStringLiteral("2010-01-01"),
           QVariantMap mer = {})
{
    // The five values are put in after the caller's, and `insert` replaces an existing key, so
    // `mer` can add other columns but not change these.
    mer.insert(QStringLiteral("EUScheme"), QStringLiteral("ZAN"));
    mer.insert(QStringLiteral("EUIdentnum"), ring);
    mer.insert(QStringLiteral("EUMetalRi"), kode);
    mer.insert(QStringLiteral("NOInDate"), inn);
    mer.insert(QStringLiteral("EUDate"), QStringLiteral("2005-06-01"));
    return test::leggInnRingingData(mer);
}

// Sorted by ID, so that the result can be compared with IDs noted in the order the rows were
// added.
QList<qint64> ider(const db::Connection &cn = cnRingdata, const QString &tabell = QStringLiteral("RingingData"))
{
    QList<qint64> ut;
    for (db::Recordset rs(cn, QStringLiteral("Select ID from %1 order by ID").arg(tabell)); !rs.eof(); rs.MoveNext())
        ut << rs.value(QStringLiteral("ID")).toLongLong();
    return ut;
}

// Reads the first column of the query, one entry for each row. The SQL must set the order itself
// when the result is compared with a fixed list.
QStringList kolonne(const QString &sql, const db::Connection &cn = cnRingdata)
{
    QStringList ut;
    // SQL NULL becomes the word "null", so a test can tell it from an empty text.
    for (db::Recordset rs(cn, sql); !rs.eof(); rs.MoveNext())
        ut << (rs.value(0).isNull() ? QStringLiteral("null") : rs.text(rs.FieldName(0)));
    return ut;
}

// Makes every update of RingingData that sets NOGroup to `verdi` fail.
void nektGruppe(const QString &verdi)
{
    // PostgreSQL needs a function that the trigger calls, while SQLite holds the condition and the
    // abort in the trigger itself. `verdi` is pasted into the SQL text, so it must not contain a
    // quote mark.
    if (test::onServer()) {
        cnRingdata.Execute(QStringLiteral("CREATE FUNCTION tj_nekt() RETURNS trigger AS $$ BEGIN "
                                          "IF NEW.NOGroup = '%1' THEN RAISE EXCEPTION 'nektet'; END IF; "
                                          "RETURN NEW; END $$ LANGUAGE plpgsql")
                               .arg(verdi));
        cnRingdata.Execute(QStringLiteral("CREATE TRIGGER tj_nekt BEFORE UPDATE ON RingingData FOR EACH ROW "
                                          "EXECUTE FUNCTION tj_nekt()"));
    } else {
        cnRingdata.Execute(QStringLiteral("CREATE TRIGGER tj_nekt BEFORE UPDATE ON RingingData "
                                          "WHEN NEW.NOGroup = '%1' BEGIN SELECT RAISE(ABORT, 'nektet'); END")
                               .arg(verdi));
    }
}

}  // namespace

class TestVedlikeholdsjobber : public QObject {
    Q_OBJECT

private slots:
    // The newest ringing row of a ring stays once it was registered on 10.12.2008 or later; the
    // second run deletes nothing and counts the lines the list already holds.
    void cleanUpKeepsNewestRingingRow()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        // Ring A1 has code 2 twice and a newer row with code 1. Only the newest, `a3`, is kept of
        // the three, although its code differs from the repeated one.
        const qint64 a1 = rad(QStringLiteral("....A1"), QStringLiteral("2"), QStringLiteral("2005-01-01"));
        const qint64 a2 = rad(QStringLiteral("....A1"), QStringLiteral("2"));
        const qint64 a3 = rad(QStringLiteral("....A1"), QStringLiteral("1"));  // newest, another code
        rad(QStringLiteral("....B1"), QStringLiteral("1"));
        rad(QStringLiteral("....B1"), QStringLiteral("1"));
        rad(QStringLiteral("....B1"), QStringLiteral("2"));
        // Registered exactly on the limit date, which still counts as "or later". The row is kept
        // as the newest because it was added last, even though its in-date is older than those of
        // the other B1 rows.
        const qint64 b4 = rad(QStringLiteral("....B1"), QStringLiteral("2"), QStringLiteral("2008-12-10"));
        const qint64 c1 = rad(QStringLiteral("....C1"), QStringLiteral("1"));
        // One day before the limit. The newest C1 row is therefore too old for the clean-up, and
        // both rows of the ring stay.
        const qint64 c2 = rad(QStringLiteral("....C1"), QStringLiteral("1"), QStringLiteral("2008-12-09"));
        // Ring D1 has one row of each code, so no code is repeated and both rows stay.
        const qint64 d1 = rad(QStringLiteral("....D1"), QStringLiteral("1"));
        const qint64 d2 = rad(QStringLiteral("....D1"), QStringLiteral("2"));
        const qint64 e1 = rad(QStringLiteral("....A1"), QStringLiteral("4"));  // an encounter stays

        Fanger f;
        QVERIFY(Opprydding(f.hjelp()));
        // Twelve rows went in and seven are left: two are gone from A1 and three from B1.
        QCOMPARE(ider(), (QList<qint64>{a3, b4, c1, c2, d1, d2, e1}));
        QCOMPARE(f.list2.size(), 5);
        // Within a ring the newer of the deleted rows is listed first, so `a2` comes before `a1`.
        // A line holds the ID, scheme, ring, in-date and code.
        QCOMPARE(f.list2.first(), QStringLiteral("%1 ZAN ....A1 01.01.2010 2").arg(a2));
        QVERIFY(f.list2.contains(QStringLiteral("%1 ZAN ....A1 01.01.2005 2").arg(a1)));
        QCOMPARE(f.tall, (QList<qint64>{1, 2, 3, 4, 5}));
        QCOMPARE(f.sagt, (QStringList{QStringLiteral("5"), QStringLiteral("Ferdig")}));

        QVERIFY(Opprydding(f.hjelp()));
        QCOMPARE(ider(), (QList<qint64>{a3, b4, c1, c2, d1, d2, e1}));
        // `mid(2)` skips the two notices of the first run. The total is still 5 although nothing
        // was deleted now, since it comes from the list and not from the rows removed.
        QCOMPARE(f.sagt.mid(2), (QStringList{QStringLiteral("5"), QStringLiteral("Ferdig")}));
    }

    // The checks count and list without changing a row; lists of earlier runs are counted too.
    void checksCountAndList()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")},
                               {QStringLiteral("2002"), QStringLiteral("Fjellgruppa")}});
        // Shared by the three K1 rows: two with code 0, and one with code 4.
        QVariantMap orn{{QStringLiteral("EUSpeciesP"), QStringLiteral("02960")},
                        {QStringLiteral("NOLicense"), QStringLiteral("1001")},
                        {QStringLiteral("NOGroup"), QStringLiteral("2002")}};
        rad(QStringLiteral("....K1"), QStringLiteral("0"), {}, orn);
        rad(QStringLiteral("....K1"), QStringLiteral("0"), {}, orn);
        rad(QStringLiteral("....K1"), QStringLiteral("4"), {}, orn);
        rad(QStringLiteral("....K2"), QStringLiteral("5"), {},
            {{QStringLiteral("EUSpeciesP"), QStringLiteral("99999")}});
        rad(QStringLiteral("JA 1"), QStringLiteral("0"), {},
            {{QStringLiteral("NOLicense"), QStringLiteral("9999")},
             {QStringLiteral("EUSpeciesP"), QStringLiteral("01580")}});
        rad(QStringLiteral("JA 2"), QStringLiteral("1"), {}, {{QStringLiteral("NOLicense"), QStringLiteral("1001")}});

        Fanger f;
        QVERIFY(Dubletter(f.hjelp()));
        QVERIFY(Dubletter(f.hjelp()));
        // K1 appears once in each run although it has three rows. K1 and K2 are the rings with a
        // row of code 4 or 5; the two JA rings have only 0 and 1 and are left out.
        QCOMPARE(f.list1, (QStringList{QStringLiteral("ZAN ....K1"), QStringLiteral("ZAN ....K2"),
                                       QStringLiteral("ZAN ....K1"), QStringLiteral("ZAN ....K2")}));
        // The same list is used for both runs, so the second total is 2 + 2 = 4.
        QCOMPARE(f.sagt, (QStringList{QStringLiteral("2"), QStringLiteral("4")}));

        QVERIFY(GyldigeNummer(f.hjelp()));
        // Licence 1001 is on four rows, yet its name is listed once. The other line is blank;
        // licence 9999 is not among the names set up at the start.
        QCOMPARE(f.list2, (QStringList{QStringLiteral("Ola Nordmann"), QString()}));

        QVERIFY(SettStedsnoyaktighet(f.hjelp()));
        QCOMPARE(f.sagt.last(), QStringLiteral("3"));

        QVERIFY(Kongeorn(f.hjelp()));
        // The log joins the name for the licence with the name for the group in brackets, both
        // looked up from the codes on the row.
        QVERIFY(test::loggtekst().contains(QStringLiteral(": Ola Nordmann (Fjellgruppa)")));

        // One ring with two ringing rows of one code: the centre is offered 1; others not asked.
        QStringList spurt;
        // A copy of the callbacks with a question added. The lambda holds `spurt` by reference, so
        // the list has to be declared before it and live as long.
        Vedlikeholdshjelp h = f.hjelp();
        h.inndata = [&](const QString &t, const QString &forslag) {
            spurt << t + QLatin1Char('|') + forslag;
            return std::optional<QString>(QStringLiteral("x"));
        };
        QVERIFY(Duplikater(h));
        QVERIFY(spurt.isEmpty());
        // The job reads this global when it is called, so the same callbacks now lead to the
        // question.
        AktivProfil = Profil::Sentralen;
        QVERIFY(Duplikater(h));
        // K1 has two rows of code 0, which makes one surplus row and hence the suggestion 1. The
        // answer "x" is not a number, and all six rows are still there afterwards.
        QCOMPARE(spurt, QStringList{QStringLiteral("Antall som rettes opp:|1")});
        QCOMPARE(ider().size(), 6);
    }

    void diskSpaceOfProgramFolder()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        Fanger f;
        QVERIFY(Harddiskplass(f.hjelp(), AppPath));
        QCOMPARE(f.sagt.size(), 2);
        // `toLongLong` gives 0 for text that is not a number, so this also shows that the second
        // notice is a bare number without a unit.
        QVERIFY(f.sagt[1].toLongLong() > 0);
        QVERIFY(f.sagt[0].toLongLong() <= f.sagt[1].toLongLong());
        // A folder that does not exist gives a total of 0 in the returned value.
        const Diskplass ingen = LesDiskplass(QStringLiteral("/finnes/ikke/her"));
        QCOMPARE(ingen.totalt, 0);
    }

    // Each repair over a small set: what it changes and what it leaves.
    void recordRepairs()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        // G1 needs every repair: blanks around the group and the place, a sign without digits as
        // coordinates, and a place code ending in 00.
        const qint64 g1 = rad(QStringLiteral("....G1"), QStringLiteral("1"), {},
                              {{QStringLiteral("NOGroup"), QStringLiteral(" 2002 ")},
                               {QStringLiteral("NOPlace"), QStringLiteral("  Røst  ")},
                               {QStringLiteral("EUCoordinates"), QStringLiteral("+ ")},
                               {QStringLiteral("EUPLaceCode"), QStringLiteral("IS00")}});
        rad(QStringLiteral("....G2"), QStringLiteral("1"), {},
            {{QStringLiteral("NOGroup"), QStringLiteral("2002")},
             {QStringLiteral("NOPlace"), QStringLiteral("Røst")},
             {QStringLiteral("EUCoordinates"), QStringLiteral("+674000+0120000")},
             {QStringLiteral("EUPLaceCode"), QStringLiteral("GD00")}});
        rad(QStringLiteral("....G3"), QStringLiteral("1"), {},
            {{QStringLiteral("NOPlace"), QStringLiteral("Ukjent")},
             {QStringLiteral("EUCoordinates"), QStringLiteral("  ")},
             {QStringLiteral("EUPLaceCode"), QStringLiteral("FA00")}});
        cnLocalities.Execute(QStringLiteral("Insert into localities (NOPlace, EUCoordinates) values (?, ?)"),
                             {QStringLiteral("Røst"), QStringLiteral("+673000+0121000")});
        // A second locality of the same name, with other coordinates, shows that the first one is
        // used.
        cnLocalities.Execute(QStringLiteral("Insert into localities (NOPlace, EUCoordinates) values (?, ?)"),
                             {QStringLiteral("Røst"), QStringLiteral("+990000+0990000")});

        Fanger f;
        QVERIFY(TrimGruppekoder(f.hjelp()));
        // Only the row that needed trimming is counted. G2 was already in order, and the NULL
        // group of G3 stays NULL.
        QCOMPARE(f.tall, QList<qint64>{1});
        QCOMPARE(f.sagt.last(), QStringLiteral("1"));
        QVERIFY(TrimStedsnavn(f.hjelp()));
        QVERIFY(EuringOppretting(f.hjelp()));
        QCOMPARE(f.pip, 1);
        QCOMPARE(kolonne(QStringLiteral("Select NOGroup from RingingData order by ID")),
                 (QStringList{QStringLiteral("2002"), QStringLiteral("2002"), QStringLiteral("null")}));
        // Only the blanks in front of the place name are removed; the two behind it stay. That is
        // why the name is set by hand before the coordinates are looked up.
        QCOMPARE(kolonne(QStringLiteral("Select NOPlace from RingingData order by ID")),
                 (QStringList{QStringLiteral("Røst  "), QStringLiteral("Røst"), QStringLiteral("Ukjent")}));
        QCOMPARE(kolonne(QStringLiteral("Select EUPLaceCode from RingingData order by ID")),
                 (QStringList{QStringLiteral("IS--"), QStringLiteral("GD--"), QStringLiteral("FA--")}));

        // The blank coordinates of a known place come from its first locality.
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOPlace = 'Røst' where ID = ?"), {g1});
        QVERIFY(KoordinaterFraLokaliteter(f.hjelp()));
        QCOMPARE(f.sagt.last(), QStringLiteral("Ferdig!"));
        // G1 had "+ ", which counts as blank, and gets the locality's value. G2 keeps the
        // coordinates it had, and G3 keeps its blanks because no locality is called "Ukjent".
        QCOMPARE(
            kolonne(QStringLiteral("Select EUCoordinates from RingingData order by ID")),
            (QStringList{QStringLiteral("+673000+0121000"), QStringLiteral("+674000+0120000"), QStringLiteral("  ")}));

        // New keys: unique, and the counter goes on from where it stood.
        PostIDTeller = 7;
        // The counter is set to 7 first, so three rows take 7, 8 and 9 in ID order and leave it at
        // 10.
        QVERIFY(SettID(f.hjelp()));
        const QStringList noid = kolonne(QStringLiteral("Select NOID from RingingData order by ID"));
        QCOMPARE(QSet<QString>(noid.cbegin(), noid.cend()).size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(noid[i].startsWith(QLatin1Char('R')) && noid[i].endsWith(QStringLiteral("-1029-%1").arg(7 + i)),
                     qPrintable(noid[i]));
        QCOMPARE(PostIDTeller, 10L);
    }

    void localityLongitude_data()
    {
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("ut");
        // Fifteen characters: a 0 goes in after the second sign and the last digit is dropped, so
        // 0120000 becomes 0012000 and the length stays 15.
        QTest::newRow("15") << "+674000+0120000"
                            << "+674000+0012000";
        // Sixteen characters: only the last digit goes. The longitude already has its extra digit,
        // so no 0 is put in front.
        QTest::newRow("16") << "+674000+01200001"
                            << "+674000+0120000";
        // At eleven characters the value is too short to be converted and comes back as it was.
        QTest::newRow("short") << "+674000+012"
                               << "+674000+012";
    }
    void localityLongitude()
    {
        QFETCH(QString, inn);
        QFETCH(QString, ut);
        QCOMPARE(NyLokalitetskoordinat(inn), ut);
    }

    void localitiesRewritten()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        cnLocalities.Execute(
            QStringLiteral("Insert into localities (NOPlace, EUCoordinates) values ('A', '+674000+0120000')"));
        cnLocalities.Execute(QStringLiteral("Insert into localities (NOPlace, EUCoordinates) values ('B', '')"));
        Fanger f;
        QVERIFY(Lokaliteter(f.hjelp()));
        // The empty coordinates of B stay an empty text; had they become NULL, `kolonne` would
        // have given "null".
        QCOMPARE(kolonne(QStringLiteral("Select EUCoordinates from localities order by ID"), cnLocalities),
                 (QStringList{QStringLiteral("+674000+0012000"), QString()}));
        QVERIFY(f.sagt.isEmpty());
    }

    void stockNumberForm_data()
    {
        QTest::addColumn<QString>("inst");
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("ut");  // "-": unchanged
        // The number is padded to five digits and one dot goes to make room: "L", five dots and
        // 1234 become "L", four dots and 01234, ten characters in both cases.
        QTest::newRow("ZAN L, four digits") << "ZAN"
                                            << "L"
                                            << "L.....1234"
                                            << "L....01234";
        // This number already has the right form but is still returned as a new value, unlike the
        // cases marked "-", where the function returns no value.
        QTest::newRow("ZAN 2E") << "ZAN"
                                << "2E"
                                << "2E...12345"
                                << "2E...12345";
        QTest::newRow("ZAN JA") << "ZAN"
                                << "JA"
                                << "JA...12345"
                                << "-";
        // Here there are no dots to begin with. The two letters, three dots and five digits again
        // make ten characters.
        QTest::newRow("ZAB two letters") << "ZAB"
                                         << "HE"
                                         << "HE1234"
                                         << "HE...01234";
        // For ZAB the series decides: two letters are rewritten, while a series of digits or a
        // single letter is left alone.
        QTest::newRow("ZAB numeric series") << "ZAB"
                                            << "12"
                                            << "12...12345"
                                            << "-";
        QTest::newRow("ZAB one letter") << "ZAB"
                                        << "H"
                                        << "H....12345"
                                        << "-";
    }
    void stockNumberForm()
    {
        QFETCH(QString, inst);
        QFETCH(QString, serie);
        QFETCH(QString, nummer);
        QFETCH(QString, ut);
        // An empty optional means that the row is not to be touched; `value_or` turns it into the
        // "-" of the table.
        const std::optional<QString> ny = NyttBeholdningsnummer(inst, serie, nummer);
        QCOMPARE(ny.value_or(QStringLiteral("-")), ut);
    }

    void stockRewrittenAndCounted()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        const QString sql = QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values (?, ?, ?)");
        cnRingdata.Execute(sql, {QStringLiteral("ZAN"), QStringLiteral("L"), QStringLiteral("L.....1234")});
        cnRingdata.Execute(sql, {QStringLiteral("ZAN"), QStringLiteral("JA"), QStringLiteral("JA...12345")});
        cnRingdata.Execute(sql, {QStringLiteral("ZAB"), QStringLiteral("HE"), QStringLiteral("HE1234")});
        Fanger f;
        QVERIFY(Ringnummerform(f.hjelp()));
        QCOMPARE(
            kolonne(QStringLiteral("Select NoNumber from rings order by ID")),
            (QStringList{QStringLiteral("L....01234"), QStringLiteral("JA...12345"), QStringLiteral("HE...01234")}));
        // Two numbers were rewritten, but only the one from ZAN is put in the list. The JA number
        // is left alone, as in the cases above.
        QCOMPARE(f.list1, QStringList{QStringLiteral("L....01234 10")});
        QCOMPARE(f.tall, (QList<qint64>{1, 1, 2}));
        QCOMPARE(f.sagt, QStringList{QStringLiteral("Ferdig")});
    }

    // A code the licence table lacks is replaced by the one chosen; a cancel at the first such
    // code ends the job with nothing changed.
    void ringerCodesReplaced()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")}});
        // Each code goes into its own row, and OLA is there twice to show that a code is asked
        // about once and not once for each row.
        const QString sql = QStringLiteral("Insert into Ringer (Serie, Merker) values ('JA', ?)");
        for (const char *k : {"1001", "OLA", "OLA", "PER"})
            cnRingdata.Execute(sql, {QLatin1String(k)});
        const QString merker = QStringLiteral("Select Merker from Ringer order by Merker");
        const QStringList for_ = kolonne(merker);

        Fanger f;
        Vedlikeholdshjelp h = f.hjelp();
        QStringList spurt;
        // An optional without a value stands for cancel.
        h.velgRingmerker = [&](const QString &kode) {
            spurt << kode;
            return std::optional<QString>();
        };
        QVERIFY(OppdaterRingmerkere(h));
        // The job stops at OLA, so PER is never asked about. 1001 is in the licence table and
        // needs no question.
        QCOMPARE(spurt, QStringList{QStringLiteral("OLA")});
        QCOMPARE(kolonne(merker), for_);

        // Both answers hold a value here. For PER it is an empty text, which is not a cancel: the
        // job goes on, and the code is kept.
        h.velgRingmerker = [&](const QString &kode) {
            spurt << kode;
            return std::optional<QString>(kode == QLatin1String("OLA") ? QStringLiteral("1001") : QString());
        };
        QVERIFY(OppdaterRingmerkere(h));
        QCOMPARE(spurt.mid(1), (QStringList{QStringLiteral("OLA"), QStringLiteral("PER")}));
        // Both OLA rows are changed by the single answer, which gives three rows of 1001.
        QCOMPARE(kolonne(merker), (QStringList{QStringLiteral("1001"), QStringLiteral("1001"), QStringLiteral("1001"),
                                               QStringLiteral("PER")}));
    }

    // A job that fails half-way keeps the rows written before and names its step.
    void failureKeepsRowsWritten()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        for (const char *g : {" 1 ", " 2 ", " 3 "})
            rad(QStringLiteral("....F1"), QStringLiteral("4"), {}, {{QStringLiteral("NOGroup"), QLatin1String(g)}});
        // The trigger looks at the new value, so it is the trimmed "2" that is refused. The rows
        // were added before the trigger and are not affected by it.
        nektGruppe(QStringLiteral("2"));
        Fanger f;
        const Utfall u = TrimGruppekoder(f.hjelp());
        QVERIFY(u.erFeil());
        QVERIFY2(u.tekst.contains(QStringLiteral(": 20")), qPrintable(u.tekst));
        QVERIFY(f.sagt.isEmpty());
        // The rows are updated one by one in ID order: the first is trimmed and kept, the second
        // is refused, and the third is never reached. The closing notice is not given either.
        QCOMPARE(kolonne(QStringLiteral("Select NOGroup from RingingData order by ID")),
                 (QStringList{QStringLiteral("1"), QStringLiteral(" 2 "), QStringLiteral(" 3 ")}));
    }

    // A missing project table fails at the first step.
    void missingTableFails()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        Fanger f;
        // The table SAS, which the next test creates, is not there. The error carries 10, while a
        // refused update in the test above carries 20.
        const Utfall u = Polarmake(f.hjelp());
        QVERIFY(u.erFeil());
        QVERIFY2(u.tekst.contains(QStringLiteral(": 10")), qPrintable(u.tekst));
    }

    void projectTableFilled()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        cnRingdata.Execute(
            QStringLiteral("CREATE TABLE SAS (ID INTEGER PRIMARY KEY, RingNummer TEXT, Year INTEGER, Age TEXT)"));
        // The project table writes ring numbers without the dots used in RingingData, so JA12345
        // has to be matched with JA...12345. JA99999 has no ringing row.
        cnRingdata.Execute(QStringLiteral("Insert into SAS (ID, RingNummer) values (1, 'JA12345'), (2, 'JA99999')"));
        rad(QStringLiteral("JA...12345"), QStringLiteral("1"), {},
            {{QStringLiteral("EUAgeP"), QStringLiteral("3")}, {QStringLiteral("EUScheme"), QStringLiteral("ZAB")}});
        rad(QStringLiteral("JA...12345"), QStringLiteral("1"), {}, {{QStringLiteral("EUAgeP"), QStringLiteral("5")}});
        Fanger f;
        QVERIFY(Polarmake(f.hjelp()));
        QCOMPARE(f.list1, QStringList{QStringLiteral("JA12345 2005")});
        QCOMPARE(f.pip, 1);
        // The year comes from the ringing date 2005-06-01, and the age is 3 from the row added
        // first, not 5 from the second. The ring without a match gets -1 and "--" in place of
        // NULL, and is not listed.
        QCOMPARE(kolonne(QStringLiteral("Select Year || ' ' || Age from SAS order by ID")),
                 (QStringList{QStringLiteral("2005 3"), QStringLiteral("-1 --")}));
    }

    // Two calls append two lines, first one first; an empty name writes nothing.
    void fileAppend()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o;
        QVERIFY(SkrivTilFil(QStringLiteral("ut.txt"), QStringLiteral("første")));
        QVERIFY(SkrivTilFil(QStringLiteral("ut.txt"), QStringLiteral("andre")));
        // An empty file name is accepted as a success, so callers need not check for it first.
        QVERIFY(SkrivTilFil(QString(), QStringLiteral("ingen")));
        // The bare name is placed in the program folder. The text is stored with one byte for "ø",
        // and each line ends in CR LF.
        QCOMPARE(test::lesFil(o.folder.file(QStringLiteral("ut.txt"))), QByteArray("f\xF8rste\r\nandre\r\n"));
    }
};

TJ_TEST(TestVedlikeholdsjobber)
#include "tst_vedlikeholdsjobber.moc"
