/*
 * Runs the reporting of unreported ringing rows from the main menu's button, against FTP and mail
 * servers started by the test. A run asks whether to send, lets the sender be chosen, writes a
 * file and then tries FTP, with mail as the way out. The tests compare the dialogs, the file, what
 * the servers received, the log and the status of the rows. The rule they share is that rows turn
 * into "R" only once the file has reached the centre; when offline the user is asked instead.
 */
#include "Fixture.h"
#include "Servere.h"
#include "TestMain.h"

#include "app/Frm_Hmeny.h"
#include "app/Oppstart.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "common/frm_VelgAvsender.h"
#include "exchange/Rapportering.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

using namespace tj;
using tj::test::Dialogs;
using tj::test::lesFil;
using tj::test::loggtekst;
using tj::test::ProgramFolder;
using tj::test::Testserver;

namespace {

// A program folder whose centre is served on loopback, with one licence in the profile and
// three new rows, one changed and one reported.
struct Oppsett {
    // Members are initialised in the order they are declared, and the folder's settings take the
    // addresses of both servers, so the servers must stand before it. The window comes last and is
    // therefore destroyed first, while the folder and servers still exist.
    Testserver ftp = Testserver::ftp(QStringLiteral("tjeldbok"), QStringLiteral("ftp-hemmelig"), QStringLiteral("inn"));
    Testserver smtp = Testserver::smtp();
    // A flat list of alternating keys and values. The password set here must equal the one given
    // to the FTP server, or the upload is refused.
    ProgramFolder folder{{QLatin1String(settings::FtpServer), ftp.adresse(), QLatin1String(settings::FtpKatalog),
                          QStringLiteral("inn"), QStringLiteral("Ftp/Passord_ZAN"), QStringLiteral("ftp-hemmelig"),
                          QLatin1String(settings::SmtpVert), smtp.adresse(), QLatin1String(settings::SentralNavn),
                          QStringLiteral("Ringmerkingssentralen"), QLatin1String(settings::SentralEpost),
                          QStringLiteral("sentral@example.org"), QLatin1String(settings::AvsenderAdresse),
                          QStringLiteral("merker@example.org")}};
    std::unique_ptr<Frm_Hmeny> w;

