/*
 * Runs the counting, profile, licence and password functions of `app` against database tables in a
 * program folder, and compares both their return values and the rows they leave behind. Qt Test
 * calls init() before each data row, so a row starts from empty ringing tables, one profile row
 * without a licence and no centre password. The folder in m_f is shared between cases; a case that
 * drops a table or closes a connection must reset it on the way out. Profile rows go in and come
 * out as "licence|biometric variable" text, which lets the tables state a whole database content
 * in one string list.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "app/Frm_Hmeny.h"
#include "app/Profil.h"
#include "app/Sentralen.h"
#include "app/Tellere.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "common/ui/VisUtfall.h"
#include "platform/db/Recordset.h"

#include <QRadioButton>
#include <QScopeGuard>
#include <memory>

using namespace tj;
using tj::test::Dialogs;

namespace {

// "~" stands for a null value in the tables below.
QVariant verdi(const QString &t)
{
    // A typed null binds as a null text, which the cases keep apart from an empty string: in
    // counters_data "1,8,~" and "1,8," are two different rows.
    return t == QLatin1String("~") ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

// The profile rows as "licence|biometric variable" in row order ("~" for a null licence).
QStringList profilrader()
{
    // Only the licence is marked when null, so an emptied licence beside a kept biometric variable
    // reads "~|VE". The order by ID_Nummer makes the result comparable with the order the rows
    // were laid in.
    QStringList rader;
    for (db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode, Biometri from Profiltabell order by ID_Nummer"));
         !rs.eof(); rs.MoveNext())
        rader << (rs.value(QStringLiteral("lisenskode")).isNull() ? QStringLiteral("~")
                                                                  : rs.text(QStringLiteral("lisenskode"))) +
                     QLatin1Char('|') + rs.text(QStringLiteral("Biometri"));
    return rader;
}

// Replaces the profile rows by `rader` ("licence|biometric variable"); returns their ID_Nummer.
QVariantList leggInnProfilrader(const QStringList &rader)
{
    cnProfil.Execute(QStringLiteral("Delete from Profiltabell"));
    QVariantList id;
    // The ID is read back as the highest one straight after each insert, so entry i of the result
    // belongs to rader[i]. licences() relies on that to turn a row number into an ID and back.
    for (const QString &r : rader) {
        // " |" gives a blank licence and "~|" a null one; whatever follows the first bar is the
        // biometric variable.
        cnProfil.Execute(QStringLiteral("Insert into Profiltabell (lisenskode, Biometri) values (?, ?)"),
                         {verdi(r.section(QLatin1Char('|'), 0, 0)), r.section(QLatin1Char('|'), 1)});
        id << cnProfil.Scalar(QStringLiteral("Select max(ID_Nummer) from Profiltabell"));
    }
    return id;
}

}  // namespace

class TestApplogikk : public QObject {
    Q_OBJECT
    // One folder for the cases; a case that breaks a database drops it, and the next gets a new one.
    std::unique_ptr<tj::test::ProgramFolder> m_f;

private slots:
    void init()
    {
        TJ_REQUIRE_BACKEND();
        // Null before the first case and after a case that gave its databases up; the connections
        // are opened anew together with the folder.
        if (!m_f) {
            m_f = std::make_unique<tj::test::ProgramFolder>();
            m_f->openConnections();
        }
        cnRingdata.Execute(QStringLiteral("Delete from RingingData"));
        cnRingdata.Execute(QStringLiteral("Delete from rings"));
        // storedChoices() updates the table without inserting, so it needs this row to be there.
        leggInnProfilrader({QStringLiteral("~|")});
        // centrePassword() sets a password in some rows; without this the rows for a new password
        // would meet the one left by an earlier row.
        settings::setValue(QLatin1String(settings::SentralPassordHash), QString());
    }
    void cleanupTestCase() { m_f.reset(); }

    // Each row "EUMetalRi,EUCondition,NOReported".
    void counters_data()
    {
        QTest::addColumn<QStringList>("poster");
        QTest::addColumn<int>("ringer");
        QTest::addColumn<QList<qlonglong>>("ventet");  // ringings, controls, recoveries, not reported, rings
        QTest::newRow("empty") << QStringList{} << 0 << QList<qlonglong>{0, 0, 0, 0, 0};
        // 0 and 3 are the ends tried for a ringing. The two rings are counted from their own
        // table, apart from the records.
        QTest::newRow("ringing codes below 4") << QStringList{"0,8,R", "3,8,R"} << 2 << QList<qlonglong>{2, 0, 0, 0, 2};
        // With a metal ring code of 4 or more the condition decides: 4 and 8 give the two
        // controls, 3 gives the recovery.
        QTest::newRow("condition 4 and up is a control")
            << QStringList{"4,4,R", "9,8,R", "4,3,R"} << 0 << QList<qlonglong>{0, 2, 1, 0, 0};
        QTest::newRow("no condition is a recovery") << QStringList{"4,~,R"} << 0 << QList<qlonglong>{0, 0, 1, 0, 0};
        // The five records are ringings whether reported or not; null, empty, small "r" and "X"
        // make the four not reported. The mark is thus matched with its letter case.
        QTest::newRow("anything but R is not reported")
            << QStringList{"1,8,~", "1,8,", "1,8,r", "1,8,X", "1,8,R"} << 0 << QList<qlonglong>{5, 0, 0, 4, 0};
    }
    void counters()
    {
        QFETCH(QStringList, poster);
        QFETCH(int, ringer);
        QFETCH(QList<qlonglong>, ventet);
        int n = 0;
        for (const QString &p : poster) {
            const QStringList f = p.split(QLatin1Char(','));
            // The running number keeps the identities apart: the first record gets "......0001",
            // the second "......0002".
            cnRingdata.Execute(
                QStringLiteral("Insert into RingingData (EUScheme, EUIdentnum, EUMetalRi, EUCondition, NOReported) "
                               "values ('NOS', ?, ?, ?, ?)"),
                {QStringLiteral("......%1").arg(++n, 4, 10, QLatin1Char('0')), f[0], verdi(f[1]), verdi(f[2])});
        }
        for (int i = 0; i < ringer; ++i)
            cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber) values ('NOS', 'JA', ?)"),
                               {QStringLiteral("JA...1234%1").arg(i)});
        const app::Registreringer r = app::TellRegistreringer(cnRingdata);
        // The parentheses around the list are needed, as the commas within braces would otherwise
        // split the macro's arguments.
        QCOMPARE((QList<qlonglong>{r.merkinger, r.kontroller, r.gjenfunn, r.ikkeRapportert, r.ubrukteRinger}), ventet);
    }

    void countingFailsAloud()
    {
        // Set up before the table is dropped, since a failing check returns from the function at
        // once. The folder goes either way, and init() makes a new one.
        const auto nyMappe = qScopeGuard([this] { m_f.reset(); });
        cnRingdata.Execute(QStringLiteral("Drop table rings"));
        // A missing table must come out as an exception, not as a count of zero.
        QVERIFY_THROWS_EXCEPTION(db::DbError, app::TellRegistreringer(cnRingdata));
    }

    // The stored choices as start-up reads them: a name it does not know is no choice.
    void storedChoices_data()
    {
        QTest::addColumn<QString>("profiltype");
        QTest::addColumn<QString>("spraak");
        QTest::addColumn<int>("profil");
        QTest::addColumn<QString>("lest");
        QTest::newRow("as stored") << "Fuglestasjon"
                                   << "ENG" << int(Profil::Fuglestasjon) << "ENG";
        // Blanks around both values are dropped and the language is raised to capitals. The
        // profile name keeps its letter case, which is why "gruppeleder" in the next row gives
        // Ingen.
        QTest::newRow("blanks and small letters") << " Gruppeleder "
                                                  << "eng " << int(Profil::Gruppeleder) << "ENG";
        QTest::newRow("unknown") << "gruppeleder"
                                 << "DAN" << int(Profil::Ingen) << "";
        QTest::newRow("nothing stored") << "~"
                                        << "~" << int(Profil::Ingen) << "";
    }
    void storedChoices()
    {
        QFETCH(QString, profiltype);
        QFETCH(QString, spraak);
        QFETCH(int, profil);
        QFETCH(QString, lest);
        cnProfil.Execute(QStringLiteral("Update Profiltabell set Profiltype = ?, Spraak = ?"),
                         {verdi(profiltype), verdi(spraak)});
        const app::Profilvalg v = app::LesProfilvalg();
        QCOMPARE(int(v.profil), profil);
        QCOMPARE(v.spraak, lest);
    }

    void choicesStoredInTheFirstRow()
    {
        Dialogs d;
        leggInnProfilrader({"1001|", "2002|"});
        app::LagreProfiltype(Profil::Sentralen);
        app::LagreSpraak(QStringLiteral("ENG"));
        // The licence is part of the condition: choices written to the row of 2002 would give a
        // count of 0 here.
        QCOMPARE(cnProfil
                     .Scalar(QStringLiteral("Select count(*) from Profiltabell where Profiltype = 'Sentralen' and "
                                            "Spraak = 'ENG' and lisenskode = '1001'"))
                     .toInt(),
                 1);
        // An empty table gets a row.
        cnProfil.Execute(QStringLiteral("Delete from Profiltabell"));
        app::LagreSpraak(QStringLiteral("NOR"));
        QCOMPARE(app::LesProfilvalg().spraak, QStringLiteral("NOR"));
        // A failure goes to the main window's guard, which tells it: the choice holds for the session.
        const auto nyMappe = qScopeGuard([this] { m_f.reset(); });
        // Declared after the guard, so it leaves scope before the folder is dropped.
        auto w = tj::test::lastetVindu<Frm_Hmeny>();
        cnProfil.Close();
        // The answer has to be laid ready first, because click() runs the handler, and with it the
        // message box, before it returns.
        d.answer(msg::vbOK);
        // The buttons lie one place after the list: a profile at index 2 of Profiltyper() is
        // Option[3].
        w->Option[Profiltyper().indexOf(Profil::Gruppeleder) + 1]->click();
        QCOMPARE(AktivProfil, Profil::Gruppeleder);
        QCOMPARE(d.shown.size(), 1);
        // The compared text stops ahead of the error number, so the case does not depend on which
        // number the database failure gives.
        QVERIFY2(d.shown.first().text.startsWith(
                     QStringLiteral("Det er registrert en feil i programmet (Frm_Hmeny). Det er feilnummer ")),
                 qPrintable(d.shown.first().text));
        QVERIFY(d.shown.first().text.contains(QStringLiteral(" - linjenummer: 10 ")));
    }

    // Rows "licence|biometric variable"; steps "+code" adds, "-n" removes the licence of row n
    // (1-based, as the rows were laid in).
    void licences_data()
    {
        QTest::addColumn<QStringList>("rader");
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<QStringList>("svar");  // per step added: the row that took it (1-based), "ny" or "nei"
        QTest::addColumn<QStringList>("ventet");
        // 2002 takes row 2 and leaves its "VE" alone; 1500 then takes row 3, whose licence is a
        // blank and not null.
        QTest::newRow("first free row, null or blank")
            << QStringList{"1001|", "~|VE", " |"} << QStringList{"+2002", "+1500"} << QStringList{"2", "3"}
            << QStringList{"1001|", "2002|VE", "1500|"};
        QTest::newRow("a row added when none is free")
            << QStringList{"1001|"} << QStringList{"+2002"} << QStringList{"ny"} << QStringList{"1001|", "2002|"};
        // The refusal comes even though row 2 is free, and that row stays untouched.
        QTest::newRow("a licence once only")
            << QStringList{"1001|", "~|"} << QStringList{"+1001"} << QStringList{"nei"} << QStringList{"1001|", "~|"};
        QTest::newRow("an emptied row goes")
            << QStringList{"1001|", "2002|"} << QStringList{"-2"} << QStringList{} << QStringList{"1001|"};
        // Here only the licence is set to null; deleting the row would lose the biometric
        // variable.
        QTest::newRow("a row with a biometric variable stays")
            << QStringList{"1001|", "2002|VE"} << QStringList{"-2"} << QStringList{} << QStringList{"1001|", "~|VE"};
        // Row 1 has neither licence nor biometric variable after "-1", yet it is kept, and "+3001"
        // finds it as the first free row.
        QTest::newRow("the first row stays") << QStringList{"1001|", "2002|"} << QStringList{"-1", "+3001"}
                                             << QStringList{"1"} << QStringList{"3001|", "2002|"};
    }
    void licences()
    {
        QFETCH(QStringList, rader);
        QFETCH(QStringList, steg);
        QFETCH(QStringList, svar);
        QFETCH(QStringList, ventet);
        const QVariantList id = leggInnProfilrader(rader);
        QStringList fikk;
        for (const QString &s : steg) {
            if (s.startsWith(QLatin1Char('-'))) {
                // Row numbers count from 1, so "-2" removes the licence of id.at(1). A removal
                // adds nothing to fikk, and svar therefore has entries for the additions alone.
                app::FjernLisens(id.at(s.mid(1).toInt() - 1));
                continue;
            }
            // No value means the licence was refused. Otherwise it is the ID of the row used, and
            // an ID that was not among those laid in belongs to a new row.
            const std::optional<QVariant> rad = app::LeggTilLisens(s.mid(1));
            if (!rad)
                fikk << QStringLiteral("nei");
            else if (const int i = id.indexOf(*rad); i >= 0)
                fikk << QString::number(i + 1);
            else
                fikk << QStringLiteral("ny");
        }
        QCOMPARE(fikk, svar);
        QCOMPARE(profilrader(), ventet);
        QStringList koder;
        for (const app::Profillisens &l : app::ProfilLisenser())
            koder << l.kode;
        // The licence list must leave out rows with a null or blank licence: the rows "1001|" and
        // "~|VE" give just "1001", in row order.
        QStringList ventetKoder;
        for (const QString &r : ventet)
            if (const QString k = r.section(QLatin1Char('|'), 0, 0); k != QLatin1String("~") && !k.trimmed().isEmpty())
                ventetKoder << k;
        QCOMPARE(koder, ventetKoder);
    }

    // The answers typed, in order ("<avbryt>" cancels the box); with a password set beforehand
    // or not.
    void centrePassword_data()
    {
        QTest::addColumn<bool>("satt");
        QTest::addColumn<QStringList>("svar");
        QTest::addColumn<bool>("godtatt");
        QTest::addColumn<QStringList>("meldinger");  // the message boxes shown after the input boxes
        // Tells whether a password exists afterwards, not whether the typed one was accepted: a
        // wrong answer leaves the earlier password in place, so it is true there.
        QTest::addColumn<bool>("lagret");
        QTest::newRow("new, alike") << false << QStringList{"Tjeld-æøå", "Tjeld-æøå"} << true << QStringList{} << true;
        QTest::newRow("new, not alike") << false << QStringList{"fugl1", "fugl2"} << false
                                        << QStringList{"Passordene er ikke like. Passordet er ikke lagret."} << false;
        // One answer is enough, as cancelling the first box ends the exchange without a second box
        // or a message.
        QTest::newRow("new, cancelled") << false << QStringList{"<avbryt>"} << false << QStringList{} << false;
        QTest::newRow("right") << true << QStringList{"Tjeld"} << true << QStringList{} << true;
        QTest::newRow("letter case counts")
            << true << QStringList{"tjeld"} << false << QStringList{"Feil passord."} << true;
        QTest::newRow("cancelled") << true << QStringList{"<avbryt>"} << false << QStringList{} << true;
    }
    void centrePassword()
    {
        QFETCH(bool, satt);
        QFETCH(QStringList, svar);
        QFETCH(bool, godtatt);
        QFETCH(QStringList, meldinger);
        QFETCH(bool, lagret);
        if (satt)
            settings::setCentrePassword(QStringLiteral("Tjeld"));
        Dialogs d;
        // The replies are queued in the order the boxes come, input boxes first and then the
        // messages, before the password check opens any of them.
        for (const QString &s : svar)
            s == QLatin1String("<avbryt>") ? d.answer(msg::vbCancel) : d.input(s);
        for (const QString &m : meldinger)
            d.expect(m);
        QCOMPARE(VisUtfall(app::SjekkSentralpassord()), godtatt);
        // An extra or a missing box fails here, and as a failure returns, the indexing below stays
        // within the list.
        QCOMPARE(d.shown.size(), svar.size() + meldinger.size());
        for (qsizetype i = 0; i < svar.size(); ++i) {
            QCOMPARE(d.shown[i].kind, msg::DialogKind::Input);
            QVERIFY(d.shown[i].masked);
        }
        QCOMPARE(d.texts().mid(svar.size()), meldinger);
        QCOMPARE(settings::hasCentrePassword(), lagret);
    }
};

// The class has Q_OBJECT in a source file, so the moc output is included below, after the class it
// refers to.
TJ_TEST(TestApplogikk)
#include "tst_applogikk.moc"
