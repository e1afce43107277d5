/*
 * Evaluates a long list of SQL expressions and conditions and compares each result with a fixed
 * expected value, on SQLite with functions registered from C++ and on the server with functions
 * created by an SQL script. initTestCase opens the connections, installs the functions, fills the
 * small table jet and notes the connection's name; the tests then go through the noted names.
 * Results are compared by kind as well as by value, so text in place of a number is a failure.
 * cleanupTestCase closes the connections and drops the server database made for the run.
 */
#include "TestMain.h"

#include "platform/db/JetFunctions.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

// The Jet functions on an SQLite connection and on a server database must give the same
// results, so every case runs on each backend that is there: SQLite always unless
// TJ_TEST_BACKEND=pg, the server when TJ_TEST_PG holds a connection string and
// TJ_TEST_BACKEND is not "sqlite".
class TestJetFunctions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void evaluates_data();
    void evaluates();
    void rejects_data();
    void rejects();
    void selectsRows_data();
    void selectsRows();
    void chrFollowsTheAnsiCodePage();
    void extremeNumbersOnSqlite_data();
    void extremeNumbersOnSqlite();

private:
    // Reports failure through QVERIFY2, which returns from this method alone; a caller has to ask
    // currentTestFailed() before it goes on.
    void addFixture(QSqlDatabase &db);
    QList<QSqlDatabase> connections() const;

    // Names of the connections that are open, have the functions and hold the fixture. A name is
    // added as the last step of its setup, and the tests that need SQLite skip when its name is
    // not here.
    QStringList names_;
    // Empty when the server takes no part in the run. It is set before the database is created,
    // and cleanup drops the database whenever it is not empty.
    QString serverDatabase_;
};

namespace {

const char *const SqliteName = "tst_jet_sqlite";
const char *const ServerName = "tst_jet_pg";
// A database cannot be dropped over a connection to itself, so this one stays on the database the
// connection string leads to, for the create and the drop.
const char *const AdminName = "tst_jet_pg_admin";

// Tries the copy built into the program first and then the one in the source tree. If neither
// opens, the result is empty, which initTestCase turns into a failure.
QString functionsScript()
{
    for (const QString &path : {QStringLiteral(":/data/schema/pg_functions.sql"),
                                QStringLiteral(TJ_SOURCE_DIR "/data/schema/pg_functions.sql")}) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            return QString::fromUtf8(f.readAll());
    }
    return {};
}

// Pieces between lines holding only ";;"; a piece of comments alone is no statement.
QStringList scriptStatements(const QString &script)
{
    QStringList out;
    // With the multiline option ^ and $ match at each line, so just a line of its own separates.
    // The ordinary semicolons within a function's body do not split it.
    static const QRegularExpression separator(QStringLiteral("^;;[ \\t]*$"), QRegularExpression::MultilineOption);
    static const QRegularExpression comment(QStringLiteral("^\\s*--.*$"), QRegularExpression::MultilineOption);
    for (const QString &piece : script.split(separator)) {
        // The comments are removed from a copy just to see if anything else is left; the piece is
        // kept with its comments. A piece holding one comment line gives nothing, a comment
        // followed by a statement gives one entry.
        if (!QString(piece).remove(comment).trimmed().isEmpty())
            out << piece.trimmed();
    }
    return out;
}

// Bool is left out on purpose: sameValue accepts it where a truth value is expected and refuses it
// where a number is.
bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return true;
    default: return false;
    }
}

// The type is shown beside the value because a result may be wrong in type alone, as 12 (QString)
// where a number was expected.
QString describe(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("NULL");
    return QStringLiteral("%1 (%2)").arg(v.toString(), QString::fromLatin1(v.typeName()));
}

// The backends give the same value in different types (qlonglong or int, 1 or true), but text
// must stay text and numbers numbers. A bool expected means a truth value: 1/true or 0/false.
bool sameValue(const QVariant &actual, const QVariant &expected)
{
    if (!expected.isValid())
        return actual.isNull();
    // Must come before the switch: a null converts to an empty text and to 0, and would pass where
    // those are expected.
    if (actual.isNull())
        return false;
    switch (expected.typeId()) {
    // Just 1 and 0, or a real bool, will do; another nonzero number such as -1 does not count as
    // true.
    case QMetaType::Bool:
        return (actual.typeId() == QMetaType::Bool || isNumber(actual)) &&
               actual.toLongLong() == (expected.toBool() ? 1 : 0);
    case QMetaType::QString: return actual.typeId() == QMetaType::QString && actual.toString() == expected.toString();
    // An exact comparison, both sides as double, so an int 10 and a qlonglong 10 are equal.
    default: return isNumber(actual) && actual.toDouble() == expected.toDouble();
    }
}

}  // namespace

