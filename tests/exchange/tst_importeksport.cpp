/*
 * Drives the import and export window and its file picker as a user does, with clicks and keys,
 * and checks labels, dialogs, database rows and written files. Each test first builds a
 * Vindusoppsett, which provides the program folder and the connections, then queues the dialog
 * answers in Dialogs in the order they will be asked. A modal window holds up the click that opens
 * it, so the actions inside it are armed beforehand with naarModal. After the click, pending()
 * must be 0, which shows that each queued dialog really came.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "Servere.h"
#include "app/Oppstart.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "common/frm_Feilmeldinger.h"
#include "common/frm_VelgRingInnehaver.h"
#include "common/ui/Apnere.h"
#include "exchange/TBE.h"
#include "exchange/TBEImport.h"
#include "exchange/frm_Import_Eksport.h"
#include "exchange/frm_TBE_Import.h"
#include "exchange/frm_TBE_Utvalg_II.h"
#include "exchange/frm_VelgFiler.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace tj;
using tj::test::Dialogs;
using tj::test::loggtekst;
using tj::test::Testserver;
using tj::test::Vindusoppsett;

namespace {

// A ringing's line of the ring (its record ID "ID" and the ring), with changes.
QString linje(const QString &ring, QMap<int, QString> endret = {})
{
    // The map is a copy, so a constant such as kKontroll can be passed and stays unchanged. The
    // ring in the first argument wins over one in the map.
    endret.insert(felt::EUIdentnum, ring);
    // The record ID is derived from the ring, IDJA...10001 for JA...10001, unless the test gives
    // its own. The same ring thus gives the same ID in each file, which is how a second import can
    // meet known records.
    if (!endret.contains(felt::NOID))
        endret.insert(felt::NOID, QStringLiteral("ID") + ring);
    return tj::test::tbeLinje(endret);
}
// With these two fields changed, a line is counted as a control and not as a ringing.
const QMap<int, QString> kKontroll{{felt::EUMetalRi, QStringLiteral("4")}, {felt::EUCondition, QStringLiteral("8")}};

QString tbeFil(const QString &mappe, const QString &navn, const QStringList &linjer)
{
    return tj::test::skrivTBEFil(QDir(mappe).filePath(navn), linjer);
}

// Runs `gjor` once a modal window of the kind is up; the watch lasts as long as the returned timer.
template <typename T> std::unique_ptr<QTimer> naarModal(const std::function<void(T *)> &gjor)
{
    auto t = std::make_unique<QTimer>();
    // The slot captures the plain pointer, not the unique_ptr that goes to the caller. It cannot
    // dangle, because the connection ends when the timer is destroyed.
    QTimer *p = t.get();
    QObject::connect(p, &QTimer::timeout, [p, gjor] {
        if (T *w = tj::test::modal<T>()) {
            // Stopped before the action, which may itself run an event loop; otherwise the next
            // tick would run the action a second time on the same window.
            p->stop();
            gjor(w);
        }
    });
    // The modal window runs its own event loop inside the click that opened it, and the timer goes
    // on ticking there, every 5 ms, until the window is found.
    t->start(5);
    return t;
}

// Chooses the folder in the picker and takes every file of it.
std::unique_ptr<QTimer> velgAlleFiler()
{
    // The first click asks for the folder, so the test must have queued an answer with the
    // folder's path. The second moves the whole list to the chosen files and the third accepts
    // them.
    return naarModal<frm_VelgFiler>([](frm_VelgFiler *p) {
        QTest::mouseClick(p->Command3, Qt::LeftButton);
        QTest::mouseClick(p->Command6, Qt::LeftButton);
        QTest::mouseClick(p->Command2, Qt::LeftButton);
    });
}

int antallRader() { return cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toInt(); }

}  // namespace

class TestImportEksport : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // Two files through the window: the bad line is named, the rest goes in; the second run adds
    // nothing and merges the changed record again.
    // "Dagens loggfil" opens the log view of a later folder through the main window's table.
    void logButtonOpensThroughTheTable()
    {
        Vindusoppsett o;
        int vist = 0;
        // The opener is a global entry that other tests share. It is replaced by a counter, so the
        // click is checked without the real log view.
        const auto gammel = std::exchange(Apnertabell().DagensLoggfil, [&] { ++vist; });
        // Puts the old opener back on each way out, also when a failed QVERIFY or QCOMPARE returns
        // early. It is declared after vist, so the opener is restored before the counter it refers
        // to is gone.
        const auto tilbake = qScopeGuard([&] { Apnertabell().DagensLoggfil = gammel; });
        frm_Import_Eksport w;
        QVERIFY(w.Last());
        QPushButton *knapp = w.findChild<QPushButton *>(QStringLiteral("Command10"));
        QVERIFY(knapp);
        QTest::mouseClick(knapp, Qt::LeftButton);
        QCOMPARE(vist, 1);
    }

    void f2OpensTheQuickMenu()
    {
        Vindusoppsett o;
        int vist = 0;
        // The same exchange as in the test above, here for the quick menu.
        const auto gammel = std::exchange(Apnertabell().Hurtigmeny, [&] { ++vist; });
        const auto tilbake = qScopeGuard([&] { Apnertabell().Hurtigmeny = gammel; });
        frm_Import_Eksport w;
        QVERIFY(w.Last());
        w.show();
        // The key goes to a button and not to the window, so this covers F2 while a control inside
        // the window has the focus.
        QTest::keyClick(w.findChild<QPushButton *>(QStringLiteral("Command10")), Qt::Key_F2);
        QCOMPARE(vist, 1);
    }

    void importsTwoFiles()
    {
        Vindusoppsett o;
        const QString mappe = QDir(AppPath).filePath(QStringLiteral("inn"));
        // The ring JA...50000 is registered before the import, with the place "Gammel". The line
        // for it in the second file must change this record, not add another.
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData"));
        rs.AddNew();
        for (int i = 0; i < felt::TBEAntall; ++i)
            rs.setValue(TBEKolonner()[i], TBEVerdier(linje(QStringLiteral("JA...50000")))[i]);
        // The dates are set after the loop, so that the loop's values from the line do not
        // overwrite them.
        rs.setValue(QStringLiteral("EUDate"), QStringLiteral("2020-05-04"));
        rs.setValue(QStringLiteral("NOInDate"), QStringLiteral("2020-05-05"));
        rs.setValue(QStringLiteral("NOPlace"), QStringLiteral("Gammel"));
        rs.Update();
        // A ring in stock that the first file uses as a ringing; the import must take it out of
        // the stock.
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoNumber) values ('ZAN', 'JA...10001')"));
        const QString a = tbeFil(mappe, QStringLiteral("a.TBE"),
                                 {linje(QStringLiteral("JA...10001")), linje(QStringLiteral("JA...10002"), kKontroll)});
        // 31 February does not exist, so this line must be refused while its neighbours in the
        // same file go in.
        const QString feil = linje(QStringLiteral("JA...10004"), {{felt::EUDate, QStringLiteral("31.02.2012")}});
        const QString b = tbeFil(mappe, QStringLiteral("b.TBE"),
                                 {linje(QStringLiteral("JA...10003")), feil,
                                  linje(QStringLiteral("JA...50000"),
                                        {{felt::NOReported, QStringLiteral("E")}, {35, QStringLiteral("Ny")}})});
        // A file of another type in the same folder. The picker must not list it, so the closing
        // message names just the other two.
        tbeFil(mappe, QStringLiteral("c.TBL"), {QStringLiteral("ikke med")});

        auto w = tj::test::lastetVindu<frm_Import_Eksport>();
        QVERIFY(!w->ProgressBar1->isVisible());
        // The same files are imported twice. The first round gives 4: three new records and the
        // changed one. The second gives 1, since the three are known by then and only the changed
        // one is merged again.
        for (int runde = 0; runde < 2; ++runde) {
            Dialogs d;
            d.answer(msg::vbOK, mappe);
            d.expect(QStringLiteral("Det ble importert/endret ") + QString::number(runde == 0 ? 4 : 1) +
                     QStringLiteral(" forekomster fra \n") + a + QLatin1Char('\n') + b + QLatin1Char('.'));
            auto picker = velgAlleFiler();
            QStringList bokser;
            bool opptatt = false;
            // The findings are stored in variables and checked after the click, because a failed
            // check inside the lambda would leave only the lambda and let the test go on.
            auto utvalg = naarModal<frm_TBE_Utvalg_II>([&](frm_TBE_Utvalg_II *u) {
                // Each box is written as one text, with " +" for ticked and " off" for disabled,
                // so a kind without lines reads "0 gjenfunn off".
                for (QCheckBox *c : u->Check1)
                    bokser << c->text() + (c->isChecked() ? QStringLiteral(" +") : QString()) +
                                  (c->isEnabled() ? QString() : QStringLiteral(" off"));
                // While the selection is open the main window must already count as busy, with its
                // frame and Command14 disabled, so that no second run can start.
                opptatt = w->Opptatt() && !w->Frame3->isEnabled() && !w->Command14->isEnabled();
                QTest::mouseClick(u->Command2, Qt::LeftButton);
            });
            QStringList avvist;
            auto feilliste = naarModal<frm_Feilmeldinger>([&](frm_Feilmeldinger *f) {
                for (int i = 0; i < f->List1->count(); ++i)
                    avvist << f->List1->item(i)->text();
                QTest::mouseClick(f->Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w->Command6, Qt::LeftButton);
            QCOMPARE(d.pending(), 0);
            // The five lines are counted before they are checked, so the 3 ringings include the
            // one with the bad date. Together with the control and the line in box 8 they make 5.
            QCOMPARE(bokser.mid(0, 5), (QStringList{QStringLiteral("3 merkinger +"), QStringLiteral("0 gjenfunn off"),
                                                    QStringLiteral("1 kontroller +"),
                                                    QStringLiteral("0 utenlandske merk/gjenf/kontr. off"),
                                                    QStringLiteral("0 merkinger off")}));
            QCOMPARE(bokser[8], QStringLiteral("1 merkinger +"));
            QVERIFY(opptatt);
            QCOMPARE(avvist, QStringList{QStringLiteral("Linje 2 i fila ") + b +
                                         QStringLiteral(" har ugyldig dato og er ikke importert: ") + feil});
            QVERIFY(!w->Opptatt());
            QVERIFY(w->Frame3->isEnabled());
            QVERIFY(!w->ProgressBar1->isVisible());
            // The refused line counts as processed too, so the progress reaches 5 of 5 although
            // only 4 records were imported or changed.
            QCOMPARE(w->Label1->text(), QStringLiteral("5 av totalt 5"));
            QCOMPARE(w->ProgressBar1->maximum(), 5);
            QCOMPARE(w->ProgressBar1->value(), 5);
            // Label5 and Label6 divide the result: 3 and 1 make the 4 of the first round, 1 and 0
            // the single one of the second.
            QCOMPARE(w->Label5->text(), runde == 0 ? QStringLiteral("3") : QStringLiteral("1"));
            QCOMPARE(w->Label6->text(), runde == 0 ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(w->Label3->text(), QStringLiteral("Antall merkinger importert"));
            // One record from the setup and three new ones, unchanged after the second round.
            QCOMPARE(antallRader(), 4);
            QCOMPARE(cnRingdata
                         .Scalar(QStringLiteral("Select NOPlace from RingingData where EUIdentnum = ?"),
                                 {QStringLiteral("JA...50000")})
                         .toString(),
                     QStringLiteral("Ny"));
        }
        QCOMPARE(cnRingdata.Scalar(QStringLiteral("Select count(*) from rings")).toInt(), 0);
        // The three come from the second round, one for each record that the first round added;
        // the merged one is not logged this way.
        QCOMPARE(loggtekst().count(QStringLiteral("Allerede i merketabellen: ")), 3);
    }

    // At the centre a confirmation goes to the sender of each file that was imported, and to no other.
    void centreConfirmsImportedFiles()
    {
        // The server is started first because its address goes into the settings below.
        Testserver smtp = Testserver::smtp();
        Vindusoppsett o({}, {}, Profil::Sentralen);
        // Opens the central database; the ringers inserted below need this connection.
        app::apneSentraldata();
        settings::setValue(QLatin1String(settings::SmtpVert), smtp.adresse());
        settings::setValue(QLatin1String(settings::AvsenderAdresse), QStringLiteral("sentral@example.org"));
        cnSentraldata.Execute(QStringLiteral("Insert into ringmerkere (Fornavn, Etternavn, e_mail, lisenskode) values "
                                             "('Ola', 'Nordmann', 'ola@example.org', '1001'), "
                                             "('Kari', 'Nordmann', 'kari@example.org', '1002')"));
        const QString mappe = QDir(AppPath).filePath(QStringLiteral("inn"));
        const QString kjent = linje(QStringLiteral("JA...10001"));
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData"));
        rs.AddNew();
        rs.setValue(QStringLiteral("EUScheme"), QStringLiteral("ZAN"));
        rs.setValue(QStringLiteral("EUIdentnum"), QStringLiteral("JA...10001"));
        rs.setValue(QStringLiteral("NOID"), QStringLiteral("IDJA...10001"));
        rs.Update();
        // The part of the file name after the underscore is the sender's licence code. It matches
        // a ringer's lisenskode, and that row gives the mail address.
        const QString a =
            tbeFil(mappe, QStringLiteral("20240101120000_1001.TBE"), {linje(QStringLiteral("JA...10002"))});
        const QString b =
            tbeFil(mappe, QStringLiteral("20240101120000_1002.TBE"), {kjent, linje(QStringLiteral("JA...10003"))});

        auto w = tj::test::lastetVindu<frm_Import_Eksport>();
        Dialogs d;
        d.answer(msg::vbOK, mappe);
        // The first record of this file is already registered, so the import asks. No leaves out
        // the whole file, also its second line, which is new.
        d.expect(QStringLiteral("Den første posten i fila ") + b +
                     QStringLiteral(" er allerede registrert. Vil du likevel importere denne fila?"),
                 msg::vbNo);
        d.expect(QStringLiteral("Det ble importert/endret 1 forekomster fra \n") + a + QLatin1Char('.'));
        d.expect(QStringLiteral("Skal det sendes bekreftelser pr. mail til ringmerkerne?"), msg::vbYes);
        auto picker = velgAlleFiler();
        auto utvalg =
            naarModal<frm_TBE_Utvalg_II>([](frm_TBE_Utvalg_II *u) { QTest::mouseClick(u->Command2, Qt::LeftButton); });
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(antallRader(), 2);
        // The imported record gets the mark R in NOReported at the centre.
        QCOMPARE(cnRingdata
                     .Scalar(QStringLiteral("Select NOReported from RingingData where EUIdentnum = ?"),
                             {QStringLiteral("JA...10002")})
                     .toString(),
                 QStringLiteral("R"));
        const QList<QJsonObject> m = smtp.mottatt();
        // One mail only: the sender of the declined file gets none.
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0][QStringLiteral("rcpt_tos")].toArray().at(0).toString(), QStringLiteral("ola@example.org"));
        QVERIFY(
            m[0][QStringLiteral("text")].toString().contains(QStringLiteral("Antall poster importert fra fila: 1")));
    }

    // The locality and ring-stock files through the window: the captions and counts of a run,
    // Esc as the ring-stock export, the holder picker and the proposed file name.
    void localityAndRingFilesThroughTheWindow()
    {
        Vindusoppsett o({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")}}, {QStringLiteral("1001")});
        const QString mappe = QDir(AppPath).filePath(QStringLiteral("inn"));
        // The same locality twice. Both lines are read, but only one is imported, which is why
        // Label1 shows 2 and Label5 shows 1 further down.
        const QString tbl =
            tbeFil(mappe, QStringLiteral("a.TBL"),
                   {QStringLiteral("Sted;+600000+0050000;1;1201;"), QStringLiteral("Sted;+600000+0050000;1;1201;")});
        auto w = tj::test::lastetVindu<frm_Import_Eksport>();
        Dialogs d;
        d.answer(msg::vbOK, tbl);
        d.expect(QStringLiteral("Det ble importert 1 lokaliteter fra fila ") + tbl);
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->Label3->text(), QStringLiteral("Antall lokaliteter importert"));
        QCOMPARE(w->Label1->text(), QStringLiteral("2"));
        QCOMPARE(w->Label5->text(), QStringLiteral("1"));
        QVERIFY(w->Label4->isVisible() && w->Label6->isVisible() && w->Command14->isEnabled());
        QVERIFY(!w->ProgressBar1->isVisible());

        // The locality is exported again, and the file must equal the imported line, ended by a
        // carriage return and a line feed.
        const QString ut = QDir(mappe).filePath(QStringLiteral("ut.TBL"));
        d.answer(msg::vbOK, ut);
        d.expect(QStringLiteral("Det ble overført 1 lokaliteter til fila ") + ut);
        QTest::mouseClick(w->Command11, Qt::LeftButton);
        QCOMPARE(tj::test::lesFil(ut), QByteArray("Sted;+600000+0050000;1;1201;\r\n"));

        // An empty stock: the ring-stock export stops without a word.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QCOMPARE(d.pending(), 0);
        // With one ring in stock, the same key now leads on to the choice of holder.
        cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode, NoDate) "
                                          "values ('ZAN', 'JA', 'JA...10001', '1001', '2024-05-06')"));
        QStringList oppforinger;
        {
            // Command1 closes the picker without an export, so no file question is queued for this
            // step.
            auto velger = naarModal<frm_VelgRingInnehaver>([&](frm_VelgRingInnehaver *p) {
                for (int i = 0; i < p->List1->count(); ++i)
                    oppforinger << p->List1->item(i)->text();
                QTest::mouseClick(p->Command1, Qt::LeftButton);
            });
            QTest::keyClick(w.get(), Qt::Key_Escape);
        }
        QCOMPARE(oppforinger,
                 (QStringList{QStringLiteral("Alle registrerte [%]"), QStringLiteral("Ola Nordmann [1001]")}));
        QCOMPARE(d.pending(), 0);

        const QString tba = QDir(mappe).filePath(QStringLiteral("ringer.TBA"));
        d.answer(msg::vbOK, tba);
        d.expect(QStringLiteral("Det ble overført 1 ringer til fila ") + tba);
        {
            // Row 0 stands for all holders and row 1 is the single holder; Command2 goes on with
            // the selected one.
            auto velger = naarModal<frm_VelgRingInnehaver>([](frm_VelgRingInnehaver *p) {
                p->List1->setCurrentRow(1);
                QTest::mouseClick(p->Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w->Command3, Qt::LeftButton);
        }
        QCOMPARE(d.pending(), 0);
        // The last dialog is the closing message, so the question for the file is the one before
        // it.
        const QString forslag = d.shown.at(d.shown.size() - 2).defaultText;
        // The time in the name depends on the clock, so only the beginning, the ending and the
        // length are compared.
        QVERIFY2(forslag.startsWith(QStringLiteral("Ringbeholdning_")) && forslag.endsWith(QStringLiteral(".TBA")) &&
                     forslag.size() == QStringLiteral("Ringbeholdning_20130521143005.TBA").size(),
                 qPrintable(forslag));
        // The stored date 2024-05-06 is written with the day first, as 06.05.2024.
        QCOMPARE(tj::test::lesFil(tba), QByteArray("ZAN;JA;JA...10001;1001;06.05.2024;\r\n"));

        // The stock is emptied, so that reading back the file just written must count its ring as
        // new.
        cnRingdata.Execute(QStringLiteral("Delete from rings"));
        d.answer(msg::vbOK, tba);
        d.expect(QStringLiteral("Det ble importert 1 ringer fra fila ") + tba);
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w->Label3->text(), QStringLiteral("Antall ringer importert"));
        QCOMPARE(w->Label1->text(), QStringLiteral("1"));
        QCOMPARE(w->Label5->text(), QStringLiteral("1"));
        QVERIFY(w->Label4->isVisible());
    }

    // EURING 2000 through the window: the question, the counts of the run and the error list.
    void euring2000ThroughTheWindow()
    {
        Vindusoppsett o;
        const QString fil = tj::test::fixture(QStringLiteral("imports/euring2000.txt"));
        auto w = tj::test::lastetVindu<frm_Import_Eksport>();
        QVERIFY(w->Command4->isEnabled());
        Dialogs d;
        d.answer(msg::vbOK, fil);
        // The number of lines is told before anything is written. After No, the table must be
        // empty and the counter still 0.
        d.expect(QStringLiteral("Vil du importere 9 fra ") + fil + QLatin1Char('?'), msg::vbNo);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(antallRader(), 0);
        QCOMPARE(w->Label1->text(), QStringLiteral("0"));

        d.answer(msg::vbOK, fil);
        d.expect(QStringLiteral("Vil du importere 9 fra ") + fil + QLatin1Char('?'), msg::vbYes);
        d.expect(QStringLiteral("Importen av EURING-file er ferdig."));
        QStringList feil;
        auto liste = naarModal<frm_Feilmeldinger>([&](frm_Feilmeldinger *f) {
            for (int i = 0; i < f->List1->count(); ++i)
                feil << f->List1->item(i)->text();
            QTest::mouseClick(f->Command2, Qt::LeftButton);
        });
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        // The 5 records are the 3 of Label5 and the 2 of Label6. Label1 counts all 9 lines read,
        // whether or not they became records.
        QCOMPARE(antallRader(), 5);
        QCOMPARE(w->Label1->text(), QStringLiteral("9 av totalt 9"));
        QCOMPARE(w->Label5->text(), QStringLiteral("3"));
        QCOMPARE(w->Label6->text(), QStringLiteral("2"));
        QCOMPARE(feil.size(), 2);
        // The errors name the line by its number in the file.
        QVERIFY(feil[1].startsWith(QStringLiteral("Linje 5 i fila ")));
        QVERIFY(!w->ProgressBar1->isVisible());
        QVERIFY(w->Command14->isEnabled());
    }

    // The previous program's files are the national scheme's: another scheme code leaves their
    // buttons disabled.
    void olderFilesOnlyForTheNationalScheme_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("ZAN") << "ZAN";
        QTest::newRow("ZEK") << "ZEK";
    }
    void olderFilesOnlyForTheNationalScheme()
    {
        QFETCH(QString, scheme);
        Vindusoppsett o;
        // Set before the window is loaded, because the state of the buttons is read right after
        // Last().
        Ordning = scheme;
        frm_Import_Eksport w;
        QVERIFY(w.Last());
        const bool nasjonal = scheme == QLatin1String("ZAN");
        QCOMPARE(w.Command1->isEnabled(), nasjonal);
        QCOMPARE(w.Command2->isEnabled(), nasjonal);
        // These buttons do not depend on the scheme and must be enabled in both rows; Command12
        // below is disabled in both.
        for (QPushButton *b : {w.Command4, w.Command6, w.Command7, w.Command8, w.Command11, w.Command3})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(!w.Command12->isEnabled());
    }

    void olderLocalityFileThroughTheWindow()
    {
        Vindusoppsett o;
        // The button for this file is enabled only under the national scheme.
        Ordning = QStringLiteral("ZAN");
        const QString fil = tj::test::fixture(QStringLiteral("imports/gamle-lokaliteter.TXT"));
        auto w = tj::test::lastetVindu<frm_Import_Eksport>();
        Dialogs d;
        d.answer(msg::vbOK, fil);
        d.expect(QStringLiteral("Totalt 4 lokaliteter importert av totalt 7"));
        int linjer = 0;
        auto liste = naarModal<frm_Feilmeldinger>([&](frm_Feilmeldinger *f) {
            linjer = f->List1->count();
            QTest::mouseClick(f->Command2, Qt::LeftButton);
        });
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(linjer, 2);
        QCOMPARE(w->Label1->text(), QStringLiteral("7"));
        QCOMPARE(w->Label5->text(), QStringLiteral("4"));
        QCOMPARE(cnLocalities.Scalar(QStringLiteral("Select count(*) from localities")).toInt(), 4);
    }

    // The previous program's data files through the window: the options refuse no kind ticked,
    // a declined question keeps them for the next run, then the run, its counts and the list.
    void olderDataFilesThroughTheWindow()
    {
        Vindusoppsett o;
        Ordning = QStringLiteral("ZAN");
        // Links the old species number 1000 to a current one, so that lines with this number can
        // be imported.
        cnBasisdata.Execute(QStringLiteral("Insert into species (EUNr, EUONr) values ('12530', '1000')"));
        const QString mappe = QDir(AppPath).filePath(QStringLiteral("gamle"));
        // The folder must exist before the copy, since QFile::copy does not make it.
        QDir().mkpath(mappe);
        QFile::copy(tj::test::fixture(QStringLiteral("imports/data.MDT")),
                    QDir(mappe).filePath(QStringLiteral("data.MDT")));
        auto w = tj::test::lastetVindu<frm_Import_Eksport>();
        QVERIFY(w->Command2->isEnabled());
        Dialogs d;
        // Queued in the order of the run: the folder, the refusal when no kind is ticked, then the
        // question, which is declined.
        d.answer(msg::vbOK, mappe);
        d.expect(QStringLiteral("Du må velge minst en av importgruppene"));
        d.expect(QStringLiteral("Filene består totalt av 9 linjer. Vil du starte importen?"), msg::vbNo);
        bool gjenfunnAlene = false;
        {
            auto picker = velgAlleFiler();
            auto valg = naarModal<frm_TBE_Import>([](frm_TBE_Import *v) {
                // All kinds are cleared and the choice is accepted, which must leave the window
                // open. Then only the third kind is ticked and the second click goes through.
                for (QCheckBox *c : v->Check1)
                    c->setChecked(false);
                QTest::mouseClick(v->Command1, Qt::LeftButton);
                QVERIFY(v->isVisible());
                QVERIFY(!v->Check3->isVisible() && v->Check2->isChecked() && !v->Check2->isEnabled());
                v->Check1[2]->setChecked(true);
                QTest::mouseClick(v->Command1, Qt::LeftButton);
            });
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        }
        QCOMPARE(d.pending(), 0);
        QCOMPARE(antallRader(), 0);

        // The second run uses the same main window, which has to remember the kinds chosen in the
        // run that was declined.
        d.answer(msg::vbOK, mappe);
        d.expect(QStringLiteral("Filene består totalt av 9 linjer. Vil du starte importen?"), msg::vbYes);
        d.expect(QStringLiteral("Totalt 1 nye poster importert."));
        int feil = 0;
        {
            auto picker = velgAlleFiler();
            auto valg = naarModal<frm_TBE_Import>([&](frm_TBE_Import *v) {
                // Read before the click, while the boxes still show what the window opened with.
                gjenfunnAlene = !v->Check1[0]->isChecked() && !v->Check1[1]->isChecked() && v->Check1[2]->isChecked();
                QTest::mouseClick(v->Command1, Qt::LeftButton);
            });
            auto liste = naarModal<frm_Feilmeldinger>([&](frm_Feilmeldinger *f) {
                feil = f->List1->count();
                QTest::mouseClick(f->Command2, Qt::LeftButton);
            });
            QTest::mouseClick(w->Command2, Qt::LeftButton);
        }
        QCOMPARE(d.pending(), 0);
        QVERIFY(gjenfunnAlene);
        // Only the one encounter becomes a record, although all 9 lines are read and counted.
        QCOMPARE(antallRader(), 1);
        QCOMPARE(feil, 1);  // the species of the last ringing line has no number
        QCOMPARE(w->Label1->text(), QStringLiteral("9 av totalt 9"));
        QCOMPARE(w->Label6->text(), QStringLiteral("1"));
        QVERIFY(!w->ProgressBar1->isVisible() && w->Frame5->isVisible());
    }

    // The picker gathers files of its type from one folder after another.
    void pickerGathersFiles()
    {
        Vindusoppsett o;
        const QString en = QDir(AppPath).filePath(QStringLiteral("en"));
        const QString to = QDir(AppPath).filePath(QStringLiteral("to"));
        // One file of each case: the ending in capitals and in small letters, another type, and a
        // hidden file. Only the first two may be listed.
        for (const char *navn : {"b.TBE", "a.tbe", "c.TBL", ".skjult.TBE"})
            tbeFil(en, QLatin1String(navn), {});
        // A folder whose name fits the pattern; it must not be taken for a file.
        QDir(en).mkpath(QStringLiteral("mappe.TBE"));
        tbeFil(to, QStringLiteral("d.TBE"), {});
        frm_VelgFiler p;
        // The caller hands over the file type in Text1 before Last(). The part after the bar is
        // the pattern.
        p.Text1->setText(QStringLiteral("*.TBE (*.TBE)|*.TBE"));
        QVERIFY(p.Last());
        p.show();
        auto tekster = [](QListWidget *l) {
            QStringList t;
            for (int i = 0; i < l->count(); ++i)
                t << l->item(i)->text();
            return t;
        };
        Dialogs d;
        d.expect(QStringLiteral("Det er ingen filer å behandle."));
        // Accepting without a chosen file gives the message and leaves the picker open.
        QTest::mouseClick(p.Command2, Qt::LeftButton);
        QVERIFY(p.isVisible());

        d.answer(msg::vbOK, en);
        QTest::keyClick(&p, Qt::Key_Escape);  // Esc chooses the folder
        QCOMPARE(tekster(p.List1), (QStringList{QStringLiteral("a.tbe"), QStringLiteral("b.TBE")}));
        QCOMPARE(p.Frame2->title(), QStringLiteral("Filer på ") + QDir::toNativeSeparators(en + QLatin1Char('/')));
        // Command4 moves only the selected file, so a.tbe stays in the list.
        p.List1->item(1)->setSelected(true);
        QTest::mouseClick(p.Command4, Qt::LeftButton);
        QCOMPARE(tekster(p.List1), QStringList{QStringLiteral("a.tbe")});

        // Cancelling the folder question must leave the list as it was.
        d.answer(msg::vbCancel);
        QTest::mouseClick(p.Command3, Qt::LeftButton);
        QCOMPARE(tekster(p.List1), QStringList{QStringLiteral("a.tbe")});

        // The new folder replaces the list. The file left over from the first folder is not
        // carried along, while the one already chosen stays chosen.
        d.answer(msg::vbOK, to);
        QTest::mouseClick(p.Command3, Qt::LeftButton);
        QTest::mouseClick(p.Command6, Qt::LeftButton);
        QVERIFY(tekster(p.List1).isEmpty());
        // The chosen files are kept with their full path, because they may come from different
        // folders; the left list shows bare names.
        const QString b = QDir(en).filePath(QStringLiteral("b.TBE"));
        const QString dd = QDir(to).filePath(QStringLiteral("d.TBE"));
        QCOMPARE(tekster(p.List2), (QStringList{b, dd}));
        d.expect(QStringLiteral("Det er ingen ingen filer å overføre"));
        QTest::mouseClick(p.Command6, Qt::LeftButton);

        // A double click takes a chosen file out again; it comes back with its folder.
        p.List2->setCurrentRow(0);
        // The signal is emitted directly, so the test does not depend on where the row lies on the
        // screen.
        emit p.List2->itemDoubleClicked(p.List2->item(0));
        QCOMPARE(tekster(p.List2), QStringList{dd});
        QTest::mouseClick(p.Command2, Qt::LeftButton);
        // Once accepted, Valgt() gives the paths that were in the right-hand list, here just the
        // one left after the double click.
        QCOMPARE(p.Valgt(), std::optional<QStringList>(QStringList{dd}));
        QCOMPARE(d.pending(), 0);
    }

    void pickerListsOlderDataFiles()
    {
        Vindusoppsett o;
        const QString en = QDir(AppPath).filePath(QStringLiteral("en"));
        for (const char *navn : {"a.MDT", "b.FDT", "c.RDT", "d.TBE", "e.DTX"})
            tbeFil(en, QLatin1String(navn), {});
        frm_VelgFiler p;
        // The pattern takes endings of any length that finish with DT, so MDT, FDT and RDT fit.
        // TBE does not, and neither does DTX, where a letter follows.
        p.Text1->setText(QStringLiteral("*.*DT (*.*DT)|*.*DT"));
        QVERIFY(p.Last());
        Dialogs d;
        d.answer(msg::vbOK, en);
        QTest::mouseClick(p.Command3, Qt::LeftButton);
        QCOMPARE(p.List1->count(), 3);
        // The list is sorted by name, so the third entry is c.RDT.
        QCOMPARE(p.List1->item(2)->text(), QStringLiteral("c.RDT"));
    }
};

TJ_TEST(TestImportEksport)
#include "tst_importeksport.moc"
