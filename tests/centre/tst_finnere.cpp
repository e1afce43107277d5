/*
 * Checks the finder register at two levels: first the functions that save, search, link, close and
 * delete finders, then the window that drives them through real clicks and typed keys. Finders and
 * the last issued reference are read through cnSentraldata, ringing records through cnRingdata,
 * and the two are tied only by the reference text. Helpers put rows straight into the tables, so
 * the last issued reference stays empty until a save or LagreNyReferanse issues one. Questions and
 * messages are scripted: Svarer answers for the functions, Dialogs for the windows, where
 * expectations are queued before the click that raises them.
 */
#include "Fixture.h"
#include "Sentralfixture.h"
#include "Sentraloppsett.h"
#include "TestMain.h"

#include "centre/Finnerregister.h"
#include "centre/frm_Sentralen.h"
#include "centre/frm_finnere.h"
#include "common/Globals.h"
#include "common/PostID.h"
#include "platform/ui/Forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace tj;
using tj::test::antallRader;
using tj::test::Dialogs;
using tj::test::leggInnRegisterrad;
using tj::test::leggInnRingingData;
using tj::test::Sentraloppsett;
using tj::test::Svarer;

namespace {

// A fixed "today" keeps the expected values stable: issued references begin with 2024, and
// 16.06.2024 is one day too late for a report date.
const QDate kIdag(2024, 6, 15);

// Reads the last issued reference. The tests take an empty result to mean that none has been
// issued, so it tells a mere proposal from an issued number.
QString sisteReferanse()
{
    return db::Tekst(cnSentraldata.Scalar(QStringLiteral("Select SisteReferanse from Referanse")));
}

// Inserts a finder directly, past LagreFinner, so no reference is issued whatever ref holds. The
// row starts as an open case under follow-up: Sak_Avsluttet 0 and Følges_Opp -1, where -1 is the
// stored form of true. The date is given as yyyy-mm-dd, not in the dd.mm.yyyy form the user types.
qint64 finner(const QString &fornavn, const QString &etternavn, const QString &dato, const QString &ref,
              const QString &poststed = {}, const QString &land = QStringLiteral("Norge"))
{
    QVariantMap v{
        {"Fornavn", fornavn}, {"Etternavn", etternavn}, {"Poststed", poststed}, {"Land", land},
        {"Adresse", ""},      {"Referanse", ref},       {"Sak_Avsluttet", 0},   {QString::fromUtf8("Følges_Opp"), -1}};
    if (!dato.isEmpty())
        v.insert(QStringLiteral("Dato_Rapportert"), dato);
    return leggInnRegisterrad(QStringLiteral("finnere"), v);
}

// A record of ring ZAN 1001: a ringing ("0"-"3") or an encounter ("4" and above).
qint64 post(const QString &metall, const QString &ref = {})
{
    // The ring number is stored with leading dots to ten characters; the tests below expect it
    // shown as "ZAN 1001".
    QVariantMap v{{"EUScheme", "ZAN"},   {"EUIdentnum", "......1001"}, {"EUSpeciesP", "05820"},
                  {"EUMetalRi", metall}, {"EUDate", "2024-06-01"},     {"EUCondition", "1"}};
    if (!ref.isEmpty())
        v.insert(QStringLiteral("NOReference"), ref);
    return leggInnRingingData(v);
}

QString referanseAv(qint64 id)
{
    return db::Tekst(cnRingdata.Scalar(QStringLiteral("Select NOReference from RingingData where ID = ?"), {id}));
}

// A column name cannot be a bound value, so k is pasted into the SQL and must be a plain column
// name from the test itself; the ID is bound.
QString kolonne(qint64 id, const QString &k)
{
    return db::Tekst(cnSentraldata.Scalar(QStringLiteral("Select %1 from finnere where ID = ?").arg(k), {id}));
}

void klikk(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// Types key by key instead of using setText, so the field gets the same key events and textEdited
// signals as from a user. The clear comes first because keyClicks adds to the text already there.
void skriv(QLineEdit *felt, const QString &tekst)
{
    felt->clear();
    QTest::keyClicks(felt, tekst);
}

}  // namespace

// Calls the register's functions without a window. The day is passed in as kIdag, and questions
// and messages go through the callback from Svarer, which also records what was shown.
class TestFinnerregister : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // A new finder needs a first name and its proposed reference; nothing is issued without them.
    void newFinderRefused_data()
    {
        QTest::addColumn<QString>("fornavn");
        QTest::addColumn<QString>("referanse");
        QTest::newRow("no first name") << ""
                                       << "2024-00001";
        QTest::newRow("no reference") << "Kari"
                                      << "";
    }
    void newFinderRefused()
    {
        QFETCH(QString, fornavn);
        QFETCH(QString, referanse);
        Sentraloppsett o(false);
        Finner f;
        f.fornavn = fornavn;
        f.referanse = referanse;
        // A valid date, so only the missing name or reference can be the cause of the refusal.
        f.dato = QStringLiteral("01.06.2024");
        Svarer s;
        const Finnerlagring r = LagreFinner(f, true, kIdag, s.spor());
        QVERIFY(!r.lagret);
        // The blank at the end belongs to the message; the comparison is exact.
        QCOMPARE(r.utfall.tekst, QStringLiteral("Ingen ny finner eller manglende referanse. "));
        QCOMPARE(antallRader(QStringLiteral("finnere")), 0);
        // A refusal must come before a number is issued, or each failed attempt would leave a gap
        // in the series.
        QCOMPARE(sisteReferanse(), QString());
    }

