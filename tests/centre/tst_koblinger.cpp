/*
 * Checks how encounters are linked to ringings of the same ring, on real tables. A test stores
 * rows from merkingsrad and gjenfunnsrad, overriding just the columns that matter to it, and
 * passes the IDs it gets back to the functions under test. EUDistance carries the state: "-1" or
 * an empty text means that the encounter waits, and approval replaces it with a distance, which
 * takes the encounter off the lists. Approval also writes a log line, closes the finder's case in
 * cnSentraldata and hands letters to a recorder that keeps each call as one line of text.
 */
#include "Brevopptaker.h"
#include "Fixture.h"
#include "Koblingsfixture.h"
#include "Sentraloppsett.h"
#include "TestMain.h"

#include "centre/Koblinger.h"
#include "common/Globals.h"
#include "platform/db/Recordset.h"

#include <QTest>

using namespace tj;
using tj::test::gjenfunnsrad;
using tj::test::leggInnRingingData;
using tj::test::merkingsrad;

namespace {

// A null column, an empty text and a missing row all come back as an empty string, so an empty
// result does not tell them apart. The name is pasted into the statement and must be a plain
// Latin-1 column name.
QString kolonne(qint64 id, const char *navn)
{
    return cnRingdata.Scalar(QStringLiteral("Select %1 from RingingData where ID = ?").arg(QLatin1String(navn)), {id})
        .toString();
}

// Stores a finder with an open case, -1 for true and 0 for false. The reference is what ties the
// finder to an encounter, through NOReference in RingingData.
qint64 leggInnFinner(const QString &referanse)
{
    return test::leggInnRegisterrad(QStringLiteral("finnere"), {{"Fornavn", "Kari"},
                                                                {"Etternavn", "Finne"},
                                                                {"Referanse", referanse},
                                                                {"Følges_Opp", -1},
                                                                {"Sak_Avsluttet", 0}});
}

// Joins the two case flags into one text so that one comparison covers both: "-1/0" is an open
// case and "0/-1" a closed one.
QString sak(qint64 finner)
{
    const db::Recordset rs(cnSentraldata, QStringLiteral("Select Følges_Opp, Sak_Avsluttet from finnere where ID = ?"),
                           {finner});
    return rs.text(QStringLiteral("Følges_Opp")) + QLatin1Char('/') + rs.text(QStringLiteral("Sak_Avsluttet"));
}

}  // namespace

// The candidate views and the approval of pairs, on real databases.
class TestKoblinger : public QObject {
    Q_OBJECT

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // Which view a candidate falls in, by its pair's species and dates.
    void views_data()
    {
        // Unless overridden, the ringing is dated 2020-05-04 and the encounter 2021-06-10, both
        // with species 01840. The same day or later with the same species gives "Til". 2020-05-03,
        // one day too early, gives "Feil", as does species 01850.
        QTest::addColumn<QVariantMap>("gjenfunn");
        QTest::addColumn<bool>("medMerking");
        QTest::addColumn<QString>("visning");  // "Til", "Feil" or "" for neither
        QTest::newRow("same day and species") << QVariantMap{{"EUDate", "2020-05-04"}} << true << "Til";
        QTest::newRow("a later day") << QVariantMap{} << true << "Til";
        QTest::newRow("a day before") << QVariantMap{{"EUDate", "2020-05-03"}} << true << "Feil";
        QTest::newRow("another species") << QVariantMap{{"EUSpeciesP", "01850"}} << true << "Feil";
        // A typed null QVariant is used to store a null, which is something other than an empty
        // text. Without a date the pair can be judged neither right nor wrong, so it shows in
        // neither view.
        QTest::newRow("null date") << QVariantMap{{"EUDate", QVariant(QMetaType::fromType<QString>())}} << true << "";
        QTest::newRow("no ringing") << QVariantMap{} << false << "";
        QTest::newRow("linked already") << QVariantMap{{"EUDistance", "111"}} << true << "";
        // Together with the next row this shows that empty and null differ: an empty distance
        // still waits for approval, while a null one is left out of both views.
        QTest::newRow("empty distance waits") << QVariantMap{{"EUDistance", ""}} << true << "Til";
        QTest::newRow("null distance is no candidate")
            << QVariantMap{{"EUDistance", QVariant(QMetaType::fromType<QString>())}} << true << "";
    }
    void views()
    {
        QFETCH(QVariantMap, gjenfunn);
        QFETCH(bool, medMerking);
        QFETCH(QString, visning);
        test::Sentraloppsett o;
        if (medMerking)
            leggInnRingingData(merkingsrad());
        const qint64 id = leggInnRingingData(gjenfunnsrad(gjenfunn));
        const auto til = FyllKoblingsliste(Koblingsvalg::TilGodkjenning);
        const auto feil = FyllKoblingsliste(Koblingsvalg::MedFeil);
        QVERIFY(til.utfall.ok() && feil.utfall.ok());
        // Both views are read for each row, so a candidate that turned up in the wrong view, or in
        // both, would fail here.
        QCOMPARE(til.verdi.linjer.size(), visning == QLatin1String("Til") ? 1 : 0);
        QCOMPARE(feil.verdi.linjer.size(), visning == QLatin1String("Feil") ? 1 : 0);
        for (const auto &l : til.verdi.linjer + feil.verdi.linjer) {
            QCOMPARE(l.id, id);
            QVERIFY2(l.tekst.startsWith(QStringLiteral("ZAN JA12345 (")), qPrintable(l.tekst));
            // The text ends with the record's ID in brackets, after a run of spaces.
            QVERIFY2(l.tekst.endsWith(QStringLiteral(")                        [%1]").arg(id)), qPrintable(l.tekst));
        }
    }

