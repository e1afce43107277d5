/*
 * Drives the station's bird form through its ways of handling a bird: loading a recent one,
 * editing or removing it, parking and taking back, and saving a run of identical ringings. The
 * fixture's skjema() gives the form, while nymerking() and kontroll() open a bird in it. Results
 * are read from the database: RingingData holds the saved birds, rings the stock of unused rings,
 * and SisteRingnummer the ring a species takes next. A new ringing moves its species on when it is
 * parked or saved, but its ring leaves the stock at the save. The form has to be idle before
 * another bird is loaded or taken back.
 */
#include "Fixture.h"
#include "Stasjonstest.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/frm_Velg_Ringmerker.h"
#include "entry/frm_Like_Ringer.h"
#include "platform/ui/Forms.h"
#include "station/Frm_Merkedata_Stasjon.h"
#include "station/Parkering.h"
#include "station/Stasjonsregistrering.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

using namespace tj;
using namespace tj::test::stasjon;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// The value is the ring to be used next, not the one used last: once ZAN 7654321 is parked it
// reads "ZAN 7654322". The default is the species that most of these tests ring.
QString siste(const QString &art = QStringLiteral("14640"))
{
    return db::Tekst(cnStasjoner.Scalar(QStringLiteral("Select Ringnummer from SisteRingnummer where Art = ?"), {art}));
}

// Adds rings to the stock of licence 1001. Numbers are given as plain digits and stored padded
// with dots to ten characters, "100" as ".......100", and the series is worked out from the padded
// number.
void ringer(const QStringList &l)
{
    for (const QString &r : l)
        cnRingdata.Execute(
            QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode) values ('ZAN', ?, ?, '1001')"),
            {SerieFraEURINGNummer(EURINGRingnummer(r)), EURINGRingnummer(r)});
}

// The first column of a query on the ring database, in the query's own order; no rows give an
// empty list. The column is found by position, so the caller need not name it.
QStringList kolonne(const QString &sql)
{
    QStringList l;
    for (db::Recordset rs(cnRingdata, sql); !rs.eof(); rs.MoveNext())
        l << rs.text(rs.FieldName(0));
    return l;
}

// The recent-birds list visited: refilled and yellow.
void visSiste(Frm_Merkedata_Stasjon *w)
{
    // The list is refilled when it gains focus. Focus goes to Command7 first because a list that
    // already has it would see no change, and the window must be active for focus to move at all.
    QApplication::setActiveWindow(w);
    w->Command7->setFocus();
    w->Combo3->setFocus();
    QTRY_VERIFY(w->Combo3->hasFocus());
}

// The entry of a row chosen as the user chooses it.
void velgSiste(Frm_Merkedata_Stasjon *w, qint64 id)
{
    visSiste(w);
    // An entry ends with its row ID in brackets. The opening bracket belongs to the search, so ID
    // 1 does not match an entry ending in "[11]".
    const int i = w->Combo3->findText(QStringLiteral("[%1]").arg(id), Qt::MatchEndsWith);
    QVERIFY(i >= 0);
    w->Combo3->setCurrentIndex(i);
    // Setting the index from code does not fire activated(), so the user's choice is completed by
    // emitting it.
    emit w->Combo3->activated(i);
}

// Compares by the code inside the list text, so a test does not depend on the wording around it.
QString kode(const QComboBox *c) { return KodeFraListetekst(c->currentText()); }

// A control of ZAN 7654321 stored at the station today: ring changed, reported.
qint64 lagretKontroll()
{
    // Returns the ID of the new row. Code 5 and the replacement ring 7654399 must survive an edit,
    // and "R" marks the row as reported, which makes a save ask first.
    return tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                         {"EUIdentnum", "...7654321"},
                                         {"EUMetalRi", "5"},
                                         {"EUOtherMI", "ZZ"},
                                         {"EUSpeciesP", "14640"},
                                         {"EUCatchingMet", "M"},
                                         {"EUCatchingLur", "N"},
                                         {"EUSexP", "F"},
                                         {"EUAgeP", "4"},
                                         {"EUStatus", "U"},
                                         {"EUDate", QDate::currentDate().toString(Qt::ISODate)},
                                         {"EUTime", "0900"},
                                         {"EUCoordinates", "+590600+0102300"},
                                         {"NOLicense", "1001"},
                                         {"NOGroup", "9001"},
                                         {"NOCatchingsite", "Nett 1"},
                                         {"NOLastRingnumber", "ZAN...7654399"},
                                         {"NOReported", "R"},
                                         {"Free", "gammel"}});
}

