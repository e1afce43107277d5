#include "TestMain.h"

#include "common/QtOversettelse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

using namespace tj;

namespace {

QString ja() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

}  // namespace

class TestQtOversettelse : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SettQtSpraak(QStringLiteral("ENG")); }

    // Norwegian takes a Bokmål catalogue only; without one Qt speaks English, never Nynorsk.
    // Debian's Qt has Nynorsk only, so its base catalogue, copied under the Bokmål name, stands
    // in for a Bokmål one (their Yes and Cancel are the same).
    void onlyBokmalIsTaken_data()
    {
        QTest::addColumn<QStringList>("filer");  // names the Nynorsk base catalogue is copied to
        QTest::addColumn<bool>("norsk");
        QTest::newRow("Nynorsk only") << QStringList{"qt_nn.qm", "qtbase_nn.qm"} << false;
        QTest::newRow("Bokmål base catalogue") << QStringList{"qtbase_nn.qm", "qtbase_nb.qm"} << true;
        QTest::newRow("none") << QStringList{} << false;
    }
    void onlyBokmalIsTaken()
    {
        QFETCH(QStringList, filer);
        QFETCH(bool, norsk);
        const QString kilde = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_nn.qm");
        if (!QFile::exists(kilde))
            QSKIP("no Norwegian Qt translations: qt6-translations-l10n is missing");
        QTemporaryDir d;
        for (const QString &f : filer)
            QVERIFY(QFile::copy(kilde, d.filePath(f)));
        QCOMPARE(SettQtSpraak(QStringLiteral("NOR"), d.path()), norsk);
        QCOMPARE(ja(), norsk ? QStringLiteral("&Ja") : QStringLiteral("&Yes"));
        if (norsk)
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Avbryt"));
    }

    // Switching again replaces rather than stacks, so one switch to English clears it.
    void switchingReplaces()
    {
        const QString kilde = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_nn.qm");
        if (!QFile::exists(kilde))
            QSKIP("no Norwegian Qt translations: qt6-translations-l10n is missing");
        QTemporaryDir d;
        QVERIFY(QFile::copy(kilde, d.filePath("qtbase_nb.qm")));
        QVERIFY(SettQtSpraak(QStringLiteral("NOR"), d.path()));
        QVERIFY(SettQtSpraak(QStringLiteral("NOR"), d.path()));
        QVERIFY(!SettQtSpraak(QStringLiteral("ENG"), d.path()));
        QCOMPARE(ja(), QStringLiteral("&Yes"));
        QVERIFY(SettQtSpraak(QStringLiteral("NOR"), d.path()));
        QVERIFY(!SettQtSpraak(QStringLiteral("GER"), d.path()));
        QCOMPARE(ja(), QStringLiteral("&Yes"));
    }
};

TJ_TEST(TestQtOversettelse)
#include "tst_qtoversettelse.moc"
