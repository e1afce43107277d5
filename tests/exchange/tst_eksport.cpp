/*
 * Runs the linked TBE, tab-separated text and EURING 2000 exports against a real backend and
 * checks their lines, counts, messages and files. A test first builds Eksportoppsett, which loads
 * the fixture rows, and then opens its query; the expectations lean on the IDs those rows get in
 * file order. Tests of the linked writer mostly write to a memory buffer and turn the lines back
 * into row IDs, while tests of the file jobs compare whole files with stored ones. The last class
 * holds the refusals and write failures that the exports have in common.
 */
#include "Eksportdata.h"
#include "Fixture.h"
#include "Skrivebeskyttet.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "exchange/Euring2000.h"
#include "exchange/KobletTBE.h"
#include "exchange/TBE.h"
#include "exchange/TekstfilEksport.h"
#include "platform/db/Recordset.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

using namespace tj;
using tj::test::Dialogs;
using tj::test::Eksportoppsett;
using tj::test::fixture;
using tj::test::leggInnRingingData;
using tj::test::lesFil;
using tj::test::loggtekst;

namespace {

using Idliste = QList<qint64>;

// The rows with these IDs, in this order.
db::Recordset utvalg(const Idliste &id)
{
    // The commas round the list and round each ID make whole numbers match: {4, 5, 12} becomes
    // ",4,5,12,", where ",5," is found at position 3 and ",2," not at all, though 12 contains a 2.
    // The position found is also the sort key, which gives the rows in the caller's order. An ID
    // given twice still yields its row once.
    QStringList l;
    for (qint64 i : id)
        l << QString::number(i);
    const QString liste = QLatin1Char(',') + l.join(QLatin1Char(',')) + QLatin1Char(',');
    // The statement has two placeholders for the same list, one to filter and one to sort, so it
    // is bound twice.
    return db::Recordset(cnRingdata,
                         QStringLiteral("Select * from RingingData where instr(?, ',' || ID || ',') > 0 "
                                        "order by instr(?, ',' || ID || ',')"),
                         {liste, liste});
}

// The TBE line of each row, by ID.
QHash<QString, qint64> linjeTilId()
{
    // The map runs from text to ID, so it can name the row behind a written line. It needs rows
    // with differing lines; of two equal ones the later would replace the earlier. Build it after
    // any change to the rows, or the texts no longer match what the writer makes.
    QHash<QString, qint64> h;
    for (db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData")); !rs.eof(); rs.MoveNext())
        h.insert(LagTBELinje(rs), rs.value(QStringLiteral("ID")).toLongLong());
    return h;
}

// Messages go through MsgBox so that a test's Dialogs object can answer and record them.
const Sporsmal kDialog = [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); };

QString skriveFeil(const Eksportutfall &u) { return QStringLiteral("%1 %2").arg(u.feilnummer).arg(u.feil); }

}  // namespace

