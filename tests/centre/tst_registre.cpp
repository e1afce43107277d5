/*
 * Checks the register functions themselves, without windows: saving, deleting, reading one row and
 * listing. A save touches two databases, the register table through cnSentraldata and the licence
 * rows through cnBasisdata, and the tests compare both sides after success and after failure. Test
 * values are written as short strings that post() turns into a Registerpost. Each test makes its
 * own Sentraloppsett, so the counts and licence lists start from known rows.
 */
#include "Fixture.h"
#include "Sentraloppsett.h"
#include "TestMain.h"

#include "centre/Registre.h"
#include "common/Globals.h"
#include "platform/msg/Dialogs.h"

using namespace tj;
using tj::test::antallRader;
using tj::test::leggInnRegisterrad;
using tj::test::lisensrader;
using tj::test::Sentraloppsett;

// Lets Register be carried as a QVariant, which addColumn<Register>() and QFETCH rely on. The
// macro has to stand outside any namespace and before the first use of the type there.
Q_DECLARE_METATYPE(tj::Register)

namespace {

// The licence rows Sentraloppsett starts with. A refused save must leave exactly these.
const QStringList kLisenser{QStringLiteral("1001|Nordmann, Ola"), QStringLiteral("RG7|Stor")};

// "column=value;column=value" as a register row.
Registerpost post(const QString &felter, qint64 id = 0)
{
    // "Navn=Liten;lisenskode=RG8" gives the two columns Navn and lisenskode. A column left out is
    // not entered at all, which is how the tests try missing values. An id of 0 goes with a new
    // entry.
    Registerpost p;
    p.id = id;
    for (const QString &par : felter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splits at the first '=', so a value may hold another one, but not a ';'. Each part needs
        // its '=': without one the index is -1, and the whole part would become both column and
        // value.
        const qsizetype i = par.indexOf(QLatin1Char('='));
        p.verdier.insert(par.left(i), par.mid(i + 1));
    }
    return p;
}

// Only the opening words are compared, since the message goes on after them, for instance with the
// number checked for in failedRegisterWritePutsLicenceBack().
bool erStandardfeil(const QString &tekst)
{
    return tekst.startsWith(QStringLiteral("Det er registrert en feil i programmet"));
}

}  // namespace

class TestRegistre : public QObject {
    Q_OBJECT
private slots:
    void init() { TJ_REQUIRE_BACKEND(); }

