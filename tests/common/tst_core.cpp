/*
 * Checks the shared text services: the log file, translation of single texts and of whole windows,
 * the standard error message, and the reading and writing of text files. Each test, and each row
 * of a data table, gets its own program folder with open connections and a few extra rows in the
 * language table, so no log line or file passes from one to the next. Oversett handles one text in
 * a given language, and OversettSkjema brings the same table to the captions and tool tips of a
 * window. The error message takes its language from the global Spraak, which cleanup sets back.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Tekstfil.h"
#include "common/ui/OversettSkjema.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tj;

class TestCore : public QObject {
    Q_OBJECT
    std::unique_ptr<tj::test::ProgramFolder> m_folder;

private slots:
    // Qt calls this before every test function and every data row. The connections must be open
    // before the rows below can be added.
    void init()
    {
        TJ_REQUIRE_BACKEND();
        m_folder = std::make_unique<tj::test::ProgramFolder>();
        m_folder->openConnections();
        cnLanguages.Execute(QStringLiteral("Insert into Langu (Norwegian, English) values (?, ?)"),
                            {QStringLiteral("Ringmerkers navn"), QStringLiteral("Ringer's name")});
        // A row that exists but has an empty English text, which is a different case from having
        // no row.
        cnLanguages.Execute(QStringLiteral("Insert into Langu (Norwegian, English) values (?, ?)"),
                            {QStringLiteral("Tom rad"), QString()});
        // Both English texts begin with an apostrophe, but only one of them has a closing partner.
        // The translate rows use the pair to tell a stray mark from a quotation.
        cnLanguages.Execute(QStringLiteral("Insert into Langu (Norwegian, English) values (?, ?), (?, ?)"),
                            {QStringLiteral("Rapportert vist"), QStringLiteral("'Reported' shown"),
                             QStringLiteral("Ny ringmerkers navn"), QStringLiteral("'New ringer's name")});
    }
    // Spraak is global and standardMessage leaves it at ENG, so it is set back here, where it also
    // happens if the test fails halfway.
    void cleanup()
    {
        Spraak = QStringLiteral("NOR");
        m_folder.reset();
    }

    void logLines()
    {
        // Day, month, hour, minute and second are filled to two digits: 7 March at 8:05:09 becomes
        // 07.03.2026-08:05:09.
        QCOMPARE(Logglinje(QStringLiteral("Ny merking: NOS JA12345"), QDateTime(QDate(2026, 3, 7), QTime(8, 5, 9))),
                 QStringLiteral("07.03.2026-08:05:09: Ny merking: NOS JA12345"));
        SkrivTilLoggfil(QStringLiteral("Første"));
        SkrivTilLoggfil(QStringLiteral("Ørland"));
        QFile f(m_folder->file(QStringLiteral("loggfil.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Ø is the single byte D8 here, where UTF-8 would have two. The hex escape in the literal
        // ends at the r because r is no hex digit; a text going on with a to f would need to be
        // split.
        QVERIFY(bytes.endsWith(": \xD8rland\r\n"));  // Windows-1252, CR LF
        // Two calls give two complete lines: the second call adds to the file and does not replace
        // it.
        QCOMPARE(bytes.count("\r\n"), 2);
    }

    void translate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nor keeps") << "Ringbeholdning"
                                   << "NOR"
                                   << "Ringbeholdning";
        QTest::newRow("eng row") << "Ubrukte ringer"
                                 << "ENG"
                                 << "Unused rings";
        // The spaces around the text are dropped both for the look-up and in the answer.
        QTest::newRow("eng trimmed") << "  Ubrukte ringer "
                                     << "ENG"
                                     << "Unused rings";
        QTest::newRow("eng, no access key in a message") << "Lukk"
                                                         << "ENG"
                                                         << "Close";
        // The leading apostrophe of the design's caption is no part of the English.
        QTest::newRow("eng, apostrophe left out of the key and the text") << "'Nymerking"
                                                                          << "ENG"
                                                                          << "New ringing";
        // The English is "'New ringer's name". The first apostrophe goes and the second stays, as
        // it stands between two letters and belongs to the word.
        QTest::newRow("eng, a leading apostrophe before a word's own") << "Ny ringmerkers navn"
                                                                       << "ENG"
                                                                       << "New ringer's name";
        // This text also starts with an apostrophe, but a second one closes the word, so both are
        // kept as quotation marks.
        QTest::newRow("eng, a quote kept") << "Rapportert vist"
                                           << "ENG"
                                           << "'Reported' shown";
        QTest::newRow("eng, an apostrophe inside a word kept") << "Ringmerkers navn"
                                                               << "ENG"
                                                               << "Ringer's name";
        QTest::newRow("eng no row") << "Finnes ikke"
                                    << "ENG"
                                    << "Finnes ikke";
        // An empty cell counts as not translated, and the Norwegian text is shown so that no
        // caption goes blank.
        QTest::newRow("eng empty cell") << "Tom rad"
                                        << "ENG"
                                        << "Tom rad";
        // In a language other than Norwegian and English, a text that has a row comes back with #
        // in front, and a text without one comes back as it was.
        QTest::newRow("other language") << "Ubrukte ringer"
                                        << "GER"
                                        << "#Ubrukte ringer";
        QTest::newRow("other, no row") << "Finnes ikke"
                                       << "GER"
                                       << "Finnes ikke";
    }
    void translate()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(Oversett(text, language), expected);
    }

    void coordinateMarksKept_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("vist");
        QTest::newRow("position") << "59°55'00''N, 010°45'30''E"
                                  << "59°55'00''N, 010°45'30''E";
        // A coarse position has dashes in place of digits, so a mark after a dash must be kept
        // just as one after a digit.
        QTest::newRow("coarse") << "59°5-'--'N, 010°4-'--'E"
                                << "59°5-'--'N, 010°4-'--'E";
        QTest::newRow("in a text") << "Sted: 59°55'00''N"
                                   << "Sted: 59°55'00''N";
        // The two marks in one text show the rule: the one after the letter O is dropped, the one
        // after the digit 5 stays.
        QTest::newRow("a word's apostrophe") << "O'Hara 5'"
                                             << "OHara 5'";
    }
    // A label without a row loses its apostrophes in English, but a coordinate keeps its marks.
    void coordinateMarksKept()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, vist);
        // The label is a child of the dialog, which is how the translation finds it and how it is
        // deleted with the dialog.
        QDialog d;
        auto *l = new QLabel(tekst, &d);
        OversettSkjema(&d, QStringLiteral("ENG"));
        QCOMPARE(l->text(), vist);
    }

    void translateWindow()
    {
        QDialog d;
        d.setWindowTitle(QStringLiteral("Feilmeldinger"));
        auto *b = new QPushButton(QStringLiteral("&Lukk"), &d);
        // The table has the key without an apostrophe, "Ringmerkers navn". The caption is found
        // only because its apostrophe is left out before the look-up.
        auto *l = new QLabel(QStringLiteral("Ringmerker's navn"), &d);
        auto *c = new QCheckBox(QStringLiteral("Uten 'rad"), &d);
        c->setToolTip(QStringLiteral("Ubrukte ringer"));
        auto *t = new QLineEdit(&d);
        t->setToolTip(QStringLiteral("Feilmeldinger"));
        auto *u = new QLabel(QStringLiteral("Lukk"), &d);
        auto *n = new QPushButton(QStringLiteral("'Nymerking"), &d);
        // Norwegian must leave the window as designed, leading apostrophe included. It is run
        // first because the English pass changes the captions.
        OversettSkjema(&d, QStringLiteral("NOR"));
        QCOMPARE(b->text(), QStringLiteral("&Lukk"));
        QCOMPARE(n->text(), QStringLiteral("'Nymerking"));
        OversettSkjema(&d, QStringLiteral("ENG"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Error messages"));
        QCOMPARE(b->text(), QStringLiteral("&Close"));
        QCOMPARE(l->text(), QStringLiteral("Ringer's name"));
        QCOMPARE(c->text(), QStringLiteral("Uten rad"));  // no row: kept, less its apostrophe
        QCOMPARE(c->toolTip(), QStringLiteral("Unused rings"));
        QCOMPARE(t->toolTip(), QStringLiteral("Error messages"));
        QCOMPARE(u->text(), QStringLiteral("Close"));  // the access key only where the caption has one
        QCOMPARE(n->text(), QStringLiteral("New ringing"));

        QString plain;
        // The way back to Norwegian: the ampersand is taken out before the look-up, so "&Close" is
        // found as "Close". The last argument receives that text without its ampersand, still in
        // the window's language.
        QCOMPARE(OversettTilNorsk(QStringLiteral("&Close"), QStringLiteral("ENG"), &plain), QStringLiteral("Lukk"));
        QCOMPARE(plain, QStringLiteral("Close"));
        // In Norwegian there is nothing to look up, and only the ampersand is removed.
        QCOMPARE(OversettTilNorsk(QStringLiteral("Hent &art"), QStringLiteral("NOR")), QStringLiteral("Hent art"));
        QCOMPARE(OversettTilNorsk(QStringLiteral("Ukjent"), QStringLiteral("ENG")), QStringLiteral("Ukjent"));
        // An unknown text comes back unchanged in English but empty in another language, so a
        // caller can get an empty answer here.
        QCOMPARE(OversettTilNorsk(QStringLiteral("Ukjent"), QStringLiteral("GER")), QString());
    }

    void standardMessage()
    {
        // Without a procedure name the sentence has no parentheses at all, not an empty pair. With
        // one, they stand before the full stop, as the next check shows.
        QCOMPARE(StandardFeiltekst({}, 3146, QStringLiteral("ODBC-kall feilet"), 40),
                 QStringLiteral("Det er registrert en feil i programmet. Det er feilnummer 3146 - ODBC-kall feilet - "
                                "linjenummer: 40 Bruk denne meldingen hvis du rapporterer feilen."));
        QCOMPARE(StandardFeiltekst(QStringLiteral("SettInnData"), 5, QStringLiteral("x"), 10),
                 QStringLiteral("Det er registrert en feil i programmet (SettInnData). Det er feilnummer 5 - x - "
                                "linjenummer: 10 Bruk denne meldingen hvis du rapporterer feilen."));
        // The function takes no language, so the global setting must be changed before the call.
        Spraak = QStringLiteral("ENG");
        QCOMPARE(StandardFeiltekst({}, 7, QStringLiteral("d"), 20),
                 QStringLiteral("An error has occurred in the program. The error number is 7 - d - line number: 20 "
                                "Please quote this message if you report the error."));
        // A named procedure stands inside the sentence; the sentence is translated all the same.
        QCOMPARE(StandardFeiltekst(QStringLiteral("frm_Profil"), 7, QStringLiteral("d"), 20),
                 QStringLiteral("An error has occurred in the program (frm_Profil). The error number is 7 - d - line "
                                "number: 20 Please quote this message if you report the error."));
    }

    void textFiles()
    {
        const QString path = m_folder->file(QStringLiteral("liste.txt"));
        QVERIFY(skrivLinjer(path, {QStringLiteral("Blåmeis"), QStringLiteral("Kjøttmeis")}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One byte for å and one for ø, and a line end after the last line as well as between the
        // lines.
        QCOMPARE(f.readAll(), QByteArray("Bl\xE5meis\r\nKj\xF8ttmeis\r\n"));
        QStringList lines;
        // The line end that closes the file does not come back as a third, empty line, so a list
        // that is written and read again stays the same.
        QVERIFY(lesLinjer(path, lines));
        QCOMPARE(lines, QStringList({QStringLiteral("Blåmeis"), QStringLiteral("Kjøttmeis")}));
        QCOMPARE(fraFilbytes(QByteArray("Bl\xC3\xA5meis")), QStringLiteral("Blåmeis"));  // UTF-8 read too
    }
};

TJ_TEST(TestCore)
#include "tst_core.moc"
