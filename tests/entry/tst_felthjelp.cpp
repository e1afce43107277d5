/*
 * Exercises the text helpers behind the entry form without opening a window or asking for the
 * database. Literal texts go through a reader, a writer or both, and the result is compared with a
 * literal, so the stored formats themselves are pinned down here. The slots move from lock texts
 * to template lines, then to the lists of recent species and localities, and last to the shape of
 * a locality line. Slots with a partner ending in _data run once for each row that the partner
 * adds. The recent-file slot works on disk, inside a temporary folder.
 */
#include "Fixture.h"
#include "Registreringstest.h"
#include "TestMain.h"

#include "entry/Laasbokser.h"
#include "entry/Maler.h"
#include "entry/Sistebrukte.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tj;

namespace {

// Flattens locks to letter plus value with one blank between, so a comparison covers order as well
// as content and a failure prints readable text. B=1 and S=0 become "B1 S0".
QString somTekst(const QList<Laas> &laste)
{
    QStringList l;
    for (const Laas &x : laste)
        l << x.bokstav + x.verdi;
    return l.join(QLatin1Char(' '));
}

// Species captions carry their code in square brackets at the end. The recent-species tests rely
// on that code, not on the name, to tell two entries apart.
const QString Meis = QStringLiteral("Kjøttmeis (Parus major) [14640]");
const QString Blameis = QStringLiteral("Blåmeis (Cyanistes caeruleus) [14620]");

// Both ends are included. The first arg() fills both places marked %1 and the second fills %2, so
// i = 2 gives "Art 2 (Avis 2) [10002]".
QStringList arter(int fra, int til)
{
    QStringList l;
    for (int i = fra; i <= til; ++i)
        l << QStringLiteral("Art %1 (Avis %1) [%2]").arg(i).arg(10000 + i);
    return l;
}

}  // namespace

