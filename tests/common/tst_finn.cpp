/*
 * Checks the search functions for licences, species and schemes, and the licence lines of the
 * profile, through the global connections cnBasisdata and cnProfil. One program folder is built
 * and filled in initTestCase and then shared by the tests, so the expected lists hold only as long
 * as no test changes its rows. The licence cases are a table of search text and exact result list,
 * while the other tests carry their expectations inline. The last test closes a connection and
 * must open it again before it leaves.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Finn.h"
#include "common/Globals.h"
#include "common/Sortering.h"

#include <QScopeGuard>
#include <memory>

using namespace tj;

// The searches behind the finders, on the licences and schemes of one folder.
class TestFinn : public QObject {
    Q_OBJECT
    std::unique_ptr<tj::test::ProgramFolder> m_f;

private slots:
    // Without a backend the folder is never made and m_f stays null; init() then stands before
    // each test, so none gets as far as using it.
    void initTestCase()
    {
        if (!tj::test::backendAvailable())
            return;
        m_f = std::make_unique<tj::test::ProgramFolder>();
        m_f->openConnections();
        Spraak = QStringLiteral("NOR");
        // The rows come in pairs that tell a literal search from a pattern: as a pattern, "a_"
        // would find both "A_B" and "AxB". Code 0999 goes in after 1001, so that sorting by code
        // shows.
        tj::test::leggInnLisenser({{"1001", "Ola Nordmann"},
                                   {"1002", "ola nordmann"},
                                   {"0999", "Ola Nordmann"},
                                   {"2001", "Straße Weiß"},
                                   {"2002", "Øyvind Ås"},
                                   {"10RG", "Lista ringmerkergruppe"},
                                   {"3001", "50% Lista"},
                                   {"3002", "50 Lista"},
                                   {"3003", "A_B"},
                                   {"3004", "AxB"},
                                   {"3005", "C\\D"},
                                   {"3006", "C\\\\D"},
                                   {"4001", "Åse"},
                                   {"4002", "Ærlig"},
                                   {"4003", "Zara"},
                                   {"4004", "øystein"}});
        // The exact lists in schemes() need the table to hold the six rows below and nothing else.
        cnBasisdata.Execute(QStringLiteral("Delete from scheme"));
        const QList<std::tuple<const char *, const char *, const char *>> ordninger{
            {"NOS", "Stavanger", "Norway"}, {"NOO", "Oslo", "Norway"}, {"SFH", "Helsinki", "Finland"},
            {"SVS", "Stockholm", "Sweden"}, {"ITA", "roma", "Italy"},  {"IAB", "Bologna", "Italy"}};
        for (const auto &[id, navn, land] : ordninger)
            cnBasisdata.Execute(QStringLiteral("Insert into scheme (SchemeID, schemena, schemeco) values (?, ?, ?)"),
                                {QString::fromUtf8(id), QString::fromUtf8(navn), QString::fromUtf8(land)});
        // Codes of the profile in row order, among empty, null and blank ones.
        cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = ?"), {QStringLiteral("2002")});
        // The update above has no where clause and the inserts follow it, so 2002 stays on the
        // existing profile and the odd codes come after.
        for (const QVariant &kode :
             {QVariant(QStringLiteral("")), QVariant(QMetaType::fromType<QString>()), QVariant(QStringLiteral("  ")),
              QVariant(QStringLiteral("1001 ")), QVariant(QStringLiteral("7777"))})
            cnProfil.Execute(QStringLiteral("Insert into Profiltabell (lisenskode) values (?)"), {kode});
    }
    void cleanupTestCase() { m_f.reset(); }
    void init() { TJ_REQUIRE_BACKEND(); }

    void licences_data()
    {
        QTest::addColumn<bool>("paKode");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("ventet");
        // Names alike but for letter case come together, then by code.
        QTest::newRow("same name in any case, by code")
            << false << QStringLiteral("ola")
            << QStringList{"Ola Nordmann [0999]", "Ola Nordmann [1001]", "ola nordmann [1002]"};
        QTest::newRow("ß stays itself") << false << QStringLiteral("straß") << QStringList{"Straße Weiß [2001]"};
        QTest::newRow("Norwegian letters in small")
            << false << QStringLiteral("øyvind å") << QStringList{"Øyvind Ås [2002]"};
        // "99" stands inside code 0999 but not at its start, so nothing is found.
        QTest::newRow("code from its start only") << true << QStringLiteral("99") << QStringList{};
        // The typed text is no pattern, and a backslash is one on both backends.
        QTest::newRow("percent is a percent") << false << QStringLiteral("50%") << QStringList{"50% Lista [3001]"};
        QTest::newRow("underscore is an underscore") << false << QStringLiteral("a_") << QStringList{"A_B [3003]"};
        // In C++ source this is c, one backslash, d. The name with two backslashes does not
        // contain that run and must stay out.
        QTest::newRow("backslash") << false << QStringLiteral("c\\d") << QStringList{"C\\D [3005]"};
        QTest::newRow("two backslashes") << false << QStringLiteral("c\\\\") << QStringList{"C\\\\D [3006]"};
        QTest::newRow("code with a wildcard") << true << QStringLiteral("_0") << QStringList{};
        // The result follows the names and not the codes, which come out as 4003, 4002, 4004,
        // 4001.
        QTest::newRow("Æ, Ø and Å after Z, in any case")
            << true << QStringLiteral("40")
            << QStringList{"Zara [4003]", "Ærlig [4002]", "øystein [4004]", "Åse [4001]"};
    }
    // The species picker's lists, read by name: Æ, Ø and Å last, whatever the database's order.
    void speciesInNorwegianOrder()
    {
        const QStringList l = FinnArterMedNavn(QString(), Artsutvalg::Alle);
        // Gives the index of the first name with that capital, or -1. Both returns must have type
        // qsizetype, since the lambda's return type is deduced from them.
        const auto forst = [&l](QChar c) {
            for (qsizetype i = 0; i < l.size(); ++i)
                if (l.at(i).startsWith(c))
                    return i;
            return qsizetype(-1);
        };
        // A missing V would give -1, and then any Æ at all would pass the comparison; hence the
        // check against 0 first.
        QVERIFY(forst(QChar(u'V')) >= 0 && forst(QChar(u'Æ')) > forst(QChar(u'V')));
        QVERIFY(forst(QChar(u'Å')) > forst(QChar(u'Æ')));
        QVERIFY(std::is_sorted(l.begin(), l.end(), NorskFor));
        const QStringList u = UbestemteArter();
        // An empty list counts as sorted, so it is ruled out first.
        QVERIFY(!u.isEmpty() && std::is_sorted(u.begin(), u.end(), NorskFor));
    }

    void licences()
    {
        QFETCH(bool, paKode);
        QFETCH(QString, tekst);
        QFETCH(QStringList, ventet);
        QCOMPARE(FinnLisenser(paKode ? Lisensfelt::Kode : Lisensfelt::Navn, tekst), ventet);
    }

    // "ol" is found in Bologna and Stockholm, whose rows went in with Stockholm first, so the
    // expected order comes from sorting.
    void schemes()
    {
        QCOMPARE(Ordningsland(), QStringList({"Finland", "Italy", "Norway", "Sweden"}));
        QCOMPARE(InstitusjonerILand(QStringLiteral("Italy")),
                 QStringList({"IAB - Bologna - Italy", "ITA - roma - Italy"}));
        // The country must match in letter case here, unlike the free search below.
        QCOMPARE(InstitusjonerILand(QStringLiteral("italy")), QStringList());
        // Anywhere in code, name or country, in any case; sorted however the rows come.
        QCOMPARE(FinnInstitusjoner(QStringLiteral("ol")),
                 QStringList({"IAB - Bologna - Italy", "SVS - Stockholm - Sweden"}));
        QCOMPARE(FinnInstitusjoner(QStringLiteral("ROMA")), QStringList({"ITA - roma - Italy"}));
        QCOMPARE(FinnInstitusjoner(QStringLiteral("zz")), QStringList());
        // The typed text is no pattern here either.
        QCOMPARE(FinnInstitusjoner(QStringLiteral("%")), QStringList());
        // As a pattern "s_o" would find Oslo.
        QCOMPARE(FinnInstitusjoner(QStringLiteral("s_o")), QStringList());
    }

    // The sender list leaves out a code of blanks; the ringer list shows it (its length counts).
    void profileLicences()
    {
        // The stored "1001 " keeps its blank and so does not find licence 1001; like 7777, which
        // has no licence row, it is shown with no name before the bracket. The empty and null
        // codes are in neither list.
        QCOMPARE(Avsenderlinjer(), QStringList({"Øyvind Ås [2002]", " [1001 ]", " [7777]"}));
        QCOMPARE(ProfilensRingmerkere(), QStringList({"Øyvind Ås [2002]", " [  ]", " [1001 ]", " [7777]"}));
    }

    void failingQueryIsThrown()
    {
        // A failed check returns from the function at once, so the reopening sits in a guard that
        // runs on every way out. Both connections are closed first, because cnProfil is still open
        // at that point.
        const auto gjenapne = qScopeGuard([this] {
            m_f->closeConnections();
            m_f->openConnections();
        });
        cnBasisdata.Close();
        QVERIFY_THROWS_EXCEPTION(db::DbError, FinnLisenser(Lisensfelt::Navn, QStringLiteral("o")));
        QVERIFY_THROWS_EXCEPTION(db::DbError, Ordningsland());
    }
};

// The .moc file is included below because a class with Q_OBJECT is declared in this .cpp file.
TJ_TEST(TestFinn)
#include "tst_finn.moc"