// A trigger that refuses every insert into the table.
void nektInnsetting(const QString &tabell)
{
    // The server needs a function for the trigger to call, while the other backend takes the
    // refusal in the trigger itself. Both raise the text "nei", which the caller looks for in the
    // error message. Table names cannot be bound as parameters, hence arg().
    if (tj::test::onServer()) {
        cnRingdata.Execute(QStringLiteral("Create function nei() returns trigger as $$ begin raise exception 'nei'; "
                                          "end $$ language plpgsql"));
        cnRingdata.Execute(
            QStringLiteral("Create trigger nei before insert on %1 for each row execute function nei()").arg(tabell));
    } else {
        cnRingdata.Execute(
            QStringLiteral("Create trigger nei before insert on %1 begin select raise(abort, 'nei'); end").arg(tabell));
    }
}

// The server wants the table name when a trigger is dropped and the other backend does not accept
// it. The server's function nei() stays behind, so nektInnsetting() can be run once in each
// database there.
void tillatInnsetting(const QString &tabell)
{
    cnRingdata.Execute(tj::test::onServer() ? QStringLiteral("Drop trigger nei on %1").arg(tabell)
                                            : QStringLiteral("Drop trigger nei"));
}

// The open bird parked; the favourite's new ringing first when asked.
void parker(Frm_Merkedata_Stasjon *w, bool ny = true)
{
    // With ny false the bird already in the form is parked, as for a control. Command38 must be
    // enabled, which it is not while a stored bird is being edited.
    if (ny)
        nymerking(w);
    QVERIFY(w->Command38->isEnabled());
    QTest::mouseClick(w->Command38, Qt::LeftButton);
}

// The texts of the parking buttons in use, in slot order. isHidden() looks at the button's own
// state, whereas isVisible() would also be false when a parent is not shown.
QStringList synlige(const Frm_Merkedata_Stasjon *w)
{
    QStringList l;
    for (QPushButton *b : w->Command29)
        if (!b->isHidden())
            l << b->text();
    return l;
}

}  // namespace

// Each test builds its own fixture and form, so stock, parked birds and next ring start afresh.
class TestStasjonsfugler : public QObject {
    Q_OBJECT

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    void cleanup() { ui::Forms::unloadAll(); }