    // An empty "melding" means that the save must succeed, and "ikon" is then not looked at.
    // "rader" counts the register's own table afterwards. The tables start with one ringer, one
    // group and no centre, so a stored new ringer gives 2 and a stored new centre 1.
    void saveKeepsLicenceInStep_data()
    {
        QTest::addColumn<Register>("reg");
        QTest::addColumn<QString>("rediger");  // "" new, else the stored entry edited: "gruppe", "ringer"
        QTest::addColumn<bool>("utenLisensrad");
        QTest::addColumn<QString>("felter");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("ikon");
        QTest::addColumn<QStringList>("lisenser");
        QTest::addColumn<int>("rader");

        const QString ola = QStringLiteral("1001|Nordmann, Ola"), stor = QStringLiteral("RG7|Stor");
        QTest::newRow("new ringer, free code")
            << Register::Ringmerkere << "" << false << "Fornavn=Kari;Etternavn=Hansen;lisenskode=1002"
            << "" << 0 << QStringList{ola, "1002|Hansen, Kari", stor} << 2;
        QTest::newRow("new ringer, a group's code")
            << Register::Ringmerkere << "" << false << "Fornavn=Kari;Etternavn=Hansen;lisenskode=RG7"
            << "Lisenskoden er allerede i bruk!" << int(msg::vbInformation) << kLisenser << 1;
        // The same clash seen from the group side. Its message ends in a full stop and has the
        // exclamation icon, while the ringer's ends in an exclamation mark and has the information
        // icon.
        QTest::newRow("new group, a ringer's code")
            << Register::Grupper << "" << false << "Navn=Liten;lisenskode=1001"
            << "Lisenskoden er allerede i bruk." << int(msg::vbExclamation) << kLisenser << 1;
        QTest::newRow("new group, free code") << Register::Grupper << "" << false << "Navn=Liten;lisenskode=RG8"
                                              << "" << 0 << QStringList{ola, stor, "RG8|Liten"} << 2;
        // For a ringer the first name is the one that must be there: this row is refused, while
        // the next one, without a surname, is stored.
        QTest::newRow("new ringer, surname alone")
            << Register::Ringmerkere << "" << false << "Etternavn=Hansen;lisenskode=1002"
            << "Navn på ringmerker mangler." << int(msg::vbInformation) << kLisenser << 1;
        // The holder's name is put together as surname, comma, first name. With no surname it
        // begins with the comma, hence "1002|, Kari".
        QTest::newRow("new ringer, first name alone")
            << Register::Ringmerkere << "" << false << "Fornavn=Kari;lisenskode=1002"
            << "" << 0 << QStringList{ola, "1002|, Kari", stor} << 2;
        QTest::newRow("new group without a name")
            << Register::Grupper << "" << false << "lisenskode=RG8"
            << "Navn på gruppe mangler." << int(msg::vbInformation) << kLisenser << 1;
        // A missing code is stored as an empty one. Its row is expected last because the bar,
        // which comes first in "|Hansen, Kari", sorts after digits and capital letters.
        QTest::newRow("new ringer, empty code")
            << Register::Ringmerkere << "" << false << "Fornavn=Kari;Etternavn=Hansen"
            << "" << 0 << QStringList{ola, stor, "|Hansen, Kari"} << 2;
        // An edit that keeps its own code must not be stopped as "already in use". The licence row
        // gets the new name and the number of rows stays 1.
        QTest::newRow("ringer renamed") << Register::Ringmerkere << "ringer" << false
                                        << "Fornavn=Per;Etternavn=Nordby;lisenskode=1001"
                                        << "" << 0 << QStringList{"1001|Nordby, Per", stor} << 1;
        QTest::newRow("group renamed") << Register::Grupper << "gruppe" << false << "Navn=Stor gruppe;lisenskode=RG7"
                                       << "" << 0 << QStringList{ola, "RG7|Stor gruppe"} << 1;
        // The 1001 row is deleted before the save, so updating alone would not bring it back; the
        // expected list is the full starting one.
        QTest::newRow("edit makes a missing licence row again")
            << Register::Ringmerkere << "ringer" << true << "Fornavn=Ola;Etternavn=Nordmann;lisenskode=1001"
            << "" << 0 << QStringList{ola, stor} << 1;
        // Centres have no licence code, so the licence rows stay as they were for both centre
        // cases, stored or refused.
        QTest::newRow("new centre without a country")
            << Register::Sentraler << "" << false << "Navn=BTO"
            << "Navn på land mangler." << int(msg::vbInformation) << kLisenser << 0;
        QTest::newRow("new centre, a country alone") << Register::Sentraler << "" << false << "Land=UK"
                                                     << "" << 0 << kLisenser << 1;
    }
    // A refused save stores nothing; a stored one leaves one licence row per code, named after
    // its holder, and the register row with every field as text.
    void saveKeepsLicenceInStep()
    {
        QFETCH(Register, reg);
        QFETCH(QString, rediger);
        QFETCH(bool, utenLisensrad);
        QFETCH(QString, felter);
        QFETCH(QString, melding);
        QFETCH(int, ikon);
        QFETCH(QStringList, lisenser);
        QFETCH(int, rader);
        Sentraloppsett o;
        if (utenLisensrad)
            cnBasisdata.Execute(QStringLiteral("Delete from license where LicenseCode = '1001'"));
        // The key picks the mode as well: 0 makes the call below a new entry, any other key an
        // edit of that row.
        const qint64 id = rediger == QLatin1String("gruppe")   ? o.gruppe
                          : rediger == QLatin1String("ringer") ? o.ringer
                                                               : 0;

        const Registerlagring r = LagreRegisterpost(reg, post(felter, id), id == 0);
        QCOMPARE(r.utfall.tekst, melding);
        QCOMPARE(r.utfall.ok(), melding.isEmpty());
        if (!melding.isEmpty())
            QCOMPARE(r.utfall.knapper, ikon);
        QCOMPARE(lisensrader(), lisenser);
        // The table name is put into the SQL text below, because a name, unlike a value, cannot be
        // bound to a placeholder.
        const QString tabell = QString::fromUtf8(Oppsett(reg).tabell);
        QCOMPARE(antallRader(tabell), rader);
        // A refused save has no stored row to read back, so the rest applies to successful saves
        // only.
        if (!r.utfall.ok())
            return;
        QVERIFY(r.id > 0);
        // An edit must report the key it was given; a new entry only has to report a positive one.
        if (id)
            QCOMPARE(r.id, id);
        const std::optional<Registerpost> lagret = LesRegisterpost(reg, r.id);
        QVERIFY(lagret);
        const Registerpost ventet = post(felter);
        // Runs over the register's own columns and not over those in "felter", so a column the
        // data row left out is compared too.
        for (const Registerfelt &f : Oppsett(reg).felter) {
            const QString k = QString::fromUtf8(f.kolonne);
            QCOMPARE(lagret->verdi(k), ventet.verdi(k));
        }
        // No data row gives an Adresse, so this shows that a missing value is not stored as null.
        // The count covers the whole table, including the rows that were there from the start.
        QCOMPARE(
            cnSentraldata.Scalar(QStringLiteral("Select count(*) from %1 where Adresse is null").arg(tabell)).toInt(),
            0);
    }

