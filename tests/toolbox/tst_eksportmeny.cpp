/*
 * Tests the export menu that opens on a selection of rows, and the rules for the file names it
 * forms. A selection is SQL with an open bracket, and the menu gets the closing tail with the sort
 * order as a separate argument. Each test sets up the data, opens the menu, queues the answers to
 * the coming dialogs and then clicks one button, inside which the whole job runs. Windows that are
 * not message dialogs, such as the sender choice, the GIS choice and the report, are worked by a
 * second function given to iDialog. The results are files compared with fixtures, the dialogs
 * shown and the counts left on the buttons.
 */
#include "../exchange/Gisdata.h"
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Utvalg.h"
#include "common/frm_VelgAvsender.h"
#include "exchange/GisDbase.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "reports/Statistikk.h"
#include "reports/frm_Rapport.h"
#include "toolbox/Eksportmeny.h"
#include "toolbox/frm_GISEksport.h"
#include "toolbox/frm_Merkedata_Eksport.h"

#include <QDate>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::Eksportoppsett;
using tj::test::fixture;
using tj::test::Gisoppsett;
using tj::test::iDialog;
using tj::test::lesFil;
using tj::test::modal;

namespace {

// `sql` must end inside its open bracket, as the menu's order string begins with ")". `verdier`
// fills the question marks in turn.
Utvalgsref utvalg(const QString &sql, const QVariantList &verdier = {})
{
    auto u = std::make_shared<Utvalg>();
    u->sql = sql;
    u->verdier = verdier;
    return u;
}

// Every row. With the tail ") order by ID" it reads "Select * from ringingdata where (1 = 1) order
// by ID".
Utvalgsref alle() { return utvalg(QStringLiteral("Select * from ringingdata where (1 = 1")); }

void klikk(QPushButton *k) { QTest::mouseClick(k, Qt::LeftButton); }

// The sender choice is cancelled: the save dialog then has no proposal.
void utenAvsender(const std::function<void()> &apne)
{
    iDialog(apne, [] {
        // A failed QVERIFY returns from this inner function only; the test is marked as failed,
        // but the code after the dialog still runs.
        auto *a = modal<frm_VelgAvsender>();
        QVERIFY(a);
        klikk(a->Command1);
    });
}

// The GIS choice answered with an option (or none) and a button.
void gisValg(frm_Merkedata_Eksport &m, int valg, bool ok = true)
{
    // The export runs inside this click once the choice is confirmed, so the dialogs it brings
    // must be queued before gisValg() is called.
    iDialog([&] { klikk(m.Command10); },
            [&] {
                auto *g = modal<frm_GISEksport>();
                QVERIFY(g);
                // A negative `valg` presses no option and leaves the choice as the window holds
                // it.
                if (valg >= 0)
                    klikk(g->Command1[valg]);
                klikk(ok ? g->Command3 : g->Command2);
            });
}

// Gives an empty text when the files agree, otherwise what differs, ready for QVERIFY2.
QString feilIFil(const QString &path, const QString &ventet) { return tj::test::compareLines(path, fixture(ventet)); }

}  // namespace

// The file names the menu forms.
class TestEksportmenyRegler : public QObject {
    Q_OBJECT
private slots:
    // ".TBE" is added unless the name already ends so, in either case of letters. Another
    // extension is kept and not replaced: "x.txt" becomes "x.txt.TBE".
    void tbeName_data()
    {
        QTest::addColumn<QString>("valgt");
        QTest::addColumn<QString>("ventet");
        QTest::newRow("no extension") << "/data/x"
                                      << "/data/x.TBE";
        QTest::newRow("small letters") << "/data/x.tbe"
                                       << "/data/x.tbe";
        QTest::newRow("capitals") << "/data/x.TBE"
                                  << "/data/x.TBE";
        QTest::newRow("txt") << "/data/x.txt"
                             << "/data/x.txt.TBE";
    }
    void tbeName()
    {
        QFETCH(QString, valgt);
        QFETCH(QString, ventet);
        QCOMPARE(TBEFilnavn(valgt), ventet);
    }

