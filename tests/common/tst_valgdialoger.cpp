/*
 * Drives the picker windows with clicks and keys and checks the answer each gives its caller. In
 * iDialog() the first function opens a modal window and waits in it, while the second works on the
 * open window; the answer is ready once iDialog() returns. Oppsett fills the tables and the
 * profile and has to exist before a picker loads its list. Dialogs records the message boxes, and
 * an expected one is announced before the click that brings it. Avbrutt is a shared variable set
 * to 99 so that a picker writing to it is noticed.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Ringinnehavere.h"
#include "common/frm_FinnInstitusjon.h"
#include "common/frm_FinnRingmerker.h"
#include "common/frm_Institusjon.h"
#include "common/frm_VelgAvsender.h"
#include "common/frm_VelgRingInnehaver.h"
#include "common/frm_Velg_Ringmerker.h"
#include "common/ui/Listekontroller.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;

namespace {

// The lists show a licence as the name followed by its code in brackets, and the tests find lines
// by this whole text.
const QString Ola = QStringLiteral("Ola Nordmann [1001]");
const QString Oyvind = QStringLiteral("Øyvind Ås [2002]");

// Licences and schemes of the test, and a profile with three licence codes among empty rows.
struct Oppsett : tj::test::Vindusoppsett {
    // Of the five profile entries one is empty and one null, and 9999 has no licence in the table.
    // The pickers that read the profile therefore show three lines, one of them without a name.
    Oppsett()
            : Vindusoppsett({{"1001", "Ola Nordmann"},
                             {"1002", "Berit Ås"},
                             {"1500", "kjell lund"},
                             {"2001", "Anne Berg"},
                             {"2002", "Øyvind Ås"},
                             {"3001", "O'Neill"},
                             {"10RG", "Lista ringmerkergruppe"}},
                            {QStringLiteral("1001"), QStringLiteral(""), QString(), QStringLiteral("9999"),
                             QStringLiteral("2002")})
    {
        // The lists are compared whole, so schemes already in the table would make the tests fail.
        cnBasisdata.Execute(QStringLiteral("Delete from scheme"));
        // Norway has two schemes, which shows that the country list holds each country once.
        const QList<std::tuple<const char *, const char *, const char *>> ordninger{
            {"NOS", "Stavanger", "Norway"},     {"NOO", "Oslo", "Norway"},           {"SFH", "Helsinki", "Finland"},
            {"SVS", "Stockholm", "Sweden"},     {"DEW", "Wilhelmshaven", "Germany"}, {"IAB", "Bologna", "Italy"},
            {"CIA", "Abidjan", "Côte d'Ivoire"}};
        for (const auto &[id, navn, land] : ordninger)
            cnBasisdata.Execute(QStringLiteral("Insert into scheme (SchemeID, schemena, schemeco) values (?, ?, ?)"),
                                {QString::fromUtf8(id), QString::fromUtf8(navn), QString::fromUtf8(land)});
    }
};

// Gives null both when no line has the text and when several do, so a line listed twice fails the
// test as a missing one does.
QListWidgetItem *linje(QListWidget *l, const QString &tekst)
{
    const auto treff = l->findItems(tekst, Qt::MatchExactly);
    return treff.size() == 1 ? treff.first() : nullptr;
}

// A mouse click (or double-click) on the list line with that text.
void klikk(QListWidget *l, const QString &tekst, bool dobbelt = false)
{
    // A failing check returns from klikk() alone; the test is marked as failed, but the caller
    // goes on to its next line.
    QListWidgetItem *i = linje(l, tekst);
    QVERIFY2(i, qPrintable(tekst + QStringLiteral(" in ") + Oppforinger(l).join(QLatin1Char('|'))));
    QVERIFY(QTest::qWaitForWindowExposed(l->window()));
    // Scrolled before the place is measured, since the rectangle is relative to the visible part
    // and a click on a line outside it would miss.
    l->scrollToItem(i);
    const QRect r = l->visualItemRect(i);
    QVERIFY(r.isValid());
    const QPoint p = r.center();
    // QTest's double-click is the second press alone: the first click comes before it.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    if (dobbelt) {
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, p);
    }
}

// A picker's answer as text; "<ingen>" when it gave none.
QString svaret(const std::optional<QString> &svar) { return svar.value_or(QStringLiteral("<ingen>")); }

// Types as a user would, so that the window's search runs on the changes. For the empty text
// clear() is not enough: a field that is already empty does not change and starts no search, so a
// letter is typed and removed again.
void skriv(QLineEdit *t, const QString &tekst)
{
    t->clear();
    if (tekst.isEmpty()) {  // typed and rubbed out again
        QTest::keyClicks(t, QStringLiteral("x"));
        QTest::keyClick(t, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(t, tekst);
    }
    QCOMPARE(t->text(), tekst);
}

}  // namespace

class TestValgdialoger : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before every test function and every data row, so the requirement is
    // stated once for the whole class.
    void init() { TJ_REQUIRE_BACKEND(); }

    void licenceSearch_data()
    {
        // True types into the code field Text2, false into the name field Text1.
        QTest::addColumn<bool>("paKode");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("ventet");
        // By name in capitals, whatever the case of the stored names.
        QTest::newRow("all") << false << QString()
                             << QStringList({"Anne Berg [2001]", "Berit Ås [1002]", "kjell lund [1500]",
                                             "Lista ringmerkergruppe [10RG]", "O'Neill [3001]", Ola, Oyvind});
        // Øyvind is not found by "o": ø is a letter of its own and not an o with a mark.
        QTest::newRow("begins with") << false << QStringLiteral("o") << QStringList({"O'Neill [3001]", Ola});
        // "kjell lund" holds the text, but the search by name matches from the beginning only.
        QTest::newRow("not inside") << false << QStringLiteral("lund") << QStringList();
        QTest::newRow("lower-case name") << false << QStringLiteral("KJ") << QStringList({"kjell lund [1500]"});
        QTest::newRow("Norwegian letter") << false << QStringLiteral("øy") << QStringList({Oyvind});
        // The apostrophe must reach the database as data; put raw into a quoted SQL text it would
        // end that text.
        QTest::newRow("apostrophe") << false << QStringLiteral("o'n") << QStringList({"O'Neill [3001]"});
        QTest::newRow("no hit") << false << QStringLiteral("x") << QStringList();
        // Matches from the beginning of the code: 1001, 1002, 1500 and 10RG are found, while 2001,
        // which only ends in 1, is not. The hits are still sorted by name.
        QTest::newRow("code, by name") << true << QStringLiteral("1")
                                       << QStringList({"Berit Ås [1002]", "kjell lund [1500]",
                                                       "Lista ringmerkergruppe [10RG]", Ola});
        QTest::newRow("code in small letters")
            << true << QStringLiteral("10rg") << QStringList({"Lista ringmerkergruppe [10RG]"});
    }
    void licenceSearch()
    {
        QFETCH(bool, paKode);
        QFETCH(QString, tekst);
        QFETCH(QStringList, ventet);
        Oppsett o;
        Dialogs d;
        // Shown directly and not through VelgRingmerker(), so nothing waits and no iDialog() is
        // needed.
        auto *f = ui::Forms::get<frm_FinnRingmerker>();
        f->show();
        QVERIFY(Oppforinger(f->List1).isEmpty());
        skriv(paKode ? f->Text2 : f->Text1, tekst);
        QCOMPARE(Oppforinger(f->List1), ventet);
        QVERIFY(f->isVisible());
        QVERIFY(d.shown.isEmpty());
    }

    void licenceFinderEnds_data()
    {
        // Names the way the finder is ended; the chain of tests below turns it into a click, a key
        // or a close.
        QTest::addColumn<QString>("hvordan");
        QTest::addColumn<bool>("medValg");  // the caller's own caption, and the optional answer
        QTest::addColumn<QString>("ventet");
        QTest::newRow("click") << QStringLiteral("klikk") << true << QStringLiteral("1500");
        // The full list begins with Anne Berg and Berit Ås, so one step down from the first line
        // gives 1002.
        QTest::newRow("arrow key") << QStringLiteral("tast") << true << QStringLiteral("1002");
        // This code is not among the licences of the test, so it must come from the button and not
        // from the list.
        QTest::newRow("Uten lisens") << QStringLiteral("uten") << true << QStringLiteral("1080");
        QTest::newRow("Avbryt") << QStringLiteral("avbryt") << true << QStringLiteral("<ingen>");
        QTest::newRow("close box") << QStringLiteral("lukk") << true << QStringLiteral("<ingen>");
        // The finder as it is, without a caption of the caller's.
        QTest::newRow("click, default options") << QStringLiteral("klikk") << false << QStringLiteral("1500");
        QTest::newRow("Avbryt, default options") << QStringLiteral("avbryt") << false << QStringLiteral("<ingen>");
    }
    void licenceFinderEnds()
    {
        QFETCH(QString, hvordan);
        QFETCH(bool, medValg);
        QFETCH(QString, ventet);
        Oppsett o;
        Avbrutt = 99;  // a picker sets no carrier: this stays
        Dialogs d;
        FinnRingmerkerValg valg;
        // The caption looks like a licence code, but it is only a title and must not turn up as
        // the answer.
        valg.tittel = QStringLiteral("1001");
        QString svar;
        // The default options are a fresh object, so the caption set above is used only when
        // medValg is true.
        iDialog([&] { svar = svaret(VelgRingmerker(medValg ? valg : FinnRingmerkerValg{})); },
                [&] {
                    auto *f = ui::Forms::get<frm_FinnRingmerker>();
                    QCOMPARE(f->windowTitle(),
                             medValg ? QStringLiteral("1001") : QStringLiteral("Finn gruppe og ringmerker"));
                    QVERIFY(!f->Command3->isHidden());
                    // Typing and removing a letter lists all licences with none chosen, which is
                    // the state in which OK must refuse.
                    skriv(f->Text1, QString());
                    // OK without a choice: the message, and the finder stays.
                    d.expect(QStringLiteral("Ingen ringmerker/gruppe valgt."));
                    QTest::mouseClick(f->Command1, Qt::LeftButton);
                    QCOMPARE(d.texts(), QStringList({"Ingen ringmerker/gruppe valgt."}));
                    QCOMPARE(d.shown.last().buttons, int(msg::vbInformation));
                    QVERIFY(f->isVisible());
                    if (hvordan == QLatin1String("klikk")) {
                        // One click is enough here: it chooses the line and closes the finder
                        // without OK.
                        klikk(f->List1, QStringLiteral("kjell lund [1500]"));
                    } else if (hvordan == QLatin1String("tast")) {
                        // Entering the list marks the first line without choosing it; the arrow key
                        // then chooses the next.
                        QFocusEvent inn(QEvent::FocusIn, Qt::TabFocusReason);
                        // The event is sent by hand so the step does not depend on which window
                        // the desktop has made active. sendEvent() returns after the list has
                        // handled it, so the next check sees the result.
                        QApplication::sendEvent(f->List1, &inn);
                        QVERIFY(f->isVisible());
                        QTest::keyClick(f->List1, Qt::Key_Down);
                    } else if (hvordan == QLatin1String("uten")) {
                        QTest::mouseClick(f->Command3, Qt::LeftButton);
                    } else if (hvordan == QLatin1String("avbryt")) {
                        QTest::mouseClick(f->Command2, Qt::LeftButton);
                    } else {
                        f->close();
                    }
                    // Checked while the opening call is still on the stack: the window must be
                    // hidden by the action itself.
                    QVERIFY(!f->isVisible());
                });
        QCOMPARE(svar, ventet);
        QCOMPARE(int(Avbrutt), 99);
        // The finder must be unloaded after its answer, so that the next search starts with an
        // empty window.
        QVERIFY(!ui::Forms::isLoaded<frm_FinnRingmerker>());
        // The only message is the one for OK without a choice; ending the finder adds none.
        QCOMPARE(d.shown.size(), 1);
    }

    // A search that fails shows the standard message; the finder stays and answers as before.
    void failingSearchGoesOn()
    {
        Oppsett o;
        Avbrutt = 99;  // a picker sets no carrier: this stays
        Dialogs d;
        // Starts with a value no picker gives, so an answer that was never set would show.
        std::optional<QString> svar = QStringLiteral("uendret");
        iDialog([&] { svar = VelgRingmerker(FinnRingmerkerValg{}); },
                [&] {
                    auto *f = ui::Forms::get<frm_FinnRingmerker>();
                    // Closing the connection under the open finder makes the next search fail.
                    cnBasisdata.Close();
                    d.answer(msg::vbOK);  // the database's own words differ by backend
                    QTest::keyClicks(f->Text1, QStringLiteral("o"));
                    // One key starts one search, so exactly one message is due.
                    QCOMPARE(d.shown.size(), 1);
                    const QString melding = d.shown.first().text;
                    // The beginning and the end of the message are checked apart, because the
                    // error number and the database's text between them vary.
                    QVERIFY2(melding.startsWith(QStringLiteral(
                                 "Det er registrert en feil i programmet (frm_FinnRingmerker). Det er feilnummer ")),
                             qPrintable(melding));
                    QVERIFY(melding.endsWith(QStringLiteral(" Bruk denne meldingen hvis du rapporterer feilen.")));
                    QCOMPARE(d.shown.first().buttons, int(msg::vbOKOnly));
                    QVERIFY(f->isVisible());
                    QTest::mouseClick(f->Command3, Qt::LeftButton);
                });
        QCOMPARE(svaret(svar), QStringLiteral("1080"));
        QCOMPARE(int(Avbrutt), 99);

        // A finder that cannot load says so once and is not shown.
        d.shown.clear();
        bool vist = false;
        // A guard against hanging: if the finder were shown after all, its modal loop would run
        // this timer, which notes the window and hides it so that the call returns.
        QTimer::singleShot(0, [&] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                vist = true;
                m->hide();
            }
        });
        d.answer(msg::vbOK);
        QCOMPARE(svaret(VelgInstitusjon()), QStringLiteral("<ingen>"));
        // Runs the timer now if no modal loop did. It holds references to locals and so must have
        // fired before the function ends.
        QCoreApplication::processEvents();
        QVERIFY(!vist);
        QCOMPARE(int(Avbrutt), 99);
        QCOMPARE(d.shown.size(), 1);
        QVERIFY2(d.shown.first().text.startsWith(
                     QStringLiteral("Det er registrert en feil i programmet (frm_FinnInstitusjon).")),
                 qPrintable(d.shown.first().text));
        QVERIFY(!ui::Forms::isLoaded<frm_FinnInstitusjon>());
    }

    void installationRinger()
    {
        Oppsett o;
        Dialogs d;
        // An old value that every ending must replace: a choice by the new text, a cancel by an
        // empty one.
        ValgtVerdi = QStringLiteral("tidligere valg");
        std::optional<QString> svar;
        iDialog([&] { svar = VelgProfilensRingmerker(); },
                [&] {
                    auto *v = ui::Forms::get<frm_Velg_Ringmerker>();
                    QCOMPARE(v->windowTitle(), QStringLiteral("Velg ringmerker"));
                    // Profile order; a code the licence table lacks has no name.
                    QCOMPARE(Oppforinger(v->List1), QStringList({Ola, " [9999]", Oyvind}));
                    d.expect(QStringLiteral("Du må velge en merker"));
                    QTest::mouseClick(v->Command2, Qt::LeftButton);
                    QCOMPARE(d.texts(), QStringList({"Du må velge en merker"}));
                    QCOMPARE(d.shown.last().buttons, int(msg::vbInformation));
                    QVERIFY(v->isVisible());
                    klikk(v->List1, Oyvind);
                    QVERIFY(v->isVisible());  // one click only selects
                    QTest::mouseClick(v->Command2, Qt::LeftButton);
                });
        // The answer and the shared ValgtVerdi both hold the whole list text, name and code, and
        // not the code alone.
        QCOMPARE(svaret(svar), Oyvind);
        QCOMPARE(ValgtVerdi, Oyvind);
        QVERIFY(!ui::Forms::isLoaded<frm_Velg_Ringmerker>());

        iDialog([&] { svar = VelgProfilensRingmerker(); },
                [&] {
                    auto *v = ui::Forms::get<frm_Velg_Ringmerker>();
                    // The double-click chooses and closes, so no OK follows.
                    klikk(v->List1, Ola, true);
                    QVERIFY(!v->isVisible());
                });
        QCOMPARE(svaret(svar), Ola);
        QCOMPARE(ValgtVerdi, Ola);
        QVERIFY(!ui::Forms::isLoaded<frm_Velg_Ringmerker>());

        // Cancelling empties what an earlier pick left, by the button and by the close box.
        for (bool lukkeboks : {false, true}) {
            ValgtVerdi = Ola;
            iDialog([&] { svar = VelgProfilensRingmerker(); },
                    [&] {
                        auto *v = ui::Forms::get<frm_Velg_Ringmerker>();
                        // A line is selected first, to show that cancelling ignores the selection.
                        v->List1->setCurrentRow(0);
                        if (lukkeboks)
                            v->close();
                        else
                            QTest::mouseClick(v->Command1, Qt::LeftButton);
                        QVERIFY(!v->isVisible());
                    });
            QCOMPARE(svaret(svar), QStringLiteral("<ingen>"));
            QCOMPARE(ValgtVerdi, QString());
            QVERIFY(!ui::Forms::isLoaded<frm_Velg_Ringmerker>());
        }
    }

    void senderFileName()
    {
        Oppsett o;
        Avbrutt = 99;  // a picker sets no carrier: this stays
        Dialogs d;
        // A fixed time with one-digit parts, so that missing zero padding would show in the file
        // name.
        const QDateTime tid(QDate(2024, 3, 5), QTime(9, 8, 7));
        QString navn;
        iDialog([&] { navn = svaret(VelgAvsenderFilnavn(tid)); },
                [&] {
                    auto *a = ui::Forms::get<frm_VelgAvsender>();
                    QCOMPARE(a->windowTitle(), QStringLiteral("Velg avsender"));
                    QCOMPARE(Oppforinger(a->List1), QStringList({Ola, " [9999]", Oyvind}));
                    d.expect(QStringLiteral("Du må velge en avsender"));
                    QTest::mouseClick(a->Command2, Qt::LeftButton);
                    QCOMPARE(d.texts(), QStringList({"Du må velge en avsender"}));
                    QVERIFY(a->isVisible());
                    klikk(a->List1, Oyvind);
                    QTest::mouseClick(a->Command2, Qt::LeftButton);
                });
        // The name is the time as year, month, day, hour, minute and second, then an underscore
        // and the code from the brackets: 5 March 2024 at 09:08:07 and [2002] give
        // 20240305090807_2002.
        QCOMPARE(navn, QStringLiteral("20240305090807_2002"));
        QCOMPARE(int(Avbrutt), 99);
        QVERIFY(!ui::Forms::isLoaded<frm_VelgAvsender>());

        iDialog([&] { navn = svaret(VelgAvsenderFilnavn(tid)); },
                [&] {
                    auto *a = ui::Forms::get<frm_VelgAvsender>();
                    klikk(a->List1, Ola, true);
                    QVERIFY(!a->isVisible());
                });
        QCOMPARE(navn, QStringLiteral("20240305090807_1001"));

        for (bool lukkeboks : {false, true}) {
            iDialog([&] { navn = svaret(VelgAvsenderFilnavn(tid)); },
                    [&] {
                        auto *a = ui::Forms::get<frm_VelgAvsender>();
                        // With a line selected, a cancel that still built a file name would be
                        // caught.
                        a->List1->setCurrentRow(0);
                        if (lukkeboks)
                            a->close();
                        else
                            QTest::mouseClick(a->Command1, Qt::LeftButton);
                    });
            QCOMPARE(navn, QStringLiteral("<ingen>"));
            QCOMPARE(int(Avbrutt), 99);
            QVERIFY(!ui::Forms::isLoaded<frm_VelgAvsender>());
        }
    }

    void senderByOtherRinger()
    {
        Oppsett o;
        Avbrutt = 99;  // a picker sets no carrier: this stays
        Dialogs d;
        QString navn;
        // The last minute of the year, where a time moved by even an hour or two forward would
        // change the year in the file name.
        iDialog([&] { navn = svaret(VelgAvsenderFilnavn(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 0)))); },
                [&] {
                    auto *a = ui::Forms::get<frm_VelgAvsender>();
                    // The finder cancelled: the sender window stays, with no sender.
                    iDialog([&] { QTest::mouseClick(a->Command3, Qt::LeftButton); },
                            [&] { QTest::mouseClick(ui::Forms::get<frm_FinnRingmerker>()->Command2, Qt::LeftButton); });
                    QVERIFY(a->isVisible());
                    // Checked before OK is pressed, so the message that follows is known to come
                    // from a missing sender.
                    QVERIFY(!a->Valgt());
                    d.expect(QStringLiteral("Du må velge en avsender"));
                    QTest::mouseClick(a->Command2, Qt::LeftButton);
                    QCOMPARE(d.texts(), QStringList({"Du må velge en avsender"}));
                    QVERIFY(a->isVisible());
                    // A licence found by the finder ends the choice.
                    iDialog([&] { QTest::mouseClick(a->Command3, Qt::LeftButton); },
                            [&] {
                                auto *f = ui::Forms::get<frm_FinnRingmerker>();
                                // Only O'Neill's code begins with 30. This licence is not in the
                                // profile, so it can be reached through the finder alone.
                                skriv(f->Text2, QStringLiteral("30"));
                                klikk(f->List1, QStringLiteral("O'Neill [3001]"));
                            });
                    // The click in the finder closes both windows: the finder with its answer,
                    // then the sender window without a press on OK.
                    QVERIFY(!a->isVisible());
                });
        QCOMPARE(navn, QStringLiteral("20231231235900_3001"));
        QCOMPARE(int(Avbrutt), 99);
    }

    void institutionSearch_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("ventet");
        const QString Oslo = QStringLiteral("NOO - Oslo - Norway");
        const QString Stavanger = QStringLiteral("NOS - Stavanger - Norway");
        // Unlike the licence search this one matches anywhere in the text: "lm" stands inside
        // Wilhelmshaven and at the end of Stockholm.
        QTest::newRow("inside names") << QStringLiteral("lm")
                                      << QStringList({"DEW - Wilhelmshaven - Germany", "SVS - Stockholm - Sweden"});
        // Oslo is found by its name and Stavanger by its code NOS, so one search covers both
        // columns.
        QTest::newRow("code or name, any case") << QStringLiteral("os") << QStringList({Oslo, Stavanger});
        QTest::newRow("country") << QStringLiteral("NORW") << QStringList({Oslo, Stavanger});
        QTest::newRow("apostrophe") << QStringLiteral("d'i") << QStringList({"CIA - Abidjan - Côte d'Ivoire"});
        QTest::newRow("all, sorted") << QString()
                                     << QStringList({"CIA - Abidjan - Côte d'Ivoire", "DEW - Wilhelmshaven - Germany",
                                                     "IAB - Bologna - Italy", Oslo, Stavanger,
                                                     "SFH - Helsinki - Finland", "SVS - Stockholm - Sweden"});
        QTest::newRow("no hit") << QStringLiteral("zz") << QStringList();
    }
    void institutionSearch()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, ventet);
        Oppsett o;
        Dialogs d;
        auto *f = ui::Forms::get<frm_FinnInstitusjon>();
        // The finder is taken straight from Forms and not through VelgInstitusjon(), so the test
        // calls Last() itself and requires it to succeed.
        QVERIFY(f->Last());
        f->show();
        // Seven schemes give six countries, as Norway stands once for its two. The scheme list
        // stays empty until a search or a country fills it.
        QCOMPARE(Oppforinger(f->List1),
                 QStringList({"Côte d'Ivoire", "Finland", "Germany", "Italy", "Norway", "Sweden"}));
        QVERIFY(Oppforinger(f->List2).isEmpty());
        skriv(f->Text1, tekst);
        QCOMPARE(Oppforinger(f->List2), ventet);
        // A country replaces whatever the search listed.
        klikk(f->List1, QStringLiteral("Finland"));
        QCOMPARE(Oppforinger(f->List2), QStringList({"SFH - Helsinki - Finland"}));
        QVERIFY(d.shown.isEmpty());
    }

    void institutionFinderEnds()
    {
        Oppsett o;
        Avbrutt = 99;  // a picker sets no carrier: this stays
        Dialogs d;
        QString svar;
        iDialog([&] { svar = svaret(VelgInstitusjon()); },
                [&] {
                    auto *f = ui::Forms::get<frm_FinnInstitusjon>();
                    QCOMPARE(f->windowTitle(), QStringLiteral("Institusjoner"));
                    d.expect(QStringLiteral("Ingen institusjon valgt."));
                    QTest::mouseClick(f->Command1, Qt::LeftButton);
                    QCOMPARE(d.texts(), QStringList({"Ingen institusjon valgt."}));
                    QVERIFY(f->isVisible());
                    // The country has to be clicked first, since that click fills List2 with the
                    // lines to choose from.
                    klikk(f->List1, QStringLiteral("Norway"));
                    klikk(f->List2, QStringLiteral("NOS - Stavanger - Norway"));
                    QCOMPARE(f->List2->currentItem()->text(), QStringLiteral("NOS - Stavanger - Norway"));
                    // A single click in this list only selects; OK is needed to answer, unlike in
                    // the licence finder.
                    QVERIFY(f->isVisible());
                    QTest::mouseClick(f->Command1, Qt::LeftButton);
                });
        // The answer is the whole line with code, name and country, and not the code alone.
        QCOMPARE(svar, QStringLiteral("NOS - Stavanger - Norway"));
        QCOMPARE(int(Avbrutt), 99);
        QVERIFY(!ui::Forms::isLoaded<frm_FinnInstitusjon>());

        iDialog([&] { svar = svaret(VelgInstitusjon()); },
                [&] {
                    auto *f = ui::Forms::get<frm_FinnInstitusjon>();
                    // Matches Bologna from small letters, and the double-click then ends the
                    // finder without OK.
                    skriv(f->Text1, QStringLiteral("bolo"));
                    klikk(f->List2, QStringLiteral("IAB - Bologna - Italy"), true);
                    QVERIFY(!f->isVisible());
                });
        QCOMPARE(svar, QStringLiteral("IAB - Bologna - Italy"));
        QCOMPARE(int(Avbrutt), 99);

        // Cancelled after a line was clicked: nothing comes back.
        for (bool lukkeboks : {false, true}) {
            iDialog([&] { svar = svaret(VelgInstitusjon()); },
                    [&] {
                        auto *f = ui::Forms::get<frm_FinnInstitusjon>();
                        klikk(f->List1, QStringLiteral("Italy"));
                        klikk(f->List2, QStringLiteral("IAB - Bologna - Italy"));
                        if (lukkeboks)
                            f->close();
                        else
                            QTest::mouseClick(f->Command2, Qt::LeftButton);
                    });
            QCOMPARE(svar, QStringLiteral("<ingen>"));
            QCOMPARE(int(Avbrutt), 99);
            QVERIFY(!ui::Forms::isLoaded<frm_FinnInstitusjon>());
        }
    }

    void nationalSchemeCode()
    {
        Oppsett o;
        Avbrutt = 99;  // a picker sets no carrier: this stays
        QCOMPARE(ui::Forms::get<frm_Institusjon>()->windowTitle(), QStringLiteral("Institusjon"));
        // The window was loaded only to read its caption; unloading it lets each round below start
        // with a new one.
        ui::Forms::unload<frm_Institusjon>();
        // The codes themselves, whatever the captions; cancelling gives none.
        const QList<std::pair<QPushButton * frm_Institusjon::*, QString>> knapper{
            {&frm_Institusjon::Command1, QStringLiteral("ZAN")},
            {&frm_Institusjon::Command2, QStringLiteral("ZAB")},
            {&frm_Institusjon::Command3, QStringLiteral("ZAC")},
            {&frm_Institusjon::Command4, QStringLiteral("<ingen>")},
            {nullptr, QStringLiteral("<ingen>")}};
        // The buttons are kept as pointers to members because each round has a new window, so a
        // pointer to a button itself would not last. The null entry stands for the close box.
        for (const auto &[knapp, kode] : knapper) {
            QString svar;
            iDialog([&] { svar = svaret(VelgNasjonalInstitusjon()); },
                    [&] {
                        auto *i = ui::Forms::get<frm_Institusjon>();
                        if (knapp)
                            QTest::mouseClick(i->*knapp, Qt::LeftButton);
                        else
                            i->close();
                    });
            QCOMPARE(svar, kode);
            QCOMPARE(int(Avbrutt), 99);
            QVERIFY(!ui::Forms::isLoaded<frm_Institusjon>());
        }
    }

    void ringHolder()
    {
        Oppsett o;
        Avbrutt = 99;  // a picker sets no carrier: this stays
        Dialogs d;
        // The caller supplies the lines ready made. The percent sign is the SQL pattern for any
        // text and serves as the code for all holders.
        const QStringList oppforinger{QStringLiteral("Alle registrerte [%]"), Ola};
        std::optional<QString> svar;
        iDialog([&] { svar = VelgRingInnehaver(oppforinger); },
                [&] {
                    auto *h = ui::Forms::get<frm_VelgRingInnehaver>();
                    QCOMPARE(h->windowTitle(), QStringLiteral("Velg lisens"));
                    QCOMPARE(Oppforinger(h->List1), oppforinger);
                    d.expect(QStringLiteral("Du må velge en lisens!"));
                    QTest::mouseClick(h->Command2, Qt::LeftButton);
                    QCOMPARE(d.texts(), QStringList({"Du må velge en lisens!"}));
                    QVERIFY(h->isVisible());
                    klikk(h->List1, QStringLiteral("Alle registrerte [%]"));
                    QTest::mouseClick(h->Command2, Qt::LeftButton);
                });
        QCOMPARE(int(Avbrutt), 99);
        // KodeFraListetekst() takes what stands in the brackets, so "Alle registrerte [%]" gives
        // "%".
        QCOMPARE(KodeFraListetekst(svaret(svar)), QStringLiteral("%"));
        QVERIFY(!ui::Forms::isLoaded<frm_VelgRingInnehaver>());
        for (bool lukkeboks : {false, true}) {
            iDialog([&] { svar = VelgRingInnehaver(oppforinger); },
                    [&] {
                        auto *h = ui::Forms::get<frm_VelgRingInnehaver>();
                        h->List1->setCurrentRow(0);
                        if (lukkeboks)
                            h->close();
                        else
                            QTest::mouseClick(h->Command1, Qt::LeftButton);
                    });
            QCOMPARE(svaret(svar), QStringLiteral("<ingen>"));
            QCOMPARE(int(Avbrutt), 99);
        }
    }

    // The holders of the stock, each once, by name in Norwegian order after the entry for all;
    // the picker shows them as given.
    void ringHoldersOfTheStock()
    {
        Oppsett o;
        // The holder 2002 has two rings and must be listed once, the ring without a code must add
        // no line, and 7777 has no licence and so no name. The second number only keeps the ring
        // numbers apart.
        const QList<std::pair<const char *, int>> ringer{{"2002", 1}, {"1500", 2}, {"2002", 3}, {"1002", 4},
                                                         {"", 5},     {"7777", 6}, {"2001", 7}};
        for (const auto &[kode, nr] : ringer)
            cnRingdata.Execute(
                QStringLiteral(
                    "Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode) values ('ZAN', 'TA', ?, ?)"),
                {nr, QString::fromUtf8(kode)});
        // The line for all comes first whatever its name. The nameless " [7777]" begins with a
        // blank and so sorts ahead of the names, and Øyvind comes last by the Norwegian alphabet.
        const QStringList ventet{"Alle registrerte [%]", " [7777]",           "Anne Berg [2001]",
                                 "Berit Ås [1002]",      "kjell lund [1500]", Oyvind};
        QCOMPARE(Ringinnehavere(), ventet);
        // Only the list is of interest here, so the answer is dropped and the window is closed
        // without a choice.
        iDialog([&] { VelgRingInnehaver(Ringinnehavere()); },
                [&] {
                    auto *h = ui::Forms::get<frm_VelgRingInnehaver>();
                    QCOMPARE(Oppforinger(h->List1), ventet);
                    h->close();
                });
    }
};

TJ_TEST(TestValgdialoger)
#include "tst_valgdialoger.moc"