    // Newest encounter first; the first stored ringing of a ring is the one compared.
    void orderAndFirstRinging()
    {
        test::Sentraloppsett o;
        leggInnRingingData(merkingsrad());
        // This second ringing is later than both encounters below. If it were the one compared,
        // they would count as found before ringing and the list would be empty; two lines show
        // that the first ringing is used and that no encounter is listed twice.
        leggInnRingingData(merkingsrad({{"EUDate", "2021-07-01"}}));
        const qint64 eldre = leggInnRingingData(gjenfunnsrad());
        // Newest means stored last, not found last: this encounter is dated 2020-06-01 and the one
        // before it 2021-06-10, yet this one is expected at the top.
        const qint64 nyere = leggInnRingingData(gjenfunnsrad({{"EUDate", "2020-06-01"}}));
        const auto r = FyllKoblingsliste(Koblingsvalg::TilGodkjenning);
        QCOMPARE(r.verdi.linjer.size(), 2);
        QCOMPARE(r.verdi.linjer[0].id, nyere);
        QCOMPARE(r.verdi.linjer[1].id, eldre);
    }

    // A failing read shows its message; the lines so far are kept.
    void listFailureReported()
    {
        test::Sentraloppsett o;
        leggInnRingingData(gjenfunnsrad());
        // Removing the table makes the query itself fail. An empty table would instead give an
        // empty list with a good outcome, and the two must stay distinguishable through utfall.
        cnRingdata.Execute(QStringLiteral("Drop table RingingData"));
        const auto r = FyllKoblingsliste(Koblingsvalg::TilGodkjenning);
        QVERIFY(r.utfall.erFeil());
        QVERIFY(r.verdi.linjer.isEmpty());
    }