    // The limit is eight characters, counted in the file's own name without folder and extension:
    // "ABCDEFGH" passes and "ABCDEFGHI" does not.
    void gisName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("forLangt");
        QTest::newRow("eight") << "/data/ABCDEFGH.DBF" << false;
        QTest::newRow("nine") << "/data/ABCDEFGHI.DBF" << true;
        QTest::newRow("nine, no extension") << "/data/ABCDEFGHI" << true;
        // A point in a folder's name must not be taken for the start of the extension, nor a
        // folder's 12 letters be counted.
        QTest::newRow("point in a folder") << "/data/gis.eksport/RINGER.DBF" << false;
        QTest::newRow("long folder") << "/data/ABCDEFGHIJKL/R.DBF" << false;
        // The backslash has to count as a separator here: otherwise "C:\GIS\RINGER" would be a
        // name of 13 characters and refused.
        QTest::newRow("backslashes") << "C:\\GIS\\RINGER.DBF" << false;
        // With only the last extension cut off, "AB.CD" is 5 characters and passes.
        QTest::newRow("two points") << "/data/AB.CD.DBF" << false;
    }
    void gisName()
    {
        QFETCH(QString, path);
        QFETCH(bool, forLangt);
        QCOMPARE(GisNavnForLangt(path), forLangt);
    }
};