    // One row is made per status. By default these are X, NULL, an empty string, E and R, so that
    // NULL and empty text are both tried; the first four count as unreported.
    explicit Oppsett(const QList<QVariant> &statuser = {QStringLiteral("X"), QVariant(QMetaType::fromType<QString>()),
                                                        QString(""), QStringLiteral("E"), QStringLiteral("R")})
    {
        folder.openConnections();
        tj::test::leggInnLisenser({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")}});
        // There is no where clause, so each row of Profiltabell gets the licence.
        cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = ?"), {QStringLiteral("1001")});
        int i = 0;
        // The counter makes the ring numbers distinct: five statuses give EA....1 to EA....5.
        for (const QVariant &s : statuser)
            tj::test::leggInnRingingData({{QStringLiteral("EUScheme"), QStringLiteral("ZAN")},
                                          {QStringLiteral("EUIdentnum"), QStringLiteral("EA....%1").arg(++i)},
                                          {QStringLiteral("EUSpeciesP"), QStringLiteral("01840")},
                                          {QStringLiteral("EUDate"), QStringLiteral("2024-05-17")},
                                          {QStringLiteral("NOPlace"), QStringLiteral("Tjeldøya")},
                                          {QStringLiteral("NOReported"), s}});
        // The rows are written and the connections closed before the menu window is built.
        folder.closeConnections();
        w = std::make_unique<Frm_Hmeny>();
        w->Last();
        w->show();
        // Replaces the connection test with a fixed answer, so the result does not depend on the
        // network of the machine.
        w->settTilkoblingstest([] { return true; });
    }

    // Presses "Status og rapportering" and chooses the profile's licence as the sender; the
    // window takes no other command meanwhile.
    void rapporter()
    {
        tj::test::iDialog([&] { QTest::mouseClick(w->Command27, Qt::LeftButton); },
                          [&] {
                              auto *a = tj::test::modal<frm_VelgAvsender>();
                              QVERIFY(a);
                              QVERIFY(!w->centralWidget()->isEnabled());
                              // close() returns false when the window refuses, which it must do
                              // while a report is under way.
                              QVERIFY(!w->close());
                              // The profile holds a single licence, so the first line is the
                              // sender.
                              a->List1->setCurrentRow(0);
                              QTest::mouseClick(a->Command2, Qt::LeftButton);
                          });
        QVERIFY(w->centralWidget()->isEnabled());
    }

    // Gives a path only when the folder holds exactly one file. An empty result means none or
    // several, so a caller that finds a path has also shown that just one report was written.
    QString rapportfil() const
    {
        const QStringList filer = QDir(Rapportmappe()).entryList(QDir::Files);
        return filer.size() == 1 ? QDir(Rapportmappe()).filePath(filer.first()) : QString();
    }
};

// The number belongs to the default statuses of Oppsett: five rows less the one already marked R.
// A test with other statuses needs its own text.
const QString kSporsmal = QStringLiteral("Det er 4 poster som ikke er rapportert til sentralen. Vil du sende dem nå?");
const QString kFtpFeil = QStringLiteral("Det skjedde en feil ved oppkoblinga mot serveren. Prøv senere.");
const QString kTilbud = QStringLiteral("Vil du sende fila som vedlegg i en e-post til sentralen i stedet?");
const QString kSendt = QStringLiteral("Fila ble sendt til sentralen.");

}  // namespace

class TestRapportering : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void reportsTheUnreportedRows_data()
    {
        // The routes are: upload works; FTP is stopped and mail gets through; both are stopped;
        // mail is offered but declined; and the user cancels before anything is sent.
        QTest::addColumn<QString>("vei");
        QTest::newRow("ftp") << "ftp";
        QTest::newRow("ftp down, mail") << "epost";
        QTest::newRow("both down") << "ingen";
        QTest::newRow("mail declined") << "nei";
        QTest::newRow("sending refused") << "avbrutt";
    }
    void reportsTheUnreportedRows()
    {
        QFETCH(QString, vei);
        // "ingen" and "nei" have no flag of their own; they are the cases where all three flags
        // are false.
        const bool ftp = vei == QLatin1String("ftp"), epost = vei == QLatin1String("epost"),
                   avbrutt = vei == QLatin1String("avbrutt");
        Oppsett o;
        // Stopped only after the settings are written, so the program still has an address to try
        // and meets a failed connection.
        if (!ftp)
            o.ftp.stopp();
        if (vei == QLatin1String("ingen"))
            o.smtp.stopp();
        Dialogs d;
        // The dialogs are queued in the order they must appear. With both servers down there are
        // six: the question, leave to send, the FTP failure, the mail offer, the mail failure and
        // where the file is. A cancelled sending ends after the first two.
        d.expect(kSporsmal, msg::vbYes);
        d.answer(avbrutt ? msg::vbCancel : msg::vbOK);  // leave to send
        if (!ftp && !avbrutt) {
            d.expect(kFtpFeil);
            d.expect(kTilbud, vei == QLatin1String("nei") ? msg::vbNo : msg::vbYes);
        }
        if (vei == QLatin1String("ingen"))
            d.answer(msg::vbOK);  // the mail's failure
        if (ftp || epost)
            d.expect(kSendt);
        else if (!avbrutt)
            d.answer(msg::vbOK);  // not marked, and where the file is
        o.rapporter();
        QCOMPARE(d.pending(), 0);

        const QString fil = o.rapportfil();
        // The file is written before leave to send is asked, so it exists on each route, also when
        // the user cancels.
        QVERIFY(!fil.isEmpty());
        // The folder of the reports is the owner's alone, as the program folder is.
        QCOMPARE(QFile::permissions(Rapportmappe()) &
                     ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 BareEierMappe);
        const QString navn = QFileInfo(fil).fileName();
        // The name is fourteen digits, an underscore and the sender's licence code.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{14}_1001\\.TBE$")).match(navn).hasMatch(), qPrintable(navn));
        QVERIFY(d.shown.at(1).text.startsWith(QStringLiteral("Det ble skrevet 4 forekomster til fila ") + fil +
                                              QStringLiteral(". Trykk 'OK'")));
        // The file and its folder hold ringers' records: their owner's alone.
        const QFileDevice::Permissions andre = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(fil) & andre, QFileDevice::Permissions());
        QCOMPARE(QFile::permissions(Rapportmappe()) & andre, QFileDevice::Permissions());
        const QByteArray bytes = lesFil(fil);
        QCOMPARE(bytes.count("\r\n"), 4);
        // As many line feeds as CRLF pairs means that no line ends in a bare line feed.
        QCOMPARE(bytes.count('\n'), 4);
        // The byte f8 is ø in Latin-1; UTF-8 would have used two bytes. The escape ends by itself
        // before y, which is not a hex digit.
        QCOMPARE(bytes.count("Tjeld\xf8ya;"), 4);
        // Splitting leaves an empty piece after the last line feed, which is let through. The
        // other pieces must hold 48 semicolons each, whether or not their fields are filled.
        for (const QByteArray &l : bytes.split('\n'))
            QVERIFY(l.isEmpty() || l.count(';') == 48);

