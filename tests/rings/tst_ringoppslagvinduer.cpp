/*
 * Drives the ring look-up and the ring pickers as a user would, with key presses and clicks, and
 * checks the value each call returns together with the globals it leaves behind. A picker call
 * blocks while its window is open, so iDialog takes two functions: one makes the call and stores
 * its result, the other works on the open window, fetched with modal. Message boxes are announced
 * to Dialogs before the action that raises them, and pending() must end at 0, or an announced box
 * never came. ValgtPostID, NyKontroll, Avbrutt and similar globals are shared with the dialogs, so
 * tests give them a telltale value first and compare it afterwards.
 */
#include "Fixture.h"
#include "Ringtest.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/frm_Institusjon.h"
#include "common/ui/Listekontroller.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Fokusfelt.h"
#include "rings/Ringbeholdning.h"
#include "rings/frm_ByttetRing.h"
#include "rings/frm_Forste_Ring.h"
#include "rings/frm_Hent_Ringnummer.h"
#include "rings/frm_Merking_Norge.h"
#include "rings/frm_VelgRingSerier.h"
#include "rings/frm_Velg_Ringserie.h"
#include "rings/frm_forste_ring2.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace tj;
using tj::test::aapnerVindu;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::leggInnMerking;
using tj::test::leggInnRinger;
using tj::test::modal;

namespace {

// The text names ZAN JA11111, the ring of the record that lookUpWithLargeData enters with a
// replacement ring. Change that record and this text together.
const QString Byttet = QStringLiteral("Denne fuglen har byttet ring. Ringnummeret som vises (ZAN JA11111) er det "
                                      "originale ringnummeret.");
// Opens with the same sentence as the plain "not found" message but goes on to ask a question, so
// the two texts have to be expected separately.
const QString Norgeslista =
    QStringLiteral("Finner ingen forekomster av dette ringnummeret. Vil du også søke i Norgeslista?");

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the rows for the slot with the same name without the ending.
class TestRingoppslagVinduer : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and again for every data row, so the
    // requirement is applied each time.
    void init() { TJ_REQUIRE_BACKEND(); }

