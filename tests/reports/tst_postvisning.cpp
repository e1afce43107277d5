/*
 * Checks how one stored ringing row is turned into the texts shown for it. rad gives a complete
 * row and lays a test's changes over it, the row is stored, and LesPostverdier reads it back by
 * its ID as texts indexed by label number, together with a flag for showing the distance part. The
 * cases are table driven: each names the changed columns, the language and the labels it cares
 * about. The databases belong to a ProgramFolder made inside each test, and its connections must
 * be open before anything is stored.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "reports/Postvisning.h"

using namespace tj;

namespace {

// A ringing with a value in every displayed column, with some columns changed; a null QVariant
// stores null.
QVariantMap rad(const QVariantMap &endret = {})
{
    // These values are the starting point of each case and give the texts listed in full under
    // "ringing, Norwegian". Changing one here changes the expectations of each case that does not
    // override it.
    QVariantMap r{
        {QStringLiteral("EUScheme"), QStringLiteral("ZAN")},
        {QStringLiteral("EUIdentnum"), QStringLiteral("...JA12345")},
        {QStringLiteral("EUSpeciesP"), QStringLiteral("14640")},
        {QStringLiteral("EUIdentMet"), QStringLiteral("A0")},
        {QStringLiteral("EUMetalRi"), QStringLiteral("2")},
        {QStringLiteral("EUOtherMI"), QStringLiteral("ZZ")},
        {QStringLiteral("EUManipulated"), QStringLiteral("H")},
        {QStringLiteral("EUMoved"), QStringLiteral("0")},
        {QStringLiteral("EUCatchingLur"), QStringLiteral("-")},
        {QStringLiteral("EUCatchingMet"), QStringLiteral("-")},
        {QStringLiteral("EUCondition"), QStringLiteral("0")},
        {QStringLiteral("EUCircumstances"), QStringLiteral("00")},
        {QStringLiteral("EUCircumstancesPres"), QStringLiteral("0")},
        {QStringLiteral("EUSexP"), QStringLiteral("U")},
        {QStringLiteral("EUAgeP"), QStringLiteral("0")},
        {QStringLiteral("EUStatus"), QStringLiteral("U")},
        {QStringLiteral("EUDate"), QStringLiteral("2024-06-01")},
        {QStringLiteral("EUTime"), QStringLiteral("08:30")},
        {QStringLiteral("EUAccDate"), QStringLiteral("0")},
        {QStringLiteral("NOPlace"), QStringLiteral("Lista fyr")},
        {QStringLiteral("EUPLaceCode"), QStringLiteral("NO36")},
        {QStringLiteral("EUCoordinates"), QStringLiteral("+580600+0063400")},
        {QStringLiteral("EUAccCoordinates"), QStringLiteral("0")},
        {QStringLiteral("Free"), QStringLiteral("Fin fugl")},
        {QStringLiteral("NOLicense"), QStringLiteral("1001")},
        {QStringLiteral("NOGroup"), QStringLiteral("")},
        {QStringLiteral("EUDistance"), QStringLiteral("-1")},
        {QStringLiteral("EUDirection"), QStringLiteral("-1")},
        {QStringLiteral("EUElapsedTime"), QStringLiteral("-1")},
        {QStringLiteral("NOLastRingnumber"), QStringLiteral("")},
        {QStringLiteral("NOColorRing"), QStringLiteral("")},
    };
    // insert replaces the value of a key that is already there, so a change wins over the base
    // value, and a column not in the base row is added.
    for (auto it = endret.cbegin(); it != endret.cend(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// A null that still carries the type of a text. It is stored as null, while the "" in the base row
// is stored as an empty text, and the cases below need both.
const QVariant kNull = QVariant(QMetaType::fromType<QString>());

// Expected values by label index ("0" ... "26").
using Forventet = QVariantMap;

}  // namespace

class TestPostvisning : public QObject {
    Q_OBJECT

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // rendersTheRow switches the global language, so it is set back here even when a comparison
    // has failed.
    void cleanup() { Spraak = QStringLiteral("NOR"); }

    void rendersTheRow_data()
    {
        // Only the labels named in forventet are compared. The first case names all 27, and the
        // later ones just those that their change or language affects.
        QTest::addColumn<QVariantMap>("endret");
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<bool>("visAvstand");
        QTest::addColumn<Forventet>("forventet");

        // Every value of a ringing: the last three stay empty and hidden.
        QTest::newRow("ringing, Norwegian")
            << QVariantMap() << "NOR" << false
            << Forventet{{"0", "ZAN JA12345"},
                         {"1", "Kjøttmeis"},
                         {"2", "Metallring"},
                         {"3", "Metallring påsatt på tarsus"},
                         {"4", "Ingen andre merker (eller ikke kjent)"},
                         {"5", "Håndoppfostret"},
                         {"6", "Ikke flyttet"},
                         {"7", "Ikke aktuelt, ingen lokking (f.eks. funnet eller skutt)"},
                         {"8", "Ikke aktuelt, ingen fangst (f.eks. funnet, funnet død eller skutt)"},
                         {"9", "Helt ukjent tilstand"},
                         {"10", "Funnet"},
                         {"11", "Ingen tvil om omstendighetene"},
                         {"12", "Ukjent"},
                         {"13", "Ukjent alder"},
                         {"14", "Ukjent"},
                         {"15", "01.06.2024 kl. 08:30"},
                         {"16", "Nøyaktig dato"},
                         {"17", "Lista fyr"},
                         {"18", "Norway, Vest-Agder, "},
                         {"19", "58°06'00''N, 006°34'00''E"},
                         {"20", "Nøyaktig etter koordinatene (radius 1 km)"},
                         {"21", "Fin fugl"},
                         {"22", "Ola Nordmann"},
                         {"23", ""},
                         {"24", ""},
                         {"25", ""},
                         {"26", ""}};
        // The date and the place read the same as in Norwegian. The place text ends in a comma and
        // a blank because the code NO36 gives no municipality to put last.
        QTest::newRow("ringing, English")
            << QVariantMap() << "ENG" << false
            << Forventet{{"1", "Great Tit"},
                         {"3", "Metal ring added (where no metal ring was present), definitely on tarsus."},
                         {"12", "Unknown."},
                         {"15", "01.06.2024 kl. 08:30"},
                         {"18", "Norway, Vest-Agder, "}};
        // A linked encounter a year, a month and five days after its ringing.
        const QVariantMap funn{{"EUMetalRi", "4"},    {"EUCondition", "8"},    {"EUDate", "2025-07-06"},
                               {"EUDistance", " 0 "}, {"EUDirection", " 225"}, {"EUElapsedTime", "400 "}};
        // The blanks round the stored numbers have to disappear: " 0 " gives "0 kilometer". A
        // distance of 0 is a real value and is shown, unlike the -1 of the base row. 400 days are
        // 365 + 30 + 5, which agrees with the calendar from 1 June 2024 to 6 July 2025.
        QTest::newRow("encounter, Norwegian") << funn << "NOR" << true
                                              << Forventet{{"15", "06.07.2025 kl. 08:30"},
                                                           {"24", "0 kilometer"},
                                                           {"25", "225"},
                                                           {"26", "400 dager (1 år, 1 måned(er) og 5 dag(er))"}};
        QTest::newRow("encounter, English")
            << funn << "ENG" << true
            << Forventet{
                   {"24", "0 kilometres"}, {"25", "225"}, {"26", "400 days (1 year(s), 1 month(s) and 5 day(s))"}};
        // A null distance is treated like -1: no text, and the distance part stays hidden.
        QTest::newRow("distance missing")
            << QVariantMap{{"EUDistance", kNull}} << "NOR" << false << Forventet{{"24", ""}};
        // The dots that fill up a stored ring number become one blank after the scheme, so
        // "ZAN....JA9876" is shown as "ZAN JA9876". The blanks after the colour code are cut off.
        // The earlier ring comes first, then the colour, each in its own brackets.
        QTest::newRow("replaced and colour-marked ring")
            << QVariantMap{{"NOLastRingnumber", "ZAN....JA9876"}, {"NOColorRing", "RO-BL  "}} << "NOR" << false
            << Forventet{{"0", "ZAN JA12345 (ZAN JA9876) (Fargering: RO-BL)"}};
        // With an empty earlier ring number there must be no empty pair of brackets before the
        // colour.
        QTest::newRow("colour ring, English") << QVariantMap{{"NOColorRing", "RO-BL"}} << "ENG" << false
                                              << Forventet{{"0", "ZAN JA12345 (Colour ring: RO-BL)"}};
        // Halden comes from the row that the test itself stores in the place table; with it, the
        // last part of the place text is filled in.
        QTest::newRow("municipality number")
            << QVariantMap{{"EUPLaceCode", "3001"}} << "NOR" << false << Forventet{{"18", "Norway, Østfold, Halden"}};
        // The group code is looked up among the same licences as the ringers, where 2001 is "Lista
        // RG". A null licence leaves label 22 empty without affecting label 23.
        QTest::newRow("group without ringer") << QVariantMap{{"NOLicense", kNull}, {"NOGroup", "2001"}} << "NOR"
                                              << false << Forventet{{"22", ""}, {"23", "Lista RG"}};
        // A code that is not found gives an empty text, not the code itself. Null in the ring and
        // colour columns must add no brackets to label 0.
        QTest::newRow("nulls and unknown codes")
            << QVariantMap{{"Free", kNull},
                           {"NOLastRingnumber", kNull},
                           {"NOColorRing", kNull},
                           {"EUSpeciesP", "99998"},
                           {"EUSexP", "Q"}}
            << "NOR" << false << Forventet{{"0", "ZAN JA12345"}, {"1", ""}, {"12", ""}, {"21", ""}};
    }
    void rendersTheRow()
    {
        QFETCH(QVariantMap, endret);
        QFETCH(QString, sprak);
        QFETCH(bool, visAvstand);
        QFETCH(Forventet, forventet);
        tj::test::ProgramFolder f;
        f.openConnections();
        // The licences and the place have to be stored before the row is read, because the names
        // are looked up then. They are stored for each case, also for those that do not use them.
        tj::test::leggInnLisenser({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")},
                                   {QStringLiteral("2001"), QStringLiteral("Lista RG")}});
        cnBasisdata.Execute(QStringLiteral("Insert into place (CodePlace, Place) values (?, ?)"),
                            {QStringLiteral("3001"), QStringLiteral("Halden")});
        const qint64 id = tj::test::leggInnRingingData(rad(endret));
        // Has to come before LesPostverdier, which makes the texts in the language in force.
        Spraak = sprak;

        const std::optional<Postvisning> p = LesPostverdier(id);
        // Stops the test when no row came back; the lines below dereference p.
        QVERIFY(p);
        QCOMPARE(p->visAvstand, visAvstand);
        for (auto it = forventet.cbegin(); it != forventet.cend(); ++it)
            QCOMPARE(p->verdier[it.key().toInt()], it.value().toString());
    }

    // A row deleted since the selection was made is no row to show.
    void missingRowGivesNothing()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // Storing and then deleting gives an ID that was valid a moment ago, which is the
        // situation of a selection that has gone stale.
        const qint64 id = tj::test::leggInnRingingData(rad());
        cnRingdata.Execute(QStringLiteral("Delete from RingingData where ID = ?"), {id});
        QVERIFY(!LesPostverdier(id));
    }
};

TJ_TEST(TestPostvisning)
#include "tst_postvisning.moc"
