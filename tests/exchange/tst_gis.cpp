/*
 * Checks the GIS export on three levels: the bare rules for age, sex and degrees, the
 * tab-separated text files against stored fixtures, and the dBase table as read back by dbfdump
 * and dbf::Tabell. The tests with a database build a Gisoppsett, whose two selections go to an
 * export function together with a path and kDialog. The answers to the dialogs are queued in
 * Dialogs before the call, since the export asks while it runs. Afterwards the outcome, the dialog
 * texts and the bytes on disk are compared.
 */
#include "Fixture.h"
#include "Gisdata.h"
#include "LitenDisk.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "exchange/GisDbase.h"
#include "exchange/GisEksport.h"
#include "places/Geodesi.h"
#include "platform/db/Connection.h"
#include "platform/dbf/Dbf.h"

#include <QDir>
#include <QFile>

using namespace tj;
using tj::test::Desimalkomma;
using tj::test::Dialogs;
using tj::test::fixture;
using tj::test::Gisoppsett;
using tj::test::lesFil;

namespace {

// The exports take their way of asking as a parameter. This one passes the text and buttons on to
// msg::MsgBox, so that the Dialogs object of a test can answer and record them.
const Sporsmal kDialog = [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); };

}  // namespace

// The rules of the GIS columns, without a database.
class TestGisRegler : public QObject {
    Q_OBJECT
private slots:
    // Each row gives four expected numbers, where -1 stands for a column without a value. In the
    // rows with a known code, either the exact pair (Cal_Year, Year_Life) or the minimum pair is
    // filled, never both.
    void ages_data()
    {
        QTest::addColumn<QString>("alder");
        QTest::addColumn<QDate>("merket");
        QTest::addColumn<QDate>("funnet");
        QTest::addColumn<QString>("noyaktighet");  // of the ringing, then of the encounter
        QTest::addColumn<QList<int>>("ventet");    // Cal_Year, Min_Calend, Year_Life, Min_Life
        const QDate juni(2000, 6, 15), mai(2004, 5, 10);
        // The years differ by 4, which gives calendar year 5. For this June ringing the year of
        // life is one lower, 4.
        QTest::newRow("1, June to May") << "1" << juni << mai << "00" << QList<int>{5, -1, 4, -1};
        QTest::newRow("5, same year") << "5" << QDate(2000, 5, 10) << QDate(2000, 11, 12) << "00"
                                      << QList<int>{2, -1, 1, -1};
        // A ringing in August gives the same number in both minimum columns, unlike the June row
        // above, so the ringing month matters as well as the years.
        QTest::newRow("4, August ringing")
            << "4" << QDate(1999, 8, 20) << QDate(2001, 3, 1) << "00" << QList<int>{-1, 4, -1, 4};
        QTest::newRow("2, L is 0") << "2" << QDate(2000, 3, 3) << QDate(2000, 11, 20) << "00"
                                   << QList<int>{-1, 1, -1, 1};
        // July already counts as the late half of the year: with 3 years between, both numbers are
        // 8, not 8 and 7.
        QTest::newRow("B, July") << "B" << QDate(2000, 7, 15) << QDate(2003, 1, 1) << "00" << QList<int>{8, -1, 8, -1};
        QTest::newRow("E") << "E" << QDate(2000, 1, 1) << QDate(2002, 1, 1) << "00" << QList<int>{-1, 9, -1, 8};
        QTest::newRow("0") << "0" << juni << mai << "00" << QList<int>{-1, -1, -1, -1};
        QTest::newRow("other capital") << "Z" << juni << mai << "00" << QList<int>{-1, -1, -1, -1};
        // Letters are case-sensitive. A small b gives no calendar year, but the year of life still
        // follows from the years alone, 2004 - 2000 = 4.
        QTest::newRow("small letter") << "b" << juni << mai << "00" << QList<int>{-1, -1, 4, -1};
        // Without a code the year of life is still given; the August ringing makes it 5 where June
        // gives 4 for the same years.
        QTest::newRow("empty") << "" << QDate(2000, 8, 1) << mai << "00" << QList<int>{-1, -1, 5, -1};
        // An accuracy of 6 for either date empties all four columns; this row has it on the
        // ringing, the next one on the encounter.
        QTest::newRow("ringing to the season") << "1" << juni << mai << "60" << QList<int>{-1, -1, -1, -1};
        QTest::newRow("encounter to the season")
            << "4" << QDate(1999, 8, 20) << QDate(2001, 3, 1) << "06" << QList<int>{-1, -1, -1, -1};
        QTest::newRow("accuracy 5 counts") << "1" << juni << mai << "55" << QList<int>{5, -1, 4, -1};
        // Accuracies that are not digits do not stop the calculation: the result equals that of
        // the first row with "00".
        QTest::newRow("accuracy no number") << "1" << juni << mai << "XA" << QList<int>{5, -1, 4, -1};
    }
    void ages()
    {
        QFETCH(QString, alder);
        QFETCH(QDate, merket);
        QFETCH(QDate, funnet);
        QFETCH(QString, noyaktighet);
        QFETCH(QList<int>, ventet);
        // The rule gets the difference between the years and the ringing month, not the dates, so
        // days and the encounter's month have no influence. The accuracy "60" is split into "6"
        // for the ringing and "0" for the encounter.
        const Gisalder a =
            AvledAlder(alder, funnet.year() - merket.year(), merket.month(), noyaktighet.left(1), noyaktighet.mid(1));
        QCOMPARE((QList<int>{a.calYear, a.minCalend, a.yearLife, a.minLife}), ventet);
    }

