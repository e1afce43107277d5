#pragma once
// The station form's window tests: a station with its group, an open net, a ringer, a stock and a
// favourite species, and the form's two ways into a record.
#include "../entry/Registreringstest.h"
#include "Fixture.h"

#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "common/ui/Apnere.h"
#include "exchange/TBE.h"
#include "platform/ui/ClickLabel.h"
#include "rings/frm_Hent_Ringnummer.h"
#include "station/Frm_Merkedata_Stasjon.h"
#include "station/Stasjonsdata.h"
#include "station/Stasjonsregistrering.h"
#include "station/Stasjonsskjema.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace tj::test::stasjon {

using namespace tj;

inline const QString Faerder = QStringLiteral("Store Færder +590600+0102300 0 NO07");
inline const QString Meis = QStringLiteral("Kjøttmeis (Parus major) [14640]");

inline QString idag(int dager = 0)
{
    return QDate::currentDate().addDays(dager).toString(QStringLiteral("dd.MM.yyyy"));
}

// A station with its group and an open net "Nett 1", a ringer on the first button, the great tit
// as a favourite with a ring size whose series the stock holds (ZAN 7654321 to 7654323).
struct Stasjon : tj::test::Vindusoppsett {
    Stasjon()
            : Vindusoppsett({{"1001", "Ola Nordmann"}, {"9001", "Færder FS"}}, {QStringLiteral("1001")},
                            Profil::Fuglestasjon)
    {
        id = LeggTilStasjonslokalitet(Faerder, QStringLiteral("9001"), true).id;
        AktivStasjonslokalitet = id;
        AktivGruppe = QStringLiteral("9001");
        LagreFangstplass(id, true, {}, {QStringLiteral("Nett 1"), QStringLiteral("Mistnett"), {}, {}, {}});
        cnStasjoner.Execute(
            QStringLiteral("Insert into Fangstperioder (Fangstlokalitet, Fangstplass, Åpnet) values (?, ?, ?)"),
            {id, QStringLiteral("Nett 1"), QStringLiteral("2024-06-01 05:00:00")});
        for (const char *r : {"7654321", "7654322", "7654323"})
            cnRingdata.Execute(
                QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode) values ('ZAN', '7', ?, "
                               "'1001')"),
                {EURINGRingnummer(QLatin1String(r))});
        cnBasisdata.Execute(QStringLiteral("Insert into Ringsize (Sizemm, SizeNos, SizeNOO) values (5.5, '7', 'X')"));
        cnBasisdata.Execute(QStringLiteral("Update species set MusRingSize = '5,5' where EUNr = '14640'"));
        skrivLinjer(RingmerkerfilSti(), {QStringLiteral("1001")});
        skrivLinjer(FavorittfilSti(), {Meis});
        VelgBackupfil(iProgrammappa(QStringLiteral("TJ_Backup.TBE")));
    }
    ~Stasjon() { Apnertabell() = {}; }
    std::unique_ptr<Frm_Merkedata_Stasjon> skjema()
    {
        auto w = std::make_unique<Frm_Merkedata_Stasjon>(Faerder);
        QTest::qVerify(w->Last(), "w->Last()", "", __FILE__, __LINE__);
        w->show();
        return w;
    }
    // A stored ringing of ZAN 7654321 at the station, `dager` from today.
    qint64 merking(int dager)
    {
        Registrering r = tj::test::enMerking(QStringLiteral("7654321"), idag(dager));
        r.lokalitet = Faerder;
        Lagring l;
        l.gruppekode = QStringLiteral("9001");
        const Lagringsresultat res = LagreRegistrering(r, l);
        QTest::qVerify(res.skrevet, "res.skrevet", "", __FILE__, __LINE__);
        return res.id;
    }
    int id = 0;
};

inline QByteArray backup() { return tj::test::lesFil(Backupfil()); }

inline qint64 antall(const QString &sql)
{
    return cnRingdata.Scalar(QStringLiteral("Select count(*) from ") + sql).toLongLong();
}

// The favourite's new ringing, by the first ringer.
inline void nymerking(Frm_Merkedata_Stasjon *w)
{
    QTest::mouseClick(w->Label10[0], Qt::LeftButton);
    QVERIFY(w->modell().nyMerking());
    QTest::mouseClick(w->Command42[0], Qt::LeftButton);
}

// The control of ZAN 7654321: its earliest record picked in the look-up, the time set by hand.
inline void kontroll(Frm_Merkedata_Stasjon *w, const QString &tid = QStringLiteral("0815"))
{
    iDialog([&] { QTest::mouseClick(w->Command10, Qt::LeftButton); },
            [] {
                auto *h = modal<frm_Hent_Ringnummer>();
                QVERIFY(h);
                QTest::keyClicks(h->Text2, QStringLiteral("7654321"));
                QTest::keyClick(h->Text2, Qt::Key_Return);
            });
    QVERIFY(w->modell().kontrollEllerGjenfunn());
    QTest::mouseClick(w->Command42[0], Qt::LeftButton);
    if (w->Check2->isChecked())
        QTest::mouseClick(w->Check2, Qt::LeftButton);
    w->Text2->setText(tid);
}

}  // namespace tj::test::stasjon
