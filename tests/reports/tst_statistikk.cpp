#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "platform/ui/Forms.h"
#include "reports/Statistikk.h"
#include "reports/frm_Rapport.h"
#include "reports/frm_Statistikk.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// A dozen rows over two years: species 00120 and 120 (one species), one the species table lacks
// (88888) and an empty number (00000), ages 0, 1, 3, A, B, empty and null, times 0730, 0000, 2359, "----",
// null and an hour past 23, and a row without a date.
void leggInnUtvalget()
{
    struct R {
        const char *art, *dato, *alder, *tid;
    };
    const R rader[] = {
        {"00120", "2023-05-17", "0", "0730"},   {"120", "2024-05-17", "1", "0000"},
        {"01840", "2024-07-31", "3", "2359"},   {"01840", "2023-01-31", "A", "----"},
        {"88888", "2024-03-01", "B", nullptr},  {"14640", "2024-07-04", "", "0815"},
        {"14640", "2024-07-04", "1", "0830"},   {"00120", nullptr, "3", "0700"},
        {"01840", "2024-12-24", "1", "1000"},   {"14640", "2023-05-02", "0", "1200"},
        {"120", "2024-07-04", nullptr, "2400"}, {"", "2024-02-29", "2", "0900"},
    };
    for (const R &r : rader) {
        QVariantMap v{{"EUScheme", "ZAN"}, {"EUIdentnum", "...JA12345"}, {"EUMetalRi", "2"}, {"EUSpeciesP", r.art}};
        if (r.dato)
            v.insert(QStringLiteral("EUDate"), QString::fromLatin1(r.dato));
        if (r.alder)
            v.insert(QStringLiteral("EUAgeP"), QString::fromLatin1(r.alder));
        if (r.tid)
            v.insert(QStringLiteral("EUTime"), QString::fromLatin1(r.tid));
        tj::test::leggInnRingingData(v);
    }
}

// Every row of RingingData.
Utvalg alle()
{
    Utvalg u;
    u.sql = QStringLiteral("Select * from ringingdata where (ID > ?");
    u.verdier = {0};
    return u;
}

Tabellrapport lag(const QString &tabell)
{
    const Utvalg u = alle();
    if (tabell == QLatin1String("maned"))
        return LagManedsfordeling(u);
    if (tabell == QLatin1String("dag"))
        return LagDagsfordeling(u);
    if (tabell == QLatin1String("ar"))
        return LagArsfordeling(u);
    if (tabell == QLatin1String("alder"))
        return LagAldersfordeling(u);
    return LagTimesfordeling(u, QStringLiteral("04.07.2024"));
}

// The heading, then the lines, as the fixture holds them (UTF-8, one a line).
QStringList somTekst(const Tabellrapport &r) { return QStringList{r.overskrift} + r.linjer; }

QStringList lesFixture(const QString &navn)
{
    QFile f(tj::test::fixture(QStringLiteral("statistikk/") + navn));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString tekst = QString::fromUtf8(f.readAll());
    if (tekst.endsWith(QLatin1Char('\n')))
        tekst.chop(1);
    return tekst.split(QLatin1Char('\n'));
}

