/*
 * Drives the main window Frm_Hmeny through its start-up, its profile, language and password
 * choices, its ring counters and the buttons that open other windows. Most tests make a
 * ProgramFolder, then a Dialogs object that scripts and records message boxes, then a window
 * through start(); destruction runs in reverse, so the window goes while its folder and script
 * still exist. The profile, the language and the cn... connections are globals, so they outlive a
 * window, and restart() closes the connections and resets the profile between two starts. A click
 * that opens a modal window does not return until that window closes, so the steps inside it are
 * queued before the click.
 */
#include "Fixture.h"
#include "TestMain.h"
#include "entry/Frm_Merkedata.h"

#include "app/Frm_Hmeny.h"
#include "app/Oppstart.h"
#include "app/ProgramFolder.h"
#include "app/frmAbout.h"
#include "app/frm_Profil.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "common/ui/Apnere.h"
#include "exchange/frm_Import_Eksport.h"
#include "places/frm_Lokalitetskontroll.h"
#include "places/frm_Retning_Avstand.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Hurtigmeny.h"
#include "reports/frm_Rapport.h"
#include "rings/Frm_Ringbeholdning.h"
#include "toolbox/frm_Verktoyboks.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <memory>
#include <sys/stat.h>

using namespace tj;
using tj::test::Dialogs;
using tj::test::ProgramFolder;

