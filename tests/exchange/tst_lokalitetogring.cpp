/*
 * Drives the TBL (localities) and TBA (rings) import and export against a database and checks
 * messages, counts, log and stored rows. A database test sets up a program folder and opens its
 * connections, then seeds rows directly or writes an input file, calls the import or export, and
 * reads the outcome back through the shared connections cnLocalities and cnRingdata. Stored rows
 * are dumped in exchange format, so one comparison by lines covers both file and table. Failures
 * in the middle of a file are provoked by bad lines or by a trigger that makes the database refuse
 * one value, and that trigger must be in place before the import starts.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "exchange/Lokalitetsfil.h"
#include "exchange/Ringfil.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

using namespace tj;
using tj::test::fixture;
using tj::test::loggtekst;

namespace {

// Passed to ImporterTBA as today's date. Being fixed, it gives rings without a date a predictable
// one, 30.06.2025, which the expected results can spell out.
const QDate kIdag(2025, 6, 30);

QString iMappe(const QString &navn) { return QDir(AppPath).filePath(navn); }

// The rows of a table as lines of their values, each followed by ";", in ID order, written as an
// exchange file (Windows-1252, CR LF) to compare with an expected file.
QString dump(const db::Connection &cn, const QString &tabell, const QStringList &kolonner, const QString &fil)
{
    QStringList linjer;
    // The order matters: without it the database may return rows in any sequence, and a comparison
    // line by line would fail on equal content.
    db::Recordset rs(cn, QStringLiteral("Select * from ") + tabell + QStringLiteral(" order by ID"));
    for (; !rs.eof(); rs.MoveNext()) {
        // Rings are formatted by LagTBALinje and the column list is not used, which is why
        // dumpRinger can pass an empty one.
        if (tabell == QLatin1String("rings")) {
            linjer << LagTBALinje(rs.text(QStringLiteral("NoInst")), rs.text(QStringLiteral("NoSerie")),
                                  rs.text(QStringLiteral("NoNumber")), rs.text(QStringLiteral("NoLicenseCode")),
                                  rs.text(QStringLiteral("NoDate")));
            continue;
        }
        QString l;
        for (const QString &k : kolonner)
            l += rs.text(k) + QLatin1Char(';');
        linjer << l;
    }
    // Windows-1252 uses one byte per character, so "Ålesund" becomes seven bytes here, not the
    // eight of UTF-8.
    QByteArray b;
    for (const QString &l : linjer)
        b += QStringEncoder("windows-1252")(l + QStringLiteral("\r\n"));
    return tj::test::skrivFil(fil, b);
}

QString dumpLokaliteter(const QString &fil)
{
    // The columns stand in the field order of a TBL line: name, position, accuracy, place code.
    // Another order would no longer line up with the expected files.
    return dump(cnLocalities, QStringLiteral("localities"),
                {QStringLiteral("NOPlace"), QStringLiteral("EUCoordinates"), QStringLiteral("EUAccCordinates"),
                 QStringLiteral("EUPlaceCode")},
                fil);
}
QString dumpRinger(const QString &fil) { return dump(cnRingdata, QStringLiteral("rings"), {}, fil); }

// Writes past the import, so no trimming or replacing by the import touches the values.
// tblRoundTrip needs this to get blanks and a ";" into a stored name.
void leggInnLokalitet(const QString &navn, const QString &posisjon, const QString &noyaktighet, const QString &kode)
{
    cnLocalities.Execute(QStringLiteral("Insert into localities (NOPlace, EUCoordinates, EUAccCordinates, "
                                        "EUPlaceCode) values (?, ?, ?, ?)"),
                         {navn, posisjon, noyaktighet, kode});
}

// Institution and series are fixed, so rings differ by number, holder and date. An empty QVariant
// as `dato` stores a ring without a date; leaving the argument out gives 2 January 2024.
void leggInnRing(const QString &nummer, const QString &lisens, const QVariant &dato = QStringLiteral("2024-01-02"))
{
    cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode, NoDate) values "
                                      "('ZAN', 'JA', ?, ?, ?)"),
                       {nummer, lisens, dato});
}

// The database refuses a row whose column holds `verdi`, as a server would refuse a value.
void nektVerdi(const db::Connection &cn, const QString &tabell, const QString &kolonne, const QString &verdi)
{
    // Both branches raise 'nektet' before the row is stored, each in its own SQL dialect. Trigger
    // definitions take no bound parameters, so the names and the value are pasted in as text and
    // must not contain quotes. The trigger name is fixed, so a second call in the same database
    // would collide with the first.
    if (cn.isServer()) {
        cn.ExecuteScript(QStringLiteral("CREATE FUNCTION tst_nei() RETURNS trigger AS $$ BEGIN IF NEW.%1 = '%2' "
                                        "THEN RAISE EXCEPTION 'nektet'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql;\n"
                                        "CREATE TRIGGER tst_nei BEFORE INSERT ON %3 FOR EACH ROW EXECUTE FUNCTION "
                                        "tst_nei();\n")
                             .arg(kolonne.toLower(), verdi, tabell));
    } else {
        // ABORT undoes the refused statement but leaves earlier inserts of an open transaction
        // standing. PostgreSQL behaves differently: there an error makes the whole transaction
        // unusable until it is rolled back, to a savepoint at least. The import has to keep the
        // earlier rows on both.
        cn.Execute(QStringLiteral("CREATE TRIGGER tst_nei BEFORE INSERT ON %1 WHEN NEW.%2 = '%3' BEGIN SELECT "
                                  "RAISE(ABORT, 'nektet'); END")
                       .arg(tabell, kolonne, verdi));
    }
}

// Every line, the last one too, gets CR LF. The path returned can be handed straight to an import,
// and it recurs in the messages the tests look for.
QString skriv(const QString &navn, const QStringList &linjer)
{
    QByteArray b;
    for (const QString &l : linjer)
        b += QStringEncoder("windows-1252")(l + QStringLiteral("\r\n"));
    return tj::test::skrivFil(iMappe(navn), b);
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name. Many checks count all rows of a table, so a test depends on starting with a
// register that holds nothing but its own rows.
class TestLokalitetOgRing : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again for each data row, so the
    // requirement is checked every time.
    void init() { TJ_REQUIRE_BACKEND(); }

    void lineShapes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("fields");  // 4 for TBL, 5 for TBA
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("first");
        QTest::newRow("tbl four fields") << "Navn;+600000+0050000;1;1201;" << 4 << true << "Navn";
        // A field counts when a ";" closes it. Here four are closed and "rest" is left over, which
        // is ignored.
        QTest::newRow("tbl text after the last") << "Navn;+600000+0050000;1;1201;rest" << 4 << true << "Navn";
        QTest::newRow("tbl three fields") << "Navn;+600000+0050000;1;" << 4 << false << "";
        // A ";" inside the name shifts the other fields and makes five, so the line is refused.
        // This is why the export has to replace that character.
        QTest::newRow("tbl five fields") << "Na;vn;+600000+0050000;1;1201;" << 4 << false << "";
        QTest::newRow("tbl empty") << "" << 4 << false << "";
        // The blanks around ZAN survive, so the line reader itself does not trim. The date is
        // empty but closed by its own ";", which makes it the fifth field.
        QTest::newRow("tba five fields") << " ZAN ;JA;JA...10001;1001;;" << 5 << true << " ZAN ";
        QTest::newRow("tba text after the last") << "ZAN;JA;JA...1;1001;01.01.2024;x" << 5 << true << "ZAN";
        // Leaving the date out together with its ";" gives four fields, and the line is refused;
        // an empty date must still be closed.
        QTest::newRow("tba four fields") << "ZAN;JA;JA...1;1001;" << 5 << false << "";
        QTest::newRow("tba empty") << "" << 5 << false << "";
    }
    void lineShapes()
    {
        QFETCH(QString, line);
        QFETCH(int, fields);
        QFETCH(bool, read);
        QFETCH(QString, first);
        const std::optional<QStringList> f = fields == 4 ? LesTBLLinje(line) : LesTBALinje(line);
        QCOMPARE(f.has_value(), read);
        // A refused line has no fields to look at, so the empty `first` of those rows is never
        // compared.
        if (f) {
            QCOMPARE(f->size(), fields);
            QCOMPARE(f->first(), first);
        }
    }

    // The file's localities against an expected register: a name as long as a registered one at
    // its place is a locality of its own; run again, nothing is added.
    void tblImportAgainstExpected()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnLokalitet(QStringLiteral("Tjeldøya"), QStringLiteral("+682000+0160000"), QStringLiteral("0"),
                         QStringLiteral("1805"));
        const QString fil = fixture(QStringLiteral("imports/lokaliteter.TBL"));
        QList<qint64> sett;
        // The callback collects the running number of lines read. It is expected once per line,
        // also for lines that add nothing, hence 1 to 6 although four rows are stored.
        Importresultat r = ImporterTBL(fil, [&](const Importtall &t) { sett << t.lest; });
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.tall.lest, 6);
        QCOMPARE(r.tall.lagt, 4);
        QCOMPARE(sett, (QList<qint64>{1, 2, 3, 4, 5, 6}));
        const QString melding = QStringLiteral("Det ble importert 4 lokaliteter fra fila ") + fil;
        QCOMPARE(r.utfall.tekst, melding);
        QCOMPARE(r.utfall.knapper, int(msg::vbInformation));
        // The log holds the message with a full stop added, while the text returned to the caller
        // has none.
        QVERIFY(loggtekst().contains(melding + QLatin1Char('.')));
        const QString diff = tj::test::compareLines(dumpLokaliteter(iMappe(QStringLiteral("dump.TBL"))),
                                                    fixture(QStringLiteral("imports/lokaliteter.expected.TBL")));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        // `lest` counts lines and `lagt` counts new rows, so a repeat reads six and adds none. The
        // five rows are the one put in above plus the four from the first run.
        r = ImporterTBL(fil);
        QCOMPARE(r.tall.lest, 6);
        QCOMPARE(r.tall.lagt, 0);
        QCOMPARE(cnLocalities.Scalar(QStringLiteral("Select count(*) from localities")).toInt(), 5);
    }

    // Blanks around the accuracy and the place code are not stored, so the locality is found again.
    void tblBlanksAroundCodes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("accuracy");
        QTest::addColumn<QString>("code");
        QTest::newRow("accuracy after a blank") << "Sandvik;+580600+0063400; 0;NOVA;"
                                                << "0"
                                                << "NOVA";
        QTest::newRow("blanks around both") << "Sandvik;+580600+0063400;  1  ; 1201 ;"
                                            << "1"
                                            << "1201";
    }
    void tblBlanksAroundCodes()
    {
        QFETCH(QString, line);
        QFETCH(QString, accuracy);
        QFETCH(QString, code);
        tj::test::ProgramFolder f;
        f.openConnections();
        const QString fil = skriv(QStringLiteral("blanke.TBL"), {line});
        QCOMPARE(ImporterTBL(fil).tall.lagt, 1);
        // The second run reads the same untrimmed line, so it finds the row only if the values are
        // trimmed before the lookup as well as before storing.
        QCOMPARE(ImporterTBL(fil).tall.lagt, 0);
        db::Recordset rs(cnLocalities, QStringLiteral("Select EUAccCordinates, EUPlaceCode from localities"));
        QVERIFY(!rs.eof());
        QCOMPARE(rs.text(QStringLiteral("EUAccCordinates")), accuracy);
        QCOMPARE(rs.text(QStringLiteral("EUPlaceCode")), code);
        rs.MoveNext();
        QVERIFY(rs.eof());
    }

    // Export and back into an empty register: names trimmed, a ";" written ":".
    void tblRoundTrip()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // With an empty register this message comes back even though the callback offers a file
        // name.
        QCOMPARE(EksporterTBL([] { return QStringLiteral("ikke spurt"); }).tekst,
                 QStringLiteral("Ingen poster å eksportere"));
        // Written unchanged, this name would split into two fields and the line would be refused
        // on the way back. It goes out as "Vestre: nordre".
        leggInnLokalitet(QStringLiteral(" Vestre; nordre "), QStringLiteral("+600000+0050000"), QStringLiteral("1"),
                         QStringLiteral("1201"));
        leggInnLokalitet(QStringLiteral("Ålesund"), QStringLiteral("+622800+0060900"), QStringLiteral("1"),
                         QStringLiteral("1504"));
        // An empty file name means that the choice of file was cancelled, which is reported as an
        // abort and not as an error.
        QVERIFY(EksporterTBL([] { return QString(); }).erAvbrutt());
        const QString fil = iMappe(QStringLiteral("ut.TBL"));
        const Utfall u = EksporterTBL([&] { return fil; });
        QVERIFY(u.ok());
        QCOMPARE(u.tekst, QStringLiteral("Det ble overført 2 lokaliteter til fila ") + fil);
        QString diff = tj::test::compareLines(fil, fixture(QStringLiteral("imports/eksport.expected.TBL")));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        // Emptying the table makes sure that the rows compared below come from the file alone.
        cnLocalities.Execute(QStringLiteral("Delete from localities"));
        QCOMPARE(ImporterTBL(fil).tall.lagt, 2);
        // The dump is held against the same expected file as the export, so the stored values must
        // equal the exported fields, with the ":" kept and not turned back.
        diff = tj::test::compareLines(dumpLokaliteter(iMappe(QStringLiteral("dump.TBL"))),
                                      fixture(QStringLiteral("imports/eksport.expected.TBL")));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        QCOMPARE(ImporterTBL(fil).tall.lagt, 0);
    }

    // A line of another shape ends the file there with the format message; a row the database
    // refuses with the standard message naming its line. The rows before stay either way.
    void tblStopsAtABadLine_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("three fields") << false;
        QTest::newRow("refused by the database") << true;
    }
    void tblStopsAtABadLine()
    {
        QFETCH(bool, refused);
        tj::test::ProgramFolder f;
        f.openConnections();
        QStringList linjer;
        // arg() replaces both occurrences of %1, so name and position vary together: i = 3 gives
        // "Sted 3;+600003+0050000;1;1201;".
        for (int i = 1; i <= 4; ++i)
            linjer << QStringLiteral("Sted %1;+60000%1+0050000;1;1201;").arg(i);
        // The bad line is number 5, and a good one follows it. If the import skipped bad lines
        // instead of stopping, five rows would be stored and not four.
        linjer << (refused ? QStringLiteral("Feil;+600000+0050000;1;1201;") : QStringLiteral("Sted 5;+6000;1;"))
               << QStringLiteral("Sted 6;+600006+0050000;1;1201;");
        if (refused)
            nektVerdi(cnLocalities, QStringLiteral("localities"), QStringLiteral("NOPlace"), QStringLiteral("Feil"));
        const QString fil = skriv(QStringLiteral("feil.TBL"), linjer);
        // Taken before the import and compared in full afterwards: a failed import must leave the
        // log unchanged, even though four rows were added.
        const QString loggFor = loggtekst();
        const Importresultat r = ImporterTBL(fil);
        QVERIFY(r.utfall.erFeil());
        if (refused) {
            QVERIFY2(r.utfall.tekst.startsWith(QStringLiteral("Det er registrert en feil i programmet.")),
                     qPrintable(r.utfall.tekst));
            QVERIFY2(r.utfall.tekst.contains(QStringLiteral("(Linje 5 i fila ") + fil + QLatin1Char(')')),
                     qPrintable(r.utfall.tekst));
        } else {
            QCOMPARE(r.utfall.tekst, QStringLiteral("Dette er ikke et lovlig filformat for TBL-filer"));
            QCOMPARE(r.utfall.knapper, int(msg::vbExclamation));
        }
        QCOMPARE(r.tall.lagt, 4);
        QCOMPARE(cnLocalities.Scalar(QStringLiteral("Select count(*) from localities")).toInt(), 4);
        QCOMPARE(loggtekst(), loggFor);
    }

    // The target folder does not exist, so the file cannot be opened. One locality is needed,
    // since an empty register would be answered with the message about no records instead.
    void tblExportThatCannotWriteSaysSo()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnLokalitet(QStringLiteral("Sted"), QStringLiteral("+600000+0050000"), QStringLiteral("1"),
                         QStringLiteral("1201"));
        const QString fil = iMappe(QStringLiteral("finnes/ikke/ut.TBL"));
        const Utfall u = EksporterTBL([&] { return fil; });
        QVERIFY(u.erFeil());
        QVERIFY2(u.tekst.contains(QStringLiteral("Fila kan ikke skrives: ") + fil), qPrintable(u.tekst));
        QVERIFY(!QFile::exists(fil));
    }

    // Blanks around the scheme and number are not stored, so the ring is found again; a ring
    // without a date gets today's; a ring known under another holder is not added.
    void tbaImportAgainstExpected()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnRing(QStringLiteral("JA...10001"), QStringLiteral("1001"));
        const QString fil = fixture(QStringLiteral("imports/ringer.TBA"));
        Importresultat r = ImporterTBA(fil, kIdag);
        QVERIFY(r.utfall.ok());
        // Five lines give three new rings, and two add nothing. The ring put in above makes four
        // rows in the dump.
        QCOMPARE(r.tall.lest, 5);
        QCOMPARE(r.tall.lagt, 3);
        QCOMPARE(r.utfall.tekst, QStringLiteral("Det ble importert 3 ringer fra fila ") + fil);
        QVERIFY(loggtekst().contains(r.utfall.tekst + QLatin1Char('.')));
        const QString diff = tj::test::compareLines(dumpRinger(iMappe(QStringLiteral("dump.TBA"))),
                                                    fixture(QStringLiteral("imports/ringer.expected.TBA")));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        r = ImporterTBA(fil, kIdag);
        QCOMPARE(r.tall.lagt, 0);
    }

    void ringExists_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("exists");
        QTest::newRow("same ring") << "ZAN;JA;JA...10001;1001;;" << true;
        // Only the first and third fields decide, compared without surrounding blanks. Series,
        // holder and date all differ from the stored ring here, and it still counts as the same
        // one.
        QTest::newRow("blanks around") << " ZAN ;XX; JA...10001 ;9999;01.01.2000;" << true;
        QTest::newRow("other scheme") << "ZAB;JA;JA...10001;1001;;" << false;
        QTest::newRow("other number") << "ZAN;JA;JA...10002;1001;;" << false;
        // An empty line does not split into five fields, and the answer is false, not an error.
        QTest::newRow("empty") << "" << false;
    }
    void ringExists()
    {
        QFETCH(QString, line);
        QFETCH(bool, exists);
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnRing(QStringLiteral("JA...10001"), QStringLiteral("1001"));
        QCOMPARE(FinnesRingpost(line), exists);
    }

    // The holders to choose among; the export of one holder or of all with a licence code, with
    // the dates as DD.MM.YYYY, and back into an empty stock.
    void tbaExportAndBack()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // Without rings the list is completely empty; the entry for all holders is missing too.
        QVERIFY(TBAInnehavere().isEmpty());
        tj::test::leggInnLisenser({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")}});
        leggInnRing(QStringLiteral("JA...10001"), QStringLiteral("1001"));
        leggInnRing(QStringLiteral("JA...10002"), QStringLiteral("1002"), QStringLiteral("2023-12-31"));
        // A ring without a licence code. It adds no holder to the list and is left out of the
        // export of all, which gives 3 rings out of 4.
        leggInnRing(QStringLiteral("JA...10003"), QString());
        leggInnRing(QStringLiteral("JA...10004"), QStringLiteral("1001"), QVariant());
        const QStringList h = TBAInnehavere();
        QCOMPARE(h.first(), QStringLiteral("Alle registrerte [%]"));
        // The entry for all, 1001 and 1002. Holder 1001 has two rings but appears once, and 1002
        // is listed although no name is registered for it.
        QCOMPARE(h.size(), 3);
        QVERIFY(h.contains(QStringLiteral("Ola Nordmann [1001]")));

        const QString alle = iMappe(QStringLiteral("alle.TBA"));
        Utfall u = EksporterTBA(h.first(), [&] { return alle; });
        QCOMPARE(u.tekst, QStringLiteral("Det ble overført 3 ringer til fila ") + alle);
        // The missing date of the last ring is written as an empty field, so its line ends in ";;"
        // and still has five fields.
        QCOMPARE(tj::test::lesFil(alle), QByteArray("ZAN;JA;JA...10001;1001;02.01.2024;\r\n"
                                                    "ZAN;JA;JA...10002;1002;31.12.2023;\r\n"
                                                    "ZAN;JA;JA...10004;1001;;\r\n"));
        const QString en = iMappe(QStringLiteral("en.TBA"));
        // The code in the brackets selects the rings: 10001 and 10004 belong to 1001.
        u = EksporterTBA(QStringLiteral("Ola Nordmann [1001]"), [&] { return en; });
        QCOMPARE(u.tekst, QStringLiteral("Det ble overført 2 ringer til fila ") + en);
        // As a LIKE pattern, 1_0% would match both 1001 and 1002. Finding nothing shows that the
        // code is compared literally, and no file is left behind.
        u = EksporterTBA(QStringLiteral("Ingen [1_0%]"), [&] { return iMappe(QStringLiteral("ingen.TBA")); });
        QVERIFY(u.erAvbrutt());
        QCOMPARE(u.tekst, QStringLiteral("Ingen poster å eksportere"));
        QVERIFY(!QFile::exists(iMappe(QStringLiteral("ingen.TBA"))));

        cnRingdata.Execute(QStringLiteral("Delete from rings"));
        QCOMPARE(ImporterTBA(alle, kIdag).tall.lagt, 3);
        // The round trip is exact except for the ring without a date, which comes back with the
        // import date kIdag.
        QCOMPARE(tj::test::lesFil(dumpRinger(iMappe(QStringLiteral("dump.TBA")))),
                 QByteArray("ZAN;JA;JA...10001;1001;02.01.2024;\r\n"
                            "ZAN;JA;JA...10002;1002;31.12.2023;\r\n"
                            "ZAN;JA;JA...10004;1001;30.06.2025;\r\n"));
    }

    // A line of another shape, a date that is no day and a refused row each end the file at
    // their line, keeping the rings before; the latter two say what failed and where.
    void tbaStopsAtABadLine_data()
    {
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("message");
        QTest::newRow("four fields") << "ZAN;JA;JA...3;1001;"
                                     << "Dette er ikke et lovlig filformat for TBA-filer!";
        // The shape is right with five fields, but February has no 31st, so the line fails on the
        // date and not on the format.
        QTest::newRow("no day") << "ZAN;JA;JA...3;1001;31.02.2024;"
                                << "Ugyldig dato: 31.02.2024";
        QTest::newRow("refused by the database") << "ZAN;JA;Feil;1001;;"
                                                 << "nektet";
    }
    void tbaStopsAtABadLine()
    {
        QFETCH(QString, third);
        QFETCH(QString, message);
        tj::test::ProgramFolder f;
        f.openConnections();
        nektVerdi(cnRingdata, QStringLiteral("rings"), QStringLiteral("NoNumber"), QStringLiteral("Feil"));
        // The line under test stands third, with a good line after it that must not be stored.
        const QString fil = skriv(QStringLiteral("feil.TBA"),
                                  {QStringLiteral("ZAN;JA;JA...1;1001;;"), QStringLiteral("ZAN;JA;JA...2;1001;;"),
                                   third, QStringLiteral("ZAN;JA;JA...4;1001;;")});
        const Importresultat r = ImporterTBA(fil, kIdag);
        QVERIFY(r.utfall.erFeil());
        QVERIFY2(r.utfall.tekst.contains(message), qPrintable(r.utfall.tekst));
        // Picks out the line with four fields, the only one ending in "1001;", as its format
        // message need not name a line. The refused ring ends in "1001;;" and is therefore
        // checked.
        if (!third.endsWith(QLatin1String("1001;")))
            QVERIFY2(r.utfall.tekst.contains(QStringLiteral("Linje 3 i fila ") + fil), qPrintable(r.utfall.tekst));
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from rings")).toInt(), 2);
    }

    // Lines go in batches; a failure deep in the second batch still keeps every line before it,
    // counts them once, and names its own line. Line 1300 repeats line 1100, so the twin found
    // inside the failed batch is not stored twice when the batch is run again.
    void failureInsideABatchKeepsTheLinesBefore_data()
    {
        QTest::addColumn<bool>("tba");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("message");
        QTest::newRow("TBA refused by the database") << true << "ZAN;JA;Feil;1001;;"
                                                     << "nektet";
        QTest::newRow("TBA no day") << true << "ZAN;JA;JA.9999;1001;31.02.2024;"
                                    << "Ugyldig dato: 31.02.2024";
        QTest::newRow("TBL refused by the database") << false << "Feil;+600000+0050000;1;1201;"
                                                     << "Det er registrert en feil i programmet.";
    }
    void failureInsideABatchKeepsTheLinesBefore()
    {
        QFETCH(bool, tba);
        QFETCH(QString, bad);
        QFETCH(QString, message);
        tj::test::ProgramFolder f;
        f.openConnections();
        if (tba)
            nektVerdi(cnRingdata, QStringLiteral("rings"), QStringLiteral("NoNumber"), QStringLiteral("Feil"));
        else
            nektVerdi(cnLocalities, QStringLiteral("localities"), QStringLiteral("NOPlace"), QStringLiteral("Feil"));
        // Builds a valid line number i. The localities all share position, accuracy and place
        // code, so the name alone tells them apart.
        const auto linje = [&](int i) {
            return tba ? QStringLiteral("ZAN;JA;JA.%1;1001;;").arg(i)
                       : QStringLiteral("Sted %1;+600000+0050000;1;1201;").arg(i);
        };
        QStringList linjer;
        // Gives 1499 good lines, with number 1300 a copy of 1100. The bad line becomes number
        // 1500, and the good one after it must not be reached.
        for (int i = 1; i < 1500; ++i)
            linjer << linje(i == 1300 ? 1100 : i);
        linjer << bad << linje(1501);
        const QString fil = skriv(tba ? QStringLiteral("lang.TBA") : QStringLiteral("lang.TBL"), linjer);
        const Importresultat r = tba ? ImporterTBA(fil, kIdag) : ImporterTBL(fil);
        QVERIFY(r.utfall.erFeil());
        QVERIFY2(r.utfall.tekst.contains(message), qPrintable(r.utfall.tekst));
        QVERIFY2(r.utfall.tekst.contains(QStringLiteral("(Linje 1500 i fila ") + fil + QLatin1Char(')')),
                 qPrintable(r.utfall.tekst));
        // The failing line counts as read, hence 1500. Of the 1499 before it the twin adds
        // nothing, which leaves 1498. Counting a batch again when it is rerun would push both
        // numbers too high.
        QCOMPARE(r.tall.lest, 1500);
        QCOMPARE(r.tall.lagt, 1498);
        const db::Connection &cn = tba ? cnRingdata : cnLocalities;
        const QString tabell = tba ? QStringLiteral("rings") : QStringLiteral("localities");
        const QString kolonne = tba ? QStringLiteral("NoNumber") : QStringLiteral("NOPlace");
        QCOMPARE(cn.Scalar(QStringLiteral("Select count(*) from ") + tabell).toInt(), 1498);
        const QString sist = tba ? QStringLiteral("JA.1499") : QStringLiteral("Sted 1499");
        QCOMPARE(cn.Scalar(QStringLiteral("Select count(*) from ") + tabell + QStringLiteral(" where ") + kolonne +
                               QStringLiteral(" = ?"),
                           {sist})
                     .toInt(),
                 1);
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the moc file must be included here,
// after the full class definition.
TJ_TEST(TestLokalitetOgRing)
#include "tst_lokalitetogring.moc"