    // The report date is taken when valid, else told and the stored one kept; a reference is
    // issued only when none is stored, exactly once.
    void saveDateAndReference_data()
    {
        // Typed dates are dd.mm.yyyy, expected ones yyyy-mm-dd as stored. The column lagretRef is
        // the reference on the row before the save and is empty for a new finder; ulovlig says
        // whether the date message is to be shown.
        QTest::addColumn<bool>("ny");
        QTest::addColumn<QString>("lagretRef");
        QTest::addColumn<QString>("skrevetDato");
        QTest::addColumn<QString>("ventetDato");
        QTest::addColumn<QString>("ventetRef");
        QTest::addColumn<bool>("ulovlig");
        QTest::newRow("new, good date") << true << ""
                                        << "14.06.2024"
                                        << "2024-06-14"
                                        << "2024-00001" << false;
        // April has 30 days, so the date is refused. A new finder has no earlier date to fall back
        // on, so the column ends up empty, yet the row is saved and gets its reference.
        QTest::newRow("new, 31 April") << true << ""
                                       << "31.04.2024"
                                       << ""
                                       << "2024-00001" << true;
        // 16.06.2024 is the day after kIdag. The message is shown and 2024-05-01, put in by the
        // helper, stays.
        QTest::newRow("edit, tomorrow keeps stored") << false << "2024-00007"
                                                     << "16.06.2024"
                                                     << "2024-05-01"
                                                     << "2024-00007" << true;
        // A stored finder without a reference is given one on its next save; nothing has been
        // issued before, so it is number 00001 of 2024.
        QTest::newRow("edit, empty reference issued") << false << ""
                                                      << "02.05.2024"
                                                      << "2024-05-02"
                                                      << "2024-00001" << false;
        // A reference from an earlier year is kept as it is, not renewed to the year of the save.
        QTest::newRow("edit, reference kept") << false << "2023-00042"
                                              << "03.05.2024"
                                              << "2024-05-03"
                                              << "2023-00042" << false;
    }
    void saveDateAndReference()
    {
        QFETCH(bool, ny);
        QFETCH(QString, lagretRef);
        QFETCH(QString, skrevetDato);
        QFETCH(QString, ventetDato);
        QFETCH(QString, ventetRef);
        QFETCH(bool, ulovlig);
        Sentraloppsett o(false);
        Finner f;
        // Only an edit has an id beforehand; a new finder keeps the default one, and its real id
        // is taken from the result of the save.
        if (!ny)
            f.id = finner(QStringLiteral("Ola"), QStringLiteral("Old"), QStringLiteral("2024-05-01"), lagretRef);
        f.fornavn = QStringLiteral("Kari");
        f.etternavn = QString::fromUtf8("Ås");
        f.epost = QStringLiteral("kari@example.org");
        f.dato = skrevetDato;
        // NesteReferanse only proposes a number; LagreFinner does the issuing. Here nobody comes
        // in between, so the proposal and the issued number are both 2024-00001.
        f.referanse = ny ? NesteReferanse(kIdag) : lagretRef;
        f.folgesOpp = false;
        f.sakAvsluttet = true;
        Svarer s;
        const Finnerlagring r = LagreFinner(f, ny, kIdag, s.spor());
        // A refused date does not fail the save: the result is still ok, and the user learns of
        // the date only through the message.
        QVERIFY2(r.utfall.ok(), qPrintable(r.utfall.tekst));
        QCOMPARE(s.vist.contains(QStringLiteral("Ulovlig rapporteringsdato!")), ulovlig);
        QCOMPARE(antallRader(QStringLiteral("finnere")), 1);
        const qint64 id = r.finner.id;
        QCOMPARE(kolonne(id, QStringLiteral("Fornavn")), QStringLiteral("Kari"));
        QCOMPARE(kolonne(id, QStringLiteral("e_mail")), QStringLiteral("kari@example.org"));
        // Only the yyyy-mm-dd part is compared, so a time stored after it makes no difference.
        QCOMPARE(kolonne(id, QStringLiteral("Dato_Rapportert")).left(10), ventetDato);
        QCOMPARE(kolonne(id, QStringLiteral("Referanse")), ventetRef);
        QCOMPARE(r.finner.referanse, ventetRef);
        // The returned finder carries the date in its shown form, rebuilt from what was stored and
        // not from what was typed: after the refused 16.06.2024 it holds 2024-05-01 in that form.
        QCOMPARE(r.finner.dato, FinnerdatoVist(ventetDato));
        // Both flags are the opposite of what the helper inserts (0 and -1), so in the edit rows
        // this also proves that they were written.
        QCOMPARE(kolonne(id, QStringLiteral("Sak_Avsluttet")).toInt(), -1);
        QCOMPARE(kolonne(id, QString::fromUtf8("Følges_Opp")).toInt(), 0);
        // A number was issued exactly when the expected reference differs from the stored one. ""
        // against 2024-00001 moves the last reference; 2024-00007 against itself leaves it empty.
        const bool utstedt = ventetRef != lagretRef;
        QCOMPARE(sisteReferanse(), utstedt ? ventetRef : QString());
    }

