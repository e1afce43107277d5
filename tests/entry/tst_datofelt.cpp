/*
 * Checks how typed dates and times are completed, tested and stepped, and how the entry form's
 * lists follow from age and species. Nearly all of it calls plain functions with a fixed "today",
 * so neither the clock nor a window matters. Dates pass through two steps: FullforDato fills in
 * what was left out from the previous date, and ProvDato accepts the result or replaces it and
 * supplies a message. The last test opens the real form to see the same completion happen when the
 * field loses focus.
 */
#include <QWidget>

#include "Merkedatatest.h"
#include "TestMain.h"

#include "entry/Datofelt.h"
#include "entry/Kodelister.h"
#include "entry/Registrering.h"
#include "platform/msg/Dialogs.h"

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QtTest>

using namespace tj;

namespace {
// Fixed, so that the cases around the present day hold whenever the tests run: 20.12.2026 is
// allowed and 21.12.2026 is the future.
const QDate Idag(2026, 12, 20);
// The date the field held before. It lends month and year to short input and comes back when the
// input is illegal.
const QString Forrige = QStringLiteral("03.12.2026");
}  // namespace

class TestDatofelt : public QObject {
    Q_OBJECT

private slots:
    void shortDatesCompleteAndAreTested_data()
    {
        QTest::addColumn<QString>("skilletegn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("melding");
        const QString ulovlig = QStringLiteral("Ulovlig dato");
        const QString fremtid = QStringLiteral("Denne datoen har ennå ikke vært!");
        // Seven ways to write the same day. "15" takes month and year from the previous date,
        // "1512" takes only the year, and "151226" gets the century 20 in front of 26. The slash
        // is accepted although the field's own separator is a point.
        for (const char *t : {"15", "1512", "151226", "15.12.26", "15122026", "15/12/2026", "15.12.2026"})
            QTest::addRow("%s", t) << "." << t << "15.12.2026"
                                   << "";
        QTest::newRow("day with zero") << "."
                                       << "07"
                                       << "07.12.2026"
                                       << "";
        // A day needs both digits: "07" above is completed, while "7" is refused and the previous
        // date returns.
        QTest::newRow("one digit") << "."
                                   << "7" << Forrige << ulovlig;
        // The month comes from the input here, not from the previous date, and November has a day
        // 30. The next case, 31 April, has the right shape but no such day.
        QTest::newRow("30 November") << "."
                                     << "3011"
                                     << "30.11.2026"
                                     << "";
        QTest::newRow("31 April") << "."
                                  << "3104" << Forrige << ulovlig;
        // 99 is read as 2099, which lies after today. A future date is replaced by today's date,
        // 20.12.2026, and not by the previous one as an illegal date is.
        QTest::newRow("two-digit year is 20YY") << "."
                                                << "151299"
                                                << "20.12.2026" << fremtid;
        QTest::newRow("tomorrow") << "."
                                  << "21.12.2026"
                                  << "20.12.2026" << fremtid;
        QTest::newRow("dashes without the separator") << "."
                                                      << "15-12-26" << Forrige << ulovlig;
        // An empty field counts as an illegal date, with a message, and does not pass as "no
        // date".
        QTest::newRow("empty") << "."
                               << "" << Forrige << ulovlig;
        // Eight digits carry the century themselves, so this is the way to reach 1999; six digits
        // would give 2099.
        QTest::newRow("1900s need four digits") << "."
                                                << "01011999"
                                                << "01.01.1999"
                                                << "";
        QTest::newRow("another separator") << "/"
                                           << "1512"
                                           << "15/12/2026"
                                           << "";
    }
    void shortDatesCompleteAndAreTested()
    {
        QFETCH(QString, skilletegn);
        QFETCH(QString, typed);
        QFETCH(QString, felt);
        QFETCH(QString, melding);
        const QChar s = skilletegn.at(0);
        QString forrige = Forrige;
        forrige.replace(QLatin1Char('.'), s);
        // The rows name the previous date with points. When that is the expected result, it has to
        // be given the row's separator as well.
        if (felt == Forrige)
            felt = forrige;
        const Datoprove p = ProvDato(FullforDato(typed, forrige, s), forrige, Idag, s);
        QCOMPARE(p.tekst, felt);
        QCOMPARE(p.melding, melding);
    }

    // The station's options on the same completion, with the remembered date 20.05.2013.
    void stationDates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fullfor");
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("ikon");
        // Day and month are completed from 20.05.2013, so "15" becomes 15.05.2013 and "1505" only
        // borrows the year.
        for (const char *t : {"15", "1505", "150513", "15.05.13", "15052013"})
            QTest::addRow("%s", t) << t << true << "15.05.2013"
                                   << "" << 0;
        // An illegal date brings back the remembered date with a warning icon, whereas a future
        // date gives today's date with an information icon.
        QTest::newRow("day 32") << "32" << true << "20.05.2013"
                                << "Ulovlig dato" << int(msg::vbExclamation);
        QTest::newRow("month 13") << "1513" << true << "20.05.2013"
                                  << "Ulovlig dato" << int(msg::vbExclamation);
        QTest::newRow("tomorrow") << "21.12.2026" << true << "20.12.2026"
                                  << "Denne datoen har ennå ikke vært" << int(msg::vbInformation);
        // The future is told before the length is looked at.
        QTest::newRow("future with a trailing blank") << "21.12.2026 " << false << "20.12.2026"
                                                      << "Denne datoen har ennå ikke vært" << int(msg::vbInformation);
    }
    void stationDates()
    {
        QFETCH(QString, typed);
        QFETCH(bool, fullfor);
        QFETCH(QString, felt);
        QFETCH(QString, melding);
        QFETCH(int, ikon);
        const QString forrige = QStringLiteral("20.05.2013");
        // Without completion the text reaches the test exactly as typed, which keeps the trailing
        // blank that the last row is about.
        const QString t = fullfor ? FullforDato(typed, forrige, '.') : typed;
        const Datoprove p = ProvDato(t, forrige, Idag, '.', Datofeltvalg::Stasjon());
        QCOMPARE(p.tekst, felt);
        QCOMPARE(p.melding, melding);
        // An accepted date has no message, so its icon is not compared.
        if (!melding.isEmpty())
            QCOMPARE(p.ikon, ikon);
        // The general form warns of the same text only after its length test.
        if (!fullfor)
            QCOMPARE(ProvDato(t, forrige, Idag, '.').melding, QStringLiteral("Ulovlig dato"));
    }

