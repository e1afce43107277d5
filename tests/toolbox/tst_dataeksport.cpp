/*
 * Drives two windows of the toolbox with real mouse clicks: the yearly export and the choice of
 * dataset. Each test builds a program folder with rows, opens the window with Last() and show(),
 * queues the answers to the coming dialogs and only then clicks, since the dialogs come up inside
 * the click. Afterwards pending() must be 0, which shows that every queued dialog came. Files are
 * compared with fixtures and the reporting marks are read back from the table. The dataset window
 * is checked by the text, state and colour of its buttons.
 */
#include "../exchange/Gisdata.h"
#include "Fixture.h"
#include "Servere.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "common/Utvalg.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "toolbox/frm_DataEksport.h"
#include "toolbox/frm_Join.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::fixture;
using tj::test::lesFil;

namespace {

void klikk(QAbstractButton *k) { QTest::mouseClick(k, Qt::LeftButton); }

// The yearly window's rows: two ringings and a control of 2006, a ringing of 2007.
struct Dataoppsett {
    // `innstillinger` is a flat list, a setting's name followed by its value. It goes to the
    // program folder before the connections open, and the rows are inserted only after that. The
    // four rows come from a fixture, so a count of 4 in a test means the whole table.
    explicit Dataoppsett(const QStringList &innstillinger = {}) : f(innstillinger)
    {
        f.openConnections();
        Spraak = QStringLiteral("NOR");
        tj::test::leggInnLisenser({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")}});
        for (const QVariantMap &m : tj::test::lesEksportrader(fixture(QStringLiteral("exports/dataeksport.tsv"))))
            tj::test::leggInnRingingData(m);
    }
    tj::test::ProgramFolder f;
};

// Asked after a TBE file is written. It stands here once because the tests answer it both ways.
const QString kMerkes = QStringLiteral("Skal merkingene sendes videre til sentralen og anses som rapportert?");

}  // namespace

class TestDataEksport : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // QTest calls this after a failed check too, so a window left open by one test does not reach
    // the next.
    void cleanup() { ui::Forms::unloadAll(); }