    // A pair as the window shows it: the figures and the two columns.
    void pairShown()
    {
        test::Sentraloppsett o;
        // The trailing spaces in the colour ring have to be gone from the shown text, which ends
        // in "GR1)". In the same way the dots that pad "ZAN...AB99999" become a single space.
        leggInnRingingData(merkingsrad({{"NOColorRing", "GR1  "}, {"Free", "ringing note"}}));
        const qint64 id = leggInnRingingData(gjenfunnsrad({{"NOLastRingnumber", "ZAN...AB99999"}}));
        const auto p = LesKoblingspar(id);
        QVERIFY(p);
        // The number is right-aligned in five characters, hence the two spaces before 111. The
        // direction is due north, given as 360 rather than 0.
        QCOMPARE(p->avstand, QStringLiteral("  111 kilometer"));
        QCOMPARE(p->retning, QStringLiteral("360 grader"));
        // From 2020-05-04 to 2021-05-04 is 365 days, and 37 more lead to 2021-06-10, which makes
        // 402.
        QCOMPARE(p->dager, QStringLiteral("402 dager"));
        QCOMPARE(p->merking.verdier[0], QStringLiteral("ZAN JA12345 (Fargering: GR1)"));
        QCOMPARE(p->gjenfunn.verdier[0], QStringLiteral("ZAN JA12345 (ZAN AB99999)"));
        QCOMPARE(p->merking.verdier[15], QStringLiteral("04.05.2020 kl. 12:30"));
        QCOMPARE(p->merking.verdier[21], QString());
        QCOMPARE(p->gjenfunn.visAvstand, false);  // "-1"

        // No position: the days alone; the ringing gone: nothing.
        const qint64 uten = leggInnRingingData(gjenfunnsrad({{"EUCoordinates", ""}, {"EUDate", "2020-05-01"}}));
        const auto q = LesKoblingspar(uten);
        QVERIFY(q);
        QVERIFY(q->avstand.isEmpty() && q->retning.isEmpty());
        // 2020-05-01 lies three days before the ringing, and the count is shown without a sign.
        // The days need the two dates alone, so they remain when the position is missing.
        QCOMPARE(q->dager, QStringLiteral("3 dager"));
        // Takes the ringing away and leaves the encounter, so the ID still exists but has nothing
        // to be paired with, and the result is empty. The comparison is between texts, not
        // numbers.
        cnRingdata.Execute(QStringLiteral("Delete from RingingData where EUMetalRi < '4'"));
        QVERIFY(!LesKoblingspar(id));
    }

