#include "Fixture.h"
#include "TestMain.h"
#include "Vinduliste.h"

#include "common/Globals.h"
#include "platform/db/Connection.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <memory>

using namespace tj;

namespace {

// A 1366×768 screen less the window manager's frame (8 pixels a side) and title bar (30 pixels).
constexpr int kMaksBredde = 1366 - 2 * 8;
constexpr int kMaksHoyde = 768 - 30 - 8;

QString navnPa(const QWidget *w)
{
    return w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
}

// The width a text needs in a line edit: its advance plus what the style adds around the text.
int feltbredde(const QLineEdit *e, const QString &tekst)
{
    const QFontMetrics fm = e->fontMetrics();
    const int rundt = e->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
    return fm.horizontalAdvance(tekst) + rundt;
}

bool erDato(const QString &tekst)
{
    static const QRegularExpression dato(QStringLiteral(R"(^\d{1,2}[./-]\d{1,2}[./-]\d{2,4}$)"));
    return dato.match(tekst).hasMatch();
}

// How a field is too narrow for what it holds; empty when it is wide enough.
QString forSmalt(QWidget *c)
{
    const int bredde = c->width();
    if (auto *e = qobject_cast<QLineEdit *>(c)) {
        int trengs = std::max(e->minimumSizeHint().width(), feltbredde(e, e->text()));
        if (erDato(e->text()))
            trengs = std::max(trengs, feltbredde(e, QStringLiteral("dd.mm.yyyy")));
        if (bredde < trengs)
            return QStringLiteral("%1 px for \"%2\", needs %3").arg(bredde).arg(e->text()).arg(trengs);
    } else if (auto *d = qobject_cast<QDateEdit *>(c)) {
        const QFontMetrics fm = d->fontMetrics();
        const int trengs =
            d->minimumSizeHint().width() - fm.horizontalAdvance(d->text()) +
            std::max(fm.horizontalAdvance(d->text()), fm.horizontalAdvance(QStringLiteral("dd.mm.yyyy")));
        if (bredde < trengs)
            return QStringLiteral("%1 px for a date, needs %2").arg(bredde).arg(trengs);
    } else if (auto *k = qobject_cast<QPushButton *>(c)) {
        // A push button's hint holds the style's least width; its caption is what must show.
        QString tekst = k->text();
        tekst.remove(QLatin1Char('&'));
        const int trengs =
            k->fontMetrics().horizontalAdvance(tekst) + (k->icon().isNull() ? 0 : k->iconSize().width()) + 6;
        if (bredde < trengs)
            return QStringLiteral("%1 px for \"%2\", needs %3").arg(bredde).arg(k->text()).arg(trengs);
    } else if (qobject_cast<QComboBox *>(c) || qobject_cast<QAbstractButton *>(c) ||
               (qobject_cast<QLabel *>(c) && !static_cast<QLabel *>(c)->wordWrap())) {
        // A list shows its longest entry, a caption its whole text.
        if (bredde < c->minimumSizeHint().width())
            return QStringLiteral("%1 px, needs %2").arg(bredde).arg(c->minimumSizeHint().width());
    }
    return {};
}

// Controls that lay out controls of their own; a scroll area's contents scroll, and Qt's own
// composite widgets are Qt's affair.
bool erBeholder(const QWidget *c)
{
    if (c->inherits("QAbstractScrollArea") || c->inherits("QCalendarWidget") || c->inherits("QAbstractSpinBox") ||
        c->inherits("QComboBox"))
        return false;
    const QByteArray klasse = c->metaObject()->className();
    return c->layout() || c->inherits("QTabWidget") || c->inherits("QGroupBox") || klasse == "QWidget" ||
           klasse == "QFrame" || klasse == "QStackedWidget";
}

// Every visible control lies inside its container, no two visible siblings overlap, and the
// fields are wide enough for what they hold.
void sjekkKontroller(QWidget *beholder, QWidget *vindu, const QString &hvor, QStringList &feil)
{
    QList<QWidget *> synlige;
    for (QObject *o : beholder->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (!c || c->isWindow() || !c->isVisibleTo(vindu) || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        synlige << c;
    }
    const QString sted = hvor + QLatin1Char('/') + navnPa(beholder);
    for (QWidget *c : synlige) {
        if (!beholder->rect().contains(c->geometry()))
            feil << QStringLiteral("%1: %2 %3 lies outside %4")
                        .arg(sted, navnPa(c), QDebug::toString(c->geometry()), QDebug::toString(beholder->rect()));
        if (const QString smal = forSmalt(c); !smal.isEmpty())
            feil << QStringLiteral("%1: %2 is too narrow: %3").arg(sted, navnPa(c), smal);
        if (erBeholder(c))
            sjekkKontroller(c, vindu, sted, feil);
    }
    for (qsizetype i = 0; i < synlige.size(); ++i)
        for (qsizetype j = i + 1; j < synlige.size(); ++j)
            if (synlige[i]->geometry().intersects(synlige[j]->geometry()))
                feil << QStringLiteral("%1: %2 %3 and %4 %5 overlap")
                            .arg(sted, navnPa(synlige[i]), QDebug::toString(synlige[i]->geometry()), navnPa(synlige[j]),
                                 QDebug::toString(synlige[j]->geometry()));
}

// Lets the window finish what it does after showing (texts set by its start, the layout that
// follows them), as the event loop does for a user.
void rolig()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QByteArray liste(const QStringList &feil)
{
    for (const QString &f : feil)
        qWarning().noquote() << f;
    return QByteArrayLiteral("the faults are listed above");
}

}  // namespace

class TestVindusformat : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    void cleanup() { Spraak = QStringLiteral("NOR"); }
    void cleanupTestCase() { m_folder.reset(); }

