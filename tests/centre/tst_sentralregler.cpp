/*
 * Checks rules that need no database: the category of an encounter, a number of days written as
 * years, months and days, a text made fit for a file name, the year typed for a report, and the
 * fixed-width line of the ringing table. Each rule is a plain function of its arguments, so there
 * is no set-up and the tests can run in any order. A _data slot lists the cases and the slot of
 * the same name runs once for each. Where today's date matters it is passed in, so the results do
 * not depend on the clock.
 */
#include "TestMain.h"

#include "centre/Gjenfunnsrapport.h"
#include "centre/Norgestabell.h"
#include "common/DatoTid.h"
#include "common/Filer.h"
#include "common/Kodetekst.h"

#include <QTest>

using namespace tj;

// The pure rules of the centre's files: categories, spans, file names, table lines.
class TestSentralregler : public QObject {
    Q_OBJECT

private slots:
    // Each row gives condition, circumstances and the category expected. The rules overlap, so
    // their order decides. A row that looks like a repeat often stands at the edge of a range or
    // at a point where two rules meet.
    void categoryByFirstRuleThatFits_data()
    {
        QTest::addColumn<QString>("tilstand");
        QTest::addColumn<QString>("omst");
        QTest::addColumn<QString>("kategori");
        QTest::newRow("11 shot") << "1"
                                 << "11"
                                 << "+f";
        QTest::newRow("12") << "1"
                            << "12"
                            << "+b";
        QTest::newRow("10") << "1"
                            << "10"
                            << "+";
        QTest::newRow("19") << "1"
                            << "19"
                            << "+";
        // Circumstances 20 and 29 are the two ends of a range that gives +k as long as the
        // condition is not 8.
        QTest::newRow("20 not condition 8") << "1"
                                            << "20"
                                            << "+k";
        QTest::newRow("29") << "3"
                            << "29"
                            << "+k";
        QTest::newRow("20 condition 8 falls to V") << "8"
                                                   << "20"
                                                   << "V";
        QTest::newRow("28 condition 8 falls to V") << "8"
                                                   << "28"
                                                   << "V";
        // Condition 8 takes 25 out of the +k range as well, but unlike 20 and 28 it does not reach
        // V. The V rule therefore does not cover the whole of 20 to 29.
        QTest::newRow("25 condition 8 is other") << "8"
                                                 << "25"
                                                 << "Other";
        QTest::newRow("1 condition 2") << "2"
                                       << "1"
                                       << "Xf";
        QTest::newRow("9 condition 0") << "0"
                                       << "9"
                                       << "Xg";
        // The leading zero is on purpose: "03" must be understood just as the one-digit "9" is in
        // the row above.
        QTest::newRow("3 condition 3") << "3"
                                       << "03"
                                       << "Xg";
        QTest::newRow("5 condition 7") << "7"
                                       << "5"
                                       << "X";
        QTest::newRow("44") << "1"
                            << "44"
                            << "Xv";
        QTest::newRow("43") << "1"
                            << "43"
                            << "Xl";
        QTest::newRow("60") << "1"
                            << "60"
                            << "Xa";
        // 63 and 64 are neighbours on each side of a border: 60 to 63 give Xa, 64 to 66 give Xb.
        QTest::newRow("63") << "1"
                            << "63"
                            << "Xa";
        QTest::newRow("64") << "1"
                            << "64"
                            << "Xb";
        QTest::newRow("66") << "1"
                            << "66"
                            << "Xb";
        QTest::newRow("34") << "1"
                            << "34"
                            << "Xr";
        QTest::newRow("33") << "1"
                            << "33"
                            << "Xp";
        QTest::newRow("40") << "1"
                            << "40"
                            << "Xt";
        QTest::newRow("condition 4") << "4"
                                     << "50"
                                     << "S";
        // Circumstances 81 lie between 80 and 89, which give Vk below. Condition 5 still gives S,
        // so the condition is looked at before that range.
        QTest::newRow("condition 5") << "5"
                                     << "81"
                                     << "S";
        QTest::newRow("80") << "6"
                            << "80"
                            << "Vk";
        QTest::newRow("89") << "1"
                            << "89"
                            << "Vk";
        // 90 is the first number past the Vk range and falls through to Other.
        QTest::newRow("90") << "1"
                            << "90"
                            << "Other";
        // Empty texts are legal input and end in Other, as does the number 0 below.
        QTest::newRow("empty") << ""
                               << ""
                               << "Other";
        QTest::newRow("0 circumstances") << "1"
                                         << "0"
                                         << "Other";
    }
    void categoryByFirstRuleThatFits()
    {
        QFETCH(QString, tilstand);
        QFETCH(QString, omst);
        QFETCH(QString, kategori);
        QCOMPARE(GjenfunnsKategori(tilstand, omst), kategori);
    }

