/*
 * Tests the import of old ringing and locality files at two levels. The table-driven decoding
 * tests pass single lines or fields to the reading functions and compare the text that comes out.
 * The whole-file tests set up a ProgramFolder, open its connections, add species and licences
 * where ring data is imported, run the import and then check its result, the log and the stored
 * rows. They work on the global connections cnLocalities, cnRingdata and cnBasisdata, so the
 * folder must be set up before the first query. Stored rows are compared with the expected files
 * by writing them out as text under AppPath.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "exchange/Gamledata.h"
#include "exchange/Gamlefiler.h"
#include "exchange/TBE.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QStringEncoder>

using namespace tj;
using tj::test::fixture;
using tj::test::loggtekst;

namespace {

// Writes four columns of each locality as one line, with a semicolon after each value, and returns
// the result of skrivFil. Sorting by ID gives the lines a fixed order, so the comparison does not
// hang on the order in which the database happens to return rows.
QString dumpLokaliteter(const QString &fil)
{
    QByteArray b;
    db::Recordset rs(cnLocalities, QStringLiteral("Select * from localities order by ID"));
    for (; !rs.eof(); rs.MoveNext()) {
        QString l;
        for (const char *k : {"NOPlace", "EUCoordinates", "EUAccCordinates", "EUPlaceCode"})
            l += rs.text(QLatin1String(k)) + QLatin1Char(';');
        // Windows-1252 holds Å, Ø and Æ in one byte each. A dump in UTF-8 would differ from it in
        // every letter outside ASCII.
        b += QStringEncoder("windows-1252")(l + QStringLiteral("\r\n"));
    }
    return tj::test::skrivFil(fil, b);
}

// The import takes today's date as an argument. A fixed day keeps the stored dates the same on
// every run, and centreDatesEncountersToday expects exactly this one.
const QDate kIdag(2025, 6, 30);

// Every RingingData row as a TBE line, in ID order, written as a file to compare.
QString dumpRader(const QString &fil)
{
    QByteArray b;
    db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData order by ID"));
    for (; !rs.eof(); rs.MoveNext())
        b += QStringEncoder("windows-1252")(LagTBELinje(rs) + QStringLiteral("\r\n"));
    return tj::test::skrivFil(fil, b);
}

// The old numbers the data files use: one with a EURING number, one whose row has none.
void leggInnArterOgLisenser()
{
    // The first row lets old number 1000 lead to 12530. The second is found by its old number 2000
    // but has an empty EUNr, which is a different case from 8120, a number with no row here at
    // all; dataFilesAgainstExpected expects a different message for each.
    cnBasisdata.Execute(QStringLiteral("Insert into species (EUNr, EUONr) values ('12530', '1000'), ('', '2000')"));
    tj::test::leggInnLisenser({{QStringLiteral("G01"), QStringLiteral("Stavanger RG")},
                               {QStringLiteral("G02"), QStringLiteral("Lista FS")},
                               {QStringLiteral("R01"), QStringLiteral("Ola Nordmann")}});
}

// The order matters: the FDT file holds a control and a ring change for a ring whose earlier rows
// come from the MDT file, so the MDT file has to be imported first.
QStringList dataFiler()
{
    return {fixture(QStringLiteral("imports/data.MDT")), fixture(QStringLiteral("imports/data.FDT")),
            fixture(QStringLiteral("imports/data.rdt"))};
}

// Counts rows of every kind, ringings and encounters alike, so comparing it before and after a run
// shows whether anything at all was added.
int antallRader() { return cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(); }

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, so the column names in addColumn and QFETCH must
// agree in name and type.
class TestGamleFiler : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test and again before each data row, so the backend check
    // also covers the tests that only decode text.
    void init() { TJ_REQUIRE_BACKEND(); }

    void dosLetters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // In the DOS code pages 850 and 865 the bytes 8F, 9D and 92 are Å, Ø and Æ. Windows-1252
        // gives them other meanings, so the capitals have to be mapped apart from the rest.
        QTest::newRow("capitals") << QByteArray("\x8f\x9d\x92") << QStringLiteral("ÅØÆ");
        // In those code pages these bytes are å, ø and æ, but the reader leaves them with their
        // windows-1252 signs. Only the capitals are mapped.
        QTest::newRow("small letters stay") << QByteArray("\x86\x9b\x91") << QStringLiteral("†›‘");
        // Windows-1252 has no character for byte 81. It must still yield one character, here
        // U+0081, because the fields are found by column and a dropped byte would shift everything
        // after it.
        QTest::newRow("undefined byte keeps its place") << QByteArray("a\x81\x8f") << QStringLiteral("a\u0081Å");
        QTest::newRow("plain") << QByteArray("OSLO  ") << QStringLiteral("OSLO  ");
        // Twenty letters fill indexes 0 to 19, so byte 92 stands at index 20, just past the range
        // given to GammelLinje. There it keeps its windows-1252 meaning, a right quotation mark,
        // and does not become Æ.
        QTest::newRow("outside the name")
            << QByteArray("AAAAAAAAAAAAAAAAAAAA\x92") << QStringLiteral("AAAAAAAAAAAAAAAAAAAA’");
    }
    void dosLetters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(GammelLinje(bytes, 0, 20), text);
    }

    void localityLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("accuracy");
        // The name is padded to 20 characters and the place code fills the next four, so the
        // position starts at index 24. The rows below add only the position and its quadrant
        // letter.
        const QString navn = QStringLiteral("STED                NO02");
        // Degrees and minutes are two digits each: 59 55 gives +595500 and 10 45 gives +0104500,
        // with the seconds set to 00. The letter supplies both signs.
        QTest::newRow("north and east") << navn + "59551045E" << true << "+595500+0104500"
                                        << "3";
        // With both minute digits missing the latitude is put at the middle of the degree, 59 30,
        // and the accuracy goes from 3 to 5.
        QTest::newRow("no latitude minutes") << navn + "59--1045E" << true << "+593000+0104500"
                                             << "5";
        // A lone tens digit is read as the middle of its ten minutes: 4- becomes 45. The position
        // equals that of a full 1045, so the accuracy alone tells the two apart.
        QTest::newRow("tens of the longitude") << navn + "5955104-E" << true << "+595500+0104500"
                                               << "5";
        // Two digits cannot hold a longitude of 100 degrees or more, so the letter carries the
        // hundred: 23 45 with C is 123 45 east.
        QTest::newRow("C adds a hundred") << navn + "59552345C" << true << "+595500+1234500"
                                          << "3";
        QTest::newRow("W") << navn + "59551045W" << true << "+595500-0104500"
                           << "3";
        // H combines west with the added hundred: 10 45 becomes 110 45 west. A and P do the same
        // for the two southern quadrants, east and west.
        QTest::newRow("H") << navn + "59551045H" << true << "+595500-1104500"
                           << "3";
        QTest::newRow("S") << navn + "59551045S" << true << "-595500+0104500"
                           << "3";
        QTest::newRow("A") << navn + "59551045A" << true << "-595500+1104500"
                           << "3";
        QTest::newRow("U") << navn + "59551045U" << true << "-595500-0104500"
                           << "3";
        QTest::newRow("P") << navn + "59551045P" << true << "-595500-1104500"
                           << "3";
        // The quadrant letter is not tied to the column right after the digits. Here a blank and
        // three small letters come between, and the E at the end still decides.
        QTest::newRow("text before the letter") << navn + "59551045 abcE" << true << "+595500+0104500"
                                                << "3";
        // An unknown letter makes the whole line unreadable, since the signs cannot be settled
        // without it. GammelPosisjon differs: it falls back to a default quadrant, as the field
        // tests below show.
        QTest::newRow("another letter") << navn + "59551045X" << false << ""
                                        << "";
        QTest::newRow("lower case") << navn + "59551045e" << false << ""
                                    << "";
        // The 24 characters of name and place code plus 8 make 32, one short of the shortest line
        // that is read. One digit is missing, so the letter stands where the last minute digit
        // belongs.
        QTest::newRow("32 characters") << navn + "5955104E" << false << ""
                                       << "";
        QTest::newRow("empty") << QString() << false << ""
                               << "";
    }
    void localityLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, read);
        QFETCH(QString, position);
        QFETCH(QString, accuracy);
        const std::optional<Gammellokalitet> l = LesGammelLokalitet(line);
        // Compared before the value is used, so a line that is wrongly refused fails here and is
        // not passed over by the if below.
        QCOMPARE(l.has_value(), read);
        if (l) {
            QCOMPARE(l->posisjon, position);
            QCOMPARE(l->noyaktighet, accuracy);
            QCOMPARE(l->navn, line.left(20));
            QCOMPARE(l->stedkode, QStringLiteral("NO02"));
        }
    }

    // The fixture into an empty register: names with the DOS capitals, the letters' signs, the
    // refused lines listed; the second run adds nothing.
    void localityFileAgainstExpected()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        const QString fil = fixture(QStringLiteral("imports/gamle-lokaliteter.TXT"));
        Importresultat r = ImporterGammelLokalitetsfil(fil);
        QVERIFY(r.utfall.ok());
        // Four imported and two refused leave one of the seven lines that counts towards the total
        // without being stored or listed as an error.
        QCOMPARE(r.utfall.tekst, QStringLiteral("Totalt 4 lokaliteter importert av totalt 7"));
        QVERIFY(loggtekst().contains(QStringLiteral("Totalt 4 lokaliteter importert av totalt 7 fra fila ") + fil +
                                     QLatin1Char('.')));
        QCOMPARE(r.feilliste.size(), 2);
        QVERIFY(r.feilliste[0].startsWith(QStringLiteral("Linje 6 i fila ") + fil));
        QVERIFY(r.feilliste[1].startsWith(QStringLiteral("Linje 7 i fila ") + fil));
        const QString diff = tj::test::compareLines(dumpLokaliteter(QDir(AppPath).filePath(QStringLiteral("d.TBL"))),
                                                    fixture(QStringLiteral("imports/gamle-lokaliteter.expected.TBL")));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // The same file again, in the same register. The total still counts the seven lines read,
        // while the number imported falls to 0 because the localities are already there.
        r = ImporterGammelLokalitetsfil(fil);
        QCOMPARE(r.utfall.tekst, QStringLiteral("Totalt 0 lokaliteter importert av totalt 7"));
    }

    void fieldEncodings_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        // The year has two characters, and a letter in the tens place marks the 2000s: A4 is 2004,
        // while 97 with plain digits is 1997.
        QTest::newRow("date of the 2000s") << "date"
                                           << "0306A4"
                                           << "03.06.2004";
        QTest::newRow("date of the 1900s") << "date"
                                           << "030697"
                                           << "03.06.1997";
        // The two-character time field serves two purposes. Two digits are an hour, but a blank
        // followed by a digit holds the accuracy of the date. The output shows both values as
        // time/accuracy.
        QTest::newRow("date accuracy") << "time"
                                       << " 3"
                                       << "----/3";
        QTest::newRow("hour") << "time"
                              << "14"
                              << "14--/0";
        QTest::newRow("no time") << "time"
                                 << "  "
                                 << "----/0";
        QTest::newRow("blank and a letter") << "time"
                                            << " x"
                                            << "----/0";
        // Full minutes give accuracy 1 here, while LesGammelLokalitet gives 3 for the same nine
        // characters. The two readers have separate accuracy rules, so one cannot stand in for the
        // other.
        QTest::newRow("whole minutes") << "position"
                                       << "59551045E"
                                       << "+595500+0104500/1";
        QTest::newRow("units of the latitude") << "position"
                                               << "594-1045E"
                                               << "+594500+0104500/3";
        // Missing longitude minutes come out as 35 with accuracy 5. The locality reader sets
        // missing latitude minutes to 30, so this value has to be kept apart from that one.
        QTest::newRow("no longitude minutes") << "position"
                                              << "595510--E"
                                              << "+595500+0103500/5";
        QTest::newRow("C") << "position"
                           << "59552345C"
                           << "+595500+1234500/1";
        QTest::newRow("P") << "position"
                           << "59552345P"
                           << "-595500-1234500/1";
        QTest::newRow("S reads as the default") << "position"
                                                << "59552345S"
                                                << "-595500+0234500/1";
        // A blank letter gives the same position as S: south and east, without the added hundred.
        // The line is still read, unlike in the locality file.
        QTest::newRow("blank quadrant") << "position"
                                        << "59552345 "
                                        << "-595500+0234500/1";
        QTest::newRow("sex 1") << "sex"
                               << "1"
                               << "M";
        QTest::newRow("sex 2") << "sex"
                               << "2"
                               << "F";
        QTest::newRow("sex other") << "sex"
                                   << "0"
                                   << "U";
        QTest::newRow("status 0") << "status"
                                  << "0"
                                  << "U";
        QTest::newRow("status W") << "status"
                                  << "W"
                                  << "W";
        QTest::newRow("status C") << "status"
                                  << "C"
                                  << "U";
        QTest::newRow("brood 7") << "brood"
                                 << "7"
                                 << "07";
        QTest::newRow("brood C") << "brood"
                                 << "C"
                                 << "12";
        QTest::newRow("brood J") << "brood"
                                 << "J"
                                 << "18";
        QTest::newRow("brood I") << "brood"
                                 << "I"
                                 << "";
        QTest::newRow("moved C") << "moved"
                                 << "C"
                                 << "2";
        QTest::newRow("moved 5") << "moved"
                                 << "5"
                                 << "4";
        QTest::newRow("moved G") << "moved"
                                 << "G"
                                 << "6";
        QTest::newRow("moved 1") << "moved"
                                 << "1"
                                 << "0";
        QTest::newRow("hybrid 8120") << "hybrid"
                                     << "8120"
                                     << "yes";
        QTest::newRow("hybrid 9650") << "hybrid"
                                     << "9650"
                                     << "yes";
        // 9690 still counts as a hybrid and 9691 does not, so these two rows hold the upper edge
        // in place. In the same way 8121 shows that 8120 does not open a range upwards.
        QTest::newRow("hybrid 9690") << "hybrid"
                                     << "9690"
                                     << "yes";
        QTest::newRow("not hybrid 9691") << "hybrid"
                                         << "9691"
                                         << "no";
        QTest::newRow("not hybrid 8121") << "hybrid"
                                         << "8121"
                                         << "no";
        // Each replaced character gives exactly one other: the apostrophe becomes a full stop and
        // the semicolon a colon. The length stays the same, so columns found in the raw line also
        // fit the cleaned one.
        QTest::newRow("cleaned") << "clean"
                                 << "a'b;c"
                                 << "a.b:c";
    }
    void fieldEncodings()
    {
        QFETCH(QString, field);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QString ut;
        // Calling at(0) on an empty string is not allowed, so empty input becomes a null QChar.
        const QChar c = input.isEmpty() ? QChar() : input.at(0);
        if (field == QLatin1String("date"))
            ut = GammelDato(input);
        else if (field == QLatin1String("time"))
            ut = GammelTid(input).first + QLatin1Char('/') + GammelTid(input).second;
        else if (field == QLatin1String("position"))
            ut = GammelPosisjon(input).first + QLatin1Char('/') + GammelPosisjon(input).second;
        else if (field == QLatin1String("sex"))
            ut = GammeltKjonn(c);
        else if (field == QLatin1String("status"))
            ut = GammelStatus(c);
        else if (field == QLatin1String("brood"))
            ut = GammelKullstorrelse(c);
        else if (field == QLatin1String("moved"))
            ut = GammelFlytting(c);
        else if (field == QLatin1String("hybrid"))
            ut = ErHybridnummer(input) ? QStringLiteral("yes") : QStringLiteral("no");
        else
            ut = RensGammelLinje(input);
        QCOMPARE(ut, output);
    }

    // The remark parts: a ringing's from 78, an encounter's from 96. "-" stands for nothing.
    void remarkParts_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("star");  // place 61
        QTest::addColumn<QString>("tail");  // from 78 or 96
        QTest::addColumn<QString>("result");
        // A separator in the first place is skipped, so ;a;b gives a and not an empty part. The
        // text then runs to the next separator.
        QTest::newRow("96: first part") << "96"
                                        << " "
                                        << ";a;b"
                                        << "(a)";
        QTest::newRow("96: blank kept") << "96"
                                        << " "
                                        << "; b;"
                                        << "( b)";
        QTest::newRow("96: no separator") << "96"
                                          << " "
                                          << "tekst"
                                          << "(tekst)";
        QTest::newRow("96: line ends before") << "96"
                                              << " "
                                              << ""
                                              << "";
        QTest::newRow("name part") << "name"
                                   << "*"
                                   << "ringer;note"
                                   << "(ringer)";
        QTest::newRow("after the name") << "after"
                                        << "*"
                                        << "ringer;note"
                                        << "(note)";
        // The separator is there but nothing follows it, so the result is an empty text. In the
        // next row the separator is missing and the result is no value, shown as "-". The two
        // outcomes must stay distinct.
        QTest::newRow("after the name, none") << "after"
                                              << "*"
                                              << "ringer;"
                                              << "";
        QTest::newRow("after the name, no separator") << "after"
                                                      << "*"
                                                      << "ringer"
                                                      << "-";
        // Without a star in place 61 there is no name to cut off, so the whole remark is returned.
        // Its semicolon shows as a colon because the text is taken from the cleaned line.
        QTest::newRow("no star: the whole remark") << "after"
                                                   << "G"
                                                   << "ringer;note"
                                                   << "(ringer:note)";
        QTest::newRow("name part without separator") << "name"
                                                     << "*"
                                                     << "ringer"
                                                     << "-";
        // The name runs to the last separator and not the first: a;b;c gives a and b, with the
        // semicolon between them cleaned to a colon.
        QTest::newRow("name part up to the last") << "name"
                                                  << "*"
                                                  << "a;b;c"
                                                  << "(a:b)";
    }
    void remarkParts()
    {
        QFETCH(QString, part);
        QFETCH(QString, star);
        QFETCH(QString, tail);
        QFETCH(QString, result);
        // Sixty characters put the star at index 60, which is place 61. Padding to 77 or 95 then
        // makes the tail start at place 78 or 96.
        QString raa = QString(60, QLatin1Char('x')) + star;
        raa = raa.leftJustified(part == QLatin1String("96") ? 95 : 77, QLatin1Char(' ')) + tail;
        // The remark functions need both forms of the line. Cleaning turns the semicolons into
        // colons, so the separators can be found only in the raw text, while the returned text is
        // the cleaned one.
        const QString renset = RensGammelLinje(raa);
        const std::optional<QString> del = part == QLatin1String("96")     ? HentMerknadFraKolonne96(raa, renset)
                                           : part == QLatin1String("name") ? HentMerknad(raa, renset)
                                                                           : HentMerknadEtterStjerne(raa, renset);
        QCOMPARE(del.value_or(QStringLiteral("-")), result);
    }

    // The three files into an empty table: codes, species, dates, positions, remarks, groups and
    // the ring change of a ring with a ringing, a recovery and controls, against the expected rows.
    void dataFilesAgainstExpected()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnArterOgLisenser();
        QStringList sporsmal;
        auto spor = [&](const QString &tekst, int) {
            sporsmal << tekst;
            return int(msg::vbYes);
        };
        QList<qint64> sett;
        const Importresultat r =
            ImporterGamleData(dataFiler(), {}, kIdag, spor, [&](const Importtall &t) { sett << t.lest; });
        // One question covers the three files together and gives their total number of lines, so
        // it has to come after they have been counted and before anything is stored.
        QCOMPARE(sporsmal, QStringList{QStringLiteral("Filene består totalt av 12 linjer. Vil du starte importen?")});
        QVERIFY2(r.utfall.ok(), qPrintable(r.utfall.tekst));
        QCOMPARE(r.utfall.tekst, QStringLiteral("Totalt 8 nye poster importert."));
        // Progress is reported once per line, including lines that give no new row.
        QCOMPARE(sett.size(), 12);
        QCOMPARE(r.tall.lest, 12);
        // Ringings and encounters are counted apart, and the message adds them up: 4 + 4 = 8.
        QCOMPARE(r.tall.lagt, 4);
        QCOMPARE(r.tall.gjenfunn, 4);
        const QString diff = tj::test::compareLines(dumpRader(QDir(AppPath).filePath(QStringLiteral("d.tbe"))),
                                                    fixture(QStringLiteral("imports/data.expected.tbe")));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        const QString linje4 =
            QStringLiteral("(9ZANJA30000 200032X310496 3NORD                NO2070152530EG02G012          )");
        QCOMPARE(r.feilliste, (QStringList{QStringLiteral("Art 2000 ukent. Imp. som ukjent art (00000). ") + linje4,
                                           QStringLiteral("Artsnummer 8120 ikke funnet. Importert som ukjent art."),
                                           QStringLiteral("Artsnummer 8120 ikke funnet. Importert som ukjent art.")}));
        const QString logg = loggtekst();
        QVERIFY(logg.contains(QStringLiteral("Art 2000 ukjent. Imp. som ukjent art (00000). ") + linje4));
        QVERIFY(logg.contains(QStringLiteral(": Art endret til hybrid: 1ZANJA20000 8120")));
        // A ring number with a dash in it is refused and logged, yet its line still counts among
        // the 12 read.
        QVERIFY(logg.contains(QStringLiteral(": Ringnummer ble ikke importert på grunn av strek i ringnummeret. (ZAN "
                                             "JA12-45)")));
        QVERIFY(logg.contains(QStringLiteral(": Totalt 8 nye poster importert.")));
    }

    // Run again, a file adds no ringing and no encounter of a valid date, and logs them.
    void secondRunAddsNothing()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnArterOgLisenser();
        const QStringList fil{fixture(QStringLiteral("imports/data.MDT"))};
        auto ja = [](const QString &, int) { return int(msg::vbYes); };
        QCOMPARE(ImporterGamleData(fil, {}, kIdag, ja).tall.gjenfunn, 2);
        const int rader = antallRader();
        const Importresultat r = ImporterGamleData(fil, {}, kIdag, ja);
        QCOMPARE(r.tall.lagt + r.tall.gjenfunn, 0);
        QCOMPARE(antallRader(), rader);
        QCOMPARE(r.utfall.tekst, QStringLiteral("Totalt 0 nye poster importert."));
        QCOMPARE(loggtekst().count(QStringLiteral(" er allerede registrert.")), 1 + 4);
        // This text is also part of the one counted above, so the 7 hits are the 5 with "er" in
        // front and 2 without it.
        QCOMPARE(loggtekst().count(QStringLiteral(" allerede registrert.")), 1 + 4 + 2);
    }

    // A NUL cannot be stored and found again: its line is refused by number, the others stored, and
    // a second run adds nothing.
    void nulCharacterRefusesItsLine_data()
    {
        QTest::addColumn<bool>("localities");
        QTest::addColumn<QString>("ok1");
        QTest::addColumn<QString>("nul");
        QTest::addColumn<QString>("ok3");
        QTest::addColumn<QString>("shown");  // the refused line as the error list shows it
        const QString merking =
            QStringLiteral("1ZANJA%1 100014N15059714OSEN                NO025955104-EG01R010  fritt  ringer note");
        // The NUL takes the place of the fifth digit, so the line keeps its length and its
        // columns. Only the character itself can be the reason for refusing it.
        QTest::newRow("data file") << false << merking.arg(QStringLiteral("12345"))
                                   << merking.arg(QStringLiteral("1234") + QChar(u'\0'))
                                   << merking.arg(QStringLiteral("12347")) << merking.arg(QStringLiteral("1234<NUL>"));
        // The NUL replaces the R of BERGEN. The third line holds the same place intact and must be
        // stored, so the refused line may not leave anything behind that makes it look like a
        // duplicate.
        QTest::newRow("locality file") << true << "OSLO                NO0259551045E"
                                       << QStringLiteral("BE") + QChar(u'\0') +
                                              QStringLiteral("GEN              NO1201602305E")
                                       << "BERGEN              NO1201602305E"
                                       << "BE<NUL>GEN              NO1201602305E";
    }
    void nulCharacterRefusesItsLine()
    {
        QFETCH(bool, localities);
        QFETCH(QString, ok1);
        QFETCH(QString, nul);
        QFETCH(QString, ok3);
        QFETCH(QString, shown);
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnArterOgLisenser();
        // The lines are joined without a final line break, and the count must still be 3. The byte
        // array carries its own length, so the NUL does not cut the content short.
        const QString fil = tj::test::skrivFil(QDir(AppPath).filePath(QStringLiteral("nul.MDT")),
                                               (QStringList{ok1, nul, ok3}.join(QStringLiteral("\r\n"))).toLatin1());
        auto importer = [&] {
            return localities
                       ? ImporterGammelLokalitetsfil(fil)
                       : ImporterGamleData({fil}, {}, kIdag, [](const QString &, int) { return int(msg::vbYes); });
        };
        const QString tabell = localities ? QStringLiteral("localities") : QStringLiteral("RingingData");
        const db::Connection &cn = localities ? cnLocalities : cnRingdata;
        const QStringList avvist{QStringLiteral("Linje 2 i fila ") + fil +
                                 QStringLiteral(" har et NUL-tegn og er ikke importert: ") + shown};
        for (int gang = 0; gang < 2; ++gang) {
            const Importresultat r = importer();
            QVERIFY2(r.utfall.ok(), qPrintable(r.utfall.tekst));
            QCOMPARE(r.tall.lest, 3);
            QCOMPARE(r.tall.lagt, gang == 0 ? 2 : 0);
            QCOMPARE(r.feilliste, avvist);
            QCOMPARE(cn.Scalar(QStringLiteral("Select count(*) from ") + tabell).toInt(), 2);
        }
    }

    // The kinds chosen: only recoveries, and a declined question stores nothing.
    void chosenKindsOnly()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnArterOgLisenser();
        const QStringList fil{fixture(QStringLiteral("imports/data.MDT"))};
        QCOMPARE(ImporterGamleData(fil, {}, kIdag, [](const QString &, int) { return int(msg::vbNo); }).utfall.utfall,
                 Jobbutfall::avbrutt);
        QCOMPARE(antallRader(), 0);
        // The third choice stands for recoveries. The nine lines are still all counted as read,
        // though only one of them gives a row; with a single row in the table, the query below
        // needs no condition.
        const Importresultat r = ImporterGamleData(fil, Gamlevalg{false, false, true}, kIdag,
                                                   [](const QString &, int) { return int(msg::vbYes); });
        QCOMPARE(r.tall.lest, 9);
        QCOMPARE(r.tall.lagt, 0);
        QCOMPARE(r.tall.gjenfunn, 1);
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select EUCondition from RingingData")).toString(),
                 QStringLiteral("1"));
    }

    // Outside the centre an encounter keeps the second date of its line; the centre dates it today.
    void centreDatesEncountersToday_data()
    {
        QTest::addColumn<bool>("centre");
        QTest::addColumn<QString>("date");
        QTest::newRow("group leader") << false << "2004-06-10";
        QTest::newRow("centre") << true << "2025-06-30";
    }
    void centreDatesEncountersToday()
    {
        QFETCH(bool, centre);
        QFETCH(QString, date);
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnArterOgLisenser();
        // The profile is not an argument of the import but a global that it reads, so it must be
        // set before the call.
        AktivProfil = centre ? Profil::Sentralen : Profil::Gruppeleder;
        ImporterGamleData({fixture(QStringLiteral("imports/data.MDT"))}, Gamlevalg{false, false, true}, kIdag,
                          [](const QString &, int) { return int(msg::vbYes); });
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select NOInDate from RingingData")).toString().left(10), date);
    }

    // A kind "8" line whose row the database refuses moves nothing: the older ring keeps its rows.
    void refusedRingChangeMovesNothing()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnArterOgLisenser();
        auto ja = [](const QString &, int) { return int(msg::vbYes); };
        ImporterGamleData({fixture(QStringLiteral("imports/data.MDT"))}, {}, kIdag, ja);
        const QString ring = QStringLiteral("Select count(*) from RingingData where EUIdentnum = 'JA...12345'");
        QCOMPARE(cnRingdata.Scalar(ring).toInt(), 3);
        // Each database needs its own trigger language. The server form takes a function and a
        // trigger, two statements, and is therefore run as a script. Both refuse the same row:
        // metal ring code 5 at a place starting with BYTTE.
        if (cnRingdata.isServer())
            cnRingdata.ExecuteScript(QStringLiteral(
                "CREATE FUNCTION tst_nei() RETURNS trigger AS $$ BEGIN IF NEW.eumetalri = '5' AND NEW.noplace LIKE "
                "'BYTTE%' THEN RAISE EXCEPTION 'nektet'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql;\n"
                "CREATE TRIGGER tst_nei BEFORE INSERT ON RingingData FOR EACH ROW EXECUTE FUNCTION tst_nei();\n"));
        else
            cnRingdata.Execute(
                QStringLiteral("CREATE TRIGGER tst_nei BEFORE INSERT ON RingingData WHEN NEW.EUMetalRi = "
                               "'5' AND NEW.NOPlace LIKE 'BYTTE%' BEGIN SELECT RAISE(ABORT, 'nektet'); END"));
        const QString fdt = fixture(QStringLiteral("imports/data.FDT"));
        // In SQLite, ABORT undoes just the statement that failed. Earlier changes for the same
        // line disappear only if the import rolls them back itself, and the counts below test
        // that.
        const Importresultat r = ImporterGamleData({fdt}, {}, kIdag, ja);
        QVERIFY(r.utfall.erFeil());
        QVERIFY2(r.utfall.tekst.contains(QStringLiteral("(Linje 2 i fila ") + fdt + QLatin1Char(')')),
                 qPrintable(r.utfall.tekst));
        // The control of line 1 stays; the ring change of line 2 is undone whole.
        QCOMPARE(cnRingdata.Scalar(ring).toInt(), 4);
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where EUIdentnum = 'JA...40000'"))
                     .toInt(),
                 0);
        QCOMPARE(
            cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where Free like '%Tidligere%'")).toInt(),
            0);
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so the moc output has to be
// included here, after the class, under a name that matches the source file.
TJ_TEST(TestGamleFiler)
#include "tst_gamlefiler.moc"
