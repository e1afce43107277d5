/*
 * Drives two shared windows through their real widgets, the error list and the PDF viewer. Each
 * test makes a PDF with the printing code and then uses it: the first reads its text back, the
 * second loads it in the viewer. Showing a window blocks until it closes, so the clicks are queued
 * with a zero timer beforehand and run in the window's own event loop.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Feilliste.h"
#include "common/Globals.h"
#include "common/frm_Adobe.h"
#include "common/frm_Feilmeldinger.h"
#include "platform/print/Printer.h"
#include "platform/ui/Forms.h"

#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

using namespace tj;

class TestSharedWindows : public QObject {
    Q_OBJECT
private slots:
    void errorListShowsTogetherAndPrints()
    {
        tj::test::ProgramFolder f;
        tj::test::Dialogs dialogs;
        // The list outlives a single call; a leftover line would make VisHvisFeil() show a window
        // with no click queued to close it.
        feilliste::Tom();
        QVERIFY(!frm_Feilmeldinger::VisHvisFeil());
        QVERIFY(!ui::Forms::isLoaded<frm_Feilmeldinger>());  // nothing to show, no window made

        feilliste::LeggTil(QStringLiteral("Feil i dato"));
        feilliste::LeggTil(QStringLiteral("Feil i tidsangivelse (timeangivelse)"));
        const QString pdf = f.file(QStringLiteral("feil.pdf"));
        print::ThePrinter().SetPdfOutput(pdf);
        QStringList shown;
        QTimer::singleShot(0, [&] {
            auto *w = ui::Forms::get<frm_Feilmeldinger>();
            QCOMPARE(w->windowTitle(), QStringLiteral("Feilmeldinger"));
            for (int i = 0; i < w->List1->count(); ++i)
                shown << w->List1->item(i)->text();
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        });
        QVERIFY(frm_Feilmeldinger::VisHvisFeil());
        // Taken off before the checks, since a failing one returns at once and would leave the
        // shared printer writing to this path.
        print::ThePrinter().SetPdfOutput({});
        QCOMPARE(shown,
                 QStringList({QStringLiteral("Feil i dato"), QStringLiteral("Feil i tidsangivelse (timeangivelse)")}));
        // Closing empties the list: the next validator starts afresh.
        QVERIFY(feilliste::Linjer().isEmpty());
        const QString text = tj::test::pdfTekst(pdf);
        QVERIFY2(text.contains(QStringLiteral("Rapporterte feilmeldinger ved innlegging av merkedata")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Side 1")));
        QVERIFY(text.contains(QStringLiteral("Feil i tidsangivelse (timeangivelse)")));
        QVERIFY(dialogs.shown.isEmpty());
    }

    void pdfViewerOpensAtPage()
    {
        tj::test::ProgramFolder f;
        const QString pdf = f.file(QStringLiteral("manual.pdf"));
        print::Printer p;
        p.SetPdfOutput(pdf);
        for (int page = 1; page <= 3; ++page) {
            // The first page needs no break: three rounds make two breaks and three pages.
            if (page > 1)
                p.NewPage();
            p.Print(QStringLiteral("Side %1").arg(page));
        }
        QVERIFY(p.EndDoc());

        auto *w = ui::Forms::get<frm_Adobe>();
        QCOMPARE(w->windowTitle(), QStringLiteral("PDF-visning"));
        QCOMPARE(w->Command1->text(), QStringLiteral("&Avslutt"));
        // Tried before the good file, so the load that follows also shows that a failed setSrc()
        // leaves the viewer usable.
        QVERIFY_THROWS_EXCEPTION(pdf::PdfError, w->AcroPDF1->setSrc(f.file(QStringLiteral("mangler.pdf"))));
        w->AcroPDF1->setSrc(pdf);
        QCOMPARE(w->AcroPDF1->pageCount(), 3);
        w->AcroPDF1->setCurrentPage(2);
        QCOMPARE(w->AcroPDF1->currentPage(), 2);
        QTimer::singleShot(0, [w] { QTest::mouseClick(w->Command1, Qt::LeftButton); });
        w->exec();
        // Closing unloads the form, so w must not be used from here on.
        QVERIFY(!ui::Forms::isLoaded<frm_Adobe>());
    }
};

TJ_TEST(TestSharedWindows)
#include "tst_sharedwindows.moc"
