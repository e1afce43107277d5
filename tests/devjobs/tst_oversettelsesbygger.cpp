/*
 * Runs the builder of the translation table over small form files and compares both the rows left
 * in Langu and what was reported on the way. Before each test init leaves three known rows; most
 * tests then write files to a temporary folder, run ByggOversettelsestabell with the callbacks of
 * a Kjoring and read the table back through rader(). Sjekket is the mark to follow: a run sets it
 * to 0 on the rows it starts with and to -1 on those whose text it meets. Two tests try the text
 * helpers alone, and the last goes through the button's runner.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "devjobs/Oversettelsesbygger.h"
#include "devjobs/ui/Utviklerjobber.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

using namespace tj;

namespace {

// The rows of Langu as "Norwegian|English|Sjekket", sorted.
QStringList rader()
{
    // The select asks for no order, so the sorting is what lets the tests compare whole lists. A
    // new row has no English text and comes out as "Ny||-1".
    QStringList ut;
    db::Resultat r = cnLanguages.run(QStringLiteral("Select Norwegian, English, Sjekket from Langu"), {});
    while (r.next())
        ut << db::Tekst(r.value(0)) + QLatin1Char('|') + db::Tekst(r.value(1)) + QLatin1Char('|') +
                  QString::number(r.value(2).toInt());
    ut.sort();
    return ut;
}

// A form file's lines, CR LF ended.
QByteArray frm(const QStringList &linjer)
{
    // Latin-1 gives the Norwegian letters one byte each, so "ø" in a test text is a single byte in
    // the file. The last line gets its CR LF too.
    return (linjer.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Collects what a run reports, so a test can check it afterwards without any window.
struct Kjoring {
    QStringList list1, list2, meldinger;
    int linjer = 0;
    // The callbacks hold this, so the Kjoring must stay alive, and in its place, until the run is
    // over.
    Oversettelsesvisning vis()
    {
        Oversettelsesvisning v;
        // Answers OK at once, so no message holds up the run.
        v.spor = [this](const QString &t, int) {
            meldinger << t;
            return msg::vbOK;
        };
        v.linje = [this](const QString &) { ++linjer; };
        v.list1 = [this](const QString &t) { list1 << t; };
        v.list2 = [this](const QString &t) { list2 << t; };
        // Empties the list for real, so texts left from before, or a clearing that comes too late,
        // show in list2.
        v.tomList2 = [this] { list2.clear(); };
        return v;
    }
};

}  // namespace

class TestOversettelsesbygger : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFolder> m_folder;

private slots:
    void init()
    {
        TJ_REQUIRE_BACKEND();
        m_folder = std::make_unique<test::ProgramFolder>();
        m_folder->openConnections();
        QVERIFY(cnLanguages.isOpen());
        // Emptied first, so that the three rows below are the whole table, as the comparisons with
        // rader() require. Gammel starts out marked, which shows whether a run clears old marks.
        cnLanguages.Execute(QStringLiteral("Delete from Langu"));
        // A row in use, one no longer in any form, one met through an apostrophe.
        cnLanguages.Execute(QStringLiteral("Insert into Langu (Norwegian, English, Sjekket) values "
                                           "('Avslutt', 'Exit', 0), ('Gammel', 'Old', -1), "
                                           "('Ringmerkers', 'Ringers', 0)"));
    }
    void cleanup()
    {
        // m_folder is null if init ended before making it. Otherwise the connections are closed
        // before the folder object goes.
        if (m_folder)
            m_folder->closeConnections();
        m_folder.reset();
    }

    void tekstMellomNummertegn_data()
    {
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("ut");
        // The text between the first two # is taken and its & dropped, so #&Lagre data# gives
        // "Lagre data". With fewer than two # the result is empty.
        QTest::newRow("caption line") << "   Caption = #&Lagre data#"
                                      << "Lagre data";
        QTest::newRow("third # ignored") << "#a#b#"
                                         << "a";
        QTest::newRow("one #") << "Caption = #Lagre"
                               << "";
        QTest::newRow("none") << "Caption"
                              << "";
        QTest::newRow("empty between") << "##"
                                       << "";
    }
    void tekstMellomNummertegn()
    {
        QFETCH(QString, inn);
        QFETCH(QString, ut);
        QCOMPARE(TekstMellomNummertegn(inn), ut);
    }

    void sisteOrd_data()
    {
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("ut");
        // Blanks at both ends are ignored, and the result runs from the last blank left, that
        // blank included: "a b c" gives " c". A single word has no such blank and gives an empty
        // text.
        QTest::newRow("control line") << "   Begin VB.CommandButton Command16  "
                                      << " Command16";
        QTest::newRow("one word") << "  Command16 "
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("three words") << "a b c"
                                     << " c";
    }
    void sisteOrd()
    {
        QFETCH(QString, inn);
        QFETCH(QString, ut);
        QCOMPARE(SisteOrd(inn), ut);
    }

    // One form file; the rows found (-1) and the new texts of code lines.
    void bygger_data()
    {
        QTest::addColumn<QStringList>("linjer");
        QTest::addColumn<QStringList>("funnet");
        QTest::addColumn<QStringList>("list1");
        // type holds both the kind of control and its name: "Label Label1" gives the line "Begin
        // VB.Label Label1", followed by the properties and End.
        const auto blokk = [](const QString &type, const QStringList &egenskaper) {
            return QStringList{QStringLiteral("Begin VB.") + type} + egenskaper + QStringList{QStringLiteral("End")};
        };
        // A caption that merely repeats the control's name gives no row.
        QTest::newRow("caption equal to the name")
            << blokk(QStringLiteral("CommandButton Command16"), {QStringLiteral("   Caption = \"Command16\"")})
            << QStringList{} << QStringList{};
        // Four captions that must give no row: a single letter, a number, and two that contain the
        // designer's own words Label and Form.
        QTest::newRow("short, number and designer words")
            << blokk(QStringLiteral("Label Label1"), {QStringLiteral("Caption = \"X\"")}) +
                   blokk(QStringLiteral("Label Label2"), {QStringLiteral("Caption = \"12,5\"")}) +
                   blokk(QStringLiteral("Label Label3"), {QStringLiteral("Caption = \"Ny Label\"")}) +
                   blokk(QStringLiteral("Form frmA"), {QStringLiteral("Caption = \"Form1\"")})
            << QStringList{} << QStringList{};
        // One control gives one row here. The tool tip comes after the caption and takes its
        // place, so "Lagre" must not turn up.
        QTest::newRow("tool tip replaces caption; & and apostrophe removed")
            << blokk(QStringLiteral("CommandButton cmdLagre"),
                     {QStringLiteral("Caption = \"&Lagre\""),
                      QStringLiteral("ToolTipText = \"Lagre ringmerker's data\"")})
            << QStringList{QStringLiteral("Lagre ringmerkers data")} << QStringList{};
        // "End" is looked for anywhere in a line. "Endre" contains it, so that caption line ends
        // the scan before its text is taken. For cmdSkriv, EndProperty ends the scan before the
        // tool tip is reached, and the caption "Skriv" stands.
        QTest::newRow("End in a caption or a property group ends the scan")
            << blokk(QStringLiteral("CommandButton cmdEndre"), {QStringLiteral("Caption = \"Endre\"")}) +
                   blokk(QStringLiteral("CommandButton cmdSkriv"),
                         {QStringLiteral("Caption = \"Skriv\""), QStringLiteral("BeginProperty Font"),
                          QStringLiteral("   Name = \"MS Sans Serif\""), QStringLiteral("EndProperty"),
                          QStringLiteral("ToolTipText = \"Skriv ut lista\"")})
            << QStringList{QStringLiteral("Skriv")} << QStringList{};
        // The button begins inside the scan of the frame. "Knappen" must neither get a row of its
        // own nor replace "Vedlikehold".
        QTest::newRow("a frame's child is not read") << QStringList{QStringLiteral("Begin VB.Frame Ramme1"),
                                                                    QStringLiteral("Caption = \"Vedlikehold\""),
                                                                    QStringLiteral("Begin VB.CommandButton cmdOk"),
                                                                    QStringLiteral("Caption = \"Knappen\""),
                                                                    QStringLiteral("End"),
                                                                    QStringLiteral("End")}
                                                     << QStringList{QStringLiteral("Vedlikehold")} << QStringList{};
        // Both texts are in Langu already, the second once its apostrophe is gone. Only their
        // marks change, and list1 stays empty because it takes new texts only.
        QTest::newRow("known text keeps its English")
            << blokk(QStringLiteral("CommandButton cmdAvslutt"), {QStringLiteral("Caption = \"&Avslutt\"")}) +
                   QStringList{QStringLiteral("MsgBox OT(\"Ringmerker's\")")}
            << QStringList{QStringLiteral("Avslutt"), QStringLiteral("Ringmerkers")} << QStringList{};
        // Quoted texts are taken from the left as long as the rest of the line holds a call, in
        // any letter case. So "Før" is taken because OT follows it, while "andre" comes after the
        // last call and is left. A text without its closing quote gives nothing, "A" is too short,
        // and a line without a call is passed over. list1 keeps the order in which the texts were
        // met.
        QTest::newRow("code lines") << QStringList{QStringLiteral("MsgBox Ot(\"Lagret\"), , OT(\"&Tittel\")"),
                                                   QStringLiteral("x = OT(\"Første\") & \"andre\""),
                                                   QStringLiteral("s = \"Før\" & OT(\"Etter\")"),
                                                   QStringLiteral("t = OT(\"Uten slutt"),
                                                   QStringLiteral("u = OT(\"A\") & OT(\"Ny's tekst\")"),
                                                   QStringLiteral("v = \"Ingen kall\"")}
                                    << QStringList{QStringLiteral("Etter"),     QStringLiteral("Før"),
                                                   QStringLiteral("Første"),    QStringLiteral("Lagret"),
                                                   QStringLiteral("Nys tekst"), QStringLiteral("Tittel")}
                                    << QStringList{QStringLiteral("Lagret"), QStringLiteral("Tittel"),
                                                   QStringLiteral("Første"), QStringLiteral("Før"),
                                                   QStringLiteral("Etter"),  QStringLiteral("Nys tekst")};
        // The second line finds the row made by the first, so neither the table nor list1 gets the
        // text again.
        QTest::newRow("a text seen twice is one row")
            << QStringList{QStringLiteral("a = OT(\"Lagret\")"), QStringLiteral("b = OT(\"Lagret\")")}
            << QStringList{QStringLiteral("Lagret")} << QStringList{QStringLiteral("Lagret")};
    }
    void bygger()
    {
        QFETCH(QStringList, linjer);
        QFETCH(QStringList, funnet);
        QFETCH(QStringList, list1);
        QTemporaryDir kilde;
        test::skrivFil(kilde.filePath(QStringLiteral("frmTest.FRM")), frm(linjer));
        Kjoring k;
        const Utfall u = ByggOversettelsestabell(cnLanguages, kilde.path(), k.vis());
        QVERIFY2(u.ok(), qPrintable(u.tekst));
        // The finishing message must be the only one, trailing blank included.
        QCOMPARE(k.meldinger, QStringList{QStringLiteral("Ferdig! ")});
        QCOMPARE(k.list1, list1);
        // Only a lower limit: the line callback may come more often than there are lines in the
        // file.
        QVERIFY(k.linjer >= linjer.size());
        // The expected table starts with all marks cleared, also that of Gammel, which init set to
        // -1.
        QStringList venter{QStringLiteral("Avslutt|Exit|0"), QStringLiteral("Gammel|Old|0"),
                           QStringLiteral("Ringmerkers|Ringers|0")};
        // A known text has its mark turned, so "Avslutt|Exit|0" becomes "Avslutt|Exit|-1"; an
        // unknown one is added without English, as "Lagret||-1". The "|" in the search keeps a
        // text from matching a longer one that begins the same way.
        for (const QString &t : funnet) {
            bool alt = false;
            for (QString &r : venter)
                if (r.startsWith(t + QLatin1Char('|'))) {
                    // Tied to the end of the row, so that only the mark can change and not the
                    // text before it.
                    r.replace(QRegularExpression(QStringLiteral("\\|0$")), QStringLiteral("|-1"));
                    alt = true;
                }
            if (!alt)
                venter << t + QStringLiteral("||-1");
        }
        venter.sort();
        QCOMPARE(rader(), venter);
    }

    // The folder's form files in name order, whatever the case of ".FRM"; List2 emptied first.
    void filerINavneorden()
    {
        QTemporaryDir kilde;
        // Written before a.frm, so that the order of creation differs from the order of names.
        test::skrivFil(kilde.filePath(QStringLiteral("b.FRM")), frm({QStringLiteral("x = OT(\"Bee\")")}));
        test::skrivFil(kilde.filePath(QStringLiteral("a.frm")), frm({QStringLiteral("x = OT(\"Aa\")")}));
        // Not a form file: neither its path nor its text may turn up in the lists.
        test::skrivFil(kilde.filePath(QStringLiteral("c.bas")), frm({QStringLiteral("x = OT(\"Cee\")")}));
        Kjoring k;
        k.list2 << QStringLiteral("fra forrige jobb");
        QVERIFY(ByggOversettelsestabell(cnLanguages, kilde.path(), k.vis()).ok());
        QCOMPARE(k.list2,
                 (QStringList{kilde.filePath(QStringLiteral("a.frm")), kilde.filePath(QStringLiteral("b.FRM"))}));
        QCOMPARE(k.list1, (QStringList{QStringLiteral("Aa"), QStringLiteral("Bee")}));
    }

    // A missing folder only clears every row's mark.
    void manglendeMappe()
    {
        QTemporaryDir kilde;
        Kjoring k;
        // The temporary folder exists but "borte" in it is never made. The run still counts as a
        // success and gives its finishing message.
        QVERIFY(ByggOversettelsestabell(cnLanguages, kilde.filePath(QStringLiteral("borte")), k.vis()).ok());
        QVERIFY(k.list2.isEmpty());
        QCOMPARE(k.meldinger, QStringList{QStringLiteral("Ferdig! ")});
        // Gammel has gone from -1 to 0, so the marks are cleared even when there is no file to
        // read.
        QCOMPARE(rader(), (QStringList{QStringLiteral("Avslutt|Exit|0"), QStringLiteral("Gammel|Old|0"),
                                       QStringLiteral("Ringmerkers|Ringers|0")}));
    }

    void manglendeTabellGirSteget()
    {
        // Leaves the run without its table; init sets up a new program folder before the next
        // test.
        cnLanguages.Execute(QStringLiteral("Drop table Langu"));
        QTemporaryDir kilde;
        Kjoring k;
        const Utfall u = ByggOversettelsestabell(cnLanguages, kilde.path(), k.vis());
        QVERIFY(u.erFeil());
        // The error text must carry step 10, and no finishing message may have been given.
        QVERIFY2(u.tekst.contains(QStringLiteral(": 10 ")), qPrintable(u.tekst));
        QVERIFY(k.meldinger.isEmpty());
    }

    // A refused row stops the run with its step; what was written before stays.
    void feilHalvveisBeholderRadene()
    {
        // PostgreSQL needs a function for its trigger to call, while SQLite can raise the error in
        // the trigger itself. Both refuse just the insert of "Bom" and leave other rows and
        // updates alone.
        if (cnLanguages.isServer()) {
            cnLanguages.Execute(QStringLiteral("CREATE FUNCTION tj_nekt() RETURNS trigger LANGUAGE plpgsql AS "
                                               "$$ BEGIN RAISE EXCEPTION 'nektet'; END $$"));
            cnLanguages.Execute(QStringLiteral("CREATE TRIGGER tj_nekt BEFORE INSERT ON Langu FOR EACH ROW "
                                               "WHEN (NEW.Norwegian = 'Bom') EXECUTE FUNCTION tj_nekt()"));
        } else {
            cnLanguages.Execute(QStringLiteral("CREATE TRIGGER tj_nekt BEFORE INSERT ON Langu WHEN "
                                               "NEW.Norwegian = 'Bom' BEGIN SELECT RAISE(ABORT, 'nektet'); END"));
        }
        QTemporaryDir kilde;
        test::skrivFil(kilde.filePath(QStringLiteral("a.FRM")),
                       frm({QStringLiteral("x = OT(\"Avslutt\")"), QStringLiteral("y = OT(\"Ny\")")}));
        // Read after a.FRM, so "Avslutt" is marked and "Ny" inserted by the time "Bom" is refused.
        // "Gammel" stands on the line after it and must not be reached.
        test::skrivFil(kilde.filePath(QStringLiteral("b.FRM")),
                       frm({QStringLiteral("x = OT(\"Bom\")"), QStringLiteral("y = OT(\"Gammel\")")}));
        Kjoring k;
        const Utfall u = ByggOversettelsestabell(cnLanguages, kilde.path(), k.vis());
        QVERIFY(u.erFeil());
        // Step 40 is where the refused insert must be reported.
        QVERIFY2(u.tekst.contains(QStringLiteral(": 40 ")), qPrintable(u.tekst));
        QVERIFY(k.meldinger.isEmpty());
        // Nothing is rolled back: the marks cleared at the start and the work done for a.FRM
        // remain. Gammel is 0 because its old mark was cleared and its line never read.
        QCOMPARE(rader(), (QStringList{QStringLiteral("Avslutt|Exit|-1"), QStringLiteral("Gammel|Old|0"),
                                       QStringLiteral("Ny||-1"), QStringLiteral("Ringmerkers|Ringers|0")}));
    }

    // The button's runner: the folder of the settings, its own connection, the same table.
    void knappen()
    {
        // The setting below holds only "Skjema", which the runner must resolve against AppPath to
        // find this folder.
        const QString mappe = QDir(AppPath).filePath(QStringLiteral("Skjema"));
        QDir().mkpath(mappe);
        test::skrivFil(QDir(mappe).filePath(QStringLiteral("frmX.FRM")),
                       frm({QStringLiteral("x = OT(\"Fra knappen\")")}));
        settings::setValue(QLatin1String(settings::UtviklerFRM), QStringLiteral("Skjema"));
        QStringList l1, l2, tekst;
        test::Dialogs d;
        // Told in advance, since the message comes up before the runner returns.
        d.expect(QStringLiteral("Ferdig! "));
        KjorOversettelsesbygger(
            nullptr, [&](const QString &t) { l1 << t; }, [&](const QString &t) { l2 << t; },
            [&](const QString &t) { tekst << t; }, [&] { l2.clear(); });
        QCOMPARE(l1, QStringList{QStringLiteral("Fra knappen")});
        // The full path is expected, although the setting is relative.
        QCOMPARE(l2, QStringList{QDir(mappe).filePath(QStringLiteral("frmX.FRM"))});
        QCOMPARE(tekst, QStringList{QStringLiteral("x = OT(\"Fra knappen\")")});
        // rader() reads through cnLanguages, not the runner's own connection, so the new row must
        // be visible from outside by now.
        QVERIFY(rader().contains(QStringLiteral("Fra knappen||-1")));
    }
};

TJ_TEST(TestOversettelsesbygger)
#include "tst_oversettelsesbygger.moc"
