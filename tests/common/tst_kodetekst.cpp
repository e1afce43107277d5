/*
 * Checks the functions that turn stored codes into readable text: species names, code texts, sex
 * and age, licences, ring metal and measurements, along with a few yes-or-no rules. Pure text
 * functions run without a folder, while the look-ups read cnBasisdata or cnProfil in a program
 * folder that openFolder() makes on demand. The folder is renewed when the running test function
 * changes, so a test may add rows or drop tables without harm to the next. The global Spraak is
 * the other shared state, and cleanup() sets it back to NOR after each row. Much of what is
 * checked is the answer to bad input: an empty text, a fixed word or an exception, depending on
 * the function.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

using namespace tj;

// A test that needs the database must call openFolder() before its first look-up, since init()
// opens nothing.
class TestKodetekst : public QObject {
    Q_OBJECT
    std::unique_ptr<tj::test::ProgramFolder> m_folder;
    // Name of the test function that m_folder was made for; empty until the first folder is made.
    QByteArray m_folderFor;

    // The rows of one data-driven test share a folder; each test function gets a fresh one.
    // True when the folder is new, so that the caller adds its rows once.
    bool openFolder()
    {
        // QByteArray compares its content with the C string, so it is the function's name that
        // counts, not the pointer. The data rows of one function share that name and so keep the
        // folder.
        if (m_folder && m_folderFor == QTest::currentTestFunction())
            return false;
        // The old folder has to go before the new one is made. With the assignment below alone,
        // the new folder would be built while the old one still existed.
        m_folder.reset();
        m_folder = std::make_unique<tj::test::ProgramFolder>();
        m_folder->openConnections();
        m_folderFor = QTest::currentTestFunction();
        return true;
    }

private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    // Runs after each data row, also when a check in it failed, so a language set by one row does
    // not leak into the next.
    void cleanup() { Spraak = QStringLiteral("NOR"); }
    void cleanupTestCase() { m_folder.reset(); }

    // In English the first word is left as it is, and each later word gets a capital first letter
    // with the rest in small letters. Other languages are left alone.
    void capitals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("second word") << "Red-throated loon"
                                     << "ENG"
                                     << "Red-throated Loon";
        // Both halves of the rule show here: the small e of the first word is not raised, while
        // the capitals of the second are lowered.
        QTest::newRow("first word kept") << "eurasian OYSTERCATCHER"
                                         << "ENG"
                                         << "eurasian Oystercatcher";
        // Words are parted by blanks and not by hyphens, so "house-martin" is one word and its m
        // stays small.
        QTest::newRow("hyphen inside a later word") << "Northern house-martin"
                                                    << "ENG"
                                                    << "Northern House-martin";
        // A split that dropped empty parts would lose one of the two blanks.
        QTest::newRow("double blank kept") << "common  ringed plover"
                                           << "ENG"
                                           << "common  Ringed Plover";
        // The change of case has to reach letters outside ASCII: RFUGL becomes rfugl after Æ, and
        // ø becomes Ø.
        QTest::newRow("norwegian letters") << "x ÆRFUGL øst"
                                           << "ENG"
                                           << "x Ærfugl Øst";
        QTest::newRow("one word") << "loon"
                                  << "ENG"
                                  << "loon";
        QTest::newRow("empty") << ""
                               << "ENG"
                               << "";
        // The same name as in the first row, now unchanged, because the language is not ENG.
        QTest::newRow("norwegian interface") << "Red-throated loon"
                                             << "NOR"
                                             << "Red-throated loon";
    }
    // Each row is tried both ways: with the language as an argument, and with the language taken
    // from Spraak when the argument is left out.
    void capitals()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(StoreForbokstaver(name, language), expected);
        // Set after the first comparison, so that one rests on the argument and not on the global.
        Spraak = language;
        QCOMPARE(StoreForbokstaver(name), expected);
    }

    // A text counts as a single ringer unless it holds one of a few marks. The marks are matched
    // with letter case, and two of them, FS and OS, count from the third character on.
    void singleRinger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ringer");
        QTest::newRow("name") << "Ola Nordmann" << true;
        // With no text there is no mark either, so the answer is true.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("centre") << "Sentralen" << false;
        // It is the second word that decides: "sentralen" with a small s, as at the end of the
        // first word, does not count, which the next row shows.
        QTest::newRow("centre inside") << "Ringmerkingsentralen Sentralen" << false;
        QTest::newRow("letter case counts") << "ringmerkingssentralen" << true;
        QTest::newRow("group") << "Lista RG" << false;
        QTest::newRow("rg small") << "rg gruppe" << true;
        // FS stands at index 2 here, the first position that counts. The next two rows have it at
        // index 1 and 0, and both are taken as part of a name.
        QTest::newRow("FS from the third character") << "XXFS" << false;
        QTest::newRow("FS at the second") << "XFS" << true;
        QTest::newRow("FS first") << "FSLista" << true;
        QTest::newRow("station OS") << "Lista fuglestasjon OS" << false;
        // OS at index 1 does not count, so a short name such as this one is still a person.
        QTest::newRow("OS at the second") << "ROS" << true;
        QTest::newRow("os small") << "Ros os" << true;
    }
    void singleRinger()
    {
        QFETCH(QString, text);
        QFETCH(bool, ringer);
        QCOMPARE(ErRingmerker(text), ringer);
    }

    // Measurements are stored as one text of code:value! pieces, and the label carries its code in
    // square brackets. For "Vingelengde [VL]" the code is VL, and in "VE:31.5!VL:120!" the value
    // between "VL:" and the next ! is 120.
    void biometricValue_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("biometrics");
        QTest::addColumn<QString>("value");
        QTest::newRow("first") << "Vekt [VE]"
                               << "VE:31.5!VL:120!"
                               << "31.5";
        QTest::newRow("second") << "Vingelengde [VL]"
                                << "VE:31.5!VL:120!"
                                << "120";
        // The value comes back as the text that was stored; the decimal comma is not turned into a
        // point.
        QTest::newRow("comma") << "Tarsus [TA]"
                               << "VE:3!TA:22,5!"
                               << "22,5";
        QTest::newRow("code alone as label") << "[VI]"
                                             << "VI:88!"
                                             << "88";
        // When a code is stored twice, the first value wins.
        QTest::newRow("first occurrence") << "Vekt [VE]"
                                          << "VE:1!VE:2!"
                                          << "1";
        QTest::newRow("not measured") << "Nebb [NL]"
                                      << "VE:31.5!"
                                      << "";
        // Gives the same empty text as a code that is missing, so a caller cannot tell the two
        // apart from the result.
        QTest::newRow("empty value") << "Vekt [VE]"
                                     << "VE:!VL:1!"
                                     << "";
        // ST is also the start of the value STOR. A plain search for the two letters would stop
        // there, at index 3, and miss the real piece with 55.
        QTest::newRow("code inside another value") << "Stjert [ST]"
                                                   << "MY:STOR!ST:55!"
                                                   << "55";
        // The same trap with no real ST piece behind it: the answer must be empty and not some
        // part of STOR.
        QTest::newRow("code only inside a value") << "Stjert [ST]"
                                                  << "MY:STOR!"
                                                  << "";
        // X1 is the beginning of X10, so the colon has to belong to the match. Without it the
        // answer would come from the X10 piece, which holds 4.
        QTest::newRow("longer code") << "Fri [X1]"
                                     << "X10:4!X1:7!"
                                     << "7";
        // The last piece may lack its closing mark; the value then runs to the end of the text.
        QTest::newRow("no closing !") << "Vekt [VE]"
                                      << "VL:120!VE:31.5"
                                      << "31.5";
        QTest::newRow("no measurements") << "Vekt [VE]"
                                         << ""
                                         << "";
        // With no brackets there is no code to look for, and the answer is empty even though VE is
        // stored.
        QTest::newRow("label without code") << "Vekt"
                                            << "VE:31!"
                                            << "";
    }
    void biometricValue()
    {
        QFETCH(QString, label);
        QFETCH(QString, biometrics);
        QFETCH(QString, value);
        QCOMPARE(HentBiometriVerdi(label, biometrics), value);
    }

    // One row per field name, from the reference rows the program folder is made from, so that
    // a wrong table or column name shows (the look-up itself swallows the error).
    void codeText_data()
    {
        // A wrong row, field or language gives an empty text, so the rows with a known text are
        // the ones that prove a table and its columns are read.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("EUIdentMet") << "A0"
                                    << "EUIdentMet"
                                    << "NOR"
                                    << "Metallring";
        QTest::newRow("EUMetalRi") << "0"
                                   << "EUMetalRi"
                                   << "NOR"
                                   << "Metallring finnes ikke";
        // The field name is spelled with a small i at the end. The row further down with EUOtherMI
        // gets an empty text for the same code.
        QTest::newRow("EUOtherMi") << "ZZ"
                                   << "EUOtherMi"
                                   << "ENG"
                                   << "No other marks present or not known to be present.";
        QTest::newRow("EUManipulated") << "H"
                                       << "EUManipulated"
                                       << "NOR"
                                       << "Håndoppfostret";
        QTest::newRow("EUMoved") << "0"
                                 << "EUMoved"
                                 << "NOR"
                                 << "Ikke flyttet";
        // The dash is a code of its own with its own text, not a sign for a missing value.
        QTest::newRow("EUCatchingMet") << "-"
                                       << "EUCatchingMet"
                                       << "NOR"
                                       << "Ikke aktuelt, ingen fangst (f.eks. funnet, funnet død eller skutt)";
        QTest::newRow("EUCatchingLur") << "-"
                                       << "EUCatchingLur"
                                       << "NOR"
                                       << "Ikke aktuelt, ingen lokking (f.eks. funnet eller skutt)";
        QTest::newRow("EUSexP") << "M"
                                << "EUSexP"
                                << "NOR"
                                << "Hann";
        // The text comes back as it stands in the reference rows, full stop included.
        QTest::newRow("EUSexP english") << "M"
                                        << "EUSexP"
                                        << "ENG"
                                        << "Male.";
        QTest::newRow("EUAgeP") << "1"
                                << "EUAgeP"
                                << "NOR"
                                << "Pull (reirunge)";
        QTest::newRow("EUStatus") << "U"
                                  << "EUStatus"
                                  << "NOR"
                                  << "Ukjent";
        // Codes are compared as text, and this one is two dashes; a single dash is the code used
        // for EUAccPullusAge below.
        QTest::newRow("EUBroodSize") << "--"
                                     << "EUBroodSize"
                                     << "NOR"
                                     << "Ikke reirunge";
        QTest::newRow("EUPullusAge") << "--"
                                     << "EUPullusAge"
                                     << "ENG"
                                     << "Bird is not a pullus.";
        QTest::newRow("EUAccPullusAge") << "-"
                                        << "EUAccPullusAge"
                                        << "NOR"
                                        << "Ikke reirunge";
        QTest::newRow("EUAccDate") << "0"
                                   << "EUAccDate"
                                   << "NOR"
                                   << "Nøyaktig dato";
        QTest::newRow("EUAccCoordinates") << "0"
                                          << "EUAccCoordinates"
                                          << "NOR"
                                          << "Nøyaktig etter koordinatene (radius 1 km)";
        QTest::newRow("EUCondition") << "0"
                                     << "EUCondition"
                                     << "NOR"
                                     << "Helt ukjent tilstand";
        // Two zeros, not the number 0: turning codes into numbers would lose the difference.
        QTest::newRow("EUCircumstances") << "00"
                                         << "EUCircumstances"
                                         << "NOR"
                                         << "Funnet";
        QTest::newRow("EUCircumstancesPres") << "0"
                                             << "EUCircumstancesPres"
                                             << "NOR"
                                             << "Ingen tvil om omstendighetene";
        QTest::newRow("EUVerification no") << "0"
                                           << "EUVerification"
                                           << "NOR"
                                           << "Nei";
        QTest::newRow("EUVerification yes") << "1"
                                            << "EUVerification"
                                            << "NOR"
                                            << "Ja";
        // This field knows 0 and 1 as no and yes; another code gives an empty text.
        QTest::newRow("EUVerification other") << "2"
                                              << "EUVerification"
                                              << "NOR"
                                              << "";
        QTest::newRow("EUScheme has no table") << "ZAN"
                                               << "EUScheme"
                                               << "NOR"
                                               << "";
        // Differs from EUSexP in the last letter's case alone, which is enough to make the field
        // unknown.
        QTest::newRow("field name case counts") << "M"
                                                << "EUSexp"
                                                << "NOR"
                                                << "";
        QTest::newRow("column spelling is not the field") << "ZZ"
                                                          << "EUOtherMI"
                                                          << "NOR"
                                                          << "";
        QTest::newRow("unknown code") << "X"
                                      << "EUSexP"
                                      << "NOR"
                                      << "";
        // The look-up must not fold letter case, even though M is a valid code.
        QTest::newRow("code letter case") << "m"
                                          << "EUSexP"
                                          << "NOR"
                                          << "";
        // The text is empty, yet codeText() still expects GER to be reported back as the language
        // used.
        QTest::newRow("unknown language") << "M"
                                          << "EUSexP"
                                          << "GER"
                                          << "";
        // The quote is part of the code: M' is another code than M, and must not be cut down to
        // it.
        QTest::newRow("quote in code") << "M'"
                                       << "EUSexP"
                                       << "NOR"
                                       << "";
    }
    // The rows only read, so the answer from openFolder() is not needed.
    void codeText()
    {
        QFETCH(QString, code);
        QFETCH(QString, field);
        QFETCH(QString, language);
        QFETCH(QString, text);
        openFolder();
        QString brukt;
        QCOMPARE(EURINGKodeTekst(code, field, language, &brukt), text);
        // The language is reported also when no text was found, so the caller must look at the
        // text itself to see whether the look-up succeeded.
        QCOMPARE(brukt, language);
    }

    // With an empty language the look-up falls back on Spraak, and the last argument tells the
    // caller which language that was. The final call leaves that argument out, which is allowed.
    void codeTextInterfaceLanguage()
    {
        openFolder();
        Spraak = QStringLiteral("ENG");
        QString brukt;
        QCOMPARE(EURINGKodeTekst(QStringLiteral("M"), QStringLiteral("EUSexP"), QString(), &brukt),
                 QStringLiteral("Male."));
        QCOMPARE(brukt, QStringLiteral("ENG"));
        Spraak = QStringLiteral("NOR");
        QCOMPARE(EURINGKodeTekst(QStringLiteral("M"), QStringLiteral("EUSexP"), QString()), QStringLiteral("Hann"));
    }

    // These two functions differ from EURINGKodeTekst in how they fail: an unknown code gives the
    // text "Feil kode" and not an empty one, and a database error is thrown.
    void sexAndAge()
    {
        openFolder();
        QCOMPARE(KjønnTekst(QStringLiteral("M"), QStringLiteral("NOR")), QStringLiteral("Hann"));
        QCOMPARE(KjønnTekst(QStringLiteral("M"), QStringLiteral("ENG")), QStringLiteral("Male."));
        QCOMPARE(KjønnTekst(QStringLiteral("X"), QStringLiteral("NOR")), QStringLiteral("Feil kode"));
        // An empty language does not fall back on Spraak here; M is a valid code and still gives
        // "Feil kode".
        QCOMPARE(KjønnTekst(QStringLiteral("M"), QString()), QStringLiteral("Feil kode"));
        QCOMPARE(AlderTekst(QStringLiteral("1"), QStringLiteral("NOR")), QStringLiteral("Pull (reirunge)"));
        // 0 is a real age code with its own text, so it must not be treated as a missing one.
        QCOMPARE(AlderTekst(QStringLiteral("0"), QStringLiteral("NOR")), QStringLiteral("Ukjent alder"));
        QCOMPARE(AlderTekst(QStringLiteral("Ø"), QStringLiteral("ENG")), QStringLiteral("Feil kode"));

        // A failing query reaches the caller.
        cnBasisdata.Execute(QStringLiteral("Drop table Sex"));
        // With the tables gone these look-ups can no longer succeed, so the drops have to come
        // after the ordinary checks. The next test function gets a new folder.
        cnBasisdata.Execute(QStringLiteral("Drop table Age"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, KjønnTekst(QStringLiteral("M"), QStringLiteral("NOR")));
        QVERIFY_THROWS_EXCEPTION(db::DbError, AlderTekst(QStringLiteral("1"), QStringLiteral("NOR")));
        // ... but not through the general look-up.
        QCOMPARE(EURINGKodeTekst(QStringLiteral("M"), QStringLiteral("EUSexP"), QStringLiteral("NOR")), QString());
    }

    // Number, wanted language and interface language vary separately. A leading o in the number is
    // a mark of this table alone: it sends the row to the look-up by old number. The 9999x species
    // is added by the test, the others come with the folder.
    void speciesName_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("name");
        QTest::newRow("norwegian") << "00020"
                                   << "NOR"
                                   << "NOR"
                                   << "Smålom";
        QTest::newRow("english") << "00020"
                                 << "ENG"
                                 << "ENG"
                                 << "Red-throated Loon";
        QTest::newRow("latin") << "00020"
                               << "LAT"
                               << "NOR"
                               << "Gavia stellata";
        // A species without a name in the wanted language gives an empty text; no other language
        // is put in its place. The German row below shows the same.
        QTest::newRow("no norwegian name") << "05920"
                                           << "NOR"
                                           << "NOR"
                                           << "";
        QTest::newRow("no german name") << "00020"
                                        << "GER"
                                        << "NOR"
                                        << "";
        QTest::newRow("unknown language") << "00020"
                                          << "XXX"
                                          << "NOR"
                                          << "";
        // No fallback on Spraak here either: an empty language gives an empty name.
        QTest::newRow("empty language") << "00020"
                                        << ""
                                        << "NOR"
                                        << "";
        QTest::newRow("unknown number") << "99998"
                                        << "NOR"
                                        << "NOR"
                                        << "";
        // The number is matched as text and is not padded, so 20 does not find 00020.
        QTest::newRow("number without zeros") << "20"
                                              << "NOR"
                                              << "NOR"
                                              << "";
        // Stored as "common test bird". The later words are given capitals on the way out, by the
        // same rule as in capitals().
        QTest::newRow("english, capitalised") << "99990"
                                              << "ENG"
                                              << "ENG"
                                              << "common Test Bird";
        // The wanted language is still English, but the interface is Norwegian, and the name comes
        // as stored. So the capitals follow Spraak and not the language argument.
        QTest::newRow("english, norwegian interface") << "99990"
                                                      << "ENG"
                                                      << "NOR"
                                                      << "common test bird";
        QTest::newRow("german") << "99990"
                                << "GER"
                                << "NOR"
                                << "Testvogel";
        QTest::newRow("danish") << "99990"
                                << "DAN"
                                << "NOR"
                                << "Testfugl";
        QTest::newRow("swedish") << "99990"
                                 << "SWE"
                                 << "NOR"
                                 << "Testfågel";
        QTest::newRow("finnish") << "99990"
                                 << "FIN"
                                 << "NOR"
                                 << "Testilintu";
        // The row added below has 1234 as its old number and 99990 as its number; both must lead
        // to the same names.
        QTest::newRow("by old number") << "o1234"
                                       << "NOR"
                                       << "NOR"
                                       << "Testfugl";
        QTest::newRow("old number, english") << "o1234"
                                             << "ENG"
                                             << "ENG"
                                             << "common Test Bird";
        QTest::newRow("unknown old number") << "o9999"
                                            << "NOR"
                                            << "NOR"
                                            << "";
    }
    void speciesName()
    {
        QFETCH(QString, number);
        QFETCH(QString, language);
        QFETCH(QString, interface);
        QFETCH(QString, name);
        // True for the first data row alone. Without this test the species would be inserted again
        // for each row, as they share the folder.
        if (openFolder())
            cnBasisdata.Execute(
                QStringLiteral("Insert into species (EUNr, EUONr, Spcnor, SpcEng, spcLat, anTys, AnDan, AnSve, AnFin) "
                               "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("99990"), QStringLiteral("1234"), QStringLiteral("Testfugl"),
                 QStringLiteral("common test bird"), QStringLiteral("Avis testis"), QStringLiteral("Testvogel"),
                 QStringLiteral("Testfugl"), QStringLiteral("Testfågel"), QStringLiteral("Testilintu")});
        // Has to be set for each row, since cleanup() puts NOR back after the one before.
        Spraak = interface;
        // The mark is cut off before the look-up, so "o1234" is asked for as "1234".
        if (number.startsWith(QLatin1Char('o')))
            QCOMPARE(ArtsnavnFraEUONr(number.mid(1), language), name);
        else
            QCOMPARE(ArtsnavnFraEUNr(number, language), name);
    }

    // A name is kept between look-ups, but never past a write to the reference data: a name
    // changed, and a change rolled back, show at once.
    void speciesNameFollowsWrites()
    {
        // Each write is followed by a look-up, and that look-up also leaves a name behind that the
        // next write must make stale. Taking out one of the comparisons would weaken the one after
        // it.
        openFolder();
        Spraak = QStringLiteral("NOR");
        const QString nummer = QStringLiteral("99991");
        cnBasisdata.Execute(QStringLiteral("Insert into species (EUNr, Spcnor) values (?, 'Forste navn')"), {nummer});
        QCOMPARE(ArtsnavnFraEUNr(nummer, QStringLiteral("NOR")), QStringLiteral("Forste navn"));
        cnBasisdata.Execute(QStringLiteral("Update species set Spcnor = 'Andre navn' where EUNr = ?"), {nummer});
        QCOMPARE(ArtsnavnFraEUNr(nummer, QStringLiteral("NOR")), QStringLiteral("Andre navn"));
        {
            // Nothing commits this transaction, so the end of the block rolls the update back.
            db::Transaction t(cnBasisdata);
            cnBasisdata.Execute(QStringLiteral("Update species set Spcnor = 'Tredje navn' where EUNr = ?"), {nummer});
            // Read inside the transaction, where the uncommitted name is already visible on the
            // same connection.
            QCOMPARE(ArtsnavnFraEUNr(nummer, QStringLiteral("NOR")), QStringLiteral("Tredje navn"));
        }
        // The look-up above has just met "Tredje navn". If it were still kept after the rollback,
        // it would be returned here though the database never held it for good.
        QCOMPARE(ArtsnavnFraEUNr(nummer, QStringLiteral("NOR")), QStringLiteral("Andre navn"));
        cnBasisdata.Execute(QStringLiteral("Delete from species where EUNr = ?"), {nummer});
        // A deleted species must give an empty name and not the last one known.
        QCOMPARE(ArtsnavnFraEUNr(nummer, QStringLiteral("NOR")), QString());
    }

    // Shows how the code in the table and the code asked for are treated differently: blanks at
    // the end of the stored one are ignored, while the given one must match exactly. A licence
    // that is not found gives an empty text.
    void licenceText()
    {
        openFolder();
        const QString sql = QStringLiteral("Insert into license (LicenseCode, LicenseText) values (?, ?)");
        // Stored with two blanks at the end and inserted before the plain "1234". Were the stored
        // blanks to count, the second row would be found and "Andre rad" returned.
        cnBasisdata.Execute(sql, {QStringLiteral("1234  "), QStringLiteral("Ola Nordmann")});
        cnBasisdata.Execute(sql, {QStringLiteral("1234"), QStringLiteral("Andre rad")});
        // A row that exists but has null as its text; it reads the same as a licence that is
        // missing.
        cnBasisdata.Execute(sql, {QStringLiteral("0001"), QVariant(QMetaType(QMetaType::QString))});
        // The quote in the code must reach the database as data, both when it is stored here and
        // when it is looked up below.
        cnBasisdata.Execute(sql, {QStringLiteral("O'B"), QStringLiteral("Åse Ærlig")});
        QCOMPARE(LisensTekst(QStringLiteral("1234")), QStringLiteral("Ola Nordmann"));  // the first row
        QCOMPARE(LisensTekst(QStringLiteral("1234 ")), QString());                      // the given code is not trimmed
        QCOMPARE(LisensTekst(QStringLiteral(" 1234")), QString());
        QCOMPARE(LisensTekst(QStringLiteral("0001")), QString());
        QCOMPARE(LisensTekst(QStringLiteral("O'B")), QStringLiteral("Åse Ærlig"));
        QCOMPARE(LisensTekst(QStringLiteral("9999")), QString());
        QCOMPARE(LisensTekst(QString()), QString());

        // Comes last, because no licence can be found afterwards. The missing table must reach the
        // caller as an exception and not pass for an unknown licence.
        cnBasisdata.Execute(QStringLiteral("Drop table license"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, LisensTekst(QStringLiteral("1234")));
    }

    // The institution picks the rule. ZAN looks the ring up in number ranges per series, ZAB goes
    // by the second letter, and ZAC gives one answer for any ring tried here. Another institution
    // gives an empty text, which is different from "Ukjent", the answer for a ZAN ring with no
    // range.
    void ringMetal_data()
    {
        QTest::addColumn<QString>("institution");
        QTest::addColumn<QString>("ring");
        QTest::addColumn<QString>("metal");
        QTest::newRow("steel") << "ZAN"
                               << "JA12345"
                               << "Stål";
        // Both ends belong to the range, so 10000 and 19999 are steel.
        QTest::newRow("lower bound") << "ZAN"
                                     << "JA10000"
                                     << "Stål";
        QTest::newRow("upper bound") << "ZAN"
                                     << "JA19999"
                                     << "Stål";
        // The same series has a second range, 20000 to 29999, with another metal, so the series
        // alone does not settle the answer.
        QTest::newRow("other metal code") << "ZAN"
                                          << "JA25000"
                                          << "Aluminium";
        QTest::newRow("outside the ranges") << "ZAN"
                                            << "JA30000"
                                            << "Ukjent";
        QTest::newRow("other series") << "ZAN"
                                      << "JB12345"
                                      << "Ukjent";
        // For a ring of digits the series is the first digit, but the number is still the whole
        // ring: series 1 with 1234567, which lies between 1000000 and 1999999. Cutting the series
        // off would leave 234567, outside the range.
        QTest::newRow("digit series") << "ZAN"
                                      << "1234567"
                                      << "Stål";
        QTest::newRow("series in small letters") << "ZAN"
                                                 << "ja12345"
                                                 << "Stål";
        // Letter case does not matter for the second letter either; compare XA123 below.
        QTest::newRow("ZAB small second letter") << "ZAB"
                                                 << "xa123"
                                                 << "Stål";
        // Blanks around the ring are ignored, unlike those in the code given to LisensTekst.
        QTest::newRow("typed with blanks") << "ZAN"
                                           << " JA12345 "
                                           << "Stål";
        // A series without digits has no number to place in a range, so the metal is unknown even
        // though the series exists.
        QTest::newRow("no number") << "ZAN"
                                   << "JA"
                                   << "Ukjent";
        // A quote must neither break the query nor raise an error; the ring is simply not found.
        QTest::newRow("quote in ring") << "ZAN"
                                       << "J'12345"
                                       << "Ukjent";
        // The same ring is steel for ZAN, so the ranges are not consulted here.
        QTest::newRow("ZAC always aluminium") << "ZAC"
                                              << "JA12345"
                                              << "Aluminium";
        QTest::newRow("ZAB second letter A") << "ZAB"
                                             << "XA123"
                                             << "Stål";
        QTest::newRow("ZAB other") << "ZAB"
                                   << "XB123"
                                   << "Aluminium";
        // There is no second letter to read. The short ring has to take the ordinary path and end
        // as aluminium.
        QTest::newRow("ZAB short ring") << "ZAB"
                                        << "X"
                                        << "Aluminium";
        QTest::newRow("other institution") << "ZUK"
                                           << "JA12345"
                                           << "";
        // The ring may be typed in small letters, but the institution may not: "zan" counts as
        // another institution.
        QTest::newRow("letter case of institution") << "zan"
                                                    << "JA12345"
                                                    << "";
    }
    void ringMetal()
    {
        QFETCH(QString, institution);
        QFETCH(QString, ring);
        QFETCH(QString, metal);
        // The ranges go in once per folder and not once per data row. JA gets two ranges that meet
        // without overlap at 19999 and 20000, so at most one of them can fit a number.
        if (openFolder()) {
            const QString sql = QStringLiteral(
                "Insert into MetalType (inst, serie, Fra_Nummer, Til_Nummer, Metall) values (?, ?, ?, ?, ?)");
            cnBasisdata.Execute(sql, {QStringLiteral("ZAN"), QStringLiteral("JA"), 10000, 19999, QStringLiteral("S")});
            cnBasisdata.Execute(sql, {QStringLiteral("ZAN"), QStringLiteral("JA"), 20000, 29999, QStringLiteral("A")});
            cnBasisdata.Execute(sql,
                                {QStringLiteral("ZAN"), QStringLiteral("1"), 1000000, 1999999, QStringLiteral("S")});
        }
        QCOMPARE(RingMetall(institution, ring), metal);
    }

    // The reference rows once held "Nord-Tr0ndelag": no letter of their texts is a zero.
    void referenceRowsHoldNoZeroForALetter()
    {
        // Checks one known name in the database first, then the source rows themselves, so that a
        // slip in a text no other test reads is found too.
        openFolder();
        QCOMPARE(cnBasisdata.Scalar(QStringLiteral("Select Place from place where CodePlace = 'NO28'")).toString(),
                 QStringLiteral("Nord-Trøndelag"));
        // Two shapes count as a slip: a letter, a zero and a small letter, as in "Tr0n", or a word
        // that begins with a zero and two small letters, as in "0st". A value such as "10km"
        // passes, since the zero follows a digit and so neither follows a letter nor begins a
        // word.
        static const QRegularExpression null(QStringLiteral("[[:alpha:]]0[[:lower:]]|\\b0[[:lower:]]{2}"));
        // Goes through the files in the source tree, subfolders included, so a new .tsv file is
        // covered without a change here.
        for (QDirIterator it(QStringLiteral(TJ_SOURCE_DIR "/data/rows"), {QStringLiteral("*.tsv")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QStringList linjer = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            // Lines are counted from 0 here but reported from 1, as an editor shows them.
            for (qsizetype i = 0; i < linjer.size(); ++i)
                QVERIFY2(!null.match(linjer.at(i)).hasMatch(),
                         qPrintable(it.fileName() + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(": ") +
                                    linjer.at(i)));
        }
    }

    // The setting is a text in the profile table, and it means yes when it reads "Ja" with that
    // letter case, blanks around it aside.
    void largeData()
    {
        openFolder();
        // The lowest ID_Nummer marks the row that counts. It is kept so that the updates below
        // touch that row alone.
        const QVariant forste = cnProfil.Scalar(QStringLiteral("Select min(ID_Nummer) from Profiltabell"));
        // A new folder must answer no before anything is set.
        QVERIFY(!ErMyeData());
        const QString sql = QStringLiteral("Update Profiltabell set MyeData = ? where ID_Nummer = ?");
        cnProfil.Execute(sql, {QStringLiteral(" Ja "), forste});
        QVERIFY(ErMyeData());
        // The small j makes it a no, although the padded " Ja " above was a yes.
        cnProfil.Execute(sql, {QStringLiteral("ja"), forste});
        QVERIFY(!ErMyeData());
        cnProfil.Execute(sql, {QStringLiteral("Nei"), forste});
        // Only the first row counts.
        cnProfil.Execute(QStringLiteral("Insert into Profiltabell (lisenskode, MyeData) values (?, ?)"),
                         {QStringLiteral("1234"), QStringLiteral("Ja")});
        // Now the first row says Nei and a later one says Ja. A search for a yes in any row would
        // give the wrong answer here.
        QVERIFY(!ErMyeData());
    }
};

TJ_TEST(TestKodetekst)
#include "tst_kodetekst.moc"
