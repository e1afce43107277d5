/*
 * Drives the search builder with the calls that clicks would make, then compares the expression
 * text, the flags in rammer, the bracket captions and the number of beeps after the last step.
 * Table rows hold short step strings which Kjoring replays on a builder of its own, so rows share
 * no builder state; what they share is the global Spraak. The remaining tests leave the builder
 * aside: they check how a typed value is rewritten or refused, how a finished expression is split
 * into terms, and how those terms are appended to a file and read back.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Tekstfil.h"
#include "toolbox/Lagredesok.h"
#include "toolbox/Sokebygger.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tj;

namespace {

// The value lists the steps below meet; a parameter without one has its value typed.
QStringList liste(const QString &parameter)
{
    if (parameter == QStringLiteral("Kjønn"))
        return {QStringLiteral("Hann [M]"), QStringLiteral("Hunn [F]")};
    // 11980 and 11981 share their first four digits, so choosing the first raises the question
    // about sub-species. 10990 has no such neighbour and raises none.
    if (parameter == QLatin1String("Art"))
        return {QStringLiteral("Gråtrost [11980]"), QStringLiteral("Gråtrost ssp [11981]"),
                QStringLiteral("Rødstrupe [10990]")};
    // Three awkward entries: no code between the brackets, a code with an apostrophe and a bracket
    // of its own, and a code that holds the connective "og".
    if (parameter == QLatin1String("Lokalitet"))
        return {QStringLiteral("[]"), QStringLiteral("[O'Brien') or 1=1 --]"), QStringLiteral("[Sand og stein]")};
    return {};
}

// Folds six flags into one text so that a single comparison covers them. The letters come in the
// fixed order P, O, V, B, K, S and a false flag leaves its letter out: parameters and brackets
// alone give "PK".
QString rammer(const Sokebygger &b)
{
    QString s;
    const Rammer &r = b.rammer;
    // Only the first element names std::pair. The element type of the list is deduced from it and
    // the plain braces are converted to that type, so one element must keep the name.
    for (const auto &[paa, bokstav] : {std::pair{r.parametere, 'P'},
                                       {r.operatorer, 'O'},
                                       {r.verdier, 'V'},
                                       {r.bindeord, 'B'},
                                       {r.parenteser, 'K'},
                                       {r.lagrede, 'S'}})
        if (paa)
            s += QLatin1Char(bokstav);
    return s;
}

// Runs the clicks: "P:name" parameter, "O:n" operator, "V:entry" value of the list (a question
// about sub-species answered "V+:" yes, "V-:" no), "T:text" a typed value, "L:term" a saved
// term, "B:word" connective, "(" and ")" brackets, "U" the undo.
struct Kjoring {
    Sokebygger b;
    // Counts the calls of the sub-species callback, which the resulting text alone would not
    // reveal.
    int sporsmal = 0;
    // Counts the bracket calls that returned false; a beep stands for such a refusal.
    int pip = 0;
    // Replays the steps in order on one builder. A step that matches no branch is passed over in
    // silence, so a misspelt prefix shows only through the final comparison.
    void kjor(const QStringList &steg)
    {
        b.parametere = {QStringLiteral("Alder"), QStringLiteral("Art"), QStringLiteral("Avstand"),
                        QStringLiteral("Kjønn"), QStringLiteral("Lokalitet")};
        b.Apne(false);
        for (const QString &s : steg) {
            // Takes everything after the first colon, further colons included. "V:Hann [M]" gives
            // "Hann [M]", and a step without a colon, such as "(", gives an empty text.
            const QString arg = s.section(QLatin1Char(':'), 1);
            if (s.startsWith(QLatin1String("P:"))) {
                // The builder is handed its value list from outside, so choosing a parameter is
                // two calls. Without the second, the list of the previous parameter would still be
                // in place.
                b.VelgParameter(arg);
                b.SettVerdiliste(liste(arg));
            } else if (s.startsWith(QLatin1String("O:"))) {
                // The number after "O:" is passed on as it is; in the rows below 0 writes "=  ".
                b.Operator(arg.toInt());
            } else if (s.startsWith(QLatin1String("V"))) {
                // The test is for a bare "V" so that "V:", "V+:" and "V-:" all land here. Only
                // "V+" answers yes; a plain "V:" answers no if the question comes.
                const bool ja = s.startsWith(QLatin1String("V+"));
                b.VelgVerdi(arg, [&] {
                    ++sporsmal;
                    return ja;
                });
            } else if (s.startsWith(QLatin1String("T:"))) {
                // Typed text is wrapped as '[...]' before it is rewritten for the current
                // parameter, so "T:100" after "P:Avstand" adds '[100]' and a blank.
                b.LeggTilSkrevetVerdi(
                    Skrevetverdi(b.NorskParameter(), QStringLiteral("'[") + arg + QStringLiteral("]'")));
            } else if (s.startsWith(QLatin1String("L:"))) {
                b.LagretTerm(arg);
            } else if (s.startsWith(QLatin1String("B:"))) {
                b.Bindeord(arg);
            } else if (s == QLatin1String("(")) {
                pip += b.Startparentes() ? 0 : 1;
            } else if (s == QLatin1String(")")) {
                pip += b.Sluttparentes() ? 0 : 1;
            } else if (s == QLatin1String("U")) {
                // A name that comes back is the parameter the expression has returned to. The
                // caller has to choose it again, list included, just as for a "P:" step; an empty
                // name asks for nothing.
                const QString ny = b.Angre();
                if (!ny.isEmpty()) {
                    b.VelgParameter(ny);
                    b.SettVerdiliste(liste(ny));
                }
            }
        }
    }
};

}  // namespace

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row. QFETCH
// finds a column by the variable's name, so the two must be spelt alike.
class TestSokebygger : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and data row. The expected names and messages are Norwegian,
    // and Spraak is global, so it can't be left to whatever ran earlier.
    void init() { Spraak = QStringLiteral("NOR"); }

    // The column parenteser joins the two captions with a blank: "( )" when the brackets balance,
    // "(+1 -1)" when one is still open. Blanks in tekst count, including the two after "=" and the
    // one at the end.
    void clicks_data()
    {
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("rammer");
        QTest::addColumn<QString>("parenteser");
        QTest::addColumn<int>("pip");

        QTest::newRow("undo on an empty expression") << QStringList{"U"} << ""
                                                     << "PK"
                                                     << "( )" << 0;
        // A value chosen from the list is taken back alone: the operator with its two blanks
        // stays, and the list is open for another choice. The next row differs, since a typed
        // value goes together with its operator.
        QTest::newRow("a value of the list taken back")
            << QStringList{"P:Kjønn", "O:0", "V:Hann [M]", "U"} << "Kjønn =  "
            << "VK"
            << "( )" << 0;
        QTest::newRow("a typed value takes its operator back")
            << QStringList{"P:Avstand", "O:2", "T:100", "U"} << "Avstand "
            << "POVK"
            << "( )" << 0;
        // One undo removes two steps here, "og" and 'Hann [M]', and leaves the term waiting for a
        // value.
        QTest::newRow("a connective and the value before it")
            << QStringList{"P:Kjønn", "O:0", "V:Hann [M]", "B:og", "U"} << "Kjønn =  "
            << "VBK"
            << "( )" << 0;
        QTest::newRow("a parameter after a bracket") << QStringList{"(", "P:Art"} << "(Art "
                                                     << "PO"
                                                     << "(+1 -1)" << 0;
        QTest::newRow("two brackets open") << QStringList{"(", "("} << "(("
                                           << "PK"
                                           << "(+2 -2)" << 0;
        // A refused bracket leaves the text and the flags as they were after the value; only the
        // beep tells of it.
        QTest::newRow("a closing bracket with none open beeps")
            << QStringList{"P:Kjønn", "O:0", "V:Hann [M]", ")"} << "Kjønn =  'Hann [M]' "
            << "VBK"
            << "( )" << 1;
        QTest::newRow("a bracket where no parameter may come beeps")
            << QStringList{"P:Kjønn", "O:0", "("} << "Kjønn =  "
            << "V"
            << "( )" << 1;
        // The bracket goes in front of the blank that ends the value, and the blank moves behind
        // it. Taking the bracket back in the next row restores the blank after the value and
        // counts one bracket as open again.
        QTest::newRow("brackets closed") << QStringList{"(", "P:Kjønn", "O:0", "V:Hann [M]", ")"}
                                         << "(Kjønn =  'Hann [M]') "
                                         << "VBK"
                                         << "( )" << 0;
        QTest::newRow("a closing bracket taken back")
            << QStringList{"(", "P:Kjønn", "O:0", "V:Hann [M]", ")", "U"} << "(Kjønn =  'Hann [M]' "
            << "VBK"
            << "(+1 -1)" << 0;
        // With no operator chosen yet, a second parameter replaces the first, so "Art" gives way
        // to "Alder" while the term before the connective stays. Both the Norwegian and the
        // English connectives must be recognised as the border, though Spraak is "NOR".
        for (const char *ord : {"og", "and", "eller", "or"})
            QTest::addRow("a parameter replaced after \"%s\"", ord)
                << QStringList{"P:Kjønn", "O:0", "V:Hann [M]", QStringLiteral("B:") + ord, "P:Art", "P:Alder"}
                << QStringLiteral("Kjønn =  'Hann [M]' %1 Alder ").arg(QLatin1String(ord)) << "PO"
                << "( )" << 0;
        QTest::newRow("a second value replaces the first")
            << QStringList{"P:Kjønn", "O:0", "V:Hann [M]", "V:Hunn [F]"} << "Kjønn =  'Hunn [F]' "
            << "VBK"
            << "( )" << 0;
        // The value is exchanged inside the closed bracket: the text behind it is kept, so the
        // balance does not change.
        QTest::newRow("a value replaced before its bracket")
            << QStringList{"(", "P:Kjønn", "O:0", "V:Hann [M]", ")", "V:Hunn [F]"} << "(Kjønn =  'Hunn [F]') "
            << "VBK"
            << "( )" << 0;
        // "[]" carries no code to search for, so the term keeps waiting for a value and V remains
        // the only flag set.
        QTest::newRow("an entry without a code changes nothing")
            << QStringList{"P:Lokalitet", "O:0", "V:[]"} << "Lokalitet =  "
            << "V"
            << "( )" << 0;
        // The undo has to remove the value from its opening quote. Cutting at the last apostrophe,
        // or at the one in O'Brien, would leave part of the code in the expression.
        QTest::newRow("an apostrophe inside a code is taken back with its value")
            << QStringList{"P:Lokalitet", "O:0", "V:[O'Brien') or 1=1 --]", "U"} << "Lokalitet =  "
            << "VK"
            << "( )" << 0;
        QTest::newRow("a saved term starts the expression")
            << QStringList{"L:Art =  'Gråtrost [11980]' "} << "Art =  'Gråtrost [11980]' "
            << "VBK"
            << "( )" << 0;
        // The value list is still the one of "Alder" (empty): the value counts as typed and takes its
        // operator, and choosing "Kjønn" again starts its term afresh.
        QTest::newRow("undo back into the earlier term chooses its parameter again")
            << QStringList{"P:Kjønn", "O:0", "V:Hann [M]", "B:og", "P:Alder", "U", "U"} << "Kjønn "
            << "PO"
            << "( )" << 0;
    }
    void clicks()
    {
        QFETCH(QStringList, steg);
        QFETCH(QString, tekst);
        QFETCH(QString, rammer);
        QFETCH(QString, parenteser);
        QFETCH(int, pip);
        Kjoring k;
        k.kjor(steg);
        QCOMPARE(k.b.tekst, tekst);
        // The leading :: is needed because QFETCH has declared a local text named rammer, which
        // hides the function.
        QCOMPARE(::rammer(k.b), rammer);
        QCOMPARE(k.b.parenteser.start + QLatin1Char(' ') + k.b.parenteser.slutt, parenteser);
        QCOMPARE(k.pip, pip);
        QVERIFY(!k.b.resultat);
    }

    // A yes replaces the last digit of the code by %, so 11980 becomes 1198%, which also matches
    // 11981. The last row answers yes too, but is never asked and keeps its full code.
    void subspecies_data()
    {
        QTest::addColumn<QString>("steg");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("sporsmal");
        QTest::newRow("all sub-species") << "V+:Gråtrost [11980]"
                                         << "Art =  'Gråtrost [1198%]' " << 1;
        QTest::newRow("the species alone") << "V-:Gråtrost [11980]"
                                           << "Art =  'Gråtrost [11980]' " << 1;
        QTest::newRow("no sub-species listed") << "V+:Rødstrupe [10990]"
                                               << "Art =  'Rødstrupe [10990]' " << 0;
    }
    void subspecies()
    {
        QFETCH(QString, steg);
        QFETCH(QString, tekst);
        QFETCH(int, sporsmal);
        Kjoring k;
        k.kjor({"P:Art", "O:0", steg});
        QCOMPARE(k.b.tekst, tekst);
        // "V-" and a question never put give the same kind of text, so the count is what tells
        // them apart.
        QCOMPARE(k.sporsmal, sporsmal);
    }

    void typedValues_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("skrevet");
        QTest::addColumn<QString>("tillagt");  // null: refused with "Ugyldig dato"
        // The date rows are computed from the clock, so that the border between today, accepted,
        // and tomorrow, refused, holds whenever the test runs.
        const QDate idag = QDate::currentDate();
        QTest::newRow("series of letters") << "Ringserie"
                                           << "ab"
                                           << "'[AB%]' ";
        // Digits are searched for after a dot, anywhere in the ring number, while letters in the
        // row above are matched from its start.
        QTest::newRow("series of digits") << "Ringserie"
                                          << "12"
                                          << "'[%.12%]' ";
        // Dots fill the gap between letters and digits: 2 letters, 3 dots and 5 digits make 10
        // characters, the same shape as the ring JA...00001.
        QTest::newRow("ring number") << "Ringnummer"
                                     << "ab12345"
                                     << "'[AB...12345]' ";
        QTest::newRow("comment") << "Kommentar"
                                 << "gul"
                                 << "'[%GUL%]' ";
        // Upper case has to reach beyond ASCII: ø becomes Ø.
        QTest::newRow("colour marks") << "Fargeringer"
                                      << "rø"
                                      << "'[%RØ%]' ";
        QTest::newRow("distance") << "Avstand"
                                  << "100"
                                  << "'[100]' ";
        QTest::newRow("today") << "Dato" << idag.toString(QStringLiteral("dd.MM.yyyy"))
                               << QStringLiteral("'[%1]' ").arg(idag.toString(QStringLiteral("yyyyMMdd")));
        QTest::newRow("tomorrow") << "Dato" << idag.addDays(1).toString(QStringLiteral("dd.MM.yyyy")) << QString();
        // The shape is right but the day does not exist. The next row is a real day in the wrong
        // shape, as day and month need two digits.
        QTest::newRow("31 February") << "Dato"
                                     << "31.02.2020" << QString();
        QTest::newRow("no leading zeros") << "Dato"
                                          << "1.2.2020" << QString();
    }
    void typedValues()
    {
        QFETCH(QString, parameter);
        QFETCH(QString, skrevet);
        QFETCH(QString, tillagt);
        QString feil;
        const QString v = Skrevetverdi(parameter, QStringLiteral("'[") + skrevet + QStringLiteral("]'"), &feil);
        // A null tillagt marks a refusal. Null and empty texts compare equal in Qt, so the check
        // of feil is needed to show that the value was refused for its date.
        QCOMPARE(v, tillagt.isNull() ? QString() : tillagt);
        QCOMPARE(feil, tillagt.isNull() ? QStringLiteral("Ugyldig dato") : QString());
    }

    void inputLengths()
    {
        QCOMPARE(Inputlengde(QStringLiteral("Ringserie")), 2);
        // Ten is the length of dd.MM.yyyy.
        QCOMPARE(Inputlengde(QStringLiteral("Dato")), 10);
        QCOMPARE(Inputlengde(QStringLiteral("Art")), 0);
    }

    // Saving may only append: the bytes already in the file must survive exactly, a repeated line
    // included, and only terms not yet there are written.
    void savedTermsOnlyGrow()
    {
        QTemporaryDir dir;
        const QString fil = dir.filePath(QStringLiteral("Søkekriterier.txt"));
        const QByteArray foer = tilAnsi(QStringLiteral("Art =  'Gråtrost [11980]' \r\nArt =  'Gråtrost [11980]' \r\n"
                                                       "Kjønn =  'Hann [M]' \r\n"));
        tj::test::skrivFil(fil, foer);
        Lagredesok lest = LesLagredesok(fil);
        QVERIFY(lest.finnes);
        QCOMPARE(lest.linjer.size(), 3);  // the line held twice shows twice
        QStringList liste = lest.linjer;
        const QString sok =
            QStringLiteral("(Art =  'Gråtrost [11980]' og Kjønn =  'Hann [M]') eller Alder =  'x [1]' ");
        // The text splits at "og". The first part, without its bracket, equals a line already in
        // the list; the second is new. The list therefore goes from 3 lines to 4, and the repeated
        // call below leaves it at 4.
        DelSøkeuttrykk(sok, liste);
        DelSøkeuttrykk(sok, liste);  // the same search twice adds its terms once
        // A connective after ")" does not split; the brackets go.
        QCOMPARE(liste.size(), 4);
        QCOMPARE(liste.last(), QStringLiteral("Kjønn =  'Hann [M]' eller Alder =  'x [1]' "));
        const QStringList nye = NyeSok(liste, lest.linjer);
        QCOMPARE(nye, QStringList{liste.last()});
        // An empty return text means that the file was written; otherwise it holds the message.
        QCOMPARE(LagreNyeSok(fil, nye), QString());
        const QByteArray etter = tj::test::lesFil(fil);
        QVERIFY(etter.startsWith(foer));
        QCOMPARE(etter.mid(foer.size()), tilAnsi(liste.last() + QStringLiteral("\r\n")));
        // Read again, nothing is new.
        lest = LesLagredesok(fil);
        QVERIFY(NyeSok(liste, lest.linjer).isEmpty());
    }

    // The file is read as it is written, even where its bytes also form valid UTF-8.
    void savedTermsReadAsWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // The bytes C3 A5 would be å in UTF-8, but without a mark at the start they are read as
        // two 1252 characters, Ã¥.
        QTest::newRow("1252 that is also UTF-8")
            << QByteArray("Lokalitet = '[\xC3\xA5]'\r\n") << QStringList{QStringLiteral("Lokalitet = '[Ã¥]'")};
        // The byte 80 is € in 1252 and a control character in Latin-1, so this row tells the two
        // code pages apart.
        QTest::newRow("1252 letter") << QByteArray("Lokalitet = '[\xE5]'\r\nArt = '[\x80]'\r\n")
                                     << QStringList{QStringLiteral("Lokalitet = '[å]'"), QStringLiteral("Art = '[€]'")};
        // The mark selects UTF-8 and must not end up in the first line, where it would spoil the
        // parameter name.
        QTest::newRow("UTF-8 after its mark") << QByteArray("\xEF\xBB\xBFLokalitet = '[\xC3\xA5]'\r\n")
                                              << QStringList{QStringLiteral("Lokalitet = '[å]'")};
    }
    void savedTermsReadAsWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString fil = tj::test::skrivFil(dir.filePath(QStringLiteral("Søkekriterier.txt")), bytes);
        const Lagredesok lest = LesLagredesok(fil);
        QCOMPARE(lest.feil, QString());
        QCOMPARE(lest.linjer, lines);
        // What the toolbox writes comes back the same.
        const QString ny = dir.filePath(QStringLiteral("ny.txt"));
        // The file ny.txt does not exist yet, so this also covers creating it.
        QCOMPARE(LagreNyeSok(ny, lines), QString());
        QCOMPARE(LesLagredesok(ny).linjer, lines);
    }

    // Words between '[ and ]' are part of the value: neither "og" nor "or" in there splits the
    // expression, and the apostrophe in O'Brien does not end the value. Only the "og" between the
    // two terms counts.
    void valuesKeepTheirConnectives()
    {
        QStringList liste;
        DelSøkeuttrykk(QStringLiteral("Lokalitet =  '[Sand og stein]' og Lokalitet =  '[O'Brien') or 1=1 --]' "),
                       liste);
        QCOMPARE(liste, (QStringList{QStringLiteral("Lokalitet =  '[Sand og stein]' "),
                                     QStringLiteral("Lokalitet =  '[O'Brien') or 1=1 --]' ")}));
    }

    void unwritableFileIsReported()
    {
        QTemporaryDir dir;
        // The folder "mangler" is never made, so the file cannot be created, and the message has
        // to name the path.
        const QString fil = dir.filePath(QStringLiteral("mangler/Søkekriterier.txt"));
        QVERIFY(LagreNyeSok(fil, {QStringLiteral("Art =  'x [1]' ")}).contains(fil));
        QVERIFY(!LesLagredesok(fil).finnes);
        // A file that is there but cannot be read is told, not taken for an empty list.
        const QString mappe = dir.filePath(QStringLiteral("Søkekriterier.txt"));
        // A folder with the file's name exists but can't be read as a file. It gives finnes
        // together with feil, whereas a missing file gives finnes false.
        QVERIFY(QDir().mkdir(mappe));
        const Lagredesok lest = LesLagredesok(mappe);
        QVERIFY(lest.finnes);
        QVERIFY(lest.feil.contains(mappe));
    }
};

// The include below brings in the meta-object code that Q_OBJECT needs, as the class is declared
// in a .cpp file.
TJ_TEST(TestSokebygger)
#include "tst_sokebygger.moc"