    // Letter case (æ, ø and å too) and blanks around the text do not matter; the text is a value,
    // so pattern signs and quotes stand for themselves.
    void search_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("navn");
        QTest::newRow("lower case, blanks") << "  åse " << QStringList{QString::fromUtf8("Åse")};
        // Found through the surname Ærlig, so the search covers more than the first name.
        QTest::newRow("upper æ") << QString::fromUtf8("ÆRLIG") << QStringList{QString::fromUtf8("Åse")};
        QTest::newRow("town ø") << QString::fromUtf8("ørsta") << QStringList{QStringLiteral("Per")};
        // Both finders of 2024 match and Eva of 2019 does not. Per comes first, having both the
        // later date and the higher reference.
        QTest::newRow("year, newest first") << "2024" << QStringList{QStringLiteral("Per"), QString::fromUtf8("Åse")};
        QTest::newRow("country") << "sverige" << QStringList{QStringLiteral("Per")};
        // Read as a pattern sign, "%" would match all three finders; as a plain character it is
        // found in none.
        QTest::newRow("percent") << "%" << QStringList{};
        QTest::newRow("quote") << "'" << QStringList{};
    }
    void search()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, navn);
        Sentraloppsett o(false);
        finner(QString::fromUtf8("Åse"), QString::fromUtf8("Ærlig"), QStringLiteral("2024-01-02"),
               QStringLiteral("2024-00001"), QStringLiteral("7000 Trondheim"));
        finner(QStringLiteral("Per"), QStringLiteral("Hansen"), QStringLiteral("2024-01-03"),
               QStringLiteral("2024-00002"), QString::fromUtf8("6150 Ørsta"), QStringLiteral("Sverige"));
        finner(QStringLiteral("Eva"), QStringLiteral("Berg"), QStringLiteral("2019-01-03"),
               QStringLiteral("2019-00002"));
        QStringList funnet;
        // The first word of an entry is the first name, which works here because no first name in
        // the data holds a blank. The list keeps the order of the hits, so the comparison checks
        // the sorting too.
        for (const Finneroppforing &f : SokFinnere(tekst))
            funnet << f.tekst.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(funnet, navn);
    }

    // Empty fields keep their blanks and commas, so the entry has the same shape whatever is
    // missing; the ID stands last in square brackets.
    void entryText()
    {
        Finner f;
        f.id = 12;
        f.fornavn = QStringLiteral("Kari");
        f.land = QStringLiteral("Norge");
        f.referanse = QStringLiteral("2024-00003");
        QCOMPARE(Finnertekst(f), QStringLiteral("Kari , , Norge, 2024-00003 [12]"));
    }

    // A ringing is refused and No writes nothing; a waiting link takes the reference the save
    // issued, which is not the proposed one when another was issued in between.
    void linking()
    {
        Sentraloppsett o(false);
        const qint64 merking = post(QStringLiteral("0"));
        const qint64 gjenfunn = post(QStringLiteral("4"));
        Svarer s;
        auto r = ProvKobling(merking, s.spor());
        // A refused ringing counts as broken off, not as an error, and the user is told why.
        QVERIFY(r.utfall.erAvbrutt());
        QCOMPARE(s.vist, QStringList{QStringLiteral("Du kan ikke koble referansen mot en merking.")});
        // The scripted answer is given with only the beginning of the question; the window tests
        // below have its full text.
        s.svar = {{QStringLiteral("Vil du oppdatere"), msg::vbNo}};
        QVERIFY(ProvKobling(gjenfunn, s.spor()).utfall.erAvbrutt());
        // An unknown ID gives no value at all, so a caller must test verdi before reading it.
        QVERIFY(!ProvKobling(999999, s.spor()).verdi);
        s.svar.clear();
        r = ProvKobling(gjenfunn, s.spor());
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.verdi->ring, QStringLiteral("ZAN 1001"));
        QCOMPARE(r.verdi->dato, QStringLiteral("01.06.2024"));
        // ProvKobling only checks and asks. Even after a yes the record is untouched; writing the
        // reference is left to the caller.
        QCOMPARE(referanseAv(gjenfunn), QString());

        Finner f;
        f.fornavn = QStringLiteral("Kari");
        f.dato = QStringLiteral("01.06.2024");
        // The proposal is 2024-00001. The next line issues that very number elsewhere, so the save
        // must issue 2024-00002 and write this to both the finder and the record.
        f.referanse = NesteReferanse(kIdag);
        QCOMPARE(LagreNyReferanse(kIdag), f.referanse);  // someone else takes the proposed one
        // The last argument is the ID of the record waiting for the link. It goes along with the
        // save because the final reference is not known until then.
        const Finnerlagring l = LagreFinner(f, true, kIdag, s.spor(), gjenfunn);
        QVERIFY(l.utfall.ok());
        QCOMPARE(l.finner.referanse, QStringLiteral("2024-00002"));
        QCOMPARE(referanseAv(gjenfunn), QStringLiteral("2024-00002"));
        QCOMPARE(referanseAv(merking), QString());
        QCOMPARE(PostMedReferanse(QStringLiteral("2024-00002"))->id, gjenfunn);
    }

    void closeAndDelete()
    {
        Sentraloppsett o(false);
        const qint64 id = finner(QStringLiteral("Kari"), QStringLiteral("Ås"), QStringLiteral("2024-01-01"),
                                 QStringLiteral("2024-00001"));
        const qint64 gjenfunn = post(QStringLiteral("5"), QStringLiteral("2024-00001"));
        // Closing a case changes two fields: it sets sakAvsluttet and also ends the follow-up.
        // Both are read back from the database.
        QVERIFY(AvsluttSak(id).ok());
        QVERIFY(LesFinner(id)->sakAvsluttet);
        QVERIFY(!LesFinner(id)->folgesOpp);
        QVERIFY(StrykFinner(id).ok());
        QVERIFY(!LesFinner(id));
        // Deleting a finder that is already gone is reported as an error, not passed over as done.
        QVERIFY(StrykFinner(id).erFeil());
        // Deleting the finder leaves the reference on its ringing record, so a record can hold a
        // reference that has no finder.
        QCOMPARE(referanseAv(gjenfunn), QStringLiteral("2024-00001"));
    }
};

