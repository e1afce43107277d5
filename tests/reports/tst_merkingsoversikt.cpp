/*
 * Checks the ringing summaries, both as text built straight from the database and as shown by the
 * windows that offer them. A test first builds a Vindusoppsett, then stores its rows, describes a
 * selection with utvalg and hands it to a report function or a window. The heading and lines that
 * come back are flattened by somTekst and held against a text file by sammenlign, which answers
 * with an empty string when they agree. The language is the global Spraak, so init and cleanup
 * both set it to Norwegian.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "platform/ui/Forms.h"
#include "reports/Merkingsoversikt.h"
#include "reports/frm_Display.h"
#include "reports/frm_Rapport.h"
#include "reports/frm_Soking_Utskrift.h"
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

// Groups and ringers share one list of codes. The expected texts show the names instead: RG1
// appears as "Ringgruppe En" and 1001 as "Kari Nordmann".
const QList<std::pair<QString, QString>> kLisenser{
    {"RG1", "Ringgruppe En"}, {"RG2", "Ringgruppe To"}, {"1001", "Kari Nordmann"}, {"1002", "Ola Nordmann"}};

// Two groups, a row without a group, two licences and an empty licence code; one control of
// RG2 in 2024 and one ringing of RG2 in 2023.
void leggInnRader()
{
    // A nullptr in alder or gruppe leaves the column out of the insert, while "" is stored as an
    // empty text. The sixth row leaves out both; the fifth has an empty age and an empty licence.
    struct R {
        const char *art, *alder, *gruppe, *lisens, *metall, *dato;
    };
    const R rader[] = {
        {"00120", "1", "RG1", "1001", "2", "2024-05-01"}, {"00120", "2", "RG1", "1001", "2", "2024-05-02"},
        {"01840", "1", "RG1", "1002", "2", "2024-06-01"}, {"14640", "A", "RG2", "1002", "2", "2024-06-02"},
        {"14640", "", "RG2", "", "2", "2024-06-03"},      {"14640", nullptr, nullptr, "1001", "4", "2024-06-04"},
        {"01840", "1", "RG2", "1001", "2", "2023-05-05"}, {"00120", "1", "RG2", "1002", "2", "2024-05-03"},
        {"14640", "1", "RG2", "1002", "4", "2024-07-01"},
    };
    for (const R &r : rader) {
        QVariantMap v{{"EUScheme", "ZAN"},     {"EUIdentnum", "...JA12345"}, {"EUSpeciesP", r.art},
                      {"EUMetalRi", r.metall}, {"EUDate", r.dato},           {"NOLicense", r.lisens}};
        if (r.alder)
            v.insert(QStringLiteral("EUAgeP"), QString::fromLatin1(r.alder));
        if (r.gruppe)
            v.insert(QStringLiteral("NOGroup"), QString::fromLatin1(r.gruppe));
        tj::test::leggInnRingingData(v);
    }
}

Utvalg utvalg(const QString &vilkar, const QVariantList &verdier, const QString &beskrivelse)
{
    Utvalg u;
    // The bracket opened here is not closed, so the code that runs the statement has to close it
    // before adding terms of its own. Each ? in vilkar takes its value from verdier by position.
    u.sql = QStringLiteral("Select * from ringingdata where (") + vilkar;
    u.verdier = verdier;
    u.beskrivelse = beskrivelse;
    u.merkinger = true;
    return u;
}

QStringList somTekst(const Tabellrapport &r) { return QStringList{r.overskrift} + r.linjer; }

// "" when the lines equal the fixture, else the first line that differs. TJ_WRITE_FIXTURES=1
// writes the fixture anew.
QString sammenlign(const QStringList &faktisk, const QString &navn)
{
    const QString sti = tj::test::fixture(QStringLiteral("merkingsoversikt/") + navn);
    // Writing does not end the function: the file is closed with this block, opened again below
    // and compared as usual.
    if (qEnvironmentVariableIsSet("TJ_WRITE_FIXTURES")) {
        QDir().mkpath(QFileInfo(sti).path());
        QFile f(sti);
        if (f.open(QIODevice::WriteOnly))
            f.write((faktisk.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    QFile f(sti);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("no fixture ") + sti;
    QString tekst = QString::fromUtf8(f.readAll());
    // Takes off the line feed that ends the file, as split would otherwise add an empty last
    // entry: "a\nb\n" must give two lines, not three.
    tekst.chop(1);
    const QStringList vente = tekst.split(QLatin1Char('\n'));
    // Runs to the longer of the two lists. value(i) gives an empty string past the end, so a
    // surplus line on either side is reported as a difference instead of reading out of range.
    for (qsizetype i = 0; i < std::max(faktisk.size(), vente.size()); ++i)
        if (faktisk.value(i) != vente.value(i))
            return QStringLiteral("%1 line %2:\n got  \"%3\"\n want \"%4\"")
                .arg(navn)
                .arg(i + 1)
                .arg(faktisk.value(i), vente.value(i));
    return {};
}

}  // namespace

class TestMerkingsoversikt : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TJ_REQUIRE_BACKEND();
        Spraak = QStringLiteral("NOR");
    }
    void cleanup()
    {
        // Runs after a failed test too, so a window left open or a language left on English does
        // not reach the next test.
        ui::Forms::unloadAll();
        Spraak = QStringLiteral("NOR");
    }

    // The whole selection, each group and each licence in code order; a null group has no
    // table, the empty licence code has its own.
    void overviewMatchesItsFixture_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::newRow("Norwegian") << "NOR";
        QTest::newRow("English") << "ENG";
    }
    void overviewMatchesItsFixture()
    {
        QFETCH(QString, sprak);
        tj::test::Vindusoppsett o(kLisenser);
        leggInnRader();
        // Set after the rows are stored and before the report is built, since the report takes its
        // words from the language in force at that moment.
        Spraak = sprak;
        const Tabellrapport r = LagMerkingsoversikt(utvalg(QStringLiteral("ID > ?"), {0}, QStringLiteral("Alle")));
        QCOMPARE(r.skriftstorrelse, 8.0);
        QVERIFY(r.melding.isEmpty());
        const QString f = sammenlign(somTekst(r), QStringLiteral("alle-%1.txt").arg(sprak.toLower()));
        QVERIFY2(f.isEmpty(), qPrintable(f));
        // Table lines are 45 wide; the English column header is one shorter.
        for (const QString &l : r.linjer)
            if (l.size() > 1 && !l.startsWith(QLatin1String("Species ")))
                QVERIFY2(l.size() == 45 || !l.contains(QLatin1String("  ")), qPrintable(l));
    }

    // Terms joined by "or": each group's table still holds only its own rows.
    void orSelectionCountsEachGroupsOwnRows()
    {
        tj::test::Vindusoppsett o(kLisenser);
        leggInnRader();
        // "and" binds tighter than "or". Without brackets round the selection, a group term added
        // behind it would apply to 14640 only, and RG1 would get the three rows of 00120 from both
        // groups instead of its own two.
        const Tabellrapport r = LagMerkingsoversikt(utvalg(QStringLiteral("EUSpeciesP = ? or EUSpeciesP = ?"),
                                                           {QStringLiteral("00120"), QStringLiteral("14640")},
                                                           QStringLiteral("Art = 00120 eller Art = 14640")));
        const QString f = sammenlign(somTekst(r), QStringLiteral("eller.txt"));
        QVERIFY2(f.isEmpty(), qPrintable(f));
        // The total stands six lines below the group's heading. RG1 has two selected rows, 00120
        // with age 1 and with age 2, which gives one in each column and two in all; its 01840 is
        // outside the selection.
        const qsizetype rg1 = r.linjer.indexOf(QStringLiteral("Merkingsgruppe: Ringgruppe En"));
        QVERIFY(rg1 > 0);
        QCOMPARE(r.linjer[rg1 + 6], QStringLiteral("(Total                        1      1      2"));
    }

    // Without a record: the message and no window.
    void emptySelectionSaysSo()
    {
        tj::test::Vindusoppsett o(kLisenser);
        Dialogs d;
        d.expect(QStringLiteral("Ingen registrerte merkedata for Art = 00120"));
        // No rows have been stored, so any condition finds nothing. The description passed here is
        // what the message repeats after "for".
        VisMerkingsoversikt(
            utvalg(QStringLiteral("EUSpeciesP = ?"), {QStringLiteral("00120")}, QStringLiteral("Art = 00120")));
        QCOMPARE(d.pending(), 0);
        QVERIFY(!modal<frm_Rapport>());
    }

    // The print choices' summary from its window: two group blocks, three ringer blocks.
    void printChoicesSummary()
    {
        tj::test::Vindusoppsett o(kLisenser);
        leggInnRader();
        Dialogs d;
        // Leaves out the two rows with EUMetalRi 4, so seven of the nine remain.
        frm_Soking_Utskrift w(utvalg(QStringLiteral("val(EUMetalRi) <= ?"), {3}, QStringLiteral("Merkinger")), {});
        QVERIFY(w.Last());
        w.show();
        QStringList linjer;
        iDialog([&] { w.Command1->click(); },
                [&] {
                    // This runs while the click on Command1 is still waiting for the report
                    // window, so it has to close that window itself. A QVERIFY that fails here
                    // leaves only the lambda; linjer then stays empty and the comparison below
                    // fails as well.
                    auto *r = modal<frm_Rapport>();
                    QVERIFY(r);
                    QCOMPARE(r->Label1->text(), QStringLiteral("Merkingsoversikt "));
                    QCOMPARE(r->ListFontSize(), 7.5);
                    linjer = QStringList{r->Label1->text()} + r->Linjer();
                    r->Command1->click();
                });
        const QString f = sammenlign(linjer, QStringLiteral("utskrift.txt"));
        QVERIFY2(f.isEmpty(), qPrintable(f));
        // One table header for each block: RG1 and RG2, then the licences 1001, 1002 and the empty
        // one, five in all.
        QCOMPARE(linjer.filter(QStringLiteral("Art                      Pullus  Andre Totalt")).size(), 5);
        QVERIFY(d.shown.isEmpty());
    }

    // An empty selection covers every row.
    void printChoicesOfAnEmptySelectionCoverEveryRow()
    {
        tj::test::Vindusoppsett o(kLisenser);
        leggInnRader();
        const Tabellrapport r = LagUtskriftAvMerkedata(Utvalg{});
        QVERIFY(r.melding.isEmpty());
        // Of Kari's four rows, the two with age 1 count as Pullus. The one with age 2 and the one
        // without an age count as Andre, hence 2, 2 and 4.
        const qsizetype kari = r.linjer.indexOf(QStringLiteral("Kari Nordmann"));
        QVERIFY(kari > 0);
        // 1001: two of 00120, one 14640 (the control), one 01840 of 2023.
        QCOMPARE(r.linjer[kari + 8], QStringLiteral("Totalt                        2      2      4"));
    }

    // "Se utvalgte" shows the selection's first row; the buttons without a task do nothing.
    void printChoicesShowTheSelection()
    {
        tj::test::Vindusoppsett o(kLisenser);
        const qint64 id = tj::test::leggInnRingingData({{"EUScheme", "ZAN"}, {"EUIdentnum", "...JA12345"}});
        tj::test::leggInnRingingData({{"EUScheme", "ZAN"}, {"EUIdentnum", "...JA12346"}});
        Dialogs d;
        // The id list is given apart from the statement. id + 1 relies on the second insert
        // getting the next number, and the two entries make the "1/2" checked below.
        frm_Soking_Utskrift w(utvalg(QStringLiteral("ID > ?"), {0}, QString()), {id, id + 1});
        QVERIFY(w.Last());
        w.show();
        for (QPushButton *b : {w.Command2, w.Command7, w.Command3, w.Command5})
            b->click();
        QVERIFY(d.shown.isEmpty());
        iDialog([&] { w.Command6->click(); },
                [&] {
                    auto *v = modal<frm_Display>();
                    QVERIFY(v);
                    QCOMPARE(v->Label10->text(), QStringLiteral("1/2"));
                    v->Command5->click();
                });
        w.Command4->click();
        QVERIFY(!w.isVisible());
    }

    void printChoicesRefuseControlsAndRecoveries()
    {
        tj::test::Vindusoppsett o(kLisenser);
        leggInnRader();
        Dialogs d;
        d.expect(QStringLiteral("Velg kun søking i merkedata når du skal skrive ut merkelister."));
        Utvalg u = utvalg(QStringLiteral("ID > ?"), {0}, QString());
        // Rows exist and the condition matches them, so the refusal can only come from this flag.
        u.kontroller = true;
        frm_Soking_Utskrift w(u, {});
        QVERIFY(w.Last());
        w.Command1->click();
        QCOMPARE(d.pending(), 0);
    }

    // A group's year: a species ringed only before the year is among "Andre arter"; the group's
    // controls are not counted.
    void groupOverviewOfTheYear()
    {
        tj::test::Vindusoppsett o(kLisenser);
        leggInnRader();
        // RG2 has five rows. The control of July 2024 drops out, which leaves three ringings in
        // 2024 and the 01840 of 2023, a species not in the list given here.
        const Tabellrapport r = LagGruppeoversikt({QStringLiteral("00120"), QStringLiteral("14640")},
                                                  QStringLiteral("2024"), QStringLiteral("RG2"));
        QCOMPARE(r.overskrift, QStringLiteral("Oversikt for Ringgruppe To (2024 og tidligere)"));
        QCOMPARE(r.skriftstorrelse, 10.0);
        const QString f = sammenlign(somTekst(r), QStringLiteral("gruppe-2024.txt"));
        QVERIFY2(f.isEmpty(), qPrintable(f));
        // The first four lines are headings of varying width; from index 4 on, each table line has
        // to be 97 characters wide.
        for (int i = 4; i < r.linjer.size(); ++i)
            QCOMPARE(r.linjer[i].size(), 97);
    }
};

TJ_TEST(TestMerkingsoversikt)
#include "tst_merkingsoversikt.moc"
