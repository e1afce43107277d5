/*
 * Checks the entry form's model without a window: which buttons a mode enables, which kind of save
 * and which ring it stands for, and how long locks last. The table-driven test takes a new
 * Skjemamodell for each row, fills nyRing and perhaps vistRing, sets the mode last and compares
 * what the model then answers. The lock test takes one model through several mode changes, so the
 * order of its steps matters.
 */
#include "TestMain.h"

#include "entry/Skjemamodell.h"

#include <QtTest>

using namespace tj;

Q_DECLARE_METATYPE(tj::Skjemamodus)
Q_DECLARE_METATYPE(tj::Lagringsart)

namespace {

// A flag that isn't listed keeps the value Modusknapper gives it by default, so a row names just
// the buttons expected to be on.
Modusknapper knapper(std::initializer_list<bool Modusknapper::*> paa)
{
    Modusknapper k;
    for (bool Modusknapper::*p : paa)
        k.*p = true;
    return k;
}

// The two rings differ in number alone, 7654321 against 7654330, so a ring() that reads the wrong
// field shows up.
const Ring Vist = Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("7654321"));
const Ring Ny = Ring::fraTastet(QStringLiteral("ZAN"), QStringLiteral("7654330"));

}  // namespace

class TestSkjemamodell : public QObject {
    Q_OBJECT

private slots:
    // What each mode leaves enabled, with and without a ring looked up, the kind of save it
    // makes and the ring it enters.
    void eachModeEnablesItsButtons_data()
    {
        QTest::addColumn<Skjemamodus>("modus");
        QTest::addColumn<bool>("vist");
        QTest::addColumn<Modusknapper>("ventet");
        QTest::addColumn<Lagringsart>("lagring");
        QTest::addColumn<Ring>("ring");
        using K = Modusknapper;
        QTest::newRow("idle, nothing shown") << Skjemamodus::Hvile << false << knapper({&K::nymerking, &K::ringmerket})
                                             << Lagringsart::Endring << Ring();
        QTest::newRow("idle, a record shown")
            << Skjemamodus::Hvile << true
            << knapper({&K::nymerking, &K::ringmerket, &K::stegRing, &K::kontroll, &K::rediger}) << Lagringsart::Endring
            << Vist;
        QTest::newRow("new ringing") << Skjemamodus::NyMerking << true
                                     << knapper({&K::nymerking, &K::stegNyRing, &K::felt, &K::likeMerkinger})
                                     << Lagringsart::NyMerking << Ny;
        QTest::newRow("control") << Skjemamodus::NyKontroll << true << knapper({&K::ringmerket, &K::felt})
                                 << Lagringsart::NyKontroll << Vist;
        QTest::newRow("recovery") << Skjemamodus::NyttGjenfunn << true << knapper({&K::ringmerket, &K::felt})
                                  << Lagringsart::NyttGjenfunn << Vist;
        QTest::newRow("change") << Skjemamodus::Endring << true << knapper({&K::ringmerket, &K::felt})
                                << Lagringsart::Endring << Vist;
    }
    void eachModeEnablesItsButtons()
    {
        QFETCH(Skjemamodus, modus);
        QFETCH(bool, vist);
        QFETCH(Modusknapper, ventet);
        QFETCH(Lagringsart, lagring);
        QFETCH(Ring, ring);
        Skjemamodell m;
        // nyRing is filled in each row, also where the model must answer with vistRing, so the
        // mode has to choose between them and not whichever field happens to be set.
        m.nyRing = Ny;
        if (vist)
            m.vistRing = Vist;
        m.settModus(modus);
        QVERIFY(m.knapper() == ventet);
        QCOMPARE(m.lagringsart(), lagring);
        QCOMPARE(m.ring(), vist || modus == Skjemamodus::NyMerking ? ring : Ring());
        QCOMPARE(m.apen(), modus != Skjemamodus::Hvile);
        QCOMPARE(m.oppslag(), modus == Skjemamodus::NyKontroll || modus == Skjemamodus::NyttGjenfunn ||
                                  modus == Skjemamodus::Endring);
    }

    // A lock lasts while the mode does: saving a new ringing keeps it, any change of mode drops it.
    void locksLastWhileTheModeLasts()
    {
        Skjemamodell m;
        m.settModus(Skjemamodus::NyMerking);
        m.laas(QLatin1Char('A'), true);
        m.laas(QLatin1Char('Q'), true);
        m.laas(QLatin1Char('Q'), false);
        QVERIFY(m.laast(QLatin1Char('A')) && !m.laast(QLatin1Char('Q')));
        // Giving nyRing another ring is not a change of mode, so A stays locked; Q was locked and
        // released again, which leaves one lock.
        m.nyRing = Ny.pluss(1);
        QCOMPARE(m.laaser().size(), 1);
        m.settModus(Skjemamodus::Hvile);
        QVERIFY(m.laaser().isEmpty());
        // A lock set while idle must go too: the change into NyMerking drops B just as the change
        // out of it dropped A.
        m.laas(QLatin1Char('B'), true);
        m.settModus(Skjemamodus::NyMerking);
        QVERIFY(!m.laast(QLatin1Char('B')));
    }
};

TJ_TEST(TestSkjemamodell)
#include "tst_skjemamodell.moc"