class TestKobletTBE : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init() before each data row of each test, so the backend check comes before any
    // data set is built.
    void init() { TJ_REQUIRE_BACKEND(); }

    // Rows of the data set (IDs in file order: 1 a ringing of JA...12345, 2 a ringing without
    // encounters, 3 the ZAB ringing, 4 and 12 the encounters of 1, 5 and 9 those of 3, 6 an
    // encounter without its ringing, 7 and 8 two ringings of HA....4567 with the encounters 13
    // and 14, 10 and 11 a German ringing and its control).
    void directions_data()
    {
        QTest::addColumn<Idliste>("valgt");
        QTest::addColumn<Idliste>("linjer");
        QTest::addColumn<int>("grupper");
        QTest::newRow("ringing without encounters") << Idliste{2} << Idliste{} << 0;
        // The first selected row settles the direction. Here it is a ringing, so each selected row
        // is followed by the encounters of its ring; row 2 has none, so it is neither written nor
        // counted, which leaves two groups.
        QTest::newRow("three ringings, one without encounters") << Idliste{1, 2, 3} << Idliste{1, 4, 12, 3, 5, 9} << 2;
        // Both ringings carry the same ring, so encounters 13 and 14 are written under each of
        // them.
        QTest::newRow("two ringings of one ring") << Idliste{7, 8} << Idliste{7, 13, 14, 8, 13, 14} << 2;
        // Led by ringing 1, the selection treats encounter 4 as a head as well: its group is 4
        // followed by the ring's encounters 4 and 12, so row 4 comes out three times in all.
        QTest::newRow("an encounter heads a group") << Idliste{1, 4} << Idliste{1, 4, 12, 4, 4, 12} << 2;
        // Led by an encounter, the direction turns: a run of rows with one ring is headed by the
        // ringing, written once for the run.
        QTest::newRow("encounters by ring") << Idliste{4, 12, 5, 9} << Idliste{1, 4, 12, 3, 5, 9} << 2;
        // Only neighbouring rows form a run. Row 5 parts 4 from 12, so ringing 1 is written again
        // before 12 and the count is three.
        QTest::newRow("encounters of a ring not adjacent") << Idliste{4, 5, 12} << Idliste{1, 4, 3, 5, 1, 12} << 3;
        // Row 6 has no ringing to head it, so it is left out and adds no group.
        QTest::newRow("encounter without its ringing") << Idliste{6, 4} << Idliste{1, 4} << 1;
        // Row 1 is a ringing but lies inside a run led by encounter 4. It is written in its place
        // like the other rows, after having headed the run, so it appears twice within one group.
        QTest::newRow("a ringing inside an encounter-led selection") << Idliste{4, 1, 12} << Idliste{1, 4, 1, 12} << 1;
        // Rows 7 and 8 are both ringings of this ring; an encounter gets the first one alone.
        QTest::newRow("the first of two ringings") << Idliste{13} << Idliste{7, 13} << 1;
    }
    void directions()
    {
        QFETCH(Idliste, valgt);
        QFETCH(Idliste, linjer);
        QFETCH(int, grupper);
        Eksportoppsett o;
        const QHash<QString, qint64> id = linjeTilId();
        db::Recordset rs = utvalg(valgt);
        // A missing fixture row would otherwise look like a fault in the writer.
        QCOMPARE(rs.RecordCount(), valgt.size());
        QList<qint64> vist;
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        // The callback is told the groups done so far; answering true lets the writer go on.
        const Eksportutfall u = SkrivKobletTBE(rs, b, [&vist](qint64 n, qint64) {
            vist << n;
            return true;
        });
        QVERIFY2(u.hel, qPrintable(skriveFeil(u)));
        QVERIFY(rs.eof());
        QCOMPARE(u.antall, grupper);
        // The last number reported must be the final count. With no groups written there may be no
        // report at all, which counts as 0.
        QCOMPARE(vist.isEmpty() ? 0 : vist.last(), grupper);
        Idliste skrevet;
        // The writer puts out Windows-1252 bytes while the map's keys are QStrings, so the text
        // has to be decoded before the look-up. A line that no row makes becomes -1 and fails the
        // comparison.
        QStringDecoder cp1252("windows-1252");
        const QString tekst = cp1252(b.data());
        for (const QString &linje : tekst.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            skrevet << id.value(linje, -1);
        QCOMPARE(skrevet, linjer);
        // Lines are counted as written, so a row that comes out twice counts twice.
        QCOMPARE(u.linjer, linjer.size());
    }

    // A run of one ring longer than the writer's blocks of the selection still follows its
    // ringing once.
    void longRunFollowsItsRingingOnce()
    {
        Eksportoppsett o;
        QStringList kolonner = TBEKolonner();
        // The insert names NOID itself and fills it with an empty text; left in the list, the
        // column would be named twice in one statement.
        kolonner.removeAll(QStringLiteral("NOID"));
        const QString k = kolonner.join(QStringLiteral(", "));
        // Each pass copies the rows the earlier passes made, which doubles the run: 2 rows, 4 and
        // 12, become 2 * 2^10 = 2048 after ten passes.
        for (int i = 0; i < 10; ++i)
            cnRingdata.Execute(QStringLiteral("Insert into RingingData (%1, NOID) Select %1, '' from RingingData "
                                              "where EUIdentnum = 'JA...12345' and EUMetalRi >= '4'")
                                   .arg(k));
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData where EUIdentnum = 'JA...12345' and "
                                                    "EUMetalRi >= '4' order by ID"));
        QCOMPARE(rs.RecordCount(), 2048);
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        const Eksportutfall u = SkrivKobletTBE(rs, b);
        QVERIFY(u.hel);
        QCOMPARE(u.antall, 1);
        // 2048 encounters and one ringing; a ringing repeated at a block boundary would make the
        // number larger.
        QCOMPARE(u.linjer, 2049);
        QCOMPARE(b.data().count(";2;ZZ;04500;"), 1);  // the ringing line
    }

    // The writer over a query holds only the keys and reads the rows a block at a time; it
    // writes what the writer over the same rows as a set writes, byte for byte, with the same
    // counts: the selections of the directions above, a run of one ring across blocks in
    // descending order, and an empty selection refused.
    void aQueryWritesWhatTheSetWrites_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("verdier");
        QTest::addColumn<int>("kopier");
        const QString liste = QStringLiteral(
            "Select * from RingingData where instr(?, ',' || ID || ',') > 0 order by instr(?, ',' || ID || ',')");
        // Takes the IDs as ready text but builds the same comma-framed list as utvalg(), bound
        // twice for the same reason.
        const auto valgt = [&](const char *tag, const QString &ider) {
            const QString l = QLatin1Char(',') + ider + QLatin1Char(',');
            QTest::newRow(tag) << liste << QVariantList{l, l} << 0;
        };
        valgt("three ringings, one without encounters", QStringLiteral("1,2,3"));
        valgt("an encounter heads a group", QStringLiteral("1,4"));
        valgt("encounters of a ring not adjacent", QStringLiteral("4,5,12"));
        valgt("a ringing inside an encounter-led selection", QStringLiteral("4,1,12"));
        // Nine passes turn the ring's three rows, 1, 4 and 12, into 3 * 2^9 = 1536. With EUMetalRi
        // descending the encounters come first, so the selection is led by an encounter.
        QTest::newRow("run across blocks, descending")
            << QStringLiteral("Select * from RingingData where EUIdentnum = ? order by EUMetalRi desc, ID desc")
            << QVariantList{QStringLiteral("JA...12345")} << 9;
        QTest::newRow("ringing-led across blocks")
            << QStringLiteral("Select * from RingingData where EUMetalRi < '4' or EUIdentnum = ? order by ID desc")
            << QVariantList{QStringLiteral("JA...12345")} << 9;
        // No row has ID -1, so both writers get an empty selection and must refuse it with the
        // same outcome.
        QTest::newRow("empty") << QStringLiteral("Select * from RingingData where ID = ?") << QVariantList{-1} << 0;
    }
    void aQueryWritesWhatTheSetWrites()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, verdier);
        QFETCH(int, kopier);
        Eksportoppsett o;
        QStringList kolonner = TBEKolonner();
        kolonner.removeAll(QStringLiteral("NOID"));
        const QString k = kolonner.join(QStringLiteral(", "));
        for (int i = 0; i < kopier; ++i)
            cnRingdata.Execute(QStringLiteral("Insert into RingingData (%1, NOID) Select %1, '' from RingingData "
                                              "where EUIdentnum = 'JA...12345'")
                                   .arg(k));
        db::Recordset rs(cnRingdata, sql, verdier);
        QBuffer sett, sporring;
        sett.open(QIODevice::WriteOnly);
        sporring.open(QIODevice::WriteOnly);
        QList<qint64> settVist, sporringVist;
        // The writer over the set gives the reference, taken from the same unchanged table that
        // the query reads next.
        const Eksportutfall ventet = SkrivKobletTBE(rs, sett, [&settVist](qint64 n, qint64) {
            settVist << n;
            return true;
        });
        db::Strom nokler(cnRingdata, sql, verdier);
        // This overload is handed the number of rows beside the stream. The callback answers true
        // only when the total it is told equals that number, so a wrong total doesn't pass unseen.
        const Eksportutfall u = SkrivKobletTBE(nokler, rs.RecordCount(), sporring, [&](qint64 n, qint64 t) {
            sporringVist << n;
            return t == rs.RecordCount();
        });
        QCOMPARE(u.hel, ventet.hel);
        QCOMPARE(u.tom, ventet.tom);
        QCOMPARE(u.feil, ventet.feil);
        QCOMPARE(u.antall, ventet.antall);
        QCOMPARE(u.linjer, ventet.linjer);
        // The progress reports must agree step by step, not just in their last value.
        QCOMPARE(sporringVist, settVist);
        QCOMPARE(sporring.data(), sett.data());
        // Guards the two large cases: should the copying stop working, they would still agree but
        // no longer test a long selection.
        if (kopier > 0)
            QVERIFY(rs.RecordCount() > 1000);
    }

    // A ring's texts go to the server inside one list value: any character in them still finds
    // the ring's rows, in both directions and from a set or a query.
    void ringsOfAnyTextFindTheirPartners_data()
    {
        // The texts hold characters that commonly delimit or escape the elements of a list, such
        // as quote, backslash, comma and brace. The last row holds the four letters NULL, which
        // must stay a text and not turn into a missing value.
        QTest::addColumn<QString>("ordning");
        QTest::addColumn<QString>("ring");
        QTest::newRow("quote and backslash") << QStringLiteral("JA\"") << QStringLiteral("JA\"\\12345");
        QTest::newRow("comma, braces and blank") << QStringLiteral("{J,A}") << QStringLiteral("{1, 2}");
        QTest::newRow("the word for null") << QStringLiteral("NULL") << QStringLiteral("NULL");
    }
    void ringsOfAnyTextFindTheirPartners()
    {
        QFETCH(QString, ordning);
        QFETCH(QString, ring);
        Eksportoppsett o;
        // The ringing and its two encounters get the same new texts, so they still belong together
        // and the expected lines stay 1, 4 and 12.
        cnRingdata.Execute(QStringLiteral("Update RingingData set EUScheme = ?, EUIdentnum = ? where ID in (1, 4, 12)"),
                           {ordning, ring});
        // Read after the update, since the changed scheme and ring are part of what the lines are
        // made from.
        const QHash<QString, qint64> id = linjeTilId();
        // One pair is led by the ringing and one by the encounters. The queries select the ID
        // alone, so the writer must fetch the other columns itself, and their order must match the
        // ID list for the outputs to be equal.
        for (const auto &[valgt, sql] :
             {std::pair{Idliste{1}, QStringLiteral("Select ID from RingingData where ID = 1")},
              std::pair{Idliste{4, 12},
                        QStringLiteral("Select ID from RingingData where ID in (4, 12) order by ID")}}) {
            db::Recordset rs = utvalg(valgt);
            QBuffer sett, sporring;
            sett.open(QIODevice::WriteOnly);
            sporring.open(QIODevice::WriteOnly);
            const Eksportutfall s = SkrivKobletTBE(rs, sett);
            db::Strom nokler(cnRingdata, sql);
            const Eksportutfall q = SkrivKobletTBE(nokler, valgt.size(), sporring);
            QVERIFY2(s.hel && q.hel, qPrintable(skriveFeil(s) + skriveFeil(q)));
            QCOMPARE(sporring.data(), sett.data());
            Idliste skrevet;
            QStringDecoder cp1252("windows-1252");
            const QString tekst = cp1252(sett.data());
            for (const QString &linje : tekst.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                skrevet << id.value(linje, -1);
            // Ringing 1 brings in 4 and 12, and the run 4, 12 brings in ringing 1, so both
            // directions end in the same three lines.
            QCOMPARE(skrevet, (Idliste{1, 4, 12}));
        }
    }

    // The data set in both directions, byte for byte (Windows-1252, CR LF); an older file at
    // the path is replaced.
    void goldenFiles_data()
    {
        QTest::addColumn<QString>("utvalg");
        QTest::addColumn<QString>("ventet");
        QTest::addColumn<int>("grupper");
        // Of the six ringings, one, row 2, has no encounters, hence five groups.
        QTest::newRow("ringing-led") << "EUMetalRi < '4' order by EUScheme, EUIdentnum, EUDate, ID"
                                     << "koblet-merkinger.expected.tbe" << 5;
        // In date order a ring can come back after another one and then starts a new group, so the
        // count follows the changes of ring and not the number of rings.
        QTest::newRow("encounter-led") << "EUMetalRi >= '4' order by EUDate, ID"
                                       << "koblet-gjenfunn.expected.tbe" << 6;
    }
    void goldenFiles()
    {
        QFETCH(QString, utvalg);
        QFETCH(QString, ventet);
        QFETCH(int, grupper);
        Eksportoppsett o;
        const QString path = iProgrammappa(QStringLiteral("koblet.TBE"));
        // The older content would show up in the comparison if the job appended to the file
        // instead of replacing it.
        tj::test::skrivFil(path, "an older file\r\n");
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData where ") + utvalg);
        Dialogs d;
        const Eksportjobb j = SkrivKobletTBEFil(rs, path);
        QVERIFY2(j.utfall.ok(), qPrintable(j.utfall.tekst));
        QCOMPARE(j.antall, grupper);
        QVERIFY(d.shown.isEmpty());  // the caller tells the end
        QVERIFY(!loggtekst().contains(path));
        // The comparison by lines comes first because its text tells where the files differ; the
        // one by bytes after it also covers line ends and encoding.
        const QString forskjell = tj::test::compareLines(path, fixture(QStringLiteral("exports/") + ventet));
        QVERIFY2(forskjell.isEmpty(), qPrintable(forskjell));
        QCOMPARE(lesFil(path), lesFil(fixture(QStringLiteral("exports/") + ventet)));
    }
};

