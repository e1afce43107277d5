#include "Fixture.h"
#include "TestMain.h"
#include "Vinduliste.h"

#include "common/Globals.h"
#include "common/ui/Heletekster.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "station/Sisteregistreringer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolTip>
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
    if (ui::ErAvkortet(c))
        return {};  // cut with "…", whole in its tooltip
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

// The longest species entry of the species table, as the entry forms write it.
QString lengsteArt()
{
    QString lengst;
    const QString navn = Spraak == QLatin1String("ENG") ? QStringLiteral("SpcEng") : QStringLiteral("Spcnor");
    for (db::Recordset rs(cnBasisdata, QStringLiteral("Select EUNr, %1, spcLat from species").arg(navn)); !rs.eof();
         rs.MoveNext()) {
        const QString t = db::Tekst(rs.value(navn)) + QStringLiteral(" (") +
                          db::Tekst(rs.value(QStringLiteral("spcLat"))) + QStringLiteral(") [") +
                          db::Tekst(rs.value(QStringLiteral("EUNr"))) + QLatin1Char(']');
        if (t.size() > lengst.size())
            lengst = t;
    }
    return lengst;
}

// A locality line with every part at a long value, and a long place under it.
const QString kLokalitet = QStringLiteral("Nordre Øyeren naturreservat ved Fetsund lenser, sørlige utløp (Lillestrøm) "
                                          "[59°55'30\"N 11°09'45\"E ±1000 m]");
const QString kSted = QStringLiteral("Norge, Troms og Finnmark, Storfjord (Omasvuotna, Omasvuona), Kåfjord");

// A recent record as the forms list it.
const QString kPost = QStringLiteral("K 29.12.2026 14:35 ZAN JA1234567 Lappspurv (Calcarius lapponicus) [18470] "
                                     "Nordre Øyeren naturreservat");

// Each control an entry form gives a text at run time, at its longest.
QList<std::pair<const char *, QString>> lengsteTekster(const QString &skjema)
{
    const QString art = lengsteArt();
    if (skjema == QLatin1String("Frm_Merkedata"))
        return {{"Command7", art},
                {"Command8", kLokalitet},
                {"Command59", QStringLiteral("RM-GR-GU-HV/BL-SV-OR-RØ (venstre tarsus, høyre tibia)")},
                {"Command38", QStringLiteral("12345 forekomster")},
                {"Label20", kSted},
                {"Label21", QStringLiteral("69°25'45\"N 020°04'12\"E (WGS84, desimalgrader 69.42917 20.07000)")},
                {"Label22", QStringLiteral("Innenfor 10 km (usikker angivelse av fangstplass)")},
                {"Frame9", QStringLiteral("Ny registrering for ZAN JA1234567 (Stavanger Museum, fargeringet)")},
                {"Combo20", kPost}};
    return {{"Command7", art},
            {"Command24", kLokalitet},
            {"Frame9", SisteFuglerOverskrift(999)},
            {"Command34", QStringLiteral("Backupfil: /home/ringmerker/Dokumenter/Tjeldbok/Sikkerhetskopier/"
                                         "stasjon_2026-12-29_backup.tbe")},
            {"Command6", QStringLiteral("12 forekomst(er)")},
            {"Command10", QStringLiteral("ZAN JA1234567")},
            {"Command23", QStringLiteral("RM-GR-GU-HV/BL-SV-OR-RØ")},
            {"Command29_0", QStringLiteral("Lappspurv/Calcarius lapponicus (Kontroll ZAN JA1234567)")},
            {"Command42_0", QStringLiteral("Kari Nordmann-Haraldsen Østensjø-Bakken [12345]")},
            {"Combo3", kPost}};
}

