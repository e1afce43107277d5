/*
 * Tries the window base class, the message and file dialogs and the last guard around events by
 * means of two small classes that throw on demand. Proveskjema fails in its load or in a click and
 * records in plain members how far it came, while test::Dialogs supplies answers and keeps the
 * texts shown. The language, the error handler, the batch log and the shared window outlive a
 * single test, so the tests that change them put them back, clear them or unload the window at
 * their end.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Feilmelding.h"
#include "common/ui/Vindu.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Applikasjon.h"
#include "platform/ui/QtDialogs.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

using namespace tj;

namespace {

// A window whose first button throws at step 20 and whose second counts its clicks.
class Proveskjema : public Skjema {
public:
    static inline bool feilerVedLast = false;  // for the shared instance, made without arguments
    // A default argument is evaluated at the call, so the flag counts as it stands when the window
    // is made. m_lastFeiler then keeps that value, whatever happens to the flag before the load.
    explicit Proveskjema(bool lastFeiler = feilerVedLast) : m_lastFeiler(lastFeiler)
    {
        Command1 = new QPushButton(QStringLiteral("&Kast"), this);
        Command2 = new QPushButton(QStringLiteral("&Tell"), this);
        // The name given to the window here is the one the standard error text is expected to
        // carry.
        Navngi({{this, "Proveskjema"}, {Command1, "Command1"}, {Command2, "Command2"}});
        auto *l = new QVBoxLayout(this);
        l->addWidget(Command1);
        l->addWidget(Command2);
        // Connected through Koble, since the first test relies on an exception from such a handler
        // ending as a message instead of leaving the slot.
        Koble(Command1, &QPushButton::clicked, &Proveskjema::Command1_Click);
        Koble(Command2, &QPushButton::clicked, [this] { ++klikk; });
    }
    void Command1_Click()
    {
        // lest is set between the two steps, so a test can see that the handler ran up to the
        // throw. The step set last, 20, is the one the message must report.
        Steg = 10;
        lest = true;
        Steg = 20;
        throw Feil(53, QStringLiteral("Finner ikke filen"));
    }
    QPushButton *Command1, *Command2;
    int klikk = 0;
    bool lest = false;
    bool lastet = false;

protected:
    void Form_Load() override
    {
        // Throws a plain standard exception, not a Feil, so the load is also tried with an error
        // that has no number. lastet then stays false.
        if (m_lastFeiler)
            throw std::runtime_error("tabellen mangler");
        lastet = true;
    }

private:
    bool m_lastFeiler;
};

// An object whose events throw, as a careless handler anywhere might.
class Kaster : public QObject {
public:
    bool event(QEvent *e) override
    {
        // Other events go on to QObject, so the object behaves as usual until it gets
        // QEvent::User.
        if (e->type() == QEvent::User)
            throw std::logic_error("ute av kontroll");
        return QObject::event(e);
    }
};

}  // namespace

class TestVindu : public QObject {
    Q_OBJECT
private slots:
    void handlerThatThrowsShowsTheStandardMessage()
    {
        test::Dialogs d;
        // Registered before the click, because the message comes up while mouseClick is still
        // running.
        d.answer(msg::vbOK);
        Proveskjema w;
        QVERIFY(w.Last());
        QVERIFY(w.lastet);
        w.show();
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QVERIFY(w.lest);
        // Comparing the whole list also proves that one click gave one message.
        QCOMPARE(d.texts(), QStringList{StandardFeiltekst(QStringLiteral("Proveskjema"), 53,
                                                          QStringLiteral("Finner ikke filen"), 20)});
        QVERIFY(d.texts().first().contains(QStringLiteral("linjenummer: 20")));
        // The window goes on.
        QVERIFY(w.isVisible());
        // The second button must still work after the error, and the count of messages stays at 1.
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QCOMPARE(w.klikk, 1);
        QCOMPARE(d.shown.size(), 1);
    }

    void failedLoadIsNotShown()
    {
        test::Dialogs d;
        d.answer(msg::vbOK);
        Proveskjema w(true);
        QCOMPARE(w.Vis(), int(QDialog::Rejected));
        QVERIFY(!w.isVisible());
        QCOMPARE(d.shown.size(), 1);
        QVERIFY(d.texts().first().contains(QStringLiteral("tabellen mangler")));
    }

    // A shared window whose load failed is not kept: the next use makes and loads it afresh.
    void failedSharedWindowIsMadeAfresh()
    {
        test::Dialogs d;
        d.answer(msg::vbOK);
        // Set before get, since get makes the window and the constructor reads the flag.
        Proveskjema::feilerVedLast = true;
        QCOMPARE(ui::Forms::get<Proveskjema>()->Vis(), int(QDialog::Rejected));
        // Carries out pending deleteLater calls now; the test does not return to an event loop
        // before it asks isLoaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Proveskjema::feilerVedLast = false;
        QVERIFY(!ui::Forms::isLoaded<Proveskjema>());
        // True here means a new window: the failed one fixed m_lastFeiler at true when it was
        // made.
        QVERIFY(ui::Forms::get<Proveskjema>()->Last());
        ui::Forms::unload<Proveskjema>();
        QCOMPARE(d.shown.size(), 1);
    }

    void blankCaptionShowsTheProgramsName_data()
    {
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("vist");
        QTest::newRow("empty") << ""
                               << "Tjeldbok";
        QTest::newRow("blank") << " "
                               << "Tjeldbok";
        QTest::newRow("dash") << "-"
                              << "Tjeldbok";
        QTest::newRow("a caption") << "Biometri"
                                   << "Biometri";
        // A dash counts as blank only when it is the whole caption.
        QTest::newRow("dash in a caption") << "Stryk - ringer"
                                           << "Stryk - ringer";
    }
    // Set in the constructor or later, in either language.
    void blankCaptionShowsTheProgramsName()
    {
        QFETCH(QString, tittel);
        QFETCH(QString, vist);
        for (const char *sprak : {"NOR", "ENG"}) {
            Spraak = QLatin1String(sprak);
            Proveskjema w;
            // The caption is set once before the load and once after it, so both the load and a
            // later change have to replace a blank one.
            w.setWindowTitle(tittel);
            QVERIFY(w.Last());
            QCOMPARE(w.windowTitle(), vist);
            w.setWindowTitle(tittel);
            QCOMPARE(w.windowTitle(), vist);
        }
        Spraak = QStringLiteral("NOR");
    }

    // A dialog opens over the middle of the window it was opened from, not where the screen begins,
    // each time it opens.
    void dialogOpensCentredOnItsOpener()
    {
        test::Dialogs d;
        QWidget apner;
        apner.setGeometry(180, 140, 420, 320);
        apner.show();
        // The second round starts after the window was moved to 0,0, so a position kept from the
        // first round would fail the comparison.
        for (int gang = 0; gang < 2; ++gang) {
            apner.activateWindow();
            // Vis is given no opener, so apner must be the active window before the dialog opens.
            QVERIFY(QTest::qWaitForWindowActive(&apner));
            QPoint senter;
            // The second function runs while Vis waits in its modal loop; its reject ends the loop
            // and lets the first function return.
            test::iDialog([] { ui::Forms::get<Proveskjema>()->Vis(); },
                          [&] {
                              auto *w = dynamic_cast<Proveskjema *>(QApplication::activeModalWidget());
                              QVERIFY(w);
                              senter = w->geometry().center();
                              w->move(0, 0);  // moved away by the user: the next opening centres again
                              w->reject();
                          });
            QCOMPARE(senter, apner.geometry().center());
        }
        ui::Forms::unload<Proveskjema>();
    }

    void lastGuardCatchesAnyEvent()
    {
        QStringList fanget;
        // The former handler is kept for putting back. A null exception is noted as "?", which the
        // comparison would refuse.
        auto forrige = ui::Applikasjon::setFeilhandterer(
            [&](const std::exception *e) { fanget << QString::fromUtf8(e ? e->what() : "?"); });
        Kaster k;
        QCoreApplication::sendEvent(&k, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&k, new QEvent(QEvent::User));
        // postEvent only queues its event, and this delivers it, so the guard is tried on both
        // direct and queued delivery.
        QCoreApplication::processEvents();
        // Put back before the comparison: a failing QCOMPARE returns at once, and the handler
        // refers to the local fanget.
        ui::Applikasjon::setFeilhandterer(forrige);
        QCOMPARE(fanget, (QStringList{"ute av kontroll", "ute av kontroll"}));
    }

    // Without anyone to answer, a batch job gets each question's default and the log its text.
    void batchAnswers_data()
    {
        QTest::addColumn<int>("knapper");
        QTest::addColumn<int>("svar");
        QTest::newRow("ok") << int(msg::vbOKOnly) << int(msg::vbOK);
        QTest::newRow("yes/no") << int(msg::vbYesNo | msg::vbQuestion) << int(msg::vbYes);
        // Without a default flag the first button answers, so yes/no gives yes; vbDefaultButton2
        // moves the answer to no.
        QTest::newRow("yes/no, no first") << int(msg::vbYesNo | msg::vbDefaultButton2) << int(msg::vbNo);
        QTest::newRow("yes/no/cancel, third") << int(msg::vbYesNoCancel | msg::vbDefaultButton3) << int(msg::vbCancel);
        QTest::newRow("retry/cancel") << int(msg::vbRetryCancel) << int(msg::vbRetry);
    }
    void batchAnswers()
    {
        QFETCH(int, knapper);
        QFETCH(int, svar);
        QStringList logg;
        msg::setResponder({});
        msg::setBatchLog([&](const QString &l) { logg << l; });
        QCOMPARE(msg::MsgBox(QStringLiteral("Slette serien?"), knapper, QStringLiteral("Ringer")), svar);
        bool avbrutt = false;
        // The "x" passed in is not returned: an unanswered input counts as cancelled and gives an
        // empty text.
        QCOMPARE(msg::InputBox(QStringLiteral("Passord:"), {}, QStringLiteral("x"), true, &avbrutt), QString());
        QVERIFY(avbrutt);
        QCOMPARE(msg::SaveFileName(QStringLiteral("Lagre")), QString());
        int kopier = 0;
        QVERIFY(!msg::PrinterDialog(kopier));
        msg::setBatchLog({});
        // One log line for each call, in call order, with the title in brackets. Calls without a
        // title leave the brackets empty, and the printer dialog has no text either.
        QCOMPARE(logg, (QStringList{"[Ringer] Slette serien?", "[] Passord:", "[] Lagre", "[] "}));
    }

    void fileFiltersIgnoreLetterCase_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("ut");
        QTest::addColumn<QString>("endelse");
        QTest::newRow("one") << "TBE-filer (*.tbe)"
                             << "TBE-filer (*.[tT][bB][eE])"
                             << "tbe";
        // Letters in the patterns become pairs, those in the description do not, and a bare *
        // stays. The extension comes from the first pattern, so *.txt *.TBL gives txt.
        QTest::newRow("two") << "Tekst (*.txt *.TBL);;Alle (*)"
                             << "Tekst (*.[tT][xX][tT] *.[tT][bB][lL]);;Alle (*)"
                             << "txt";
        // A digit has no case and stays single: e2k becomes [eE]2[kK].
        QTest::newRow("digits") << "EURING (*.e2k)"
                                << "EURING (*.[eE]2[kK])"
                                << "e2k";
        QTest::newRow("none") << ""
                              << ""
                              << "";
    }
    void fileFiltersIgnoreLetterCase()
    {
        QFETCH(QString, filter);
        QFETCH(QString, ut);
        QFETCH(QString, endelse);
        QCOMPARE(ui::caseInsensitiveFilter(filter), ut);
        QCOMPARE(ui::firstExtension(filter), endelse);
    }
};

TJ_TEST(TestVindu)
#include "tst_vindu.moc"