void TestJetFunctions::initTestCase()
{
    const QString backend = qEnvironmentVariable("TJ_TEST_BACKEND");
    const QString server = qEnvironmentVariable("TJ_TEST_PG");
    // Asking for the server without saying where it is stops the run; otherwise no backend would
    // be tested and the tests would pass.
    if (backend == QLatin1String("pg") && server.isEmpty())
        QFAIL("TJ_TEST_BACKEND=pg needs TJ_TEST_PG");

    if (backend != QLatin1String("pg")) {
        // A database in memory belongs to this one connection and is gone when it closes, so the
        // tests fetch the connection by name and do not open another.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), SqliteName);
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        // The QVariant holds the pointer itself, so constData() points to a pointer. The type name
        // is checked first because the cast below would accept anything.
        const QVariant handle = db.driver()->handle();
        QCOMPARE(handle.typeName(), "sqlite3*");
        sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.constData());
        QVERIFY(raw);
        // SQLite keeps such functions per connection, so this has to be done on the handle the
        // tests will use.
        tj::db::registerJetFunctions(raw);
        addFixture(db);
        // Without this the name would be noted even if the table is missing, and the later tests
        // would fail for the wrong reason.
        if (QTest::currentTestFailed())
            return;
        names_ << SqliteName;
    }

    if (backend != QLatin1String("sqlite") && !server.isEmpty()) {
        // A database of its own: the script replaces functions, and other tests may run at once.
        serverDatabase_ = QStringLiteral("tj_jetfunctions_%1").arg(QCoreApplication::applicationPid());
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), AdminName);
        admin.setConnectOptions(server);
        QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
        QSqlQuery q(admin);
        // Hides the notice the server sends when DROP ... IF EXISTS finds nothing to drop.
        q.exec(QStringLiteral("SET client_min_messages = warning"));
        // The name is built from the process id, which the system may use again, so a database
        // left by an earlier run is removed first. The new one is made from template0, which
        // allows another encoding and locale than the server's default.
        QVERIFY2(q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(serverDatabase_)),
                 qPrintable(q.lastError().text()));
        // The C locale, where the server's upper() and lower() leave æ, ø and å alone.
        QVERIFY2(q.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'"
                                       " LC_COLLATE 'C' LC_CTYPE 'C'")
                            .arg(serverDatabase_)),
                 qPrintable(q.lastError().text()));

        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ServerName);
        // Placed last so that it holds over a dbname already given in the connection string.
        db.setConnectOptions(server + QStringLiteral(" dbname=") + serverDatabase_);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        const QStringList statements = scriptStatements(functionsScript());
        // An empty script would run without error and leave the functions missing, so it is
        // stopped here with a clear message.
        QVERIFY2(!statements.isEmpty(), "pg_functions.sql not found or empty");
        for (const QString &sql : statements) {
            // The pieces are run one at a time in the script's order, so a failure can show the
            // piece that caused it.
            QSqlQuery s(db);
            QVERIFY2(s.exec(sql), qPrintable(s.lastError().text() + QLatin1Char('\n') + sql));
        }
        addFixture(db);
        if (QTest::currentTestFailed())
            return;
        names_ << ServerName;
    }
}

void TestJetFunctions::cleanupTestCase()
{
    // `false` fetches the connection without opening it. The copy is a temporary that is gone
    // before removeDatabase, which wants no copy of the connection left in use.
    for (const QString &name : std::as_const(names_)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (!serverDatabase_.isEmpty()) {
        {
            // The inner scope destroys the query and the connection object before removeDatabase
            // is called for that name.
            QSqlDatabase admin = QSqlDatabase::database(AdminName);
            QSqlQuery q(admin);
            // FORCE ends sessions that are still on the database. A failed drop gives a warning
            // and does not fail the tests.
            if (!q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(serverDatabase_)))
                qWarning("%s", qPrintable(q.lastError().text()));
            admin.close();
        }
        QSqlDatabase::removeDatabase(AdminName);
    }
}