void settTekst(QWidget *w, const QString &tekst)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(tekst);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(tekst);
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        g->setTitle(tekst);
    else if (auto *c = qobject_cast<QComboBox *>(w)) {
        c->addItem(tekst);
        c->setCurrentIndex(c->count() - 1);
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
        const bool vist = QTest::qWaitForWindowExposed(w.get());
        if (!w->isVisible())
            QSKIP("the window closes itself when it has nothing to show");
        QVERIFY(vist);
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

    void entryForms_data()
    {
        QTest::addColumn<QString>("skjema");
        QTest::addColumn<QString>("sprak");
        for (const char *skjema : {"Frm_Merkedata", "Frm_Merkedata_Stasjon"})
            for (const char *sprak : {"NOR", "ENG"})
                QTest::addRow("%s %s", skjema, sprak) << QString::fromLatin1(skjema) << QString::fromLatin1(sprak);
    }

    // The texts an entry form sets while it is open, each at its longest, neither widen nor
    // heighten the form, which stays on a small screen; a cut text shows whole in its tooltip.
    void runTimeTextsKeepTheSize_data() { entryForms_data(); }
    void runTimeTextsKeepTheSize()
    {
        QFETCH(QString, skjema);
        QFETCH(QString, sprak);
        const std::unique_ptr<QWidget> w = apne(skjema, sprak);
        QVERIFY(w);
        const QSize for_ = w->size();
        QStringList feil;
        for (const auto &[navn, tekst] : lengsteTekster(skjema)) {
            auto *c = w->findChild<QWidget *>(QLatin1String(navn));
            QVERIFY2(c, navn);
            settTekst(c, tekst);
        }
        // Shown for a ring with records here.
        if (QWidget *c = w->findChild<QWidget *>(QStringLiteral("Command38")))
            c->setVisible(true);
        rolig();
        if (w->size() != for_)
            feil << QStringLiteral("the window went from %1×%2 to %3×%4")
                        .arg(for_.width())
                        .arg(for_.height())
                        .arg(w->width())
                        .arg(w->height());
        if (w->width() > kMaksBredde || w->height() > kMaksHoyde || w->minimumSizeHint().width() > kMaksBredde ||
            w->minimumSizeHint().height() > kMaksHoyde)
            feil << QStringLiteral("%1×%2 (least %3×%4) exceeds %5×%6")
                        .arg(w->width())
                        .arg(w->height())
                        .arg(w->minimumSizeHint().width())
                        .arg(w->minimumSizeHint().height())
                        .arg(kMaksBredde)
                        .arg(kMaksHoyde);
        for (const auto &[navn, tekst] : lengsteTekster(skjema)) {
            auto *c = w->findChild<QWidget *>(QLatin1String(navn));
            if (ui::ErAvkortet(c) && !ui::Visningstips(c).startsWith(tekst))
                feil << QStringLiteral("%1 is cut and its tooltip reads \"%2\"")
                            .arg(QLatin1String(navn), ui::Visningstips(c));
        }
        sjekkKontroller(w.get(), w.get(), QStringLiteral("long texts"), feil);
        QVERIFY2(feil.isEmpty(), liste(feil).constData());
    }

    // An open code list shows each entry whole, within the screen; the closed list shows its
    // whole current text as its tooltip.
    void codeListsShowWholeEntries_data() { entryForms_data(); }
    void codeListsShowWholeEntries()
    {
        QFETCH(QString, skjema);
        QFETCH(QString, sprak);
        const std::unique_ptr<QWidget> w = apne(skjema, sprak);
        QVERIFY(w);
        QStringList feil;
        int sett = 0;
        for (QComboBox *c : w->findChildren<QComboBox *>()) {
            if (c->count() == 0)
                continue;
            ++sett;
            int lengst = 0;
            for (int i = 0; i < c->count(); ++i)
                lengst = std::max(lengst, c->fontMetrics().horizontalAdvance(c->itemText(i)));
            c->showPopup();
            QWidget *popup = c->view()->window();
            const QRect skjerm = c->screen()->availableGeometry();
            if (!popup->isVisible() || popup->width() < std::min(lengst, skjerm.width()))
                feil << QStringLiteral("%1: popup %2 px for an entry of %3 px")
                            .arg(c->objectName())
                            .arg(popup->width())
                            .arg(lengst);
            // Its place is the window system's (the test platform shifts it by a frame).
            if (popup->width() > skjerm.width())
                feil << QStringLiteral("%1: popup %2 px on a screen of %3")
                            .arg(c->objectName())
                            .arg(popup->width())
                            .arg(skjerm.width());
            c->hidePopup();

            c->setCurrentIndex(c->count() - 1);
            const QPoint p(4, 4);
            QHelpEvent tips(QEvent::ToolTip, p, c->mapToGlobal(p));
            QApplication::sendEvent(c, &tips);
            if (!QToolTip::text().startsWith(c->currentText()))
                feil << QStringLiteral("%1: tooltip \"%2\" for \"%3\"")
                            .arg(c->objectName(), QToolTip::text(), c->currentText());
            QToolTip::hideText();
        }
        QVERIFY(sett > 0);
        QVERIFY2(feil.isEmpty(), liste(feil).constData());
    }

private:
    // Opens an entry form shown and settled, in the language.
    std::unique_ptr<QWidget> apne(const QString &skjema, const QString &sprak)
    {
        if (!m_folder) {
            m_folder = std::make_unique<test::ProgramFolder>();
            m_folder->openConnections();
        }
        Spraak = sprak;
        cnProfil.Execute(QStringLiteral("Update Profiltabell set Spraak = ?"), {sprak});
        for (const test::Testvindu &v : test::vinduer())
            if (QLatin1String(v.navn) == skjema) {
                std::unique_ptr<QWidget> w = v.lag();
                w->show();
                if (!QTest::qWaitForWindowExposed(w.get()))
                    return {};
                rolig();
                return w;
            }
        return {};
    }

    std::unique_ptr<test::ProgramFolder> m_folder;
};

TJ_TEST(TestVindusformat)
#include "tst_vindusformat.moc"
