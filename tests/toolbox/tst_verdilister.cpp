/*
 * Checks the lists of choices that Verdiliste returns for a named parameter, as sorted entries of
 * the form "name [code]". The second argument selects the source: false takes the values found in
 * the records, true those of the code tables. Both list tests open the connections and fill the
 * same data with leggInn, while init resets the globals for language, profile and search table
 * before every test.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "toolbox/Verdilister.h"

using namespace tj;

class TestVerdilister : public QObject {
    Q_OBJECT

    void leggInn()
    {
        // leggInn stands outside the private slots, so Qt Test does not run it as a test. Its
        // records share one ring and date; the lists depend on the fields that differ.
        const auto rad = [](const QVariantMap &v) {
            QVariantMap r{
                {"EUScheme", "ZAN"}, {"EUIdentnum", "JA...00001"}, {"EUMetalRi", "2"}, {"EUDate", "2020-05-01"}};
            r.insert(v);
            tj::test::leggInnRingingData(r);
        };
        // The place name ends in a blank, which the list must trim. The other two records have no
        // place and together give the single entry "[]".
        rad({{"EUAgeP", "1"},
             {"EUSpeciesP", "11980"},
             {"EUPlaceCode", "NO12"},
             {"NOPlace", "Sand og stein "},
             {"NOLicense", "1001"}});
        rad({{"EUAgeP", "3"}, {"EUSpeciesP", "11980"}, {"EUPlaceCode", "1201"}, {"NOLicense", "1001"}});
        // Has a group but no licence number, which is the source of the nameless " []" in the
        // ringer list.
        rad({{"EUAgeP", "1"}, {"EUSpeciesP", "10990"}, {"EUPlaceCode", "NO--"}, {"NOGroup", "RG01"}});
        // No record uses 1202, so Voss can appear only when the code tables are the source.
        cnBasisdata.Execute(QStringLiteral("Insert into place (CodePlace, Place) values ('NO12', 'Hordaland'), "
                                           "('1201', 'Bergen'), ('1202', 'Voss')"));
        tj::test::leggInnLisenser({{"1001", "Ola Nordmann"}, {"RG01", "Ringmerkingsgruppa RG Vest"}});
    }

private slots:
    // The profile must be set back each time, because the last test switches it to the centre.
    void init()
    {
        Spraak = QStringLiteral("NOR");
        AktivProfil = Profil::Enkeltmerker;
        Søketabell = QStringLiteral("Ringingdata");
    }

    void fromTheRecords_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("age") << "Alder" << QStringList{"1K: klekket i år [3]", "Pull (reirunge) [1]"};
        QTest::newRow("species") << "Art" << QStringList{"Gråtrost [11980]", "Rødstrupe [10990]"};
        QTest::newRow("localities, a group without a name included")
            << "Lokalitet" << QStringList{"[]", "[Sand og stein]"};
        // The records hold NO12, 1201 and NO--, yet the country is listed just once.
        QTest::newRow("country, once") << "Land" << QStringList{"Norway [NO]"};
        // The lettered code keeps its whole code; the municipality number gives its region's digits.
        QTest::newRow("region") << "Fylke/område" << QStringList{"Hordaland [12]", "Hordaland [NO12]", "Norway [NO--]"};
        // Only the four-digit code counts as a municipality; NO12 and NO-- are left out.
        QTest::newRow("municipality") << "Kommune" << QStringList{"Bergen [1201]"};
        QTest::newRow("ringer") << "Ringmerker" << QStringList{" []", "Ola Nordmann [1001]"};
        // A fixed set of three, although leggInn gives no record a status.
        QTest::newRow("reporting status")
            << "Rapporteringsstatus" << QStringList{"Endret [E]", "Ikke rapportert [X]", "Rapportert [R]"};
        QTest::newRow("typed") << "Avstand" << QStringList{};
    }
    void fromTheRecords()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, parameter);
        QFETCH(QStringList, liste);
        tj::test::ProgramFolder f;
        // leggInn writes through the global connections, so they must be open first.
        f.openConnections();
        leggInn();
        QCOMPARE(Verdiliste(parameter, false), liste);
    }

    void fromTheCodeTables()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInn();
        const QStringList alder = Verdiliste(QStringLiteral("Alder"), true);
        QCOMPARE(alder.size(), 36);
        QVERIFY(alder.contains(QStringLiteral("Pull (reirunge) [1]")));
        const QStringList inst = Verdiliste(QStringLiteral("Institusjon"), true);
        // An institution without a name keeps the blank before its bracket, whereas the pattern
        // ZA% has none.
        QVERIFY(inst.contains(QStringLiteral(" [ZAN]")));
        QVERIFY(inst.contains(QStringLiteral("[ZA%]")));
        QCOMPARE(inst.first(), QStringLiteral(" [AAC]"));
        QVERIFY(Verdiliste(QStringLiteral("Land"), true).contains(QStringLiteral("Norway [NO]")));
        QCOMPARE(Verdiliste(QStringLiteral("Kommune"), true), (QStringList{"Bergen [1201]", "Voss [1202]"}));
        // The licences are split between two lists: 1001 is offered as a ringer and RG01 as a
        // group.
        QCOMPARE(Verdiliste(QStringLiteral("Ringmerker"), true), QStringList{"Ola Nordmann [1001]"});
        QCOMPARE(Verdiliste(QStringLiteral("Merkingsgruppe"), true), QStringList{"Ringmerkingsgruppa RG Vest [RG01]"});
        // The locality list stays the records'.
        QCOMPARE(Verdiliste(QStringLiteral("Lokalitet"), true), (QStringList{"[]", "[Sand og stein]"}));

        // A species outside the limited selection.
        cnBasisdata.Execute(
            QStringLiteral("Insert into species (EUNr, Spcnor, EuNotNew) values ('99990', 'Testfugl', 0)"));
        int spurt = 0;
        // The callback answers whether to limit the species. The comma expression counts the call
        // and then returns the answer, so spurt must end at 2, one question per list.
        const QStringList alle = Verdiliste(QStringLiteral("Art"), true, [&] { return ++spurt, false; });
        const QStringList begrenset = Verdiliste(QStringLiteral("Art"), true, [&] { return ++spurt, true; });
        QCOMPARE(spurt, 2);
        QVERIFY(alle.contains(QStringLiteral("Gråtrost [11980]")));
        QVERIFY(alle.contains(QStringLiteral("Testfugl [99990]")));
        // One entry fewer, with all the rest found in the full list, means that limiting removes a
        // species and adds none.
        QCOMPARE(begrenset.size(), alle.size() - 1);
        for (const QString &e : begrenset)
            QVERIFY(alle.contains(e));
        // Sorted as a Norwegian reads them: Ø and Å after Z.
        QVERIFY(alle.indexOf(QStringLiteral("Gråtrost [11980]")) < alle.indexOf(QStringLiteral("Rødstrupe [10990]")));
    }

    // The choice in the argument decides for an ordinary profile, but the centre gets the code
    // tables even when it is false. No backend is needed here.
    void centreProfileTakesTheCodeTables()
    {
        QVERIFY(!BrukKodetabeller(false));
        QVERIFY(BrukKodetabeller(true));
        AktivProfil = Profil::Sentralen;
        QVERIFY(BrukKodetabeller(false));
    }
};

TJ_TEST(TestVerdilister)
#include "tst_verdilister.moc"