    // Plus moves to the next full hour and drops the minutes: 0715 gives 08--, with the cursor
    // after the hour and nothing selected. With the flag set, 23-- goes on to the unknown time
    // ---- instead of an hour 24, and two characters are selected.
    void plusInTheTimeField()
    {
        const Tidsfeltsteg stasjon = PlussITidsfelt(QStringLiteral("0715"), false);
        QCOMPARE(stasjon.tekst, QStringLiteral("08--"));
        QCOMPARE(stasjon.start, 2);
        QCOMPARE(stasjon.lengde, 0);
        const Tidsfeltsteg merkedata = PlussITidsfelt(QStringLiteral("23--"), true);
        QCOMPARE(merkedata.tekst, QStringLiteral("----"));
        QCOMPARE(merkedata.lengde, 2);
    }

    void daySteps()
    {
        bool stoppet = false;
        QCOMPARE(FlyttDato(QStringLiteral("19.12.2026"), 1, Idag, '.', &stoppet), QStringLiteral("20.12.2026"));
        QVERIFY(!stoppet);
        // A step past today leaves the date where it is and reports that through the last
        // argument, which may be left out.
        QCOMPARE(FlyttDato(QStringLiteral("20.12.2026"), 1, Idag, '.', &stoppet), QStringLiteral("20.12.2026"));
        QVERIFY(stoppet);
        // 2024 is a leap year, so the day before 1 March is the 29th.
        QCOMPARE(FlyttDato(QStringLiteral("01.03.2024"), -1, Idag, '.'), QStringLiteral("29.02.2024"));
        QCOMPARE(FlyttDato(QStringLiteral("31.12.2025"), 1, Idag, '.'), QStringLiteral("01.01.2026"));
        // Stepping does not complete short input; a text that is not a full date gives an empty
        // result.
        QCOMPARE(FlyttDato(QStringLiteral("1512"), 1, Idag, '.'), QString());
    }

