#include "Fixture.h"
#include "TestMain.h"

#include "app/ProgramFolder.h"
#include "common/Globals.h"
#include "platform/db/Strom.h"

#include <libpq-fe.h>
#include <optional>
#include <thread>

using namespace tj;
using db::Connection;
using db::DbError;

namespace {

const QString Brutt = QStringLiteral("Forbindelsen til databaseserveren ble brutt");

// A connection of its own to the maintenance database, as an administrator's would be.
Connection admin()
{
    return Connection::openPostgres(app::serverLogin(), QStringLiteral("postgres"), QStringLiteral("tst_admin"));
}

int sesjon(const Connection &cn) { return cn.Scalar(QStringLiteral("Select pg_backend_pid()")).toInt(); }

// Ends the session of `cn` from another connection and waits until it is gone.
void avsluttSesjon(const Connection &cn)
{
    const int pid = sesjon(cn);
    Connection a = admin();
    QVERIFY(a.Scalar(QStringLiteral("Select pg_terminate_backend(?)"), {pid}).toBool());
    QTRY_COMPARE(a.Scalar(QStringLiteral("Select count(*) from pg_stat_activity where pid = ?"), {pid}).toInt(), 0);
    a.Close();
}

// Ends the session `pid` once it runs a statement that sleeps, from a thread of its own.
std::thread avsluttUnderveis(int pid)
{
    const QByteArray kobling = (qEnvironmentVariable("TJ_TEST_PG") + QStringLiteral(" dbname=postgres")).toUtf8();
    return std::thread([kobling, pid] {
        PGconn *pg = PQconnectdb(kobling.constData());
        const QByteArray sjekk =
            "select count(*) from pg_stat_activity where state = 'active' and query like '%pg_sleep%' and pid = " +
            QByteArray::number(pid);
        for (int i = 0; i < 500; ++i) {
            PGresult *r = PQexec(pg, sjekk.constData());
            const bool igang = PQresultStatus(r) == PGRES_TUPLES_OK && QByteArray(PQgetvalue(r, 0, 0)) == "1";
            PQclear(r);
            if (igang)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        PQclear(PQexec(pg, ("select pg_terminate_backend(" + QByteArray::number(pid) + ")").constData()));
        PQfinish(pg);
    });
}

qlonglong rader() { return cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t")).toLongLong(); }

}  // namespace

// A server session that ends under the program (a restart, an administrator, the network).
class TestServerbrudd : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ProgramFolder> m_folder;

    // An action on the connection and what it gave, the same on every run.
    static QString handling(const QString &hva)
    {
        const QString les = QStringLiteral("Select b from tst_t where a = ?");
        if (hva == QLatin1String("read"))
            return cnRingdata.Scalar(les, {1}).toString();
        if (hva == QLatin1String("kept short read")) {
            db::Resultat r = cnRingdata.run(les, {2}, db::Lesing::Kort);
            return r.next() ? r.value(0).toString() : QString();
        }
        if (hva == QLatin1String("forward read")) {
            QStringList ut;
            for (db::Strom s(cnRingdata, QStringLiteral("Select b from tst_t order by a")); s.next();)
                ut << s.text(0);
            return ut.join(QLatin1Char(','));
        }
        if (hva == QLatin1String("held read")) {
            QSqlQuery q = cnRingdata.runHeld(les, {1});
            return q.last() ? q.value(0).toString() : QString();
        }
        if (hva == QLatin1String("kept write"))
            return QString::number(
                cnRingdata.Execute(QStringLiteral("Update tst_t set b = ? where a = ?"), {QStringLiteral("b0"), 1}));
        if (hva == QLatin1String("transaction")) {
            db::Transaction t(cnRingdata);
            const int n = cnRingdata.Execute(QStringLiteral("Update tst_t set b = b where a >= ?"), {1});
            t.commit();
            return QString::number(n);
        }
        if (hva == QLatin1String("column look-up"))
            return cnRingdata.ColumnExists(QStringLiteral("tst_t"), QStringLiteral("b")) ? QStringLiteral("yes")
                                                                                         : QStringLiteral("no");
        if (hva == QLatin1String("rows loaded")) {
            cnRingdata.LoadRows(QStringLiteral("tst_t"), {QStringLiteral("a"), QStringLiteral("b")},
                                {{10, QStringLiteral("x")}});
            return QString::number(cnRingdata.Execute(QStringLiteral("Delete from tst_t where a = 10")));
        }
        return QStringLiteral("no such action");
    }

private slots:
    void init()
    {
        if (!test::onServer())
            QSKIP("a server's session only");
        TJ_REQUIRE_BACKEND();
        m_folder = std::make_unique<test::ProgramFolder>();
        m_folder->openConnections();
        cnRingdata.Execute(QStringLiteral("Create table tst_t (a INTEGER, b TEXT)"));
        cnRingdata.Execute(QStringLiteral("Insert into tst_t (a, b) values (1, 'b0'), (2, 'c0')"));
    }
    void cleanup() { m_folder.reset(); }

    // Outside a transaction the next action opens the connection again and goes on; what the
    // old session kept (a prepared statement) is not asked of the new one.
    void nextActionOpensAgain_data()
    {
        QTest::addColumn<QString>("hva");
        for (const char *hva : {"read", "kept short read", "forward read", "held read", "kept write", "transaction",
                                "column look-up", "rows loaded"})
            QTest::newRow(hva) << QString::fromLatin1(hva);
    }
    void nextActionOpensAgain()
    {
        QFETCH(QString, hva);
        const QString forventet = handling(hva);
        handling(hva);
        const int gammel = sesjon(cnRingdata);
        const quint64 stempel = cnRingdata.Stamp();
        avsluttSesjon(cnRingdata);
        QVERIFY(cnRingdata.isOpen());
        try {
            QCOMPARE(handling(hva), forventet);
        } catch (const DbError &e) {
            QFAIL(qPrintable(QStringLiteral("%1 - %2").arg(e.number()).arg(e.description())));
        }
        QVERIFY(sesjon(cnRingdata) != gammel);
        // What a caller kept of a table may be out of date.
        QVERIFY(cnRingdata.Stamp() != stempel);
        QCOMPARE(rader(), 2);
    }

    // Inside a transaction nothing is retried: the failure names the break, the transaction's
    // rows are gone, and the connection opens again for the next action.
    void breakInsideTransaction_data()
    {
        QTest::addColumn<bool>("vedCommit");
        QTest::newRow("at the next statement") << false;
        QTest::newRow("at the commit") << true;
    }
    void breakInsideTransaction()
    {
        QFETCH(bool, vedCommit);
        const QString insert = QStringLiteral("Insert into tst_t (a, b) values (?, ?)");
        cnRingdata.Execute(insert, {3, QStringLiteral("d")});  // kept, then used inside
        std::optional<DbError> feil;
        try {
            db::Transaction t(cnRingdata);
            cnRingdata.Execute(insert, {4, QStringLiteral("e")});
            avsluttSesjon(cnRingdata);
            if (!vedCommit)
                cnRingdata.Execute(insert, {5, QStringLiteral("f")});
            t.commit();
        } catch (const DbError &e) {
            feil = e;
        }
        QVERIFY(feil);
        QCOMPARE(feil->number(), db::ForbindelsenBrutt);
        QVERIFY2(feil->description().startsWith(Brutt), qPrintable(feil->description()));
        QCOMPARE(rader(), 3);
        QCOMPARE(cnRingdata.Execute(insert, {6, QStringLiteral("g")}), 1);
        QCOMPARE(rader(), 4);
    }

    // A statement the server was running when the session ended: a read runs again on a new
    // session; a write, which might have been done, is reported and not run again.
    void breakWhileRunning_data()
    {
        QTest::addColumn<bool>("skriv");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    void breakWhileRunning()
    {
        QFETCH(bool, skriv);
        const int pid = sesjon(cnRingdata);
        // Only the old session sleeps: a statement run again on a new one ends at once.
        const QString sov = QStringLiteral("pg_sleep(case when pg_backend_pid() = %1 then 30 else 0 end)").arg(pid);
        std::thread drap = avsluttUnderveis(pid);
        QString svar;
        std::optional<DbError> feil;
        try {
            svar =
                skriv
                    ? QString::number(
                          cnRingdata.Execute(QStringLiteral("Insert into tst_t (a, b) select 7, 'h' from %1").arg(sov)))
                    : cnRingdata.Scalar(QStringLiteral("Select b from tst_t, %1 where a = ?").arg(sov), {1}).toString();
        } catch (const DbError &e) {
            feil = e;
        }
        drap.join();
        if (skriv) {
            QVERIFY(feil);
            QCOMPARE(feil->number(), db::ForbindelsenBrutt);
            QVERIFY2(feil->description().startsWith(Brutt), qPrintable(feil->description()));
            QVERIFY2(feil->description().contains(QStringLiteral("uvisst")), qPrintable(feil->description()));
        } else {
            QVERIFY2(!feil, feil ? qPrintable(feil->description()) : "");
            QCOMPARE(svar, QStringLiteral("b0"));
        }
        QCOMPARE(rader(), 2);
    }

    // A server that refuses the new session: the failure says so, and the action after it
    // tries again.
    void serverRefusesNewSession()
    {
        const QString navn = cnRingdata.databaseName();
        avsluttSesjon(cnRingdata);
        Connection a = admin();
        const auto tillat = [&](bool ja) {
            a.Execute(QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2")
                          .arg(navn, ja ? QStringLiteral("true") : QStringLiteral("false")));
        };
        tillat(false);
        std::optional<DbError> feil;
        try {
            cnRingdata.Scalar(QStringLiteral("Select count(*) from tst_t"));
        } catch (const DbError &e) {
            feil = e;
        }
        tillat(true);
        a.Close();
        QVERIFY(feil);
        QCOMPARE(feil->number(), db::ForbindelsenBrutt);
        QVERIFY2(feil->description().contains(QStringLiteral("kunne ikke åpnes igjen")),
                 qPrintable(feil->description()));
        QCOMPARE(rader(), 2);
    }
};

TJ_TEST(TestServerbrudd)
#include "tst_serverbrudd.moc"
