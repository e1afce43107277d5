/*
 * Checks how bird measurements travel between forms, text and storage. Label and value pairs are
 * packed into a string such as "VL:112!VE:23.5!" and read back, and pieces whose code is not among
 * the shown variables are picked out. A choice of fixed and free variables is turned into labelled
 * rows, which are saved to and reloaded from Profiltabell. A semicolon list of variable numbers
 * goes through the same round trip in Biometry.txt. The pure text tests need no setup, while the
 * storage tests first create a ProgramFolder, and those that use cnProfil also open its
 * connections.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "marks/Biometri.h"
#include "platform/db/Recordset.h"

#include <QFile>

using namespace tj;

namespace {

using Verdier = QList<std::pair<QString, QString>>;

// Every Profiltabell row in order: its licence code ("null" for a null), its variable and
// its profile kind.
QStringList profilrader()
{
    QStringList ut;
    for (db::Recordset rs(
             cnProfil, QStringLiteral("Select lisenskode, Biometri, Profiltype from Profiltabell order by ID_Nummer"));
         !rs.eof(); rs.MoveNext()) {
        const QVariant kode = rs.value(QStringLiteral("lisenskode"));
        // The code is read with value() instead of text() so that null and empty stay distinct: an
        // empty code gives "||Enkeltmerker", a null one "null||".
        ut << (kode.isNull() ? QStringLiteral("null") : kode.toString()) + QLatin1Char('|') +
                  rs.text(QStringLiteral("Biometri")) + QLatin1Char('|') + rs.text(QStringLiteral("Profiltype"));
    }
    return ut;
}

// Ticks the given positions in faste and copies the free boxes. The positions are not
// range-checked. A shorter list such as {"Tarsus"} fills the first box and leaves the other two
// empty.
Biometrivalg valg(std::initializer_list<int> faste, const std::array<QString, 3> &frie = {})
{
    Biometrivalg v;
    for (int i : faste)
        v.faste[i] = true;
    v.frie = frie;
    return v;
}

// Positions in faste. Their size decides the row order, so Vingelengde (6) comes before Vekt (10)
// even where a test names Vekt first.
constexpr int Vingelengde = 6, Vekt = 10, Stjert = 7;

}  // namespace

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row. The
// column names must match the QFETCH variable names, and the types must match too.
class TestBiometri : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<Verdier>("verdier");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("two values") << Verdier{{"Vingelengde [VL]", "112"}, {"Vekt [VE]", "23.5"}} << "VL:112!VE:23.5!";
        QTest::newRow("blanks and a comma") << Verdier{{"Vekt [VE]", "  23,5 "}} << "VE:23,5!";
        // A value of only blanks writes no piece. Reading its label back then gives an empty
        // string, which equals the trimmed input.
        QTest::newRow("empty rows left out") << Verdier{{"Vingelengde [VL]", " "}, {"Fri [X1]", "4"}} << "X1:4!";
        QTest::newRow("nothing measured") << Verdier{{"Vekt [VE]", ""}} << "";
    }
    // Written and read back: every value comes back from the text it went into.
    void text()
    {
        QFETCH(Verdier, verdier);
        QFETCH(QString, tekst);
        QCOMPARE(LagBiometritekst(verdier), tekst);
        for (const auto &[etikett, verdi] : verdier)
            QCOMPARE(HentBiometriVerdi(etikett, tekst), verdi.trimmed());
    }

    // A colon ends the code and an exclamation mark ends the value in the stored text, so neither
    // may occur inside a value. A decimal comma may.
    void forbiddenValues()
    {
        QVERIFY(ErUlovligBiometriverdi(QStringLiteral("3:4")));
        QVERIFY(ErUlovligBiometriverdi(QStringLiteral("STOR!")));
        QVERIFY(!ErUlovligBiometriverdi(QStringLiteral("23,5")));
    }

    void hiddenPieces_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("koder");
        QTest::addColumn<QStringList>("skjulte");
        QTest::newRow("all shown") << "VL:112!VE:23.5!" << QStringList{"VL", "VE"} << QStringList{};
        QTest::newRow("fat index hidden") << "VL:112!FI:3!" << QStringList{"VL", "VE"} << QStringList{"FI:3"};
        QTest::newRow("no variables") << "VL:112!" << QStringList{} << QStringList{"VL:112"};
        // Guards against assuming two-letter codes: ABC is not among the shown codes' exceptions,
        // yet its piece must still be reported whole.
        QTest::newRow("longer code") << "ABC:1!" << QStringList{"ABC"} << QStringList{"ABC:1"};
        QTest::newRow("empty text") << "" << QStringList{"VL"} << QStringList{};
    }
    void hiddenPieces()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, koder);
        QFETCH(QStringList, skjulte);
        QCOMPARE(SkjulteBiometrideler(tekst, koder), skjulte);
    }

    void rows_data()
    {
        QTest::addColumn<Biometrivalg>("valg");
        QTest::addColumn<QStringList>("rader");
        QTest::newRow("fixed in list order, then free")
            << valg({Vekt, Vingelengde}, {"Tarsus"}) << QStringList{"Vingelengde [VL]", "Vekt [VE]", "Tarsus [X1]"};
        // A generated code follows the box number, not the count of filled boxes: Hale is in the
        // third box and gets X3, though the first is empty.
        QTest::newRow("own code kept") << valg({}, {"", "Tarsus [TS]", "Hale"})
                                       << QStringList{"Tarsus [TS]", "Hale [X3]"};
        QTest::newRow("blank free box") << valg({Stjert}, {"  "}) << QStringList{"Stjert [ST]"};
        QTest::newRow("nothing") << valg({}) << QStringList{};
    }
    void rows()
    {
        QFETCH(Biometrivalg, valg);
        QFETCH(QStringList, rader);
        QCOMPARE(Biometrirader(valg), rader);
    }

    void choiceStored()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = ?"), {QStringLiteral("1001")});
        // The first variable reuses the existing row, keeping its licence and kind; the others are
        // added as rows with a null licence. Tarsus is stored with its generated code, so it
        // reloads as "Tarsus [X1]".
        LagreBiometrivalg(valg({Vekt, Vingelengde}, {"Tarsus"}));
        QCOMPARE(profilrader(),
                 (QStringList{"1001|Vingelengde [VL]|Enkeltmerker", "null|Vekt [VE]|", "null|Tarsus [X1]|"}));
        QCOMPARE(ProfilensBiometrivariabler(), (QStringList{"Vingelengde [VL]", "Vekt [VE]", "Tarsus [X1]"}));
        QCOMPARE(LesBiometrivalg(), valg({Vekt, Vingelengde}, {"Tarsus [X1]"}));

        // A free variable with a code of its own is stored, but not offered again.
        LagreBiometrivalg(valg({Stjert}, {"Tarsus [TS]"}));
        QCOMPARE(ProfilensBiometrivariabler(), (QStringList{"Stjert [ST]", "Tarsus [TS]"}));
        QCOMPARE(LesBiometrivalg(), valg({Stjert}));
    }

    // Rows left with neither a variable nor a licence go, but never the first one, which holds the
    // profile; a null licence code is not an empty one.
    void emptyRowsDeleted()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        f.openConnections();
        cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = '', Biometri = ?"),
                         {QStringLiteral("Vekt [VE]")});
        // The loop adds an empty, a filled and a null licence code. Saving an empty choice clears
        // the variables, and only the added row with the empty code disappears. The list type is
        // spelled out because nullptr and string literals do not deduce to one type.
        for (const char *kode : std::initializer_list<const char *>{"", "2002", nullptr})
            cnProfil.Execute(QStringLiteral("Insert into Profiltabell (lisenskode, Biometri) values (?, ?)"),
                             {kode ? QVariant(QString::fromLatin1(kode)) : QVariant(QMetaType(QMetaType::QString)),
                              QStringLiteral("Nese [NE]")});
        LagreBiometrivalg(valg({}));
        QCOMPARE(profilrader(), (QStringList{"||Enkeltmerker", "2002||", "null||"}));
    }

    void listFile_data()
    {
        QTest::addColumn<QString>("linje");
        QTest::addColumn<QList<int>>("nummer");  // variable index, number, ...
        QTest::addColumn<QString>("skrevet");
        const QString tomme = QString(18, QLatin1Char(';'));
        // The position is the variable and the field its number: "2;;;1;" gives variable 0 number
        // 2 and variable 3 number 1. With the 18 in tomme, the line has 22 semicolons.
        QTest::newRow("weight first, wing second") << "2;;;1;" + tomme << QList<int>{0, 2, 3, 1} << "2;;;1;" + tomme;
        QTest::newRow("short line") << "1;2" << QList<int>{0, 1, 1, 2} << "1;2;" + QString(20, QLatin1Char(';'));
        // Fields that are not positive whole numbers read as 0, and 0 is written as an empty
        // field.
        QTest::newRow("no numbers") << "x;;3.5;-1;" << QList<int>{} << QString(22, QLatin1Char(';'));
        QTest::newRow("more than 22 fields")
            << QString(22, QLatin1Char(';')) + "7;" << QList<int>{} << QString(22, QLatin1Char(';'));
    }
    void listFile()
    {
        QFETCH(QString, linje);
        QFETCH(QList<int>, nummer);
        QFETCH(QString, skrevet);
        Biometriliste forventet{};
        for (qsizetype i = 0; i + 1 < nummer.size(); i += 2)
            forventet[nummer[i]] = nummer[i + 1];
        const Biometriliste lest = LesBiometrilinje(linje);
        QCOMPARE(QList<int>(lest.cbegin(), lest.cend()), QList<int>(forventet.cbegin(), forventet.cend()));
        QCOMPARE(Biometrilinje(lest), skrevet);
    }

    void listFileWritten()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::ProgramFolder f;
        Biometriliste l{};
        QCOMPARE(LesBiometryfil(), l);
        l[3] = 1;
        l[0] = 2;
        LagreBiometryfil(l);
        QFile fil(iProgrammappa(QStringLiteral("Biometry.txt")));
        QVERIFY(fil.open(QIODevice::ReadOnly));
        // The file is opened without QIODevice::Text, so the CRLF line ending is compared byte for
        // byte.
        QCOMPARE(fil.readAll(), "2;;;1;" + QByteArray(18, ';') + "\r\n");
        QCOMPARE(LesBiometryfil(), l);
    }
};

// The Q_OBJECT class is declared in a .cpp file, so the .moc include must come after it to supply
// its meta-object code.
TJ_TEST(TestBiometri)
#include "tst_biometri.moc"