    void noRowsNoFile()
    {
        // Option4 is the choice at the start; Option1 is the one that finds no row here. One
        // dialog in `shown` means the message came before any question about a file name.
        Dataoppsett o;
        frm_DataEksport w;
        QVERIFY(w.Last());
        w.show();
        QVERIFY(w.Option4->isChecked());
        Dialogs d;
        d.expect(QStringLiteral("Ingen poster å eksportere"));
        klikk(w.Option1);
        klikk(w.Command2);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), 1);  // no file dialog
    }

    void files_data()
    {
        QTest::addColumn<QString>("valg");
        QTest::addColumn<QString>("ventet");
        QTest::addColumn<int>("linjer");
        // The rows name a radio button, the fixture and the count told to the user. Both choices
        // for 2006 give 2 of the four rows, as TBE or as a list, and Option2 gives all 4.
        QTest::newRow("TBE 2006") << "Option4"
                                  << "exports/dataeksport-2006.expected.tbe" << 2;
        QTest::newRow("list 2006") << "Option5"
                                   << "exports/dataeksport-2006.expected.RES" << 2;
        QTest::newRow("everything") << "Option2"
                                    << "exports/dataeksport-alle.expected.tbe" << 4;
    }
    // The file under the name as given; after a TBE file No marks nothing.
    void files()
    {
        QFETCH(QString, valg);
        QFETCH(QString, ventet);
        QFETCH(int, linjer);
        Dataoppsett o;
        frm_DataEksport w;
        QVERIFY(w.Last());
        w.show();
        // The button is looked up by its object name, so the names in the table must match those
        // set in the window.
        klikk(w.findChild<QRadioButton *>(valg));
        // No extension on purpose: the file is read back under this very path, so an added ".TBE"
        // or ".RES" would fail the comparison.
        const QString path = iProgrammappa(QStringLiteral("aar"));
        Dialogs d;
        d.answer(msg::vbOK, path);
        d.expect(QStringLiteral("Det ble skrevet %1 merkinger til fila ").arg(linjer) + path);
        // Only a TBE file is followed by the question about sending; a list ends with its count.
        if (ventet.endsWith(QLatin1String(".tbe")))
            d.expect(kMerkes, msg::vbNo);
        klikk(w.Command2);
        QCOMPARE(d.pending(), 0);
        QVERIFY(d.shown.first().filter.contains(ventet.endsWith(QLatin1String(".tbe")) ? QStringLiteral("*.TBE")
                                                                                       : QStringLiteral("*.RES")));
        const QString feil = tj::test::compareLines(path, fixture(ventet));
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
        // The marks as the setup left them. In yesMailsThenMarks the first two, X and E, turn into
        // R.
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{"X", "E", "X", "R"}));
    }

    // Yes mails the file to the centre, and the rows written are marked only when it went.
    void yesMailsThenMarks()
    {
        // Started before the setup, because its port is known only then and the address goes into
        // the settings.
        tj::test::Testserver smtp = tj::test::Testserver::smtp();
        Dataoppsett o({QLatin1String(settings::SmtpVert), smtp.adresse(), QLatin1String(settings::SentralNavn),
                       QStringLiteral("Ringmerkingssentralen"), QLatin1String(settings::SentralEpost),
                       QStringLiteral("sentral@example.org"), QLatin1String(settings::AvsenderAdresse),
                       QStringLiteral("merker@example.org")});
        frm_DataEksport w;
        QVERIFY(w.Last());
        w.show();
        const QString path = iProgrammappa(QStringLiteral("aar.TBE"));
        Dialogs d;
        // Three dialogs in order: the file name, the count of rows written, then the question,
        // answered Yes.
        d.answer(msg::vbOK, path).answer(msg::vbOK).expect(kMerkes, msg::vbYes);
        d.expect(QStringLiteral("Fila ble sendt til sentralen."));
        klikk(w.Command2);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(smtp.mottatt().size(), 1);
        // Only the two rows of the file changed, X to R and E to R. The third keeps its X though
        // the mail went.
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{"R", "R", "X", "R"}));

        // Without a server the mail fails: nothing is marked.
        smtp.stopp();
        // Puts all four rows back to X. Without this the R marks from the first mail would remain,
        // and a wrong marking after the failed one could not be told from them.
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOReported = 'X'"));
        d.answer(msg::vbOK, path).answer(msg::vbOK).expect(kMerkes, msg::vbYes);
        d.answer(msg::vbOK);  // the mail's failure
        // The file itself was written before the mail was tried, so the message tells where it is
        // kept.
        d.expect(QStringLiteral("Postene er ikke merket som rapportert. Fila er lagret som ") + path +
                 QLatin1Char('.'));
        klikk(w.Command2);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{"X", "X", "X", "X"}));
    }
};

