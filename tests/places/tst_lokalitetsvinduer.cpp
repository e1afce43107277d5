/*
 * Drives the locality windows with simulated keys and clicks and compares what they show, return
 * and store. A test first makes an Oppsett, which supplies the place data the windows look up, and
 * then opens a window directly or through the function that a caller would use. Opening a modal
 * window blocks, so iDialog takes two callables: one that opens the window and one that works on
 * it while it is up; these calls nest when one window opens another. Message boxes go through a
 * Dialogs object, where answers must be queued before the click that raises the question.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/ui/Listekontroller.h"
#include "places/Lokalitet.h"
#include "places/frm_LandValg.h"
#include "places/frm_Lokalitet.h"
#include "places/frm_Lokaliteter.h"
#include "places/frm_Lokalitetskontroll.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Latitude and longitude in one signed text, degrees, minutes and seconds run together. The editor
// shows the same position as 693000N and 0192345E, with three digits for the degrees of longitude.
const QString Pos = QStringLiteral("+693000+0192345");
// Caption of the municipality box: the name, then the place code in brackets.
const QString Tromso = QStringLiteral("Tromsø [3501]");

// A fresh program folder with a municipality of Troms whose box holds Tromsø and the centre of
// Troms within 100 km of it.
struct Oppsett : tj::test::Vindusoppsett {
    Oppsett()
    {
        cnBasisdata.Execute(QStringLiteral("Insert into place (CodePlace, Place, ExtendedPlace) values (?, ?, ?)"),
                            {QStringLiteral("3501"), QStringLiteral("Tromsø"), QStringLiteral("69301840 69501930")});
        // The centre is 69°30' N 19°00' E. The position 694000 190000 used in the tip test lies 10
        // minutes of latitude north of it, about 18.5 km, and so well inside the radius.
        cnBasisdata.Execute(QStringLiteral("Insert into provins (ProvKod, Mittpunkt, Radie) values (?, ?, ?)"),
                            {QStringLiteral("NO35"), QStringLiteral("6930N01900E"), 100.0});
    }
    static void leggTil(const QString &navn, const QString &stedkode = QStringLiteral("3501"))
    {
        // The leading 0 stands in for the id of a row not stored yet; rows read back have an id
        // above 0. The place code must be one that Oppsett has put in the place table if the
        // editor is to show its municipality.
        LeggTilLokalitet({0, navn, Pos, QStringLiteral("1"), stedkode});
    }
};

// Runs `inne` on the modal window of kind T once one is up, also one that opens only after the
// handler that was running has returned; the window is closed afterwards if `inne` left it open.
template <typename T> class NarOppe {
public:
    // The timer callback captures `this`, so the object must stay in place and outlive the wait.
    // The connection ends with m_t, which is a member, so no callback comes after destruction.
    explicit NarOppe(std::function<void(T *)> inne)
    {
        QObject::connect(&m_t, &QTimer::timeout, [this, inne] {
            if (T *w = modal<T>()) {
                // Stopped before `inne` runs: clicks in there can start a nested event loop, and a
                // live timer would then find the same window and run `inne` a second time.
                m_t.stop();
                m_kjort = true;
                inne(w);
                // The window is touched again after `inne`, which may close it but must not delete
                // it.
                if (w->isVisible())
                    w->hide();
            }
        });
        m_t.start(5);
    }
    // Tells whether the window ever came up. Without asking, a test would pass when it never
    // opened, since the checks in `inne` would simply not have run. It is set before `inne`
    // starts, so it says nothing about how those checks went.
    bool kjort() const { return m_kjort; }

private:
    QTimer m_t;
    bool m_kjort = false;
};

// Keeps the order of the rows, so comparing the result with a list also checks the sorting.
QStringList navn(const QList<Lokalitet> &rader)
{
    QStringList ut;
    for (const Lokalitet &l : rader)
        ut << l.navn;
    return ut;
}

// Types a position as the user does: each box left with Enter.
void skrivPosisjon(frm_Lokalitet *e, const QString &bredde, const QString &lengde)
{
    // Latitude goes first, then longitude. Enter is what makes a box rewrite its text: 693000
    // becomes 693000N and 192345 becomes 0192345E.
    for (auto [boks, tekst] : {std::pair{e->Text2, bredde}, std::pair{e->Text3, lengde}}) {
        boks->clear();
        QTest::keyClicks(boks, tekst);
        QTest::keyClick(boks, Qt::Key_Return);
    }
}

}  // namespace

// The slots share no data through members; all of them that open windows build their own Oppsett.
// A QVERIFY or QCOMPARE that fails inside a lambda returns from that lambda only, so the outer
// test goes on to its own checks.
class TestLokalitetsvinduer : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, and for a data-driven one before each row.
    void init() { TJ_REQUIRE_BACKEND(); }

    void newLocalitySavedAndReturnedToTheOpener()
    {
        Oppsett o;
        Dialogs d;
        QString linje;
        // VelgLokalitet returns only when the picker has closed, so `linje` is filled after the
        // whole inner callable has run, including the editor opened from within it.
        iDialog([&] { linje = VelgLokalitet(); },
                [&] {
                    auto *liste = modal<frm_Lokaliteter>();
                    QVERIFY(liste);
                    liste->Text1->clear();
                    QTest::keyClicks(liste->Text1, QStringLiteral("Tromsø havn"));
                    iDialog([&] { QTest::mouseClick(liste->Command1, Qt::LeftButton); },
                            [&] {
                                auto *e = modal<frm_Lokalitet>();
                                QVERIFY(e);
                                QVERIFY(e->Check1->isChecked());
                                // The text typed in the picker's search box is carried over as the
                                // name of the new locality.
                                QCOMPARE(e->Text1->text(), QStringLiteral("Tromsø havn"));
                                QCOMPARE(e->Combo1->currentText(), QStringLiteral("Norge [NO--]"));
                                QCOMPARE(e->Combo2->currentText(), QStringLiteral("--"));
                                QVERIFY(FinnesIKombo(QStringLiteral("Troms [NO35]"), e->Combo2));
                                // With no county chosen there are no municipalities to offer, only
                                // the blank choice.
                                QCOMPARE(Oppforinger(e->Combo3), QStringList{QStringLiteral("--")});
                                skrivPosisjon(e, QStringLiteral("693000"), QStringLiteral("192345"));
                                QCOMPARE(e->Text2->text(), QStringLiteral("693000N"));
                                QCOMPARE(e->Text3->text(), QStringLiteral("0192345E"));
                                // Index 1 gives the accuracy 1 in the returned line. County and
                                // municipality stay at "--", so the place code ends as the
                                // country's own, NO--.
                                e->Combo4->setCurrentIndex(1);
                                QTest::mouseClick(e->Command1, Qt::LeftButton);
                                QVERIFY(!e->isVisible());
                            });
                });
        QCOMPARE(linje, QStringLiteral("Tromsø havn +693000+0192345 1 NO--"));
        QCOMPARE(navn(FinnLokaliteter(QString())), QStringList{QStringLiteral("Tromsø havn")});
        QVERIFY(d.shown.isEmpty());
        // Both windows must be unloaded, not just hidden, once the line has been returned.
        QVERIFY(!ui::Forms::isLoaded<frm_Lokaliteter>());
        QVERIFY(!ui::Forms::isLoaded<frm_Lokalitet>());
    }

    void cancelledEditorLeavesThePickerOpen()
    {
        Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<frm_Lokaliteter>();
        iDialog([&] { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                [&] {
                    auto *e = modal<frm_Lokalitet>();
                    QVERIFY(e);
                    // The search box is left as it opened here, and the name then holds a single
                    // space rather than an empty text.
                    QCOMPARE(e->Text1->text(), QStringLiteral(" "));
                    // A complete position is typed before cancelling, so the empty register at the
                    // end shows that entered values are dropped.
                    skrivPosisjon(e, QStringLiteral("693000"), QStringLiteral("192345"));
                    QTest::mouseClick(e->Command2, Qt::LeftButton);
                });
        QVERIFY(w->isVisible());
        QVERIFY(!w->Valgt());
        QVERIFY(FinnLokaliteter(QString()).isEmpty());
    }

    // Four ways to choose among 25 sorted rows. Ctrl+B takes the second, Enter the first, a click
    // on Label1[2] the third, and the long list reaches row 25, which lies beyond line T, the
    // twentieth.
    void letteredLinesChoose_data()
    {
        QTest::addColumn<QString>("hvordan");
        QTest::addColumn<QString>("navn");
        QTest::newRow("Ctrl+B") << "ctrl"
                                << "Sted 02";
        QTest::newRow("Enter") << "enter"
                               << "Sted 01";
        QTest::newRow("click on line C") << "klikk"
                                         << "Sted 03";
        QTest::newRow("long list") << "lang"
                                   << "Sted 25";
    }
    void letteredLinesChoose()
    {
        QFETCH(QString, hvordan);
        // This local `navn` hides the helper function of the same name for the rest of the test.
        QFETCH(QString, navn);
        Oppsett o;
        // Stored from 25 down to 1, so the order seen in the picker must come from sorting. The
        // zero padding makes text order equal number order; without it "Sted 10" would come before
        // "Sted 2".
        for (int i = 25; i >= 1; --i)
            Oppsett::leggTil(QStringLiteral("Sted %1").arg(i, 2, 10, QLatin1Char('0')));
        auto w = tj::test::lastetVindu<frm_Lokaliteter>();
        // The letter follows the index: 1 is B and 19 is T.
        QCOMPARE(w->Label1[1]->text(), QStringLiteral("B - Sted 02 +693000+0192345 1 3501"));
        QCOMPARE(w->Label1[19]->text().left(11), QStringLiteral("T - Sted 20"));
        QCOMPARE(w->List1->count(), 25);
        if (hvordan == QLatin1String("ctrl"))
            QTest::keyClick(w->Text1, Qt::Key_B, Qt::ControlModifier);
        else if (hvordan == QLatin1String("enter"))
            QTest::keyClick(w->Text1, Qt::Key_Return);
        else if (hvordan == QLatin1String("klikk"))
            QTest::mouseClick(w->Label1[2], Qt::LeftButton);
        else
            w->List1->setCurrentRow(24);
        QVERIFY(w->Valgt());
        QCOMPARE(Lokalitetslinje(*w->Valgt()), navn + QStringLiteral(" +693000+0192345 1 3501"));
        QVERIFY(w->Valgt()->id > 0);
        QVERIFY(!w->isVisible());
    }

    // The search matches inside a name and ignores case for Norwegian letters too: "ÅS" finds both
    // "Nordåsen" and "Øvre Ås", and "ærøy" finds "ÆRØYA". Under the profile used here a change of
    // the text searches at once, whether typed or set from code.
    void freeTextSearchFoldsEveryLetter()
    {
        Oppsett o;
        for (const char *n : {"Nordåsen", "ÆRØYA", "Skjøtningberg", "Øvre Ås"})
            Oppsett::leggTil(QString::fromUtf8(n));
        auto w = tj::test::lastetVindu<frm_Lokaliteter>();
        QCOMPARE(w->List1->count(), 4);
        w->Text1->clear();
        QTest::keyClicks(w->Text1, QStringLiteral("ÅS"));
        QCOMPARE(Oppforinger(w->List1).size(), 2);
        QVERIFY(w->Label1[0]->text().startsWith(QStringLiteral("A - Nordåsen")));
        QVERIFY(w->Label1[1]->text().startsWith(QStringLiteral("B - Øvre Ås")));
        // Lines left over from the longer list must be blanked when the result shrinks from four
        // rows to two.
        QVERIFY(w->Label1[2]->text().isEmpty());
        w->Text1->setText(QStringLiteral("ærøy"));
        QCOMPARE(w->Label1[0]->text().left(9), QStringLiteral("A - ÆRØYA"));
        // An empty line chooses nothing; nothing found leaves every line empty.
        QTest::mouseClick(w->Label1[3], Qt::LeftButton);
        w->Text1->setText(QStringLiteral("xyz"));
        QVERIFY(w->Label1[0]->text().isEmpty());
        QTest::keyClick(w->Text1, Qt::Key_Return);
        QVERIFY(w->isVisible());
        // Covers both attempts above: neither the click on the empty line nor Enter without a
        // match may choose or close.
        QVERIFY(!w->Valgt());
    }

    void centreSearchesOnlyWhenAsked()
    {
        Oppsett o;
        // Set before the window is loaded. The variable is global and outlives this test, so it is
        // put back at the end for those that follow.
        AktivProfil = Profil::Sentralen;
        Oppsett::leggTil(QStringLiteral("Alfa"));
        Oppsett::leggTil(QStringLiteral("Beta"));
        auto w = tj::test::lastetVindu<frm_Lokaliteter>();
        QVERIFY(!w->Command4->isHidden());
        w->Text1->setText(QStringLiteral("bet"));
        // The new text has not been applied yet: Alfa stays on the first line until Command4 is
        // clicked.
        QVERIFY(w->Label1[0]->text().startsWith(QStringLiteral("A - Alfa")));
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QVERIFY(w->Label1[0]->text().startsWith(QStringLiteral("A - Beta")));
        AktivProfil = Profil::Ingen;
    }

    void longListToFileAndPrinter()
    {
        Oppsett o;
        Oppsett::leggTil(QStringLiteral("Nordåsen"));
        Oppsett::leggTil(QStringLiteral("Alfa"));
        auto w = tj::test::lastetVindu<frm_Lokaliteter>();
        QVERIFY(w->List1->isHidden());
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QVERIFY(!w->List1->isHidden());
        // The caption names what the next click will do, so it changes each time the list is shown
        // or hidden.
        QCOMPARE(w->Command3->text(), QStringLiteral("Se kort liste"));
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(w->Command3->text(), QStringLiteral("Se flere lokaliteter"));

        const QString fil = o.folder.file(QStringLiteral("Lokaliteter.TXT"));
        Dialogs d;
        d.answer(msg::vbOK, fil);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QFile f(fil);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Read without text mode, so the CRLF line ends are compared as they stand. The file has
        // one byte for å, 0xE5, where UTF-8 would have two. Alfa comes first although it was
        // stored last.
        QCOMPARE(f.readAll(), QByteArray("Alfa +693000+0192345 1 3501\r\nNord\xe5sen +693000+0192345 1 3501\r\n"));
        // Esc is the printer button; a cancelled printer dialog prints nothing.
        d.answer(msg::vbCancel);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        // The two are the file dialog and the printer dialog.
        QCOMPARE(d.shown.size(), 2);
        QCOMPARE(d.shown.last().kind, msg::DialogKind::Printer);
        QVERIFY(w->isVisible());
    }

    void editorFilledFromTheLocality()
    {
        Oppsett o;
        Dialogs d;
        Oppsett::leggTil(QStringLiteral("Hamna"));
        // An empty search text returns all rows; first() needs at least one, which the line above
        // provides.
        const Lokalitet rad = FinnLokaliteter(QString()).first();
        QString linje;
        iDialog([&] { linje = RedigerLokalitet(rad); },
                [&] {
                    auto *e = modal<frm_Lokalitet>();
                    QVERIFY(e);
                    // Unchecked for an existing row, whereas the editor for a new one opens with
                    // it checked.
                    QVERIFY(!e->Check1->isChecked());
                    QCOMPARE(e->Text1->text(), QStringLiteral("Hamna"));
                    QCOMPARE(e->Text2->text(), QStringLiteral("693000N"));
                    QCOMPARE(e->Text3->text(), QStringLiteral("0192345E"));
                    QCOMPARE(e->Combo1->currentText(), QStringLiteral("Norge [NO--]"));
                    // The single code 3501 is enough to set all three boxes: municipality, its
                    // county and the country.
                    QCOMPARE(e->Combo2->currentText(), QStringLiteral("Troms [NO35]"));
                    QCOMPARE(e->Combo3->currentText(), Tromso);
                    QCOMPARE(e->Combo4->currentText(), QStringLiteral("1 = Innenfor en radius på 5 km"));
                    // The conversions fill the UTM boxes and bring the position back.
                    QTest::mouseClick(e->Command4, Qt::LeftButton);
                    // 19°23'45" E falls in zone 34, which spans 18° to 24° E. The W in the other
                    // box is the latitude band from 64° to 72° N.
                    QCOMPARE(e->Text5->text(), QStringLiteral("34N"));
                    QCOMPARE(e->Text8->text(), QStringLiteral("34W"));
                    // Emptied first, so that the latitude found afterwards must have been written
                    // by Command6.
                    e->Text2->clear();
                    QTest::mouseClick(e->Command6, Qt::LeftButton);
                    QCOMPARE(e->Text2->text(), QStringLiteral("693000N"));
                    e->Text1->setText(QStringLiteral("Hamna indre"));
                    QTest::mouseClick(e->Command1, Qt::LeftButton);
                });
        QCOMPARE(linje, QStringLiteral("Hamna indre +693000+0192345 1 3501"));
        // Read by the old id: the edit changes the existing row instead of adding one.
        QCOMPARE(LesLokalitet(rad.id)->navn, QStringLiteral("Hamna indre"));
        QVERIFY(d.shown.isEmpty());
    }

    void tipSelectsThePlaceChosen()
    {
        Oppsett o;
        Dialogs d;
        auto e = tj::test::lastetVindu<frm_Lokalitet>();
        // Starts from another country, so the choice made later has to replace the country as well
        // as fill the two lower boxes.
        e->Combo1->setCurrentIndex(e->Combo1->findText(QStringLiteral("Sverige [SV--]")));
        e->Combo1_Click();
        skrivPosisjon(e.get(), QStringLiteral("694000"), QStringLiteral("190000"));
        QStringList linjer;
        iDialog([&] { QTest::mouseClick(e->Command7, Qt::LeftButton); },
                [&] {
                    auto *v = modal<frm_LandValg>();
                    QVERIFY(v);
                    linjer = Oppforinger(v->List1);
                    v->List1->setCurrentRow(0);
                    // The signal is emitted directly instead of simulating a double click; the row
                    // is made current first, as a real one would do.
                    emit v->List1->itemDoubleClicked(v->List1->item(0));
                });
        // The position matches both the municipality and the county. The county's entry has an
        // empty municipality name, hence the two spaces before its code.
        QCOMPARE(linjer, (QStringList{QStringLiteral("Norway, Troms, Tromsø [3501]"),
                                      QStringLiteral("Norway, Troms,  [NO35]")}));
        QCOMPARE(e->Combo1->currentText(), QStringLiteral("Norge [NO--]"));
        QCOMPARE(e->Combo2->currentText(), QStringLiteral("Troms [NO35]"));
        QCOMPARE(e->Combo3->currentText(), Tromso);

        // "&Avslutt" changes nothing; a position without candidates shows no window.
        e->Combo3->setCurrentIndex(0);
        iDialog([&] { QTest::mouseClick(e->Command7, Qt::LeftButton); },
                [&] { QTest::mouseClick(modal<frm_LandValg>()->Command1, Qt::LeftButton); });
        // The box was put back to "--" before the window opened, so a choice applied by mistake
        // would show up as Tromsø.
        QCOMPARE(e->Combo3->currentText(), QStringLiteral("--"));
        skrivPosisjon(e.get(), QStringLiteral("335512S"), QStringLiteral("0182512E"));
        QTest::mouseClick(e->Command7, Qt::LeftButton);
        // Queued before the typing, so it is caught whether leaving the box or the click raises
        // it. 696000N has 60 minutes, one too many. The final count of 1 also shows that the
        // southern position raised no message.
        d.expect(QStringLiteral("Minutter kan ikke ha en høyere verdi enn 59."));
        skrivPosisjon(e.get(), QStringLiteral("696000N"), QStringLiteral("0190000E"));
        QTest::mouseClick(e->Command7, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), 1);
    }

    void upkeepUpdatesTheTableOnce()
    {
        Oppsett o;
        auto w = tj::test::lastetVindu<frm_Lokalitetskontroll>();
        const QString sporsmal = QStringLiteral("Vil du starte oppdateringa av lokalitetstabellen med data fra alle "
                                                "registrerte merkinger, kontroller og gjenfunn?");
        {
            // A Dialogs object of its own for the run on an empty ringing table; it is gone before
            // the next one is made below.
            Dialogs d;
            d.expect(sporsmal, msg::vbYes).expect(QStringLiteral("Ingen lokaliteter funnet."));
            QTest::mouseClick(w->Command5, Qt::LeftButton);
        }
        // Of the four rows, "Uten kode" has no place code and is left out. The two Holmen rows
        // share position, accuracy and code and count as one locality, so three valid rows give 2
        // new ones.
        for (const auto &[navn, pos, kode] :
             {std::tuple{"Holmen", "+693000+0192345", "3501"}, std::tuple{"Holmen nord", "+693000+0192345", "3501"},
              std::tuple{"Odden", "+600000+0100000", "NO--"}, std::tuple{"Uten kode", "+610000+0110000", ""}})
            cnRingdata.Execute(
                QStringLiteral("Insert into RingingData (NOPlace, EUCoordinates, EUAccCoordinates, "
                               "EUPLaceCode) values (?, ?, ?, ?)"),
                {QString::fromUtf8(navn), QString::fromUtf8(pos), QStringLiteral("1"), QString::fromUtf8(kode)});
        const QString utelatt = QStringLiteral("\nSteder med tomt eller for langt navn, eller med feil lengde på "
                                               "posisjon, nøyaktighet eller stedkode, ble utelatt: 1");
        Dialogs d;
        d.expect(sporsmal, msg::vbNo);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        // Answering no must leave the table untouched.
        QVERIFY(FinnLokaliteter(QString()).isEmpty());
        d.expect(sporsmal, msg::vbYes)
            .expect(QStringLiteral("Det ble importert 2 nye lokaliteter inn i tabellen.") + utelatt);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        // On the second run both localities are already there, so 0 are new, while the row left
        // out is counted again.
        d.expect(sporsmal, msg::vbYes)
            .expect(QStringLiteral("Det ble importert 0 nye lokaliteter inn i tabellen.") + utelatt);
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(FinnLokaliteter(QString()).size(), 2);
    }

    // Two rows of one position whose names have the same length: the one picked is the one changed.
    void upkeepEditsAndRemovesTheRowPicked()
    {
        Oppsett o;
        Dialogs d;
        Oppsett::leggTil(QStringLiteral("Hamna"));
        Oppsett::leggTil(QStringLiteral("Hamnb"));
        auto w = tj::test::lastetVindu<frm_Lokalitetskontroll>();
        // The editor opens once the list has closed.
        NarOppe<frm_Lokalitet> redigering([](frm_Lokalitet *e) {
            QCOMPARE(e->Text1->text(), QStringLiteral("Hamnb"));
            e->Text1->setText(QStringLiteral("Hamnb vest"));
            QTest::mouseClick(e->Command1, Qt::LeftButton);
        });
        iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                [&] {
                    auto *liste = modal<frm_Lokaliteter>();
                    QVERIFY(liste);
                    // The picker opened from the upkeep window does not offer to create a new
                    // locality.
                    QVERIFY(liste->Command1->isHidden());
                    QTest::mouseClick(liste->Label1[1], Qt::LeftButton);
                });
        QVERIFY(redigering.kjort());
        QCOMPARE(navn(FinnLokaliteter(QString())), (QStringList{"Hamna", "Hamnb vest"}));

        // The question comes after the list has closed but within the same click on Command3, so
        // the answer has to be waiting already. The renamed row is still on line B.
        d.expect(QStringLiteral("Vil du fjerne lokaliteten Hamnb vest fra lista?"), msg::vbNo);
        iDialog([&] { QTest::mouseClick(w->Command3, Qt::LeftButton); },
                [&] { QTest::mouseClick(modal<frm_Lokaliteter>()->Label1[1], Qt::LeftButton); });
        QCOMPARE(FinnLokaliteter(QString()).size(), 2);
        d.expect(QStringLiteral("Vil du fjerne lokaliteten Hamna fra lista?"), msg::vbYes)
            .expect(QStringLiteral("Den valgte lokaliteten er fjernet fra lokalitetstabellen."));
        iDialog([&] { QTest::mouseClick(w->Command3, Qt::LeftButton); },
                [&] { QTest::mouseClick(modal<frm_Lokaliteter>()->Label1[0], Qt::LeftButton); });
        QCOMPARE(navn(FinnLokaliteter(QString())), QStringList{QStringLiteral("Hamnb vest")});
        // Cancelling the picker leaves the register and says nothing.
        iDialog([&] { QTest::mouseClick(w->Command3, Qt::LeftButton); },
                [&] { QTest::mouseClick(modal<frm_Lokaliteter>()->Command2, Qt::LeftButton); });
        QCOMPARE(d.pending(), 0);
        // Two questions and one confirmation; the cancelled picker added nothing.
        QCOMPARE(d.shown.size(), 3);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is declared in a .cpp file,
// and it must come after the class.
TJ_TEST(TestLokalitetsvinduer)
#include "tst_lokalitetsvinduer.moc"
