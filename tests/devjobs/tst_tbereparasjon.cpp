/*
 * Tests the job that splits a TBE file, whose records have run together on one line, back into one
 * record per line. The damaged input and the expected output are built from the same record
 * strings, so both sides follow one layout. The direct tests call `ReparerTBEFil` with a callback
 * that records its messages and then read the output from the program folder. The button test goes
 * through `KjorTBEReparasjon` with scripted dialogs and open connections instead.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Filer.h"
#include "common/Globals.h"
#include "devjobs/TBEReparasjon.h"
#include "devjobs/ui/Utviklerjobber.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tj;

namespace {

const QString kUt = QStringLiteral("ReparertTBEFil.TBE");

// A record of the writer (48 values) for ring `n`, its colour marks set; as 47 or 48 values
// each followed by ";".
QStringList verdier(int n)
{
    QStringList v =
        test::tbeLinje({{2, QStringLiteral("JA...%1").arg(n)}, {47, QStringLiteral(":LAR")}}).split(QLatin1Char(';'));
    // The line ends in ";", so the split leaves an empty last part that is not a value.
    v.removeLast();
    return v;
}
// Gives the record as an output line should hold it, without a closing ";". A width of 47 cuts off
// the 48th value.
QString post(int n, int bredde) { return verdier(n).mid(0, bredde).join(QLatin1Char(';')); }
QByteArray kjede(const QList<int> &ringer, int bredde)
{
    QByteArray b;
    for (int n : ringer)
        b += (post(n, bredde) + QLatin1Char(';')).toLatin1();
    return b;
}

// The callback from `spor` captures `this`, so the object must stay in place for as long as the
// callback can be called. It answers OK to whatever is asked.
struct Svar {
    QStringList tekster;
    Sporsmal spor()
    {
        return [this](const QString &t, int) {
            tekster << t;
            return msg::vbOK;
        };
    }
};

}  // namespace

class TestTBEReparasjon : public QObject {
    Q_OBJECT

private slots:
    void reparerer_data()
    {
        QTest::addColumn<QByteArray>("inn");
        QTest::addColumn<QStringList>("linjer");
        QTest::addColumn<QString>("melding");
        const QString ferdig = QStringLiteral("Ferdig");
        QTest::newRow("94 values") << kjede({1, 2}, 47) << QStringList{post(1, 47), post(2, 47)} << ferdig;
        // Two records of 47 make 94 values; the six letters are too few for a third record and
        // must not reach the output.
        QTest::newRow("100 values, 6 dropped")
            << kjede({1, 2}, 47) + "a;b;c;d;e;f;" << QStringList{post(1, 47), post(2, 47)} << ferdig;
        // Three records of 48 make 144 values. Read as 47 wide, the second record would start one
        // value too early.
        QTest::newRow("48-value records keep their colour marks")
            << kjede({1, 2, 3}, 48) << QStringList{post(1, 48), post(2, 48), post(3, 48)} << ferdig;
        QTest::newRow("one 47-value record") << kjede({1}, 47) << QStringList{post(1, 47)} << ferdig;
        QTest::newRow("one 48-value record") << kjede({1}, 48) << QStringList{post(1, 48)} << ferdig;
        QTest::newRow("intact CR LF: first line only") << kjede({1}, 48) + "\r\n" + kjede({2}, 48) + "\r\n"
                                                       << QStringList{post(1, 48)} << ferdig;
        QTest::newRow("LF ends the line too")
            << kjede({1}, 48) + "\n" + kjede({2}, 48) << QStringList{post(1, 48)} << ferdig;
        // The first line ends at once, so nothing is written, yet this counts as finished and not
        // as an error.
        QTest::newRow("empty first line") << "\r\n" + kjede({1}, 48) << QStringList{} << ferdig;
        QTest::newRow("empty file") << QByteArray() << QStringList{} << ferdig;
        // 100 values would fill two records of either width, but the 21st is "x" and not a date.
        QTest::newRow("neither width")
            << QByteArray("x;").repeated(100) << QStringList{}
            << QStringLiteral(
                   "Fila har ingen poster på 47 eller 48 verdier med dato som 21. verdi. Ingenting er skrevet.");
        // Thirty values do include the date in 21st place, so here it is the length that rules the
        // record out.
        QTest::newRow("too short for a record") << kjede({1}, 30) << QStringList{}
                                                << QStringLiteral("Fila har ingen poster på 47 eller 48 verdier med "
                                                                  "dato som 21. verdi. Ingenting er skrevet.");
    }
    void reparerer()
    {
        QFETCH(QByteArray, inn);
        QFETCH(QStringList, linjer);
        QFETCH(QString, melding);
        // Source and output folder are kept apart, so the last check can show that the output does
        // not land beside the source.
        QTemporaryDir program, annen;
        const QString kilde = test::skrivFil(annen.filePath(QStringLiteral("ødelagt.TBE")), inn);
        Svar s;
        const Utfall u = ReparerTBEFil(kilde, program.path(), s.spor());
        QVERIFY2(u.ok(), qPrintable(u.tekst));
        QCOMPARE(s.tekster, QStringList{melding});
        const QString ut = program.filePath(kUt);
        // With no lines expected the output file must not exist at all, not even empty.
        if (linjer.isEmpty()) {
            QVERIFY(!QFile::exists(ut));
            return;
        }
        QByteArray vente;
        for (const QString &l : linjer)
            vente += l.toLatin1() + "\r\n";
        QCOMPARE(test::lesFil(ut), vente);
        QVERIFY(!QFile::exists(annen.filePath(kUt)));
    }

    // The output is appended to, in Windows-1252, and the owner's alone.
    void toKjoringerLeggerTilToGanger()
    {
        QTemporaryDir program;
        const QString kilde = test::skrivFil(program.filePath(QStringLiteral("inn.TBE")), kjede({1, 2}, 48));
        Svar s;
        QVERIFY(ReparerTBEFil(kilde, program.path(), s.spor()).ok());
        QVERIFY(ReparerTBEFil(kilde, program.path(), s.spor()).ok());
        const QByteArray ut = test::lesFil(program.filePath(kUt));
        const QByteArray en = (post(1, 48) + QStringLiteral("\r\n") + post(2, 48) + QStringLiteral("\r\n")).toLatin1();
        QCOMPARE(ut, en + en);
        // In Windows-1252 "ø" is the single byte F8; UTF-8 would give two bytes. The "y" that
        // follows is no hex digit, so the escape ends where it should.
        QVERIFY(ut.contains("Tjeld\xF8ya;"));
        const auto andre =
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(QFile::permissions(program.filePath(kUt)) & andre, QFileDevice::Permissions{});
    }

    void manglendeFilGirStandardmelding()
    {
        QTemporaryDir program;
        Svar s;
        const Utfall u = ReparerTBEFil(program.filePath(QStringLiteral("borte.TBE")), program.path(), s.spor());
        QVERIFY(u.erFeil());
        QVERIFY2(u.tekst.contains(QStringLiteral("borte.TBE")) && u.tekst.contains(QStringLiteral(": 10 ")),
                 qPrintable(u.tekst));
        QVERIFY(s.tekster.isEmpty());
    }

    // Nothing is told as done when the output cannot be written; the message names the file.
    void skrivefeilGirStandardmelding()
    {
        QTemporaryDir program;
        const QString kilde = test::skrivFil(program.filePath(QStringLiteral("inn.TBE")), kjede({1}, 47));
        Svar s;
        // The output folder "borte" is never created, so the source can be read but the output
        // file cannot be opened. The message then carries 40, where a missing source gives 10.
        const Utfall u = ReparerTBEFil(kilde, program.filePath(QStringLiteral("borte")), s.spor());
        QVERIFY(u.erFeil());
        QVERIFY2(u.tekst.contains(kUt) && u.tekst.contains(QStringLiteral(": 40 ")), qPrintable(u.tekst));
        QVERIFY(s.tekster.isEmpty());
    }

    // The button's runner: the dialog's file, the program folder's output; cancelled, nothing.
    void knappen()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder folder;
        folder.openConnections();
        const QString kilde = test::skrivFil(folder.file(QStringLiteral("inn.TBE")), kjede({1}, 47));
        {
            // The inner block ends the first set of scripted dialogs before the next is set up.
            // One dialog shown means that the cancel led to no further message.
            test::Dialogs d;
            d.answer(msg::vbCancel, QString());
            KjorTBEReparasjon(nullptr, {}, {}, {});
            QCOMPARE(d.shown.size(), 1);
        }
        QVERIFY(!QFile::exists(folder.file(kUt)));
        test::Dialogs d;
        d.answer(msg::vbOK, kilde).expect(QStringLiteral("Ferdig"));
        KjorTBEReparasjon(nullptr, {}, {}, {});
        QCOMPARE(test::lesFil(folder.file(kUt)), (post(1, 47) + QStringLiteral("\r\n")).toLatin1());
        folder.closeConnections();
    }
};

// The moc include below is needed because the `Q_OBJECT` class is defined in a .cpp file.
TJ_TEST(TestTBEReparasjon)
#include "tst_tbereparasjon.moc"
