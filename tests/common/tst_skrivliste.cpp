/*
 * Prints lists to PDF through the shared printer object and reads the pages back as text, so that
 * page breaks, page numbers, stamps and copies are checked on the finished output. A printing case
 * points ThePrinter() at a file in a temporary folder, prints, clears the output name and then
 * reads the file. The printer outlives the cases, so a name left set would follow into the next
 * one. The failure case also follows the returned Utfall to the message box its caller shows.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/SkrivListe.h"
#include "common/ui/VisUtfall.h"
#include "platform/print/Printer.h"

#include <QDateTime>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>

using namespace tj;

namespace {

// The pages of a PDF as pdftotext reads them, blanks run together.
QStringList sider(const QString &pdf)
{
    QStringList ut = tj::test::pdfSider(pdf);
    for (QString &s : ut)
        s = s.simplified();
    return ut;
}

// The numbers are padded to three digits so that no line's text is part of another's: "Linje 1"
// would also be found in "Linje 10", and contains() would then prove nothing. This holds up to 999
// lines.
QStringList linjer(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("Linje %1").arg(i, 3, 10, QLatin1Char('0'));
    return l;
}

}  // namespace

class TestSkrivListe : public QObject {
    Q_OBJECT
private slots:
    void pageTexts()
    {
        QCOMPARE(Sidetekst(3), QStringLiteral("Side  3"));
        QCOMPARE(Utskriftsstempel(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))),
                 QStringLiteral("Utskrift fra Tjeldbok (05.03.2024 kl. 07:08:09)"));
    }

    void pages_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        // The counts lie on both sides of a break at 54 lines: 54 fill one page, 55 need two, 108
        // fill two and 109 open a third. An empty list still prints one page.
        QTest::newRow("empty list") << 0 << 1;
        QTest::newRow("one full page") << 54 << 1;
        QTest::newRow("one line over") << 55 << 2;
        QTest::newRow("two full pages") << 108 << 2;
        QTest::newRow("three pages") << 109 << 3;
    }
    void pages()
    {
        QFETCH(int, lines);
        QFETCH(int, pages);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
        tj::test::Dialogs d;
        print::ThePrinter().SetPdfOutput(pdf);
        SkrivListeTilSkriver(QStringLiteral("Ringbeholdning"), linjer(lines));
        // Cleared before the checks, because a failing check returns at once and would leave the
        // shared printer set to a folder that is about to be deleted.
        print::ThePrinter().SetPdfOutput({});
        QVERIFY(d.shown.isEmpty());
        const QStringList s = sider(pdf);
        QCOMPARE(s.size(), pages);
        const QString dato = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        for (int i = 0; i < s.size(); ++i) {
            QVERIFY2(s[i].contains(QStringLiteral("Ringbeholdning")), qPrintable(s[i]));
            // Sidetekst() puts two blanks after "Side", but sider() has run them together, so one
            // blank is searched for.
            QVERIFY(s[i].contains(QStringLiteral("Side %1").arg(i + 1)));
            QVERIFY(s[i].contains(QStringLiteral("Utskrift fra Tjeldbok (") + dato + QStringLiteral(" kl. ")));
            // Each page holds its own 54 lines, in order.
            const QStringList egne = linjer(lines).mid(i * LinjerPrSide, LinjerPrSide);
            // On the page of the empty list mid() gives no lines, and first() and last() may not
            // be called on an empty list.
            if (!egne.isEmpty()) {
                QVERIFY(s[i].contains(egne.first()));
                QVERIFY(s[i].contains(egne.last()));
                // Equal positions are allowed for a page with one line: of 55 lines, page two
                // holds only "Linje 055", which is both first and last.
                QVERIFY(s[i].indexOf(egne.first()) <= s[i].indexOf(egne.last()));
            }
            // The line that opens the next page must not stand on this one too. With 55 lines the
            // first page is searched for item 54, "Linje 055".
            if (i + 1 < s.size())
                QVERIFY(!s[i].contains(linjer(lines).at((i + 1) * LinjerPrSide)));
        }
    }

    void copiesEachStartAtPageOne()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("kopier.pdf"));
        print::ThePrinter().SetPdfOutput(pdf);
        print::ThePrinter().FontName = QStringLiteral("Arial");
        SkrivListeTilSkriver(QStringLiteral("Lokaliteter"), linjer(55), 2);
        print::ThePrinter().SetPdfOutput({});
        const QStringList s = sider(pdf);
        QCOMPARE(s.size(), 4);
        // 55 lines make two pages, so two copies give four, numbered 1, 2, 1, 2; i % 2 + 1 follows
        // that.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(s[i].contains(QStringLiteral("Side %1").arg(i % 2 + 1)), qPrintable(s[i]));
        QCOMPARE(print::ThePrinter().FontName, QStringLiteral("Arial"));
    }

    void longLineStaysInItsLabel()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("lang.pdf"));
        print::ThePrinter().SetPdfOutput(pdf);
        // The text is too wide for the page, so its end must be cut off rather than wrapped, and
        // the next line must still be printed. The empty title must not stop the printing either.
        SkrivListeTilSkriver(
            QString(), QStringList{QStringLiteral("START") + QString(200, QLatin1Char('x')) + QStringLiteral("SLUTT"),
                                   QStringLiteral("Neste linje")});
        print::ThePrinter().SetPdfOutput({});
        const QStringList s = sider(pdf);
        QCOMPARE(s.size(), 1);
        QVERIFY(s[0].contains(QStringLiteral("START")));
        QVERIFY(!s[0].contains(QStringLiteral("SLUTT")));
        QVERIFY(s[0].contains(QStringLiteral("Neste linje")));
    }

    void printerFailureShowsOneMessage()
    {
        tj::test::Dialogs d;
        d.expect(QStringLiteral("Det har oppstått et kommunikasjonsproblem med skriveren."));
        // The folder does not exist, so the file cannot be created; this plays the part of a
        // failing printer.
        print::ThePrinter().SetPdfOutput(QStringLiteral("/finnes-ikke/mappe/liste.pdf"));
        const Utfall u = SkrivListeTilSkriver(QStringLiteral("Ringbeholdning"), linjer(120));
        print::ThePrinter().SetPdfOutput({});
        // The printing says nothing itself; its caller shows the one message it hands back.
        QVERIFY(u.erFeil());
        QVERIFY(d.shown.isEmpty());
        VisUtfall(u);
        QCOMPARE(d.texts(), QStringList({"Det har oppstått et kommunikasjonsproblem med skriveren."}));
        QCOMPARE(d.shown.first().buttons, int(msg::vbInformation));
        // The printer is usable again afterwards.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("igjen.pdf"));
        print::ThePrinter().SetPdfOutput(pdf);
        QVERIFY(SkrivListeTilSkriver(QStringLiteral("Igjen"), linjer(1)));
        print::ThePrinter().SetPdfOutput({});
        QCOMPARE(sider(pdf).size(), 1);
        QCOMPARE(d.shown.size(), 1);
    }
};

TJ_TEST(TestSkrivListe)
#include "tst_skrivliste.moc"
