/*
 * Drives the quick menu through its own widgets against five fixed records and checks the
 * selections, report windows, files and message boxes that come out. Most tests take the same
 * path: the setup object comes first, leggInnPoster adds the rows, meny opens the window on a
 * chosen year, a Dialogs object scripts the message boxes, and a click starts the work. Report
 * windows are modal and hold up the click that opens them, so iDialog takes two functions: one
 * that opens the window, and one that inspects and closes it meanwhile. The language and the
 * current selection are globals, so they are set before and reset after each test.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Utvalg.h"
#include "common/frm_VelgAvsender.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Forms.h"
#include "reports/Hurtigmeny.h"
#include "reports/Statistikk.h"
#include "reports/frm_Hurtigmeny.h"
#include "reports/frm_Rapport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Day and month are padded, so a date always fills ten characters. The test of the typed minus
// counts on that when it expects eleven.
const QString kDato = QStringLiteral("dd.MM.yyyy");

// Read from the clock because the window opens on today's year and its steppers stop there; a
// fixed year would make the stepping cases go stale.
int iAar() { return QDate::currentDate().year(); }
QString idag() { return QDate::currentDate().toString(kDato); }

// Ringings and an encounter of 2025 (two on 1 June), a ringing of 2024, a group's ringing.
void leggInnPoster()
{
    // The name is needed as well as the code: the group's table shows "Fjellgruppa RG" in its
    // heading, and the third row below refers to 2001.
    test::leggInnLisenser({{QStringLiteral("2001"), QStringLiteral("Fjellgruppa RG")}});
    // Each row holds ring, EUMetalRi, date, time and group. The insertion order gives the IDs that
    // the expected lists name, so a new row belongs at the end. EUMetalRi decides the kind: 0
    // falls under the "<= 3" of the ringings, while 4 makes the fourth row the only encounter.
    const QList<std::tuple<QString, QString, QString, QString, QString>> rader{
        {"...1234501", "0", "2025-06-01", "08:15", ""},     {"...1234502", "0", "2025-06-01", "09:30", ""},
        {"...1234503", "0", "2025-07-04", "10:00", "2001"}, {"...7777777", "4", "2025-06-01", "11:00", ""},
        {"...1234400", "0", "2024-06-01", "12:00", ""},
    };
    // All rows share one species, the one the hour table prints as "Tjeld", and one licence. Only
    // the encounter gets condition 8; the others get 0.
    for (const auto &[ring, metall, dato, tid, gruppe] : rader)
        test::leggInnRingingData({{QStringLiteral("EUScheme"), QStringLiteral("ZAN")},
                                  {QStringLiteral("EUIdentnum"), ring},
                                  {QStringLiteral("EUMetalRi"), metall},
                                  {QStringLiteral("EUCondition"), metall == QLatin1String("4") ? "8" : "0"},
                                  {QStringLiteral("EUSpeciesP"), QStringLiteral("04500")},
                                  {QStringLiteral("EUAgeP"), QStringLiteral("1")},
                                  {QStringLiteral("EUDate"), dato},
                                  {QStringLiteral("EUTime"), tid},
                                  {QStringLiteral("NOLicense"), QStringLiteral("1001")},
                                  {QStringLiteral("NOGroup"), gruppe}});
}

// The quick menu as an opener shows it, on the year given.
std::unique_ptr<frm_Hurtigmeny> meny(int aar)
{
    // Only the text of the year button is changed, and Aar() follows it. The caption and the date
    // box stay as Apne() left them, on the current year and today, so a test that needs another
    // date must fill in Text1 itself.
    auto w = test::lastetVindu<frm_Hurtigmeny>();
    w->Apne();
    w->Command10->setText(QString::number(aar));
    return w;
}

// The button of a case's name, or the date box's double click ("Text1").
void trykk(frm_Hurtigmeny *w, const QString &navn)
{
    // The date box and the age table must be caught before the last branch: neither is a push
    // button, so findChild would give null and the click would go through it.
    if (navn == QLatin1String("Text1"))
        QTest::mouseDClick(w->Text1, Qt::LeftButton);
    else if (navn == QStringLiteral("AldersfordelingKontrollerForÅret"))  // no button calls it
        w->AldersfordelingKontrollerForÅret();
    else
        w->findChild<QPushButton *>(navn)->click();
}

// The lines of the ID-ordered rows of a selection.
QList<qint64> iderI(const Utvalg &u)
{
    // Runs the selection as a report would and collects the IDs in ascending order, so that a
    // plain list comparison is enough.
    QList<qint64> ider;
    // The tail begins with ")" because a selection leaves its parenthesis open, as in "where
    // (Year(EUDate) = ?". Without it the statement would not be complete.
    const Sporring q = u.sporring(QStringLiteral("ID"), QStringLiteral(") order by ID"));
    for (db::Recordset rs(cnRingdata, q.sql, q.verdier); !rs.eof(); rs.MoveNext())
        ider << rs.value(QStringLiteral("ID")).toLongLong();
    return ider;
}

}  // namespace

// A slot ending in _data supplies the rows for the slot of the same name, which fetches each
// column by its name. The two must be changed together.
class TestHurtigmeny : public QObject {
    Q_OBJECT

private slots:
    // The expected messages and headings are compared as Norwegian text, so the language must be
    // fixed before each test.
    void init() { Spraak = QStringLiteral("NOR"); }
    // Buttons such as "Grupper og lisenser" leave UtvalgSQL filled in. Clearing it here keeps one
    // test's selection out of the next.
    void cleanup() { NullstillUtvalg(); }

    // The selections of the year and the day, each kind, with the year and the date bound.
    void selectionsOfTheYearAndTheDay_data()
    {
        QTest::addColumn<bool>("merkinger");
        QTest::addColumn<bool>("gjenfunn");
        // An invalid date, QDate(), marks the rows that test the year's selection instead of the
        // day's.
        QTest::addColumn<QDate>("dag");
        QTest::addColumn<QList<qint64>>("ider");
        QTest::newRow("year, ringings") << true << false << QDate() << QList<qint64>{1, 2, 3};
        QTest::newRow("year, encounters") << false << true << QDate() << QList<qint64>{4};
        QTest::newRow("year, both") << true << true << QDate() << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("day, ringings") << true << false << QDate(2025, 6, 1) << QList<qint64>{1, 2};
        QTest::newRow("day, encounters") << false << true << QDate(2025, 6, 1) << QList<qint64>{4};
        QTest::newRow("day, both") << true << true << QDate(2025, 6, 1) << QList<qint64>{1, 2, 4};
        // There is a record on 1 June 2024, but the selection asks for the year 2025 as well as
        // the day. Both conditions must hold, so the list is empty.
        QTest::newRow("day outside the year") << true << true << QDate(2024, 6, 1) << QList<qint64>{};
    }
    void selectionsOfTheYearAndTheDay()
    {
        QFETCH(bool, merkinger);
        QFETCH(bool, gjenfunn);
        QFETCH(QDate, dag);
        QFETCH(QList<qint64>, ider);
        TJ_REQUIRE_BACKEND();
        // No window is involved here, so the program folder and its connections are set up
        // directly, and the connections must be open before the rows go in.
        test::ProgramFolder f;
        f.openConnections();
        leggInnPoster();
        const Postslag slag = PostslagAv(merkinger, gjenfunn);
        const Utvalg u = dag.isValid() ? DagensUtvalg(2025, dag, slag) : AaretsUtvalg(2025, slag);
        QCOMPARE(iderI(u), ider);
        // HarPoster must agree with the list: false for the day outside the year, true for every
        // other case.
        QCOMPARE(HarPoster(u), !ider.isEmpty());
        // The year must travel as a bound value beside the statement and not be written into its
        // text.
        QVERIFY(!u.sql.contains(QLatin1String("2025")));
        // The overview's selection covers the same rows.
        if (!dag.isValid())
            QCOMPARE(iderI(AaretsUtvalgSQL(2025, slag)), ider);
    }

    // The age table of the year's controls and recoveries counts those only; a year with
    // ringings alone has nothing to show.
    void ageTableOfTheYearsControls()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        leggInnPoster();
        // The records of 2025 are three ringings and one encounter, so the total tells whether the
        // ringings were kept out: 1 is right, 4 would mean that all were counted.
        const Tabellrapport r = LagAldersfordelingKontrollerForÅret(2025);
        QVERIFY(r.melding.isEmpty());
        QString totalt;
        for (const QString &l : r.linjer)
            if (l.startsWith(QLatin1String("Totalt")))
                totalt = l;
        // The columns are padded with spaces. Skipping the empty parts leaves the figures alone,
        // and the last of them is the one compared.
        QCOMPARE(totalt.split(QLatin1Char(' '), Qt::SkipEmptyParts).last(), QStringLiteral("1"));
        QCOMPARE(LagAldersfordelingKontrollerForÅret(2024).melding,
                 QStringLiteral("Ingen forekomster å vise for 2024."));
    }

    // The year steppers and the year button; the window caption and the date box follow the steps.
    void yearSteps_data()
    {
        QTest::addColumn<int>("aar");
        QTest::addColumn<QString>("dato");
        // The buttons are pressed from left to right, one character each; the test body translates
        // them. "-Y" is a step back followed by the year button.
        QTest::addColumn<QString>("knapper");
        QTest::addColumn<int>("aarEtter");
        QTest::addColumn<QString>("datoEtter");
        QTest::addColumn<int>("tittelAar");
        const int na = iAar();
        const QDate d = QDate::currentDate();
        QTest::newRow("+ on the current year") << na << idag() << "+" << na << idag() << na;
        // 1914 is the lowest year: a step back from it changes neither year, date nor caption.
        QTest::newRow("- on 1914") << 1914 << "15.03.1914"
                                   << "-" << 1914 << "15.03.1914" << 1914;
        // 28 February is used because it exists in every year, so the expected date is valid
        // whatever the current year is.
        QTest::newRow("- steps back") << na << QStringLiteral("28.02.%1").arg(na) << "-" << na - 1
                                      << QStringLiteral("28.02.%1").arg(na - 1) << na - 1;
        // Moving 30 December into the current year usually gives a date that lies ahead, and the
        // box then shows today. When the test runs on 30 or 31 December the date has been reached
        // and is kept.
        QTest::newRow("+ into the current year from 30 December")
            << na - 1 << QStringLiteral("30.12.%1").arg(na - 1) << "+" << na
            << (QDate(na, 12, 30) > d ? idag() : QStringLiteral("30.12.%1").arg(na)) << na;
        // The year button brings back only the year; the date box and the caption stay where the
        // step put them. The first six characters of today, "dd.MM.", are joined to the earlier
        // year as text.
        QTest::newRow("the year button after a step")
            << na << idag() << "-Y" << na << QStringLiteral("%1%2").arg(idag().left(6)).arg(na - 1) << na - 1;
        // Stepping by days moves the date box alone, even over New Year: the year stays 2025. The
        // caption still shows the current year because meny() changes only the button.
        QTest::newRow("the day back across New Year") << 2025 << "01.01.2025"
                                                      << "d" << 2025 << "31.12.2024" << iAar();
        QTest::newRow("the day forward past today") << 2025 << idag() << "D" << 2025 << idag() << iAar();
    }
    void yearSteps()
    {
        QFETCH(int, aar);
        QFETCH(QString, dato);
        QFETCH(QString, knapper);
        QFETCH(int, aarEtter);
        QFETCH(QString, datoEtter);
        QFETCH(int, tittelAar);
        // Declared before the window, so it is destroyed after it; the window never outlives its
        // setup.
        tj::test::Vindusoppsett o;
        auto w = meny(aar);
        w->Text1->setText(dato);
        // Any character other than +, -, Y and d falls through to Command13, the day forward. A
        // new letter needs a branch of its own.
        for (const QChar k : knapper) {
            QPushButton *b = k == QLatin1Char('+')   ? w->Command11
                             : k == QLatin1Char('-') ? w->Command4
                             : k == QLatin1Char('Y') ? w->Command10
                             : k == QLatin1Char('d') ? w->Command14
                                                     : w->Command13;
            b->click();
        }
        QCOMPARE(w->Aar(), aarEtter);
        QCOMPARE(w->Text1->text(), datoEtter);
        QCOMPARE(w->windowTitle(), QStringLiteral("Oversikter og utskrifter for %1").arg(tittelAar));
    }

    // "-" typed in the date box steps the year back and goes into the box, which then holds no
    // date: leaving it says so and puts today in it.
    void minusTypedInTheDateBox()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        auto w = meny(iAar());
        w->activateWindow();
        // Focus events only arrive in an active window. Where the desktop does not grant that, the
        // test is skipped, since the check on leaving the box could not run.
        if (!QTest::qWaitForWindowActive(w.get()))
            QSKIP("the window did not become active");
        w->Text1->setFocus();
        w->Text1->setCursorPosition(2);
        QTest::keyClick(w->Text1, Qt::Key_Minus);
        QCOMPARE(w->Aar(), iAar() - 1);
        // The step keeps the date at ten characters and the typed minus makes it eleven, which
        // shows that the key both stepped the year and reached the box.
        QCOMPARE(w->Text1->text().size(), 11);
        // The message must be announced before the focus moves, because the box is checked as it
        // is left. Command13 only receives the focus here; it is not clicked, so no day is added.
        d.expect(QStringLiteral("Ulovlig dato!"));
        w->Command13->setFocus(Qt::TabFocusReason);
        QCOMPARE(d.shown.size(), 1);
        QCOMPARE(d.shown[0].buttons, int(msg::vbExclamation));
        QCOMPARE(w->Text1->text(), idag());
    }

    // With neither kind ticked each kind-aware button gives its message; the used series and the
    // group's table do not look at the ticks.
    void kindsMessageWithoutKinds_data()
    {
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("melding");
        // There are two wordings: the buttons that show a table speak of searching, those that
        // write a file of writing out.
        const QString sok =
            QStringLiteral("Du må angi om du skal søke blant merkinger og/eller kontroller og gjenfunn.");
        const QString skriv =
            QStringLiteral("Du må angi om du skal skrive ut merkinger og/eller kontroller og gjenfunn.");
        for (const char *k : {"Command5", "Command6", "Command7", "Command8", "Command9", "Text1"})
            QTest::newRow(k) << k << sok;
        for (const char *k : {"Command1", "Command16"})
            QTest::newRow(k) << k << skriv;
    }
    void kindsMessageWithoutKinds()
    {
        QFETCH(QString, knapp);
        QFETCH(QString, melding);
        tj::test::Vindusoppsett o;
        // The year 2025 has records, so the message can only come from the missing ticks and not
        // from an empty year.
        leggInnPoster();
        auto w = meny(2025);
        w->Check1->setChecked(false);
        w->Check2->setChecked(false);
        {
            // Confined to this block so that the scripted message is done with before the used
            // series opens its report below.
            Dialogs d;
            d.expect(melding);
            trykk(w.get(), knapp);
            QCOMPARE(d.shown.size(), 1);
            QCOMPARE(d.shown[0].buttons, int(msg::vbInformation));
        }
        // With both ticks still off the used series opens its report. The click on the report's
        // Command1 closes it; without that the call would not return.
        iDialog([&] { w->Command12->click(); },
                [] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    QCOMPARE(r->Label1->text(), QStringLiteral("Anvendte ringer i 2025"));
                    r->Command1->click();
                });
    }

    // A year without records says so and opens no report window.
    void yearWithoutRecords_data()
    {
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("melding");
        for (const char *k : {"Command5", "Command6", "Command7", "Command8", "Command9", "Command12", "Command1"})
            QTest::newRow(k) << k << "Ingen forekomster å vise for 2001.";
        // Two cases word it differently: the tab file says "skrive ut" instead of "vise", and the
        // double click names the day instead of the year.
        QTest::newRow("Command16") << "Command16"
                                   << "Ingen forekomster å skrive ut for 2001.";
        QTest::newRow("AldersfordelingKontrollerForÅret") << "AldersfordelingKontrollerForÅret"
                                                          << "Ingen forekomster å vise for 2001.";
        QTest::newRow("Text1") << "Text1"
                               << "Ingen forekomster å vise for 01.06.2001.";
    }
    void yearWithoutRecords()
    {
        QFETCH(QString, knapp);
        QFETCH(QString, melding);
        tj::test::Vindusoppsett o;
        leggInnPoster();
        auto w = meny(2001);
        // meny(2001) leaves today in the date box, so the date is set by hand; the double click
        // takes its day from there.
        w->Text1->setText(QStringLiteral("01.06.2001"));
        Dialogs d;
        d.expect(melding);
        trykk(w.get(), knapp);
        QCOMPARE(d.shown.size(), 1);
    }

    // "&Grupper og lisenser" leaves the year's selection for the overview, also without records.
    void groupsAndLicencesSetTheSelection()
    {
        tj::test::Vindusoppsett o;
        leggInnPoster();
        auto w = meny(2001);
        w->Check2->setChecked(false);
        {
            Dialogs d;
            d.expect(QStringLiteral("Ingen forekomster å vise for 2001."));
            w->Command9->click();
        }
        // Without the encounters the condition on EUMetalRi is added. The parenthesis stays open
        // for whoever completes the statement, and the year is a bound value, checked on the next
        // line.
        QCOMPARE(UtvalgSQL.sql, QStringLiteral("where (Year(EUDate) = ?  and val(EUMetalRi) <= 3"));
        QCOMPARE(UtvalgSQL.verdier, QVariantList{2001});
        QVERIFY(UtvalgSQL.beskrivelse.isEmpty());
        // The same window goes on to a year with records and with both kinds ticked. The selection
        // must be replaced, not added to: the condition on EUMetalRi is gone at the end.
        w->Command10->setText(QStringLiteral("2025"));
        w->Check2->setChecked(true);
        iDialog([&] { w->Command9->click(); },
                [] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    // Both this heading and the first line end in a space with nothing after it,
                    // in keeping with the empty description checked above.
                    QCOMPARE(r->Label1->text(), QStringLiteral("Merkingsoversikt "));
                    QCOMPARE(r->Linjer().value(0), QStringLiteral("Utvalg: "));
                    r->Command1->click();
                });
        QCOMPARE(UtvalgSQL.sql, QStringLiteral("where (Year(EUDate) = ?"));
    }

    // Each report button opens the report window with its heading.
    void reportsOpenWithTheirHeading_data()
    {
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("overskrift");
        QTest::newRow("Command5") << "Command5"
                                  << "Månedsfordeling";
        QTest::newRow("Command6") << "Command6"
                                  << "Dagsfordeling";
        QTest::newRow("Command7") << "Command7"
                                  << "Årsfordeling";
        QTest::newRow("Command8") << "Command8"
                                  << "Aldersfordeling";
        QTest::newRow("AldersfordelingKontrollerForÅret") << "AldersfordelingKontrollerForÅret"
                                                          << "Aldersfordeling";
        QTest::newRow("Command12") << "Command12"
                                   << "Anvendte ringer i 2025";
        QTest::newRow("Command15") << "Command15"
                                   << "Oversikt for Fjellgruppa RG (2025 og tidligere)";
        QTest::newRow("Text1") << "Text1"
                               << "Timesfordeling  01.06.2025";
    }
    void reportsOpenWithTheirHeading()
    {
        QFETCH(QString, knapp);
        QFETCH(QString, overskrift);
        // The first list gives licences their names, the second the codes of the profile. 2001
        // gets its name from leggInnPoster, and as the only group in the profile it is taken for
        // Command15 without a question.
        tj::test::Vindusoppsett o({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")}},
                                  {QStringLiteral("1001"), QStringLiteral("2001")});
        leggInnPoster();
        auto w = meny(2025);
        w->Text1->setText(QStringLiteral("01.06.2025"));
        Dialogs d;
        // A failed QVERIFY in the lambda leaves only the lambda. The flag lets the test itself
        // fail if the report window was not the one that opened.
        bool vist = false;
        iDialog([&] { trykk(w.get(), knapp); },
                [&] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    vist = true;
                    QCOMPARE(r->Label1->text(), overskrift);
                    QVERIFY(!r->Linjer().isEmpty());
                    r->Command1->click();
                });
        QVERIFY(vist);
        QVERIFY(d.shown.isEmpty());
    }

    // The group's table needs a group among the profile's licences: single ringers only give
    // nothing; two groups ask which (a cancel gives nothing).
    void groupTableTakesTheProfilesGroup_data()
    {
        QTest::addColumn<QStringList>("koder");
        QTest::newRow("single ringers only") << QStringList{"1001"};
        QTest::newRow("two groups, the choice cancelled") << QStringList{"1001", "2001", "2002"};
    }
    void groupTableTakesTheProfilesGroup()
    {
        QFETCH(QStringList, koder);
        // 2001 is not named here because leggInnPoster adds it; together with 2002 it makes the
        // two groups of the second case.
        tj::test::Vindusoppsett o({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")},
                                   {QStringLiteral("2002"), QStringLiteral("Fuglestasjonen OS")}},
                                  koder);
        leggInnPoster();
        auto w = meny(2025);
        Dialogs d;
        bool spurt = false;
        // With single ringers only, no window opens and the click returns at once. With two groups
        // the picker blocks the click, so it has to be closed from iDialog.
        if (koder.size() == 1)
            w->Command15->click();
        else
            iDialog([&] { w->Command15->click(); },
                    [&] {
                        QWidget *m = QApplication::activeModalWidget();
                        spurt = m && m->objectName() == QLatin1String("frm_FinnRingmerker");
                        // Whatever modal window is found is closed, even a wrong one, so that the
                        // test fails on the flag instead of hanging.
                        if (m)
                            m->close();
                    });
        QCOMPARE(spurt, koder.size() > 1);
        QVERIFY(!ui::Forms::isLoaded<frm_Rapport>());
        QVERIFY(d.shown.isEmpty());
    }

    // The hour table counts the day's records of the ticks only.
    void hourTableOfTheDay()
    {
        tj::test::Vindusoppsett o;
        leggInnPoster();
        auto w = meny(2025);
        w->Text1->setText(QStringLiteral("01.06.2025"));
        // Leaves the two ringings of 1 June, at 08:15 and 09:30, and drops the encounter at 11:00.
        w->Check2->setChecked(false);
        QStringList linjer;
        iDialog([&] { QTest::mouseDClick(w->Text1, Qt::LeftButton); },
                [&] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    linjer = r->Linjer();
                    r->Command1->click();
                });
        // The expected lines come from the same table function, given the day and the ringings
        // directly. What is tested is that the date and the ticks reach it, not the figures
        // themselves.
        QCOMPARE(linjer, LagTimesfordeling(DagensUtvalg(2025, QDate(2025, 6, 1), Postslag::merkinger),
                                           QStringLiteral("01.06.2025"))
                             .linjer);
        // Two empty tables would also be equal; the species name shows that there was something to
        // count.
        QVERIFY(linjer.join(QLatin1Char('\n')).contains(QLatin1String("Tjeld")));
    }

    // A date the date box cannot hold is refused by the double click and left as it is.
    void hourTableRefusesAnIllegalDate()
    {
        tj::test::Vindusoppsett o;
        auto w = meny(2024);
        w->Text1->setText(QStringLiteral("29.02.2024"));
        // The step replaces only the year, so the box holds a date that does not exist. click()
        // does not move the focus, so the check made on leaving the box does not interfere.
        w->Command4->click();  // into 2023: 29.02.2023
        Dialogs d;
        // This text ends in a full stop and has the information icon; leaving the box gives
        // "Ulovlig dato!" with the exclamation icon instead.
        d.expect(QStringLiteral("Ulovlig dato."));
        QTest::mouseDClick(w->Text1, Qt::LeftButton);
        QCOMPARE(d.shown.size(), 1);
        QCOMPARE(d.shown[0].buttons, int(msg::vbInformation));
        QCOMPARE(w->Text1->text(), QStringLiteral("29.02.2023"));
    }

    // "&Merkingsdata (til fil)" writes the year's records to the file the user names.
    void ringingDataFile()
    {
        tj::test::Vindusoppsett o;
        leggInnPoster();
        auto w = meny(2025);
        const QString fil = QDir(o.folder.path()).filePath(QStringLiteral("aar2025.RES"));
        Dialogs d;
        // The first dialog asks for the file name and the second reports the result, so the script
        // must stand in that order.
        d.answer(msg::vbOK, fil);
        d.expect(QStringLiteral("Det ble skrevet 4 forekomster til fila ") + fil);
        w->Command1->click();
        QCOMPARE(d.shown.size(), 2);
        // Both kinds are ticked when the window opens, so all four records of 2025 are written,
        // one CR LF line each and no heading line.
        QCOMPARE(QString::fromLatin1(test::lesFil(fil)).count(QStringLiteral("\r\n")), 4);
    }

    // "Ta&b-Datafil" writes the tab text of the ticked kinds; a cancelled dialog writes nothing.
    void tabTextFile()
    {
        tj::test::Vindusoppsett o;
        leggInnPoster();
        auto w = meny(2025);
        // Without the ringings only the encounter of 2025 is left, hence one record in the notice
        // further down.
        w->Check1->setChecked(false);
        {
            Dialogs d;
            d.answer(msg::vbCancel, QString());
            w->Command16->click();
            // Only the file dialog was shown: after a cancel no closing notice follows.
            QCOMPARE(d.shown.size(), 1);
        }
        const QString fil = QDir(o.folder.path()).filePath(QStringLiteral("aar2025.TXT"));
        Dialogs d;
        d.answer(msg::vbOK, fil);
        d.answer(msg::vbOK);
        w->Command16->click();
        QCOMPARE(d.shown.size(), 2);
        QVERIFY(d.shown[1].text.startsWith(QLatin1String("Det ble skrevet 1 forekomster til fila")));
        // The heading and the one encounter.
        QCOMPARE(QString::fromLatin1(test::lesFil(fil)).count(QStringLiteral("\r\n")), 2);
    }

    // "TB&E-format" stays disabled as designed; its handler runs when called.
    void tbeButtonDisabledItsHandlerRuns()
    {
        tj::test::Vindusoppsett o;
        auto w = meny(2025);
        QVERIFY(!w->Command2->isEnabled());
        // With both ticks off the handler stops at its message, so it can be tested without
        // exporting anything.
        w->Check1->setChecked(false);
        w->Check2->setChecked(false);
        Dialogs d;
        d.expect(QStringLiteral("Du må angi om du skal eksportere merkinger og/eller kontroller og gjenfunn."));
        // Called directly because click() does nothing on a disabled button.
        w->Command2_Click();
        QCOMPARE(d.shown.size(), 1);
    }

    // "&Årsrapport" in January on the current year: stepped back on the year button only.
    void annualReportStepsTheYearBack()
    {
        tj::test::Vindusoppsett o;
        auto w = meny(iAar());
        // Fixes the day to 10 January, so that the question about the year comes up whenever the
        // test is run.
        w->settIdag(QDate(iAar(), 1, 10));
        w->settTilkoblingstest([] { return false; });
        Dialogs d;
        // Yes to the first question steps the year back; the second dialog is answered No, and
        // none follows it.
        d.expect(QStringLiteral("Du må sannsynligvis endre året til %1?").arg(iAar() - 1), msg::vbYes);
        d.answer(msg::vbNo);
        w->Command17->click();
        QCOMPARE(d.shown.size(), 2);
        QCOMPARE(w->Aar(), iAar() - 1);
        // The caption keeps the current year, unlike after the "-" button, which moves both.
        QCOMPARE(w->windowTitle(), QStringLiteral("Oversikter og utskrifter for %1").arg(iAar()));
    }

    // The whole road offline: the sender chosen in its picker, the file made, the closing notice.
    void annualReportOffline()
    {
        tj::test::Vindusoppsett o({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")}}, {QStringLiteral("1001")});
        leggInnPoster();
        auto w = meny(2025);
        w->settTilkoblingstest([] { return false; });
        Dialogs d;
        // Yes to the first question, then OK to the closing notice; the sender picker opens as a
        // window of its own and is handled by iDialog.
        d.answer(msg::vbYes).answer(msg::vbOK);
        iDialog([&] { w->Command17->click(); },
                [] {
                    auto *v = modal<frm_VelgAvsender>();
                    QVERIFY(v);
                    // The profile holds one licence, so the first row is Ola Nordmann, 1001, whose
                    // code ends the file name looked for below.
                    v->List1->setCurrentRow(0);
                    v->Command2->click();
                });
        const QStringList filer =
            QDir(o.folder.path()).entryList({QStringLiteral("Annual_Report_*_1001.TXT")}, QDir::Files);
        QCOMPARE(filer.size(), 1);
        QCOMPARE(d.shown.size(), 2);
        QVERIFY(d.shown[1].text.startsWith(QStringLiteral("Årsrapporten er laget og heter ") +
                                           QDir(o.folder.path()).filePath(filer[0])));
        // \xC5 is "Å" as a single Windows-1252 byte; a file in UTF-8 would begin with two bytes
        // for it and fail here.
        QVERIFY(test::lesFil(QDir(o.folder.path()).filePath(filer[0]))
                    .startsWith("\xC5rsrapport for Ola Nordmann (1001). Mottatt "));
    }

    // "Island totals" counts the boxes and asks before the reports.
    void islandTotals()
    {
        tj::test::Vindusoppsett o;
        auto w = meny(2025);
        Dialogs d;
        // No rows are put in, so every count is 0. The text is compared exactly, including the
        // missing space after "Kvalholm:".
        d.expect(QString::fromUtf8("Ringing numbers:\nKvalholm:0\nTornøy: 0\nBrattholm: 0\nLeiskjær: 0"));
        d.expect(QString::fromUtf8(
                     "Do you want to see the species distribution (Kvalholm, Tornøy, Brattholm and Leiskjær)?"),
                 msg::vbNo);
        w->Command18->click();
        QCOMPARE(d.shown.size(), 2);
    }

    // Besides the closing, this pins down how the menu opens: current year, today's date and both
    // kinds ticked. Other tests rely on those ticks without setting them.
    void exitUnloads()
    {
        tj::test::Vindusoppsett o;
        iDialog([] { VisHurtigmeny(); },
                [] {
                    auto *w = modal<frm_Hurtigmeny>();
                    QVERIFY(w);
                    QCOMPARE(w->windowTitle(), QStringLiteral("Oversikter og utskrifter for %1").arg(iAar()));
                    QCOMPARE(w->Text1->text(), idag());
                    QCOMPARE(w->Aar(), iAar());
                    QVERIFY(w->Check1->isChecked() && w->Check2->isChecked());
                    w->Command3->click();
                });
        QVERIFY(!modal<frm_Hurtigmeny>());
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated code has to be included
// after it.
TJ_TEST(TestHurtigmeny)
#include "tst_hurtigmeny.moc"
