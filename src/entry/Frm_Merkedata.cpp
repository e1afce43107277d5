/*
 * Sets up the ringing form and switches it between its resting look and its open one. Form_Load
 * fills the lists, picks their start entries, loads the newest ringing and ends in Reset_form,
 * which closes the fields and sets the mode to Hvile. m_modell holds the mode, the ring shown and
 * the record's key, and VisModus and valgtFarge derive colours from it. Choices made in code go
 * through Velg or VelgKode, so that a list's reaction, such as Combo7_Click, runs even when the
 * choice stays the same.
 */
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
#include "common/ui/Apnere.h"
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

void Frm_Merkedata::Form_Load()
{
    ValgtVerdi.clear();
    // All of these but Check2 are shown again by Combo7_Click when Pullusregel asks for them.
    for (QWidget *w :
         std::initializer_list<QWidget *>{Frame6, Label4, Label5, Label6, Combo9, Combo10, Combo11, Check2})
        w->setVisible(false);
    Text2->setVisible(true);
    Text1->setText(Datotekst(idag(), Datoskilletegn()));
    UtenomTarsus = false;

    Steg = 10;
    for (const Kodetabell &t : Kodetabeller()) {
        // The table names its list by object name, so each liste must be a combo box of this form;
        // c is used at once.
        QComboBox *c = findChild<QComboBox *>(QLatin1String(t.liste));
        {
            // Keeps reactions from running on a half-filled list. The blocker ends with this
            // block, so the start choice below does signal. The -1 undoes the first entry, which
            // addItems may select by itself.
            const QSignalBlocker b(c);
            c->clear();
            c->addItems(LesKodeliste(t, Spraak));
            c->setCurrentIndex(-1);
        }
        if (t.startkode)
            VelgKode(c, QLatin1String(t.startkode));
        else
            Velg(c, t.start);
    }

    Steg = 20;
    const Lisenslister lisenser = LesLisenslister();
    for (auto [c, l] : {std::pair{Combo13, &lisenser.ringmerkere}, std::pair{Combo14, &lisenser.grupper}}) {
        c->clear();
        c->addItems(*l);
        c->setCurrentIndex(l->isEmpty() ? -1 : 0);
    }
    Command4->setVisible(false);
    for (auto *l : Label10 + Label11)
        l->setText(QString());
    List1->addItems(LesSisteliste(ArtsfilSti()));
    List3->addItems(LesSisteliste(LokalitetsfilSti()));
    VisSistebrukte();

    Steg = 30;
    Command9->setVisible(HarBiometri());

    // The idle look.
    m_modell = Skjemamodell();
    VisModus();
    Feltene(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Command52, Command53, Command13, Command14})
        w->setEnabled(false);
    Command54->setVisible(false);
    Command15->setVisible(false);
    prev_date = Text1->text();
    Command59->setVisible(false);
    farge(Command59, State::Open);
    Søketabell = QStringLiteral("RingingData");

    Steg = 40;
    // The newest ringing is the record shown.
    const qint64 siste = SisteMerkingID();
    // A negative key means that there is no ringing to show.
    if (siste < 0) {
        m_poster = IngenPoster();
        Frame9->setVisible(false);
    } else {
        m_modell.postId = siste;
        m_poster = LesPostensRing(siste).value_or(IngenPoster());
        Frame9->setVisible(true);
        VisRegistrering();
        Command2->setText(T(QStringLiteral("Fjern post")));
    }
    Command33->setVisible(false);
    Command60->setVisible(erSentralen());
    Command57->setVisible(erSentralen());
    Command57->setEnabled(true);
    PostIDTeller = 0;
    // Runs after the load because it leaves m_modell.vistRing as it is: the ring just loaded stays
    // shown at rest and decides whether Frame9 is visible.
    Reset_form();
    Command66->setVisible(erSentralen());
}

void Frm_Merkedata::Velg(QComboBox *liste, int i)
{
    // A position past the end is ignored, so an empty list gets no reaction from 0; -1 passes and
    // clears the choice.
    if (i >= liste->count())
        return;
    // setCurrentIndex sends no change signal for the index it already has, so the reaction is
    // called by hand.
    if (liste->currentIndex() == i)
        Reaksjon(liste);
    else
        liste->setCurrentIndex(i);
}

void Frm_Merkedata::VelgKode(QComboBox *liste, const QString &k)
{
    const int i = liste->findText(KomboTekstForKode(k, liste));
    // An unknown code clears the list. The direct call makes the reaction run even if the list was
    // clear before.
    if (i < 0) {
        liste->setCurrentIndex(-1);
        Reaksjon(liste);
    } else {
        Velg(liste, i);
    }
}

