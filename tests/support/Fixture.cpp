/*
 * Builds program folders on SQLite or PostgreSQL for tests and supplies helpers for files, PDF
 * text, table rows and scripted dialogs. Databases are filled once per process as templates, and
 * the ProgramFolder constructor copies them and writes the settings. Helpers that use cnRingdata,
 * cnBasisdata or cnProfil need openConnections first; Vindusoppsett makes that call itself.
 * AppPath, the settings and the connections are global, so folders are meant to be used one after
 * another. The ProgramFolder destructor resets the globals for the next test.
 */
#include "Fixture.h"

#include "app/Oppstart.h"
#include "app/ProgramFolder.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "common/Tekstfil.h"
#include "exchange/TBEImport.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <libpq-fe.h>
#include <vector>

namespace tj::test {

namespace {

db::ServerLogin pgLogin() { return db::ServerLogin::fromKeywords(qEnvironmentVariable("TJ_TEST_PG")); }

int g_counter = 0;

db::Connection adminConnection()
{
    return db::Connection::openPostgres(pgLogin(), QStringLiteral("postgres"), QStringLiteral("tj_test_admin"));
}

// Filled server databases are made once per test run and copied for each folder: building seven
// databases from the rows takes seconds, a copy a fraction of that.
QString templateDatabase(const QString &name)
{
    static QStringList made;
    // The process ID in the name keeps test programs that run at the same time on one server
    // apart.
    const QString tpl = QStringLiteral("tjtpl_%1_ring_%2").arg(QCoreApplication::applicationPid()).arg(name.toLower());
    if (!made.contains(tpl)) {
        db::Connection admin = adminConnection();
        // An earlier process with the same ID may have ended without its clean-up, so a leftover
        // of this name goes first.
        admin.Execute(QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(tpl));
        admin.Execute(QStringLiteral("CREATE DATABASE \"%1\"").arg(tpl));
        admin.Close();
        db::Connection cn = db::Connection::openPostgres(pgLogin(), tpl, QStringLiteral("tj_test_template"));
        app::byggDatabase(cn, name);
        // PostgreSQL refuses to copy a template database while another session is connected to it,
        // so this connection must be closed before any CREATE DATABASE ... TEMPLATE.
        cn.Close();
        // One clean-up routine is enough: it reads the static list when the application object
        // goes, and so covers templates added later. The test for an empty list must therefore
        // come before the append below.
        if (made.isEmpty())
            qAddPostRoutine([] {
                // The routine runs during the destruction of the application object, where an
                // escaping exception would end the process.
                try {
                    db::Connection a = adminConnection();
                    for (const QString &t : made)
                        a.Execute(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(t));
                    a.Close();
                } catch (const db::DbError &) {
                }
            });
        // Added last, so that a build that throws is not taken for a finished template and starts
        // again from the drop.
        made << tpl;
    }
    return tpl;
}

// The statements run side by side, each on a connection of its own: the server makes or drops
// a folder's databases in parallel rather than one after the other.
void sideOmSide(const QStringList &setninger)
{
    // The statements run from the postgres database because a session cannot drop the database it
    // is connected to.
    const QByteArray tilkobling = (qEnvironmentVariable("TJ_TEST_PG") + QStringLiteral(" dbname=postgres")).toUtf8();
    std::vector<PGconn *> forbindelser;
    QString feil;
    for (const QString &sql : setninger) {
        // PQsendQuery returns without waiting for the result, so all statements are under way
        // before the loop below reads the first one.
        PGconn *c = PQconnectdb(tilkobling.constData());
        if (PQstatus(c) != CONNECTION_OK || !PQsendQuery(c, sql.toUtf8().constData()))
            feil = QString::fromUtf8(PQerrorMessage(c));
        // A failed connection is kept too: libpq wants PQfinish even for it, and PQgetResult
        // simply gives null there.
        forbindelser.push_back(c);
    }
    for (PGconn *c : forbindelser) {
        // A command is over only when PQgetResult returns null, so the results are read to the end
        // and each one is freed.
        while (PGresult *r = PQgetResult(c)) {
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                feil = QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
        }
        PQfinish(c);
    }
    // Thrown only after every connection is finished, so none leaks and no statement is still
    // running. With several failures the last message read is the one reported.
    if (!feil.isEmpty())
        throw db::DbError(3146, feil);
}

// The same for the SQLite files: a folder's database files are copies of those of one folder
// that the first start filled.
QString sqliteMal()
{
    static QTemporaryDir *mal = nullptr;
    if (!mal) {
        mal = new QTemporaryDir;
        app::lagProgrammappe(mal->path());
        // Deletes the template folder with the application object; the null pointer makes a later
        // call build a new one.
        qAddPostRoutine([] {
            delete mal;
            mal = nullptr;
        });
    }
    return mal->path();
}

}  // namespace

QStringList pdfSider(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A missing pdftotext or one that runs longer than 30 seconds gives an empty list.
    if (!p.waitForFinished(30000))
        return {};
    // pdftotext ends each page with a form feed, so two pages "A\fB\f" split into "A", "B" and an
    // empty part. Just that one part is removed, which keeps a blank last page in the count.
    QStringList sider = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!sider.isEmpty() && sider.last().trimmed().isEmpty())
        sider.removeLast();
    return sider;
}

