/*
 * Puts each state colour on a button under a simulated dark palette and measures whether the text
 * still reads on it. The two helper functions turn a pair of colours into a contrast ratio, and
 * the test demands at least 4.5 for three text roles. The application palette is shared by the
 * whole process, so the old one is kept and put back at the end.
 */
#include "TestMain.h"

#include "platform/ui/Forms.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <cmath>

using namespace tj;
using ui::State;

namespace {

double luminans(const QColor &c)
{
    // Undoes the sRGB gamma so that the weights below apply to linear light; grey 230 is 0.902 as
    // a channel value and about 0.79 after this.
    const auto k = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * k(c.redF()) + 0.7152 * k(c.greenF()) + 0.0722 * k(c.blueF());
}

double kontrast(const QColor &a, const QColor &b)
{
    const double x = luminans(a), y = luminans(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace

Q_DECLARE_METATYPE(tj::ui::State)

class TestTilstandsfarge : public QObject {
    Q_OBJECT

private slots:
    // Every state colour carries a text that reads on it, enabled or not, whatever the style's
    // own text colour is (a dark theme gives light text).
    void textReadsOnEveryStateColour_data()
    {
        QTest::addColumn<State>("tilstand");
        QTest::addColumn<bool>("aktiv");
        for (auto [navn, s] :
             {std::pair{"active", State::Active}, std::pair{"locked", State::Locked}, std::pair{"open", State::Open},
              std::pair{"closed", State::Closed}, std::pair{"stored", State::Stored},
              std::pair{"waiting", State::Waiting}, std::pair{"blank", State::Blank}})
            for (bool aktiv : {true, false})
                QTest::addRow("%s, %s", navn, aktiv ? "enabled" : "disabled") << s << aktiv;
    }
    void textReadsOnEveryStateColour()
    {
        QFETCH(State, tilstand);
        QFETCH(bool, aktiv);
        const QPalette for_ = QApplication::palette();
        QPalette mork = for_;
        for (auto rolle : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            mork.setColor(rolle, QColor(230, 230, 230));
        // Must come before the button is made and coloured, so that it starts out with light text;
        // grey 230 on white would give only about 1.25.
        QApplication::setPalette(mork);
        QPushButton b(QStringLiteral("Hann"));
        b.setEnabled(aktiv);
        ui::setStateColour(&b, tilstand);
        const QPalette p = b.palette();
        // A palette holds its colours per group, and a disabled button is drawn from the Disabled
        // one.
        const auto gruppe = aktiv ? QPalette::Active : QPalette::Disabled;
        QCOMPARE(p.color(gruppe, QPalette::Button), ui::stateColour(tilstand));
        for (auto rolle : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            QVERIFY2(kontrast(p.color(gruppe, rolle), p.color(gruppe, QPalette::Button)) >= 4.5,
                     qPrintable(p.color(gruppe, rolle).name()));
        // Back to normal gives the style's own look.
        ui::setStateColour(&b, State::Normal);
        QVERIFY(!b.autoFillBackground());
        QApplication::setPalette(for_);
    }
};

TJ_TEST(TestTilstandsfarge)
#include "tst_tilstandsfarge.moc"