    // An empty code is taken like any other, and a deleted holder's code stays taken.
    void licenceCodeStaysTaken()
    {
        Sentraloppsett o;
        // The first empty code is accepted because nobody holds it yet. The group below also has
        // an empty code and is refused, although it belongs to another register.
        QVERIFY(LagreRegisterpost(Register::Ringmerkere, post("Fornavn=Kari;Etternavn=Hansen"), true).utfall.ok());
        QCOMPARE(LagreRegisterpost(Register::Grupper, post("Navn=Liten"), true).utfall.tekst,
                 QStringLiteral("Lisenskoden er allerede i bruk."));

        QVERIFY(StrykRegisterpost(Register::Ringmerkere, o.ringer).ok());
        QCOMPARE(antallRader(QStringLiteral("ringmerkere")), 1);
        QVERIFY(lisensrader().contains(QStringLiteral("1001|Nordmann, Ola")));
        // Even the same name does not get code 1001 back, since the licence row left after the
        // deletion still holds it.
        QCOMPARE(LagreRegisterpost(Register::Ringmerkere, post("Fornavn=Ola;Etternavn=Nordmann;lisenskode=1001"), true)
                     .utfall.tekst,
                 QStringLiteral("Lisenskoden er allerede i bruk!"));
        // A row gone meanwhile cannot be deleted again.
        QVERIFY(erStandardfeil(StrykRegisterpost(Register::Ringmerkere, o.ringer).tekst));
    }

    // Two ways for the register write to fail: an insert into a table that is not there under its
    // name, and an update of a row that no longer exists.
    void failedRegisterWritePutsLicenceBack_data()
    {
        QTest::addColumn<bool>("ny");
        QTest::newRow("new ringer, the table refuses") << true;
        QTest::newRow("edit of a ringer deleted elsewhere") << false;
    }
    // The licence row is written first, on another database: a register write that fails after it
    // leaves `license` as it was, so the code is not held by nobody for ever.
    void failedRegisterWritePutsLicenceBack()
    {
        QFETCH(bool, ny);
        Sentraloppsett o;
        if (ny)
            cnSentraldata.Execute(QStringLiteral("Alter table ringmerkere rename to ringmerkere_borte"));
        else
            cnSentraldata.Execute(QStringLiteral("Delete from ringmerkere where ID = ?"), {o.ringer});

        // Both cases use values that would show in the licence list if they were left behind:
        // "1002|Hansen, Kari" as an extra row for the new ringer, or "1001|Nordby, Per" in place
        // of Ola's name for the edit.
        const Registerlagring r = LagreRegisterpost(
            Register::Ringmerkere,
            post(ny ? "Fornavn=Kari;Etternavn=Hansen;lisenskode=1002" : "Fornavn=Per;Etternavn=Nordby;lisenskode=1001",
                 ny ? 0 : o.ringer),
            ny);
        QVERIFY(r.utfall.erFeil());
        QVERIFY2(erStandardfeil(r.utfall.tekst), qPrintable(r.utfall.tekst));
        // Only the edit's message is checked for this number.
        if (!ny)
            QVERIFY2(r.utfall.tekst.contains(QStringLiteral("3197")), qPrintable(r.utfall.tekst));
        QCOMPARE(lisensrader(), kLisenser);
        if (ny) {
            // With the table back under its name, the very same entry is saved once more. It would
            // be refused as already in use if the failed attempt had left code 1002 behind.
            cnSentraldata.Execute(QStringLiteral("Alter table ringmerkere_borte rename to ringmerkere"));
            // The code is free again.
            QVERIFY(
                LagreRegisterpost(Register::Ringmerkere, post("Fornavn=Kari;Etternavn=Hansen;lisenskode=1002"), true)
                    .utfall.ok());
        }
    }