// Drives the window itself. It works from the real current date, so data and expectations are
// built from QDate::currentDate() where the year matters.
class TestFinnervindu : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Runs after each test, also a failed one, so no loaded window or its state reaches the next.
    void cleanup() { ui::Forms::unloadAll(); }

    void noFinderThisYear()
    {
        Sentraloppsett o(false);
        // The only finder is from 2019, so the window finds none for the current year and opens
        // blank, with today's date and the year ready in the search field.
        finner(QStringLiteral("Eva"), QStringLiteral("Berg"), QStringLiteral("2019-01-03"),
               QStringLiteral("2019-00002"));
        auto w = tj::test::lastetVindu<frm_finnere>();
        const QDate idag = QDate::currentDate();
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(w->Text11->text(), QString());
        QCOMPARE(w->Text8->text(), idag.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(w->Text13->text(), QString::number(idag.year()));
        // The year in the search field is only a suggestion; no search is run until Return is
        // pressed.
        QCOMPARE(w->List1->count(), 0);
        QVERIFY(!w->Text1->isEnabled());
        QVERIFY(!w->Command1->isEnabled());
        QVERIFY(!w->Command13->isEnabled());

        // The search and a click show a finder of another year.
        skriv(w->Text13, QStringLiteral(" berg"));
        QTest::keyClick(w->Text13, Qt::Key_Return);
        QCOMPARE(w->List1->count(), 1);
        w->List1->setCurrentRow(0);
        // setCurrentRow selects the row but sends no click, so the click handler is called by
        // hand.
        w->List1_Click();
        QCOMPARE(w->Text1->text(), QStringLiteral("Eva"));
        QCOMPARE(w->Text8->text(), QStringLiteral("03.01.2019"));
        QVERIFY(w->Command1->isEnabled());

        Dialogs d;
        d.expect(QStringLiteral("Finner ingen gjenfunn/kontroll med referanse 2019-00002."));
        w->Command6_Click();
        w->Text11->setText(QStringLiteral("2019-0002"));  // nine characters: no look-up
        d.expect(QStringLiteral("Ingen referanse angitt."));
        w->Command6_Click();
        QCOMPARE(d.pending(), 0);
    }

    // The task menu's "R&eferanser" opens the register on this year's newest finder.
    void openedFromTheTaskMenu()
    {
        Sentraloppsett o(false);
        const QString ar = QString::number(QDate::currentDate().year());
        finner(QStringLiteral("Eva"), QStringLiteral("Berg"), ar + QStringLiteral("-01-02"),
               ar + QStringLiteral("-00001"));
        // Eva has the later report date, but Kari has the higher reference and the later row.
        // Expecting Kari shows that "newest" does not go by the report date.
        finner(QStringLiteral("Kari"), QStringLiteral("Dahl"), ar + QStringLiteral("-01-01"),
               ar + QStringLiteral("-00002"));
        auto m = tj::test::lastetVindu<frm_Sentralen>();
        QVERIFY(m->Command3->isEnabled());
        QString vist;
        // The click does not return until the modal window closes, so the second function does its
        // work while the window is open and must close it with Command5. The name is copied out
        // because the window is gone afterwards; if the window never came, vist stays empty and
        // the comparison fails.
        tj::test::iDialog([&] { klikk(m->Command3); },
                          [&] {
                              auto *w = tj::test::modal<frm_finnere>();
                              QVERIFY(w);
                              vist = w->Text1->text();
                              klikk(w->Command5);
                          });
        QCOMPARE(vist, QStringLiteral("Kari"));
        QVERIFY(!ui::Forms::isLoaded<frm_finnere>());
    }

    // "&Ny ref." proposes without issuing: No leaves the last reference alone.
    void newThenNo()
    {
        Sentraloppsett o(false);
        auto w = tj::test::lastetVindu<frm_finnere>();
        klikk(w->Command2);
        QCOMPARE(w->modus(), frm_finnere::Modus::Ny);
        const QString foreslatt = w->Text11->text();
        QCOMPARE(foreslatt, NesteReferanse());
        QCOMPARE(w->Text4->text(), QStringLiteral("Norge"));
        // A new finder starts with the opposite choices to a closed case, for which
        // lettersAndClosing expects Option3 and Option2.
        QVERIFY(w->Option1->isChecked() && w->Option4->isChecked());
        // While a new finder is being entered, the window can still be closed and a record linked,
        // but a second new finder cannot be started.
        QVERIFY(w->Command13->isEnabled() && !w->Command2->isEnabled() && w->Command5->isEnabled());
        Dialogs d;
        d.expect(QStringLiteral("Vil du lagre de nye dataene?"), msg::vbNo);
        // Command1 depends on the mode: in Vis it starts editing, in Ny or Endre it asks whether
        // to save and returns to Vis.
        klikk(w->Command1);
        QCOMPARE(w->modus(), frm_finnere::Modus::Vis);
        QCOMPARE(sisteReferanse(), QString());
        klikk(w->Command2);
        // The same number is proposed again, because the first proposal was never issued.
        QCOMPARE(w->Text11->text(), foreslatt);
    }

    // A new finder's link waits for the save and takes the reference it issues; dropped, it writes
    // nothing.
    void newFinderLinkWaits_data()
    {
        QTest::addColumn<bool>("lagre");
        QTest::newRow("saved") << true;
        QTest::newRow("dropped") << false;
    }
    void newFinderLinkWaits()
    {
        QFETCH(bool, lagre);
        Sentraloppsett o(false);
        const qint64 gjenfunn = post(QStringLiteral("4"));
        auto w = tj::test::lastetVindu<frm_finnere>();
        // VelgPost stands in for the user's choice of a record: it returns the record's ID, or an
        // empty optional when nothing was chosen.
        w->VelgPost = [gjenfunn] { return std::optional<qint64>(gjenfunn); };
        klikk(w->Command2);
        skriv(w->Text1, QStringLiteral("Kari"));
        Dialogs d;
        d.expect(QStringLiteral("Vil du oppdatere referansen men den valgte kontrollen/gjenfunnet?"), msg::vbYes);
        klikk(w->Command13);
        // The window shows the ring as soon as the link is accepted, although the record itself
        // has no reference yet.
        QCOMPARE(w->Label21->text(), QStringLiteral("ZAN 1001"));
        QCOMPARE(referanseAv(gjenfunn), QString());
        LagreNyReferanse();  // the proposed reference goes to another finder meanwhile
        d.expect(QStringLiteral("Vil du lagre de nye dataene?"), lagre ? msg::vbYes : msg::vbNo);
        klikk(w->Command1);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->modus(), frm_finnere::Modus::Vis);
        if (lagre) {
            // LagreNyReferanse took 00001, so the save issues 00002; field and record must both
            // show this number and not the one first proposed.
            const QString ref = QString::number(QDate::currentDate().year()) + QStringLiteral("-00002");
            QCOMPARE(w->Text11->text(), ref);
            QCOMPARE(referanseAv(gjenfunn), ref);
            QCOMPARE(w->Label21->text(), QStringLiteral("ZAN 1001"));
        } else {
            QCOMPARE(referanseAv(gjenfunn), QString());
            QCOMPARE(antallRader(QStringLiteral("finnere")), 0);
        }
    }

    // An existing finder links at once; a ringing is refused.
    void editAndLink()
    {
        Sentraloppsett o(false);
        const QString ar = QString::number(QDate::currentDate().year());
        const qint64 id = finner(QStringLiteral("Kari"), QStringLiteral("Berg"), ar + QStringLiteral("-01-01"),
                                 ar + QStringLiteral("-00004"));
        const qint64 merking = post(QStringLiteral("1"));
        const qint64 kontroll = post(QStringLiteral("4"));
        auto w = tj::test::lastetVindu<frm_finnere>();
        QCOMPARE(w->Text1->text(), QStringLiteral("Kari"));
        klikk(w->Command1);
        QCOMPARE(w->modus(), frm_finnere::Modus::Endre);
        // Unlike when entering a new finder, the window cannot be closed while a stored one is
        // being edited.
        QVERIFY(!w->Command5->isEnabled() && w->Command13->isEnabled());
        Dialogs d;
        w->VelgPost = [merking] { return std::optional<qint64>(merking); };
        d.expect(QStringLiteral("Du kan ikke koble referansen mot en merking."));
        klikk(w->Command13);
        QCOMPARE(referanseAv(merking), QString());
        // No dialog is queued for this click, since an empty choice ends the linking before any
        // question.
        w->VelgPost = [] { return std::optional<qint64>(); };
        klikk(w->Command13);  // closed without a choice
        w->VelgPost = [kontroll] { return std::optional<qint64>(kontroll); };
        d.expect(QStringLiteral("Vil du oppdatere referansen men den valgte kontrollen/gjenfunnet?"), msg::vbYes);
        klikk(w->Command13);
        // The reference is on the record before the finder is saved. This finder already has its
        // final reference, so the link has nothing to wait for.
        QCOMPARE(referanseAv(kontroll), ar + QStringLiteral("-00004"));
        skriv(w->Text2, QStringLiteral("Bergan"));
        d.expect(QStringLiteral("Vil du lagre dataene?"), msg::vbYes);
        klikk(w->Command1);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(kolonne(id, QStringLiteral("Etternavn")), QStringLiteral("Bergan"));
        QCOMPARE(kolonne(id, QStringLiteral("Referanse")), ar + QStringLiteral("-00004"));
        // Neither the link nor the save issued a number; both used the reference already stored.
        QCOMPARE(sisteReferanse(), QString());
    }

    // Without a letter service "&Brev" tells of a reference without a record and still offers to
    // close the case; a closed case is not asked about.
    void lettersAndClosing()
    {
        Sentraloppsett o(false);
        const QString ar = QString::number(QDate::currentDate().year());
        const qint64 id = finner(QStringLiteral("Kari"), QStringLiteral("Berg"), ar + QStringLiteral("-01-01"),
                                 ar + QStringLiteral("-00004"));
        auto w = tj::test::lastetVindu<frm_finnere>();
        Dialogs d;
        // The finder's reference is on no ringing record yet, so the message about the missing
        // reference comes first and the question about closing follows.
        d.expect(QString::fromUtf8("Finner ikke noen referanse å skrive ut."))
            .expect(QStringLiteral("Skal denne saken anses som rapportert og avsluttet?"), msg::vbYes);
        klikk(w->Command4);
        QCOMPARE(d.pending(), 0);
        QVERIFY(w->Option3->isChecked() && w->Option2->isChecked());
        // The yes is written to the database at once, without going through edit and save.
        QCOMPARE(kolonne(id, QStringLiteral("Sak_Avsluttet")).toInt(), -1);
        QCOMPARE(kolonne(id, QString::fromUtf8("Følges_Opp")).toInt(), 0);
        // With a matching record and a closed case, neither dialog has a reason to appear: the
        // count of shown dialogs stays at the two from the first click.
        post(QStringLiteral("4"), ar + QStringLiteral("-00004"));
        klikk(w->Command4);
        QCOMPARE(d.shown.size(), 2);

        d.expect(QStringLiteral("Vil du fjerne Kari Berg fra tabellen?"), msg::vbYes);
        klikk(w->Command3);
        QCOMPARE(antallRader(QStringLiteral("finnere")), 0);
        QCOMPARE(w->Text13->text(), QStringLiteral("2007"));
        QVERIFY(!w->Command1->isEnabled());
        // After the removal no finder is shown, so a second press gives a message instead of
        // asking for confirmation.
        d.expect(QString::fromUtf8("Ingen referanse å stryke."));
        klikk(w->Command3);
        QCOMPARE(d.pending(), 0);
    }
};

// The classes with Q_OBJECT are defined in a .cpp, so the code moc generates for them is included
// at the very end, after both definitions.
TJ_TEST(TestFinnerregister)
TJ_TEST(TestFinnervindu)
#include "tst_finnere.moc"
