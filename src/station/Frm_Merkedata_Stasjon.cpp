/*
 * Moves the station form between rest and an open record and paints its state. The mode, locks and
 * chosen ringer live in m_modell: Reset_form() and ÅpneForEditering() set the mode there first,
 * read from knapper() what it allows, and enable the controls from that. The colour methods test
 * isEnabled() on many controls, so enabling has to come before painting. Timer1 writes the date
 * and time when the model lets the clock do so. Both ways out, Command3_Click() and closeEvent(),
 * go through forlat(), and m_forlatt keeps its questions from being put twice.
 */
#include "station/Frm_Merkedata_Stasjon.h"
#include "station/Frm_Merkedata_StasjonFelles.h"

#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/frm_Feilmeldinger.h"
#include "common/ui/Listekontroller.h"
#include "entry/Merkedata.h"
#include "marks/Biometri.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"
#include "rings/Frm_Ringbeholdning.h"
#include "station/Parkering.h"
#include "station/Stasjonsdata.h"
#include "station/Stasjonsnekt.h"
#include "station/Stasjonsringer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

// The form's state on its controls: the start, the rest and the open record, the colours, leaving.
namespace tj {

using namespace stasjonsskjema;

// The lists that get their entries from code tables. Combo2 is filled from the open catch places
// and Combo3 with recent birds, so neither belongs here.
QList<QComboBox *> Frm_Merkedata_Stasjon::kodelister() const
{
    return {Combo15, Combo16, Combo1, Combo5, Combo4, Combo6, Combo7, Combo8};
}

// Steg holds the number of the part under way. The model is made new before the locks, the backup
// and the ringers are put into it, and malKnapper() and the timer come last, so both meet a filled
// model.
void Frm_Merkedata_Stasjon::Form_Load()
{
    Steg = 1;
    ValgtVerdi.clear();
    Text2->setVisible(true);
    Text1->setText(idag());
    Timer1->setInterval(1000);
    Parkerte = QStringList(4, QString());
    Label5->setText(naaTekst());

    Steg = 2;
    for (QComboBox *c : kodelister()) {
        // The table is found by the control's object name and used without a test, so a list added
        // to kodelister() needs a table under its own name.
        const Kodetabell *t = KodetabellFor(c->objectName());
        c->addItems(LesKodeliste(*t, Spraak));
        // A table shorter than the entry to select shows its last entry.
        c->setCurrentIndex(std::min(t->start, int(c->count()) - 1));
    }

    Steg = 3;
    for (ui::ClickLabel *l : Label10)
        l->clear();
    // Without the file the labels stay blank, and eventFilter() then chooses no species for a
    // digit typed on Command7.
    if (FilFinnes(FavorittfilSti())) {
        const QStringList fav = LesFavoritter();
        List1->clear();
        List1->addItems(fav);
        List2->addItems(fav);
        const QStringList e = Favorittetiketter(fav);
        for (int i = 0; i < e.size(); ++i)
            Label10[i]->setText(e[i]);
    }

    Steg = 4;
    m_modell = Stasjonsmodell{};
    // The new model has forgotten the ringer, so the active one comes back from the global that
    // Reset_form() writes.
    m_modell.aktivRingmerker = g_aktivRingmerker;
    for (QWidget *w : std::initializer_list<QWidget *>{
             Command1,  Command38, Command2,  Command5,  Command23, Command11, Command12, Command39,
             Command40, Command14, Command15, Command16, Command44, Command46, Command47, Command48,
             Command49, Command50, Command51, Combo15,   Combo16,   Combo1,    Combo2,    Combo4,
             Combo5,    Combo6,    Combo7,    Combo8,    Text1,     Text2,     Text6})
        w->setEnabled(false);
    prev_date = Text1->text();
    for (QLabel *l : {Label12, Label13, Label2, Label26, Label25, Label27, Label28, Label29, Label31, Label32, Label36,
                      Label7, Label19, Label9})
        l->setEnabled(false);
    m_laaspanel.VisKnapper(false);
    Command33->hide();

    Steg = 5;
    Command6->setEnabled(false);
    Command10->setText(T(QStringLiteral("'Kontroll")));
    Command6->setText(T(QStringLiteral("'Nymerking")));

    Steg = 6;
    Ny_post->setChecked(true);

    Steg = 7;
    // Counts the label and field pairs in use. Variables beyond the last pair are left out. The
    // used pairs are shown but stay disabled until ÅpneForEditering() enables those that are not
    // hidden.
    int par = 0;
    for (const QString &b : ProfilensBiometrivariabler()) {
        if (par >= Label4.size())
            break;
        Label4[par]->setText(b);
        Label4[par]->setVisible(true);
        Text3[par]->setVisible(true);
        Label4[par]->setEnabled(false);
        Text3[par]->setEnabled(false);
        ++par;
    }

    Steg = 8;
    malFangstplasser();
    fyllFangstplasser(FyllÅpneFangstplasser());
    SettLåsboksPreferanser();
    // Comes after the lock preferences, so the date and time controls end up disabled whatever the
    // preferences set.
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Command11, Command12, Command39, Command40})
        w->setEnabled(false);
    Parkert = false;

    Steg = 9;
    // Backup is switched on at each load. Command37_Click() changes this flag only, and
    // visBackup() draws both buttons from it.
    m_modell.backup = true;
    visBackup();

    Steg = 10;
    m_modell.ringmerkere = LesValgteRingmerkere();
    visRingmerkere();

    Steg = 11;
    PostIDTeller = 0;
    Steg = 12;
    rsMerkedata = IngenPoster();
    malKnapper();
    Timer1->start();
}