// "" when equal, else the first line that differs. TJ_WRITE_FIXTURES=1 writes the fixture anew.
QString sammenlign(const QStringList &faktisk, const QString &navn)
{
    if (qEnvironmentVariableIsSet("TJ_WRITE_FIXTURES")) {
        QDir().mkpath(tj::test::fixture(QStringLiteral("statistikk")));
        QFile f(tj::test::fixture(QStringLiteral("statistikk/") + navn));
        if (f.open(QIODevice::WriteOnly))
            f.write((faktisk.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    const QStringList vente = lesFixture(navn);
    for (qsizetype i = 0; i < std::max(faktisk.size(), vente.size()); ++i)
        if (faktisk.value(i) != vente.value(i))
            return QStringLiteral("%1 line %2:\n got  \"%3\"\n want \"%4\"")
                .arg(navn)
                .arg(i + 1)
                .arg(faktisk.value(i), vente.value(i));
    return {};
}

}  // namespace

class TestStatistikk : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TJ_REQUIRE_BACKEND();
        Spraak = QStringLiteral("NOR");
    }
    void cleanup()
    {
        ui::Forms::unloadAll();
        Spraak = QStringLiteral("NOR");
    }

    // Each table of the fixture rows, line by line, in both languages.
    void tablesMatchTheirFixtures_data()
    {
        QTest::addColumn<QString>("tabell");
        QTest::addColumn<QString>("sprak");
        for (const char *t : {"maned", "dag", "ar", "alder", "time"})
            for (const char *s : {"NOR", "ENG"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(t), QLatin1String(s))))
                    << QString::fromLatin1(t) << QString::fromLatin1(s);
    }
    void tablesMatchTheirFixtures()
    {
        QFETCH(QString, tabell);
        QFETCH(QString, sprak);
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnUtvalget();
        Spraak = sprak;
        const QString r = sammenlign(somTekst(lag(tabell)), tabell + QLatin1Char('-') + sprak.toLower() + ".txt");
        QVERIFY2(r.isEmpty(), qPrintable(r));
    }

    // The width of every species and total line, and of the rules; the font each table asks for.
    void lineWidthsAndFonts_data()
    {
        QTest::addColumn<QString>("tabell");
        QTest::addColumn<int>("bredde");
        QTest::addColumn<double>("skrift");
        QTest::newRow("month") << "maned" << 128 << 8.0;
        QTest::newRow("day") << "dag" << 161 << 0.0;
        QTest::newRow("year, two years") << "ar" << 43 + 7 * 2 << 0.0;
        QTest::newRow("age") << "alder" << 128 << 0.0;
        QTest::newRow("hour") << "time" << 137 << 0.0;
    }
    void lineWidthsAndFonts()
    {
        QFETCH(QString, tabell);
        QFETCH(int, bredde);
        QFETCH(double, skrift);
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnUtvalget();
        const Tabellrapport r = lag(tabell);
        QCOMPARE(r.skriftstorrelse, skrift);
        int tabellinjer = 0;
        for (const QString &l : r.linjer) {
            if (l.startsWith(QLatin1String("---"))) {
                // The year table's rule is one shorter than its lines.
                QCOMPARE(l.size(), tabell == QLatin1String("ar") ? bredde - 1 : bredde);
                continue;
            }
            if (l.size() < 40 || l.startsWith(QLatin1String("Art")))
                continue;
            ++tabellinjer;
            // The Norwegian total line of the year table is one wider: its figures stand one further right.
            const bool arTotal = tabell == QLatin1String("ar") && l.startsWith(QLatin1String("Totalt"));
            QCOMPARE(l.size(), arTotal ? bredde + 1 : bredde);
        }
        QVERIFY(tabellinjer > 2);
    }

    // " 0" becomes " -" wherever it stands; a 0 after a digit stays.
    void zeroShowsAsDash_data()
    {
        QTest::addColumn<QString>("linje");
        QTest::addColumn<QString>("vist");
        QTest::newRow("zero") << "     0"
                              << "     -";
        QTest::newRow("ten and hundred") << "    10   100"
                                         << "    10   100";
        QTest::newRow("fields that touch") << "   0   0  10   0"
                                           << "   -   -  10   -";
        QTest::newRow("a thousand") << "  1000"
                                    << "  1000";
    }
    void zeroShowsAsDash()
    {
        QFETCH(QString, linje);
        QFETCH(QString, vist);
        QCOMPARE(NullSomStrek(linje), vist);
    }

    // The year table keeps its zeros; the others show "-".
    void yearTableKeepsZeros()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnUtvalget();
        const Tabellrapport ar = lag(QStringLiteral("ar"));
        QVERIFY(ar.linjer.filter(QStringLiteral("     0 ")).size() > 0);
        QVERIFY(ar.linjer.filter(QStringLiteral("     - ")).isEmpty());
        QVERIFY(lag(QStringLiteral("maned")).linjer.filter(QStringLiteral("     -")).size() > 0);
    }

    // Species rows follow the rows' order: by date the species of 31.01.2023 comes first.
    void speciesFollowTheCallersOrder()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        leggInnUtvalget();
        const QStringList etterArt = LagManedsfordeling(alle(), QLatin1String(ArtsRekkefolge)).linjer;
        const QStringList etterDato = LagManedsfordeling(alle(), QLatin1String(DatoRekkefolge)).linjer;
        QVERIFY(etterArt[4].startsWith(QLatin1String("Ukjent art")));  // the empty number, 00000, first
        QVERIFY(etterDato[4].startsWith(QLatin1String("Krikkand")));   // 31.01.2023
        QCOMPARE(etterArt.size(), etterDato.size());
    }

    // An empty set: the titles, the heading, the rules and a total line of zeros.
    void emptySetGivesZeroTotals()
    {
        tj::test::ProgramFolder f;
        f.openConnections();
        const Tabellrapport r = lag(QStringLiteral("maned"));
        QCOMPARE(r.linjer.size(), 7);
        QCOMPARE(r.linjer[5],
                 NullSomStrek(QStringLiteral("Totalt") + QString(29, QLatin1Char(' ')) +
                              QStringLiteral("     0 ").repeated(12).chopped(1) + QStringLiteral("         0")));
        QCOMPARE(lag(QStringLiteral("time")).linjer,
                 (QStringList{QStringLiteral("Timesfordeling: 04.07.2024"), QStringLiteral(" ")}));
    }

    // The window wrapper fills the report window with the heading, the lines and the font.
    void reportWindowShowsTheTable()
    {
        tj::test::Vindusoppsett o;
        leggInnUtvalget();
        Dialogs d;
        const QStringList vente = LagManedsfordeling(alle()).linjer;
        iDialog([] { VisMånedsfordeling(alle()); },
                [&] {
                    auto *w = modal<frm_Rapport>();
                    QVERIFY(w);
                    QCOMPARE(w->Label1->text(), QStringLiteral("Månedsfordeling"));
                    QCOMPARE(w->Linjer(), vente);
                    QCOMPARE(w->ListFontSize(), 8.0);
                    w->Command1->click();
                });
        // The next report starts with the window's own font.
        iDialog([] { VisDagsfordeling(alle()); },
                [&] {
                    auto *w = modal<frm_Rapport>();
                    QVERIFY(w);
                    QCOMPARE(w->ListFontSize(), 7.5);
                    w->Command1->click();
                });
        QVERIFY(d.shown.isEmpty());
    }
};

TJ_TEST(TestStatistikk)
#include "tst_statistikk.moc"
