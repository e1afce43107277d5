/*
 * Checks the export of ringing rows to TBE text and the way back through the import. Each test
 * sets up a Vindusoppsett, puts rows into RingingData, opens the table in key order and compares
 * the written line, buffer or file with fixed values, with golden files or with another writer.
 * The tests meet in shared state: the connections cnRingdata and cnBasisdata, the settings,
 * Ordning and Avbrutt. The setup therefore has to come before the rows, and the rows before the
 * set is opened. Answers to message boxes are laid ready in a Dialogs object before the job runs,
 * and log, row status and mail are looked at afterwards.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "Servere.h"
#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "common/Tekstfil.h"
#include "exchange/Rapportering.h"
#include "exchange/Sensitiv.h"
#include "exchange/TBE.h"
#include "exchange/TBEImport.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>

using namespace tj;
using tj::test::Dialogs;
using tj::test::leggInnRingingData;
using tj::test::lesFil;
using tj::test::loggtekst;
using tj::test::Testserver;
using tj::test::Vindusoppsett;

namespace {

// Every column a value of its own ("k1" ... "k48"), the dates real dates.
QVariantMap fullRad()
{
    QVariantMap m;
    for (int i = 0; i < TBEKolonner().size(); ++i)
        m.insert(TBEKolonner().at(i), QStringLiteral("k%1").arg(i + 1));
    // These replace the "k21" and "k40" the loop has just put in, since the map holds one value a
    // key. Fields 20 and 39 of a written line therefore need expected values of their own.
    m.insert(QStringLiteral("EUDate"), QStringLiteral("2011-03-04"));
    m.insert(QStringLiteral("NOInDate"), QStringLiteral("2013-01-02"));
    return m;
}

// The questions answered as a window answers them: by its message boxes.
const TBESpor kDialoger{[](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); }, {}};

// The order by ID makes the rows come in the order they were inserted, which the tests rely on
// when they compare keys, statuses and positions by index.
db::Recordset alle() { return db::Recordset(cnRingdata, QStringLiteral("Select * from RingingData order by ID")); }

// Gives the species table one row for each kind of mark the coarsening must tell apart. 90005 is
// left out, and the case for a species without a row depends on that.
void leggInnArter()
{
    const QList<std::pair<const char *, QVariant>> arter{{"90001", QStringLiteral("R")},
                                                         {"90002", QStringLiteral("r")},
                                                         {"90003", QStringLiteral("X")},
                                                         {"90004", QString()},
                                                         {"90006", QVariant()}};
    for (const auto &[nr, mark] : arter)
        cnBasisdata.Execute(QStringLiteral("Insert into species (EUNr, MusLocAcc) values (?, ?)"),
                            {QLatin1String(nr), mark});
}

// The rows of a golden file: a header of column names, then one row a line, tab-separated,
// UTF-8; "\\N" stands for null.
QList<QVariantMap> lesRader(const QString &path)
{
    QFile f(path);
    // A helper that returns a list cannot fail the test itself, so an unreadable file ends the
    // whole run instead of passing as a file without rows.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<QVariantMap> rader;
    // Skipping empty parts drops the piece after the last line feed, which would otherwise become
    // a row of empty values.
    const QStringList linjer = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList navn = linjer.value(0).split(QLatin1Char('\t'));
    for (qsizetype i = 1; i < linjer.size(); ++i) {
        // Empty parts are kept here, unlike above, because a cell belongs to its column by
        // position alone. With the header A, B, C the line "x", "", "y" must leave B empty and not
        // move "y" into it.
        const QStringList v = linjer[i].split(QLatin1Char('\t'));
        QVariantMap m;
        // A line shorter than the header gives empty text for the cells it lacks, as value()
        // returns an empty string past the end. Only a written \N becomes null.
        for (qsizetype k = 0; k < navn.size(); ++k)
            m.insert(navn[k], v.value(k) == QLatin1String("\\N") ? QVariant(QMetaType::fromType<QString>())
                                                                 : QVariant(v.value(k)));
        rader << m;
    }
    return rader;
}

// The table's exchange columns as texts (null as ""), the dates without a time, in key order.
QList<QStringList> tabell(const QStringList &utenom = {})
{
    QList<QStringList> ut;
    for (db::Recordset rs = alle(); !rs.eof(); rs.MoveNext()) {
        QStringList rad;
        // left(10) turns "2011-03-04 00:00:00" into "2011-03-04", and left(-1) returns the whole
        // text. Leaving a column out moves the later ones one place down, so a felt:: index fits
        // only a row read without exclusions.
        for (const QString &k : TBEKolonner())
            if (!utenom.contains(k))
                rad << rs.text(k).left(k == QLatin1String("EUDate") || k == QLatin1String("NOInDate") ? 10 : -1);
        ut << rad;
    }
    return ut;
}

}  // namespace

// Qt Test runs a function once for each row of the _data function with the same name, and init
// before each of those runs. A failed check returns from the function at once, so code after it
// does not run.
class TestTBE : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void recordLine_data()
    {
        // felt is the zero-based place of the column in the line after splitting at the
        // semicolons. verdi is a QVariant so that a row can hold null as well as text.
        QTest::addColumn<QString>("kolonne");
        QTest::addColumn<QVariant>("verdi");
        QTest::addColumn<int>("felt");
        QTest::addColumn<QString>("ventet");
        const QVariant null(QMetaType::fromType<QString>());
        QTest::newRow("first column") << "EUScheme" << QVariant("ZAN") << 0 << "ZAN";
        QTest::newRow("blanks kept") << "EUIdentnum" << QVariant(" 123 ") << 2 << " 123 ";
        QTest::newRow("null gives empty") << "EUAgeC" << null << 15 << "";
        // Dates are stored as year-month-day and written as day.month.year, so 2012-07-05 becomes
        // 05.07.2012.
        QTest::newRow("EUDate") << "EUDate" << QVariant("2012-07-05") << 20 << "05.07.2012";
        QTest::newRow("EUDate null") << "EUDate" << null << 20 << "";
        QTest::newRow("NOInDate") << "NOInDate" << QVariant("2012-07-05") << 39 << "05.07.2012";
        QTest::newRow("position as stored")
            << "EUCoordinates" << QVariant("+601234+0054321") << 24 << "+601234+0054321";
        QTest::newRow("NOPlace trimmed") << "NOPlace" << QVariant("  Tjeldøya  ") << 35 << "Tjeldøya";
        // A CR LF pair becomes one blank, not two. A lone CR or LF also becomes one blank, so a
        // value can never break the record over two lines.
        QTest::newRow("CR LF in a value") << "NOPlace" << QVariant("Nord\r\nsør") << 35 << "Nord sør";
        QTest::newRow("lone LF") << "Free" << QVariant("a\nb") << 34 << "a b";
        // The CR at the end turns into a blank that stays, because this column is not trimmed.
        QTest::newRow("lone CR") << "EUBiometrical" << QVariant("VE:12!\r") << 33 << "VE:12! ";
        // A semicolon inside a value would shift every later field, so it is written as a colon.
        QTest::newRow("separator in a value") << "Free" << QVariant("a;b;c") << 34 << "a:b:c";
        QTest::newRow("separator in the last") << "NOColorRing" << QVariant(" R;W ") << 47 << "R:W";
        QTest::newRow("NOID trimmed") << "NOID" << QVariant("ZAN20240101  ") << 45 << "ZAN20240101";
        // Blanks at the end survive here although NOID, the next column, loses its own: trimming
        // is decided column by column.
        QTest::newRow("NOCatchingsite kept") << "NOCatchingsite" << QVariant("-   ") << 44 << "-   ";
        QTest::newRow("NOLastRingnumber trimmed") << "NOLastRingnumber" << QVariant(" ZANAB1234 ") << 46 << "ZANAB1234";
        QTest::newRow("status as stored") << "NOReported" << QVariant("E") << 40 << "E";
    }
    void recordLine()
    {
        QFETCH(QString, kolonne);
        QFETCH(QVariant, verdi);
        QFETCH(int, felt);
        QFETCH(QString, ventet);
        Vindusoppsett o;
        QVariantMap rad = fullRad();
        // Replaces one column of the full row. The rest keep their own values, so a field that has
        // moved or been swapped shows up in the loop at the end.
        rad.insert(kolonne, verdi);
        leggInnRingingData(rad);
        db::Recordset rs = alle();
        const QString linje = LagTBELinje(rs);
        QVERIFY(!rs.eof());  // the set has not moved
        QVERIFY(!linje.contains(QLatin1Char('\r')) && !linje.contains(QLatin1Char('\n')));
        const QStringList deler = linje.split(QLatin1Char(';'));
        // Each of the 48 columns is followed by a separator, the last one too, so the split gives
        // 49 parts and the final one is empty.
        QCOMPARE(deler.size(), 49);
        QCOMPARE(deler.last(), QString());
        QCOMPARE(deler.at(felt), ventet);
        // Every other field in its place: the key is not written.
        for (int i = 0; i < 48; ++i) {
            if (i == felt)
                continue;
            // Field i holds "k" and i + 1, so field 24 is "k25". The exceptions are the two dates
            // from fullRad, where 2011-03-04 is written as 04.03.2011.
            const QString annen = i == 20   ? QStringLiteral("04.03.2011")
                                  : i == 39 ? QStringLiteral("02.01.2013")
                                            : QStringLiteral("k%1").arg(i + 1);
            QCOMPARE(deler.at(i), annen);
        }
    }

    void coarsenedPosition_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("posisjon");
        QTest::addColumn<QString>("ventet");
        // For a sensitive species the minutes are cut to whole tens and the seconds to 00: 60 12
        // 34 becomes 60 10 00, and 005 43 21 becomes 005 40 00.
        QTest::newRow("sensitive") << "90001"
                                   << "+601234+0054321"
                                   << "+601000+0054000";
        // Digits are cut, not rounded. 59 minutes 59 seconds gives 50 minutes and never carries
        // into the degrees.
        QTest::newRow("59 minutes") << "90001"
                                    << "+605959+0055959"
                                    << "+605000+0055000";
        QTest::newRow("5 minutes") << "90001"
                                   << "+600534+0050521"
                                   << "+600000+0050000";
        // The signs stay and the digits are cut the same way, so southern and western positions
        // move towards zero.
        QTest::newRow("south and west") << "90001"
                                        << "-334512-0704530"
                                        << "-334000-0704000";
        QTest::newRow("lower-case mark") << "90002"
                                         << "+601234+0054321"
                                         << "+601000+0054000";
        // An empty position of a sensitive species comes out as six zeros, not as empty text.
        QTest::newRow("empty position") << "90001"
                                        << ""
                                        << "000000";
        QTest::newRow("mark X") << "90003"
                                << "+601234+0054321"
                                << "+601234+0054321";
        QTest::newRow("mark empty") << "90004"
                                    << "+601234+0054321"
                                    << "+601234+0054321";
        QTest::newRow("mark null") << "90006"
                                   << "+601234+0054321"
                                   << "+601234+0054321";
        // Without a species row nothing is coarsened, and the text passes through even when it is
        // no position at all.
        QTest::newRow("no row, any text") << "90005"
                                          << "ikke gyldig"
                                          << "ikke gyldig";
        QTest::newRow("no species") << ""
                                    << "+601234+0054321"
                                    << "+601234+0054321";
    }
    void coarsenedPosition()
    {
        QFETCH(QString, art);
        QFETCH(QString, posisjon);
        QFETCH(QString, ventet);
        Vindusoppsett o;
        leggInnArter();
        // The same result is required for "0" and "9" as second argument; what changes it is the
        // mark of the species.
        QCOMPARE(GeneraliserKoordinater(posisjon, QStringLiteral("0"), art), ventet);
        QCOMPARE(GeneraliserKoordinater(posisjon, QStringLiteral("9"), art), ventet);

        QVariantMap rad = fullRad();
        rad.insert(QStringLiteral("EUSpeciesP"), art);
        rad.insert(QStringLiteral("EUCoordinates"), posisjon);
        leggInnRingingData(rad);
        db::Recordset rs = alle();
        // With true the line applies the coarsening to its position, so field 24 must equal what
        // the direct calls above returned.
        const QStringList deler = LagTBELinje(rs, true).split(QLatin1Char(';'));
        QCOMPARE(deler.size(), 49);
        QCOMPARE(deler.at(24), ventet);
        QCOMPARE(deler.at(25), QStringLiteral("k26"));  // the accuracy as stored
    }

    // With -1 as third argument the job asks one OK or Cancel question after writing. Either
    // answer leaves the file, the keys in the result and a log line behind; only the outcome
    // differs, and no row is marked as reported.
    void writerAsksLeaveToSend()
    {
        Vindusoppsett o;
        QVariantMap rad = fullRad();
        rad.insert(QStringLiteral("NOPlace"), QStringLiteral("Tjeldøya"));
        rad.insert(QStringLiteral("NOReported"), QStringLiteral("X"));
        const qint64 a = leggInnRingingData(rad);
        rad.insert(QStringLiteral("NOID"), QStringLiteral("k45b"));  // record keys are unique
        const qint64 b = leggInnRingingData(rad);
        const QString path = iProgrammappa(QStringLiteral("ut.TBE"));
        // The path already holds text before the first pass, and the second pass finds the file of
        // the first. Had the job appended to it, the file would have more than the two line ends
        // counted below.
        tj::test::skrivFil(path, "gammel fil med mer innhold enn den nye\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        for (const int svar : {msg::vbOK, msg::vbCancel}) {
            Dialogs d;
            d.expect(QStringLiteral("Det ble skrevet 2 forekomster til fila ") + path +
                         QStringLiteral(". Trykk 'OK', og fila blir automatisk sendt videre til sentralen. "
                                        "Overføringa kan noe tid."),
                     svar);
            db::Recordset rs = alle();
            QList<QVariant> id;
            const TBEJobbresultat r = SkrivTBEFil(rs, path, -1, kDialoger);
            QCOMPARE(r.utfall, svar == msg::vbOK ? Jobbutfall::skrevet : Jobbutfall::avbrutt);
            id = r.skrevet;
            QCOMPARE(Avbrutt, int16_t(0));  // the outcome carries the answer; the carrier is left alone
            QCOMPARE(d.shown.size(), 1);
            QCOMPARE(id, (QList<QVariant>{a, b}));
            QCOMPARE(rs.text(QStringLiteral("ID")).toLongLong(), a);  // on the first row again
        }
        const QByteArray bytes = lesFil(path);
        QCOMPARE(bytes.count("\r\n"), 2);
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(bytes.contains("Tjeld\xf8ya;"));  // Windows-1252
        QCOMPARE(bytes.split('\n').first().count(';'), 48);
        // Two entries, one for each pass: the export is logged also when the question is answered
        // with Cancel.
        QCOMPARE(loggtekst().count(QStringLiteral("Det ble eksportert 2 forekomster til TBE-fila ") + path +
                                   QLatin1Char('.')),
                 2);
        // The rows still have the X they were inserted with, since this mode leaves the marking
        // alone.
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{QStringLiteral("X"), QStringLiteral("X")}));
    }

    // Leave to send mails the file at once; the rows are marked only when it went.
    void writerOffersToSendTheFile_data()
    {
        QTest::addColumn<int>("svar");
        QTest::addColumn<bool>("epost");
        QTest::newRow("yes, mailed") << int(msg::vbYes) << true;
        QTest::newRow("yes, no mail set up") << int(msg::vbYes) << false;
        QTest::newRow("no") << int(msg::vbNo) << true;
    }
    void writerOffersToSendTheFile()
    {
        QFETCH(int, svar);
        QFETCH(bool, epost);
        Testserver smtp = Testserver::smtp();
        Vindusoppsett o;
        settings::setValue(QLatin1String(settings::SentralNavn), QStringLiteral("Ringmerkingssentralen"));
        settings::setValue(QLatin1String(settings::SentralEpost), QStringLiteral("sentral@example.org"));
        settings::setValue(QLatin1String(settings::AvsenderAdresse), QStringLiteral("merker@example.org"));
        // Without a mail host the job cannot send, which gives the case where the user says yes
        // and the rows must still keep their status.
        if (epost)
            settings::setValue(QLatin1String(settings::SmtpVert), smtp.adresse());
        // Two different statuses, so that the check below can tell rows left as they were from
        // rows all set to one value. The suffix keeps NOID unique.
        for (const char *s : {"X", "E"}) {
            QVariantMap rad = fullRad();
            rad.insert(QStringLiteral("NOReported"), QLatin1String(s));
            rad.insert(QStringLiteral("NOID"), QStringLiteral("k45") + QLatin1String(s));
            leggInnRingingData(rad);
        }
        const QString path = iProgrammappa(QStringLiteral("ut.TBE"));
        const bool sendt = svar == msg::vbYes && epost;
        Dialogs d;
        d.expect(QStringLiteral("Det ble skrevet 2 forekomster til fila ") + path + QLatin1Char('.'));
        // With 0 as third argument the count is only a notice, and sending is a question of its
        // own after it. The third message, when there is one, tells how the sending went.
        d.expect(QStringLiteral("Skal merkingene sendes videre til sentralen og anses som rapportert?"), svar);
        if (sendt)
            d.expect(QStringLiteral("Fila ble sendt til sentralen."));
        else if (svar == msg::vbYes)
            d.expect(QStringLiteral("Postene er ikke merket som rapportert. Fila er lagret som ") + path +
                     QLatin1Char('.'));
        db::Recordset rs = alle();
        const TBEJobbresultat r = SkrivTBEFil(rs, path, 0, kDialoger);
        // The outcome is skrevet in all three cases because the file was written. Whether the rows
        // were marked is told by merket alone.
        QCOMPARE(r.utfall, Jobbutfall::skrevet);
        QCOMPARE(r.merket, sendt);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(Avbrutt, int16_t(0));
        QCOMPARE(lesFil(path).count("\r\n"), 2);
        const QStringList ventet = sendt ? QStringList{QStringLiteral("R"), QStringLiteral("R")}
                                         : QStringList{QStringLiteral("X"), QStringLiteral("E")};
        QCOMPARE(tj::test::rapporteringsstatus(), ventet);
        QCOMPARE(smtp.mottatt().size(), sendt ? 1 : 0);
        QCOMPARE(loggtekst().contains(QStringLiteral("Totalt 2 forekomster skrevet til TBE-fila ") + path +
                                      QStringLiteral(" ble registrert som rapportert.")),
                 sendt);
        // After marking, the set stands at its end. When nothing was marked it is still on a row,
        // so a caller must not take the position for granted.
        QCOMPARE(rs.eof(), sendt);
    }

    void centreCoarsensSmallFiles_data()
    {
        QTest::addColumn<QStringList>("arter");
        QTest::addColumn<QString>("ordning");
        QTest::addColumn<int>("svar");  // 0: no offer
        QTest::addColumn<QStringList>("posisjoner");
        const QString eksakt = QStringLiteral("+601234+0054321"), grov = QStringLiteral("+601000+0054000");
        // The offer comes for one's own scheme ZAN with two rows when the first has a sensitive
        // species. Yes coarsens row by row: 90001 gets the coarse position while 90003 in the same
        // file stays exact.
        QTest::newRow("two, yes") << QStringList{"90001", "90003"} << "ZAN" << int(msg::vbYes)
                                  << QStringList{grov, eksakt};
        QTest::newRow("two, both sensitive, yes")
            << QStringList{"90001", "90002"} << "ZAN" << int(msg::vbYes) << QStringList{grov, grov};
        QTest::newRow("two, no") << QStringList{"90001", "90001"} << "ZAN" << int(msg::vbNo)
                                 << QStringList{eksakt, eksakt};
        // A third row is enough to take the offer away, and the positions are then written exactly
        // although every species is sensitive.
        QTest::newRow("three rows") << QStringList{"90001", "90001", "90001"} << "ZAN" << 0
                                    << QStringList{eksakt, eksakt, eksakt};
        // Only the first row decides whether the question is put. The sensitive species in the
        // second row is written exactly, without any question.
        QTest::newRow("first not sensitive")
            << QStringList{"90003", "90001"} << "ZAN" << 0 << QStringList{eksakt, eksakt};
        QTest::newRow("other scheme") << QStringList{"90001"} << "ZUK" << 0 << QStringList{eksakt};
    }
    void centreCoarsensSmallFiles()
    {
        QFETCH(QStringList, arter);
        QFETCH(QString, ordning);
        QFETCH(int, svar);
        QFETCH(QStringList, posisjoner);
        Vindusoppsett o({}, {}, Profil::Sentralen);
        // Ordning is global and steers the offer, so it has to be set before the job is run.
        Ordning = ordning;
        leggInnArter();
        int nr = 0;
        for (const QString &art : arter) {
            QVariantMap rad = fullRad();
            rad.insert(QStringLiteral("EUSpeciesP"), art);
            rad.insert(QStringLiteral("EUCoordinates"), QStringLiteral("+601234+0054321"));
            // A status other than R from the start, so that the last check can show that the
            // centre's export marks nothing.
            rad.insert(QStringLiteral("NOReported"), QStringLiteral("X"));
            rad.insert(QStringLiteral("NOID"), QStringLiteral("k45-%1").arg(++nr));
            leggInnRingingData(rad);
        }
        const QString path = iProgrammappa(QStringLiteral("ut.TBE"));
        Dialogs d;
        if (svar)
            d.expect(QStringLiteral("Skal stedsnøyaktigheten skrives ut automatisk med hensyn på rødlistearter? "
                                    "Alternativet er at alt skrives ut med eksakte minutter og sekunder."),
                     svar);
        db::Recordset rs = alle();
        QCOMPARE(SkrivTBEFil(rs, path, -1, kDialoger).utfall, Jobbutfall::skrevet);
        QCOMPARE(d.shown.size(), svar ? 1 : 0);  // nothing after the writing in the centre
        QStringList skrevet;
        // Splitting at LF leaves a CR in the last part of each line, which does not touch fields
        // 24 and 25. The empty piece after the final line end is skipped.
        for (const QByteArray &l : lesFil(path).split('\n'))
            if (!l.isEmpty()) {
                skrevet << QString::fromLatin1(l.split(';').at(24));
                QCOMPARE(l.split(';').at(25), QByteArray("k26"));
            }
        QCOMPARE(skrevet, posisjoner);
        QCOMPARE(loggtekst().count(QStringLiteral("Det ble eksportert")), 1);
        QVERIFY(!tj::test::rapporteringsstatus().contains(QStringLiteral("R")));
    }

    // Rows in, the expected file out byte for byte, and the file read back into an empty table
    // gives the rows again (the import dates the rows it takes in today).
    void goldenFiles_data()
    {
        QTest::addColumn<QString>("rader");
        const QDir mappe(tj::test::fixture(QStringLiteral("tbe")));
        // Each .tsv file in the folder becomes a case named after the file. It needs an
        // .expected.tbe file beside it with the same base name.
        for (const QString &f : mappe.entryList({QStringLiteral("*.tsv")}, QDir::Files))
            QTest::newRow(qPrintable(f)) << mappe.filePath(f);
    }
    void goldenFiles()
    {
        QFETCH(QString, rader);
        const QString ventet = QString(rader).replace(QStringLiteral(".tsv"), QStringLiteral(".expected.tbe"));
        Vindusoppsett o;
        for (const QVariantMap &m : lesRader(rader))
            leggInnRingingData(m);
        // Taken before anything is written, to be compared with the table after the import.
        // NOInDate is left out because the import replaces it.
        const QList<QStringList> for_ = tabell({QStringLiteral("NOInDate")});

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        db::Recordset rs = alle();
        const TBEUtfall u = SkrivTBE(rs, buffer);
        QVERIFY(u.hel);
        QCOMPARE(u.skrevet.size(), for_.size());
        const QString skrevet = iProgrammappa(QStringLiteral("skrevet.tbe"));
        tj::test::skrivFil(skrevet, buffer.data());
        // The comparison by lines comes first because its text goes into the failure message. The
        // one below then demands equal bytes.
        const QString forskjell = tj::test::compareLines(skrevet, ventet);
        QVERIFY2(forskjell.isEmpty(), qPrintable(forskjell));
        QCOMPARE(buffer.data(), lesFil(ventet));

        // The file job writes the same bytes, readable by its owner only.
        const QString path = iProgrammappa(QStringLiteral("ut.TBE"));
        Dialogs d;
        // OK answers the notice about the count and No the question about sending, in that order,
        // so nothing is mailed and no status changes before the rows are compared. The same rs can
        // be used again because SkrivTBE leaves it on its first row.
        d.answer(msg::vbOK).answer(msg::vbNo);
        QCOMPARE(SkrivTBEFil(rs, path, 0, kDialoger).utfall, Jobbutfall::skrevet);
        QCOMPARE(lesFil(path), lesFil(ventet));
        const QFileDevice::Permissions andre = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(path) & andre, QFileDevice::Permissions());

        // The table must be empty here, or the old rows would be compared along with those the
        // import adds.
        cnRingdata.Execute(QStringLiteral("Delete from RingingData"));
        QList<TBEFil> innhold;
        QVERIFY(LesTBEFiler({path}, innhold));
        std::array<bool, 12> alleGrupper;
        // The array has no defined values until it is filled, so this must come before it is
        // handed to the import.
        alleGrupper.fill(true);
        const TBEResultat r = ImporterTBEFiler(innhold, TBEValg{alleGrupper, false});
        QVERIFY(r.avvist.isEmpty());
        // The import counts ringings and recoveries apart. Together they must make up every row,
        // as none may be rejected.
        QCOMPARE(r.merkinger + r.gjenfunn, for_.size());
        // Both lists are in key order, so the import must also add the rows in the order of the
        // file.
        QCOMPARE(tabell({QStringLiteral("NOInDate")}), for_);
        for (const QStringList &rad : tabell())
            QCOMPARE(rad.at(felt::NOInDate), QDate::currentDate().toString(Qt::ISODate));
    }

    // The writer stops at a line it cannot write, or when its caller cancels; the file job then
    // leaves no file and marks nothing.
    void writerStops_data()
    {
        QTest::addColumn<bool>("avbryt");
        QTest::newRow("device refuses") << false;
        QTest::newRow("cancelled after one line") << true;
    }
    void writerStops()
    {
        QFETCH(bool, avbryt);
        Vindusoppsett o;
        QVariantMap rad = fullRad();
        leggInnRingingData(rad);
        rad.insert(QStringLiteral("NOID"), QStringLiteral("k46b"));
        leggInnRingingData(rad);
        qint64 totalt = 0;
        // Called with the number written so far and the total; true means go on. It answers true
        // at 0 and false at 1, so exactly one of the two rows is written. totalt shows that the
        // callback was reached and what total it was given.
        auto stopp = [&totalt](qint64 skrevet, qint64 alle) {
            totalt = alle;
            return skrevet < 1;
        };
        QBuffer buffer;
        // A buffer opened for reading only refuses the first write, which stands in for a failing
        // device.
        buffer.open(avbryt ? QIODevice::WriteOnly : QIODevice::ReadOnly);
        db::Recordset rs = alle();
        const TBEUtfall u = SkrivTBE(rs, buffer, false, avbryt ? TBEFremdriftsmelding(stopp) : TBEFremdriftsmelding());
        QVERIFY(!u.hel);
        // An error text comes with a failure only. A cancelled run is also incomplete, but has
        // nothing to report.
        QCOMPARE(u.feil.isEmpty(), avbryt);
        QCOMPARE(u.skrevet.size(), avbryt ? 1 : 0);
        QCOMPARE(buffer.data().count("\r\n"), avbryt ? 1 : 0);
        QVERIFY(!rs.eof());  // on the first row again
        QCOMPARE(totalt, avbryt ? 2 : 0);

        if (avbryt) {
            Dialogs d;
            const QString path = iProgrammappa(QStringLiteral("ut.TBE"));
            // The file job gets the same callback and stops after one line. The part already
            // written must not remain, and neither a question nor a log entry may follow.
            const TBEJobbresultat r = SkrivTBEFil(rs, path, 0, {kDialoger.spor, stopp});
            QCOMPARE(r.utfall, Jobbutfall::avbrutt);
            QVERIFY(d.shown.isEmpty());
            QVERIFY(!QFile::exists(path));
            QVERIFY(!loggtekst().contains(QStringLiteral("Det ble eksportert")));
        }
    }

    // The forward writer copies plain values as they stand and takes the general way for the
    // rest; either way its bytes are the set writer's.
    void forwardWriterMatchesSet_data()
    {
        QTest::addColumn<QString>("kolonne");
        QTest::addColumn<QVariant>("verdi");
        const QVariant null(QMetaType::fromType<QString>());
        QTest::newRow("plain") << "EUScheme" << QVariant("ZAN");
        QTest::newRow("letter outside ASCII") << "Free" << QVariant("Tjeldøya");
        QTest::newRow("trimmed, outside ASCII") << "NOPlace" << QVariant("  Ånes ");
        QTest::newRow("blanks only, trimmed") << "NOID" << QVariant("   ");
        QTest::newRow("blanks kept") << "EUIdentnum" << QVariant(" 12 ");
        QTest::newRow("separator") << "Free" << QVariant("a;b");
        QTest::newRow("CR LF") << "NOPlace" << QVariant("Nord\r\nsør");
        QTest::newRow("LF in a trimmed value") << "NOColorRing" << QVariant(" R\n");
        // The arrow has no place in Windows-1252. The expected bytes come from tilAnsi, so the
        // forward writer must replace it in the same way.
        QTest::newRow("no such letter on the page") << "Free" << QVariant("a→b");
        // The accent is a character of its own after the e, so the value must be converted as a
        // whole and not letter by letter without regard to the next.
        QTest::newRow("mark written apart") << "NOPlace" << QVariant(QStringLiteral("Ose\u0301"));
        QTest::newRow("empty text") << "Free" << QVariant("");
        QTest::newRow("null text") << "EUAgeC" << null;
        QTest::newRow("date with a time") << "EUDate" << QVariant("2012-07-05 13:45:00");
        QTest::newRow("date not ISO") << "EUDate" << QVariant("05.07.2012");
        // The digits and hyphens fit the date form but the day does not exist. Moving the parts
        // about by form alone could differ from the set writer, whose result is the one that
        // counts.
        QTest::newRow("ISO form, no such day") << "EUDate" << QVariant("2023-02-30");
        QTest::newRow("ISO form with a letter") << "NOInDate" << QVariant("2012-0x-05");
        QTest::newRow("date empty") << "NOInDate" << QVariant("");
        QTest::newRow("date null") << "EUDate" << null;
    }
    void forwardWriterMatchesSet()
    {
        QFETCH(QString, kolonne);
        QFETCH(QVariant, verdi);
        Vindusoppsett o;
        QVariantMap rad = fullRad();
        // Two plain rows go in first, so the value under test is written after ordinary ones. Each
        // NOID differs, as the third row keeps the "k46" from fullRad.
        rad.insert(QStringLiteral("NOID"), QStringLiteral("k46a"));
        leggInnRingingData(rad);
        rad.insert(QStringLiteral("NOID"), QStringLiteral("k46c"));
        leggInnRingingData(rad);
        rad = fullRad();
        rad.insert(kolonne, verdi);
        leggInnRingingData(rad);

        QByteArray ventet;
        // The expected bytes are built line by line with LagTBELinje, which recordLine checks
        // against fixed values.
        for (db::Recordset rs = alle(); !rs.eof(); rs.MoveNext())
            ventet += tilAnsi(LagTBELinje(rs) + QStringLiteral("\r\n"));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // The query must be the same as in alle(), order included, or equal rows would still give
        // different bytes.
        db::Strom rs(cnRingdata, QStringLiteral("Select * from RingingData order by ID"));
        const TBEUtfall u = SkrivTBE(rs, buffer, 3);
        QVERIFY(u.hel);
        QCOMPARE(u.skrevet.size(), 3);
        QCOMPARE(buffer.data(), ventet);
    }
    // Qt Test finds the data by the function's name, so the golden cases need this forwarding to
    // be used a second time.
    void forwardWriterGoldenFiles_data() { goldenFiles_data(); }
    void forwardWriterGoldenFiles()
    {
        QFETCH(QString, rader);
        Vindusoppsett o;
        for (const QVariantMap &m : lesRader(rader))
            leggInnRingingData(m);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        db::Strom rs(cnRingdata, QStringLiteral("Select * from RingingData order by ID"));
        QVERIFY(SkrivTBE(rs, buffer, 0).hel);
        QCOMPARE(buffer.data(),
                 lesFil(QString(rader).replace(QStringLiteral(".tsv"), QStringLiteral(".expected.tbe"))));
    }

    // Without a caller to ask (a batch run) each question gets its default answer and goes to
    // the batch log.
    void batchRunGetsTheDefaults()
    {
        Vindusoppsett o;
        leggInnRingingData(fullRad());
        QStringList logg;
        // The log function holds a reference to the local list, so it must be taken away before
        // the test ends. No check stands between the two calls, since a failed one would return
        // with the function still set.
        msg::setBatchLog([&logg](const QString &l) { logg << l; });
        const QString path = iProgrammappa(QStringLiteral("ut.TBE"));
        db::Recordset rs = alle();
        const TBEJobbresultat r = SkrivTBEFil(rs, path, -1);
        msg::setBatchLog({});
        QCOMPARE(r.utfall, Jobbutfall::skrevet);  // OK, the default button
        QCOMPARE(Avbrutt, int16_t(0));
        // Only the question with its default answer is logged; the run puts no other message
        // there.
        QCOMPARE(logg.size(), 1);
        QVERIFY2(logg[0].contains(QStringLiteral("Det ble skrevet 1 forekomster til fila ") + path),
                 qPrintable(logg[0]));
        QCOMPARE(lesFil(path).count("\r\n"), 1);
    }

    void failureIsReported()
    {
        Vindusoppsett o;
        leggInnRingingData(fullRad());
        // The folder does not exist, so the file cannot be opened and the job ends with feil.
        const QString path = iProgrammappa(QStringLiteral("finnes-ikke/ut.TBE"));
        Dialogs d;
        // This answer is for the box that VisStandardFeil opens further down, not for the job.
        d.answer(msg::vbOK);
        db::Recordset rs = alle();
        const TBEJobbresultat r = SkrivTBEFil(rs, path, 0, kDialoger);
        QCOMPARE(r.utfall, Jobbutfall::feil);
        QVERIFY(d.shown.isEmpty());  // the job shows nothing: its caller's guard does
        // The result carries the number and the text of the error, which is all the caller needs
        // to show it.
        VisStandardFeil({}, r.feilnummer, r.feil, 0);
        QCOMPARE(d.shown.size(), 1);
        QVERIFY(d.shown[0].text.startsWith(QStringLiteral("Det er registrert en feil i programmet")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!loggtekst().contains(QStringLiteral("Det ble eksportert")));
    }
};

// The class with Q_OBJECT stands in a source file, so the moc file has to be included after it.
TJ_TEST(TestTBE)
#include "tst_tbe.moc"