// Made anew for each call and not stored, so no copy outlives a test and stands in the way of the
// removal in cleanupTestCase.
QList<QSqlDatabase> TestJetFunctions::connections() const
{
    QList<QSqlDatabase> out;
    for (const QString &name : names_)
        out << QSqlDatabase::database(name, false);
    return out;
}

// Text columns as the program's tables have them; row 1 is the row the expressions read.
void TestJetFunctions::addFixture(QSqlDatabase &db)
{
    QSqlQuery q(db);
    // `absent` is not in the insert below and is therefore null in each row; the expressions use
    // it as their null argument.
    QVERIFY2(q.exec(QStringLiteral("CREATE TABLE jet (id INTEGER, ring TEXT, metal TEXT, dist TEXT, moment TEXT,"
                                   " place TEXT, num INTEGER, frac DOUBLE PRECISION, absent TEXT)")),
             qPrintable(q.lastError().text()));
    // A QVariant without a value is bound as null.
    const QVariant null;
    // The rows differ where the functions are easily wrong: a distance with a blank and a unit, a
    // plain number, an empty text and a null; dates with and without a clock, and an empty one;
    // capital and small Norwegian letters.
    const QList<QVariantList> rows = {
        {1, u"AB....0123"_s, u"2"_s, u" 12 km"_s, u"2024-03-05 14:07:09"_s, u"Østre å"_s, 2024, 1.5},
        {2, u"....123456"_s, u"4"_s, u"150"_s, u"2023-12-31"_s, u"ØSTRE ÅS"_s, 7, 0.25},
        {3, u".....98765"_s, u"5"_s, u""_s, u"2024-01-31"_s, u"Bergen"_s, null, null},
        {4, u"XY....0001"_s, u"1"_s, null, u""_s, u"(kontroll)"_s, -1, 0.0},
    };
    // Prepared once and run for each row. Each list has eight values, one for each placeholder, so
    // nothing is left bound from the row before.
    QVERIFY(q.prepare(QStringLiteral(
        "INSERT INTO jet (id, ring, metal, dist, moment, place, num, frac) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")));
    for (const QVariantList &row : rows) {
        for (int i = 0; i < row.size(); ++i)
            q.bindValue(i, row[i]);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
}

void TestJetFunctions::evaluates_data()
{
    QTest::addColumn<QString>("expr");
    QTest::addColumn<QVariant>("expected");
    // An expected value without content stands for null: sameValue then accepts nothing but a null
    // result.
    const QVariant null;
    // The expression is also the name of the data row, so a failure shows the SQL that gave it.
    auto row = [](const char *expr, const QVariant &expected) {
        QTest::newRow(expr) << QString::fromUtf8(expr) << expected;
    };
    // Makes the expected value a text, and sameValue then refuses a number that merely looks the
    // same.
    auto text = [](const char *s) { return QVariant(QString::fromUtf8(s)); };

    // SQLite reads left( and right( as joins and isnull( as an operator: the quoted names
    // are the spelling both backends accept.
    row("len(ring)", 10);
    row("len(place)", 7);  // characters, not UTF-8 bytes
    row("len(' a ')", 3);
    row("len('')", 0);
    // A number is measured as its text: 2024 has four characters and 1.5 has three.
    row("len(num)", 4);
    row("len(frac)", 3);
    row("len(absent)", null);
    row("\"left\"(place, 2)", text("Øs"));
    row("\"left\"(ring, 20)", text("AB....0123"));
    row("\"left\"(ring, 0)", text(""));
    row("\"left\"(num, 2)", text("20"));
    // A negative count leaves out that many characters from the far end: ten minus eight leaves
    // the first two. \"right\" does the same from the front, so -6 leaves the last four.
    row("\"left\"(ring, -8)", text("AB"));
    row("\"left\"(absent, 2)", null);
    row("\"right\"(place, 3)", text("e å"));
    row("\"right\"(year(moment), 2)", text("24"));
    row("\"right\"(ring, -6)", text("0123"));
    row("mid(ring, 7)", text("0123"));
    row("mid(place, 2, 3)", text("str"));
    // A start past the end, here 11 in a text of ten, gives an empty text and no error; a length
    // past the end is cut to what is there.
    row("mid(ring, 11)", text(""));
    row("mid(ring, 3, 0)", text(""));
    row("mid(ring, 9, 10)", text("23"));
    row("mid(frac, 2)", text(".5"));
    row("mid(absent, 1)", null);

    row("instr(1, ring, '0123')", 7);
    row("instr(ring, 'ab')", 1);  // text comparison: case does not count
    // The fourth argument chooses the comparison: 0 tells capital from small letters, so ab is not
    // found in AB, while 1 finds it.
    row("instr(1, ring, 'ab', 0)", 0);
    row("instr(1, ring, 'ab', 1)", 1);
    row("instr(place, 'Å')", 7);
    row("instr(1, place, 'Å', 0)", 0);
    row("instr(1, place, 'å', 0)", 7);
    // The position is counted from the start of the text and not from where the search began, so
    // the result is 4 and not 1.
    row("instr(4, ring, '.')", 4);
    row("instr(7, ring, '.')", 0);
    row("instr(11, ring, '3')", 0);
    // An empty search text is found at the start position, except in an empty text, where the
    // answer is 0.
    row("instr(2, ring, '')", 2);
    row("instr('', '')", 0);
    row("instr(1, '', 'a', 0)", 0);
    row("instr(absent, 'a')", null);

    // ß stays as it is, so the text keeps its length.
    row("ucase('Østre å straße')", text("ØSTRE Å STRAßE"));
    row("lcase('ÆØÅ Abc')", text("æøå abc"));
    row("ucase(absent)", null);

    // dist is a blank, 12, a blank and km: blanks are passed over, and reading stops at the first
    // character that cannot belong to a number.
    row("val(dist)", 12);
    row("val('12abc')", 12);
    row("val('')", 0);
    row("val('1 000')", 1000);
    row("val('-1.5e2x')", -150);
    // D is read as an exponent like E, so 5D2 is 5 times 100.
    row("val('5D2')", 500);
    row("val('+.5')", 0.5);
    row("val('1,5')", 1);
    row("val('1.2.3')", 1.2);
    // An exponent without digits is left out and the number before it counts; text with no digits
    // at all gives 0.
    row("val('1e')", 1);
    row("val('-')", 0);
    row("val(num)", 2024);
    row("val(absent)", null);
    // The server reads a plain code inline and the rest the long way: both give the same.
    row("val('007')", 7);
    row("val('123456789012345')", 123456789012345.0);
    // Sixteen digits, but still below 2 to the power of 53, so a double holds it exactly and the
    // comparison is fair.
    row("val('1234567890123456')", 1234567890123456.0);
    row("val(' 7')", 7);
    row("val('-7')", -7);
    row("val(metal) < 4", true);

    // Here the whole text must be a number, where val takes what it can from the front: 12a gives
    // 12 there and false here. A decimal comma is accepted here, though val stops at it.
    row("isnumeric('12 ')", true);
    row("isnumeric('-1,5')", true);
    row("isnumeric('1.5e3')", true);
    row("isnumeric('12a')", false);
    row("isnumeric('1e')", false);
    row("isnumeric('.')", false);
    row("isnumeric(' ')", false);
    row("isnumeric(num)", true);
    // A null gives false and not null, so a condition with = false also takes the rows without a
    // value.
    row("isnumeric(absent)", false);
    row("isnumeric(mid(ring, 7)) = true", true);
    row("isnumeric(ring) = false", true);
    row("not isnumeric(ring)", true);
    row("\"isnull\"(absent)", true);
    row("\"isnull\"('')", false);
    row("\"isnull\"(absent) = true", true);
    row("nz(absent, 'x')", text("x"));
    row("nz(ring, 'x')", text("AB....0123"));
    row("nz(NULL, 0)", 0);
    row("iif(num = 2024, 'yes', 'no')", text("yes"));
    // Comparing with null gives null, which counts as not true, so the last argument is chosen.
    row("iif(absent = 'a', 1, 0)", 0);
    // The condition may be a number: x is not found, instr gives 0, and 0 is false.
    row("iif(instr(ring, 'x'), 'a', 'b')", text("b"));
    row("iif(num > 0, frac, 0)", 1.5);

    row("year(moment)", 2024);
    row("month(moment)", 3);
    row("day(moment)", 5);
    row("year('2023-12-31')", 2023);
    row("day('2024-02-29')", 29);
    row("year('2024-3-5T14:07:09.25')", 2024);
    // With dots the day comes first, and day and month may have one digit or two.
    row("day('5.3.2024')", 5);
    row("month('05.03.2024 14:07')", 3);
    row("month(' 2024-03-05 ')", 3);
    // 2023 is no leap year. A date that does not exist gives null and is not moved to the next
    // month.
    row("day('2023-02-29')", null);
    row("year('2024-13-01')", null);
    row("year('2024-03-05 24:00')", null);
    row("year('2024-03-05x')", null);
    row("year('')", null);
    row("year(absent)", null);
    // A stored date with a day in every month is taken apart inline on the server.
    row("year('2024-02-28')", 2024);
    // 29 is a day that not every month has, so this date leaves the inline path and must give the
    // same kind of answer.
    row("month('2024-02-29')", 2);
    row("day('2024-01-00')", null);
    row("month('2024-00-10')", null);
    row("year(dist)", null);
    row("format('2024-02-28', 'YYYYMMDD')", text("20240228"));
    row("format('2024-02-28', 'dd.mm.yyyy')", text("28.02.2024"));
    row("format('2024-02-29', 'dd.mm.yyyy')", text("29.02.2024"));
    // What cannot be read as a date comes back unchanged, so the result is the text that went in
    // and not null.
    row("format('2024-02-30', 'dd.mm.yyyy')", text("2024-02-30"));

    row("format(moment, 'YYYYMMDD')", text("20240305"));
    row("format(moment, 'yyyymmdd')", text("20240305"));
    row("format(moment, 'dd.mm.yyyy')", text("05.03.2024"));
    row("format(moment, 'YYYYMMDDHHNNSS')", text("20240305140709"));
    // A date without a clock is formatted as midnight.
    row("format('2024-03-05', 'YYYYMMDDHHNNSS')", text("20240305000000"));
    row("format(moment, 'hh:mm')", text("14:07"));  // m after an hour is minutes
    // A single letter gives no leading zero: 14:07:09 becomes 14:7:9.
    row("format(moment, 'd.m.yy h:n:s')", text("5.3.24 14:7:9"));
    row("format('5.3.2024 8:05', 'hh:nn')", text("08:05"));
    // The part after the second is cut off, not rounded: 09.9 gives 09.
    row("format('2024-03-05T14:07:09.9', 'ss')", text("09"));
    // A single y is the day of the year, and 2024 has 366 of them.
    row("format('2024-12-31', 'y')", text("366"));
    row("format('0024-03-05', 'yyyy')", text("0024"));
    row("format('05.03.2024', 'yyyy-mm-dd')", text("2024-03-05"));
    // Quoted text in the pattern is copied as it stands, and a backslash does the same for the one
    // character after it.
    row("format(moment, '\"år\" yyyy')", text("år 2024"));
    row("format(moment, '\\d d')", text("d 5"));
    row("format('2024-02-30', 'yyyymmdd')", text("2024-02-30"));
    row("format('', 'yyyymmdd')", text(""));
    row("format(moment, '')", text("2024-03-05 14:07:09"));
    row("format(absent, 'yyyymmdd')", null);
    row("val(format(moment, 'yyyymmdd')) > 20240101", true);
}

void TestJetFunctions::evaluates()
{
    QFETCH(QString, expr);
    QFETCH(QVariant, expected);
    // A mismatch ends the test for this expression, so a backend later in the list is not tried
    // until the earlier one agrees.
    for (const QSqlDatabase &db : connections()) {
        QSqlQuery q(db);
        QVERIFY2(q.exec(QStringLiteral("SELECT %1 FROM jet WHERE id = 1").arg(expr)) && q.next(),
                 qPrintable(db.connectionName() + QLatin1String(": ") + q.lastError().text()));
        const QVariant actual = q.value(0);
        QVERIFY2(sameValue(actual, expected),
                 qPrintable(QStringLiteral("%1: got %2, expected %3")
                                .arg(db.connectionName(), describe(actual), describe(expected))));
    }
}

void TestJetFunctions::rejects_data()
{
    QTest::addColumn<QString>("expr");
    QTest::newRow("mid start 0") << "mid(ring, 0)";
    QTest::newRow("mid negative length") << "mid(ring, 1, -1)";
    QTest::newRow("instr start 0") << "instr(0, ring, 'A')";
    QTest::newRow("instr unknown compare") << "instr(1, ring, 'A', 5)";
    // Larger than the largest double, which is about 1.8e308.
    QTest::newRow("val out of range") << "val('1e400')";
}

void TestJetFunctions::rejects()
{
    QFETCH(QString, expr);
    for (const QSqlDatabase &db : connections()) {
        QSqlQuery q(db);
        // An error in exec and a missing row both count as a refusal; the error's text is not
        // looked at, since the backends word it differently.
        if (q.exec(QStringLiteral("SELECT %1 FROM jet WHERE id = 1").arg(expr)) && q.next())
            QFAIL(qPrintable(db.connectionName() + QLatin1String(": gave ") + describe(q.value(0))));
    }
}

// Conditions as the program writes them, values bound, over the four fixture rows.
void TestJetFunctions::selectsRows_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QList<int>>("ids");
    auto row = [](const char *condition, const QVariantList &values, const QList<int> &ids) {
        QTest::newRow(condition) << QString::fromUtf8(condition) << values << ids;
    };
    row("val(metal) <= 3", {}, {1, 4});
    // Rows 2 and 3 have a metal of 4 or more, and of these row 3 alone is from 2024.
    row("val(metal) >= 4 and year(moment) = ?", {2024}, {3});
    row("month(moment) = ? and day(moment) = ?", {12, 31}, {2});
    row("\"right\"(year(moment), 2) = ?", {QStringLiteral("24")}, {1, 3});
    // Year, month and day in this order sort as text as they do in time. Row 4 has an empty
    // moment, which formats to an empty text and sorts before any date.
    row("format(moment, 'yyyymmdd') >= ?", {QStringLiteral("20240131")}, {1, 3});
    row("isnumeric(dist) = true", {}, {2});
    // Row 4's null is included, because isnumeric gives false for it.
    row("isnumeric(dist) = false", {}, {1, 3, 4});
    row("instr(1, ucase(place), ?) > 0", {u"ØSTRE Å"_s}, {1, 2});
    row("instr(1, ring, ?) > 0 and instr(1, ring, ?) > 0", {QStringLiteral("AB"), QStringLiteral("23")}, {1});
    row("len(trim(place)) = ?", {6}, {3});
    // Rows 3 and 4 drop out for different reasons: the length of the empty text is 0, that of the
    // null is null.
    row("len(dist) > 0", {}, {1, 2});
    row("\"isnull\"(dist) = true", {}, {4});
    row("nz(dist, ?) = ?", {QStringLiteral("-"), QStringLiteral("-")}, {4});
    row("iif(val(dist) > 100, 'far', 'near') = ?", {QStringLiteral("far")}, {2});
    // From the seventh character the rings read 0123, 3456, 8765 and 0001, that is 123, 3456, 8765
    // and 1; the last is below 100.
    row("val(mid(ring, 7)) between ? and ?", {100, 99999}, {1, 2, 3});
    // 1 = 1 keeps all rows, so that the order can be tested: the empty moment first, then
    // 20231231, 20240131 and 20240305.
    row("1 = 1 order by format(moment, 'YYYYMMDD'), id", {}, {4, 2, 3, 1});
}

