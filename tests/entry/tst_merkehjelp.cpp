#include <QWidget>

#include "Merkedatatest.h"
#include "TestMain.h"

#include "common/Tekstfil.h"
#include "common/frm_FinnRingmerker.h"
#include "entry/Laasbokser.h"
#include "entry/Maler.h"
#include "entry/Merkedata.h"
#include "entry/Sistebrukte.h"
#include "entry/frm_BrukerProfiler.h"
#include "entry/frm_Like_Ringer.h"
#include "entry/frm_Mal.h"
#include "places/Stedkode.h"
#include "places/frm_Lokalitet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>

using namespace tj;
using tj::test::Dialogs;
using tj::test::Gul;
using tj::test::harFarge;
using tj::test::iDialog;
using tj::test::Lista;
using tj::test::modal;
using tj::test::nymerking;
using tj::test::Oppsett;
using tj::test::Oslo;
using tj::test::velgArt;
using tj::test::velgLokalitet;

namespace {

const QColor Lysrod(255, 192, 192);

qint64 antallRader() { return cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData")).toLongLong(); }

qint64 antallLokaliteter()
{
    return cnLocalities.Scalar(QStringLiteral("Select count(*) from localities")).toLongLong();
}

QPushButton *laas(Frm_Merkedata &w, char bokstav) { return w.Laaseknapper.at(bokstav - 'A'); }

// The keys go to the control with the focus, as the window system sends them.
void tast(QWidget &w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, k, m);
}

void dobbeltklikk(QListWidget *l, int rad)
{
    l->setCurrentRow(rad);
    const QPoint p = l->visualItemRect(l->item(rad)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

// The ringer finder answered by a licence code and its line.
void finnLisens(QLabel *etikett, const QString &kode)
{
    iDialog([&] { QTest::mouseClick(etikett, Qt::LeftButton); },
            [&] {
                auto *f = ui::Forms::get<frm_FinnRingmerker>();
                QTest::keyClicks(f->Text2, kode);
                QTRY_COMPARE(f->List1->count(), 1);
                QTest::mouseClick(f->List1->viewport(), Qt::LeftButton, {},
                                  f->List1->visualItemRect(f->List1->item(0)).center());
            });
}

// A species entry as the picker gives it.
QString art(const char *navn, const char *nr)
{
    return QString::fromUtf8(navn) + QStringLiteral(" (Latin) [") + QLatin1String(nr) + QLatin1Char(']');
}

}  // namespace

class TestMerkehjelp : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ui::Forms::unloadAll(); }

    // Three locked fields stay through a save and come back, stored, at the next new ringing.
    void lockedFieldsCarryToTheNextRinging()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QVERIFY(w->Command33->isHidden());
        nymerking(*w);
        QVERIFY(!w->Command33->isHidden() && laas(*w, 'A')->isHidden());
        // Without a species the species lock does nothing.
        QTest::mouseClick(w->Command33, Qt::LeftButton);
        QCOMPARE(w->Command33->text(), QStringLiteral("Skjul l&åsbokser"));
        QVERIFY(!laas(*w, 'T')->isHidden() && !w->Command62->isHidden());
        QTest::mouseClick(laas(*w, 'A'), Qt::LeftButton);
        QVERIFY(w->Command7->isEnabled());

        velgArt(*w, QStringLiteral("Kjøttmeis"));
        velgLokalitet(*w, QStringLiteral("Lista"));
        w->Combo7->setCurrentIndex(3);
        for (char b : {'A', 'M', 'Q'})
            QTest::mouseClick(laas(*w, b), Qt::LeftButton);
        QVERIFY(!w->Command7->isEnabled() && !w->Combo7->isEnabled() && !w->Command8->isEnabled());
        QVERIFY(!w->Command4->isEnabled() && !w->Command51->isEnabled());
        QVERIFY(harFarge(w->Combo7, Lysrod));
        // The date lock holds the date and its accuracy, and is never stored.
        QTest::mouseClick(laas(*w, 'O'), Qt::LeftButton);
        QVERIFY(!w->Text1->isEnabled() && !w->Combo12->isEnabled() && harFarge(w->Text1, Lysrod));
        QTest::mouseClick(laas(*w, 'O'), Qt::LeftButton);
        QVERIFY(w->Text1->isEnabled() && harFarge(w->Text1, Gul));

