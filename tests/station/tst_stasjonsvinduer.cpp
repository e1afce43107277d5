/*
 * Drives the windows of the fixed-station ringing workflow with simulated clicks and keys, then
 * checks the widgets, the globals and what ends up in the tables and text files. Most tests start
 * from a seeded station and open the recording form through it; two go through the main window
 * instead. A click that opens a modal window does not return until that window closes, so whatever
 * shall answer it is set up first: expected message boxes in Dialogs, a single window in iDialog,
 * a chain of windows in a polled script. The active locality and group are globals shared with the
 * windows, so a test sets them before it opens any.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "app/Frm_Hmeny.h"

#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "common/frm_Arter.h"
#include "common/frm_FinnRingmerker.h"
#include "common/ui/Listekontroller.h"
#include "places/Lokalitet.h"
#include "places/frm_Lokaliteter.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Forms.h"
#include "station/Frm_Merkedata_Stasjon.h"
#include "station/Stasjonsdata.h"
#include "station/frm_Fangstplasser.h"
#include "station/frm_Fangstplasser_Apne_Lukke.h"
#include "station/frm_Stasjonsdata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <deque>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Used both as input and as expected text: it must parse as a locality line, and the labels and
// buttons must show it back character for character.
const QString Faerder = QStringLiteral("Store Færder +590600+0102300 0 NO07");

// The windows show states such as open, closed, locked and active as a button colour, for combo
// boxes as well as push buttons, so the tests compare this palette role with ui::stateColour.
QColor farge(const QWidget *w) { return w->palette().color(QPalette::Button); }

// A station with its active locality, two ringers and a group in the register.
struct Stasjon : tj::test::Vindusoppsett {
    // The register is filled by the base class first. Code 9001 is the group the locality is tied
    // to, and its register name is what the station window is expected to show.
    Stasjon()
            : Vindusoppsett({{"1001", "Ola Nordmann"}, {"2002", "Kari Ringmerker"}, {"9001", "Færder FS"}},
                            {QStringLiteral("1001")}, Profil::Fuglestasjon)
    {
        const Stasjonslokalitet s = LeggTilStasjonslokalitet(Faerder, QStringLiteral("9001"), true);
        // The id comes from the stored record, so later rows that tests save under
        // AktivStasjonslokalitet belong to this locality.
        AktivStasjonslokalitet = s.id;
        AktivGruppe = s.gruppe;
        // A favourite opens its new ringing with the ring its species is offered.
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values ('ZAN', '1', ?)"),
                           {EURINGRingnummer(QStringLiteral("1234567"))});
        // Both rows have to name the same ring: ZAN and 1 above make the series ZAN1 here, and
        // 1234567 is the number in each. Species 10990 is the one the favourite tests click.
        cnStasjoner.Execute(QStringLiteral("Insert into SisteRingnummer (Art, Ringserie, Ringnummer) values "
                                           "('10990', 'ZAN1', 'ZAN 1234567')"));
    }
    // The caller owns the window. Tests declare the fixture before it, so the window is destroyed
    // first, while the seeded data is still there.
    std::unique_ptr<Frm_Merkedata_Stasjon> skjema()
    {
        auto w = std::make_unique<Frm_Merkedata_Stasjon>(Faerder);
        // QVERIFY contains a bare return, which does not compile in a function that returns a
        // value, hence the direct call. A failed load is recorded, but the window is still shown
        // and returned.
        QTest::qVerify(w->Last(), "w->Last()", "", __FILE__, __LINE__);
        w->show();
        return w;
    }
};

// Steps run in turn, each once a modal window of its kind is up; a step for the same kind again
// waits until another window (or none) has been on top in between.
class Skript {
public:
    // The window type is erased into two functions: one tells whether a window is a T, the other
    // casts it and runs the step. qobject_cast also accepts classes derived from T. Returning the
    // script lets the steps be chained in the order they shall run.
    template <typename T> Skript &naar(std::function<void(T *)> steg)
    {
        m_steg.push_back({[](QWidget *w) { return qobject_cast<T *>(w) != nullptr; },
                          [steg](QWidget *w) { steg(qobject_cast<T *>(w)); }});
        return *this;
    }
    // Call this before the click that opens the first window. That click blocks in a nested event
    // loop, and only the timer gets a turn while it lasts.
    void start()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            // Nothing happens when no step is left, no visible modal window is up, or the window
            // on top was already served. A poll that finds no modal window while the served one
            // still exists sets m_byttet, so that the same window object can be served again when
            // it returns.
            if (m_steg.empty() || !w || !w->isVisible() || (w == m_sist && !m_byttet)) {
                if (w != m_sist)
                    m_byttet = true;
                return;
            }
            // A window that does not fit the front step leaves the queue as it is; steps are
            // neither skipped nor reordered.
            if (!m_steg.front().passer(w))
                return;
            // The step is copied because pop_front destroys the original. The queue and m_sist are
            // updated before the step runs, since it may open the next window, and polls then go
            // on inside it.
            auto steg = m_steg.front();
            m_steg.pop_front();
            m_sist = w;
            m_byttet = false;
            // Off the poll, which a window the step opens would hold up.
            QTimer::singleShot(0, [steg, w = QPointer<QWidget>(w)] {
                // The window may have been deleted between the poll and this call; the QPointer is
                // then null and the step is dropped.
                if (w)
                    steg.kjor(w);
            });
        });
        m_timer.start(20);
    }
    // A step leaves the queue before it runs, so true means that the last step was started, not
    // that its checks were reached. The tests therefore also set a flag inside the last step.
    bool ferdig() const { return m_steg.empty(); }

private:
    struct Steg {
        std::function<bool(QWidget *)> passer;
        std::function<void(QWidget *)> kjor;
    };
    std::deque<Steg> m_steg;
    QTimer m_timer;
    // Becomes null when the window is deleted, so a new window that gets the same address is not
    // mistaken for the served one.
    QPointer<QWidget> m_sist;
    bool m_byttet = true;
};

}  // namespace

// A failing QVERIFY or QCOMPARE inside a step or dialog lambda returns from that lambda only. The
// failure is recorded, but the rest of the test body goes on, and a window the lambda should have
// closed may remain open.
class TestStasjonsvinduer : public QObject {
    Q_OBJECT

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Qt Test calls this after each test, also a failed one, so that windows left in ui::Forms do
    // not reach the next test.
    void cleanup() { ui::Forms::unloadAll(); }

    // With no station yet the main window's button takes a picked locality as the active one,
    // lets the group be set (a single ringer refused with its question) and opens the idle form.
    void mainWindowSetsUpTheFirstStation()
    {
        // The plain fixture is used here because Stasjon would already have made a locality
        // active.
        tj::test::Vindusoppsett o({{"1001", "Ola Nordmann"}, {"9001", "Færder FS"}}, {QStringLiteral("1001")},
                                  Profil::Fuglestasjon);
        // The locality is only put in the register, so that the picker has something to offer. The
        // parsed line is dereferenced unchecked, which requires Faerder to be well formed.
        LeggTilLokalitet(*DelLokalitetslinje(Faerder));
        AktivGruppe = QStringLiteral("7777");  // a group left from before
        Frm_Hmeny h;
        QVERIFY(h.Last());
        h.show();
        QVERIFY(h.Command9->isEnabled());
        Dialogs d;
        // This question belongs to the first pick, 1001, which is a single ringer. After Yes the
        // picker comes up once more, and the script then picks the group 9001.
        d.expect(QStringLiteral("Du må velge en stasjon/gruppe. Vil du fortsette?"), msg::vbYes);
        // Builds a picker step for one code. The code is captured by value because the step runs
        // long after this call has returned.
        auto velgKode = [](const QString &kode) {
            return [kode](frm_FinnRingmerker *f) {
                QTest::keyClicks(f->Text2, kode);
                f->List1->setCurrentRow(0);
                QTest::mouseClick(f->Command1, Qt::LeftButton);
            };
        };
        bool sett = false;
        Skript skript;
        skript
            .naar<frm_Lokaliteter>([](frm_Lokaliteter *l) {
                // The typed text is the start of Faerder, so the wanted locality is expected on
                // the first label.
                QTest::keyClicks(l->Text1, QStringLiteral("Store"));
                QTest::mouseClick(l->Label1[0], Qt::LeftButton);
            })
            .naar<frm_Stasjonsdata>([](frm_Stasjonsdata *a) {
                QCOMPARE(a->Label2->text(), Faerder);
                QCOMPARE(AktivStasjon()->id, AktivStasjonslokalitet);
                // The stale 7777 must be gone as soon as the new station is active, before any
                // group has been picked.
                QCOMPARE(AktivGruppe, QString());
                // Opens the ringer picker on top of this window, which stays open below and is
                // served again by a later step.
                QTest::mouseClick(a->Label3, Qt::LeftButton);
            })
            .naar<frm_FinnRingmerker>(velgKode(QStringLiteral("1001")))
            .naar<frm_FinnRingmerker>(velgKode(QStringLiteral("9001")))
            .naar<frm_Stasjonsdata>([](frm_Stasjonsdata *a) {
                QCOMPARE(a->Label4->text(), QStringLiteral("Færder FS"));
                QTest::mouseClick(a->Command5, Qt::LeftButton);
            })
            .naar<Frm_Merkedata_Stasjon>([&](Frm_Merkedata_Stasjon *w) {
                QCOMPARE(w->Command24->text(), Faerder);
                QCOMPARE(w->Combo16->currentIndex(), 2);
                QCOMPARE(farge(w->Command8), ui::stateColour(ui::State::Closed));
                QVERIFY(!w->Command1->isEnabled());
                sett = true;
                // Closes the recording form, which lets the blocked click on Command9 return.
                QTest::mouseClick(w->Command3, Qt::LeftButton);
            });
        skript.start();
        // Returns only when the whole chain of windows has closed, so the checks below see the
        // final state.
        QTest::mouseClick(h.Command9, Qt::LeftButton);
        QVERIFY(skript.ferdig());
        QVERIFY(sett);
        QCOMPARE(AktivGruppe, QStringLiteral("9001"));
        QCOMPARE(AktivStasjon()->gruppe, QStringLiteral("9001"));
        QCOMPARE(d.pending(), 0);
    }

    // An active locality without a group leaves no group of another behind.
    void mainWindowTakesTheActiveLocalityAndItsMissingGroup()
    {
        Stasjon s;
        // The fixture ties the locality to 9001; clearing the stored group makes the leftover 7777
        // the only value that could wrongly survive.
        cnStasjoner.Execute(QStringLiteral("Update Profil set Gruppe = NULL"));
        AktivGruppe = QStringLiteral("7777");
        // With the id at zero the main window has to find the active locality in the stored data,
        // which the last check confirms.
        AktivStasjonslokalitet = 0;
        Frm_Hmeny h;
        QVERIFY(h.Last());
        h.show();
        bool sett = false;
        Skript skript;
        skript.naar<Frm_Merkedata_Stasjon>([&](Frm_Merkedata_Stasjon *w) {
            QCOMPARE(w->Command24->text(), Faerder);
            sett = true;
            // Without this the click on Command9 would never return.
            w->close();
        });
        skript.start();
        QTest::mouseClick(h.Command9, Qt::LeftButton);
        QVERIFY(sett);
        QCOMPARE(AktivGruppe, QString());
        QCOMPARE(AktivStasjonslokalitet, AktivStasjon()->id);
    }

    // The idle form: the locality, the code lists on their first entries (the metal ring on its
    // third, the catching method on its second), the biometric pairs disabled, the ringers of
    // the file, a clock in the caption and no open catch place.
    void idleFormAfterLoading()
    {
        Stasjon s;
        // One row for each of the eight measurements; the count of visible pairs further down must
        // match.
        for (const char *b : {"Vekt", "Vinge", "Fett", "Muskel", "Tarsus", "Nebb", "Hale", "P8"})
            cnProfil.Execute(QStringLiteral("Insert into Profiltabell (Biometri) values (?)"), {QString::fromUtf8(b)});
        // The line number picks the button: 1001 goes to the first, the blank line leaves the
        // second empty, and 2002 goes to the third.
        tj::test::skrivFil(RingmerkerfilSti(), "1001\r\n\r\n2002\r\n");
        auto w = s.skjema();
        QCOMPARE(w->Command24->text(), Faerder);
        for (QComboBox *c : {w->Combo15, w->Combo1, w->Combo5, w->Combo6, w->Combo7, w->Combo8})
            QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(w->Combo16->currentIndex(), 2);
        QCOMPARE(w->Combo4->currentIndex(), 1);
        // The count shows that the list is filled even though it is disabled.
        QVERIFY(w->Combo6->count() > 0 && !w->Combo6->isEnabled());
        int par = 0;
        // Label4 and Text3 are parallel, with one index for each pair. isHidden tells whether the
        // label itself was hidden, whatever the state of its parents.
        for (int i = 0; i < w->Label4.size(); ++i)
            if (!w->Label4[i]->isHidden()) {
                ++par;
                QVERIFY(!w->Text3[i]->isEnabled());
            }
        QCOMPARE(par, 8);
        QCOMPARE(w->Command42[0]->text(), QStringLiteral("Ola Nordmann [1001]"));
        QCOMPARE(w->Command42[1]->text(), QString());
        QCOMPARE(w->Command42[2]->text(), QStringLiteral("Kari Ringmerker [2002]"));
        QVERIFY(!w->Command42[0]->isEnabled());
        QVERIFY(!w->Command6->isEnabled());
        QVERIFY(w->Command10->isEnabled() && w->Command7->isEnabled() && !w->Command1->isEnabled());
        QCOMPARE(farge(w->Command8), ui::stateColour(ui::State::Closed));
        QCOMPARE(Oppforinger(w->Combo2), QStringList{QStringLiteral("-")});
        // The tick is called directly, so the test need not wait for the clock.
        w->Timer1_Timer();
        QVERIFY2(w->windowTitle().startsWith(QStringLiteral("Merking på fast lokalitet  (")),
                 qPrintable(w->windowTitle()));
        QCOMPARE(w->Text1->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    }

    // A date locked alone keeps its stored value while the clock ticks; the time goes on.
    void dateLockHoldsOverClockTicks()
    {
        Stasjon s;
        LagreLaaser(QStringLiteral("I15.05.2013;"), StasjonLaastabell());
        auto w = s.skjema();
        w->ÅpneForEditering();
        QCOMPARE(w->Text1->text(), QStringLiteral("15.05.2013"));
        // Locking the date also disables the button and the check box that go with it.
        QVERIFY(!w->Text1->isEnabled() && !w->Command11->isEnabled() && !w->Check2->isEnabled());
        // A marker no clock would write: when it is gone, the tick has updated the time, whatever
        // the hour is.
        w->Text2->setText(QStringLiteral("x"));
        w->Timer1_Timer();
        w->Timer1_Timer();
        QCOMPARE(w->Text1->text(), QStringLiteral("15.05.2013"));
        QVERIFY(w->Text2->text() != QStringLiteral("x"));
    }

    // Locks set with the lock buttons are stored with Yes as they hide, and the next record
    // takes them again.
    void locksStoredAndAppliedAgain()
    {
        Stasjon s;
        auto w = s.skjema();
        w->ÅpneForEditering();
        QVERIFY(w->Command33->isVisible());
        QTest::mouseClick(w->Command33, Qt::LeftButton);
        QVERIFY(w->Laasknapper[5]->isVisible());
        QVERIFY(!w->Laasknapper[10]->isEnabled());
        // The value is set before the lock is clicked, since the lock keeps what the field holds.
        // Lock buttons follow the alphabet from A at 0, so F is 5 and L is 11.
        w->Combo6->setCurrentIndex(1);
        QTest::mouseClick(w->Laasknapper[5], Qt::LeftButton);  // F, the sex
        // The apostrophe checks that quotes survive the way into the table and back.
        w->Text6->setText(QStringLiteral("Nett O'Hara"));
        QTest::mouseClick(w->Laasknapper[11], Qt::LeftButton);  // L, the comment
        QVERIFY(!w->Combo6->isEnabled());
        QCOMPARE(farge(w->Combo6), ui::stateColour(ui::State::Locked));
        Dialogs d;
        d.expect(QStringLiteral("Vil du lagre låsboksinnstillingene?"), msg::vbYes);
        QTest::mouseClick(w->Command33, Qt::LeftButton);
        // F with list index 1, then L with the comment text, each ended by a semicolon. Unlocked
        // fields leave no entry.
        QCOMPARE(LesLagredeLaaser(StasjonLaastabell()), QStringLiteral("F1;LNett O'Hara;"));
        // The fields are changed after the reset, so the old values can only come back from the
        // stored locks.
        w->Reset_form();
        w->Combo6->setCurrentIndex(0);
        w->Text6->clear();
        w->ÅpneForEditering();
        QCOMPARE(w->Combo6->currentIndex(), 1);
        QVERIFY(!w->Combo6->isEnabled());
        QCOMPARE(w->Text6->text(), QStringLiteral("Nett O'Hara"));
        // A field without a lock must stay editable and in the active colour, or the locks would
        // have spread to it.
        QVERIFY(w->Combo7->isEnabled());
        QCOMPARE(farge(w->Combo7), ui::stateColour(ui::State::Active));
    }

    // The picker's choice goes on the species button; a subspecies over a species asks first.
    void speciesFromThePicker()
    {
        Stasjon s;
        // The expected question is made up from this row: the Norwegian name, the Latin name and
        // the code.
        cnBasisdata.Execute(QStringLiteral("Insert into species (EUNr, Spcnor, SpcEng, spcLat, NoLXL, EuNotNew) "
                                           "values (?, ?, ?, ?, ?, ?)"),
                            {QStringLiteral("98761"), QStringLiteral("Testunderart"), QStringLiteral("test gull"),
                             QStringLiteral("Larus testus"), QStringLiteral("L"), -1});
        auto w = s.skjema();
        // Opens the picker, types a code and accepts it with Return. The second lambda runs while
        // the first is blocked in the modal window.
        auto velg = [&](const QString &kode) {
            iDialog([&] { QTest::mouseClick(w->Command7, Qt::LeftButton); },
                    [&] {
                        auto *a = modal<frm_Arter>();
                        QVERIFY(a);
                        auto *t = a->findChild<QLineEdit *>(QStringLiteral("Text3"));
                        QTest::keyClicks(t, kode);
                        QTest::keyClick(t, Qt::Key_Return);
                    });
        };
        // No species is chosen yet and this one is no subspecies, so no question is prepared for
        // it.
        velg(QStringLiteral("00020"));
        QCOMPARE(w->Command7->text(), QStringLiteral("Smålom (Gavia stellata) [00020]"));
        QVERIFY(w->Command6->isEnabled());
        Dialogs d;
        d.expect(
            QStringLiteral("Du har valgt Testunderart (Larus testus) [98761] som er en underart. Vil du fortsette?"),
            msg::vbNo);
        // Answered with No, so the species button must keep the earlier choice.
        velg(QStringLiteral("98761"));
        QCOMPARE(w->Command7->text(), QStringLiteral("Smålom (Gavia stellata) [00020]"));
        QCOMPARE(d.pending(), 0);
    }

    // A favourite label sets the species and enables "'Nymerking"; the lost-ring entry puts
    // every code list on its first entry.
    void favouriteLabels()
    {
        Stasjon s;
        // The lost-ring entry is second in the file but is expected first on the labels, as A,
        // with the other species as B.
        QVERIFY(skrivLinjer(FavorittfilSti(), {QStringLiteral("Rødstrupe (Erithacus rubecula) [10990]"),
                                               QStringLiteral("Mistet ring (-) [99999]")}));
        auto w = s.skjema();
        QCOMPARE(w->Label10[0]->text(), QStringLiteral("A - Mistet ring (-) [99999]"));
        QCOMPARE(w->Label10[1]->text(), QStringLiteral("B - Rødstrupe (Erithacus rubecula) [10990]"));
        QVERIFY(w->Label10[2]->text().isEmpty());
        QTest::mouseClick(w->Label10[1], Qt::LeftButton);
        QCOMPARE(w->Command7->text(), QStringLiteral("Rødstrupe (Erithacus rubecula) [10990]"));
        QVERIFY(w->Command6->isEnabled());
        // Moved off the first entry so that the reset by the lost-ring label can be seen.
        for (QComboBox *c : {w->Combo15, w->Combo16, w->Combo4})
            c->setCurrentIndex(1);
        Dialogs d;
        // A species is already chosen by now, so changing it asks first; the earlier click on an
        // empty choice did not.
        d.expect(QStringLiteral("Er du sikker på at du vil endre arten?"), msg::vbYes);
        QTest::mouseClick(w->Label10[0], Qt::LeftButton);
        QCOMPARE(w->Command7->text(), QStringLiteral("Mistet ring (-) [99999]"));
        for (QComboBox *c : {w->Combo15, w->Combo16, w->Combo1, w->Combo5, w->Combo4, w->Combo6, w->Combo7, w->Combo8})
            QCOMPARE(c->currentIndex(), 0);
    }

    // A right-click puts a ringer on a free button and writes the file; another clears it.
    void rightClickAssignsAndClearsARinger()
    {
        Stasjon s;
        auto w = s.skjema();
        // The ringer buttons are disabled in the idle form, and a disabled button would ignore the
        // clicks below.
        w->ÅpneForEditering();
        QCOMPARE(w->modell().valgtRingmerker, 0);  // the first record of a run takes button 0
        QCOMPARE(farge(w->Command42[0]), ui::stateColour(ui::State::Active));
        iDialog([&] { QTest::mouseClick(w->Command42[1], Qt::RightButton); },
                [&] {
                    auto *f = modal<frm_FinnRingmerker>();
                    QVERIFY(f);
                    QTest::keyClicks(f->Text2, QStringLiteral("2002"));
                    QVERIFY(f->List1->count() > 0);
                    f->List1->setCurrentRow(0);
                    QTest::mouseClick(f->Command1, Qt::LeftButton);
                });
        QCOMPARE(w->Command42[1]->text(), QStringLiteral("Kari Ringmerker [2002]"));
        // The file has one line for each of four buttons, empty ones included. Button 1 is the
        // second line, so 2002 follows one blank line and is followed by two.
        QCOMPARE(tj::test::lesFil(RingmerkerfilSti()), QByteArray("\r\n2002\r\n\r\n\r\n"));
        // Made the active ringer first, so that clearing the button must also leave the record
        // without an active ringer.
        QTest::mouseClick(w->Command42[1], Qt::LeftButton);
        QCOMPARE(w->modell().HentAktivRingmerker(), QStringLiteral("2002"));
        Dialogs d;
        d.expect(QStringLiteral("Vil du nullstille denne boksen?"), msg::vbYes);
        QTest::mouseClick(w->Command42[1], Qt::RightButton);
        QCOMPARE(w->Command42[1]->text(), QString());
        QCOMPARE(tj::test::lesFil(RingmerkerfilSti()), QByteArray("\r\n\r\n\r\n\r\n"));
        QCOMPARE(w->modell().HentAktivRingmerker(), QString());
    }

    // Leaving with open nets closes them on Yes and writes the favourites; the close box does
    // the same.
    void leavingClosesNetsAndKeepsFavourites_data()
    {
        // The value selects the way out in the test below, which runs once for each row with the
        // same expected questions and results.
        QTest::addColumn<int>("vei");
        QTest::newRow("A&vslutt registrering") << 0;
        QTest::newRow("the close box") << 1;
        QTest::newRow("Esc") << 2;
    }
    void leavingClosesNetsAndKeepsFavourites()
    {
        QFETCH(int, vei);
        Stasjon s;
        LagreFangstplass(AktivStasjonslokalitet, true, {},
                         {QStringLiteral("O'Hara"), QStringLiteral("Mistnett"), {}, {}, {}});
        // A period without a closing time counts as open. That puts the place in Combo2 and turns
        // Command8 to the open colour.
        cnStasjoner.Execute(
            QStringLiteral("Insert into Fangstperioder (Fangstlokalitet, Fangstplass, Åpnet) values (?, ?, ?)"),
            {AktivStasjonslokalitet, QStringLiteral("O'Hara"), QStringLiteral("2013-05-21 06:00:00")});
        QVERIFY(skrivLinjer(FavorittfilSti(), {QStringLiteral("Rødstrupe (Erithacus rubecula) [10990]")}));
        auto w = s.skjema();
        QCOMPARE(Oppforinger(w->Combo2), QStringList({"-", "O'Hara"}));
        QCOMPARE(farge(w->Command8), ui::stateColour(ui::State::Open));
        // Starts a record with a ring, which is why leaving also brings the question about the
        // active ring number.
        QTest::mouseClick(w->Label10[0], Qt::LeftButton);
        w->OppdaterSistBrukteArter();
        // This species is not in the file yet, so finding it there afterwards proves that the file
        // was rewritten on leaving.
        w->List1->addItem(QStringLiteral("Kjøttmeis (Parus major) [14640]"));
        Dialogs d;
        d.expect(QStringLiteral("Det finnes fortsatt fangstplasser som er åpne. Vil du stenge dem før du avslutter?"),
                 msg::vbYes);
        // Comes after the question about the nets. No leaves without storing the record, and the
        // favourites must be written all the same.
        d.expect(QStringLiteral("Vil du lagre dataene på det aktive ringnummeret før du avslutter?"), msg::vbNo);
        if (vei == 0)
            QTest::mouseClick(w->Command3, Qt::LeftButton);
        else if (vei == 1)
            w->close();
        else
            QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(!HarÅpneFangstperioder());
        QStringList linjer;
        QVERIFY(lesLinjer(FavorittfilSti(), linjer));
        QCOMPARE(linjer, QStringList({"Rødstrupe (Erithacus rubecula) [10990]", "Kjøttmeis (Parus major) [14640]"}));
    }

    // A catch place is registered once, opened and confirmed, then closed at a typed time.
    void catchPlaceRegisteredOpenedAndClosed()
    {
        Stasjon s;
        auto w = s.skjema();
        {
            // The inner block destroys the station window before the catch places are opened from
            // the recording form.
            frm_Stasjonsdata a;
            QVERIFY(a.Last());
            a.show();
            QCOMPARE(a.Label2->text(), Faerder);
            QCOMPARE(a.Label4->text(), QStringLiteral("Færder FS"));
            // Registers the same place; igjen tells that it already exists, so that the warning is
            // expected.
            auto registrer = [&](bool igjen) {
                iDialog([&] { QTest::mouseClick(a.Command3, Qt::LeftButton); },
                        [&] {
                            auto *e = modal<frm_Fangstplasser>();
                            QVERIFY(e);
                            QCOMPARE(e->Label1->text(), Faerder);
                            QCOMPARE(e->Text3->text(), QStringLiteral("-1"));
                            QTest::keyClicks(e->Text1, QStringLiteral("Nett O'Hara"));
                            e->Combo1->setCurrentIndex(0);
                            Dialogs d;
                            if (igjen)
                                d.expect(QStringLiteral("Fangstplassen er allerede registrert!"));
                            QTest::mouseClick(e->Command2, Qt::LeftButton);
                            // A new place closes the window, while a duplicate leaves it open. In
                            // the second case Command1 has to close it, or the click on Command3
                            // would not return.
                            QCOMPARE(e->isVisible(), igjen);
                            if (igjen)
                                QTest::mouseClick(e->Command1, Qt::LeftButton);
                        });
            };
            registrer(false);
            registrer(true);
            // Still a single entry after two attempts.
            QCOMPARE(Oppforinger(a.List2), QStringList{QStringLiteral("Nett O'Hara")});
        }
        iDialog([&] { QTest::mouseClick(w->Command8, Qt::LeftButton); },
                [&] {
                    auto *d = modal<frm_Fangstplasser_Apne_Lukke>();
                    QVERIFY(d);
                    QCOMPARE(d->Command4[0]->text(), QStringLiteral("Lukket"));
                    QTest::mouseClick(d->Command4[0], Qt::LeftButton);
                    QVERIFY(d->Command4[0]->text().startsWith(QStringLiteral("Åpnet ")));
                    // Confirms the opening. The button is then disabled, and the window closes
                    // below without a question.
                    QTest::mouseClick(d->Command5, Qt::LeftButton);
                    QVERIFY(!d->Command5->isEnabled());
                    QTest::mouseClick(d->Command1, Qt::LeftButton);
                });
        // Exactly one row without a closing time: the opening was stored, and stored once.
        QCOMPARE(cnStasjoner
                     .Scalar(QStringLiteral("Select count(*) from Fangstperioder where Lukket IS NULL and "
                                            "Fangstplass = ?"),
                             {QStringLiteral("Nett O'Hara")})
                     .toInt(),
                 1);
        QCOMPARE(Oppforinger(w->Combo2), QStringList({"-", "Nett O'Hara"}));
        QCOMPARE(farge(w->Command8), ui::stateColour(ui::State::Open));

        // The text has whole seconds only. Opened at 10:00:00.2 and read at 10:00:00.9, it gives
        // 10:00:01, which is after the opening, and the wait of 1.1 seconds takes the clock to
        // 10:00:02.
        const QString tid = QDateTime::currentDateTime().addSecs(1).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        QTest::qWait(1100);  // the closing must not lie before the opening, nor after now
        iDialog([&] { QTest::mouseClick(w->Command8, Qt::LeftButton); },
                [&] {
                    auto *d = modal<frm_Fangstplasser_Apne_Lukke>();
                    QVERIFY(d);
                    Dialogs svar;
                    // Queued before the click on Command3, which asks for the closing time.
                    svar.input(tid);
                    QTest::mouseClick(d->Command3, Qt::LeftButton);
                    QCOMPARE(d->Command4[0]->text(), QStringLiteral("Lukket ") + tid);
                    // This time the closing is not confirmed with Command5, so closing the window
                    // has to ask, and Yes stores the typed time.
                    svar.expect(QStringLiteral("Vil du registrere de angitte tidspunkter før du avslutter?"),
                                msg::vbYes);
                    d->close();
                });
        QVERIFY(!HarÅpneFangstperioder());
        QCOMPARE(farge(w->Command8), ui::stateColour(ui::State::Closed));
        QCOMPARE(Oppforinger(w->Combo2), QStringList{QStringLiteral("-")});
    }
};

// The class is declared in a .cpp file, so its moc file must be included here, after the
// declaration, for the slots to be found and linked.
TJ_TEST(TestStasjonsvinduer)
#include "tst_stasjonsvinduer.moc"