    // The span is given as its end date and a number of days. The start is found by counting back,
    // and whole years, then whole months, then the remaining days are counted from there.
    void spanAsYearsMonthsDays_data()
    {
        QTest::addColumn<QDate>("slutt");
        QTest::addColumn<int>("dager");
        QTest::addColumn<QString>("tidsrom");
        QTest::newRow("zero") << QDate(2024, 3, 1) << 0 << "0-0-0";
        // A negative number of days counts as no time at all, so no minus sign reaches the text.
        QTest::newRow("negative") << QDate(2024, 3, 1) << -5 << "0-0-0";
        QTest::newRow("one day") << QDate(2024, 3, 1) << 1 << "0-0-1";
        // 366 days back from 1 March 2024 is 1 March 2023, as 29 February 2024 lies between. The
        // calendar decides, not a division by 365, which would leave one day over.
        QTest::newRow("a leap year") << QDate(2024, 3, 1) << 366 << "1-0-0";
        // 31 days back from 31 March 2024 is 29 February. One month on is 29 March, and two days
        // remain.
        QTest::newRow("short month keeps its day") << QDate(2024, 3, 31) << 31 << "0-1-2";
        // 29 days back from 1 March 2023 is 31 January. One month on would be 31 February, which
        // is cut to 28 February, and one day remains.
        QTest::newRow("from 31 January") << QDate(2023, 3, 1) << 29 << "0-1-1";
        // 634 days back from 5 March 2024 is 10 June 2022. One year gives 10 June 2023, eight
        // months give 10 February 2024, and 24 days remain because that February has 29 days.
        QTest::newRow("years months days") << QDate(2024, 3, 5) << 634 << "1-8-24";
    }
    void spanAsYearsMonthsDays()
    {
        QFETCH(QDate, slutt);
        QFETCH(int, dager);
        QFETCH(QString, tidsrom);
        QCOMPARE(TidsromSomÅrMånedDag(slutt, dager), tidsrom);
        // The words of the other form count the same.
        const QStringList d = tidsrom.split(QLatin1Char('-'));
        // Splitting at the hyphen gives exactly three parts, as none of the numbers is negative.
        // Both forms are thereby held to the same count for every row.
        QCOMPARE(FormaterTidsrom(slutt, dager, QStringLiteral("NOR")),
                 d[0] + " år, " + d[1] + " måned(er) og " + d[2] + " dag(er)");
    }