void Frm_Merkedata_Stasjon::visRingmerkere()
{
    for (int i = 0; i < AntallRingmerkerknapper; ++i)
        Command42[i]->setText(Ringmerkertekst(m_modell.ringmerkere[i]));
}

// The one painter of the state colours: every colour comes from the model.
void Frm_Merkedata_Stasjon::malKnapper()
{
    const bool ny = m_modell.nyMerking();
    // Green after a control look-up: it shows the ring's records.
    farge(Command6, ny ? ui::State::Active : m_modell.kontrollEllerGjenfunn() ? ui::State::Open : ui::State::Normal);
    farge(Command10, m_modell.kontrollEllerGjenfunn() ? ui::State::Active : ui::State::Normal);
    // Needs the button enabled as well as an open record, so callers set Command7's enabled state
    // before they paint.
    farge(Command7, m_modell.apen() && Command7->isEnabled() ? ui::State::Active : ui::State::Normal);
    for (int i = 0; i < AntallRingmerkerknapper; ++i)
        farge(Command42[i], i == m_modell.valgtRingmerker ? ui::State::Active : ui::State::Normal);
    farge(Check2, m_modell.autoTid ? ui::State::Normal : ui::State::Closed);
    // The quick buttons of the sex and the age shown: yellow while a record is entered, else green.
    const ui::State vist = m_modell.apen() ? ui::State::Active : ui::State::Open;
    const int kjonn = Combo6->currentIndex();
    // Entry 0 lights Command16, entry 1 Command15 and any later entry Command14. With no selection
    // k is null, matches no button, and all three are painted normal.
    QPushButton *k = kjonn < 0 ? nullptr : kjonn == 0 ? Command16 : kjonn == 1 ? Command15 : Command14;
    for (QPushButton *b : {Command14, Command15, Command16})
        farge(b, b == k ? vist : ui::State::Normal);
    // Keys are positions in Combo7, and they do not follow the button numbers: entry 2 is
    // Command47 and entry 3 is Command46. Entry 1 and an empty selection have no button, so
    // value() gives null and no age button is lit.
    const QHash<int, QPushButton *> aldre{{0, Command44}, {2, Command47}, {3, Command46}, {4, Command49},
                                          {5, Command48}, {6, Command51}, {7, Command50}};
    QPushButton *a = aldre.value(Combo7->currentIndex());
    for (QPushButton *b : {Command44, Command46, Command47, Command48, Command49, Command50, Command51})
        farge(b, b == a ? vist : ui::State::Normal);
}

// Asks for the open periods anew on each call, so it must be called again after a catch place is
// opened or closed.
void Frm_Merkedata_Stasjon::malFangstplasser()
{
    m_apneFangst = HarÅpneFangstperioder();
    farge(Command8, m_apneFangst ? ui::State::Open : ui::State::Closed);
}