    // Today and the seven days before it, at the locality's coordinates only.
    void recentBirdsList()
    {
        Stasjon s;
        // Of the three rows only this one should be listed: the next is a day too old and the
        // third has other coordinates. Today and seven days back make the eight days named in the
        // title.
        const qint64 sju = s.merking(-7);
        s.merking(-8);
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                      {"EUIdentnum", "...7654329"},
                                      {"EUMetalRi", "2"},
                                      {"EUCoordinates", "+595500+0104500"},
                                      {"EUDate", QDate::currentDate().toString(Qt::ISODate)}});
        auto w = s.skjema();
        visSiste(w.get());
        QCOMPARE(w->Combo3->count(), 1);
        QVERIFY2(w->Combo3->itemText(0).startsWith(QStringLiteral("Kl: 0730, ZAN 7654321 (M),  Kjøttmeis, Kjønn: ")),
                 qPrintable(w->Combo3->itemText(0)));
        QVERIFY(w->Combo3->itemText(0).endsWith(QStringLiteral(" [%1]").arg(sju)));
        // Filling the list must choose nothing; otherwise a bird would look loaded while the form
        // is still idle.
        QCOMPARE(w->Combo3->currentIndex(), -1);
        QCOMPARE(w->Frame9->title(), QStringLiteral("Siste 1 merkede/kontrollerte individer (i løpet av de siste 8 "
                                                    "dager)"));
        QVERIFY(!w->modell().apen());
    }

    // A loaded control keeps its stored code and replacement ring; its reported status asks.
    void editReportedControlKeepsItsCode()
    {
        Stasjon s;
        const qint64 id = lagretKontroll();
        auto w = s.skjema();
        Dialogs d;
        velgSiste(w.get(), id);
        // Being edited and being a control are separate states, and both hold here.
        QVERIFY(w->modell().endrer());
        QVERIFY(w->modell().kontrollEllerGjenfunn());
        QCOMPARE(kode(w->Combo16), QStringLiteral("5"));
        QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654321"));
        // Command6 has two uses: for a control it shows how many records the ring has, for a new
        // ringing the ring number. A control's ring stands on Command10.
        QCOMPARE(w->Command6->text(), QStringLiteral("1 forekomst(er)"));
        QCOMPARE(w->Command2->text(), QStringLiteral("Fjern"));
        QCOMPARE(w->Command7->text(), Meis);
        QCOMPARE(w->Combo2->currentText(), QStringLiteral("Nett 1"));
        QCOMPARE(w->Text6->text(), QStringLiteral("gammel"));
        QCOMPARE(w->Command42[0]->text(), QStringLiteral("Ola Nordmann [1001]"));
        // While a stored bird is edited its ring cannot be changed and the bird cannot be parked.
        QVERIFY(!w->Command10->isEnabled());
        QVERIFY(!w->Command38->isEnabled());
        QVERIFY(!w->Check2->isChecked());
        QVERIFY(w->Text1->isEnabled() && w->Text2->isEnabled());
        QVERIFY(!w->Combo3->isHidden());

        w->Text6->setText(QStringLiteral("ny"));
        // "Yes" turns the reported status from "R" into "E", checked below.
        d.expect(QStringLiteral("Merkingen er tidligere rapportert. Skal endringen rapporteres til sentralen?"),
                 msg::vbYes);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), 1);  // no ring-change question, no ring choice
        // Still one row: the edit updates the stored record instead of adding another.
        QCOMPARE(antall(QStringLiteral("RingingData")), 1);
        db::Recordset rad(cnRingdata, QStringLiteral("Select * from RingingData where ID = ?"), {id});
        QCOMPARE(rad.text(QStringLiteral("EUMetalRi")), QStringLiteral("5"));
        QCOMPARE(rad.text(QStringLiteral("NOLastRingnumber")), QStringLiteral("ZAN...7654399"));
        QCOMPARE(rad.text(QStringLiteral("NOReported")), QStringLiteral("E"));
        QCOMPARE(rad.text(QStringLiteral("Free")), QStringLiteral("ny"));
        QCOMPARE(rad.text(QStringLiteral("EUTime")), QStringLiteral("0900"));
        // The fixture's three rings are untouched, since an edited control takes none from the
        // stock.
        QCOMPARE(antall(QStringLiteral("rings")), 3);
        QVERIFY(!w->modell().apen());
        QVERIFY(w->Combo3->isVisible());
    }

    // "Fjern": the row deleted and the ring put back in one transaction; a failure changes neither.
    void removeLoadedRingingPutsRingBack()
    {
        Stasjon s;
        const qint64 id = s.merking(0);
        // The fixture starts with three rings, and the ringing has used one of them.
        QCOMPARE(antall(QStringLiteral("rings")), 2);
        auto w = s.skjema();
        Dialogs d;
        // The same removal is run twice, first with the database refusing the ring and then
        // without. The boxes are queued in order: the removal, the ring going back to stock and,
        // on failure, the error.
        const auto fjern = [&](bool feiler) {
            velgSiste(w.get(), id);
            QCOMPARE(w->Command2->text(), QStringLiteral("Fjern"));
            d.expect(QStringLiteral("Fjerne ring ZAN 7654321 fra lista?"), msg::vbYes);
            d.expect(QStringLiteral("Merkingen er fjernet. Vil du legge den i ringbeholdningen?"), msg::vbYes);
            // The error text depends on the backend, so only the answer is queued here; the text
            // is read afterwards from d.texts().
            if (feiler)
                d.answer(msg::vbOK);  // the standard message
            iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                    [] {
                        auto *v = modal<frm_Velg_Ringmerker>();
                        QVERIFY(v);
                        v->List1->setCurrentRow(0);
                        QTest::mouseClick(v->Command2, Qt::LeftButton);
                    });
        };

        // The refused insert hits the second half of the removal. The ringing must then still be
        // there, with one row and two rings as before, or the bird would be lost without its ring
        // coming back.
        nektInnsetting(QStringLiteral("rings"));
        fjern(true);
        QCOMPARE(d.pending(), 0);
        QVERIFY2(d.texts().last().contains(QStringLiteral("nei")), qPrintable(d.texts().last()));
        QCOMPARE(antall(QStringLiteral("RingingData")), 1);
        QCOMPARE(antall(QStringLiteral("rings")), 2);
        tillatInnsetting(QStringLiteral("rings"));
        // After the failure the bird is still open, so it is cancelled before the second round
        // picks it again.
        d.expect(QStringLiteral("Vil du avbryte denne registreringen?"), msg::vbYes);
        QTest::mouseClick(w->Command5, Qt::LeftButton);

        fjern(false);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(antall(QStringLiteral("RingingData")), 0);
        // Stock numbers are stored in the padded form, so the search uses three dots before the
        // seven digits.
        db::Recordset r(cnRingdata, QStringLiteral("Select * from rings where NoNumber = '...7654321'"));
        QVERIFY(!r.eof());
        QCOMPARE(r.text(QStringLiteral("NoInst")), QStringLiteral("ZAN"));
        QCOMPARE(r.text(QStringLiteral("NoLicenseCode")), QStringLiteral("1001"));
        // The first ten characters are the date, which leaves any time part out of the comparison.
        QCOMPARE(r.text(QStringLiteral("NoDate")).left(10), QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(antall(QStringLiteral("rings")), 3);
        QVERIFY(!w->modell().apen());
        // Neither the failed nor the completed removal may be logged as an edit.
        QVERIFY(tj::test::loggtekst().count(QStringLiteral("Editering")) == 0);
    }

    // Three birds parked and the second taken back: the third closes up; the ring each parked
    // ringing holds moves its species on at once, and its later save does not move it again.
    void parkedBirdsCloseUp()
    {
        Stasjon s;
        // A fourth ring, so that the species still has one to move on to when three birds are
        // parked.
        ringer({QStringLiteral("7654324")});
        auto w = s.skjema();
        Dialogs d;
        parker(w.get());
        QCOMPARE(siste(), QStringLiteral("ZAN 7654322"));
        QVERIFY(!w->modell().apen());
        parker(w.get());
        parker(w.get());
        QCOMPARE(siste(), QStringLiteral("ZAN 7654324"));
        const QStringList tre = synlige(w.get());
        QCOMPARE(tre, QStringList({QStringLiteral("Kjøttmeis (Nymerking ZAN 7654321)"),
                                   QStringLiteral("Kjøttmeis (Nymerking ZAN 7654322)"),
                                   QStringLiteral("Kjøttmeis (Nymerking ZAN 7654323)")}));
        // Parked birds are not saved: no row exists yet and all four rings are still in stock,
        // although the species has moved on to the fourth.
        QCOMPARE(antall(QStringLiteral("RingingData")), 0);
        QCOMPARE(antall(QStringLiteral("rings")), 4);

        // The second button is slot 1. Taking that bird back moves the third from slot 2 to slot
        // 1, so the used slots stay together at the front.
        QTest::mouseClick(w->Command29[1], Qt::LeftButton);
        QCOMPARE(synlige(w.get()), QStringList({tre[0], tre[2]}));
        QVERIFY(w->Parkerte[2].isEmpty() && w->Parkerte[3].isEmpty());
        // The stored line must move along with the button text, since it holds the bird's data.
        QCOMPARE(LesParkertLinje(w->Parkerte[1]).ring, QStringLiteral("ZAN 7654323"));
        // Set while the open bird comes from a parking slot, and cleared again by the save.
        QVERIFY(w->Parkert);
        QVERIFY(w->modell().nyMerking());
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654322"));
        QCOMPARE(w->Command7->text(), Meis);
        QCOMPARE(w->Combo2->currentText(), QStringLiteral("-"));
        QVERIFY(!w->Command29[0]->isEnabled());  // taken back only into the idle form

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('|'))));
        // antall() puts its text after "from", so a condition can follow the table name.
        QCOMPARE(antall(QStringLiteral("RingingData where EUIdentnum = '...7654322'")), 1);
        // The bird saved is 7654322. Moving on from it would give 7654323, which the bird still
        // parked already holds, so the next ring has to stay at 7654324.
        QCOMPARE(siste(), QStringLiteral("ZAN 7654324"));
        QVERIFY(!w->Parkert);
    }

    // A fifth bird is refused; a parked bird keeps the form open by its button and its close box.
    void fifthBirdAndLeaving()
    {
        Stasjon s;
        // With the fixture's three this makes five: 7654321 to 7654324 for the parked birds and
        // 7654325 for the fifth.
        ringer({QStringLiteral("7654324"), QStringLiteral("7654325")});
        auto w = s.skjema();
        Dialogs d;
        for (int i = 0; i < 4; ++i)
            parker(w.get());
        // A copy taken before the refusal, to show that none of the four slots was changed by it.
        const QStringList fire = w->Parkerte;
        nymerking(w.get());
        d.expect(QStringLiteral("Du kan maksimalt ha fire parkerte fugler!"));
        QTest::mouseClick(w->Command38, Qt::LeftButton);
        QCOMPARE(w->Parkerte, fire);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654325"));
        QVERIFY(w->modell().apen());
        // The fifth bird is dropped so that the parked ones alone hold the form back.
        d.expect(QStringLiteral("Vil du avbryte denne registreringen?"), msg::vbYes);
        QTest::mouseClick(w->Command5, Qt::LeftButton);

        const QString apne =
            QStringLiteral("Det finnes fortsatt fangstplasser som er åpne. Vil du stenge dem før du avslutter?");
        const QString parkert =
            QStringLiteral("Du har parkert merkinger/gjenfunn. Disse må avsluttes før du kan forlate skjemaet.");
        // Both ways of leaving give the same two boxes in this order. "No" leaves the places open,
        // so the question returns at the second attempt.
        d.expect(apne, msg::vbNo);
        d.expect(parkert);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QVERIFY(w->isVisible());
        d.expect(apne, msg::vbNo);
        d.expect(parkert);
        w->close();
        QVERIFY(w->isVisible());
        QCOMPARE(d.pending(), 0);
    }

    // A parked control reserves nothing and comes back with its records and its metal-ring code.
    void parkedControl()
    {
        Stasjon s;
        // Ten days old, thus too old for the recent list, but still found when its ring is looked
        // up as a control.
        s.merking(-10);
        auto w = s.skjema();
        Dialogs d;
        kontroll(w.get());
        // Removal is for a recent bird being edited, not after a control look-up.
        QCOMPARE(w->Command2->text(), QStringLiteral("Fjern merking"));
        QVERIFY(!w->Command2->isEnabled());
        w->Combo16->setCurrentIndex(5);
        // The chosen code is read from the form instead of being written here, and is compared
        // again once the bird has been parked and taken back.
        const QString mri = kode(w->Combo16);
        parker(w.get(), false);
        QCOMPARE(synlige(w.get()), QStringList{QStringLiteral("Kjøttmeis (Kontroll ZAN 7654321)")});
        // The one row is the original ringing; the parked control is not stored.
        QCOMPARE(antall(QStringLiteral("RingingData")), 1);
        // A control uses up no ring, so no species gets a next ring. For a new ringing, parking
        // alone would set it.
        QCOMPARE(cnStasjoner.Scalar(QStringLiteral("Select count(*) from SisteRingnummer")).toLongLong(), 0);

        QTest::mouseClick(w->Command29[0], Qt::LeftButton);
        QVERIFY(w->modell().kontrollEllerGjenfunn());
        QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654321"));
        QCOMPARE(w->Command6->text(), QStringLiteral("1 forekomst(er)"));
        QCOMPARE(kode(w->Combo16), mri);
        QCOMPARE(w->Text2->text(), QStringLiteral("0815"));
        // Taking the bird back frees its slot at once, before anything is saved.
        QVERIFY(synlige(w.get()).isEmpty());

        // Without a species nothing is parked.
        d.expect(QStringLiteral("Vil du avbryte denne registreringen?"), msg::vbYes);
        // Cancels the bird just taken back, which leaves the form idle for the next look-up.
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        // A ring the look-up does not know, taken as a new control.
        iDialog([&] { QTest::mouseClick(w->Command10, Qt::LeftButton); },
                [] {
                    auto *h = modal<frm_Hent_Ringnummer>();
                    QVERIFY(h);
                    QTest::keyClicks(h->Text2, QStringLiteral("7654399"));
                    QTest::mouseClick(h->Command2, Qt::LeftButton);
                });
        QCOMPARE(w->Command10->text(), QStringLiteral("ZAN 7654399"));
        // An unknown ring brings no earlier record to take the species from, so parking is refused
        // and the bird stays open as a control.
        d.expect(QStringLiteral("Du må oppgi en art for å kunne parkere denne fuglen."));
        QTest::mouseClick(w->Command38, Qt::LeftButton);
        QVERIFY(synlige(w.get()).isEmpty());
        QVERIFY(w->modell().kontrollEllerGjenfunn());
        QCOMPARE(d.pending(), 0);
    }

    // "Like merkinger": one save of consecutive rings from the one in the form, or nothing when a
    // ring of the run already has a ringing.
    void batchOfIdenticalRingings_data()
    {
        // Qt Test finds this function by the "_data" ending and runs the test once for each row,
        // with init() and cleanup() around each run.
        QTest::addColumn<bool>("tredjeMerket");
        QTest::newRow("five rings") << false;
        QTest::newRow("third ring already ringed") << true;
    }
    void batchOfIdenticalRingings()
    {
        QFETCH(bool, tredjeMerket);
        Stasjon s;
        // One ring more than the batch needs: 100 to 104 are used, and 105 remains as the next.
        ringer({QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                QStringLiteral("104"), QStringLiteral("105")});
        // Points the species at ring 100, so that the new ringing starts there and not in the
        // fixture's own series.
        cnStasjoner.Execute(QStringLiteral("Insert into SisteRingnummer (Art, Ringserie, Ringnummer) values "
                                           "('14640', 'ZAN1', 'ZAN 100')"));
        // Ring 102 lies in the middle of the run 100 to 104. A save ring by ring would have stored
        // 100 and 101 before meeting it.
        if (tredjeMerket)
            tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                          {"EUIdentnum", ".......102"},
                                          {"EUMetalRi", "2"},
                                          {"EUSpeciesP", "14640"},
                                          {"EUDate", "2024-05-01"}});
        auto w = s.skjema();
        Dialogs d;
        nymerking(w.get());
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 100"));
        QCOMPARE(w->Command2->text(), QStringLiteral("Like merkinger"));
        iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                [&] {
                    auto *l = modal<frm_Like_Ringer>();
                    QVERIFY(l);
                    QCOMPARE(l->Text1->text(), QStringLiteral("100"));
                    QTest::mouseClick(l->Antallknapper.at(3), Qt::LeftButton);  // "5"
                    // The first ring counts as one of the five: 100 + 5 - 1 = 104. The boxes are
                    // queued here because the next click brings them while this window is open.
                    d.expect(QStringLiteral("Lagre fra nummer 100 til 104, totalt 5  merkinger?"), msg::vbYes);
                    if (tredjeMerket)
                        d.expect(
                            QStringLiteral("Identiske ringer allerede registrert som merket! Sjekk opp. (ZAN 102)"));
                    QTest::mouseClick(l->Command1, Qt::LeftButton);
                });
        QVERIFY2(d.pending() == 0, qPrintable(d.texts().join(QLatin1Char('|'))));
        if (tredjeMerket) {
            // The one row is the earlier ringing of 102; nothing from the batch was stored.
            QCOMPARE(antall(QStringLiteral("RingingData")), 1);
            // Seven dots pick out the three-digit rings. The fixture's own rings have three dots
            // before their seven digits and are not counted.
            QCOMPARE(antall(QStringLiteral("rings where NoNumber like '.......%'")), 6);
            // The backup file must not exist either, so the refusal comes before anything is
            // written to it.
            QVERIFY(!QFile::exists(Backupfil()));
            QVERIFY(w->modell().apen());  // the bird stays in the form
            QCOMPARE(siste(), QStringLiteral("ZAN 100"));
            return;
        }
        QCOMPARE(kolonne(QStringLiteral("Select EUIdentnum from RingingData order by EUIdentnum")),
                 QStringList({".......100", ".......101", ".......102", ".......103", ".......104"}));
        QCOMPARE(kolonne(QStringLiteral("Select NoNumber from rings where NoNumber like '.......%'")),
                 QStringList{".......105"});
        // One line for each ringing in the batch, counted by its line ending.
        QCOMPARE(backup().count("\r\n"), 5);
        // The species goes to the ring after the whole run, not to the one after the first ring.
        QCOMPARE(siste(), QStringLiteral("ZAN 105"));
        QVERIFY(!w->modell().apen());
        // The idle form goes on showing the last ring saved, 104, while the next one to be used is
        // 105.
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 104"));
    }
};

TJ_TEST(TestStasjonsfugler)
#include "tst_stasjonsfugler.moc"