    void windowsFitTheScreen_data()
    {
        QTest::addColumn<int>("vindu");
        QTest::addColumn<QString>("sprak");
        const auto &v = test::vinduer();
        for (int i = 0; i < v.size(); ++i)
            for (const char *sprak : {"NOR", "ENG"})
                QTest::addRow("%s %s", v[i].navn, sprak) << i << QString::fromLatin1(sprak);
    }
    // Each window at its default size fits the screen with every control inside and none over
    // another, and at its minimum size nothing overlaps either.
    void windowsFitTheScreen()
    {
        QFETCH(int, vindu);
        QFETCH(QString, sprak);
        const test::Testvindu &v = test::vinduer()[vindu];
        // One program folder for every window: only their layout is measured, and on the server a
        // folder of its own for each would make a set of databases for each row.
        if (!m_folder) {
            m_folder = std::make_unique<test::ProgramFolder>();
            m_folder->openConnections();
        }
        test::Dialogs d;
        Spraak = sprak;
        cnProfil.Execute(QStringLiteral("Update Profiltabell set Spraak = ?"), {sprak});

        const std::unique_ptr<QWidget> w = v.lag();
        const bool egenStorrelse = w->testAttribute(Qt::WA_Resized);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        rolig();
        // A window that sets no size of its own opens at its size hint, held to two thirds of the
        // screen and at least its minimum size (the test screen is not the one measured against).
        const QSize standard =
            egenStorrelse ? w->size()
                          : w->sizeHint().boundedTo(QSize(1366 * 2 / 3, 768 * 2 / 3)).expandedTo(w->minimumSize());
        w->resize(standard);
        rolig();
        QStringList feil;
        if (standard.width() > kMaksBredde || standard.height() > kMaksHoyde)
            feil << QStringLiteral("default size %1×%2 exceeds %3×%4")
                        .arg(standard.width())
                        .arg(standard.height())
                        .arg(kMaksBredde)
                        .arg(kMaksHoyde);
        sjekkKontroller(w.get(), w.get(), QStringLiteral("default"), feil);

        w->resize(1, 1);  // a window stops at its minimum size
        rolig();
        sjekkKontroller(w.get(), w.get(), QStringLiteral("minimum %1×%2").arg(w->width()).arg(w->height()), feil);
        QVERIFY2(feil.isEmpty(), liste(feil).constData());
    }

private:
    std::unique_ptr<test::ProgramFolder> m_folder;
};

TJ_TEST(TestVindusformat)
#include "tst_vindusformat.moc"
