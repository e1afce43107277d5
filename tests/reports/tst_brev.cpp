/*
 * Prints letters to PDF through the program's own page and printer classes and compares the text
 * read back with what is expected. A fixture file becomes a Brevfixtur, which fyllOgSkriv puts on
 * a new Brevside and prints, and sidetekst then gets the page's text from the PDF. The printer's
 * PDF path and the language Spraak are shared by the whole process, so init resets both before
 * every test. The tests that print a PDF open the connections of a program folder first; those on
 * line cutting, a missing printer and unknown names work without one.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "platform/print/Printer.h"
#include "reports/Brevoppsett.h"
#include "reports/Brevside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tj;
using namespace tj::brev;

namespace {

// A fixture of a letter: "label<TAB>text" fills, "-label" hides, "#include file" takes another
// fixture first, "#sprak ENG" makes it the English letter.
struct Brevfixtur {
    // Equal to what init puts in Spraak, so a fixture without a language line is printed
    // untranslated.
    QString sprak = QStringLiteral("NOR");
    // A list, not a map: the labels are filled in the order of the file, and a label named twice
    // is filled twice.
    QList<std::pair<QString, QString>> tekster;
    QStringList skjulte;
};

// Calls itself for an included file, whose path counts from the folder of the file that includes
// it. Only texts and hidden labels are taken over, not the included file's language, so an English
// letter needs its own "#sprak" line. Includes must not form a ring, as the recursion ends only at
// a file without one.
Brevfixtur lesFixtur(const QString &fil)
{
    Brevfixtur b;
    const QStringList linjer = QString::fromUtf8(test::lesFil(fil)).split(QLatin1Char('\n'));
    // The prefixes are tested before the tab, so a line such as "-lbl_A<TAB>x" hides a label and
    // fills nothing. A line that fits no form, a blank one for instance, is passed over.
    for (const QString &l : linjer) {
        if (l.startsWith(QLatin1String("#include "))) {
            const Brevfixtur inn = lesFixtur(QFileInfo(fil).dir().filePath(l.mid(9).trimmed()));
            // Added where the include stands, so lines further down are filled after the included
            // ones.
            b.tekster += inn.tekster;
            b.skjulte += inn.skjulte;
        } else if (l.startsWith(QLatin1String("#sprak "))) {
            b.sprak = l.mid(7).trimmed();
        } else if (l.startsWith(QLatin1Char('-'))) {
            b.skjulte << l.mid(1).trimmed();
        } else if (l.contains(QLatin1Char('\t'))) {
            // Only the first tab divides: "lbl_A<TAB>x<TAB>y" fills lbl_A with "x<TAB>y". The text
            // is not trimmed, and an empty one is still a fill.
            b.tekster.append({l.section(QLatin1Char('\t'), 0, 0), l.section(QLatin1Char('\t'), 1)});
        }
    }
    return b;
}

// The letter as the letter routines make it: a fresh page, translated again for an English
// letter, filled and printed.
void fyllOgSkriv(const Brevfixtur &b, const QString &pdf)
{
    // The page starts in the program's language; a second translation is needed only when the
    // fixture asks for another.
    Brevside side(frm_Utskriftsskjema(), Spraak);
    if (b.sprak != Spraak)
        side.Oversett(b.sprak);
    // Filling comes after the translation, which therefore meets the layout's own texts and not
    // the fixture's.
    for (const auto &[navn, tekst] : b.tekster)
        side.SettTekst(navn, tekst);
    for (const QString &navn : b.skjulte)
        side.SettSynlig(navn, false);
    print::ThePrinter().SetPdfOutput(pdf);
    // When this fails, QVERIFY leaves only this helper: the caller goes on, and the PDF path stays
    // set until init clears it for the next test.
    QVERIFY(side.Skriv(print::ThePrinter()));
    print::ThePrinter().SetPdfOutput({});
}

// The page's text without the blanks that end its lines.
QString sidetekst(const QString &pdf)
{
    // Blanks at the start of a line are kept, since they carry the position on the page; only
    // those at the end are chopped.
    QStringList linjer = test::pdfTekst(pdf).split(QLatin1Char('\n'));
    for (QString &l : linjer) {
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
    }
    // The result ends with exactly one line break: "A  \nB\n\n" becomes "A\nB\n". An expected text
    // file has to end the same way.
    while (!linjer.isEmpty() && linjer.last().isEmpty())
        linjer.removeLast();
    return linjer.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

// All tests write into one temporary folder that is removed with the object, so two tests must not
// use the same PDF name.
class TestBrev : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString fil(const QString &navn) const { return QDir(m_dir.path()).filePath(navn); }

private slots:
    void init()
    {
        Spraak = QStringLiteral("NOR");
        print::ThePrinter().SetPdfOutput({});
    }

    // Each case is a fixture letter and the page text it must print (pdftotext -layout).
    void lettersPrintAsTheirFixtures_data()
    {
        QTest::addColumn<QString>("navn");
        // The name is both the row's tag and the stem of two files under brev/, a .tsv with the
        // letter and an .expected.txt with its text. A new case needs both files and its name
        // here.
        for (const char *n : {"gjenfunn", "uten-referanse", "bare-vekt", "engelsk"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void lettersPrintAsTheirFixtures()
    {
        QFETCH(QString, navn);
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f({QLatin1String(settings::SentralInstitusjon), QStringLiteral("Ringmerkingssentralen")});
        f.openConnections();
        const QString pdf = fil(navn + QStringLiteral(".pdf"));
        fyllOgSkriv(lesFixtur(test::fixture(QStringLiteral("brev/") + navn + QStringLiteral(".tsv"))), pdf);
        const QString vist = sidetekst(pdf);
        const QString ventet = QString::fromUtf8(
            test::lesFil(test::fixture(QStringLiteral("brev/") + navn + QStringLiteral(".expected.txt"))));
        // The text printed is left in the temporary folder for a look when it differs.
        if (vist != ventet)
            test::skrivFil(QDir::temp().filePath(QStringLiteral("tst_brev-") + navn + QStringLiteral(".txt")),
                           vist.toUtf8());
        // QCOMPARE returns from the test on a difference, so the file above has to be written
        // first. It goes to the system's temporary folder because m_dir is gone when the run ends.
        QCOMPARE(vist, ventet);
    }

    // The letter routines start every letter from a fresh page: nothing of the first letter
    // is left in the second, also where the second fills less.
    void twoLettersInARowShareNoText()
    {
        TJ_REQUIRE_BACKEND();
        test::ProgramFolder f;
        f.openConnections();
        Brevfixtur forste = lesFixtur(test::fixture(QStringLiteral("brev/gjenfunn.tsv")));
        fyllOgSkriv(forste, fil(QStringLiteral("forste.pdf")));
        // Fills two labels and hides none, so anything the first letter had set elsewhere would
        // show up in this one.
        Brevfixtur andre;
        andre.tekster = {{QStringLiteral("lbl_Navn"), QStringLiteral("Per Hansen")},
                         {QStringLiteral("lbl_RingNummer"), QStringLiteral("ZAN 7654321")}};
        fyllOgSkriv(andre, fil(QStringLiteral("andre.pdf")));
        const QString tekst = sidetekst(fil(QStringLiteral("andre.pdf")));
        QVERIFY(tekst.contains(QLatin1String("Per Hansen")));
        // The layout's own heading: the second page still has its fixed texts.
        QVERIFY(tekst.contains(QLatin1String("Gjenfunnsmelding")));
        for (const auto &[navn, verdi] : forste.tekster) {
            // Texts of up to three characters are left out, because one like "12" can stand inside
            // other text by chance. A longer text in the fixture must not occur in the layout or
            // in the second letter's name and ring number.
            if (verdi.trimmed().size() > 3)
                QVERIFY2(!tekst.contains(verdi.trimmed()), qPrintable(navn + QStringLiteral(": ") + verdi));
        }
    }

    // Every layout prints its one page with its fixed texts, the letterhead of the settings and
    // no design placeholder the filling would replace left out.
    void everyLayoutPrintsItsPage_data()
    {
        // The texts are searched for in a page whose whitespace is reduced to single blanks, so
        // they must be written with single blanks too.
        QTest::addColumn<QString>("oppsett");
        QTest::addColumn<QStringList>("tekster");
        QTest::newRow("frm_Utskriftsskjema")
            << "frm_Utskriftsskjema" << QStringList{"Gjenfunnsmelding", "Merkingsdata", "Euringkode:"};
        QTest::newRow("frm_Utskrift_Sentral") << "frm_Utskrift_Sentral"
                                              << QStringList{"Sentralen i Test", "Merkesentralen", "Dear colleagues,",
                                                             "Distance from ringing site", "Testveien 1, 0001 Oslo"};
        QTest::newRow("frm_Purring_merkedata")
            << "frm_Purring_merkedata" << QStringList{"Manglende merkedata", "Funnomstendigheter", "Tlf: 22 00 00 01"};
        QTest::newRow("frm_Utskrift_Sentral_Gjenfunnsdata")
            << "frm_Utskrift_Sentral_Gjenfunnsdata"
            << QStringList{"Sentralen i Test", "Please inform us about the ringing", "Comments", "Tlf: 22 00 00 00"};
        QTest::newRow("frm_Utskrift_Finner_FDT")
            << "frm_Utskrift_Finner_FDT" << QStringList{"Kjære finner,", "Funnomstendigheter", "Sentralen i Test"};
        QTest::newRow("frm_Utskrift_Finner_FDT_Engelsk")
            << "frm_Utskrift_Finner_FDT_Engelsk" << QStringList{"Dear finder,", "Recovery conditions"};
        QTest::newRow("frm_Utskrift_finner_RDT")
            << "frm_Utskrift_finner_RDT" << QStringList{"Melding om ringmerket fugl", "Tid mellom merking og gjenfunn"};
        QTest::newRow("frm_Utskrift_Finner_RDT_Engelsk")
            << "frm_Utskrift_Finner_RDT_Engelsk" << QStringList{"Dear reporter,", "Elapsed time ringing -recovery"};
        QTest::newRow("frm_Utskrift_Merker_RDT")
            << "frm_Utskrift_Merker_RDT"
            << QStringList{"Melding om gjenfunn av ringmerket fugl", "Gruppe/ringmerker", "Finner"};
    }
    void everyLayoutPrintsItsPage()
    {
        QFETCH(QString, oppsett);
        QFETCH(QStringList, tekster);
        TJ_REQUIRE_BACKEND();
        // Keys and values in turn. The two telephone numbers differ in the last digit, which shows
        // whether a layout took its number from the footer text of the reminder (01) or from the
        // telephone setting (00).
        test::ProgramFolder f(
            {QLatin1String(settings::SentralInstitusjon), QStringLiteral("Sentralen i Test"),
             QLatin1String(settings::SentralAdresse), QStringLiteral("Testveien 1"),
             QLatin1String(settings::SentralPostnummer), QStringLiteral("0001"), QLatin1String(settings::SentralSted),
             QStringLiteral("Oslo"), QLatin1String(settings::SentralTelefon), QStringLiteral("22 00 00 00"),
             QLatin1String(settings::BrevBunntekstPurring), QStringLiteral("Merkesentralen, Tlf: 22 00 00 01")});
        f.openConnections();
        const Brevoppsett *o = Oppsett(oppsett);
        QVERIFY(o);
        // A new program folder brings the plain pictures (a server's folder gets no files).
        if (!test::onServer())
            QVERIFY(QFile::exists(f.file(QLatin1String(Emblem))));
        // The page is printed unfilled, so what is found comes from the layout and the settings
        // alone.
        Brevside side(*o, Spraak);
        const QString pdf = fil(oppsett + QStringLiteral(".pdf"));
        print::ThePrinter().SetPdfOutput(pdf);
        QVERIFY(side.Skriv(print::ThePrinter()));
        print::ThePrinter().SetPdfOutput({});
        QCOMPARE(test::pdfSider(pdf).size(), 1);
        // A text broken over two lines on the page is found as well, since the line break becomes
        // a blank.
        const QString tekst = test::pdfTekst(pdf).simplified();
        for (const QString &t : tekster)
            QVERIFY2(tekst.contains(t), qPrintable(t + QStringLiteral(" in: ") + tekst));
    }

    // A text longer than its label is cut at its last whole word; a label with room for more
    // lines breaks at the blanks and keeps what its height holds. Widths here count letters.
    void textIsCutAtItsLastWholeWord_data()
    {
        QTest::addColumn<QString>("tekst");
        // The width is in the unit of the measuring function given to Brevlinjer, here one per
        // letter.
        QTest::addColumn<int>("bredde");
        QTest::addColumn<int>("linjer");
        QTest::addColumn<QStringList>("ventet");
        QTest::newRow("fits") << "Tjeld (Haematopus)" << 20 << 1 << QStringList{"Tjeld (Haematopus)"};
        // "Tjeld (Haematopus" takes 17 of the 20; with the next word it would be 29, so that word
        // is dropped whole.
        QTest::newRow("one line, cut at a word")
            << "Tjeld (Haematopus ostralegus)" << 20 << 1 << QStringList{"Tjeld (Haematopus"};
        // With no blank to cut at, the word itself is cut after the 10 letters that fit.
        QTest::newRow("a word wider than the label") << "Haematopusostralegus" << 10 << 1 << QStringList{"Haematopus"};
        // "en to tre" would be 9 wide and breaks before "tre", while "tre fire" is exactly 8 and
        // still fits.
        QTest::newRow("wraps at the blanks")
            << "en to tre fire fem" << 8 << 3 << QStringList{"en to", "tre fire", "fem"};
        // "fem seks" would be the third line and is dropped without a trace in the result.
        QTest::newRow("lines the height holds")
            << "en to tre fire fem seks" << 8 << 2 << QStringList{"en to", "tre fire"};
        // "en tre" would fit in 20, yet the line break in the text still divides it.
        QTest::newRow("line breaks kept") << "en\ntre" << 20 << 2 << QStringList{"en", "tre"};
    }
    void textIsCutAtItsLastWholeWord()
    {
        QFETCH(QString, tekst);
        QFETCH(int, bredde);
        QFETCH(int, linjer);
        QFETCH(QStringList, ventet);
        // Measuring by a function keeps fonts and printers out of the test, so the expected lines
        // are the same on every machine.
        QCOMPARE(Brevlinjer(tekst, bredde, linjer, [](const QString &s) { return double(s.size()); }), ventet);
    }

    // Relies on init having cleared the PDF path. If the system lists a printer, the test stops at
    // that check and nothing is sent to it.
    void withoutAPrinterNothingCountsAsPrinted()
    {
        Brevside side(frm_Utskriftsskjema(), QStringLiteral("NOR"));
        QVERIFY(print::Printer::Printers().isEmpty());
        QVERIFY(!side.Skriv(print::ThePrinter()));
    }

    // Both an unknown name and a name of the wrong kind throw: lbl_Navn takes a text in the
    // letters above but refuses a picture. The first two checks show that a new page already has
    // its layout's text and visibility.
    void fillByNameRefusesAnUnknownControl()
    {
        Brevside side(frm_Utskriftsskjema(), QStringLiteral("NOR"));
        QCOMPARE(side.Tekst(QStringLiteral("lbl_Overskrift")), QStringLiteral("Gjenfunnsmelding"));
        QVERIFY(side.Synlig(QStringLiteral("Label39")));
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 side.SettTekst(QStringLiteral("lbl_Finnes_ikke"), QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(std::exception, side.SettBilde(QStringLiteral("lbl_Navn"), QStringLiteral("x.png")));
        side.SettBilde(QStringLiteral("Image2"), QStringLiteral("Zuk.jpg"));
        QCOMPARE(side.Bilde(QStringLiteral("Image2")), QStringLiteral("Zuk.jpg"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class.
TJ_TEST(TestBrev)
#include "tst_brev.moc"
