/*
 * Tests the dead-bird register without its window: the checks on a typed record, the reading of
 * the year answer and the export of a year's rows as text lines. The first two work on plain
 * values. The export tests open a fresh program folder, insert three birds through cnRingdata and
 * compare the bytes written, so the connections must be open before treFugler is called. The
 * export job gets its file and its messages through callbacks, which lets a test count the calls
 * and see at which step the job ended.
 */
#include "Fixture.h"
#include "Skrivebeskyttet.h"
#include "TestMain.h"

#include "centre/Dodefugler.h"
#include "common/Globals.h"
#include "platform/db/Connection.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

using namespace tj;

namespace {

// A species line as the form holds it; the key in the square brackets is what counts as the
// species, and the name alone is refused below.
const QString kMeis = QStringLiteral("Kjøttmeis (Parus major) [14640]");
// A locality line that ends in the coordinates, a digit and the place code; a code such as "NO--"
// is refused below.
const QString kSted = QStringLiteral("Lista fyr +580600+0063400 0 NO42");

// A record that passes every check when today is 01.06.2024 and the decimal sign is a point. Each
// validation row changes one field of it, so a warning can only come from that field.
DodFugl gyldig()
{
    DodFugl f;
    f.art = kMeis;
    f.lokalitet = kSted;
    f.dato = QStringLiteral("01.06.2024");
    f.tid = QStringLiteral("12:00");
    f.lufttemperatur = QStringLiteral("10");
    f.tidSisteSjekk = QStringLiteral("30");
    return f;
}

// Columns and values come out of the map in the same key order, so the marks match their columns.
// A column left out of the map is not named in the statement, which is how the sparse birds get
// their nulls.
qint64 leggInn(const QVariantMap &v)
{
    QStringList merker(v.size(), QStringLiteral("?"));
    return cnRingdata
        .Scalar(QStringLiteral("Insert into DødeFugler (%1) values (%2) returning ID")
                    .arg(v.keys().join(QStringLiteral(", ")), merker.join(QStringLiteral(", "))),
                v.values())
        .toLongLong();
}

// Three birds: two of 2012 (one with a ";" and a line break in its values, one of nulls but
// species and date) and one of 2013 standing between them.
void treFugler()
{
    // The values are picked to strain the line format: ";" in the locality, ";" and a line break
    // in the comment, a trailing blank after 20 and a non-ASCII letter.
    leggInn({{"Art", "14640"},
             {"Kjønn", "M"},
             {"Alder", "4"},
             {"Dato", "2012-05-03"},
             {"Tid", "06:30"},
             {"Lokalitet", "Lista; fyr +580600+0063400 0 NO42"},
             {"Dødsårsak", "1"},
             {"Lufttemperatur", "-2.5"},
             {"Vindstyrke", "3"},
             {"Nedbørsforhold", "99"},
             {"TidSisteSjekk", "20 "},
             {"Ringmerker", "1001"},
             {"Kommentar", "i nett 2;\r\nhardt vær"}});
    leggInn({{"Art", "14640"}, {"Dato", "2013-01-02"}});
    leggInn({{"Art", "00000"}, {"Dato", "2012-12-31"}});
}

}  // namespace

