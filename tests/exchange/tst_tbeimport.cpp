/*
 * Tests the import of TBE files, from the shape of one line to the mails sent afterwards. The
 * helpers linje, kontroll and ring build line texts, lagre puts a row straight into RingingData,
 * and tbeFil writes a file. importer then runs the scan LesTBEFiler and hands what it read to
 * ImporterTBEFiler. The outcome is checked in the TBEResultat, the table and the log. Connections,
 * settings and AppPath are shared by the whole program, so a Vindusoppsett has to stand before a
 * test touches them.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "Servere.h"
#include "app/Oppstart.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "exchange/Rapportering.h"
#include "exchange/TBE.h"
#include "exchange/TBEBekreftelse.h"
#include "exchange/TBEImport.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

using namespace tj;
using tj::test::Dialogs;
using tj::test::leggInnRingingData;
using tj::test::loggtekst;
using tj::test::Testserver;
using tj::test::Vindusoppsett;

namespace {

using Endringer = QMap<int, QString>;

// A ringing's line with changes, in `deler` parts (49: as the writer writes it; fewer drop the
// last values, more add values after them).
QString linje(const Endringer &endret = {}, int deler = 49)
{
    // The changes go in before the cut, so a change to a value past the cut is lost. Each value is
    // followed by a semicolon, which makes one part more than there are values: 49 parts are 48
    // values and the empty text after the last semicolon, and 46 parts are 45 values, which end
    // just before NOID.
    QStringList p = TBEVerdier(tj::test::tbeLinje(endret)).mid(0, std::min(deler - 1, felt::TBEAntall));
    // Runs only for more than 49 parts: 61 parts become the 48 values and twelve x.
    while (p.size() < deler - 1)
        p << QStringLiteral("x");
    return p.join(QLatin1Char(';')) + QLatin1Char(';');
}

// Metal code 4 makes the line an encounter instead of a ringing; with the other values of the
// default line it is a control, group 2. The code replaces one that e may already hold.
Endringer kontroll(Endringer e = {})
{
    e.insert(felt::EUMetalRi, QStringLiteral("4"));
    return e;
}
// Gives the line a ring and a record ID made from it, such as JA...22222 and IDJA...22222, so that
// lines for different rings are not taken for one record by a shared ID. Both replace what e holds
// for them, so a test that wants another ID must set it after this call.
Endringer ring(const QString &nummer, Endringer e = {})
{
    e.insert(felt::EUIdentnum, nummer);
    e.insert(felt::NOID, QStringLiteral("ID") + nummer);
    return e;
}

// A stored row with the values of a line.
qint64 lagre(const QString &l)
{
    // The values go in under the names of TBEKolonner, whose order is that of the values in a
    // line. None of the import's rules run here, so a test can store a row that the import would
    // refuse, such as one without a date.
    const QStringList v = TBEVerdier(l);
    QVariantMap m;
    for (int i = 0; i < felt::TBEAntall; ++i)
        m.insert(TBEKolonner()[i], v[i]);
    // The table gets ISO dates: 04.05.2020 is stored as 2020-05-04. A text that is no date becomes
    // a null value, not an empty text.
    const auto dato = [](const QString &s) {
        const std::optional<QDate> d = TBEDato(s);
        return d ? QVariant(d->toString(Qt::ISODate)) : QVariant(QMetaType::fromType<QString>());
    };
    // These two replace the raw texts that the loop has put under the same names.
    m.insert(QStringLiteral("EUDate"), dato(v[felt::EUDate]));
    m.insert(QStringLiteral("NOInDate"), dato(v[felt::NOInDate]));
    return leggInnRingingData(m);
}

QString tbeFil(const QString &navn, const QStringList &linjer)
{
    // The file lands in the folder that AppPath names at the time of the call. The returned path
    // is what the tests look for in results and messages.
    return tj::test::skrivTBEFil(QDir(AppPath).filePath(navn), linjer);
}

// One box for each group number from 0 to 11, as TBEGruppe numbers them, here all ticked.
std::array<bool, 12> alle()
{
    std::array<bool, 12> a;
    a.fill(true);
    return a;
}

// The questions answered as the import window answers them: by its message boxes.
int dialog(const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); }

// The import as the window runs it: the file's failure is shown once the job is done.
TBEResultat importer(const QStringList &filer, const std::array<bool, 12> &bokser = alle())
{
    // The scan fills innhold, and the import works from that. A refused file ends the whole test
    // program through qFatal, so a test of a refusal calls LesTBEFiler itself.
    QList<TBEFil> innhold;
    if (!LesTBEFiler(filer, innhold, dialog))
        qFatal("refused");
    const TBEResultat r = ImporterTBEFiler(innhold, TBEValg{bokser, false}, {}, dialog);
    // The box comes after ImporterTBEFiler has returned, so a test with a failing file queues its
    // answer before calling importer.
    if (!r.feilmelding.isEmpty())
        dialog(r.feilmelding, msg::vbOKOnly);
    return r;
}

// The tests count rows in this order, with row 0 as the one stored first.
db::Recordset rader() { return db::Recordset(cnRingdata, QStringLiteral("Select * from RingingData order by ID")); }
int antallRader() { return cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(); }
// Reads a column of row number rad, counted from 0. The value is cut to ten characters, which
// leaves only the day of a date stored with a time. Longer texts have to be compared in their
// short form: IDJA...00002 reads as IDJA...000. If there is no such row, the answer is a marker
// text that no test expects.
QString kolonne(const QString &navn, int rad = 0)
{
    db::Recordset rs = rader();
    for (int i = 0; i < rad; ++i)
        rs.MoveNext();
    return rs.eof() ? QStringLiteral("<none>") : db::Tekst(rs.value(navn)).left(10);
}
QString idag() { return QDate::currentDate().toString(Qt::ISODate); }

}  // namespace

// Qt Test calls init before each test function and before each data row. The tests that import
// files hold their Vindusoppsett as a local variable, so the rows, settings and log of one test do
// not reach the next. Only existence keeps one fixture across its many rows.
class TestTBEImport : public QObject {
    Q_OBJECT
    // One program folder for the rows of a table that only read and write RingingData and the log.
    std::unique_ptr<Vindusoppsett> m_delt;
    void deltMappe()
    {
        // The first data row builds the fixture; the later ones go on to empty it.
        if (!m_delt) {
            m_delt = std::make_unique<Vindusoppsett>();
            return;
        }
        // The row stored by the case before must go, or it would still be the first in rader(),
        // whose position existence compares.
        cnRingdata.Execute(QStringLiteral("Delete from RingingData"));
        // existence only searches the log for a text, so a message left by an earlier case would
        // pass or fail the wrong row.
        QFile::remove(iProgrammappa(QStringLiteral("loggfil.txt")));
    }

private slots:
    void init()
    {
        TJ_REQUIRE_BACKEND();
        // existence is the one function that uses the shared folder. When another function starts,
        // the folder is dropped first, so that no test builds its own Vindusoppsett while the
        // shared one still stands.
        if (m_delt && QLatin1String(QTest::currentTestFunction()) != QLatin1String("existence"))
            m_delt.reset();
    }
    // Needed when existence is the last function to run, for example when it is run alone: init is
    // not called again then, and the fixture would live on until the test object is destroyed.
    void cleanupTestCase() { m_delt.reset(); }

    // The rows stand on both edges of what is accepted. From 45 to 61 parts the text is one line;
    // 44 parts are taken for a line cut in two, and 62 for two lines run together.
    void lineShape_data()
    {
        QTest::addColumn<int>("deler");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("noid");
        QTest::addColumn<QString>("sisteVerdi");
        const int ok = int(TBEForm::Gyldig);
        QTest::newRow("44 parts: split") << 44 << int(TBEForm::Delt) << ""
                                         << "";
        QTest::newRow("45 parts") << 45 << ok << ""
                                  << "";
        // The 45 values stop before NOID, so the ID is expected to be empty and not an error.
        QTest::newRow("46 parts: the station's backup") << 46 << ok << ""
                                                        << "";
        // Only the last value is missing here, so NOID is still read.
        QTest::newRow("48 parts") << 48 << ok << "ZAN20200504123000"
                                  << "";
        QTest::newRow("49 parts: as written") << 49 << ok << "ZAN20200504123000"
                                              << "";
        QTest::newRow("61 parts: extras dropped") << 61 << ok << "ZAN20200504123000"
                                                  << "";
        QTest::newRow("62 parts: joined") << 62 << int(TBEForm::Sammenslatt) << ""
                                          << "";
    }
    void lineShape()
    {
        QFETCH(int, deler);
        QFETCH(int, form);
        QFETCH(QString, noid);
        // Value 47 is emptied so that the check of v[47] holds for each valid row, whether the
        // line is long enough to have that value or TBEVerdier fills it in.
        const QString l = linje({{47, QStringLiteral("")}}, deler);
        QCOMPARE(int(TBEFormFor(l)), form);
        if (form != int(TBEForm::Gyldig))
            return;
        const QStringList v = TBEVerdier(l);
        // A valid line gives 48 values whatever its length: missing ones come back as empty texts
        // and extra ones fall away. The values can therefore be indexed without looking at the
        // size first.
        QCOMPARE(v.size(), felt::TBEAntall);
        QCOMPARE(v[felt::NOID], noid);
        QCOMPARE(v[47], QString());
        QCOMPARE(v[44], QString());
    }
    // An empty text counts as a split line and is not skipped, which is why the blank line in
    // prescan_data gets its file refused.
    void emptyLineIsSplit() { QCOMPARE(TBEFormFor(QString()), TBEForm::Delt); }

    // A group number is four times the place of the status plus the kind of record. Empty and X
    // have place 0, R has 1 and E has 2. The kind is 0 for an own ringing, 1 for an own recovery,
    // 2 for an own control and 3 for a foreign scheme. An R control is thus 1 * 4 + 2 = 6, and a
    // foreign E record 2 * 4 + 3 = 11.
    void group_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("metal");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("gruppe");
        QTest::newRow("empty, own ringing") << ""
                                            << "ZAN"
                                            << "2"
                                            << "8" << 0;
        // With metal code 4 this row and the next are no ringings, and the condition tells them
        // apart: 1 gives a recovery and 8 a control.
        QTest::newRow("X, recovery") << "X"
                                     << "ZAN"
                                     << "4"
                                     << "1" << 1;
        QTest::newRow("X, control") << "X"
                                    << "ZAN"
                                    << "4"
                                    << "8" << 2;
        // ZAB counts as an own scheme although the test passes ZAN as the centre's.
        QTest::newRow("X, ZAB is own") << "X"
                                       << "ZAB"
                                       << "0"
                                       << "" << 0;
        QTest::newRow("X, foreign ringing") << "X"
                                            << "DER"
                                            << "2"
                                            << "8" << 3;
        // A foreign record is not divided further: this recovery gets the same group 3 as the
        // foreign ringing above.
        QTest::newRow("X, foreign recovery") << "X"
                                             << "SFH"
                                             << "4"
                                             << "1" << 3;
        QTest::newRow("R, ringing") << "R"
                                    << "ZAN"
                                    << "3"
                                    << "" << 4;
        // In the rows with an own scheme, the metal codes 0, 2, 3 and empty give a ringing, while
        // 4 and 7 give an encounter.
        QTest::newRow("R, control") << "R"
                                    << "ZAN"
                                    << "7"
                                    << "4" << 6;
        QTest::newRow("E, recovery") << "E"
                                     << "ZAN"
                                     << "4"
                                     << "3" << 9;
        QTest::newRow("E, foreign") << "E"
                                    << "GBT"
                                    << "4"
                                    << "8" << 11;
        // Blanks around the status do not count, and neither does its letter case, as the rows
        // with x and e show.
        QTest::newRow("blank R trimmed") << " R"
                                         << "ZAN"
                                         << "2"
                                         << "" << 4;
        QTest::newRow("lower x") << "x"
                                 << "ZAN"
                                 << "2"
                                 << "" << 0;
        QTest::newRow("lower e with blanks") << " e "
                                             << "ZAN"
                                             << "4"
                                             << "8" << 10;
        // The -1 is no index into the twelve boxes or counts, so code that uses the group must
        // test for it first.
        QTest::newRow("unknown") << "Q"
                                 << "ZAN"
                                 << "2"
                                 << "" << -1;
        QTest::newRow("empty metal is a ringing") << "X"
                                                  << "ZAN"
                                                  << ""
                                                  << "" << 0;
    }
    void group()
    {
        QFETCH(QString, status);
        QFETCH(QString, scheme);
        QFETCH(QString, metal);
        QFETCH(QString, condition);
        QFETCH(int, gruppe);
        const QStringList v = TBEVerdier(linje({{felt::NOReported, status},
                                                {felt::EUScheme, scheme},
                                                {felt::EUMetalRi, metal},
                                                {felt::EUCondition, condition}}));
        QCOMPARE(TBEGruppe(v, QStringLiteral("ZAN")), gruppe);
    }

    // The form read is dd.MM.yyyy with leading zeros, and the day has to exist: 2020 has a 29
    // February, 2021 has none. Blanks around the text are accepted, other separators and orders
    // are not.
    void date_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QDate>("dato");
        QTest::newRow("day") << "04.05.2020" << QDate(2020, 5, 4);
        QTest::newRow("leap day") << "29.02.2020" << QDate(2020, 2, 29);
        QTest::newRow("no leap day") << "29.02.2021" << QDate();
        QTest::newRow("31 February") << "31.02.2012" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("short form") << "4.5.2020" << QDate();
        QTest::newRow("ISO") << "2020-05-04" << QDate();
        QTest::newRow("slashes") << "04/05/2020" << QDate();
        QTest::newRow("blanks around") << " 04.05.2020 " << QDate(2020, 5, 4);
    }
    void date()
    {
        QFETCH(QString, tekst);
        QFETCH(QDate, dato);
        // A missing date is turned into an invalid QDate, so the rows can write QDate() for a text
        // that must be refused.
        QCOMPARE(TBEDato(tekst).value_or(QDate()), dato);
    }

    // The pre-scan refuses a file before anything is written, naming the file and the line.
    void prescan_data()
    {
        QTest::addColumn<QStringList>("andre");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("vistLinje");  // the refused line, shown in a box of its own
        // Lines are numbered from 1: in both rows that use this message it is the second line that
        // is refused.
        const QString delt = QStringLiteral("b.TBE har ikke et gyldig TBE-format! Linje 2 er sannsynligvis delt.");
        QTest::newRow("split line in the second file") << QStringList{linje(), linje({}, 44)} << delt << linje({}, 44);
        QTest::newRow("blank line") << QStringList{linje(), QString(), linje()} << delt << "";
        // The last value is null and not merely empty, which tells prescan that no second box will
        // come. The blank line above has an empty text instead, and that one is shown in its box.
        QTest::newRow("joined lines") << QStringList{linje({}, 62)}
                                      << "b.TBE har ikke et gyldig TBE-format! Fila mangler sannsynligvis linjeskift."
                                      << QString();
    }
    void prescan()
    {
        QFETCH(QStringList, andre);
        QFETCH(QString, melding);
        QFETCH(QString, vistLinje);
        Vindusoppsett o;
        // This file is valid and is scanned first. That the table is still empty at the end shows
        // that the scan stores nothing, not even from a file that passed.
        const QString a = tbeFil(QStringLiteral("a.TBE"), {linje()});
        const QString b = tbeFil(QStringLiteral("b.TBE"), andre);
        Dialogs d;
        d.answer(msg::vbOK);
        if (!vistLinje.isNull())
            d.answer(msg::vbOK);
        QList<TBEFil> innhold;
        QVERIFY(!LesTBEFiler({a, b}, innhold, dialog));
        // An answer left in the queue would mean that an expected box never came.
        QCOMPARE(d.pending(), 0);
        QVERIFY(d.texts().first().startsWith(QStringLiteral("Fila ") + b));
        QVERIFY2(d.texts().first().contains(melding), qPrintable(d.texts().first()));
        QCOMPARE(d.shown.first().buttons, int(msg::vbExclamation));
        if (!vistLinje.isNull())
            QCOMPARE(d.texts().last(), vistLinje);
        QCOMPARE(antallRader(), 0);
        QVERIFY(!loggtekst().contains(QStringLiteral("TBE")));
    }

    void prescanCounts()
    {
        Vindusoppsett o;
        // The three lines are a ringing, a control, and a ringing whose status is a lower-case x.
        const QString a =
            tbeFil(QStringLiteral("a.TBE"), {linje(), linje(kontroll()), linje({{felt::NOReported, "x"}})});
        const QString b = tbeFil(QStringLiteral("b.TBE"), {linje({{felt::EUScheme, "DER"}, {felt::NOReported, "E"}}),
                                                           linje({{felt::NOReported, "Q"}}), linje({}, 46)});
        QList<TBEFil> innhold;
        // Called without a function for message boxes, since nothing in these files is to be
        // refused.
        const std::optional<TBEOversikt> o2 = LesTBEFiler({a, b}, innhold);
        QVERIFY(o2);
        // Group 0 gets the plain line, the one with x and the one of 46 parts; group 2 gets the
        // control and group 11 the changed DER line. Status Q has no group, so the counts add up
        // to 5 while linjer is 6. An unknown status does not get the file refused here;
        // refusedLines shows that the import turns the line away later.
        const std::array<qint64, 12> ventet{3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        QCOMPARE(o2->antall, ventet);
        QCOMPARE(o2->linjer, 6);
        QCOMPARE(innhold.size(), 2);
    }

    // The existence rules, each case a stored row and an incoming line.
    void existence_data()
    {
        QTest::addColumn<QString>("lagret");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<bool>("finnes");
        QTest::addColumn<QString>("logg");
        QTest::addColumn<QString>("posisjon");  // the stored position afterwards
        // The latitude has a sign and two digits each for degrees, minutes and seconds; the
        // longitude has three digits for the degrees. This one is 59 degrees 50 minutes 12 seconds
        // and 10 degrees 45 minutes 30 seconds.
        const QString pos = QStringLiteral("+595012+0104530");
        // The same place with 00 for both seconds, which the rules read as seconds not given.
        const QString utenSek = QStringLiteral("+595000+0104500");
        // Without an ID on the line the match by NOID cannot decide, so the rules for ring,
        // species, date and position are put to the test.
        const Endringer utenId{{felt::NOID, QString()}};
        // The ID alone is enough: ring and species both differ, yet the line counts as stored and
        // no message is logged.
        QTest::newRow("NOID stored, all else differs")
            << linje() << linje({{felt::EUIdentnum, "XX...99999"}, {felt::EUSpeciesP, "01234"}}) << true << "" << pos;
        QTest::newRow("ringing, same species and date") << linje(utenId) << linje(utenId) << true << "" << pos;
        // For a ringing the ring alone tells that it exists. A different species or date gives a
        // message in the log but does not make the line a new record, so finnes is true here as
        // well.
        QTest::newRow("ringing, another species")
            << linje(utenId) << linje({{felt::NOID, ""}, {felt::EUSpeciesP, "05930"}}) << true
            << "Ringnummer ZAN JA...12345 finnes allerede registrert, men med annen art eller merkedato!" << pos;
        // Species codes are compared by their first four characters: 05921 passes for the stored
        // species without a message, while 05930 above does not.
        QTest::newRow("ringing, species alike in four characters")
            << linje(utenId) << linje({{felt::NOID, ""}, {felt::EUSpeciesP, "05921"}}) << true << "" << pos;
        QTest::newRow("ringing, another date")
            << linje(utenId) << linje({{felt::NOID, ""}, {felt::EUDate, "05.05.2020"}}) << true
            << "finnes allerede registrert, men med annen art eller merkedato!" << pos;
        // Here the IDs disagree but the ring is the same, so the line still counts as stored and
        // the conflict goes to the log.
        QTest::newRow("ringing under another NOID")
            << linje() << linje({{felt::NOID, "ANNEN"}}) << true
            << "Ringnummer ZAN JA...12345 finnes allerede registrert med en annen ID!" << pos;
        // A stored ringing does not make an encounter of the same ring known; the encounter is a
        // record of its own.
        QTest::newRow("encounter of a ring with only its ringing")
            << linje(utenId) << linje(kontroll(utenId)) << false << "" << pos;
        // Degrees and minutes agree, 5950 and 01045, so this is the same encounter in spite of the
        // seconds. The stored position has 00 for its seconds and takes the incoming one, which
        // has 12 and 30.
        QTest::newRow("encounter, other seconds, stored without")
            << linje(kontroll({{felt::NOID, ""}, {felt::EUCoordinates, utenSek}})) << linje(kontroll(utenId)) << true
            << "Posisjonsdata oppdatert med sekunder for ZAN JA...12345" << pos;
        // One half without seconds is enough for the whole position to be replaced: the stored
        // longitude loses its seconds 30 to the incoming 11.
        QTest::newRow("encounter, only latitude seconds missing")
            << linje(kontroll({{felt::NOID, ""}, {felt::EUCoordinates, "+595000+0104530"}}))
            << linje(kontroll({{felt::NOID, ""}, {felt::EUCoordinates, "+595012+0104511"}})) << true
            << "Posisjonsdata oppdatert"
            << "+595012+0104511";
        // The incoming position has nothing to add, so there is neither a change nor a message.
        QTest::newRow("encounter, incoming without seconds")
            << linje(kontroll({{felt::NOID, ""}, {felt::EUCoordinates, utenSek}}))
            << linje(kontroll({{felt::NOID, ""}, {felt::EUCoordinates, utenSek}})) << true << "" << utenSek;
        // The incoming line does have seconds, but with an accuracy other than 0 they are not used
        // and the stored 00 stay.
        QTest::newRow("encounter, incoming accuracy not 0")
            << linje(kontroll({{felt::NOID, ""}, {felt::EUCoordinates, utenSek}}))
            << linje(kontroll({{felt::NOID, ""}, {felt::EUAccCoordinates, "1"}})) << true << "" << utenSek;
        // 595112 lies in minute 51 and the stored 595012 in minute 50. A different minute makes it
        // another encounter, which must be added.
        QTest::newRow("encounter, another minute of latitude")
            << linje(kontroll(utenId)) << linje(kontroll({{felt::NOID, ""}, {felt::EUCoordinates, "+595112+0104530"}}))
            << false << "" << pos;
        QTest::newRow("encounter, another minute of longitude")
            << linje(kontroll(utenId)) << linje(kontroll({{felt::NOID, ""}, {felt::EUCoordinates, "+595012+0104630"}}))
            << false << "" << pos;
        QTest::newRow("encounter, another day")
            << linje(kontroll(utenId)) << linje(kontroll({{felt::NOID, ""}, {felt::EUDate, "05.05.2020"}})) << false
            << "" << pos;
        // lagre stores the empty date as null, and a row without a date must not match the
        // incoming day.
        QTest::newRow("encounter stored without a date")
            << linje(kontroll({{felt::NOID, ""}, {felt::EUDate, ""}})) << linje(kontroll(utenId)) << false << "" << pos;
        QTest::newRow("other ring") << linje(utenId) << linje({{felt::NOID, ""}, {felt::EUIdentnum, "JA...12346"}})
                                    << false << "" << pos;
    }
    void existence()
    {
        QFETCH(QString, lagret);
        QFETCH(QString, inn);
        QFETCH(bool, finnes);
        QFETCH(QString, logg);
        QFETCH(QString, posisjon);
        deltMappe();
        // The stored row has to be in the table before lager is loaded for the incoming line, as
        // FinnesTBEPost is asked with that lager.
        lagre(lagret);
        const QStringList v = TBEVerdier(inn);
        TBELager lager;
        lager.Last({v});
        QCOMPARE(FinnesTBEPost(lager, v), finnes);
        // FinnesTBEPost can lead to a new position and to messages, so the log and the row are
        // checked only after Skriv and the commit.
        db::Transaction t(cnRingdata);
        lager.Skriv();
        t.commit();
        const QString log = loggtekst();
        // An empty logg demands that neither kind of message is there, so a message too many fails
        // the row just as a missing one does.
        if (logg.isEmpty())
            QVERIFY2(!log.contains(QStringLiteral("Ringnummer")) && !log.contains(QStringLiteral("Posisjonsdata")),
                     qPrintable(log));
        else
            QVERIFY2(log.contains(logg), qPrintable(log));
        QCOMPARE(db::Tekst(rader().value(QStringLiteral("EUCoordinates"))), posisjon);
    }

    // A file imported twice: the second time every line is known, and nothing is added.
    void importTwice()
    {
        Vindusoppsett o;
        // Two rings lie in the stock, and the file below uses only JA...12345.
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode) values "
                                          "('ZAN', 'JA', 'JA...12345', '1001'), ('ZAN', 'JA', 'JA...12399', '1001')"));
        // The first line is an own ringing, the second an encounter that is already reported, and
        // the third a ringing of a foreign scheme. The foreign one counts among merkinger too,
        // which gives 2 ringings and 1 encounter.
        const QString f = tbeFil(QStringLiteral("20240101_1001.TBE"),
                                 {linje(), linje(kontroll(ring("JA...22222", {{felt::NOReported, "R"}}))),
                                  linje(ring("JA...33333", {{felt::EUScheme, "DER"}, {felt::EUCondition, "1"}}))});
        TBEResultat r = importer({f});
        QCOMPARE(r.merkinger, 2);
        QCOMPARE(r.gjenfunn, 1);
        QCOMPARE(r.importert, QStringList{f});
        QCOMPARE(r.tatt, QList<qint64>{3});
        QCOMPARE(antallRader(), 3);
        QCOMPARE(kolonne(QStringLiteral("EUDate")), QStringLiteral("2020-05-04"));
        // A new row gets the day of the import here, not the date that the line carries.
        QCOMPARE(kolonne(QStringLiteral("NOInDate")), idag());
        // An own record that was not reported is stored with X, while the R of the second line is
        // kept.
        QCOMPARE(kolonne(QStringLiteral("NOReported")), QStringLiteral("X"));
        QCOMPARE(kolonne(QStringLiteral("NOReported"), 1), QStringLiteral("R"));
        // The imported ringing's ring left the stock; the other stays.
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select NoNumber from rings")).toString(),
                 QStringLiteral("JA...12399"));
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from rings")).toInt(), 1);

        // Lines that are already stored are no failure: the file is listed in importert again
        // although it adds nothing.
        r = importer({f});
        QCOMPARE(r.merkinger + r.gjenfunn, 0);
        QCOMPARE(r.importert, QStringList{f});
        QCOMPARE(antallRader(), 3);
        QCOMPARE(loggtekst().count(QStringLiteral("Allerede i merketabellen: ")), 3);
        QVERIFY(loggtekst().contains(QStringLiteral("Allerede i merketabellen: ") + linje()));
        QCOMPARE(TBESammendrag(r),
                 QStringLiteral("Det ble importert/endret 0 forekomster fra \n") + f + QLatin1Char('.'));
    }

    // A line of the same file meets the lines before it.
    void sameRecordTwiceInOneFile()
    {
        Vindusoppsett o;
        // The second line has no ID, so it has to be recognised by ring, species and date. The
        // table was empty when the import began, so only the first line can be what it meets.
        const QString f = tbeFil(QStringLiteral("a.TBE"), {linje(), linje({{felt::NOID, ""}})});
        QCOMPARE(importer({f}).merkinger, 1);
        QCOMPARE(antallRader(), 1);
    }

    // A line meets the rows that the earlier batches of its long file wrote: the same ringing is
    // there already, and a changed record merges into its row.
    void laterBatchMeetsEarlierRows()
    {
        Vindusoppsett o;
        QStringList linjer{linje()};
        // Past the first batch.
        for (int i = 1; i <= 2100; ++i)
            linjer << linje(ring(QStringLiteral("JA%1").arg(i, 8, 10, QLatin1Char('0'))));
        linjer << linje({{felt::NOID, ""}}) << linje({{felt::NOReported, "E"}, {35, "Ny"}});
        const TBEResultat r = importer({tbeFil(QStringLiteral("lang.TBE"), linjer)});
        QCOMPARE(r.merkinger, 2102);
        QCOMPARE(antallRader(), 2101);
        QCOMPARE(kolonne(QStringLiteral("NOPlace")), QStringLiteral("Ny"));
        QCOMPARE(kolonne(QStringLiteral("NOReported")), QStringLiteral("E"));
        QVERIFY(loggtekst().contains(QStringLiteral("Allerede i merketabellen:")));
    }

    // A stored row that an early batch changed is met by a later batch as changed: its old ring
    // is free for a new ringing.
    void laterBatchMeetsRowChangedEarlier()
    {
        Vindusoppsett o;
        lagre(linje(ring(QStringLiteral("JA...00001"))));
        // ring() sets the ID to IDJA...00002, so the next statement puts back the ID of the stored
        // row. The line then finds that row by its ID and moves it to the ring JA...00002.
        Endringer flyttet = ring(QStringLiteral("JA...00002"), {{felt::NOReported, "E"}});
        flyttet[felt::NOID] = QStringLiteral("IDJA...00001");
        QStringList linjer{linje(flyttet)};
        for (int i = 1; i <= 2100; ++i)
            linjer << linje(ring(QStringLiteral("JB%1").arg(i, 8, 10, QLatin1Char('0'))));
        // Compared with the row as it stood at the start, this line would be a known ring under
        // another ID. Compared with the changed row its ring is unused, and it becomes a row of
        // its own.
        Endringer ny = ring(QStringLiteral("JA...00001"));
        ny[felt::NOID] = QStringLiteral("NY");
        linjer << linje(ny);
        const TBEResultat r = importer({tbeFil(QStringLiteral("lang.TBE"), linjer)});
        // One change, 2100 ringings and the last line make 2102. The table comes to the same
        // number by another way: the stored row and 2101 added ones.
        QCOMPARE(r.merkinger, 2102);
        QCOMPARE(antallRader(), 2102);
        QCOMPARE(kolonne(QStringLiteral("EUIdentnum")), QStringLiteral("JA...00002"));
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select NOID from RingingData where EUIdentnum = 'JA...00001'"))
                     .toString(),
                 QStringLiteral("NY"));
    }

    // A bad line is refused with its number; the other lines of the file are imported.
    void refusedLines_data()
    {
        QTest::addColumn<QString>("endring");
        QTest::addColumn<QString>("grunn");
        QTest::newRow("31 February") << "31.02.2012"
                                     << "har ugyldig dato og er ikke importert:";
        QTest::newRow("empty date") << ""
                                    << "har ugyldig dato og er ikke importert:";
        // Worked out when the test runs, so that it stays a date in the future.
        QTest::newRow("day after today") << QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"))
                                         << "har ugyldig dato og er ikke importert:";
        QTest::newRow("unknown status") << "status Q"
                                        << "har ukjent rapporteringsstatus og er ikke importert:";
    }
    void refusedLines()
    {
        QFETCH(QString, endring);
        QFETCH(QString, grunn);
        Vindusoppsett o;
        // The prefix "status " has seven characters, so mid(7) leaves Q as the status to write.
        // The other rows give a date.
        const Endringer e = endring.startsWith(QLatin1String("status "))
                                ? ring("JA...00002", {{felt::NOReported, endring.mid(7)}})
                                : ring("JA...00002", {{felt::EUDate, endring}});
        // The bad line stands between two good ones, a ringing and a control. Both must be stored,
        // which shows that the import goes on past a refusal.
        const QString f =
            tbeFil(QStringLiteral("a.TBE"), {linje(ring("JA...00001")), linje(e), linje(kontroll(ring("JA...00003")))});
        const TBEResultat r = importer({f});
        QCOMPARE(r.merkinger + r.gjenfunn, 2);
        const QString ventet =
            QStringLiteral("Linje 2 i fila ") + f + QLatin1Char(' ') + grunn + QLatin1Char(' ') + linje(e);
        // The refusal names the line number, the file and the reason and ends with the line
        // itself, and the same text must be in the log.
        QCOMPARE(r.avvist, QStringList{ventet});
        QVERIFY(loggtekst().contains(ventet));
        QCOMPARE(antallRader(), 2);
    }

    // Statuses written loosely are read as their letter, stored so, and known the next time.
    void looseStatusIsTested()
    {
        Vindusoppsett o;
        // Neither status is a plain R or X, so the stored statuses below show that blanks and
        // letter case are put right before the row is written.
        const QString f = tbeFil(QStringLiteral("a.TBE"), {linje(ring("JA...00001", {{felt::NOReported, " R"}})),
                                                           linje(ring("JA...00002", {{felt::NOReported, "x"}}))});
        QCOMPARE(importer({f}).merkinger, 2);
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{QStringLiteral("R"), QStringLiteral("X")}));
        QCOMPARE(importer({f}).merkinger, 0);
        QCOMPARE(antallRader(), 2);
    }

    // The station's backup lines lack the last three columns; extra values are dropped.
    void shortAndLongLines_data()
    {
        QTest::addColumn<int>("deler");
        QTest::addColumn<QString>("noid");
        QTest::newRow("45 parts") << 45 << "";
        QTest::newRow("46 parts") << 46 << "";
        QTest::newRow("61 parts") << 61 << "ZAN20200504123000";
    }
    void shortAndLongLines()
    {
        QFETCH(int, deler);
        QFETCH(QString, noid);
        Vindusoppsett o;
        // The changes to values 46 and 47 are cut off again in lines of 45 and 46 parts. In the
        // line of 61 parts they stay, followed by the twelve extra x.
        const QString f = tbeFil(QStringLiteral("a.TBE"), {linje({{46, "ZANJA12344"}, {47, ":LA=R"}}, deler)});
        QCOMPARE(importer({f}).merkinger, 1);
        QCOMPARE(kolonne(QStringLiteral("NOID")), noid.left(10));
        // kolonne cuts at ten characters, so the whole ID is compared once more from the row.
        QCOMPARE(db::Tekst(rader().value(QStringLiteral("NOID"))), noid);
        QCOMPARE(kolonne(QStringLiteral("NOColorRing")), deler > 49 ? QStringLiteral(":LA=R") : QString());
        QCOMPARE(kolonne(QStringLiteral("NOCatchingsite")), QString());
        QCOMPARE(kolonne(QStringLiteral("NOPlace")), QStringLiteral("Tjeldøya"));
        // The values a short line lacks are stored as empty texts, as on the server.
        QCOMPARE(cnRingdata
                     .Scalar(QStringLiteral("Select count(*) from RingingData where NOID is null or NOLastRingnumber "
                                            "is null or NOColorRing is null"))
                     .toInt(),
                 0);
    }

    // A NUL character has no place in a TBE line: that line is refused with its number, the others go on.
    void nulCharacterRefusesItsLine()
    {
        Vindusoppsett o;
        // The NUL sits inside value 35, the place name, so the line still has its 49 parts and
        // passes the scan. The refusal therefore comes from the import, which looks at the line by
        // itself.
        const QString nul =
            linje(ring("JA...00001", {{35, QStringLiteral("Tjeld") + QChar(u'\0') + QStringLiteral("øya")}}));
        const QString f = tbeFil(QStringLiteral("a.TBE"), {linje(ring("JA...00002")), nul});
        const TBEResultat r = importer({f});
        QCOMPARE(r.merkinger, 1);
        QCOMPARE(antallRader(), 1);
        QCOMPARE(kolonne(QStringLiteral("EUIdentnum")), QStringLiteral("JA...00002"));
        QCOMPARE(r.avvist.size(), 1);
        QVERIFY2(r.avvist[0].startsWith(QStringLiteral("Linje 2 i fila ") + f +
                                        QStringLiteral(" har et NUL-tegn og er ikke importert:")),
                 qPrintable(r.avvist[0]));
        // The message spells the character out as visible text. A raw NUL would end the text early
        // wherever it is read as a C string.
        QVERIFY(r.avvist[0].contains(QStringLiteral("Tjeld<NUL>øya")));
        QVERIFY(loggtekst().contains(QStringLiteral("har et NUL-tegn og er ikke importert:")));
    }

    // A value is data, never SQL: apostrophes, statement text and the punctuation of a list of
    // keys are stored as they stand, and the same line is found again by its ID and its ring.
    void apostrophesAreData_data()
    {
        QTest::addColumn<QString>("sted");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("noid");
        // Pasted into a statement, this place name would close its literal and add a condition
        // that is true for each row.
        QTest::newRow("apostrophes") << QStringLiteral("O'Brien') or ('1'='1") << QStringLiteral("JA..'12345")
                                     << QStringLiteral("X1");
        // Double quote, comma, braces and backslash all have a meaning in the text form of a
        // PostgreSQL array. Here they must stay part of one ring number and one ID.
        QTest::newRow("list punctuation")
            << QStringLiteral("Sted") << QStringLiteral("J\"A,{1}\\") << QStringLiteral("a\"b\\,{c}");
    }
    void apostrophesAreData()
    {
        QFETCH(QString, sted);
        QFETCH(QString, nummer);
        QFETCH(QString, noid);
        Vindusoppsett o;
        // The ring lies in the stock under the same awkward number, so its removal is tested along
        // with the storing.
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode) values "
                                          "('ZAN', 'JA', ?, '1001')"),
                           {nummer});
        const QString f =
            tbeFil(QStringLiteral("a.TBE"), {linje({{35, sted}, {felt::EUIdentnum, nummer}, {felt::NOID, noid}})});
        QCOMPARE(importer({f}).merkinger, 1);
        QCOMPARE(db::Tekst(rader().value(QStringLiteral("NOPlace"))), sted);
        QCOMPARE(db::Tekst(rader().value(QStringLiteral("EUIdentnum"))), nummer);
        QCOMPARE(db::Tekst(rader().value(QStringLiteral("NOID"))), noid);
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from rings")).toInt(), 0);
        QCOMPARE(importer({f}).merkinger, 0);
        // Known by its ID alone too.
        const QString annenRing =
            tbeFil(QStringLiteral("b.TBE"), {linje({{felt::EUIdentnum, "JA...99999"}, {felt::NOID, noid}})});
        // The ring number is a new one, so only the ID can tell that the record is already stored.
        QCOMPARE(importer({annenRing}).merkinger, 0);
    }

    void wrongIdentificationIsNeverImported()
    {
        Vindusoppsett o;
        // A line with the scheme ZRi passes the scan, and only the import turns it down, with a
        // message box and an entry in the log. The rest of the file goes on, so the second line is
        // still stored.
        const QString feil = linje({{felt::EUScheme, "ZRi"}});
        const QString f = tbeFil(QStringLiteral("a.TBE"), {feil, linje(ring("JA...00001"))});
        const QString tekst =
            QStringLiteral("Linja: ") + feil +
            QStringLiteral(" inneholder feil institusjon og ringnummer! Dataene blir ikke importert.");
        Dialogs d;
        // Queued before the import, because the box comes up while importer is running.
        d.expect(tekst);
        QCOMPARE(importer({f}).merkinger, 1);
        QVERIFY(loggtekst().contains(tekst));
        QCOMPARE(antallRader(), 1);
    }

    void untickedBoxSkipsItsLines()
    {
        Vindusoppsett o;
        // The four lines belong to groups 0, 2, 1 and 4. With boxes 2 and 4 unticked, only the
        // first and the third are stored: the ringing, and the recovery given by metal code 5 and
        // condition 1.
        const QString f = tbeFil(QStringLiteral("a.TBE"),
                                 {linje(ring("JA...00001")), linje(kontroll(ring("JA...00002"))),
                                  linje(ring("JA...00003", {{felt::EUCondition, "1"}, {felt::EUMetalRi, "5"}})),
                                  linje(ring("JA...00004", {{felt::NOReported, "R"}}))});
        std::array<bool, 12> bokser = alle();
        bokser[2] = false;  // not reported controls
        bokser[4] = false;  // reported ringings
        const TBEResultat r = importer({f}, bokser);
        QCOMPARE(r.merkinger, 1);
        QCOMPARE(r.gjenfunn, 1);
        QCOMPARE(kolonne(QStringLiteral("EUIdentnum"), 0), QStringLiteral("JA...00001"));
        QCOMPARE(kolonne(QStringLiteral("EUIdentnum"), 1), QStringLiteral("JA...00003"));
        // A line left out by its box is not a refused one, so its ring must not turn up in the
        // log.
        QVERIFY(!loggtekst().contains(QStringLiteral("JA...00002")));
    }

    // Changed records go into their rows.
    void changedRecords_data()
    {
        QTest::addColumn<QString>("lagret");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<int>("antall");
        QTest::addColumn<QString>("sted");  // NOPlace of the last row afterwards
        QTest::addColumn<QString>("noid");  // its NOID
        QTest::addColumn<QString>("logg");
        const Endringer e{{felt::NOReported, "E"}, {35, "Ny"}};
        const Endringer uten{{felt::NOID, ""}};
        // Lays b over a. A value that both have is taken from b, which gives a row the marks of e
        // together with its own ID or species.
        auto med = [](Endringer a, const Endringer &b) {
            for (auto it = b.cbegin(); it != b.cend(); ++it)
                a.insert(it.key(), it.value());
            return a;
        };
        // The ID finds the row although the line has another species, and the row takes the new
        // values.
        QTest::newRow("by its NOID") << linje() << linje(med(e, {{felt::EUSpeciesP, "05930"}})) << 1 << "Ny"
                                     << "ZAN20200504123000"
                                     << "Oppdatert med endrete data: ";
        // The ID is unknown, but this is a ringing, so its ring leads to the stored row. That row
        // takes over the new ID, and no row is added.
        QTest::newRow("ringing under a new NOID")
            << linje() << linje(med(e, {{felt::NOID, "NY"}})) << 1 << "Ny"
            << "NY"
            << "Posten (med ID NY) ZAN JA...12345 er merket som endret, men ID er ikke i samsvar med registrert ID. "
               "Importert med ny ID.";
        // Neither the ID nor the ring is stored, and the line is dropped with a message. Compare
        // the ringing without an ID further down, which is added as a new row when its ring is not
        // found.
        QTest::newRow("ringing with an unknown NOID and no ringing")
            << linje(ring("JA...99999")) << linje(med(e, {{felt::NOID, "NY"}})) << 1 << "Tjeldøya"
            << "IDJA...99999"
            << "Posten (med ID NY) ZAN JA...12345 er merket som endret, men finnes ikke registrert i tabellen. Ikke "
               "importert.";
        QTest::newRow("ringing without NOID, stored") << linje(uten) << linje(med(e, uten)) << 1 << "Ny"
                                                      << ""
                                                      << "Oppdatert med endrete data: ";
        QTest::newRow("ringing without NOID, not stored")
            << linje(ring("JA...99999")) << linje(med(e, uten)) << 2 << "Ny"
            << ""
            << "Merkingen (uten ID) ZAN JA...12345 er rapportert endret, men finnes ikke i tabellen. Likevel "
               "importert.";
        // The stored encounter has the same ring, day and position, but an encounter with an
        // unknown ID is not looked up by those. The stored row keeps its place and its ID.
        QTest::newRow("encounter with an unknown NOID")
            << linje(kontroll()) << linje(kontroll(med(e, {{felt::NOID, "NY"}}))) << 1 << "Tjeldøya"
            << "ZAN20200504123000"
            << "er merket som endret, men finnes ikke registrert i tabellen. Ved at den også er en kontroll er den "
               "ikke importert.";
        QTest::newRow("encounter without NOID, same day and time")
            << linje(kontroll(uten)) << linje(kontroll(med(e, uten))) << 1 << "Ny"
            << ""
            << "Oppdatert med endrete";
        // An encounter without an ID has to agree in its time as well. 1231 is not the stored
        // time, so the line changes nothing and is not added either.
        QTest::newRow("encounter without NOID, another time")
            << linje(kontroll(uten)) << linje(kontroll(med(e, {{felt::NOID, ""}, {felt::EUTime, "1231"}}))) << 1
            << "Tjeldøya"
            << ""
            << "Gjenfunnet/kontrollen (uten ID) ZAN JA...12345 er rapportert endret. Finner ingen tilsvarende i "
               "tabellen, dermed ikke oppdatert";
    }
    void changedRecords()
    {
        QFETCH(QString, lagret);
        QFETCH(QString, inn);
        QFETCH(int, antall);
        QFETCH(QString, sted);
        QFETCH(QString, noid);
        QFETCH(QString, logg);
        Vindusoppsett o;
        lagre(lagret);
        importer({tbeFil(QStringLiteral("a.TBE"), {inn})});
        QCOMPARE(antallRader(), antall);
        // The last row is the one that tells the outcome: with two rows it is the added one,
        // otherwise the only one.
        db::Recordset rs = rader();
        rs.MoveLast();
        QCOMPARE(rs.text(QStringLiteral("NOPlace")), sted);
        QCOMPARE(rs.text(QStringLiteral("NOID")), noid);
        QVERIFY2(loggtekst().contains(logg), qPrintable(loggtekst()));
        // This holds also for the ringing that was added because its ring was not found: it keeps
        // the file's NOInDate, where an unchanged new line gets the day of the import.
        if (sted == QLatin1String("Ny")) {
            // A merged row takes the file's dates and status.
            QCOMPARE(rs.text(QStringLiteral("NOInDate")).left(10), QStringLiteral("2020-05-05"));
            QCOMPARE(rs.text(QStringLiteral("NOReported")), QStringLiteral("E"));
        }
    }

    // A coarser incoming position does not replace a finer stored one; the other columns change.
    void changedRecordKeepsFinerPosition()
    {
        Vindusoppsett o;
        lagre(linje());
        // The latitude ends in 00 and the longitude in two dashes, and both count as seconds not
        // given. The stored 12 and 30 therefore stay, while the place name is taken over.
        importer({tbeFil(QStringLiteral("a.TBE"),
                         {linje({{felt::NOReported, "E"}, {35, "Ny"}, {felt::EUCoordinates, "+595000+01045--"}})})});
        QCOMPARE(rader().text(QStringLiteral("EUCoordinates")), QStringLiteral("+595012+0104530"));
        QCOMPARE(rader().text(QStringLiteral("NOPlace")), QStringLiteral("Ny"));
        QVERIFY(loggtekst().contains(QStringLiteral("Ringnummer ZAN JA...12345 har sekunder lik '00' i både bredde- "
                                                    "og lengdegrad, samt nøyaktighet lik '0'. Bedre oppløsning i "
                                                    "originaldataene. Ikke endret.")));
    }

    // Changed rows that pass a record ID from one to the other are written in any order.
    void changedRowsTradeIds()
    {
        Vindusoppsett o;
        lagre(linje(ring("JA...00001")));
        lagre(linje(ring("JA...00002")));
        // The first line finds row 1 by its ring and gives it the ID NY. The second finds row 0 by
        // its ring and gives it IDJA...00002, the ID that row 1 gives up. If row 0 were written
        // before row 1, both would hold that ID for a moment.
        Endringer forste = ring("JA...00002", {{felt::NOReported, "E"}});
        forste[felt::NOID] = QStringLiteral("NY");
        Endringer andre = ring("JA...00001", {{felt::NOReported, "E"}});
        andre[felt::NOID] = QStringLiteral("IDJA...00002");
        const TBEResultat r = importer({tbeFil(QStringLiteral("a.TBE"), {linje(forste), linje(andre)})});
        // An empty feilet shows that no clash of IDs stopped the file.
        QVERIFY(r.feilet.isEmpty());
        QCOMPARE(r.merkinger, 2);
        QCOMPARE(kolonne(QStringLiteral("NOID"), 0), QStringLiteral("IDJA...000"));
        QCOMPARE(kolonne(QStringLiteral("NOID"), 1), QStringLiteral("NY"));
    }

    // Where the table has the centre's date of arrival, new and changed rows get today.
    void arrivalDateWhereTheColumnExists()
    {
        Vindusoppsett o;
        // The fixture's table lacks this column, so it is added before the import runs.
        cnRingdata.ExecuteScript(QStringLiteral("Alter table RingingData add column NOInRingingCentre TEXT"));
        lagre(linje());
        // One line changes the stored row and the other adds a row, so both ways of writing have
        // to fill the column.
        importer({tbeFil(QStringLiteral("a.TBE"), {linje({{felt::NOReported, "E"}}), linje(ring("JA...00001"))})});
        QCOMPARE(kolonne(QStringLiteral("NOInRingingCentre"), 0), idag());
        QCOMPARE(kolonne(QStringLiteral("NOInRingingCentre"), 1), idag());
    }

    // Importing a ringing takes its ring from the stock also when it only changed a stored row.
    void changedRingingLeavesTheStock()
    {
        Vindusoppsett o;
        lagre(linje());
        // The series is not given, so the ring has to be found by its scheme and number alone.
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoNumber) values ('ZAN', 'JA...12345')"));
        QCOMPARE(importer({tbeFil(QStringLiteral("a.TBE"), {linje({{felt::NOReported, "E"}})})}).merkinger, 1);
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from rings")).toInt(), 0);
    }

    // At the centre every record is stored as reported, and a file whose first record is known
    // is imported only on leave.
    void centre_data()
    {
        QTest::addColumn<int>("svar");
        QTest::newRow("yes") << int(msg::vbYes);
        QTest::newRow("no") << int(msg::vbNo);
    }
    void centre()
    {
        QFETCH(int, svar);
        Vindusoppsett o({}, {}, Profil::Sentralen);
        const QString f = tbeFil(QStringLiteral("a.TBE"), {linje(), linje(ring("JA...00001"))});
        // No question comes for this file, since the table is empty and its first record is not
        // known.
        QCOMPARE(importer({f}).merkinger, 2);
        // The same default line is stored with X in importTwice, so the R comes from the centre's
        // profile and not from the file.
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{QStringLiteral("R"), QStringLiteral("R")}));
        // The first line is the one that is already stored, and that is what brings up the
        // question; the second is new.
        const QString g = tbeFil(QStringLiteral("b.TBE"), {linje(), linje(ring("JA...00002"))});
        Dialogs d;
        d.expect(QStringLiteral("Den første posten i fila ") + g +
                     QStringLiteral(" er allerede registrert. Vil du likevel importere denne fila?"),
                 svar);
        const TBEResultat r = importer({g});
        // On yes the known line is still passed over and only JA...00002 is added, which gives 1
        // ringing and 3 rows. On no the file is left out of importert and the table stays at 2
        // rows.
        QCOMPARE(r.merkinger, svar == msg::vbYes ? 1 : 0);
        QCOMPARE(r.importert, svar == msg::vbYes ? QStringList{g} : QStringList{});
        QCOMPARE(antallRader(), svar == msg::vbYes ? 3 : 2);
    }

    // One file is one transaction: a failing file stores none of its rows, earlier files keep theirs.
    void failingFileIsRolledBack()
    {
        Vindusoppsett o;
        // A trigger makes the database itself fail on the ring FEIL, so the error arises while the
        // file is being stored. PostgreSQL needs a function for the trigger to call, while SQLite
        // takes the body inside the trigger.
        if (cnRingdata.isServer()) {
            // The bodies contain semicolons of their own, so ExecuteScript is given a double
            // semicolon as the mark between statements.
            cnRingdata.ExecuteScript(
                QStringLiteral("CREATE FUNCTION nei() RETURNS trigger AS $$ BEGIN IF NEW.euidentnum = 'FEIL' THEN "
                               "RAISE EXCEPTION 'nei'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql\n;;\n"
                               "CREATE TRIGGER nei BEFORE INSERT ON RingingData FOR EACH ROW EXECUTE FUNCTION nei()"),
                QStringLiteral(";;"));
        } else {
            cnRingdata.ExecuteScript(QStringLiteral("CREATE TRIGGER nei BEFORE INSERT ON RingingData WHEN "
                                                    "NEW.EUIdentnum = 'FEIL' BEGIN SELECT RAISE(ABORT, 'nei'); END"),
                                     QStringLiteral(";;"));
        }
        const QString a = tbeFil(QStringLiteral("a.TBE"), {linje(ring("JA...00001"))});
        // A good line stands before the failing one, so its absence afterwards shows that the
        // whole file was undone.
        const QString b = tbeFil(QStringLiteral("b.TBE"), {linje(ring("JA...00002")), linje(ring("FEIL"))});
        const QString c = tbeFil(QStringLiteral("c.TBE"), {linje(ring("JA...00003"))});
        Dialogs d;
        d.answer(msg::vbOK);
        const TBEResultat r = importer({a, b, c});
        QVERIFY(d.texts().first().startsWith(QStringLiteral("Det er registrert en feil i programmet.")));
        QCOMPARE(r.importert, QStringList{a});
        // The run ends at the failing file: b.TBE is named in feilet, and c.TBE is not imported
        // although nothing is wrong with it. merkinger is 1, so the good line of b.TBE is not
        // counted either.
        QCOMPARE(r.feilet, b);
        QCOMPARE(r.merkinger, 1);
        QCOMPARE(antallRader(), 1);
        QCOMPARE(kolonne(QStringLiteral("EUIdentnum")), QStringLiteral("JA...00001"));
        QCOMPARE(TBESammendrag(r), QStringLiteral("Det ble importert/endret 1 forekomster fra \n") + a +
                                       QStringLiteral(".\nFila ") + b +
                                       QStringLiteral(" ble ikke importert; ingen av postene i den er lagret."));
    }

    // The whole run with its questions: a group leader's copies are stored as reported.
    void groupLeaderRun_data()
    {
        QTest::addColumn<int>("svar");
        QTest::addColumn<QString>("status");
        QTest::newRow("copies") << int(msg::vbYes) << "R";
        QTest::newRow("not copies") << int(msg::vbNo) << "X";
    }
    void groupLeaderRun()
    {
        QFETCH(int, svar);
        QFETCH(QString, status);
        Vindusoppsett o({}, {}, Profil::Gruppeleder);
        const QString f = tbeFil(QStringLiteral("a.TBE"), {linje(), linje(kontroll(ring("JA...00001")))});
        Dialogs d;
        // The answers are used in the order they are queued: first the question about copies, then
        // the box with the summary.
        d.answer(svar);
        d.expect(QStringLiteral("Det ble importert/endret 2 forekomster fra \n") + f + QLatin1Char('.'));
        TBEOversikt vist;
        // The second argument plays the part of the window with the twelve boxes. It gets the
        // counts of the scan and hands back the boxes that are ticked.
        const auto r = ImporterTBE(
            {f},
            [&](const TBEOversikt &o) {
                vist = o;
                return std::optional<std::array<bool, 12>>(alle());
            },
            {}, dialog);
        QVERIFY(r);
        QVERIFY(d.texts().first().startsWith(QStringLiteral("Hvis dette er kopier av data")));
        // The window is shown one own ringing and one control, the two lines of the file.
        QCOMPARE(vist.antall[0], 1);
        QCOMPARE(vist.antall[2], 1);
        // The answer holds for the whole run, ringing and control alike: yes stores R, no stores
        // X.
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{status, status}));
        QVERIFY(loggtekst().contains(QStringLiteral("Det ble importert/endret 2 forekomster fra")));
    }

    void cancelledChoiceWritesNothing()
    {
        Vindusoppsett o;
        const QString f = tbeFil(QStringLiteral("a.TBE"), {linje()});
        // The empty optional is a cancel in the window. ImporterTBE answers with an empty result
        // in its turn, so a caller can tell a cancel from an import that added nothing.
        QVERIFY(!ImporterTBE({f}, [](const TBEOversikt &) { return std::optional<std::array<bool, 12>>(); }));
        QCOMPARE(antallRader(), 0);
    }

    // A file of the writer imports back into an empty table with every column equal.
    void roundTrip()
    {
        Vindusoppsett o;
        for (int n = 0; n < 3; ++n) {
            QVariantMap m;
            // Each column first gets a value of its own, such as v35'2 for column 35 of row 2, so
            // that values swapped or shifted on the way would show. The columns that the import
            // judges a line by are then overwritten with values it accepts.
            for (int i = 0; i < felt::TBEAntall; ++i)
                m.insert(TBEKolonner()[i], QStringLiteral("v%1'%2").arg(i).arg(n));
            m.insert(QStringLiteral("EUScheme"), QStringLiteral("ZAN"));
            m.insert(QStringLiteral("EUMetalRi"), n == 0 ? QStringLiteral("2") : QStringLiteral("4"));
            m.insert(QStringLiteral("EUCondition"), QString::number(n * 4));
            m.insert(QStringLiteral("EUIdentnum"), QStringLiteral("JA...1000%1").arg(n));
            m.insert(QStringLiteral("EUCoordinates"), QStringLiteral("+59501%1+0104530").arg(n));
            // arg fills in both places with the same digit, so the rows get 2019-01-11, 2019-02-12
            // and 2019-03-13.
            m.insert(QStringLiteral("EUDate"), QStringLiteral("2019-0%1-1%1").arg(n + 1));
            // The import gives new rows today's date, so the rows can come back equal only if they
            // have that date from the start.
            m.insert(QStringLiteral("NOInDate"), idag());
            m.insert(QStringLiteral("NOReported"), n == 1 ? QStringLiteral("R") : QStringLiteral("X"));
            m.insert(QStringLiteral("NOID"), QStringLiteral("ZAN2019000%1").arg(n));
            leggInnRingingData(m);
        }
        auto tabell = [] {
            QList<QStringList> ut;
            for (db::Recordset rs = rader(); !rs.eof(); rs.MoveNext()) {
                QStringList rad;
                // The two date columns are cut to the day, so that a time part does not count as a
                // difference. For the others left(-1) returns the whole text.
                for (const QString &k : TBEKolonner())
                    rad << rs.text(k).left(k == QLatin1String("EUDate") || k == QLatin1String("NOInDate") ? 10 : -1);
                ut << rad;
            }
            return ut;
        };
        const QList<QStringList> for_ = tabell();
        const QString path = QDir(AppPath).filePath(QStringLiteral("ut.TBE"));
        {
            // The block ends the recordset and the queue of answers before the table is emptied.
            // The writer puts up two boxes, answered with OK and No.
            Dialogs d;
            d.answer(msg::vbOK).answer(msg::vbNo);
            db::Recordset rs = rader();
            QCOMPARE(SkrivTBEFil(rs, path, 0, {dialog, {}}).utfall, Jobbutfall::skrevet);
        }
        // Without this the lines would be found by their IDs, and the test would compare the rows
        // with themselves.
        cnRingdata.Execute(QStringLiteral("Delete from RingingData"));
        const TBEResultat r = importer({path});
        QCOMPARE(r.merkinger + r.gjenfunn, 3);
        QCOMPARE(tabell(), for_);
    }

    // A file of several batches goes in as one transaction, with the progress shown on the way.
    // Large files are the benchmark's.
    void fileOfSeveralBatches()
    {
        Vindusoppsett o;
        constexpr int n = 4100;
        QStringList linjer;
        linjer.reserve(n);
        const QString merking = linje(ring(QStringLiteral("JA00000000")));
        const QString gjenfunn = linje(kontroll(ring(QStringLiteral("JA00000000"))));
        for (int i = 0; i < n; ++i)
            linjer << QString(i % 10 ? merking : gjenfunn)
                          .replace(QStringLiteral("JA00000000"),
                                   QStringLiteral("JA%1").arg(i, 8, 10, QLatin1Char('0')));
        const QString f = tbeFil(QStringLiteral("stor.TBE"), linjer);
        QElapsedTimer tid;
        tid.start();
        QList<TBEFil> innhold;
        const std::optional<TBEOversikt> oversikt = LesTBEFiler({f}, innhold);
        QVERIFY(oversikt);
        QCOMPARE(oversikt->linjer, n);
        qint64 kall = 0;
        TBEFremdrift sist;
        const TBEResultat r = ImporterTBEFiler(innhold, TBEValg{alle(), false}, [&](const TBEFremdrift &f) {
            ++kall;
            sist = f;
        });
        // The time is only printed; a slow run does not fail the test.
        qInfo("%d lines in %lld ms", n, qint64(tid.elapsed()));
        QCOMPARE(r.merkinger, n - n / 10);
        QCOMPARE(r.gjenfunn, n / 10);
        QCOMPARE(antallRader(), n);
        // The progress function is called once for each line, not once for each batch, and its
        // last call must report the whole file as read.
        QCOMPARE(kall, n);
        QCOMPARE(sist.lest, n);
        QCOMPARE(sist.totalt, n);
    }

    // The code is what stands after the underscore in the file name, up to the next dot or to the
    // end. Underscores and dots in the folder do not count, and neither does a dot before the
    // underscore. A name without an underscore gives an empty code.
    void licenceCodeFromFileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kode");
        QTest::newRow("export name") << "/a/20240101120000_1001.TBE"
                                     << "1001";
        QTest::newRow("folder with _ and .") << "/x_y.z/20240101_RG12.TBE"
                                             << "RG12";
        QTest::newRow("no _") << "/a/fil.TBE"
                              << "";
        QTest::newRow("no .") << "/a/2024_1001"
                              << "1001";
        QTest::newRow(". before _") << "/a/a.b_1001.TBE"
                                    << "1001";
    }
    void licenceCodeFromFileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, kode);
        QCOMPARE(LisenskodeFraFilnavn(path), kode);
    }

    // One mail per imported file to its sender; a missing address is asked for once and kept.
    void confirmations()
    {
        Testserver smtp = Testserver::smtp();
        Vindusoppsett o({}, {}, Profil::Sentralen);
        // Opens cnSentraldata, which the inserts below and the search for the senders work on.
        app::apneSentraldata();
        settings::setValue(QLatin1String(settings::SmtpVert), smtp.adresse());
        settings::setValue(QLatin1String(settings::AvsenderAdresse), QStringLiteral("sentral@example.org"));
        settings::setValue(QLatin1String(settings::SentralNavn), QStringLiteral("Ringmerkingssentralen"));
        // The address is null, so the first file with the code 1001 leads to the question.
        cnSentraldata.Execute(QStringLiteral("Insert into ringmerkere (Fornavn, Etternavn, e_mail, lisenskode) values "
                                             "('Ola', 'Nordmann', null, '1001')"));
        // The address of RG2 is a single blank and counts as missing. No mail goes to that group,
        // and the one box allowed below shows that no question is asked for it.
        cnSentraldata.Execute(QStringLiteral("Insert into grupper (Navn, e_mail, lisenskode) values "
                                             "('Tjeldgruppa', 'gruppe@example.org', 'RG1'), "
                                             "('O''Neill', ' ', 'RG2')"));
        Dialogs d;
        d.expect(QStringLiteral("Oppgi e-mailadresse for Ola Nordmann (1001)"), msg::vbOK,
                 QStringLiteral("ola@example.org"));
        // Three of the six files give a mail. 9999 belongs to no one, and RG2 has no address. The
        // last name has a condition in its code that would be true for each sender if its quotes
        // reached the SQL as they stand; it must match no one.
        SendBekreftelseTilRingmerkere(
            {{QStringLiteral("/m/2024_RG1.TBE"), 3},
             {QStringLiteral("/m/2024_1001.TBE"), 2},
             {QStringLiteral("/m/2024_1001.TBE"), 5},
             {QStringLiteral("/m/2024_9999.TBE"), 1},
             {QStringLiteral("/m/2024_RG2.TBE"), 1},
             {QStringLiteral("/m/2024_1001' or '1'='1.TBE"), 1}},
            [](const QString &tekst, const QString &tittel) { return msg::InputBox(tekst, tittel); });
        QCOMPARE(d.pending(), 0);
        // Both files of 1001 get a mail, but the question comes once: the answer is stored in
        // ringmerkere, where it is found for the second file.
        QCOMPARE(d.shown.size(), 1);
        QCOMPARE(cnSentraldata.Scalar(QStringLiteral("Select e_mail from ringmerkere")).toString(),
                 QStringLiteral("ola@example.org"));
        const QList<QJsonObject> m = smtp.mottatt();
        QCOMPARE(m.size(), 3);
        const QStringList til{QStringLiteral("gruppe@example.org"), QStringLiteral("ola@example.org"),
                              QStringLiteral("ola@example.org")};
        // The mails follow the order of the files, and the two files of one sender are not added
        // together: 2 and 5 stay apart.
        const QList<int> antall{3, 2, 5};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(m[i][QStringLiteral("rcpt_tos")].toArray().at(0).toString(), til[i]);
            QVERIFY(m[i][QStringLiteral("attachments")].toArray().isEmpty());
            QCOMPARE(m[i][QStringLiteral("text")].toString().trimmed(),
                     QStringLiteral("Sentralen har mottatt og importert poster fra en TBE-fil som er påført din "
                                    "lisenskode.\nAntall poster importert fra fila: %1\n\nHilsen\n"
                                    "Ringmerkingssentralen")
                         .arg(antall[i]));
        }
        QCOMPARE(m[0][QStringLiteral("subject")].toString(),
                 QStringLiteral("Bekreftelse på innsendte merkingsdata med lisensnummer RG1"));
        QVERIFY(m[0][QStringLiteral("to")].toString().contains(QStringLiteral("Tjeldgruppa")));
        QVERIFY(m[1][QStringLiteral("to")].toString().contains(QStringLiteral("Ola Nordmann")));
    }

    // A batch run has no one to give a missing address: that sender gets no mail, the rest do.
    void confirmationsWithoutACaller()
    {
        Testserver smtp = Testserver::smtp();
        Vindusoppsett o({}, {}, Profil::Sentralen);
        app::apneSentraldata();
        settings::setValue(QLatin1String(settings::SmtpVert), smtp.adresse());
        settings::setValue(QLatin1String(settings::AvsenderAdresse), QStringLiteral("sentral@example.org"));
        cnSentraldata.Execute(QStringLiteral("Insert into ringmerkere (Fornavn, Etternavn, e_mail, lisenskode) values "
                                             "('Ola', 'Nordmann', null, '1001')"));
        cnSentraldata.Execute(QStringLiteral("Insert into grupper (Navn, e_mail, lisenskode) values "
                                             "('Tjeldgruppa', 'gruppe@example.org', 'RG1')"));
        Dialogs d;  // an input box fails the test
        // The function that asks for an address is left out here. 1001 comes first, so the mail to
        // the group shows that the run goes on after a sender without an address.
        SendBekreftelseTilRingmerkere(
            {{QStringLiteral("/m/2024_1001.TBE"), 2}, {QStringLiteral("/m/2024_RG1.TBE"), 3}});
        QVERIFY(d.shown.isEmpty());
        // The address stays null and is not stored as an empty text.
        QVERIFY(cnSentraldata.Scalar(QStringLiteral("Select e_mail from ringmerkere")).isNull());
        const QList<QJsonObject> m = smtp.mottatt();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0][QStringLiteral("rcpt_tos")].toArray().at(0).toString(), QStringLiteral("gruppe@example.org"));
    }
};

TJ_TEST(TestTBEImport)
#include "tst_tbeimport.moc"