namespace {

// Gives the nine permission bits of a file, or -1 when it cannot be examined, so that an absent
// file can never compare equal to an expected mode such as 0600.
int fileMode(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // The mask drops the file type bits: a regular file with st_mode 0100600 gives 0600.
    return int(st.st_mode & 0777);
}

// An unreadable or absent log gives empty text, so a later contains() check fails with an ordinary
// test failure. The log is decoded as Latin-1, one character for each byte.
QString readLog(const ProgramFolder &f)
{
    QFile log(f.file(QStringLiteral("loggfil.txt")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(log.readAll());
}

// A main window loaded as the program loads it; closing it only logs (no event loop to end).
std::unique_ptr<Frm_Hmeny> start()
{
    auto w = std::make_unique<Frm_Hmeny>();
    // Last() runs the start-up steps before the window is shown. Its result is dropped here, so a
    // test about how far start-up got makes its own window and reads Startsteg() instead.
    w->Last();
    w->show();
    return w;
}

// Radio buttons take a click on their indicator or text, not on the empty space beside them.
void clickOption(QRadioButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }

// Ends one program run and begins another on the same folder. The window goes first, while the
// connections are still open, and the connections are closed before the new start opens them
// again. Pointers taken to the old window's children are dead afterwards; go through `w` again.
void restart(std::unique_ptr<Frm_Hmeny> &w)
{
    w.reset();
    app::lukkForbindelser();
    // The profile is a global and would keep its value from the run before. With it cleared, a
    // check of AktivProfil after restart() proves that the new start set it.
    AktivProfil = Profil::Ingen;
    w = start();
}

}  // namespace

// Qt Test calls init() before each test function and each data row, so the backend requirement
// stands in one place for the whole class. A slot ending in _data supplies the rows for the slot
// of the same name.
class TestHmeny : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // Uses lagProgrammappe() directly instead of a ProgramFolder, so that the folder, its
    // databases and its settings file come from the program's own first-start code.
    void firstStartMakesTheFolder()
    {
        if (tj::test::onServer())
            QSKIP("the embedded files only");
        QTemporaryDir tmp;
        // Two levels, neither of which exists yet, so the parent folder has to be made too.
        const QString folder = QDir(tmp.path()).filePath(QStringLiteral("ny/mappe"));
        app::lagProgrammappe(folder);
        // No ProgramFolder points the program at this folder, so the global is set by hand before
        // the window is made.
        AppPath = folder;
        for (const QString &name : app::Databasenavn())
            QVERIFY2(QFile::exists(QDir(folder).filePath(name + QStringLiteral(".db"))), qPrintable(name));
        const QFileInfo ini(QDir(folder).filePath(QStringLiteral("Tjeldbok.ini")));
        QVERIFY(ini.exists());
        QCOMPARE(fileMode(ini.filePath()), 0600);

        {
            // The inner block destroys the window before the connections are closed below.
            Dialogs dialogs;
            Frm_Hmeny w;
            QVERIFY(w.Last());
            // 80 is the step a complete start ends on; the failing starts further down stop at 40
            // and 30.
            QCOMPARE(w.Startsteg(), 80);
            QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join('\n')));
            QCOMPARE(SqlServerModus, int16_t(0));
            QCOMPARE(AktivProfil, Profil::Enkeltmerker);
            // A row count, not just the presence of the table, shows that the new database was
            // filled with reference data.
            QVERIFY(cnBasisdata.Scalar(QStringLiteral("Select count(*) from species")).toInt() > 100);
            w.show();
            // Closing writes the last log line, so it must come before the log is read.
            w.close();
        }
        app::lukkForbindelser();
        QFile log(QDir(folder).filePath(QStringLiteral("loggfil.txt")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The text ends with a line break, which would leave an empty last piece; skipping empty
        // parts makes lines.last() the closing message.
        const QStringList lines = QString::fromLatin1(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 2);
        QVERIFY(lines[lines.size() - 2].endsWith(QStringLiteral(": Programmet startet.")));
        QVERIFY(lines.last().endsWith(QStringLiteral(": Programmet avsluttet.")));
        // Each line must begin with date and time in the form "05.03.2026-14:07:09: ".
        for (const QString &line : lines)
            QVERIFY(
                QRegularExpression(QStringLiteral(R"(^\d\d\.\d\d\.\d{4}-\d\d:\d\d:\d\d: )")).match(line).hasMatch());
    }

    void storageModeAndCaption()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join('\n')));
        // The mode is a 16-bit number, -1 for the server and 0 for embedded files. The casts are
        // there because QCOMPARE wants the same type on both sides.
        QCOMPARE(SqlServerModus, tj::test::onServer() ? int16_t(-1) : int16_t(0));
        QVERIFY(w->Caption().startsWith(QStringLiteral("Tjeldbok ") + Versjon + QStringLiteral(" - Enkeltmerker")));
        // Comparing two truth values tests both directions: the word must be there on the server
        // and must be absent on embedded files.
        QCOMPARE(w->Caption().contains(QStringLiteral("server")), tj::test::onServer());
        QVERIFY(readLog(f).contains(QStringLiteral("Programmet startet.")));
        // With Enkeltmerker active, Command27 shows and Command36 does not; centrePassword()
        // checks that the Sentralen profile hides Command27.
        QVERIFY(w->Command27->isVisibleTo(w.get()));
        QVERIFY(!w->Command36->isVisibleTo(w.get()));
    }

    void profileStoredAndRestored()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        clickOption(w->Option[3]);
        QCOMPARE(AktivProfil, Profil::Fuglestasjon);
        // The click alone has to store the choice: the row is read back at once, with the window
        // still open and no save step between.
        QCOMPARE(cnProfil.Scalar(QStringLiteral("Select Profiltype from Profiltabell order by ID_Nummer")).toString(),
                 QStringLiteral("Fuglestasjon"));
        clickOption(w->Option[6]);
        QCOMPARE(Spraak, QStringLiteral("ENG"));
        QCOMPARE(w->Command3->text(), QStringLiteral("&Ring stock"));
        restart(w);
        QVERIFY(w->Option[3]->isChecked());
        QCOMPARE(AktivProfil, Profil::Fuglestasjon);
        QVERIFY(w->Caption().contains(QStringLiteral("Bird station")));  // the stored kind, in English
        QCOMPARE(Spraak, QStringLiteral("ENG"));
        QVERIFY(w->Option[6]->isChecked());
        QCOMPARE(w->Command3->text(), QStringLiteral("&Ring stock"));
        // Going back to Norwegian must restore the button, the caption and the option texts, also
        // in a window that started in English.
        clickOption(w->Option[5]);
        QCOMPARE(w->Command3->text(), QStringLiteral("&Ringbeholdning"));
        QVERIFY(w->Caption().contains(QStringLiteral("Fuglestasjon")));
        QCOMPARE(w->Option[3]->text(), QStringLiteral("Fuglestasjon"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    // Follows the password of the Sentralen profile through setting it, refusing it and accepting
    // it. Replies are queued before each click, because the password boxes open while the click is
    // still being handled.
    void centrePassword()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        // No password yet: the first choice sets one, asked twice; two different ones set nothing.
        dialogs.input(QStringLiteral("fugl1")).input(QStringLiteral("fugl2")).answer(msg::vbOK);
        clickOption(w->Option[4]);
        // A refused choice has to roll back both the active profile and the radio button, which
        // the click itself had already moved to Option[4].
        QCOMPARE(AktivProfil, Profil::Enkeltmerker);
        QVERIFY(w->Option[1]->isChecked());
        QVERIFY(!settings::hasCentrePassword());
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("Passordene er ikke like. Passordet er ikke lagret."));
        QVERIFY(dialogs.shown.first().masked);

        // The earlier failed try left nothing behind, so the password is again asked for twice.
        // Its letters outside ASCII also test that it is encoded the same way when stored and when
        // checked.
        dialogs.input(QStringLiteral("Tjeld-æøå")).input(QStringLiteral("Tjeld-æøå"));
        clickOption(w->Option[4]);
        QCOMPARE(AktivProfil, Profil::Sentralen);
        QVERIFY(cnSentraldata.isOpen());
        QVERIFY(!w->Command27->isVisibleTo(w.get()));
        QFile ini(settings::filePath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray content = ini.readAll();
        QVERIFY(content.contains("pbkdf2-sha256$"));
        // Only the ASCII part of the password is searched for, since those bytes look alike
        // whichever encoding the rest was written in. The settings file therefore may not hold the
        // word "Tjeld" in any other place either, the program's name included.
        QVERIFY(!content.contains("Tjeld"));
        // Storing the password must keep the file readable and writable by its owner alone.
        QCOMPARE(fileMode(settings::filePath()), 0600);

        // The next start asks; a wrong password leaves the first profile active.
        dialogs.shown.clear();
        // One input this time: with a password stored, the prompt comes once, and the OK answers
        // the refusal.
        dialogs.input(QStringLiteral("feil")).answer(msg::vbOK);
        restart(w);
        QCOMPARE(dialogs.texts(),
                 QStringList({QStringLiteral("Skriv inn sentralens passord:"), QStringLiteral("Feil passord.")}));
        // restart() had set the profile to Ingen, so Enkeltmerker here was chosen by the new start
        // after the refusal.
        QCOMPARE(AktivProfil, Profil::Enkeltmerker);
        QVERIFY(w->Option[1]->isChecked());
        QVERIFY(!w->Caption().contains(QStringLiteral("Sentralen")));

        // From another profile a wrong password leaves that profile.
        clickOption(w->Option[2]);
        // Differs from the stored password only in the case of its first letter, so a comparison
        // that ignores case would let it through.
        dialogs.input(QStringLiteral("tjeld-æøå")).answer(msg::vbOK);
        clickOption(w->Option[4]);
        QCOMPARE(AktivProfil, Profil::Gruppeleder);
        QVERIFY(w->Option[2]->isChecked());
        dialogs.input(QStringLiteral("Tjeld-æøå"));
        clickOption(w->Option[4]);
        QCOMPARE(AktivProfil, Profil::Sentralen);
        // No scripted reply is left over, so each prompt that was expected really came.
        QCOMPARE(dialogs.pending(), 0);
    }

    void countersAreRecountedOnActivation()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        // Start-up counts on the embedded files; on the server the first activation does.
        if (!tj::test::onServer())
            QCOMPARE(w->Label2->text(), QStringLiteral("Ubrukte ringer: 0"));
        const QString insert =
            QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum, EUMetalRi, EUCondition, NOReported) "
                           "values ('NOS', ?, ?, ?, ?)");
        cnRingdata.Execute(
            insert, {QStringLiteral("......1001"), QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("R")});
        // A null QString variant is bound as SQL null, unlike the empty text in a later row. The
        // five rows carry R, null, X, empty and E in NOReported, and with 4 expected as not
        // reported, a count that drops both null and empty would come out too low.
        cnRingdata.Execute(insert, {QStringLiteral("......1002"), QStringLiteral("1"), QStringLiteral("8"),
                                    QVariant(QMetaType::fromType<QString>())});
        cnRingdata.Execute(
            insert, {QStringLiteral("......1001"), QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("X")});
        cnRingdata.Execute(
            insert, {QStringLiteral("......1002"), QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("")});
        cnRingdata.Execute(
            insert, {QStringLiteral("......1003"), QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("E")});
        // Makes the rings JA...12340, JA...12341 and JA...12342, which gives the 3 unused rings
        // expected below.
        for (int i = 0; i < 3; ++i)
            cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values ('NOS', 'JA', ?)"),
                               {QStringLiteral("JA...1234%1").arg(i)});
        // Another window had the focus; coming back recounts.
        QWidget other;
        other.show();
        // The main window is already active, so the focus has to leave it and come back for an
        // activation to happen.
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(w.get());
        // Waits while events are handled, as the recount follows the activation. The other labels
        // are compared without waiting, so they must be filled in the same pass. Their counts 2 +
        // 1 + 2 make five, the number of rows inserted.
        QTRY_COMPARE(w->Label2->text(), QStringLiteral("Ubrukte ringer: 3"));
        QCOMPARE(w->Label3->text(), QStringLiteral("Merkinger: 2"));
        QCOMPARE(w->Label4->text(), QStringLiteral("Kontroller: 1"));
        QCOMPARE(w->Label5->text(), QStringLiteral("Gjenfunn: 2"));
        QCOMPARE(w->Label6->text(), QStringLiteral("Ikke rapportert: 4"));
    }

    // A handler that fails shows the standard message and the window goes on: here the count
    // after a change of language, with a table of Ringdata gone.
    void failingHandlerGoesOn()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        // The same kind of change works while the table exists and shows no message, so the
        // message further down can be put down to the dropped table.
        clickOption(w->Option[6]);
        QVERIFY(dialogs.shown.isEmpty());
        cnRingdata.Execute(QStringLiteral("Drop table rings"));
        dialogs.answer(msg::vbOK);  // the database's own words differ by backend
        clickOption(w->Option[5]);
        QCOMPARE(dialogs.shown.size(), 1);
        const QString melding = dialogs.shown.first().text;
        // Start and end are matched separately, because the error number and text between them
        // come from the database.
        QVERIFY2(melding.startsWith(
                     QStringLiteral("Det er registrert en feil i programmet (Frm_Hmeny). Det er feilnummer ")),
                 qPrintable(melding));
        QVERIFY(melding.endsWith(QStringLiteral(" Bruk denne meldingen hvis du rapporterer feilen.")));
        QCOMPARE(dialogs.shown.first().buttons, int(msg::vbOKOnly));
        // What the handler did before the count stands, and the next choice works.
        QCOMPARE(Spraak, QStringLiteral("NOR"));
        QCOMPARE(w->Command3->text(), QStringLiteral("&Ringbeholdning"));
        clickOption(w->Option[2]);
        QCOMPARE(AktivProfil, Profil::Gruppeleder);
        QVERIFY(w->isVisible());
        // Still one message: changing the profile after the failure shows no second one.
        QCOMPARE(dialogs.shown.size(), 1);
    }

    void serverDatabaseMadeOnFirstUse()
    {
        if (!tj::test::onServer())
            QSKIP("the server only");
        // The process number keeps two test runs on the same server from using, and dropping, each
        // other's database.
        const QString name = QStringLiteral("tjny_%1_ring_localities").arg(QCoreApplication::applicationPid());
        // The setting names a database that does not exist yet, so start() has to create it.
        ProgramFolder f({QStringLiteral("Server/Database_Localities"), name});
        Dialogs dialogs;
        {
            auto w = start();
            QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join('\n')));
            QCOMPARE(cnLocalities.databaseName(), name);
            QVERIFY(cnLocalities.TableExists(QStringLiteral("localities")));
            // The functions the statements use are there too.
            QCOMPARE(cnLocalities.Scalar(QStringLiteral("Select len('Ørnes')")).toInt(), 5);
        }
        app::lukkForbindelser();
        db::ServerLogin l = app::serverLogin();
        // PostgreSQL cannot drop the database a session is connected to, so the drop goes through
        // the postgres database.
        db::Connection admin =
            db::Connection::openPostgres(l, QStringLiteral("postgres"), QStringLiteral("tj_test_drop"));
        // FORCE ends sessions that are still connected, which would otherwise make the drop fail.
        admin.Execute(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name));
        admin.Close();
    }

    // A step after the databases are open that fails shows the standard message with its step,
    // and the window opens as far as start-up got: here the profile table gone.
    void failingStepOpensTheWindowAsFarAsItGot()
    {
        if (tj::test::onServer())
            QSKIP("the embedded files only: a server database without tables is made anew");
        ProgramFolder f;
        // The table is dropped before the window exists, and the connections are closed again so
        // that start-up opens the files itself.
        f.openConnections();
        cnProfil.Execute(QStringLiteral("Drop table Profiltabell"));
        f.closeConnections();
        Dialogs dialogs;
        dialogs.answer(msg::vbOK);  // the database's own words differ by backend
        Frm_Hmeny w;
        QVERIFY(w.Last());
        // The message below carries the same number after "linjenummer:", so changing the step
        // numbers means changing both checks.
        QCOMPARE(w.Startsteg(), 40);
        QVERIFY(!w.TilkoblingFeilet());
        QCOMPARE(dialogs.shown.size(), 1);
        const QString msg = dialogs.shown.first().text;
        QVERIFY2(msg.startsWith(QStringLiteral("Det er registrert en feil i programmet. Det er feilnummer ")),
                 qPrintable(msg));
        QVERIFY(msg.endsWith(QStringLiteral(" - linjenummer: 40 Bruk denne meldingen hvis du rapporterer feilen.")));
        // The local variable `msg` does not get in the way here: a name before :: is looked up
        // among namespaces and types only.
        QCOMPARE(dialogs.shown.first().buttons, int(msg::vbOKOnly));
        QVERIFY(w.Caption().startsWith(QStringLiteral("Tjeldbok")));
        // The log is still absent after step 40, so the line "Programmet startet." belongs to a
        // later step.
        QVERIFY(!QFile::exists(f.file(QStringLiteral("loggfil.txt"))));
    }

    // A database missing from the folder is named, and the program is to end, not open on
    // closed connections.
    void missingDatabaseEndsTheStart()
    {
        if (tj::test::onServer())
            QSKIP("the embedded files only");
        ProgramFolder f;
        QVERIFY(QFile::remove(f.file(QStringLiteral("Stasjoner.db"))));
        const QString fil = QDir::toNativeSeparators(f.file(QStringLiteral("Stasjoner.db")));
        Dialogs dialogs;
        // The path stands twice in the message, in native separators, once as the database and
        // once as the file that was not found.
        dialogs.expect(QStringLiteral("Kan ikke åpne databasen ") + fil + QStringLiteral(" - Finner ikke filen ") +
                       fil);
        Frm_Hmeny w;
        w.Last();
        // This flag separates a start that must end from the one above, which failed at a later
        // step but still opens its window.
        QVERIFY(w.TilkoblingFeilet());
        QCOMPARE(w.Startsteg(), 30);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown.first().buttons, int(msg::vbCritical));
        // Only Stasjoner.db was removed, yet none of these may be left open.
        QVERIFY(!cnProfil.isOpen() && !cnRingdata.isOpen() && !cnLocalities.isOpen());
        QVERIFY(!QFile::exists(f.file(QStringLiteral("loggfil.txt"))));
    }

    void missingLanguageFileLeavesNorwegian()
    {
        if (tj::test::onServer())
            QSKIP("the embedded files only");
        ProgramFolder f;
        QVERIFY(QFile::remove(f.file(QStringLiteral("Languages.db"))));
        Dialogs dialogs;
        auto w = start();
        clickOption(w->Option[6]);
        QCOMPARE(Spraak, QStringLiteral("ENG"));
        // Unlike the other databases, the language file is optional: the choice is kept as ENG,
        // the texts stay Norwegian and no message appears.
        QCOMPARE(w->Command3->text(), QStringLiteral("&Ringbeholdning"));
        QVERIFY(dialogs.shown.isEmpty());
    }

    void distanceButtonOpensTheCalculator()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        QVERIFY(w->Command11->isEnabled());
        bool seen = false;
        // The timer fires inside the event loop of the window that the click opens. Hiding that
        // window lets the click return, so the captured locals are still alive when the function
        // runs.
        QTimer::singleShot(0, [&] {
            auto *calc = ui::Forms::get<frm_Retning_Avstand>();
            seen = calc->isVisible();
            calc->hide();
        });
        QTest::mouseClick(w->Command11, Qt::LeftButton);
        QVERIFY(seen);
    }

    void toolboxButtonOpensTheToolbox()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        QVERIFY(w->Command12->isEnabled());
        bool modalt = false;
        tj::test::iDialog([&] { QTest::mouseClick(w->Command12, Qt::LeftButton); },
                          [&] {
                              auto *t = tj::test::modal<frm_Verktoyboks>();
                              // A QVERIFY inside this function would leave only the function, so
                              // the result is carried out in a flag and checked after the click
                              // has returned.
                              modalt = t != nullptr;
                              if (t)
                                  QTest::mouseClick(t->Command13, Qt::LeftButton);
                          });
        QVERIFY(modalt);
    }

    void entryButtonOpensTheEntryForm()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        QVERIFY(w->Command1->isEnabled());
        bool modalt = false;
        tj::test::iDialog([&] { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                          [&] {
                              auto *form = tj::test::modal<Frm_Merkedata>();
                              modalt = form != nullptr;
                              if (form)
                                  QTest::mouseClick(form->Command3, Qt::LeftButton);
                          });
        QVERIFY(modalt);
        // Closing must unload the form and not just hide it, or the next opening would meet old
        // contents.
        QVERIFY(!ui::Forms::isLoaded<Frm_Merkedata>());
    }

    // The main window fills the openers at start; through them a window of an earlier folder
    // opens the log view of reports/.
    void openersFilledAtStart()
    {
        ProgramFolder f;
        Dialogs dialogs;
        // The table of openers is global and may have been filled by an earlier test's window.
        // Emptying it first makes the checks below prove that this start filled it.
        Apnertabell() = {};
        auto w = start();
        QVERIFY(Apnertabell().DagensLoggfil);
        QVERIFY(Apnertabell().VisPoster);
        QVERIFY(Apnertabell().Hurtigmeny);
        QVERIFY(Apnertabell().FinnerInformasjon);
        QVERIFY(Apnertabell().DodeFugler);
        QStringList vist;
        tj::test::iDialog([&] { Apnertabell().DagensLoggfil(); },
                          [&] {
                              auto *r = tj::test::modal<frm_Rapport>();
                              QVERIFY(r);
                              // The lines are copied out before close(), since the report is
                              // unloaded afterwards.
                              vist = r->Linjer();
                              r->close();
                          });
        QVERIFY2(!vist.filter(QStringLiteral("Programmet startet.")).isEmpty(), qPrintable(vist.join(u'\n')));
        QVERIFY(!ui::Forms::isLoaded<frm_Rapport>());
        QVERIFY(dialogs.shown.isEmpty());
    }

    void importButtonOpensTheImportWindow()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        QVERIFY(w->Command4->isEnabled());
        bool modalt = false;
        tj::test::iDialog([&] { QTest::mouseClick(w->Command4, Qt::LeftButton); },
                          [&] {
                              auto *vindu = tj::test::modal<frm_Import_Eksport>();
                              modalt = vindu != nullptr;
                              if (vindu)
                                  QTest::mouseClick(vindu->Command14, Qt::LeftButton);
                          });
        QVERIFY(modalt);
        QVERIFY(!ui::Forms::isLoaded<frm_Import_Eksport>());
    }

    // F2 and the F2 label open the year quick menu on the current year, today in its date box.
    void f2OpensTheQuickMenu_data()
    {
        QTest::addColumn<bool>("tast");
        QTest::newRow("F2") << true;
        QTest::newRow("label") << false;
    }
    void f2OpensTheQuickMenu()
    {
        QFETCH(bool, tast);
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        QVERIFY(w->Label8->isEnabled());
        QString tittel, dato;
        tj::test::iDialog(
            [&] {
                // The key goes to the window itself, not to a child, so the shortcut has to work
                // at window level.
                if (tast)
                    QTest::keyClick(w.get(), Qt::Key_F2);
                else
                    QTest::mouseClick(w->Label8, Qt::LeftButton);
            },
            [&] {
                auto *m = tj::test::modal<frm_Hurtigmeny>();
                QVERIFY(m);
                tittel = m->windowTitle();
                dato = m->Text1->text();
                QTest::mouseClick(m->Command3, Qt::LeftButton);
            });
        QCOMPARE(tittel, QStringLiteral("Oversikter og utskrifter for %1").arg(QDate::currentDate().year()));
        QCOMPARE(dato, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        QVERIFY(!ui::Forms::isLoaded<frm_Hurtigmeny>());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The upkeep window does not block: the click returns with it open, and a second click brings
    // the same window forward.
    void localitiesOpenWithoutBlocking()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        QVERIFY(w->Command10->isEnabled());
        QTest::mouseClick(w->Command10, Qt::LeftButton);
        QVERIFY(ui::Forms::isLoaded<frm_Lokalitetskontroll>());
        // A QPointer turns null when the widget is deleted, so the test can see the deletion
        // without touching a dead object.
        QPointer<frm_Lokalitetskontroll> kontroll = ui::Forms::get<frm_Lokalitetskontroll>();
        QVERIFY(kontroll->isVisible());
        QVERIFY(!kontroll->isModal());
        QTest::mouseClick(w->Command10, Qt::LeftButton);
        QCOMPARE(ui::Forms::get<frm_Lokalitetskontroll>(), kontroll.data());
        QTest::mouseClick(kontroll->Command4, Qt::LeftButton);
        QVERIFY(!ui::Forms::isLoaded<frm_Lokalitetskontroll>());
        // Unloading takes the form out of the register at once, but the deletion may wait for the
        // event loop, so this check runs events until it has happened.
        QTRY_VERIFY(!kontroll);
        QVERIFY(dialogs.shown.isEmpty());
    }

    void ringStockOpensFromButtonAndCounter()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        int seen = 0;
        auto closeIt = [&] {
            auto *stock = ui::Forms::get<Frm_Ringbeholdning>();
            seen += stock->isVisible() ? 1 : 0;
            stock->hide();
        };
        QTimer::singleShot(0, closeIt);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        // Queued only after the first click has returned; queued earlier, it would fire inside the
        // first window's loop and leave the second window open.
        QTimer::singleShot(0, closeIt);
        QTest::mouseClick(w->Label2, Qt::LeftButton);
        QCOMPARE(seen, 2);
    }

    void profileButtonOpensTheProfileWindow()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto *p = ui::Forms::get<frm_Profil>();
            seen = p->isVisible() && p->windowTitle() == QStringLiteral("Profilskjema");
            QTest::mouseClick(p->Command4, Qt::LeftButton);
        });
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QVERIFY(seen);
    }

    void aboutBox()
    {
        ProgramFolder f;
        Dialogs dialogs;
        auto w = start();
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto *about = ui::Forms::get<frmAbout>();
            seen = about->isVisible() && about->lblFolder->text().contains(QDir::toNativeSeparators(f.path())) &&
                   about->lblVersion->text().contains(Versjon);
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QVERIFY(seen);
    }
};

// A class with Q_OBJECT declared in a source file needs its moc code included in that same file,
// after the class is complete.
TJ_TEST(TestHmeny)
#include "tst_hmeny.moc"
