/*
 * Converts Unicode text to Windows-1252 bytes and sends a line through a file and back, to fix
 * what becomes of characters the code page lacks. A Latin letter falls back to the nearest letter
 * the page has, and a character without one becomes a single question mark.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Tekstfil.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tj;

// The Windows-1252 text of the exchange files and templates.
class TestTekstfil : public QObject {
    Q_OBJECT

private slots:
    void charactersOutsideTheCodePage_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Norwegian and the 0x80 row stay")
            << QStringLiteral("Ærø€Šœ™") << QByteArray("\xC6r\xF8\x80\x8A\x9C\x99");
        QTest::newRow("stroke, no decomposition")
            << QStringLiteral("Łukasz Włodarczyk") << QByteArray("Lukasz Wlodarczyk");
        QTest::newRow("double acute") << QStringLiteral("Ő ű") << QByteArray("O u");
        // The letter is u with diaeresis and acute. The page has ü, so only the acute is dropped.
        QTest::newRow("mark kept where the page has the letter") << QStringLiteral("ǘ") << QByteArray("\xFC");
        QTest::newRow("other Latin letters") << QStringLiteral("Đorđe Ħ ı č") << QByteArray("Dorde H i c");
        QTest::newRow("compatibility letters") << QStringLiteral("ĳ ﬁ Ａ ǆ") << QByteArray("ij fi A d\x9E");
        QTest::newRow("no letter near") << QStringLiteral("Ωμέγα 漢") << QByteArray("????? ?");
        // The emoji takes two UTF-16 units in a QString, yet must give one question mark.
        QTest::newRow("outside the basic plane is one character") << QStringLiteral("a😀b") << QByteArray("a?b");
        // The mark is joined to its letter first: e becomes é, which the page has; q has no joined
        // form and O gives Ő, so both lose the mark.
        QTest::newRow("letter and mark written apart")
            << QStringLiteral("e\u0301 q\u0301 O\u030B") << QByteArray("\xE9 q O");
        QTest::newRow("minus sign") << QStringLiteral("−5") << QByteArray("?5");
    }
    void charactersOutsideTheCodePage()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bytes);
        const QByteArray ut = tilAnsi(tekst);
        QCOMPARE(ut, bytes);
        // 0x1A is the substitute character, which some text readers take as the end of the file.
        QVERIFY(!ut.contains('\x1A'));
    }

    void fileReadsBackWithoutEndOfFileMarks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mal.txt"));
        QVERIFY(skrivLinjer(path, {QStringLiteral("Łukasz;Őrség")}));
        QStringList linjer;
        QVERIFY(lesLinjer(path, linjer));
        QCOMPARE(linjer, QStringList{QStringLiteral("Lukasz;Orség")});
    }
};

TJ_TEST(TestTekstfil)
#include "tst_tekstfil.moc"