        QTest::mouseClick(w->Command62, Qt::LeftButton);
        const QString art = w->Command7->text();
        QCOMPARE(LesLagredeLaaser(),
                 QStringLiteral("A") + art + QStringLiteral(";M3;Q") + Lokalitetslinje(Lista) + QLatin1Char(';'));
        QVERIFY(laas(*w, 'A')->isHidden() && w->Command62->isHidden());
        QCOMPARE(w->Command33->text(), QStringLiteral("Vis l&åsbokser"));

        // Saving moves on to the next ring with the locks in place.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('|'))));
        QCOMPARE(antallRader(), 1);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654322"));
        QVERIFY(!w->Combo7->isEnabled() && harFarge(w->Combo7, Lysrod) && !w->Command7->isEnabled());

        // The idle state drops every lock; the next new ringing takes the stored ones back.
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        w->Combo7->setCurrentIndex(1);
        w->Command7->setText(QStringLiteral("Hent 'art"));
        w->Command8->setText(QStringLiteral("Hent 'lokalitet"));
        nymerking(*w);
        QCOMPARE(w->Command7->text(), art);
        QCOMPARE(w->Command8->text(), Lokalitetslinje(Lista));
        QCOMPARE(w->Combo7->currentIndex(), 3);
        QVERIFY(!w->Command7->isEnabled() && !w->Combo7->isEnabled() && !w->Command8->isEnabled());
        QVERIFY(harFarge(w->Combo7, Lysrod) && harFarge(w->Combo6, Gul));
        QVERIFY(!w->Command51->isEnabled() && w->Command43->isEnabled());
        // A stored locality lock leaves "'Endre" as it was, and its place is shown.
        QVERIFY(w->Command4->isEnabled() && !w->Command4->isHidden());
        QVERIFY(!w->Label21->text().isEmpty());

