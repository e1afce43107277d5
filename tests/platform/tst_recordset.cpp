/*
 * Runs the program's global database connections through their paces: a Recordset is opened, moved
 * through, edited and written back, and Scalar then asks the table itself what arrived. Before
 * each test init() builds a ProgramFolder and opens the connections, and cleanup() lets the folder
 * go, so a test puts in the rows it needs and several count on rings or RingingData being empty at
 * the start. The data-driven tests run one body over several statements or events, chiefly to see
 * that a change made through a set reaches exactly one row or else throws. The last two look at
 * the schema and at the stored order of a code table.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"

#include <QFile>

using namespace tj;
using tj::db::DbError;
using tj::db::Recordset;

class TestRecordset : public QObject {
    Q_OBJECT
    std::unique_ptr<tj::test::ProgramFolder> m_folder;

    // NoInst and NoSerie are fixed, so rows differ by number and holder alone. The holder goes
    // into NoLicenseCode, which is the column the tests filter on.
    void addRing(const QString &number, const QString &holder)
    {
        cnRingdata.Execute(
            QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode) values (?, ?, ?, ?)"),
            {QStringLiteral("NOS"), QStringLiteral("JA"), number, holder});
    }

private slots:
    void init()
    {
        TJ_REQUIRE_BACKEND();
        m_folder = std::make_unique<tj::test::ProgramFolder>();
        m_folder->openConnections();
    }
    void cleanup() { m_folder.reset(); }

    void navigation()
    {
        // With no rows the set stands at both ends at once, and reading a field throws instead of
        // giving a null.
        Recordset empty(cnRingdata, QStringLiteral("Select * from rings order by NoNumber"));
        QVERIFY(empty.eof() && empty.bof());
        QCOMPARE(empty.RecordCount(), 0);
        QVERIFY_THROWS_EXCEPTION(DbError, empty.value(QStringLiteral("NoNumber")));

        for (const char *n : {"JA...12345", "JA...12346", "JA...12347"})
            addRing(QString::fromLatin1(n), QStringLiteral("1234"));
        // The order by fixes the positions the moves below rely on: 12345 is row 1, 12346 row 2
        // and 12347 row 3.
        Recordset rs(cnRingdata, QStringLiteral("Select * from rings where NoLicenseCode = ? order by NoNumber"),
                     {QStringLiteral("1234")});
        QCOMPARE(rs.RecordCount(), 3);
        QVERIFY(!rs.eof() && !rs.bof());
        QCOMPARE(rs.text(QStringLiteral("nonumber")), QStringLiteral("JA...12345"));  // letter case ignored
        rs.MoveLast();
        QCOMPARE(rs[QStringLiteral("NoNumber")].toString(), QStringLiteral("JA...12347"));
        // One step past the last row is allowed and gives eof; a second step from there throws.
        rs.MoveNext();
        QVERIFY(rs.eof());
        QVERIFY_THROWS_EXCEPTION(DbError, rs.MoveNext());
        // One step back from eof lands on the last row again. Positions count from 1, so with
        // three rows it is 3, not 2.
        rs.MovePrevious();
        QCOMPARE(rs.AbsolutePosition(), 3);
        rs.MoveFirst();
        // Stepping back from row 1 gives bof without a throw, as the first step past the last row
        // did at the other end.
        rs.MovePrevious();
        QVERIFY(rs.bof());
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value(QStringLiteral("Nonexistent")));
    }

    void fieldsFollowTheQueryOpen()
    {
        // A name found once must not keep pointing at its old column after a new query.
        addRing(QStringLiteral("JA...12345"), QStringLiteral("1234"));
        Recordset rs(cnRingdata, QStringLiteral("Select NoNumber, NoLicenseCode from rings"));
        QCOMPARE(rs.text(QStringLiteral("NoNumber")), QStringLiteral("JA...12345"));
        QCOMPARE(rs.text(QStringLiteral("NOLICENSECODE")), QStringLiteral("1234"));
        // NoLicenseCode moves from column 1 to column 0, and NoNumber is gone. A column number
        // kept from the first query would read NoInst and give NOS where 1234 is due, and a name
        // kept for NoNumber would give a value where the set must throw.
        rs.Open(cnRingdata, QStringLiteral("Select NoLicenseCode, NoInst from rings"));
        QCOMPARE(rs.text(QStringLiteral("NOLICENSECODE")), QStringLiteral("1234"));
        QVERIFY(!rs.HasField(QStringLiteral("NoNumber")));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.value(QStringLiteral("NoNumber")));
        QCOMPARE(rs.text(QStringLiteral("noinst")), QStringLiteral("NOS"));
    }

    // The set keeps each value as the driver reads it: its type, a null of a typed column, a
    // text longer than a short length, and a row without its own id.
    void valuesKeepTheDriversTypes()
    {
        cnRingdata.Execute(QStringLiteral("Create table tst_typer (n INTEGER, d DOUBLE PRECISION, b BOOLEAN, t TEXT)"));
        // 300 characters, which are 600 bytes in UTF-8, so the text passes a limit of 255 whether
        // characters or bytes are counted.
        const QString lang = QString(300, QChar(u'\u00e6'));
        cnRingdata.Execute(QStringLiteral("Insert into tst_typer (n, d, b, t) values (?, ?, ?, ?)"),
                           {7, 2.5, true, lang});
        // Only n is named and it is given null, so all four columns of this row are null, each
        // with its own declared type.
        cnRingdata.Execute(QStringLiteral("Insert into tst_typer (n) values (NULL)"));
        // The grouped statement gives the same two rows, but they are no longer rows of the table,
        // and c has no stored column behind it. Where the null n sorts does not matter, since the
        // set and the walk run the same statement.
        for (const QString &sql : {QStringLiteral("Select * from tst_typer order by n desc"),
                                   QStringLiteral("Select n, d, b, t, count(*) as c from tst_typer group by n, d, b, "
                                                  "t order by n desc")}) {
            Recordset rs(cnRingdata, sql);
            db::Strom s(cnRingdata, sql);
            QCOMPARE(rs.RecordCount(), 2);
            // The walk drives the loop and the set follows it. A set with too few rows fails on
            // the eof check inside, and one with too many on the check after the loop.
            for (; s.next(); rs.MoveNext()) {
                QVERIFY(!rs.eof());
                for (int i = 0; i < s.kolonner(); ++i) {
                    const QVariant a = rs.value(s.kolonnenavn(i)), b = s.value(i);
                    // Type and null are compared on their own because QVariant's equality converts
                    // between number types: an int 7 equals a double 7.0, so the last comparison
                    // alone would let a changed type through.
                    QCOMPARE(a.metaType(), b.metaType());
                    QCOMPARE(a.isNull(), b.isNull());
                    QCOMPARE(a, b);
                }
            }
            QVERIFY(rs.eof());
        }
    }

    void addEditDelete()
    {
        Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData"));
        // AddNew() starts a new row, setValue() fills it and Update() writes it; the three must
        // come in that order.
        rs.AddNew();
        rs.setValue(QStringLiteral("EUScheme"), QStringLiteral("NOS"));
        rs.setValue(QStringLiteral("EUIdentnum"), QStringLiteral("......1001"));
        // A single quote, a semicolon, double quotes and letters outside ASCII must all come back
        // unchanged from the table below.
        rs.setValue(QStringLiteral("NOPlace"), QStringLiteral("Ørnes' fyr; \"Å\""));
        rs.Update();
        // The test never set ID, so the number comes from the insert. Reading it here also shows
        // that the set stands on the new row after Update().
        const int id = rs.value(QStringLiteral("ID")).toInt();
        QVERIFY(id > 0);
        QCOMPARE(rs.RecordCount(), 1);
        // Columns not set stay null.
        QVERIFY(cnRingdata.Scalar(QStringLiteral("Select Free from RingingData where ID = ?"), {id}).isNull());
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select NOPlace from RingingData where ID = ?"), {id}).toString(),
                 QStringLiteral("Ørnes' fyr; \"Å\""));

        // A second set, opened on the one row by its key, so the edit starts from what was stored
        // and not from what the first set remembers.
        Recordset edit(cnRingdata, QStringLiteral("Select * from RingingData where ID = ?"), {id});
        edit.setValue(QStringLiteral("NOReported"), QStringLiteral("E"));
        QCOMPARE(edit.text(QStringLiteral("NOReported")), QStringLiteral("E"));  // the edit buffer is what is read
        edit.Update();
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select NOReported from RingingData where ID = ?"), {id}).toString(),
                 QStringLiteral("E"));

        // The row leaves the set as well as the table: the count falls to 0 without the set being
        // opened again.
        edit.Delete();
        QCOMPARE(edit.RecordCount(), 0);
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(), 0);
    }

    void tableWithoutKey_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("all columns") << "Select * from Langu where Norwegian = ? order by English";
        // Norwegian is not among the fields here, so the set cannot use the column it was filtered
        // on to tell its rows from others.
        QTest::newRow("some columns") << "Select English from Langu where Norwegian = ?";
        // An expression in the list: the set reads no row ids.
        QTest::newRow("computed column")
            << "Select Norwegian, English, len(Norwegian) as n from Langu where Norwegian = ?";
    }
    void tableWithoutKey()
    {
        // Two rows alike in every column: each change must reach one of them only.
        QFETCH(QString, sql);
        // Langu is emptied first so that the counts below are exact: four rows, all with English
        // null, two of them Nei.
        cnLanguages.Execute(QStringLiteral("Delete from Langu"));
        for (const char *no : {"Ja", "Nei", "Nei", "Kanskje"})
            cnLanguages.Execute(QStringLiteral("Insert into Langu (Norwegian, English) values (?, NULL)"),
                                {QString::fromLatin1(no)});
        // Asks the table and not the set, so a change that stayed in memory, or that reached both
        // twins, shows in the number.
        auto count = [](const char *where) {
            return cnLanguages.Scalar(QStringLiteral("Select count(*) from Langu where ") + QLatin1String(where))
                .toInt();
        };
        Recordset rs(cnLanguages, sql, {QStringLiteral("Nei")});
        QCOMPARE(rs.RecordCount(), 2);
        // Where the set reads a row id to find its row again, that id must not show up as a field
        // of the query.
        QVERIFY(!rs.HasField(QStringLiteral("tj_rowid")));
        rs.setValue(QStringLiteral("English"), QStringLiteral("No"));
        rs.Update();
        // One of the four rows now has No and three are still null. Had both twins been changed,
        // the counts would be 2 and 2.
        QCOMPARE(count("English = 'No'"), 1);
        QCOMPARE(count("English is null"), 3);
        // The same row again (on the server its row id moved with the first update).
        rs.setValue(QStringLiteral("English"), QStringLiteral("Nope"));
        rs.Update();
        QCOMPARE(count("English = 'Nope'"), 1);
        QCOMPARE(count("English = 'No'"), 0);

        // On to the twin whose English is still null. After the delete Ja, Kanskje and one Nei
        // remain, and that Nei must be the one already changed to Nope.
        rs.MoveNext();
        rs.Delete();
        QCOMPARE(count("1 = 1"), 3);
        QCOMPARE(count("Norwegian = 'Nei'"), 1);
        QCOMPARE(count("English = 'Nope'"), 1);

        // A row added through the set is changed alone as well.
        rs.AddNew();
        // The statement that selects only English has no such field to set, so its new row keeps a
        // null in Norwegian.
        if (rs.HasField(QStringLiteral("Norwegian")))
            rs.setValue(QStringLiteral("Norwegian"), QStringLiteral("Nei"));
        // The new row gets the same English as the twin changed earlier. The next update must find
        // the added row alone, which leaves one New and one Nope.
        rs.setValue(QStringLiteral("English"), QStringLiteral("Nope"));
        rs.Update();
        rs.setValue(QStringLiteral("English"), QStringLiteral("New"));
        rs.Update();
        QCOMPARE(count("English = 'New'"), 1);
        QCOMPARE(count("English = 'Nope'"), 1);
        // The added row was never read by the query, yet it can be deleted through the set, and
        // the older Nope stays.
        rs.Delete();
        QCOMPARE(count("English = 'New'"), 0);
        QCOMPARE(count("English = 'Nope'"), 1);
    }

    void rowChangedBehindTheSet_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("otherUser");  // what another connection does after the set was read
        QTest::addColumn<bool>("remove");        // Delete() rather than Update()
        QTest::addColumn<bool>("serverOnly");
        QTest::newRow("key, row deleted, update") << "RingingData"
                                                  << "Delete from RingingData" << false << false;
        QTest::newRow("key, row deleted, delete") << "RingingData"
                                                  << "Delete from RingingData" << true << false;
        QTest::newRow("no key, row deleted, update") << "Langu"
                                                     << "Delete from Langu" << false << false;
        QTest::newRow("no key, row deleted, delete") << "Langu"
                                                     << "Delete from Langu" << true << false;
        // The server's row id changes with every update, so a change by another user is seen too.
        QTest::newRow("no key, row changed, update") << "Langu"
                                                     << "Update Langu set English = 'Yes'" << false << true;
    }
    // The set reads one row, the row is then changed or removed by a direct statement, and the set
    // tries to write it. The write must throw, since a statement that matches no row is no error
    // to the database and the loss would go unnoticed.
    void rowChangedBehindTheSet()
    {
        QFETCH(QString, table);
        QFETCH(QString, otherUser);
        QFETCH(bool, remove);
        QFETCH(bool, serverOnly);
        if (serverOnly && !tj::test::onServer())
            QSKIP("a local file keeps the row id of a changed row");
        // Langu belongs to cnLanguages and RingingData to cnRingdata, so the table name also picks
        // the connection and, further down, the field to change.
        const db::Connection &cn = table == QLatin1String("Langu") ? cnLanguages : cnRingdata;
        cn.Execute(QStringLiteral("Delete from ") + table);
        if (table == QLatin1String("Langu"))
            cn.Execute(QStringLiteral("Insert into Langu (Norwegian) values ('Ja')"));
        else
            cn.Execute(QStringLiteral("Insert into RingingData (EUScheme) values ('NOS')"));
        Recordset rs(cn, QStringLiteral("Select * from ") + table);
        QCOMPARE(rs.RecordCount(), 1);
        cn.Execute(otherUser);
        try {
            if (remove) {
                rs.Delete();
            } else {
                rs.setValue(table == QLatin1String("Langu") ? QStringLiteral("English") : QStringLiteral("NOPlace"),
                            QStringLiteral("x"));
                rs.Update();
            }
            // Reached only when the write went through without a throw.
            QFAIL("the change found no row and said nothing");
        } catch (const DbError &e) {
            QCOMPARE(e.number(), 3197);
            QVERIFY2(e.description().contains(QLatin1String("annen bruker")), qPrintable(e.description()));
        }
        // A failed change leaves the set as it was: the row still counts, even after a Delete()
        // that threw.
        QCOMPARE(rs.RecordCount(), 1);
    }

    void transactionIsAllOrNothing()
    {
        try {
            // The bad statement throws before commit(), so t is destroyed uncommitted on the way
            // to the handler. That must take back the ring added just before it, and the count of
            // 0 shows it did.
            db::Transaction t(cnRingdata);
            addRing(QStringLiteral("JA...00001"), QStringLiteral("1"));
            cnRingdata.Execute(QStringLiteral("Insert into nosuchtable values (1)"));
            t.commit();
            QFAIL("the bad statement did not fail");
        } catch (const DbError &e) {
            QVERIFY(e.number() != 0);
            QVERIFY(!e.description().isEmpty());
        }
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from rings")).toInt(), 0);
        {
            // The same ring with a commit: it now stays, so the 0 above came from the rollback,
            // and the connection takes a new transaction after the failed one.
            db::Transaction t(cnRingdata);
            addRing(QStringLiteral("JA...00001"), QStringLiteral("1"));
            t.commit();
        }
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from rings")).toInt(), 1);
    }

    void valuesAreBoundNotSpliced()
    {
        addRing(QStringLiteral("JA...00001"), QStringLiteral("1"));
        // Put straight between quotes in the statement this would read 'x' or '1'='1', which is
        // true for every row: the select would find 1 row and the delete would remove it. As a
        // bound value it is just a holder nobody has.
        const QString hostile = QStringLiteral("x' or '1'='1");
        Recordset rs(cnRingdata, QStringLiteral("Select * from rings where NoLicenseCode = ?"), {hostile});
        QCOMPARE(rs.RecordCount(), 0);
        QCOMPARE(cnRingdata.Execute(QStringLiteral("Delete from rings where NoLicenseCode = ?"), {hostile}), 0);
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from rings")).toInt(), 1);
    }

    void schemaIsComplete()
    {
        // RingingData keeps the exchange-file order of its 48 columns after the key.
        Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData where ID = -1"));
        // The key at index 0 and the 48 columns make 49, and the last column has index 48. Names
        // are compared in lower case because PostgreSQL folds names written without quotes.
        QCOMPARE(rs.FieldCount(), 49);
        QCOMPARE(rs.FieldName(1).toLower(), QStringLiteral("euscheme"));
        QCOMPARE(rs.FieldName(21).toLower(), QStringLiteral("eudate"));
        QCOMPARE(rs.FieldName(48).toLower(), QStringLiteral("nocolorring"));
        QVERIFY(cnRingdata.ColumnExists(QStringLiteral("RingingData"), QStringLiteral("NOLastRingnumber")));
        for (const char *t : {"rings", "DødeFugler", "Ringer", "Arkiv"})
            QVERIFY2(cnRingdata.TableExists(QString::fromUtf8(t)), t);
        QVERIFY(cnStasjoner.TableExists(QStringLiteral("Fangstperioder")));
        QVERIFY(cnLocalities.TableExists(QStringLiteral("localities")));
        QVERIFY(cnBasisdata.Scalar(QStringLiteral("Select count(*) from Sex where SexLang = 'NOR'")).toInt() > 0);
    }

    void codeTablesKeepTheirStoredOrder()
    {
        // Code lists are filled in the stored order of their rows, with no ORDER BY.
        QFile f(QStringLiteral(":/data/rows/Basisdata/CIR.tsv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList header = QString::fromUtf8(f.readLine()).trimmed().split(QLatin1Char('\t'));
        const int code = header.indexOf(QStringLiteral("CirCode")), lang = header.indexOf(QStringLiteral("CIRLang"));
        QVERIFY(code >= 0 && lang >= 0);
        QStringList expected;
        while (!f.atEnd()) {
            // Only the line end is cut. trimmed(), good enough for the header, would also take
            // tabs at the end and with them empty last cells. This needs every line, the last one
            // too, to end in a single newline.
            const QStringList cells = QString::fromUtf8(f.readLine()).chopped(1).split(QLatin1Char('\t'));
            // value() gives an empty text for a cell beyond the end of a short line, so such a
            // line is passed over or adds an empty code.
            if (cells.value(lang) == QLatin1String("NOR"))
                expected << cells.value(code);
        }
        QStringList got;
        for (Recordset rs(cnBasisdata, QStringLiteral("Select * from CIR where CIRLang = ?"), {QStringLiteral("NOR")});
             !rs.eof(); rs.MoveNext())
            got << rs.text(QStringLiteral("CirCode"));
        // Lists are compared place by place, so the right codes in another order fail too.
        QCOMPARE(got, expected);
    }
};

TJ_TEST(TestRecordset)
#include "tst_recordset.moc"
