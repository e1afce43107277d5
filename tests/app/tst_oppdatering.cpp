/*
 * Tests what the program fetches from the centre's update server (version list, notice, reference
 * data, national table) and the backup and import of its database files. A local Testserver hands
 * out contents made by the helpers, pekPa() puts its address in the settings, and the jobs in
 * app:: then run either directly or through their windows. The settings belong to the current
 * program folder, so the folder is set up before pekPa() is called. The jobs that return an Utfall
 * give a result and a message for the user; tests of refused data take a copy of the files first
 * and check that nothing changed.
 */
#include "../entry/Registreringstest.h"
#include "Fixture.h"
#include "Servere.h"
#include "TestMain.h"

#include "app/Databasefiler.h"
#include "app/Frm_Hmeny.h"
#include "app/Oppdatering.h"
#include "app/ProgramFolder.h"
#include "app/frm_Oppdateringer.h"
#include "app/frm_Profil.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oppgrader.h"
#include "common/Settings.h"
#include "common/Vedlikehold.h"
#include "common/frm_FinnRingmerker.h"
#include "common/ui/Listekontroller.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Fokusfelt.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Rapport.h"
#include "rings/Frm_Ringbeholdning.h"
#include "rings/frm_Nye_Ringer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::lesFil;
using tj::test::modal;
using tj::test::ProgramFolder;
using tj::test::skrivFil;
using tj::test::Testserver;

namespace {

// A failed job's message starts with a fixed sentence such as the two below, then a line break and
// the reason. The tests put the expected text together in the same way.
const QString Oppdatert = QStringLiteral("Basisdataene er oppdatert.");
const QString IkkeTatt = QStringLiteral("Basisdataene fra sentralen ble ikke tatt i bruk, de gamle er beholdt.");
const QString TabellFeilet = QStringLiteral("Nedlastingen av Norgestabellen mislyktes.");

// The folder question of the backup as the window asks it.
QString velgMappe(const QString &tittel, const QString &forslag) { return msg::ExistingFolder(tittel, forslag); }

// The centre's reference data as a file of the embedded kind: the tables a new folder gets, a
// ringer in the licence register and the metal of the JA series; `wal`: the file kept in
// write-ahead mode, as the program's own files are.
QByteArray sentralensBasisdata(const std::function<void(const db::Connection &)> &endre = {}, bool wal = false)
{
    QTemporaryDir d;
    const QString fil = QDir(d.path()).filePath(QStringLiteral("basisdata.db"));
    {
        db::Connection cn = db::Connection::openSqlite(fil, QStringLiteral("tj_sentral_basisdata"));
        // The program's own builder makes the tables, so the centre's file has the same layout as
        // the database it will replace.
        app::byggDatabase(cn, QStringLiteral("Basisdata"));
        cn.Execute(QStringLiteral("Insert into license (LicenseCode, LicenseText) values (?, ?)"),
                   {QStringLiteral("1001"), QStringLiteral("Ola Nordmann")});
        // The range 1 to 999999 covers number 12345, so JA12345 gets metal S, which RingMetall()
        // later gives as "Stål".
        cn.Execute(QStringLiteral("Insert into MetalType (inst, serie, Fra_Nummer, Til_Nummer, Metall) "
                                  "values (?, ?, ?, ?, ?)"),
                   {QStringLiteral("ZAN"), QStringLiteral("JA"), 1, 999999, QStringLiteral("S")});
        // Changes are made after the rows are in, so a caller can drop a table or column, or empty
        // one, to spoil an otherwise complete file.
        if (endre)
            endre(cn);
        // Switching the journal mode folds the log into the file and marks it as an ordinary one;
        // without this the file stays marked for write-ahead logging.
        if (!wal)
            cn.Execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
        // Closing the last connection moves what is left in the write-ahead log into the file.
        // Reading the bytes before that could miss the rows just written.
        cn.Close();
    }
    // The contents are returned as bytes because the temporary folder disappears with this
    // function.
    return lesFil(fil);
}

// A web server serving the files and the settings pointing at it (under `under` when given).
void pekPa(const Testserver &s, const QString &under = {})
{
    // `under` picks a path on the server with its own behaviour; the tests use names such as
    // "halv", "kort" and "treg" to get answers that are cut, lack a length or come slowly.
    settings::setValue(QLatin1String(settings::OppdateringServer), s.url(under));
    settings::sync();
}

// A code table's rows in their stored order, which the entry form's lists rely on.
QStringList lagretOrden()
{
    QStringList ut;
    // There is no ORDER BY because the stored order is the very thing under test. A row with scode
    // U and SLang ENG gives "UENG".
    for (db::Recordset rs(cnBasisdata, QStringLiteral("Select scode, SLang from S")); !rs.eof(); rs.MoveNext())
        ut << rs.text(QStringLiteral("scode")) + rs.text(QStringLiteral("SLang"));
    return ut;
}

qlonglong antall(const db::Connection &cn, const QString &tabell)
{
    // SQL cannot bind a table name as a parameter, so it is joined into the statement; pass only
    // fixed names.
    return cn.Scalar(QStringLiteral("Select count(*) from ") + tabell).toLongLong();
}

// Every row of every table of an SQLite file, as "table|value|value ...", sorted.
QStringList rader(const QString &fil)
{
    // Qt registers connections by name for the whole process, so each call takes a new name and
    // cannot replace a connection still in use.
    static int n = 0;
    const QString navn = QStringLiteral("tj_rader_%1").arg(++n);
    QStringList ut;
    {
        // The database and query objects live in an inner block, since removeDatabase() below
        // requires that no object still uses the connection.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), navn);
        d.setDatabaseName(fil);
        // Opened for reading only, so that taking a snapshot cannot alter the file that is to be
        // compared.
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        d.open();
        for (const QString &t : d.tables()) {
            QSqlQuery q(d);
            q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(t));
            while (q.next()) {
                QStringList v{t};
                for (int i = 0; i < q.record().count(); ++i)
                    v << (q.value(i).isNull() ? QStringLiteral("\\N") : q.value(i).toString());
                // Each entry starts with its table name, which lets callers pick out one table
                // with a filter such as "license|".
                ut << v.join(QLatin1Char('|'));
            }
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(navn);
    // Sorting makes two files equal when they hold the same rows, whatever order these are stored
    // in.
    ut.sort();
    return ut;
}

// A national table of `linjer` lines from the sample's three.
QByteArray norgestabell(int ganger)
{
    const QByteArray tre = lesFil(tj::test::fixture(QStringLiteral("norge-tbn/Norge.TBN")));
    QByteArray ut;
    // Ten rounds give 30 lines. The sample has to end with a line break, or the last line of one
    // round would run into the first of the next.
    for (int i = 0; i < ganger; ++i)
        ut += tre;
    return ut;
}

}  // namespace

// There is no init() here: tests that need the database backend ask for it themselves, while those
// of version parsing and of the file check run without it.
class TestOppdatering : public QObject {
    Q_OBJECT
private slots:
    void versions_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("versjon");
        QTest::addColumn<QString>("nyere");
        // An equal version is not newer: 1.2 in the list against a running 1.2 gives nothing.
        QTest::newRow("none newer") << "1.0;01.01.2026;Første\r\n1.2;01.06.2026;Andre\r\n"
                                    << "1.2"
                                    << "";
        // Parts are compared as numbers: 1.10 beats 1.9 because 10 is more than 9, whereas a
        // comparison as text would pick 1.9. The list is out of order, and its last line has no
        // line break.
        QTest::newRow("newest of several") << "1.3;01.07.2026;Tredje\n1.10;01.09.2026;Hent den på nettsiden\n1.9;x;y"
                                           << "1.2"
                                           << "1.10|01.09.2026|Hent den på nettsiden";
        // 1.2.0 counts as equal to 1.2, so only 1.2.1 is newer. The date may be empty, and the
        // text runs from the second semicolon to the end of the line, with any further semicolon
        // in it.
        QTest::newRow("missing number counts as 0") << "1.2.0;;\n1.2.1;;Liten rettelse; les mer"
                                                    << "1.2"
                                                    << "1.2.1||Liten rettelse; les mer";
        // Empty lines and a line without a semicolon are skipped, and the valid line after them is
        // still read.
        QTest::newRow("blank and broken lines") << "\r\n\r\nuten skille\r\n2.0;;Ny\r\n"
                                                << "1.9"
                                                << "2.0||Ny";
    }
    void versions()
    {
        QFETCH(QString, liste);
        QFETCH(QString, versjon);
        QFETCH(QString, nyere);
        const auto v = app::NyereVersjon(app::LesVersjoner(liste), versjon);
        // No newer version gives an empty string, which is what the first row expects.
        const QString funnet = v ? QStringList({v->versjon, v->dato, v->tekst}).join(QLatin1Char('|')) : QString();
        QCOMPARE(funnet, nyere);
    }

