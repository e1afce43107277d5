/*
 * Checks the helpers that take a code out of a list entry such as "M = Hann" or "Vekt [VE]", and
 * those that look an entry up by its code or text. Most checks come in pairs: a _data slot lays
 * out rows of input and expected result, and the slot of the same name runs once for each row. The
 * rows use plain texts and string lists, several of them the entries from koder(). The last slot
 * repeats a few lookups on a real combo box and list widget, and on null pointers.
 */
#include "TestMain.h"

#include "common/Listetekst.h"
#include "common/ui/Listekontroller.h"

#include <QComboBox>
#include <QListWidget>

using namespace tj;

// Qt Test pairs a slot with its data by name, so columnless renaming breaks it: codeOfEntry needs
// codeOfEntry_data, and the name in each QFETCH must equal a column added there, with the same
// type.
class TestListetekst : public QObject {
    Q_OBJECT

    static QStringList koder()
    {
        // The order and the near-duplicates matter. Two entries have the code M, so a lookup must
        // give the first; "m = liten" differs from them by letter case alone; "U = Ukjent" must
        // stay at index 3, which widgets() relies on.
        return {"M = Hann",       "F = Hunn",     "Gråmåke (Larus argentatus) [05920]", "U = Ukjent", "m = liten",
                "M = Hann igjen", "Kari Ås [Ø12]"};
    }

private slots:
    void codeOfEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one character") << "M"
                                       << "";
        QTest::newRow("two characters") << "[]"
                                        << "";
        // The shortest entry in these rows that yields a code: three characters, one of them
        // between the brackets.
        QTest::newRow("three with brackets") << "[1]"
                                             << "1";
        QTest::newRow("label") << "Vekt [VE]"
                               << "VE";
        QTest::newRow("species") << "Gråmåke (Larus argentatus) [05920]"
                                 << "05920";
        QTest::newRow("record key") << "[59]"
                                    << "59";
        QTest::newRow("last brackets") << "Ola [1234] [5678]"
                                       << "5678";
        QTest::newRow("no closing bracket") << "Ola [1234"
                                            << "";
        // Both brackets are there, but "]" stands at position 4 and "[" at 6, so there is no
        // content between them to return.
        QTest::newRow("closing before opening") << "Ola ]x["
                                                << "";
        // This entry fits both forms. The brackets decide, so the result is x and not 10.
        QTest::newRow("brackets win over =") << "10 = Tekst [x]"
                                             << "x";
        QTest::newRow("norwegian letters") << "Kari Ås [Ø12]"
                                           << "Ø12";
        QTest::newRow("code = text") << "M = Hann"
                                     << "M";
        QTest::newRow("longer code") << "20 = Ringmerket"
                                     << "20";
        QTest::newRow("first =") << "a = b = c"
                                 << "a";
        // The code is what stands left of "=" less one character, the blank in the usual form. In
        // "20 = Ringmerket" the sign is at position 3, which gives two characters, "20"; here it
        // is at 2, which gives one, "A".
        QTest::newRow("= without blank drops a character") << "AB=x"
                                                           << "A";
        QTest::newRow("= without blank, one-letter code") << "M=Hann"
                                                          << "";
        // With "=" at position 0 the same sum gives a length of -1. QString::left would return the
        // whole text for that, so the empty result has to be ensured.
        QTest::newRow("= first") << "=ab"
                                 << "";
        QTest::newRow("caption without key") << "Hent 'art"
                                             << "";
    }
    void codeOfEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QString, code);
        QCOMPARE(KodeFraListetekst(entry), code);
    }

    void entryForCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("entry");
        // Both "M = Hann" and "M = Hann igjen" have this code; the earlier entry wins.
        QTest::newRow("code = text") << "M"
                                     << "M = Hann";
        QTest::newRow("letter case counts") << "m"
                                            << "m = liten";
        QTest::newRow("text [code]") << "05920"
                                     << "Gråmåke (Larus argentatus) [05920]";
        QTest::newRow("norwegian letters") << "Ø12"
                                           << "Kari Ås [Ø12]";
        QTest::newRow("no entry") << "X"
                                  << "";
        // The code is compared whole: 0592 is the start of 05920 but must not find it.
        QTest::newRow("part of a code") << "0592"
                                        << "";
        QTest::newRow("a text is no code") << "Hann"
                                           << "";
        QTest::newRow("empty code") << ""
                                    << "";
    }
    void entryForCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, entry);
        QCOMPARE(KomboTekstForKode(code, koder()), entry);
    }

    void indexOfEntry_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        const QStringList l{"x", "y", "y", "Æ"};
        QTest::newRow("first") << l << "x" << 0;
        QTest::newRow("first of two") << l << "y" << 1;
        QTest::newRow("norwegian letter") << l << "Æ" << 3;
        // The index 0 stands for the first entry and also for no match, so it does not tell by
        // itself whether the text was found.
        QTest::newRow("none gives 0") << l << "z" << 0;
        QTest::newRow("letter case counts") << l << "Y" << 0;
        QTest::newRow("empty list") << QStringList() << "x" << 0;
    }
    void indexOfEntry()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, text);
        QFETCH(int, index);
        QCOMPARE(IndeksIKombo(text, list), index);
    }

    void entryExists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exists");
        QTest::newRow("exact") << "M = Hann" << true;
        QTest::newRow("letter case") << "m = hann" << false;
        QTest::newRow("part") << "M = Han" << false;
        QTest::newRow("trailing blank") << "M = Hann " << false;
        QTest::newRow("empty") << "" << false;
    }
    void entryExists()
    {
        QFETCH(QString, text);
        QFETCH(bool, exists);
        QCOMPARE(FinnesIKombo(text, koder()), exists);
        // The combo box and list forms are held to the same answers, so a change to one must be
        // made to the other.
        QCOMPARE(FinnesIListe(text, koder()), exists);
    }

    void duplicateCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("duplicate");
        // The first four characters decide: 0592 occurs in the codes 05920 and 05921, which makes
        // two entries and so a duplicate.
        QTest::newRow("species and sub-species") << "05920" << true;
        QTest::newRow("first four of a longer text") << "0592x" << true;
        QTest::newRow("once only") << "05910" << false;
        // 059 begins three of the codes, yet a text under four characters is never counted as a
        // duplicate here.
        QTest::newRow("shorter than four") << "059" << false;
        QTest::newRow("no such code") << "01234" << false;
    }
    void duplicateCodes()
    {
        QFETCH(QString, text);
        QFETCH(bool, duplicate);
        // The last entry has no brackets, so the search must also cope with entries that have no
        // code.
        const QStringList l{"Gråmåke (Larus argentatus) [05920]", "Gråmåke (Larus argentatus argentatus) [05921]",
                            "Sildemåke (Larus fuscus) [05910]", "Uten kode"};
        QCOMPARE(HarDuplikatIListe(text, l), duplicate);
    }

    void bracketContent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("content");
        QTest::newRow("two characters") << "[]"
                                        << "";
        QTest::newRow("one inside") << "[a]"
                                    << "a";
        QTest::newRow("parameter value") << "Art = [05920]"
                                         << "05920";
        QTest::newRow("comment with two blanks") << "Kommentar =  [fri tekst]"
                                                 << "fri tekst";
        QTest::newRow("last pair") << "[x] og [y]"
                                   << "y";
        QTest::newRow("no brackets") << "Ingen valgte"
                                     << "";
        QTest::newRow("closing before opening") << "a]b[c"
                                                << "";
        QTest::newRow("norwegian letters") << "Ringmerker [Ærlig Å]"
                                           << "Ærlig Å";
    }
    void bracketContent()
    {
        QFETCH(QString, text);
        QFETCH(QString, content);
        QCOMPARE(KlammeInnhold(text), content);
        // Two functions share these rows and must agree on all of them.
        QCOMPARE(TekstIKlammer(text), content);
    }

    void textBeforeParenthesis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("before");
        // The blank before the parenthesis stays in the result; a caller that wants the bare name
        // has to trim it.
        QTest::newRow("species entry") << "Gråmåke (Larus argentatus) [05920]"
                                       << "Gråmåke ";
        QTest::newRow("first parenthesis") << "a (b) (c)"
                                           << "a ";
        // Without a parenthesis the whole text comes back, not an empty one.
        QTest::newRow("none") << "Uten parentes"
                              << "Uten parentes";
        QTest::newRow("at the start") << "(x)"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void textBeforeParenthesis()
    {
        QFETCH(QString, text);
        QFETCH(QString, before);
        QCOMPARE(TekstFørParentes(text), before);
    }

    // The widget forms read the control's entries and leave the control as it was.
    void widgets()
    {
        QComboBox combo;
        combo.addItems(koder());
        // The selection is put on an entry other than the one looked up first (F is at index 1),
        // so a helper that moved it would be caught by the check of currentIndex below.
        combo.setCurrentIndex(3);
        QCOMPARE(KomboTekstForKode(QStringLiteral("F"), &combo), QStringLiteral("F = Hunn"));
        QCOMPARE(IndeksIKombo(QStringLiteral("U = Ukjent"), &combo), 3);
        QVERIFY(FinnesIKombo(QStringLiteral("m = liten"), &combo));
        QCOMPARE(combo.currentIndex(), 3);

        QListWidget list;
        list.addItems({"Gråmåke [05920]", "Gråmåke [05921]"});
        QVERIFY(FinnesIListe(QStringLiteral("Gråmåke [05921]"), &list));
        QVERIFY(HarDuplikatIListe(QStringLiteral("05920"), &list));

        // Typed null pointers select the widget overloads. A missing control must answer like an
        // empty list: index 0, not found, empty text.
        const QComboBox *ingen = nullptr;
        const QListWidget *ingenListe = nullptr;
        QCOMPARE(IndeksIKombo(QStringLiteral("x"), ingen), 0);
        QVERIFY(!FinnesIKombo(QStringLiteral("x"), ingen));
        QVERIFY(!FinnesIListe(QStringLiteral("x"), ingenListe));
        QCOMPARE(KomboTekstForKode(QStringLiteral("M"), ingen), QString());
    }
};

TJ_TEST(TestListetekst)
#include "tst_listetekst.moc"
