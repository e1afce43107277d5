/*
 * Exercises the FTP upload, the SMTP sending and the HTTP download of `net` against a
 * `Testserver`, and checks both the returned `Resultat` and what reached the other end. A slot
 * with the `_data` ending fills a table, and the slot of the same name then runs once for each
 * row. Each test that needs a server starts its own and takes the address from it. The settings
 * and the progress factory are reached through global functions, so a test that changes them has
 * to do so before the transfer that depends on them.
 */
#include "Fixture.h"
#include "Servere.h"
#include "TestMain.h"

#include "common/Sending.h"
#include "common/Settings.h"
#include "platform/msg/Dialogs.h"
#include "platform/net/Ftp.h"
#include "platform/net/Http.h"
#include "platform/net/Smtp.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

using namespace tj;
using tj::test::lesFil;
using tj::test::Testserver;

namespace {

// The temporary folder is deleted with its `QTemporaryDir`, so `d` must outlive every use of the
// path returned here.
QString lagFil(const QTemporaryDir &d, const QString &navn, const QByteArray &innhold)
{
    return tj::test::skrivFil(QDir(d.path()).filePath(navn), innhold);
}

}  // namespace

class TestNett : public QObject {
    Q_OBJECT
private slots:
    void ftpAdresse_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("katalog");
        QTest::addColumn<QString>("filnavn");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("relative") << "ftp.example.org"
                                  << "inn"
                                  << "a.TBE"
                                  << "ftp://ftp.example.org/inn/a.TBE";
        QTest::newRow("port, nested, slashes") << "127.0.0.1:2121/"
                                               << "inn\\tbe/"
                                               << "a.TBE"
                                               << "ftp://127.0.0.1:2121/inn/tbe/a.TBE";
        // A path in an FTP address counts from the login directory. A leading slash is therefore
        // written %2F, which makes "/inn" start from the server's root.
        QTest::newRow("absolute") << "h"
                                  << "/inn"
                                  << "a.TBE"
                                  << "ftp://h/%2Finn/a.TBE";
        // Here the whole directory is the slash, so %2F stands as a segment of its own, with an
        // ordinary slash before the file name.
        QTest::newRow("root") << "h"
                              << "/"
                              << "a.TBE"
                              << "ftp://h/%2F/a.TBE";
        // An empty directory adds no segment, not even an empty one, and the file lands in the
        // login directory.
        QTest::newRow("none") << "h"
                              << ""
                              << "a.TBE"
                              << "ftp://h/a.TBE";
        // A scheme already present is not added again. The letter ø becomes its two UTF-8 bytes,
        // and # must be escaped or the rest of the name would be read as a fragment.
        QTest::newRow("escaped") << "ftp://h"
                                 << "inn kat"
                                 << "ø #1.TBE"
                                 << "ftp://h/inn%20kat/%C3%B8%20%231.TBE";
    }
    void ftpAdresse()
    {
        QFETCH(QString, server);
        QFETCH(QString, katalog);
        QFETCH(QString, filnavn);
        QFETCH(QString, adresse);
        // The two empty fields are user and password, which have no part in the address.
        QCOMPARE(net::ftpAdresse({server, {}, {}, katalog}, filnavn), adresse);
    }

    void ftpUploadsTheBytes()
    {
        Testserver s = Testserver::ftp(QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"), QStringLiteral("inn"));
        QVERIFY(s.kjorer());
        QTemporaryDir d;
        QByteArray innhold;
        // The running number makes a lost or swapped block show up, the high bytes are not valid
        // UTF-8, and CRLF reveals any line-end conversion. The whole comes to 368,890 bytes, so
        // progress has something to count.
        for (int i = 0; i < 20000; ++i)
            innhold += "ZAN;A0;" + QByteArray::number(i) + ";\xf8\xe6\xe5;\r\n";
        const QString fil = lagFil(d, QStringLiteral("20240101120000_1001.TBE"), innhold);
        // Starting values that no finished upload can report, so the checks below fail if the
        // callback is never called.
        qint64 sist = -1, total = 0;
        const net::Resultat r =
            net::lastOpp({s.adresse(), QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"), QStringLiteral("inn")},
                         fil, [&](qint64 ferdig, qint64 t) {
                             sist = ferdig;
                             total = t;
                             return true;
                         });
        QVERIFY2(r.ok, qPrintable(r.feil));
        QCOMPARE(lesFil(QDir(s.mappe()).filePath(QStringLiteral("inn/20240101120000_1001.TBE"))), innhold);
        QCOMPARE(total, qint64(innhold.size()));
        QCOMPARE(sist, qint64(innhold.size()));
        QVERIFY(QFile::exists(fil));  // the local file stays
    }

    void ftpFailures_data()
    {
        QTest::addColumn<QString>("hva");
        QTest::newRow("wrong password") << "passord";
        QTest::newRow("missing directory") << "katalog";
        QTest::newRow("server stopped") << "stoppet";
        QTest::newRow("no server") << "ingen";
    }
    void ftpFailures()
    {
        QFETCH(QString, hva);
        Testserver s = Testserver::ftp(QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"), QStringLiteral("inn"));
        QTemporaryDir d;
        const QString fil = lagFil(d, QStringLiteral("a.TBE"), "x\r\n");
        net::FtpKonto k{s.adresse(), QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"), QStringLiteral("inn")};
        // Each row spoils one thing in an otherwise working account; the last one empties it
        // altogether, server address included.
        if (hva == QLatin1String("passord"))
            k.passord = QStringLiteral("feil-passord");
        else if (hva == QLatin1String("katalog"))
            k.katalog = QStringLiteral("finnes-ikke");
        else if (hva == QLatin1String("stoppet"))
            s.stopp();
        else
            k = {};
        const net::Resultat r = net::lastOpp(k, fil);
        QVERIFY(!r.ok);
        // `avbrutt` is kept for a transfer stopped by its callback. A failure must not pass for
        // the user's own cancel.
        QVERIFY(!r.avbrutt);
        QVERIFY(!r.feil.isEmpty());
        // Bites in the "wrong password" row, where this text is in the account: the error message
        // must not repeat it.
        QVERIFY(!r.feil.contains(QStringLiteral("feil-passord")));
        // A failed upload leaves nothing under the final name on the server.
        QVERIFY(!QFile::exists(QDir(s.mappe()).filePath(QStringLiteral("inn/a.TBE"))));
    }

    // A server that takes the login and never answers the STOR: the upload ends with an error
    // once the silence the settings allow has passed.
    void ftpServerSilentAfterStor()
    {
        TJ_REQUIRE_BACKEND();
        Testserver s =
            Testserver::ftp(QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"), QStringLiteral("inn"), true);
        QVERIFY(s.kjorer());
        tj::test::ProgramFolder f;
        settings::setValue(QLatin1String(settings::FtpServer), s.adresse());
        settings::setValue(QLatin1String(settings::FtpKatalog), QStringLiteral("inn"));
        // The password is stored under a key made from the scheme, so this code must match the one
        // given to `FtpKontoForOrdning` below.
        settings::setValue(settings::ftpPassordKey(QStringLiteral("ZAN")), QStringLiteral("hemmelig"));
        settings::setValue(QLatin1String(settings::FtpStille), 1);
        const net::FtpKonto k = FtpKontoForOrdning(QStringLiteral("ZAN"));
        QCOMPARE(k.grenser.stille, 1);
        // Not set by this test: 20 is what the account gets when nothing else is chosen.
        QCOMPARE(k.grenser.tilkobling, 20);
        QTemporaryDir d;
        const net::Resultat r = net::lastOpp(k, lagFil(d, QStringLiteral("a.TBE"), "x\r\n"));
        QVERIFY(!r.ok);
        QVERIFY(!r.avbrutt);
        // Either wording will do, but the text must speak of a timeout; otherwise a refused login
        // or a lost connection would pass the test too.
        QVERIFY2(r.feil.contains(QStringLiteral("timeout"), Qt::CaseInsensitive) ||
                     r.feil.contains(QStringLiteral("timed out"), Qt::CaseInsensitive),
                 qPrintable(r.feil));
    }

    // A server that never answers: the progress dialog keeps the program alive and its cancel
    // button ends the transfer.
    void cancelThroughTheProgressDialog()
    {
        Testserver s = Testserver::stille();
        QVERIFY(s.kjorer());
        QTemporaryDir d;
        const QString fil = lagFil(d, QStringLiteral("a.TBE"), "x\r\n");
        ui::installQtProgress();
        bool klikket = false;
        // Set up before the upload, which blocks this function. The timer can fire during it only
        // if events are handled while the transfer waits, and that is what the test is after.
        QTimer::singleShot(300, [&] {
            // The list of top-level widgets includes hidden ones, hence the check that the dialog
            // is visible.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible()) {
                    QVERIFY(p->labelText().contains(QStringLiteral("Laster opp")));
                    p->cancel();
                    klikket = true;
                }
        });
        net::Resultat r;
        {
            // The inner block ends the life of `f` before the factory is taken away below.
            msg::Fremdrift f(QStringLiteral("Laster opp"));
            r = net::lastOpp({s.adresse(), QStringLiteral("u"), QStringLiteral("p"), {}}, fil,
                             [&](qint64 a, qint64 b) { return f(a, b); });
        }
        // The factory outlives this test unless it is reset, and later transfers would then bring
        // up dialogs.
        msg::setFremdriftsfabrikk({});
        // Stays false if the dialog never came up, which tells that case from a cancel that had no
        // effect.
        QVERIFY(klikket);
        QVERIFY(!r.ok);
        QVERIFY(r.avbrutt);
    }

    void smtpSendsTextAndAttachment()
    {
        Testserver s = Testserver::smtp();
        QVERIFY(s.kjorer());
        QTemporaryDir d;
        // The byte f8 alone is not valid UTF-8, so the attachment survives only if it is carried
        // as bytes and not as text.
        const QByteArray tbe = "ZAN;A0;\xf8;\r\nZAN;A0;2;\r\n";
        net::Epost e;
        e.fraAdresse = QStringLiteral("merker@example.org");
        e.fraNavn = QStringLiteral("Ola Nordmann");
        e.tilAdresse = QStringLiteral("sentral@example.org");
        e.tilNavn = QStringLiteral("Ringmerkingssentralen på Øya");
        e.emne = QStringLiteral("Rapport: 4 poster, ærfugl");
        e.tekst = QStringLiteral("Første linje\nAndre linje");
        e.vedlegg = {lagFil(d, QStringLiteral("20240101120000_1001.TBE"), tbe),
                     lagFil(d, QStringLiteral("notat æ.txt"), "n")};
        const net::Resultat r = net::send({s.adresse(), 0, false, {}, {}}, e);
        QVERIFY2(r.ok, qPrintable(r.feil));
        const QList<QJsonObject> m = s.mottatt();
        // The message as the server understood it: the names, the subject and the file name with
        // Norwegian letters must come back decoded to what was put in.
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0][QStringLiteral("mail_from")].toString(), QStringLiteral("merker@example.org"));
        QCOMPARE(m[0][QStringLiteral("rcpt_tos")].toArray().at(0).toString(), QStringLiteral("sentral@example.org"));
        QCOMPARE(m[0][QStringLiteral("to")].toString(),
                 QStringLiteral("Ringmerkingssentralen på Øya <sentral@example.org>"));
        QCOMPARE(m[0][QStringLiteral("from")].toString(), QStringLiteral("Ola Nordmann <merker@example.org>"));
        QCOMPARE(m[0][QStringLiteral("subject")].toString(), e.emne);
        QCOMPARE(m[0][QStringLiteral("text")].toString(), e.tekst);
        const QJsonArray v = m[0][QStringLiteral("attachments")].toArray();
        QCOMPARE(v.size(), 2);
        QCOMPARE(v[0][QStringLiteral("filename")].toString(), QStringLiteral("20240101120000_1001.TBE"));
        // The server hands attachments over as base64, since JSON strings cannot hold arbitrary
        // bytes.
        QCOMPARE(QByteArray::fromBase64(v[0][QStringLiteral("data")].toString().toLatin1()), tbe);
        QCOMPARE(v[1][QStringLiteral("filename")].toString(), QStringLiteral("notat æ.txt"));
    }

    void smtpLogin()
    {
        Testserver s = Testserver::smtp(QStringLiteral("merker"), QStringLiteral("hemmelig"));
        net::Epost e{QStringLiteral("a@example.org"),
                     {},
                     QStringLiteral("b@example.org"),
                     {},
                     QStringLiteral("x"),
                     QStringLiteral("y"),
                     {}};
        net::Resultat r = net::send({s.adresse(), 0, false, QStringLiteral("merker"), QStringLiteral("hemmelig")}, e);
        QVERIFY2(r.ok, qPrintable(r.feil));
        QCOMPARE(s.mottatt().size(), 1);
        QVERIFY(s.mottatt()[0][QStringLiteral("auth")].toBool());

        r = net::send({s.adresse(), 0, false, {}, {}}, e);  // the server asks for a login
        QVERIFY(!r.ok);
        // Still the one message from the first call: the refused one was not delivered.
        QCOMPARE(s.mottatt().size(), 1);
    }

    void smtpFailures()
    {
        Testserver s = Testserver::smtp();
        const QString vert = s.adresse();
        s.stopp();
        net::Epost e{QStringLiteral("a@example.org"),
                     {},
                     QStringLiteral("b@example.org"),
                     {},
                     QStringLiteral("x"),
                     QStringLiteral("y"),
                     {}};
        net::Resultat r = net::send({vert, 0, false, {}, {}}, e);
        QVERIFY(!r.ok);
        QVERIFY(!r.feil.isEmpty());
        e.vedlegg = {QStringLiteral("/finnes/ikke.TBE")};
        // A fresh server that does answer, so the missing attachment is the only reason left for
        // the failure.
        Testserver t = Testserver::smtp();
        r = net::send({t.adresse(), 0, false, {}, {}}, e);
        QVERIFY(!r.ok);
        QVERIFY(r.feil.contains(QStringLiteral("/finnes/ikke.TBE")));
        // A message whose attachment cannot be read is not sent at all, rather than sent without
        // it.
        QCOMPARE(t.mottatt().size(), 0);
    }

    void httpDownloads_data()
    {
        QTest::addColumn<QString>("sti");
        QTest::addColumn<int>("tidsgrense");
        QTest::addColumn<bool>("ok");
        // The reply code tells a server that answered "no" from one that never answered.
        QTest::addColumn<int>("svarkode");
        QTest::newRow("whole file") << "fil.bin" << 0 << true << 200;
        QTest::newRow("redirect followed") << "flytt/fil.bin" << 0 << true << 200;
        QTest::newRow("404") << "mangler.bin" << 0 << false << 404;
        // The status line arrived before the break, so the code is 200 although the download
        // failed. Success has to be read from `ok`, not from `svarkode`.
        QTest::newRow("server hangs up half-way") << "halv/fil.bin" << 0 << false << 200;
        QTest::newRow("slow server within the limit") << "treg/fil.bin" << 10 << true << 200;
        // No reply came within the limit, so there is no code to report and it stays 0.
        QTest::newRow("slow server past the limit") << "treg/fil.bin" << 1 << false << 0;
    }
    void httpDownloads()
    {
        QFETCH(QString, sti);
        QFETCH(int, tidsgrense);
        QFETCH(bool, ok);
        QFETCH(int, svarkode);
        // The delay of 2 lies between the limits 1 and 10 of the two slow rows: one gives up
        // before the answer, the other waits for it.
        Testserver s = Testserver::http(2);
        QVERIFY(s.kjorer());
        QByteArray innhold;
        for (int i = 0; i < 50000; ++i)
            innhold += QByteArray::number(i) + "\r\n";
        s.leggUt(QStringLiteral("fil.bin"), innhold);
        QByteArray mottatt;
        QBuffer ut(&mottatt);
        ut.open(QIODevice::WriteOnly);
        qint64 sistFerdig = 0, sistTotalt = 0;
        QElapsedTimer klokke;
        klokke.start();
        const net::Resultat r = net::hent(s.url(sti), ut, {tidsgrense, 60}, [&](qint64 f, qint64 t) {
            sistFerdig = f;
            sistTotalt = t;
            return true;
        });
        QCOMPARE(r.ok, ok);
        QVERIFY(!r.avbrutt);
        // `QCOMPARE` wants the same type on both sides, and `svarkode` in the result is a long.
        QCOMPARE(r.svarkode, long(svarkode));
        if (ok) {
            QCOMPARE(mottatt, innhold);
            QCOMPARE(sistFerdig, innhold.size());
            QCOMPARE(sistTotalt, innhold.size());
        } else {
            QVERIFY(!r.feil.isEmpty());
            // Part of the content may already be in the buffer after a failure, so only a result
            // that is ok vouches for the data.
            QVERIFY(mottatt.size() < innhold.size());
        }
        // The bound lies below the server's delay of two seconds, which shows that the limit ended
        // the wait and not the late reply.
        if (tidsgrense == 1)
            QVERIFY2(klokke.elapsed() < 1900, qPrintable(QString::number(klokke.elapsed())));
    }

    void httpCancelAndOtherProtocols()
    {
        // With so long a delay, an end within the five seconds checked below cannot come from the
        // server's answer.
        Testserver s = Testserver::http(30);
        QVERIFY(s.kjorer());
        s.leggUt(QStringLiteral("fil.bin"), QByteArray(1000, 'x'));
        QByteArray mottatt;
        QBuffer ut(&mottatt);
        ut.open(QIODevice::WriteOnly);
        int kall = 0;
        QElapsedTimer klokke;
        klokke.start();
        // True for the first two calls and false on the third, which stops the transfer. The calls
        // must therefore keep coming while no data arrives.
        const net::Resultat r =
            net::hent(s.url(QStringLiteral("treg/fil.bin")), ut, {}, [&](qint64, qint64) { return ++kall < 3; });
        QVERIFY(!r.ok && r.avbrutt);
        QVERIFY(klokke.elapsed() < 5000);

        // An address or a redirect never reaches a local file.
        QTemporaryDir d;
        const QString lokal = lagFil(d, QStringLiteral("hemmelig.txt"), "hemmelig");
        QByteArray tekst;
        QVERIFY(!net::hentTekst(QUrl::fromLocalFile(lokal).toString(), tekst).ok);
        QVERIFY(tekst.isEmpty());
        // The same function fetches an http address, so the refusal above is due to the file
        // address and not to the function failing in general.
        QVERIFY(net::hentTekst(s.url(QStringLiteral("fil.bin")), tekst).ok);
        QCOMPARE(tekst, QByteArray(1000, 'x'));
    }
};

TJ_TEST(TestNett)
#include "tst_net.moc"