// Each refill drops the earlier choice and selects the first place. An empty list leaves Combo2
// without a selection.
void Frm_Merkedata_Stasjon::fyllFangstplasser(const QStringList &l)
{
    Combo2->clear();
    Combo2->addItems(l);
    Combo2->setCurrentIndex(0);
}

// setCurrentIndex() does not emit activated(), so the signal is sent by hand and the handlers run
// as if the user had chosen the entry, even when it was already selected. An index past the end
// does nothing: with three entries, 3 is turned away.
void Frm_Merkedata_Stasjon::velgListe(QComboBox *c, int i)
{
    if (i >= c->count())
        return;
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// The order matters at the top: the colours come off while the fields are still enabled, because
// SettFargerAvStasjon() skips disabled ones, and the test for a control has to read the old mode
// before Hvile replaces it.
void Frm_Merkedata_Stasjon::Reset_form()
{
    SettFargerAvStasjon();
    // Only a control or recovery clears nyRing and restores the caption here. After a new ringing
    // nyRing is left as it is.
    if (m_modell.kontrollEllerGjenfunn()) {
        m_modell.nyRing = Ring();
        Command6->setText(T(QStringLiteral("'Nymerking")));
        Command23->setEnabled(false);
    }
    m_modell.settModus(Skjemamodus::Hvile);
    const Modusknapper k = m_modell.knapper();
    Command6->setEnabled(k.nymerking);
    Command10->setEnabled(k.ringmerket);
    Command7->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Command1,  Command38, Command2,  Command11, Command12, Command39,
                                                       Command40, Command5,  Command14, Command15, Command16, Command44,
                                                       Command46, Command47, Command48, Command49, Command50, Command51,
                                                       Combo15,   Combo16,   Combo1,    Combo2,    Combo4,    Combo5,
                                                       Combo6,    Combo7,    Combo8,    Text1,     Text2,     Text6})
        w->setEnabled(k.felt);
    for (QLabel *l : {Label12, Label13, Label2, Label26, Label25, Label27, Label28, Label29, Label31, Label32, Label36,
                      Label7, Label19, Label9})
        l->setEnabled(false);
    m_laaspanel.VisKnapper(false);
    Command33->hide();
    Command33->setText(T(QStringLiteral("Vis l&åsbokser")));
    for (int i = 0; i < Text3.size(); ++i) {
        Text3[i]->clear();
        Text3[i]->setEnabled(false);
        Label4[i]->setEnabled(false);
    }
    // The ringer chosen for this record becomes the active one for the next. With 2 chosen, both
    // active values become 2 and the choice goes to -1; the next ÅpneForEditering() sees -1 and
    // chooses 2 again. If none was chosen, the active ringer stays.
    if (m_modell.valgtRingmerker >= 0)
        m_modell.aktivRingmerker = g_aktivRingmerker = m_modell.valgtRingmerker;
    m_modell.valgtRingmerker = -1;
    Combo3->setVisible(true);
    Combo3->clear();
    Combo3->addItem(QStringLiteral(" "));
    Combo3->setCurrentIndex(0);
    farge(Combo3, ui::State::Blank);
    Frame9->setVisible(true);
    Ny_post->setChecked(true);
    Parkert = false;
    Command23->setText(T(QStringLiteral("Annen ringserie")));
    farge(Command23, ui::State::Normal);
    Command23->setEnabled(false);
    m_modell.fargemerket = false;
    m_modell.ringensPoster.clear();
    for (QPushButton *b : Command29)
        b->setEnabled(k.parkerte);
    for (QPushButton *b : Command42)
        b->setEnabled(k.ringmerkere);
    malKnapper();
}

