/*
 * Drives the report window through its buttons: font size, closing, writing the list to a text
 * file and printing it. fyll fetches the window from ui::Forms and fills its list, and the answers
 * to the dialogs are queued before the click that opens them. Text files are compared byte by
 * byte; printouts are sent to a PDF file and read back page by page with pdfSider. The window and
 * the printer are shared by the whole program, so cleanup unloads the one and resets the output of
 * the other.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/print/Printer.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Rapport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tj;

namespace {

using tj::test::pdfSider;

QByteArray lesFil(const QString &fil)
{
    // The marker keeps a file that is not there apart from an empty one, which the "empty list"
    // case expects.
    QFile f(fil);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The window belongs to ui::Forms and is not for the caller to delete. The lines are added to
// whatever the list already holds, so an empty start depends on the window having been unloaded
// after the test before.
frm_Rapport *fyll(const QStringList &linjer)
{
    auto *w = ui::Forms::get<frm_Rapport>();
    w->List1->addItems(linjer);
    return w;
}

QStringList nummererte(int n)
{
    QStringList l;
    // Numbers are padded to three digits so that no line is the beginning of another: "Linje 1"
    // would also be found in "Linje 10", but "Linje 001" is not found in "Linje 010".
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("Linje %1").arg(i, 3, 10, QLatin1Char('0'));
    return l;
}

}  // namespace

// The folder m_dir lasts for the whole run and is shared by the tests, so those that use one file
// name for several cases delete the file first.
class TestRapport : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString fil(const QString &navn) const { return QDir(m_dir.path()).filePath(navn); }

private slots:
    void init() { Spraak = QStringLiteral("NOR"); }
    void cleanup()
    {
        ui::Forms::unloadAll();
        // Without this, a later test that prints would write to the PDF file named by this one.
        print::ThePrinter().SetPdfOutput({});
    }

    void design()
    {
        auto *w = ui::Forms::get<frm_Rapport>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Sammendrag merkedata"));
        QCOMPARE(w->ListFontSize(), 7.5);
        QVERIFY(w->List1->font().fixedPitch());
        QVERIFY(w->Label1->font().bold());
        QCOMPARE(w->Command3->text(), QStringLiteral("&Skriv til fil"));
        QCOMPARE(w->Command2->text(), QStringLiteral("S&kriv til printer"));
        QCOMPARE(w->Command1->text(), QStringLiteral("&Avslutt"));
        // Qt reports a child as not visible as long as its window is hidden, so the checks of
        // visibility mean something only after this.
        w->show();
        QVERIFY(!w->Text1->isVisible() && !w->Command5->isVisible() && !w->Command7->isVisible());
        QVERIFY(w->Command4->isVisible() && w->Command6->isVisible());
    }

    // The font buttons change the list font by one point; the list keeps its place.
    void fontButtons()
    {
        auto *w = fyll(nummererte(5));
        w->show();
        const QRect plass = w->List1->geometry();
        // From the design's 7.5 the size goes to 6.5, then by two clicks over 7.5 to 8.5.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(w->ListFontSize(), 6.5);
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(w->ListFontSize(), 8.5);
        QCOMPARE(w->List1->geometry(), plass);
        // Twenty steps down from 8.5 would end at -11.5, so the button has to stop before the size
        // falls below 1.
        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(w->Command4, Qt::LeftButton);
        QVERIFY(w->ListFontSize() >= 1);
        QCOMPARE(w->List1->geometry(), plass);
    }

    void closingUnloads()
    {
        auto *w = fyll(nummererte(2));
        w->show();
        // Closing unloads the window, so w must not be used after this line; the next get builds a
        // new one.
        w->close();
        QVERIFY(!ui::Forms::isLoaded<frm_Rapport>());
        // The next use starts from the design.
        auto *ny = ui::Forms::get<frm_Rapport>();
        QCOMPARE(ny->List1->count(), 0);
        QCOMPARE(ny->Label1->text(), QStringLiteral("Label1"));
    }

    void textFile_data()
    {
        QTest::addColumn<QStringList>("linjer");
        QTest::addColumn<QByteArray>("fil");
        // Blanks before, between and after the columns give no empty columns, and a TAB follows
        // each piece, also the last. The letters are single bytes: å is E5 and ø is F8.
        QTest::newRow("columns apart by several blanks")
            << QStringList{"Art                Pull    Andre    Totalt", "  Blåmeis            12       3        15  "}
            << QByteArray("Art\tPull\tAndre\tTotalt\t\r\nBl\xE5meis\t12\t3\t15\t\r\n");
        // Each hyphen is expected as 0, inside words and dates too: "2024-05-01" becomes
        // "2024005001".
        QTest::newRow("a zero shown as a dash, a hyphen in a word")
            << QStringList{"Kjøttmeis   -   4", "Svart-hvit fluesnapper 2024-05-01"}
            << QByteArray("Kj\xF8ttmeis\t0\t4\t\r\nSvart0hvit\tfluesnapper\t2024005001\t\r\n");
        // An entry that begins with a hyphen is left out altogether, so "-2 rad" goes the same way
        // as a rule. "" and " " each give a bare CR LF.
        QTest::newRow("rules give no line, empty entries an empty one")
            << QStringList{"----------", "-2 rad", "", " ", "Sum 3"} << QByteArray("\r\n\r\nSum\t3\t\r\n");
        QTest::newRow("a TAB stays inside its piece") << QStringList{"a\tb c"} << QByteArray("a\tb\tc\t\r\n");
        QTest::newRow("empty list") << QStringList{} << QByteArray();
    }
    void textFile()
    {
        QFETCH(QStringList, linjer);
        // This variable hides the method of the same name, which is why the method is called
        // through this-> below.
        QFETCH(QByteArray, fil);
        tj::test::Dialogs dialogs;
        const QString navn = this->fil(QStringLiteral("rapport.TXT"));
        // Each case writes to the same name. A file left by the case before could otherwise be
        // taken for this one's result.
        QFile::remove(navn);
        // Queued in the order in which the dialogs come: first the file dialog, then the
        // confirmation.
        dialogs.answer(msg::vbOK, navn)
            .expect(QStringLiteral("Tabellen er skrevet til fila ") + navn + QLatin1Char('.'));
        auto *w = fyll(linjer);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(lesFil(navn), fil);
        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(dialogs.shown[0].kind, msg::DialogKind::SaveFile);
        QCOMPARE(dialogs.shown[1].text, QStringLiteral("Tabellen er skrevet til fila ") + navn + QLatin1Char('.'));
        QCOMPARE(dialogs.shown[1].buttons, int(msg::vbInformation));
    }

    // The confirmation is the design's Norwegian in every language.
    void confirmationIsNotTranslated()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        Spraak = QStringLiteral("ENG");
        // Makes sure that an English text exists and differs; without that, a confirmation in
        // Norwegian would prove nothing.
        QVERIFY(T(QStringLiteral("Tabellen er skrevet til fila")) != QLatin1String("Tabellen er skrevet til fila"));
        tj::test::Dialogs dialogs;
        const QString navn = this->fil(QStringLiteral("engelsk.TXT"));
        dialogs.answer(msg::vbOK, navn)
            .expect(QStringLiteral("Tabellen er skrevet til fila ") + navn + QLatin1Char('.'));
        QTest::mouseClick(fyll({QStringLiteral("a b")})->Command3, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 2);
    }

    void textFileNotWritten_data()
    {
        QTest::addColumn<QString>("svar");  // "" cancels the dialog
        QTest::newRow("dialog cancelled") << "";
        // The folder Mangler is not created, so the file cannot be opened for writing.
        QTest::newRow("folder missing") << "Mangler/rapport.TXT";
    }
    void textFileNotWritten()
    {
        QFETCH(QString, svar);
        tj::test::Dialogs dialogs;
        if (svar.isEmpty())
            dialogs.answer(msg::vbCancel);
        else
            dialogs.answer(msg::vbOK, fil(svar));
        auto *w = fyll(nummererte(3));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // Nothing written and nothing said beyond the dialog itself.
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(!QFile::exists(fil(QStringLiteral("Mangler/rapport.TXT"))));
    }

    // 54 lines a page, each page numbered from 1 within each copy, with an empty title and the
    // time of the printout.
    void print_data()
    {
        QTest::addColumn<int>("linjer");
        QTest::addColumn<int>("kopier");
        // The page count is the number of lines divided by 54, rounded up, but at least 1: 55
        // lines give two pages, and 108 fill two pages exactly. With three copies the numbers
        // start again each time.
        QTest::addColumn<QList<int>>("sider");  // the page numbers in print order
        QTest::newRow("empty list: one page") << 0 << 1 << QList<int>{1};
        QTest::newRow("54 lines: one page") << 54 << 1 << QList<int>{1};
        QTest::newRow("55 lines: two pages") << 55 << 1 << QList<int>{1, 2};
        QTest::newRow("108 lines: no third page") << 108 << 1 << QList<int>{1, 2};
        QTest::newRow("three copies") << 55 << 3 << QList<int>{1, 2, 1, 2, 1, 2};
    }
    void print()
    {
        QFETCH(int, linjer);
        QFETCH(int, kopier);
        QFETCH(QList<int>, sider);
        tj::test::Dialogs dialogs;
        const QString pdf = fil(QStringLiteral("rapport.pdf"));
        QFile::remove(pdf);
        print::ThePrinter().SetPdfOutput(pdf);
        dialogs.answer(msg::vbOK, QString::number(kopier));
        auto *w = fyll(nummererte(linjer));
        // Set only to show that the heading is left out of the printout; the loop below looks for
        // it on each page.
        w->Label1->setText(QStringLiteral("Overskrift som ikke skrives ut"));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 1);  // the printer dialog, nothing else
        QCOMPARE(dialogs.shown.first().kind, msg::DialogKind::Printer);
        const QStringList tekst = pdfSider(pdf);
        QCOMPARE(tekst.size(), sider.size());
        // Ends just before the time of day, which cannot be known in advance.
        const QString stempel = QStringLiteral("Utskrift fra Tjeldbok (") +
                                QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" kl. ");
        for (int i = 0; i < tekst.size(); ++i) {
            const QString &s = tekst[i];
            // The \b keeps page 1 from being found in a number such as 10, and \s+ allows for any
            // spacing in the extracted text.
            QVERIFY2(s.contains(QRegularExpression(QStringLiteral("Side\\s+%1\\b").arg(sider[i]))), qPrintable(s));
            QVERIFY2(s.contains(stempel), qPrintable(s));
            QVERIFY(!s.contains(QStringLiteral("Overskrift")));
            // The page's own lines, no more.
            const int første = (sider[i] - 1) * 54 + 1;
            // With 55 lines, page 2 runs from 55 to min(55, 108) = 55, one line. With an empty
            // list, page 1 runs from 1 to 0, so the loop is skipped and the count below must be 0.
            const int siste = qMin(linjer, sider[i] * 54);
            for (int n = første; n <= siste; ++n)
                QVERIFY2(s.contains(QStringLiteral("Linje %1").arg(n, 3, 10, QLatin1Char('0'))), qPrintable(s));
            QCOMPARE(s.count(QStringLiteral("Linje ")), qMax(0, siste - første + 1));
        }
    }

    // Three attempts with the same window and the same three lines: cancelled, failing and
    // successful. The order matters, as the last shows that the failure before it left nothing
    // behind in the printer.
    void printNotDone()
    {
        tj::test::Dialogs dialogs;
        const QString pdf = fil(QStringLiteral("avbrutt.pdf"));
        print::ThePrinter().SetPdfOutput(pdf);
        // The printer dialog cancelled: nothing printed, nothing said.
        dialogs.answer(msg::vbCancel);
        auto *w = fyll(nummererte(3));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(dialogs.shown.size(), 1);
        // A printer that takes no page: one message for the whole printout, however many copies.
        dialogs.shown.clear();
        // The folder does not exist, so the PDF file cannot be made, which stands in for a printer
        // that takes no page.
        print::ThePrinter().SetPdfOutput(fil(QStringLiteral("Mangler/rapport.pdf")));
        dialogs.answer(msg::vbOK, QStringLiteral("3"))
            .expect(QStringLiteral("Det har oppstått et kommunikasjonsproblem med skriveren."));
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("Det har oppstått et kommunikasjonsproblem med skriveren."));
        QCOMPARE(dialogs.shown.last().buttons, int(msg::vbInformation));
        // The printer is fit for the next job.
        print::ThePrinter().SetPdfOutput(pdf);
        dialogs.answer(msg::vbOK);  // one copy
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QCOMPARE(pdfSider(pdf).size(), 1);
    }
};

TJ_TEST(TestRapport)
#include "tst_rapport.moc"
