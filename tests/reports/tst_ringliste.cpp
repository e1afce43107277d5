/*
 * Checks what is made from a selection of ringings: the overview of ring runs used, the printed
 * ring list and the RES file. leggInnRinger stores rings that differ only in their number, alle
 * selects them, and the result is read back as report lines, as PDF text made comparable by side,
 * or as raw bytes. The functions beginning with Skriv return an outcome to test, while those
 * beginning with Vis show it as a message. Each test opens the connections of its own
 * ProgramFolder before storing anything, and the PDF output is set before printing.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/SkrivListe.h"
#include "platform/print/Printer.h"
#include "platform/ui/Forms.h"
#include "reports/Ringliste.h"
#include "reports/frm_Statistikk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace tj;
using tj::test::Dialogs;

namespace {

// Rings given as "ZAN JA...12345" (scheme, blank, stored form), stored in that order.
void leggInnRinger(const QStringList &ringer)
{
    // "ZAN JA...12345" is cut into the scheme "ZAN" and, from position 4, the number "JA...12345".
    // The stored number is ten characters wide with dots as filling, so "JA..100000" has one dot
    // less than "JA...99999".
    for (const QString &r : ringer)
        tj::test::leggInnRingingData({{"EUScheme", r.left(3)},
                                      {"EUIdentnum", r.mid(4)},
                                      {"EUSpeciesP", "01840"},
                                      {"EUSexP", "M"},
                                      {"EUAgeP", "3"},
                                      {"EUMetalRi", "2"},
                                      {"EUDate", "2024-05-17"},
                                      {"NOPlace", "Lista fyr"},
                                      {"EUPLaceCode", "NO36"},
                                      {"EUCoordinates", "+580600+0063400"},
                                      {"EUAccCoordinates", "0"},
                                      {"NOGroup", "RG1"},
                                      {"NOLicense", "1001"}});
}

Utvalg alle()
{
    Utvalg u;
    // The bracket is left open for the code that runs the statement to close. IDs start above 0,
    // so the condition takes every row.
    u.sql = QStringLiteral("Select * from ringingdata where (ID > ?");
    u.verdier = {0};
    return u;
}

// A page as text: its lines without surrounding blanks, blanks run together, the stamp's date
// and time as "D" and "T".
QString side(const QString &s)
{
    QStringList ut;
    for (const QString &l : s.split(QLatin1Char('\n'))) {
        // The blanks are run together first, because the pattern for the stamp expects exactly one
        // on each side of "kl.".
        QString x = l.simplified();
        x.replace(QRegularExpression(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} kl\\. \\d\\d:\\d\\d:\\d\\d")),
                  QStringLiteral("D kl. T"));
        // Empty lines are dropped, so the fixtures say nothing about the vertical spacing of a
        // page.
        if (!x.isEmpty())
            ut << x;
    }
    return ut.join(QLatin1Char('\n'));
}

QString fixturtekst(const QString &navn, const QString &faktisk)
{
    const QString sti = tj::test::fixture(QStringLiteral("ringliste/") + navn);
    // With the variable set, the text just produced becomes the fixture. The file is closed at the
    // end of the block, before it is read back below.
    if (qEnvironmentVariableIsSet("TJ_WRITE_FIXTURES")) {
        QDir().mkpath(QFileInfo(sti).path());
        QFile f(sti);
        if (f.open(QIODevice::WriteOnly))
            f.write(faktisk.toUtf8());
    }
    return QString::fromUtf8(tj::test::lesFil(sti));
}

// The height of the first word `ord` of a PDF by pdftotext -bbox.
double ordhoyde(const QString &pdf, const QString &ord)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // The two groups catch the upper and lower edge of the word, and their difference is its
    // height. The word is escaped so that characters with a meaning in patterns are taken
    // literally.
    const QRegularExpression re(QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                                               "yMax=\"([\\d.]+)\">%1</word>")
                                    .arg(QRegularExpression::escape(ord)));
    const auto m = re.match(html);
    // -1 means that the word was not found or that pdftotext gave no output, so a caller has to
    // check that the height is positive before relying on it.
    return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : -1;
}

// A folder made read-only by a bind mount in a mount namespace of the test's own (the
// super-user writes anywhere otherwise), or by its mode for anyone else.
bool skrivebeskytt(const QString &mappe)
{
    if (::geteuid() != 0)
        return QFile::setPermissions(mappe, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Done once in the process, at the first call. Making the mounts private keeps the read-only
    // mount from spreading to the rest of the system.
    static const bool navnerom =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    const QByteArray m = QFile::encodeName(mappe);
    // The folder is bound onto itself because only a mount can be made read-only, not a plain
    // folder. The read-only flag has no effect on the first bind, so a second call remounts it
    // with the flag.
    if (!navnerom || ::mount(m.constData(), m.constData(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    return ::mount(nullptr, m.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}
// Has to run before the folder is deleted, since nothing in it can be removed while it is
// read-only. MNT_DETACH takes the mount away even if something still has it in use.
void opphevSkrivebeskyttelse(const QString &mappe)
{
    if (::geteuid() != 0)
        QFile::setPermissions(mappe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    else
        ::umount2(QFile::encodeName(mappe).constData(), MNT_DETACH);
}

}  // namespace

class TestRingliste : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TJ_REQUIRE_BACKEND();
        Spraak = QStringLiteral("NOR");
    }
    void cleanup()
    {
        // Window, printer output and language are all global, so each is put back whatever the
        // test did.
        ui::Forms::unloadAll();
        print::ThePrinter().SetPdfOutput({});
        Spraak = QStringLiteral("NOR");
    }

    // The runs of rings used and their counts of records.
    void runsOfRingsUsed_data()
    {
        // A run goes on as long as the number rises by at most one within one scheme. A ring
        // stored twice stays in its run and counts twice: 01, 01, 02 gives 3. A carry or an extra
        // digit does not break it, so 0099 goes on to 0100 and 99999 to 100000.
        QTest::addColumn<QStringList>("ringer");
        QTest::addColumn<QStringList>("linjer");
        // 04 is missing, so the run ends at 03 and 05 stands alone as a run of one.
        QTest::newRow("01, 02, 03, 05") << QStringList{"ZAN JA...12301", "ZAN JA...12302", "ZAN JA...12303",
                                                       "ZAN JA...12305"}
                                        << QStringList{"ZAN JA12301 - ZAN JA12303 Antall ringer: 3",
                                                       "ZAN JA12305 - ZAN JA12305 Antall ringer: 1",
                                                       "Antall ringer totalt: 4"};
        QTest::newRow("one record") << QStringList{"ZAN JA...12301"}
                                    << QStringList{"ZAN JA12301 - ZAN JA12301 Antall ringer: 1",
                                                   "Antall ringer totalt: 1"};
        QTest::newRow("a ring twice") << QStringList{"ZAN JA...12301", "ZAN JA...12301", "ZAN JA...12302"}
                                      << QStringList{"ZAN JA12301 - ZAN JA12302 Antall ringer: 3",
                                                     "Antall ringer totalt: 3"};
        QTest::newRow("letter prefix") << QStringList{"ZAN EA...12345", "ZAN EA...12346"}
                                       << QStringList{"ZAN EA12345 - ZAN EA12346 Antall ringer: 2",
                                                      "Antall ringer totalt: 2"};
        QTest::newRow("0099, 0100") << QStringList{"ZAN JA....0099", "ZAN JA....0100"}
                                    << QStringList{"ZAN JA0099 - ZAN JA0100 Antall ringer: 2",
                                                   "Antall ringer totalt: 2"};
        QTest::newRow("99999, 100000") << QStringList{"ZAN JA...99999", "ZAN JA..100000"}
                                       << QStringList{"ZAN JA99999 - ZAN JA100000 Antall ringer: 2",
                                                      "Antall ringer totalt: 2"};
        QTest::newRow("two schemes") << QStringList{"ZAN JA...12301", "ZAS JA...12302"}
                                     << QStringList{"ZAN JA12301 - ZAN JA12301 Antall ringer: 1",
                                                    "ZAS JA12302 - ZAS JA12302 Antall ringer: 1",
                                                    "Antall ringer totalt: 2"};
    }
    void runsOfRingsUsed()
    {
        QFETCH(QStringList, ringer);
        QFETCH(QStringList, linjer);
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnRinger(ringer);
        const Tabellrapport r = LagAnvendteRingserier(alle(), QStringLiteral("Anvendte ringer."));
        QCOMPARE(r.overskrift, QStringLiteral("Anvendte ringer."));
        QCOMPARE(r.skriftstorrelse, 10.0);
        // The table leaves out the blank line before the total to keep it short. Here it is put in
        // before the last entry, so two runs and a total become run, run, " ", total.
        linjer.insert(linjer.size() - 1, QStringLiteral(" "));
        QCOMPARE(r.linjer, QStringList({"Anvendte ringserier:", " "}) + linjer);
    }

    // The printed pages: one per run inside a block of fifty, compared with their text.
    void ringListPages_data()
    {
        // A page ends where a run does, but also where a block of fifty does. The blocks go from
        // 01 to 50 and from 51 to 00, so 00 belongs with the 99 before it and not with the 01
        // after.
        QTest::addColumn<QString>("navn");
        QTest::addColumn<QStringList>("ringer");
        QTest::addColumn<QStringList>("titler");
        // Both ends are included: serie(1, 51) gives 12301 to 12351.
        const auto serie = [](int fra, int til) {
            QStringList r;
            for (int i = fra; i <= til; ++i)
                r << QStringLiteral("ZAN JA...%1").arg(12300 + i);
            return r;
        };
        QTest::newRow("37 alone") << "37" << QStringList{"ZAN JA...12337"}
                                  << QStringList{"RingSerie: ZAN JA12337 - ZAN JA12337"};
        QTest::newRow("01 to 50, then 51")
            << "01-51" << serie(1, 51)
            << QStringList{"RingSerie: ZAN JA12301 - ZAN JA12350", "RingSerie: ZAN JA12351 - ZAN JA12351"};
        // 12400 shares a page with 12398 and 12399, being the last row of the upper block; 12401
        // opens the next block and so a new page.
        QTest::newRow("98, 99, 00, then 01")
            << "98-01" << QStringList{"ZAN JA...12398", "ZAN JA...12399", "ZAN JA...12400", "ZAN JA...12401"}
            << QStringList{"RingSerie: ZAN JA12398 - ZAN JA12400", "RingSerie: ZAN JA12401 - ZAN JA12401"};
        // Both rings are in the lower block, yet the gap at 13 gives each its own page.
        QTest::newRow("12 and 14") << "12-14" << QStringList{"ZAN JA...12312", "ZAN JA...12314"}
                                   << QStringList{"RingSerie: ZAN JA12312 - ZAN JA12312",
                                                  "RingSerie: ZAN JA12314 - ZAN JA12314"};
        // A block has one row for each number, so the second record of a ring goes to a page of
        // its own. The overview of runs keeps the two together.
        QTest::newRow("the same ring twice")
            << "twice" << QStringList{"ZAN JA...12320", "ZAN JA...12320"}
            << QStringList{"RingSerie: ZAN JA12320 - ZAN JA12320", "RingSerie: ZAN JA12320 - ZAN JA12320"};
        QTest::newRow("two schemes") << "schemes" << QStringList{"ZAN JA...12320", "ZAS JA...12320"}
                                     << QStringList{"RingSerie: ZAN JA12320 - ZAN JA12320",
                                                    "RingSerie: ZAS JA12320 - ZAS JA12320"};
        // Here the longer number starts a new page, although 99 and 00 would otherwise share a
        // block; the overview of runs joins the same two rings.
        QTest::newRow("99999 then 100000")
            << "100000" << QStringList{"ZAN JA...99999", "ZAN JA..100000"}
            << QStringList{"RingSerie: ZAN JA99999 - ZAN JA99999", "RingSerie: ZAN JA100000 - ZAN JA100000"};
    }
    void ringListPages()
    {
        QFETCH(QString, navn);
        QFETCH(QStringList, ringer);
        QFETCH(QStringList, titler);
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnRinger(ringer);
        const QString pdf = f.file(QStringLiteral("ringliste.pdf"));
        print::ThePrinter().SetPdfOutput(pdf);
        QVERIFY(SkrivMerkelisterTilSkriver(alle()).ok());
        const QStringList sider = tj::test::pdfSider(pdf);
        QCOMPARE(sider.size(), titler.size());
        QStringList tekst;
        // The title and the number are checked page by page first, so a failure there shows the
        // page in question. The page number runs on through the whole printout.
        for (int i = 0; i < sider.size(); ++i) {
            const QString s = side(sider[i]);
            QVERIFY2(s.contains(titler[i]), qPrintable(s));
            QVERIFY(s.contains(QStringLiteral("Side %1").arg(i + 1)));
            tekst << s;
        }
        // A line with a form feed stands between the pages, so the fixture also records where each
        // page ends.
        const QString faktisk = tekst.join(QStringLiteral("\n\f\n")) + QLatin1Char('\n');
        QCOMPARE(faktisk, fixturtekst(navn + QStringLiteral(".txt"), faktisk));
    }

    // An upper block is labelled 51 to 100, its ring ending in 00 on the last row; a lower block
    // 01 to 50.
    void blocksHaveTheirRowLabels()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // Stored with the higher number first, while the checks below expect the lower block on
        // the first page: the list follows the ring numbers, not the order of storage.
        leggInnRinger({QStringLiteral("ZAN JA...12400"), QStringLiteral("ZAN JA...12337")});
        const QString pdf = f.file(QStringLiteral("blokk.pdf"));
        print::ThePrinter().SetPdfOutput(pdf);
        QVERIFY(SkrivMerkelisterTilSkriver(alle()).ok());
        const QStringList sider = tj::test::pdfSider(pdf);
        QCOMPARE(sider.size(), 2);
        const QStringList nedre = side(sider[0]).split(QLatin1Char('\n'));
        const QStringList ovre = side(sider[1]).split(QLatin1Char('\n'));
        // indexOf wants a line equal to the label alone, which is what an unused row looks like. A
        // distance of 49 lines from 01 to 50 shows that each number between has exactly one line.
        QCOMPARE(nedre.indexOf(QStringLiteral("01")) + 49, nedre.indexOf(QStringLiteral("50")));
        QVERIFY(nedre.filter(QRegularExpression(QStringLiteral("^37 Krikkand Hann"))).size() == 1);
        // 51 to 99 is 48 lines, and the row after 99 is the block's last. It carries the ring's
        // own two digits, 00, as the checks below confirm.
        QCOMPARE(ovre.indexOf(QStringLiteral("51")) + 48, ovre.indexOf(QStringLiteral("99")));
        QVERIFY(ovre[ovre.indexOf(QStringLiteral("99")) + 1].startsWith(QLatin1String("00 Krikkand")));
        QVERIFY(!ovre.contains(QStringLiteral("100")));
    }

    // English: the header of every page, the translated words on the last page only.
    void englishTranslatesTheLastPageOnly()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // The gap between 12 and 14 gives two pages, so there is one before the last to compare
        // with.
        leggInnRinger({QStringLiteral("ZAN JA...12312"), QStringLiteral("ZAN JA...12314")});
        Spraak = QStringLiteral("ENG");
        const QString pdf = f.file(QStringLiteral("eng.pdf"));
        print::ThePrinter().SetPdfOutput(pdf);
        QVERIFY(SkrivMerkelisterTilSkriver(alle()).ok());
        const QStringList sider = tj::test::pdfSider(pdf);
        QCOMPARE(sider.size(), 2);
        const QString forste = side(sider[0]), siste = side(sider[1]);
        // The column header is the one part that has to be English on both pages; the stamp, the
        // page number and the title differ between them.
        for (const QString &s : {forste, siste})
            QVERIFY(s.contains(QStringLiteral("Rnr Species Sex Age Date Locality C/M Coord KN Gr Rin")));
        QVERIFY(forste.contains(QStringLiteral("Utskrift fra Tjeldbok (D kl. T)")));
        QVERIFY(forste.contains(QStringLiteral("Side 1")));
        QVERIFY(forste.contains(QStringLiteral("RingSerie: ZAN JA12312")));
        QVERIFY(siste.contains(QStringLiteral("Printed from Tjeldbok (D kl. T)")));
        QVERIFY(siste.contains(QStringLiteral("Page 2")));
        QVERIFY(siste.contains(QStringLiteral("Ring series: ZAN JA12314 - ZAN JA12314")));
    }

    // A printer that takes no page: the printer message once, from the wrapper.
    void printerFailureShowsOneMessage()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // Two rings would fill two pages, so a message for each page would be seen as two.
        leggInnRinger({QStringLiteral("ZAN JA...12312"), QStringLiteral("ZAN JA...12314")});
        Dialogs d;
        d.expect(QStringLiteral("Det har oppstått et kommunikasjonsproblem med skriveren."));
        print::ThePrinter().SetPdfOutput(QStringLiteral("/finnes-ikke/mappe/ringliste.pdf"));
        VisMerkelisterTilSkriver(alle());
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.size(), 1);
    }

    // A list printed after a ring list has the design's line font again.
    void listAfterRingListKeepsItsFont()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnRinger({QStringLiteral("ZAN JA...12337")});
        // The same list is printed before and after the ring list, on the same printer object, so
        // a font left behind by the ring list shows as another height.
        const QString for_ = f.file(QStringLiteral("for.pdf")), ring = f.file(QStringLiteral("ring.pdf")),
                      etter = f.file(QStringLiteral("etter.pdf"));
        print::Printer &p = print::ThePrinter();
        p.SetPdfOutput(for_);
        QVERIFY(SkrivListeTilSkriver(QString(), {QStringLiteral("Linjeord")}).ok());
        p.SetPdfOutput(ring);
        QVERIFY(SkrivMerkelisterTilSkriver(alle()).ok());
        p.SetPdfOutput(etter);
        QVERIFY(SkrivListeTilSkriver(QString(), {QStringLiteral("Linjeord")}).ok());
        const double h = ordhoyde(for_, QStringLiteral("Linjeord"));
        // Rules out the -1 for a word not found; two failed measurements would otherwise count as
        // equal.
        QVERIFY(h > 0);
        QCOMPARE(ordhoyde(etter, QStringLiteral("Linjeord")), h);
        // The ring list's own lines are smaller.
        QVERIFY(ordhoyde(ring, QStringLiteral("Krikkand")) < h);
    }

    // The RES file, byte for byte: Windows-1252, CR LF, values joined by one blank; a record
    // stays on its line (a CR LF pair in a value joins, a lone CR, LF or TAB is a blank).
    void resFileMatchesItsFixture()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        // Gives the municipality number 3001 of the first record a name to be looked up.
        cnBasisdata.Execute(QStringLiteral("Insert into place (CodePlace, Place) values (?, ?)"),
                            {QStringLiteral("3001"), QStringLiteral("Halden")});
        // The higher ring number is stored first, so the fixture can tell the order of rings from
        // that of storage. The remark holds each kind of line break and a TAB: the CR LF pair
        // vanishes before " 5" and the others become blanks, which gives "Kull på 5 unger og egg".
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                      {"EUIdentnum", "JA...12346"},
                                      {"EUSpeciesP", "14640"},
                                      {"EUSexP", "F"},
                                      {"EUAgeP", "1"},
                                      {"EUStatus", "-"},
                                      {"EUBroodSize", "05"},
                                      {"EUPullusAge", "07"},
                                      {"EUAccPullusAge", "1"},
                                      {"EUDate", "2024-06-03"},
                                      {"EUTime", "0815"},
                                      {"NOPlace", "Hvaler kirke"},
                                      {"EUPLaceCode", "3001"},
                                      {"EUCoordinates", "+590500+0110100"},
                                      {"EUAccCoordinates", "0"},
                                      {"EUBiometrical", "VE:12!"},
                                      {"Free", "Kull på\r\n 5\tunger\rog\negg"}});
        // This record lacks the brood and pullus columns and has an empty remark, so the fixture
        // also fixes what a line looks like without them.
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                      {"EUIdentnum", "JA...12345"},
                                      {"EUSpeciesP", "01840"},
                                      {"EUSexP", "M"},
                                      {"EUAgeP", "#"},
                                      {"EUStatus", "N"},
                                      {"EUDate", "2024-05-17"},
                                      {"EUTime", "0730"},
                                      {"NOPlace", "Øvre Lista"},
                                      {"EUPLaceCode", "NO36"},
                                      {"EUCoordinates", "+580600+0063400"},
                                      {"EUAccCoordinates", "0"},
                                      {"EUBiometrical", "VE:310!VL:180!"},
                                      {"Free", ""}});
        const QString fil = f.file(QStringLiteral("liste.RES"));
        // The second round has to replace the file, not add to it, and still give the same count
        // and message.
        for (int gang = 0; gang < 2; ++gang) {
            const Utfall u = SkrivMerkedataTilFil(alle(), fil);
            QVERIFY(u.ok());
            QCOMPARE(u.tekst, QStringLiteral("Det ble skrevet 2 forekomster til fila ") + fil);
        }
        // Written twice to one name: one copy.
        const QString r =
            tj::test::compareLines(fil, tj::test::fixture(QStringLiteral("ringliste/liste.expected.RES")));
        QVERIFY2(r.isEmpty(), qPrintable(r));
        QCOMPARE(tj::test::lesFil(fil),
                 tj::test::lesFil(tj::test::fixture(QStringLiteral("ringliste/liste.expected.RES"))));
        // One log entry for each of the two rounds, though only one file is left.
        QCOMPARE(tj::test::loggtekst().count(QStringLiteral("Det ble skrevet 2 forekomster til fila ")), 2);
    }

    // The message once the file is written; the failure, naming the file, when it cannot be,
    // and the old file as it was.
    void resFileMessagesAndFailure()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnRinger({QStringLiteral("ZAN JA...12337")});
        // A folder apart from the ProgramFolder, so it can be made read-only while the databases
        // and the log stay writable.
        QTemporaryDir dir;
        const QString fil = dir.filePath(QStringLiteral("liste.RES"));
        {
            // Kept in a block of its own so that the second Dialogs below starts with nothing
            // expected or shown.
            Dialogs d;
            d.expect(QStringLiteral("Det ble skrevet 1 forekomster til fila ") + fil);
            VisMerkedataTilFil(alle(), fil);
            QCOMPARE(d.pending(), 0);
        }
        // Puts known contents in place of the list just written, so that a later change to the
        // file can be seen.
        tj::test::skrivFil(fil, "gammel\r\n");
        if (!skrivebeskytt(dir.path()))
            QSKIP("no read-only folder on this machine");
        // Declared after dir and therefore run before dir is destroyed, also when a check fails in
        // between. The folder is then writable again when QTemporaryDir deletes it.
        const auto opphev = qScopeGuard([&] { opphevSkrivebeskyttelse(dir.path()); });
        Dialogs d;
        d.expect(QStringLiteral("Fila kunne ikke skrives: ") + fil);
        VisMerkedataTilFil(alle(), fil);
        QCOMPARE(d.pending(), 0);
        // The old bytes have to be there still, so a write that fails must not have emptied the
        // file first.
        QCOMPARE(tj::test::lesFil(fil), QByteArray("gammel\r\n"));
        // Only the first, successful write may leave this text in the log.
        QCOMPARE(tj::test::loggtekst().count(QStringLiteral("forekomster til fila")), 1);
    }
};

TJ_TEST(TestRingliste)
#include "tst_ringliste.moc"