// For a list not named here, Velg does nothing when the index is unchanged. A new reaction must be
// added here too, or it is missed in that case.
void Frm_Merkedata::Reaksjon(QComboBox *liste)
{
    if (liste == Combo1)
        Combo1_Click();
    else if (liste == Combo6)
        Combo6_Click();
    else if (liste == Combo7)
        Combo7_Click();
    else if (liste == Combo9)
        Combo9_Click();
    else if (liste == Combo12)
        Combo12_Click();
}

void Frm_Merkedata::Combo1_Click()
{
    // Goes by the first letter of the text shown, not by kode(); an empty text hides the button.
    const QString t = Combo1->currentText();
    Command59->setVisible(t.startsWith(QLatin1Char('B')) || t.startsWith(QLatin1Char('C')));
}

void Frm_Merkedata::Combo6_Click()
{
    for (QPushButton *k : m_kjonnknapper)
        farge(k, State::Normal);
    // Positions 0 and 1 match the first two buttons; every other position, -1 included, marks
    // Command41.
    const int i = Combo6->currentIndex();
    farge(i == 0 || i == 1 ? m_kjonnknapper.at(i) : Command41, valgtFarge());
}

void Frm_Merkedata::Combo7_Click()
{
    for (QPushButton *k : m_alderknapper)
        farge(k, State::Normal);
    const int i = Combo7->currentIndex();
    if (i >= 0 && i < m_alderknapper.size())
        farge(m_alderknapper.at(i), valgtFarge());

    // Taken before anything below changes, since both the rule and the comparisons need the old
    // values. isHidden tells the frame's own setting; isVisible would be false whenever the form
    // itself is not on screen.
    Ungelister for_{Combo9->currentIndex(), Combo10->currentIndex(), Combo11->currentIndex(), Combo8->currentIndex(),
                    kode(Combo8),           !Frame6->isHidden()};
    const Ungelister n = Pullusregel(kode(Combo7), for_);
    for (QWidget *w : std::initializer_list<QWidget *>{Frame6, Label4, Label5, Label6, Combo9, Combo10, Combo11})
        w->setVisible(n.vis);
    // When the group is hidden, its lists are set to the rule's values in any case. When it shows,
    // only a list whose value differs is set, so an unchanged Combo9 does not repeat its warning.
    for (auto [c, fra, til] : {std::tuple{Combo9, for_.kull, n.kull}, std::tuple{Combo10, for_.ungealder, n.ungealder},
                               std::tuple{Combo11, for_.noyaktighet, n.noyaktighet}})
        if (!n.vis || fra != til)
            Velg(c, til);
    if (n.status != for_.status || n.vis)
        Velg(Combo8, n.status);
}

void Frm_Merkedata::Combo9_Click()
{
    // Only warns; both choices stand. The test is on positions, so it depends on the order of the
    // entries in both lists.
    if (Combo9->currentIndex() == 0 && Combo7->currentIndex() == 1)
        msg::MsgBox(T(QStringLiteral("Konflikt mellom alder og kullstørrelse")), msg::vbInformation);
}

void Frm_Merkedata::Combo12_Click()
{
    // Only visibility changes: Text2 keeps its text while hidden.
    const bool vis = kode(Combo12) == QLatin1String("0");
    for (QWidget *w : std::initializer_list<QWidget *>{Text2, Command39, Command40})
        w->setVisible(vis);
}

void Frm_Merkedata::SettFargerAv()
{
    farge(Command7, State::Normal);
    for (QComboBox *c : {Combo15, Combo16, Combo1, Combo2, Combo3, Combo4, Combo5, Combo17, Combo18, Combo19, Combo6,
                         Combo7, Combo8, Combo13, Combo14, Combo9, Combo10, Combo11})
        farge(c, State::Blank);
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Text6, Combo12})
        farge(w, State::Blank);
    farge(Command8, State::Normal);
    farge(Command59, State::Open);
}

void Frm_Merkedata::SettFargerPå()
{
    // Disabled widgets keep their colour, so the fields must be enabled before this is called. The
    // mode must be open by then too, or the two reactions at the end mark the chosen buttons with
    // the resting colour.
    for (QWidget *w :
         std::initializer_list<QWidget *>{Command7, Combo15, Combo16, Combo1, Combo2, Combo3, Combo4,  Combo5,
                                          Combo17,  Combo18, Combo19, Combo6, Combo7, Combo8, Combo13, Combo14,
                                          Combo9,   Combo10, Combo11, Text1,  Text2,  Text6,  Combo12, Command8})
        if (w->isEnabled())
            farge(w, State::Active);
    farge(Command59, State::Active);
    Combo6_Click();
    Combo7_Click();
}

