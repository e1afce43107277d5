/*
 * Checks changes and deletions made to a whole selection of ringing rows at once, first through
 * the functions and then through the window. Oppsett puts three rows in the database and a
 * selection that covers two of them, so nearly every test can also see that the third is left
 * alone. A typed value goes through ProvGruppeverdi, which refuses it or gives it in stored form,
 * and LagreGruppeendring then writes it; FjernUtvalg deletes. Results are read back with kolonne()
 * in ID order, which is the order of insertion. The current selection and the open forms are
 * shared by the whole program, so they are reset around each test.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Utvalg.h"
#include "common/ui/Listekontroller.h"
#include "platform/db/Connection.h"
#include "platform/db/Strom.h"
#include "platform/ui/Forms.h"
#include "toolbox/Gruppeendring.h"
#include "toolbox/Sokeuttrykk.h"
#include "toolbox/frm_GruppeEditering.h"
#include "toolbox/frm_Sokevariabel.h"
#include "toolbox/frm_Verktoyboks.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;

namespace {

// Two Gråtrost ringings (reported and new) in the selection, a Rødstrupe outside it.
struct Oppsett : tj::test::Vindusoppsett {
    // Three licences are set up: a ringer (1001), a group (2002) and the centre (3003). The
    // profile decides whether the program acts as a group leader or as the centre, which matters
    // for the question about re-flagging.
    explicit Oppsett(Profil profil = Profil::Gruppeleder)
            : Vindusoppsett({{"1001", "Ola Nordmann"}, {"2002", "Lista RG"}, {"3003", "Sentralen"}},
                            {"1001", "2002", "3003"}, profil)
    {
        // Fields not given here stay unset, so a test can tell a written value from an untouched
        // one; EUSexP, for one, reads back as empty text.
        const auto rad = [this](const QString &ring, const QString &art, const QString &status) {
            id << tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                                {"EUIdentnum", ring},
                                                {"EUMetalRi", "2"},
                                                {"EUSpeciesP", art},
                                                {"EUDate", "2006-05-01"},
                                                {"NOReported", status},
                                                {"NOPlace", "GAMMEL"}});
        };
        // The ring numbers are out of step with the insertion order: row 1 has 00003 and row 2 has
        // 00001. Renumbering by ID and by old ring thus give different results.
        rad("JA...00003", "11980", "R");
        rad("JA...00001", "11980", "X");
        rad("JA...00002", "10990", "R");
        // The last parenthesis is left open in the text, and the ? is filled from verdier. The
        // value 11980 takes rows 1 and 2 and leaves out row 3, which has 10990.
        utvalg.sql = QStringLiteral("Select * from ringingdata where (") + Artsvilkar(true, true, true) +
                     QStringLiteral(") and (EUSpeciesP like ?");
        utvalg.verdier = {QStringLiteral("11980")};
    }
    // In insertion order: id[0] and id[1] are in the selection, id[2] is outside it.
    QList<qint64> id;
    Utvalg utvalg;
};

// A column of every row in ID order.
QStringList kolonne(const QString &navn)
{
    QStringList v;
    // A column name cannot be bound as a parameter, so it is put into the statement as text.
    // Position n in the result is the nth inserted row still present.
    db::Strom s(cnRingdata, QStringLiteral("Select %1 from RingingData order by ID").arg(navn));
    while (s.next())
        v << s.text(0);
    return v;
}

// The ring stock as "scheme ring" texts, sorted by the database so that the expected lists do not
// depend on the order of insertion.
QStringList beholdning()
{
    QStringList v;
    db::Strom s(cnRingdata, QStringLiteral("Select NoInst, NoNumber from rings order by NoInst, NoNumber"));
    while (s.next())
        v << s.text(0) + u' ' + s.text(1);
    return v;
}

// Answer to the question whether reported rows shall be marked for new submission. No lets the
// change go ahead and leaves their status as it was.
const auto nei = [] { return msg::vbNo; };

// A statement the database refuses for the rows placed at "STOPP".
void nektSletting()
{
    if (cnRingdata.isServer()) {
        // PostgreSQL needs the function before the trigger that calls it. RETURN OLD lets the
        // deletion of other rows go on; a null there would skip them silently.
        cnRingdata.Execute(
            QStringLiteral("CREATE FUNCTION tst_nekt() RETURNS trigger AS $$ BEGIN IF OLD.noplace = 'STOPP' THEN RAISE "
                           "EXCEPTION 'nektet'; END IF; RETURN OLD; END $$ LANGUAGE plpgsql"));
        cnRingdata.Execute(QStringLiteral("CREATE TRIGGER tst_nekt BEFORE DELETE ON ringingdata FOR EACH ROW "
                                          "EXECUTE FUNCTION tst_nekt()"));
    } else {
        // SQLite carries the condition in WHEN, and ABORT stops the statement with an error and
        // undoes what it has done so far.
        cnRingdata.Execute(QStringLiteral("CREATE TRIGGER tst_nekt BEFORE DELETE ON RingingData WHEN OLD.NOPlace = "
                                          "'STOPP' BEGIN SELECT RAISE(ABORT, 'nektet'); END"));
    }
}

}  // namespace

class TestGruppeendring : public QObject {
    Q_OBJECT

private slots:
    // A selection published by an earlier test must not be the current one when the next begins.
    void init() { NullstillUtvalg(); }
    // Runs after a failed test as well, so a window left open does not reach the next one.
    void cleanup() { ui::Forms::unloadAll(); }

    void changeWritesSelectionOnly_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("verdi");
        // The database column to read back; ventet is what both selected rows must then hold.
        QTest::addColumn<QString>("kolonne");
        QTest::addColumn<QString>("ventet");
        QTest::newRow("code") << "Kjønn"
                              << "M"
                              << "EUSexP"
                              << "M";
        // 05.03.2007 is 5 March. Read with the month first it would have been stored as
        // 2007-05-03.
        QTest::newRow("date, day first") << "Dato"
                                         << "05.03.2007"
                                         << "EUDate"
                                         << "2007-03-05";
        // An apostrophe would end the text early if the value were pasted into the SQL unescaped.
        QTest::newRow("comment with apostrophe") << "Kommentar"
                                                 << "Ola's fugl"
                                                 << "Free"
                                                 << "Ola's fugl";
        // With only the hour given, the two minute places are filled with dashes.
        QTest::newRow("time completed") << "Tidspunkt-dato"
                                        << "12"
                                        << "EUTime"
                                        << "12--";
        QTest::newRow("status") << "Rapporteringsstatus"
                                << "E"
                                << "NOReported"
                                << "E";
        QTest::newRow("group") << "Merkingsgruppe"
                               << "2002"
                               << "NOGroup"
                               << "2002";
    }
    void changeWritesSelectionOnly()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, parameter);
        QFETCH(QString, verdi);
        QFETCH(QString, kolonne);
        QFETCH(QString, ventet);
        Oppsett o;
        // The value in stored form, p.verdi, is what gets saved further down, not the typed text:
        // for the date row that is 2007-03-05.
        const Gruppeverdiprove p = ProvGruppeverdi(parameter, verdi);
        QVERIFY(p.ok());
        // Read before the change, to have row 3's own value to compare with. The :: is needed
        // because the fetched variable kolonne hides the function of the same name.
        const QStringList for_ = ::kolonne(kolonne);
        const Gruppeutfall u = LagreGruppeendring(o.utvalg, {parameter, p.verdi, "Linja"}, nei);
        QVERIFY2(u.utfall.ok(), qPrintable(u.utfall.tekst));
        QCOMPARE(u.endret, 2);
        QCOMPARE(::kolonne(kolonne), (QStringList{ventet, ventet, for_[2]}));
        const QString melding = QStringLiteral("Tabellen er oppdatert med 2 endrede poster. (Linja)");
        // The third member of the change, "Linja", comes back in parentheses after the count, and
        // the same line must stand in the log.
        QCOMPARE(u.utfall.tekst, melding);
        QVERIFY(tj::test::loggtekst().contains(melding));
    }

    void localityCutIntoItsFields()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        // The name contains a space itself, so cutting at the first space would give "Store" and
        // push the rest into the wrong fields. Expected are the name, the coordinates, the
        // accuracy 1 and the place code NO07.
        const QString linje = QStringLiteral("Store Færder +590100+0102030 1 NO07");
        QVERIFY(LagreGruppeendring(o.utvalg, {"Lokalitet", linje, "x"}, nei).utfall.ok());
        QCOMPARE(kolonne("NOPlace"), (QStringList{"Store Færder", "Store Færder", "GAMMEL"}));
        QCOMPARE(kolonne("EUCoordinates").first(), QStringLiteral("+590100+0102030"));
        QCOMPARE(kolonne("EUAccCoordinates").first(), QStringLiteral("1"));
        QCOMPARE(kolonne("EUPlaceCode").first(), QStringLiteral("NO07"));
    }

    void refusedValues_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("verdi");
        QTest::addColumn<QString>("melding");
        QTest::newRow("no such day") << "Dato"
                                     << "31.02.2007"
                                     << "Ulovlig dato";
        // Worked out from the current day, so the date lies in the future whenever the test is
        // run.
        QTest::newRow("after today") << "Dato" << QDate::currentDate().addDays(1).toString("dd.MM.yyyy")
                                     << "Ulovlig dato";
        QTest::newRow("hour 25") << "Tidspunkt-dato"
                                 << "2500"
                                 << "Ulovlig tid angitt";
        // Series letters without a digit give no number to start from.
        QTest::newRow("ring without number")
            << QStringLiteral("Ringnummer") << QStringLiteral("JA") << QStringLiteral("Ugyldig ringnummer");
        QTest::newRow("letters") << "Tidspunkt-dato"
                                 << "ab"
                                 << "Ulovlig tid angitt";
    }
    void refusedValues()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, parameter);
        QFETCH(QString, verdi);
        QFETCH(QString, melding);
        Oppsett o;
        // The refusal comes from the check alone; nothing is sent on to be saved.
        QCOMPARE(ProvGruppeverdi(parameter, verdi).avvisning, melding);
    }

    // Yes re-flags the reported rows of the selection, No leaves them, Cancel changes nothing;
    // the centre is never asked.
    void reflagging_data()
    {
        QTest::addColumn<int>("svar");
        QTest::addColumn<bool>("sentralen");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<QStringList>("kjonn");
        // Row 1 goes from R to E. Row 2 is in the selection but was never reported, so it stays X,
        // and row 3 is outside. The sex is written to both selected rows.
        QTest::newRow("yes") << int(msg::vbYes) << false << QStringList{"E", "X", "R"} << QStringList{"F", "F", ""};
        QTest::newRow("no") << int(msg::vbNo) << false << QStringList{"R", "X", "R"} << QStringList{"F", "F", ""};
        // Cancel stops the whole change, not just the re-flagging: the sex stays empty as well.
        QTest::newRow("cancel") << int(msg::vbCancel) << false << QStringList{"R", "X", "R"} << QStringList{"", "", ""};
        // The prepared answer is Yes, yet row 1 stays R, because the question is not put to the
        // centre.
        QTest::newRow("centre") << int(msg::vbYes) << true << QStringList{"R", "X", "R"} << QStringList{"F", "F", ""};
    }
    void reflagging()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(int, svar);
        QFETCH(bool, sentralen);
        QFETCH(QStringList, status);
        QFETCH(QStringList, kjonn);
        Oppsett o(sentralen ? Profil::Sentralen : Profil::Gruppeleder);
        // Counts the calls, so that a question asked twice or put to the centre is noticed even
        // when the rows come out right.
        int spurt = 0;
        const Gruppeutfall u = LagreGruppeendring(o.utvalg, {"Kjønn", "F", "x"}, [&] {
            ++spurt;
            return svar;
        });
        QCOMPARE(spurt, sentralen ? 0 : 1);
        QCOMPARE(u.utfall.erAvbrutt(), svar == msg::vbCancel && !sentralen);
        QCOMPARE(tj::test::rapporteringsstatus(), status);
        QCOMPARE(kolonne("EUSexP"), kjonn);
    }

    // The rows are renumbered in the order of scheme and old ring; only ZAN's stock rows go.
    void renumbering()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        // A fourth row, inside the selection by its species. It shares the old ring JA...00002
        // with row 3, which is outside and must keep that number.
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                      {"EUIdentnum", "JA...00002"},
                                      {"EUMetalRi", "4"},
                                      {"EUCondition", "8"},
                                      {"EUSpeciesP", "11980"},
                                      {"EUDate", "2007-05-01"}});
        // The same four numbers in stock for two schemes, one of them (00098) just below the range
        // that will be used.
        for (const QString &inst : {"ZAN", "ZUK"})
            for (const QString &nr : {"JA...00098", "JA...00099", "JA...00100", "JA...00101"})
                cnRingdata.Execute("Insert into rings (NoInst, Noserie, NoNumber) values (?, 1, ?)", {inst, nr});
        // Typed in small letters and without the filling dots. Three rows take 00099, 00100 and
        // 00101, so the count also passes from two digits to three.
        const Gruppeutfall u = LagreGruppeendring(o.utvalg, {"Ringnummer", "ja00099", "x"}, nei);
        QVERIFY2(u.utfall.ok(), qPrintable(u.utfall.tekst));
        QCOMPARE(u.endret, 3);
        QVERIFY(u.beholdningsmerknad);
        // By old ring: JA...00001 (row 2), JA...00002 (row 4), JA...00003 (row 1).
        QCOMPARE(kolonne("EUIdentnum"), (QStringList{"JA...00101", "JA...00099", "JA...00002", "JA...00100"}));
        // ZAN has lost the three numbers now in use and keeps 00098; ZUK still has all four.
        QCOMPARE(beholdning(), (QStringList{"ZAN JA...00098", "ZUK JA...00098", "ZUK JA...00099", "ZUK JA...00100",
                                            "ZUK JA...00101"}));
    }

    // The message and the log line come after the rows are gone; a refused deletion deletes
    // nothing and tells no success.
    void deletion()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        const Gruppeutfall u = FjernUtvalg(o.utvalg);
        QVERIFY(u.utfall.ok());
        QCOMPARE(u.endret, 2);
        QCOMPARE(u.utfall.tekst, QStringLiteral("Totalt 2 poster er fjernet."));
        QCOMPARE(kolonne("EUIdentnum"), QStringList{"JA...00002"});
        // Unlike the message, the log line also tells which selection was deleted, with the bound
        // value written in place of the ?.
        QVERIFY(tj::test::loggtekst().contains("Totalt 2 poster er fjernet. (Select * from ringingdata where ("));
        QVERIFY(tj::test::loggtekst().contains("EUSpeciesP like '11980')."));
    }

    // A selection that was read keeps its rows: a row that meets the condition later is neither
    // counted, changed nor deleted.
    void actsOnTheRowsRead()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        // From here the test works on the selection that was read, not on o.utvalg, whose
        // condition would also match the row added next.
        const Utvalgsref lest = LesUtvalg(o.utvalg);
        const qint64 ny = tj::test::leggInnRingingData(
            {{"EUScheme", "ZAN"}, {"EUIdentnum", "JA...00009"}, {"EUMetalRi", "2"}, {"EUSpeciesP", "11980"}});
        QCOMPARE(TellUtvalg(*lest), 2);
        const Gruppeutfall u = LagreGruppeendring(*lest, {"Kjønn", "F", "x"}, nei);
        QCOMPARE(u.endret, 2);
        QCOMPARE(kolonne("EUSexP"), (QStringList{"F", "F", "", ""}));
        QCOMPARE(FjernUtvalg(*lest).endret, 2);
        // The deletion too leaves the late row: what remains is the row outside the selection and
        // the new one.
        QCOMPARE(kolonne("ID"), (QStringList{QString::number(o.id[2]), QString::number(ny)}));
    }

    void refusedDeletionChangesNothing()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        // Only the second selected row is refused. The first could have been deleted by then, so
        // three remaining rows show that the deletion is all or nothing.
        cnRingdata.Execute("Update RingingData set NOPlace = 'STOPP' where ID = ?", {o.id[1]});
        nektSletting();
        const Gruppeutfall u = FjernUtvalg(o.utvalg);
        QVERIFY(u.utfall.erFeil());
        QCOMPARE(u.endret, 0);
        QCOMPARE(kolonne("ID").size(), 3);
        QVERIFY(!tj::test::loggtekst().contains("poster er fjernet"));
    }

    void profileListsByTheirOwnRule()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        // The same three licences are split between the two lists: the ringer appears only here,
        // the group and the centre only under Merkingsgruppe. Each entry is the name followed by
        // the code in brackets.
        QCOMPARE(GruppeVerdiliste("Ringmerker"), QStringList{"Ola Nordmann [1001]"});
        QCOMPARE(GruppeVerdiliste("Merkingsgruppe"), (QStringList{"Lista RG [2002]", "Sentralen [3003]"}));
        QCOMPARE(GruppeVerdiliste("Rapporteringsstatus"),
                 (QStringList{"Rapportert [R]", "Endret [E]", "Ikke rapportert [X]"}));
    }

    // The window: a picked code saved, a refused date, then the deletion from the toolbox.
    void windowSavesAndDeletes()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        // The window is built on rsUtvalg, so the selection must be published first.
        PubliserUtvalg(LesUtvalg(o.utvalg));
        frm_GruppeEditering w(rsUtvalg);
        QVERIFY(w.Last());
        w.show();
        QVERIFY(!w.Command2->isEnabled());
        // Clicks as a user would: item views take mouse events in their viewport, so the click
        // goes to the middle of the item's rectangle there.
        const auto klikk = [](QListWidget *l, const QString &t) {
            const auto treff = l->findItems(t, Qt::MatchExactly);
            QVERIFY2(!treff.isEmpty(), qPrintable(t));
            l->setCurrentItem(treff.first());
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(treff.first()).center());
        };
        klikk(w.List1, "Rapporteringsstatus");
        QCOMPARE(Oppforinger(w.List2), (QStringList{"Rapportert [R]", "Endret [E]", "Ikke rapportert [X]"}));
        // Choosing what to change is not enough; saving opens only when a value is chosen too.
        QVERIFY(!w.Command2->isEnabled());
        klikk(w.List2, "Endret [E]");
        QCOMPARE(w.Text1->text(), QStringLiteral("Rapporteringsstatus = Endret [E]"));
        QVERIFY(w.Command2->isEnabled());
        // The expected messages are registered before the click, because they appear while the
        // click is being handled. First comes the question, then the result.
        d.expect("Skal data som tidligere er merket som 'Rapportert' merkes for ny innsending til sentralen?",
                 msg::vbNo);
        d.expect("Tabellen er oppdatert med 2 endrede poster. (Rapporteringsstatus = Endret [E])");
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        // Row 1 becomes E although the answer was No: here the status is itself the field being
        // changed, so both selected rows get it.
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{"E", "E", "R"}));

        // A date that does not exist: the notice, and nothing to save.
        d.expect("Ulovlig dato");
        // The click on "Dato" opens a modal window and does not return until that is closed, so
        // the typing is done by the second function while the window is up.
        tj::test::iDialog([&] { klikk(w.List1, "Dato"); },
                          [&] {
                              auto *s = tj::test::modal<frm_Sokevariabel>();
                              QVERIFY(s);
                              QTest::keyClicks(s->Text1, "31.02.2007");
                              QTest::mouseClick(s->Command2, Qt::LeftButton);
                          });
        // The refused date leaves the value empty and closes saving again, although a valid choice
        // had been made before.
        QCOMPARE(w.Text1->text(), QStringLiteral("Dato = "));
        QVERIFY(!w.Command2->isEnabled());

        // The count is still 2: changing the status has not moved any row in or out of the
        // selection.
        d.expect("Vil du virkelig fjerne 2 poster fra databasen?", msg::vbYes);
        d.expect("Totalt 2 poster er fjernet.");
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        QVERIFY(w.Fjernet());
        QVERIFY(!w.isVisible());
        QCOMPARE(kolonne("EUIdentnum"), QStringList{"JA...00002"});
        // Every message registered above has been shown; one left over would mean a step was
        // passed in silence.
        QCOMPARE(d.pending(), 0);
    }
};

TJ_TEST(TestGruppeendring)
#include "tst_gruppeendring.moc"
