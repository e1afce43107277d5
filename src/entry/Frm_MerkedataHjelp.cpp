// The entry form's aids: closing, the lock boxes, the recent lists and the templates.
#include "entry/Frm_Merkedata.h"

#include "common/DatoTid.h"
#include "common/Finn.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Poster.h"
#include "common/Ringnummer.h"
#include "common/frm_Adobe.h"
#include "common/frm_Arter.h"
#include "common/frm_Feilmeldinger.h"
#include "common/frm_FinnRingmerker.h"
#include "common/ui/Listekontroller.h"
#include "entry/Datofelt.h"
#include "entry/Frm_MerkedataFelles.h"
#include "entry/Kodelister.h"
#include "entry/Laasbokser.h"
#include "entry/LikeRinger.h"
#include "entry/Maler.h"
#include "entry/Merkedata.h"
#include "entry/Sistebrukte.h"
#include "entry/frm_BrukerProfiler.h"
#include "entry/frm_LikeRingnummer.h"
#include "entry/frm_Like_Ringer.h"
#include "entry/frm_Mal.h"
#include "entry/frm_SentralData.h"
#include "marks/frm_Biometri.h"
#include "marks/frm_Fargemerking.h"
#include "marks/frm_Kalender.h"
#include "places/frm_Lokalitet.h"
#include "places/frm_Lokaliteter.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Fokusfelt.h"
#include "platform/ui/Forms.h"
#include "rings/frm_ByttetRing.h"
#include "rings/frm_Hent_Ringnummer.h"
#include "rings/frm_RingNummer.h"
#include "rings/frm_Velg_Ringserie.h"
#include "rings/frm_forste_ring2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace tj {

using namespace merkedata;

// ---- Closing ------------------------------------------------------------------------------------

bool Frm_Merkedata::Avslutt()
{
    // An enabled Command1 is the sign of an unsaved record; with it disabled the method returns
    // true without a question. "No" is the default answer. A "Yes" followed by a failed Sjekk
    // returns false, and Command3_Click then leaves the window open with the fields untouched.
    if (Command1->isEnabled()) {
        if (msg::MsgBox(T(QStringLiteral("Vil du lagre dataene på det aktive ringnummeret før du avslutter?")),
                        msg::vbYesNo | msg::vbDefaultButton2) == msg::vbYes) {
            if (!Sjekk())
                return false;
            Command1_Click();
        }
    }
    // A later call finds nothing to save and does not ask again.
    Command1->setEnabled(false);
    return true;
}

void Frm_Merkedata::SkrivSistebrukte()
{
    // Only List1 and List3 are written, as they hold the entries in the order the recent lists are
    // kept. List2 and List4 are sorted copies that VisSistebrukte rebuilds from them, so storing
    // those would lose the order of use.
    SkrivSisteliste(ArtsfilSti(), Oppforinger(List1));
    SkrivSisteliste(LokalitetsfilSti(), Oppforinger(List3));
}

void Frm_Merkedata::Command3_Click()
{
    // Command62 is shown and hidden together with the lock boxes, so its visibility tells whether
    // they are open. With the boxes hidden the stored settings are left alone.
    if (Command62->isVisible() && msg::MsgBox(T(QStringLiteral("Vil du lagre låsboksinnstillingene?")),
                                              msg::vbYesNo | msg::vbQuestion) == msg::vbYes)
        LagreLåsboksPreferanser();
    if (!Avslutt())
        return;
    // Written after the last save, so its species and locality are kept too.
    SkrivSistebrukte();
    // close() leads to reject(), which would otherwise ask for the record and write the recent
    // lists a second time.
    m_lukker = true;
    close();
}

void Frm_Merkedata::reject()
{
    // The close box and Escape end here: they ask for the unsaved record and keep the recent
    // lists as "A&vslutt registrering" does.
    if (!m_lukker) {
        // Set before the question is put, so a reject() arriving meanwhile goes straight to the
        // base class.
        m_lukker = true;
        Vakt([this] {
            if (Command1->isEnabled())
                Avslutt();
            SkrivSistebrukte();
        });
    }
    Skjema::reject();
}