    // Two records share one ring. Typing must list both, and Enter must choose the earlier one
    // without any message box.
    void lookUpFollowsTheTyping()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        // The id is kept because this is the record Enter has to return; the next one has the same
        // ring but the date 2021-06-01.
        const qint64 forste = leggInnMerking({.ring = "HA12345"});
        leggInnMerking({.ring = "HA12345", .metall = "4", .dato = "2021-06-01"});
        // A successful look-up must leave this global alone, so it starts at 5 and is compared
        // with 5 at the end. A cancel, by contrast, sets it to -1, as closeBoxCancels shows.
        ValgtPostID = 5;
        std::optional<Ringnummervalg> svar;
        iDialog([&] { svar = VelgRingnummer(); },
                [&] {
                    auto *w = modal<frm_Hent_Ringnummer>();
                    // A failing QVERIFY returns from this lambda only, so the checks after iDialog
                    // still run.
                    QVERIFY(w);
                    QCOMPARE(w->Combo1->currentText().left(3), QStringLiteral("ZAN"));
                    // These buttons are hidden in the ordinary setup. Command4 and Command7 appear
                    // once MyeData is set, as the next test shows.
                    for (QPushButton *b : {w->Command4, w->Command7, w->Command3, w->Command6})
                        QVERIFY(b->isHidden());
                    // No ring has been typed yet, so there is nothing for these buttons to act on;
                    // they must be enabled once the full ring is in.
                    QVERIFY(!w->Command2->isEnabled() && !w->Command8->isEnabled());
                    // The keys are sent one at a time and no button is clicked, so the lines
                    // checked next can come only from the typing. Lower case goes in and HA12345
                    // comes out.
                    QTest::keyClicks(w->Text2, QStringLiteral("ha12345"));
                    // Label1 counts from 0 and its lines are lettered from A, so index 1 is line
                    // B, the second record of the ring.
                    QVERIFY(w->Label1[1]->text().startsWith(QStringLiteral("B - ZAN HA12345: ")));
                    QVERIFY(w->Command2->isEnabled() && w->Command8->isEnabled() && w->Command9->isEnabled());
                    // Enter looks the ring up exactly and takes its earliest record.
                    QTest::keyClick(w->Text2, Qt::Key_Return);
                    QVERIFY(!w->isVisible());
                });
        // If the dialog was cancelled, value_or supplies an empty Ringnummervalg, so the
        // comparison fails cleanly instead of reading an optional without a value.
        QCOMPARE(svar.value_or(Ringnummervalg()).postId, std::optional<qint64>(forste));
        // The same id is also handed on as text in brackets: id 12 would give "[12]".
        QCOMPARE(ValgtVerdi, QStringLiteral("[%1]").arg(forste));
        // The recordset holds both records of the ring, although only one of them was chosen.
        QCOMPARE(rsMerkedata.RecordCount(), 2);
        QCOMPARE(ValgtPostID, qint64(5));
        QVERIFY(d.shown.isEmpty());
    }

    // With MyeData set, the searches are started from buttons. The test also covers replacement
    // rings, the scheme shortcut and choosing a line by its letter.
    void lookUpWithLargeData()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        // Set before the dialog is opened, since the first check inside it is that Command4 and
        // Command7 are already visible.
        cnProfil.Execute(QStringLiteral("Update Profiltabell set MyeData = 'Ja'"));
        leggInnMerking({.ring = "HA12345"});
        const qint64 andre = leggInnMerking({.ring = "HA12345", .metall = "4", .dato = "2021-06-01"});
        // nyRing is in stored form: the scheme ZAN, then a ring field of ten characters with dots
        // between letters and digits, AB...54321. The search below types it as ab54321.
        leggInnMerking({.ring = "JA11111", .metall = "5", .nyRing = "ZANAB...54321"});
        std::optional<Ringnummervalg> svar;
        iDialog([&] { svar = VelgRingnummer(); },
                [&] {
                    auto *w = modal<frm_Hent_Ringnummer>();
                    QVERIFY(w && w->Command4->isVisible() && w->Command7->isVisible());
                    // A typed letter alone lists nothing here. A lone H is not a valid ring number
                    // either, so the click on Command7 is answered with a message.
                    QTest::keyClick(w->Text2, Qt::Key_H);
                    QVERIFY(w->Label1[0]->text().isEmpty());
                    d.expect(QStringLiteral("Ugyldig ringnummer"));
                    QTest::mouseClick(w->Command7, Qt::LeftButton);

                    // Found only as a replacement ring: the bird's first ring is named.
                    w->Text2->setText(QStringLiteral("ab54321"));
                    d.expect(Byttet);
                    QTest::mouseClick(w->Command7, Qt::LeftButton);
                    // The line leads with the ring the record is entered under and puts the
                    // replacement ring in brackets.
                    QVERIFY(w->Label1[0]->text().startsWith(QStringLiteral("A - ZAN JA11111 (ZAN AB54321) ")));
                    // The centre looks for no replacement ring.
                    AktivProfil = Profil::Sentralen;
                    // The profile was changed while the window is open and the search text is
                    // unchanged. The result must change all the same, so the search has to go by
                    // the profile at the time of the click.
                    d.expect(QStringLiteral("Finner ingen forekomster av dette ringnummeret."));
                    QTest::mouseClick(w->Command7, Qt::LeftButton);
                    // A search without a hit must also clear the line left by the previous search.
                    QVERIFY(w->Label1[0]->text().isEmpty());

                    // The shortcut button alternates between the two national schemes.
                    QCOMPARE(w->Command10->text(), QStringLiteral("ZAB"));
                    QTest::mouseClick(w->Command10, Qt::LeftButton);
                    QVERIFY(w->Combo1->currentText().startsWith(QStringLiteral("ZAB - ")));
                    QCOMPARE(w->Command10->text(), QStringLiteral("ZAN"));
                    QTest::mouseClick(w->Command10, Qt::LeftButton);
                    QVERIFY(w->Combo1->currentText().startsWith(QStringLiteral("ZAN - ")));

                    w->Text2->setText(QStringLiteral("HA12345"));
                    QTest::mouseClick(w->Command4, Qt::LeftButton);
                    QVERIFY(w->Label1[1]->text().startsWith(QStringLiteral("B - ")));
                    // None of these may choose a record. Only lines A and B are filled, so U and C
                    // have no line, and Ctrl+Shift+A is not the plain Ctrl+A shortcut.
                    QTest::keyClick(w->Text2, Qt::Key_U, Qt::ControlModifier);
                    QTest::keyClick(w->Text2, Qt::Key_C, Qt::ControlModifier);
                    QTest::keyClick(w->Text2, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
                    QVERIFY(w->isVisible());
                    // Sent to Combo1 rather than Text2, to show that the shortcut works wherever
                    // the focus is. Ctrl+B takes line B, so the id of the second record is
                    // expected below.
                    QTest::keyClick(w->Combo1, Qt::Key_B, Qt::ControlModifier);
                    QVERIFY(!w->isVisible());
                });
        QCOMPARE(svar.value_or(Ringnummervalg()).postId, std::optional<qint64>(andre));
        QCOMPARE(d.pending(), 0);
    }

    // The row names are the captions of the two buttons. The flag picks the button and the value
    // expected in NyKontroll.
    void newControlOrRecovery_data()
    {
        QTest::addColumn<bool>("kontroll");
        QTest::newRow("&Ny kontroll") << true;
        QTest::newRow("N&ytt gjenfunn") << false;
    }
    void newControlOrRecovery()
    {
        QFETCH(bool, kontroll);
        tj::test::Vindusoppsett o;
        Dialogs d;
        // Neither button writes 7, so the -1 or 0 checked below must have been set by the dialog.
        NyKontroll = 7;
        std::optional<Ringnummervalg> svar;
        iDialog([&] { svar = VelgRingnummer(); },
                [&] {
                    auto *w = modal<frm_Hent_Ringnummer>();
                    QVERIFY(w);
                    QPushButton *knapp = kontroll ? w->Command2 : w->Command9;
                    w->Text2->setText(QStringLiteral("ab12"));
                    d.expect(QStringLiteral("Ugyldig ringnummer! Oppgi det nye ringnummeret i de øverste feltene."));
                    // The slot is called directly because a click on a disabled button does
                    // nothing, and it is the slot's own check of the short number that is wanted
                    // here.
                    kontroll ? w->Command2_Click() : w->Command9_Click();
                    // The refusal must leave the text in place: ab12 followed by 34 gives the
                    // accepted ring AB1234.
                    QTest::keyClicks(w->Text2, QStringLiteral("34"));
                    QTest::mouseClick(knapp, Qt::LeftButton);
                });
        QCOMPARE(svar.value_or(Ringnummervalg()).ring.tekst(), QStringLiteral("ZAN AB1234"));
        // A new control is stored as -1 and a new recovery as 0.
        QCOMPARE(NyKontroll, int16_t(kontroll ? -1 : 0));
        QCOMPARE(d.pending(), 0);

        // Every national scheme: the scheme is asked for, and a cancel stays in the look-up.
        iDialog([&] { svar = VelgRingnummer(); },
                [&] {
                    auto *w = modal<frm_Hent_Ringnummer>();
                    QVERIFY(w);
                    // findText needs the whole entry to match; a miss gives -1, which would leave
                    // the combo box with no selection.
                    w->Combo1->setCurrentIndex(w->Combo1->findText(QStringLiteral("ZA% - Norway")));
                    QTest::keyClicks(w->Text2, QStringLiteral("ab1234"));
                    QPushButton *knapp = kontroll ? w->Command2 : w->Command9;
                    // The click opens a second modal window on top of the look-up, hence the
                    // nested iDialog. Command4 backs out of it, and the look-up must still be open
                    // for the second try.
                    iDialog([&] { QTest::mouseClick(knapp, Qt::LeftButton); },
                            [&] { QTest::mouseClick(modal<frm_Institusjon>()->Command4, Qt::LeftButton); });
                    QVERIFY(w->isVisible());
                    iDialog([&] { QTest::mouseClick(knapp, Qt::LeftButton); },
                            [&] { QTest::mouseClick(modal<frm_Institusjon>()->Command2, Qt::LeftButton); });
                });
        // No scheme is picked in the institution window before Command2 is clicked, so ZAB is the
        // one it offers by itself. It replaces the ZA% pattern, which cannot be part of a ring.
        QCOMPARE(svar.value_or(Ringnummervalg()).ring.tekst(), QStringLiteral("ZAB AB1234"));
    }

    void takeOverFromTheNationalTable()
    {
        tj::test::Vindusoppsett o({{"1001", "Ola Nordmann"}, {"2002", "Kari Ringmerker"}}, {});
        Dialogs d;
        NyKontroll = 7;
        // Used only where the click is expected to open the window with the national record.
        // Searches that end in a message box click Command8 directly.
        const auto lete = [&](frm_Hent_Ringnummer *w, const std::function<void()> &inne) {
            iDialog([&] { QTest::mouseClick(w->Command8, Qt::LeftButton); }, inne);
        };
        std::optional<Ringnummervalg> svar;
        iDialog([&] { svar = VelgRingnummer(); },
                [&] {
                    auto *w = modal<frm_Hent_Ringnummer>();
                    QVERIFY(w);
                    QTest::keyClicks(w->Text2, QStringLiteral("1234567"));
                    // Norge.TBN is not in the folder yet, so the message is the plain one, without
                    // the offer to search there.
                    d.expect(QStringLiteral("Finner ingen forekomster av dette ringnummeret."));
                    QTest::mouseClick(w->Command8, Qt::LeftButton);
                    // The file arrives while the look-up is open, and the very next search must
                    // offer it. QFile::copy does not overwrite, so this also fails if the file was
                    // there already.
                    QVERIFY(QFile::copy(tj::test::fixture(QStringLiteral("norge-tbn/Norge.TBN")),
                                        o.folder.file(QStringLiteral("Norge.TBN"))));
                    // Answering no must open no window and leave the look-up as it was.
                    d.expect(Norgeslista, msg::vbNo);
                    QTest::mouseClick(w->Command8, Qt::LeftButton);

                    // Left without taking it over (here by the close box): the look-up stays.
                    d.expect(Norgeslista, msg::vbYes);
                    lete(w, [&] {
                        auto *m = modal<frm_Merking_Norge>();
                        QVERIFY(m);
                        QCOMPARE(m->windowTitle(), QStringLiteral("Merkedata for ZAN 1234567"));
                        QCOMPARE(m->Label12->text(), QStringLiteral("Tjeld"));
                        QCOMPARE(m->Label19->text(), QStringLiteral("Ola Nordmann"));
                        QCOMPARE(m->Label26->text(), QStringLiteral("Ikke oppgitt"));
                        m->close();
                    });
                    QVERIFY(w->isVisible());

                    w->Text2->setText(QStringLiteral("7654321"));
                    // Two boxes follow from one click: first the question, then, since 7654321 is
                    // not in the table, the explanation. They are expected in that order.
                    d.expect(Norgeslista, msg::vbYes)
                        .expect(QStringLiteral("Denne merkingen (ZAN 7654321) er ikke registrert i tabellen. Enten er "
                                               "fuglen nymerket eller ringmerket for mer enn fem år siden (gjelder "
                                               "kun spurvefugler). Dobbeltsjekk eventuelt ringnummeret og om du "
                                               "oppgav riktig institusjon."));
                    QTest::mouseClick(w->Command8, Qt::LeftButton);
                    QVERIFY(w->isVisible());

                    w->Text2->setText(QStringLiteral("1234567"));
                    d.expect(Norgeslista, msg::vbYes);
                    // Taking the record over closes both windows, so the outer iDialog ends here
                    // with a result.
                    lete(w, [&] { QTest::mouseClick(modal<frm_Merking_Norge>()->Command2, Qt::LeftButton); });
                });
        QCOMPARE(svar.value_or(Ringnummervalg()).ring.tekst(), QStringLiteral("ZAN 1234567"));
        // The species of the record taken over is handed to the caller in this global.
        QCOMPARE(FunnetArtskode, QStringLiteral("04500"));
        // Taking over a national record must not touch NyKontroll, unlike Command2 and Command9 in
        // the test above.
        QCOMPARE(NyKontroll, int16_t(7));
        QCOMPARE(d.pending(), 0);
    }

    void seriesAndFirstRing()
    {
        tj::test::Vindusoppsett o;
        Dialogs d;
        // The stock gets two runs, 012345 to 012349 and 012360 to 012399, with a gap of ten
        // numbers between them.
        leggInnRinger(QStringLiteral("ZAN"), RingerISerie(QStringLiteral("TA012345"), QStringLiteral("TA012349")));
        leggInnRinger(QStringLiteral("ZAN"), RingerISerie(QStringLiteral("TA012360"), QStringLiteral("TA012399")));
        // This used ring lies in the gap, after the first run and before the second. With it in
        // place, the list is expected to open with the second run selected.
        leggInnMerking({.ring = "TA012355", .art = "14640"});
        const QStringList runs{"ZAN TA012345 - TA012349", "ZAN TA012360 - TA012399"};
        Avbrutt = 99;  // the pickers set no carrier: this stays
        std::optional<Ring> svar;
        iDialog([&] { svar = VelgRingserie(QStringLiteral("14640")); },
                [&] {
                    auto *v = modal<frm_Velg_Ringserie>();
                    QVERIFY(v);
                    QCOMPARE(Oppforinger(v->List1), runs);
                    QCOMPARE(v->List1->selectedItems().value(0)->text(), runs[1]);
                    iDialog([&] { QTest::mouseClick(v->Command1, Qt::LeftButton); },
                            [&] {
                                auto *f = modal<frm_Forste_Ring>();
                                QVERIFY(f);
                                QCOMPARE(f->Label2->text(), runs[1]);
                                QCOMPARE(f->Text1->text(), QStringLiteral("TA012360"));
                                // Only the last two digits are selected, so typing replaces 60 and
                                // keeps TA0123.
                                QCOMPARE(f->Text1->selectedText(), QStringLiteral("60"));
                                // With everything selected, an ordinary character would replace
                                // the whole text. Plus and minus must step the number instead: 60
                                // to 61, 62 and back to 61.
                                f->Text1->selectAll();
                                for (const auto &[tegn, ring] :
                                     {std::pair{"+", "TA012361"}, {"+", "TA012362"}, {"-", "TA012361"}}) {
                                    QTest::keyClicks(f->Text1, QString::fromLatin1(tegn));
                                    QCOMPARE(f->Text1->text(), QString::fromLatin1(ring));
                                }
                                // 012370 is within the series, so it is the lower-case letters
                                // that are refused. The next attempt, TA12370, shows that a
                                // leading zero may be left out.
                                f->Text1->setText(QStringLiteral("ta012370"));
                                d.expect(QStringLiteral("Ulovlig verdi angitt for ringnummer"));
                                QTest::keyClick(f->Text1, Qt::Key_Return);
                                QVERIFY(f->isVisible());
                                f->Text1->setText(QStringLiteral("TA12370"));
                                QTest::keyClick(f->Text1, Qt::Key_Return);
                            });
                    // Accepting the first ring closes the list of series as well.
                    QVERIFY(!v->isVisible());
                });
        QVERIFY(svar);
        QCOMPARE(svar->tekst(), QStringLiteral("ZAN TA012370"));
        // The short TA12370 must end up equal to the stored ring, with its zero back and dots
        // filling the field to ten characters.
        QCOMPARE(*svar, Ring::fraLagret(QStringLiteral("ZAN"), QStringLiteral("TA..012370")));

        // The species' size offers its series; "&Vis alle serier" the whole stock, unselected.
        leggInnRinger(QStringLiteral("ZAB"), RingerISerie(QStringLiteral("JA0001"), QStringLiteral("JA0003")));
        // The species is linked to its series through the size: 14640 gets size 8, size 8 lists
        // TA, and so both TA runs are offered while the ZAB series JA is left out.
        cnBasisdata.Execute(QStringLiteral("Insert into Ringsize (Sizemm, SizeNos) values (?, ?)"),
                            {8.0, QStringLiteral("TA")});
        cnBasisdata.Execute(QStringLiteral("Update species set MusRingSize = '8' where EUNr = '14640'"));
        iDialog([&] { svar = VelgRingForArt(QStringLiteral("14640")); },
                [&] {
                    auto *v = modal<frm_Velg_Ringserie>();
                    QVERIFY(v);
                    QCOMPARE(Oppforinger(v->List1), runs);
                    QVERIFY(v->List1->selectedItems().isEmpty());
                    QTest::mouseClick(v->Command3, Qt::LeftButton);
                    // The ZAB series was entered last but is listed first, as the list goes by
                    // scheme.
                    QCOMPARE(Oppforinger(v->List1), QStringList({"ZAB JA0001 - JA0003"}) + runs);
                    // Nothing is selected after the list was widened, so OK must ask for a series
                    // and stay open; Command2 then cancels.
                    d.expect(QStringLiteral("Velg en ringserie"));
                    QTest::mouseClick(v->Command1, Qt::LeftButton);
                    QTest::mouseClick(v->Command2, Qt::LeftButton);
                });
        QVERIFY(!svar);

        // No size was entered for this species. After the message the whole stock is offered,
        // which is three series.
        d.expect(QStringLiteral("Finner ikke ringstørrelse"));
        iDialog([&] { svar = VelgRingForArt(QStringLiteral("04500")); },
                [&] { QCOMPARE(Oppforinger(modal<frm_Velg_Ringserie>()->List1).size(), 3); });
        QVERIFY(!aapnerVindu([&] { svar = VelgRingForArt(QStringLiteral("99999")); }));
        // No ring to take is not a cancel.
        QVERIFY(svar);
        // Callers have two cases to tell apart: no value at all after a cancel, and a value
        // holding an empty ring when there was none to take.
        QVERIFY(svar->tom());
        QCOMPARE(Avbrutt, int16_t(99));
        QCOMPARE(d.pending(), 0);
    }

    void ringOutsideTheStock()
    {
        tj::test::Vindusoppsett o({}, {}, Profil::Sentralen);
        Dialogs d;
        std::optional<Ring> ring;
        // The button is passed as a pointer to member because the form does not exist until the
        // picker opens it; f->*knapp finds it on the open form.
        const auto velg = [&](const QString &tekst, QPushButton *frm_forste_ring2::*knapp) {
            iDialog([&] { ring = VelgRingUtenforBeholdning(); },
                    [&] {
                        auto *f = modal<frm_forste_ring2>();
                        QVERIFY(f);
                        QTest::keyClicks(f->Text1, tekst);
                        QTest::mouseClick(f->*knapp, Qt::LeftButton);
                    });
        };
        iDialog([&] { ring = VelgRingUtenforBeholdning(); },
                [&] {
                    auto *f = modal<frm_forste_ring2>();
                    QVERIFY(f);
                    QCOMPARE(f->Combo1->currentText(), QStringLiteral("[ZAN] National scheme (Norway)"));
                    // Typing turns the letters into capitals but keeps the spaces; they are
                    // dropped only from the ring returned, stored as AB......12.
                    QTest::keyClicks(f->Text1, QStringLiteral(" ab12 "));
                    QTest::mouseClick(f->Command2, Qt::LeftButton);
                    QCOMPARE(f->Text1->text(), QStringLiteral(" AB12 "));
                });
        QCOMPARE(ring.value_or(Ring()), Ring::fraLagret(QStringLiteral("ZAN"), QStringLiteral("AB......12")));
        QCOMPARE(Avbrutt, int16_t(0));
        // OK without a ring ends the new ringing as a cancel does.
        velg(QString(), &frm_forste_ring2::Command2);
        QVERIFY(!ring);
        // Both ways out return no ring, so Avbrutt alone tells them apart: 0 after OK with an
        // empty field, -1 after Command1.
        QCOMPARE(Avbrutt, int16_t(0));
        velg(QStringLiteral("ab12"), &frm_forste_ring2::Command1);
        QVERIFY(!ring);
        QCOMPARE(Avbrutt, int16_t(-1));

        // An installation whose scheme the register lacks: nothing is chosen for it.
        Ordning = QStringLiteral("XXX");
        d.expect(QStringLiteral("Oppgi institusjon"));
        iDialog([&] { ring = VelgRingUtenforBeholdning(); },
                [&] {
                    auto *f = modal<frm_forste_ring2>();
                    QVERIFY(f);
                    QVERIFY(f->Combo1->currentText().isEmpty());
                    // The number is the one accepted above, so only the missing scheme can hold it
                    // back.
                    QTest::keyClicks(f->Text1, QStringLiteral("ab12"));
                    QTest::mouseClick(f->Command2, Qt::LeftButton);
                    QVERIFY(f->isVisible());
                });
        QCOMPARE(d.pending(), 0);
    }

    // A ring that EUIdentnum cannot hold is refused, named, and the dialog stays open.
    void ringOutsideTheStockMustBeStorable_data()
    {
        QTest::addColumn<QString>("tastet");
        // The stored ring field is ten characters wide, as in AB......12, so eleven is the
        // shortest length that cannot fit.
        QTest::newRow("11 characters") << "AB123456789";
        QTest::newRow("40 characters") << QString(40, QLatin1Char('1'));
        QTest::newRow("quote and comment") << "'; --";
        // Unicode counts these as digits too, so a check that merely asks for digits would let
        // them through.
        QTest::newRow("full-width digits") << QStringLiteral("７６５４３２１");
    }
    void ringOutsideTheStockMustBeStorable()
    {
        QFETCH(QString, tastet);
        tj::test::Vindusoppsett o({}, {}, Profil::Sentralen);
        Dialogs d;
        // The message quotes the input in capitals, so the expected text is built the same way
        // from the row.
        d.expect(QStringLiteral("Ugyldig ringnummer: ") + tastet.toUpper());
        std::optional<Ring> ring;
        iDialog([&] { ring = VelgRingUtenforBeholdning(); },
                [&] {
                    auto *f = modal<frm_forste_ring2>();
                    QVERIFY(f);
                    f->Text1->setText(tastet);
                    QTest::mouseClick(f->Command2, Qt::LeftButton);
                    QVERIFY(f->isVisible());
                    // The refused ring leaves the modal window open, so it has to be cancelled for
                    // the call to return.
                    QTest::mouseClick(f->Command1, Qt::LeftButton);
                });
        QVERIFY(!ring);
        QCOMPARE(d.pending(), 0);
    }

    void replacementRing()
    {
        tj::test::Vindusoppsett o;
        Avbrutt = 99;  // the picker sets no carrier: this stays
        std::optional<Ring> ring;
        // Fills in the same ring each time, so the only difference between the two calls is the
        // button that ends them.
        const auto fyll = [&](QPushButton *frm_ByttetRing::*knapp) {
            iDialog([&] { ring = HentByttetRing(); },
                    [&] {
                        auto *f = modal<frm_ByttetRing>();
                        QVERIFY(f);
                        QTest::keyClicks(f->Text1, QStringLiteral("ZAN"));
                        QTest::keyClicks(f->Text2, QStringLiteral("12345"));
                        QTest::mouseClick(f->*knapp, Qt::LeftButton);
                    });
        };
        fyll(&frm_ByttetRing::Command2);
        // A ring without letters gets its dots in front: five dots and 12345 make up the ten
        // characters.
        QCOMPARE(ring.value_or(Ring()), Ring::fraLagret(QStringLiteral("ZAN"), QStringLiteral(".....12345")));
        QCOMPARE(Avbrutt, int16_t(99));
        fyll(&frm_ByttetRing::Command1);
        QVERIFY(!ring);
        QCOMPARE(Avbrutt, int16_t(99));
    }

    // The close box of every dialog cancels and leaves no result.
    // The choice between two series is the caption of the button clicked; "&Avbryt", Escape and
    // the close box choose nothing.
    void twoSeriesChoice_data()
    {
        // Holds the object name of a button, or one of the words Escape and close, which the test
        // handles separately.
        QTest::addColumn<QString>("hva");
        QTest::addColumn<QString>("valgt");  // null: nothing chosen
        QTest::newRow("first") << "Command1"
                               << "ZAN JA12345";
        QTest::newRow("second") << "Command2"
                                << "ZAN TA012360";
        // QString() is null, which is not the same as an empty string. The test uses isNull to
        // decide whether a choice is expected, so these rows must not use "".
        QTest::newRow("cancel") << "Command3" << QString();
        QTest::newRow("escape") << "Escape" << QString();
        QTest::newRow("close box") << "close" << QString();
    }
    void twoSeriesChoice()
    {
        QFETCH(QString, hva);
        QFETCH(QString, valgt);
        tj::test::Vindusoppsett o;
        // Starts with a value, so an empty optional at the end can come only from the call.
        std::optional<QString> svar = QStringLiteral("ingen");
        iDialog([&] { svar = VelgRingSerier(QStringLiteral("ZAN JA12345"), QStringLiteral("ZAN TA012360")); },
                [&] {
                    auto *w = modal<frm_VelgRingSerier>();
                    QVERIFY(w);
                    QCOMPARE(w->windowTitle(), QStringLiteral("Ringserier"));
                    QCOMPARE(w->Command2->text(), QStringLiteral("ZAN TA012360"));
                    // Values other than Escape and close are looked up with findChild, so the rows
                    // must match the object names of the buttons exactly.
                    if (hva == QLatin1String("Escape"))
                        QTest::keyClick(w, Qt::Key_Escape);
                    else if (hva == QLatin1String("close"))
                        w->close();
                    else
                        QTest::mouseClick(w->findChild<QPushButton *>(hva), Qt::LeftButton);
                });
        QCOMPARE(svar.has_value(), !valgt.isNull());
        if (svar)
            QCOMPARE(*svar, valgt);
    }

    void closeBoxCancels()
    {
        tj::test::Vindusoppsett o;
        // One series in stock is enough to give the list a row 0 to select further down.
        leggInnRinger(QStringLiteral("ZAN"), RingerISerie(QStringLiteral("TA012360"), QStringLiteral("TA012399")));
        // Generic because it has to close several form types.
        const auto lukk = [](auto *w) {
            QVERIFY(w);
            w->close();
        };

        // All three globals start with leftovers from an earlier look-up. Closing must clear the
        // two texts and set the id to -1, so that the old choice is not used again.
        ValgtVerdi = QStringLiteral("[9]");
        ValgtPostID = 5;
        FunnetArtskode = QStringLiteral("04500");
        std::optional<Ringnummervalg> svar = Ringnummervalg{};
        iDialog([&] { svar = VelgRingnummer(); },
                [&] {
                    auto *w = modal<frm_Hent_Ringnummer>();
                    QVERIFY(w);
                    // This number is accepted when a button is clicked, so an empty result shows
                    // that closing does not take over what was typed.
                    w->Text2->setText(QStringLiteral("ab1234"));
                    lukk(w);
                });
        QVERIFY(!svar);
        QCOMPARE(QStringList({ValgtVerdi, FunnetArtskode}), QStringList({"", ""}));
        QCOMPARE(ValgtPostID, qint64(-1));

        Avbrutt = 99;  // the pickers set no carrier: this stays
        std::optional<Ring> ring = Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("x1"));
        iDialog([&] { ring = HentByttetRing(); },
                [&] {
                    auto *f = modal<frm_ByttetRing>();
                    QVERIFY(f);
                    f->Text1->setText(QStringLiteral("ZAN"));
                    f->Text2->setText(QStringLiteral("12345"));
                    lukk(f);
                });
        QVERIFY(!ring);

        ring = Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("x1"));
        iDialog([&] { ring = VelgRingserie(); }, [&] { lukk(modal<frm_Velg_Ringserie>()); });
        QVERIFY(!ring);
        // Closing the first ring closes the series too.
        ring = Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("x1"));
        iDialog([&] { ring = VelgRingserie(); },
                [&] {
                    auto *v = modal<frm_Velg_Ringserie>();
                    QVERIFY(v);
                    // Without a selected row, Command1 would ask for a series instead of going on
                    // to the first ring.
                    v->List1->setCurrentRow(0);
                    iDialog([&] { QTest::mouseClick(v->Command1, Qt::LeftButton); },
                            [&] { lukk(modal<frm_Forste_Ring>()); });
                    QVERIFY(!v->isVisible());
                });
        QVERIFY(!ring);
        QCOMPARE(Avbrutt, int16_t(99));

        // This picker does report through Avbrutt, unlike the ones above that left 99 in place.
        // Starting from 0 shows that closing sets it to -1, just as Command1 does.
        Avbrutt = 0;
        ring = Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("x1"));
        iDialog([&] { ring = VelgRingUtenforBeholdning(); },
                [&] {
                    auto *f = modal<frm_forste_ring2>();
                    QVERIFY(f);
                    f->Text1->setText(QStringLiteral("ab12"));
                    lukk(f);
                });
        QVERIFY(!ring);
        QCOMPARE(Avbrutt, int16_t(-1));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated .moc file has to be included
// here, after the class.
TJ_TEST(TestRingoppslagVinduer)
#include "tst_ringoppslagvinduer.moc"
