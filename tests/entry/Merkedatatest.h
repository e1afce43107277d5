#pragma once
// The entry form as its tests drive it: the profile and stock of a test, a new ringing through
// the ring pickers, the species and locality pickers, and a ringing stored as the form stores it.
#include "../rings/Ringtest.h"
#include "Fixture.h"
#include "Registreringstest.h"

#include "common/frm_Arter.h"
#include "entry/Frm_Merkedata.h"
#include "entry/Registrering.h"
#include "places/Lokalitet.h"
#include "places/frm_Lokaliteter.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Fokusfelt.h"
#include "rings/frm_Forste_Ring.h"
#include "rings/frm_Velg_Ringserie.h"

#include <QColor>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tj::test {

inline const QColor Gul(255, 255, 0);

inline bool harFarge(const QWidget *w, const QColor &c)
{
    return w->autoFillBackground() && w->palette().color(QPalette::Button) == c;
}
inline bool erGul(const QWidget *w) { return harFarge(w, Gul); }

// A ringer and a group in the profile, three stock rings and two localities.
struct Oppsett : tj::test::Vindusoppsett {
    Oppsett()
            : Vindusoppsett({{"1001", "Ola Nordmann"}, {"9001", "Lista RG"}},
                            {QStringLiteral("1001"), QStringLiteral("9001")})
    {
        tj::test::leggInnRinger(QStringLiteral("ZAN"),
                                {QStringLiteral("7654321"), QStringLiteral("7654322"), QStringLiteral("7654323")});
        LeggTilLokalitet(Lista);
        LeggTilLokalitet(Oslo);
        PostIDTeller = 0;
    }
};

// "'Nymerking" with the first ring of the first run.
inline void nymerking(Frm_Merkedata &w)
{
    iDialog([&] { QTest::mouseClick(w.Command6, Qt::LeftButton); },
            [&] {
                auto *v = modal<frm_Velg_Ringserie>();
                QVERIFY(v);
                v->List1->setCurrentRow(0);
                iDialog([&] { QTest::mouseClick(v->Command1, Qt::LeftButton); },
                        [&] {
                            auto *f = modal<frm_Forste_Ring>();
                            QVERIFY(f);
                            QTest::keyClick(f->Text1, Qt::Key_Return);
                        });
            });
}

inline void velgArt(Frm_Merkedata &w, const QString &navn)
{
    iDialog([&] { QTest::mouseClick(w.Command7, Qt::LeftButton); },
            [&] {
                auto *a = modal<frm_Arter>();
                QVERIFY(a);
                QTest::keyClicks(a->Text1, navn);
                QTest::keyClick(a->Text1, Qt::Key_Return);
            });
}

inline void velgLokalitet(Frm_Merkedata &w, const QString &navn)
{
    iDialog([&] { QTest::mouseClick(w.Command8, Qt::LeftButton); },
            [&] {
                auto *l = modal<frm_Lokaliteter>();
                QVERIFY(l);
                l->Text1->clear();
                QTest::keyClicks(l->Text1, navn);
                QTest::mouseClick(l->Label1[0], Qt::LeftButton);
            });
}

// A ringing stored as the form stores it.
inline qint64 lagreMerking(const QString &ring = QStringLiteral("7654321"),
                           const QString &dato = QStringLiteral("01.06.2024"))
{
    Lagring l;
    l.gruppekode = QStringLiteral("9001");
    return lagreSomSkjemaet(tj::test::enMerking(ring, dato), l).id;
}

}  // namespace tj::test