    // Codes outside M, F and U give "0", and so does a small m: the comparison is case-sensitive.
    void sexAsNumber_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("tall");
        QTest::newRow("M") << "M"
                           << "1";
        QTest::newRow("F") << "F"
                           << "2";
        QTest::newRow("U") << "U"
                           << "3";
        QTest::newRow("small m") << "m"
                                 << "0";
        QTest::newRow("empty") << ""
                               << "0";
    }
    void sexAsNumber()
    {
        QFETCH(QString, kode);
        QFETCH(QString, tall);
        QCOMPARE(KjønnSomTallkode(kode), tall);
    }

    // The positions are a sign with degrees, minutes and seconds, latitude first. For example
    // +591234 is 59 + 12/60 + 34/3600 = 59.20944, rounded to five decimals.
    void degrees_data()
    {
        QTest::addColumn<QString>("posisjon");
        QTest::addColumn<QString>("bredde");
        QTest::addColumn<QString>("lengde");
        QTest::newRow("north-east") << "+591234+0101234"
                                    << "59.20944"
                                    << "10.20944";
        QTest::newRow("south-west") << "-335010-0183020"
                                    << "-33.83611"
                                    << "-18.50556";
        // Zeros at the end are dropped together with the decimal sign, so the text is "60" and not
        // "60.00000".
        QTest::newRow("whole degrees") << "+600000+0050000"
                                       << "60"
                                       << "5";
        QTest::newRow("minutes") << "+595500+0104500"
                                 << "59.91667"
                                 << "10.75";
        QTest::newRow("Chile") << "-335200-0703900"
                               << "-33.86667"
                               << "-70.65";
        QTest::newRow("empty") << ""
                               << "0"
                               << "0";
        // The longitude part here has eight digits after its sign. It becomes 0, while the
        // latitude in front of it is still read.
        QTest::newRow("too long") << "+591234+01012345"
                                  << "59.20944"
                                  << "0";
        // Six digits after the sign are accepted for the longitude too and read as two-digit
        // degrees: +101234 gives 10.20944.
        QTest::newRow("14 characters") << "+591234+101234"
                                       << "59.20944"
                                       << "10.20944";
    }
    void degrees()
    {
        QFETCH(QString, posisjon);
        QFETCH(QString, bredde);
        QFETCH(QString, lengde);
        // The first seven characters are the latitude and the rest the longitude, whatever its
        // length; an empty position gives two empty parts and so two zeros.
        QCOMPARE(GisGrader(EuringKoordinatTilDesimal(posisjon.left(7))), bredde);
        QCOMPARE(GisGrader(EuringKoordinatTilDesimal(posisjon.mid(7))), lengde);
        QCOMPARE(GisGrader(EuringKoordinatTilDesimal(posisjon.left(7)), QLatin1Char(',')),
                 QString(bredde).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
};

// The two text files of a selection's part, against their fixtures.
class TestGisTekst : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and each data row, so the tests below need no
    // backend check of their own.
    void init() { TJ_REQUIRE_BACKEND(); }

    void files_data()
    {
        QTest::addColumn<bool>("gjenfunn");
        QTest::addColumn<bool>("komma");
        QTest::newRow("ringings") << false << false;
        QTest::newRow("ringings, decimal comma") << false << true;
        QTest::newRow("encounters") << true << false;
        QTest::newRow("encounters, decimal comma") << true << true;
    }
    // The ringing file writes a point under any locale; the encounter file the user's sign.
    void files()
    {
        QFETCH(bool, gjenfunn);
        QFETCH(bool, komma);
        Gisoppsett o;
        // The locale is switched only for the comma rows. The optional lives to the end of the
        // function, so the export below runs while the switch is in force.
        std::optional<Desimalkomma> k;
        if (komma) {
            k.emplace();
            QVERIFY2(k->ok(), "the locale nb_NO.UTF-8 is missing (./test.sh makes it)");
        }
        const QString path = iProgrammappa(QStringLiteral("GIS.DBF"));
        // Other content lies at the path beforehand, so the comparison with the fixture also shows
        // that the export replaces a file and does not append to it.
        tj::test::skrivFil(path, "an older file\r\n");
        Dialogs d;
        d.answer(msg::vbOK);
        const Eksportjobb j = gjenfunn ? EksporterGisGjenfunn(o.gjenfunn, path, kDialog)
                                       : EksporterGisMerkinger(o.merkinger, path, kDialog);
        QVERIFY2(j.utfall.ok(), qPrintable(j.utfall.tekst));
        // Comparing with a list of one text also proves that no other dialog came up.
        QCOMPARE(d.texts(), QStringList{(gjenfunn ? QStringLiteral("Det ble overført 6 kontroller/gjenfunn til fila ")
                                                  : QStringLiteral("Det ble overført 3 merkinger til fila ")) +
                                        path + QLatin1Char('.')});
        QCOMPARE(d.shown.first().buttons, msg::vbOKOnly);
        QByteArray ventet = lesFil(fixture(gjenfunn ? QStringLiteral("exports/gis-gjenfunn.expected.txt")
                                                    : QStringLiteral("exports/gis-merkinger.expected.txt")));
        // One fixture serves both locales: for the encounters the expected text is changed here,
        // while the ringings must match it unchanged.
        if (komma && gjenfunn) {
            // The two positions take the comma.
            QList<QByteArray> linjer = ventet.split('\n');
            for (qsizetype i = 1; i < linjer.size(); ++i) {
                QList<QByteArray> celler = linjer[i].split('\t');
                // Counted from 0, these are the 16th and 17th cells. The check of the size is
                // needed for the empty piece that split leaves after the last line break.
                for (int c : {15, 16})
                    if (c < celler.size())
                        celler[c].replace('.', ',');
                linjer[i] = celler.join('\t');
            }
            ventet = linjer.join('\n');
        }
        const QByteArray fil = lesFil(path);
        const QList<QByteArray> a = fil.split('\n'), b = ventet.split('\n');
        // Runs to the longer of the two files; value() gives an empty line past the end, so a
        // missing or extra line with content fails, and at its own place.
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            QCOMPARE(a.value(i), b.value(i));
        // 28 tabs make 29 columns for encounters, 21 tabs make 22 for ringings. A tab inside a
        // value would shift the columns and break the count.
        for (const QByteArray &linje : fil.split('\n'))
            if (!linje.isEmpty())
                QCOMPARE(linje.count('\t'), gjenfunn ? 28 : 21);
    }

    void unwritableFolderTellsNothing()
    {
        Gisoppsett o;
        Dialogs d;
        // No folder can be made under /proc, so opening the file fails. The error comes back in
        // the outcome with the function's name, and no dialog is shown.
        const Eksportjobb j = EksporterGisMerkinger(o.merkinger, QStringLiteral("/proc/ingen/GIS.TXT"), kDialog);
        QVERIFY(j.utfall.erFeil());
        QVERIFY(j.utfall.tekst.contains(QStringLiteral("EksporterGisMerkinger")));
        QVERIFY(d.shown.isEmpty());
    }
};

