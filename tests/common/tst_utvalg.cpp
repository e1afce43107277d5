/*
 * Runs selections and edits of many rows against a database, mostly on five known rows that the
 * tables name by their place in an ID list. An Utvalg carries SQL whose condition is left open by
 * one parenthesis, together with the values for its placeholders. A reader closes it with a tail
 * of its own and gets a Sporring, which strom() or skalar() runs on a connection.
 * KjorPostendring() takes keys and new values and hands back the outcome, the count and the old
 * values. A case opens its connections through its own ProgramFolder before it inserts rows.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Postendring.h"
#include "common/Utvalg.h"
#include "platform/db/Strom.h"

using namespace tj;

namespace {

using Idliste = QList<qint64>;

// Five rows: three ringings, an encounter of the first ring, and one ringing outside the
// condition. Their IDs by place.
Idliste leggInnRader()
{
    Idliste id;
    // Appends the new ID at each call, so the order of the calls below fixes the places the tables
    // use: the first call is row 0.
    const auto rad = [&](const QString &ring, const QString &metall, const QString &art, const QString &dato,
                         const QString &sted) {
        id << test::leggInnRingingData({{"EUScheme", "ZAN"},
                                        {"EUIdentnum", ring},
                                        {"EUMetalRi", metall},
                                        {"EUSpeciesP", art},
                                        {"EUDate", dato},
                                        {"NOPlace", sted},
                                        {"NOReported", "R"}});
    };
    rad("JA...00001", "1", "11980", "2024-05-01", "O'Hara");
    // Row 1 is the ringing that merkinger() must leave out: its date is before 15 April 2024, its
    // place is not O'Hara, and its species is not one of the two listed.
    rad("JA...00002", "1", "11980", "2024-04-01", "Lista");
    // The same ring as row 0 with metal code 4, which the conditions below count as an encounter;
    // this is the one pair the join can find.
    rad("JA...00001", "4", "11980", "2025-01-01", "O'Hara");
    rad("JA...00003", "2", "10990", "2024-06-01", "Lista");
    rad("JA...00004", "1", "12000", "2024-05-15", "Lista");
    return id;
}

// Ringings from a date at a place with an apostrophe, or of two species: rows 0, 3 and 4.
Utvalg merkinger()
{
    Utvalg u;
    // The outer parenthesis of the second condition stays open on purpose, for the reader's tail
    // to close. Row 0 comes in by date and place, rows 3 and 4 by their species.
    u.sql = QStringLiteral("Select * from ringingdata where (val(EUMetalRi) < 4) and ((format(EUDate, 'YYYYMMDD') "
                           ">= ? and NOPlace like ?) or EUSpeciesP in (?, ?)");
    // Bound in the order of the question marks. The apostrophe in O'Hara needs no doubling, since
    // the value never becomes part of the SQL text.
    u.verdier = {QStringLiteral("20240415"), QStringLiteral("O'Hara"), QStringLiteral("10990"),
                 QStringLiteral("12000")};
    return u;
}

// The encounters at the place: row 2.
Utvalg gjenfunn()
{
    Utvalg u;
    u.sql = QStringLiteral("Select * from ringingdata where (val(EUMetalRi) >= 4) and (NOPlace like ?");
    u.verdier = {QStringLiteral("O'Hara")};
    return u;
}

// Reads the first column alone, so the key must be the first one a statement selects. The order of
// the rows is kept, because the callers compare it.
Idliste les(const Sporring &q)
{
    Idliste ider;
    db::Strom s = q.strom(cnRingdata);
    while (s.next())
        ider << s.value(0).toLongLong();
    return ider;
}

// Turns places from a data table into real IDs. The tables are built before any row is inserted
// and so cannot hold the IDs themselves; {3, 0} becomes {id[3], id[0]}. Each place must exist in
// the list.
Idliste plasser(const Idliste &id, const QList<int> &p)
{
    Idliste ut;
    for (int i : p)
        ut << id[i];
    return ut;
}

// Gives one column for all rows in ID order, so that item i belongs to id[i]. The name goes into
// the SQL text because a column name cannot be bound as a value. A null is written out as "null"
// to keep it apart from an empty text.
QStringList kolonne(const QString &navn)
{
    QStringList v;
    db::Strom s(cnRingdata, QStringLiteral("Select %1 from RingingData order by ID").arg(navn));
    while (s.next())
        v << (s.value(0).isNull() ? QStringLiteral("null") : s.text(0));
    return v;
}

// An update the database refuses for a row placed at "STOPP".
void nektEndring()
{
    // The two backends need different triggers: the server wants a separate plpgsql function that
    // raises, while SQLite raises from the trigger's own body. Both look at the place before the
    // update, so the row must hold 'STOPP' before the edit begins.
    if (cnRingdata.isServer()) {
        cnRingdata.Execute(
            QStringLiteral("CREATE FUNCTION tst_nekt() RETURNS trigger AS $$ BEGIN IF OLD.noplace = 'STOPP' THEN RAISE "
                           "EXCEPTION 'nektet'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        cnRingdata.Execute(QStringLiteral("CREATE TRIGGER tst_nekt BEFORE UPDATE ON ringingdata FOR EACH ROW "
                                          "EXECUTE FUNCTION tst_nekt()"));
    } else {
        cnRingdata.Execute(QStringLiteral("CREATE TRIGGER tst_nekt BEFORE UPDATE ON RingingData WHEN OLD.NOPlace = "
                                          "'STOPP' BEGIN SELECT RAISE(ABORT, 'nektet'); END"));
    }
}

}  // namespace

class TestUtvalg : public QObject {
    Q_OBJECT
private slots:
    // Each reader's statement: the selection's condition closed by the reader's tail, the
    // selection's values first; the rows it gives in the reader's order.
    void composerGivesEachReadersRows_data()
    {
        QTest::addColumn<QString>("del");  // "m" the ringings, "g" the encounters, "" none, "tom" the empty set
        QTest::addColumn<QString>("kolonner");
        QTest::addColumn<QString>("hale");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("verdier");
        QTest::addColumn<QList<int>>("rader");
        // The condition from "where" on, still open. The expected statements put their own columns
        // in front of it and a closing tail behind it.
        const QString m = merkinger().fraWhere();
        // UtvalgRekkefolge is appended directly to the open condition, so it must bring the
        // closing parenthesis itself, as the written tails below do.
        QTest::newRow("search order") << "m"
                                      << "ID" << QString::fromLatin1(UtvalgRekkefolge)
                                      << "Select ID from RingingData " + m + UtvalgRekkefolge << 4
                                      << QList<int>{0, 3, 4};
        // The species are 10990 in row 3, 11980 in row 0 and 12000 in row 4, hence 3, 0, 4. An
        // order by ID would give 0, 3, 4 and fail.
        QTest::newRow("species order (statistics)")
            << "m"
            << "ID, EUSpeciesP"
            << ") order by nz(EUSpeciesP, ''), nz(format(EUDate, 'YYYYMMDD'), ''), ID"
            << "Select ID, EUSpeciesP from RingingData " + m +
                   ") order by nz(EUSpeciesP, ''), nz(format(EUDate, 'YYYYMMDD'), ''), ID"
            << 4 << QList<int>{3, 0, 4};
        // The dates are 1 May in row 0, 15 May in row 4 and 1 June in row 3, hence 0, 4, 3.
        QTest::newRow("date order (statistics)")
            << "m"
            << "ID"
            << ") order by nz(format(EUDate, 'YYYYMMDD'), ''), ID"
            << "Select ID from RingingData " + m + ") order by nz(format(EUDate, 'YYYYMMDD'), ''), ID" << 4
            << QList<int>{0, 4, 3};
        // Each species has one row in the selection, so min(ID) is the ID of that row.
        QTest::newRow("grouped (ringing summary)")
            << "m"
            << "min(ID)"
            << ") group by EUSpeciesP order by EUSpeciesP"
            << "Select min(ID) from RingingData " + m + ") group by EUSpeciesP order by EUSpeciesP" << 4
            << QList<int>{3, 0, 4};
        // The tail's value is bound after the four of the selection, which makes five. It is
        // 12000, the species of row 4, so rows 0 and 3 remain.
        QTest::newRow("tail with a value of its own")
            << "m"
            << "ID"
            << ") and EUSpeciesP <> ? order by ID"
            << "Select ID from RingingData " + m + ") and EUSpeciesP <> ? order by ID" << 5 << QList<int>{0, 3};
        QTest::newRow("encounters") << "g"
                                    << "ID"
                                    << ")"
                                    << "Select ID from RingingData " + gjenfunn().fraWhere() + ")" << 1
                                    << QList<int>{2};
        // Without a condition there is nothing to close, so the tail's leading parenthesis must be
        // dropped; a statement that kept it would not parse. The two blanks are the one after the
        // table name and the one that begins the rest of the tail.
        QTest::newRow("no condition: every row")
            << ""
            << "ID"
            << ") order by ID"
            << "Select ID from RingingData  order by ID" << 0 << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("the empty set") << "tom"
                                       << "ID"
                                       << ")"
                                       << "Select ID from RingingData where (id = -1)" << 0 << QList<int>{};
    }
    void composerGivesEachReadersRows()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, del);
        QFETCH(QString, kolonner);
        QFETCH(QString, hale);
        QFETCH(QString, sql);
        QFETCH(int, verdier);
        QFETCH(QList<int>, rader);
        test::ProgramFolder f;
        f.openConnections();
        const Idliste id = leggInnRader();
        const Utvalg u = del == "m" ? merkinger() : del == "g" ? gjenfunn() : del == "tom" ? *TomtUtvalg() : Utvalg();
        // Only the row that expects more values than its selection has, five against four, passes
        // a value for the tail.
        const QVariantList mer = verdier > u.verdier.size() ? QVariantList{QStringLiteral("12000")} : QVariantList();
        const Sporring q = u.sporring(kolonner, hale, mer);
        QCOMPARE(q.sql, sql);
        QCOMPARE(q.verdier.size(), verdier);
        // The selection's own values must come first, because its question marks stand before
        // those of the tail.
        QCOMPARE(q.verdier.mid(0, u.verdier.size()), del.isEmpty() ? QVariantList() : u.verdier);
        QCOMPARE(les(q), plasser(id, rader));
    }

    // The export menu's join: each ringing of the one part with each encounter of its ring in
    // the other; the values of both parts bound in order.
    void joinPairsByRing()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        const Idliste id = leggInnRader();
        // In the outer columns m is the ringing part and g the encounter part. The inner column
        // list must hold the scheme and ring number besides the ID, as the pairs are made by ring.
        const Sporring q = KobletSporring(merkinger(), gjenfunn(), QStringLiteral("m.ID, g.ID"),
                                          QStringLiteral("ID, EUScheme, EUIdentnum"), QStringLiteral(" order by m.ID"));
        QCOMPARE(q.verdier, merkinger().verdier + gjenfunn().verdier);
        db::Strom s = q.strom(cnRingdata);
        // Of the ringings in rows 0, 3 and 4 only row 0 has the ring of encounter row 2, so there
        // is one pair and no second row.
        QVERIFY(s.next());
        QCOMPARE(s.value(0).toLongLong(), id[0]);
        QCOMPARE(s.value(1).toLongLong(), id[2]);
        QVERIFY(!s.next());
        // An empty encounter part must give a count of 0, not a failing statement.
        QCOMPARE(KobletSporring(merkinger(), *TomtUtvalg(), QStringLiteral("count(*)"), QStringLiteral("*"))
                     .skalar(cnRingdata)
                     .toInt(),
                 0);
    }

    // Keys bound a block at a time: a short block and a full one find exactly their rows.
    void keyBlocksFindTheirRows()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        const Idliste id = leggInnRader();
        // The keys are given as 4, 1 and come back as 1, 4: the tail decides the order, not the
        // list of keys.
        Idliste d = les(IdSporring(cnRingdata, QStringLiteral("ID"), {id[4], id[1]}, QStringLiteral(" order by ID")));
        QCOMPARE(d, (Idliste{id[1], id[4]}));
        // A full block that repeats one key, with a single other key at place 7. The repeated key
        // must still give its row once, so two rows come back.
        Idliste mange(IdBlokk, id[2]);
        mange[7] = id[0];
        d = les(IdSporring(cnRingdata, QStringLiteral("ID"), mange, QStringLiteral(" order by ID")));
        QCOMPARE(d, (Idliste{id[0], id[2]}));
    }

    // The edit of many rows: the old values read, the rows changed counted, the reported rows
    // marked changed when asked, one log line after the commit with the count.
    void editOfManyRows_data()
    {
        QTest::addColumn<QList<int>>("rader");  // -1: a key no row has
        QTest::addColumn<bool>("merk");
        QTest::addColumn<int>("endret");
        QTest::addColumn<QStringList>("kjonn");
        QTest::addColumn<QStringList>("sted");
        QTest::addColumn<QStringList>("status");
        // The expected columns list all five rows in ID order, so the untouched rows are checked
        // as well as the changed ones.
        QTest::newRow("two rows") << QList<int>{0, 3} << false << 2 << QStringList{"F", "null", "null", "F", "null"}
                                  << QStringList{"Ny", "Lista", "O'Hara", "Ny", "Lista"}
                                  << QStringList{"R", "R", "R", "R", "R"};
        // The keys are given as 4, 0, against the order of the IDs, so that the check of the old
        // values shows they follow the keys. The reported rows go from R to E, and only those that
        // were edited.
        QTest::newRow("marked changed") << QList<int>{4, 0} << true << 2
                                        << QStringList{"F", "null", "null", "null", "F"}
                                        << QStringList{"Ny", "Lista", "O'Hara", "Lista", "Ny"}
                                        << QStringList{"E", "R", "R", "R", "E"};
        QTest::newRow("a key gone") << QList<int>{-1, 1} << false << 1
                                    << QStringList{"null", "F", "null", "null", "null"}
                                    << QStringList{"O'Hara", "Ny", "O'Hara", "Lista", "Lista"}
                                    << QStringList{"R", "R", "R", "R", "R"};
        // An edit without keys still succeeds and still logs, with "Endret 0 poster".
        QTest::newRow("no rows") << QList<int>{} << true << 0 << QStringList{"null", "null", "null", "null", "null"}
                                 << QStringList{"O'Hara", "Lista", "O'Hara", "Lista", "Lista"}
                                 << QStringList{"R", "R", "R", "R", "R"};
    }
    void editOfManyRows()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QList<int>, rader);
        QFETCH(bool, merk);
        QFETCH(int, endret);
        QFETCH(QStringList, kjonn);
        QFETCH(QStringList, sted);
        QFETCH(QStringList, status);
        test::ProgramFolder f;
        f.openConnections();
        const Idliste id = leggInnRader();
        // Read before the edit, as the old places are gone from the table afterwards.
        const QStringList stedFor = kolonne(QStringLiteral("NOPlace"));
        Postendring e;
        // A negative place becomes an ID 100 past the last inserted one, which no row has.
        for (int r : rader)
            e.ider << (r < 0 ? id.last() + 100 : id[r]);
        // The order here is also the order of the old values in u.gamle: verdier[0] is the sex and
        // verdier[1] the place.
        e.nye = {{felt::EUSexP, QStringLiteral("F")}, {felt::NOPlace, QStringLiteral("Ny")}};
        e.merkEndret = merk;
        int kalt = 0;
        // The callback gets the number of rows changed, not the number of keys, so the missing-key
        // case logs 1.
        e.loggtekst = [&](int n) {
            ++kalt;
            return QStringLiteral("Endret %1 poster").arg(n);
        };
        const Postendringsutfall u = KjorPostendring(e);
        QVERIFY2(u.utfall.ok(), qPrintable(u.utfall.tekst));
        QCOMPARE(u.endret, endret);
        QCOMPARE(kolonne(QStringLiteral("EUSexP")), kjonn);
        QCOMPARE(kolonne(QStringLiteral("NOPlace")), sted);
        QCOMPARE(kolonne(QStringLiteral("NOReported")), status);
        // The rows as they were, in the keys' order, a null kept a null.
        QCOMPARE(u.gamle.size(), endret);
        // Counted apart from the keys, because a key without a row has no entry in u.gamle; with
        // {-1, 1} entry 0 belongs to the second key.
        int g = 0;
        for (int r : rader) {
            if (r < 0)
                continue;
            QCOMPARE(u.gamle[g].id, id[r]);
            QVERIFY(u.gamle[g].verdier[0].isNull());
            QCOMPARE(u.gamle[g].verdier[1].toString(), stedFor[r]);
            ++g;
        }
        QCOMPARE(kalt, 1);
        const QString linje = QStringLiteral("Endret %1 poster").arg(endret);
        QCOMPARE(u.utfall.tekst, linje);
        QCOMPARE(test::loggtekst().count(linje), 1);
    }

    // More keys than a block holds: every row changed once, counted once.
    void editAcrossBlocks()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        QList<QVariantList> rader;
        // One full block and 37 keys more, so the edit needs at least two blocks whatever the
        // block size is.
        for (int i = 0; i < IdBlokk + 37; ++i)
            rader << QVariantList{QStringLiteral("ZAN"), QStringLiteral("JA%1").arg(i, 8, 10, QLatin1Char('0'))};
        {
            db::Transaction t(cnRingdata);
            cnRingdata.ExecuteMany(QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum) values (?, ?)"),
                                   rader);
            t.commit();
        }
        // Without SQL the selection stands for every row, and lesIder() gets a tail with the same
        // leading parenthesis as sporring().
        Utvalg alle;
        Postendring e;
        e.ider = alle.lesIder(QStringLiteral(") order by ID"));
        QCOMPARE(e.ider.size(), IdBlokk + 37);
        e.nye = {{felt::EUSexP, QStringLiteral("M")}};
        const Postendringsutfall u = KjorPostendring(e);
        QVERIFY2(u.utfall.ok(), qPrintable(u.utfall.tekst));
        QCOMPARE(u.endret, IdBlokk + 37);
        QCOMPARE(u.gamle.size(), IdBlokk + 37);
        // Counted in the table too, so a wrong count in the result cannot hide rows that were left
        // out.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where EUSexP = 'M'")).toInt(),
                 IdBlokk + 37);
    }

    // One row refused: no row changed, none re-flagged, no log line, the standard message.
    void refusedRowWritesNothing()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        const Idliste id = leggInnRader();
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOPlace = 'STOPP' where ID = ?"), {id[3]});
        nektEndring();
        Postendring e;
        // The refused row stands between two that would be accepted, so a change already made to
        // the first must be undone as well.
        e.ider = {id[0], id[3], id[4]};
        e.nye = {{felt::EUSexP, QStringLiteral("F")}};
        e.merkEndret = true;
        e.loggtekst = [](int) { return QStringLiteral("Skal ikke logges"); };
        const Postendringsutfall u = KjorPostendring(e, QStringLiteral("Prøve"));
        QVERIFY(u.utfall.erFeil());
        QVERIFY2(u.utfall.tekst.contains(QStringLiteral("Prøve")), qPrintable(u.utfall.tekst));
        QCOMPARE(u.endret, 0);
        QCOMPARE(kolonne(QStringLiteral("EUSexP")), (QStringList{"null", "null", "null", "null", "null"}));
        // Marking was asked for, so an E here would mean that part of the edit had stayed.
        QCOMPARE(kolonne(QStringLiteral("NOReported")), (QStringList{"R", "R", "R", "R", "R"}));
        QVERIFY(!test::loggtekst().contains(QStringLiteral("Skal ikke logges")));
    }
};

TJ_TEST(TestUtvalg)
#include "tst_utvalg.moc"
