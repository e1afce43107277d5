/*
 * Checks the handling of ring numbers, from plain text functions up to lookups in the database.
 * The text tests cover the ten-character stored form, its split into series and number, stepping
 * to a neighbouring ring, the Ring value and the collecting of rings into runs. The database tests
 * call openFolder first, fill the tables rings or RingingData through cnRingdata, and then ask
 * about stock, earlier ringing or the next ring. Some calls leave their rows in shared record
 * sets, which cleanup closes before it drops the folder.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Postart.h"
#include "common/Ringnummer.h"

#include <QListWidget>

using namespace tj;

namespace {

// Rows "INST|SERIE|NUMBER" of the stock in the order the query gives them.
QList<Ringrad> rader(const QStringList &linjer)
{
    // A field missing from a line becomes an empty text, as value() does not fail on an index out
    // of range. The number must already be in stored form, with its dots; nothing here converts
    // it.
    QList<Ringrad> ut;
    for (const QString &l : linjer) {
        const QStringList f = l.split(QLatin1Char('|'));
        ut.append({f.value(0), f.value(1), f.value(2)});
    }
    return ut;
}

// A run of stock rows of one series, numbers `fra`..`til` written with `bredde` digits.
QStringList serie(const QString &inst, const QString &serie, const QString &prefiks, int fra, int til, int bredde)
{
    // Both ends are included. serie("ZAN", "AB", "AB", 101, 150, 4) begins with
    // "ZAN|AB|AB....0101" and gives 50 rows. A number wider than `bredde` is not cut.
    QStringList ut;
    for (int n = fra; n <= til; ++n)
        ut << inst + QLatin1Char('|') + serie + QLatin1Char('|') +
                  EURINGRingnummer(prefiks + QString::number(n).rightJustified(bredde, QLatin1Char('0')));
    return ut;
}

// Takes the ring as typed, such as JA12345, and stores it as JA...12345, the form the lookups have
// to match. The series is given separately and is not checked against the number.
void leggIBeholdning(const QString &inst, const QString &serie, const QString &ring,
                     const QString &lisens = QStringLiteral("1234"))
{
    cnRingdata.Execute(
        QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) values (?, ?, ?, ?, ?)"),
        {inst, serie, EURINGRingnummer(ring), QStringLiteral("2024-05-01"), lisens});
}

// Here the ring goes in exactly as given, so callers write the ten-character form themselves. The
// metal-ring code is a QVariant so that a null can be stored too.
void leggTilFunn(const QString &inst, const QString &ring10, const QVariant &metall, const QString &dato)
{
    cnRingdata.Execute(
        QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum, EUMetalRi, EUDate) values (?, ?, ?, ?)"),
        {inst, ring10, metall, dato});
}

}  // namespace

// The folder is held by pointer so that the text tests can do without one and cleanup can remove
// it at a set moment.
class TestRingnummer : public QObject {
    Q_OBJECT
    std::unique_ptr<tj::test::ProgramFolder> m_folder;

    void openFolder()
    {
        m_folder = std::make_unique<tj::test::ProgramFolder>();
        m_folder->openConnections();
    }

private slots:
    // QtTest runs this before every data row, so the requirement also holds for the tests that
    // only handle text.
    void init() { TJ_REQUIRE_BACKEND(); }
    // Runs after each data row, also when a check has failed, so that language, abort flag and
    // shared record sets do not carry over to the next. The sets are closed while the folder still
    // exists; resetting an empty m_folder does nothing.
    void cleanup()
    {
        Spraak = QStringLiteral("NOR");
        Avbrutt = 0;
        rsMerkedata.Close();
        rsRingserie.Close();
        m_folder.reset();
    }

    // The stored form is trimmed, in capitals and filled with dots to ten characters. The dots go
    // after the last letter, so JA12345 (seven characters) gets three between JA and 12345. With
    // no letter, or with a letter as the last character, they go in front.
    void euringForm_data()
    {
        QTest::addColumn<QString>("ring");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("letter prefix") << "JA12345"
                                       << "JA...12345"
                                       << "JA12345";
        QTest::newRow("trimmed, capitals") << " ja12345 "
                                           << "JA...12345"
                                           << "JA12345";
        QTest::newRow("leading zeros stay") << "JA012"
                                            << "JA.....012"
                                            << "JA012";
        QTest::newRow("digits only") << "1234567"
                                     << "...1234567"
                                     << "1234567";
        QTest::newRow("trailing letter") << "12345a"
                                         << "....12345A"
                                         << "12345A";
        QTest::newRow("one letter") << "A"
                                    << ".........A"
                                    << "A";
        // The split is at the last letter, not the first, so the digit in front stays with the
        // series: 1A, four dots, 2345.
        QTest::newRow("digit then letter") << "1A2345"
                                           << "1A....2345"
                                           << "1A2345";
        QTest::newRow("dash in number") << "JA12-34"
                                        << "JA...12-34"
                                        << "JA12-34";
        QTest::newRow("dash, no letters") << "12-34"
                                          << ".....12-34"
                                          << "12-34";
        QTest::newRow("norwegian letters") << "øy12"
                                           << "ØY......12"
                                           << "ØY12";
        QTest::newRow("ten characters") << "1234567890"
                                        << "1234567890"
                                        << "1234567890";
        // The text is never cut: thirteen characters stay thirteen. A result can therefore be
        // longer than ten characters.
        QTest::newRow("longer than ten") << "JA12345678901"
                                         << "JA12345678901"
                                         << "JA12345678901";
        // Forming twice changes nothing, but the cleaned text keeps the dots that were in the
        // input.
        QTest::newRow("already formed") << "JA...12345"
                                        << "JA...12345"
                                        << "JA...12345";
        // Nothing in gives nothing out, not ten dots.
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("blanks only") << "   "
                                     << ""
                                     << "";
    }
    void euringForm()
    {
        QFETCH(QString, ring);
        QFETCH(QString, expected);
        QFETCH(QString, cleaned);
        // A text that no case expects shows that the cleaned form is written in every case, also
        // when it is empty.
        QString renset = QStringLiteral("untouched");
        QCOMPARE(EURINGRingnummer(ring, &renset), expected);
        QCOMPARE(renset, cleaned);
        QCOMPARE(EURINGRingnummer(ring), expected);
    }

    // The series runs up to and including the last letter, and the number is what follows it. A
    // ring of digits only gives its first digit as series, but the number still holds all the
    // digits, so the two parts cannot simply be joined to get the ring back.
    void seriesAndNumber_data()
    {
        QTest::addColumn<QString>("ring");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("number");
        QTest::newRow("letter prefix") << "JA12345"
                                       << "JA"
                                       << "12345";
        QTest::newRow("trimmed") << "  JA12345 "
                                 << "JA"
                                 << "12345";
        QTest::newRow("digits only") << "1234567"
                                     << "1"
                                     << "1234567";
        // As the last letter is also the last character, the whole ring becomes the series and no
        // number is left.
        QTest::newRow("trailing letter") << "12345A"
                                         << "12345A"
                                         << "";
        QTest::newRow("dash in number") << "JA12-34"
                                        << "JA"
                                        << "12-34";
        QTest::newRow("norwegian letters") << "ÆØ123"
                                           << "ÆØ"
                                           << "123";
        // The scheme is not taken off here: the last letter is the A of JA, so the series includes
        // "ZAN " as well.
        QTest::newRow("ring text") << "ZAN JA12345"
                                   << "ZAN JA"
                                   << "12345";
        QTest::newRow("letters only") << "JA"
                                      << "JA"
                                      << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void seriesAndNumber()
    {
        QFETCH(QString, ring);
        QFETCH(QString, series);
        QFETCH(QString, number);
        QString trimmet;
        QCOMPARE(SerieFraRingnummer(ring, &trimmet), series);
        // The trimmed text keeps its small letters; only blanks at the ends are removed.
        QCOMPARE(trimmet, ring.trimmed());
        QCOMPARE(TallFraRingnummer(ring), number);
        // The stored form splits into the same parts (a ring of digits only keeps its first digit).
        const QString ring10 = EURINGRingnummer(ring);
        // The comparison is made for rings that have a number and contain neither blank nor dash.
        // Three of the rows get this far: JA12345, 1234567 and ÆØ123.
        if (!number.isEmpty() && !ring.contains(QLatin1Char(' ')) && !number.contains(QLatin1Char('-'))) {
            QCOMPARE(SerieFraEURINGNummer(ring10), series);
            QCOMPARE(TallFraEURINGNummer(ring10), number);
            QCOMPARE(FjernPunktum(ring10), ring.trimmed().toUpper());
        }
    }

    // Reads the parts straight from the ten-character form. Filling dots belong to neither part,
    // and zeros that are part of the ring stay with the number: JA.....012 gives 012.
    void storedForm_data()
    {
        QTest::addColumn<QString>("ring10");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("number");
        QTest::newRow("letter prefix") << "JA...12345"
                                       << "JA"
                                       << "12345";
        QTest::newRow("leading zeros") << "JA.....012"
                                       << "JA"
                                       << "012";
        QTest::newRow("digits behind dots") << "...1234567"
                                            << "1"
                                            << "1234567";
        QTest::newRow("ten digits") << "1234567890"
                                    << "1"
                                    << "1234567890";
        // With a letter at the end the text is not split at all, and the series keeps the four
        // dots in front.
        QTest::newRow("trailing letter") << "....12345A"
                                         << "....12345A"
                                         << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void storedForm()
    {
        QFETCH(QString, ring10);
        QFETCH(QString, series);
        QFETCH(QString, number);
        QCOMPARE(SerieFraEURINGNummer(ring10), series);
        QCOMPARE(TallFraEURINGNummer(ring10), number);
    }

    // The last digit never counts as a leading zero, so "0" has none and "000" has two. That
    // leaves at least one digit to be read as the number.
    void leadingZeros_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("zeros");
        QTest::newRow("none") << "12345"
                              << "";
        QTest::newRow("one") << "012"
                             << "0";
        QTest::newRow("two") << "0012"
                             << "00";
        QTest::newRow("zero inside") << "0100"
                                     << "0";
        QTest::newRow("zero alone") << "0"
                                    << "";
        QTest::newRow("zeros only") << "000"
                                    << "00";
        QTest::newRow("empty") << ""
                               << "";
    }
    void leadingZeros()
    {
        QFETCH(QString, number);
        QFETCH(QString, zeros);
        // For 0012 the zeros are 00 and the value is 12, which join to 0012; for 000 they are 00
        // and 0. The empty text is left out below because a number written as text is never empty.
        QCOMPARE(LedendeNuller(number), zeros);
        // The zeros and the number read as a number give the text back: the runs show rings so.
        if (!number.isEmpty())
            QCOMPARE(zeros + QString::number(TallVerdi(number)), number);
    }

    // Only the digits at the end change, and what stands in front is returned as it was. The
    // digits keep their width with zeros and grow when they must. An empty result means that there
    // is no neighbour.
    void nextOrPrevious_data()
    {
        QTest::addColumn<QString>("ring");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up") << "JA12345"
                            << "+"
                            << "JA12346";
        QTest::newRow("down") << "JA12345"
                              << "-"
                              << "JA12344";
        QTest::newRow("any other sign is down") << "JA12345"
                                                << "x"
                                                << "JA12344";
        QTest::newRow("9999 up") << "9999"
                                 << "+"
                                 << "10000";
        QTest::newRow("99999 up") << "99999"
                                  << "+"
                                  << "100000";
        // The zero in front is needed to keep five digits; as a bare number the result would be
        // 9999, another ring.
        QTest::newRow("down keeps the length") << "10000"
                                               << "-"
                                               << "09999";
        QTest::newRow("zeros kept") << "JA0099"
                                    << "+"
                                    << "JA0100";
        QTest::newRow("stored form") << "JA...12345"
                                     << "+"
                                     << "JA...12346";
        // The dots are left alone when the number grows, so the result has eleven characters and
        // is no longer in the ten-character form.
        QTest::newRow("stored form gains a digit") << "JA...99999"
                                                   << "+"
                                                   << "JA...100000";
        QTest::newRow("stored digits") << "...1234567"
                                       << "+"
                                       << "...1234568";
        QTest::newRow("ring text") << "ZAN JA12345"
                                   << "+"
                                   << "ZAN JA12346";
        QTest::newRow("ring text of digits") << "ZAN 1234567"
                                             << "-"
                                             << "ZAN 1234566";
        QTest::newRow("digit then letter") << "1A2345"
                                           << "+"
                                           << "1A2346";
        QTest::newRow("two digits then letter") << "12A345"
                                                << "+"
                                                << "12A346";
        // A number with a dash in it has no neighbour, even though it ends in digits that could be
        // counted up.
        QTest::newRow("dash inside the run") << "12-34"
                                             << "+"
                                             << "";
        QTest::newRow("dash after letters") << "JA12-34"
                                            << "+"
                                            << "";
        QTest::newRow("no number") << "JA"
                                   << "+"
                                   << "";
        QTest::newRow("trailing letter") << "12345A"
                                         << "+"
                                         << "";
        QTest::newRow("empty") << ""
                               << "+"
                               << "";
        // Numbers stop at 0; one below it gives no ring rather than a negative number.
        QTest::newRow("below zero") << "JA0"
                                    << "-"
                                    << "";
        // Twenty-two digits are more than a 64-bit integer holds, and the answer is empty rather
        // than a number that has wrapped round.
        QTest::newRow("too long a number") << "1234567890123456789012"
                                           << "+"
                                           << "";
    }
    void nextOrPrevious()
    {
        QFETCH(QString, ring);
        QFETCH(QString, sign);
        QFETCH(QString, expected);
        QCOMPARE(NesteEllerForrigeRing(ring, sign), expected);
    }

    // Takes a ring text with its scheme and returns the ring without it, `n` places on. With n = 0
    // this only removes the scheme, zeros included.
    void ringPlus_data()
    {
        QTest::addColumn<QString>("ringText");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("itself") << "ZAN JA12345" << 0 << "JA12345";
        QTest::newRow("three on") << "ZAN JA12345" << 3 << "JA12348";
        // The series of a digit ring is its first digit, which the number already contains.
        // Putting the series in front, as for letters, would give 11234567.
        QTest::newRow("digits: no prefix") << "ZAN 1234567" << 0 << "1234567";
        QTest::newRow("digits one on") << "ZAN 1234567" << 1 << "1234568";
        QTest::newRow("leading zero itself") << "ZAN JA012" << 0 << "JA012";
        // The width stays at four: 0999 becomes 1000 and the zero is used up, not pushed along to
        // give JA01000.
        QTest::newRow("gains a digit") << "ZAN JA0999" << 1 << "JA1000";
        QTest::newRow("digits gain a digit") << "ZAN 0999999" << 1 << "1000000";
        QTest::newRow("no ring") << "ZAN " << 0 << "";
        QTest::newRow("no number") << "ZAN JA" << 0 << "";
    }
    void ringPlus()
    {
        QFETCH(QString, ringText);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(RingnummerPluss(ringText, n), expected);
    }

    // One ring value from each of the forms it arrives in, and the texts it gives.
    void ringValue_data()
    {
        QTest::addColumn<QString>("kilde");  // fraTastet | fraRingtekst | fraSammenskrevet | fraLagret
        // The scheme is passed on for fraTastet and fraLagret only. In the other two forms it is
        // part of `inn`, so the column is left empty there.
        QTest::addColumn<QString>("ordning");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("lagret");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("neste");
        QTest::addColumn<bool>("gyldig");
        QTest::newRow("typed") << "fraTastet"
                               << "zan"
                               << " ja12345 "
                               << "JA...12345"
                               << "ZAN JA12345"
                               << "ZAN JA12346" << true;
        QTest::newRow("digits only") << "fraTastet"
                                     << "ZAN"
                                     << "1234567"
                                     << "...1234567"
                                     << "ZAN 1234567"
                                     << "ZAN 1234568" << true;
        QTest::newRow("leading zeros kept") << "fraTastet"
                                            << "ZAN"
                                            << "JA0099"
                                            << "JA....0099"
                                            << "ZAN JA0099"
                                            << "ZAN JA0100" << true;
        QTest::newRow("ring text") << "fraRingtekst"
                                   << ""
                                   << "ZAN JA12345"
                                   << "JA...12345"
                                   << "ZAN JA12345"
                                   << "ZAN JA12346" << true;
        // A ring text must name its scheme. Without one no ring is made: the value is not valid,
        // and the texts are empty.
        QTest::newRow("ring text without scheme") << "fraRingtekst"
                                                  << ""
                                                  << "JA12345"
                                                  << ""
                                                  << ""
                                                  << "" << false;
        // The scheme is the first three letters with no blank after it, and the rest is already
        // the stored form.
        QTest::newRow("written together") << "fraSammenskrevet"
                                          << ""
                                          << "ZANJA...12345"
                                          << "JA...12345"
                                          << "ZAN JA12345"
                                          << "ZAN JA12346" << true;
        QTest::newRow("stored row") << "fraLagret"
                                    << "ZAN"
                                    << "JA...12345"
                                    << "JA...12345"
                                    << "ZAN JA12345"
                                    << "ZAN JA12346" << true;
        // A ring without a number is still valid but has no next ring, so a caller has to check
        // the result of pluss as well as gyldig.
        QTest::newRow("no number") << "fraTastet"
                                   << "ZAN"
                                   << "JA"
                                   << "........JA"
                                   << "ZAN JA"
                                   << "" << true;
        // Eleven characters do not fit the stored form. The value is not valid, yet it keeps its
        // texts and can still be counted on, so texts that are not empty do not prove a valid
        // ring.
        QTest::newRow("too long") << "fraTastet"
                                  << "ZAN"
                                  << "JA123456789"
                                  << "JA123456789"
                                  << "ZAN JA123456789"
                                  << "ZAN JA123456790" << false;
        // A null QString, unlike an empty one, tells the test to check nothing but that the ring
        // is refused.
        QTest::newRow("quote") << "fraTastet"
                               << "ZAN"
                               << "'; --" << QString() << QString() << QString() << false;
        // These characters are digits in Unicode but not the ASCII digits 0 to 9, and a ring with
        // them is not valid.
        QTest::newRow("full-width digits")
            << "fraTastet"
            << "ZAN" << QString::fromUtf8("JA１２３") << QString() << QString() << QString() << false;
        QTest::newRow("empty") << "fraTastet"
                               << "ZAN"
                               << "  "
                               << ""
                               << ""
                               << "" << false;
    }
    void ringValue()
    {
        QFETCH(QString, kilde);
        QFETCH(QString, ordning);
        QFETCH(QString, inn);
        QFETCH(QString, lagret);
        QFETCH(QString, tekst);
        QFETCH(QString, neste);
        QFETCH(bool, gyldig);
        // A name that matches none of the first three falls through to fraSammenskrevet, so a
        // misspelt source in the table would end up there.
        const Ring r = kilde == QLatin1String("fraTastet")      ? Ring::fraTastet(ordning, inn)
                       : kilde == QLatin1String("fraRingtekst") ? Ring::fraRingtekst(inn)
                       : kilde == QLatin1String("fraLagret")    ? Ring::fraLagret(ordning, inn)
                                                                : Ring::fraSammenskrevet(inn);
        QCOMPARE(r.gyldig(), gyldig);
        if (lagret.isNull())  // the stored form of an odd text is not asserted, only its refusal
            return;
        QCOMPARE(r.lagret(), lagret);
        QCOMPARE(r.tekst(), tekst);
        // For a ring without a number, pluss(1) gives a ring with an empty text, which matches the
        // empty `neste`.
        QCOMPARE(r.pluss(1).tekst(), neste);
        // One on and one back must give an equal ring, zeros included: JA0099, JA0100, JA0099.
        // Rings without a next one are left out, as there is nothing to go back from.
        if (!neste.isEmpty())
            QCOMPARE(r.pluss(1).pluss(-1), r);
    }

    // The record kind of a row from its metal-ring code and condition.
    void recordKind_data()
    {
        // The metal-ring code is looked at first: 0, 3 or nothing makes a ringing whatever the
        // condition says. For the codes 4, 5 and 7 the condition decides: 8 or 4 makes a control,
        // 3 or none a recovery.
        QTest::addColumn<QString>("metall");
        QTest::addColumn<QString>("forhold");
        QTest::addColumn<int>("art");
        // The test column holds int, so the enum values are cast here and the answer is cast again
        // in the comparison.
        const int m = int(Postart::Merking), k = int(Postart::Kontroll), g = int(Postart::Gjenfunn);
        QTest::newRow("ringing") << "0"
                                 << "" << m;
        QTest::newRow("ringing 3") << "3"
                                   << "8" << m;
        QTest::newRow("blank metal") << " "
                                     << "" << m;
        QTest::newRow("empty metal") << ""
                                     << "8" << m;
        QTest::newRow("control") << "4"
                                 << "8" << k;
        // The blank in front of the 5 does not count; read as a blank code, the row would have
        // become a ringing.
        QTest::newRow("control blank in front") << " 5"
                                                << "4" << k;
        QTest::newRow("recovery") << "4"
                                  << "3" << g;
        QTest::newRow("recovery no condition") << "7"
                                               << "" << g;
    }
    void recordKind()
    {
        QFETCH(QString, metall);
        QFETCH(QString, forhold);
        QFETCH(int, art);
        QCOMPARE(int(PostartAv(metall, forhold)), art);
    }

    // A run goes on as long as the next row has the same institution, a fitting series and a
    // number exactly one higher. Anything else closes it and starts another, so a single ring
    // gives a line with the same ring at both ends.
    void runs_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no rows") << QStringList() << QStringList();
        // JA12400 is the missing ring.
        QTest::newRow("gap gives two runs")
            << serie("ZAN", "JA", "JA", 12345, 12399, 5) + serie("ZAN", "JA", "JA", 12401, 12410, 5)
            << QStringList{"ZAN JA12345 - JA12399", "ZAN JA12401 - JA12410"};
        QTest::newRow("one missing ring")
            << serie("ZAN", "AB", "AB", 101, 150, 4) + serie("ZAN", "AB", "AB", 152, 152, 4)
            << QStringList{"ZAN AB0101 - AB0150", "ZAN AB0152 - AB0152"};
        QTest::newRow("single ring") << serie("ZAN", "JA", "JA", 12345, 12345, 5)
                                     << QStringList{"ZAN JA12345 - JA12345"};
        // The second copy is not one higher than the first, so it closes that run and begins the
        // one that JA12346 continues. The same ring then stands in two lines.
        QTest::newRow("ring twice") << QStringList{"ZAN|JA|JA...12345", "ZAN|JA|JA...12345", "ZAN|JA|JA...12346"}
                                    << QStringList{"ZAN JA12345 - JA12345", "ZAN JA12345 - JA12346"};
        QTest::newRow("institution change") << QStringList{"ZAB|JA|JA...12345", "ZAN|JA|JA...12346"}
                                            << QStringList{"ZAB JA12345 - JA12345", "ZAN JA12346 - JA12346"};
        // JB in the second row breaks the first run. The third row, with JA, still joins the run
        // begun by the second, because the ring that begins it, JA...12346, is itself of series
        // JA.
        QTest::newRow("series column differs")
            << QStringList{"ZAN|JA|JA...12345", "ZAN|JB|JA...12346", "ZAN|JA|JA...12347"}
            << QStringList{"ZAN JA12345 - JA12345",
                           "ZAN JA12346 - JA12347"};  // a run takes its series from its first ring
        // The number passes from 1999999 to 2000000, but the series column says 1 throughout, so
        // the run holds. In the next case the column changes to 2 and the same step breaks it.
        QTest::newRow("digits across a first digit")
            << QStringList{"ZAN|1|...1999998", "ZAN|1|...1999999", "ZAN|1|...2000000"}
            << QStringList{"ZAN 1999998 - 2000000"};
        QTest::newRow("digits, other series") << QStringList{"ZAN|1|...1999999", "ZAN|2|...2000000"}
                                              << QStringList{"ZAN 1999999 - 1999999", "ZAN 2000000 - 2000000"};
        QTest::newRow("leading zeros") << serie("ZAN", "JA", "JA", 99, 101, 4) << QStringList{"ZAN JA0099 - JA0101"};
        // The width may change within a run, since the numbers are compared by value: 9 is
        // followed by 10. Each end is written with its own digits.
        QTest::newRow("number gains a digit")
            << QStringList{"ZAN|JA|JA.......9", "ZAN|JA|JA......10"} << QStringList{"ZAN JA9 - JA10"};
        QTest::newRow("norwegian series") << serie("ZAN", "ØY", "ØY", 1, 3, 3) << QStringList{"ZAN ØY001 - ØY003"};
    }
    void runs()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, lines);
        QCOMPARE(Ringintervaller(rader(rows)), lines);
    }

    // The stock as the overview reads it: runs in the query's order, holders playing no part.
    void fillRunsFromStock()
    {
        openFolder();
        // The middle ring has another licence code than its neighbours, yet the three must come
        // out as one run. They are also inserted before the lower numbers, so the order of the
        // lines comes from the query.
        for (int n = 12401; n <= 12403; ++n)
            leggIBeholdning(QStringLiteral("ZAN"), QStringLiteral("JA"), QStringLiteral("JA%1").arg(n),
                            n == 12402 ? QStringLiteral("9999") : QStringLiteral("1234"));
        for (int n = 12345; n <= 12347; ++n)
            leggIBeholdning(QStringLiteral("ZAN"), QStringLiteral("JA"), QStringLiteral("JA%1").arg(n));
        leggIBeholdning(QStringLiteral("ZAB"), QStringLiteral("1"), QStringLiteral("1234567"));
        // Runs are found by comparing neighbouring rows only, so the set must be sorted by
        // institution and number; unsorted rows would split into many short runs.
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from rings order by NoInst, NoNumber"));
        rs.MoveNext();  // the walk starts from the first row wherever the set stands
        QCOMPARE(Ringintervaller(rs),
                 (QStringList{"ZAB 1234567 - 1234567", "ZAN JA12345 - JA12347", "ZAN JA12401 - JA12403"}));
        // The walk ends on the last row, not past it, so a caller that goes on reading finds a
        // current row.
        QVERIFY(!rs.eof());
        QCOMPARE(rs.text(QStringLiteral("NoNumber")), QStringLiteral("JA...12403"));  // on its last row

        // A set that stands at its end lists nothing, though it has rows.
        rs.MoveNext();
        QVERIFY(rs.eof());
        // A set on any row is read from the first, but a set at its end is not rewound. One that
        // has just been read through must be moved back to a row before its runs are asked for.
        QVERIFY(Ringintervaller(rs).isEmpty());
        QVERIFY(rs.eof());

        db::Recordset tom(cnRingdata, QStringLiteral("Select * from rings where NoInst = ? order by NoInst, NoNumber"),
                          {QStringLiteral("ZZZ")});
        QVERIFY(Ringintervaller(tom).isEmpty());
    }

    // The question is put as a ring text and must match the stored row on both scheme and number.
    // ZAB JA12345 is not found although ZAN has that number, while small letters make no
    // difference.
    void ringInStock()
    {
        openFolder();
        leggIBeholdning(QStringLiteral("ZAN"), QStringLiteral("JA"), QStringLiteral("JA12345"));
        leggIBeholdning(QStringLiteral("ZAN"), QStringLiteral("1"), QStringLiteral("1234567"));
        QVERIFY(ErRingenIBeholdning(QStringLiteral("ZAN JA12345")));
        QVERIFY(ErRingenIBeholdning(QStringLiteral("ZAN ja12345")));
        QVERIFY(ErRingenIBeholdning(QStringLiteral("ZAN 1234567")));
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAB JA12345")));
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN JA12346")));
        // A scheme with no ring after it is simply not in stock, and neither is a text with a
        // quote in it.
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN")));
        QVERIFY(!ErRingenIBeholdning(QStringLiteral("ZAN JA'1")));
    }

    void ringAlreadyRinged()
    {
        openFolder();
        // The control is inserted first although it has the later date, so that the order found
        // further down can only come from sorting by date.
        leggTilFunn(QStringLiteral("ZAN"), QStringLiteral("JA...12345"), QStringLiteral("4"),
                    QStringLiteral("2024-06-01"));
        leggTilFunn(QStringLiteral("ZAN"), QStringLiteral("JA...12345"), QStringLiteral("2"),
                    QStringLiteral("2023-05-01"));
        leggTilFunn(QStringLiteral("ZAB"), QStringLiteral("JA...12346"), QStringLiteral("0"),
                    QStringLiteral("2023-05-01"));
        leggTilFunn(QStringLiteral("ZAN"), QStringLiteral("JA...12346"), QStringLiteral("4"),
                    QStringLiteral("2023-05-01"));
        // This is a null of text type, not an empty text.
        leggTilFunn(QStringLiteral("ZAN"), QStringLiteral("JA...12347"), QVariant(QMetaType(QMetaType::QString)),
                    QStringLiteral("2023-05-01"));

        // The call fills this set with all records of the ring, not only the ringing that decides
        // the answer, and it does so when the answer is no as well.
        db::Recordset poster;
        QVERIFY(ErRingenMerket(Ring::fraRingtekst(QStringLiteral("ZAN ja12345")), poster));
        QCOMPARE(poster.RecordCount(), 2);
        // The set is handed back standing after its last row, so a caller must call MoveFirst
        // before it reads a record.
        QVERIFY(poster.eof());
        poster.MoveFirst();
        QCOMPARE(poster.text(QStringLiteral("EUMetalRi")), QStringLiteral("2"));  // ordered by date

        QVERIFY(!ErRingenMerket(Ring::fraRingtekst(QStringLiteral("ZAN JA12346")),
                                poster));  // only a control; the ZAB ringing is another ring
        // The one record is the ZAN control; the ringing with the same number under ZAB is not
        // counted in.
        QCOMPARE(poster.RecordCount(), 1);
        // A record whose code is null does not make the ring a ringed one, although PostartAv
        // takes an empty code as a ringing.
        QVERIFY(!ErRingenMerket(Ring::fraRingtekst(QStringLiteral("ZAN JA12347")), poster));  // no metal-ring code
        QVERIFY(!ErRingenMerket(Ring::fraRingtekst(QStringLiteral("ZAN JA99999")), poster));
        QCOMPARE(poster.RecordCount(), 0);
    }

    // Unlike ErRingenMerket, this takes the scheme and the stored form as two texts and returns
    // the ringing records only. Of the three rows inserted, the control and the ZAB ringing must
    // stay out, which leaves one.
    void ringingRecordsOfRing()
    {
        openFolder();
        leggTilFunn(QStringLiteral("ZAN"), QStringLiteral("JA...12345"), QStringLiteral("2"),
                    QStringLiteral("2023-05-01"));
        leggTilFunn(QStringLiteral("ZAN"), QStringLiteral("JA...12345"), QStringLiteral("4"),
                    QStringLiteral("2024-06-01"));
        leggTilFunn(QStringLiteral("ZAB"), QStringLiteral("JA...12345"), QStringLiteral("1"),
                    QStringLiteral("2023-05-01"));
        db::Recordset rs = HentMerkingForRing(QStringLiteral("ZAN"), QStringLiteral("JA...12345"));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("EUMetalRi")), QStringLiteral("2"));
        QCOMPARE(HentMerkingForRing(QStringLiteral("ZAN"), QStringLiteral("JA...12346")).RecordCount(), 0);
        QCOMPARE(HentMerkingForRing(QStringLiteral("ZAN"), QStringLiteral("JA'..12345")).RecordCount(), 0);
    }

    // `stock` is the only ring in stock and `given` the ring used last. The case JA0999 shows that
    // the ring looked for keeps its width: the next one is JA1000, four digits.
    void nextRingInStock_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letter series") << "JA"
                                       << "JA12346"
                                       << "ZAN JA12345"
                                       << "ZAN JA12346";
        QTest::newRow("zero dropped") << "JA"
                                      << "JA1000"
                                      << "ZAN JA0999"
                                      << "ZAN JA1000";
        QTest::newRow("digits") << "1"
                                << "1234568"
                                << "ZAN 1234567"
                                << "ZAN 1234568";
        QTest::newRow("small letters typed") << "JA"
                                             << "JA12346"
                                             << "ZAN ja12345"
                                             << "ZAN JA12346";
    }
    void nextRingInStock()
    {
        QFETCH(QString, series);
        QFETCH(QString, stock);
        QFETCH(QString, given);
        QFETCH(QString, expected);
        openFolder();
        leggIBeholdning(QStringLiteral("ZAN"), series, stock);
        // Made before the call, so that a dialog shown during it is recorded in `shown`.
        tj::test::Dialogs d;
        const std::optional<Ring> neste = NesteRingnummer(Ring::fraRingtekst(given));
        // A failed QVERIFY returns from the test, so the lines below never use an empty optional.
        QVERIFY(neste);
        QCOMPARE(neste->tekst(), expected);
        QCOMPARE(neste->lagret(), EURINGRingnummer(stock));
        QVERIFY(d.shown.isEmpty());
        // The shared set rsRingserie is left holding the row that was found, for use after the
        // call.
        QCOMPARE(rsRingserie.RecordCount(), 1);
    }

    // The stock is ZAN JA12346 alone. From ZAN JA12346 the next ring would be JA12347, which is
    // not there; from ZAB JA12345 it would be JA12346, which only ZAN has. The last two have no
    // number to count on from.
    void nextRingEndOfSeries_data()
    {
        QTest::addColumn<QString>("given");
        QTest::newRow("next not in stock") << "ZAN JA12346";
        QTest::newRow("other institution") << "ZAB JA12345";
        QTest::newRow("no number") << "ZAN JA";
        QTest::newRow("empty") << "";
    }
    void nextRingEndOfSeries()
    {
        QFETCH(QString, given);
        openFolder();
        leggIBeholdning(QStringLiteral("ZAN"), QStringLiteral("JA"), QStringLiteral("JA12346"));
        tj::test::Dialogs d;
        const Ring ring = Ring::fraRingtekst(given);
        // An empty optional is the answer both when the series has run out and when the given ring
        // has no next number; the caller cannot tell the two apart.
        QVERIFY(!NesteRingnummer(ring));
        // The notice is the caller's to show.
        QVERIFY(d.shown.isEmpty());
        // The message is built from the ring's own text, so for an empty ring nothing stands
        // between "var " and the comma. The two blanks at the end are part of the expected text.
        QCOMPARE(SerieSluttMelding(ring),
                 QStringLiteral("Det er slutt på denne serien. Ny serie må velges. Siste innlagte ringnummer var ") +
                     given + QStringLiteral(",  "));
        // After a miss the shared set holds no rows, so nothing from an earlier search is left in
        // it.
        QCOMPARE(rsRingserie.RecordCount(), 0);
    }
};

TJ_TEST(TestRingnummer)
#include "tst_ringnummer.moc"