void Frm_Merkedata_Stasjon::ÅpneForEditering()
{
    const QString art = KodeFraListetekst(m_modell.art);
    const bool mistet = art == QLatin1String("99999");
    // A record that is already open keeps its mode, so the method can be called again during entry
    // or editing. Otherwise an empty nyRing means a control and a filled one a new ringing.
    if (!m_modell.apen())
        m_modell.settModus(m_modell.nyRing.tom() ? Skjemamodus::NyKontroll : Skjemamodus::NyMerking);
    const Modusknapper k = m_modell.knapper();
    Command1->setEnabled(k.felt);
    Command38->setEnabled(!mistet);
    Command5->setEnabled(k.felt);
    Command7->setEnabled(true);
    Command10->setEnabled(k.ringmerket);
    for (QWidget *w : std::initializer_list<QWidget *>{
             Command11, Command12, Command39, Command40, Command14, Command15, Command16, Command44, Command46,
             Command47, Command48, Command49, Command50, Command51, Combo15,   Combo16,   Combo1,    Combo2,
             Combo4,    Combo5,    Combo6,    Combo7,    Combo8,    Text1,     Text2,     Text6})
        w->setEnabled(k.felt);
    m_modell.slippLaaser();
    for (QPushButton *b : Command29)
        b->setEnabled(k.parkerte);
    // An edited record keeps its stored time. The format has no colon: seven minutes past nine is
    // "0907".
    if (!m_modell.endrer() && m_modell.autoTid)
        Text2->setText(QTime::currentTime().toString(QStringLiteral("HHmm")));
    for (QLabel *l : {Label12, Label13, Label2, Label26, Label25, Label27, Label28, Label29, Label31, Label32, Label36,
                      Label7, Label19})
        l->setEnabled(true);
    // All fields are blanked first, since SettFargerPåStasjon() below colours only the lists,
    // date, time and comment that are enabled. A locked field therefore stays blank.
    for (QWidget *w : std::initializer_list<QWidget *>{Combo15, Combo16, Combo1, Combo5, Combo4, Combo6, Combo7, Combo8,
                                                       Combo2, Text6, Text1, Text2})
        farge(w, ui::State::Blank);
    Command33->setVisible(true);
    for (int i = 0; i < Text3.size(); ++i)
        if (!Text3[i]->isHidden()) {
            Text3[i]->setEnabled(true);
            Label4[i]->setEnabled(true);
        }
    // A new ringing presets entry 3 and a control entry 4. The counts are tested because an index
    // outside the list would clear the selection.
    if (!mistet && !m_modell.endrer() && m_modell.nyMerking() && Combo16->count() > 3)
        Combo16->setCurrentIndex(3);
    if (m_modell.kontrollEllerGjenfunn() && !m_modell.endrer() && Combo16->count() > 4)
        Combo16->setCurrentIndex(4);
    // A new record hides the recent birds and the mode frame; Reset_form() shows both again.
    if (!m_modell.endrer()) {
        Combo3->setVisible(false);
        Frame9->setVisible(false);
    }
    if (!mistet && !m_modell.endrer())
        SettLåsboksPreferanser();
    if (m_modell.valgtRingmerker < 0)
        m_modell.valgtRingmerker = m_modell.aktivRingmerker;
    for (QPushButton *b : Command42)
        b->setEnabled(k.ringmerkere);
    SettFargerPåStasjon();
    // The same lists as in SettFokusFørsteFelt(). Keep the two alike, or the call may find no
    // enabled list to give the focus to.
    const QList<QComboBox *> forst{Combo15, Combo16, Combo1, Combo5, Combo4, Combo6, Combo7, Combo8, Combo2};
    if (std::any_of(forst.begin(), forst.end(), [](QComboBox *c) { return c->isEnabled(); }))
        SettFokusFørsteFelt();
    else if (Text6->isEnabled())
        Text6->selectAll();
}

// Runs once a second. The title and label follow the clock each time, but the fields are
// overwritten only when the model allows it, so the user's own date and time can stand.
void Frm_Merkedata_Stasjon::Timer1_Timer()
{
    setWindowTitle(kTittel + QStringLiteral("  (") + naaTekst() + QLatin1Char(')'));
    Label5->setText(naaTekst());
    if (m_modell.klokkeSkriverDato())
        Text1->setText(idag());
    if (m_modell.klokkeSkriverTid())
        Text2->setText(QTime::currentTime().toString(QStringLiteral("HHmm")));
}

void Frm_Merkedata_Stasjon::Check2_Click()
{
    m_modell.autoTid = Check2->isChecked();
    // While the clock writes the date and time, the fields and their step buttons are closed to
    // the user.
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Command11, Command12, Command39, Command40})
        w->setEnabled(!m_modell.autoTid);
    malKnapper();
}

