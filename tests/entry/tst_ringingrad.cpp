#include <QWidget>

#include "../rings/Ringtest.h"
#include "Fixture.h"
#include "Registreringstest.h"
#include "TestMain.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Ringingrad.h"
#include "entry/Registrering.h"
#include "platform/msg/Dialogs.h"

using namespace tj;

namespace {

const QString Raden = QStringLiteral("Select * from RingingData where ID = ?");

}  // namespace

class TestRingingrad : public QObject {
    Q_OBJECT
private slots:
    // Every column as the writer stored it, from either kind of set and from the row the writer
    // hands back; a null column stays apart from an empty one.
    void storedRowReadsBackWithNullsApart()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654321")});
        Registrering r = tj::test::enMerking();
        r.kommentar = QStringLiteral("");
        Lagring l;
        l.gruppekode = QStringLiteral("9001");
        tj::test::Dialogs d;
        Lagringsresultat res = LagreRegistrering(r, l, [](const QString &t, int k) { return msg::MsgBox(t, k); });
        QVERIFY(res.skrevet);
        // The writer stores "" for what it leaves empty; rows from files may hold nulls.
        cnRingdata.Execute(QStringLiteral("Update RingingData set NOReference = null where ID = ?"), {res.id});

        db::Strom s(cnRingdata, Raden, {res.id});
        const Ringingrad::Leser leser(s);
        QVERIFY(s.next());
        const Ringingrad rad = leser.les();
        QCOMPARE(rad.id().toLongLong(), res.id);
        int nuller = 0;
        for (const felt::Felt &f : felt::Felter()) {
            const auto k = felt::Kolonne(&f - felt::Felter().data());
            const QString sql = QStringLiteral("Select case when %1 is null then 1 else 0 end, coalesce(%1, '') "
                                               "from RingingData where ID = ?")
                                    .arg(QLatin1String(f.navn));
            db::Strom lagret(cnRingdata, sql, {res.id});
            QVERIFY(lagret.next());
            const bool null = lagret.value(0).toInt() == 1;
            QVERIFY2(rad.har(k), f.navn);
            QVERIFY2(rad.erNull(k) == null, f.navn);
            QCOMPARE(rad.tekst(k), lagret.text(1));
            nuller += null;
        }
        QCOMPARE(nuller, 1);
        QVERIFY(rad.erNull(felt::NOReference));
        QVERIFY(!rad.erNull(felt::Free));
        QCOMPARE(rad.tekst(felt::Free), QString());

        db::Recordset rs(cnRingdata, Raden, {res.id});
        QVERIFY(Ringingrad::Leser(rs).les() == rad);
        res.poster.Requery();
        QVERIFY(Ringingrad(res.poster) == rad);
        // The same row with "" where it holds a null is another row.
        Ringingrad annen = rad;
        for (int k = 0; k < felt::AntallKolonner; ++k)
            if (rad.erNull(felt::Kolonne(k))) {
                annen.sett(felt::Kolonne(k), QStringLiteral(""));
                break;
            }
        QVERIFY(!(annen == rad));
    }

    // A query without a column gives a row without it: asking for it is the set's error for an
    // unknown field, and a reader that needs every column refuses the query.
    void absentColumnIsAnError()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        cnRingdata.Execute(QStringLiteral("Insert into RingingData (EUScheme, EUDate) values ('ZAN', '2024-06-01')"));
        const QString sql = QStringLiteral("Select ID, EUScheme from RingingData");
        db::Strom s(cnRingdata, sql);
        QVERIFY(s.next());
        const Ringingrad rad = Ringingrad::Leser(s).les();
        QCOMPARE(rad.tekst(felt::EUScheme), QStringLiteral("ZAN"));
        QVERIFY(rad.harId());
        QVERIFY(!rad.har(felt::EUDate));
        try {
            rad.verdi(felt::EUDate);
            QFAIL("no error for an absent column");
        } catch (const db::DbError &e) {
            QCOMPARE(e.number(), 3265);
        }
        QVERIFY_THROWS_EXCEPTION(std::exception, Ringingrad::Leser(s, true));
        const Ringingrad fraSett = Ringingrad(db::Recordset(cnRingdata, sql));
        QVERIFY(fraSett == rad);
    }
};

TJ_TEST(TestRingingrad)
#include "tst_ringingrad.moc"
