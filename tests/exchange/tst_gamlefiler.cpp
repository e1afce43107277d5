#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "exchange/Gamlefiler.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QStringEncoder>

using namespace tj;
using tj::test::fixture;
using tj::test::loggtekst;

namespace {

QString dumpLokaliteter(const QString &fil)
{
    QByteArray b;
    db::Recordset rs(cnLocalities, QStringLiteral("Select * from localities order by ID"));
    for (; !rs.eof(); rs.MoveNext()) {
        QString l;
        for (const char *k : {"NOPlace", "EUCoordinates", "EUAccCordinates", "EUPlaceCode"})
            l += rs.text(QLatin1String(k)) + QLatin1Char(';');
        b += QStringEncoder("windows-1252")(l + QStringLiteral("\r\n"));
    }
    return tj::test::skrivFil(fil, b);
}

}  // namespace

class TestGamleFiler : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    void dosLetters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("capitals") << QByteArray("\x8f\x9d\x92") << QStringLiteral("ÅØÆ");
        QTest::newRow("small letters stay") << QByteArray("\x86\x9b\x91") << QStringLiteral("†›‘");
        QTest::newRow("undefined byte keeps its place") << QByteArray("a\x81\x8f") << QStringLiteral("a\u0081Å");
        QTest::newRow("plain") << QByteArray("OSLO  ") << QStringLiteral("OSLO  ");
    }
    void dosLetters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(GammelLinje(bytes), text);
    }

    void localityLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("accuracy");
        const QString navn = QStringLiteral("STED                NO02");
        QTest::newRow("north and east") << navn + "59551045E" << true << "+595500+0104500"
                                        << "3";
        QTest::newRow("no latitude minutes") << navn + "59--1045E" << true << "+593000+0104500"
                                             << "5";
        QTest::newRow("tens of the longitude") << navn + "5955104-E" << true << "+595500+0104500"
                                               << "5";
        QTest::newRow("C adds a hundred") << navn + "59552345C" << true << "+595500+1234500"
                                          << "3";
        QTest::newRow("W") << navn + "59551045W" << true << "+595500-0104500"
                           << "3";
        QTest::newRow("H") << navn + "59551045H" << true << "+595500-1104500"
                           << "3";
        QTest::newRow("S") << navn + "59551045S" << true << "-595500+0104500"
                           << "3";
        QTest::newRow("A") << navn + "59551045A" << true << "-595500+1104500"
                           << "3";
        QTest::newRow("U") << navn + "59551045U" << true << "-595500-0104500"
                           << "3";
        QTest::newRow("P") << navn + "59551045P" << true << "-595500-1104500"
                           << "3";
        QTest::newRow("text before the letter") << navn + "59551045 abcE" << true << "+595500+0104500"
                                                << "3";
        QTest::newRow("another letter") << navn + "59551045X" << false << ""
                                        << "";
        QTest::newRow("lower case") << navn + "59551045e" << false << ""
                                    << "";
        QTest::newRow("32 characters") << navn + "5955104E" << false << ""
                                       << "";
        QTest::newRow("empty") << QString() << false << ""
                               << "";
    }
    void localityLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, read);
        QFETCH(QString, position);
        QFETCH(QString, accuracy);
        const std::optional<Gammellokalitet> l = LesGammelLokalitet(line);
        QCOMPARE(l.has_value(), read);
        if (l) {
            QCOMPARE(l->posisjon, position);
            QCOMPARE(l->noyaktighet, accuracy);
            QCOMPARE(l->navn, line.left(20));
            QCOMPARE(l->stedkode, QStringLiteral("NO02"));
        }
    }

    // The fixture into an empty register: names with the DOS capitals, the letters' signs, the
    // refused lines listed; the second run adds nothing.
    void localityFileAgainstExpected()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        const QString fil = fixture(QStringLiteral("imports/gamle-lokaliteter.TXT"));
        Importresultat r = ImporterGammelLokalitetsfil(fil);
        QVERIFY(r.utfall.ok());
        QCOMPARE(r.utfall.tekst, QStringLiteral("Totalt 4 lokaliteter importert av totalt 7"));
        QVERIFY(loggtekst().contains(QStringLiteral("Totalt 4 lokaliteter importert av totalt 7 fra fila ") + fil +
                                     QLatin1Char('.')));
        QCOMPARE(r.feilliste.size(), 2);
        QVERIFY(r.feilliste[0].startsWith(QStringLiteral("Linje 6 i fila ") + fil));
        QVERIFY(r.feilliste[1].startsWith(QStringLiteral("Linje 7 i fila ") + fil));
        const QString diff = tj::test::compareLines(dumpLokaliteter(QDir(AppPath).filePath(QStringLiteral("d.TBL"))),
                                                    fixture(QStringLiteral("imports/gamle-lokaliteter.expected.TBL")));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        r = ImporterGammelLokalitetsfil(fil);
        QCOMPARE(r.utfall.tekst, QStringLiteral("Totalt 0 lokaliteter importert av totalt 7"));
    }
};

TJ_TEST(TestGamleFiler)
#include "tst_gamlefiler.moc"
