/*
 * Checks the export of ringed birds and their encounters as EURING 2000 records, from the
 * formatting of one value up to the finished file with its dialogs and log. The small tests give
 * the formatting functions single values and LagEuring2000Post one changed row; the file tests
 * write the whole data set to a buffer or a path. dekodingsfeil works the other way, slicing
 * written lines and comparing them with the RingingData rows and the code tables. A test that
 * needs the database makes its set-up object first, and dialog answers are queued before the
 * export that asks for them.
 */
#include "Eksportdata.h"
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "exchange/EURING2000Import.h"
#include "exchange/Euring2000.h"
#include "exchange/Sensitiv.h"
#include "places/Stedkode.h"
#include "platform/db/Recordset.h"

#include <QBuffer>
#include <QDate>
#include <QFile>

using namespace tj;
using tj::test::Dialogs;
using tj::test::Eksportoppsett;
using tj::test::leggInnRingingData;
using tj::test::lesFil;
using tj::test::loggtekst;

namespace {

// The widths of the 33 fields of the EURING 2000 code, kept here apart from the program's table.
constexpr int kBredder[33] = {3, 2, 10, 1, 1, 2, 5, 5,  1, 1, 1, 1, 1, 1, 1, 1, 1,
                              2, 2, 1,  8, 1, 4, 4, 15, 1, 1, 2, 1, 1, 5, 3, 5};

// Cuts by the running sum of kBredder, 94 in all; field 21, the date, starts after the 43
// characters of the first twenty. mid() past the end gives an empty string, so even a short line
// yields 33 parts and can be indexed by field number minus one.
QStringList felter(const QString &post)
{
    QStringList l;
    int fra = 0;
    for (int b : kBredder) {
        l << post.mid(fra, b);
        fra += b;
    }
    return l;
}

// A code of a field found in its EURING code table.
bool iKodetabell(const QString &tabell, const QString &kolonne, const QString &kode)
{
    // Table and column names cannot be bound as parameters, so they go into the text and come from
    // the fixed list in dekodingsfeil. The code read from the file is bound.
    return cnBasisdata.Scalar(QStringLiteral("Select count(*) from %1 where %2 = ?").arg(tabell, kolonne), {kode})
               .toLongLong() > 0;
}

// Pads on the right: "1" at width 2 becomes "1-". A value at or over the width comes back whole,
// since QString makes an empty string of a count of zero or less.
QString fyll(const QString &s, int bredde) { return s + QString(bredde - s.size(), QLatin1Char('-')); }

// Every line of a written EURING file: 94 characters; each field, sliced by the code's widths,
// as it is made from the row it stands for and, where the code has a table, found in it.
QString dekodingsfeil(const QByteArray &fil, bool generaliser)
{
    // Latin-1 gives one character for each byte, so the lengths below count bytes. A final CR LF
    // leaves one empty part at the end; an empty file is that part alone and passes with no line
    // to check.
    const QStringList linjer = QString::fromLatin1(fil).split(QStringLiteral("\r\n"));
    if (!linjer.last().isEmpty())
        return QStringLiteral("the last line has no CR LF");
    // Field number from 1, then the code table and its column. Fields 8, 14 and 16 need no entry,
    // because the comparison further down expects them to equal fields 7, 13 and 15, which are
    // looked up.
    const QList<std::pair<int, std::pair<const char *, const char *>>> tabeller{
        {2, {"PIM", "PimCode"}},
        {5, {"MRI", "MRICode"}},
        {6, {"OMI", "OMICode"}},
        {7, {"species", "EUNr"}},
        {9, {"Manipulated", "ManipulatedCode"}},
        {10, {"MovedBefore", "MovedBeforeCode"}},
        {11, {"CM", "CMCode"}},
        {12, {"CL", "CLCode"}},
        {13, {"Sex", "SexCode"}},
        {15, {"Age", "AgeCode"}},
        {17, {"S", "scode"}},
        {18, {"BS", "BSCode"}},
        {19, {"PA", "PACode"}},
        {20, {"aoPA", "AoPACode"}},
        {22, {"AOD", "AodCode"}},
        {24, {"place", "CodePlace"}},
        {26, {"AoCo", "AoCoCode"}},
        {27, {"Condition", "ConditionCode"}},
        {28, {"CIR", "CirCode"}},
        {29, {"CP", "CPCode"}},
        {1, {"scheme", "SchemeID"}}};
    for (qsizetype i = 0; i + 1 < linjer.size(); ++i) {
        const QString &l = linjer[i];
        const QString sted = QStringLiteral("line %1: ").arg(i + 1);
        // The length is tested before slicing: one missing character would shift the fields after
        // it, and the report would name the wrong field.
        if (l.size() != 94)
            return sted + QStringLiteral("%1 characters").arg(l.size());
        const QStringList f = felter(l);
        for (const auto &[nr, t] : tabeller)
            if (!iKodetabell(QLatin1String(t.first), QLatin1String(t.second), f[nr - 1]))
                return sted + QStringLiteral("field %1 \"%2\" not in %3").arg(nr).arg(f[nr - 1], t.first);
        // The row it stands for: the ring, the metal-ring code and the date.
        db::Recordset rs(
            cnRingdata,
            QStringLiteral("Select * from RingingData where EUScheme = ? and EUIdentnum = ? and "
                           "EUMetalRi = ? and EUDate = ? order by ID"),
            {f[0], f[2], f[4], QDate::fromString(f[20], QStringLiteral("ddMMyyyy")).toString(Qt::ISODate)});
        // The row is found by scheme, ring, metal-ring code and date, and the first by ID is used.
        // Test data must therefore differ in at least one of the four, or two lines are compared
        // with the same row.
        if (rs.eof())
            return sted + QStringLiteral("no row");
        // Codes from "4" up are encounters. They are expected with "0" in field 4 and with
        // distance, direction and elapsed time filled in; a ringing keeps its stored field 4 and
        // has dashes in those three.
        const bool gjenfunn = rs.text(QStringLiteral("EUMetalRi")) >= QLatin1String("4");
        const QString art = rs.text(QStringLiteral("EUSpeciesP"));
        QString pos = rs.text(QStringLiteral("EUCoordinates"));
        // Keeps degrees and tens of minutes and zeroes the rest: "+672345+0142356" gives "+672" +
        // "000" + "+0142" + "000", that is "+672000+0142000". The length stays 15, so the fields
        // after it do not move.
        if (generaliser && ErSensitivArt(art))
            pos = pos.left(4) + QStringLiteral("000") + pos.mid(7, 5) + QStringLiteral("000");
        // The 33 values in record order, so the index here is the field number minus one. Species,
        // sex and age each stand twice and come from the column ending in P both times. Field 26
        // is "5" for every line of a generalised file, even where the position was left exact.
        const QStringList ventet{
            rs.text(QStringLiteral("EUScheme")),
            fyll(rs.text(QStringLiteral("EUIdentMet")), 2),
            rs.text(QStringLiteral("EUIdentnum")),
            gjenfunn ? QStringLiteral("0") : rs.text(QStringLiteral("EUVerification")),
            rs.text(QStringLiteral("EUMetalRi")),
            fyll(rs.text(QStringLiteral("EUOtherMI")), 2),
            art.rightJustified(5, QLatin1Char('0')),
            art.rightJustified(5, QLatin1Char('0')),
            rs.text(QStringLiteral("EUManipulated")),
            rs.text(QStringLiteral("EUMoved")),
            rs.text(QStringLiteral("EUCatchingMet")),
            rs.text(QStringLiteral("EUCatchingLur")),
            rs.text(QStringLiteral("EUSexP")),
            rs.text(QStringLiteral("EUSexP")),
            rs.text(QStringLiteral("EUAgeP")),
            rs.text(QStringLiteral("EUAgeP")),
            rs.text(QStringLiteral("EUStatus")),
            fyll(rs.text(QStringLiteral("EUBroodSize")), 2),
            fyll(rs.text(QStringLiteral("EUPullusAge")), 2),
            rs.text(QStringLiteral("EUAccPullusAge")),
            QDate::fromString(rs.text(QStringLiteral("EUDate")).left(10), Qt::ISODate)
                .toString(QStringLiteral("ddMMyyyy")),
            rs.text(QStringLiteral("EUAccDate")),
            rs.text(QStringLiteral("EUTime")),
            Fylkeskode(rs.text(QStringLiteral("EUPLaceCode"))),
            pos,
            generaliser ? QStringLiteral("5") : rs.text(QStringLiteral("EUAccCoordinates")),
            rs.text(QStringLiteral("EUCondition")),
            fyll(rs.text(QStringLiteral("EUCircumstances")), 2),
            rs.text(QStringLiteral("EUCircumstancesPres")),
            rs.text(QStringLiteral("EUEURINGcodeIdent")),
            gjenfunn ? FormaterAvledetVerdi(rs.text(QStringLiteral("EUDistance")), 5) : QStringLiteral("-----"),
            gjenfunn ? FormaterAvledetVerdi(rs.text(QStringLiteral("EUDirection")), 3) : QStringLiteral("---"),
            gjenfunn ? FormaterAvledetVerdi(rs.text(QStringLiteral("EUElapsedTime")), 5) : QStringLiteral("-----")};
        for (int k = 0; k < 33; ++k)
            if (f[k] != ventet[k])
                return sted + QStringLiteral("field %1 \"%2\", expected \"%3\"").arg(k + 1).arg(f[k], ventet[k]);
    }
    return {};
}

// A complete ringing of a common species.
QVariantMap grunnrad()
{
    // The columns ending in C differ on purpose from those ending in P (04510 against 04500, F
    // against M, 6 against 4), so a record built from the wrong column fails. The row is a
    // ringing, code 2, yet has distance, direction and elapsed time, and recordFields expects
    // LagEuring2000Post to write them.
    return {{"EUScheme", "ZAN"},
            {"EUIdentMet", "A0"},
            {"EUIdentnum", "JA...12345"},
            {"EUVerification", "1"},
            {"EUMetalRi", "2"},
            {"EUOtherMI", "ZZ"},
            {"EUSpeciesP", "04500"},
            {"EUSpeciesC", "04510"},
            {"EUManipulated", "N"},
            {"EUMoved", "0"},
            {"EUCatchingMet", "M"},
            {"EUCatchingLur", "U"},
            {"EUSexP", "M"},
            {"EUSexC", "F"},
            {"EUAgeP", "4"},
            {"EUAgeC", "6"},
            {"EUStatus", "U"},
            {"EUBroodSize", "--"},
            {"EUPullusAge", "--"},
            {"EUAccPullusAge", "-"},
            {"EUDate", "2012-03-05"},
            {"EUAccDate", "0"},
            {"EUTime", "0730"},
            {"EUPLaceCode", "NO27"},
            {"EUCoordinates", "+672345+0142356"},
            {"EUAccCoordinates", "0"},
            {"EUCondition", "8"},
            {"EUCircumstances", "20"},
            {"EUCircumstancesPres", "0"},
            {"EUEURINGcodeIdent", "4"},
            {"EUDistance", "123"},
            {"EUDirection", "45"},
            {"EUElapsedTime", "876"}};
}

using Felter = QMap<int, QString>;

// The questions answered as a window answers them.
const Euring2000Spor kDialoger{[](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); },
                               [](const QString &tekst, const QString &tittel) { return msg::InputBox(tekst, tittel); },
                               {}};

}  // namespace

