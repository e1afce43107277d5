/*
 * Checks the rules for colour codes without opening a window: reading a box into ring slots,
 * judging it when the user accepts, and splitting and joining the whole code. Most cases are
 * tables, where a function ending in _data supplies the rows for the test of the same name.
 * Reading and accepting are separate steps with different rules, so a text that the reading stops
 * in may still be accepted, and the other way round. Two cases read and write small files in a
 * temporary program folder.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "marks/Fargekode.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tj;

namespace {

// The slots as the editor shows them: each slot's ring ("-" for an empty one) and "F" for a
// ticked flag box, joined by blanks.
QString plasser(const Lesing &l)
{
    // The blank separates slots and "+F" stands for the ticked box, apart from an F in the ring's
    // own text. "RW(AB)F+F - -" is thus one flagged ring followed by two empty slots.
    QStringList ut;
    for (const Ringplass &p : l.plasser)
        ut << (p.tekst.isEmpty() ? QStringLiteral("-") : p.tekst) + (p.flagg ? QStringLiteral("+F") : QString());
    return ut.join(QLatin1Char(' '));
}

QByteArray lesFil(const QString &navn)
{
    QFile f(iProgrammappa(navn));
    // A missing file and an empty one both give an empty array, so a comparison with text that has
    // at least a line end also proves that the file exists.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder of its own for the file cases; nothing else is needed.
struct Mappe {
    QTemporaryDir dir;
    // The order matters: forrige takes the old path before the constructor body replaces it, and
    // the destructor body puts it back before dir removes the folder. AppPath is global, so an
    // object left alive would redirect later file access too.
    QString forrige = AppPath;
    Mappe() { AppPath = dir.path(); }
    ~Mappe() { AppPath = forrige; }
};

// Plain UTF-8 literals shared by the leg and collar tables. They become QString when a row is
// added, which keeps the Norwegian letters intact.
const char *const Komma = "Feil i fargekode! Siste tegn kan ikke være komma.";
const char *const Parentes = "Feil i fargekode! Manglende høyreparentes.";
const char *const ToFarger = "Feil i fargekode! Siste to tegn kan ikke være farger uten angivelse av initialer.";
const char *const Tall = "Feil i fargekode! Siste tegn kan ikke være et tall.";

}  // namespace

class TestFargekode : public QObject {
    Q_OBJECT
private slots:
    void knownLetters_data()
    {
        // Column names and types have to match the QFETCH calls in the test. The known letters
        // reach beyond the palette, Ø and Æ among them, and lower case counts as well; a text of
        // two letters or none is never a known one.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("kjent");
        QTest::newRow("r") << "r" << true;
        QTest::newRow("Ø") << "Ø" << true;
        QTest::newRow("æ") << "æ" << true;
        QTest::newRow("Å") << "Å" << false;
        QTest::newRow("5") << "5" << false;
        QTest::newRow("comma") << "," << false;
        QTest::newRow("RW") << "RW" << false;
        QTest::newRow("empty") << "" << false;
    }
    void knownLetters()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, kjent);
        QCOMPARE(ErKjentFargekode(tekst), kjent);
    }

    void palette()
    {
        QString bokstaver;
        for (const Palettfarge &p : Palett())
            bokstaver += p.bokstav;
        QCOMPARE(bokstaver, QStringLiteral("RWGLNYBPOCKUVSMA"));
        // QRgb keeps blue in the lowest byte, so this is a dark blue at index 6, the place of B in
        // the string above. The alpha byte is zero here; a colour made with qRgb would have it set
        // and not compare equal.
        QCOMPARE(Palett()[6].farge, QRgb(0x0000C0));
        QCOMPARE(QString::fromUtf8(Palett()[15].tooltip), QStringLiteral("Annen metallring"));
        QCOMPARE(Palettindeks(QLatin1Char('S')), 13);
        // M stands at index 14 in the palette, so -1 shows that the second argument limits the
        // search. F is no colour at all: it is kept for the flag.
        QCOMPARE(Palettindeks(QLatin1Char('M'), AntallFarger), -1);
        QCOMPARE(Palettindeks(QLatin1Char('F')), -1);
    }

    // Each character in turn against the rules; the reading stops at the first refused one.
    void legBox_data()
    {
        // avvist is the index of the first refused character, counted from 0, or -1 when the whole
        // text is read. What was read before that point stays in the slots.
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("plasser");
        QTest::addColumn<int>("avvist");
        QTest::newRow("one ring") << "R"
                                  << "R - -" << -1;
        QTest::newRow("flag") << "RW(AB)F"
                              << "RW(AB)F+F - -" << -1;
        // The commas at 1 and 3 move on to the next slot. The one at 5 is refused because the
        // third slot is the last, and "R,G,B,W" stops at the same place without reaching W.
        QTest::newRow("three and a comma") << "R,G,B,"
                                           << "R G B" << 5;
        QTest::newRow("fourth ring") << "R,G,B,W"
                                     << "R G B" << 5;
        // The F is taken into the ring's text but the flag box stays unticked: only an F after an
        // inscription, as in "RW(AB)F", ticks it.
        QTest::newRow("colour then F") << "RF"
                                       << "RF - -" << -1;
        QTest::newRow("inscribed, flag, plain, metal") << "GW(XY)F,R,M"
                                                       << "GW(XY)F+F R M" << -1;
        QTest::newRow("digit inscribed") << "RW(5)"
                                         << "RW(5) - -" << -1;
        QTest::newRow("two letters") << "RW"
                                     << "RW - -" << -1;
        // A metal ring takes nothing more in its slot: neither a parenthesis nor a second colour
        // may follow M, so these rows all stop at index 1.
        QTest::newRow("metal inscribed") << "M(AB)"
                                         << "M - -" << 1;
        QTest::newRow("metal then colour") << "MR"
                                           << "M - -" << 1;
        QTest::newRow("metal with characters") << "MW(AB)"
                                               << "M - -" << 1;
        QTest::newRow("metal as character colour") << "RM"
                                                   << "R - -" << 1;
        QTest::newRow("digit") << "5"
                               << "- - -" << 0;
        QTest::newRow("comma inside") << "RW(A,B)"
                                      << "RW(A - -" << 4;
        QTest::newRow("after the parenthesis") << "RW(AB)X"
                                               << "RW(AB) - -" << 6;
        QTest::newRow("second parenthesis") << "RW(("
                                            << "RW( - -" << 3;
        QTest::newRow("not a known letter") << "RW(Å)"
                                            << "RW( - -" << 3;
        QTest::newRow("F first") << "FR"
                                 << "- - -" << 0;
        QTest::newRow("F after F") << "RW(AB)FF"
                                   << "RW(AB)F+F - -" << 7;
        QTest::newRow("third character") << "RWF"
                                         << "RW - -" << 2;
        QTest::newRow("parenthesis after F") << "RF("
                                             << "RF - -" << 2;
        QTest::newRow("comma first") << ",R"
                                     << "- - -" << 0;
        QTest::newRow("two commas") << "R,,G"
                                    << "R - -" << 2;
        QTest::newRow("closing outside") << "R)"
                                         << "R - -" << 1;
        QTest::newRow("blank") << "R G"
                               << "R - -" << 1;
    }
    void legBox()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, plasser);
        QFETCH(int, avvist);
        const Lesing l = LesBeinboks(tekst);
        // The qualified name is needed because the QString fetched above hides the function of the
        // same name.
        QCOMPARE(::plasser(l), plasser);
        QCOMPARE(int(l.avvist), avvist);
    }

    void collarBox_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("plass");
        QTest::addColumn<int>("avvist");
        QTest::newRow("two letters") << "RW"
                                     << "RW" << -1;
        QTest::newRow("inscribed") << "RW(AB)"
                                   << "RW(AB)" << -1;
        // A collar has one slot, so a comma that starts a new ring replaces what was shown: "R,G"
        // leaves only G in the slot, with nothing refused.
        QTest::newRow("last ring shows") << "R,G"
                                         << "G" << -1;
        // After RW the comma at 2 is passed over but starts no new ring, so G at 3 is refused and
        // RW stays. In "RW(AB),G" the inscription is finished and the comma does start one.
        QTest::newRow("ring goes on") << "RW,G"
                                      << "RW" << 3;
        QTest::newRow("new ring after inscription") << "RW(AB),G"
                                                    << "G" << -1;
        QTest::newRow("no flag") << "RW(AB)F"
                                 << "RW(AB)" << 6;
        QTest::newRow("digit") << "R5"
                               << "R" << 1;
        QTest::newRow("digit inside") << "RW(5)"
                                      << "RW(5)" << -1;
        QTest::newRow("parenthesis early") << "R(5)"
                                           << "R" << 1;
        QTest::newRow("metal") << "M"
                               << "-" << 0;
        // The sign is dropped from the slot without being refused, unlike a digit in the same
        // place, which stops the reading.
        QTest::newRow("sign passed over") << "R-"
                                          << "R" << -1;
    }
    void collarBox()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, plass);
        QFETCH(int, avvist);
        const Lesing l = LesHalsboks(tekst);
        QCOMPARE(plasser(l), plass);
        QCOMPARE(int(l.avvist), avvist);
    }

    void acceptance_data()
    {
        QTest::addColumn<QStringList>("bokser");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<int>("boks");
        QTest::addColumn<bool>("merk");
        auto rad = [](const char *navn, QStringList b, const char *melding, int boks, bool merk) {
            QTest::newRow(navn) << b << QString::fromUtf8(melding) << boks << merk;
        };
        // Accepting is milder than reading here: the fourth ring in "R,G,B,W" and the Å in "RW(Å)"
        // both stop the reading, yet neither is an error.
        rad("passes", {"M", "R,G,B,W", "RW(AB)F", "RW(Å)"}, "", -1, false);
        rad("lone digit", {"", "5", "", ""}, "", -1, false);
        rad("missing parenthesis", {"", "RW(AB", "", ""}, Parentes, 1, true);
        // "RW((" breaks two rules, the missing right parenthesis and the doubled left one. Only
        // the first rule that fails is reported, so the order of the checks is part of what is
        // tested.
        rad("rule 1 before rule 5", {"", "", "RW((", ""}, Parentes, 2, true);
        rad("comma last", {"", "R,G,B,", "", ""}, Komma, 1, true);
        rad("two colours last", {"RW", "", "", ""}, ToFarger, 0, true);
        rad("digit last", {"", "", "", "R5"}, Tall, 3, true);
        rad("double parentheses", {"", "RW((AB))", "", ""}, "Ulovlig bruk av parenteser", 1, false);
        rad("sign after parenthesis", {"RW(AB)X", "", "", ""}, "Ulovlig kode.", 0, false);
        // Box 0 ends in two colours and box 1 in a comma. The error in the lowest box wins.
        rad("boxes in order", {"RW", "R,", "", ""}, ToFarger, 0, true);
        // The joined code is measured with its markers: 31 + 1 + 6 characters in the three filled
        // boxes plus three markers of 3 characters make 47. The fault belongs to no single box,
        // hence -1.
        rad("too long", {"RW(ABCDEFGHIJ)F,GW(KLMNOPQRST)F", "M", "", "RW(UV)"},
            "Fargekoden blir 47 tegn lang, men en fargekode kan ha høyst 40 tegn.", -1, false);
    }
    void acceptance()
    {
        QFETCH(QStringList, bokser);
        QFETCH(QString, melding);
        QFETCH(int, boks);
        QFETCH(bool, merk);
        // The four boxes are read by index, so each row has to list four texts, empty ones
        // included.
        const std::optional<Kodefeil> f = SjekkBeinbokser({bokser[0], bokser[1], bokser[2], bokser[3]});
        if (melding.isEmpty()) {
            QVERIFY2(!f, f ? qPrintable(f->melding) : "");
            return;
        }
        // Guards the dereference on the next line. The extra parentheses there keep the commas
        // inside the braces from being taken as macro arguments.
        QVERIFY(f);
        QCOMPARE(*f, (Kodefeil{boks, melding, merk}));
    }

    void questions_data()
    {
        const QString tarsus = QStringLiteral("Kan du bekrefte at det ble merket over tarsen?");
        const QString ingen = QStringLiteral("Ingen koder angitt. Vil du fortsette uten å lagre noen kode?");
        const QString metall = QStringLiteral("Ingen metallring angitt. Hvis metallring er påsatt skal plasseringen "
                                              "angis. Vil du likevel lagre koden");
        QTest::addColumn<QStringList>("bokser");
        QTest::addColumn<QStringList>("sporsmal");
        QTest::newRow("metal below") << QStringList{"", "M", "", ""} << QStringList{};
        QTest::newRow("other metal") << QStringList{"", "A", "", ""} << QStringList{metall};
        QTest::newRow("above") << QStringList{"M", "", "", ""} << QStringList{tarsus};
        // Both questions apply, and the list keeps the order in which they are put: tarsus first,
        // then metal. Boxes 0 and 2 lead to the tarsus question.
        QTest::newRow("right above, no metal") << QStringList{"", "", "R", ""} << QStringList{tarsus, metall};
        QTest::newRow("M inscribed is no metal") << QStringList{"", "RW(MA)", "", ""} << QStringList{metall};
        // With no codes at all only this one question is put, although no metal ring is given
        // either.
        QTest::newRow("empty") << QStringList{"", "", "", ""} << QStringList{ingen};
    }
    void questions()
    {
        QFETCH(QStringList, bokser);
        QFETCH(QStringList, sporsmal);
        QCOMPARE(Beinsporsmal({bokser[0], bokser[1], bokser[2], bokser[3]}), sporsmal);
    }

    void collarAcceptance_data()
    {
        QTest::addColumn<QString>("boks");
        QTest::addColumn<QString>("melding");
        QTest::newRow("two rings") << "R,G"
                                   << "";
        // The acceptance lets through an F that the reading of the collar box refuses, and "R5"
        // passes here while a leg box ending in a digit is turned down.
        QTest::newRow("flag accepted") << "RW(AB)F"
                                       << "";
        QTest::newRow("digit last") << "R5"
                                    << "";
        QTest::newRow("empty") << ""
                               << "Ingen koder angitt!";
        QTest::newRow("parenthesis") << "RW(AB" << Parentes;
        QTest::newRow("two colours") << "RW" << ToFarger;
        // 35 inscribed characters, RW and two parentheses make 39; the marker :NC brings the code
        // to 42.
        QTest::newRow("too long") << "RW(ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHI)"
                                  << "Fargekoden blir 42 tegn lang, men en fargekode kan ha høyst 40 tegn.";
    }
    void collarAcceptance()
    {
        QFETCH(QString, boks);
        QFETCH(QString, melding);
        const std::optional<Kodefeil> f = SjekkHalsboks(boks);
        QCOMPARE(f ? f->melding : QString(), melding);
    }

    void codeAndBoxes_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QStringList>("bokser");
        QTest::addColumn<QString>("ny");
        // The boxes have the fixed order LA, LB, RA, RB, and the code is joined in that order, so
        // ":RBY:LAM" comes back as ":LAM:RBY".
        QTest::newRow("out of order") << ":RBY:LAM" << QStringList{"M", "", "", "Y"} << ":LAM:RBY";
        QTest::newRow("example") << ":LAM:LBRW(AB)F,G" << QStringList{"M", "RW(AB)F,G", "", ""} << ":LAM:LBRW(AB)F,G";
        QTest::newRow("lower case marker") << ":la" << QStringList{"", "", "", ""} << "";
        // The first occurrence of a marker counts and the second is dropped, also from the code
        // joined afterwards.
        QTest::newRow("marker twice") << ":LAR:LAG" << QStringList{"R", "", "", ""} << ":LAR";
        QTest::newRow("marker alone") << ":LA:RBY" << QStringList{"", "", "", "Y"} << ":RBY";
        QTest::newRow("placeholder") << "Fargekode" << QStringList{"", "", "", ""} << "";
        QTest::newRow("collar code") << ":NCRW(AB)" << QStringList{"", "", "", ""} << "";
        QTest::newRow("longer than the column")
            << ":LARW(ABCDEFGHIJ)F,GW(KLMNOPQRST)F:LBM" << QStringList{"RW(ABCDEFGHIJ)F,GW(KLMNOPQRST)F", "M", "", ""}
            << ":LARW(ABCDEFGHIJ)F,GW(KLMNOPQRST)F:LBM";
    }
    void codeAndBoxes()
    {
        QFETCH(QString, kode);
        QFETCH(QStringList, bokser);
        QFETCH(QString, ny);
        const Beinbokser b = DelBeinkode(kode);
        // Turned into a list so that it can be compared with the column. The same boxes are then
        // joined again, and empty ones add no marker.
        QCOMPARE(QStringList(b.cbegin(), b.cend()), bokser);
        QCOMPARE(LagBeinkode(b), ny);
    }

    void collarCode()
    {
        QCOMPARE(DelHalskode(QStringLiteral(":NCRW(AB)")), QStringLiteral("RW(AB)"));
        QCOMPARE(DelHalskode(QStringLiteral(":LAM")), QString());
        QCOMPARE(LagHalskode(QStringLiteral("R,G")), QStringLiteral(":NCR,G"));
        // An empty box gives an empty code, not a bare :NC marker.
        QCOMPARE(LagHalskode(QString()), QString());
    }

    void paletteSelectionFile()
    {
        Mappe m;
        // No file has been written yet in the new folder, and that reads as an empty selection.
        QVERIFY(LesFargeutvalg().isEmpty());
        LagreFargeutvalg({13, 2});
        QCOMPARE(lesFil(QStringLiteral("Fargeutvalg_bein.txt")), QByteArray("2;13\r\n"));
        QCOMPARE(LesFargeutvalg(), (QList<int>{2, 13}));
        // Clearing the selection overwrites the file with a bare line end; the earlier 2;13 must
        // not survive.
        LagreFargeutvalg({});
        QCOMPARE(lesFil(QStringLiteral("Fargeutvalg_bein.txt")), QByteArray("\r\n"));
        QVERIFY(LesFargeutvalg().isEmpty());
        // What is no palette index is passed over.
        tj::test::skrivFil(iProgrammappa(QStringLiteral("Fargeutvalg_bein.txt")), "3;x;16;-1;5;3\r\n");
        // x is no number, 16 and -1 lie outside the palette's 0 to 15, and the second 3 is a
        // duplicate, which leaves 3 and 5.
        QCOMPARE(LesFargeutvalg(), (QList<int>{3, 5}));
    }

    void templateFile()
    {
        Mappe m;
        const QString plassholder = QStringLiteral("Fargekode");
        QCOMPARE(Beinkodestart(plassholder), plassholder);
        LagreFargekodemal({QStringLiteral("M"), QString(), QStringLiteral("RW(AB)F"), QString()});
        QCOMPARE(lesFil(QStringLiteral("Fargekode.txt")), QByteArray(":LAM:RARW(AB)F\r\n"));
        QCOMPARE(Beinkodestart(plassholder), QStringLiteral(":LAM:RARW(AB)F"));
        // The template replaces only the placeholder; a code that is already there is handed back
        // untouched.
        QCOMPARE(Beinkodestart(QStringLiteral(":LBR")), QStringLiteral(":LBR"));
    }
};

TJ_TEST(TestFargekode)
#include "tst_fargekode.moc"