    // Start-up tells a newer version once and shows a changed notice once; without a server set
    // nothing is fetched.
    void startupNewsOnce()
    {
        TJ_REQUIRE_BACKEND();
        Testserver s = Testserver::http();
        QVERIFY(s.kjorer());
        // One version far below and one far above any likely running version, so the test does not
        // depend on the program's current number.
        s.leggUt(QStringLiteral("versjoner.txt"), "0.1;01.01.2020;Gammel\r\n99.0;01.12.2026;Hent den fra sentralens "
                                                  "nettside.\r\n");
        // The first line of the notice becomes the window title and the rest its contents, as the
        // checks below show.
        s.leggUt(QStringLiteral("Info.txt"), "Nytt fra ringmerkingssentralen\r\nRingene for 2027 er sendt ut.\r\n");
        ProgramFolder f;
        Dialogs d;
        // No server in the settings: no check, no message.
        {
            auto w = tj::test::lastetVindu<Frm_Hmeny>();
        }
        // A notice that is fetched gets saved in the folder, so the absent file shows that nothing
        // was fetched.
        QVERIFY(!QFile::exists(f.file(QStringLiteral("Info.txt"))));
        ui::Forms::unloadAll();

        pekPa(s);
        const QString ny = QStringLiteral(
            "Det finnes en ny versjon av Tjeldbok: 99.0 (01.12.2026)\n\nHent den fra sentralens nettside.");
        d.expect(ny);
        QStringList vist;
        QString tittel;
        std::unique_ptr<Frm_Hmeny> w;
        // The notice opens as a modal window during Last(), so the whole start has to run inside
        // iDialog. The window is kept in the outer `w` so that it outlives this call.
        iDialog(
            [&] {
                w = std::make_unique<Frm_Hmeny>();
                w->Last();
            },
            [&] {
                auto *r = modal<frm_Rapport>();
                QVERIFY(r);
                tittel = r->windowTitle();
                vist = r->Linjer();
                QTest::mouseClick(r->Command1, Qt::LeftButton);
            });
        // The message and the notice came during start-up, and it still ran to its last step.
        QCOMPARE(w->Startsteg(), 80);
        QCOMPARE(tittel, QStringLiteral("Nytt fra ringmerkingssentralen"));
        QCOMPARE(vist, QStringList({"Ringene for 2027 er sendt ut."}));
        QCOMPARE(d.texts(), QStringList({ny}));
        w.reset();
        ui::Forms::unloadAll();

        // The second start tells nothing; the notice button shows the saved copy again.
        w = tj::test::lastetVindu<Frm_Hmeny>();
        // The list still holds a single text, so the second start did not repeat the news although
        // the server offers the same files.
        QCOMPARE(d.texts(), QStringList({ny}));
        QVERIFY(w->Command17->isEnabled());
        // The notice is asked for here, so it is shown even though it has not changed.
        iDialog([&] { QTest::mouseClick(w->Command17, Qt::LeftButton); },
                [&] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    QCOMPARE(r->windowTitle(), QStringLiteral("Nytt fra ringmerkingssentralen"));
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                });
        // The update dialog is reached from the main window.
        bool oppdateringer = false;
        iDialog([&] { QTest::mouseClick(w->Command15, Qt::LeftButton); },
                [&] {
                    auto *u = modal<frm_Oppdateringer>();
                    oppdateringer = u != nullptr;
                    if (u)
                        QTest::mouseClick(u->Command6, Qt::LeftButton);
                });
        QVERIFY(oppdateringer);
        w.reset();
        ui::Forms::unloadAll();

