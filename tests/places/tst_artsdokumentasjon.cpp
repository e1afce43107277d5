/*
 * Exercises the species documentation feature end to end: the merged list of stored links and
 * folder pictures, the look-up of an entry's file, the main window, the registration dialog and
 * the picture viewer. A test builds a Stasjon, which gives it a folder for station pictures,
 * another for outside ones, and a profile row pointing at the first. It then fills the linker
 * table and the folders, opens a window or dialog, and clicks the real buttons. Expected messages
 * and file choices must be queued on Dialogs before the click that raises them, and pending()
 * returning 0 afterwards shows that they all appeared.
 */
#include "Fixture.h"
#include "TestMain.h"

#include "common/Globals.h"
#include "common/Sortering.h"
#include "common/ui/Listekontroller.h"
#include "places/Artsdokumentasjon.h"
#include "places/frm_Bilde.h"
#include "places/frm_Dokumentasjon.h"
#include "places/frm_RegDokumentasjon.h"
#include "platform/ui/ClickLabel.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

using namespace tj;
using tj::test::Dialogs;
using tj::test::iDialog;
using tj::test::modal;

namespace {

// Written the way the species list shows an entry. The number in brackets is the key that the
// linker rows and the picture names carry.
const QString Kjottmeis = QStringLiteral("Kjøttmeis (Parus major) [14640]");
// Compared letter for letter with the message shown, so a change of wording in the program has to
// be made here too.
const QString Borte =
    QStringLiteral("Denne dokumentasjonen er ikke lenger tilgjengelig. Fila er enten flyttet eller fjernet.");

// A picture whose left half is red and right half blue, so a drawing's scale and offset show.
QString lagBilde(const QString &sti, int bredde, int hoyde)
{
    // An odd width would give the extra column to the blue half, since the loop below stops at
    // bredde / 2 rounded down.
    QImage b(bredde, hoyde, QImage::Format_RGB32);
    b.fill(Qt::blue);
    for (int y = 0; y < hoyde; ++y)
        for (int x = 0; x < bredde / 2; ++x)
            b.setPixel(x, y, qRgb(255, 0, 0));
    // The suffix decides the format, lowercased so that a name ending in .JPG is still written as
    // JPEG.
    const QByteArray format = QFileInfo(sti).suffix().toLower().toLatin1();
    // A picture that cannot be written stops the whole run, since later checks would otherwise
    // fail for a misleading reason.
    if (!b.save(sti, format == "jpeg" ? "jpg" : format.constData()))
        qFatal("cannot write %s", qPrintable(sti));
    return sti;
}

// Annen takes in every colour that is neither clearly red nor clearly blue, such as the blended
// pixels at the seam between the halves.
enum class Farge { Rod, Bla, Annen };
Farge farge(const QColor &c)
{
    // The limits are wide because JPEG is lossy: a stored pure red may come back as (254, 0, 0)
    // and must still count as red.
    if (c.red() > 180 && c.blue() < 80)
        return Farge::Rod;
    if (c.blue() > 180 && c.red() < 80)
        return Farge::Bla;
    return Farge::Annen;
}

// A station with its documentation folder (stored with a trailing separator, as the profile
// window stores it) and a folder of pictures outside it.
struct Stasjon : tj::test::Vindusoppsett {
    // dok is the folder named in the profile, whose pictures are listed by themselves. Pictures in
    // ute show up only through a link.
    QString dok, ute;
    Stasjon()
    {
        dok = folder.path() + QStringLiteral("/dok");
        ute = folder.path() + QStringLiteral("/ute");
        QDir().mkpath(dok);
        QDir().mkpath(ute);
        // The profile row may or may not exist already. The update has no condition, so whichever
        // row is read afterwards holds this test's folder.
        if (cnStasjoner.Scalar(QStringLiteral("Select count(*) from Profil")).toInt() == 0)
            cnStasjoner.Execute(QStringLiteral("Insert into Profil (Aktiv, DokumentasjonsMappe) values (0, ?)"),
                                {dok + QLatin1Char('/')});
        else
            cnStasjoner.Execute(QStringLiteral("Update Profil set DokumentasjonsMappe = ?"), {dok + QLatin1Char('/')});
    }
    qint64 lenke(const QString &art, const QString &beskrivelse, const QString &link) const
    {
        // The ID is passed as 0 and the real one is read back below.
        LeggTilDokumentasjonslenke({0, art, beskrivelse, link});
        // Holds as long as the row just added has the highest ID, which is why a test must take
        // the return value before adding another link.
        return cnStasjoner.Scalar(QStringLiteral("Select max(ID) from linker")).toLongLong();
    }
    static QString tekst(const QString &beskrivelse, qint64 id)
    {
        // Mirrors the text of a link in the window's list: "Unge" with ID 7 becomes "Unge [7]".
        // The ID keeps two links with the same description apart.
        return beskrivelse + QStringLiteral(" [") + QString::number(id) + QLatin1Char(']');
    }
    // The rows of linker: species, description and link, in ID order.
    static QStringList rader()
    {
        QStringList ut;
        // Read straight from the table rather than from a window, so a test can tell what was
        // stored from what is merely displayed.
        db::Recordset rs(cnStasjoner, QStringLiteral("Select * from linker order by ID"));
        for (; !rs.eof(); rs.MoveNext())
            ut << rs.text(QStringLiteral("art")) + QLatin1Char('|') + rs.text(QStringLiteral("Beskrivelse")) +
                      QLatin1Char('|') + rs.text(QStringLiteral("Link"));
        return ut;
    }
};

QStringList tekster(const QList<Dokumentasjonsoppforing> &liste)
{
    QStringList ut;
    // The prefix makes the kind of entry part of the comparison, so a folder picture reported as a
    // link fails even when the text is the same.
    for (const auto &o : liste)
        ut << (o.lenke ? QStringLiteral("L:") : QStringLiteral("F:")) + o.tekst;
    return ut;
}

// The window opened on a species, as the station form opens it.
std::unique_ptr<frm_Dokumentasjon> vindu(const QString &art)
{
    // The caller owns the window, and it is destroyed when the test function ends.
    auto w = std::make_unique<frm_Dokumentasjon>(art);
    // Last() has to succeed before the window is shown. A refusal gives a null pointer, so callers
    // check the result before using it.
    if (!w->Last())
        return {};
    w->show();
    return w;
}

}  // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, which then runs once
// per row with its own Stasjon.
class TestArtsdokumentasjon : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so the requirement is
    // checked before a Stasjon is built.
    void init() { TJ_REQUIRE_BACKEND(); }

    void documentationOfASpecies_data()
    {
        QTest::addColumn<QString>("art");
        // The IDs are unknown until the links are inserted, hence the placeholders. %1 is "Unge's
        // fjær", %2 "Egg i reiret" and %3 the link of species 14620.
        QTest::addColumn<QStringList>("ventet");  // L: link, F: folder picture; %1 %2 %3 the link IDs
        QTest::newRow("links and folder pictures in one order")
            << QStringLiteral("14640")
            << QStringList{QStringLiteral("F:14640_hann.jpg"),      QStringLiteral("L:Egg i reiret [%2]"),
                           QStringLiteral("F:Kjøttmeis 14640.JPG"), QStringLiteral("F:reir [2] 14640.jpg"),
                           QStringLiteral("L:Unge's fjær [%1]"),    QStringLiteral("F:x1464012.jpg")};
        QTest::newRow("another species' row never shows here")
            << QStringLiteral("14620")
            << QStringList{QStringLiteral("F:14620.jpg"), QStringLiteral("L:Blåmeis 14640 [%3]")};
        // A species with neither links nor pictures gives an empty list and the window still
        // opens.
        QTest::newRow("nothing at all") << QStringLiteral("14610") << QStringList{};
        // The asterisk must be taken literally. Used as a wildcard in a file name filter or a
        // query, it would bring in other species' pictures.
        QTest::newRow("a pattern is no species number") << QStringLiteral("*") << QStringList{};
    }
    void documentationOfASpecies()
    {
        QFETCH(QString, art);
        QFETCH(QStringList, ventet);
        Stasjon s;
        // Four of these belong to 14640 in the expected list. The number may stand anywhere in the
        // name, even inside a longer run of digits as in x1464012.jpg. The .jpeg and .bmp files,
        // the hidden file and the picture of 14620 stay out.
        for (const char *navn : {"14640_hann.jpg", "Kjøttmeis 14640.JPG", "x1464012.jpg", "14640.jpeg", "14640.bmp",
                                 "14620.jpg", ".14640_skjult.jpg", "reir [2] 14640.jpg"})
            lagBilde(s.dok + QLatin1Char('/') + QString::fromUtf8(navn), 40, 20);
        // A folder whose name looks like a picture of the species must not be listed.
        QDir(s.dok).mkdir(QStringLiteral("14640mappe.jpg"));
        const qint64 unge = s.lenke(QStringLiteral("14640"), QStringLiteral("Unge's fjær"),
                                    lagBilde(s.ute + QStringLiteral("/unge.jpg"), 40, 20));
        // This file is never created. The link is still expected in the list, so listing does not
        // depend on the file being there.
        const qint64 egg = s.lenke(QStringLiteral("14640"), QStringLiteral("Egg i reiret"), s.ute + "/egg.gif");
        // Both the description and the file name carry 14640, but the row's species is 14620. The
        // row's species decides where the link is listed.
        const qint64 annen = s.lenke(QStringLiteral("14620"), QStringLiteral("Blåmeis 14640"),
                                     s.dok + QStringLiteral("/14640_hann.jpg"));
        for (QString &v : ventet)
            v.replace(QStringLiteral("%1"), QString::number(unge))
                .replace(QStringLiteral("%2"), QString::number(egg))
                .replace(QStringLiteral("%3"), QString::number(annen));

        QCOMPARE(tekster(ArtensDokumentasjon(art)), ventet);

        // The window lists the same entries for the species it opens on.
        Dialogs d;
        const auto w = vindu(art);
        QVERIFY(w);
        // The window selects its species in List1. The asterisk matches no species, so no item is
        // current and the expected code is empty.
        QCOMPARE(w->List1->currentItem() ? KodeFraListetekst(w->List1->currentItem()->text()) : QString(),
                 art == QLatin1String("*") ? QString() : art);
        // The window's texts have no kind prefix, so the two characters of "L:" or "F:" are cut
        // off before comparing.
        QStringList vist;
        for (const QString &v : ventet)
            vist << v.mid(2);
        QCOMPARE(Oppforinger(w->List2), vist);
    }

    // Both lists read by name: letter case ignored, Æ, Ø and Å after Z in that order, whatever
    // order the database keeps.
    void listsInNorwegianOrder()
    {
        Stasjon s;
        // Inserted out of order and in mixed case. Sorting by character code would give Alm,
        // zebra, Åkerkant, Ærfugl, øye, so the expected order below can only come from Norwegian
        // rules.
        for (const char *navn : {"Åkerkant", "øye", "Ærfugl", "zebra", "Alm"})
            s.lenke(QStringLiteral("14650"), QString::fromUtf8(navn), s.ute + QStringLiteral("/x.jpg"));
        QStringList beskrivelser;
        for (const auto &o : ArtensDokumentasjon(QStringLiteral("14650")))
            beskrivelser << o.tekst.section(QStringLiteral(" ["), 0, 0);
        QCOMPARE(beskrivelser, QStringList({"Alm", "zebra", "Ærfugl", "øye", "Åkerkant"}));

        const QStringList arter = Dokumentasjonsarter();
        // Guards the checks that follow, which would say little about a short or empty list.
        QVERIFY(arter.size() > 100);
        // Comparing neighbours is enough to prove the whole order. Equal neighbours are accepted.
        for (qsizetype i = 1; i < arter.size(); ++i)
            QVERIFY2(NorskSammenlign(arter[i - 1], arter[i]) <= 0, qPrintable(arter[i - 1] + " / " + arter[i]));
        // (indexOf matches whole lines)
        const qsizetype forsteAe = arter.indexOf(QRegularExpression(QStringLiteral("[ÆØÅ].*")));
        // Greater than 0 rules out both -1, no such line at all, and a list that starts with one
        // of these letters.
        QVERIFY(forsteAe > 0);
        // The last line starting with A to Z must come before the first one starting with Æ, Ø or
        // Å, so the two groups do not mix.
        QVERIFY(arter.lastIndexOf(QRegularExpression(QStringLiteral("[A-Za-z].*"))) < forsteAe);
        QVERIFY(arter.indexOf(QRegularExpression(QStringLiteral("Æ.*"))) <
                arter.indexOf(QRegularExpression(QStringLiteral("Å.*"))));
    }

    void pictureFileOfAnEntry_data()
    {
        QTest::addColumn<bool>("lenke");
        // For links the text is put after the test's root folder. A leading @ leaves the root out
        // and stores a relative path, and an empty text means that no row is inserted.
        QTest::addColumn<QString>("hva");  // a folder picture's name, or what the link's row holds
        QTest::addColumn<int>("funn");
        QTest::addColumn<QString>("sti");  // expected, relative to the program folder
        // True for the outcome that makes the window tell the user the file is gone. Ukjent and
        // IngenRad are not reported with that message.
        QTest::addColumn<bool>("melding");
        const int fil = Bildefil::Fil, ukjent = Bildefil::Ukjent, borte = Bildefil::Borte;
        QTest::newRow("folder picture") << false << "14640_hann.jpg" << fil << "dok/14640_hann.jpg" << false;
        QTest::newRow("folder picture gone") << false << "14640_borte.jpg" << borte << "" << true;
        // The file exists, so the refusal comes from the name leaving the documentation folder and
        // not from a missing file.
        QTest::newRow("name leading out of the folder") << false << "../ute/14640.jpg" << ukjent << "" << false;
        // This file exists in the folder too, but its name lacks the number 14640 that the look-up
        // is made for.
        QTest::newRow("picture of another species") << false << "14620.jpg" << ukjent << "" << false;
        QTest::newRow("link outside the folder") << true << "ute/14640.jpg" << fil << "ute/14640.jpg" << false;
        // The literal yields two backslashes in the stored link, and the path found has a single
        // forward slash in their place.
        QTest::newRow("link written with backslashes") << true << "ute\\\\14640.jpg" << fil << "ute/14640.jpg" << false;
        QTest::newRow("link to a file that is no picture") << true << "ute/notat.txt" << ukjent << "" << false;
        // The folder exists and has a picture's suffix, yet it counts as gone because it is not a
        // file.
        QTest::newRow("link to a folder") << true << "ute/mappe.jpg" << borte << "" << true;
        QTest::newRow("link whose file is gone") << true << "ute/borte.jpg" << borte << "" << true;
        // The file exists below the test's root, but a relative link is not resolved against it
        // and is reported as gone.
        QTest::newRow("relative link") << true << "@ute/14640.jpg" << borte << "" << true;
        QTest::newRow("link whose row is gone") << true << "" << int(Bildefil::IngenRad) << "" << false;
    }
    void pictureFileOfAnEntry()
    {
        QFETCH(bool, lenke);
        QFETCH(QString, hva);
        QFETCH(int, funn);
        QFETCH(QString, sti);
        QFETCH(bool, melding);
        Stasjon s;
        // Ends with a slash so that the short paths in the data rows can be appended directly.
        const QString rot = s.folder.path() + QLatin1Char('/');
        lagBilde(s.dok + QStringLiteral("/14640_hann.jpg"), 40, 20);
        lagBilde(s.dok + QStringLiteral("/14620.jpg"), 40, 20);
        lagBilde(s.ute + QStringLiteral("/14640.jpg"), 40, 20);
        tj::test::skrivFil(s.ute + QStringLiteral("/notat.txt"), "hemmelig");
        QDir(s.ute).mkdir(QStringLiteral("mappe.jpg"));

        Dokumentasjonsoppforing o{hva, 0, lenke};
        if (lenke) {
            const QString link = hva.startsWith(u'@') ? hva.mid(1) : rot + hva;
            // No link is inserted for the empty case, so 999 is an ID without a row.
            o.id = hva.isEmpty() ? 999 : s.lenke(QStringLiteral("14640"), QStringLiteral("Bilde"), link);
            // The entry gets the same text as in the window's list, now that the ID is known.
            o.tekst = Stasjon::tekst(QStringLiteral("Bilde"), o.id);
        }
        // The look-up says nothing; the window shows the message of a file that is gone.
        Dialogs d;
        const Bildefil b = FinnBildefil(QStringLiteral("14640"), o);
        QCOMPARE(int(b.funn), funn);
        // A path is returned only when a usable file was found. For the other outcomes it must be
        // empty.
        QCOMPARE(b.sti, sti.isEmpty() ? QString() : rot + sti);
        QVERIFY(d.shown.isEmpty());
        QCOMPARE(b.funn == Bildefil::Borte, melding);
        QCOMPARE(BorteMelding(), Borte);
    }

    void previewFollowsThePicturesShape_data()
    {
        QTest::addColumn<QString>("fil");
        // The wide picture, 400 by 200, gets the width 3500 and the height 3500 / 2 = 1750. The
        // tall one, 200 by 400, gets 2300 and 4600. A square counts as not wider than high, hence
        // 2300 by 2300.
        QTest::addColumn<QSize>("twips");  // empty: the preview is cleared
        QTest::addColumn<bool>("melding");
        QTest::newRow("wider than high") << "14640_a.jpg" << QSize(3500, 1750) << false;
        QTest::newRow("higher than wide") << "14640_b.jpg" << QSize(2300, 4600) << false;
        QTest::newRow("square") << "14640_c.bmp" << QSize(2300, 2300) << false;
        // The placeholder of a picture Qt cannot read is 4:3.
        QTest::newRow("Windows metafile") << "14640_d.wmf" << QSize(3500, 2625) << false;
        QTest::newRow("file gone") << "14640_borte.jpg" << QSize() << true;
    }
    void previewFollowsThePicturesShape()
    {
        QFETCH(QString, fil);
        QFETCH(QSize, twips);
        QFETCH(bool, melding);
        Stasjon s;
        lagBilde(s.ute + QStringLiteral("/14640_a.jpg"), 400, 200);
        lagBilde(s.ute + QStringLiteral("/14640_b.jpg"), 200, 400);
        lagBilde(s.ute + QStringLiteral("/14640_c.bmp"), 300, 300);
        // The length is given because the bytes include zeros. Without it the array would end at
        // the first zero and hold four bytes instead of six.
        tj::test::skrivFil(s.ute + QStringLiteral("/14640_d.wmf"), QByteArray("\xd7\xcd\xc6\x9a\0\0", 6));
        // The pictures lie outside the documentation folder, so this link is the only entry and
        // ends up in row 0.
        s.lenke(QStringLiteral("14640"), QStringLiteral("Bilde"), s.ute + QLatin1Char('/') + fil);

        Dialogs d;
        // Queued before the row is selected, because the selection itself loads the preview and
        // raises the message.
        if (melding)
            d.expect(Borte);
        const auto w = vindu(QStringLiteral("14640"));
        QVERIFY(w);
        w->List2->setCurrentRow(0);
        QCOMPARE(d.pending(), 0);
        // The preview stays visible even when the file is gone. Only its picture is removed.
        QVERIFY(w->Image1->isVisible());
        if (twips.isEmpty()) {
            QVERIFY(w->Image1->pixmap().isNull());
        } else {
            QVERIFY(!w->Image1->pixmap().isNull());
            QCOMPARE(w->Image1->size(), QSize(Piksler(twips.width()), Piksler(twips.height())));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("art");
        // Row 0 is the folder picture 14640_hann.jpg, the only entry the test creates.
        QTest::addColumn<int>("valgt");  // the entry selected, -1 none
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("melding");
        const QString ingen = QStringLiteral("Du må først velge en dokumentasjon");
        QTest::newRow("new without a species") << "" << -1 << "Command1"
                                               << "Du må først velge en art!";
        QTest::newRow("edit without an entry") << "14640" << -1 << "Command2" << ingen;
        QTest::newRow("delete without an entry") << "14640" << -1 << "Command3" << ingen;
        QTest::newRow("edit a folder picture") << "14640" << 0 << "Command2"
                                               << "Denne dokumentasjonen kan ikke endres fra denne menyen.";
        QTest::newRow("delete a folder picture")
            << "14640" << 0 << "Command3"
            << "Du kan ikke fjerne denne type informasjon! Det er kun mulig med informasjon som man selv har lagt "
               "inn som artsdokumentasjon";
    }
    void refusals()
    {
        QFETCH(QString, art);
        QFETCH(int, valgt);
        QFETCH(QString, knapp);
        QFETCH(QString, melding);
        Stasjon s;
        const QString bilde = lagBilde(s.dok + QStringLiteral("/14640_hann.jpg"), 40, 20);
        Dialogs d;
        const auto w = vindu(art);
        QVERIFY(w);
        // Without a species the list is empty, even though a picture lies in the folder.
        QCOMPARE(w->List2->count(), art.isEmpty() ? 0 : 1);
        w->List2->setCurrentRow(valgt);
        d.expect(melding);
        // The button is found by its object name, so the names in the data rows must match those
        // set in the window.
        QTest::mouseClick(w->findChild<QPushButton *>(knapp), Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.last().buttons, int(msg::vbInformation));
        // A refused action must leave both the table and the picture file as they were.
        QVERIFY(Stasjon::rader().isEmpty());
        QVERIFY(QFile::exists(bilde));
    }

    void deleteAsksAndRebuildsTheList_data()
    {
        QTest::addColumn<int>("svar");
        QTest::newRow("yes") << int(msg::vbYes);
        QTest::newRow("no") << int(msg::vbNo);
    }
    void deleteAsksAndRebuildsTheList()
    {
        QFETCH(int, svar);
        Stasjon s;
        const QString bilde = lagBilde(s.ute + QStringLiteral("/unge.jpg"), 40, 20);
        const qint64 id = s.lenke(QStringLiteral("14640"), QStringLiteral("Unge"), bilde);
        // Taken before the question is asked, so that answering no can be checked against the
        // exact earlier contents.
        const QStringList for_ = Stasjon::rader();
        Dialogs d;
        const auto w = vindu(QStringLiteral("14640"));
        QVERIFY(w);
        w->List2->setCurrentRow(0);
        // The second argument is the answer given to the question, so one test body covers both
        // branches.
        d.expect(QStringLiteral("Vil du fjerne dokumentasjonen: ") + Stasjon::tekst(QStringLiteral("Unge"), id) +
                     QLatin1Char('?'),
                 svar);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(d.shown.last().buttons, int(msg::vbYesNo | msg::vbQuestion));
        QCOMPARE(Stasjon::rader(), svar == msg::vbYes ? QStringList{} : for_);
        // Rebuilt either way: nothing stays selected.
        QCOMPARE(w->List2->count(), svar == msg::vbYes ? 0 : 1);
        QCOMPARE(w->List2->currentRow(), -1);
        // Deleting removes the row only. The user's picture file stays on disk whatever the
        // answer.
        QVERIFY(QFile::exists(bilde));
    }

    void newLinksKeepTheDialogOpen()
    {
        Stasjon s;
        const QString a = lagBilde(s.ute + QStringLiteral("/a.jpg"), 200, 400);
        const QString b = lagBilde(s.ute + QStringLiteral("/b.bmp"), 400, 200);
        tj::test::skrivFil(s.ute + QStringLiteral("/notat.txt"), "tekst");
        Dialogs d;
        const auto w = vindu(QStringLiteral("14640"));
        QVERIFY(w);
        // The first function opens the modal dialog and does not return until it closes. The
        // second runs while it is open. A failed check in there normally leaves only that
        // function, not the test.
        iDialog([&] { QTest::mouseClick(w->Command1, Qt::LeftButton); },
                [&] {
                    auto *r = modal<frm_RegDokumentasjon>();
                    QVERIFY(r);
                    QCOMPARE(r->windowTitle(), QStringLiteral("Registrering av ny artsdokumentasjon"));
                    QCOMPARE(r->Frame1->title(), Kjottmeis);
                    // The hidden box tells the two uses of the dialog apart: checked for a new
                    // link, unchecked when an existing one is edited.
                    QVERIFY(r->check1->isChecked());
                    QVERIFY(r->check1->isHidden());

                    // The description is checked before the file, so with both missing only this
                    // message appears.
                    d.expect(QStringLiteral("Du må angi en beskrivelse av dokumentasjonen"));
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                    // The apostrophe must reach the table unchanged, which the comparison of rows
                    // at the end confirms.
                    QTest::keyClicks(r->Text1, QStringLiteral("Hann's drakt"));
                    d.expect(QStringLiteral("Du må angi en snarvei til en bildefil"));
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                    // A file that is no picture is not taken.
                    d.answer(msg::vbOK, s.ute + QStringLiteral("/notat.txt"));
                    QTest::mouseClick(r->Command3, Qt::LeftButton);
                    // The refused file leaves the path empty, and no row has been written by the
                    // failed attempts.
                    QCOMPARE(r->Label2->text(), QString());
                    QVERIFY(Stasjon::rader().isEmpty());

                    d.answer(msg::vbOK, a);
                    QTest::mouseClick(r->Command3, Qt::LeftButton);
                    QCOMPARE(d.shown.last().kind, msg::DialogKind::OpenFile);
                    QVERIFY(d.shown.last().filter.contains(QStringLiteral("Windows Meta File (*.WMF)")));
                    QCOMPARE(r->Label2->text(), a);
                    // The width is fixed at 1452 here. A 200 by 400 picture becomes 2904 high, and
                    // the 400 by 200 one further down 726.
                    QCOMPARE(r->Image1->size(), QSize(Piksler(1452), Piksler(2904)));
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                    // After a save the dialog stays open with its fields cleared, ready for the
                    // next link.
                    QVERIFY(r->isVisible());
                    QCOMPARE(r->Text1->text(), QString());
                    QCOMPARE(r->Label2->text(), QString());
                    QVERIFY(r->Image1->pixmap().isNull());
                    // The window behind the dialog is updated at once, not when the dialog closes.
                    QCOMPARE(w->List2->count(), 1);

                    QTest::keyClicks(r->Text1, QStringLiteral("Reir"));
                    d.answer(msg::vbOK, b);
                    QTest::mouseClick(r->Command3, Qt::LeftButton);
                    QCOMPARE(r->Image1->size(), QSize(Piksler(1452), Piksler(726)));
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                    QVERIFY(r->isVisible());
                    QTest::mouseClick(r->Command2, Qt::LeftButton);
                    QVERIFY(!r->isVisible());
                });
        QCOMPARE(d.pending(), 0);
        // Exactly two rows, so the refused attempts left nothing behind and each save wrote one
        // row.
        QCOMPARE(Stasjon::rader(),
                 (QStringList{QStringLiteral("14640|Hann's drakt|") + a, QStringLiteral("14640|Reir|") + b}));
        QCOMPARE(w->List2->count(), 2);
    }

    void editRewritesTheLinkAndCloses()
    {
        Stasjon s;
        const QString a = lagBilde(s.ute + QStringLiteral("/a.jpg"), 40, 20);
        const QString b = lagBilde(s.ute + QStringLiteral("/b.jpg"), 40, 20);
        // A row of another species number, as a hand-edited table may hold.
        const qint64 id = s.lenke(QStringLiteral("14640"), QStringLiteral("Gammel"), a);
        Dialogs d;
        const auto w = vindu(QStringLiteral("14640"));
        QVERIFY(w);
        w->List2->setCurrentRow(0);
        iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                [&] {
                    auto *r = modal<frm_RegDokumentasjon>();
                    QVERIFY(r);
                    QCOMPARE(r->windowTitle(), QStringLiteral("Editering av artsdokumentasjon"));
                    QVERIFY(!r->check1->isChecked());
                    QCOMPARE(r->Text1->text(), QStringLiteral("Gammel"));
                    QCOMPARE(r->Label2->text(), a);
                    // The stored path is shown, but no preview is loaded until a new file is
                    // chosen.
                    QVERIFY(r->Image1->pixmap().isNull());
                    r->Text1->setText(QStringLiteral("Ny 'tekst'"));
                    d.answer(msg::vbOK, b);
                    QTest::mouseClick(r->Command3, Qt::LeftButton);
                    QTest::mouseClick(r->Command1, Qt::LeftButton);
                    // Unlike registering a new link, saving an edit closes the dialog.
                    QVERIFY(!r->isVisible());
                });
        QCOMPARE(d.pending(), 0);
        QCOMPARE(Stasjon::rader(), QStringList{QStringLiteral("14640|Ny 'tekst'|") + b});
        // The old ID in the text shows that the row was updated in place and not replaced by a new
        // one.
        QCOMPARE(Oppforinger(w->List2), QStringList{Stasjon::tekst(QStringLiteral("Ny 'tekst'"), id)});
    }

    void editOfALinkDeletedMeanwhileSavesNothing()
    {
        Stasjon s;
        const QString a = lagBilde(s.ute + QStringLiteral("/a.jpg"), 40, 20);
        const qint64 id = s.lenke(QStringLiteral("14640"), QStringLiteral("Gammel"), a);
        Dialogs d;
        // Built directly rather than through the window, so the row can be deleted between loading
        // and saving.
        frm_RegDokumentasjon r(Kjottmeis, id);
        // Reads the row into the fields. It must run before the deletion below, or there would be
        // nothing to edit.
        QVERIFY(r.Last());
        StrykDokumentasjonslenke(QStringLiteral("14640"), id);
        d.expect(QStringLiteral("Dokumentasjonen finnes ikke lenger. Ingenting er lagret."));
        QTest::mouseClick(r.Command1, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QVERIFY(Stasjon::rader().isEmpty());
        // The typed text is kept, so the user does not lose it when the save is refused.
        QCOMPARE(r.Text1->text(), QStringLiteral("Gammel"));
    }

    void viewerPosition_data()
    {
        // Counted from 0, while the label counts from 1: entry 2 of 7 reads "3/7".
        QTest::addColumn<int>("valgt");
        QTest::addColumn<int>("antall");
        QTest::addColumn<QString>("etikett");
        QTest::addColumn<bool>("forrige");
        QTest::addColumn<bool>("neste");
        QTest::newRow("only entry") << 0 << 1 << "1/1" << false << false;
        QTest::newRow("first") << 0 << 7 << "1/7" << false << true;
        QTest::newRow("third of seven") << 2 << 7 << "3/7" << true << true;
        QTest::newRow("last") << 6 << 7 << "7/7" << true << false;
    }
    void viewerPosition()
    {
        QFETCH(int, valgt);
        QFETCH(int, antall);
        QFETCH(QString, etikett);
        QFETCH(bool, forrige);
        QFETCH(bool, neste);
        Stasjon s;
        // The same entry repeated, with no file behind it. Only the label and the two step buttons
        // are checked here.
        const QList<Dokumentasjonsoppforing> liste(antall, Dokumentasjonsoppforing{QStringLiteral("14640.jpg")});
        frm_Bilde b(QStringLiteral("14640"), liste, valgt);
        QVERIFY(b.Last());
        QCOMPARE(b.Label1->text(), etikett);
        QCOMPARE(b.Command3->isEnabled(), forrige);
        QCOMPARE(b.Command2->isEnabled(), neste);
    }

    void viewerStepsThroughTheWindowsList()
    {
        Stasjon s;
        // The fourth picture is higher than wide, so that stepping onto it changes the shape of
        // the box and of the preview.
        for (int i = 1; i <= 7; ++i)
            lagBilde(s.dok + QStringLiteral("/14640_%1.jpg").arg(i), i == 4 ? 20 : 40, i == 4 ? 40 : 20);
        // The fifth entry's file is gone: the window's preview and the viewer each say so.
        s.lenke(QStringLiteral("14640"), QStringLiteral("14640_5 borte"), s.ute + QStringLiteral("/borte.jpg"));
        QFile::remove(s.dok + QStringLiteral("/14640_5.jpg"));
        Dialogs d;
        const auto w = vindu(QStringLiteral("14640"));
        QVERIFY(w);
        QCOMPARE(w->List2->count(), 7);
        w->List2->setCurrentRow(2);
        iDialog([&] { QTest::mouseClick(w->Command5, Qt::LeftButton); },
                [&] {
                    auto *b = modal<frm_Bilde>();
                    QVERIFY(b);
                    QCOMPARE(b->Label1->text(), QStringLiteral("3/7"));
                    QCOMPARE(b->Picture1->W(), 13692);
                    QTest::mouseClick(b->Command2, Qt::LeftButton);
                    QCOMPARE(b->Label1->text(), QStringLiteral("4/7"));
                    // Stepping in the viewer moves the selection in the window behind it, which in
                    // turn reloads the preview.
                    QCOMPARE(w->List2->currentRow(), 3);
                    QCOMPARE(w->Image1->size(), QSize(Piksler(2300), Piksler(4600)));
                    QCOMPARE(b->Picture1->W(), 6092);
                    // One step raises two messages, so both are queued before the click.
                    d.expect(Borte).expect(Borte);
                    QTest::mouseClick(b->Command2, Qt::LeftButton);
                    QCOMPARE(d.pending(), 0);
                    QCOMPARE(b->Label1->text(), QStringLiteral("5/7"));
                    // The previous picture stays.
                    QCOMPARE(b->Picture1->W(), 6092);
                    QTest::mouseClick(b->Command2, Qt::LeftButton);
                    QTest::mouseClick(b->Command2, Qt::LeftButton);
                    QCOMPARE(b->Label1->text(), QStringLiteral("7/7"));
                    QVERIFY(!b->Command2->isEnabled());
                    // Called directly because a disabled button ignores mouse clicks.
                    b->Command2_Click();  // at the end: a beep, no wrap
                    QCOMPARE(b->Label1->text(), QStringLiteral("7/7"));
                    QCOMPARE(w->List2->currentRow(), 6);
                    QTest::mouseClick(b->Command3, Qt::LeftButton);
                    QCOMPARE(b->Label1->text(), QStringLiteral("6/7"));
                    QTest::mouseClick(b->Command1, Qt::LeftButton);
                    QVERIFY(!b->isVisible());
                });
        // The window keeps the entry the viewer stopped at, the sixth, rather than the one it was
        // opened on.
        QCOMPARE(w->List2->currentRow(), 5);
    }

    void viewerBoxFollowsThePicture_data()
    {
        QTest::addColumn<QString>("fil");
        QTest::addColumn<int>("bredde");   // twips; 0: the file is gone
        QTest::addColumn<QRgb>("midten");  // the box's centre
        QTest::newRow("wider than high") << "14640_a.jpg" << 13692 << qRgb(0, 0, 255);
        QTest::newRow("square") << "14640_b.jpg" << 6092 << qRgb(0, 0, 255);
        QTest::newRow("Windows metafile") << "14640_c.wmf" << 13692 << qRgb(230, 230, 230);
        QTest::newRow("file gone: the default picture") << "14640_borte.jpg" << 13572 << qRgb(200, 200, 200);
    }
    void viewerBoxFollowsThePicture()
    {
        QFETCH(QString, fil);
        QFETCH(int, bredde);
        QFETCH(QRgb, midten);
        Stasjon s;
        lagBilde(s.ute + QStringLiteral("/14640_a.jpg"), 400, 200);
        lagBilde(s.ute + QStringLiteral("/14640_b.jpg"), 300, 300);
        tj::test::skrivFil(s.ute + QStringLiteral("/14640_c.wmf"), QByteArray("\xd7\xcd\xc6\x9a\0\0", 6));
        s.lenke(QStringLiteral("14640"), QStringLiteral("Bilde"), s.ute + QLatin1Char('/') + fil);
        Dialogs d;
        // The first message comes from selecting the row, the second from opening the viewer.
        if (fil.contains(QLatin1String("borte")))
            d.expect(Borte).expect(Borte);
        const auto w = vindu(QStringLiteral("14640"));
        QVERIFY(w);
        w->List2->setCurrentRow(0);
        iDialog([&] { QTest::mouseClick(w->Command5, Qt::LeftButton); },
                [&] {
                    auto *b = modal<frm_Bilde>();
                    QVERIFY(b);
                    QCOMPARE(b->Picture1->W(), bredde);
                    QCOMPARE(b->Picture1->H(), 9132);
                    QCOMPARE(b->Picture1->SW, double(bredde));
                    const QImage &l = b->Picture1->Lerret();
                    // Sampled three quarters across and halfway down, well inside the blue half of
                    // the test pictures.
                    const QColor c = l.pixelColor(l.width() * 3 / 4, l.height() / 2);
                    // The tolerance allows for JPEG loss and scaling. Green is not compared.
                    QVERIFY2(qAbs(c.red() - qRed(midten)) < 60 && qAbs(c.blue() - qBlue(midten)) < 60,
                             qPrintable(c.name()));
                });
        QCOMPARE(d.pending(), 0);
    }

    void zoomAndPan()
    {
        Stasjon s;
        const QString fil = lagBilde(s.dok + QStringLiteral("/14640.jpg"), 400, 200);
        Dialogs d;
        frm_Bilde b(QStringLiteral("14640"), {Dokumentasjonsoppforing{QStringLiteral("14640.jpg")}}, 0);
        QVERIFY(b.Last());
        // No documentation window exists in this test, so the picture is handed to the viewer
        // directly.
        b.VisDokumentasjonsbilde({QStringLiteral("14640.jpg")});
        Bildeboks *p = b.Picture1;
        const double W = p->W();
        // Kept as a reference so that ved reads the canvas as it is after each redraw, not a copy
        // from the start.
        const QImage &l = p->Lerret();
        auto ved = [&](double andel) { return farge(l.pixelColor(int(l.width() * andel), l.height() / 2)); };
        // The two points lie on either side of the middle but away from the seam, where scaling
        // blends red and blue.
        QCOMPARE(ved(0.45), Farge::Rod);
        QCOMPARE(ved(0.55), Farge::Bla);

        // Zoom out at 1:1 stays at 1:1.
        b.XKord = 5;
        QTest::mouseClick(b.Command6, Qt::LeftButton);
        QCOMPARE(p->SW, W);
        QCOMPARE(b.XKord, qint16(0));
        QCOMPARE(b.HScroll1->pageStep(), 32500);

        // Panning at 1:1 moves the whole picture: half a box to the left.
        b.HScroll1->setValue(50);
        // The scroll value is a percentage of the box width: 50 % of 13692 is 6846, and the sign
        // is negative because the picture moves left.
        QCOMPARE(b.XKord, qint16(-6846));
        // The point 0.05 now shows what lay at 0.05 + 0.5 = 0.55 of the picture, which is blue.
        QCOMPARE(ved(0.05), Farge::Bla);

        // The first zoom in starts from 1:1 (the offset goes); each step magnifies by 1/0.9.
        QVERIFY(b.Forste);
        QTest::mouseClick(b.Command5, Qt::LeftButton);
        QVERIFY(!b.Forste);
        QCOMPARE(b.XKord, qint16(0));
        QCOMPARE(p->SW, W * 0.9);
        QCOMPARE(b.HScroll1->pageStep(), 200);
        QCOMPARE(b.VScroll1->pageStep(), 200);
        // With 0.9 of the picture across the box, the seam moves from 0.5 to 0.5 / 0.9 = 0.556.
        // The point 0.52 was blue at 1:1 and is now red.
        QCOMPARE(ved(0.52), Farge::Rod);
        // Later zooms keep the offset.
        b.HScroll1->setValue(10);
        // 10 % of 13692 is 1369.2, rounded to 1369. The percentage is taken of the box and not of
        // the magnified part, so the 0.9 does not enter.
        QCOMPARE(b.XKord, qint16(-1369));
        QTest::mouseClick(b.Command5, Qt::LeftButton);
        QCOMPARE(b.XKord, qint16(-1369));
        QCOMPARE(p->SW, W * 0.9 * 0.9);

        // Out again: 0.891, 0.9801 of the box still magnified, then back to the whole picture.
        QTest::mouseClick(b.Command6, Qt::LeftButton);
        QTest::mouseClick(b.Command6, Qt::LeftButton);
        QVERIFY(p->SW < W);
        QCOMPARE(b.HScroll1->pageStep(), 200);
        // Another step of 1.1 would give 0.9801 * 1.1 = 1.078, more than the whole picture, so the
        // view returns to exactly 1:1 and the offset is cleared.
        QTest::mouseClick(b.Command6, Qt::LeftButton);
        QCOMPARE(p->SW, W);
        QCOMPARE(p->SH, double(p->H()));
        QCOMPARE(b.XKord, qint16(0));
        QCOMPARE(b.HScroll1->pageStep(), 32500);
        QCOMPARE(ved(0.45), Farge::Rod);
        QCOMPARE(ved(0.55), Farge::Bla);

        // "1 : 1" after zooming in shows the whole picture and keeps the scroll bars.
        QTest::mouseClick(b.Command5, Qt::LeftButton);
        b.VScroll1->setValue(30);
        // 30 % of the box height 9132 is 2739.6, rounded to 2740.
        QCOMPARE(b.YKord, qint16(-2740));
        QTest::mouseClick(b.Command4, Qt::LeftButton);
        QCOMPARE(p->SW, W);
        QCOMPARE(b.YKord, qint16(0));
        // The offset is 0 while the scroll bar still reads 30, so the bar's value cannot be used
        // to work out the current offset.
        QCOMPARE(b.VScroll1->value(), 30);
        QCOMPARE(d.shown.size(), 0);
    }
};

// The include below has to come after the class: Q_OBJECT is used in a source file, so the
// generated code must be compiled together with it.
TJ_TEST(TestArtsdokumentasjon)
#include "tst_artsdokumentasjon.moc"