// The menu on a selection: every file button writes its file, and the menu takes no input
// while a job runs.
class TestEksportmeny : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    void cleanup() { ui::Forms::unloadAll(); }

    void tabFile()
    {
        Eksportoppsett o;
        frm_Merkedata_Eksport m(alle(), {}, {}, QStringLiteral(") order by ID"));
        QVERIFY(m.Last());
        m.show();
        const QString path = iProgrammappa(QStringLiteral("tab.TXT"));
        Dialogs d;
        d.answer(msg::vbOK, path);
        d.expect(QStringLiteral("Det ble skrevet 14 forekomster til fila ") + path + QLatin1Char('.'));
        klikk(m.Command14);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(lesFil(path), lesFil(fixture(QStringLiteral("exports/tekstfil.expected.txt"))));
        // A cancelled dialog after it writes nothing, though the dialog keeps the name.
        QFile::remove(path);
        // The file from the first click is removed above, so the check below tells of this click
        // alone.
        d.answer(msg::vbCancel);
        klikk(m.Command14);
        QCOMPARE(d.shown.last().defaultText, path);
        QVERIFY(!QFile::exists(path));
    }

    void linkedTBE()
    {
        Eksportoppsett o;
        // Fulfils what the question asks for: ringings only, sorted by ring. The limit is bound as
        // the text "4", while the ID in euringFile() is bound as a number.
        frm_Merkedata_Eksport m(utvalg(QStringLiteral("Select * from ringingdata where (EUMetalRi < ?"), {"4"}), {}, {},
                                QStringLiteral(") order by EUScheme, EUIdentnum, EUDate, ID"));
        QVERIFY(m.Last());
        m.show();
        // Given without an extension; the file is read back below with ".TBE" added.
        const QString valgt = iProgrammappa(QStringLiteral("koblet"));
        Dialogs d;
        d.expect(QStringLiteral("For å kjøre denne rutinene må utvalget enten bestå av merkedata eller "
                                "kontroll-/gjenfunnsdata. Utvalget må også være sortert etter ringnummer. Vil du "
                                "fortsette?"),
                 msg::vbYes);
        d.answer(msg::vbOK, valgt);
        d.expect(QStringLiteral("Koblingen er ferdig."));
        utenAvsender([&] { klikk(m.Command11); });
        QCOMPARE(d.pending(), 0);
        // The first dialog was the question, so index 1 is the save dialog. It has no proposed
        // name because the sender choice was cancelled; that choice is a window of its own and is
        // not counted in `shown`.
        QCOMPARE(d.shown.at(1).defaultText, QString());
        const QString feil =
            feilIFil(valgt + QStringLiteral(".TBE"), QStringLiteral("exports/koblet-merkinger.expected.tbe"));
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
        QCOMPARE(m.Command11->text(), QStringLiteral("5"));  // the count stays
    }

    // The EURING 2000 file covers the scheme's encounters whatever the selection holds.
    void euringFile()
    {
        Eksportoppsett o;
        // Only the row with ID 1 is selected, yet the file must equal the full fixture.
        frm_Merkedata_Eksport m(utvalg(QStringLiteral("Select * from ringingdata where (ID = ?"), {1}), {}, {},
                                QStringLiteral(") order by ID"));
        QVERIFY(m.Last());
        m.show();
        const QString path = iProgrammappa(QStringLiteral("euring.TXT"));
        Dialogs d;
        // Three dialogs: the file name, a question answered No, and the closing message.
        d.answer(msg::vbOK, path).answer(msg::vbNo).answer(msg::vbOK);
        klikk(m.Command13);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(lesFil(path), lesFil(fixture(QStringLiteral("exports/euring-generalisert.expected.txt"))));
    }

    void escAsksTheLinkedQuestion()
    {
        Eksportoppsett o;
        frm_Merkedata_Eksport m(alle(), {}, {}, QStringLiteral(") order by ID"));
        QVERIFY(m.Last());
        m.show();
        Dialogs d;
        // The same question as Command11 asks, so Escape works as that button and does not close
        // the menu.
        d.expect(QStringLiteral("For å kjøre denne rutinene må utvalget enten bestå av merkedata eller "
                                "kontroll-/gjenfunnsdata. Utvalget må også være sortert etter ringnummer. Vil du "
                                "fortsette?"),
                 msg::vbNo);
        QTest::keyClick(&m, Qt::Key_Escape);
        QCOMPARE(d.pending(), 0);
        QVERIFY(m.isVisible());
    }

    // The TBE file of the rows; a click on another button while the writer tells its count does
    // nothing; the closing line follows the whole file.
    void tbeFileTakesNoInputMeanwhile()
    {
        tj::test::Vindusoppsett v;
        for (const QVariantMap &r : tj::test::lesEksportrader(fixture(QStringLiteral("tbe/sample.tsv"))))
            tj::test::leggInnRingingData(r);
        frm_Merkedata_Eksport m(alle(), {}, {}, QStringLiteral(") order by ID"));
        QVERIFY(m.Last());
        m.show();
        const QString path = iProgrammappa(QStringLiteral("x.txt"));
        QStringList vist;
        // A responder of its own in place of Dialogs, because this test has to click in the menu
        // while a dialog is being answered.
        msg::setResponder([&](const msg::DialogRequest &r) -> msg::DialogAnswer {
            vist << r.text;
            if (r.kind == msg::DialogKind::SaveFile)
                return {msg::vbOK, path};
            if (r.text.startsWith(QLatin1String("Det ble skrevet"))) {
                // Tries both ways in: a mouse event and a direct click(). Either button would
                // bring a save dialog if it took the click, and that would show as an extra entry
                // in `vist`.
                klikk(m.Command14);
                m.Command13->click();
                return {msg::vbOK, {}};
            }
            if (r.text.startsWith(QLatin1String("Skal merkingene")))
                return {msg::vbNo, {}};
            return {msg::vbOK, {}};
        });
        utenAvsender([&] { klikk(m.Command2); });
        // The responder holds references to locals of this test, so it must be taken away before
        // they go out of scope.
        msg::setResponder({});
        const QString tbe = path + QStringLiteral(".TBE");
        // Exactly four dialogs. The first text is empty because the save dialog has none, and
        // "x.txt" has become "x.txt.TBE" in the messages.
        QCOMPARE(vist,
                 (QStringList{QString(), QStringLiteral("Det ble skrevet 3 forekomster til fila ") + tbe + ".",
                              QStringLiteral("Skal merkingene sendes videre til sentralen og anses som rapportert?"),
                              QStringLiteral("De utvalgte postene ble skrevet til fila ") + tbe + "."}));
        QCOMPARE(lesFil(tbe), lesFil(fixture(QStringLiteral("tbe/sample.expected.tbe"))));
        // The frame with the buttons is open for input again after the job.
        QVERIFY(m.Frame1->isEnabled());
    }

    void tbeFailureIsNoSuccess()
    {
        Eksportoppsett o;
        frm_Merkedata_Eksport m(alle(), {}, {}, QStringLiteral(") order by ID"));
        QVERIFY(m.Last());
        m.show();
        Dialogs d;
        // Nobody can make a folder under /proc, not even the super-user, so the writing fails
        // whoever runs the test.
        d.answer(msg::vbOK, QStringLiteral("/proc/ingen/x.TBE"));
        d.answer(msg::vbOK);
        utenAvsender([&] { klikk(m.Command2); });
        QCOMPARE(d.pending(), 0);
        // The save dialog and the failure, nothing more: no count, no question about sending and
        // no closing line. The failure names the routine it came from.
        QCOMPARE(d.shown.size(), 2);
        QVERIFY2(d.shown.last().text.contains(QStringLiteral("SkrivTBEFil")), qPrintable(d.shown.last().text));
        QVERIFY(!d.shown.last().text.contains(QStringLiteral("De utvalgte")));
    }

    // The report buttons fill the report window; the ring list file follows ring order.
    void reportsAndRingLists()
    {
        Eksportoppsett o;
        // Opened in species order, so that the change to ring order by the list button further
        // down can be seen.
        frm_Merkedata_Eksport m(alle(), {}, {}, QLatin1String(ArtsRekkefolge));
        QVERIFY(m.Last());
        m.show();
        QString overskrift;
        iDialog([&] { klikk(m.Command12); },
                [&] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    // Copied out while the report window is open and checked after it has closed.
                    overskrift = r->Label1->text();
                    QVERIFY(r->List1->count() > 1);
                    r->close();
                });
        QCOMPARE(overskrift, QStringLiteral("Anvendte ringer."));
        QCOMPARE(m.Rekkefolge(), QLatin1String(ArtsRekkefolge));  // its own read
        const QString path = iProgrammappa(QStringLiteral("liste.RES"));
        Dialogs d;
        d.answer(msg::vbOK, path);
        d.expect(QStringLiteral("Det ble skrevet 14 forekomster til fila ") + path);
        klikk(m.Command3);
        QCOMPARE(d.pending(), 0);
        // The list button changes the order the menu holds, where the report above left it alone.
        QCOMPARE(m.Rekkefolge(), QLatin1String(RingRekkefolge));
        QVERIFY(lesFil(path).startsWith("DER "));  // by ring: the German scheme first
        // No to the printer question prints nothing.
        d.expect(QStringLiteral("Vil du starte utskriften til skriver?"), msg::vbNo);
        klikk(m.Command9);
        QCOMPARE(d.pending(), 0);
    }

    // After "&Art og dag" the selection is read by date.
    void tbeAfterTheDayReportComesByDate()
    {
        Eksportoppsett o;
        frm_Merkedata_Eksport m(alle(), {}, {}, QLatin1String(ArtsRekkefolge));
        QVERIFY(m.Last());
        m.show();
        // Only the sort order this report leaves behind matters here, so the window is closed at
        // once.
        iDialog([&] { klikk(m.Command6); },
                [&] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    r->close();
                });
        const QString path = iProgrammappa(QStringLiteral("dato.TBE"));
        Dialogs d;
        // The file name, the count, No to sending, and the closing line.
        d.answer(msg::vbOK, path).answer(msg::vbOK).answer(msg::vbNo).answer(msg::vbOK);
        utenAvsender([&] { klikk(m.Command2); });
        QList<QDate> datoer;
        // The date is the 21st field of a TBE line, index 20 counted from 0. The empty piece after
        // the last line end is skipped, since it has no such field.
        for (const QByteArray &l : lesFil(path).split('\n'))
            if (!l.isEmpty())
                datoer << QDate::fromString(QString::fromLatin1(l.split(';').at(20)), QStringLiteral("dd.MM.yyyy"));
        // Checked first, because an empty list also counts as sorted. Equal dates are allowed.
        QCOMPARE(datoer.size(), 14);
        QVERIFY(std::is_sorted(datoer.cbegin(), datoer.cend()));
    }

    void gisFiles_data()
    {
        QTest::addColumn<int>("valg");
        QTest::addColumn<QString>("ventet");
        QTest::addColumn<QString>("slutt");
        // `valg` is the index of the button in the GIS choice. The setup's 3 ringings and 6
        // encounters make 4 linked pairs, and `slutt` is the part of the closing message that
        // tells the count.
        QTest::newRow("ringings") << 0 << "exports/gis-merkinger.expected.txt"
                                  << "3 merkinger";
        QTest::newRow("pairs") << 1 << "exports/gis-par.expected.txt"
                               << "4 kontroller/gjenfunn";
        QTest::newRow("encounters") << 2 << "exports/gis-gjenfunn.expected.txt"
                                    << "6 kontroller/gjenfunn";
    }
    void gisFiles()
    {
        QFETCH(int, valg);
        QFETCH(QString, ventet);
        QFETCH(QString, slutt);
        Gisoppsett o;
        frm_Merkedata_Eksport m(alle(), std::make_shared<Utvalg>(o.merkinger), std::make_shared<Utvalg>(o.gjenfunn),
                                QLatin1String(ArtsRekkefolge));
        QVERIFY(m.Last());
        m.show();
        const QString path = iProgrammappa(QStringLiteral("GIS.DBF"));
        Dialogs d;
        d.answer(msg::vbOK, path);
        d.expect(QStringLiteral("Det ble overført ") + slutt + QStringLiteral(" til fila ") + path + QLatin1Char('.'));
        gisValg(m, valg);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.first().defaultText, QString());
        // The pairs are compared through a text dump of the DBF file. The other two files must
        // match their fixtures byte for byte, though they too are saved under a .DBF name.
        if (valg == 1)
            QCOMPARE(tj::test::dbfdump(path), QString::fromLatin1(lesFil(fixture(ventet))));
        else
            QCOMPARE(lesFil(path), lesFil(fixture(ventet)));
        // The button shows the count alone, the first word of `slutt`: "3 merkinger" gives "3".
        QCOMPARE(m.Command10->text(), slutt.section(QLatin1Char(' '), 0, 0));
        QVERIFY(!m.GisValg());  // unloaded after the job
    }

    void gisChoiceRefuses()
    {
        Gisoppsett o;
        // The encounter part is the empty set, so of the three choices only the ringings have
        // something to export.
        frm_Merkedata_Eksport m(alle(), std::make_shared<Utvalg>(o.merkinger), TomtUtvalg(),
                                QLatin1String(ArtsRekkefolge));
        QVERIFY(m.Last());
        m.show();
        Dialogs d;
        gisValg(m, 1, false);  // cancelled: nothing
        QVERIFY(d.shown.isEmpty());
        QVERIFY(!m.GisValg());
        d.expect(QStringLiteral("Du må velge et datasett"));
        d.expect(QStringLiteral("Du må velge ut to datasett, henholdsvis med hensyn på merke- og "
                                "kontroll-/gjenfunnsdata"));
        // First confirmed without a choice, then with the linked pairs, which need both parts.
        // Each gives its own message and leaves the window open, so it has to be cancelled at the
        // end.
        iDialog([&] { klikk(m.Command10); },
                [&] {
                    auto *g = modal<frm_GISEksport>();
                    QVERIFY(g);
                    klikk(g->Command3);
                    QVERIFY(g->isVisible());
                    klikk(g->Command1[1]);
                    klikk(g->Command3);
                    QVERIFY(g->isVisible());
                    klikk(g->Command2);
                });
        QCOMPARE(d.pending(), 0);
        // The close box answers as "&Avbryt".
        iDialog([&] { klikk(m.Command10); },
                [&] {
                    auto *g = modal<frm_GISEksport>();
                    QVERIFY(g);
                    // A valid choice is made before closing, so an export would start if the close
                    // box counted as a confirmation.
                    klikk(g->Command1[0]);
                    g->close();
                });
        // Still the two messages from above: closing the window asked for no file name.
        QCOMPARE(d.shown.size(), 2);
        // The encounter part is empty: nothing to export, and the choice stays.
        d.expect(QStringLiteral("Ingen data å eksportere. Les brukermanulen for mer detaljert informasjon om hvordan "
                                "du søker ut data."));
        gisValg(m, 2);
        // After a refused export the menu keeps the choice window, whereas a finished job or a
        // cancel unloads it.
        QVERIFY(m.GisValg());
        QCOMPARE(m.GisValg()->Valgt(), std::optional<int>(2));
    }

    void gisMissingTemplateKeepsTheChoice()
    {
        Gisoppsett o;
        // The setup puts the template in place; if it could not be removed, the test would prove
        // nothing.
        QVERIFY(QFile::remove(GisMal()));
        frm_Merkedata_Eksport m(alle(), std::make_shared<Utvalg>(o.merkinger), std::make_shared<Utvalg>(o.gjenfunn),
                                QLatin1String(ArtsRekkefolge));
        QVERIFY(m.Last());
        m.show();
        const QString path = iProgrammappa(QStringLiteral("PAR.DBF"));
        Dialogs d;
        // The file name is asked for before the missing template is found, so the test also checks
        // that no file is left under that name.
        d.answer(msg::vbOK, path);
        d.expect(QStringLiteral("Du mangler en fil (Template.dbf) for å kunne utføre denne eksporten."));
        gisValg(m, 1);
        QVERIFY(!QFile::exists(path));
        // Opened again without a new choice: the pairs are still chosen and shown in the colour of
        // a chosen button.
        iDialog([&] { klikk(m.Command10); },
                [&] {
                    auto *g = modal<frm_GISEksport>();
                    QVERIFY(g);
                    QCOMPARE(g->Valgt(), std::optional<int>(1));
                    QCOMPARE(g->Command1[1]->palette().color(QPalette::Button), ui::stateColour(ui::State::Open));
                    klikk(g->Command2);
                });
        QCOMPARE(d.pending(), 0);
    }

    void gisNameOfNineIsAskedAgain()
    {
        Gisoppsett o;
        frm_Merkedata_Eksport m(alle(), std::make_shared<Utvalg>(o.merkinger), std::make_shared<Utvalg>(o.gjenfunn),
                                QLatin1String(ArtsRekkefolge));
        QVERIFY(m.Last());
        m.show();
        // Nine characters and eight. The short one has no extension and is read back just so,
        // which shows that none is added.
        const QString lang = iProgrammappa(QStringLiteral("ABCDEFGHI.TXT")),
                      kort = iProgrammappa(QStringLiteral("ABCDEFGH"));
        Dialogs d;
        // The refusal leads back to the save dialog, so the second name is answered within the
        // same click. The last answer is for the closing message.
        d.answer(msg::vbOK, lang);
        d.expect(QStringLiteral("Filnavnet kan ikke være lenger enn 8 tegn."));
        d.answer(msg::vbOK, kort);
        d.answer(msg::vbOK);
        gisValg(m, 0);
        QCOMPARE(d.pending(), 0);
        QVERIFY(!QFile::exists(lang));
        QCOMPARE(lesFil(kort), lesFil(fixture(QStringLiteral("exports/gis-merkinger.expected.txt"))));
    }
};

// The first class needs no database and has no init(). `-class` compares whole names, so
// "TestEksportmeny" does not also run TestEksportmenyRegler.
TJ_TEST(TestEksportmenyRegler)
TJ_TEST(TestEksportmeny)
#include "tst_eksportmeny.moc"
