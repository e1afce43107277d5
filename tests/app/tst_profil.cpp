/*
 * Drives the profile window with mouse clicks and typed keys, then compares what it lists, what
 * its tables hold and which dialogs came up. One test follows licences being added, refused and
 * removed, and compares the Profiltabell rows with the window's list after the main steps. The
 * other changes the documentation folder and follows stored links and files on disk through the
 * copying. Expected dialogs have to be queued before the click that raises them, since the window
 * waits for the answer.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "app/frm_Profil.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/frm_FinnRingmerker.h"
#include "common/ui/Listekontroller.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;

namespace {

// The window and the finder show a licence as "name [code]". These texts must match the licences
// seeded in Oppsett letter for letter, because lines are looked up by exact match.
const QString Ola = QStringLiteral("Ola Nordmann [1001]");
const QString Kjell = QStringLiteral("kjell lund [1500]");
const QString Oyvind = QStringLiteral("Øyvind Ås [2002]");

// Gives each test the same four licences. The mixed case, the Norwegian letters and the differing
// codes let the tests tell the lines apart; 3001 is held back for the late step where an emptied
// row is filled again.
struct Oppsett : tj::test::Vindusoppsett {
    Oppsett()
            : Vindusoppsett(
                  {{"1001", "Ola Nordmann"}, {"1500", "kjell lund"}, {"2002", "Øyvind Ås"}, {"3001", "Anne Berg"}})
    {
    }
};

// Each Profiltabell row as "licence|biometric variable|profile kind", in row order.
QStringList profilrader()
{
    QStringList rader;
    for (db::Recordset rs(cnProfil, QStringLiteral("Select * from Profiltabell order by ID_Nummer")); !rs.eof();
         rs.MoveNext()) {
        // NULL is written as "null" so that it differs from an empty code: a row with NULL and
        // kind Enkeltmerker gives "null||Enkeltmerker", while an empty code with Vekt [VE] gives
        // "|Vekt [VE]|".
        QString kode = rs.value(QStringLiteral("lisenskode")).isNull() ? QStringLiteral("null")
                                                                       : rs.text(QStringLiteral("lisenskode"));
        rader << kode + QLatin1Char('|') + rs.text(QStringLiteral("Biometri")) + QLatin1Char('|') +
                     rs.text(QStringLiteral("Profiltype"));
    }
    return rader;
}

// Clicks the one line with exactly this text. A failed check leaves only this helper, so the
// caller runs on with the test already marked as failed.
void klikk(QListWidget *l, const QString &tekst)
{
    const auto treff = l->findItems(tekst, Qt::MatchExactly);
    QVERIFY2(treff.size() == 1, qPrintable(tekst + QStringLiteral(" in ") + Oppforinger(l).join(QLatin1Char('|'))));
    QVERIFY(QTest::qWaitForWindowExposed(l->window()));
    // The item's rectangle is in viewport coordinates, and a line outside the visible part would
    // put the click beside the list. Scrolling must therefore come before the rectangle is read,
    // and the click goes to the viewport rather than the list widget.
    l->scrollToItem(treff.first());
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(treff.first()).center());
}

// "Søk lisens", answered in the finder by the licence code typed and its line clicked;
// an empty code cancels the finder.
void sokLisens(frm_Profil *p, const QString &kode, const QString &linje = {})
{
    // Read while the finder is open and checked afterwards, because the finder is unloaded by then
    // and its button can no longer be asked.
    bool utenLisensSkjult = false;
    // The first function opens the finder and the second works inside it while it is up.
    iDialog([&] { QTest::mouseClick(p->Command1, Qt::LeftButton); },
            [&] {
                auto *f = ui::Forms::get<frm_FinnRingmerker>();
                utenLisensSkjult = f->Command3->isHidden();
                if (kode.isEmpty()) {
                    QTest::mouseClick(f->Command2, Qt::LeftButton);
                    return;
                }
                QTest::keyClicks(f->Text2, kode);
                klikk(f->List1, linje);
                // Clicking the line is enough to close the finder; no confirming button is
                // pressed.
                QVERIFY(!f->isVisible());
            });
    QVERIFY(utenLisensSkjult);
    QVERIFY(!ui::Forms::isLoaded<frm_FinnRingmerker>());
}

// Makes the line current directly, without a mouse click. The single-match check comes first
// because first() on an empty result is not allowed.
void velg(frm_Profil *p, const QString &linje)
{
    const auto treff = p->List1->findItems(linje, Qt::MatchExactly);
    QCOMPARE(treff.size(), 1);
    p->List1->setCurrentItem(treff.first());
}

// A file with the text as its content.
void lagFil(const QString &sti, const QByteArray &innhold)
{
    QFile fil(sti);
    QVERIFY(fil.open(QIODevice::WriteOnly));
    fil.write(innhold);
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a missing copy is
// not mistaken for an empty one.
QByteArray innhold(const QString &sti)
{
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray("<mangler>");
}

// Ordered by ID, so the result can be compared position by position with the list the links were
// inserted from.
QStringList lenker()
{
    QStringList l;
    for (db::Recordset rs(cnStasjoner, QStringLiteral("Select Link from linker order by ID")); !rs.eof(); rs.MoveNext())
        l << rs.text(QStringLiteral("Link"));
    return l;
}

}  // namespace

class TestProfil : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and before each data row.
    void init() { TJ_REQUIRE_BACKEND(); }

    void licences()
    {
        Oppsett o;
        Dialogs d;
        // A second row holds a biometric variable and an empty licence code.
        cnProfil.Execute(QStringLiteral("Insert into Profiltabell (lisenskode, Biometri) values (?, ?)"),
                         {QStringLiteral(""), QStringLiteral("Vekt [VE]")});
        // The table starts with two kinds of free row, one with a NULL code and one with an empty
        // string. Both have to be taken before a new row is added.
        QCOMPARE(profilrader(), QStringList({"null||Enkeltmerker", "|Vekt [VE]|"}));

        auto *p = ui::Forms::get<frm_Profil>();
        QVERIFY(p->Last());
        p->show();
        QCOMPARE(p->windowTitle(), QStringLiteral("Profilskjema"));
        // Rows without a licence do not appear in the list, although the table holds two of them.
        QVERIFY(Oppforinger(p->List1).isEmpty());
        QVERIFY(p->Command3->isEnabled());  // the choice of biometric variables

        // Free rows are taken first, then rows are added at the end.
        sokLisens(p, QStringLiteral("1001"), Ola);
        sokLisens(p, QStringLiteral("2002"), Oyvind);
        // Part of a code is enough: "15" must leave the line for 1500 in the finder to be clicked.
        sokLisens(p, QStringLiteral("15"), Kjell);
        QCOMPARE(Oppforinger(p->List1), QStringList({Ola, Oyvind, Kjell}));
        // 1001 lands in the NULL row and 2002 in the empty-string row, and both rows keep their
        // other columns. No free row is left for 1500, so it gets a third one with neither a
        // biometric variable nor a kind.
        QCOMPARE(profilrader(), QStringList({"1001||Enkeltmerker", "2002|Vekt [VE]|", "1500||"}));

        // A licence already chosen, and a cancelled finder, change nothing.
        sokLisens(p, QStringLiteral("1001"), Ola);
        sokLisens(p, QString());
        QCOMPARE(Oppforinger(p->List1), QStringList({Ola, Oyvind, Kjell}));
        QCOMPARE(profilrader(), QStringList({"1001||Enkeltmerker", "2002|Vekt [VE]|", "1500||"}));
        // Choosing a licence twice is passed over silently, without a message.
        QVERIFY(d.shown.isEmpty());

        // The finder comes back with "Uten lisens" for the other windows that ask.
        auto *f = ui::Forms::get<frm_FinnRingmerker>();
        QVERIFY(!f->Command3->isHidden());
        // Nothing else closes this finder, and the next search has to start from a freshly loaded
        // one.
        ui::Forms::unload<frm_FinnRingmerker>();

        // Removing needs a choice and a Yes.
        p->List1->clearSelection();
        d.expect(QStringLiteral("Du må velge en lisens."));
        QTest::mouseClick(p->Command2, Qt::LeftButton);
        QCOMPARE(d.texts(), QStringList({"Du må velge en lisens."}));
        QCOMPARE(d.shown.last().buttons, int(msg::vbInformation));
        velg(p, Kjell);
        const QString fjerneKjell = QStringLiteral("Vil du fjerne kjell lund [1500] fra profilen?");
        d.expect(fjerneKjell, msg::vbNo);
        QTest::mouseClick(p->Command2, Qt::LeftButton);
        QCOMPARE(d.texts().last(), fjerneKjell);
        QCOMPARE(d.shown.last().buttons, int(msg::vbYesNo | msg::vbQuestion));
        QCOMPARE(Oppforinger(p->List1), QStringList({Ola, Oyvind, Kjell}));
        QCOMPARE(profilrader().size(), 3);

        // A row left empty is deleted; one that keeps a biometric variable stays.
        d.expect(fjerneKjell, msg::vbYes);
        // Answering No left the line chosen, so the same question can be answered again without
        // selecting Kjell anew.
        QTest::mouseClick(p->Command2, Qt::LeftButton);
        velg(p, Oyvind);
        d.expect(QStringLiteral("Vil du fjerne Øyvind Ås [2002] fra profilen?"), msg::vbYes);
        QTest::mouseClick(p->Command2, Qt::LeftButton);
        QCOMPARE(d.texts().last(), QStringLiteral("Vil du fjerne Øyvind Ås [2002] fra profilen?"));
        QCOMPARE(Oppforinger(p->List1), QStringList({Ola}));
        // The 1500 row held nothing else and is gone. The 2002 row keeps Vekt [VE], and its code
        // is now NULL, not the empty string it started with.
        QCOMPARE(profilrader(), QStringList({"1001||Enkeltmerker", "null|Vekt [VE]|"}));

        // Reopened, the window shows what was stored.
        QTest::mouseClick(p->Command4, Qt::LeftButton);
        QVERIFY(!ui::Forms::isLoaded<frm_Profil>());
        cnProfil.Execute(QStringLiteral("Insert into Profiltabell (lisenskode) values (?)"), {QStringLiteral("2002")});
        p = ui::Forms::get<frm_Profil>();
        QVERIFY(p->Last());
        p->show();
        QCOMPARE(Oppforinger(p->List1), QStringList({Ola, Oyvind}));

        // The first row stays without a licence, and is the first to take one again.
        velg(p, Ola);
        d.expect(QStringLiteral("Vil du fjerne Ola Nordmann [1001] fra profilen?"), msg::vbYes);
        QTest::mouseClick(p->Command2, Qt::LeftButton);
        // The first row has no biometric variable either, yet it is kept, unlike the 1500 row
        // earlier.
        QCOMPARE(profilrader(), QStringList({"null||Enkeltmerker", "null|Vekt [VE]|", "2002||"}));
        sokLisens(p, QStringLiteral("3001"), QStringLiteral("Anne Berg [3001]"));
        // List order and table order now differ: Anne Berg is last in the list but sits in the
        // first row, while Øyvind Ås is first in the list and sits in the third. Removing by list
        // position would hit the wrong row.
        QCOMPARE(Oppforinger(p->List1), QStringList({Oyvind, "Anne Berg [3001]"}));
        QCOMPARE(profilrader(), QStringList({"3001||Enkeltmerker", "null|Vekt [VE]|", "2002||"}));
        // The rows of the list are the rows removed: the one added last goes from its own row.
        velg(p, QStringLiteral("Anne Berg [3001]"));
        d.expect(QStringLiteral("Vil du fjerne Anne Berg [3001] fra profilen?"), msg::vbYes);
        QTest::mouseClick(p->Command2, Qt::LeftButton);
        QCOMPARE(profilrader(), QStringList({"null||Enkeltmerker", "null|Vekt [VE]|", "2002||"}));

        // The close box unloads the window as "&Lukk" does.
        p->close();
        QVERIFY(!ui::Forms::isLoaded<frm_Profil>());
    }

    void documentationFolder_data()
    {
        // The column names must equal the variable names in the QFETCH calls, which look the
        // values up by name.
        QTest::addColumn<bool>("stasjoner");
        QTest::addColumn<bool>("kopier");
        QTest::newRow("station rows, copy") << true << true;
        QTest::newRow("no station row, copy") << false << true;
        QTest::newRow("station rows, no copy") << true << false;
    }
    void documentationFolder()
    {
        QFETCH(bool, stasjoner);
        QFETCH(bool, kopier);
        Oppsett o;
        Dialogs d;
        const QString gammel = o.folder.file(QStringLiteral("gammel"));
        const QString annen = o.folder.file(QStringLiteral("annen"));
        const QString ny = o.folder.file(QStringLiteral("ny"));
        for (const QString &m : {gammel, annen, ny})
            QVERIFY(QDir().mkpath(m));
        // Each file has its own content, so a copy can be traced to its source. The two versions
        // of c.jpg show whether the one in the new folder was overwritten.
        lagFil(gammel + QStringLiteral("/ære.jpg"), "A");
        lagFil(gammel + QStringLiteral("/b.jpg"), "B");
        lagFil(annen + QStringLiteral("/c.jpg"), "C gammel");
        lagFil(ny + QStringLiteral("/c.jpg"), "C ny");
        lagFil(ny + QStringLiteral("/d.jpg"), "D");
        // Both stations get the same old folder, so a change that reached more than the first row
        // would show.
        if (stasjoner) {
            for (const char *lokalitet : {"Lista fyr", "Store Færder"})
                cnStasjoner.Execute(
                    QStringLiteral("Insert into Profil (Lokalitet, Aktiv, DokumentasjonsMappe) values (?, ?, ?)"),
                    {QString::fromUtf8(lokalitet), -1, QStringLiteral("/gammel/mappe/")});
        }
        // The order matters: the expected links further down are set by position 0, 3 and 4.
        const QStringList fra{
            gammel + QStringLiteral("/ære.jpg"),                  // elsewhere and existing
            gammel + QStringLiteral("/mangler.jpg"),              // missing
            QStringLiteral("bilde.jpg"),                          // no folder
            gammel + QStringLiteral("/ære.jpg"),                  // the same file again
            o.folder.path() + QStringLiteral("\\gammel\\b.jpg"),  // written on Windows
            annen + QStringLiteral("/c.jpg"),                     // a file of that name is there already
            ny + QStringLiteral("/d.jpg"),                        // in the new folder already
        };
        for (const QString &link : fra)
            cnStasjoner.Execute(QStringLiteral("Insert into linker (art, Beskrivelse, Link) values (?, ?, ?)"),
                                {QStringLiteral("01840"), QStringLiteral("Bilde"), link});

        auto *p = ui::Forms::get<frm_Profil>();
        QVERIFY(p->Last());
        p->show();

        // Cancelling the folder choice changes nothing.
        d.expect(QStringLiteral("Ny dokumentasjonsmappe"), msg::vbCancel);
        QTest::mouseClick(p->Command7, Qt::LeftButton);
        QCOMPARE(d.shown.size(), 1);
        QCOMPARE(d.shown.first().kind, msg::DialogKind::Folder);
        QCOMPARE(d.shown.first().text, QStringLiteral("Ny dokumentasjonsmappe"));
        // Cancelling must not create a station row either, so the count stays 0 when there was
        // none.
        QCOMPARE(cnStasjoner.Scalar(QStringLiteral("Select count(*) from Profil")).toInt(), stasjoner ? 2 : 0);

        // Cleared so that positions count from the second attempt: 0 is the folder choice, 1 the
        // question about copying and 2 the message about files left out.
        d.shown.clear();
        // Only c.jpg is named. The missing file, the link without a folder and the file already in
        // the new folder keep their links without being mentioned.
        const QString ikkeKopiert =
            QStringLiteral("Disse filene ble ikke kopiert, og lenkene til dem er ikke endret:\n") + annen +
            QStringLiteral("/c.jpg (fila finnes allerede i den nye mappa)");
        d.answer(msg::vbOK, ny).answer(kopier ? msg::vbYes : msg::vbNo);
        if (kopier)
            d.expect(ikkeKopiert);
        QTest::mouseClick(p->Command7, Qt::LeftButton);
        // Nothing left in the queue means that each prepared answer was used.
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.at(1).text,
                 QStringLiteral("Skal bildefilene som dokumentasjonen lenker til, kopieres til den nye mappa?"));
        QCOMPARE(d.shown.at(1).buttons, int(msg::vbYesNo | msg::vbQuestion));

        // Stored with its separator in the first station row only.
        QCOMPARE(HentDokumentasjonsMappe(), ny + QStringLiteral("/"));
        QStringList mapper;
        for (db::Recordset rs(cnStasjoner, QStringLiteral("Select * from Profil order by ID")); !rs.eof();
             rs.MoveNext())
            mapper << rs.text(QStringLiteral("Lokalitet")) + QLatin1Char('|') + rs.text(QStringLiteral("Aktiv")) +
                          QLatin1Char('|') + rs.text(QStringLiteral("DokumentasjonsMappe"));
        // With stations present, the first row takes the new folder and the second keeps its old
        // one. Without any, a row with an empty Lokalitet and Aktiv 0 is made to hold it.
        if (stasjoner)
            QCOMPARE(mapper, QStringList({"Lista fyr|-1|" + ny + "/", "Store Færder|-1|/gammel/mappe/"}));
        else  // a row that is never the active station
            QCOMPARE(mapper, QStringList({"|0|" + ny + "/"}));

        // Declining the copy still changes the stored folder, but the links stay exactly as they
        // were.
        if (!kopier) {
            QCOMPARE(d.shown.size(), 2);
            QCOMPARE(lenker(), fra);
            QVERIFY(!QFile::exists(ny + QStringLiteral("/ære.jpg")));
            return;
        }
        // Positions 0 and 3 name the same file: it is copied once, both links follow, and the
        // second does not count as a name already taken. Position 4 shows that a path with
        // backslashes is resolved as well.
        QStringList ventet = fra;
        ventet[0] = ny + QStringLiteral("/ære.jpg");
        ventet[3] = ny + QStringLiteral("/ære.jpg");
        ventet[4] = ny + QStringLiteral("/b.jpg");
        QCOMPARE(lenker(), ventet);
        QCOMPARE(innhold(ny + QStringLiteral("/ære.jpg")), QByteArray("A"));
        QCOMPARE(innhold(ny + QStringLiteral("/b.jpg")), QByteArray("B"));
        // The old files stay; the picture already in the new folder is not overwritten.
        QCOMPARE(innhold(gammel + QStringLiteral("/ære.jpg")), QByteArray("A"));
        QCOMPARE(innhold(ny + QStringLiteral("/c.jpg")), QByteArray("C ny"));
        // The whole listing is compared, so a stray entry, such as an empty mangler.jpg, would
        // show.
        QCOMPARE(QDir(ny).entryList(QDir::Files), QStringList({"b.jpg", "c.jpg", "d.jpg", "ære.jpg"}));
        QCOMPARE(d.shown.size(), 3);
        QCOMPARE(d.shown.last().text, ikkeKopiert);
        QCOMPARE(d.shown.last().buttons, int(msg::vbInformation));
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file.
TJ_TEST(TestProfil)
#include "tst_profil.moc"