    // The entries as the lists show them: a column without a value adds nothing, a centre without
    // a name or country is its key alone, and the order is the Norwegian alphabet's.
    void listEntries()
    {
        Sentraloppsett o(false);
        // Inserted out of alphabetical order, with one name in small letters and two that are
        // equal, so neither the order of the keys nor a plain comparison of character codes gives
        // the expected list.
        const qint64 g1 = leggInnRegisterrad(QStringLiteral("grupper"), {{"Navn", "Ørland"}});
        const qint64 g2 = leggInnRegisterrad(QStringLiteral("grupper"), {{"Navn", "aust"}});
        const qint64 g3 = leggInnRegisterrad(QStringLiteral("grupper"), {{"Navn", "Berg"}});
        const qint64 g4 = leggInnRegisterrad(QStringLiteral("grupper"), {{"Navn", "Berg"}});
        const qint64 r1 = leggInnRegisterrad(QStringLiteral("ringmerkere"), {{"Etternavn", "Berg"}});
        const qint64 r2 = leggInnRegisterrad(QStringLiteral("ringmerkere"), {{"Etternavn", "Aas"}, {"Fornavn", "Per"}});
        const qint64 s1 = leggInnRegisterrad(QStringLiteral("sentraler"), {{"Navn", "BTO"}, {"Land", "UK"}});
        const qint64 s2 = leggInnRegisterrad(QStringLiteral("sentraler"), {{"Land", "Sverige"}});
        const qint64 s3 = leggInnRegisterrad(QStringLiteral("sentraler"), {{"Navn", "Radolfzell"}, {"Land", ""}});

        auto tekster = [](Register r) {
            QStringList t;
            for (const Registeroppforing &o : LesRegisterliste(r)) {
                t << o.tekst;
                // Each entry keeps its own row's key.
                const QString nokkel = QStringLiteral("[") + QString::number(o.id) + QLatin1Char(']');
                // qVerify() is called directly because QVERIFY contains a bare return, which does
                // not compile in a lambda returning a QStringList. A failure is still recorded,
                // and the loop goes on.
                QTest::qVerify(o.tekst.endsWith(nokkel), "key", "", __FILE__, __LINE__);
            }
            return t;
        };
        auto n = [](qint64 id) { return QString::number(id); };
        // "aust" comes before "Berg" in spite of its small letter, "Ørland" comes last, and the
        // two equal names stand in the order of their keys.
        QCOMPARE(tekster(Register::Grupper), QStringList({"aust [" + n(g2) + "]", "Berg [" + n(g3) + "]",
                                                          "Berg [" + n(g4) + "]", "Ørland [" + n(g1) + "]"}));
        // The missing first name leaves the comma and its blank, and the blank before the bracket
        // follows, hence two blanks after "Berg,". "Aas" counts as two letters a; sorted as Å it
        // would come after "Berg".
        QCOMPARE(tekster(Register::Ringmerkere), QStringList({"Aas, Per [" + n(r2) + "]", "Berg,  [" + n(r1) + "]"}));
        // Both name and country are needed for a full entry. "Radolfzell" has an empty country and
        // is therefore listed by its key alone, like the centre with no name, and both come before
        // "BTO, UK".
        QCOMPARE(tekster(Register::Sentraler),
                 QStringList({"[" + n(s2) + "]", "[" + n(s3) + "]", "BTO, UK [" + n(s1) + "]"}));

        // A centre listed by its key alone is still found by it; a key that is gone finds nothing.
        const std::optional<Registerpost> s = LesRegisterpost(Register::Sentraler, s2);
        QVERIFY(s);
        QCOMPARE(s->verdi(QStringLiteral("Land")), QStringLiteral("Sverige"));
        // The Navn column was never given a value, and it reads back as an empty string.
        QCOMPARE(s->verdi(QStringLiteral("Navn")), QString());
        // The sum of three positive keys is larger than each of them, so it cannot be the key of
        // any of these centres.
        QVERIFY(!LesRegisterpost(Register::Sentraler, s1 + s2 + s3));
    }
};

TJ_TEST(TestRegistre)
#include "tst_registre.moc"