void Frm_Merkedata::OversettVindu()
{
    // The base class runs first: the widths set below must fit the captions as they are after
    // translation. Only buttons carrying the "smal" property are resized.
    Skjema::OversettVindu();
    for (QPushButton *k : findChildren<QPushButton *>())
        if (k->property("smal").toBool())
            merkedata::smal(k);
    // The recent entries are data, not captions: shown again as the files hold them.
    VisSistebrukte();
}

// ---- Lock boxes ---------------------------------------------------------------------------------

void Frm_Merkedata::ByggLaaserOgTaster()
{
    {
        // The order is the key to the letters: index 0 is A, index 1 is B, and so on to index 19,
        // which is T. Locks are stored by letter, so moving an entry would make a stored lock land
        // on another field. The list must hold at least AntallLaaser entries, since each row takes
        // its own by index.
        const QList<QWidget *> felt{Command7, Combo15, Combo16,  Combo1,  Combo2,  Combo3, Combo5,
                                    Combo4,   Combo18, Combo17,  Combo19, Combo6,  Combo7, Combo8,
                                    Text1,    Text2,   Command8, Text6,   Combo13, Combo14};
        QList<Laasrad> rader;
        // Row 14, for example, gets the letter O, the field Text1 and Combo12 as its companion;
        // row 11 gets L, Combo6 and the buttons in m_kjonnknapper. A letter without a branch here
        // has no companions.
        for (int i = 0; i < AntallLaaser; ++i) {
            const QChar b = QLatin1Char(char('A' + i));
            QList<QWidget *> med;
            if (b == QLatin1Char('L'))
                med = {m_kjonnknapper.begin(), m_kjonnknapper.end()};
            else if (b == QLatin1Char('M'))
                med = {m_alderknapper.begin(), m_alderknapper.end()};
            else if (b == QLatin1Char('O'))
                med = {Combo12};
            else if (b == QLatin1Char('Q'))
                med = {Command4};
            // A stored locality lock leaves "'Endre" open.
            rader.append({b, Laaseknapper.at(i), felt.at(i), med, b != QLatin1Char('Q')});
        }
        m_laaspanel = Laaspanel(rader);
    }
    m_taster = Tastetabell(this,
                           {{Qt::Key_S, Combo8},
                            {Qt::Key_D, Combo7},
                            {Qt::Key_K, Combo6},
                            {Qt::Key_Y, Combo12},
                            {Qt::Key_F, Combo18},
                            {Qt::Key_M, Combo19},
                            {Qt::Key_G, Combo4},
                            {Qt::Key_O, Combo17},
                            {Qt::Key_T, Text1},
                            {Qt::Key_I, Text2}},
                           {{Qt::Key_W, Command1}, {Qt::Key_P, Command2}, {Qt::Key_B, Command9}});
}

void Frm_Merkedata::Laas_Click(int rad)
{
    // The same letter rule as in ByggLaaserOgTaster: row 0 gives A, row 17 gives R.
    const QChar b = QLatin1Char(char('A' + rad));
    QWidget *felt = m_laaspanel.rad(b)->felt;
    // A click normally turns the lock round. The time field P counts as locked only when it is
    // also shown, so a click while Text2 is hidden always locks. isVisibleTo asks about the field
    // itself, whether or not the window is on the screen.
    const bool las = b == QLatin1Char('P') ? !(Text2->isVisibleTo(this) && m_modell.laast(b)) : !m_modell.laast(b);
    if (b == QLatin1Char('A')) {
        // The species locks only once one is chosen; its button keeps its colour.
        if (!las) {
            felt->setEnabled(true);
            felt->setFocus();
            m_modell.laas(b, false);
        } else if (!KodeFraListetekst(Command7->text()).isEmpty()) {
            // The species field is a button, so locking means disabling it; Label10_Click reads
            // that state and leaves a locked species alone. With no code in the caption neither
            // branch runs and the lock stays open.
            felt->setEnabled(false);
            m_modell.laas(b, true);
        }
        SettFargerPå();
        return;
    }
    // The state goes both to the model, which is asked when locks are saved, and to the panel,
    // which shows it. Setting only one would let the two disagree.
    m_modell.laas(b, las);
    m_laaspanel.Sett(b, las);
    // Null for lists and buttons, so only a line edit gets its text selected on unlocking, ready
    // to be typed over.
    auto *tekst = qobject_cast<QLineEdit *>(felt);
    if (las && b == QLatin1Char('R'))
        Text6->selectAll();
    if (!las) {
        if (tekst)
            tekst->selectAll();
        if (b != QLatin1Char('R'))
            felt->setFocus();
    }
    repaint();
    SettFargerPå();
}

