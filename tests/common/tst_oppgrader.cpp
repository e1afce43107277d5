/*
 * Tests the upgrade of older databases to the current schema, the data fix after an import, and
 * the compaction of database files, in place or as a copy. Most tests make a program folder, open
 * the shared connections (cnRingdata, cnProfil, cnStasjoner, cnBasisdata) and take something out
 * of the complete new databases so that they look older. They then run the job and compare the log
 * file, the tables and the result it hands back. The log file is shared between the runs in a
 * test, so it is emptied before a run whose lines are to be compared. A Dialogs object records
 * what would have been shown, since these jobs are expected to report through their result
 * instead.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Oppgrader.h"
#include "common/Tekstfil.h"
#include "common/Vedlikehold.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace tj;

namespace {

// The log's texts without their time stamps; each line must carry today's date.
QStringList loggtekster()
{
    // A log that cannot be read gives an empty list, so after tømLogg() a run that writes nothing
    // compares equal to QStringList().
    QStringList linjer;
    if (!lesLinjer(iProgrammappa(QStringLiteral("loggfil.txt")), linjer))
        return {};
    const QString idag = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    QStringList tekster;
    // The stamp has a fixed width: ten characters of date, "-" at position 10, the time up to 18,
    // ": " at 19 and 20, and the text from 21. A line that does not fit is kept whole behind a
    // marker, so the comparison in the test fails and shows it.
    for (const QString &l : linjer)
        tekster << (l.startsWith(idag + QLatin1Char('-')) && l.mid(19, 2) == QLatin1String(": ")
                        ? l.mid(21)
                        : QStringLiteral("<bad stamp> ") + l);
    return tekster;
}

// The program adds to the log, so without this the lines of an earlier run would stand before
// those being checked.
void tømLogg() { QFile::remove(iProgrammappa(QStringLiteral("loggfil.txt"))); }

// The names come in the order of the table, which upgradeOlderFiles() relies on when it compares
// an upgraded table with a new one.
QStringList kolonner(const db::Connection &cn, const QString &tabell)
{
    const QSqlRecord rec = cn.database().record(tabell);
    QStringList k;
    for (int i = 0; i < rec.count(); ++i)
        k << rec.fieldName(i);
    return k;
}

// Every value of every table, to tell whether a run changed anything.
QString innhold(const db::Connection &cn)
{
    QString s;
    QStringList tabeller = cn.database().tables();
    // Two snapshots are compared as texts, so the tables need a fixed order that does not depend
    // on how the driver lists them.
    tabeller.sort();
    for (const QString &t : tabeller) {
        // The column names are part of the text, so a column added to a table without rows still
        // shows as a change.
        s += t + QLatin1Char('(') + kolonner(cn, t).join(QLatin1Char(',')) + QStringLiteral("):");
        db::Recordset rs(cn, QStringLiteral("Select * from ") + t);
        for (; !rs.eof(); rs.MoveNext())
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const QVariant v = rs.value(rs.FieldName(i));
                // Null and empty text must differ in the snapshot: null becomes "<null>|" and the
                // empty text just "|".
                s += v.isNull() ? QStringLiteral("<null>|") : v.toString() + QLatin1Char('|');
            }
        s += QLatin1Char('\n');
    }
    return s;
}

// Lets data rows name a database by text. The result is a reference to the shared connection
// itself, so what a test does through it is seen by the job under test.
db::Connection &forbindelse(const QString &database)
{
    if (database == QLatin1String("Profil"))
        return cnProfil;
    if (database == QLatin1String("Stasjoner"))
        return cnStasjoner;
    // Any other name ends here, "Ringdata" as well as a misspelt one.
    return cnRingdata;
}

// Takes a column out of a table of a new file, as a file of an older version lacks it. The table
// is made anew (SQLite's own DROP COLUMN trips over the comments of the schema's statements).
void fjernKolonne(const db::Connection &cn, const QString &tabell, const QString &kolonne)
{
    // The rebuilt table takes over names, types and the primary key, but no defaults or other
    // constraints. Dropping the old table also drops its indexes, and nothing here makes them
    // again. With columns ID, A and B and B to be removed, the new table is made of ID and A, and
    // the rows are copied with their IDs unchanged.
    QSqlQuery q = cn.run(QStringLiteral("Select name, type, pk from pragma_table_info(?)"), {tabell});
    QStringList navn, definisjon;
    while (q.next()) {
        // SQLite ignores letter case in column names, so the comparison does too.
        if (q.value(0).toString().compare(kolonne, Qt::CaseInsensitive) == 0)
            continue;
        navn << q.value(0).toString();
        definisjon << navn.last() + QLatin1Char(' ') +
                          (q.value(2).toInt() ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                              : q.value(1).toString());
    }
    // Ends the read before the table it describes is dropped; an open statement could block the
    // DROP.
    q.finish();
    QVERIFY(!navn.isEmpty());
    cn.Execute(QStringLiteral("CREATE TABLE tst_ny (%1)").arg(definisjon.join(QStringLiteral(", "))));
    // The columns are named on both sides because the old table has one more than the new one. The
    // single list fills both places marked %1.
    cn.Execute(
        QStringLiteral("INSERT INTO tst_ny (%1) SELECT %1 FROM %2").arg(navn.join(QStringLiteral(", ")), tabell));
    cn.Execute(QStringLiteral("DROP TABLE ") + tabell);
    cn.Execute(QStringLiteral("ALTER TABLE tst_ny RENAME TO ") + tabell);
}

// The text for a file that cannot be opened is shorter than the 32 bytes of a SHA-256 sum, so it
// can never equal the sum of a real file.
QByteArray sjekksum(const QString &fil)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A SQLite file in the old rollback journal, made without the program's connection settings.
void lagKildefil(const QString &fil, int rader, int slettes)
{
    {
        // The handle and the query live in an inner block because removeDatabase() must not be
        // called while objects still use the connection.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_kilde"));
        d.setDatabaseName(fil);
        QVERIFY(d.open());
        QSqlQuery q(d);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE localities (ID INTEGER PRIMARY KEY AUTOINCREMENT, NOPlace TEXT)")));
        // One transaction for all the rows; otherwise SQLite would commit after each insert, which
        // is far slower.
        QVERIFY(d.transaction());
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO localities (NOPlace) VALUES (?)")));
        for (int i = 0; i < rader; ++i) {
            // The padding makes the rows fill many pages, so that deleting most of them leaves a
            // file that compaction can visibly shrink.
            q.addBindValue(QStringLiteral("Sted %1 ").arg(i) + QString(300, QLatin1Char('x')));
            QVERIFY(q.exec());
        }
        QVERIFY(d.commit());
        // The rows with the highest IDs go. With 1000 rows and 900 to delete, ID > 100 is removed
        // and 100 rows stay. The file keeps its size, since SQLite holds the freed pages for later
        // use.
        QVERIFY(q.exec(QStringLiteral("DELETE FROM localities WHERE ID > %1").arg(rader - slettes)));
        q.finish();
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_kilde"));
}

// Rows and journal mode of a SQLite file, read through a connection of its own.
QPair<int, QString> lesFil(const QString &fil)
{
    // A count of -1 means that the file did not open or has no localities table, which keeps it
    // apart from a table with 0 rows.
    QPair<int, QString> svar{-1, QString()};
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_les"));
        d.setDatabaseName(fil);
        // Must be set before open(). Reading only, the check cannot itself alter the file or its
        // journal mode.
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (d.open()) {
            QSqlQuery q(d);
            if (q.exec(QStringLiteral("SELECT count(*) FROM localities")) && q.next())
                svar.first = q.value(0).toInt();
            if (q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next())
                svar.second = q.value(0).toString();
            q.finish();
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_les"));
    return svar;
}

}  // namespace

// The slots that take a database apart skip on a server, while olderServerFunctionsReplaced() runs
// there alone. Those that begin with TJ_REQUIRE_BACKEND() are written for both kinds, and the two
// that copy a closed file use no shared connection at all.
class TestOppgrader : public QObject {
    Q_OBJECT
private slots:
    // A program folder of an older version: every step is needed once, and a second start finds
    // nothing to do.
    void upgradeOlderFiles()
    {
        if (tj::test::onServer())
            QSKIP("The schema upgrade runs on the program folder's own files only; the server databases are made "
                  "complete");
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::Dialogs dialogs;
        // The columns of the new databases are noted before anything is removed; they are the
        // expected result after the upgrade.
        const QStringList nyRingingData = kolonner(cnRingdata, QStringLiteral("RingingData"));
        const QStringList nyDødeFugler = kolonner(cnRingdata, QStringLiteral("DødeFugler"));
        const QStringList nyProfiltabell = kolonner(cnProfil, QStringLiteral("Profiltabell"));

        for (const char *k : {"NOCatchingsite", "NOID", "NOLastRingnumber", "NOColorRing"})
            fjernKolonne(cnRingdata, QStringLiteral("RingingData"), QLatin1String(k));
        cnRingdata.Execute(QStringLiteral("DROP TABLE DødeFugler"));
        for (const char *k : {"SisteVersjon", "MyeData", "Profiltype", "Spraak"})
            fjernKolonne(cnProfil, QStringLiteral("Profiltabell"), QLatin1String(k));
        for (const char *k : {"Gruppe", "DokumentasjonsMappe"})
            fjernKolonne(cnStasjoner, QStringLiteral("Profil"), QLatin1String(k));
        // These rows are added after the columns are gone, so they are true old rows, and the
        // upgrade has to fill the new columns for them. Profiltabell gets one row here, while the
        // check below asks for at least two, so it also counts on a row that a new folder brings
        // along.
        cnRingdata.Execute(
            QStringLiteral("INSERT INTO RingingData (EUScheme, EUIdentnum) VALUES ('ZAN', '...1234501')"));
        cnRingdata.Execute(
            QStringLiteral("INSERT INTO RingingData (EUScheme, EUIdentnum) VALUES ('ZAN', '...1234502')"));
        cnProfil.Execute(QStringLiteral("INSERT INTO Profiltabell (lisenskode) VALUES ('ABC')"));
        cnStasjoner.Execute(QStringLiteral("INSERT INTO Profil (Lokalitet, Aktiv) VALUES ('Lista fyr', -1)"));
        cnStasjoner.Execute(QStringLiteral("INSERT INTO Profil (Lokalitet, Aktiv) VALUES ('Jomfruland', 0)"));
        Versjon = QStringLiteral("9.9.9");
        // Emptied last, so that the comparison covers the lines of the upgrade and nothing written
        // while the test was set up.
        tømLogg();

        OppgraderDatabaser();

        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        // The comparison includes the order, which is the order of the steps: Ringdata, then
        // Profil, then Stasjoner. The program version is written after SisteVersjon has been
        // added, as it needs that column.
        QCOMPARE(loggtekster(), QStringList({
                                    QStringLiteral("Tabellen RingingData oppdatert med ny variabel (NOCatchingsite)"),
                                    QStringLiteral("Tabellen RingingData oppdatert med ny variabel (NOID)"),
                                    QStringLiteral("Tabellen RingingData oppdatert med ny variabel (NOLastRingnumber)"),
                                    QStringLiteral("Tabellen RingingData oppdatert med ny variabel (NOColorRing)"),
                                    QStringLiteral("Ny tabell (DødeFugler) lagt inn i RingingData"),
                                    QStringLiteral("Tabellen Profiltabell oppdatert med ny variabel (SisteVersjon)"),
                                    QStringLiteral("Tabellen Profiltabell oppdatert med ny variabel (MyeData)"),
                                    QStringLiteral("Tabellen Profiltabell oppdatert med ny variabel (Profiltype)"),
                                    QStringLiteral("Tabellen Profiltabell oppdatert med ny variabel (Spraak)"),
                                    QStringLiteral("Tabellen Profiltabell oppdatert med programversjon (9.9.9)"),
                                    QStringLiteral("Tabellen Profil oppdatert med ny variabel (Gruppe)"),
                                    QStringLiteral("Tabellen Profil oppdatert med ny variabel (DokumentasjonsMappe)"),
                                }));
        // The upgraded tables have the columns, in the order, of a new database.
        QCOMPARE(kolonner(cnRingdata, QStringLiteral("RingingData")), nyRingingData);
        QCOMPARE(kolonner(cnRingdata, QStringLiteral("DødeFugler")), nyDødeFugler);
        QCOMPARE(kolonner(cnProfil, QStringLiteral("Profiltabell")), nyProfiltabell);
        // For the station profiles the columns need only be present; their place in the table is
        // not compared.
        for (const char *k : {"Gruppe", "DokumentasjonsMappe"})
            QVERIFY(KolonneFinnes(QStringLiteral("Profil"), QLatin1String(k), cnStasjoner));

        // Old rows hold the empty text in the added columns, not null.
        for (const auto &[cn, sql] :
             {std::pair{&cnRingdata, "Select NOCatchingsite, NOID, NOLastRingnumber, NOColorRing from RingingData"},
              std::pair{&cnStasjoner, "Select Gruppe, DokumentasjonsMappe from Profil"},
              std::pair{&cnProfil, "Select MyeData, Profiltype, Spraak from Profiltabell"}}) {
            // SisteVersjon is missing from the query on Profiltabell because its first row holds
            // the version by now; it is checked on its own below.
            db::Recordset rs(*cn, QLatin1String(sql));
            // Without rows the loop below would check nothing and still pass.
            QVERIFY(rs.RecordCount() >= 2);
            for (; !rs.eof(); rs.MoveNext())
                for (int i = 0; i < rs.FieldCount(); ++i) {
                    const QVariant v = rs.value(rs.FieldName(i));
                    QVERIFY2(!v.isNull() && v.toString().isEmpty(), qPrintable(QLatin1String(sql)));
                }
        }
        // The version goes to the first profile row only.
        db::Recordset versjon(cnProfil, QStringLiteral("Select SisteVersjon from Profiltabell order by ID_Nummer"));
        QCOMPARE(versjon.text(QStringLiteral("SisteVersjon")), QStringLiteral("9.9.9"));
        versjon.MoveNext();
        QCOMPARE(versjon.value(QStringLiteral("SisteVersjon")), QVariant(QStringLiteral("")));
        // The new table numbers its rows itself.
        QCOMPARE(
            cnRingdata.Scalar(QStringLiteral("INSERT INTO DødeFugler (Art) VALUES ('01234') RETURNING ID")).toInt(), 1);

        // A second start: nothing to do, nothing written.
        const QString før = innhold(cnRingdata) + innhold(cnProfil) + innhold(cnStasjoner);
        tømLogg();
        OppgraderDatabaser();
        QCOMPARE(innhold(cnRingdata) + innhold(cnProfil) + innhold(cnStasjoner), før);
        QCOMPARE(loggtekster(), QStringList());
        // A new version is all the next start writes.
        Versjon = QStringLiteral("10.0");
        OppgraderDatabaser();
        QCOMPARE(loggtekster(),
                 QStringList({QStringLiteral("Tabellen Profiltabell oppdatert med programversjon (10.0)")}));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Record keys become unique where the rows allow it; shared keys already stored are left, and
    // the log says why.
    void uniqueRecordKeys()
    {
        if (tj::test::onServer())
            QSKIP("The schema upgrade runs on the program folder's own files only");
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::Dialogs dialogs;
        OppgraderDatabaser();  // the version is stored
        // Puts the file back to the state before the index, so that shared keys can be stored at
        // all.
        cnRingdata.Execute(QStringLiteral("DROP INDEX RingingData_NOIDUnik"));
        const QString sett = QStringLiteral("INSERT INTO RingingData (NOID) VALUES (?)");
        // Two rows share a real key and two have an empty one. The shared key alone stands in the
        // way of the index: once it is gone, the index goes in although both empty rows are still
        // there.
        for (const char *noid : {"R20240101120000-1001-0", "R20240101120000-1001-0", "", ""})
            cnRingdata.Execute(sett, {QLatin1String(noid)});
        tømLogg();
        OppgraderDatabaser();
        QCOMPARE(loggtekster(), QStringList{QStringLiteral("Like NOID i RingingData: unik indeks ikke lagt inn")});

        // Removes the later of the two rows with the shared key and leaves one, which makes the
        // remaining keys unique.
        cnRingdata.Execute(QStringLiteral("DELETE FROM RingingData WHERE ID = (SELECT max(ID) FROM RingingData WHERE "
                                          "NOID <> '')"));
        tømLogg();
        OppgraderDatabaser();
        // Adding the index writes no log line, so an empty log does not show that it was made. The
        // refused insert that follows does.
        QCOMPARE(loggtekster(), QStringList());
        QVERIFY_THROWS_EXCEPTION(db::DbError, cnRingdata.Execute(sett, {QStringLiteral("R20240101120000-1001-0")}));
        // Rows without a key must still be accepted next to the index.
        cnRingdata.Execute(sett, {QString()});
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The index of the rows to report, on ID alone in an older file, is made anew with
    // NOReported, so their count reads the index alone.
    void indexOfRowsToReport()
    {
        if (tj::test::onServer())
            QSKIP("The schema upgrade runs on the program folder's own files only");
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::Dialogs dialogs;
        // Stores the version first, so that the log of the later run stays empty.
        OppgraderDatabaser();
        cnRingdata.Execute(QStringLiteral("DROP INDEX RingingData_Urapportert"));
        // The older form has the same name and the same condition, so the upgrade cannot tell it
        // by its name; it differs in its columns.
        cnRingdata.Execute(QStringLiteral("CREATE INDEX RingingData_Urapportert ON RingingData (ID) WHERE "
                                          "NOReported IS NULL OR NOReported <> 'R'"));
        // Of the four rows, those with X and NULL meet the condition and the two with R do not,
        // which gives the count of 2 expected below.
        for (const char *status : {"R", "X", "R"})
            cnRingdata.Execute(QStringLiteral("INSERT INTO RingingData (NOReported) VALUES (?)"),
                               {QLatin1String(status)});
        cnRingdata.Execute(QStringLiteral("INSERT INTO RingingData (NOReported) VALUES (NULL)"));
        tømLogg();
        OppgraderDatabaser();
        QCOMPARE(loggtekster(), QStringList());
        const QString tell =
            QStringLiteral("Select count(*) from RingingData where NOReported is null or NOReported <> 'R'");
        QCOMPARE(cnRingdata.Scalar(tell).toInt(), 2);
        QString plan;
        // SQLite describes its plan in the detail column. It writes COVERING INDEX when a query is
        // answered from the index without reading the table, so the test depends on that wording.
        for (db::Recordset rs(cnRingdata, QStringLiteral("EXPLAIN QUERY PLAN ") + tell); !rs.eof(); rs.MoveNext())
            plan += rs.text(QStringLiteral("detail"));
        QVERIFY2(plan.contains(QStringLiteral("COVERING INDEX RingingData_Urapportert")), qPrintable(plan));
        OppgraderDatabaser();  // a second start leaves it
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from pragma_index_info('RingingData_Urapportert')"))
                     .toInt(),
                 2);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A server database whose text functions are older gets the file's anew; one that has them
    // keeps them.
    void olderServerFunctionsReplaced()
    {
        if (!tj::test::onServer())
            QSKIP("The text functions of a file are registered by the program on each opening");
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::Dialogs dialogs;
        // The search starts at position 1 and positions count from 1: x is 1, A is 2 and b is 3.
        const QString kall = QStringLiteral("Select instr(1, 'xAbc', 'b')");
        QCOMPARE(cnRingdata.Scalar(kall).toInt(), 3);
        // Replaces the form with four parameters, while the test calls with three. The shorter
        // call goes through the longer one, as the -7 below shows.
        cnRingdata.Execute(
            QStringLiteral("CREATE OR REPLACE FUNCTION instr(start integer, s text, sought text, "
                           "compare integer) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT -7 $$"));
        // Makes sure that the replacement took hold. Otherwise the 3 after the upgrade would prove
        // nothing, since it was 3 from the start. No search gives -7.
        QCOMPARE(cnRingdata.Scalar(kall).toInt(), -7);
        QVERIFY(!OppgraderDatabaser().erFeil());
        QCOMPARE(cnRingdata.Scalar(kall).toInt(), 3);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Each step runs when its own piece is missing, and only then.
    void upgradeOneStep_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("tabell");
        QTest::addColumn<QString>("kolonne");  // empty: the table itself
        QTest::addColumn<QStringList>("logg");
        // Builds the log line expected for one added column: ny("Profil", "Gruppe") gives
        // "Tabellen Profil oppdatert med ny variabel (Gruppe)". It returns a list so that a row
        // can append further lines.
        const auto ny = [](const char *t, const char *k) {
            return QStringList{
                QStringLiteral("Tabellen %1 oppdatert med ny variabel (%2)").arg(QLatin1String(t), QLatin1String(k))};
        };
        QTest::newRow("NOID") << "Ringdata"
                              << "RingingData"
                              << "NOID" << ny("RingingData", "NOID");
        QTest::newRow("NOLastRingnumber") << "Ringdata"
                                          << "RingingData"
                                          << "NOLastRingnumber" << ny("RingingData", "NOLastRingnumber");
        QTest::newRow("NOCatchingsite") << "Ringdata"
                                        << "RingingData"
                                        << "NOCatchingsite" << ny("RingingData", "NOCatchingsite");
        QTest::newRow("NOColorRing") << "Ringdata"
                                     << "RingingData"
                                     << "NOColorRing" << ny("RingingData", "NOColorRing");
        QTest::newRow("DødeFugler") << "Ringdata"
                                    << "DødeFugler"
                                    << ""
                                    << QStringList{QStringLiteral("Ny tabell (DødeFugler) lagt inn i RingingData")};
        // Taking the column out also loses the version stored in it, so this one missing piece
        // leads to two log lines.
        QTest::newRow("SisteVersjon, then the version")
            << "Profil"
            << "Profiltabell"
            << "SisteVersjon"
            << (ny("Profiltabell", "SisteVersjon")
                << QStringLiteral("Tabellen Profiltabell oppdatert med programversjon (") + QStringLiteral(TJ_VERSION) +
                       QLatin1Char(')'));
        QTest::newRow("MyeData") << "Profil"
                                 << "Profiltabell"
                                 << "MyeData" << ny("Profiltabell", "MyeData");
        QTest::newRow("Gruppe") << "Stasjoner"
                                << "Profil"
                                << "Gruppe" << ny("Profil", "Gruppe");
        QTest::newRow("DokumentasjonsMappe") << "Stasjoner"
                                             << "Profil"
                                             << "DokumentasjonsMappe" << ny("Profil", "DokumentasjonsMappe");
    }
    void upgradeOneStep()
    {
        QFETCH(QString, database);
        QFETCH(QString, tabell);
        QFETCH(QString, kolonne);
        QFETCH(QStringList, logg);
        if (tj::test::onServer())
            QSKIP("The schema upgrade runs on the program folder's own files only; the server databases are made "
                  "complete");
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::Dialogs dialogs;
        // A new folder needs nothing but its version.
        OppgraderDatabaser();
        // Shows that a new folder lacks nothing, and gets the version stored, so that the next log
        // holds the lines of the removed piece alone.
        QCOMPARE(loggtekster(), QStringList({QStringLiteral("Tabellen Profiltabell oppdatert med programversjon (") +
                                             QStringLiteral(TJ_VERSION) + QLatin1Char(')')}));
        tømLogg();
        // Has to be a reference: the upgrade works on the shared connections, and the table must
        // be changed through the same one.
        db::Connection &cn = forbindelse(database);
        if (kolonne.isEmpty())
            cn.Execute(QStringLiteral("DROP TABLE ") + tabell);
        else
            fjernKolonne(cn, tabell, kolonne);

        OppgraderDatabaser();
        QCOMPARE(loggtekster(), logg);
        // The log says what was done; this looks in the database itself, for the table where no
        // column is named and for the column otherwise.
        QVERIFY(kolonne.isEmpty() ? cn.TableExists(tabell) : KolonneFinnes(tabell, kolonne, cn));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // A step that fails shows the standard message with its step and leaves the later steps undone.
    void upgradeFailureStops()
    {
        if (tj::test::onServer())
            QSKIP("The schema upgrade runs on the program folder's own files only");
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::Dialogs dialogs;
        // A step that comes before the failing one also gets work to do, so the test can tell that
        // finished steps stay done.
        fjernKolonne(cnRingdata, QStringLiteral("RingingData"), QStringLiteral("NOColorRing"));
        // Without the table, the steps that add columns to Profil cannot succeed.
        cnStasjoner.Execute(QStringLiteral("DROP TABLE Profil"));
        tømLogg();
        // The job shows nothing: its caller shows the standard message it hands back.
        const Utfall u = OppgraderDatabaser();
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(u.erFeil());
        const QString melding = u.tekst;
        // The error number is left open here, because it follows from the database error and not
        // from the upgrade.
        QVERIFY2(melding.startsWith(QStringLiteral("Det er registrert en feil i programmet. Det er feilnummer ")),
                 qPrintable(melding));
        // The number in the message names the step that failed, so the text expected here has to
        // follow if the steps are renumbered.
        QVERIFY2(
            melding.endsWith(QStringLiteral(" - linjenummer: 100 Bruk denne meldingen hvis du rapporterer feilen.")),
            qPrintable(melding));
        const QStringList logg = loggtekster();
        QVERIFY(logg.contains(QStringLiteral("Tabellen RingingData oppdatert med ny variabel (NOColorRing)")));
        // The blank after Profil matters. Without it the search would also match the lines on
        // Profiltabell, such as the one on the program version, which are written before the
        // failure.
        QVERIFY(!logg.join(QLatin1Char('\n')).contains(QStringLiteral("Tabellen Profil ")));
    }

    void columnExists_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("tabell");
        QTest::addColumn<QString>("kolonne");
        QTest::addColumn<bool>("finnes");
        QTest::newRow("as written") << "Ringdata"
                                    << "RingingData"
                                    << "NOID" << true;
        QTest::newRow("letter case of both") << "Ringdata"
                                             << "ringingdata"
                                             << "nolastringnumber" << true;
        // The table is found in spite of its different spelling; the answer is false because the
        // column is not there.
        QTest::newRow("the writers' test") << "Ringdata"
                                           << "Ringingdata"
                                           << "NOInRingingCentre" << false;
        // SQLite folds the case of ASCII letters only, so Ø and Å need a comparison that knows the
        // other letters too.
        QTest::newRow("æøå in both") << "Ringdata"
                                     << "DødeFugler"
                                     << "DØDSÅRSAK" << true;
        QTest::newRow("station profile") << "Stasjoner"
                                         << "Profil"
                                         << "DokumentasjonsMappe" << true;
        QTest::newRow("other table's column") << "Stasjoner"
                                              << "Profil"
                                              << "NOID" << false;
        // A missing table is answered with false, not with an error.
        QTest::newRow("no such table") << "Ringdata"
                                       << "Ringdata2"
                                       << "ID" << false;
        QTest::newRow("empty name") << "Ringdata"
                                    << "RingingData"
                                    << "" << false;
    }
    void columnExists()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, database);
        QFETCH(QString, tabell);
        QFETCH(QString, kolonne);
        QFETCH(bool, finnes);
        tj::test::ProgramFolder f;
        f.openConnections();
        QCOMPARE(KolonneFinnes(tabell, kolonne, forbindelse(database)), finnes);
    }

    void dataFixAfterImport()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::Dialogs dialogs;
        // Puts a value into the one row that the fix is to set right, so that there is something
        // to correct.
        cnBasisdata.Execute(QStringLiteral("Update species set MusRingSize = ? where ID = ?"),
                            {QStringLiteral("5,5"), 859});
        const QString før = innhold(cnBasisdata);
        // Counts the rows that hold 8 already. After the fix there must be exactly one more, which
        // shows that no other row was given the value.
        const QString naboer =
            cnBasisdata
                .Scalar(QStringLiteral("Select count(*) from species where MusRingSize = ?"), {QStringLiteral("8")})
                .toString();
        RettOgOppgraderDatabaser();
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(cnBasisdata.Scalar(QStringLiteral("Select MusRingSize from species where ID = ?"), {859}).toString(),
                 QStringLiteral("8"));
        // That one row and nothing else.
        QCOMPARE(
            cnBasisdata
                .Scalar(QStringLiteral("Select count(*) from species where MusRingSize = ?"), {QStringLiteral("8")})
                .toInt(),
            naboer.toInt() + 1);
        QString etter = innhold(cnBasisdata);
        // Three characters became one, so the snapshot is two shorter. Together with the count
        // above, this would reveal most changes elsewhere in the database.
        QCOMPARE(etter.size(), før.size() - 2);  // "5,5" became "8"
        // Links are TEXT already and keep what they hold.
        cnStasjoner.Execute(QStringLiteral("INSERT INTO linker (art, Link) VALUES ('01234', ?)"),
                            {QString(250, QLatin1Char('a'))});
        RettOgOppgraderDatabaser();
        QCOMPARE(cnStasjoner.Scalar(QStringLiteral("Select Link from linker")).toString().size(), 250);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void compactInPlace()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::Dialogs dialogs;
        {
            // The block ends the transaction before the compaction, which cannot run inside one,
            // and saves a commit for each of the 2000 rows.
            db::Transaction t(cnRingdata);
            // The first 10 rows are kept and the other 1990 deleted below. Their texts come to
            // about 796,000 bytes, which is some 190 pages of 4096 bytes.
            for (int i = 0; i < 2000; ++i)
                cnRingdata.Execute(
                    QStringLiteral("INSERT INTO RingingData (EUScheme, Free) VALUES (?, ?)"),
                    {i < 10 ? QStringLiteral("ZAN") : QStringLiteral("DEL"), QString(400, QLatin1Char('x'))});
            t.commit();
        }
        cnRingdata.Execute(QStringLiteral("DELETE FROM RingingData WHERE EUScheme = 'DEL'"));
        if (tj::test::onServer()) {
            QVERIFY(KomprimerDatabase(cnRingdata));
        } else {
            // In write-ahead mode new pages may still sit in the -wal file, so the two sizes are
            // added. QFileInfo gives 0 for a file that does not exist.
            const auto størrelse = [&] {
                return QFileInfo(f.file(QStringLiteral("Ringdata.db"))).size() +
                       QFileInfo(f.file(QStringLiteral("Ringdata.db-wal"))).size();
            };
            // Confirms that there is space to win; without free pages the checks after the
            // compaction would say little.
            QVERIFY(cnRingdata.Scalar(QStringLiteral("PRAGMA freelist_count")).toInt() > 100);
            const qint64 før = størrelse();
            QVERIFY(KomprimerDatabase(cnRingdata));
            QCOMPARE(cnRingdata.Scalar(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
            QVERIFY2(størrelse() < før / 4, qPrintable(QStringLiteral("%1 -> %2").arg(før).arg(størrelse())));
        }
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where EUScheme = 'ZAN'")).toInt(),
                 10);
        QVERIFY(dialogs.shown.isEmpty());
        // The connection goes on as before.
        cnRingdata.Execute(QStringLiteral("INSERT INTO RingingData (EUScheme) VALUES ('ZAN')"));
        // The 10 rows kept plus the one just added: none of the deleted rows has come back, and
        // the connection can still write.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(), 11);
    }

    void compactInPlaceFailure()
    {
        if (tj::test::onServer())
            QSKIP("Compaction in place is the files' own; the server has nothing to fail");
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::Dialogs dialogs;
        // No compaction inside an open transaction: the standard message, the data as it was.
        cnRingdata.BeginTrans();
        cnRingdata.Execute(QStringLiteral("INSERT INTO RingingData (EUScheme) VALUES ('ZAN')"));
        const Utfall u = KomprimerDatabase(cnRingdata);
        QVERIFY(!u);
        // The failed compaction must leave the transaction open and usable: this commit succeeds,
        // and the row added before the attempt is counted below.
        cnRingdata.CommitTrans();
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(u.tekst.contains(QStringLiteral(" - linjenummer: 10 ")));
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(), 1);
    }

    void compactedCopy()
    {
        QTemporaryDir dir;
        tj::test::Dialogs dialogs;
        const QString kilde = dir.filePath(QStringLiteral("Localities.db"));
        const QString kopi = dir.filePath(QStringLiteral("Kopi.db"));
        lagKildefil(kilde, 1000, 900);
        // The sum is taken before the copy and compared before lesFil() opens the source, so a
        // difference can come from the copying alone.
        const QByteArray kildesum = sjekksum(kilde);
        // A file of that name is replaced.
        {
            // The old content is no database, so opening it in place of replacing it would fail.
            QFile gammel(kopi);
            QVERIFY(gammel.open(QIODevice::WriteOnly));
            gammel.write("ikke en database");
        }
        QVERIFY(KomprimerDatabaseTil(kilde, kopi));
        QVERIFY(dialogs.shown.isEmpty());
        QCOMPARE(lesFil(kopi).first, 100);
        QVERIFY(QFileInfo(kopi).size() < QFileInfo(kilde).size() / 4);
        // A file with .ny added to the target's name must not be left behind after a successful
        // copy.
        QVERIFY(!QFile::exists(kopi + QStringLiteral(".ny")));
        // Qt reports the rights of the current user beside those of the owner, so the former are
        // masked out. What remains must be reading and writing for the owner, with nothing for the
        // group or others.
        QCOMPARE(QFileInfo(kopi).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The source is not touched, not even its journal mode.
        QCOMPARE(sjekksum(kilde), kildesum);
        QCOMPARE(lesFil(kilde), qMakePair(100, QStringLiteral("delete")));
    }

    // A live records file: the copy holds what is committed, also what still sits in the log.
    void compactedCopyOfOpenFile()
    {
        if (tj::test::onServer())
            QSKIP("A copy of a file of the program folder; the server run has none");
        tj::test::ProgramFolder f;
        f.openConnections();
        tj::test::Dialogs dialogs;
        // The insert is committed, but the connection stays open, so the row may still be in the
        // -wal file. Copying the bytes of Ringdata.db alone could miss it.
        cnRingdata.Execute(
            QStringLiteral("INSERT INTO RingingData (EUScheme, EUIdentnum) VALUES ('ZAN', '...1234501')"));
        const QString kopi = f.file(QStringLiteral("Backup.db"));
        QVERIFY(KomprimerDatabaseTil(f.file(QStringLiteral("Ringdata.db")), kopi));
        QVERIFY(dialogs.shown.isEmpty());
        // The copy is opened under a connection name of its own, so that cnRingdata and its open
        // file are not disturbed.
        db::Connection cn = db::Connection::openSqlite(kopi, QStringLiteral("tst_kopi"));
        QCOMPARE(cn.Scalar(QStringLiteral("Select EUIdentnum from RingingData")).toString(),
                 QStringLiteral("...1234501"));
        cn.Close();
    }

    void compactedCopyFailures_data()
    {
        QTest::addColumn<QString>("kilde");
        QTest::addColumn<QString>("mal");
        QTest::addColumn<QString>("feil");
        QTest::newRow("no source") << "Mangler.db"
                                   << "Kopi.db"
                                   << "feilnummer 53 - ";
        // The expected text stops before the number, so this row asks for a failure message but
        // accepts any error number.
        QTest::newRow("no target folder") << "Localities.db"
                                          << "Mangler/Kopi.db"
                                          << "feilnummer ";
        // Writing to the source's own name would replace it. The copy must be refused, and the
        // checksum below shows that the file is still the same.
        QTest::newRow("onto itself") << "Localities.db"
                                     << "Localities.db"
                                     << "feilnummer 75 - ";
    }
    void compactedCopyFailures()
    {
        QFETCH(QString, kilde);
        QFETCH(QString, mal);
        QFETCH(QString, feil);
        QTemporaryDir dir;
        tj::test::Dialogs dialogs;
        // Ten rows with none deleted: the condition ID > 10 matches nothing.
        lagKildefil(dir.filePath(QStringLiteral("Localities.db")), 10, 0);
        const QByteArray sum = sjekksum(dir.filePath(QStringLiteral("Localities.db")));
        const Utfall u = KomprimerDatabaseTil(dir.filePath(kilde), dir.filePath(mal));
        QVERIFY(u.erFeil());
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY2(u.tekst.contains(feil), qPrintable(u.tekst));
        // A failed attempt must clear up after itself as well, whether it stops at the source or
        // at the target.
        QVERIFY(!QFile::exists(dir.filePath(mal) + QStringLiteral(".ny")));
        QCOMPARE(sjekksum(dir.filePath(QStringLiteral("Localities.db"))), sum);
        // The source must still open as a database with all ten rows, whichever of the failures
        // came before.
        QCOMPARE(lesFil(dir.filePath(QStringLiteral("Localities.db"))).first, 10);
    }
};

TJ_TEST(TestOppgrader)
#include "tst_oppgrader.moc"
