/*
 * Checks how a run of rings with consecutive numbers is worked out and confirmed. The first three
 * slots test plain functions: the last ring for a count, the proposal made from the brood size,
 * and the check of a first and last ring with the number of rings between them. The last slot
 * drives the real dialog, where the same rules show as buttons, typed signs and messages. Its
 * message boxes are answered from a queue, so an expected message must be queued before the click
 * that brings it up.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "entry/LikeRinger.h"
#include "entry/frm_Like_Ringer.h"
#include "platform/ui/Fokusfelt.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tj;
using tj::test::Dialogs;

class TestLikeRinger : public QObject {
    Q_OBJECT

private slots:
    // The first ring is part of the count, so the last number is the first plus the count less
    // one. Fifteen from 01234 gives 01234 + 14 = 01248.
    void lastRingForACount_data()
    {
        QTest::addColumn<QString>("forste");
        QTest::addColumn<qint64>("antall");
        QTest::addColumn<QString>("siste");
        QTest::newRow("two") << "AB01234" << qint64(2) << "AB01235";
        QTest::newRow("fifteen") << "AB01234" << qint64(15) << "AB01248";
        QTest::newRow("one is the first") << "AB01234" << qint64(1) << "AB01234";
        // 0999 + 1 needs a fourth digit of its own, and the leading zero is kept in front of it.
        // The ring therefore grows by one character, to 01000.
        QTest::newRow("gains a digit, keeps the zero") << "AB0999" << qint64(2) << "AB01000";
        // Without letters the whole text is the number, and it must still keep its width: 0123456
        // + 2 gives 0123458.
        QTest::newRow("digits only keep the zero, no series") << "0123456" << qint64(3) << "0123458";
        QTest::newRow("several zeros") << "JA00012" << qint64(4) << "JA00015";
        QTest::newRow("no zero") << "H123456" << qint64(10) << "H123465";
    }
    void lastRingForACount()
    {
        QFETCH(QString, forste);
        QFETCH(qint64, antall);
        QFETCH(QString, siste);
        QCOMPARE(SettSisteRingForAntall(forste, antall), siste);
    }

    void proposalOfTheEntryForm_data()
    {
        // The brood size is the two-character code of the entry form, not a number, which is why
        // "--" can occur.
        QTest::addColumn<QString>("kull");
        QTest::addColumn<QString>("forslag");
        // Three young need three rings: 01234, 01235 and 01236.
        QTest::newRow("brood of three") << "03"
                                        << "AB01236";
        QTest::newRow("one") << "01"
                             << "AB01234";
        // These codes give no usable count, so the proposal falls back to the first ring itself.
        for (const char *k : {"99", "00", "--"})
            QTest::addRow("%s", k) << k << "AB01234";
    }
    // Differs from SettSisteRingForAntall when the number grows. That one gives AB01000 for two
    // rings from AB0999, while the proposal is cut to the six characters of the first ring.
    void proposalOfTheEntryForm()
    {
        QFETCH(QString, kull);
        QFETCH(QString, forslag);
        QCOMPARE(ForeslattSisteRing(QStringLiteral("AB01234"), kull), forslag);
        // The proposal is no longer than the first ring.
        QCOMPARE(ForeslattSisteRing(QStringLiteral("AB0999"), QStringLiteral("02")), QStringLiteral("AB0100"));
    }

    void checkOfFirstAndLast_data()
    {
        QTest::addColumn<QString>("forste");
        QTest::addColumn<QString>("siste");
        QTest::addColumn<int>("utfall");
        QTest::addColumn<qint64>("antall");
        // The two texts differ in length but share the letters, so they are one series: 1000 - 999
        // + 1 = 2 rings.
        QTest::newRow("gains a digit") << "AB0999"
                                       << "AB01000" << int(LikeRingerProve::Sporsmal) << qint64(2);
        QTest::newRow("one ring") << "AB01234"
                                  << "AB01234" << int(LikeRingerProve::Sporsmal) << qint64(1);
        QTest::newRow("below the first") << "AB01234"
                                         << "AB01233" << int(LikeRingerProve::Ulovlig) << qint64(0);
        // Both the number and the series are wrong here. The number is judged first, so the answer
        // is Ulovlig and not UlikSerie.
        QTest::newRow("below, other series") << "AB01250"
                                             << "AC01240" << int(LikeRingerProve::Ulovlig) << qint64(0);
        QTest::newRow("other series") << "AB01234"
                                      << "AC01240" << int(LikeRingerProve::UlikSerie) << qint64(0);
        // In a ring of digits alone the first digit acts as the series. Going from 1 to 2 is
        // refused, although there would be just four numbers in the run.
        QTest::newRow("digits cross the first digit") << "1999998"
                                                      << "2000001" << int(LikeRingerProve::UlikSerie) << qint64(0);
        // An empty last ring is neither an error nor a question, and the count stays 0.
        QTest::newRow("empty last") << "AB01234"
                                    << "" << int(LikeRingerProve::Ingenting) << qint64(0);
    }
    void checkOfFirstAndLast()
    {
        QFETCH(QString, forste);
        QFETCH(QString, siste);
        QFETCH(int, utfall);
        QFETCH(qint64, antall);
        // The check returns the outcome and the count together. The count is 0 unless the outcome
        // is a question to the user.
        const LikeRingerProve p = ProvLikeRinger(forste, siste);
        QCOMPARE(int(p.utfall), utfall);
        QCOMPARE(p.antall, antall);
    }

    void dialogStepsChecksAndAnswers()
    {
        Dialogs d;
        frm_Like_Ringer w(QStringLiteral("AB01234"), QStringLiteral("AB01234"));
        // Last() prepares the dialog and reports whether it can be used, so it is called before
        // the window is shown.
        QVERIFY(w.Last());
        w.show();
        QApplication::setActiveWindow(&w);
        // Focus and typed keys depend on the window being active, so the test waits for that
        // before it goes on.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(!w.Text1->isEnabled());
        QCOMPARE(w.Antallknapper.size(), 14);
        QCOMPARE(w.Antallknapper.last()->objectName(), QStringLiteral("Command16"));
        // The first of the fourteen buttons stands for two rings, so the last ring becomes 01234 +
        // 1.
        QTest::mouseClick(w.Antallknapper.at(0), Qt::LeftButton);
        QCOMPARE(w.Text2->text(), QStringLiteral("AB01235"));

        // A sign typed over the whole text steps from the last ring; entering selects two characters.
        w.Text2->setFocus();
        // Entering the field selects its last two characters, so that typing replaces just the end
        // of the number.
        QCOMPARE(w.Text2->selectedText(), QStringLiteral("35"));
        // The sign must not end up in the field, even when the whole text is selected and would be
        // replaced by a typed character.
        w.Text2->selectAll();
        QTest::keyClick(w.Text2, '+');
        QCOMPARE(w.Text2->text(), QStringLiteral("AB01236"));
        // The second sign steps on from the result of the first, without a new selection: 01236
        // becomes 01237.
        QTest::keyClick(w.Text2, '+');
        QCOMPARE(w.Text2->text(), QStringLiteral("AB01237"));
        QTest::keyClick(w.Text2, '-');
        QCOMPARE(w.Text2->text(), QStringLiteral("AB01236"));

        // The refusals keep the dialog open; No to the question too.
        w.Text2->setText(QStringLiteral("AB01200"));
        // The message is modal, so its answer has to be waiting before the button is clicked.
        d.expect(QStringLiteral("Ulovlige ringnummer oppgitt"), msg::vbOK);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        w.Text2->setText(QStringLiteral("AC01240"));
        d.expect(QStringLiteral("Det er ikke angitt samme ringserie på første og siste ring"), msg::vbOK);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        w.Text2->setText(QStringLiteral("AB01240"));
        // 01240 - 01234 + 1 = 7. The two blanks after the number belong to the text and are
        // compared as they stand.
        d.expect(QStringLiteral("Lagre fra nummer 01234 til 01240, totalt 7  merkinger?"), msg::vbNo);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(w.isVisible());
        // After a no the count is still 0, so a caller that reads it cannot take the run as
        // accepted.
        QCOMPARE(w.Antall(), 0);
        d.expect(QStringLiteral("Lagre fra nummer 01234 til 01240, totalt 7  merkinger?"), msg::vbYes);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.Antall(), 7);
        // Nothing left in the queue means that each expected message really appeared.
        QCOMPARE(d.pending(), 0);

        // "&Avbryt" and the close box give nothing.
        for (bool lukk : {false, true}) {
            frm_Like_Ringer a(QStringLiteral("AB01234"), QStringLiteral("AB01236"));
            QVERIFY(a.Last());
            a.show();
            // Both branches must have the same type. close() returns a bool and mouseClick
            // nothing, hence the cast.
            lukk ? (void)a.close() : QTest::mouseClick(a.Command2, Qt::LeftButton);
            QCOMPARE(a.Antall(), 0);
        }
    }
};

TJ_TEST(TestLikeRinger)
#include "tst_likeringer.moc"