class TestFelthjelp : public QObject {
    Q_OBJECT

private slots:
    // Stored locks: items end in ";", the letter upper case; the lists have five entries, but
    // Combo13 (S) only two.
    void lockTextReadsItsItems_data()
    {
        // The first column is the text as stored, the second the locks expected back in the form
        // somTekst gives them. An empty second column means that no lock survives the reading.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("laste");
        QTest::newRow("four") << "B0;C2;M3;S1;"
                              << "B0 C2 M3 S1";
        // An item counts only once its ";" has been read. The row "N;" further down shows that an
        // empty value is read as 0, so it is the missing ";" that drops the C here.
        QTest::newRow("unterminated tail") << "B1;C"
                                           << "B1";
        QTest::newRow("lower case") << "b1;"
                                    << "";
        QTest::newRow("empty items") << ";;B2;;"
                                     << "B2";
        // The reader does not merge repeated letters. Both locks come back in text order, so a
        // caller that applies them in turn ends on B3.
        QTest::newRow("last wins") << "B1;B3;"
                                   << "B1 B3";
        // Values are indexes and must stay below the number of entries. C has five, so 5 is one
        // too many; S has two, so 2 is; D4 is the highest that fits.
        QTest::newRow("out of range") << "C5;S2;D4;"
                                      << "D4";
        // A refused value does not cancel an earlier good one for the same letter.
        QTest::newRow("out of range keeps earlier") << "C2;C9;"
                                                    << "C2";
        QTest::newRow("empty value is 0") << "N;"
                                          << "N0";
        // O, P and R lie within the row of letters but are not stored, as the writer's test also
        // shows. U and X lie beyond the last letter, T.
        QTest::newRow("not stored and unknown") << "O1;P1;R1;U1;X;"
                                                << "";
        QTest::newRow("not a number") << "Bx;B-1;"
                                      << "";
        // A and Q carry a whole caption instead of an index, so the number and range checks must
        // not apply to them.
        QTest::newRow("captions") << QStringLiteral("A%1;Q%2;").arg(Meis, Lokalitetslinje(tj::test::Lista))
                                  << QStringLiteral("A%1 Q%2").arg(Meis, Lokalitetslinje(tj::test::Lista));
        QTest::newRow("empty") << ""
                               << "";
        // Inside a caption a doubled ";" stands for one literal sign, and a single one ends the
        // item.
        QTest::newRow("caption with a semicolon") << "QSand;;vik;S1;"
                                                  << "QSand;vik S1";
        // Three signs in a row are read from the left: the first two give the literal ";", the
        // third ends the item. B2 must still be found after it.
        QTest::newRow("caption ending in a semicolon") << "ALista;;;B2;"
                                                       << "ALista; B2";
        // With the sign not doubled, the caption ends at "Sand". The rest, "vik", becomes an item
        // of its own with a lower case letter and is dropped, while S1 after it is still read.
        QTest::newRow("older text with a semicolon in a caption") << "QSand;vik;S1;"
                                                                  << "QSand S1";
    }
    void lockTextReadsItsItems()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, laste);
        // The reader asks this callback how many entries a letter's list has. In the program's
        // lists the numbers may change, so the limit is supplied from outside and not kept in the
        // format.
        const auto antall = [](QChar b) { return b == QLatin1Char('S') ? 2 : 5; };
        QCOMPARE(somTekst(LesLaastekst(tekst, antall)), laste);
    }

    void lockTextIsWrittenInRowOrder()
    {
        QCOMPARE(Laastekst({}), QString());
        // The locks are handed over out of order to show that the writer sorts by letter. O and R
        // are left out even though they have values.
        QCOMPARE(Laastekst({{QLatin1Char('S'), "1"},
                            {QLatin1Char('M'), "3"},
                            {QLatin1Char('O'), "x"},
                            {QLatin1Char('B'), "0"},
                            {QLatin1Char('R'), "x"},
                            {QLatin1Char('C'), "2"}}),
                 QStringLiteral("B0;C2;M3;S1;"));
        // One lock for every letter, added from the last to the first, with the letter's own index
        // as its value. A letter that is skipped or misplaced then shows at once in the text.
        QList<Laas> alle;
        for (int i = AntallLaaser - 1; i >= 0; --i)
            alle.append({QLatin1Char(char('A' + i)), QString::number(i)});
        const QString tekst = Laastekst(alle);
        QCOMPARE(tekst, QStringLiteral("A0;B1;C2;D3;E4;F5;G6;H7;I8;J9;K10;L11;M12;N13;Q16;S18;T19;"));
        // Sixteen blanks mean seventeen locks, the twenty letters less O, P and R. The callback
        // returns 20 so that even T19 is within range.
        QCOMPARE(somTekst(LesLaastekst(tekst, [](QChar) { return 20; })).count(QLatin1Char(' ')), 16);
        // A caption comes back whole, whatever ";" it holds.
        const QList<Laas> tekster{{QLatin1Char('A'), QStringLiteral(";Meis;")},
                                  {QLatin1Char('C'), "2"},
                                  {QLatin1Char('Q'), QStringLiteral("Sand;vik;;fyr")}};
        // The writer has to double what the reader halves. The caption ";Meis;" is stored as
        // "A;;Meis;;;", where the last sign is the end of the item.
        QCOMPARE(somTekst(LesLaastekst(Laastekst(tekster), [](QChar) { return 5; })), somTekst(tekster));
    }

    // Another form's format: its own letters and texts, and a ";" that is not doubled.
    void lockTextInAnotherFormat()
    {
        // The first string holds the letters the format knows, the second those whose value is a
        // text, and the flag turns the doubling of ";" off. D is not among the letters, so the
        // writer drops it.
        const Laasformat f{QStringLiteral("ABCL"), QStringLiteral("L"), false};
        const QList<Laas> laste{
            {QLatin1Char('L'), QStringLiteral("Nett 3")}, {QLatin1Char('D'), "1"}, {QLatin1Char('A'), "2"}};
        QCOMPARE(Laastekst(laste, f), QStringLiteral("A2;LNett 3;"));
        // Without doubling, the ";;" after "Nett 3" is an end followed by an empty item. B9 falls
        // to the limit of five, and the remaining locks keep the order of the text, with L before
        // C.
        QCOMPARE(
            somTekst(LesLaastekst(
                QStringLiteral("A2;LNett 3;;B9;C1;"), [](QChar) { return 5; }, f)),
            somTekst({{QLatin1Char('A'), "2"}, {QLatin1Char('L'), QStringLiteral("Nett 3")}, {QLatin1Char('C'), "1"}}));
    }

    // A template line: the name, " {", twenty values each with ";", "}".
    void templateLinesBuildAndParse()
    {
        // Twenty empty values, of which two are filled so that the position of a value in the line
        // can be checked.
        QStringList v(AntallMalfelt);
        v[0] = Meis;
        v[12] = QStringLiteral("3");
        const QString linje = Mallinje(QStringLiteral("Meis"), v);
        // Field 0 takes one ";", fields 1 to 11 eleven, field 12 one and fields 13 to 19 seven,
        // which makes twenty. Each value has its own ";", including the last one before the brace.
        QCOMPARE(linje, QStringLiteral("Meis {") + Meis + QLatin1Char(';') + QString(11, QLatin1Char(';')) +
                            QStringLiteral("3;") + QString(7, QLatin1Char(';')) + QLatin1Char('}'));
        QCOMPARE(linje.count(QLatin1Char(';')), AntallMalfelt);
        QCOMPARE(Malverdier(linje), v);
        QCOMPARE(Malnavn(linje), QStringLiteral("Meis"));

        // A name or value holding the format's signs cannot break the line.
        v[17] = QStringLiteral("nett {3}; fin");
        // Braces become parentheses and ";" becomes a comma, in the name as well as in the values.
        // The change is one way: reading the line back gives the replaced signs, not the original
        // ones.
        const QString renset = Mallinje(QStringLiteral("Min; {mal}"), v);
        QCOMPARE(renset.count(QLatin1Char(';')), AntallMalfelt);
        QCOMPARE(Malverdier(renset).at(17), QStringLiteral("nett (3), fin"));
        QCOMPARE(Malnavn(renset), QStringLiteral("Min, (mal)"));

        // A short line gives empty values for what it lacks.
        QCOMPARE(Malverdier(QStringLiteral("X {a;b}")), QStringList({"a", "b"}) + QStringList(18));
    }

    void templateNamesCompareWithoutCaseAndBlanks()
    {
        const QStringList liste{QStringLiteral("Alfa {;}"), QStringLiteral("Meis {;}"), QStringLiteral("meis {1;}")};
        // The search text is trimmed and compared without case against the name part of the lines.
        // Both index 1 and index 2 would match, and the first of them is returned.
        QCOMPARE(ForekommerIListe(QStringLiteral("  MEIS "), liste), 1);
        QCOMPARE(ForekommerIListe(QStringLiteral("Beta"), liste), -1);
    }

    // User templates by the metal ring code shown: the split lies between 2 and 3.
    void metalFilterSplitsAtThree_data()
    {
        QTest::addColumn<QString>("posisjon2");
        QTest::addColumn<QString>("metall");
        QTest::addColumn<bool>("vises");
        // An empty code falls on the low side together with 0, 1 and 2, so such templates show for
        // metal code 1 and stay hidden for 4.
        for (const char *p : {"", "0", "1", "2"}) {
            QTest::addRow("%s with 1", p) << p << "1" << true;
            QTest::addRow("%s with 4", p) << p << "4" << false;
        }
        // 2 and 3 are neighbours on different sides of the split, which fixes the boundary from
        // below; the next row fixes it from above.
        QTest::newRow("3 with 2") << "3"
                                  << "2" << false;
        QTest::newRow("3 with 3") << "3"
                                  << "3" << true;
        QTest::newRow("7 with 4") << "7"
                                  << "4" << true;
        QTest::newRow("none chosen") << "-1"
                                     << "" << true;
    }
    void metalFilterSplitsAtThree()
    {
        QFETCH(QString, posisjon2);
        QFETCH(QString, metall);
        // Only the third value is filled, so nothing else in the template can decide the outcome.
        QStringList v(AntallMalfelt);
        v[2] = posisjon2;
        QFETCH(bool, vises);
        QCOMPARE(PasserMetall(Mallinje(QStringLiteral("T"), v), metall), vises);
    }

    // System lines: kind letter and list digit by the form's state.
    void systemTemplatesByState_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("lister");  // neither, new ringing, encounter
        // A result of 0 means that the line belongs in no list for that state. M lines are held
        // back for an encounter, while G and K lines are held back for a new ringing.
        QTest::newRow("M2") << "M2" << QList<int>{2, 2, 0};
        QTest::newRow("G5") << "G5" << QList<int>{5, 0, 5};
        QTest::newRow("K5") << "K5" << QList<int>{5, 0, 5};
        QTest::newRow("F4") << "F4" << QList<int>{4, 4, 4};
        // The digits 1 and 6 give 0 in every state, even for the letter F, which otherwise shows
        // in all three. The accepted rows use 2 to 5.
        QTest::newRow("M1") << "M1" << QList<int>{0, 0, 0};
        QTest::newRow("F6") << "F6" << QList<int>{0, 0, 0};
        // A letter without a rule of its own shows while the form is in neither state, and
        // disappears once a ringing or an encounter is under way.
        QTest::newRow("X3") << "X3" << QList<int>{3, 0, 0};
    }
    void systemTemplatesByState()
    {
        QFETCH(QString, start);
        QFETCH(QList<int>, lister);
        // Five characters stand before the template itself: the letter, the digit and three more.
        // Systemmal has to cut exactly those, so "M2abcMeis {" becomes "Meis {".
        const QString linje = start + QStringLiteral("abcMeis {;;;;;;;;;;;;;;;;;;;;}");
        QCOMPARE((QList<int>{Systemmalliste(linje, false, false), Systemmalliste(linje, true, false),
                             Systemmalliste(linje, false, true)}),
                 lister);
        QCOMPARE(Systemmal(linje), QStringLiteral("Meis {;;;;;;;;;;;;;;;;;;;;}"));
    }

    // The recent species: ten at most, one entry a code, the newest text last.
    void recentSpeciesKeepTenByCode()
    {
        // The list starts full, so the next addition must push out Art 1. The blanks around the
        // new text are trimmed off before it is stored.
        QStringList l = arter(1, 10);
        l = LeggTilSisteArt(l, QStringLiteral(" Art 11 (Avis 11) [10011] "));
        QCOMPARE(l, arter(2, 11));
        // Code 10005 is already there under another name. The old entry goes and the new text is
        // put last, so the length stays at ten and no other species is lost.
        l = LeggTilSisteArt(l, QStringLiteral("Other name [10005]"));
        QCOMPARE(l.size(), 10);
        QCOMPARE(l.last(), QStringLiteral("Other name [10005]"));
        QCOMPARE(l.filter(QStringLiteral("[10005]")).size(), 1);
        QCOMPARE(LeggTilSisteArt({Meis}, Blameis), QStringList({Meis, Blameis}));
    }

    // Localities are told apart by their whole text, with case counting, unlike species, where the
    // code decides. Using a locality again moves it to the end instead of adding it twice.
    void recentLocalitiesCompareWholeTexts()
    {
        const QString lista = Lokalitetslinje(tj::test::Lista);
        QStringList l = LeggTilSisteLokalitet({lista}, lista.toUpper());
        QCOMPARE(l, QStringList({lista, lista.toUpper()}));
        l = LeggTilSisteLokalitet(l, lista);
        QCOMPARE(l, QStringList({lista.toUpper(), lista}));
        // The texts "0" to "9" fill the list to its limit, so adding "x" drops "0" and leaves "1"
        // in front.
        QStringList full;
        for (int i = 0; i < 10; ++i)
            full = LeggTilSisteLokalitet(full, QString::number(i));
        QCOMPARE(LeggTilSisteLokalitet(full, QStringLiteral("x")).first(), QStringLiteral("1"));
    }

    void recentLabelsSortWithoutCase()
    {
        // The numbers are given after the sorting. "meis" lands after "Blåstrupe" because case is
        // ignored; a plain comparison of characters would put the capitals first anyway, so the
        // pair with "ærfugl" and "Ørn" below is the stricter proof.
        QCOMPARE(Sisteetiketter({QStringLiteral("meis"), QStringLiteral("Alke"), QStringLiteral("Blåstrupe"),
                                 QStringLiteral("ærfugl")}),
                 QStringList({"0 - Alke", "1 - Blåstrupe", "2 - meis", "3 - ærfugl"}));
        // Æ, Ø and Å close the alphabet in that order.
        QCOMPARE(Sisteetiketter({QStringLiteral("Åkerrikse"), QStringLiteral("Ørn"), QStringLiteral("ærfugl"),
                                 QStringLiteral("Zebrafink")}),
                 QStringList({"0 - Zebrafink", "1 - ærfugl", "2 - Ørn", "3 - Åkerrikse"}));
        // Ten labels at most keep the number at one digit, 0 to 9. FraSisteetikett takes the "7 -
        // " off again.
        QCOMPARE(Sisteetiketter(arter(1, 12)).size(), 10);
        QCOMPARE(FraSisteetikett(QStringLiteral("7 - ") + Meis), Meis);
    }

    // The files: 8-bit text with CR LF, ten lines at most, a label's form taken as its entry.
    void recentFilesReadTenLines()
    {
        QTemporaryDir dir;
        const QString sti = dir.filePath(QStringLiteral("Arter_Innlegging.txt"));
        // A file that does not exist gives an empty list, not an error.
        QCOMPARE(LesSisteliste(sti), QStringList());
        QByteArray innhold;
        // Eleven lines are written, one more than may be read, so the last of them has to be left
        // out.
        for (int i = 0; i < 11; ++i)
            innhold += "Art " + QByteArray::number(i) + " [1000" + QByteArray::number(i) + "]\r\n";
        // Byte E5 is "å" in Latin-1. The line is also given a label's "3 - " in front, which the
        // reader must strip to get back to the entry.
        innhold.replace("Art 2", "3 - Bl\xe5meis");
        tj::test::skrivFil(sti, innhold);
        const QStringList l = LesSisteliste(sti);
        QCOMPARE(l.size(), 10);
        QCOMPARE(l.at(2), QStringLiteral("Blåmeis [10002]"));
        QCOMPARE(l.at(9), QStringLiteral("Art 9 [10009]"));

        // Writing keeps the order of the list, encodes it in 8 bits and ends each line with CR LF,
        // the last one included.
        QVERIFY(SkrivSisteliste(sti, {QStringLiteral("Blåmeis [14620]"), Meis}));
        QCOMPARE(tj::test::lesFil(sti), QByteArray("Bl\xe5meis [14620]\r\nKj\xf8ttmeis (Parus major) [14640]\r\n"));
        QVERIFY(SkrivSisteliste(sti, {}));
        QCOMPARE(tj::test::lesFil(sti), QByteArray());
    }

    // Only a line of the register's shape is taken from the editable file.
    void registerShapeOfALocalityLine_data()
    {
        QTest::addColumn<QString>("linje");
        QTest::addColumn<bool>("form");
        QTest::newRow("register line") << Lokalitetslinje(tj::test::Lista) << true;
        // The name itself holds a plus sign, so the coordinates cannot be found by splitting at
        // the first "+".
        QTest::newRow("name with blanks, dash and plus")
            << QStringLiteral("Nes - Vest + 2 +580600+0063400 0 NOVA") << true;
        QTest::newRow("no blank before the codes") << QStringLiteral("Lista fyr+580600+0063400 0 NOVA") << false;
        QTest::newRow("too short") << QStringLiteral("+580600+0063400 0 NOVA") << false;
        // 51 characters are refused, so a name can have 50 at the most.
        QTest::newRow("name too long") << QString(51, QLatin1Char('x')) + QStringLiteral(" +580600+0063400 0 NOVA")
                                       << false;
        QTest::newRow("free text") << QStringLiteral("Insert into localities values (1, 'x')") << false;
    }
    void registerShapeOfALocalityLine()
    {
        // The check covers whether the line is accepted, not the parts that are read from it.
        QFETCH(QString, linje);
        QFETCH(bool, form);
        QCOMPARE(LokalitetIRegisterform(linje).has_value(), form);
    }
};

// The class has Q_OBJECT and lives in a source file, not a header, so moc's output must be
// included below the class definition for the program to link.
TJ_TEST(TestFelthjelp)
#include "tst_felthjelp.moc"
