#include "Fixture.h"
#include "TestMain.h"

#include "centre/Dubletter.h"
#include "centre/frm_Dupletter.h"
#include "centre/frm_Sentralen.h"
#include "common/DatoTid.h"
#include "common/Globals.h"
#include "platform/ui/Forms.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace tj;
using tj::test::Dialogs;

namespace {

qint64 rad(const char *ring, const QString &sted, const char *dato, const char *metall, const char *ref = "")
{
    return tj::test::leggInnRingingData({{"EUScheme", "ZAN"},
                                         {"EUIdentnum", QString::fromLatin1(ring)},
                                         {"EUSpeciesP", "05820"},
                                         {"EUMetalRi", QString::fromLatin1(metall)},
                                         {"EUDate", QString::fromLatin1(dato)},
                                         {"NOPlace", sted},
                                         {"NOLicense", "1001"},
                                         {"NOReference", QString::fromLatin1(ref)}});
}

// Groups of 2 and 3 (one at a place with an apostrophe); one ring at two places; a ringing beside
// a control; a pair of controls at a place holding ";".
void leggInnRadene()
{
    rad("......1001", "Tautra", "2022-06-10", "0");
    rad("......1001", "Tautra", "2022-06-10", "0");
    for (int i = 0; i < 3; ++i)
        rad("......1002", "Kjerringa's holme", "2022-06-10", "1");
    rad("......1003", "Tautra", "2022-06-10", "0");
    rad("......1003", "Hitra", "2022-06-10", "0");
    rad("......1004", "Tautra", "2022-06-10", "0");
    rad("......1004", "Tautra", "2022-06-10", "4");
    rad("......1005", "Ørland; sør", "2023-01-02", "4", "2023-00001");
    rad("......1005", "Ørland; sør", "2023-01-02", "8");
}

QStringList linjer(const QList<Dublettgruppe> &g)
{
    QStringList l;
    for (const Dublettgruppe &d : g)
        l << d.linje();
    return l;
}

QString dato(int d, int m, int y)
{
    return QDate(y, m, d).toString(QStringLiteral("dd%1MM%1yyyy").arg(Datoskilletegn()));
}

}  // namespace