// The shared part of "A&vslutt registrering" and the close box; true when the form may go.
bool Frm_Merkedata_Stasjon::forlat()
{
    // The catch places are closed before the later checks, so they stay closed even if the form is
    // then kept open.
    if (HarÅpneFangstperioder() &&
        msg::MsgBox(
            QStringLiteral("Det finnes fortsatt fangstplasser som er åpne. Vil du stenge dem før du avslutter?"),
            msg::vbQuestion | msg::vbYesNo) == msg::vbYes)
        StengAlleFangstplasser();
    if (!Command29[0]->isHidden()) {
        msg::MsgBox(
            T(QStringLiteral("Du har parkert merkinger/gjenfunn. Disse må avsluttes før du kan forlate skjemaet.")),
            msg::vbInformation);
        return false;
    }
    skrivFavorittfil();
    // A record that "Lagre data" refuses or cannot write keeps the form open.
    if (Command1->isEnabled()) {
        if (msg::MsgBox(T(QStringLiteral("Vil du lagre dataene på det aktive ringnummeret før du avslutter?")),
                        msg::vbQuestion | msg::vbYesNo) == msg::vbYes) {
            if (!Command1_Click())
                return false;
        } else {
            // An enabled Command1 is what marks unsaved data here, so after a No the question is
            // not put again.
            Command1->setEnabled(false);
        }
    }
    ui::Forms::unload<Frm_Ringbeholdning>();
    return true;
}

void Frm_Merkedata_Stasjon::Command3_Click()
{
    if (!forlat())
        return;
    // Set before accept(), so a close event that follows skips forlat() and its questions.
    m_forlatt = true;
    Timer1->stop();
    accept();
}

// Esc leaves as the close box does, with the same steps.
void Frm_Merkedata_Stasjon::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    Skjema::keyPressEvent(e);
}

void Frm_Merkedata_Stasjon::closeEvent(QCloseEvent *e)
{
    if (!m_forlatt) {
        // Starts as false, so if forlat() does not run to its end, the form stays open.
        bool ok = false;
        Vakt([&] { ok = forlat(); });
        if (!ok) {
            e->ignore();
            return;
        }
        m_forlatt = true;
        Timer1->stop();
    }
    Skjema::closeEvent(e);
}

bool Frm_Merkedata_Stasjon::eventFilter(QObject *o, QEvent *e)
{
    if (hjelpefilter(o, e))
        return true;
    // The list's own popup moves the focus out and back: that is no visit of the list.
    if (o == Combo3 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) &&
        static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason) {
        if (e->type() == QEvent::FocusIn)
            Vakt([this] { Combo3_GotFocus(); });
        else
            Combo3_LostFocus();
    }
    if (e->type() == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(e);
        // For an object that is not a push button the cast gives null, which is not in the list,
        // so the index is -1.
        const int i = Command42.indexOf(qobject_cast<QPushButton *>(o));
        if (i >= 0 && m->button() == Qt::RightButton && Command42[i]->isEnabled()) {
            Vakt([this, i] { Command42_HoyreKlikk(i); });
            return true;
        }
    }
    if (o == Command7 && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        int i = -1;
        if (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9)
            i = k->key() - Qt::Key_0;
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            i = 0;
        if (i >= 0) {
            // Digits 0 to 9 index Label10 directly, and Enter counts as 0. The first four
            // characters of the label are cut off, so a text of ten characters hands on its last
            // six. A blank label chooses nothing, yet the key is still consumed.
            if (!Label10[i]->text().isEmpty())
                settArt(Label10[i]->text().mid(4));
            return true;
        }
    }
    return Skjema::eventFilter(o, e);
}

