/*
 * Pins down the date and time helpers: which typed dates and times are accepted, which date
 * separator a locale gives, and how spans, minute counts and opening times turn into text. Most
 * slots come in pairs: Qt Test runs the _data slot first, then calls its partner once for each
 * row, and the partner fetches the columns by name. Expected texts are compared whole, so blanks,
 * capitals and plural brackets count. The default locale is put back after each row, while dialogs
 * and the program folder are held by objects local to the test function.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/DatoTid.h"
#include "common/Globals.h"

#include <QLocale>
#include <QScopeGuard>
#include <cmath>

using namespace tj;

// The type given to addColumn has to be the one named in the partner's QFETCH, because Qt Test
// stops the run on a mismatch. Plain literals may still be streamed into QString columns, which Qt
// Test converts from UTF-8.
class TestDatoTid : public QObject {
    Q_OBJECT

private slots:
    // Refused texts carry an expected rewritten form too, since the output is filled whether or
    // not the date is valid. A date may be today or earlier but not later, which is why the rows
    // around 07.03.2026 matter.
    void validDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("rewritten");
        // Today is 07.03.2026 in every row.
        QTest::newRow("ordinary") << "07.03.2020"
                                  << "." << true << "07.03.2020";
        // Whatever stands at the third and sixth place is replaced by the separator, so a mixture
        // such as / and - is accepted.
        QTest::newRow("separators rewritten") << "07/03-2020"
                                              << "." << true << "07.03.2020";
        QTest::newRow("system separator /") << "07.03.2020"
                                            << "/" << true << "07/03/2020";
        QTest::newRow("today") << "07.03.2026"
                               << "." << true << "07.03.2026";
        QTest::newRow("tomorrow") << "08.03.2026"
                                  << "." << false << "08.03.2026";
        QTest::newRow("next year") << "01.01.2027"
                                   << "." << false << "01.01.2027";
        QTest::newRow("29.02 leap year 2024") << "29.02.2024"
                                              << "." << true << "29.02.2024";
        QTest::newRow("29.02 year 2000") << "29.02.2000"
                                         << "." << true << "29.02.2000";
        // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 in the row
        // above does. The pair catches a leap year rule that only looks at divisibility by four.
        QTest::newRow("29.02 year 1900") << "29.02.1900"
                                         << "." << false << "29.02.1900";
        QTest::newRow("29.02 common year") << "29.02.2023"
                                           << "." << false << "29.02.2023";
        QTest::newRow("30.02") << "30.02.2024"
                               << "." << false << "30.02.2024";
        QTest::newRow("31 in a 30-day month") << "31.04.2020"
                                              << "." << false << "31.04.2020";
        QTest::newRow("31 in a 31-day month") << "31.05.2020"
                                              << "." << true << "31.05.2020";
        QTest::newRow("day 00") << "00.05.2020"
                                << "." << false << "00.05.2020";
        QTest::newRow("month 00") << "01.00.2020"
                                  << "." << false << "01.00.2020";
        QTest::newRow("month 13") << "01.13.2020"
                                  << "." << false << "01.13.2020";
        QTest::newRow("year 0000") << "01.01.0000"
                                   << "." << false << "01.01.0000";
        // With no characters to copy, only the two separators remain in the output.
        QTest::newRow("empty") << ""
                               << "." << false << "..";
        // The rewriting goes by position, not by the separators typed: two characters from the
        // start, two from the fourth and four from the seventh. For "7.3.2020" these are "7.",
        // ".2" and "20", which joined with points give "7...2.20".
        QTest::newRow("too short") << "7.3.2020"
                                   << "." << false << "7...2.20";
        // The rewritten form looks like a good date because the eleventh character is cut off. The
        // verdict must therefore come from the typed text, not from the rewritten one.
        QTest::newRow("too long, tail would be lost") << "07.03.20201"
                                                      << "." << false << "07.03.2020";
        // The first character is a capital letter O, not a zero; the next two rows hide the same
        // letter in the month and the year.
        QTest::newRow("letter in the day") << "O7.03.2020"
                                           << "." << false << "O7.03.2020";
        QTest::newRow("letter in the month") << "07.O3.2020"
                                             << "." << false << "07.O3.2020";
        QTest::newRow("letter in the year") << "07.03.2O20"
                                            << "." << false << "07.03.2O20";
        QTest::newRow("æøå") << "æø.03.20å0"
                             << "." << false << "æø.03.20å0";
        QTest::newRow("blank for a digit") << " 7.03.2020"
                                           << "." << false << " 7.03.2020";
    }
    // Uses the overload that takes today's date and the separator as arguments, so the result
    // depends neither on the clock nor on the locale.
    void validDate()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(bool, valid);
        QFETCH(QString, rewritten);
        // A start value that no row expects shows that the output was written even when the date
        // is refused.
        QString out = QStringLiteral("untouched");
        QCOMPARE(ErGyldigDato(text, QDate(2026, 3, 7), separator.at(0), &out), valid);
        QCOMPARE(out, rewritten);
    }

    // Covers the overloads without a date argument, which take today from the clock and the
    // separator from Datoskilletegn(). Today must pass and tomorrow must fail, as with the fixed
    // date.
    void validDateEveryday()
    {
        const QChar sep = Datoskilletegn();
        QVERIFY(!sep.isLetterOrNumber());
        const QDate today = QDate::currentDate();
        QString out;
        QVERIFY(ErGyldigDato(today.toString(QStringLiteral("dd.MM.yyyy")), &out));
        // The expected text is built with points and then given the current separator, so the test
        // holds under whichever locale it is run.
        QCOMPARE(out, today.toString(QStringLiteral("dd.MM.yyyy")).replace(QLatin1Char('.'), sep));
        QVERIFY(!ErGyldigDato(today.addDays(1).toString(QStringLiteral("dd.MM.yyyy"))));
    }

    // The separator follows the date form of the locale; a form parted by blanks alone (C) gets ".".
    void separatorOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("C") << "C"
                           << ".";
        QTest::newRow("nb_NO") << "nb_NO"
                               << ".";
        QTest::newRow("en_US") << "en_US"
                               << "/";
        // The Slovak date form has a blank after each point, and only the point may be taken as
        // the separator.
        QTest::newRow("blanks after the points") << "sk_SK"
                                                 << ".";
        // The Arabic form has invisible direction marks next to the slashes; taking the first
        // character that is no letter would give such a mark instead of the slash.
        QTest::newRow("direction marks passed over") << "ar_EG"
                                                     << "/";
    }
    void separatorOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        // A default-constructed QLocale copies the current default, so it has to be made before
        // setDefault. The guard restores it even when a failed QCOMPARE leaves the function early;
        // otherwise the later tests would run under this row's locale.
        const QLocale before;
        const auto back = qScopeGuard([&] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(Datoskilletegn(), separator.at(0));
        const QDate today = QDate::currentDate();
        // Typed with blanks between the parts, so the separator in the output can only come from
        // the locale.
        const QString typed = today.toString(QStringLiteral("dd MM yyyy"));
        QString out;
        QVERIFY(ErGyldigDato(typed, &out));
        // arg() replaces both %1 marks with the same separator.
        QCOMPARE(out, today.toString(QStringLiteral("dd%1MM%1yyyy").arg(separator)));
    }

    // The warned column is kept apart from valid because a refusal is not always reported to the
    // user.
    void validTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("warned");
        QTest::newRow("hh:mm") << "12:30" << true << false;
        QTest::newRow("midnight") << "00:00" << true << false;
        QTest::newRow("last minute") << "23:59" << true << false;
        QTest::newRow("hour 24") << "24:00" << false << true;
        QTest::newRow("minute 60") << "12:60" << false << true;
        // Refused without a dialog, unlike the other refused rows.
        QTest::newRow("five characters without colon") << "12.30" << false << false;
        // Four digits are accepted without a colon, although five characters need one.
        QTest::newRow("four digits") << "1230" << true << false;
        QTest::newRow("hh:mm:ss") << "12:30:45" << true << false;
        QTest::newRow("second 60") << "12:30:60" << false << true;
        QTest::newRow("minute 75 of hh:mm:ss") << "12:75:00" << false << true;
        QTest::newRow("empty") << "" << false << true;
        QTest::newRow("one-digit hour") << "7:30" << false << true;
        QTest::newRow("letters") << "ab:cd" << false << true;
        QTest::newRow("æøå") << "æø:åæ" << false << true;
    }
    void validTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, warned);
        // Stands in for the message boxes and records them in shown. A dialog has to be announced
        // with expect() before the call that brings it up.
        tj::test::Dialogs d;
        if (warned)
            d.expect(QStringLiteral("Ulovlig tid"));
        QCOMPARE(ErGyldigTid(text), valid);
        // The count is checked in the quiet rows as well, so an unexpected warning fails the test.
        QCOMPARE(d.shown.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(d.shown.first().text, QStringLiteral("Ulovlig tid"));
            QCOMPARE(d.shown.first().buttons, int(msg::vbExclamation));
        }
    }

    // A span is given by its last day and its length in days, and the first day is found by
    // counting back. Whole years are taken first, then whole months, and the days left over come
    // last.
    void span_data()
    {
        QTest::addColumn<QDate>("end");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("expected");
        // Lets a row name both ends of the span instead of a bare number of days.
        const auto span = [](const QDate &from, const QDate &to) { return int(from.daysTo(to)); };
        QTest::newRow("ten days") << QDate(2026, 3, 7) << 10 << "0 år, 0 måned(er) og 10 dag(er)";
        QTest::newRow("no days") << QDate(2026, 3, 7) << 0 << "0 år, 0 måned(er) og 0 dag(er)";
        // A negative length counts as zero and does not give negative parts.
        QTest::newRow("negative days") << QDate(2026, 3, 7) << -40 << "0 år, 0 måned(er) og 0 dag(er)";
        QTest::newRow("one year") << QDate(2025, 3, 7) << 365 << "1 år, 0 måned(er) og 0 dag(er)";
        // The 366 days run from 01.03.2023 over 29.02.2024, yet this is still exactly one year:
        // the calendar decides, not a division by 365.
        QTest::newRow("one leap year") << QDate(2024, 3, 1) << 366 << "1 år, 0 måned(er) og 0 dag(er)";
        // 29.02.2020 plus one year lands on 28.02.2021, so these 365 days already make a full
        // year.
        QTest::newRow("29 February to 28 February")
            << QDate(2021, 2, 28) << span(QDate(2020, 2, 29), QDate(2021, 2, 28)) << "1 år, 0 måned(er) og 0 dag(er)";
        // 31 January plus one month is cut to 28 February, and one day remains to 1 March.
        QTest::newRow("31 January to 1 March")
            << QDate(2023, 3, 1) << span(QDate(2023, 1, 31), QDate(2023, 3, 1)) << "0 år, 1 måned(er) og 1 dag(er)";
        // The day cut to 28 in February stays cut in the later months.
        QTest::newRow("shortened day kept")
            << QDate(2023, 4, 30) << span(QDate(2023, 1, 31), QDate(2023, 4, 30)) << "0 år, 3 måned(er) og 2 dag(er)";
        // 15.05.2000 plus 25 years is 15.05.2025, plus 9 months is 15.02.2026, and from there it
        // is 20 days to 07.03.2026.
        QTest::newRow("years, months and days")
            << QDate(2026, 3, 7) << span(QDate(2000, 5, 15), QDate(2026, 3, 7)) << "25 år, 9 måned(er) og 20 dag(er)";
        // Eleven months from 07.03.2025 reach 07.02.2026, which leaves 27 days to 06.03.2026.
        QTest::newRow("one day short of a year")
            << QDate(2026, 3, 6) << span(QDate(2025, 3, 7), QDate(2026, 3, 6)) << "0 år, 11 måned(er) og 27 dag(er)";
    }
    void span()
    {
        QFETCH(QDate, end);
        QFETCH(int, days);
        QFETCH(QString, expected);
        QCOMPARE(FormaterTidsrom(end, days, QStringLiteral("NOR")), expected);
    }

    // The English words are looked up in the Langu table, so the test needs a database and puts in
    // the four words itself.
    void spanInEnglish()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        const QList<QPair<QString, QString>> words{{QStringLiteral("år"), QStringLiteral("year(s)")},
                                                   {QStringLiteral("måned(er)"), QStringLiteral("month(s)")},
                                                   {QStringLiteral("og"), QStringLiteral("and")},
                                                   {QStringLiteral("dag(er)"), QStringLiteral("day(s)")}};
        for (const auto &[nor, eng] : words)
            cnLanguages.Execute(QStringLiteral("Insert into Langu (Norwegian, English) values (?, ?)"), {nor, eng});
        Spraak = QStringLiteral("NOR");  // the language argument decides, not the interface language
        // 04.12.2024 plus one year and three months is 04.03.2026, three days before the end date.
        const int days = int(QDate(2024, 12, 4).daysTo(QDate(2026, 3, 7)));
        QCOMPARE(FormaterTidsrom(QDate(2026, 3, 7), days, QStringLiteral("ENG")),
                 QStringLiteral("1 year(s), 3 month(s) and 3 day(s)"));
        QCOMPARE(FormaterTidsrom(QDate(2026, 3, 7), days, QStringLiteral("NOR")),
                 QStringLiteral("1 år, 3 måned(er) og 3 dag(er)"));
    }

    void minutes_data()
    {
        QTest::addColumn<float>("minutes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0.0f << "0 døgn, 0 time(r) og 0 minutt(er)";
        QTest::newRow("under an hour") << 59.0f << "0 døgn, 0 time(r) og 59 minutt(er)";
        QTest::newRow("one hour") << 60.0f << "0 døgn, 1 time(r) og 0 minutt(er)";
        QTest::newRow("last minute of a day") << 1439.0f << "0 døgn, 23 time(r) og 59 minutt(er)";
        QTest::newRow("one day") << 1440.0f << "1 døgn, 0 time(r) og 0 minutt(er)";
        // 3011 less two days of 1440 leaves 131 minutes, which is two hours and 11 minutes.
        QTest::newRow("days, hours, minutes") << 3011.0f << "2 døgn, 2 time(r) og 11 minutt(er)";
        // Only the minutes keep a fraction; days and hours are whole numbers.
        QTest::newRow("fraction") << 90.5f << "0 døgn, 1 time(r) og 30.5 minutt(er)";
        // Days and hours are cut towards zero, so the whole negative amount stays in the minutes.
        // Rounding down would give -1 days instead.
        QTest::newRow("negative") << -10.0f << "0 døgn, 0 time(r) og -10 minutt(er)";
        // 1440 times 2 to the power of 70 is exact in a float and gives about 1.18e21 days, above
        // the 9.2e18 a long long can hold. The day count must therefore not pass through an
        // integer type.
        QTest::newRow("more days than a long long holds")
            << std::ldexp(1440.0f, 70) << "1.180592e+21 døgn, 0 time(r) og 0 minutt(er)";
    }
    void minutes()
    {
        QFETCH(float, minutes);
        QFETCH(QString, expected);
        QCOMPARE(MinutterSomTekst(minutes), expected);
    }

    void openingTime_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0 << "0 minutter";
        QTest::newRow("under an hour") << 45 << "45 minutter";
        // The split into hours starts above 60, not at 60: an hour exactly is still shown in
        // minutes, and 61 is the first value with an hour part.
        QTest::newRow("exactly an hour") << 60 << "60 minutter";
        QTest::newRow("just over an hour") << 61 << "1 timer og 1 minutter";
        QTest::newRow("hours and minutes") << 125 << "2 timer og 5 minutter";
        QTest::newRow("a day") << 1440 << "24 timer og 0 minutter";
        // A negative time gives a message in place of a duration.
        QTest::newRow("closed before opened") << -1 << "Redskapen ble lukket før den ble åpnet!";
    }
    void openingTime()
    {
        QFETCH(int, minutes);
        QFETCH(QString, expected);
        QCOMPARE(FormaterÅpningstid(minutes), expected);
    }
};

TJ_TEST(TestDatoTid)
#include "tst_datotid.moc"
