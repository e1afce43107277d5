/*
 * Drives the complete entry form against a real database, from the start view through saving,
 * controlling, correcting and closing. A typical slot sets up the program data, loads the window,
 * works its buttons and fields, and then reads both the window and the stored row. The setup
 * object is created before the window, so the window finds its data and is destroyed first.
 * Messages are answered through a queue, and modal forms by a function that runs while they are
 * open. The form's model tells which mode it is in, and the slots check that mode together with
 * the buttons that depend on it.
 */
#include <QWidget>

#include "../rings/Ringtest.h"
#include "Fixture.h"
#include "Merkedatatest.h"
#include "Registreringstest.h"
#include "TestMain.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "common/frm_Arter.h"
#include "common/frm_Feilmeldinger.h"
#include "common/ui/Apnere.h"
#include "common/ui/Listekontroller.h"
#include "entry/Datofelt.h"
#include "entry/Frm_Merkedata.h"
#include "entry/Registrering.h"
#include "marks/Biometri.h"
#include "marks/frm_Biometri.h"
#include "marks/frm_Fargemerking_Hals.h"
#include "marks/frm_Kalender.h"
#include "places/Lokalitet.h"
#include "places/frm_Lokaliteter.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Fokusfelt.h"
#include "platform/ui/Forms.h"
#include "rings/frm_Forste_Ring.h"
#include "rings/frm_Velg_Ringserie.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::felt;
using tj::test::iDialog;
using tj::test::loggen;
using tj::test::modal;

namespace {

using tj::test::erGul;
using tj::test::lagreMerking;
using tj::test::Lista;
using tj::test::nymerking;
using tj::test::Oppsett;
using tj::test::Oslo;
using tj::test::velgArt;
using tj::test::velgLokalitet;

// The row added last, as IDs rise. With no rows max() gives null and the result is 0. After a
// correction it still points at the same row, since none was added.
qint64 sisteID() { return cnRingdata.Scalar(QStringLiteral("Select max(ID) from RingingData")).toLongLong(); }
qint64 antallRader() { return cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toLongLong(); }

// Builds the date with the separator the program uses at the moment, so the tests do not depend on
// the regional settings.
QString dato(int a, int m, int d) { return Datotekst(QDate(a, m, d), Datoskilletegn()); }
QString iDag() { return Datotekst(QDate::currentDate(), Datoskilletegn()); }

// What a control shows: enabled, shown, colour and text.
QStringList tilstand(const QWidget &w)
{
    // One line for each named control, so two states can be compared as lists and a difference
    // names its control.
    QStringList l;
    for (const QWidget *c : w.findChildren<QWidget *>()) {
        // Unnamed children, such as the inner parts of Qt's own widgets, cannot be told apart in a
        // failure and are passed over.
        if (c->objectName().isEmpty())
            continue;
        QString t;
        if (auto *k = qobject_cast<const QAbstractButton *>(c))
            t = k->text();
        else if (auto *b = qobject_cast<const QComboBox *>(c))
            t = b->currentText() + QString::number(b->count());
        else if (auto *e = qobject_cast<const QLineEdit *>(c))
            t = e->text();
        // isHidden() tells whether the control itself was hidden, whatever its parents are.
        // Passing the five texts to one arg() call keeps a "%" in a field's text from being taken
        // as a placeholder.
        l << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(c->objectName(), QString::number(c->isEnabled()), QString::number(c->isHidden()),
                      c->palette().color(QPalette::Button).name(), t);
    }
    return l;
}

}  // namespace