void TestJetFunctions::selectsRows()
{
    QFETCH(QString, condition);
    QFETCH(QVariantList, values);
    QFETCH(QList<int>, ids);
    QString sql = QStringLiteral("SELECT id FROM jet WHERE ") + condition;
    // The ids are compared as a list, and without an order by a database may return the rows in
    // any order.
    if (!condition.contains(QLatin1String("order by")))
        sql += QStringLiteral(" ORDER BY id");
    for (const QSqlDatabase &db : connections()) {
        QSqlQuery q(db);
        // Unlike in evaluates, the values are bound and not written into the text, so the
        // functions must also accept arguments and comparisons whose type comes from the binding.
        QVERIFY2(q.prepare(sql), qPrintable(db.connectionName() + QLatin1String(": ") + q.lastError().text()));
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        QVERIFY2(q.exec(), qPrintable(db.connectionName() + QLatin1String(": ") + q.lastError().text()));
        QList<int> got;
        while (q.next())
            got << q.value(0).toInt();
        if (got != ids) {
            QStringList text;
            for (int id : std::as_const(got))
                text << QString::number(id);
            QFAIL(qPrintable(db.connectionName() + QLatin1String(": got ") + text.join(u',')));
        }
    }
}

// The server's built-in chr counts in Unicode and cannot be replaced; only SQLite's follows
// Windows-1252, the code page the old place names came from.
void TestJetFunctions::chrFollowsTheAnsiCodePage()
{
    if (!names_.contains(QLatin1String(SqliteName)))
        QSKIP("SQLite is not under test in this run");
    QSqlQuery q(QSqlDatabase::database(SqliteName, false));
    // 65 and 230 are the same in Windows-1252 and in Unicode, 146 is a curved apostrophe with
    // another number in Unicode, and 143 and 157 have no character there and give the code point
    // of the same number.
    QVERIFY(q.exec(QStringLiteral("SELECT chr(65), chr(143), chr(146), chr(157), chr(230)")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("A"));
    QCOMPARE(q.value(1).toString(), QString(QChar(0x008F)));
    QCOMPARE(q.value(2).toString(), QString(QChar(0x2019)));
    QCOMPARE(q.value(3).toString(), QString(QChar(0x009D)));
    QCOMPARE(q.value(4).toString(), QStringLiteral("æ"));
    // The code page has one byte per character, so 255 is the highest number and 256 is an error.
    QVERIFY(!q.exec(QStringLiteral("SELECT chr(256)")));
}

// SQLite passes any 64-bit integer or double where the server's functions take an integer and
// refuse the rest: counts and positions that no text reaches act as the largest ones.
void TestJetFunctions::extremeNumbersOnSqlite_data()
{
    QTest::addColumn<QString>("expr");
    QTest::addColumn<QVariant>("expected");  // invalid: the statement fails
    // In this table an empty expected value means that the statement must fail, whereas in
    // evaluates_data it means a null result.
    const QVariant fails;
    auto row = [](const char *expr, const QVariant &expected) {
        QTest::newRow(expr) << QString::fromUtf8(expr) << expected;
    };
    auto text = [](const char *s) { return QVariant(QString::fromUtf8(s)); };
    // The smallest 64-bit integer has no positive counterpart, so a count cannot simply be negated
    // to find how many characters to leave out. Leaving out more than the text holds gives an
    // empty text.
    row("\"right\"(ring, -9223372036854775808)", text(""));
    row("\"right\"(ring, 9223372036854775807)", text("AB....0123"));
    row("\"right\"(ring, -1e300)", text(""));
    row("\"left\"(ring, -9223372036854775808)", text(""));
    row("\"left\"(ring, 9223372036854775807)", text("AB....0123"));
    row("mid(ring, 9223372036854775807)", text(""));
    // Start plus length would go beyond 64 bits; the result must still be the two characters from
    // position 9.
    row("mid(ring, 9, 9223372036854775807)", text("23"));
    // A start below 1 is an error however far below it lies, while a start beyond the text gives
    // an empty text.
    row("mid(ring, -9223372036854775808)", fails);
    row("mid(ring, 1, -9223372036854775808)", fails);
    row("instr(9223372036854775807, ring, 'A')", 0);
    row("instr(-9223372036854775808, ring, 'A')", fails);
    row("instr(1, ring, 'A', -9223372036854775808)", fails);
    row("chr(-9223372036854775808)", fails);
}

void TestJetFunctions::extremeNumbersOnSqlite()
{
    if (!names_.contains(QLatin1String(SqliteName)))
        QSKIP("SQLite is not under test in this run");
    QFETCH(QString, expr);
    QFETCH(QVariant, expected);
    QSqlQuery q(QSqlDatabase::database(SqliteName, false));
    const bool ok = q.exec(QStringLiteral("SELECT %1 FROM jet WHERE id = 1").arg(expr)) && q.next();
    // Handled before sameValue is reached, since that would take the empty expected value as a
    // null result.
    if (!expected.isValid()) {
        QVERIFY2(!ok, qPrintable(QLatin1String("gave ") + describe(q.value(0))));
        return;
    }
    QVERIFY2(ok, qPrintable(q.lastError().text()));
    QVERIFY2(sameValue(q.value(0), expected),
             qPrintable(QStringLiteral("got %1, expected %2").arg(describe(q.value(0)), describe(expected))));
}

#include "tst_jetfunctions.moc"

TJ_TEST(TestJetFunctions)