void Frm_Merkedata_Stasjon::SettFargerPåStasjon()
{
    if (Command7->isEnabled())
        farge(Command7, ui::State::Active);
    for (QComboBox *c : {Combo15, Combo16, Combo1, Combo2, Combo4, Combo5, Combo6, Combo7, Combo8})
        if (c->isEnabled())
            farge(c, ui::State::Active);
    for (QLineEdit *t : {Text1, Text2})
        if (t->isEnabled())
            farge(t, ui::State::Active);
    // With both fields closed the time can only come from the clock, so the box is ticked.
    // setChecked() emits no clicked signal, hence the direct call that carries the tick into the
    // model.
    if (!Text1->isEnabled() && !Text2->isEnabled() && !Check2->isChecked()) {
        Check2->setChecked(true);
        Check2_Click();
    }
    // One closed field is enough to disable the box, because it governs the date and the time
    // together.
    Check2->setEnabled(Text1->isEnabled() && Text2->isEnabled());
    if (Text6->isEnabled())
        farge(Text6, ui::State::Active);
    for (QLineEdit *t : Text3)
        farge(t, ui::State::Active);
    malKnapper();
}

void Frm_Merkedata_Stasjon::SettFargerAvStasjon()
{
    Check2->setEnabled(false);
    SettLåsboksPreferanser();
    for (QComboBox *c : {Combo15, Combo16, Combo1, Combo2, Combo4, Combo5, Combo6, Combo7, Combo8, Combo3})
        if (c->isEnabled())
            farge(c, ui::State::Blank);
    for (QLineEdit *t : {Text1, Text2})
        if (!m_modell.laast(t == Text1 ? QLatin1Char('I') : QLatin1Char('J')))
            farge(t, ui::State::Blank);
    if (Text6->isEnabled())
        farge(Text6, ui::State::Blank);
    for (QLineEdit *t : Text3)
        farge(t, ui::State::Blank);
    malKnapper();
}

// Tries the lists in entry order and passes over the disabled ones. If all are disabled, the focus
// stays where it was.
void Frm_Merkedata_Stasjon::SettFokusFørsteFelt()
{
    for (QComboBox *c : {Combo15, Combo16, Combo1, Combo5, Combo4, Combo6, Combo7, Combo8, Combo2})
        if (c->isEnabled()) {
            c->setFocus();
            return;
        }
}

// A code whose text is not in the list gives -1 and clears the selection. Unlike velgListe(), this
// sends no activated(), so loading a stored value does not run the handlers of a user's choice.
void Frm_Merkedata_Stasjon::settKode(QComboBox *c, const QString &kode)
{
    c->setCurrentIndex(c->findText(KomboTekstForKode(kode, c)));
}

void Frm_Merkedata_Stasjon::visBackup()
{
    // Command37 names the action it offers, the opposite of the present state. The file can be
    // chosen only while backup is on.
    if (m_modell.backup) {
        Command34->setText(T(QStringLiteral("Backupfil:")) + QLatin1Char(' ') + QDir::toNativeSeparators(Backupfil()));
        Command37->setText(T(QStringLiteral("Slå av")));
    } else {
        Command34->setText(T(QStringLiteral("Ingen aktiv backupfil!")));
        Command37->setText(T(QStringLiteral("Slå på")));
    }
    Command34->setEnabled(m_modell.backup);
    farge(Command34, m_modell.backup ? ui::State::Open : ui::State::Closed);
}

void Frm_Merkedata_Stasjon::Command34_Click()
{
    const QString fil = msg::SaveFileName(QStringLiteral("Velg disk og katalog hvor sikkerhetskopien (TBE-fil) skal "
                                                         "lagres."),
                                          Backupfil(), QStringLiteral("*.TBE-filer (*.TBE)"));
    // When the chosen path is not taken, the caption keeps showing the file in use.
    if (VelgBackupfil(fil))
        visBackup();
}

void Frm_Merkedata_Stasjon::Command37_Click()
{
    m_modell.backup = !m_modell.backup;
    visBackup();
}

void Frm_Merkedata_Stasjon::visNekt(const Stasjonsnekt &nekt)
{
    if (nekt.grunn == Stasjonsnekt::Feilliste)
        frm_Feilmeldinger::VisHvisFeil(nekt.linjer);
    else
        msg::MsgBox(nekt.melding, nekt.advarsel ? msg::vbExclamation : msg::vbInformation);
    // Comes after the notice, so the refused record is still in the fields while the user reads
    // why.
    if (nekt.tilHvile)
        Reset_form();
}

}  // namespace tj