        // Unlocking a list makes it yellow again; leaving with the lock buttons shown asks to store.
        QTest::mouseClick(w->Command33, Qt::LeftButton);
        QTest::mouseClick(laas(*w, 'M'), Qt::LeftButton);
        QVERIFY(w->Combo7->isEnabled() && harFarge(w->Combo7, Gul) && w->Command51->isEnabled());
        d.expect(QStringLiteral("Vil du lagre låsboksinnstillingene?"), msg::vbYes);
        d.expect(QStringLiteral("Vil du lagre dataene på det aktive ringnummeret før du avslutter?"), msg::vbNo);
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);
        QCOMPARE(LesLagredeLaaser(),
                 QStringLiteral("A") + art + QStringLiteral(";Q") + Lokalitetslinje(Lista) + QLatin1Char(';'));
    }

    // A batch leaves new-ringing mode; the next new ringing takes the locks back.
    void locksHoldAfterABatch()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        tj::test::leggInnRinger(QStringLiteral("ZAN"), {QStringLiteral("7654324"), QStringLiteral("7654325")});
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        nymerking(*w);
        velgArt(*w, QStringLiteral("Kjøttmeis"));
        velgLokalitet(*w, QStringLiteral("Lista"));
        w->Combo7->setCurrentIndex(3);
        QTest::mouseClick(w->Command33, Qt::LeftButton);
        for (char b : {'A', 'M', 'Q'})
            QTest::mouseClick(laas(*w, b), Qt::LeftButton);
        QTest::mouseClick(w->Command62, Qt::LeftButton);
        const QString art = w->Command7->text();

        iDialog([&] { QTest::mouseClick(w->Command2, Qt::LeftButton); },
                [&] {
                    auto *l = modal<frm_Like_Ringer>();
                    QVERIFY(l);
                    QTest::mouseClick(l->Antallknapper.at(1), Qt::LeftButton);  // "3"
                    d.expect(QStringLiteral("Lagre fra nummer 7654321 til 7654323, totalt 3  merkinger?"), msg::vbYes);
                    QTest::mouseClick(l->Command1, Qt::LeftButton);
                });
        QVERIFY2(d.pending() == 0, qPrintable(d.texts().join(QLatin1Char('|'))));
        QCOMPARE(antallRader(), 3);

        d.expect(QStringLiteral("Finner ikke ringstørrelse"));
        nymerking(*w);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654324"));
        QCOMPARE(w->Command7->text(), art);
        QCOMPARE(w->Command8->text(), Lokalitetslinje(Lista));
        QCOMPARE(w->Combo7->currentIndex(), 3);
        QVERIFY(!w->Command7->isEnabled() && !w->Combo7->isEnabled() && !w->Command8->isEnabled());
        QVERIFY(w->Combo6->isEnabled() && !w->Command51->isEnabled());
    }

    // A stored list position past the end of its list is skipped; the rest still locks.
    void storedLockOutsideItsListIsSkipped()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        LagreLaaser(QStringLiteral("S7;T0;b1;"));
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        nymerking(*w);
        QVERIFY(w->Combo13->isEnabled());
        QVERIFY(!w->Combo14->isEnabled());
        QCOMPARE(w->Combo14->currentIndex(), 0);
        QVERIFY(w->Combo15->isEnabled());
    }

    void keyboardShortcuts()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        QStringList arter;
        for (int i = 0; i < 8; ++i)
            arter << art("Art", QByteArray::number(14600 + i));
        SkrivSisteliste(ArtsfilSti(), arter);
        SkrivSisteliste(LokalitetsfilSti(), {Lokalitetslinje(Oslo), QStringLiteral("Ugyldig linje")});
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->Command6->setFocus();

        // Idle: the field keys do nothing.
        tast(*w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w->focusWidget(), w->Command6);
        // Ctrl+N starts a new ringing; Ctrl+N and Ctrl+R then do nothing.
        iDialog([&] { tast(*w, Qt::Key_N, Qt::ControlModifier); },
                [&] {
                    auto *v = modal<frm_Velg_Ringserie>();
                    QVERIFY(v);
                    v->List1->setCurrentRow(0);
                    iDialog([&] { QTest::mouseClick(v->Command1, Qt::LeftButton); },
                            [&] { QTest::keyClick(modal<frm_Forste_Ring>()->Text1, Qt::Key_Return); });
                });
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654321"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        tast(*w, Qt::Key_N, Qt::ControlModifier);
        tast(*w, Qt::Key_R, Qt::ControlModifier);
        QVERIFY(d.shown.isEmpty() && !QApplication::activeModalWidget());

        // Ctrl with a digit of the keypad or the digit row takes the recent species by its label.
        tast(*w, Qt::Key_7, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(w->Command7->text(), FraSisteetikett(w->Label10.at(7)->text()));
        tast(*w, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(w->Command7->text(), arter.at(2));
        // Alt with a digit takes a locality of the register's shape; AltGr takes none.
        tast(*w, Qt::Key_1, Qt::AltModifier | Qt::ControlModifier);
        QCOMPARE(w->Command8->text(), QStringLiteral("Hent 'lokalitet"));
        tast(*w, Qt::Key_0, Qt::AltModifier);
        QCOMPARE(w->Command8->text(), Lokalitetslinje(Oslo));
        QVERIFY(!w->Label20->text().isEmpty());
        // Country and region of a locality, joined as a line.
        const Lokalitet nordland{0, QStringLiteral("Bodø"), QStringLiteral("+671700+0142300"), QStringLiteral("0"),
                                 QStringLiteral("NO27")};
        QVERIFY(!LandFraStedkode(nordland.stedkode).isEmpty() && !FylkeFraStedkode(nordland.stedkode).isEmpty());
        QCOMPARE(LesLokalitetsdata(Lokalitetslinje(nordland), Spraak).sted,
                 LandFraStedkode(nordland.stedkode) + QStringLiteral(", ") + FylkeFraStedkode(nordland.stedkode));
        tast(*w, Qt::Key_1, Qt::AltModifier);
        QCOMPARE(w->Command8->text(), Lokalitetslinje(Oslo));

        // Ctrl+K from the age list goes to the sex list and leaves the age as it was.
        w->Combo7->setFocus();
        const int alder = w->Combo7->currentIndex();
        tast(*w, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(w->focusWidget(), w->Combo6);
        QCOMPARE(w->Combo7->currentIndex(), alder);
        // Held by Ctrl, a list keeps its entry; released, it changes again.
        w->Combo2->setFocus();
        const int manipulert = w->Combo2->currentIndex();
        QTest::keyPress(w->Combo2, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(w->Combo2, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(w->Combo2->currentIndex(), manipulert);
        QTest::keyRelease(w->Combo2, Qt::Key_Control);
        QTest::keyClick(w->Combo2, Qt::Key_Down);
        QCOMPARE(w->Combo2->currentIndex(), manipulert + 1);

        // Enter moves on to the next field.
        w->Combo15->setFocus();
        tast(*w, Qt::Key_Return);
        QTRY_COMPARE(w->focusWidget(), w->Combo16);
        // Ctrl+T selects the whole date; Ctrl+I does nothing while the time is hidden.
        tast(*w, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(w->focusWidget(), w->Text1);
        QCOMPARE(w->Text1->selectedText(), w->Text1->text());
        w->Combo12->setCurrentIndex(1);
        QVERIFY(w->Text2->isHidden());
        tast(*w, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(w->focusWidget(), w->Text1);
        w->Combo12->setCurrentIndex(0);
        // Ctrl+E changes the locality; Ctrl+W saves.
        iDialog([&] { tast(*w, Qt::Key_E, Qt::ControlModifier); },
                [&] {
                    auto *l = modal<frm_Lokalitet>();
                    QVERIFY(l);
                    l->close();
                });
        tast(*w, Qt::Key_W, Qt::ControlModifier);
        QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('|'))));
        QCOMPARE(antallRader(), 1);
        QCOMPARE(w->Command6->text(), QStringLiteral("ZAN 7654322"));
    }

    // A user template sets its twenty fields; a system template keeps the picker open.
    void templateFillsItsTwentyFields()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        const QString kari = QStringLiteral("Kari Hansen [2002]");
        QStringList v{art("Blåmeis", "14620")};
        for (int p = 1; p <= 14; ++p)
            v << QString::number(p == 2 ? 1 : p == 12 ? 4 : 1);
        v << Lokalitetslinje(Oslo) << QStringLiteral(":NCR,G") << QStringLiteral("nett 5") << kari
          << QStringLiteral("Lista RG [9001]");
        const QString meis = Mallinje(QStringLiteral("Meis"), v);
        QStringList tung(AntallMalfelt);
        tung[2] = QStringLiteral("4");
        LagreMaler({meis, Mallinje(QStringLiteral("Tung"), tung)});
        tj::test::skrivFil(SystemmalSti(),
                           "M2abcSystem {;;;;;;;;;;;;;;;;;kort;;;}\r\nG5abcGjenfunn {;;;;;;;;;;;;;;;;;;;;}\r\n");

        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        nymerking(*w);
        iDialog([&] { QTest::mouseClick(w->Command58, Qt::LeftButton); },
                [&] {
                    auto *f = modal<frm_BrukerProfiler>();
                    QVERIFY(f);
                    // The metal code 2 of a new ringing keeps the template of code 4 out.
                    QCOMPARE(f->List.at(0)->count(), 1);
                    QCOMPARE(f->List.at(1)->count(), 1);
                    QCOMPARE(f->List.at(4)->count(), 0);
                    dobbeltklikk(f->List.at(1), 0);
                    QVERIFY(f->isVisible());
                    QCOMPARE(w->Text6->toPlainText(), QStringLiteral("kort"));
                    dobbeltklikk(f->List.at(0), 0);
                    QVERIFY(!f->isVisible());
                });
        QCOMPARE(w->Command7->text(), v.at(0));
        const QList<QComboBox *> lister{w->Combo15, w->Combo16, w->Combo1,  w->Combo2,  w->Combo3,
                                        w->Combo5,  w->Combo4,  w->Combo18, w->Combo17, w->Combo19,
                                        w->Combo6,  w->Combo7,  w->Combo8,  w->Combo12};
        for (int p = 1; p <= 14; ++p)
            QCOMPARE(lister.at(p - 1)->currentIndex(), v.at(p).toInt());
        QCOMPARE(w->Command8->text(), Lokalitetslinje(Oslo));
        QCOMPARE(w->Command59->text(), QStringLiteral(":NCR,G"));
        QCOMPARE(w->Text6->toPlainText(), QStringLiteral("nett 5"));
        QCOMPARE(w->Combo13->currentText(), kari);
        QCOMPARE(w->Combo14->currentText(), QStringLiteral("Lista RG [9001]"));

        // The editor stores the fields again under a name that differs only in case and blanks.
        iDialog([&] { QTest::mouseClick(w->Command65, Qt::LeftButton); },
                [&] {
                    auto *m = modal<frm_Mal>();
                    QVERIFY(m);
                    QCOMPARE(m->Check1.at(3)->text().left(15), QStringLiteral("Andre merker:  "));
                    QCOMPARE(m->Check1.at(16)->text(), QStringLiteral("Kommentar: nett 5"));
                    QTest::mouseClick(m->Command4, Qt::LeftButton);
                    d.expect(QStringLiteral("Ingen parametere valgt."));
                    QTest::mouseClick(m->Command2, Qt::LeftButton);
                    QVERIFY(m->isVisible());
                    QTest::mouseClick(m->Command3, Qt::LeftButton);
                    m->Check1.at(17)->setChecked(false);  // the colour code
                    d.expect(QStringLiteral("Angi malnavn"), msg::vbOK, QStringLiteral(" meis "));
                    d.expect(QStringLiteral("Malen  meis  er allerede registrert. Vil du overskrive denne?"),
                             msg::vbYes);
                    d.expect(QStringLiteral("Malen er lagret med navnet  meis , og det er registrert 19 lagrede "
                                            "verdier."));
                    QTest::mouseClick(m->Command2, Qt::LeftButton);
                });
        QCOMPARE(d.pending(), 0);
        v[16].clear();
        QCOMPARE(LesMalfil(BrukermalSti()),
                 QStringList({Mallinje(QStringLiteral(" meis "), v), Mallinje(QStringLiteral("Tung"), tung)}));

        // Deleting keeps the line the metal filter left out.
        iDialog([&] { QTest::mouseClick(w->Command58, Qt::LeftButton); },
                [&] {
                    auto *f = modal<frm_BrukerProfiler>();
                    QVERIFY(f);
                    f->List.at(0)->setCurrentRow(0);
                    d.expect(QStringLiteral("Vil du fjerne malen  meis ?"), msg::vbYes);
                    QTest::mousePress(f->List.at(0)->viewport(), Qt::RightButton);
                    QCOMPARE(f->List.at(0)->count(), 0);
                    f->close();
                });
        QCOMPARE(LesMalfil(BrukermalSti()), QStringList({Mallinje(QStringLiteral("Tung"), tung)}));
    }

    // The recent lists: a recent locality only when the line has the register's shape, "'Endre"
    // on the row of the whole line, and the lists kept, with a last save, when the close box ends the form.
    void recentListsAndTheLocalityRegister()
    {
        TJ_REQUIRE_BACKEND();
        Oppsett o;
        Dialogs d;
        const QString nes = QStringLiteral("Nes - O'Neill +590000+0100000 0 NOOS");
        SkrivSisteliste(LokalitetsfilSti(),
                        {QStringLiteral("0 - ") + nes, QStringLiteral("Nes'); Delete from localities; --")});
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QCOMPARE(w->Label11.at(0)->text(), QStringLiteral("0 - ") + nes);
        QVERIFY(!w->Label11.at(0)->isEnabled());
        nymerking(*w);
        const qint64 for_ = antallLokaliteter();
        QTest::mouseClick(w->Label11.at(1), Qt::LeftButton);
        QCOMPARE(w->Command8->text(), QStringLiteral("Hent 'lokalitet"));
        QCOMPARE(antallLokaliteter(), for_);
        QTest::mouseClick(w->Label11.at(0), Qt::LeftButton);
        QCOMPARE(w->Command8->text(), nes);
        QCOMPARE(antallLokaliteter(), for_ + 1);
        QVERIFY(FinnLokalitetForLinje(nes));
        QTest::mouseClick(w->Label11.at(0), Qt::LeftButton);
        QCOMPARE(antallLokaliteter(), for_ + 1);

        // "'Endre" opens the row of the whole line, and says so when there is none.
        iDialog([&] { QTest::mouseClick(w->Command4, Qt::LeftButton); },
                [&] {
                    auto *l = modal<frm_Lokalitet>();
                    QVERIFY(l);
                    QCOMPARE(l->Text1->text(), QStringLiteral("Nes - O'Neill"));
                    l->close();
                });
        w->Command8->setText(QStringLiteral("Lista +580600+0063400 0 NOVA"));
        d.expect(QStringLiteral("Lokaliteten finnes ikke i lokalitetsregisteret."));
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        w->Command8->setText(QStringLiteral("Hent lokalitet"));
        d.expect(QStringLiteral("Ingen lokalitet registrert."));
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(d.pending(), 0);

        // A save puts species and locality last; the close box writes the lists.
        velgArt(*w, QStringLiteral("Kjøttmeis"));
        velgLokalitet(*w, QStringLiteral("Lista"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Label10.at(0)->text(), QStringLiteral("0 - ") + w->Command7->text());
        // The record saved on the way out is in the lists too.
        velgLokalitet(*w, QStringLiteral("Oslo"));
        d.expect(QStringLiteral("Vil du lagre dataene på det aktive ringnummeret før du avslutter?"), msg::vbYes);
        w->close();
        QCOMPARE(antallRader(), 2);
        QCOMPARE(LesSisteliste(ArtsfilSti()), QStringList({w->Command7->text()}));
        QCOMPARE(LesSisteliste(LokalitetsfilSti()),
                 QStringList({nes, QStringLiteral("Nes'); Delete from localities; --"), Lokalitetslinje(Lista),
                              Lokalitetslinje(Oslo)}));
    }

    // Every way out of the form keeps the recent lists for the next opening and the next start,
    // in both languages.
    void recentListsSurviveClosingAndRestart_data()
    {
        QTest::addColumn<QString>("sprak");
        QTest::addColumn<int>("vei");  // 0 close box, 1 "A&vslutt registrering", 2 Escape
        QTest::newRow("close box") << "NOR" << 0;
        QTest::newRow("Avslutt") << "NOR" << 1;
        QTest::newRow("Escape") << "NOR" << 2;
        QTest::newRow("English, close box") << "ENG" << 0;
        QTest::newRow("English, Escape") << "ENG" << 2;
    }
    void recentListsSurviveClosingAndRestart()
    {
        TJ_REQUIRE_BACKEND();
        QFETCH(QString, sprak);
        QFETCH(int, vei);
        Oppsett o;
        Spraak = sprak;
        Dialogs d;
        const QString nes = QStringLiteral("Nes - O'Neill +590000+0100000 0 NOOS");
        SkrivSisteliste(LokalitetsfilSti(), {nes});
        QString meis;
        {
            auto w = tj::test::lastetVindu<Frm_Merkedata>();
            QCOMPARE(w->Label11.at(0)->text(), QStringLiteral("0 - ") + nes);
            nymerking(*w);
            // The pickers search by the names of the language; the captions are what they give.
            meis = Artsoppforing(QStringLiteral("14640"));
            w->Command7->setText(meis);
            w->Command8->setText(Lokalitetslinje(Lista));
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            QVERIFY2(d.shown.isEmpty(), qPrintable(d.texts().join(QLatin1Char('|'))));
            d.answer(msg::vbNo);  // the next ring is not to be saved
            if (vei == 0)
                w->close();
            else if (vei == 1)
                QTest::mouseClick(w->Command3, Qt::LeftButton);
            else
                QTest::keyClick(w.get(), Qt::Key_Escape);
            QVERIFY(!w->isVisible());
            QCOMPARE(d.pending(), 0);
        }
        const QStringList etiketter{QStringLiteral("0 - ") + Lokalitetslinje(Lista), QStringLiteral("1 - ") + nes};
        for (bool omstart : {false, true}) {
            if (omstart) {
                o.folder.closeConnections();
                o.folder.openConnections();
            }
            auto w = tj::test::lastetVindu<Frm_Merkedata>();
            QCOMPARE(w->Label10.at(0)->text(), QStringLiteral("0 - ") + meis);
            QCOMPARE(QStringList({w->Label11.at(0)->text(), w->Label11.at(1)->text()}), etiketter);
            w->close();
        }
    }

    // A field label leads to its field; in the centre's profile "Ringmerker" and "Gruppe" pick
    // any licence of the right kind.
    void fieldLabelsLeadToTheirFields()
    {
        TJ_REQUIRE_BACKEND();
        tj::test::Vindusoppsett o({{"1001", "Ola Nordmann"}, {"9001", "Lista RG"}, {"9002", "Jæren RG"}},
                                  {QStringLiteral("1001"), QStringLiteral("9001")}, Profil::Sentralen);
        Lagring l;
        l.gruppekode = QStringLiteral("9001");
        LagreRegistrering(tj::test::enMerking(), l);
        Dialogs d;
        auto w = tj::test::lastetVindu<Frm_Merkedata>();
        QTest::mouseClick(w->Command15, Qt::LeftButton);
        QTest::mouseClick(w->Label31, Qt::LeftButton);
        QCOMPARE(w->focusWidget(), w->Text1);
        QCOMPARE(w->Text1->selectedText(), w->Text1->text());

        finnLisens(w->Label9, QStringLiteral("9002"));
        QCOMPARE(w->Combo14->currentText(), QStringLiteral("Jæren RG [9002]"));
        QCOMPARE(w->focusWidget(), w->Combo14);
        const QString ringmerker = w->Combo13->currentText();
        d.expect(QStringLiteral("Jæren RG er ikke ringmerker."));
        finnLisens(w->Label7, QStringLiteral("9002"));
        QCOMPARE(w->Combo13->currentText(), ringmerker);
        QCOMPARE(d.pending(), 0);
    }
};

TJ_TEST(TestMerkehjelp)
#include "tst_merkehjelp.moc"
