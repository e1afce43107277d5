/*
 * Turns search expressions into SQL with ? for the values and checks the statement, the values
 * bound to it and the messages for expressions that are refused. The later tests open the
 * databases, insert six rows through leggInn and run the translated searches on them. Expected
 * hits are given as row numbers from 0 to 5, which rader turns into the ids stored in m_id, so
 * leggInn has to run first. Published selections and the language are globals that init sets
 * before each test.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Tekstfil.h"
#include "common/Utvalg.h"
#include "platform/db/Strom.h"
#include "toolbox/Lagredesok.h"
#include "toolbox/Sokeuttrykk.h"

#include <QVariantMap>
#include <algorithm>

using namespace tj;

namespace {

// The start of the statement when all three kinds are ticked: ringings have a metal ring code
// below 4, the other two 4 or more, divided by a condition above 3 or not. The last bracket is
// left open for the search terms.
const QString kKinds = QStringLiteral(
    "Select * from ringingdata where (Val(EUMetalRi) < 4  or (Val(EUMetalRi) >= 4 And Val(EUcondition) > 3)"
    " or (Val(EUMetalRi) >= 4 And Val(EUcondition) <= 3)) and (");

// Returns what follows the first ") and (", which is 7 characters long. The kinds above are joined
// with "or" and a capital "And", so the first match is the border between them and the search
// terms.
QString vilkar(const Utvalg &u) { return u.sql.mid(u.sql.indexOf(QLatin1String(") and (")) + 7); }

// Every row of RingingData as one text, to see that nothing changed.
QString hele()
{
    QStringList rader;
    // The fixed order by ID makes two readings comparable as plain text.
    db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData order by ID"));
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList r;
        for (int i = 0; i < rs.FieldCount(); ++i)
            r << rs.text(rs.FieldName(i));
        rader << r.join(QLatin1Char('|'));
    }
    return rader.join(QLatin1Char('\n'));
}

}  // namespace

class TestSokeuttrykk : public QObject {
    Q_OBJECT
    std::unique_ptr<tj::test::ProgramFolder> m_folder;
    QList<qint64> m_id;  // the fixture's rows, by the numbers used below

    // Translates row numbers to ids and sorts them. Tests that compare with this sort their hits
    // as well, since a selection comes ordered by ring and date.
    QList<qint64> rader(const QList<int> &nr) const
    {
        QList<qint64> id;
        for (int n : nr)
            id << m_id[n];
        std::sort(id.begin(), id.end());
        return id;
    }

private slots:
    // The language and the current selection are global, so a test would otherwise start with what
    // the one before it left.
    void init()
    {
        Spraak = QStringLiteral("NOR");
        NullstillUtvalg();
    }

    void workedExample()
    {
        // The two codes are taken from their brackets as "M" and "F", and "=" on a code becomes
        // "like". The year becomes the number 2005. The values must stand in the order of their
        // question marks, as they are bound by position.
        const Sokeoversettelse o = OversettSok(
            QStringLiteral("(Kjønn =  'Hann [M]' eller Kjønn =  'Hunn [F]') og År > '[2005]' "), true, true, false);
        QVERIFY2(o.ok, qPrintable(o.melding));
        QCOMPARE(
            o.utvalg.sql,
            QStringLiteral("Select * from ringingdata where (Val(EUMetalRi) < 4  or (Val(EUMetalRi) >= 4 And "
                           "Val(EUcondition) > 3)) and ((EUSexP like ? or EUSexP like ?) and Year(EUDate) > ?   "));
        QCOMPARE(o.utvalg.verdier, (QVariantList{QStringLiteral("M"), QStringLiteral("F"), qint64(2005)}));
        // The readable form puts the values back in place of the question marks, text in quotes
        // and numbers without.
        QCOMPARE(o.utvalg.lesbar().mid(o.utvalg.lesbar().indexOf(QLatin1String(") and (")) + 7),
                 QStringLiteral("(EUSexP like 'M' or EUSexP like 'F') and Year(EUDate) > 2005   "));
        // The description keeps the expression as it was given, not its translation.
        QCOMPARE(o.utvalg.beskrivelse,
                 QStringLiteral("(Kjønn =  'Hann [M]' eller Kjønn =  'Hunn [F]') og År > '[2005]' "));
        QCOMPARE(o.utvalg.fraWhere().left(7), QStringLiteral("where ("));
    }

    // In English the names, connectives and refusals are the English ones; a name of several
    // words is one parameter.
    void englishExpression()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        Spraak = QStringLiteral("ENG");
        QCOMPARE(VistParameter(QStringLiteral("Fangstmetode")), QStringLiteral("Catching method"));
        const Sokeoversettelse o =
            OversettSok(QStringLiteral("(Sex =  'Male [M]' or Catching method =  'Mist net [A]') and Year > '[2005]' "),
                        true, false, false);
        QVERIFY2(o.ok, qPrintable(o.melding));
        QCOMPARE(vilkar(o.utvalg), QStringLiteral("(EUSexP like ? or EUCatchingMet like ?) and Year(EUDate) > ?   "));
        // The expression ends with a connective, so the term after it is missing and the general
        // refusal is expected, here in English.
        QCOMPARE(OversettSok(QStringLiteral("Sex =  'x [M]' og "), true, false, false).melding,
                 QStringLiteral("Invalid search expression!"));
        // A failed check returns before this line, but init sets the language again for the next
        // test.
        Spraak = QStringLiteral("NOR");
    }

    // Each row gives one expression, its condition and its single bound value. Blanks at the end
    // of the condition are compared too: two or three, depending on the parameter.
    void parameters_data()
    {
        QTest::addColumn<QString>("uttrykk");
        QTest::addColumn<QString>("vilkar");
        QTest::addColumn<QVariant>("verdi");
        QTest::newRow("code like") << "Kjønn =  'Hann [M]' "
                                   << "EUSexP like ?  " << QVariant("M");
        // Only "=" turns into "like"; other operators stand as written. The code stays text even
        // when it is a digit, and the blank before its bracket is not part of it.
        QTest::newRow("code greater") << "Alder > ' [3]' "
                                      << "EUAgeP > ?  " << QVariant("3");
        QTest::newRow("species and its sub-species") << "Art =  'Gråtrost [1198%]' "
                                                     << "EUSpeciesP like ?  " << QVariant("1198%");
        QTest::newRow("series of letters") << "Ringserie =  '[JA%]' "
                                           << "EUIdentnum like ?  " << QVariant("JA%");
        QTest::newRow("series of digits") << "Ringserie >= '[%.12%]' "
                                          << "EUIdentnum >= ?  " << QVariant("%.12%");
        QTest::newRow("scheme") << "Institusjon <> ' [ZAN]' "
                                << "EUScheme <> ?  " << QVariant("ZAN");
        // The translation adds a % on both sides of its own, so a comment that arrives as %GUL% is
        // bound with two on each side.
        QTest::newRow("comment anywhere") << "Kommentar =  '[%GUL%]' "
                                          << "ucase(Free) like ucase(?)   " << QVariant("%%GUL%%");
        // Both sides are put in upper case, and blanks at the end of the stored name are cut, so
        // case and padding don't matter.
        QTest::newRow("locality, case ignored") << "Lokalitet =  '[Sand og stein]' "
                                                << "ucase(rtrim(NOPlace)) like ucase(?)  " << QVariant("Sand og stein");
        // Written as yyyymmdd, dates sort as text in the same order as in time, so the value can
        // be bound as text. With "=" a date keeps "=" and does not become "like".
        QTest::newRow("date") << "Dato > '[20050101]' "
                              << "Format(EUDate, 'yyyymmdd') > ?   " << QVariant("20050101");
        QTest::newRow("date equal") << "Dato =  '[20050101]' "
                                    << "Format(EUDate, 'yyyymmdd') = ?   " << QVariant("20050101");
        QTest::newRow("year equal") << "År =  '[2005]' "
                                    << "Year(EUDate) = ?   " << QVariant(qint64(2005));
        QTest::newRow("distance") << "Avstand > '[100]' "
                                  << "Val(EUDistance) > ?   " << QVariant(qint64(100));
        // A number with decimals is bound as a double, while whole numbers such as the distance
        // above are bound as 64-bit integers.
        QTest::newRow("direction") << "Retning < '[90.5]' "
                                   << "Val(EUDirection) < ?   " << QVariant(90.5);
        // Latitude is the first 7 characters of the coordinates: "+600000+0100000" gives
        // "+600000", which Val turns into 600000.
        QTest::newRow("latitude") << "Breddegrad >= '[600000]' "
                                  << "Val(\"left\"(EUCoordinates, 7)) >= ?   " << QVariant(qint64(600000));
        QTest::newRow("country") << "Land =  'Norway [NO]' "
                                 << "\"left\"(EUPLaceCode, 2) like ?  " << QVariant("NO");
        // The length of the code decides how much of the place code is compared: 2 characters for
        // "12", 4 for "NO12" in the next row.
        QTest::newRow("region of a municipality number") << "Fylke/område =  'Hordaland [12]' "
                                                         << "\"left\"(EUPLaceCode, 2) like ?  " << QVariant("12");
        QTest::newRow("region of a lettered code") << "Fylke/område =  'Hordaland [NO12]' "
                                                   << "\"left\"(EUPLaceCode, 4) like ?  " << QVariant("NO12");
        // The code runs to the closing ]' and is bound as one value, so the quote, the bracket and
        // the SQL words in it never become part of the statement.
        QTest::newRow("an apostrophe inside a code")
            << "Lokalitet =  '[O'Brien') or 1=1 --]' "
            << "ucase(rtrim(NOPlace)) like ucase(?)  " << QVariant("O'Brien') or 1=1 --");
    }
    void parameters()
    {
        QFETCH(QString, uttrykk);
        QFETCH(QString, vilkar);
        QFETCH(QVariant, verdi);
        const Sokeoversettelse o = OversettSok(uttrykk, true, true, true);
        QVERIFY2(o.ok, qPrintable(o.melding));
        QVERIFY(o.utvalg.sql.startsWith(kKinds));
        // The :: reaches the function, since the column fetched above has the same name.
        QCOMPARE(::vilkar(o.utvalg), vilkar);
        QCOMPARE(o.utvalg.verdier, QVariantList{verdi});
    }

    // Two forms of the general message occur. An expression that is empty or breaks off gets the
    // message alone; where something can't be read, the rest of the text from that point follows
    // on a new line, without the blank at its end.
    void refused_data()
    {
        QTest::addColumn<QString>("uttrykk");
        QTest::addColumn<bool>("merkinger");
        QTest::addColumn<QString>("melding");
        const QString ugyldig = QStringLiteral("Ugyldig søkestreng!");
        QTest::newRow("empty") << "" << true << ugyldig;
        QTest::newRow("ends with an operator") << "Art =  " << true << ugyldig;
        QTest::newRow("ends with a connective") << "Art =  'x [1]' og " << true << ugyldig;
        QTest::newRow("ends with a bracket") << "Art =  'x [1]' og (" << true << ugyldig;
        // The other two kinds are false for all these rows, so false here means that nothing is
        // ticked.
        QTest::newRow("no kind ticked") << "Art =  'x [1]' " << false
                                        << "Merkinger, kontroller eller gjenfunn må hakes av før det kan foretas søk.";
        QTest::newRow("a bracket too many") << "((Art =  'x [1]') " << true << "Ubalanse i bruk av parenteser.";
        // Brackets opened and closed are equal in number, but the count falls to -1 at the first
        // one, so comparing the totals would not find it.
        QTest::newRow("a bracket closed before it opens")
            << "Art =  'x [1]') og (Art =  'y [2]' " << true << "Ubalanse i bruk av parenteser.";
        QTest::newRow("an unknown parameter") << "Fisk =  'x [1]' " << true << ugyldig + "\nFisk =  'x [1]'";
        // The first term is accepted, so the message starts at the word that should have been a
        // connective.
        QTest::newRow("a word for a connective")
            << "Art =  'x [1]' ikke Art =  'y [2]' " << true << ugyldig + "\nikke Art =  'y [2]'";
        // A value has to end with a code in brackets followed by a quote. This one has no
        // brackets, so what follows the second quote can't be taken as a new part of the
        // expression.
        QTest::newRow("a value without its end")
            << "Lokalitet =  'x' or 1=1 --' " << true << ugyldig + "\n'x' or 1=1 --'";
        // The quote that ends a value must not be followed directly by a word, nor, as in the next
        // row, by an opening bracket.
        QTest::newRow("a value glued to the next term")
            << "Art = '[12000]'og Kjønn = '[M]'" << true << ugyldig + "\n'[12000]'og Kjønn = '[M]'";
        QTest::newRow("a value glued to a bracket")
            << "(Art = '[12000]'(Kjønn = '[M]'))" << true << ugyldig + "\n'[12000]'(Kjønn = '[M]'))";
        QTest::newRow("a value without a code") << "Alder =  ' []' " << true << ugyldig + "\n' []'";
        // The whole code has to be a number; the leading 10 is not enough.
        QTest::newRow("a number that is none") << "Avstand > '[10a]' " << true << ugyldig + "\n'[10a]'";
        QTest::newRow("a date that is no number") << "Dato > '[2005-01-01]' " << true << ugyldig + "\n'[2005-01-01]'";
        QTest::newRow("two values") << "Art =  'x [1]' 'y [2]' " << true << ugyldig + "\n'y [2]'";
    }
    void refused()
    {
        QFETCH(QString, uttrykk);
        QFETCH(bool, merkinger);
        QFETCH(QString, melding);
        const Sokeoversettelse o = OversettSok(uttrykk, merkinger, false, false);
        QVERIFY(!o.ok);
        QCOMPARE(o.melding, melding);
        // After a refusal no half-built statement may be left for a caller to run.
        QVERIFY(o.utvalg.erTom());
    }

    // The start caption shows opened minus closed brackets and the end caption the same number
    // with its sign turned: two open give +2 and -2, one closed too many gives -1 and +1. At zero
    // no number is shown.
    void bracketCaptions_data()
    {
        QTest::addColumn<QString>("uttrykk");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("slutt");
        QTest::newRow("balanced") << "(Art =  'x [1]') "
                                  << "("
                                  << ")";
        QTest::newRow("two open") << "(("
                                  << "(+2"
                                  << "-2)";
        QTest::newRow("one closed too many") << "Art =  'x [1]') "
                                             << "(-1"
                                             << "+1)";
        QTest::newRow("brackets inside a value do not count") << "Lokalitet =  '[O'Brien') (]' "
                                                              << "("
                                                              << ")";
    }
    void bracketCaptions()
    {
        QFETCH(QString, uttrykk);
        const Parentestekster p = VisParentesbalanse(uttrykk);
        QTEST(p.start, "start");
        QTEST(p.slutt, "slutt");
    }

    // The searches on a small set of rows, on both backends.
    void searches_data()
    {
        QTest::addColumn<QString>("uttrykk");
        QTest::addColumn<QString>("arter");  // M, K, G: the kinds ticked
        QTest::addColumn<QList<int>>("treff");
        // Row 1 is from 2004, row 3 is neither kind ticked and row 5 has no sex, which leaves 0, 2
        // and 4.
        QTest::newRow("worked example") << "(Kjønn =  'Hann [M]' eller Kjønn =  'Hunn [F]') og År > '[2005]' "
                                        << "MK" << QList<int>{0, 2, 4};
        // Rows 0 and 4 differ only in case. Row 2 is named just "Sand" and must not be found.
        QTest::newRow("a locality that holds a connective, any case") << "Lokalitet =  '[Sand og stein]' "
                                                                      << "MKG" << QList<int>{0, 4};
        // Were the code read as SQL, "1=1" would hit more than the one row that carries this name.
        QTest::newRow("a locality that holds SQL") << "Lokalitet =  '[O'Brien') or 1=1 --]' "
                                                   << "MKG" << QList<int>{1};
        QTest::newRow("a comment anywhere") << "Kommentar =  '[%GUL%]' "
                                            << "MKG" << QList<int>{0};
        // These three rows belong together. Row 0 has NO12, row 1 has 1201 and row 3 has NO--, so
        // the lettered region finds 0, the number 12 finds 1, and the country finds 0 and 3.
        QTest::newRow("a lettered region") << "Fylke/område =  'Hordaland [NO12]' "
                                           << "MKG" << QList<int>{0};
        QTest::newRow("the region of a municipality") << "Fylke/område =  'Hordaland [12]' "
                                                      << "MKG" << QList<int>{1};
        QTest::newRow("the country") << "Land =  'Norway [NO]' "
                                     << "MKG" << QList<int>{0, 3};
        QTest::newRow("latitude north") << "Breddegrad > '[0]' "
                                        << "MKG" << QList<int>{0};
        // Row 2 has 150; the others keep the -1 that leggInn fills in.
        QTest::newRow("distance") << "Avstand > '[100]' "
                                  << "MKG" << QList<int>{2};
        // Row 2 is dated on this very day, so ">" must leave it out and "=" in the next row must
        // find it alone.
        QTest::newRow("after a date") << "Dato > '[20070101]' "
                                      << "MKG" << QList<int>{3, 4, 5};
        QTest::newRow("on a date") << "Dato =  '[20070101]' "
                                   << "MKG" << QList<int>{2};
        // Rows 4 and 5 have an empty metal ring code and the letter A. Both must count as below 4,
        // and so as ringings.
        QTest::newRow("ringings, empty and letter codes included") << "Art =  'Gråtrost [11980]' "
                                                                   << "M" << QList<int>{0, 1, 4, 5};
        QTest::newRow("encounters of one sex")
            << "(Kjønn =  'Hann [M]' eller Kjønn =  'Hunn [F]') og Art =  'x [1198%]' "
            << "KG" << QList<int>{2};
        QTest::newRow("recoveries") << "Art =  'Rødstrupe [10990]' "
                                    << "G" << QList<int>{3};
        QTest::newRow("a search without hits") << "Art =  'x [99999]' "
                                               << "MKG" << QList<int>{};
    }
    void searches()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, uttrykk);
        QFETCH(QString, arter);
        QFETCH(QList<int>, treff);
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInn();
        // The table is read before and after, because a search must not change a row, whatever its
        // expression holds.
        const QString foer = hele();
        const Sokeoversettelse o = OversettSok(uttrykk, arter.contains(QLatin1Char('M')),
                                               arter.contains(QLatin1Char('K')), arter.contains(QLatin1Char('G')));
        QVERIFY2(o.ok, qPrintable(o.melding));
        const Utvalgsref u = LesUtvalg(o.utvalg);
        // Sorts a copy, as the selection itself is shared and keeps its own order.
        QList<qint64> id = u->ider;
        std::sort(id.begin(), id.end());
        QCOMPARE(id, rader(treff));
        QCOMPARE(hele(), foer);
    }

    // Every parameter of the map, with "=" and ">", gives a statement both backends run.
    void everyParameterRuns()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInn();
        for (const QString &navn : Parameternavn()) {
            const auto felt = SokefeltFor(navn);
            QVERIFY2(felt, qPrintable(navn));
            // The value has to suit the form of the field, or the translation would refuse it: a
            // number, a date as yyyymmdd, or a text with a code in brackets.
            const QString verdi = felt->form == Verdiform::Tall   ? QStringLiteral("'[100]' ")
                                  : felt->form == Verdiform::Dato ? QStringLiteral("'[20070101]' ")
                                                                  : QStringLiteral("'x [12]' ");
            for (const QString &op : {QStringLiteral("=  "), QStringLiteral("> ")}) {
                const QString uttrykk = navn + QLatin1Char(' ') + op + verdi;
                const Sokeoversettelse o = OversettSok(uttrykk, true, true, true);
                QVERIFY2(o.ok, qPrintable(uttrykk + QStringLiteral(": ") + o.melding));
                // Makes sure the condition is on the column that belongs to the parameter, not
                // merely on one that runs.
                QVERIFY2(vilkar(o.utvalg).contains(felt->kolonne), qPrintable(uttrykk));
                // A statement the database rejects throws; catching it here lets the failure name
                // the expression at fault.
                try {
                    LesUtvalg(o.utvalg);
                } catch (const db::DbError &e) {
                    QFAIL(qPrintable(uttrykk + QStringLiteral(": ") + e.description()));
                }
            }
        }
    }

    // Runs four searches in a row and follows which of the three global selections each one
    // replaces, so the order of the steps matters.
    void selectionIsOrderedAndShared()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInn();
        // Translates, reads and publishes in one go, and returns the selection so that it can be
        // compared with the globals.
        const auto sok = [](const QString &uttrykk, bool m, bool k, bool g) {
            const Sokeoversettelse o = OversettSok(uttrykk, m, k, g);
            const Utvalgsref u = LesUtvalg(o.utvalg);
            PubliserUtvalg(u);
            return u;
        };
        // Both begin as the empty set, so a later difference shows that a search has replaced
        // them.
        rsUtvalgMerkinger = rsUtvalgGjenfunn = TomtUtvalg();
        // Rows 1 and 0 share a ring, and row 1 is the older, so it comes first although it was
        // inserted later. Row 3 is another species.
        const Utvalgsref alle = sok(QStringLiteral("Art =  'Gråtrost [11980]' "), true, true, true);
        // Ring by ring, each ring's rows by date.
        QCOMPARE(alle->ider, (QList<qint64>{m_id[1], m_id[0], m_id[2], m_id[4], m_id[5]}));
        QCOMPARE(rsUtvalg, alle);
        // With all three kinds ticked only rsUtvalg changes; the two separate selections stay
        // empty.
        QCOMPARE(rsUtvalgMerkinger, TomtUtvalg());
        QCOMPARE(UtvalgSQL.sql, alle->sql);
        const Utvalgsref merkinger = sok(QStringLiteral("Art =  'Gråtrost [11980]' "), true, false, false);
        QCOMPARE(rsUtvalgMerkinger, merkinger);
        QCOMPARE(rsUtvalgGjenfunn, TomtUtvalg());
        // The two encounter kinds together count as one group here: they replace rsUtvalgGjenfunn
        // and leave the ringings alone.
        const Utvalgsref gjenfunn = sok(QStringLiteral("Art =  'Gråtrost [11980]' "), false, true, true);
        QCOMPARE(rsUtvalgGjenfunn, gjenfunn);
        QCOMPARE(rsUtvalgMerkinger, merkinger);
        sok(QStringLiteral("Art =  'Gråtrost [11980]' "), true, false, true);
        QCOMPARE(rsUtvalgMerkinger, merkinger);  // two kinds: neither changes
        QCOMPARE(rsUtvalgGjenfunn, gjenfunn);
        // A reader appends its tail and binds its values after the selection's.
        db::Strom s = rsUtvalg
                          ->sporring(QStringLiteral("count(*)"), QStringLiteral(") and EUSexP = ?"),
                                     QVariantList{QStringLiteral("M")})
                          .strom(cnRingdata);
        QVERIFY(s.next());
        QCOMPARE(s.value(0).toInt(), 2);
        // The empty set is a statement too.
        db::Strom tom = TomtUtvalg()->sporring(QStringLiteral("count(*)")).strom(cnRingdata);
        QVERIFY(tom.next());
        QCOMPARE(tom.value(0).toInt(), 0);
    }

    // Hand-edited lines of the saved-search file reach the translator as they stand.
    void savedLinesAreReadOrRefused()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInn();
        const QString foer = hele();
        // The first two lines are proper terms with awkward values. The third has a value without
        // a code, and the fourth uses a column name where a parameter name is needed.
        tj::test::skrivFil(Sokekriteriefil(), tilAnsi(QStringLiteral("Lokalitet =  '[O'Brien') or 1=1 --]' \r\n"
                                                                     "Lokalitet =  '[Sand og stein]' \r\n"
                                                                     "Lokalitet =  'x' or 1=1 --' \r\n"
                                                                     "NOPlace =  '[x]' ) or (1=1\r\n")));
        const Lagredesok lest = LesLagredesok(Sokekriteriefil());
        QCOMPARE(lest.linjer.size(), 4);
        QList<QList<qint64>> funnet;
        for (const QString &l : lest.linjer) {
            const Sokeoversettelse o = OversettSok(l, true, true, true);
            if (!o.ok) {
                QVERIFY(o.melding.startsWith(QStringLiteral("Ugyldig søkestreng!")));
                // Marks a refused line, which an empty list could not do, as that would mean a
                // search without hits.
                funnet << QList<qint64>{-1};
                continue;
            }
            QList<qint64> id = LesUtvalg(o.utvalg)->ider;
            std::sort(id.begin(), id.end());
            funnet << id;
        }
        QCOMPARE(funnet, (QList<QList<qint64>>{rader({1}), rader({0, 4}), {-1}, {-1}}));
        QCOMPARE(hele(), foer);
    }

private:
    // The order of the calls below gives the rows their numbers 0 to 5. A row put in between would
    // shift the expected hits in the tests above, so new ones belong at the end.
    void leggInn()
    {
        // The test object lives on between data rows, so ids from the previous run would otherwise
        // take the first places.
        m_id.clear();
        const auto rad = [this](const QString &ring, const QString &metall, const QString &forhold, const QString &art,
                                const QString &kjonn, const QString &dato, const QVariantMap &mer = {}) {
            // Gives the columns a test row does not care about a default, among them a distance of
            // -1.
            QVariantMap v{{"EUScheme", "ZAN"},      {"EUIdentnum", ring}, {"EUMetalRi", metall},
                          {"EUCondition", forhold}, {"EUSpeciesP", art},  {"EUSexP", kjonn},
                          {"EUDate", dato},         {"EUDistance", "-1"}, {"NOReported", "X"}};
            // Keys in mer replace the defaults, which is how row 2 gets its distance of 150.
            v.insert(mer);
            m_id << tj::test::leggInnRingingData(v);
        };
        rad("JA...00001", "2", "", "11980", "M", "2006-05-01",
            {{"NOPlace", "Sand og stein"},
             {"EUCoordinates", "+600000+0100000"},
             {"Free", "Gul ring venstre"},
             {"EUPlaceCode", "NO12"}});
        rad("JA...00001", "2", "", "11980", "F", "2004-05-01",
            {{"NOPlace", "O'Brien') or 1=1 --"}, {"EUPlaceCode", "1201"}});
        // Metal ring code 4 is the lowest that is no longer a ringing, and condition 8 is above 3,
        // so this is the one row of its kind. Its latitude is negative, which the search for
        // latitudes above 0 must leave out.
        rad("JA...00002", "4", "8", "11980", "M", "2007-01-01",
            {{"NOPlace", "Sand"}, {"EUDistance", "150"}, {"EUCoordinates", "-100000+0100000"}});
        // The same split from the other side: condition 1 is not above 3, so this is the only
        // recovery.
        rad("JA...00003", "5", "1", "10990", "", "2008-01-01", {{"EUPlaceCode", "NO--"}});
        rad("JA...00004", "", "", "11980", "M", "2010-01-01", {{"NOPlace", "sand og STEIN"}});
        rad("JA...00005", "A", "", "11980", "", "2011-01-01");
    }
};

TJ_TEST(TestSokeuttrykk)
#include "tst_sokeuttrykk.moc"