// The dataset choice counts its parts by rows, each time it is opened.
class TestJoin : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void parts_data()
    {
        QTest::addColumn<QString>("merkinger");  // the condition of each part; "" the empty set
        QTest::addColumn<QString>("gjenfunn");
        QTest::addColumn<QStringList>("tekster");
        QTest::addColumn<QList<bool>>("aktive");
        // Ringings and encounters are told apart by the number in EUMetalRi: below 4 is a ringing,
        // 4 and up an encounter. The setup holds 3 of the first and 6 of the second.
        const QString m = QStringLiteral("Val(EUMetalRi) < 4"), g = QStringLiteral("Val(EUMetalRi) >= 4");
        // An empty outer part shows its name without a number, while the linked part keeps its
        // "(0)". A button is enabled only when its part has rows.
        QTest::newRow("ringings only") << m << "" << QStringList{"Merkedata (3)", "Koblet (0)", "Gjenfunnsdata"}
                                       << QList<bool>{true, false, false};
        QTest::newRow("encounters only") << "" << g << QStringList{"Merkedata", "Koblet (0)", "Gjenfunnsdata (6)"}
                                         << QList<bool>{false, false, true};
        QTest::newRow("both empty") << ""
                                    << "" << QStringList{"Merkedata", "Koblet (0)", "Gjenfunnsdata"}
                                    << QList<bool>{false, false, false};
        // One ringing whose ring none of the 6 encounters carries: both outer parts can be chosen,
        // the linked one cannot.
        QTest::newRow("no ring shared") << "EUIdentnum = 'JA...30000'" << g
                                        << QStringList{"Merkedata (1)", "Koblet (0)", "Gjenfunnsdata (6)"}
                                        << QList<bool>{true, false, true};
        // The foreign ring of the same number is no partner.
        QTest::newRow("linked") << m << g << QStringList{"Merkedata (3)", "Koblet (4)", "Gjenfunnsdata (6)"}
                                << QList<bool>{true, true, true};
    }
    void parts()
    {
        QFETCH(QString, merkinger);
        QFETCH(QString, gjenfunn);
        QFETCH(QStringList, tekster);
        QFETCH(QList<bool>, aktive);
        tj::test::Gisoppsett o;
        const auto del = [](const QString &vilkar) {
            if (vilkar.isEmpty())
                return TomtUtvalg();
            // The sql ends inside an open bracket, which whoever reads the selection closes with
            // its tail, such as ") order by ID". The explicit Utvalgsref below gives both returns
            // of the lambda the same type, which its deduced return type needs.
            auto u = std::make_shared<Utvalg>();
            u->sql = QStringLiteral("Select * from ringingdata where (") + vilkar;
            return Utvalgsref(u);
        };
        // Opened twice: the second opening counts as the first did.
        for (int gang = 0; gang < 2; ++gang) {
            // A new window on each pass, so the second one's counts cannot come from the first
            // one's buttons.
            frm_Join w(del(merkinger), del(gjenfunn));
            QVERIFY(w.Last());
            w.show();
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(w.Command1[i]->text(), tekster[i]);
                QCOMPARE(w.Command1[i]->isEnabled(), aktive[i]);
            }
        }
    }

    // A ring with an apostrophe counts as any other; a ring on two ringings counts its
    // encounters twice.
    void apostropheAndTwoRingings()
    {
        tj::test::Gisoppsett o;
        // The doubled quote is SQL's way to write one apostrophe. The update has no condition on
        // EUMetalRi, so the ringing and its encounter both get the new ring and stay linked.
        cnRingdata.Execute(
            QStringLiteral("Update RingingData set EUIdentnum = 'JA..O''12' where EUIdentnum = 'JA...20000'"));
        // A second ringing of the same ring, with the apostrophe single because it is a value here
        // and not SQL text.
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"}, {"EUIdentnum", "JA..O'12"}, {"EUMetalRi", "2"}});
        auto m = std::make_shared<Utvalg>(o.merkinger), g = std::make_shared<Utvalg>(o.gjenfunn);
        frm_Join w(m, g);
        QVERIFY(w.Last());
        w.show();
        // The plain setup links 4 pairs; the one encounter of this ring now meets two ringings, 4
        // + 1 = 5.
        QCOMPARE(w.Command1[1]->text(), QStringLiteral("Koblet (5)"));
    }

    void choosing()
    {
        tj::test::Gisoppsett o;
        frm_Join w(std::make_shared<Utvalg>(o.merkinger), std::make_shared<Utvalg>(o.gjenfunn));
        QVERIFY(w.Last());
        w.show();
        Dialogs d;
        // The confirm button without a choice only gives this message, and the window stays open.
        d.expect(QStringLiteral("Du må velge et datasett"));
        klikk(w.Command5);
        QVERIFY(w.isVisible());
        klikk(w.Command1[1]);
        // The second click on the same button must not take the choice back.
        klikk(w.Command1[1]);
        QCOMPARE(w.Valgt(), std::optional<int>(1));
        QCOMPARE(w.Command1[1]->palette().color(QPalette::Button), ui::stateColour(ui::State::Open));
        klikk(w.Command4);  // cancels though a choice is green
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(d.pending(), 0);
    }
};

// The registrars run before main, so both classes are in the registry when main walks it. The name
// given here is the one `-class` is compared with.
TJ_TEST(TestDataEksport)
TJ_TEST(TestJoin)
#include "tst_dataeksport.moc"