    // One pair approved: the figures written, the species filled only for "00000", the log line
    // and the finder's case.
    void pairApproved_data()
    {
        QTest::addColumn<QVariantMap>("gjenfunn");
        // Directions run up to 360 for due north, and "-1" is stored when the two places are the
        // same. Distances are compared with their padding, "  111" and "    0".
        QTest::addColumn<QStringList>("ventet");  // elapsed, distance, direction, species
        QTest::addColumn<QString>("logg");
        QTest::newRow("a year later, north")
            << QVariantMap{} << QStringList{"402", "  111", "360", "01840"}
            << "Merkingen ZAN ...JA12345 ble koblet mot kontroll/gjenfunn 10.06.2021 (2021-00001)";
        QTest::newRow("before the ringing: days without sign")
            << QVariantMap{{"EUDate", "2020-05-01"}} << QStringList{"3", "  111", "360", "01840"}
            << "Merkingen ZAN ...JA12345 ble koblet mot kontroll/gjenfunn 01.05.2020 (2021-00001)";
        QTest::newRow("same place: direction 0 as -1")
            << QVariantMap{{"EUCoordinates", "+595500+0104500"}} << QStringList{"402", "    0", "-1", "01840"}
            << "Merkingen ZAN ...JA12345 ble koblet mot kontroll/gjenfunn 10.06.2021 (2021-00001)";
        // "00000" is replaced by the ringing's 01840, while the next row shows that a definite
        // species, 01850, is kept even though it disagrees with the ringing.
        QTest::newRow("undetermined species takes the ringing's")
            << QVariantMap{{"EUSpeciesP", "00000"}} << QStringList{"402", "  111", "360", "01840"}
            << "Merkingen ZAN ...JA12345 ble koblet mot kontroll/gjenfunn 10.06.2021 (2021-00001)";
        QTest::newRow("another species stays")
            << QVariantMap{{"EUSpeciesP", "01850"}} << QStringList{"402", "  111", "360", "01850"}
            << "Merkingen ZAN ...JA12345 ble koblet mot kontroll/gjenfunn 10.06.2021 (2021-00001)";
        QTest::newRow("no reference") << QVariantMap{{"NOReference", ""}} << QStringList{"402", "  111", "360", "01840"}
                                      << "Merkingen ZAN ...JA12345 ble koblet mot kontroll/gjenfunn 10.06.2021";
        // The reference goes into the log line even when no finder has it, and the pair is still
        // approved; neither of the stored cases is closed.
        QTest::newRow("a reference without a finder")
            << QVariantMap{{"NOReference", "2021-00099"}} << QStringList{"402", "  111", "360", "01840"}
            << "Merkingen ZAN ...JA12345 ble koblet mot kontroll/gjenfunn 10.06.2021 (2021-00099)";
    }
    void pairApproved()
    {
        QFETCH(QVariantMap, gjenfunn);
        QFETCH(QStringList, ventet);
        QFETCH(QString, logg);
        test::Sentraloppsett o;
        // A global that keeps its value from one data row to the next, so it is reset here to make
        // the check at the end mean something.
        BrevSendt = false;
        leggInnRingingData(merkingsrad());
        const qint64 id = leggInnRingingData(gjenfunnsrad(gjenfunn));
        const qint64 finner = leggInnFinner(QStringLiteral("2021-00001"));
        // A second finder with another reference, there to show that approval leaves other cases
        // open.
        const qint64 annen = leggInnFinner(QStringLiteral("2021-00002"));
        const auto r = GodkjennKoblinger({id}, Mottakervalg::ingen(), nullptr);
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.verdi.koblet, 1);
        QVERIFY(r.verdi.avviste.isEmpty());
        QCOMPARE((QStringList{kolonne(id, "EUElapsedTime"), kolonne(id, "EUDistance"), kolonne(id, "EUDirection"),
                              kolonne(id, "EUSpeciesP")}),
                 ventet);
        QCOMPARE(kolonne(id, "NOReported"), QStringLiteral("R"));
        // Line ends are made uniform first. The ": " in front and the line end behind then pin
        // down the whole message, so in the row without a reference a stray "(...)" after the date
        // would fail.
        QVERIFY2(test::loggtekst()
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                     .contains(QStringLiteral(": ") + logg + QLatin1Char('\n')),
                 qPrintable(test::loggtekst()));
        // A row that does not override NOReference falls back to "2021-00001", the first finder's
        // reference. The rows with an empty reference and with 2021-00099 therefore expect that
        // case to stay open.
        const bool egen =
            gjenfunn.value(QStringLiteral("NOReference"), QStringLiteral("2021-00001")) == QLatin1String("2021-00001");
        QCOMPARE(sak(finner), egen ? QStringLiteral("0/-1") : QStringLiteral("-1/0"));
        QCOMPARE(sak(annen), QStringLiteral("-1/0"));
        // The flag is set by the approval although no recipients were chosen and no letter object
        // was given.
        QVERIFY(BrevSendt);
        QVERIFY(FyllKoblingsliste(Koblingsvalg::TilGodkjenning).verdi.linjer.isEmpty());
    }

    // A pair whose position cannot be read is skipped with its ring named; the next goes on.
    void unreadablePositionSkipped()
    {
        test::Sentraloppsett o;
        leggInnRingingData(merkingsrad());
        leggInnRingingData(merkingsrad({{"EUIdentnum", "...JA22222"}}));
        const qint64 feil = leggInnRingingData(gjenfunnsrad({{"EUCoordinates", "+59x500+0104500"}}));
        const qint64 god = leggInnRingingData(gjenfunnsrad({{"EUIdentnum", "...JA22222"}, {"NOReference", ""}}));
        // An ID that no row has. It is neither counted as linked nor listed among the rejected,
        // and the pair after it is still handled.
        const qint64 borte = 999999;
        const auto r = GodkjennKoblinger({feil, borte, god}, Mottakervalg::ingen(), nullptr);
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.verdi.koblet, 1);
        // Exactly one entry, for the unreadable position; it names the ring in its readable form,
        // without the padding dots.
        QCOMPARE(r.verdi.avviste, QStringList{"ZAN JA12345: Posisjonen kan ikke leses"});
        QCOMPARE(kolonne(feil, "EUDistance"), QStringLiteral("-1"));
        QCOMPARE(kolonne(god, "EUDistance"), QStringLiteral("  111"));
        QVERIFY(!test::loggtekst().contains(QStringLiteral("ZAN ...JA12345 ble koblet")));
    }

    // A pair whose case cannot be closed is undone alone: its figures are not kept, the next
    // pair is linked, and no letter goes for it.
    void refusedWriteUndoneAlone()
    {
        test::Sentraloppsett o;
        test::Brevvakt brev;
        leggInnRingingData(merkingsrad());
        const qint64 medSak = leggInnRingingData(gjenfunnsrad());
        const qint64 utenSak = leggInnRingingData(gjenfunnsrad({{"NOReference", ""}}));
        // Only the pair with a reference has a case to close, so only that pair needs this table.
        // It is placed first in the call, which shows that its failure does not stop the next one.
        cnSentraldata.Execute(QStringLiteral("Drop table finnere"));
        const auto r = GodkjennKoblinger({medSak, utenSak}, Mottakervalg::ingen(), &*brev);
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.verdi.koblet, 1);
        QCOMPARE(r.verdi.avviste.size(), 1);
        QVERIFY(r.verdi.avviste[0].startsWith(QStringLiteral("ZAN JA12345: ")));
        // Both figures are back at "-1": what was written to RingingData is undone when the case
        // in the other database cannot be closed.
        QCOMPARE(kolonne(medSak, "EUDistance"), QStringLiteral("-1"));
        QCOMPARE(kolonne(medSak, "EUElapsedTime"), QStringLiteral("-1"));
        QCOMPARE(kolonne(utenSak, "EUDistance"), QStringLiteral("  111"));
        QVERIFY(!test::loggtekst().contains(QStringLiteral("(2021-00001)")));
    }

    // The letters of one pair: which go, in order, with their arguments.
    void letters_data()
    {
        QTest::addColumn<QVariantMap>("merking");
        QTest::addColumn<QVariantMap>("gjenfunn");
        QTest::addColumn<bool>("toGjenfunn");
        QTest::addColumn<bool>("ingenValgt");
        // Each expected call is the function's name and its arguments joined by "|". The ID is not
        // known until the row is stored, so "{id}" marks its place. An empty field between two
        // bars means that no file is attached.
        QTest::addColumn<QStringList>("kall");  // {id}: the encounter
        const QString tekst = QStringLiteral("Ref. ZAN JA12345 (2021-00001)");
        QTest::newRow("all boxes, at home, one encounter")
            << QVariantMap{} << QVariantMap{} << false << false
            << QStringList{"DistribuerTilLisenser|{id}|RR||" + tekst, "DistribuerTilLisenser|{id}|GR||" + tekst,
                           "DistribuerTilLisenser|{id}|GG||" + tekst, "SendBrevTilFinner|{id}|"};
        // A different place adds the RG call, the letter to the ringing's group, between RR and
        // GR; the order of the others does not change.
        QTest::newRow("another place gives the ringing's group a letter")
            << QVariantMap{} << QVariantMap{{"NOPlace", "Moss"}} << false << false
            << QStringList{"DistribuerTilLisenser|{id}|RR||" + tekst, "DistribuerTilLisenser|{id}|RG||" + tekst,
                           "DistribuerTilLisenser|{id}|GR||" + tekst, "DistribuerTilLisenser|{id}|GG||" + tekst,
                           "SendBrevTilFinner|{id}|"};
        // With these codes on both records no licence or group letter goes out. The finder still
        // gets one, since it does not depend on the codes.
        QTest::newRow("placeholder codes") << QVariantMap{{"NOLicense", "01"}, {"NOGroup", "02"}}
                                           << QVariantMap{{"NOLicense", "00"}, {"NOGroup", "02"}} << false << false
                                           << QStringList{"SendBrevTilFinner|{id}|"};
        // The overview is made first because the letters after it carry its file name.
        QTest::newRow("two encounters: the overview attached")
            << QVariantMap{} << QVariantMap{} << true << false
            << QStringList{"LagKontrolloversiktPdf|{id}|1", "DistribuerTilLisenser|{id}|RR|oversikt.pdf|" + tekst,
                           "DistribuerTilLisenser|{id}|GR|oversikt.pdf|" + tekst,
                           "DistribuerTilLisenser|{id}|GG|oversikt.pdf|" + tekst,
                           "SendBrevTilFinner|{id}|oversikt.pdf"};
        // The encounter's own codes are placeholders, so GR and GG drop out. SV12 leads to Sweden
        // as the country whose centre gets the report, sent last.
        QTest::newRow("own ring found abroad")
            << QVariantMap{} << QVariantMap{{"EUPLaceCode", "SV12"}, {"NOLicense", "00"}, {"NOGroup", "02"}} << false
            << false
            << QStringList{"DistribuerTilLisenser|{id}|RR||" + tekst, "DistribuerTilLisenser|{id}|RG||" + tekst,
                           "SendBrevTilFinner|{id}|",
                           "SendGjenfunnsrapportTilUtenlandskSentral|{id}|ZAN|Sweden|" + tekst + "|"};
        QTest::newRow("all boxes unticked") << QVariantMap{} << QVariantMap{} << true << true << QStringList{};
    }
    void letters()
    {
        QFETCH(QVariantMap, merking);
        QFETCH(QVariantMap, gjenfunn);
        QFETCH(bool, toGjenfunn);
        QFETCH(bool, ingenValgt);
        QFETCH(QStringList, kall);
        test::Sentraloppsett o;
        test::Brevvakt brev;
        leggInnRingingData(merkingsrad(merking));
        if (toGjenfunn)
            leggInnRingingData(gjenfunnsrad({{"EUDistance", "12"}, {"NOReference", ""}}));
        const qint64 id = leggInnRingingData(gjenfunnsrad(gjenfunn));
        // A default Mottakervalg has all the boxes ticked, ingen() none.
        const auto r = GodkjennKoblinger({id}, ingenValgt ? Mottakervalg::ingen() : Mottakervalg{}, &*brev);
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.verdi.koblet, 1);
        kall.replaceInStrings(QStringLiteral("{id}"), QString::number(id));
        // The lists are compared whole, so an extra call, a missing one or a changed order fails.
        QCOMPARE(brev->kall, kall);
    }

    // A foreign ring found at home reports to its own centre, at a prefix or a municipality.
    void foreignRingFoundAtHome_data()
    {
        QTest::addColumn<QString>("sted");
        // The place can be given as a code beginning with a country prefix or as a bare four-digit
        // number; both must count as being at home.
        QTest::newRow("prefix") << "NO35";
        QTest::newRow("municipality") << "1902";
    }
    void foreignRingFoundAtHome()
    {
        QFETCH(QString, sted);
        test::Sentraloppsett o;
        test::Brevvakt brev;
        // With this one box ticked, a single call is expected, and a letter to anyone else would
        // show up as an extra one. DEW leads to Germany as the receiving country.
        brev->valg = Mottakervalg::ingen();
        brev->valg->utenlandskSentral = true;
        leggInnRingingData(merkingsrad({{"EUScheme", "DEW"}, {"EUPLaceCode", "DE12"}}));
        const qint64 id = leggInnRingingData(gjenfunnsrad({{"EUScheme", "DEW"}, {"EUPLaceCode", sted}}));
        QVERIFY(GodkjennKoblinger({id}, *brev->valg, &*brev).utfall.ok());
        QCOMPARE(brev->kall, QStringList{QStringLiteral("SendGjenfunnsrapportTilUtenlandskSentral|%1|DEW|Germany|"
                                                        "Ref. DEW JA12345 (2021-00001)|")
                                             .arg(id)});
    }

    void encountersDeleted()
    {
        test::Sentraloppsett o;
        const qint64 merking = leggInnRingingData(merkingsrad());
        const qint64 a = leggInnRingingData(gjenfunnsrad());
        // The two encounters have the same contents and differ in ID alone, so the deletion has to
        // go by ID: one row of three disappears, and the ringing and the twin remain.
        const qint64 b = leggInnRingingData(gjenfunnsrad());
        QVERIFY(FjernGjenfunn({a}).ok());
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(), 2);
        QVERIFY(!kolonne(merking, "ID").isEmpty() && !kolonne(b, "ID").isEmpty());
    }
};

TJ_TEST(TestKoblinger)
#include "tst_koblinger.moc"