    void timesCompleteAndAreTested_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("felt");
        QTest::addColumn<bool>("avvist");
        QTest::newRow("empty") << ""
                               << "----" << false;
        QTest::newRow("dash") << "-"
                              << "----" << false;
        // A dash stands for an unknown digit, so an hour with only its last digit known is
        // accepted and filled up to four characters. A lone "7" is refused, since its place is not
        // given.
        QTest::newRow("-5") << "-5"
                            << "-5--" << false;
        QTest::newRow("7") << "7"
                           << "----" << true;
        QTest::newRow("07") << "07"
                            << "07--" << false;
        QTest::newRow("12-") << "12-"
                             << "12--" << false;
        QTest::newRow("0730") << "0730"
                              << "0730" << false;
        // Hours end at 23 and minutes at 59; 2400 and 1260 are both one step too far.
        QTest::newRow("2400") << "2400"
                              << "----" << true;
        QTest::newRow("1260") << "1260"
                              << "----" << true;
        QTest::newRow("--30") << "--30"
                              << "--30" << false;
        QTest::newRow("12-5") << "12-5"
                              << "12-5" << false;
        // The first digit of the hour is known but the second is not, and this is refused,
        // although the opposite case "-5" passes.
        QTest::newRow("1-30") << "1-30"
                              << "----" << true;
        QTest::newRow("letters") << "12ab"
                                 << "----" << true;
    }
    void timesCompleteAndAreTested()
    {
        QFETCH(QString, typed);
        QFETCH(QString, felt);
        QFETCH(bool, avvist);
        const Tidsprove p = ProvTid(typed);
        QCOMPARE(p.tekst, felt);
        // Refused input and an empty field both end as ----, so the flag is what tells them apart.
        QCOMPARE(p.avvist, avvist);
    }

    void hourSteps()
    {
        QString t = QStringLiteral("----");
        QStringList opp;
        // Each result is fed into the next step. The cycle has 25 places, 00 to 23 and the unknown
        // time: step 24 gives 23--, step 25 gives ----, and step 26 starts again at 00--.
        for (int i = 0; i < 26; ++i)
            opp << (t = TimeSteg(t, true));
        QCOMPARE(opp.first(), QStringLiteral("00--"));
        QCOMPARE(opp.at(23), QStringLiteral("23--"));
        QCOMPARE(opp.at(24), QStringLiteral("----"));
        QCOMPARE(opp.at(25), QStringLiteral("00--"));
        // Stepping from a full time drops the minutes, so 1245 goes to 13-- and not to 1345.
        QCOMPARE(TimeSteg(QStringLiteral("1245"), true), QStringLiteral("13--"));
        QCOMPARE(TimeSteg(QStringLiteral("----"), false), QStringLiteral("23--"));
        QCOMPARE(TimeSteg(QStringLiteral("00--"), false), QStringLiteral("----"));
    }

    void textValueAndRecordKind()
    {
        // The number at the start of the text is read, past leading blanks and up to the first
        // character that does not fit. A text without a number gives 0 and no error.
        QCOMPARE(Tekstverdi(QStringLiteral("15")), 15.0);
        QCOMPARE(Tekstverdi(QStringLiteral("1.")), 1.0);
        QCOMPARE(Tekstverdi(QStringLiteral("-5")), -5.0);
        QCOMPARE(Tekstverdi(QStringLiteral("  4x")), 4.0);
        QCOMPARE(Tekstverdi(QStringLiteral("--")), 0.0);
        QCOMPARE(Tekstverdi(QStringLiteral("ab")), 0.0);
        // Blank and empty count as a ringing, just as 3 does, while 4 does not. A leading blank
        // does not hide the digit, as " 5" shows.
        QVERIFY(ErMerking(QStringLiteral(" ")) && ErMerking(QString()) && ErMerking(QStringLiteral("3")));
        QVERIFY(!ErMerking(QStringLiteral("4")) && !ErMerking(QStringLiteral(" 5")));
        QVERIFY(ErKontroll(QStringLiteral("8")) && !ErKontroll(QStringLiteral("3")));
    }

    void pullusRule_data()
    {
        QTest::addColumn<QString>("alder");
        QTest::addColumn<int>("kullFor");
        QTest::addColumn<QString>("statuskode");
        QTest::addColumn<int>("kull");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("vis");
        // Age 1 lifts the brood from position 0 to 1, moves the status to 10 and shows the lists.
        // A brood already chosen, 4 in the next row, is kept.
        QTest::newRow("pullus raises 0") << "1" << 0 << "U" << 1 << 10 << true;
        QTest::newRow("pullus keeps the brood") << "1" << 4 << "N" << 4 << 10 << true;
        // With status code "-" the status goes back to 0 when the age is no longer 1. With another
        // code, as in the next row, it stays at 3. The brood is cleared either way.
        QTest::newRow("1K after pullus") << "3" << 4 << "-" << 0 << 0 << false;
        QTest::newRow("1K keeps another status") << "3" << 0 << "N" << 0 << 3 << false;
        QTest::newRow("unknown age") << "0" << 2 << "U" << 0 << 3 << false;
    }
    void pullusRule()
    {
        QFETCH(QString, alder);
        QFETCH(int, kullFor);
        QFETCH(QString, statuskode);
        QFETCH(int, kull);
        QFETCH(int, status);
        QFETCH(bool, vis);
        Ungelister l;
        // One column feeds both brood and chick age, so both are expected to end at the same
        // position. The status starts at 3 in every row, so a 3 in the result means it was left
        // alone.
        l.kull = kullFor;
        l.ungealder = kullFor;
        l.noyaktighet = 0;
        l.status = 3;
        l.statuskode = statuskode;
        const Ungelister n = Pullusregel(alder, l);
        QCOMPARE(n.kull, kull);
        QCOMPARE(n.ungealder, kull);
        QCOMPARE(n.noyaktighet, vis ? 1 : 0);
        QCOMPARE(n.status, status);
        QCOMPARE(n.vis, vis);
    }

    void lostRingPresets_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("forvalg");
        // Each entry is a list and a flag, 1 for its last choice and 0 otherwise. The comparison
        // covers the order too, and Combo16 is expected twice.
        const QString alle = QStringLiteral(
            "Combo15 0,Combo16 0,Combo1 0,Combo2 1,Combo3 0,Combo5 0,Combo4 0,Combo6 0,Combo7 0,Combo8 0,Combo16 0,"
            "Combo17 1,Combo18 0");
        QTest::newRow("entry") << "Mistet eller ødelagt ring (Lost ring) [99999]" << alle;
        // The code in brackets is enough to recognise the lost ring; the name before it makes no
        // difference.
        QTest::newRow("bare code") << "[99999]" << alle;
        QTest::newRow("other species") << "Kjøttmeis (Parus major) [14640]"
                                       << "";
        QTest::newRow("prompt") << "Hent 'art"
                                << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void lostRingPresets()
    {
        QFETCH(QString, art);
        QFETCH(QString, forvalg);
        QStringList l;
        for (const Forvalg &f : MistetRingForvalg(art))
            l << f.liste + (f.siste ? QStringLiteral(" 1") : QStringLiteral(" 0"));
        QCOMPARE(l.join(QLatin1Char(',')), forvalg);
    }

    // A system whose date form is parted by blanks (C) gets "." in the form, written and read.
    void entryFormWritesDatesWithAPointUnderC()
    {
        TJ_REQUIRE_BACKEND();
        const QLocale before;
        // The default locale belongs to the whole process. The guard puts it back even when a
        // failing check leaves the test early.
        const auto back = qScopeGuard([&] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale::c());
        tj::test::Oppsett o;
        tj::test::Dialogs d;
        // Built after the locale is changed, so that the form meets the C date format from the
        // start.
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        const QDate i = QDate::currentDate();
        QCOMPARE(w->Text1->text(), i.toString(QStringLiteral("dd.MM.yyyy")));
        tj::test::nymerking(*w);
        // Completion happens when the field loses focus, and focus changes need an active window.
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(w->Text1->text(), i.toString(QStringLiteral("dd.MM.yyyy")));
        // A day typed alone is completed from the date the field held.
        w->Text1->setFocus();
        // The first of the month is never in the future, so this input is accepted on whatever day
        // the test runs.
        w->Text1->setText(QStringLiteral("01"));
        w->Text2->setFocus();
        QCOMPARE(w->Text1->text(), QStringLiteral("01.") + i.toString(QStringLiteral("MM.yyyy")));
        QCOMPARE(d.pending(), 0);
    }
};

TJ_TEST(TestDatofelt)
#include "tst_datofelt.moc"