// Covers the tab-separated export, first as single cells made from one row and then as whole files
// read from a set or a stream.
class TestTekstfil : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // The cells that need a look-up or a change, from a row of the data set changed as the case
    // says (cells numbered from 1).
    void cells_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QVariantMap>("endret");
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<QMap<int, QString>>("ventet");
        // A null that still has the type of a text, so it can be bound to a text column and stored
        // as null.
        const QVariant null(QMetaType::fromType<QString>());
        using C = QMap<int, QString>;
        QTest::newRow("ring without dots") << 1ll << QVariantMap{} << "NOR" << C{{3, "JA12345"}, {1, "ZAN"}};
        // The name comes from the place row that Eksportoppsett adds for code 2701.
        QTest::newRow("municipality code")
            << 1ll << QVariantMap{} << "NOR" << C{{23, "Bodø"}, {24, "Nordland"}, {25, "Norway"}};
        QTest::newRow("country and region")
            << 3ll << QVariantMap{} << "NOR" << C{{23, ""}, {24, "Møre og Romsdal"}, {25, "Norway"}};
        QTest::newRow("VL and VE only") << 1ll << QVariantMap{} << "NOR"
                                        << C{{34, ""}, {39, ""}, {40, "262"}, {43, ""}, {44, "540"}, {47, ""}};
        QTest::newRow("species, sex and age")
            << 1ll << QVariantMap{} << "NOR"
            << C{{8, "Tjeld"}, {9, "04500"}, {14, "Hann"}, {15, "2K+: klekket før i år"}};
        QTest::newRow("English names") << 1ll << QVariantMap{} << "ENG"
                                       << C{{8, "Eurasian Oystercatcher"}, {14, "Male."}};
        // An unknown sex and a missing age both give the text for a wrong code, while an unknown
        // species leaves the name empty and keeps the code as it was stored.
        QTest::newRow("unknown codes") << 1ll << QVariantMap{{"EUSexP", "Q"}, {"EUAgeP", null}, {"EUSpeciesP", "99998"}}
                                       << "NOR" << C{{14, "Feil kode"}, {15, "Feil kode"}, {8, ""}, {9, "99998"}};
        // The stored year-month-day order is turned round, and day and month keep their leading
        // zeros.
        QTest::newRow("date with zeros") << 1ll << QVariantMap{{"EUDate", "2012-03-05"}} << "NOR"
                                         << C{{20, "05.03.2012"}};
        QTest::newRow("no date") << 1ll << QVariantMap{{"EUDate", null}} << "NOR" << C{{20, ""}};
        QTest::newRow("names of group and ringer")
            << 1ll << QVariantMap{} << "NOR" << C{{50, "Tjeldgruppa"}, {51, "Ola Nordmann"}};
        QTest::newRow("codes not in the register")
            << 3ll << QVariantMap{} << "NOR" << C{{50, ""}, {51, "Kari Fjellstad"}};
        // A tab or line break inside a value would split the row. The CR LF pair vanishes, giving
        // "ab", while the tab and the lone CR and LF each become a blank, giving "ab c d e". The
        // pair must be handled before the lone characters, or blanks would appear between a and b.
        QTest::newRow("CR LF joins, TAB and lone breaks blank")
            << 1ll << QVariantMap{{"Free", "a\r\nb\tc\rd\ne"}} << "NOR" << C{{48, "ab c d e"}};
        QTest::newRow("locality trimmed, NOID as stored")
            << 1ll << QVariantMap{} << "NOR" << C{{49, "Tjeldøya, Ånes"}, {54, "R20200601073000-G12-1"}};
        QTest::newRow("null text") << 1ll << QVariantMap{{"NOColorRing", null}} << "NOR" << C{{4, ""}};
    }
    void cells()
    {
        QFETCH(qint64, id);
        QFETCH(QVariantMap, endret);
        QFETCH(QString, sprak);
        using C = QMap<int, QString>;
        QFETCH(C, ventet);
        Eksportoppsett o;
        // The language is a global that the export reads, so it is set before the cells are made,
        // and in each case anew.
        Spraak = sprak;
        // A column name can't be bound as a parameter, so it is put into the statement's text; the
        // value is bound, which lets null arrive as null.
        for (auto it = endret.cbegin(); it != endret.cend(); ++it)
            cnRingdata.Execute(QStringLiteral("Update RingingData set %1 = ? where ID = ?").arg(it.key()),
                               {it.value(), id});
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData where ID = ?"), {id});
        const QStringList c = Tekstfilceller(Ringingrad(rs));
        QCOMPARE(c.size(), 54);
        // The table numbers cells from 1 and the list starts at 0, so cell 23 is at index 22.
        // Cells a case doesn't list are not compared.
        for (auto it = ventet.cbegin(); it != ventet.cend(); ++it)
            QCOMPARE(c.at(it.key() - 1), it.value());
    }

    // The data set, byte for byte, from a Recordset and from a streaming read alike; the header
    // stays Norwegian in English, the message and the log line follow the language.
    void goldenFile_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<bool>("strom");
        QTest::newRow("NOR, Recordset") << "NOR" << false;
        QTest::newRow("NOR, streaming") << "NOR" << true;
        QTest::newRow("ENG") << "ENG" << false;
    }
    void goldenFile()
    {
        QFETCH(QString, sprak);
        QFETCH(bool, strom);
        Eksportoppsett o;
        Spraak = sprak;
        const QString path = iProgrammappa(QStringLiteral("tab.TXT"));
        tj::test::skrivFil(path, "an older file\r\n");
        const QString sql = QStringLiteral("Select * from RingingData order by ID");
        Dialogs d;
        // The closing message is shown while the export runs, so its answer has to be ready
        // beforehand.
        d.answer(msg::vbOK);
        Eksportjobb j;
        if (strom) {
            db::Strom s(cnRingdata, sql);
            j = SkrivTekstfil(s, path, kDialog);
        } else {
            db::Recordset rs(cnRingdata, sql);
            j = SkrivTekstfil(rs, path, kDialog);
            QVERIFY(rs.eof());
        }
        QVERIFY2(j.utfall.ok(), qPrintable(j.utfall.tekst));
        QCOMPARE(j.antall, 14);
        const QString slutt =
            (sprak == QLatin1String("NOR") ? QStringLiteral("Det ble skrevet 14 forekomster til fila ")
                                           : QStringLiteral("There were written 14 records to the file ")) +
            path + QLatin1Char('.');
        // Exactly one message is expected, and the log must hold the same sentence in the same
        // language.
        QCOMPARE(d.texts(), QStringList{slutt});
        QVERIFY(loggtekst().contains(slutt));
        const QByteArray fil = lesFil(path);
        if (sprak == QLatin1String("NOR")) {
            const QString forskjell =
                tj::test::compareLines(path, fixture(QStringLiteral("exports/tekstfil.expected.txt")));
            QVERIFY2(forskjell.isEmpty(), qPrintable(forskjell));
            QCOMPARE(fil, lesFil(fixture(QStringLiteral("exports/tekstfil.expected.txt"))));
        } else {
            // In English just the header is compared, cut before the first line break in both
            // files, since the looked-up names in the rows differ by language.
            QCOMPARE(fil.left(fil.indexOf("\r\n")),
                     lesFil(fixture(QStringLiteral("exports/tekstfil.expected.txt"))).split('\r').first());
        }
        // 54 cells need 53 tabs, so a tab left inside a value would raise the count. The empty
        // piece after the last line break is passed over.
        for (const QByteArray &linje : fil.split('\n'))
            if (!linje.isEmpty())
                QCOMPARE(linje.count('\t'), 53);
    }
};

