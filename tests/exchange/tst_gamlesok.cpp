#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "exchange/Gamlesok.h"
#include "exchange/frm_SokEtterRingnummer.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace tj;

namespace {

// A line of the old layout: kind, institution, ring (8), four other characters, the old species
// number and the rest.
QString linje(const char *slag, const char *inst, const char *ring, const char *art, const char *rest)
{
    return QLatin1String(slag) + QLatin1String(inst) + QStringLiteral("%1").arg(QLatin1String(ring), -8) +
           QStringLiteral("0106") + QLatin1String(art) + QLatin1String(rest);
}

const QString M1 = linje("1", "ZAN", "JA12345", "1464", "Lista fyr");
const QString M2 = linje("2", "ZAN", "JA12345", "1464", "en kontroll");
const QString M3 = linje("1", "ZAB", "JA12345", "1464", "Utsira");
const QString B1 = linje("1", "ZAN", "  123456", "1464", "små bokstaver");
const QString T1 = linje("1", "ZAN", "JA12345", "1464", "ingen MDT-fil");
const QString G1 = linje("1", "ZAN", "JA12345", "9999", "Gjenfunnsfila");

// The two folders of the settings' defaults in the program folder, with their files.
void leggUtFiler(const tj::test::ProgramFolder &f)
{
    QDir(f.path()).mkpath(QStringLiteral("rap"));
    QDir(f.path()).mkpath(QStringLiteral("GamleMDTFiler"));
    const auto skriv = [&](const QString &navn, const QStringList &linjer) {
        tj::test::skrivFil(f.file(navn), QStringEncoder("windows-1252")(linjer.join(QStringLiteral("\r\n"))));
    };
    skriv(QStringLiteral("rap/A.MDT"), {M1, M2, M3});
    skriv(QStringLiteral("rap/b.mdt"), {B1});
    skriv(QStringLiteral("rap/c.txt"), {T1});
    skriv(QStringLiteral("GamleMDTFiler/G.MDT"), {G1});
    cnBasisdata.Execute(QStringLiteral("Update species set EUONr = '1464' where EUNr = '14640'"));
}

QStringList linjer(const Gamlesokresultat &r)
{
    QStringList l;
    for (const Gammeltreff &t : r.treff)
        l << t.linje;
    return l;
}

}  // namespace

Q_DECLARE_METATYPE(tj::Gamlefilvalg)

class TestGamlesok : public QObject {
    Q_OBJECT
private slots:
    // Ringing lines of the institution ("*": any) and the ring, compared trimmed and in capitals,
    // in the *.MDT files of the folders chosen.
    void ringingLinesOfTheRing_data()
    {
        QTest::addColumn<Gamlefilvalg>("valg");
        QTest::addColumn<QString>("institusjon");
        QTest::addColumn<QString>("ring");
        QTest::addColumn<QStringList>("funnet");
        QTest::newRow("any institution, all files") << Gamlefilvalg::Alle << "*"
                                                    << " ja12345 " << QStringList{M1, M3, G1};
        QTest::newRow("one institution") << Gamlefilvalg::Alle << "ZAN"
                                         << "JA12345" << QStringList{M1, G1};
        QTest::newRow("ringing files only") << Gamlefilvalg::Merkefiler << "*"
                                            << "JA12345" << QStringList{M1, M3};
        QTest::newRow("control files only") << Gamlefilvalg::Gjenfunnsfiler << "*"
                                            << "JA12345" << QStringList{G1};
        QTest::newRow("extension in small letters, ring of digits") << Gamlefilvalg::Merkefiler << "ZAN"
                                                                    << "123456" << QStringList{B1};
        QTest::newRow("no such ring") << Gamlefilvalg::Alle << "*"
                                      << "JA1234" << QStringList{};
    }
    void ringingLinesOfTheRing()
    {
        QFETCH(Gamlefilvalg, valg);
        QFETCH(QString, institusjon);
        QFETCH(QString, ring);
        QFETCH(QStringList, funnet);
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        leggUtFiler(f);
        const Gamlesokresultat r = SokIGamleFiler(Gamlefilmapper(valg), institusjon, ring);
        QVERIFY(r.utfall.ok());
        QCOMPARE(linjer(r), funnet);
    }

    // The first fields of a line: the kind, the institution, the ring and the species name of
    // the old number (none for a number without a species).
    void fieldsOfALine()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        leggUtFiler(f);
        const Gamlesokresultat r =
            SokIGamleFiler(Gamlefilmapper(Gamlefilvalg::Alle), QStringLiteral("ZAN"), QStringLiteral("JA12345"));
        QCOMPARE(r.treff.size(), 2);
        const Gammeltreff &m = r.treff.first();
        QCOMPARE(QStringList({m.postart, m.institusjon, m.ring, m.art}),
                 QStringList({"1", "ZAN", "JA12345", "Kjøttmeis"}));
        QCOMPARE(r.treff.last().art, QString());
    }

    // The folders come from the settings: relative to the program folder, or absolute; a folder
    // that is not there has no files.
    void foldersFromTheSettings()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        QCOMPARE(Gamlefilmapper(Gamlefilvalg::Alle),
                 QStringList({f.file(QStringLiteral("rap")), f.file(QStringLiteral("GamleMDTFiler"))}));
        QTemporaryDir annen;
        settings::setValue(QLatin1String(settings::GamleMerkefiler), annen.path());
        settings::setValue(QLatin1String(settings::GamleGjenfunnsfiler), QStringLiteral("eldre/filer"));
        QCOMPARE(Gamlefilmapper(Gamlefilvalg::Merkefiler), QStringList{annen.path()});
        QCOMPARE(Gamlefilmapper(Gamlefilvalg::Gjenfunnsfiler), QStringList{f.file(QStringLiteral("eldre/filer"))});
        const Gamlesokresultat r =
            SokIGamleFiler(Gamlefilmapper(Gamlefilvalg::Alle), QStringLiteral("*"), QStringLiteral("JA12345"));
        QVERIFY(r.utfall.ok());
        QVERIFY(r.treff.isEmpty());
    }

    // The window: "*" first of its institutions; "&Søk" lists the lines and shows the last one's
    // fields; "&Avbryt" closes it.
    void windowListsTheLines()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o;
        leggUtFiler(o.folder);
        frm_SokEtterRingnummer w;
        QVERIFY(w.Last());
        w.show();
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("*"));
        QCOMPARE(w.Combo1->count(), 4);
        QTest::keyClicks(w.Text1, QStringLiteral("ja12345"));
        w.Option1->setChecked(true);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.List1->count(), 2);
        QCOMPARE(w.List1->item(1)->text(), M3);
        QCOMPARE(w.Verdier.at(1)->text(), QStringLiteral("ZAB"));
        QCOMPARE(w.Verdier.at(3)->text(), QStringLiteral("Kjøttmeis"));
        // A search without a line empties the fields.
        w.Text1->setText(QStringLiteral("JA99999"));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.List1->count(), 0);
        QVERIFY(w.Verdier.at(3)->text().isEmpty());
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
};

TJ_TEST(TestGamlesok)
#include "tst_gamlesok.moc"