class TestDubletter : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }
    void cleanup() { ui::Forms::unloadAll(); }

    // Each search looks at one kind; a ring at two places is no group; the key keeps the stored
    // ring and the date as dd.mm.yyyy after 50 blanks.
    void groupsOfEachKind()
    {
        tj::test::Vindusoppsett o({}, {}, Profil::Sentralen);
        leggInnRadene();
        const QString blanke(50, QLatin1Char(' '));
        QCOMPARE(linjer(FinnDubletter(Dublettart::Merkinger)),
                 QStringList(
                     {"ZAN 1001 " + dato(10, 6, 2022) + " Tautra (2)" + blanke + "[ZAN;......1001;Tautra;10.06.2022]",
                      "ZAN 1002 " + dato(10, 6, 2022) + " Kjerringa's holme (3)" + blanke +
                          "[ZAN;......1002;Kjerringa's holme;10.06.2022]"}));
        const QList<Dublettgruppe> kontroller = FinnDubletter(Dublettart::Kontroller);
        QCOMPARE(kontroller.size(), 1);
        QCOMPARE(kontroller[0].antall, 2);
        QCOMPARE(kontroller[0].sted.toString(), QStringLiteral("Ørland; sør"));
        QCOMPARE(FunnetTekst(0), QStringLiteral("Det ble funnet 0 poster"));
    }

    // The key's values are bound: an apostrophe or a ";" in the place reads its rows; the kind
    // chosen now decides which rows come.
    void groupRecordsByBoundKey()
    {
        tj::test::Vindusoppsett o({}, {}, Profil::Sentralen);
        leggInnRadene();
        const QList<Dublettgruppe> m = FinnDubletter(Dublettart::Merkinger);
        QCOMPARE(LesDublettgruppe(m[1], Dublettart::Merkinger).size(), 3);
        QCOMPARE(LesDublettgruppe(m[1], Dublettart::Kontroller).size(), 0);
        const QList<Dublettpost> k = LesDublettgruppe(FinnDubletter(Dublettart::Kontroller)[0], Dublettart::Kontroller);
        QCOMPARE(k.size(), 2);
        QVERIFY2(k[0].linje.startsWith("ZAN 1005 Hettemåke " + dato(2, 1, 2023) + "  Ørland; sør 1001   2023-00001" +
                                       QString(30, QLatin1Char(' ')) + "[" + QString::number(k[0].id) + "]"),
                 qPrintable(k[0].linje));
    }

    // The marked rows go in one transaction with one log line; the others stay.
    void removalDeletesAndLogsOnce()
    {
        tj::test::Vindusoppsett o({}, {}, Profil::Sentralen);
        leggInnRadene();
        const QList<Dublettpost> p = LesDublettgruppe(FinnDubletter(Dublettart::Merkinger)[1], Dublettart::Merkinger);
        const QString foer = tj::test::loggtekst();
        const Utfall u = FjernDubletter({p[0].id, p[2].id}, QStringLiteral("ZAN 1002"));
        QVERIFY(u.ok());
        QCOMPARE(u.tekst, QStringLiteral("De 2 merkede er fjernet"));
        QCOMPARE(FinnDubletter(Dublettart::Merkinger).size(), 1);
        QCOMPARE(cnRingdata.Scalar("Select count(*) from RingingData where EUIdentnum = '......1002'").toInt(), 1);
        const QStringList nye = tj::test::loggtekst().mid(foer.size()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(nye.size(), 1);
        QVERIFY2(
            nye[0].contains(QStringLiteral("De 2 merkede er fjernet: ZAN 1002 (ID %1, %2)").arg(p[0].id).arg(p[2].id)),
            qPrintable(nye[0]));
    }

    // The opening question chooses the kind and the count follows; a double click shows the
    // group, and a removal asks, tells and leaves the group list without the group.
    void windowsOpenShowAndRemove()
    {
        tj::test::Vindusoppsett o({}, {}, Profil::Sentralen);
        leggInnRadene();
        Dialogs d;
        d.expect(QStringLiteral("Vil du jobbe med merkinger? (alternativ er kontroller/gjenfunn)"), msg::vbNo)
            .expect(QStringLiteral("Det ble funnet 1 poster"));
        frm_Dupletter w;
        QVERIFY(w.Last());
        QVERIFY(w.Option2->isChecked());
        QCOMPARE(w.List1->count(), 1);
        w.show();

        d.expect(QStringLiteral("Det ble funnet 2 poster"));
        QTest::mouseClick(w.Option1, Qt::LeftButton);
        QCOMPARE(w.List1->count(), 2);
        QCOMPARE(w.windowTitle(), QStringLiteral("Dubletter"));

        w.List1->setCurrentRow(1);
        d.expect(QStringLiteral("2 avmerket(e). Vil du virkelig fjerne disse fra databasen?"), msg::vbYes)
            .expect(QStringLiteral("De 2 merkede er fjernet"));
        bool sett = false;
        tj::test::iDialog([&] { emit w.List1->itemDoubleClicked(w.List1->item(1)); },
                          [&] {
                              auto *l = tj::test::modal<frm_DublettListe>();
                              QVERIFY(l);
                              QCOMPARE(l->List1->count(), 3);
                              QTest::mouseClick(l->Command2, Qt::LeftButton);  // none marked: nothing
                              QVERIFY(l->isVisible());
                              l->List1->item(0)->setSelected(true);
                              l->List1->item(1)->setSelected(true);
                              QTest::mouseClick(l->Command2, Qt::LeftButton);
                              sett = !l->isVisible();
                          });
        QVERIFY(sett);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(w.List1->count(), 1);  // rebuilt without a second count
        QVERIFY(w.List1->item(0)->text().startsWith(QStringLiteral("ZAN 1001 ")));
    }

    // The task menu opens the lists under its own hourglass, gone when they close.
    void menuOpensTheListsUnderItsHourglass()
    {
        tj::test::Vindusoppsett o({}, {}, Profil::Sentralen);
        auto m = tj::test::lastetVindu<frm_Sentralen>();
        QVERIFY(m->Command21->isEnabled());
        Dialogs d;
        d.answer(msg::vbYes).expect(QStringLiteral("Det ble funnet 0 poster"));
        // The list's load lets events through before the window shows: wait for the window.
        bool apen = false;
        QTimer vent;
        vent.setInterval(10);
        QObject::connect(&vent, &QTimer::timeout, [&] {
            if (auto *l = tj::test::modal<frm_Dupletter>(); l && l->isVisible()) {
                vent.stop();
                apen = m->cursor().shape() == Qt::WaitCursor;
                l->close();
            }
        });
        vent.start();
        QTest::mouseClick(m->Command21, Qt::LeftButton);
        QVERIFY(apen);
        QCOMPARE(m->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(d.pending(), 0);
    }
};

TJ_TEST(TestDubletter)
#include "tst_dubletter.moc"