        const QString lastOpp = QDir(o.ftp.mappe()).filePath(QStringLiteral("inn/") + navn);
        // Compared with the flag rather than just verified, so an upload on any of the other
        // routes fails the test too.
        QCOMPARE(QFile::exists(lastOpp), ftp);
        if (ftp)
            QCOMPARE(lesFil(lastOpp), bytes);
        const QList<QJsonObject> mottatt = o.smtp.mottatt();
        // The mail server must have received nothing when FTP succeeded, when the mail was
        // declined and when the sending was cancelled.
        QCOMPARE(mottatt.size(), epost ? 1 : 0);
        if (epost) {
            QCOMPARE(mottatt[0][QStringLiteral("rcpt_tos")].toArray().at(0).toString(),
                     QStringLiteral("sentral@example.org"));
            QCOMPARE(mottatt[0][QStringLiteral("subject")].toString(),
                     QStringLiteral("Rapportering til sentralen: ") + navn);
            // The mail gives only the file's name, while the dialogs on screen give its full path.
            QCOMPARE(mottatt[0][QStringLiteral("text")].toString(),
                     QStringLiteral("Det ble skrevet 4 forekomster til fila ") + navn + QLatin1Char('.'));
            const QJsonArray v = mottatt[0][QStringLiteral("attachments")].toArray();
            QCOMPARE(v.size(), 1);
            QCOMPARE(v[0][QStringLiteral("filename")].toString(), navn);
            // The attachment arrives as base64 text and is decoded before it is compared byte for
            // byte with the file on disk.
            QCOMPARE(QByteArray::fromBase64(v[0][QStringLiteral("data")].toString().toLatin1()), bytes);
        }
        if (!ftp && !epost && !avbrutt)
            QCOMPARE(d.shown.last().text, QStringLiteral("Postene er ikke merket som rapportert. Fila er lagret som ") +
                                              fil + QLatin1Char('.'));

        // Only a file that reached the centre marks its rows.
        const QStringList ventet = ftp || epost ? QStringList(5, QStringLiteral("R"))
                                                : QStringList{QStringLiteral("X"), QStringLiteral("null"), QString(),
                                                              QStringLiteral("E"), QStringLiteral("R")};
        // The order of the rows is kept, so on a failed route each row must still have exactly its
        // own old status, with NULL shown as "null".
        QCOMPARE(tj::test::rapporteringsstatus(), ventet);
        const QString l = loggtekst();
        QVERIFY(l.contains(QStringLiteral("Det ble eksportert 4 forekomster til TBE-fila ") + fil + QLatin1Char('.')));
        QCOMPARE(l.contains(QStringLiteral("Fila ") + fil + QStringLiteral(" ble sendt til sentralen via ftp-server")),
                 ftp);
        QCOMPARE(
            l.contains(QStringLiteral("EMail sendt til Ringmerkingssentralen (sentral@example.org) Vedlegg: ") + fil),
            epost);
        QCOMPARE(l.contains(QStringLiteral("Totalt 4 forekomster skrevet til TBE-fila ") + fil +
                            QStringLiteral(" ble registrert som rapportert.")),
                 ftp || epost);
        // Logged as soon as the upload fails, so it is there even when the mail gets through
        // afterwards.
        QCOMPARE(l.contains(QStringLiteral("Opplastingen av fila ") + fil +
                            QStringLiteral(" mislyktes. Du må sende fila til sentralen som vedlegg til en mail til "
                                           "sentral@example.org.")),
                 !ftp && !avbrutt);
        QVERIFY(!l.contains(QStringLiteral("ftp-hemmelig")));
        // The count in the menu has to follow the outcome: 0 after a delivered report, otherwise
        // still 4.
        QCOMPARE(o.w->Label6->text(),
                 ftp || epost ? QStringLiteral("Ikke rapportert: 0") : QStringLiteral("Ikke rapportert: 4"));
    }