void Frm_Merkedata::Reset_form()
{
    SettFargerAv();
    Feltene(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Command2, Command58, Command65, Command4})
        w->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Command7, Command10, Command6, Command38})
        w->setEnabled(true);
    Command62->setVisible(false);
    Check2->setVisible(false);
    m_byttRing = false;
    // Today's log lies in the report window of a later folder: "Dagens loggfil" stays disabled
    // when the table of openers has no such window.
    Command55->setEnabled(bool(Apnertabell().DagensLoggfil));
    Label8->setEnabled(bool(Apnertabell().Hurtigmeny));

    // After a change the new-ringing button keeps the caption the change gave it.
    if (!m_modell.oppslag())
        Command6->setText(T(QStringLiteral("'Nymerking")));
    m_modell.nyRing = Ring();
    // The caption test above has to come first, as it asks about the mode being left. VisModus,
    // knapper() and the two reactions at the end need the new mode.
    m_modell.settModus(Skjemamodus::Hvile);
    VisModus();
    // The register of dead birds opens from rest only, and only when the table has its window.
    Command56->setEnabled(bool(Apnertabell().DodeFugler) && !m_modell.apen());

    Command52->setEnabled(false);
    Command53->setEnabled(false);
    m_laaspanel.VisKnapper(false);
    Command54->setVisible(false);
    Command33->setVisible(false);
    Command33->setText(T(QStringLiteral("Vis l&åsbokser")));

    const Modusknapper k = m_modell.knapper();
    Command13->setEnabled(k.stegRing);
    Command14->setEnabled(k.stegRing);
    Command15->setVisible(k.rediger);
    Frame9->setVisible(!m_modell.vistRing.tom());
    Command37->setEnabled(k.kontroll);
    Command64->setEnabled(k.kontroll);

    UtenomRing->setChecked(false);
    for (auto *l : Label11)
        l->setEnabled(false);
    // Filled at rest, so that a record saved or removed shows at once.
    FyllSistePoster();
    Combo20->setEnabled(true);
    farge(Combo20, State::Blank);
    // Marks the chosen buttons again, now that valgtFarge gives the resting colour. Combo7_Click
    // also applies the rule for Frame6 once more.
    Combo6_Click();
    Combo7_Click();
}

void Frm_Merkedata::Feltene(bool apne)
{
    // Enabling is kept apart from visibility, so Command59 may be enabled here while Combo1_Click
    // keeps it hidden.
    for (QWidget *w : std::initializer_list<QWidget *>{Command1, Command5, Command8, Command9, Command11, Command12,
                                                       Command39, Command40, Command59, Text1, Text2, Text6})
        w->setEnabled(apne);
    for (QPushButton *k : m_kjonnknapper + m_alderknapper)
        k->setEnabled(apne);
    for (QComboBox *c : m_lister)
        c->setEnabled(apne);
    for (QWidget *l : m_feltetiketter)
        l->setEnabled(apne);
}

bool Frm_Merkedata::ErKontrollEllerGjenfunn() const { return m_modell.kontrollEllerGjenfunn(); }

void Frm_Merkedata::VisModus()
{
    // All four buttons are set every time, so that the one for the mode just left goes back to
    // Normal.
    const Skjemamodus m = m_modell.modus();
    farge(Command6, m_modell.nyMerking() ? State::Active : State::Normal);
    farge(Command10, m_modell.oppslag() ? State::Active : State::Normal);
    farge(Command37, m == Skjemamodus::NyKontroll ? State::Active : State::Normal);
    farge(Command64, m == Skjemamodus::NyttGjenfunn ? State::Active : State::Normal);
}

// A chosen button is marked Active while the form is open for entry and Open at rest.
State Frm_Merkedata::valgtFarge() const { return m_modell.apen() ? State::Active : State::Open; }

QString Frm_Merkedata::Ringmerketekst() const
{
    return m_modell.vistRing.tom() ? T(QStringLiteral("'Ringmerket fugl")) : m_modell.vistRing.tekst();
}

void Frm_Merkedata::VisRingmerket(const Ring &ring)
{
    // Stored first, since Ringmerketekst builds the caption from the model. An empty ring brings
    // the general caption back.
    m_modell.vistRing = ring;
    Command10->setText(Ringmerketekst());
    if (!ring.tom())
        Command10->setToolTip(ring.tekst());
}

}  // namespace tj