void Frm_Merkedata::Command33_Click()
{
    // Each click turns the present state round. Showing the boxes also loads the stored locks,
    // while hiding them changes no lock in the model.
    const bool vis = !m_laaspanel.KnapperSynlige();
    m_laaspanel.VisKnapper(vis);
    Command62->setVisible(vis);
    Command33->setText(T(vis ? QStringLiteral("Skjul l&åsbokser") : QStringLiteral("Vis l&åsbokser")));
    if (vis)
        SettLåsboksPreferanser();
}

void Frm_Merkedata::Command62_Click()
{
    // Saving comes first. This button is shown only along with the lock boxes, so the toggle that
    // follows hides both.
    LagreLåsboksPreferanser();
    Command33_Click();
}

void Frm_Merkedata::LagreLåsboksPreferanser()
{
    // SettLåsboksPreferanser reads with the same format object; writing with another would leave
    // text it could not interpret. Whether a letter is locked is asked of the model, not of the
    // panel.
    const Laasformat &f = MerkedataLaasformat();
    LagreLaaser(Laastekst(m_laaspanel.Lagrede(f, [this](QChar b) { return m_modell.laast(b); }), f));
}

void Frm_Merkedata::SettLåsboksPreferanser()
{
    // The stored text becomes a list of locks, the panel puts them on the fields, choosing list
    // entries through Velg, and the model then marks the same letters as locked. Letters missing
    // from the text are not unlocked here; they keep the state they have in the model.
    const QList<Laas> laste = LesLaastekst(
        LesLagredeLaaser(), [this](QChar b) { return m_laaspanel.Antall(b); }, MerkedataLaasformat());
    m_laaspanel.Bruk(laste, [this](QComboBox *liste, int i) { Velg(liste, i); });
    for (const Laas &l : laste)
        m_modell.laas(l.bokstav, true);
}

void Frm_Merkedata::AapneHjelpemidler()
{
    for (QWidget *w : std::initializer_list<QWidget *>{Command4, Command58, Command65})
        w->setEnabled(true);
    for (auto *l : Label11)
        l->setEnabled(true);
}

// ---- Recent species and localities ---------------------------------------------------------------

void Frm_Merkedata::VisSistebrukte()
{
    // The first list of each group keeps the recent order and is only read here. The second list
    // and the labels are derived from it, so this must run after each change to List1 or List3.
    for (auto [liste, sortert, etiketter] : {std::tuple{List1, List2, &Label10}, std::tuple{List3, List4, &Label11}}) {
        // The sorted copy in the labels' order, letter case ignored.
        const QStringList tekster = Sisteetiketter(Oppforinger(liste));
        sortert->clear();
        for (int k = 0; k < etiketter->size(); ++k) {
            // value() gives an empty string past the end: with three entries the labels from index
            // 3 on go blank, and the click handlers take a blank label as nothing to choose.
            // Entries beyond the number of labels reach neither the labels nor the sorted list.
            etiketter->at(k)->setText(tekster.value(k));
            if (k < tekster.size())
                sortert->addItem(FraSisteetikett(tekster.at(k)));
        }
    }
}

void Frm_Merkedata::LeggTilSisteArt()
{
    // The namespace is needed: without it the name would be looked up as this member function,
    // which takes no arguments. The free function returns the whole new list, which then replaces
    // the old one.
    const QStringList liste = tj::LeggTilSisteArt(Oppforinger(List1), Command7->text());
    List1->clear();
    List1->addItems(liste);
    VisSistebrukte();
}