        // A server that is away is only written to the log.
        s.stopp();
        // With the server stopped the call returns false. The function passed in would show a
        // message box, and the unchanged list below proves that it was not called.
        QVERIFY(!app::SjekkSentralen([](const QString &tekst) { msg::MsgBox(tekst, msg::vbInformation); }));
        QCOMPARE(d.texts(), QStringList({ny}));
        QVERIFY(
            tj::test::loggtekst().contains(QStringLiteral("Fikk ikke hentet versjoner.txt fra oppdateringsserveren")));
    }

    // A server that answers "not found" for the version list is there: its news is still fetched,
    // and no version is told.
    void newsWithoutVersionList()
    {
        TJ_REQUIRE_BACKEND();
        Testserver s = Testserver::http();
        QVERIFY(s.kjorer());
        // No versjoner.txt is put out, so the server answers that request with "not found".
        s.leggUt(QStringLiteral("Info.txt"), "Nytt fra ringmerkingssentralen\r\nNye ringer.\r\n");
        ProgramFolder f;
        pekPa(s);
        QStringList fortalt;
        // True, because the server did answer; a stopped server gives false in the test above,
        // while the log line about versjoner.txt is the same in both cases.
        QVERIFY(app::SjekkSentralen([&](const QString &t) { fortalt << t; }));
        QVERIFY(fortalt.isEmpty());
        const auto info = app::LesInformasjon();
        QVERIFY(info);
        // The title line is not among the lines, so one is left of the two that were served.
        QCOMPARE(info->linjer, QStringList({"Nye ringer."}));
        QVERIFY(
            tj::test::loggtekst().contains(QStringLiteral("Fikk ikke hentet versjoner.txt fra oppdateringsserveren")));
    }

    // A fresh folder gets the centre's reference data: the licence register then knows the
    // ringer and a JA series has its metal, so receiving it asks no metal question.
    void freshFolderTakesReferenceData_data()
    {
        QTest::addColumn<bool>("wal");
        QTest::newRow("rollback journal") << false;
        QTest::newRow("write-ahead log") << true;
    }
    void freshFolderTakesReferenceData()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(bool, wal);
        Testserver s = Testserver::http();
        QVERIFY(s.kjorer());
        const QByteArray sentralens = sentralensBasisdata({}, wal);
        // Byte 18 of an SQLite file is its write version: 1 for a rollback journal, 2 for
        // write-ahead logging. The check makes sure that the file really is of the kind this row
        // is named after.
        QCOMPARE(sentralens.at(18) == 2, wal);
        s.leggUt(QStringLiteral("basisdata.db"), sentralens);
        ProgramFolder f;
        f.openConnections();
        pekPa(s);
        // The state before the fetch: the ringer is unknown and the series has no metal. Without
        // it, the checks after the fetch could pass on data that was there from the start.
        QCOMPARE(LisensTekst(QStringLiteral("1001")), QString());
        QCOMPARE(RingMetall(QStringLiteral("ZAN"), QStringLiteral("JA12345")), QStringLiteral("Ukjent"));
        const qlonglong arter = antall(cnBasisdata, QStringLiteral("species"));
        const QStringList orden = lagretOrden();
        QCOMPARE(orden.first(), QStringLiteral("UENG"));

        const Utfall u = app::HentBasisdata();
        QVERIFY(u.ok());
        QCOMPARE(u.tekst, Oppdatert);
        // The rows of the code table must come back in the same stored order, because the entry
        // form's lists show them in that order.
        QCOMPARE(lagretOrden(), orden);
        QCOMPARE(LisensTekst(QStringLiteral("1001")), QStringLiteral("Ola Nordmann"));
        QCOMPARE(RingMetall(QStringLiteral("ZAN"), QStringLiteral("JA12345")), QStringLiteral("Stål"));
        QCOMPARE(antall(cnBasisdata, QStringLiteral("species")), arter);
        // The data fixes ran on the new data.
        QCOMPARE(cnBasisdata.Scalar(QStringLiteral("Select MusRingSize from species where ID = 859")).toString(),
                 QStringLiteral("8"));
        // Nothing of the download or of the file it replaced stays beside the new one.
        const QStringList igjen = QDir(f.path()).entryList({QStringLiteral("*.ned*"), QStringLiteral("*.gammel*")});
        QVERIFY2(igjen.isEmpty(), qPrintable(igjen.join(QLatin1Char(' '))));
        // With embedded files the whole file is swapped, so its structure is checked and the
        // register holds exactly the one ringer in the centre's file.
        if (!cnBasisdata.isServer()) {
            QCOMPARE(cnBasisdata.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            QCOMPARE(antall(cnBasisdata, QStringLiteral("license")), 1);
        }
        // The new file comes from a download and must not end up readable by the group or by
        // others.
        if (!cnBasisdata.isServer())
            QVERIFY(!(QFile::permissions(f.file(QStringLiteral("Basisdata.db"))) &
                      (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
    }

    // A new ringer's first hour, in the windows: the profile's licence search finds the register
    // empty and names the way on; "Hent basisdata" without a server names the setting; with the
    // centre's server the update brings the data, the search finds the ringer (and says so when
    // nothing matches), receiving a JA series asks only to save it, and a ringing on it is saved.
    void freshFolderWindowsUseReferenceData()
    {
        TJ_REQUIRE_BACKEND();
        Testserver s = Testserver::http();
        QVERIFY(s.kjorer());
        s.leggUt(QStringLiteral("basisdata.db"), sentralensBasisdata());
        tj::test::Vindusoppsett o({}, {}, Profil::Gruppeleder);
        Dialogs d;
        auto *p = ui::Forms::get<frm_Profil>();
        QVERIFY(p->Last());
        p->show();
        // The register is empty, so this click brings a message instead of the search window, and
        // its answer has to be ready beforehand.
        d.answer(msg::vbOK);
        QTest::mouseClick(p->Command1, Qt::LeftButton);
        QCOMPARE(d.shown.size(), 1);
        const QString tomt = d.shown.last().text;
        const QString ini = QDir::toNativeSeparators(settings::filePath());
        // Only the parts that lead the user on are checked: the two ways to get the data, the
        // setting with its file, and the name of the database file. The wording around them may
        // change.
        for (const QString &del : {QStringLiteral("Lisensregisteret er tomt"), QStringLiteral("«Hent basisdata»"),
                                   QStringLiteral("«Oppdateringer»"), QStringLiteral("Oppdatering/Server i ") + ini,
                                   QStringLiteral("«Importer databaser»"), QStringLiteral("Basisdata.db")})
            QVERIFY2(tomt.contains(del), qPrintable(tomt));
        QCOMPARE(p->List1->count(), 0);

        auto u = tj::test::lastetVindu<frm_Oppdateringer>();
        d.answer(msg::vbOK);
        QTest::mouseClick(u->Command1, Qt::LeftButton);
        QCOMPARE(d.shown.last().text,
                 QStringLiteral("Ingen oppdateringsserver er angitt i innstillingene. Skriv "
                                "adressen til sentralens oppdateringsserver som Oppdatering/Server "
                                "i innstillingsfila ") +
                     ini + QLatin1Char('.'));
        // The update window is already open when the address is set, so the button must read the
        // setting at each click and not when the window loads.
        pekPa(s);
        d.expect(Oppdatert);
        QTest::mouseClick(u->Command1, Qt::LeftButton);
        u.reset();

        // A search that matches nothing says so, with the same way on.
        QString ingen;
        // The register now has a ringer, so the same button opens the search window and the click
        // has to run inside iDialog.
        iDialog([&] { QTest::mouseClick(p->Command1, Qt::LeftButton); },
                [&] {
                    auto *f = ui::Forms::get<frm_FinnRingmerker>();
                    QTest::keyClicks(f->Text2, QStringLiteral("9999"));
                    // Queued here and not before the click, because the message comes from the
                    // search button inside the window.
                    d.answer(msg::vbOK);
                    QTest::mouseClick(f->Command1, Qt::LeftButton);
                    ingen = d.shown.last().text;
                    QTest::mouseClick(f->Command2, Qt::LeftButton);
                });
        QVERIFY2(ingen.startsWith(QStringLiteral("Ingen lisens i registeret passer.")), qPrintable(ingen));
        QVERIFY2(ingen.contains(QStringLiteral("«Importer databaser»")), qPrintable(ingen));
        const QString ola = QStringLiteral("Ola Nordmann [1001]");
        QStringList funnet;
        iDialog([&] { QTest::mouseClick(p->Command1, Qt::LeftButton); },
                [&] {
                    auto *f = ui::Forms::get<frm_FinnRingmerker>();
                    QTest::keyClicks(f->Text2, QStringLiteral("1001"));
                    // The list is read right after typing, without a click on the search button,
                    // so by then it must already hold the match.
                    funnet = Oppforinger(f->List1);
                    const auto treff = f->List1->findItems(ola, Qt::MatchExactly);
                    // Without exactly one match the window is closed before leaving, or the outer
                    // click would never return; the comparison of `funnet` below then reports what
                    // was found.
                    if (treff.size() != 1) {
                        QTest::mouseClick(f->Command2, Qt::LeftButton);
                        return;
                    }
                    // The row is clicked by its position, which is right only once the window is
                    // on the screen and laid out.
                    QVERIFY(QTest::qWaitForWindowExposed(f));
                    // Choosing a row ends the search by itself: nothing closes the window here,
                    // and the name turns up in the profile's list below.
                    QTest::mouseClick(f->List1->viewport(), Qt::LeftButton, {},
                                      f->List1->visualItemRect(treff.first()).center());
                });
        QCOMPARE(funnet, QStringList({ola}));
        QCOMPARE(Oppforinger(p->List1), QStringList({ola}));
        ui::Forms::unload<frm_Profil>();

        // Both ends of the series count: 12345 to 12349 is 5 rings.
        const QString lagre =
            QStringLiteral("Lagre ringserie JA fra nummer 12345 til 12349, totalt 5 ringer registrert på ") + ola +
            QLatin1Char('?');
        d.expect(lagre, msg::vbYes);
        auto w = tj::test::lastetVindu<Frm_Ringbeholdning>();
        iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                [&] {
                    auto *n = modal<frm_Nye_Ringer>();
                    QVERIFY(n);
                    n->Combo2->setCurrentIndex(n->Combo2->findText(ola));
                    QTest::keyClicks(n->Text1, QStringLiteral("JA12345"));
                    QTest::keyClicks(n->Text2, QStringLiteral("JA12349"));
                    QTest::mouseClick(n->Command1, Qt::LeftButton);
                    QTest::mouseClick(n->Command2, Qt::LeftButton);
                });
        // The first two texts, the empty register and the absent server setting, were checked
        // above. The rest must be exactly these three, so a question about the metal of the JA
        // series would make this fail.
        QCOMPARE(d.texts().mid(2), QStringList({Oppdatert, ingen, lagre}));
        QCOMPARE(antall(cnRingdata, QStringLiteral("rings")), 5);

        // The first ringing, on the first ring of the series, by the profile's ringer.
        Registrering r = tj::test::enMerking(QStringLiteral("JA12345"));
        r.metall = QStringLiteral("S");
        Lagring l;
        l.gruppekode = QStringLiteral("1001");
        const Lagringsresultat lagret = LagreRegistrering(r, l);
        QVERIFY(lagret.skrevet);
        QCOMPARE(antall(cnRingdata, QStringLiteral("RingingData")), 1);
        // Ringing with JA12345 takes that ring out of the stock: 5 - 1 = 4.
        QCOMPARE(antall(cnRingdata, QStringLiteral("rings")), 4);
    }

    // Checking a file in write-ahead mode leaves no logs beside it, and keeps those another
    // connection works on (its rows not yet in the file).
    void fileCheckKeepsOnlyLogsItFound_data()
    {
        QTest::addColumn<bool>("skriver");
        QTest::newRow("no other connection") << false;
        QTest::newRow("a writer with rows in its log") << true;
    }
    void fileCheckKeepsOnlyLogsItFound()
    {
        QFETCH(bool, skriver);
        QTemporaryDir d;
        const QString fil =
            skrivFil(QDir(d.path()).filePath(QStringLiteral("basisdata.db")), sentralensBasisdata({}, true));
        // Stays unconnected in the first row; only the second row opens it as the other program at
        // work on the file.
        db::Connection s;
        if (skriver) {
            s = db::Connection::openSqlite(fil, QStringLiteral("tst_skriver"));
            // Without automatic checkpoints the new row stays in the log file, so a check that
            // removed the log would lose it.
            s.Execute(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
            s.Execute(QStringLiteral("Insert into license (LicenseCode, LicenseText) values ('1002', 'Kari')"));
        }
        // An empty text means that the file was accepted.
        QCOMPARE(app::SjekkDatabasefil(fil, QStringLiteral("Basisdata")), QString());
        // The two side files must exist exactly when another connection is using them: none left
        // behind in the first row, both kept in the second.
        QCOMPARE(QFile::exists(fil + QStringLiteral("-wal")), skriver);
        QCOMPARE(QFile::exists(fil + QStringLiteral("-shm")), skriver);
        if (skriver) {
            // The ringer 1001 from the helper plus 1002 added here.
            QCOMPARE(antall(s, QStringLiteral("license")), 2);
            // Closing the last connection writes the log into the file, so the row count below,
            // taken from the file alone, shows that the added row survived.
            s.Close();
            QCOMPARE(rader(fil).filter(QStringLiteral("license|")).size(), 2);
        }
    }

    void badDownloadKeepsOldData_data()
    {
        QTest::addColumn<QString>("under");
        QTest::addColumn<QString>("hva");  // how the served file is spoilt
        // Empty when the reason may vary; then just the first line of the message is checked.
        QTest::addColumn<QString>("grunn");
        // The first two rows spoil the transfer and leave the file whole; the others send a
        // complete answer whose contents are wrong.
        QTest::newRow("cut by the server") << "halv"
                                           << ""
                                           << "";
        QTest::newRow("404") << "mangler"
                             << ""
                             << "";
        QTest::newRow("no database") << ""
                                     << "tekst"
                                     << "Filen kan ikke åpnes som database";
        QTest::newRow("cut file") << ""
                                  << "kuttet"
                                  << "";
        QTest::newRow("table missing") << ""
                                       << "uten place"
                                       << "Tabellen mangler: place";
        QTest::newRow("column missing") << ""
                                        << "uten kolonne"
                                        << "Kolonnen mangler: license.LicenseText";
        QTest::newRow("no species") << ""
                                    << "tom"
                                    << "Tabellen er tom: species";
    }
    void badDownloadKeepsOldData()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, under);
        QFETCH(QString, hva);
        QFETCH(QString, grunn);
        Testserver s = Testserver::http();
        QVERIFY(s.kjorer());
        // The change is chosen by the text in `hva`. Values without a branch here leave the
        // database whole, and two of them spoil its bytes further down.
        QByteArray fil = sentralensBasisdata(
            [&](const db::Connection &cn) {
                if (hva == QLatin1String("uten place"))
                    cn.Execute(QStringLiteral("DROP TABLE place"));
                else if (hva == QLatin1String("uten kolonne"))
                    cn.Execute(QStringLiteral("ALTER TABLE license DROP COLUMN LicenseText"));
                else if (hva == QLatin1String("tom"))
                    cn.Execute(QStringLiteral("DELETE FROM species"));
            },
            true);
        if (hva == QLatin1String("tekst"))
            fil = "<html>Ikke her</html>";
        else if (hva == QLatin1String("kuttet"))
            fil.truncate(fil.size() / 3);
        s.leggUt(QStringLiteral("basisdata.db"), fil);
        ProgramFolder f;
        f.openConnections();
        pekPa(s, under);
        // Taken after the connections are open and before the fetch, so that the comparison below
        // covers just what the fetch did.
        const QByteArray gammel = lesFil(f.file(QStringLiteral("Basisdata.db")));
        const qlonglong arter = antall(cnBasisdata, QStringLiteral("species"));

        const Utfall u = app::HentBasisdata();
        QCOMPARE(u.utfall, Jobbutfall::feil);
        const QString tekst = u.tekst;
        // Whatever the cause, the user is first told that the old data are kept, and the cause
        // follows on the next line.
        QVERIFY2(tekst.startsWith(IkkeTatt + QLatin1Char('\n')), qPrintable(tekst));
        if (!grunn.isEmpty())
            QCOMPARE(tekst, IkkeTatt + QLatin1Char('\n') + grunn);
        QCOMPARE(lesFil(f.file(QStringLiteral("Basisdata.db"))), gammel);
        QCOMPARE(antall(cnBasisdata, QStringLiteral("species")), arter);
        // The centre's file has a ringer and the new folder has none, so 0 shows that no row
        // slipped in before the refusal.
        QCOMPARE(antall(cnBasisdata, QStringLiteral("license")), 0);
        const QStringList igjen = QDir(f.path()).entryList({QStringLiteral("*.ned*")});
        QVERIFY2(igjen.isEmpty(), qPrintable(igjen.join(QLatin1Char(' '))));
    }

    void nationalTable_data()
    {
        QTest::addColumn<QString>("under");
        QTest::addColumn<QByteArray>("innhold");
        QTest::addColumn<qint64>("minste");
        QTest::addColumn<QString>("grunn");  // "" when taken in
        QTest::addColumn<int>("gammel");     // copies of the sample in the table in use
        const QByteArray tabell = norgestabell(10);
        // The minimum equals the size of the file: a table exactly at the limit is accepted, and
        // the row "too small" sets the limit one byte higher and is refused.
        QTest::newRow("taken in") << "" << tabell << qint64(tabell.size()) << "" << 1;
        QTest::newRow("longer than the one in use") << "" << norgestabell(11) << qint64(100) << "" << 10;
        // Builds the expected refusal with both sizes, the new one first.
        const auto mindre = [](qint64 ny, qint64 gammel) {
            return QStringLiteral("Den nye tabellen er mindre enn den som er i bruk (%1 mot %2 byte).")
                .arg(ny)
                .arg(gammel);
        };
        // No length from the server, and the connection closed at a line end: every line passes.
        const QByteArray tolv = norgestabell(12);
        QTest::newRow("cut at a line end, no length")
            << "kort" << tolv << qint64(100) << mindre(tolv.indexOf('\n', tolv.size() / 2) + 1, tabell.size()) << 10;
        QTest::newRow("shorter than the one in use")
            << "" << norgestabell(9) << qint64(100) << mindre(norgestabell(9).size(), tabell.size()) << 10;
        // The star stands for a reason whose wording is not fixed, so only the heading is checked.
        // Here the server announces more bytes than it sends.
        QTest::newRow("short body under its length") << "halv" << norgestabell(12) << qint64(100) << "*" << 10;
        QByteArray midten = tabell;
        // The position just after a line break, so the replacement hits the start of a line. Three
        // bytes replace three, which keeps the width, and the row proves that lines between the
        // first and the last are checked too.
        const qsizetype linje = midten.indexOf('\n', midten.size() / 2) + 1;
        midten.replace(linje, 3, "z1-");
        QTest::newRow("a spoilt line in the middle")
            << "" << midten << qint64(100) << "Linjene har ikke Norgestabellens faste bredde" << 1;
        // The sample's second line (a weight, a blank wing) last, its third first.
        const QList<QByteArray> linjer = norgestabell(1).split('\n');
        // Lines of the table may differ in length, so a check that takes the length of the first
        // or last line as the rule for all would refuse this valid file.
        const QByteArray snudd = linjer.at(2) + '\n' + linjer.at(0) + '\n' + linjer.at(1) + '\n';
        QTest::newRow("other line lengths at the ends") << "" << snudd << qint64(100) << "" << 1;
        QByteArray bokstavVekt = tabell;
        bokstavVekt.replace(tabell.size() - 10, 1, "x");
        QTest::newRow("letter in the last weight")
            << "" << bokstavVekt << qint64(100) << "Linjene har ikke Norgestabellens faste bredde" << 1;
        QTest::newRow("too small") << "" << tabell << qint64(tabell.size() + 1) << "Filen er for liten" << 1;
        // 2000 bytes are above the minimum of 100, so the refusal has to come from the layout and
        // not from the size.
        QTest::newRow("not the layout") << "" << QByteArray(2000, 'x') << qint64(100)
                                        << "Linjene har ikke Norgestabellens faste bredde" << 1;
        QByteArray utenSlutt = tabell;
        // The last line loses its end, line break included, as when a transfer stops inside a
        // line.
        utenSlutt.chop(20);
        QTest::newRow("last line cut") << "" << utenSlutt << qint64(100)
                                       << "Linjene har ikke Norgestabellens faste bredde" << 1;
        QByteArray feilDato = tabell;
        // The ten characters from position 18 are the date of the first line. 31.02.2020 has the
        // right form but is no day in the calendar, so the date itself must be checked.
        feilDato.replace(18, 10, "31.02.2020");
        QTest::newRow("first line's date")
            << "" << feilDato << qint64(100) << "Linjene har ikke Norgestabellens faste bredde" << 1;
        QTest::newRow("server hangs up") << "halv" << tabell << qint64(100) << "*" << 1;
        QTest::newRow("slow server, time limit") << "treg" << tabell << qint64(100) << "*" << 1;
    }
    void nationalTable()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, under);
        QFETCH(QByteArray, innhold);
        QFETCH(qint64, minste);
        QFETCH(QString, grunn);
        QFETCH(int, gammel);
        Testserver s = Testserver::http(5);
        QVERIFY(s.kjorer());
        s.leggUt(QStringLiteral("Norge.TBN"), innhold);
        ProgramFolder f;
        pekPa(s, under);
        const QByteArray iBruk = norgestabell(gammel);
        // The table in use is written first with `gammel` copies of the sample, so each row
        // decides what the new one is measured against.
        skrivFil(f.file(QStringLiteral("Norge.TBN")), iBruk);

        const Utfall u = app::HentNorgestabell(minste, {1, 1});
        // An empty reason means that the table should be accepted; the same column thus steers
        // both the result and the message.
        QCOMPARE(u.ok(), grunn.isEmpty());
        if (grunn.isEmpty()) {
            QCOMPARE(lesFil(f.file(QStringLiteral("Norge.TBN"))), innhold);
            // Success gives no text from the job; the sentence about the fetched table that the
            // next test expects comes with the window.
            QCOMPARE(u.tekst, QString());
        } else {
            QCOMPARE(lesFil(f.file(QStringLiteral("Norge.TBN"))), iBruk);
            QCOMPARE(u.utfall, Jobbutfall::feil);
            if (grunn == QLatin1String("*"))
                QVERIFY2(u.tekst.startsWith(TabellFeilet + QLatin1Char('\n')), qPrintable(u.tekst));
            else
                QCOMPARE(u.tekst, TabellFeilet + QLatin1Char('\n') + grunn);
        }
        // No working file may stay in the folder, whether the table was accepted or refused.
        QVERIFY(!QFile::exists(f.file(QStringLiteral("Temp.TBN"))));
        QVERIFY(!QFile::exists(f.file(QStringLiteral("Norge.TBN.ned"))));
    }

    // The update dialog asks before the large download, takes the table in and shows the
    // centre's new notice.
    void updateDialogFetchesTable()
    {
        TJ_REQUIRE_BACKEND();
        Testserver s = Testserver::http();
        QVERIFY(s.kjorer());
        s.leggUt(QStringLiteral("Norge.TBN"), norgestabell(3));
        s.leggUt(QStringLiteral("Info.txt"), "Norgestabellen for 2026\r\nTabellen er laget 01.12.2026.\r\n");
        ProgramFolder f;
        f.openConnections();
        pekPa(s);
        Dialogs d;
        const QString sporsmal = QStringLiteral("Norgestabellen er stor (omtrent 60 MB, omtrent 1,3 millioner "
                                                "merkinger), og nedlastingen kan ta lang tid. Vil du hente den nå?");
        // Answering no must stop the job before anything is fetched, which the absent file below
        // confirms.
        d.expect(sporsmal, msg::vbNo);
        auto w = tj::test::lastetVindu<frm_Oppdateringer>();
        // The nine lines served here are far below a table of the size the question mentions, so
        // the window's lower limit is reduced for the test.
        w->MinsteNorgestabell = 100;
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QVERIFY(!QFile::exists(f.file(QStringLiteral("Norge.TBN"))));

        d.expect(sporsmal, msg::vbYes).expect(QStringLiteral("Norgestabellen er hentet."));
        QString tittel;
        // The notice opens as a modal window before the click returns, so it is read and closed in
        // the second function.
        iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                [&] {
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    tittel = r->windowTitle();
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                });
        QCOMPARE(tittel, QStringLiteral("Norgestabellen for 2026"));
        QCOMPARE(lesFil(f.file(QStringLiteral("Norge.TBN"))), norgestabell(3));
        QCOMPARE(d.pending(), 0);
    }

    // Backup then import into a fresh folder gives the same rows in every table.
    void backupThenImport()
    {
        TJ_REQUIRE_BACKEND();
        QTemporaryDir mal;
        // The underscore is there because `for` is a keyword in C++.
        QStringList for_;
        QString kopi;
        {
            // The first program folder lives only in this block and is gone when the import
            // starts. The copy lies under `mal`, which outlives it.
            tj::test::Vindusoppsett o({{"1001", "Ola Nordmann"}}, {"1001"});
            tj::test::leggInnRingingData({{QStringLiteral("EUIdentnum"), QStringLiteral("JA....12345")},
                                          {QStringLiteral("EUSpeciesP"), QStringLiteral("14640")}});
            // On the server both jobs decline with an explanation, and there are no files to
            // compare, so the test ends here.
            if (SqlServerModus != 0) {
                const Utfall b = app::TaBackup(velgMappe);
                QCOMPARE(b.tekst,
                         QStringLiteral(
                             "Databasene ligger på databaseserveren. Der gjelder serverens egen sikkerhetskopi."));
                QCOMPARE(b.sti, QString());
                // The function passed in would agree to the import, so the result is not caused by
                // the user saying no.
                const Utfall i = app::ImporterDatabaser(mal.path(), [](const QString &) { return true; });
                QCOMPARE(i.utfall, Jobbutfall::avbrutt);
                QCOMPARE(i.tekst,
                         QStringLiteral("Databasene ligger på databaseserveren. Import av databasefiler gjelder "
                                        "bare databaser i programmappa."));
                return;
            }
            // What every start and import does, so that only the copy can make a difference.
            OppgraderDatabaser();
            RettOgOppgraderDatabaser();
            Dialogs d;
            d.answer(msg::vbOK, mal.path());
            const Utfall b = app::TaBackup(velgMappe);
            kopi = b.sti;
            QVERIFY(!kopi.isEmpty());
            QCOMPARE(d.shown.at(0).kind, msg::DialogKind::Folder);
            QCOMPARE(b.tekst, QStringLiteral("Sikkerhetskopien er lagret i ") + kopi);
            // The chosen folder is remembered in the first line of this file, which is why the
            // second backup below needs no question.
            QCOMPARE(LesFørsteLinje(o.folder.file(QStringLiteral("BackupPath.txt"))), mal.path());
            QVERIFY(QDir(kopi).dirName().startsWith(QStringLiteral("Tjeldbok_")));
            for (const QString &navn : app::Databasenavn())
                for_ << rader(o.folder.file(navn + QStringLiteral(".db")));
            // Guards the comparison at the end, which would also hold for two empty lists.
            QVERIFY(for_.size() > 1000);
            // The target is remembered: the next backup asks for no folder.
            const QString neste = app::TaBackup(velgMappe).sti;
            // The second backup gets a folder of its own and does not write over the first.
            QVERIFY(!neste.isEmpty() && neste != kopi);
            QCOMPARE(d.shown.size(), 1);
            QDir(neste).removeRecursively();
        }
        QVERIFY(QFile::exists(QDir(kopi).filePath(QStringLiteral("Ringdata.db"))));

        ProgramFolder g;
        g.openConnections();
        Dialogs d;
        // The three dialogs in their order: the folder to import from, the confirmation and the
        // closing message.
        d.answer(msg::vbOK, kopi).answer(msg::vbYes).expect(QStringLiteral("Databasene er importert."));
        {
            auto u = tj::test::lastetVindu<frm_Oppdateringer>();
            QTest::mouseClick(u->Command4, Qt::LeftButton);
        }
        QCOMPARE(d.shown.size(), 3);
        QCOMPARE(d.shown.at(0).kind, msg::DialogKind::Folder);
        // The question must name each database to be replaced; the start of the text is left open.
        QVERIFY(d.shown.at(1).text.endsWith(
            QStringLiteral("Profil, Ringdata, Basisdata, Localities, Stasjoner, Languages, Sentraldata?")));
        QStringList etter;
        for (const QString &navn : app::Databasenavn())
            etter << rader(g.file(navn + QStringLiteral(".db")));
        // Both lists are gathered database by database in the same order and sorted within each,
        // so they are equal only when every table has the same rows.
        QCOMPARE(etter, for_);
        QCOMPARE(antall(cnRingdata, QStringLiteral("RingingData")), 1);
        QCOMPARE(LisensTekst(QStringLiteral("1001")), QStringLiteral("Ola Nordmann"));
        // The replaced files are kept beside.
        QCOMPARE(QDir(g.path()).entryList({QStringLiteral("Ringdata.db.*.bak")}).size(), 1);
        // New files are first placed beside the old under the ending .ny; none may remain once
        // they are in use.
        QVERIFY(QDir(g.path()).entryList({QStringLiteral("*.db.ny")}).isEmpty());
    }

    void importOfDamagedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("hva");
        QTest::addColumn<QString>("grunn");
        QTest::newRow("cut") << "kuttet"
                             << "";
        QTest::newRow("not a database") << "tekst"
                                        << "Stasjoner.db: Filen kan ikke åpnes som database";
        QTest::newRow("table missing") << "uten tabell"
                                       << "Stasjoner.db: Tabellen mangler: linker";
    }
    void importOfDamagedFileChangesNothing()
    {
        TJ_REQUIRE_BACKEND();
        if (tj::test::onServer())
            QSKIP("files of the program folder only");
        QFETCH(QString, hva);
        QFETCH(QString, grunn);
        QTemporaryDir mal;
        QString kopi;
        {
            ProgramFolder f;
            f.openConnections();
            // With the target already written here, the backup asks for no folder, so this block
            // needs no scripted dialogs.
            skrivFil(f.file(QStringLiteral("BackupPath.txt")), mal.path().toUtf8());
            kopi = app::TaBackup(velgMappe).sti;
        }
        const QString stasjoner = QDir(kopi).filePath(QStringLiteral("Stasjoner.db"));
        if (hva == QLatin1String("kuttet")) {
            QFile fil(stasjoner);
            // Half of the file keeps its beginning, so it still looks like a database at first
            // glance.
            QVERIFY(fil.resize(fil.size() / 2));
        } else if (hva == QLatin1String("tekst")) {
            skrivFil(stasjoner, "Stasjoner");
        } else {
            db::Connection cn = db::Connection::openSqlite(stasjoner, QStringLiteral("tj_skade"));
            cn.Execute(QStringLiteral("DROP TABLE linker"));
            // Leaves write-ahead mode, so that the dropped table is recorded in the file itself
            // and the copy has no log beside it.
            cn.Execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
            cn.Close();
        }
        ProgramFolder g;
        g.openConnections();
        // A row that the copy does not have, so replacing Ringdata would show in the count at the
        // end.
        cnRingdata.Execute(QStringLiteral("Insert into Ringer (Serie, Fra_Nummer) values (?, ?)"),
                           {QStringLiteral("JA"), 1});
        QHash<QString, QByteArray> filer;
        for (const QString &navn : app::Databasenavn())
            filer.insert(navn, lesFil(g.file(navn + QStringLiteral(".db"))));
        bool spurt = false;
        // The function notes that it was called and agrees. As it must not be called, the check of
        // the files has to come before the question to the user.
        const Utfall u = app::ImporterDatabaser(kopi, [&](const QString &) { return spurt = true; });
        QCOMPARE(u.utfall, Jobbutfall::feil);
        QVERIFY(!spurt);
        const QString tekst = u.tekst;
        // The message names the damaged file, although the copy holds several databases and the
        // others are whole.
        QVERIFY2(tekst.startsWith(QStringLiteral("Databasene ble ikke importert:\nStasjoner.db: ")), qPrintable(tekst));
        if (!grunn.isEmpty())
            QCOMPARE(tekst, QStringLiteral("Databasene ble ikke importert:\n") + grunn);
        for (const QString &navn : app::Databasenavn())
            QVERIFY2(lesFil(g.file(navn + QStringLiteral(".db"))) == filer.value(navn), qPrintable(navn));
        QCOMPARE(antall(cnRingdata, QStringLiteral("Ringer")), 1);
        // Neither kept originals nor half-placed new files: one bad file stops the import before
        // the first database is touched.
        QCOMPARE(QDir(g.path()).entryList({QStringLiteral("*.bak"), QStringLiteral("*.db.ny")}), QStringList());
    }
};

TJ_TEST(TestOppdatering)
#include "tst_oppdatering.moc"