// What the file jobs share: an empty selection is refused before a file is made, and a file
// that cannot be written is reported, with no file made and an older one left as it was.
class TestEksportfeil : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void jobs_data()
    {
        QTest::addColumn<QString>("jobb");
        QTest::newRow("linked TBE") << "koblet";
        QTest::newRow("tab text") << "tekst";
        QTest::newRow("EURING 2000") << "euring";
    }
    void jobs()
    {
        QFETCH(QString, jobb);
        Eksportoppsett o;
        // Gives the three jobs one signature. The EURING job isn't handed the rows, which is why
        // the empty-selection part below leaves it out.
        auto kjor = [&jobb](db::Recordset &rs, const QString &path) {
            if (jobb == QLatin1String("koblet"))
                return SkrivKobletTBEFil(rs, path);
            if (jobb == QLatin1String("tekst"))
                return SkrivTekstfil(rs, path, kDialog);
            return EksporterEuring2000Gjenfunn(
                path, true, {kDialog, [](const QString &, const QString &) { return QString(); }, {}});
        };
        Dialogs d;
        if (jobb != QLatin1String("euring")) {
            db::Recordset tom(cnRingdata, QStringLiteral("Select * from RingingData where ID = -1"));
            const QString path = iProgrammappa(QStringLiteral("tom.txt"));
            const Eksportjobb j = kjor(tom, path);
            QVERIFY(j.utfall.erFeil());
            // The refusal must come before the file is opened, as the check that no file exists
            // shows.
            QCOMPARE(j.utfall.tekst, QStringLiteral("Det er ingen poster å eksportere."));
            QVERIFY(!QFile::exists(path));
            if (jobb == QLatin1String("tekst")) {
                db::Strom s(cnRingdata, QStringLiteral("Select * from RingingData where ID = -1"));
                QCOMPARE(SkrivTekstfil(s, path, kDialog).utfall.tekst,
                         QStringLiteral("Det er ingen poster å eksportere."));
                QVERIFY(!QFile::exists(path));
            }
        }

        const QString mappe = iProgrammappa(QStringLiteral("laast"));
        QVERIFY(QDir().mkpath(mappe));
        const QString path = QDir(mappe).filePath(QStringLiteral("ut.txt"));
        // Written before the folder is made read-only, since afterwards it couldn't be.
        tj::test::skrivFil(path, "an older file\r\n");
        // Where the protection can't be had, the write would succeed and the checks below would
        // fail for no fault in the export, so the test is skipped.
        const auto laas = tj::test::Skrivebeskyttet::lag(mappe);
        if (!laas)
            QSKIP("the folder cannot be made read-only here");
        // The EURING job asks one question on its way; that is the single dialog allowed for it
        // further down.
        if (jobb == QLatin1String("euring"))
            d.answer(msg::vbNo);
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData order by ID"));
        const Eksportjobb j = kjor(rs, path);
        QVERIFY(j.utfall.erFeil());
        QVERIFY2(j.utfall.tekst.startsWith(QStringLiteral("Det er registrert en feil i programmet")),
                 qPrintable(j.utfall.tekst));
        QVERIFY(j.utfall.tekst.contains(path));
        QCOMPARE(d.shown.size(), jobb == QLatin1String("euring") ? 1 : 0);  // no closing message
        // The old bytes must survive, and the folder must hold no other file, so a temporary file
        // left behind fails too.
        QCOMPARE(lesFil(path), QByteArray("an older file\r\n"));
        QCOMPARE(QDir(mappe).entryList(QDir::Files), QStringList{QStringLiteral("ut.txt")});
        QVERIFY(!loggtekst().contains(path));
    }

    // A device that refuses a line ends the writer with the failure; the lines before stay.
    void deviceRefuses()
    {
        Eksportoppsett o;
        QBuffer b;
        // A buffer opened for reading refuses every write, which stands in for a failing device.
        b.open(QIODevice::ReadOnly);
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData order by ID"));
        const Eksportutfall t = SkrivTekst(rs, b);
        // A failed write must be told apart from a stop the user asked for, so avbrutt has to stay
        // false.
        QVERIFY(!t.hel && !t.avbrutt);
        QCOMPARE(t.feilnummer, 61);
        const Eksportutfall k = SkrivKobletTBE(rs, b);
        QVERIFY(!k.hel && k.feilnummer == 61);
        const Eksportutfall e = SkrivEuring2000Gjenfunn(b, {QStringLiteral("ZAN"), std::nullopt, false});
        QVERIFY(!e.hel && e.feilnummer == 61);
    }
};

// The Q_OBJECT classes are defined in this source file, so the generated moc code has to be
// included below them; without it their slots would have no meta-object to be found through.
TJ_TEST(TestKobletTBE)
TJ_TEST(TestTekstfil)
TJ_TEST(TestEksportfeil)
#include "tst_eksport.moc"