class TestMerkedata : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each slot, and for table-driven slots after each row, so a form
    // left open by a failed check does not reach the next test.
    void cleanup() { ui::Forms::unloadAll(); }

    // The form fits a 1366 x 768 screen in both languages: every button inside, nothing
    // overlapping at its minimum size, and the date field wide enough for its date.
    void fitsASmallScreenInBothLanguages_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::newRow("Norwegian") << "NOR";
        QTest::newRow("English") << "ENG";
    }
    void fitsASmallScreenInBothLanguages()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, sprak);
        Oppsett o;
        // Set before the window is loaded, because the captions are made in the language that
        // applies at that moment.
        Spraak = sprak;
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        nymerking(*w);  // the lock buttons and every entry button as a new ringing shows them
        QTest::mouseClick(w->Command33, Qt::LeftButton);
        // Lets pending layout events run, so the sizes read next are the final ones.
        QTest::qWait(0);
        const QSize str = w->size();
        QVERIFY2(str.width() <= 1366 && str.height() <= 768,
                 qPrintable(QStringLiteral("%1 x %2").arg(str.width()).arg(str.height())));
        // The layout's own smallest size must fit too; otherwise a later layout pass could push
        // the window beyond the screen.
        QVERIFY(w->minimumSizeHint().width() <= str.width() && w->minimumSizeHint().height() <= str.height());
        // Measured both at the size the form opens with and at the smallest one a user can drag it
        // to.
        for (QSize storrelse : {str, w->minimumSize()}) {
            w->resize(storrelse);
            QTest::qWait(0);
            const QRect inne = w->rect();
            // The buttons sit in different frames, so their rectangles are moved into the window's
            // coordinates before they are compared. Hidden ones are left out, as they may share a
            // place with others.
            QList<std::pair<QAbstractButton *, QRect>> knapper;
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                if (b->isVisibleTo(w.get()))
                    knapper.append({b, QRect(b->mapTo(w.get(), QPoint(0, 0)), b->size())});
            for (const auto &[b, r] : knapper) {
                QVERIFY2(inne.contains(r), qPrintable(b->objectName()));
                // The "&" marks the shortcut key and is not drawn as a character, so it is removed
                // before the caption is measured.
                QVERIFY2(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) <= r.width(),
                         qPrintable(b->objectName()));
                // Each button is held against all the others. It is skipped against itself, where
                // the rectangles would overlap by definition.
                for (const auto &[c, q] : knapper)
                    QVERIFY2(b == c || !r.intersects(q),
                             qPrintable(b->objectName() + QLatin1Char('/') + c->objectName()));
            }
        }
        // Measured in the field's own font, so the check follows the style and the font size in
        // use.
        const int dato = w->Text1->fontMetrics().horizontalAdvance(QStringLiteral("dd.mm.yyyy"));
        QVERIFY2(w->Text1->width() >= dato, qPrintable(QString::number(w->Text1->width())));
    }

    void newRingingIsSavedEndToEnd()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        // Without a ringing the form is idle on its start entries.
        QVERIFY(!w->Command1->isEnabled());
        // In the idle form the ring buttons are the way in, while saving and the code lists are
        // closed.
        QVERIFY(w->Command6->isEnabled() && w->Command10->isEnabled());
        QVERIFY(w->Frame9->isHidden());
        QCOMPARE(w->Text1->text(), iDag());
        // Four dashes stand for a time that is not given.
        QCOMPARE(w->Text2->text(), QStringLiteral("----"));
        QVERIFY(w->Combo16->currentText().startsWith(QStringLiteral("2 = ")));
        QVERIFY(w->Combo2->currentText().startsWith(QStringLiteral("N = ")));
        QVERIFY(w->Combo3->currentText().startsWith(QStringLiteral("0 = ")));  // not moved
        QVERIFY(w->Frame6->isHidden());
        QCOMPARE(w->Combo13->currentText(), QStringLiteral("Ola Nordmann [1001]"));
        QCOMPARE(w->Combo14->currentText(), QStringLiteral("Lista RG [9001]"));
        QVERIFY(!w->Combo1->isEnabled());

        // Puts the form into a new ringing with the first ring of the stock. The checks below show
        // what this opens: the model's mode, the save button and the code lists.
        nymerking(*w);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654321"));
        QVERIFY(w->Modell().nyMerking());
        QVERIFY(w->Command1->isEnabled() && w->Combo1->isEnabled());
        // Yellow marks fields in the open record that are to be filled in.
        QVERIFY(erGul(w->Combo1) && erGul(w->Text1) && erGul(w->Command8));

        velgArt(*w, QStringLiteral("Kjøttmeis"));
        QVERIFY(w->Command7->text().endsWith(QStringLiteral("[14640]")));
        velgLokalitet(*w, QStringLiteral("Lista"));
        QCOMPARE(w->Command8->text(), Lokalitetslinje(Lista));
        QTest::mouseClick(w->Command41, Qt::LeftButton);  // "Hunn"
        QTest::mouseClick(w->Command46, Qt::LeftButton);  // "1K"
        QVERIFY(erGul(w->Command41) && erGul(w->Command46));
        w->Text2->setText(QStringLiteral("0730"));
        w->Text6->setPlainText(QStringLiteral("nett 3"));
        // Set directly on the form, so this slot does not depend on the biometrics window, which
        // has a test of its own.
        w->Biometristreng = QStringLiteral("VE:17.5!");

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // A plain save must bring up no message. If one appears, its text is printed as the reason
        // for the failure.
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('|'))));
        QCOMPARE(antallRader(), 1);
        const qint64 id = sisteID();
        const QString dato = QDate::currentDate().toString(Qt::ISODate);
        // The row as it must be stored. Some values follow from the choices above: "Hunn" gives F,
        // "1K" gives 3, and the species code and coordinates come from the captions. The rest are
        // the defaults for a new ringing, which other parts read, so an empty and a dashed value
        // are not interchangeable.
        const QList<std::pair<const char *, QString>> ventet{{"EUScheme", "ZAN"},
                                                             {"EUIdentnum", "...7654321"},
                                                             {"EUIdentMet", "A0"},
                                                             {"EUMetalRi", "2"},
                                                             {"EUOtherMI", "ZZ"},
                                                             {"EUSpeciesP", "14640"},
                                                             {"EUManipulated", "N"},
                                                             {"EUMoved", "0"},
                                                             {"EUCatchingMet", "A"},
                                                             {"EUCatchingLur", "-"},
                                                             {"EUSexP", "F"},
                                                             {"EUAgeP", "3"},
                                                             {"EUStatus", "U"},
                                                             {"EUBroodSize", "--"},
                                                             {"EUPullusAge", "--"},
                                                             {"EUAccPullusAge", "-"},
                                                             {"EUDate", dato},
                                                             {"EUAccDate", "0"},
                                                             {"EUTime", "0730"},
                                                             {"EUPLaceCode", "NOVA"},
                                                             {"EUCoordinates", "+580600+0063400"},
                                                             {"EUAccCoordinates", "0"},
                                                             {"EUCondition", "0"},
                                                             {"EUCircumstances", "00"},
                                                             {"EUCircumstancesPres", "0"},
                                                             {"EUBiometrical", "VE:17.5!"},
                                                             {"Free", "nett 3"},
                                                             {"NOPlace", "Lista fyr"},
                                                             {"NOLicense", "1001"},
                                                             {"NORingerFinder", "Ola Nordmann"},
                                                             {"NOGroup", "9001"},
                                                             {"NOReported", "X"},
                                                             {"NOColorRing", ""},
                                                             {"EUVerification", "0"},
                                                             {"EUSpeciesC", ""},
                                                             {"EUDistance", "-1"},
                                                             {"NOLastRingnumber", ""},
                                                             {"NOInDate", dato}};
        // Gathers every column that differs before failing, so one run shows the whole extent of a
        // change in the saving.
        QStringList avvik;
        for (const auto &[kolonne, verdi] : ventet)
            if (felt(id, QString::fromUtf8(kolonne)) != verdi)
                avvik << QString::fromUtf8(kolonne) + QLatin1Char('=') + felt(id, QString::fromUtf8(kolonne));
        QVERIFY2(avvik.isEmpty(), qPrintable(avvik.join(QLatin1Char(' '))));
        // The record's own key starts with R and the date of entry, and ends with the group's code
        // and a counter part.
        QVERIFY(felt(id, QStringLiteral("NOID"))
                    .startsWith(QStringLiteral("R") + QDate::currentDate().toString("yyyyMMdd")));
        QVERIFY(felt(id, QStringLiteral("NOID")).endsWith(QStringLiteral("-9001-0")));
        // Saving must take the ring out of the stock, or it could be used for a second bird.
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN 7654321")));
        QVERIFY(loggen().contains(QStringLiteral("Ny merking innlagt (ZAN 7654321, Kjøttmeis, ")));

        // The form moves on to the next ring and keeps the other fields.
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654322"));
        QVERIFY(w->Modell().nyMerking());
        QVERIFY(w->Command7->text().endsWith(QStringLiteral("[14640]")));
        // Remark and biometrics belong to one bird and are cleared, while the species is kept for
        // the next one.
        QCOMPARE(w->Text6->toPlainText(), QString());
        QVERIFY(w->Biometristreng.isEmpty());
        QCOMPARE(w->prev_date, iDag());

        // The steppers move the new ring; back onto the ring just ringed they open its ringing
        // for correction, and saving changes that row rather than adding one.
        QTest::mouseClick(w->Command53, Qt::LeftButton);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654323"));
        QTest::mouseClick(w->Command52, Qt::LeftButton);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654322"));
        // One step further down is 7654321, which is no longer in the stock but has a ringing. The
        // form then looks that record up and locks the ring button, so the ring itself cannot be
        // changed.
        QTest::mouseClick(w->Command52, Qt::LeftButton);
        QVERIFY(w->Modell().oppslag() && !w->Command6->isEnabled());
        QCOMPARE(w->Text6->toPlainText(), QStringLiteral("nett 3"));
        QTest::mouseClick(w->Command42, Qt::LeftButton);  // "Hann"
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('|'))));
        // Still one row: the save found the record that was looked up and updated it.
        QCOMPARE(antallRader(), 1);
        QCOMPARE(felt(id, QStringLiteral("EUSexP")), QStringLiteral("M"));
        QCOMPARE(felt(id, QStringLiteral("NOReported")), QStringLiteral("X"));
        // The corrected row keeps its ring.
        QCOMPARE(felt(id, QStringLiteral("EUScheme")) + felt(id, QStringLiteral("EUIdentnum")),
                 QStringLiteral("ZAN...7654321"));
        // The correction must not use up the ring that was next in turn.
        QVERIFY(ErRingenIBeholdning(QStringLiteral("ZAN 7654322")));
    }

    // The colour-code and biometrics buttons edit the record's values; a cancel keeps them.
    void colourCodeAndBiometricsFromTheButtons()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        // The choice is stored before the window is loaded, so the form and its biometrics window
        // find it in place.
        Biometrivalg valg;
        valg.faste[6] = valg.faste[10] = true;
        LagreBiometrivalg(valg);
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        nymerking(*w);
        velgArt(*w, QStringLiteral("Kjøttmeis"));
        velgLokalitet(*w, QStringLiteral("Lista"));
        // Finds the first code starting with C. The loop stops at the first hit, and the check
        // below catches a list without one.
        int krage = -1;
        for (int i = 0; i < w->Combo1->count() && krage < 0; ++i)
            if (w->Combo1->itemText(i).startsWith(QLatin1Char('C')))
                krage = i;
        QVERIFY(krage >= 0);
        w->Combo1->setCurrentIndex(krage);
        QVERIFY(!w->Command59->isHidden());
        // The click does not return until the colour window is closed, so the work inside it is
        // handed over as a function that runs while the window is open.
        const auto halsring = [&](const std::function<void(frm_Fargemerking_Hals *)> &inne) {
            iDialog([&] { QTest::mouseClick(w->Command59, Qt::LeftButton); },
                    [&] {
                        auto *h = modal<frm_Fargemerking_Hals>();
                        QVERIFY(h);
                        inne(h);
                    });
        };
        // Typed and then cancelled: the button must still show its plain caption and no code.
        halsring([](frm_Fargemerking_Hals *h) {
            QTest::keyClicks(h->Text1[0], QStringLiteral("r,g"));
            QTest::mouseClick(h->Command4, Qt::LeftButton);
        });
        QCOMPARE(w->Command59->text(), QStringLiteral("Fargekode"));
        // The same text accepted. "r,g" is stored in upper case behind the prefix, as ":NCR,G".
        halsring([](frm_Fargemerking_Hals *h) {
            QTest::keyClicks(h->Text1[0], QStringLiteral("r,g"));
            QTest::mouseClick(h->Command3, Qt::LeftButton);
        });
        QCOMPARE(w->Command59->text(), QStringLiteral(":NCR,G"));
        // Clearing the field and cancelling must not clear the code that was accepted before.
        halsring([](frm_Fargemerking_Hals *h) {
            h->Text1[0]->clear();
            QTest::mouseClick(h->Command4, Qt::LeftButton);
        });
        QCOMPARE(w->Command59->text(), QStringLiteral(":NCR,G"));

        QVERIFY(!w->Command9->isHidden() && w->Command9->isEnabled());
        iDialog([&] { QTest::mouseClick(w->Command9, Qt::LeftButton); },
                [&] {
                    auto *b = modal<frm_Biometri>();
                    QVERIFY(b);
                    // The field becomes visible once the window has handled its events, so this
                    // waits for it instead of checking at once.
                    QTRY_VERIFY(b->Text1[1]->isVisible());
                    QTest::keyClicks(b->Text1[1], QStringLiteral("17.5"));
                    QTest::keyClick(b->Text1[1], Qt::Key_Return);
                });
        // The form keeps the measurements as one text in its stored form. The button shows just
        // that something is saved, not the values.
        QCOMPARE(w->Biometristreng, QStringLiteral("VE:17.5!"));
        QCOMPARE(w->Command9->text(), QStringLiteral("'Biometri lagret"));

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('|'))));
        // What the two windows left in the form must reach the row unchanged.
        QCOMPARE(felt(sisteID(), QStringLiteral("NOColorRing")), QStringLiteral(":NCR,G"));
        QCOMPARE(felt(sisteID(), QStringLiteral("EUBiometrical")), QStringLiteral("VE:17.5!"));
    }

    void refusedSaveListsEveryLineAndWritesNothing()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        nymerking(*w);
        // This and the next steps plant four faults: no ringer, metal code 4 for a bird said to be
        // newly ringed, 31 April, and a time of one character. The species is left unchosen as the
        // fifth.
        w->Combo13->setCurrentIndex(-1);
        w->Combo16->setCurrentIndex(w->Combo16->findText(KomboTekstForKode(QStringLiteral("4"), w->Combo16)));
        w->Text1->setText(QStringLiteral("31") + Datoskilletegn() + QStringLiteral("04") + Datoskilletegn() +
                          QStringLiteral("2024"));
        w->Text2->setText(QStringLiteral("9"));
        QStringList linjer;
        iDialog([&] { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                [&] {
                    auto *f = modal<frm_Feilmeldinger>();
                    QVERIFY(f);
                    // The lines are copied while the error window is open, since its list goes
                    // away with it.
                    linjer = Oppforinger(f->List1);
                    f->close();
                });
        // All five faults are listed in one go and in a fixed order, so the user can correct them
        // together.
        QCOMPARE(linjer,
                 (QStringList{"Du må velge en ringmerker.",
                              "Ved nymerking kan ikke fuglen allerede ha ring. Da er det i tilfelle en kontroll.",
                              "Feil i artsangivelse", "Feil i dato", "Feil i tidsangivelse (antall tegn)"}));
        QCOMPARE(antallRader(), 0);
        // A refused save must leave the ring in the stock as well as the table of records empty.
        QVERIFY(ErRingenIBeholdning(QStringLiteral("ZAN 7654321")));
        // The record stays open for correction.
        QVERIFY(w->Command1->isEnabled());
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654321"));
    }

    void controlOfTheRingGetsItsFigures()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        // The ringing that the control refers to: dated 1 June 2024 at Lista. Its ID is kept to
        // tell the two rows apart.
        const qint64 merking = lagreMerking();
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654321"));
        QVERIFY(!w->Frame9->isHidden() && w->Command37->isEnabled());

        // Starts a new control of the ring shown. The model then reports both the new control and
        // a looked-up ring, and the ring can no longer be changed.
        QTest::mouseClick(w->Command37, Qt::LeftButton);
        QVERIFY((w->Modell().modus() == Skjemamodus::NyKontroll) && w->Modell().oppslag());
        QVERIFY(!w->Command6->isEnabled() && !w->Command64->isEnabled());
        // The form suggests the codes of a control, today's date and the sex already known, so the
        // user need not repeat what the ringing holds.
        QVERIFY(w->Combo16->currentText().startsWith(QStringLiteral("4 = ")));
        QVERIFY(w->Combo18->currentText().startsWith(QStringLiteral("8 = ")));
        QCOMPARE(w->Text1->text(), iDag());
        QCOMPARE(w->Combo6->currentIndex(), 2);  // the sex known from the ringing
        QCOMPARE(w->Command2->text(), QStringLiteral("Fjern ring"));

        velgLokalitet(*w, QStringLiteral("Oslo"));
        // Ten days after the ringing, which gives a fixed interval whatever day the test runs.
        w->Text1->setText(dato(2024, 6, 11));
        // The answer is queued without a text. The message is examined afterwards, as only a part
        // of it is fixed.
        d.answer(msg::vbOK);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(d.shown.size(), 1);
        QVERIFY2(d.shown.first().text.contains(QStringLiteral(" [totalt 10 dag(er)] etter merking.")),
                 qPrintable(d.shown.first().text));
        const qint64 id = sisteID();
        // A control adds a row of its own; the ringing must not be overwritten.
        QVERIFY(id != merking);
        QCOMPARE(felt(id, QStringLiteral("EUMetalRi")), QStringLiteral("4"));
        QCOMPARE(felt(id, QStringLiteral("EUElapsedTime")), QStringLiteral("10"));
        // The figures come from the coordinates of Lista and Oslo. They are stored with padding,
        // hence the trimming, and checked against loose limits instead of exact values.
        QVERIFY(felt(id, QStringLiteral("EUDistance")).trimmed().toInt() > 250);
        QVERIFY(felt(id, QStringLiteral("EUDirection")).trimmed().toInt() > 0);
        QCOMPARE(felt(id, QStringLiteral("NOReported")), QStringLiteral("X"));
        QCOMPARE(felt(id, QStringLiteral("EUIdentnum")), QStringLiteral("...7654321"));
        QVERIFY(loggen().contains(QStringLiteral("Ny kontroll innlagt (ZAN 7654321, ")));

        // Back to looking at the ring, now with two records.
        QVERIFY(!w->Command1->isEnabled());
        // After the save the form leaves the control mode, so a second click on save cannot store
        // the same control again.
        QVERIFY(!w->Modell().oppslag() && !(w->Modell().modus() == Skjemamodus::NyKontroll));
        QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654321"));
        QVERIFY(w->Command6->isEnabled() && !w->Frame9->isHidden() && !w->Command15->isHidden());
        // The ring now has a ringing and a control, and the button counts both.
        QCOMPARE(w->Command38->text(), QStringLiteral("2 forekomster"));
    }

    // At the centre a saved control goes on to its finder through the openers' table, with the
    // key of the row written; an empty entry offers nothing.
    void centreControlGoesToItsFinder_data()
    {
        QTest::addColumn<bool>("apner");
        QTest::newRow("opener") << true;
        QTest::newRow("no opener") << false;
    }
    void centreControlGoesToItsFinder()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(bool, apner);
        Oppsett o;
        Dialogs d;
        lagreMerking();
        // Set before the window is loaded, so that the form works as the centre's from the start.
        AktivProfil = Profil::Sentralen;
        QList<qint64> apnet;
        // The opener just notes the key it is given. In the other row the entry stays empty, and
        // the save must go through all the same.
        if (apner)
            Apnertabell().FinnerInformasjon = [&](QWidget *, qint64 id) { apnet << id; };
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QTest::mouseClick(w->Command37, Qt::LeftButton);
        velgLokalitet(*w, QStringLiteral("Oslo"));
        w->Text1->setText(dato(2024, 6, 11));
        d.answer(msg::vbOK);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // The table is shared by the whole program, and the function in it refers to a local list.
        // It is emptied before that list goes out of scope.
        Apnertabell().FinnerInformasjon = nullptr;
        const qint64 id = sisteID();
        QCOMPARE(felt(id, QStringLiteral("EUMetalRi")), QStringLiteral("4"));
        // The key must be that of the new control and not of the ringing, and the opener must have
        // been called exactly once.
        QCOMPARE(apnet, apner ? QList<qint64>{id} : QList<qint64>{});
    }

    void editOfAReportedRowAsksAndStoresChanged()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        const qint64 id = lagreMerking();
        // 'R' marks the row as reported. The second column is given a value the form does not
        // enter, to see whether an edit leaves it alone.
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOReported = 'R', EUSpeciesC = '14620' where ID = ?"),
                           {id});
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        // Opens the shown record for correction: the ring is locked and the edit button disappears
        // while the edit lasts.
        QTest::mouseClick(w->Command15, Qt::LeftButton);
        QVERIFY(w->Modell().oppslag() && !w->Command6->isEnabled() && w->Command15->isHidden());
        QCOMPARE(w->Text1->text(), dato(2024, 6, 1));     // editing keeps the date
        QTest::mouseClick(w->Command42, Qt::LeftButton);  // "Hann"
        // The question is asked because the centre already has the old version of the record.
        d.expect(QStringLiteral("Merkingen er tidligere rapportert. Skal endringen rapporteres til sentralen?"),
                 msg::vbYes);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(antallRader(), 1);
        // With a yes, 'R' turns into 'E', so the changed record can be told from one that was
        // never reported, which has 'X'.
        QCOMPARE(felt(id, QStringLiteral("NOReported")), QStringLiteral("E"));
        QCOMPARE(felt(id, QStringLiteral("EUSexP")), QStringLiteral("M"));
        // A new ringing stores this column empty, so an edit that wrote the new-record defaults
        // over the row would lose the value.
        QCOMPARE(felt(id, QStringLiteral("EUSpeciesC")), QStringLiteral("14620"));
        QVERIFY(loggen().contains(QStringLiteral("Editering foretatt (ZAN 7654321, ")));
        QVERIFY(!w->Command1->isEnabled() && !w->Modell().oppslag());
    }

    void openingShowsTheLastRinging()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        lagreMerking(QStringLiteral("7654321"));
        // The newer of two ringings, by ID as well as by date, so it is the one the form should
        // open on.
        const qint64 siste = lagreMerking(QStringLiteral("7654322"), QStringLiteral("02.06.2024"));
        // A later control of another ring is never the record shown at opening.
        tj::test::leggInnMerking({.ring = "7654321", .metall = "4", .dato = "2024-06-20"});
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QCOMPARE(w->Modell().postId, siste);
        QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654322"));
        QCOMPARE(w->Command7->text(), QStringLiteral("Kjøttmeis (Parus major) [14640]"));
        QCOMPARE(w->Text1->text(), dato(2024, 6, 2));
        QCOMPARE(w->Text2->text(), QStringLiteral("0730"));
        QCOMPARE(w->Command8->text(), Lokalitetslinje(Lista));
        QVERIFY(w->Combo6->currentText().startsWith(QStringLiteral("F = ")));
        QCOMPARE(w->Combo13->currentText(), QStringLiteral("Ola Nordmann [1001]"));
        // For a stored record the button offers to remove the record; during a new control the
        // same button reads "Fjern ring".
        QCOMPARE(w->Command2->text(), QStringLiteral("Fjern post"));
        QVERIFY(!w->Frame9->isHidden() && w->Command13->isEnabled() && !w->Command15->isHidden());
        // With one record for the ring there is nothing to count, so the button stays hidden.
        QVERIFY(w->Command38->isHidden());
        // The record is shown for reading. The fields stay locked until the user asks to edit it
        // or to add a new one.
        QVERIFY(!w->Combo6->isEnabled() && !w->Command1->isEnabled());
        QVERIFY(d.shown.isEmpty());

        // The ring steppers walk to the ring below, which has a ringing and a control.
        QTest::mouseClick(w->Command14, Qt::LeftButton);
        QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654321"));
        QCOMPARE(w->Command38->text(), QStringLiteral("2 forekomster"));
        // The ringing of 1 June is shown first, not the control of 20 June, although that one was
        // added later.
        QCOMPARE(w->Text1->text(), dato(2024, 6, 1));
    }

    void closingWithUnsavedDataAsksFirst()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        const QString sporsmal = QStringLiteral("Vil du lagre dataene på det aktive ringnummeret før du avslutter?");
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        // An open ringing is enough to count as unsaved data, even with no field filled in.
        nymerking(*w);
        // Yes, but the validator refuses (no species): the form stays open.
        d.expect(sporsmal, msg::vbYes);
        // Yes starts a normal save, so the error window opens inside the closing of the form and
        // has to be dealt with there.
        iDialog([&] { QTest::mouseClick(w->Command3, Qt::LeftButton); },
                [&] {
                    QVERIFY(modal<frm_Feilmeldinger>());
                    modal<frm_Feilmeldinger>()->close();
                });
        QVERIFY(w->isVisible());
        QVERIFY(w->Command1->isEnabled());
        // No is the default button, so pressing Enter at once does not save.
        QCOMPARE(d.shown.last().buttons, msg::vbYesNo | msg::vbDefaultButton2);
        // No: closed without a row; the close box asks the same.
        d.expect(sporsmal, msg::vbNo);
        // Closing by the window's own box must pass the same question, or unsaved data could be
        // lost that way.
        w->close();
        QVERIFY(!w->isVisible());
        QCOMPARE(antallRader(), 0);
        QCOMPARE(d.pending(), 0);
    }

    void showingARecord()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        // The replacement ring has to exist with a series of its own, as its number has six digits
        // and the old one has four.
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("123456")});
        const qint64 id = lagreMerking(QStringLiteral("7654"));
        // Gives the record the awkward values: no licence, a group that is not in the list, a
        // colour code with blanks around it, and a ring that has been replaced.
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOLicense = '', NOGroup = '4444', EUOtherMI = 'BB', "
                                          "NOColorRing = ' :LA(RW) ', NOLastRingnumber = 'ZAN...123456' where ID = ?"),
                           {id});
        // Queued before the window is loaded, because the form shows the record, and with it this
        // message, while it opens.
        d.expect(QStringLiteral("Denne fuglen har byttet ring. Ringnummeret som vises (ZAN 7654) er det originale "
                                "ringnummeret. Ringen som erstattet den gamle var ZAN 123456."));
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->Command10->toolTip(), QStringLiteral("ZAN 7654 (Ny ring: ZAN123456)"));
        // A record without a licence is shown under the entry for other ringers instead of leaving
        // the list on a wrong name.
        QCOMPARE(w->Combo13->currentText(), QStringLiteral("Annen ringmerker [00]"));
        // A group unknown to the list is added with its code alone, so the stored value is still
        // visible.
        QCOMPARE(w->Combo14->currentText(), QStringLiteral(" [4444]"));  // a code the licences lack
        QVERIFY(!w->Command59->isHidden());
        // The blanks around the stored code are trimmed off, and the trimmed text is also what
        // goes back at the next save.
        QCOMPARE(w->Command59->text(), QStringLiteral(":LA(RW)"));
        QCOMPARE(w->Command9->text(), QStringLiteral("'Biometri lagret"));
        QCOMPARE(w->Biometristreng, QStringLiteral("VE:17.5!"));
        QCOMPARE(w->Frame9->title(), QStringLiteral("Ny registrering for ZAN 7654"));
        // Shown again, the entries are not added twice.
        const int ringmerkere = w->Combo13->count();
        // Showing the record again repeats the message about the ring, so it has to be queued once
        // more with the same text.
        d.expect(d.shown.first().text);
        w->VisRegistrering();
        QCOMPARE(w->Combo13->count(), ringmerkere);
        // Saved through the form, the colour code and biometrics go back as shown.
        QTest::mouseClick(w->Command15, Qt::LeftButton);
        w->Combo13->setCurrentIndex(0);
        d.expect(d.shown.first().text);  // the record is shown again after the save
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(felt(id, QStringLiteral("NOColorRing")), QStringLiteral(":LA(RW)"));
        QCOMPARE(felt(id, QStringLiteral("EUBiometrical")), QStringLiteral("VE:17.5!"));
        // The form does not offer this value for editing, so an update must take care not to blank
        // it and lose the link to the new ring.
        QCOMPARE(felt(id, QStringLiteral("NOLastRingnumber")), QStringLiteral("ZAN...123456"));
    }

    void resetTwiceEqualsOnce()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        lagreMerking();
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        // The message comes while the ringing is being started, so it is queued ahead of that
        // call.
        d.expect(QStringLiteral("Finner ikke ringstørrelse"));  // the species shown has no ring size
        nymerking(*w);
        // The first reset takes the form out of the open ringing. The second starts from a form
        // already reset and must change nothing, neither entries, colours nor texts.
        w->Reset_form();
        const QStringList en = tilstand(*w);
        w->Reset_form();
        QCOMPARE(tilstand(*w), en);
        // The fields keep the record's values.
        QCOMPARE(w->Text1->text(), dato(2024, 6, 1));
        // The reset also takes away the yellow marking and locks the lists again.
        QVERIFY(!w->Combo1->isEnabled() && !erGul(w->Combo1));
    }

    void dateAndTimeFieldsOnLeaving()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        nymerking(*w);
        QApplication::setActiveWindow(w.get());
        // The rules tested here run when a field gains or loses focus, and that requires an active
        // window.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const QChar s = Datoskilletegn();
        const QDate i = QDate::currentDate();
        w->Text1->setFocus();
        QVERIFY(w->Text1->hasFocus());
        // "-" typed over the selected date steps back one day each time.
        QTest::keyClicks(w->Text1, QStringLiteral("-"));
        QTest::keyClicks(w->Text1, QStringLiteral("-"));
        QCOMPARE(w->Text1->text(), Datotekst(i.addDays(-2), s));
        // Two digits alone are taken as the day, while month and year come from the date shown
        // before. If the field held 13.06.2024, typing 12 gives 12.06.2024.
        w->Text1->setText(i.addDays(-3).toString(QStringLiteral("dd")));
        w->Text2->setFocus();
        QCOMPARE(w->Text1->text(), Datotekst(i.addDays(-3), s).left(2) + Datotekst(i.addDays(-2), s).mid(2));
        w->Text2->setText(QStringLiteral("2400"));
        // The hour 24 is refused. The message comes on leaving the field, which then goes back to
        // the dashes.
        d.expect(QStringLiteral("Ulovlig tid angitt"));
        w->Text1->setFocus();
        QCOMPARE(w->Text2->text(), QStringLiteral("----"));
        // One digit is too little for a day, so this is refused and not completed like the two
        // digits above.
        w->Text1->setText(QStringLiteral("7"));
        d.expect(QStringLiteral("Ulovlig dato"));
        w->Text2->setFocus();
        QCOMPARE(d.pending(), 0);
        // "+" in the time field steps the hour.
        QTest::keyClicks(w->Text2, QStringLiteral("+"));
        // From an empty time the first step gives hour 00 and leaves the minutes open. The minutes
        // are then selected, ready to be typed.
        QCOMPARE(w->Text2->text(), QStringLiteral("00--"));
        QCOMPARE(w->Text2->selectedText(), QStringLiteral("--"));
        // The calendar: cancelled leaves the date, OK takes the day picked.
        const QString for_ = w->Text1->text();
        // A double click opens the calendar, which blocks until it is closed, so the button is
        // pressed from the inner function.
        iDialog([&] { QTest::mouseDClick(w->Text1, Qt::LeftButton); },
                [&] {
                    auto *k = modal<frm_Kalender>();
                    QVERIFY(k);
                    QTest::mouseClick(k->Command1, Qt::LeftButton);
                });
        QCOMPARE(w->Text1->text(), for_);
        iDialog([&] { QTest::mouseDClick(w->Text1, Qt::LeftButton); },
                [&] {
                    auto *k = modal<frm_Kalender>();
                    QVERIFY(k);
                    // A fixed day far from today, so the field cannot hold the right text by
                    // chance.
                    k->MonthView1->setSelectedDate(QDate(2024, 3, 5));
                    QTest::mouseClick(k->Command2, Qt::LeftButton);
                });
        QCOMPARE(w->Text1->text(), Datotekst(QDate(2024, 3, 5), s));
    }

    void codeListReactionsAndLostRing()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        nymerking(*w);
        QTest::mouseClick(w->Command45, Qt::LeftButton);  // "Reirunge"
        // A nestling needs brood details, so their frame appears and the two lists are given
        // suggestions instead of staying at their first entries.
        QVERIFY(!w->Frame6->isHidden() && !w->Combo9->isHidden());
        QCOMPARE(w->Combo9->currentIndex(), 1);
        QCOMPARE(w->Combo8->currentIndex(), 10);
        // Choosing the first brood entry contradicts the age just set. The message is queued
        // first, since changing the list triggers the check at once.
        d.expect(QStringLiteral("Konflikt mellom alder og kullstørrelse"));
        w->Combo9->setCurrentIndex(0);
        QCOMPARE(d.pending(), 0);
        // An older bird has no brood, so the frame is hidden and the suggestions are withdrawn;
        // otherwise values no longer visible would be saved.
        QTest::mouseClick(w->Command46, Qt::LeftButton);  // "1K"
        QVERIFY(w->Frame6->isHidden());
        QCOMPARE(w->Combo9->currentIndex(), 0);
        QCOMPARE(w->Combo8->currentIndex(), 0);  // the pullus status "-" went back

        // Colour marks show the colour-code button; a date accuracy other than 0 hides the time.
        w->Combo1->setCurrentIndex(w->Combo1->findText(KomboTekstForKode(QStringLiteral("BB"), w->Combo1)));
        QVERIFY(!w->Command59->isHidden());
        // The time has no meaning when the date itself is uncertain. Going back to the first entry
        // brings the field back.
        w->Combo12->setCurrentIndex(1);
        QVERIFY(w->Text2->isHidden());
        w->Combo12->setCurrentIndex(0);
        QVERIFY(!w->Text2->isHidden());

        // A lost ring has no bird in the hand. Two lists go to their last entry, the list of other
        // marks goes back to its first, and colour code and biometrics are closed.
        w->SettMistetRing(QStringLiteral("[99999]"));
        QCOMPARE(w->Combo2->currentIndex(), w->Combo2->count() - 1);
        QCOMPARE(w->Combo17->currentIndex(), w->Combo17->count() - 1);
        QCOMPARE(w->Combo1->currentIndex(), 0);
        QVERIFY(w->Command59->isHidden());
        QVERIFY(!w->Command9->isEnabled());
    }
};

TJ_TEST(TestMerkedata)
#include "tst_merkedata.moc"
