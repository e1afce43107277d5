/*
 * Checks the two views of the log file, today's lines and the day-by-day view, against a small log
 * written with dates relative to today. Opening a view blocks until its window is closed, so each
 * test first queues a zero timer; it fires once the window runs its event loop, works the widgets,
 * copies what they show and closes the window. The copies are compared after the call has
 * returned. AppPath points to a temporary folder during each test and is put back afterwards.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Tekstfil.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Rapport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace tj;

namespace {

// Counts backwards from today: 0 is today and 1 yesterday, in the format the date box uses.
QString dato(int dagerSiden)
{
    return QDate::currentDate().addDays(-dagerSiden).toString(QStringLiteral("dd.MM.yyyy"));
}

// Builds the line with the program's own Logglinje, so the same string serves both as file content
// and as the expected list entry.
QString linje(int dagerSiden, const QString &tid, const QString &tekst)
{
    return Logglinje(tekst, QDateTime(QDate::currentDate().addDays(-dagerSiden),
                                      QTime::fromString(tid, QStringLiteral("HH:mm:ss"))));
}

// A log as SkrivTilLoggfil writes it: Windows-1252, CR LF.
void skrivLogg(const QStringList &linjer)
{
    QFile f(iProgrammappa(QStringLiteral("loggfil.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString &l : linjer)
        f.write(tilAnsi(l + QStringLiteral("\r\n")));
}

QStringList listen(const frm_Rapport *w) { return w->Linjer(); }

}  // namespace

class TestLoggvisning : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The value AppPath had before the test, put back in cleanup().
    QString m_appPath;

    // The tests refer to these by index: 0 is two days ago, 1, 2 and 4 are yesterday, 3 and 5 are
    // today. A line inserted in between would shift the expectations.
    const QStringList m_logg{
        linje(2, QStringLiteral("08:00:00"), QStringLiteral("Programmet startet.")),
        linje(1, QStringLiteral("09:15:00"), QStringLiteral("Ny merking ZAN ...1234501")),
        linje(1, QStringLiteral("23:59:59"), QStringLiteral("Programmet avsluttet.")),
        linje(0, QStringLiteral("07:30:00"), QStringLiteral("Programmet startet.")),
        // A line that names today's date inside its text belongs to the day it was written.
        linje(1, QStringLiteral("10:00:00"), QStringLiteral("Endret dato til ") + dato(0)),
        linje(0, QStringLiteral("07:31:00"), QStringLiteral("Lokalitet Ørnes lagt inn")),
    };

private slots:
    void init()
    {
        // AppPath is saved and redirected before the log is removed, so that the removal works in
        // the temporary folder. That folder is shared by all tests here, and a log left by one
        // would spoil the test that needs none.
        m_appPath = AppPath;
        AppPath = m_dir.path();
        Spraak = QStringLiteral("NOR");
        QFile::remove(iProgrammappa(QStringLiteral("loggfil.txt")));
    }
    void cleanup()
    {
        // Closes a report window that a failed test may have left open, before the path is put
        // back.
        ui::Forms::unloadAll();
        AppPath = m_appPath;
    }

    void todaysLinesWithoutLog_data()
    {
        QTest::addColumn<bool>("dagForDag");
        QTest::newRow("today's log") << false;
        QTest::newRow("day-by-day log") << true;
    }
    void todaysLinesWithoutLog()
    {
        QFETCH(bool, dagForDag);
        tj::test::Dialogs dialogs;
        dialogs.expect(QStringLiteral("Ingen loggfil funnet!"));
        // Both ways in must give the same message and open no window, so no timer is needed to
        // close one.
        dagForDag ? VisLoggfil() : VisDagensLoggfil();
        QCOMPARE(dialogs.texts(), QStringList({QStringLiteral("Ingen loggfil funnet!")}));
        QVERIFY(!ui::Forms::isLoaded<frm_Rapport>());
    }

    void todaysLines()
    {
        skrivLogg(m_logg);
        tj::test::Dialogs dialogs;
        QString tittel, overskrift, valgt;
        QStringList vist;
        double punkter = 0;
        // Starts as true, so the check below also fails if the timer function never ran.
        bool datoboks = true;
        // Must be queued before the view opens, since the call below returns only when the window
        // is closed. For the same reason the captured locals are still alive when the function
        // runs.
        QTimer::singleShot(0, [&] {
            auto *w = ui::Forms::get<frm_Rapport>();
            tittel = w->windowTitle();
            overskrift = w->Label1->text();
            vist = listen(w);
            valgt = w->List1->currentItem() ? w->List1->currentItem()->text() : QString();
            punkter = w->ListFontSize();
            datoboks = w->Text1->isVisible() || w->Command5->isVisible() || w->Command7->isVisible();
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        });
        VisDagensLoggfil();
        QCOMPARE(tittel, QStringLiteral("Loggfil"));
        QCOMPARE(overskrift, QStringLiteral("Utskrift av loggfil fra ") + dato(0));
        QCOMPARE(vist, QStringList({m_logg[3], m_logg[5]}));
        // The last line is the selected one, so the newest entry is in view when the log opens.
        QCOMPARE(valgt, m_logg[5]);
        QCOMPARE(punkter, 10.0);
        QVERIFY(!datoboks);
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(!ui::Forms::isLoaded<frm_Rapport>());
    }

    // The day-by-day view: "-" and "+" step through the days, a date typed into the box lists
    // that day, and a date that is no date or lies ahead is refused.
    void dayByDay()
    {
        skrivLogg(m_logg);
        tj::test::Dialogs dialogs;
        // One for each refused entry: 32.01.2013, tomorrow's date and "tull".
        for (int i = 0; i < 3; ++i)
            dialogs.expect(QStringLiteral("Ulovlig dato"));
        // What the window shows at one moment, with the number of messages so far, so that each
        // step can be checked after the window is gone.
        struct Bilde {
            QString boks, overskrift;
            QStringList linjer;
            int meldinger;
        };
        QList<Bilde> bilder;
        bool datoboks = false;
        QTimer::singleShot(0, [&] {
            auto *w = ui::Forms::get<frm_Rapport>();
            // The focus tests need the window active; a failure must still close it.
            if (!QTest::qWaitForWindowActive(w)) {
                w->Command1_Click();
                return;
            }
            // Adds one snapshot; its place in the list is the number given in the comments beside
            // the calls.
            const auto ta = [&] {
                bilder << Bilde{w->Text1->text(), w->Label1->text(), listen(w), int(dialogs.shown.size())};
            };
            datoboks = w->Text1->isVisible() && w->Command5->isVisible() && w->Command7->isVisible();
            ta();  // 0: today
            QTest::mouseClick(w->Command7, Qt::LeftButton);
            ta();  // 1: yesterday
            // From yesterday two steps back lead to a day without lines, which must give an empty
            // list and not stop the stepping.
            QTest::mouseClick(w->Command7, Qt::LeftButton);
            QTest::mouseClick(w->Command7, Qt::LeftButton);
            ta();  // 2: three days ago, no lines
            QTest::mouseClick(w->Command5, Qt::LeftButton);
            ta();  // 3: two days ago
            // From two days ago the first two steps reach today. The third changes nothing and
            // gives no message, as the count of 0 in snapshot 4 confirms.
            QTest::mouseClick(w->Command5, Qt::LeftButton);
            QTest::mouseClick(w->Command5, Qt::LeftButton);
            QTest::mouseClick(w->Command5, Qt::LeftButton);  // beyond today: refused with a beep
            ta();                                            // 4: today
            w->Text1->setFocus();
            w->Text1->setText(dato(1));
            QTest::keyClick(w->Text1, Qt::Key_Return);
            ta();  // 5: typed yesterday
            // A refusal puts today in the box but leaves yesterday's lines and heading, so box and
            // list differ in snapshots 6 and 7.
            w->Text1->setText(QStringLiteral("32.01.2013"));
            QTest::keyClick(w->Text1, Qt::Key_Return);
            ta();  // 6: refused, lines kept, box today
            w->Text1->setText(QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
            w->List1->setFocus();  // the box loses the focus
            ta();                  // 7: refused
            w->Text1->setFocus();
            w->Text1->setText(QStringLiteral("tull"));
            // The click first takes the focus from the box, which refuses "tull" and puts today
            // there. The step back then counts from today, so box and lines both show yesterday.
            QTest::mouseClick(w->Command7, Qt::LeftButton);  // refused on leaving the box, then a day back from today
            ta();                                            // 8: yesterday
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        });
        VisLoggfil();
        QVERIFY(datoboks);
        QCOMPARE(bilder.size(), 9);
        // This view writes "loggfila" in its heading, while the view of today's log writes
        // "loggfil".
        const auto heading = [](int d) { return QStringLiteral("Utskrift av loggfila fra ") + dato(d); };
        // Lines keep their order in the file: the one from 10:00 comes after the one from
        // 23:59:59, so they are not sorted by time.
        const QStringList idag{m_logg[3], m_logg[5]}, igår{m_logg[1], m_logg[2], m_logg[4]};
        QCOMPARE(bilder[0].boks, dato(0));
        QCOMPARE(bilder[0].overskrift, heading(0));
        QCOMPARE(bilder[0].linjer, idag);
        QCOMPARE(bilder[1].boks, dato(1));
        QCOMPARE(bilder[1].overskrift, heading(1));
        QCOMPARE(bilder[1].linjer, igår);
        QCOMPARE(bilder[2].boks, dato(3));
        QCOMPARE(bilder[2].overskrift, heading(3));
        QCOMPARE(bilder[2].linjer, QStringList());
        QCOMPARE(bilder[3].linjer, QStringList({m_logg[0]}));
        QCOMPARE(bilder[4].boks, dato(0));
        QCOMPARE(bilder[4].linjer, idag);
        QCOMPARE(bilder[4].meldinger, 0);
        QCOMPARE(bilder[5].linjer, igår);
        QCOMPARE(bilder[5].overskrift, heading(1));
        for (int i : {6, 7, 8}) {
            QCOMPARE(bilder[i].boks, i == 8 ? dato(1) : dato(0));
            QCOMPARE(bilder[i].linjer, igår);
            QCOMPARE(bilder[i].overskrift, heading(1));
            // The count grows by one with each refusal: 1, 2 and 3 for snapshots 6, 7 and 8.
            QCOMPARE(bilder[i].meldinger, i - 5);
        }
        QCOMPARE(dialogs.texts(), QStringList(3, QStringLiteral("Ulovlig dato")));
        QCOMPARE(dialogs.shown.first().buttons, int(msg::vbExclamation));
        QVERIFY(!ui::Forms::isLoaded<frm_Rapport>());
    }
};

TJ_TEST(TestLoggvisning)
#include "tst_loggvisning.moc"
