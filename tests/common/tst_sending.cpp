/*
 * Exercises sending over FTP and SMTP against local test servers, checking both the returned
 * Utfall and what the user would see. Tests that send set up a Testserver and a ProgramFolder,
 * call the sending function, then inspect the recorded dialogs, the received mail or the log. The
 * sending functions are expected to stay silent and hand back an Utfall; a dialog appears only
 * once VisUtfall gets a failure. Server addresses are read from the running Testserver, so it must
 * exist before the account or settings that use it.
 */
#include "Fixture.h"
#include "Servere.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Sending.h"
#include "common/Settings.h"
#include "common/ui/VisUtfall.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

using namespace tj;
using tj::test::Dialogs;
using tj::test::loggtekst;
using tj::test::ProgramFolder;
using tj::test::Testserver;

namespace {

// Writes a small one-line file inside the program folder and returns its path. Callers create
// their ProgramFolder first, so the file lands in that test's folder.
QString lagFil(const QString &navn) { return tj::test::skrivFil(iProgrammappa(navn), "ZAN;A0;\r\n"); }

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestSending : public QObject {
    Q_OBJECT
private slots:
    void ftpAccountOfTheScheme_data()
    {
        QTest::addColumn<QString>("ordning");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("bruker");
        QTest::addColumn<QString>("passord");
        QTest::newRow("ZAN") << "ZAN"
                             << "ftp.example.org"
                             << "tjeldbok"
                             << "pz";
        QTest::newRow("ZUK") << "ZUK"
                             << "ftp.example.org"
                             << "zuk"
                             << "pu";
        // The settings used by the test hold no Ftp/Passord_ZEK entry. The katalog and tls checks
        // still apply to this row.
        QTest::newRow("ZEK") << "ZEK"
                             << ""
                             << ""
                             << "";
    }
    void ftpAccountOfTheScheme()
    {
        QFETCH(QString, ordning);
        QFETCH(QString, server);
        QFETCH(QString, bruker);
        QFETCH(QString, passord);
        // Passwords are stored per ordning, so ZAN must give pz and ZUK pu, while server, katalog
        // and TLS have a single shared setting. No user name is set here, yet tjeldbok and zuk are
        // expected.
        ProgramFolder f({QLatin1String(settings::FtpServer), QStringLiteral("ftp.example.org"),
                         QLatin1String(settings::FtpKatalog), QStringLiteral("inn"), QLatin1String(settings::FtpTls),
                         QStringLiteral("1"), QStringLiteral("Ftp/Passord_ZAN"), QStringLiteral("pz"),
                         QStringLiteral("Ftp/Passord_ZUK"), QStringLiteral("pu")});
        const net::FtpKonto k = FtpKontoForOrdning(ordning);
        QCOMPARE(k.server, server);
        QCOMPARE(k.bruker, bruker);
        QCOMPARE(k.passord, passord);
        QCOMPARE(k.katalog, QStringLiteral("inn"));
        QVERIFY(k.tls);
    }

    void uploadFailureShownOnce()
    {
        ProgramFolder f;
        Testserver s = Testserver::ftp(QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"), QStringLiteral("inn"));
        const QString fil = lagFil(QStringLiteral("a.TBE"));
        const net::FtpKonto k{s.adresse(), QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"),
                              QStringLiteral("inn")};
        {
            // A first upload that succeeds shows that account and file are good, so the later
            // failure can only come from stopping the server. The inner scope gives this step its
            // own dialog record.
            Dialogs d;
            QVERIFY(LastOppFilMedFtp(k, fil));
            QVERIFY(d.shown.isEmpty());
        }
        s.stopp();
        Dialogs d;
        d.expect(QStringLiteral("Det skjedde en feil ved oppkoblinga mot serveren. Prøv senere."));
        const Utfall u = LastOppFilMedFtp(k, fil);
        QVERIFY(u.erFeil());
        // The upload says nothing itself; its caller shows what it hands back.
        QVERIFY(d.shown.isEmpty());
        VisUtfall(u);
        // QCOMPARE leaves the test on a mismatch, so the index below is reached only when exactly
        // one dialog was shown.
        QCOMPARE(d.shown.size(), 1);
        QCOMPARE(d.shown[0].buttons, int(msg::vbExclamation));
        // A failed upload must leave the local file in place, so it can be sent again.
        QVERIFY(QFile::exists(fil));
    }

    // The caller's progress callback sees the transfer and can end it: cancelled, nothing shown.
    void callerCancelsUpload()
    {
        ProgramFolder f;
        Testserver s = Testserver::ftp(QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"), QStringLiteral("inn"));
        const QString fil = lagFil(QStringLiteral("a.TBE"));
        const net::FtpKonto k{s.adresse(), QStringLiteral("tjeldbok"), QStringLiteral("hemmelig"),
                              QStringLiteral("inn")};
        Dialogs d;
        int kall = 0;
        const Utfall u = LastOppFilMedFtp(k, fil, [&kall](qint64, qint64) {
            ++kall;
            return false;
        });
        // Without this count, a cancelled result could pass even if the callback never ran.
        QVERIFY(kall > 0);
        QVERIFY(u.erAvbrutt());
        QVERIFY(u.tekst.isEmpty());
        VisUtfall(u);
        QVERIFY(d.shown.isEmpty());
        QVERIFY(QFile::exists(fil));
    }

    void mailFromTheCentre_data()
    {
        QTest::addColumn<QStringList>("vedlegg");
        QTest::addColumn<int>("antall");
        QTest::newRow("one attachment") << QStringList{"a.TBE"} << 1;
        QTest::newRow("one empty entry") << QStringList{""} << 0;
        QTest::newRow("two") << QStringList{"a.TBE", "b.TBE"} << 2;
    }
    void mailFromTheCentre()
    {
        QFETCH(QStringList, vedlegg);
        QFETCH(int, antall);
        Testserver s = Testserver::smtp(QStringLiteral("sentralen"), QStringLiteral("smtp-hemmelig"));
        ProgramFolder f({QLatin1String(settings::SmtpVert), s.adresse(), QLatin1String(settings::SmtpBruker),
                         QStringLiteral("sentralen"), QLatin1String(settings::SmtpPassord),
                         QStringLiteral("smtp-hemmelig"), QLatin1String(settings::AvsenderAdresse),
                         QStringLiteral("post@ringmerking.example.org"), QLatin1String(settings::AvsenderNavn),
                         QStringLiteral("Ringmerkingssentralen")});
        QVERIFY(FinnesDetEMail());
        QStringList stier;
        // An empty entry is passed on as it is instead of becoming a file. The list {""} thus
        // reaches the mail function with one element but must give 0 attachments.
        for (const QString &v : vedlegg)
            stier << (v.isEmpty() ? v : lagFil(v));
        Dialogs d;
        QVERIFY(SendEmailFraSentralen(QStringLiteral("Kari Nordmann"), QStringLiteral("kari@example.org"), stier,
                                      QStringLiteral("Bekreftelse"), QStringLiteral("Linje 1\nLinje 2")));
        QVERIFY(d.shown.isEmpty());
        const QList<QJsonObject> m = s.mottatt();
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0][QStringLiteral("mail_from")].toString(), QStringLiteral("post@ringmerking.example.org"));
        QCOMPARE(m[0][QStringLiteral("rcpt_tos")].toArray().at(0).toString(), QStringLiteral("kari@example.org"));
        QCOMPARE(m[0][QStringLiteral("subject")].toString(), QStringLiteral("Bekreftelse"));
        QCOMPARE(m[0][QStringLiteral("text")].toString(), QStringLiteral("Linje 1\nLinje 2"));
        QCOMPARE(m[0][QStringLiteral("attachments")].toArray().size(), antall);
        // The line break directly after the first path pins the end of the log line: with a.TBE
        // and b.TBE, only the path of a.TBE follows "Vedlegg: ".
        QVERIFY(loggtekst().contains(QStringLiteral("EMail sendt til Kari Nordmann (kari@example.org) Vedlegg: ") +
                                     stier.first() + QStringLiteral("\r\n")));
        // The SMTP password must not leak into the log.
        QVERIFY(!loggtekst().contains(QStringLiteral("smtp-hemmelig")));
    }

    void failedMailIsShownNotLogged()
    {
        Testserver s = Testserver::smtp();
        // The address is fetched while the server runs; stopping it afterwards leaves a
        // well-formed address where the test server no longer answers.
        const QString vert = s.adresse();
        s.stopp();
        ProgramFolder f({QLatin1String(settings::SmtpVert), vert, QLatin1String(settings::AvsenderAdresse),
                         QStringLiteral("post@example.org")});
        Dialogs d;
        d.answer(msg::vbOK);
        const Utfall u = SendEmailFraSentralen(QStringLiteral("Kari"), QStringLiteral("kari@example.org"), {},
                                               QStringLiteral("x"), QStringLiteral("y"));
        QVERIFY(u.erFeil());
        QVERIFY(d.shown.isEmpty());
        VisUtfall(u);
        QCOMPARE(d.shown.size(), 1);
        // Only the fixed start of the message is compared, leaving the rest of the text free to
        // vary.
        QVERIFY(d.shown[0].text.startsWith(QStringLiteral("E-posten kunne ikke sendes: ")));
        QVERIFY(!loggtekst().contains(QStringLiteral("EMail sendt til")));

        // A host of only spaces must count as no mail setup, just like a missing one.
        settings::setValue(QLatin1String(settings::SmtpVert), QStringLiteral("  "));
        QVERIFY(!FinnesDetEMail());
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the generated moc code is included at the end,
// where the full class is visible.
TJ_TEST(TestSending)
#include "tst_sending.moc"
