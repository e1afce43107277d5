/*
 * Runs statements, transactions and bulk loads through the shared connection cnRingdata and
 * compares what comes back, on SQLite or on the server, whichever the run uses. Before each test a
 * new program folder is made, its connections are opened and a two-row table tst_t is filled; the
 * tests build their expected counts and texts on those two rows. Most tests send the same SQL text
 * more than once, so that a statement the connection has kept meets new values, an error, a
 * changed table or another database. The later tests check what remains after a bulk load, a
 * transaction or a savepoint ends with or without its commit or release.
 */
#include "Fixture.h"
#include "Skrivelaas.h"
#include "TestMain.h"

#include "app/ProgramFolder.h"
#include "common/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"

#include <optional>

using namespace tj;
using db::Connection;
using db::DbError;

// The prepared statements a connection keeps and reuses by their text.
class TestConnection : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ProgramFolder> m_folder;

    // A second connection to the database of `cn`, as another window or program would hold.
    static Connection another(const Connection &cn, const QString &name)
    {
        // The name from `cn` serves both backends: the server needs it together with the login,
        // while SQLite opens it directly. `name` is the new connection's own name, so two callers
        // giving the same one meet on it, as closeForgetsStatements does on purpose.
        if (cn.isServer())
            return Connection::openPostgres(app::serverLogin(), cn.databaseName(), name);
        return Connection::openSqlite(cn.databaseName(), name);
    }

    // `value` goes into the texts so that two databases can be told apart: 0 gives b0 and c0, 1
    // gives b1 and c1. Column a has no unique index; a test that needs a duplicate refused creates
    // tst_t_a itself.
    static void makeTable(const Connection &cn, int value)
    {
        cn.Execute(QStringLiteral("Drop table if exists tst_t"));
        cn.Execute(QStringLiteral("Create table tst_t (a INTEGER, b TEXT)"));
        cn.Execute(QStringLiteral("Insert into tst_t (a, b) values (?, ?)"), {1, QStringLiteral("b%1").arg(value)});
        cn.Execute(QStringLiteral("Insert into tst_t (a, b) values (?, ?)"), {2, QStringLiteral("c%1").arg(value)});
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so a test may
    // alter or fill tst_t freely. The connections must be open before makeTable can use
    // cnRingdata.
    void init()
    {
        TJ_REQUIRE_BACKEND();
        m_folder = std::make_unique<test::ProgramFolder>();
        m_folder->openConnections();
        makeTable(cnRingdata, 0);
    }
    void cleanup() { m_folder.reset(); }

    void keptStatementTakesEachRunsValues()
    {
        const QString sql = QStringLiteral("Select b from tst_t where a = ?");
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(cnRingdata.Scalar(sql, {1}).toString(), QStringLiteral("b0"));
            QCOMPARE(cnRingdata.Scalar(sql, {2}).toString(), QStringLiteral("c0"));
            // No row has a = 3, so the result must be null and not the c0 that the same statement
            // gave just before.
            QVERIFY(cnRingdata.Scalar(sql, {3}).isNull());
        }
        const QString update = QStringLiteral("Update tst_t set b = ? where a >= ?");
        // Execute returns the number of rows changed: a >= 2 meets one row, a >= 1 both, a >= 3
        // none.
        QCOMPARE(cnRingdata.Execute(update, {QStringLiteral("x"), 2}), 1);
        QCOMPARE(cnRingdata.Execute(update, {QStringLiteral("y"), 1}), 2);
        QCOMPARE(cnRingdata.Execute(update, {QStringLiteral("z"), 3}), 0);
        // Fewer values than the statement wants fails as it does unprepared, not with the last ones.
        QVERIFY_THROWS_EXCEPTION(DbError, cnRingdata.Scalar(sql));
        // The kept statement works again after the refused call. The text is y from the second
        // update, since the third one changed no row.
        QCOMPARE(cnRingdata.Scalar(sql, {1}).toString(), QStringLiteral("y"));
    }

    void valuesStayData_data()
    {
        QTest::addColumn<QVariant>("value");
        // Written unquoted into the SQL, this text would end its literal, add a placeholder and
        // drop the table. The row count at the end of the test shows that tst_t is still there.
        QTest::newRow("apostrophe and mark") << QVariant(QStringLiteral("O'Brien ? '; drop table tst_t; --"));
        QTest::newRow("backslash") << QVariant(QStringLiteral("a\\'b"));
        QTest::newRow("letters") << QVariant(QStringLiteral("Æøå ü"));
        QTest::newRow("number") << QVariant(-12);
        // A null that still has the type text, unlike an empty QVariant, which has no type at all.
        QTest::newRow("null") << QVariant(QMetaType::fromType<QString>());
        QTest::newRow("date") << QVariant(QDate(2026, 12, 27));
    }
    void valuesStayData()
    {
        // A mark inside a quoted text is no place for a value.
        QFETCH(QVariant, value);
        // Three values are wanted, although the text holds four question marks: the quoted one
        // must come back as the column q. The last value differs from b0, so the row with a = 1
        // stays in the result.
        const QString sql = QStringLiteral("Select b, '?' as q, ? as v from tst_t where a = ? and b <> ?");
        // A short read keeps its plan on the server, a long one writes its values into the text.
        for (const db::Lesing lesing : {db::Lesing::Lang, db::Lesing::Kort, db::Lesing::Kort}) {
            // The short read runs twice so that its second round meets the plan kept by the first.
            db::Strom s(cnRingdata, sql, {value, 1, QStringLiteral("x'y")}, lesing);
            QVERIFY(s.next());
            QCOMPARE(s.text(0), QStringLiteral("b0"));
            QCOMPARE(s.text(1), QStringLiteral("?"));
            // Compared apart from the text, because a null and an empty string give equal QStrings
            // and the text comparison below would not tell them apart.
            QCOMPARE(s.value(2).isNull(), value.isNull());
            // toDate() reads both a real date and a text in ISO form, so the comparison does not
            // depend on which of them the driver returns.
            if (value.metaType() == QMetaType::fromType<QDate>())
                QCOMPARE(s.value(2).toDate(), value.toDate());
            else
                QCOMPARE(s.text(2), value.toString());
            QVERIFY(!s.next());
        }
        // None of the data rows' values is in column b, and a comparison with null is never true,
        // so c0 alone is found and the count is 1.
        db::Recordset rs(cnRingdata, QStringLiteral("Select a, b from tst_t where b = ? or b = ?"),
                         {value, QStringLiteral("c0")});
        QCOMPARE(rs.RecordCount(), 1);
        // The statement wants three values; two and four are both refused.
        QVERIFY_THROWS_EXCEPTION(DbError, db::Strom(cnRingdata, sql, {value, 1}));
        QVERIFY_THROWS_EXCEPTION(DbError, db::Strom(cnRingdata, sql, {value, 1, 2, 3}));
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t")).toInt(), 2);
    }

    void textsLoseTheirNuls()
    {
        // The server cannot hold a NUL, and its driver ends the statement at one: every way a
        // value is bound stores the text without them, on both backends alike.
        const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(0);
        // `nul` has four characters, a, NUL, b, NUL, and must be read back as the two characters
        // ab.
        QCOMPARE(cnRingdata.Execute(QStringLiteral("Insert into tst_t (a, b) values (?, ?)"), {3, nul}), 1);
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select b from tst_t where a = 3")).toString(), QStringLiteral("ab"));
        // A value in a read (on the server written into the statement's text).
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select a from tst_t where b = ?"), {nul}).toInt(), 3);
        {
            // The recordset has two ways to write: Update after setValue changes the row that was
            // read, and Update after AddNew stores a new one. Both are tried with a NUL in the
            // text.
            db::Recordset rs(cnRingdata, QStringLiteral("Select a, b from tst_t where a = 3"));
            rs.setValue(QStringLiteral("b"), QString(QChar(0)) + QStringLiteral("c"));
            rs.Update();
            rs.AddNew();
            rs.setValue(QStringLiteral("a"), 4);
            rs.setValue(QStringLiteral("b"), nul);
            rs.Update();
        }
        cnRingdata.LoadRows(QStringLiteral("tst_t"), {QStringLiteral("a"), QStringLiteral("b")}, {{5, nul}});
        QStringList lagret;
        for (db::Strom s(cnRingdata, QStringLiteral("Select b from tst_t where a >= 3 order by a")); s.next();)
            lagret << s.text(0);
        // Rows 3, 4 and 5 in order: the recordset's edit, which left c of NUL and c, then the row
        // from AddNew, then the one from LoadRows.
        QCOMPARE(lagret, (QStringList{"c", "ab", "ab"}));
    }

    void transactionWaitsForAnotherClientsLock()
    {
        // Another client writes a row and holds its lock for a second: a transaction that reads
        // before it writes waits for it and goes through.
        test::Skrivelaas laas(cnRingdata, QStringLiteral("tst_t"),
                              QStringLiteral("Insert into tst_t (a, b) values (3, 'annen')"), 1000);
        {
            db::Transaction t(cnRingdata);
            // On the server the count may be taken before the other client commits and be 2; on
            // SQLite it must be 3. The sum of rows at the end is the same either way.
            const int n = cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t")).toInt();
            // The count is stored as part of a, so the row itself tells what the read saw: 10 + 3
            // = 13 when the other client's row was included.
            cnRingdata.Execute(QStringLiteral("Insert into tst_t (a, b) values (?, ?)"),
                               {10 + n, QStringLiteral("min")});
            t.commit();
        }
        QCOMPARE(laas.feil(), QString());
        // Two rows from makeTable, the other client's row and this transaction's own.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t")).toInt(), 4);
        // SQLite takes the lock before the read, so the read comes after the other client's row.
        if (!cnRingdata.isServer())
            QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select a from tst_t where b = 'min'")).toInt(), 13);
    }

    void loadRowsKeepsValuesAndOrder()
    {
        // Texts that COPY's own format would read as separators, escapes or null.
        const QVariantList texts{
            QStringLiteral("tab\there"), QStringLiteral("two\nlines\r"), QStringLiteral("back\\slash"),
            QStringLiteral("\\N"),       QStringLiteral("Æøå"),          QVariant(QMetaType::fromType<QString>()),
            QStringLiteral("")};
        // The seven texts are repeated over 2000 rows. Row 12, for example, gets a = 22 and text
        // number 12 % 7 = 5, the null; row 13 gets the empty string, which must stay different
        // from null.
        QList<QVariantList> rows;
        for (int i = 0; i < 2000; ++i)
            rows << QVariantList{i + 10, texts.at(i % texts.size())};
        {
            // The table is created in the same transaction, so the load has to see a table that is
            // not yet committed.
            db::Transaction t(cnRingdata);
            cnRingdata.Execute(QStringLiteral("Create table tst_load (a INTEGER NOT NULL, b TEXT)"));
            cnRingdata.LoadRows(QStringLiteral("tst_load"), {QStringLiteral("a"), QStringLiteral("b")}, rows);
            t.commit();
        }
        int i = 0;
        // There is no order by: the check is that a newly filled table gives its rows back as they
        // were loaded.
        for (db::Strom s(cnRingdata, QStringLiteral("Select a, b from tst_load")); s.next(); ++i) {
            QCOMPARE(s.value(0).toInt(), i + 10);  // in the order given
            QCOMPARE(s.value(1).isNull(), rows[i][1].isNull());
            QCOMPARE(s.text(1), rows[i][1].toString());
        }
        // The loop would also end without complaint after too few rows, so the number read is
        // compared with 2000.
        QCOMPARE(i, rows.size());
        // On the server a row may come ready in COPY's form in place of its values.
        if (cnRingdata.isServer()) {
            // The two lists run side by side by index. Even rows get a ready line in `ferdige` and
            // have their values emptied in `delvis`; odd rows keep their values and have an empty
            // line. Row 0 thus comes ready and row 1 as values.
            QList<QVariantList> delvis = rows;
            QList<QByteArray> ferdige(rows.size());
            for (qsizetype r = 0; r < rows.size(); r += 2) {
                ferdige[r] = db::KopiLinje(rows[r]);
                delvis[r].clear();
            }
            cnRingdata.Execute(QStringLiteral("Delete from tst_load"));
            cnRingdata.LoadRows(QStringLiteral("tst_load"), {QStringLiteral("a"), QStringLiteral("b")}, delvis,
                                ferdige);
            // Ready rows and plain rows alternate, and the order and contents must still be those
            // of the first load.
            i = 0;
            for (db::Strom s(cnRingdata, QStringLiteral("Select a, b from tst_load")); s.next(); ++i) {
                QCOMPARE(s.value(0).toInt(), i + 10);
                QCOMPARE(s.value(1).isNull(), rows[i][1].isNull());
                QCOMPARE(s.text(1), rows[i][1].toString());
            }
            QCOMPARE(i, rows.size());
        }
        // A refused row leaves none.
        QVERIFY_THROWS_EXCEPTION(DbError, cnRingdata.LoadRows(QStringLiteral("tst_load"), {QStringLiteral("a")},
                                                              {{1}, {QVariant(QMetaType::fromType<int>())}}));
        // The row with 1 could be stored, but the null after it breaks NOT NULL, and both are
        // gone: the 2000 earlier rows are what is left. No transaction of the caller's is open
        // here, so LoadRows itself must undo the first row.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_load")).toInt(), rows.size());
    }

    void loadRunsAcrossBatches()
    {
        // Gives the table as one short text per row, a followed by b, so that a whole state can be
        // compared at once: the first row reads 1b0.
        const auto aer = [] {
            QStringList l;
            for (db::Strom s(cnRingdata, QStringLiteral("Select a, b from tst_t order by a")); s.next();)
                l << s.text(0) + s.text(1);
            return l;
        };
        {
            db::Transaction t(cnRingdata);
            db::Innlasting inn(cnRingdata, QStringLiteral("tst_t"), {QStringLiteral("a"), QStringLiteral("b")});
            inn.leggTil({{3, QStringLiteral("d")}});
            // A statement between two batches sees the rows before it; the next batch goes on.
            QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t")).toInt(), 3);
            inn.leggTil({{4, QStringLiteral("e")}, {5, QStringLiteral("f")}});
            // The load is ended before the commit, since a refused row may be reported as late as
            // here.
            inn.avslutt();
            t.commit();
        }
        QCOMPARE(aer(), (QStringList{"1b0", "2c0", "3d", "4e", "5f"}));
        // Made after the first load, so that a second row with a = 1 is refused in the next one.
        cnRingdata.Execute(QStringLiteral("Create unique index tst_t_a on tst_t (a)"));
        {
            // This transaction is never committed. Leaving the scope rolls it back, which also
            // takes the row with a = 7.
            db::Transaction t(cnRingdata);
            db::Innlasting inn(cnRingdata, QStringLiteral("tst_t"), {QStringLiteral("a"), QStringLiteral("b")});
            // The refusal may come from leggTil or from avslutt, so both stand inside the block
            // and either one satisfies it.
            QVERIFY_THROWS_EXCEPTION(DbError, {
                inn.leggTil({{7, QStringLiteral("h")}, {1, QStringLiteral("twice")}});
                if (cnRingdata.isServer()) {
                    // Ended by another statement, the refusal is still told by the load's end.
                    QVERIFY_THROWS_EXCEPTION(DbError, cnRingdata.Scalar(QStringLiteral("Select 1")));
                    try {
                        inn.avslutt();
                    } catch (const DbError &e) {
                        // The error must name the index that refused the row, which tells the
                        // first cause and not just that the transaction has failed.
                        QVERIFY2(e.description().contains(QStringLiteral("tst_t_a")), qPrintable(e.description()));
                        // Passed on because the surrounding check needs a DbError to leave the
                        // block.
                        throw;
                    }
                }
                inn.avslutt();
            });
        }
        QCOMPARE(aer(), (QStringList{"1b0", "2c0", "3d", "4e", "5f"}));
    }

    void statementBeingReadIsNotShared()
    {
        if (cnRingdata.isServer())
            QSKIP("Qt's server driver drops an open forward-only result when another query runs");
        const QString sql = QStringLiteral("Select a, b from tst_t where a >= ? order by a");
        QStringList seen;
        // Stays open through the whole loop, so the other reads of the same text must get a
        // statement of their own. Running them on this one would move or restart the outer read.
        db::Strom outer(cnRingdata, sql, {1});
        while (outer.next()) {
            // The same text while the outer result is open, read fully and in part.
            QCOMPARE(cnRingdata.Scalar(sql, {2}).toString(), QStringLiteral("2"));
            // Starts at the outer row's a, so its first row is the same row and the pair reads
            // b0/b0, then c0/c0. In the first round it is dropped with one row still unread.
            db::Strom inner(cnRingdata, sql, {outer.value(0).toInt()});
            QVERIFY(inner.next());
            seen << outer.text(1) + QLatin1Char('/') + inner.text(1);
        }
        QCOMPARE(seen, (QStringList{"b0/b0", "c0/c0"}));
        // With the reads at their end, the text runs from the start again; Scalar takes the first
        // column of the first row, which is a.
        QCOMPARE(cnRingdata.Scalar(sql, {1}).toString(), QStringLiteral("1"));
    }

    void failedStatementLeavesNoTrace()
    {
        cnRingdata.Execute(QStringLiteral("Create unique index tst_t_a on tst_t (a)"));
        const QString insert = QStringLiteral("Insert into tst_t (a, b) values (?, ?)");
        QCOMPARE(cnRingdata.Execute(insert, {3, QStringLiteral("d")}), 1);
        QVERIFY_THROWS_EXCEPTION(DbError, cnRingdata.Execute(insert, {3, QStringLiteral("e")}));
        // The same insert text directly after its refusal must run with new values and not repeat
        // the error.
        QCOMPARE(cnRingdata.Execute(insert, {4, QStringLiteral("f")}), 1);
        // Two rows from makeTable plus 3 and 4; the refused second 3 has left nothing.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t")).toInt(), 4);
        // A statement that does not prepare fails every time.
        for (int i = 0; i < 2; ++i)
            QVERIFY_THROWS_EXCEPTION(DbError,
                                     cnRingdata.Scalar(QStringLiteral("Select nosuch from tst_t where a = ?"), {1}));
    }

    void tableChangedBetweenUses_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<bool>("inTransaction");
        QTest::addColumn<db::Lesing>("lesing");
        for (const db::Lesing lesing : {db::Lesing::Lang, db::Lesing::Kort}) {
            // Added to the row names so that the two kinds of read can be told apart in the test's
            // output.
            const char *hva = lesing == db::Lesing::Kort ? ", short read" : "";
            QTest::addRow("through the connection%s", hva) << false << false << lesing;
            QTest::addRow("through the connection, in a transaction%s", hva) << false << true << lesing;
            QTest::addRow("through another connection%s", hva) << true << false << lesing;
        }
    }
    void tableChangedBetweenUses()
    {
        QFETCH(bool, elsewhere);
        QFETCH(bool, inTransaction);
        QFETCH(db::Lesing, lesing);
        const QString sql = QStringLiteral("Select * from tst_t where a = ?");
        // This call and the Strom below let the connection keep the statement while the table has
        // two columns, once for each way of reading.
        QCOMPARE(cnRingdata.run(sql, {1}, lesing).record().count(), 2);
        {
            // The scope ends this read before the table is altered.
            db::Strom s(cnRingdata, sql, {1}, lesing);
            QCOMPARE(s.kolonner(), 2);
        }
        {
            // Without `elsewhere` this is made from cnRingdata itself, so Close is called just for
            // a connection opened here. A change made elsewhere is one that cnRingdata never sees
            // as a statement of its own.
            Connection other = elsewhere ? another(cnRingdata, QStringLiteral("tst_other")) : cnRingdata;
            other.Execute(QStringLiteral("Alter table tst_t add column c TEXT"));
            other.Execute(QStringLiteral("Update tst_t set c = 'ny' where a = 1"));
            if (elsewhere)
                other.Close();
        }
        // Begun after the change and held to the end of the test. On the server an error inside a
        // transaction makes the statements after it fail too, so an outdated plan cannot simply be
        // tried again there.
        std::optional<db::Transaction> t;
        if (inTransaction)
            t.emplace(cnRingdata);
        // The first round meets what was kept before the change, the second what the first round
        // left.
        for (int i = 0; i < 2; ++i) {
            db::Resultat r = cnRingdata.run(sql, {1}, lesing);
            QCOMPARE(r.record().count(), 3);
            QVERIFY(r.next());
            QCOMPARE(r.value(r.record().indexOf(QStringLiteral("c"))).toString(), QStringLiteral("ny"));
        }
        // A forward read kept from before the change is not used on the new columns.
        for (int i = 0; i < 2; ++i) {
            db::Strom s(cnRingdata, sql, {1}, lesing);
            QCOMPARE(s.kolonner(), 3);
            QVERIFY(s.next());
            QCOMPARE(s.text(s.kolonne(QStringLiteral("c"))), QStringLiteral("ny"));
        }
    }

    void closeForgetsStatements()
    {
        // The same connection name on another database must not run what the first one kept.
        makeTable(cnBasisdata, 1);
        // One text for both databases; the answer, b0 or b1, tells which of them ran it.
        const QString sql = QStringLiteral("Select b from tst_t where a = ?");
        Connection cn = another(cnRingdata, QStringLiteral("tst_same"));
        QCOMPARE(cn.Scalar(sql, {1}).toString(), QStringLiteral("b0"));
        cn.Close();
        // After Close the text must fail, although it ran on this connection a moment ago.
        QVERIFY_THROWS_EXCEPTION(DbError, cn.Scalar(sql, {1}));
        // Same name, same text, other database: a statement surviving from the first would answer
        // b0.
        cn = another(cnBasisdata, QStringLiteral("tst_same"));
        QCOMPARE(cn.Scalar(sql, {1}).toString(), QStringLiteral("b1"));
        // Opened again without a Close between.
        cn = another(cnRingdata, QStringLiteral("tst_same"));
        // The connection to the other database was still open when the name was taken over, so b1
        // here would come from a statement kept from it.
        QCOMPARE(cn.Scalar(sql, {1}).toString(), QStringLiteral("b0"));
        cn.Close();
    }

    void executeManyIsAllOrNothing()
    {
        const QString insert = QStringLiteral("Insert into tst_t (a, b) values (?, ?)");
        // The result is the sum over the rows, here one for each of two inserts.
        QCOMPARE(cnRingdata.ExecuteMany(insert, {{3, QStringLiteral("d")}, {4, QStringLiteral("e")}}), 2);
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t")).toInt(), 4);
        cnRingdata.Execute(QStringLiteral("Create unique index tst_t_a on tst_t (a)"));
        // A row that fails takes the rows before it with it.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 cnRingdata.ExecuteMany(insert, {{5, QStringLiteral("f")}, {1, QStringLiteral("g")}}));
        // The row with a = 5 was accepted before a = 1 was refused, yet the count is still 4.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t")).toInt(), 4);
        // Inside a transaction of the caller's, the rows go with that transaction.
        {
            // Ends without commit, so 5 and 6 are rolled back and the count below stays 4. Had
            // ExecuteMany committed by itself inside the transaction, it would be 6.
            db::Transaction t(cnRingdata);
            QCOMPARE(cnRingdata.ExecuteMany(insert, {{5, QStringLiteral("f")}, {6, QStringLiteral("g")}}), 2);
        }
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t")).toInt(), 4);
        {
            db::Transaction t(cnRingdata);
            cnRingdata.ExecuteMany(insert, {{5, QStringLiteral("f")}});
            t.commit();
        }
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select b from tst_t where a = 5")).toString(), QStringLiteral("f"));
    }

    // A failed step is undone alone: the transaction keeps the steps around it and commits.
    void savepointUndoesOneStep()
    {
        const QString insert = QStringLiteral("Insert into tst_t (a, b) values (?, ?)");
        cnRingdata.Execute(QStringLiteral("Create unique index tst_t_a on tst_t (a)"));
        {
            db::Transaction t(cnRingdata);
            {
                // release() keeps what was done since the savepoint; without it the end of the
                // scope undoes the step.
                db::Savepoint s(cnRingdata);
                cnRingdata.Execute(insert, {3, QStringLiteral("d")});
                s.release();
            }
            try {
                // The exception destroys the savepoint before the catch is entered, which undoes
                // row 4 along with the refused duplicate. On the server this is also what lets the
                // transaction go on after the error.
                db::Savepoint s(cnRingdata);
                cnRingdata.Execute(insert, {4, QStringLiteral("e")});
                cnRingdata.Execute(insert, {1, QStringLiteral("dup")});
                s.release();
                QFAIL("the duplicate was stored");
            } catch (const DbError &) {
            }
            {
                // The inner savepoint ends without release and undoes row 6 alone; the outer one
                // is released, so row 5, stored before the inner one began, remains.
                db::Savepoint ytre(cnRingdata);
                cnRingdata.Execute(insert, {5, QStringLiteral("f")});
                {
                    db::Savepoint indre(cnRingdata);
                    cnRingdata.Execute(insert, {6, QStringLiteral("g")});
                }
                ytre.release();
            }
            t.commit();
        }
        // Rows 1, 2, 3 and 5.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t")).toInt(), 4);
        QVERIFY(cnRingdata.Scalar(QStringLiteral("Select b from tst_t where a = 4")).isNull());
        QVERIFY(cnRingdata.Scalar(QStringLiteral("Select b from tst_t where a = 6")).isNull());
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select b from tst_t where a = 5")).toString(), QStringLiteral("f"));
    }
};

TJ_TEST(TestConnection)
#include "tst_connection.moc"