void Frm_Merkedata::LeggTilSisteLokalitet()
{
    const QStringList liste = tj::LeggTilSisteLokalitet(Oppforinger(List3), Command8->text());
    List3->clear();
    List3->addItems(liste);
    VisSistebrukte();
}

void Frm_Merkedata::SlippVistRing()
{
    // Without a shown ring there is nothing to let go, and a ring that was looked up stays.
    // Otherwise an empty Ring takes its place, and the frame and the buttons that change or step
    // from the shown ring are closed with it.
    if (m_modell.vistRing.tom() || m_modell.oppslag())
        return;
    VisRingmerket(Ring());
    Frame9->setVisible(false);
    Command15->setVisible(false);
    Command13->setEnabled(false);
    Command14->setEnabled(false);
}

void Frm_Merkedata::Label10_Click(int k)
{
    // A blank label is an unused place in the list, and a disabled Command7 means the species is
    // locked.
    if (Label10.at(k)->text().trimmed().isEmpty() || !Command7->isEnabled())
        return;
    Command7->setText(FraSisteetikett(Label10.at(k)->text()));
    if (KodeFraListetekst(Command7->text()) == QLatin1String("99999"))
        SettMistetRing(Command7->text());
    SlippVistRing();
}

bool Frm_Merkedata::TaSisteLokalitet(int k, bool sikre)
{
    // With sikre the line goes through SikreLokalitet, without it only its form is tested. On
    // false, Command8 and the locality details are left as they were.
    const QString linje = FraSisteetikett(Label11.at(k)->text());
    // The file can be edited by hand: only a line of the register's shape is taken.
    if (sikre ? !SikreLokalitet(linje) : !LokalitetIRegisterform(linje))
        return false;
    Command8->setText(linje);
    VisLokalitetsdata(linje);
    return true;
}

void Frm_Merkedata::Label11_Click(int k)
{
    if (!Label11.at(k)->text().trimmed().isEmpty() && Command8->isEnabled())
        TaSisteLokalitet(k, true);
    Command4->setEnabled(true);
}

void Frm_Merkedata::Lisensetikett_Click(bool gruppe)
{
    QComboBox *liste = gruppe ? Combo14 : Combo13;
    if (gruppe)
        Combo14->setFocus();
    // Only the centre picks any licence; a locked list keeps its entry.
    if (!erSentralen() || !liste->isEnabled())
        return;
    // A cancelled choice and an empty code both leave the list unchanged.
    const std::optional<QString> kode = VelgRingmerker(FinnRingmerkerValg{});
    if (!kode || kode->isEmpty())
        return;
    const QString navn = LisensTekst(*kode);
    // Equality means the wrong kind: a ringer chosen for the group list gives true == true, and a
    // group chosen for the ringer list gives false == false. Both are refused with a message.
    if (ErRingmerker(navn) == gruppe) {
        msg::MsgBox(navn + (gruppe ? QStringLiteral(" er ikke gruppe.") : QStringLiteral(" er ikke ringmerker.")),
                    msg::vbInformation);
        return;
    }
    // The entry is added only when missing, so repeated choices make no duplicates, and findText
    // then always has a line to find.
    const QString oppforing = Lisenslinje(*kode);
    if (!FinnesIKombo(oppforing, liste))
        liste->addItem(oppforing);
    liste->setCurrentIndex(liste->findText(oppforing));
    if (gruppe)
        Combo14->setFocus();
}

void Frm_Merkedata::Command4_Click()
{
    const QString linje = Command8->text();
    // A locality line is known by a minus or plus sign. The button's prompt has neither, so this
    // catches a form where no locality has been chosen.
    if (!linje.contains(QLatin1Char('-')) && !linje.contains(QLatin1Char('+'))) {
        msg::MsgBox(QStringLiteral("Ingen lokalitet registrert."), msg::vbInformation);
        return;
    }
    const std::optional<Lokalitet> l = FinnLokalitetForLinje(linje);
    if (!l) {
        msg::MsgBox(T(QStringLiteral("Lokaliteten finnes ikke i lokalitetsregisteret.")), msg::vbInformation);
        return;
    }
    // An empty answer means that nothing is to be taken over; the line and its details stay.
    const QString ny = RedigerLokalitet(*l);
    if (ny.isEmpty())
        return;
    Command8->setText(ny);
    VisLokalitetsdata(ny);
}

