/*
 * Starts the centre's jobs the way the menu does and checks the dialogs they go through. A Dialogs
 * object is loaded with the answers in the order the job will ask, then the job runs to its end,
 * and pending() must be 0 to show that every scripted answer was used. Files, counts and shown
 * texts are checked after that.
 */
#include "Fixture.h"
#include "Sentralfixture.h"
#include "TestMain.h"

#include "centre/ui/Sentraljobber.h"
#include "common/Globals.h"
#include "platform/msg/Dialogs.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

using namespace tj;
using tj::test::Dialogs;

// The jobs as the task menu starts them, their dialogs answered.
class TestSentraljobber : public QObject {
    Q_OBJECT

private slots:
    // The year proposed is last year; a cancel is silent, a year out of range refused, a
    // cancelled save dialog writes nothing.
    void recoveryReportAsksYearAndFile_data()
    {
        QTest::addColumn<QString>("svar");
        QTest::addColumn<bool>("lagre");
        QTest::addColumn<QString>("melding");
        QTest::newRow("cancelled year") << "" << false << "";
        QTest::newRow("1913") << "1913" << false << "Ulovlig år.";
        // Worked out from today, so the row stays one year too late whenever it is run.
        QTest::newRow("next year") << QString::number(QDate::currentDate().year() + 1) << false << "Ulovlig år.";
        QTest::newRow("no number") << "fjor" << false << "Ulovlig år.";
        // The "-" is a mark for the test below, not a text to be shown: the year is accepted and
        // the save dialog cancelled. An empty text already means that the year itself was
        // cancelled.
        QTest::newRow("cancelled file") << "2024" << false << "-";
        QTest::newRow("written") << "2024" << true << "Fila er generert og heter ";
    }
    void recoveryReportAsksYearAndFile()
    {
        QFETCH(QString, svar);
        QFETCH(bool, lagre);
        QFETCH(QString, melding);
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o({}, {}, Profil::Sentralen);
        test::leggInnSentralrader();
        const QString fil = o.folder.file(QStringLiteral("rapport.txt"));
        Dialogs d;
        // The answers must be in place before the job starts, since the call does not return until
        // its dialogs are done. The year comes first, then the file or the refusal.
        d.input(svar);
        if (melding == QLatin1String("-"))
            d.answer(msg::vbCancel, QString());
        else if (lagre)
            d.answer(msg::vbOK, fil).expect(melding + fil);
        else if (!melding.isEmpty())
            d.expect(melding);
        QList<int> tall;
        KjorGjenfunnsrapport(nullptr, [&](int n) { tall << n; });
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.first().defaultText, QString::number(QDate::currentDate().year() - 1));
        QCOMPARE(QFileInfo::exists(fil), lagre);
        // A refused or cancelled job must not call the counter at all, not even with 0.
        QCOMPARE(tall, lagre ? (QList<int>{0, 1, 2}) : QList<int>{});
    }

    // No to the question writes nothing; the licence job counts its second file's lines.
    void tbeJobsAskFirst()
    {
        TJ_REQUIRE_BACKEND();
        test::Vindusoppsett o({}, {}, Profil::Sentralen);
        test::leggInnSentralrader();
        {
            // The block ends this Dialogs before the next one is made, so the two scripts do not
            // overlap.
            Dialogs d;
            d.expect(QStringLiteral("Vil du generere gruppefiler nå?"), msg::vbNo);
            KjorGruppefiler(nullptr, {});
            QCOMPARE(d.pending(), 0);
        }
        QVERIFY(QDir(AppPath).entryList({QStringLiteral("*.TBE")}).isEmpty());
        Dialogs d;
        d.expect(QStringLiteral("Start generating the files?"), msg::vbYes).answer(msg::vbOK);
        QList<int> tall;
        KjorLisensfiler(nullptr, {QStringLiteral("Ola Nordmann [1001]")}, [&](int n) { tall << n; });
        QCOMPARE(d.pending(), 0);
        QVERIFY(d.texts().last().startsWith(QStringLiteral("Det er generert to filer")));
        QCOMPARE(tall, (QList<int>{0, 1}));
        QCOMPARE(QDir(AppPath).entryList({QStringLiteral("*.TBE")}).size(), 2);
    }
};

TJ_TEST(TestSentraljobber)
#include "tst_sentraljobber.moc"