    void fileNamePartStaysInItsFolder_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("del");
        QTest::newRow("plain") << "RG7"
                               << "RG7";
        QTest::newRow("slash") << "RG/7"
                               << "RG_7";
        QTest::newRow("backslash") << "RG\\7"
                                   << "RG_7";
        // Two dots together become one underscore and the slash another, so four characters turn
        // into three. A single dot is kept, as the last row shows.
        QTest::newRow("parent") << "../x"
                                << "__x";
        // Each of the seven characters is replaced by one underscore, none is dropped, so the
        // parts between them stay apart.
        QTest::newRow("forbidden") << "a:b*c?d\"e<f>g|h"
                                   << "a_b_c_d_e_f_g_h";
        QTest::newRow("line break") << "a\nb"
                                    << "a_b";
        QTest::newRow("one dot stays") << "A.B"
                                       << "A.B";
    }
    void fileNamePartStaysInItsFolder()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, del);
        QCOMPARE(Filnavndel(tekst), del);
    }

    void reportYear_data()
    {
        QTest::addColumn<QString>("svar");
        QTest::addColumn<int>("aar");
        // An empty answer gives 0, which callers can tell from -1 for an answer that is not a
        // usable year.
        QTest::newRow("cancel") << "" << 0;
        QTest::newRow("1913") << "1913" << -1;
        // 1914 is the first year accepted, and the year of the date passed in is the last, so 2026
        // is accepted and 2027 refused.
        QTest::newRow("1914") << "1914" << 1914;
        QTest::newRow("this year") << "2026" << 2026;
        QTest::newRow("next year") << "2027" << -1;
        QTest::newRow("no number") << "i fjor" << -1;
    }
    void reportYear()
    {
        QFETCH(QString, svar);
        QFETCH(int, aar);
        // A fixed date stands in for today. With the real date the rows for this year and next
        // year would change their meaning every January.
        QCOMPARE(TolkRapportaar(svar, QDate(2026, 12, 29)), aar);
    }

    // Short fields padded, long ones left out or written as not given, so no column moves.
    void tableLine_data()
    {
        QTest::addColumn<QStringList>("felt");  // scheme ring species sex age status place group licence bio
        QTest::addColumn<QString>("dato");
        QTest::addColumn<QString>("linje");  // "-" for left out
        const QString d = QStringLiteral("2024-05-04");
        // The widths add up to 43: scheme 3, ring 10, species 5, date 10, sex, age and status 1
        // each, place 4, group 4 and licence 4. The species 05820 and the date 04.05.2024 stand
        // next to each other without a space, hence 0582004.05.2024.
        QTest::newRow("no biometrics: 43")
            << QStringList{"ZAN", "......1234", "05820", "M", "3", "U", "NO33", "RG7", "1001", ""} << d
            << "ZAN......12340582004.05.2024M3UNO33RG7 1001";
        // The weight adds five characters, set to the right, which makes 48. Nothing is written
        // for the wing, so the line ends after the weight.
        QTest::newRow("weight only: 48") << QStringList{"ZAN", "......1234", "05820", "M",    "3",
                                                        "U",   "NO33",       "",      "1001", "VE:31.5!"}
                                         << d << "ZAN......12340582004.05.2024M3UNO33    1001 31.5";
        // The wing adds four characters after the weight column. With no weight, five spaces must
        // still be written, or the wing would be read as a weight: 43 + 5 + 4 = 52.
        QTest::newRow("wing only: 52") << QStringList{"ZAN", "......1234", "05820", "M", "3",
                                                      "U",   "NO33",       "RG",    "",  "VL:120!"}
                                       << d << "ZAN......12340582004.05.2024M3UNO33RG            120";
        // The measures are found by their marks, so VL may come before VE. A weight of 0 is a
        // value and is written as such, not left blank.
        QTest::newRow("both") << QStringList{"ZAN", "......1234", "05820", "M", "3",
                                             "U",   "NO33",       "RG",    "1", "VL:99!VE:0!"}
                              << d << "ZAN......12340582004.05.2024M3UNO33RG  1       0  99";
        // Text fields are filled with spaces on the right: ring 1234 gets six, place NO gets two.
        // Empty sex, age and status still take one space each.
        QTest::newRow("short fields padded") << QStringList{"ZAN", "1234", "05820", "", "", "", "NO", "", "", ""} << d
                                             << "ZAN1234      0582004.05.2024   NO          ";
        // 123456 is longer than the five places of the weight and 12345 longer than the four of
        // the wing. Neither is cut; the line ends at 43 characters as if no measure had been
        // given.
        QTest::newRow("long weight and wing not given")
            << QStringList{"ZAN", "......1234", "05820", "M", "3", "U", "NO33", "", "", "VE:123456!VL:12345!"} << d
            << "ZAN......12340582004.05.2024M3UNO33        ";
        // "ca 30" is five characters and would fit, so it is refused for not being a number.
        QTest::newRow("weight no number not given")
            << QStringList{"ZAN", "......1234", "05820", "M", "3", "U", "NO33", "", "", "VE:ca 30!"} << d
            << "ZAN......12340582004.05.2024M3UNO33        ";
        // Group and licence are optional: five characters in a column of four leave the column
        // blank, and the rest of the line is still written. A cut value would look like another,
        // valid group or licence.
        QTest::newRow("long group and licence blank")
            << QStringList{"ZAN", "......1234", "05820", "M", "3", "U", "NO33", "RGABC", "10011", ""} << d
            << "ZAN......12340582004.05.2024M3UNO33        ";
        // Ring, sex and place are treated more strictly than group and licence: a value too long
        // for its column drops the whole line.
        QTest::newRow("long ring out") << QStringList{"ZAN", "......12345", "05820", "M", "3", "U", "NO33", "", "", ""}
                                       << d << "-";
        QTest::newRow("long sex out") << QStringList{"ZAN", "......1234", "05820", "MF", "3", "U", "NO33", "", "", ""}
                                      << d << "-";
        QTest::newRow("long place out") << QStringList{"ZAN", "......1234", "05820", "M", "3", "U", "NO333", "", "", ""}
                                        << d << "-";
        QTest::newRow("small scheme out")
            << QStringList{"zan", "......1234", "05820", "M", "3", "U", "NO33", "", "", ""} << d << "-";
        QTest::newRow("species no number out")
            << QStringList{"ZAN", "......1234", "0582X", "M", "3", "U", "NO33", "", "", ""} << d << "-";
        // The species must be five digits. A short number is not filled up with zeros or spaces,
        // unlike a short ring number.
        QTest::newRow("short species out")
            << QStringList{"ZAN", "......1234", "582", "M", "3", "U", "NO33", "", "", ""} << d << "-";
        QTest::newRow("no date out") << QStringList{"ZAN", "......1234", "05820", "M", "3", "U", "NO33", "", "", ""}
                                     << ""
                                     << "-";
        // "NO" with a line break is three characters and fits the column, so it is the break
        // itself that is refused. It would split one record over two lines.
        QTest::newRow("line break out") << QStringList{"ZAN", "......1234", "05820", "M", "3", "U", "NO\n", "", "", ""}
                                        << d << "-";
    }
    void tableLine()
    {
        QFETCH(QStringList, felt);
        QFETCH(QString, dato);
        QFETCH(QString, linje);
        // The members are filled by position and nearly all are texts, so two fields in the wrong
        // order would compile without a word. The order must follow the comment at the column. An
        // empty date text gives an invalid QDate, which is the case "no date out".
        Norgerad r{felt[0],
                   felt[1],
                   felt[2],
                   felt[3],
                   felt[4],
                   felt[5],
                   felt[6],
                   felt[7],
                   felt[8],
                   felt[9],
                   QDate::fromString(dato, Qt::ISODate)};
        const std::optional<QByteArray> l = Norgelinje(r);
        // A row marked "-" expects no line at all, not an empty one. The return keeps the
        // comparison below from reading an optional without a value.
        if (linje == QLatin1String("-")) {
            QVERIFY(!l);
            return;
        }
        QVERIFY(l);
        // Latin-1 turns each byte into one character, so the comparison also checks the width in
        // bytes.
        QCOMPARE(QString::fromLatin1(*l), linje);
    }
};

TJ_TEST(TestSentralregler)
#include "tst_sentralregler.moc"