class TestDodefugler : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // Every rule is tested, in order, each with its own warning.
    void validation_data()
    {
        // felt picks the field to overwrite, verdi is its new value and meldinger the exact
        // warnings in their order.
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("verdi");
        QTest::addColumn<QStringList>("meldinger");
        const QStringList ingen;
        const QStringList temp{QStringLiteral("Ulovlig temperatur")};
        const QStringList min{QStringLiteral("Ulovlig angitt tid siden siste sjekk")};
        // An empty felt matches no branch in validation(), so the valid record is tested
        // unchanged.
        QTest::newRow("all valid") << ""
                                   << "" << ingen;
        QTest::newRow("no species") << "art"
                                    << "" << QStringList{QStringLiteral("Art ikke angitt.")};
        QTest::newRow("species line without key") << "art"
                                                  << "Kjøttmeis" << QStringList{"Art ikke angitt."};
        QTest::newRow("place code ending in a dash")
            << "lokalitet"
            << "Lista +580600+0063400 0 NO--" << QStringList{"Lokalitet ikke angitt."};
        QTest::newRow("locality with blanks after the digit") << "lokalitet" << kSted + "  " << ingen;
        QTest::newRow("no locality") << "lokalitet"
                                     << "" << QStringList{"Lokalitet ikke angitt."};
        // One day after the date that validation() passes as today; 01.06.2024 itself is accepted
        // by the row above with all valid.
        QTest::newRow("date after today") << "dato"
                                          << "02.06.2024" << QStringList{"Ulovlig dato!"};
        QTest::newRow("date 31 April") << "dato"
                                       << "31.04.2024" << QStringList{"Ulovlig dato!"};
        // A time of the right form but out of range gives two warnings that differ only in the
        // "!". One of the wrong form, such as 12.00, gives only the second.
        QTest::newRow("25:00 warns twice") << "tid"
                                           << "25:00" << QStringList{"Ulovlig tid", "Ulovlig tid!"};
        QTest::newRow("12:60 warns twice") << "tid"
                                           << "12:60" << QStringList{"Ulovlig tid", "Ulovlig tid!"};
        QTest::newRow("12.00 refused silently") << "tid"
                                                << "12.00" << QStringList{"Ulovlig tid!"};
        // Both limits are inclusive: -40 and 52 pass, while half a degree beyond either is
        // refused.
        QTest::newRow("-40 passes") << "temp"
                                    << "-40" << ingen;
        QTest::newRow("52 passes") << "temp"
                                   << "52" << ingen;
        QTest::newRow("52.5 refused") << "temp"
                                      << "52.5" << temp;
        QTest::newRow("-40.5 refused") << "temp"
                                       << "-40.5" << temp;
        QTest::newRow("empty temperature") << "temp"
                                           << "" << temp;
        // The letter reads as 0, which lies within the limits, whereas an empty field is refused.
        QTest::newRow("a letter counts as 0") << "temp"
                                              << "a" << ingen;
        // The minutes run from 0 to 500, both included; empty and blank text do not count as 0
        // here.
        QTest::newRow("0 minutes") << "min"
                                   << "0" << ingen;
        QTest::newRow("500 minutes") << "min"
                                     << "500" << ingen;
        QTest::newRow("501 minutes") << "min"
                                     << "501" << min;
        QTest::newRow("-1 minutes") << "min"
                                    << "-1" << min;
        QTest::newRow("empty minutes") << "min"
                                       << "" << min;
        QTest::newRow("blank minutes") << "min"
                                       << "   " << min;
        // One record that breaks every rule fixes the order of the warnings: species, locality,
        // date, time, temperature, minutes. It also shows that the checks go on after the first
        // failure.
        QTest::newRow("everything broken") << "alt"
                                           << ""
                                           << QStringList{"Art ikke angitt.",
                                                          "Lokalitet ikke angitt.",
                                                          "Ulovlig dato!",
                                                          "Ulovlig tid",
                                                          "Ulovlig tid!",
                                                          "Ulovlig temperatur",
                                                          "Ulovlig angitt tid siden siste sjekk"};
    }
    void validation()
    {
        QFETCH(QString, felt);
        QFETCH(QString, verdi);
        QFETCH(QStringList, meldinger);
        DodFugl f = gyldig();
        // A default record has all its fields empty, so verdi is not used for this row.
        if (felt == QLatin1String("alt"))
            f = DodFugl();
        else if (felt == QLatin1String("art"))
            f.art = verdi;
        else if (felt == QLatin1String("lokalitet"))
            f.lokalitet = verdi;
        else if (felt == QLatin1String("dato"))
            f.dato = verdi;
        else if (felt == QLatin1String("tid"))
            f.tid = verdi;
        else if (felt == QLatin1String("temp"))
            f.lufttemperatur = verdi;
        else if (felt == QLatin1String("min"))
            f.tidSisteSjekk = verdi;
        // Today and the decimal sign are passed in, so the result depends neither on the clock nor
        // on the locale of the machine.
        QCOMPARE(KontrollerDodFugl(f, QDate(2024, 6, 1), QLatin1Char('.')), meldinger);
    }

    // Leading digits make the year and the rest is dropped; text that starts with a letter gives
    // 0, which the export then treats as a year without rows.
    void yearOfAnswer_data()
    {
        QTest::addColumn<QString>("svar");
        QTest::addColumn<int>("aar");
        QTest::newRow("year") << "2012" << 2012;
        QTest::newRow("year and letters") << "2012abc" << 2012;
        QTest::newRow("leading letter") << "x2012" << 0;
        QTest::newRow("leading blank") << " 2012" << 2012;
    }
    void yearOfAnswer()
    {
        QFETCH(QString, svar);
        QFETCH(int, aar);
        QCOMPARE(TolkDodfuglaar(svar), aar);
    }

    // Only the year's rows, 13 values each followed by ";": a ";" or a line break inside a value
    // can neither add a field nor break the line; nothing trimmed, a null empty.
    void tbdLines()
    {
        test::ProgramFolder f;
        f.openConnections();
        treFugler();
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        // The return value is the number of rows written, here the two of 2012; the bird of 2013
        // lies between them by key and must be skipped.
        QCOMPARE(SkrivTBD(2012, b, QLatin1Char('.')), 2);
        // In a value ";" becomes ":" and a line break becomes one blank, so "i nett 2;", CR LF,
        // "hardt" turns into "i nett 2: hardt". The letter æ is the single byte E6, and the blank
        // after 20 is kept.
        const QByteArray ventet = QByteArrayLiteral("14640;M;4;03.05.2012;06:30;Lista: fyr +580600+0063400 0 "
                                                    "NO42;1;-2.5;3;99;20 ;1001;i nett 2: hardt v\xe6r;\r\n"
                                                    "00000;;;31.12.2012;;;;;;;;;;\r\n");
        QCOMPARE(b.data(), ventet);
        // The last line also ends in a line feed, so the split leaves an empty piece at the end
        // that has no fields to count.
        for (const QByteArray &l : b.data().split('\n'))
            if (!l.isEmpty())
                QCOMPARE(l.count(';'), 13);
        // A year without rows leaves the device empty; there is no header line.
        QBuffer tom;
        tom.open(QIODevice::WriteOnly);
        QCOMPARE(SkrivTBD(0, tom, QLatin1Char('.')), 0);
        QVERIFY(tom.data().isEmpty());
    }

    // The export asks through its caller: an empty answer does nothing, a year without rows says
    // so, a cancelled file writes nothing, and a second export to the same file replaces it.
    void exportJob()
    {
        test::ProgramFolder f;
        f.openConnections();
        treFugler();
        QStringList vist;
        const Sporsmal spor = [&](const QString &t, int) {
            vist << t;
            return int(msg::vbOK);
        };
        const QString path = QDir(f.path()).filePath(QStringLiteral("dode.TBD"));
        // Counts how often the job asks for a file, which shows whether it got past the year and
        // the row check.
        int filSpurt = 0;
        const auto fil = [&] {
            ++filSpurt;
            return path;
        };

        // These two end before the file is asked for: the empty answer as cancelled, "x2012" as
        // year 0 with no rows. The third call has rows but gets an empty path, from its own
        // callback, so filSpurt stays 0.
        QVERIFY(EksporterDodeFugler(QString(), fil, spor, QLatin1Char('.')).erAvbrutt());
        const Utfall ingen = EksporterDodeFugler(QStringLiteral("x2012"), fil, spor, QLatin1Char('.'));
        QVERIFY(ingen.erFeil());
        QCOMPARE(ingen.tekst, QStringLiteral("Ingen poster å eksportere"));
        QVERIFY(EksporterDodeFugler(
                    QStringLiteral("2012"), [] { return QString(); }, spor, QLatin1Char('.'))
                    .erAvbrutt());
        QCOMPARE(filSpurt, 0);
        QVERIFY(vist.isEmpty());
        QVERIFY(!QFile::exists(path));

        // The file exists beforehand, so the comparison below proves that its content is replaced.
        // "2013 og mer" is read as 2013.
        test::skrivFil(path, "older\r\n");
        QVERIFY(EksporterDodeFugler(QStringLiteral("2013 og mer"), fil, spor, QLatin1Char('.')).ok());
        QCOMPARE(test::lesFil(path), QByteArray("14640;;;02.01.2013;;;;;;;;;;\r\n"));
        QCOMPARE(vist, QStringList{QStringLiteral("Det ble skrevet 1 poster til fila ") + path});
        QVERIFY(EksporterDodeFugler(QStringLiteral("2012"), fil, spor, QLatin1Char('.')).ok());
        // Two line ends, the rows of 2012 alone; appending to the line of 2013 would give three.
        QCOMPARE(test::lesFil(path).count("\r\n"), 2);
        QCOMPARE(filSpurt, 2);
    }

    // A write that fails gives the standard message and no closing notice; the older file stays.
    void failedWriteKeepsOlderFile()
    {
        test::ProgramFolder f;
        f.openConnections();
        treFugler();
        // A folder of its own is made read-only, so the database in the program folder can still
        // be used.
        const QString mappe = QDir(f.path()).filePath(QStringLiteral("laast"));
        QVERIFY(QDir().mkpath(mappe));
        const QString path = QDir(mappe).filePath(QStringLiteral("dode.TBD"));
        // Written before the folder is locked, as nothing new can be created there afterwards.
        test::skrivFil(path, "an older file\r\n");
        const auto laas = test::Skrivebeskyttet::lag(mappe);
        if (!laas)
            QSKIP("the folder cannot be made read-only here");
        QStringList vist;
        const Utfall u = EksporterDodeFugler(
            QStringLiteral("2012"), [&] { return path; },
            [&](const QString &t, int) {
                vist << t;
                return int(msg::vbOK);
            },
            QLatin1Char('.'));
        QVERIFY(u.erFeil());
        // Only the opening of the message is compared, and the full text is printed if that fails.
        QVERIFY2(u.tekst.startsWith(QStringLiteral("Det er registrert en feil i programmet")), qPrintable(u.tekst));
        QVERIFY(vist.isEmpty());
        QCOMPARE(test::lesFil(path), QByteArray("an older file\r\n"));
        // The listing must hold the old file alone, so a failed export may not leave a
        // half-written or temporary file beside it.
        QCOMPARE(QDir(mappe).entryList(QDir::Files), QStringList{QStringLiteral("dode.TBD")});
    }
};

TJ_TEST(TestDodefugler)
#include "tst_dodefugler.moc"