QString pdfTekst(const QString &pdf) { return pdfSider(pdf).join(QLatin1Char('\f')); }

void iDialog(const std::function<void()> &apne, const std::function<void()> &inne)
{
    bool kjort = false;
    // Queued before `apne` blocks; the timer fires in the event loop that the modal window runs.
    QTimer::singleShot(0, [&] {
        // `inne` may close and destroy the window itself; the QPointer is then null and the window
        // is left alone.
        QPointer<QWidget> m = QApplication::activeModalWidget();
        inne();
        kjort = true;
        // Hiding a modal dialog ends its event loop, which lets `apne` return.
        if (m && m->isVisible())
            m->hide();
    });
    apne();
    QVERIFY(kjort);
}

void leggInnLisenser(const QList<std::pair<QString, QString>> &lisenser)
{
    for (const auto &[kode, navn] : lisenser)
        cnBasisdata.Execute(QStringLiteral("Insert into license (LicenseCode, LicenseText) values (?, ?)"),
                            {kode, navn});
}

QByteArray lesFil(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString tbeLinje(const QMap<int, QString> &endret)
{
    // Starts with every column empty, so a column not listed below is written as nothing between
    // two semicolons.
    QStringList v(felt::TBEAntall);
    const QList<std::pair<int, const char *>> verdier{
        {felt::EUScheme, "ZAN"},
        {1, "A"},
        {felt::EUIdentnum, "JA...12345"},
        {felt::EUMetalRi, "2"},
        {felt::EUSpeciesP, "05920"},
        {7, "05920"},
        {felt::EUDate, "04.05.2020"},
        {felt::EUTime, "1230"},
        {felt::EUCoordinates, "+595012+0104530"},
        {felt::EUAccCoordinates, "0"},
        {felt::EUCondition, "8"},
        {35, "Tjeldøya"},
        {37, "1001"},
        {felt::NOInDate, "05.05.2020"},
        {felt::NOReported, "X"},
        {felt::NOID, "ZAN20200504123000"},
    };
    for (const auto &[i, verdi] : verdier)
        v[i] = QString::fromUtf8(verdi);
    // Changes are applied after the defaults and so win: {{37, "2002"}} replaces "1001", and an
    // empty value blanks the column. Keys must lie from 0 to felt::TBEAntall - 1.
    for (auto it = endret.cbegin(); it != endret.cend(); ++it)
        v[it.key()] = it.value();
    return v.join(QLatin1Char(';')) + QLatin1Char(';');
}

QString skrivTBEFil(const QString &path, const QStringList &linjer)
{
    QDir().mkpath(QFileInfo(path).path());
    QString tekst;
    for (const QString &l : linjer)
        tekst += l + QStringLiteral("\r\n");
    return skrivFil(path, tilAnsi(tekst));
}

QString skrivFil(const QString &path, const QByteArray &innhold)
{
    QFile f(path);
    // A short write counts as failure too. The whole test program stops here, since later checks
    // would otherwise run on incomplete data.
    if (!f.open(QIODevice::WriteOnly) || f.write(innhold) != innhold.size())
        qFatal("Cannot write the test file %s", qPrintable(path));
    return path;
}

QString loggtekst() { return QString::fromLatin1(lesFil(iProgrammappa(QStringLiteral("loggfil.txt")))); }

qint64 leggInnRingingData(const QVariantMap &verdier)
{
    QStringList plasser;
    QVariantList v;
    for (auto it = verdier.cbegin(); it != verdier.cend(); ++it) {
        plasser << QStringLiteral("?");
        v << it.value();
    }
    // Column names go into the statement as text, while values are bound. keys() and the loop
    // above both follow the map's key order, so they match: {B: 2, A: 1} gives "(A, B) values (?,
    // ?)" with 1 and 2.
    cnRingdata.Execute(QStringLiteral("Insert into RingingData (%1) values (%2)")
                           .arg(verdier.keys().join(QStringLiteral(", ")), plasser.join(QStringLiteral(", "))),
                       v);
    // Finds the new row by the highest ID, which relies on IDs rising and on no other insert in
    // between.
    return cnRingdata.Scalar(QStringLiteral("Select max(ID) from RingingData")).toLongLong();
}

QStringList rapporteringsstatus()
{
    QStringList s;
    db::Recordset rs(cnRingdata, QStringLiteral("Select NOReported from RingingData order by ID"));
    for (; !rs.eof(); rs.MoveNext())
        s << (rs.value(QStringLiteral("NOReported")).isNull() ? QStringLiteral("null")
                                                              : rs.text(QStringLiteral("NOReported")));
    return s;
}

QString fixture(const QString &relativePath) { return QDir(QStringLiteral(TJ_FIXTURES_DIR)).filePath(relativePath); }

QString compareLines(const QString &actualFile, const QString &expectedFile)
{
    QFile a(actualFile), e(expectedFile);
    if (!a.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + actualFile;
    if (!e.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + expectedFile;
    const QList<QByteArray> al = a.readAll().split('\n'), el = e.readAll().split('\n');
    for (qsizetype i = 0; i < qMax(al.size(), el.size()); ++i) {
        if (i < al.size() && i < el.size() && al[i] == el[i])
            continue;
        return QStringLiteral("line %1 differs:\n  written:  %2\n  expected: %3")
            .arg(i + 1)
            .arg(i < al.size() ? QString::fromLatin1(al[i]) : QStringLiteral("<end of file>"),
                 i < el.size() ? QString::fromLatin1(el[i]) : QStringLiteral("<end of file>"));
    }
    return {};
}

bool onServer() { return qEnvironmentVariable("TJ_TEST_BACKEND") == QLatin1String("pg"); }

bool backendAvailable() { return !onServer() || !qEnvironmentVariable("TJ_TEST_PG").isEmpty(); }

ProgramFolder::ProgramFolder(const QStringList &extra)
{
    const QString folder = m_dir.path();
    if (onServer()) {
        // A folder with settings but no Ringdata.db: start-up chooses the server.
        settings::open(folder);
        const db::ServerLogin l = pgLogin();
        settings::setValue(QLatin1String(settings::ServerVert), l.host);
        settings::setValue(QLatin1String(settings::ServerPort), l.port);
        settings::setValue(QLatin1String(settings::ServerBruker), l.user);
        settings::setValue(QLatin1String(settings::ServerPassord), l.password);
        // The counter separates the folders of one process: the third folder of process 812 gets
        // names that begin with t812_3_ring_.
        const QString prefix = QStringLiteral("t%1_%2_").arg(QCoreApplication::applicationPid()).arg(++g_counter);
        QStringList lag;
        for (const QString &name : app::Databasenavn()) {
            const QString database = prefix + QStringLiteral("ring_") + name.toLower();
            settings::setValue(QStringLiteral("Server/Database_") + name, database);
            // templateDatabase runs here, one name at a time, so every template is complete and
            // closed before the copies start together below.
            lag << QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(database, templateDatabase(name));
            m_serverDatabases << database;
        }
        sideOmSide(lag);
        settings::sync();
    } else {
        const QDir mal(sqliteMal());
        for (const QString &name : app::Databasenavn())
            QFile::copy(mal.filePath(name + QStringLiteral(".db")),
                        QDir(folder).filePath(name + QStringLiteral(".db")));
    }
    app::lagProgrammappe(folder);
    // Takes the list in pairs, after lagProgrammappe, so these values replace any it left under
    // the same keys. A last key without a value is skipped: with three entries only the pair at 0
    // is written.
    for (int i = 0; i + 1 < extra.size(); i += 2)
        settings::setValue(extra.at(i), extra.at(i + 1));
    settings::sync();
    AppPath = folder;
}

ProgramFolder::~ProgramFolder()
{
    // Windows go first, while the connections they may use are still open; the connections close
    // before their databases are dropped.
    ui::Forms::unloadAll();
    closeConnections();
    if (!m_serverDatabases.isEmpty()) {
        QStringList slett;
        for (const QString &d : m_serverDatabases)
            slett << QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(d);
        // A destructor must not throw, so a failed drop leaves the database on the server and the
        // test goes on.
        try {
            sideOmSide(slett);
        } catch (const db::DbError &) {
        }
    }
    // The next test starts from the globals of a program that has not started.
    NullstillGlobaler();
}

QString ProgramFolder::file(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

void ProgramFolder::openConnections()
{
    AppPath = m_dir.path();
    // The settings of this folder must be open before the storage choice, and the choice must be
    // made before the connections are opened.
    settings::open(AppPath);
    app::settOppstartsverdier();
    app::velgLagringsmate();
    app::apneForbindelser();
}

void ProgramFolder::closeConnections() { app::lukkForbindelser(); }

Vindusoppsett::Vindusoppsett(const QList<std::pair<QString, QString>> &lisenser, const QStringList &profilkoder,
                             Profil profil)
{
    // Comes first: the rows below need the connections, and the language and profile set
    // afterwards cannot be overwritten by the start-up values.
    folder.openConnections();
    Spraak = QStringLiteral("NOR");
    AktivProfil = profil;
    leggInnLisenser(lisenser);
    for (qsizetype i = 0; i < profilkoder.size(); ++i) {
        // In Qt 6 a QVariant made from a null QString is not null itself, so a typed null is built
        // to store a real null.
        const QVariant kode =
            profilkoder[i].isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(profilkoder[i]);
        // The update has no condition and counts on a new Profiltabell holding one row. Codes "A"
        // and null thus give that row "A" and a second row without a code. With no codes the table
        // stays as it was.
        if (i == 0)
            cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = ?"), {kode});
        else
            cnProfil.Execute(QStringLiteral("Insert into Profiltabell (lisenskode) values (?)"), {kode});
    }
}

Dialogs::Dialogs()
{
    // The responder keeps a pointer to this object, so the object must stay alive while dialogs
    // can appear.
    msg::setResponder([this](const msg::DialogRequest &r) {
        // Recorded before an answer is looked up, so unexpected dialogs appear in `shown` as well.
        shown << r;
        if (m_answers.isEmpty()) {
            // A dialog the test did not expect fails it; the answer lets the code run on.
            QTest::qFail(qPrintable(QStringLiteral("unscripted dialog: \"%1\"").arg(r.text)), __FILE__, __LINE__);
            return msg::batchAnswer(r);
        }
        const Svar s = m_answers.takeFirst();
        // A wrong text fails the test but still uses up its answer, so the following answers stay
        // in step with the dialogs. The check is for null, not empty: expect with an empty
        // non-null text demands a dialog without text.
        if (!s.tekst.isNull() && s.tekst != r.text)
            QTest::qFail(
                qPrintable(QStringLiteral("dialog \"%1\" came where \"%2\" was expected").arg(r.text, s.tekst)),
                __FILE__, __LINE__);
        return s.svar;
    });
}

// Clears the responder, since it would otherwise call into a destroyed object at the next dialog.
Dialogs::~Dialogs() { msg::setResponder({}); }

Dialogs &Dialogs::answer(int button, const QString &text)
{
    // The null QString marks the answer as fitting any dialog text.
    m_answers << Svar{msg::DialogAnswer{button, text}, QString()};
    return *this;
}

Dialogs &Dialogs::expect(const QString &text, int button, const QString &answerText)
{
    m_answers << Svar{msg::DialogAnswer{button, answerText}, text};
    return *this;
}

QStringList Dialogs::texts() const
{
    QStringList t;
    for (const auto &r : shown)
        t << r.text;
    return t;
}

}  // namespace tj::test
