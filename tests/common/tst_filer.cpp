#include "Fixture.h"
#include "TestMain.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tj;

class TestFiler : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static void write(const QString &file, const QByteArray &content)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private slots:
    void fileExists()
    {
        write(path(QStringLiteral("BackupPath.txt")), "x");
        QVERIFY(FilFinnes(path(QStringLiteral("BackupPath.txt"))));
        QVERIFY(!FilFinnes(path(QStringLiteral("Email.txt"))));
        QVERIFY(!FilFinnes(m_dir.path()));  // a folder is no file
        QVERIFY(!FilFinnes(QString()));
    }

    void firstLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Windows-1252, CR LF") << QByteArray("F\xF8rste linje\r\nAndre\r\n") << "Første linje";
        QTest::newRow("UTF-8") << QByteArray("Bl\xC3\xA5meis;12\r\n") << "Blåmeis;12";
        QTest::newRow("LF only") << QByteArray("en\nto\n") << "en";
        QTest::newRow("no line end") << QByteArray("bare en") << "bare en";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("empty first line") << QByteArray("\r\nneste\r\n") << "";
    }
    void firstLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        const QString file = path(QStringLiteral("first.txt"));
        write(file, content);
        QCOMPARE(LesFørsteLinje(file), expected);
    }

    void firstLineOfMissingFile() { QCOMPARE(LesFørsteLinje(path(QStringLiteral("finnes-ikke.txt"))), QString()); }

    void writeLine()
    {
        const QString file = path(QStringLiteral("BackupPath.txt"));
        write(file, "gammel\r\nlinje\r\n");
        SkrivLinjeTilFil(file, QStringLiteral("D:\\Sikkerhetskopi\\Ørland"));
        QCOMPARE(bytes(file), QByteArray("D:\\Sikkerhetskopi\\\xD8rland\r\n"));
        QCOMPARE(LesFørsteLinje(file), QStringLiteral("D:\\Sikkerhetskopi\\Ørland"));
        SkrivLinjeTilFil(file, QString());
        QCOMPARE(bytes(file), QByteArray("\r\n"));
    }

    void appendLine()
    {
        const QString file = path(QStringLiteral("liste.txt"));
        QFile::remove(file);
        LeggLinjeTilFil(file, QStringLiteral("Kjøttmeis"));
        LeggLinjeTilFil(file, QStringLiteral("Blåmeis"));
        QCOMPARE(bytes(file), QByteArray("Kj\xF8ttmeis\r\nBl\xE5meis\r\n"));
        write(file, "finnes fra f\xF8r\r\n");
        LeggLinjeTilFil(file, QStringLiteral("ny"));
        QCOMPARE(bytes(file), QByteArray("finnes fra f\xF8r\r\nny\r\n"));
    }

    void badPathRaises()
    {
        const QString file = path(QStringLiteral("mangler/fil.txt"));
        for (int i = 0; i < 2; ++i) {
            bool raised = false;
            try {
                if (i == 0)
                    SkrivLinjeTilFil(file, QStringLiteral("x"));
                else
                    LeggLinjeTilFil(file, QStringLiteral("x"));
            } catch (const Feil &e) {
                raised = true;
                QCOMPARE(e.nummer(), 75);
            }
            QVERIFY2(raised, i == 0 ? "SkrivLinjeTilFil" : "LeggLinjeTilFil");
        }
        QVERIFY(!QFile::exists(file));
    }

    void documentationFolder_data()
    {
        QTest::addColumn<QVariantList>("folders");  // DokumentasjonsMappe of the Profil rows, in ID order
        QTest::addColumn<QString>("expected");      // "<program folder>" for AppPath
        const QVariant null(QMetaType::fromType<QString>());
        QTest::newRow("no row") << QVariantList{} << "<program folder>";
        QTest::newRow("null") << QVariantList{null} << "<program folder>";
        QTest::newRow("empty text") << QVariantList{QStringLiteral("")} << "<program folder>";
        QTest::newRow("blanks") << QVariantList{QStringLiteral("   ")} << "<program folder>";
        QTest::newRow("stored, as it is") << QVariantList{QStringLiteral("/data/Artsdok/")} << "/data/Artsdok/";
        QTest::newRow("first row decides")
            << QVariantList{QStringLiteral("/data/Første/"), QStringLiteral("/data/andre/")} << "/data/Første/";
        QTest::newRow("first row empty") << QVariantList{null, QStringLiteral("/data/andre/")} << "<program folder>";
    }
    void documentationFolder()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QVariantList, folders);
        QFETCH(QString, expected);
        tj::test::ProgramFolder f;
        f.openConnections();
        for (const QVariant &v : folders)
            cnStasjoner.Execute(
                QStringLiteral("Insert into Profil (Lokalitet, Aktiv, DokumentasjonsMappe) values (?, ?, ?)"),
                {QStringLiteral("Stasjon"), 0, v});
        QCOMPARE(HentDokumentasjonsMappe(), expected == QLatin1String("<program folder>") ? f.path() : expected);
    }

    void netArea_data()
    {
        QTest::addColumn<int>("station");
        QTest::addColumn<QString>("place");
        QTest::addColumn<float>("expected");
        QTest::newRow("decimal comma") << 1 << "Nett 1" << 7.5f;
        QTest::newRow("decimal point") << 1 << "Nett 2" << 7.5f;
        QTest::newRow("proposed -1 values") << 1 << "Felle" << 0.0f;
        QTest::newRow("negative height") << 1 << "Skjev" << 0.0f;
        QTest::newRow("name trimmed") << 1 << "  Nett 1 " << 7.5f;
        QTest::newRow("empty length") << 1 << "Uten lengde" << 0.0f;
        QTest::newRow("length no number") << 1 << "Ukjent" << 0.0f;
        QTest::newRow("æøå name") << 1 << "Høgmyr Ø" << 24.0f;
        QTest::newRow("other station") << 2 << "Nett 2" << 0.0f;
        QTest::newRow("no such place") << 1 << "Nett 9" << 0.0f;
        QTest::newRow("letter case counts") << 1 << "nett 1" << 0.0f;
    }
    void netArea()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(int, station);
        QFETCH(QString, place);
        QFETCH(float, expected);
        tj::test::ProgramFolder f;
        f.openConnections();
        const QList<QStringList> rows{{QStringLiteral("Nett 1"), QStringLiteral("2,5"), QStringLiteral("3")},
                                      {QStringLiteral("Nett 2"), QStringLiteral("2.5"), QStringLiteral("3,0")},
                                      {QStringLiteral("Felle"), QStringLiteral("-1"), QStringLiteral("-1")},
                                      {QStringLiteral("Skjev"), QStringLiteral("3"), QStringLiteral("-2")},
                                      {QStringLiteral("Uten lengde"), QString(), QStringLiteral("2")},
                                      {QStringLiteral("Ukjent"), QStringLiteral("lang"), QStringLiteral("2")},
                                      {QStringLiteral("Høgmyr Ø"), QStringLiteral("12 m"), QStringLiteral("2")}};
        for (const QStringList &r : rows)
            cnStasjoner.Execute(
                QStringLiteral("Insert into Fangstplasser (Fangstlokalitet, Fangstplass, Lengde_Nett, Høyde_Nett) "
                               "values (?, ?, ?, ?)"),
                {1, r.at(0), r.at(1), r.at(2)});
        QCOMPARE(HentNettareal(station, place), expected);
    }
};

TJ_TEST(TestFiler)
#include "tst_filer.moc"