class TestEuring2000 : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and again before each data row.
    void init() { TJ_REQUIRE_BACKEND(); }

    void derivedField_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("bredde");
        QTest::addColumn<QString>("ventet");
        QTest::newRow("-1, 5") << "-1" << 5 << "-----";
        QTest::newRow("-3, 3") << "-3" << 3 << "---";
        QTest::newRow("17, 3") << "17" << 3 << "017";
        QTest::newRow("17, 5") << "17" << 5 << "00017";
        QTest::newRow("12.6") << "12.6" << 5 << "00013";
        QTest::newRow("half away from zero") << "12.5" << 5 << "00013";
        // A number too long for the field is neither cut nor replaced. It comes back at full
        // length, and LagEuring2000Post then refuses the record.
        QTest::newRow("six digits") << "123456" << 5 << "123456";
        QTest::newRow("seven digits") << "1234567" << 5 << "1234567";
        QTest::newRow("zero") << "0" << 3 << "000";
        QTest::newRow("right-aligned direction") << " 45" << 3 << "045";
        QTest::newRow("right-aligned distance") << "  123" << 5 << "00123";
        // Text that holds no number counts as not computed, like a negative value, and must not
        // turn into zeros, which would claim a real distance or time of 0.
        QTest::newRow("empty: not computed") << "" << 5 << "-----";
        QTest::newRow("blanks: not computed") << "   " << 3 << "---";
        QTest::newRow("no number") << "ab" << 5 << "-----";
        // Width 3 gives three digits; another width, here 4, is treated as 5.
        QTest::newRow("other width as 5") << "7" << 4 << "00007";
    }
    void derivedField()
    {
        QFETCH(QString, tekst);
        QFETCH(int, bredde);
        QFETCH(QString, ventet);
        QCOMPARE(FormaterAvledetVerdi(tekst, bredde), ventet);
    }

    void zeroFill_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("bredde");
        QTest::addColumn<QString>("ventet");
        QTest::newRow("short") << "4500" << 5 << "04500";
        QTest::newRow("full") << "04500" << 5 << "04500";
        QTest::newRow("longer") << "123456" << 5 << "123456";
        // Unlike a derived value, an empty text is filled with zeros here, not with dashes.
        QTest::newRow("empty") << "" << 3 << "000";
    }
    void zeroFill()
    {
        QFETCH(QString, tekst);
        QFETCH(int, bredde);
        QFETCH(QString, ventet);
        QCOMPARE(FyllMedNullerForan(tekst, bredde), ventet);
    }

    // Field by field (numbered from 1), from a row changed as the case says; every record is
    // 94 characters, and a value too long for its field refuses the record.
    void recordFields_data()
    {
        QTest::addColumn<QVariantMap>("endret");
        QTest::addColumn<bool>("generaliser");
        QTest::addColumn<Felter>("ventet");
        QTest::addColumn<QString>("avvist");  // the column named by a refusal
        // A null string variant, kept apart from "" because a column can hold either; the place
        // code and the position are tried with both.
        const QVariant null(QMetaType::fromType<QString>());
        QTest::newRow("as stored") << QVariantMap{} << false
                                   << Felter{{1, "ZAN"},
                                             {2, "A0"},
                                             {3, "JA...12345"},
                                             {4, "1"},
                                             {7, "04500"},
                                             {8, "04500"},
                                             {13, "M"},
                                             {14, "M"},
                                             {15, "4"},
                                             {16, "4"},
                                             {21, "05032012"},
                                             {24, "NO27"},
                                             {25, "+672345+0142356"},
                                             {26, "0"},
                                             {28, "20"},
                                             {31, "00123"},
                                             {32, "045"},
                                             {33, "00876"}}
                                   << "";
        // Field 9 is checked too, to show that the added zero has not pushed the next field out of
        // place.
        QTest::newRow("four-digit species")
            << QVariantMap{{"EUSpeciesP", "4500"}} << false << Felter{{7, "04500"}, {8, "04500"}, {9, "N"}} << "";
        // The place code goes out as a country and a region; a row without one gives no record.
        QTest::newRow("municipality number")
            << QVariantMap{{"EUPLaceCode", "2701"}} << false << Felter{{24, "NO27"}, {25, "+672345+0142356"}} << "";
        // The region is the first two digits of the number, taken as text: "0301" gives "NO03",
        // where a number would lose its zero.
        QTest::newRow("municipality with a leading zero")
            << QVariantMap{{"EUPLaceCode", "0301"}} << false << Felter{{24, "NO03"}} << "";
        QTest::newRow("own country only")
            << QVariantMap{{"EUPLaceCode", "NO--"}} << false << Felter{{24, "NO--"}} << "";
        QTest::newRow("foreign country only")
            << QVariantMap{{"EUPLaceCode", "SE--"}} << false << Felter{{24, "SE--"}} << "";
        QTest::newRow("null place code") << QVariantMap{{"EUPLaceCode", null}} << false << Felter{} << "EUPLaceCode";
        QTest::newRow("empty place code") << QVariantMap{{"EUPLaceCode", ""}} << false << Felter{} << "EUPLaceCode";
        QTest::newRow("blank place code") << QVariantMap{{"EUPLaceCode", "    "}} << false << Felter{} << "EUPLaceCode";
        // The ring is filled to ten characters between letters and digits: "JA12345" has seven, so
        // three dots go in after "JA".
        QTest::newRow("short ring") << QVariantMap{{"EUIdentnum", "JA12345"}} << false << Felter{{3, "JA...12345"}}
                                    << "";
        QTest::newRow("short codes") << QVariantMap{{"EUIdentMet", "A"}, {"EUCircumstances", "1"}, {"EUTime", null}}
                                     << false << Felter{{2, "A-"}, {23, "----"}, {28, "1-"}} << "";
        QTest::newRow("null date") << QVariantMap{{"EUDate", null}} << false << Felter{{21, "--------"}} << "";
        QTest::newRow("null position") << QVariantMap{{"EUCoordinates", null}} << true
                                       << Felter{{25, "---------------"}, {26, "5"}} << "";
        // Generalising must leave an empty position alone. The cutting done for a full one would
        // give "000000", six characters that look like a place, instead of 15 dashes.
        QTest::newRow("empty position, sensitive") << QVariantMap{{"EUCoordinates", ""}, {"EUSpeciesP", "02960"}}
                                                   << true << Felter{{25, "---------------"}} << "";
        // Only sensitive species lose precision in the position, but the accuracy in field 26
        // becomes "5" for the common ones as well.
        QTest::newRow("generalise, common species")
            << QVariantMap{} << true << Felter{{25, "+672345+0142356"}, {26, "5"}} << "";
        QTest::newRow("generalise, sensitive species")
            << QVariantMap{{"EUSpeciesP", "02960"}} << true << Felter{{25, "+672000+0142000"}, {26, "5"}} << "";
        QTest::newRow("sensitive species as stored")
            << QVariantMap{{"EUSpeciesP", "02960"}} << false << Felter{{25, "+672345+0142356"}, {26, "0"}} << "";
        QTest::newRow("not computed") << QVariantMap{{"EUDistance", "-1"}, {"EUDirection", "-5"}, {"EUElapsedTime", ""}}
                                      << false << Felter{{31, "-----"}, {32, "---"}, {33, "-----"}} << "";
        QTest::newRow("null derived") << QVariantMap{{"EUDistance", null}} << false << Felter{{31, "-----"}} << "";
        QTest::newRow("six-digit distance")
            << QVariantMap{{"EUDistance", "123456"}} << false << Felter{} << "EUDistance";
        QTest::newRow("seven-digit elapsed time")
            << QVariantMap{{"EUElapsedTime", "1234567"}} << false << Felter{} << "EUElapsedTime";
        QTest::newRow("long scheme") << QVariantMap{{"EUScheme", "ZANX"}} << false << Felter{} << "EUScheme";
        QTest::newRow("long species") << QVariantMap{{"EUSpeciesP", "045000"}} << false << Felter{} << "EUSpeciesP";
        // The blank is not trimmed away: two characters in a field of one refuse the record.
        QTest::newRow("code with a blank") << QVariantMap{{"EUSexP", "M "}} << false << Felter{} << "EUSexP";
    }
    void recordFields()
    {
        QFETCH(QVariantMap, endret);
        QFETCH(bool, generaliser);
        QFETCH(Felter, ventet);
        QFETCH(QString, avvist);
        Eksportoppsett o;
        // The row under test has to be the only one, because the query below takes the whole table
        // and the record is made from its first row.
        cnRingdata.Execute(QStringLiteral("Delete from RingingData"));
        QVariantMap rad = grunnrad();
        // Inserting one map into another replaces the values of keys already there, so endret
        // needs to name only the columns that differ from grunnrad.
        rad.insert(endret);
        const qint64 id = leggInnRingingData(rad);
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData"));
        const Euring2000Post p = LagEuring2000Post(rs, generaliser);
        QVERIFY(!rs.eof());  // the set has not moved
        if (!avvist.isEmpty()) {
            QVERIFY(!p);
            QVERIFY(p.tekst.isEmpty());
            // A refusal must say which row and which column. The parentheses in the next check
            // make the name match whole, so that a longer column name cannot pass for a shorter
            // one.
            QVERIFY2(p.avvist.contains(QStringLiteral("ID %1").arg(id)), qPrintable(p.avvist));
            QVERIFY2(p.avvist.contains(QLatin1Char('(') + avvist + QLatin1Char(')')), qPrintable(p.avvist));
            return;
        }
        QVERIFY2(p, qPrintable(p.avvist));
        QCOMPARE(p.tekst.size(), 94);
        const QStringList f = felter(p.tekst);
        for (auto it = ventet.cbegin(); it != ventet.cend(); ++it)
            QCOMPARE(f.at(it.key() - 1), it.value());
    }

    // The data set written as the task menu (exact), the export menu (generalised) and for one
    // species, byte for byte; every line decodes to its row.
    void recoveryFile_data()
    {
        // antall counts encounters, not lines: the ringing written before them is left out of the
        // number. An empty ventet means there is no fixture to compare the bytes with.
        QTest::addColumn<bool>("generaliser");
        QTest::addColumn<QString>("art");  // "" for every species
        QTest::addColumn<QString>("ventet");
        QTest::addColumn<int>("antall");
        QTest::newRow("task menu") << false << ""
                                   << "euring-sentralen.expected.txt" << 6;
        QTest::newRow("export menu") << true << ""
                                     << "euring-generalisert.expected.txt" << 6;
        QTest::newRow("one species") << false << "11870"
                                     << "euring-art.expected.txt" << 2;
        QTest::newRow("only an encounter without its ringing") << true << "01840"
                                                               << "" << 0;
        // An answer typed without its leading zero is expected to choose no bird, although
        // LagEuring2000Post does fill a four-digit species.
        QTest::newRow("species without its zero") << false << "4500"
                                                  << "" << 0;
    }
    void recoveryFile()
    {
        QFETCH(bool, generaliser);
        QFETCH(QString, art);
        QFETCH(QString, ventet);
        QFETCH(int, antall);
        Eksportoppsett o;
        const QString path = EuringfilForSentralen(QDate(2026, 12, 28));
        QVERIFY(path.endsWith(QStringLiteral("/Euring20261228.txt")));
        // The older file must be replaced, not added to; its text would otherwise show up in the
        // byte comparison.
        tj::test::skrivFil(path, "an older file\r\n");
        // Answers are used in the order they are queued: the species question, the species itself
        // if the answer was yes, and last the OK of the closing message.
        Dialogs d;
        if (art.isEmpty()) {
            d.answer(msg::vbNo);
        } else {
            d.answer(msg::vbYes).input(art);
        }
        d.answer(msg::vbOK);
        const Eksportjobb j = EksporterEuring2000Gjenfunn(path, generaliser, kDialoger);
        QVERIFY2(j.utfall.ok(), qPrintable(j.utfall.tekst));
        QCOMPARE(j.antall, antall);
        QVERIFY(j.avviste.isEmpty());
        QCOMPARE(d.shown.at(0).text, QStringLiteral("Vil du kun lage for en enkelt art?"));
        if (!art.isEmpty()) {
            QCOMPARE(d.shown.at(1).text, QStringLiteral("Angi artsnummer:"));
            QCOMPARE(d.shown.at(1).title, QStringLiteral("Art"));
        }
        // The same sentence is shown to the user and written to the log, so both are compared with
        // this one string.
        const QString slutt =
            QStringLiteral("Det ble skrevet %1 forekomster til fila %2 (Euring-format).").arg(antall).arg(path);
        QCOMPARE(d.shown.last().text, slutt);
        QVERIFY(d.shown.last().buttons & msg::vbInformation);
        QVERIFY(loggtekst().contains(slutt));

        const QByteArray fil = lesFil(path);
        if (!ventet.isEmpty())
            QCOMPARE(fil, lesFil(tj::test::fixture(QStringLiteral("exports/") + ventet)));
        // Also run where a fixture exists: the fixture proves the bytes unchanged, while this
        // proves that they agree with the rows.
        const QString feil = dekodingsfeil(fil, generaliser);
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }

    // The recovery file read into an empty folder by the EURING 2000 import and written again
    // gives the same bytes: every field the record carries comes back to its column.
    void recoveryFileReadsBackWhole()
    {
        // Declared outside the block because it must outlive the first set-up, which ends with the
        // block before the second is made.
        QByteArray forst;
        {
            Eksportoppsett o;
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            QVERIFY(SkrivEuring2000Gjenfunn(b, {QStringLiteral("ZAN"), std::nullopt, false}).hel);
            forst = b.data();
        }
        // Without this, two empty files would compare equal and the test would prove nothing.
        QVERIFY(!forst.isEmpty());
        tj::test::Vindusoppsett o;
        const QString fil = AppPath + QStringLiteral("/tilbake.txt");
        tj::test::skrivFil(fil, forst);
        // The date stands for today. It must not lie before the dates in the file, since the
        // import refuses records dated later than it.
        const Importresultat r =
            ImporterEURING2000(fil, QDate(2026, 12, 28), [](const QString &, int) { return msg::vbYes; });
        QVERIFY2(r.utfall.ok(), qPrintable(r.utfall.tekst));
        QVERIFY2(r.feilliste.isEmpty(), qPrintable(r.feilliste.join(QLatin1Char('\n'))));
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QVERIFY(SkrivEuring2000Gjenfunn(b, {QStringLiteral("ZAN"), std::nullopt, false}).hel);
        QCOMPARE(b.data(), forst);
    }

    // One encounter of the species chooses the bird; then its ringing and all its encounters
    // are written, whatever species they carry.
    void oneSpeciesTakesTheWholeBird()
    {
        Eksportoppsett o;
        // Only this encounter gets 11880; the bird's ringing and its other encounter keep 11870
        // and must still be written.
        cnRingdata.Execute(QStringLiteral("Update RingingData set EUSpeciesP = '11880' where ID = 14"));
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        const Eksportutfall u = SkrivEuring2000Gjenfunn(b, {QStringLiteral("ZAN"), QStringLiteral("11880"), false});
        QVERIFY(u.hel);
        QCOMPARE(u.antall, 2);
        const QList<QByteArray> l = b.data().split('\n');
        // Three lines, one ringing and two encounters, and the empty part after the last line
        // break.
        QCOMPARE(l.size(), 4);
        QVERIFY(l[0].startsWith("ZANA0HA....456702ZZ1187011870"));
        QVERIFY(l[1].startsWith("ZANA0HA....456704ZZ1187011870"));
        QVERIFY(l[2].startsWith("ZANA0HA....456704ZZ1188011880"));
    }

    // An empty or cancelled species answer ends the job before a file is made.
    void noSpeciesGivenWritesNothing()
    {
        Eksportoppsett o;
        const QString path = EuringfilForSentralen();
        Dialogs d;
        d.answer(msg::vbYes).answer(msg::vbCancel);
        const Eksportjobb j = EksporterEuring2000Gjenfunn(path, false, kDialoger);
        QVERIFY(j.utfall.erAvbrutt());
        // Two dialogs, the question and the species box: a job broken off here shows no closing
        // message.
        QCOMPARE(d.shown.size(), 2);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!loggtekst().contains(QStringLiteral("Euring-format")));
    }

    // A line with a value too long for its field is left out and listed; a refused ringing
    // takes its bird's encounters with it. The other birds are written.
    void refusedLinesAreListed()
    {
        Eksportoppsett o;
        // Bird C's first ringing (ID 7) and bird A's control (ID 4).
        cnRingdata.Execute(QStringLiteral("Update RingingData set EUPLaceCode = 'NO271' where ID = 7"));
        // 100000 is the smallest whole number that does not fit five digits; 'NO271' above is one
        // character over the four of field 24.
        cnRingdata.Execute(QStringLiteral("Update RingingData set EUDistance = '100000' where ID = 4"));
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        const Eksportutfall u = SkrivEuring2000Gjenfunn(b, {QStringLiteral("ZAN"), std::nullopt, false});
        // Refused lines do not make the export incomplete: hel stays true and the caller learns of
        // them from avviste.
        QVERIFY(u.hel);
        // Bird C's encounters follow their ringing out without entries of their own. The order is
        // that of writing, not of ID, as ID 7 comes before ID 4.
        QCOMPARE(u.avviste.size(), 2);
        QVERIFY2(u.avviste[0].contains(QStringLiteral("ID 7")) && u.avviste[0].contains(QStringLiteral("EUPLaceCode")),
                 qPrintable(u.avviste[0]));
        QVERIFY2(u.avviste[1].contains(QStringLiteral("ID 4")) && u.avviste[1].contains(QStringLiteral("EUDistance")),
                 qPrintable(u.avviste[1]));
        // Bird B whole, bird A's ringing and recovery; bird C left out.
        QCOMPARE(u.antall, 3);
        // Three lines for bird B and two for bird A; the count of 3 leaves out the two ringings.
        QCOMPARE(b.data().count("\r\n"), 5);
        QVERIFY(!b.data().contains("HA....4567"));
        const QString feil = dekodingsfeil(b.data(), false);
        QVERIFY2(feil.isEmpty(), qPrintable(feil));
    }

    // A scheme without encounters gives an empty file and the count 0.
    void noEncounterGivesAnEmptyFile()
    {
        Eksportoppsett o;
        // Encounters under the scheme DER are kept, and the expected count is still 0.
        cnRingdata.Execute(QStringLiteral("Delete from RingingData where EUMetalRi >= '4' and EUScheme <> 'DER'"));
        const QString path = iProgrammappa(QStringLiteral("e.txt"));
        Dialogs d;
        d.answer(msg::vbNo).answer(msg::vbOK);
        const Eksportjobb j = EksporterEuring2000Gjenfunn(path, false, kDialoger);
        QVERIFY(j.utfall.ok());
        QCOMPARE(j.antall, 0);
        // The file is made even though there is nothing to put in it.
        QVERIFY(QFile::exists(path));
        QCOMPARE(lesFil(path), QByteArray());
        QVERIFY(d.shown.last().text.startsWith(QStringLiteral("Det ble skrevet 0 forekomster til fila")));
    }

    // The progress callback gets the count after each bird; false stops the job and leaves no file.
    void progressAndCancel()
    {
        Eksportoppsett o;
        QList<qint64> tall;
        auto fremdrift = [&tall](qint64 n, qint64) {
            tall << n;
            return true;
        };
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QVERIFY(SkrivEuring2000Gjenfunn(b, {QStringLiteral("ZAN"), std::nullopt, false}, fremdrift).hel);
        // Three birds with two encounters each; the number is the running total, not the count for
        // one bird.
        QCOMPARE(tall, (QList<qint64>{2, 4, 6}));

        const QString path = iProgrammappa(QStringLiteral("e.txt"));
        Dialogs d;
        d.answer(msg::vbNo);
        // A copy, so that the callback does not reach the other tests through the shared
        // kDialoger.
        Euring2000Spor s = kDialoger;
        s.fremdrift = [](qint64, qint64) { return false; };
        const Eksportjobb j = EksporterEuring2000Gjenfunn(path, false, s);
        QVERIFY(j.utfall.erAvbrutt());
        // Only the species question was shown. One answer is queued, as a cancelled job has no
        // closing message to confirm.
        QCOMPARE(d.shown.size(), 1);
        QVERIFY(!QFile::exists(path));
    }
};

// A class with Q_OBJECT in a .cpp file needs its moc file included after the class, as done below.
TJ_TEST(TestEuring2000)
#include "tst_euring2000.moc"