// The dBase table, read back by shapelib's dbfdump.
class TestGisDbase : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void startMakesTheTemplate()
    {
        Gisoppsett o;
        QVERIFY(QFile::exists(GisMal()));
        const QString liste = tj::test::dbfdump(GisMal());
        // The fixture holds the beginning of the listing, hence startsWith and not equality.
        QVERIFY2(liste.startsWith(QString::fromLatin1(lesFil(fixture(QStringLiteral("exports/gis-mal.expected.txt"))))),
                 qPrintable(liste));
        dbf::Tabell t;
        QVERIFY(t.Apne(GisMal()));
        QCOMPARE(t.antallFelt(), 47);
        QCOMPARE(t.antallRader(), 0);
        t.Lukk();
        // Byte 29 of a dBase header is the language mark, which tells readers how to decode the
        // letters; it is read from the raw file after the table is closed.
        QFile f(GisMal());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(static_cast<unsigned char>(f.readAll().at(29)), dbf::SprakAnsi);
    }

    void pairs_data()
    {
        QTest::addColumn<bool>("komma");
        QTest::newRow("C locale") << false;
        QTest::newRow("decimal comma") << true;
    }
    // Three encounters of one ringing in order, a foreign ring of the number left out, an
    // unlinked encounter with Distance -1, apostrophes kept; the same under either locale.
    void pairs()
    {
        QFETCH(bool, komma);
        Gisoppsett o;
        std::optional<Desimalkomma> k;
        if (komma) {
            k.emplace();
            QVERIFY2(k->ok(), "the locale nb_NO.UTF-8 is missing (./test.sh makes it)");
        }
        const QString path = iProgrammappa(QStringLiteral("PAR.DBF"));
        tj::test::skrivFil(path, "an older file\r\n");
        Dialogs d;
        d.expect(QStringLiteral("Det ble overført 4 kontroller/gjenfunn til fila ") + path + QLatin1Char('.'));
        const Eksportjobb j = EksporterGisDbase(o.merkinger, o.gjenfunn, path, kDialog);
        QVERIFY2(j.utfall.ok(), qPrintable(j.utfall.tekst));
        QCOMPARE(j.antall, 4);
        const QString ventet = QString::fromLatin1(lesFil(fixture(QStringLiteral("exports/gis-par.expected.txt"))));
        // The table is listed under both locales in each row, so neither the writer's nor the
        // reader's decimal sign may change it.
        for (const QString &lokale : {QStringLiteral("C"), QStringLiteral("nb_NO.UTF-8")})
            QCOMPARE(tj::test::dbfdump(path, lokale), ventet);
        // The listing trims the blank in front of R_Clock: read the first row's bytes.
        const QByteArray fil = lesFil(path);
        // Bytes 8 and 9 hold the header's length, low byte first. The casts keep bytes above 127
        // from turning negative; 0x01 and 0x06, for example, give 1 + 6 * 256 = 1537.
        const int hode = static_cast<unsigned char>(fil[8]) | static_cast<unsigned char>(fil[9]) << 8;
        int plass = 1;  // the deletion mark
        // Adds the widths of the columns in front of R_Clock to find its place in the row. The k
        // of this loop hides the locale object of the same name.
        for (const auto &k : felt::GisDbaseKolonner()) {
            if (QLatin1String(k.navn) == QLatin1String("R_Clock"))
                break;
            plass += k.bredde;
        }
        QCOMPARE(fil.mid(hode + plass, 2), QByteArray(" 0"));
    }

    void nothingPairsGivesTheEmptyCopy()
    {
        Gisoppsett o;
        // The selection already has a where clause, so the condition is joined with "and". Its
        // value is added last because placeholders are filled in order.
        o.merkinger.sql += QStringLiteral(" and EUIdentnum = ?");
        o.merkinger.verdier << QStringLiteral("JA...30000");
        const QString path = iProgrammappa(QStringLiteral("TOM.DBF"));
        Dialogs d;
        d.expect(QStringLiteral("Det ble overført 0 kontroller/gjenfunn til fila ") + path + QLatin1Char('.'));
        QVERIFY(EksporterGisDbase(o.merkinger, o.gjenfunn, path, kDialog).utfall.ok());
        QCOMPARE(tj::test::dbfdump(path), tj::test::dbfdump(GisMal()));
    }

    // A value that is no number ends the export at its pair: the IDs of the two records are told
    // and no table is left (the rows before it are not a whole export).
    void noNumberEndsTheExport()
    {
        Gisoppsett o;
        cnRingdata.Execute(QStringLiteral("Update RingingData set EUDirection = 'NV' where ID = 4"));
        const QString path = iProgrammappa(QStringLiteral("FEIL.DBF"));
        Dialogs d;
        // The two dialogs must come in this order: the ringing's ID first, then the encounter's,
        // which is the record changed above.
        d.expect(QStringLiteral("1")).expect(QStringLiteral("4"));
        const Eksportjobb j = EksporterGisDbase(o.merkinger, o.gjenfunn, path, kDialog);
        QVERIFY(j.utfall.erFeil());
        QVERIFY2(j.utfall.tekst.contains(QStringLiteral("Direction")), qPrintable(j.utfall.tekst));
        // Neither the table nor the working file beside it, with .ny.dbf added to the name, may
        // remain.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral(".ny.dbf")));
    }

    // Room for the template but not for the rows: the disk's refusal is told as such, and the
    // older table stays whole where it was.
    void fullDiskKeepsTheOlderTable()
    {
        Gisoppsett o;
        {
            db::Transaction t(cnRingdata);
            // Each ring gets two records, with metal codes 2 and 4, and so makes one pair: 300
            // pairs from 600 records. The number is padded with dots to eight places, so 7 becomes
            // "EA.......7".
            for (int i = 0; i < 300; ++i)
                for (const char *metall : {"2", "4"})
                    cnRingdata.Execute(QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum, EUMetalRi, "
                                                      "EUDate) values ('ZAN', ?, ?, '2010-06-01')"),
                                       {QStringLiteral("EA%1").arg(i, 8, 10, QLatin1Char('.')), QLatin1String(metall)});
            t.commit();
        }
        const QString mappe = iProgrammappa(QStringLiteral("gis"));
        const auto disk = tj::test::LitenDisk::lag(mappe, 256 << 10);
        if (!disk)
            QSKIP("no small file system can be mounted here (not the super-user)");
        const QString path = QDir(mappe).filePath(QStringLiteral("PAR.DBF"));
        const QByteArray eldre = QByteArray(4094, 'e') + "\r\n";
        tj::test::skrivFil(path, eldre);
        // The order matters: the older table is written while there is room, then the disk is
        // filled, and then 3 * 4096 = 12288 bytes are released for the template's copy.
        disk->fyll();
        disk->frigjor(3 * 4096);
        Dialogs d;
        d.answer(msg::vbOK).answer(msg::vbOK);  // the two records' IDs
        const Eksportjobb j = EksporterGisDbase(o.merkinger, o.gjenfunn, path, kDialog);
        QVERIFY(j.utfall.erFeil());
        QVERIFY2(j.utfall.tekst.contains(QStringLiteral("No space left on device")), qPrintable(j.utfall.tekst));
        QVERIFY2(j.utfall.tekst.contains(QStringLiteral("Failure writing DBF record")), qPrintable(j.utfall.tekst));
        // This is the message for a value too wide for its column; a full disk must not be
        // reported as that.
        QVERIFY2(!j.utfall.tekst.contains(QStringLiteral("får ikke plass")), qPrintable(j.utfall.tekst));
        QCOMPARE(tj::test::lesFil(path), eldre);
        QCOMPARE(disk->filer(), QStringList{QStringLiteral("PAR.DBF")});
    }

    // More pairs than a reader holds at once, on both backends.
    void manyPairs()
    {
        Gisoppsett o;
        {
            db::Transaction t(cnRingdata);
            for (int i = 0; i < 700; ++i)
                for (const char *metall : {"2", "4"})
                    cnRingdata.Execute(QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum, EUMetalRi, "
                                                      "EUDate) values ('ZAN', ?, ?, '2010-06-01')"),
                                       {QStringLiteral("EA%1").arg(i, 8, 10, QLatin1Char('.')), QLatin1String(metall)});
            t.commit();
        }
        const QString path = iProgrammappa(QStringLiteral("MANGE.DBF"));
        Dialogs d;
        // The 700 new pairs come on top of the 4 that the setup gives by itself.
        d.expect(QStringLiteral("Det ble overført 704 kontroller/gjenfunn til fila ") + path + QLatin1Char('.'));
        QVERIFY(EksporterGisDbase(o.merkinger, o.gjenfunn, path, kDialog).utfall.ok());
        dbf::Tabell t;
        QVERIFY(t.Apne(path));
        QCOMPARE(t.antallRader(), 704);
    }

    void longCommentIsCut()
    {
        Gisoppsett o;
        cnRingdata.Execute(QStringLiteral("Update RingingData set Free = ? where ID = 3"),
                           {QString(300, QLatin1Char('x'))});
        const QString path = iProgrammappa(QStringLiteral("LANG.DBF"));
        Dialogs d;
        d.answer(msg::vbOK);
        QVERIFY(EksporterGisDbase(o.merkinger, o.gjenfunn, path, kDialog).utfall.ok());
        // The line break after the 254 letters is part of the check: without it a longer text
        // would match as well.
        QVERIFY(tj::test::dbfdump(path).contains(QStringLiteral("Comments: ") + QString(254, QLatin1Char('x')) +
                                                 QLatin1Char('\n')));
    }
};

TJ_TEST(TestGisRegler)
TJ_TEST(TestGisTekst)
TJ_TEST(TestGisDbase)
#include "tst_gis.moc"