// ---- Templates ----------------------------------------------------------------------------------

namespace {

// The code lists of template positions 1 to 14.
QList<QComboBox *> mallister(const Frm_Merkedata &f)
{
    // Position p of a template is entry p - 1 here: Combo15 is position 1 and Combo12 position 14.
    // Feltverdier, Feltvisning and BrukMal all rely on this order, and changing it would give
    // existing templates another meaning.
    return {f.Combo15, f.Combo16, f.Combo1,  f.Combo2, f.Combo3, f.Combo5, f.Combo4,
            f.Combo18, f.Combo17, f.Combo19, f.Combo6, f.Combo7, f.Combo8, f.Combo12};
}

}  // namespace

QStringList Frm_Merkedata::Feltverdier() const
{
    // The layout is species at 0, list indexes at 1 to 14, then locality 15, colour code 16,
    // remark 17, ringer 18 and group 19. A list without a choice is written as -1, which BrukMal
    // turns back into an empty list.
    QStringList v{Command7->text()};
    for (const QComboBox *c : mallister(*this))
        v << QString::number(c->currentIndex());
    return v << Command8->text() << Command59->text() << Text6->toPlainText() << Combo13->currentText()
             << Combo14->currentText();
}

QStringList Frm_Merkedata::Feltvisning() const
{
    // Starts from the same values and replaces positions 1 to 14 with the visible text, so both
    // lists keep the same length and each position describes the same field.
    QStringList v = Feltverdier();
    const QList<QComboBox *> lister = mallister(*this);
    for (int i = 0; i < lister.size(); ++i)
        v[i + 1] = lister.at(i)->currentText();
    return v;
}

void Frm_Merkedata::BrukMal(const QString &linje)
{
    const QStringList v = Malverdier(linje);
    const QList<QComboBox *> lister = mallister(*this);
    for (int p = 0; p < AntallMalfelt; ++p) {
        const QString &verdi = v.at(p);
        // An empty value means that the template says nothing about the field, so what is already
        // entered there stays.
        if (verdi.isEmpty())
            continue;
        if (p == 0) {
            Command7->setText(verdi);
        } else if (p <= lister.size()) {
            // Positions 1 to 14 hold an index, not a code. Text that is no number, or a number
            // below -1, is passed over.
            bool ok = false;
            const int i = verdi.toInt(&ok);
            QComboBox *c = lister.at(p - 1);
            if (ok && i == -1) {
                // -1 clears the list directly, and Reaksjon is then called by hand; real indexes
                // go through Velg.
                c->setCurrentIndex(-1);
                Reaksjon(c);
            } else if (ok && i >= 0) {
                Velg(c, i);
            }
        } else if (p == 15) {
            Command8->setText(verdi);
            VisLokalitetsdata(verdi);
        } else if (p == 16) {
            Command59->setText(verdi);
        } else if (p == 17) {
            Text6->setPlainText(verdi);
        } else {
            // Ringer and group are stored as text, since their lists can differ from one time to
            // another. A missing entry is added before it is selected.
            QComboBox *c = p == 18 ? Combo13 : Combo14;
            if (!FinnesIKombo(verdi, c))
                c->addItem(verdi);
            c->setCurrentIndex(c->findText(verdi));
        }
    }
    QApplication::beep();
}

void Frm_Merkedata::Command58_Click()
{
    frm_BrukerProfiler f(kode(Combo16), m_modell.nyMerking(), m_modell.oppslag(),
                         [this](const QString &l) { BrukMal(l); });
    f.Vis();
}

void Frm_Merkedata::Command65_Click()
{
    frm_Mal f(Feltverdier(), Feltvisning());
    f.Vis();
}

}  // namespace tj
