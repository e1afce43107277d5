#include "TestMain.h"

#include "common/QtOversettelse.h"

#include <QCoreApplication>

using namespace tj;

class TestQtOversettelse : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SettQtSpraak(QStringLiteral("ENG")); }

    // The Yes and Cancel buttons of every message box come from these catalogues.
    void standardButtonsFollowTheLanguage()
    {
        const auto ja = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
        QVERIFY2(SettQtSpraak(QStringLiteral("NOR")), "no Norwegian Qt translations: qt6-translations-l10n is missing");
        QCOMPARE(ja(), QStringLiteral("&Ja"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Avbryt"));
        // Switching again replaces rather than stacks, so one switch to English clears it.
        QVERIFY(SettQtSpraak(QStringLiteral("NOR")));
        QVERIFY(!SettQtSpraak(QStringLiteral("ENG")));
        QCOMPARE(ja(), QStringLiteral("&Yes"));
        QVERIFY(SettQtSpraak(QStringLiteral("NOR")));
        QVERIFY(!SettQtSpraak(QStringLiteral("GER")));
        QCOMPARE(ja(), QStringLiteral("&Yes"));
    }
};

TJ_TEST(TestQtOversettelse)
#include "tst_qtoversettelse.moc"
