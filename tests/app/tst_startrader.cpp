/*
 * Compares the rows of newly opened databases with the tab-separated files in the program's
 * resources. The first test walks the files of each database and reads the matching table in step
 * with the file's lines. The second checks that the species IDs run from 1 without gaps, then
 * inserts a row to see the numbering continue.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "app/ProgramFolder.h"
#include "platform/db/Strom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace tj;

// The rows a new database gets from the files of the program.
class TestStartrader : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // Every table holds its file's rows, cell for cell and in the file's order (the code lists
    // are read in stored order).
    void tablesHoldTheirFilesRows()
    {
        test::ProgramFolder f;
        int tables = 0;
        for (const QString &base : app::Databasenavn()) {
            const QDir dir(QStringLiteral(":/data/rows/") + base);
            const QStringList files = dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
            if (files.isEmpty())
                continue;
            db::Connection cn = app::apneDatabase(base, QStringLiteral("tst_rows"), test::onServer());
            for (const QString &file : files) {
                QFile in(dir.filePath(file));
                QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Text));
                QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
                QString table = QFileInfo(file).completeBaseName();
                // A first line such as "#table species" overrides the file name as table name;
                // mid(7) drops "#table " with its space.
                if (lines.first().startsWith(QLatin1String("#table ")))
                    table = lines.takeFirst().mid(7).trimmed();
                const QStringList columns = lines.takeFirst().split(QLatin1Char('\t'));
                // Drops the empty string that split() leaves after a final newline, which would
                // otherwise count as a row.
                lines.removeAll(QString());
                // No Order by, because the stored order is itself being checked.
                db::Strom s(cn, QStringLiteral("Select %1 from %2").arg(columns.join(QStringLiteral(", ")), table));
                int row = 0;
                for (; s.next(); ++row) {
                    // Has to come before lines.at(row), which must not be given an index past the
                    // end.
                    QVERIFY2(row < lines.size(), qPrintable(table + QStringLiteral(": more rows than the file")));
                    const QStringList cells = lines.at(row).split(QLatin1Char('\t'));
                    for (int c = 0; c < columns.size(); ++c) {
                        // value(c) gives an empty string when a line has fewer cells than there
                        // are columns.
                        const QString cell = cells.value(c);
                        const QVariant v = s.value(c);
                        // \N in the file means null, while an empty cell means empty text. Doubles
                        // may differ in spelling: 2.50 in the file against 2.5 read back passes on
                        // its value.
                        const bool same = cell == QLatin1String("\\N")
                                              ? v.isNull()
                                              : !v.isNull() && (v.toString() == cell ||
                                                                (v.typeId() == QMetaType::Double &&
                                                                 qFuzzyCompare(v.toDouble(), cell.toDouble())));
                        QVERIFY2(same, qPrintable(QStringLiteral("%1 row %2 %3: %4, file %5")
                                                      .arg(table)
                                                      .arg(row + 1)
                                                      .arg(columns.at(c), v.toString(), cell)));
                    }
                }
                // Surplus rows stopped the loop above, so this catches missing ones.
                QCOMPARE(row, lines.size());
                ++tables;
            }
            cn.Close();
        }
        // Databases without files are skipped, so without this count an empty resource folder
        // would pass.
        QVERIFY(tables > 20);
    }

    // A counter numbers the loaded rows from 1 in the file's order and goes on after them.
    void countersGoOnAfterTheLoadedRows()
    {
        test::ProgramFolder f;
        db::Connection cn =
            app::apneDatabase(QStringLiteral("Basisdata"), QStringLiteral("tst_rows"), test::onServer());
        qint64 n = 0;
        // The stream lives only as long as the loop, so it is gone before the insert below.
        for (db::Strom s(cn, QStringLiteral("Select ID, EUNr from species order by ID")); s.next();) {
            // IDs 1, 2, 4 would fail at the third row, with 4 against 3.
            QCOMPARE(s.value(0).toLongLong(), ++n);
            if (n == 1)
                QCOMPARE(s.text(1), QStringLiteral("00000"));  // the file's first row
        }
        QVERIFY(n > 1000);
        // ID is left out so that the database assigns it.
        cn.Execute(QStringLiteral("Insert into species (EUNr, Spcnor) values ('99998', 'Ny art')"));
        QCOMPARE(cn.Scalar(QStringLiteral("Select ID from species where EUNr = '99998'")).toLongLong(), n + 1);
        cn.Close();
    }
};

TJ_TEST(TestStartrader)
#include "tst_startrader.moc"