    // Offline the writer tells where the file is and leaves the marks to the user; nothing is sent.
    void offlineLeavesTheMarksToTheUser()
    {
        Oppsett o;
        // Swapped after the window is made. Both servers keep running, so an empty inbox shows
        // that nothing was tried, not that nothing could get through.
        o.w->settTilkoblingstest([] { return false; });
        Dialogs d;
        d.expect(kSporsmal, msg::vbYes);
        d.answer(msg::vbOK);
        d.expect(QStringLiteral("Skal merkingene sendes videre til sentralen og anses som rapportert?"), msg::vbNo);
        o.rapporter();
        QCOMPARE(d.pending(), 0);
        // The whole text is compared: it ends after the path, without the request to press OK that
        // the online runs show.
        QCOMPARE(d.shown.at(1).text,
                 QStringLiteral("Det ble skrevet 4 forekomster til fila ") + o.rapportfil() + QLatin1Char('.'));
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{QStringLiteral("X"), QStringLiteral("null"), QString(),
                                                               QStringLiteral("E"), QStringLiteral("R")}));
        // The top folder is searched as well as inn, so a report uploaded to the wrong place would
        // also be found.
        QVERIFY(QDir(o.ftp.mappe()).entryList({QStringLiteral("*.TBE")}, QDir::Files).isEmpty());
        QVERIFY(QDir(o.ftp.mappe() + QStringLiteral("/inn")).entryList(QDir::Files).isEmpty());
        QVERIFY(o.smtp.mottatt().isEmpty());
    }

    // A file that cannot be written is reported once, and nothing is sent or marked.
    void failedWritingSendsNothing()
    {
        Oppsett o;
        // A plain file at the folder's path stops the folder from being made, without any change
        // of permissions.
        tj::test::skrivFil(Rapportmappe(), {});  // a file where the folder should be
        Dialogs d;
        d.expect(kSporsmal, msg::vbYes);
        d.answer(msg::vbOK);
        o.rapporter();
        QCOMPARE(d.pending(), 0);
        // The question and one error message, and nothing after them: neither an FTP attempt nor a
        // mail offer may follow.
        QCOMPARE(d.shown.size(), 2);
        QVERIFY(d.shown[1].text.startsWith(QStringLiteral("Det er registrert en feil i programmet")));
        QVERIFY(QDir(o.ftp.mappe() + QStringLiteral("/inn")).entryList(QDir::Files).isEmpty());
        QVERIFY(o.smtp.mottatt().isEmpty());
        QCOMPARE(tj::test::rapporteringsstatus(), (QStringList{QStringLiteral("X"), QStringLiteral("null"), QString(),
                                                               QStringLiteral("E"), QStringLiteral("R")}));
        // The export line belongs in the log only after the file has been written.
        QVERIFY(!loggtekst().contains(QStringLiteral("Det ble eksportert")));
    }

    void nothingToReportOrNoSender()
    {
        Oppsett o({QStringLiteral("R")});
        {
            // Kept in a block of its own so that these dialogs are finished before the next
            // Dialogs object is made.
            Dialogs d;
            d.expect(QStringLiteral("Alle poster er rapportert."));
            // Clicked directly, without iDialog, because no sender window opens when there is
            // nothing to report.
            QTest::mouseClick(o.w->Command27, Qt::LeftButton);
            QCOMPARE(d.shown.size(), 1);
        }
        // Turns the only row from R to E, which makes it count as unreported again.
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOReported = 'E'"));
        Dialogs d;
        d.expect(QStringLiteral("Det er 1 poster som ikke er rapportert til sentralen. Vil du sende dem nå?"),
                 msg::vbYes);
        // rapporter() is not used here because it confirms the sender with Command2; Command1
        // cancels the choice.
        tj::test::iDialog([&] { QTest::mouseClick(o.w->Command27, Qt::LeftButton); },
                          [&] { QTest::mouseClick(tj::test::modal<frm_VelgAvsender>()->Command1, Qt::LeftButton); });
        // Only the question was shown. Cancelling the sender ends the run quietly, before any file
        // is written and with the row's status untouched.
        QCOMPARE(d.shown.size(), 1);
        QVERIFY(o.rapportfil().isEmpty());
        QCOMPARE(tj::test::rapporteringsstatus(), QStringList{QStringLiteral("E")});
    }
};

TJ_TEST(TestRapportering)
#include "tst_rapportering.moc"
