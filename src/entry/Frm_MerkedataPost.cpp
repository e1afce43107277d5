// The entry form's record: showing one, opening it for change or a new encounter, the new
// ringing with its steppers, and the saves.
#include "entry/Frm_Merkedata.h"

#include "common/DatoTid.h"
#include "common/Felttabell.h"
#include "common/Finn.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Poster.h"
#include "common/Ringnummer.h"
#include "common/frm_Adobe.h"
#include "common/frm_Arter.h"
#include "common/frm_Feilmeldinger.h"
#include "common/frm_FinnRingmerker.h"
#include "common/frm_Velg_Ringmerker.h"
#include "common/ui/Apnere.h"
#include "common/ui/Listekontroller.h"
#include "common/ui/VisUtfall.h"
#include "entry/Datofelt.h"
#include "entry/Fjerning.h"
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

void Frm_Merkedata::VisLokalitetsdata(const QString &linje)
{
    // The caption is turned back to Norwegian so that the test holds in whichever language is
    // shown. It looks at Command8 and not at the argument, so callers must set the caption first;
    // with the prompt still there the old details stay in the labels and Command4 is hidden.
    if (OversettTilNorsk(Command8->text(), Spraak) == QLatin1String("Hent 'lokalitet")) {
        Command4->setVisible(false);
        return;
    }
    Command4->setVisible(true);
    const Lokalitetsdata d = LesLokalitetsdata(linje, Spraak);
    Label20->setText(d.sted);
    Label21->setText(d.koordinater);
    Label22->setText(d.noyaktighet);
}

void Frm_Merkedata::VisRegistrering()
{
    // The caller must have set m_modell.postId, and m_poster must stand on the same ring's rows,
    // because the code below uses both. If the record can't be read, the form is left as it is.
    const std::optional<Registrering> lest = LesRegistrering(m_modell.postId);
    if (!lest)
        return;
    const Registrering &r = *lest;
    const Ring ring = Ring::fraTastet(r.ordning, r.ring);
    // While a new ringing is entered the ring belongs on Command6 and in nyRing; otherwise it is
    // the ring being looked at.
    if (m_modell.nyMerking()) {
        m_modell.nyRing = ring;
        Command6->setText(ring.tekst());
    } else {
        VisRingmerket(ring);
    }
    Frame9->setTitle(T(QStringLiteral("Ny registrering for")) + QLatin1Char(' ') + Ringmerketekst());
    SettFelter(r);

    // A value here means that the ring was exchanged. It is read from the current row of m_poster,
    // not from the record just read. The message names both rings: the original one from the
    // scheme and number fields, and the one that replaced it.
    const QString sammenskrevet = m_poster.text(felt::Navn(felt::NOLastRingnumber)).trimmed();
    if (!sammenskrevet.isEmpty()) {
        const Ring original =
            Ring::fraLagret(m_poster.text(felt::Navn(felt::EUScheme)), m_poster.text(felt::Navn(felt::EUIdentnum)));
        const Ring byttet = Ring::fraSammenskrevet(sammenskrevet);
        msg::MsgBox(T(QStringLiteral("Denne fuglen har byttet ring. Ringnummeret som vises")) + QStringLiteral(" (") +
                        original.tekst() + QStringLiteral(") ") +
                        T(QStringLiteral("er det originale ringnummeret. Ringen som erstattet den gamle var")) +
                        QLatin1Char(' ') + byttet.tekst() + QLatin1Char('.'),
                    msg::vbInformation);
        Command10->setToolTip(Command10->toolTip() + QStringLiteral(" (") + T(QStringLiteral("Ny ring:")) +
                              QLatin1Char(' ') + byttet.ordning() + byttet.utenPunktum() + QLatin1Char(')'));
    }

    // One row is the record already shown, so the button appears only from two rows up; with three
    // it reads "3 forekomster" in Norwegian. Command38_Click uses it to move between them.
    const int antall = TellPoster(m_poster);
    if (antall < 2) {
        Command38->setVisible(false);
    } else {
        Command38->setVisible(true);
        farge(Command38, State::Stored);
        Command38->setText(QString::number(antall) + QLatin1Char(' ') + T(QStringLiteral("forekomster")));
    }
}

void Frm_Merkedata::SettFelter(const Registrering &r)
{
    // Fills the fields from the record, the counterpart of Felter. Some steps depend on earlier
    // ones: Command8 is set before its details are shown, Biometristreng before its button, and
    // Combo1 before its text decides whether the colour code is visible.
    VelgKode(Combo15, r.identMet);
    VelgKode(Combo16, r.metall);
    VelgKode(Combo1, r.andreMerker);
    Command7->setText(Artsoppforing(r.art));
    for (auto [c, kode] :
         std::initializer_list<std::pair<QComboBox *, const QString *>>{{Combo2, &r.manipulert},
                                                                        {Combo3, &r.flyttet},
                                                                        {Combo4, &r.fangstmetode},
                                                                        {Combo5, &r.lokkemetode},
                                                                        {Combo6, &r.kjonn},
                                                                        {Combo7, &r.alder},
                                                                        {Combo8, &r.status},
                                                                        {Combo17, &r.omstendigheter},
                                                                        {Combo18, &r.forhold},
                                                                        {Combo19, &r.omstendigheterAntatt},
                                                                        {Combo9, &r.kullstorrelse},
                                                                        {Combo10, &r.ungealder},
                                                                        {Combo11, &r.ungealderNoyaktighet}})
        VelgKode(c, *kode);
    Text1->setText(r.dato);
    VelgKode(Combo12, r.datoNoyaktighet);
    Text2->setText(r.tid);
    Command8->setText(r.lokalitet);
    VisLokalitetsdata(Command8->text());
    Biometristreng = r.biometri;
    VisBiometriKnapp();
    Text6->setPlainText(r.kommentar);

    // Finds the list entry for a licence code and selects it. An unknown licence gets a new line
    // from Lisenslinje. A blank one falls back to the given code, so a record without a ringer
    // selects the entry for 00, adding "Annen ringmerker [00]", translated, if the list lacks it.
    // The list thus always has the text that findText looks for.
    auto ringmerker = [](QComboBox *c, const QString &lisens, const QString &ingen, const QString &ingenTekst) {
        QString oppforing;
        if (!lisens.isEmpty()) {
            oppforing = KomboTekstForKode(lisens, c);
            if (oppforing.isEmpty())
                c->addItem(oppforing = Lisenslinje(lisens));
        } else {
            oppforing = KomboTekstForKode(ingen, c);
            if (oppforing.isEmpty())
                c->addItem(oppforing = T(ingenTekst) + QStringLiteral(" [") + ingen + QLatin1Char(']'));
        }
        c->setCurrentIndex(c->findText(oppforing));
    };
    ringmerker(Combo13, r.ringmerker, QStringLiteral("00"), QStringLiteral("Annen ringmerker"));
    ringmerker(Combo14, r.gruppe, QStringLiteral("01"), QStringLiteral("Gruppe ikke registrert"));

    const QString merker = Combo1->currentText();
    // The colour code button goes with entries of Combo1 that begin with B or C. For others the
    // button is hidden and its prompt put back, so a code from the record shown before does not
    // stay behind.
    if (merker.startsWith(QLatin1Char('B')) || merker.startsWith(QLatin1Char('C'))) {
        Command59->setText(r.fargekode.isEmpty() ? T(QStringLiteral("Fargekode")) : r.fargekode);
        Command59->setVisible(true);
    } else {
        Command59->setVisible(false);
        Command59->setText(T(QStringLiteral("Fargekode")));
    }
}

void Frm_Merkedata::ÅpneForEditering()
{
    // Kontrollmodus has already chosen control or recovery, and that choice must survive; in all
    // other cases opening means changing the stored record.
    if (!m_modell.kontrollEllerGjenfunn())
        m_modell.settModus(Skjemamodus::Endring);
    // A ring left from an earlier new ringing must not be taken for the ring of this record.
    m_modell.nyRing = Ring();
    VisModus();
    Command6->setText(T(QStringLiteral("Nymerking")));
    Command6->setEnabled(false);
    Combo20->setEnabled(false);
    farge(Combo20, State::Waiting);
    // These start a new encounter or move to another row, which would pull the record away while
    // it is being edited.
    for (QWidget *w : std::initializer_list<QWidget *>{Command37, Command64, Command38})
        w->setEnabled(false);

    // A new encounter starts with today's date and the sex found in the ring's earlier rows.
    // Kontrollmodus afterwards puts in the date of the last save, if there is one.
    if (m_poster.isOpen() && !m_poster.eof() && ErKontrollEllerGjenfunn()) {
        Text1->setText(Datotekst(idag(), Datoskilletegn()));
        Velg(Combo6, KjønnFraHistorikk(m_poster));
    }

    // The list is loaded anew, so the chosen text is remembered and looked up again. Signals are
    // blocked to keep the clearing and refilling from counting as choices by the user. If the new
    // list lacks the text, findText gives -1 and nothing is selected.
    const QString omstendighet = Combo17->currentText();
    {
        const QSignalBlocker b(Combo17);
        Combo17->clear();
        Combo17->addItems(LesKodeliste(*KodetabellFor(QStringLiteral("Combo17")), Spraak));
        Combo17->setCurrentIndex(Combo17->findText(omstendighet));
    }

    Feltene(true);
    AapneHjelpemidler();
    Command15->setVisible(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Command13, Command14, Command55, Command56})
        w->setEnabled(false);
    Command2->setText(T(QStringLiteral("Fjern ring")));
    // Only a stored record opened for change can go; a new control or recovery has none yet.
    Command2->setEnabled(m_modell.postId >= 0 && !ErKontrollEllerGjenfunn());
}

void Frm_Merkedata::SettMistetRing(const QString &art)
{
    // An empty answer means that this species has no presets, and the form is left alone.
    const QList<Forvalg> forvalg = MistetRingForvalg(art);
    if (forvalg.isEmpty())
        return;
    for (const Forvalg &f : forvalg) {
        // Each preset names its list by object name, so the widget names must match. It takes
        // either the first entry or the last: in a list of five that is index 0 or index 4.
        QComboBox *c = findChild<QComboBox *>(f.liste);
        Velg(c, f.siste ? c->count() - 1 : 0);
    }
    // Command7_Click enables it again when another species is chosen while the record can be
    // saved.
    Command9->setEnabled(false);
}

Registrering Frm_Merkedata::Felter() const
{
    // Only reads the form, without checking or changing it. Sjekk tests this record and the save
    // methods store it, so a field left out here would be neither checked nor saved.
    Registrering r;
    const Ring &ring = m_modell.ring();
    r.ordning = ring.ordning();
    r.ring = ring.utenPunktum();
    r.identMet = kode(Combo15);
    r.metall = kode(Combo16);
    r.andreMerker = kode(Combo1);
    r.art = KodeFraListetekst(Command7->text());
    r.manipulert = kode(Combo2);
    r.flyttet = kode(Combo3);
    r.fangstmetode = kode(Combo4);
    r.lokkemetode = kode(Combo5);
    r.kjonn = kode(Combo6);
    r.alder = kode(Combo7);
    r.status = kode(Combo8);
    r.kullstorrelse = kode(Combo9);
    r.ungealder = kode(Combo10);
    r.ungealderNoyaktighet = kode(Combo11);
    r.forhold = kode(Combo18);
    r.omstendigheter = kode(Combo17);
    r.omstendigheterAntatt = kode(Combo19);
    r.dato = Text1->text();
    r.datoNoyaktighet = kode(Combo12);
    r.tid = Text2->text();
    r.lokalitet = Command8->text();
    r.biometri = Biometristreng;
    r.kommentar = Text6->toPlainText();
    r.ringmerker = kode(Combo13);
    const QString ringmerker = Combo13->currentText();
    // The name is the text before the last " [": "Navn [1234]" gives "Navn". Searching from the
    // end keeps an earlier bracket in the name, and without a bracket lastIndexOf gives -1, for
    // which left() returns the whole text.
    r.ringmerkerNavn = ringmerker.left(ringmerker.lastIndexOf(QStringLiteral(" [")));
    r.gruppe = kode(Combo14);
    // A hidden button or one still showing its prompt has no colour code. isHidden looks at the
    // button's own state, so the code counts even if the window is not on the screen at the
    // moment.
    const bool fargekode =
        !Command59->isHidden() && OversettTilNorsk(Command59->text(), Spraak) != QLatin1String("Fargekode");
    r.fargekode = fargekode ? Command59->text() : QString();
    return r;
}

void Frm_Merkedata::VisBiometriKnapp()
{
    // A string of spaces counts as no biometry.
    if (!Biometristreng.trimmed().isEmpty()) {
        Command9->setText(T(QStringLiteral("'Biometri lagret")));
        farge(Command9, State::Stored);
    } else {
        farge(Command9, State::Normal);
        Command9->setText(T(QStringLiteral("Lagre 'biometri")));
    }
}

void Frm_Merkedata::Command9_Click()
{
    // The edited string stays in the form until Felter hands it to a save.
    Biometristreng = RedigerBiometri(Biometristreng);
    VisBiometriKnapp();
}

void Frm_Merkedata::Command59_Click()
{
    // Without a value the caption and visibility stay as they are.
    if (const std::optional<QString> ny = FargekodeknappKlikk(Combo1->currentText(), Command59->text())) {
        Command59->setText(*ny);
        Command59->setVisible(true);
    }
}

void Frm_Merkedata::Command55_Click() { Apne(Apnertabell().DagensLoggfil, this); }

void Frm_Merkedata::Command56_Click() { Apne(Apnertabell().DodeFugler, this); }

void Frm_Merkedata::Label8_Click() { Apne(Apnertabell().Hurtigmeny, this); }

void Frm_Merkedata::Command57_Click()
{
    // The dialog is built from the current row, so there must be one.
    if (!m_poster.isOpen() || m_poster.eof() || m_poster.bof())
        return;
    auto oppforinger = [](const QComboBox *c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    const Sentralgrunnlag g = LesSentralgrunnlag(m_poster);
    frm_SentralData d(g, oppforinger(Combo6), oppforinger(Combo7), Command7->text());
    d.Vis();
    if (!d.Lagret())
        return;
    // The next opening shows what was written.
    if (auto poster = LesPostensRing(g.id))
        m_poster = std::move(*poster);
}

// An index outside the table opens page 1.
void Frm_Merkedata::Command63_Click(int i) { VisEuringManual(MerkedataManualsider().value(i, 1)); }

// Check2 keeps the remark for the next ring, since EtterLagring clears Text6 only while it is
// unticked. It therefore shows only when there is a remark and a new ringing is being entered.
void Frm_Merkedata::Text6_Change() { Check2->setVisible(!Text6->toPlainText().isEmpty() && m_modell.nyMerking()); }

void Frm_Merkedata::Text6_LostFocus()
{
    // "a;b" becomes "a:b" when the field is left. The text is written only if a semicolon is
    // found, and with signals blocked, so Text6_Change does not run for it.
    const QString t = Text6->toPlainText();
    if (t.contains(QLatin1Char(';'))) {
        const QSignalBlocker b(Text6);
        Text6->setPlainText(QString(t).replace(QLatin1Char(';'), QLatin1Char(':')));
    }
}

void Frm_Merkedata::NullstillBiometriOgFargekode()
{
    // These belong to one bird and must not follow along to the next ring. With the prompt back on
    // Command59, Felter reads the colour code as empty.
    Biometristreng.clear();
    VisBiometriKnapp();
    Command59->setText(T(QStringLiteral("Fargekode")));
}

void Frm_Merkedata::Command6_Click()
{
    Steg = 10;
    const QString art = KodeFraListetekst(Command7->text());
    // These codes do not point to a species that a ring could be chosen for, so the user picks
    // from the series instead.
    const bool utenArt = art.isEmpty() || art == QLatin1String("99999") || art == QLatin1String("00000") ||
                         art == QLatin1String("24998");
    auto fraBeholdningen = [&] { return utenArt ? VelgRingserie(art) : VelgRingForArt(art, art); };
    Ring ring;
    Utenom = false;
    if (erSentralen()) {
        if (msg::MsgBox(T(QStringLiteral("Skal det legges inn ringer utenom ringbeholdningen?")),
                        msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
            // A cancel becomes an empty ring, which is caught below. Utenom is remembered because
            // Command2_Click passes it on when a whole series is saved.
            ring = VelgRingUtenforBeholdning().value_or(Ring());
            Utenom = true;
        } else {
            ring = fraBeholdningen().value_or(Ring());
        }
    } else {
        // No ring for the species, without a cancel: the whole stock is offered.
        const std::optional<Ring> valgt = fraBeholdningen();
        ring = valgt.value_or(Ring());
        if (!utenArt && valgt && valgt->tom())
            ring = VelgRingserie(art).value_or(Ring());
    }
    Steg = 20;
    // Nothing has been switched to new ringing yet, so a cancel or a ring that already has a
    // ringing ends in a plain reset.
    if (ring.tom() || ErRingenMerket(ring, m_poster)) {
        Reset_form();
        return;
    }

    Steg = 30;
    // The mode and the ring come before the rest, because later steps ask the model: VisModus
    // shows the mode, and Text6_Change looks at it when the remark is cleared.
    m_modell.settModus(Skjemamodus::NyMerking);
    m_modell.nyRing = ring;
    VisModus();
    Command6->setText(m_modell.nyRing.tekst());
    Feltene(true);
    Command52->setEnabled(true);
    Command53->setEnabled(true);
    Command2->setText(T(QStringLiteral("Like merkinger")));
    Command2->setEnabled(true);
    Command55->setEnabled(false);
    Command56->setEnabled(false);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Combo15, Combo16, Combo1, Combo2, Combo3, Combo4, Combo5, Combo17, Combo18,
                                          Combo19, Combo6, Combo7, Combo8, Combo12, Text1, Text2, Text6})
        farge(w, State::Blank);
    Command33->setVisible(true);
    AapneHjelpemidler();
    // For a lost ring, SettMistetRing has already chosen the list entries, and stored lock values
    // would overwrite them.
    if (KodeFraListetekst(Command7->text()) != QLatin1String("99999"))
        SettLåsboksPreferanser();
    // A locked locality is carried over from the form, so its details are shown again here.
    if (!Command8->isEnabled())
        VisLokalitetsdata(Command8->text());
    // The looked-up ring waits while a new ringing is entered.
    for (QWidget *w : std::initializer_list<QWidget *>{Command10, Command13, Command14, Command37, Command64})
        w->setEnabled(false);
    Command15->setVisible(false);
    Frame9->setVisible(false);
    Combo20->setEnabled(false);
    farge(Combo20, State::Waiting);
    Command54->setVisible(true);
    NullstillBiometriOgFargekode();
    Text6->clear();
    SettFargerPå();
}

bool Frm_Merkedata::Sjekk()
{
    // The fields are tested as Felter reads them, together with what the record alone does not
    // tell: the mode, the date separator and whether the named lists stand on their first entry.
    Sjekkgrunnlag g;
    g.nyMerking = m_modell.nyMerking();
    g.skilletegn = Datoskilletegn();
    // One list on another entry, say index 3, makes the result false, and the && keeps it so for
    // the rest. The names must be those of real child lists, since the pointer is used at once.
    for (const QString &navn : MistetRingListerPaForste())
        g.forsteValg = g.forsteValg && findChild<QComboBox *>(navn)->currentIndex() == 0;
    // True means that the record may be saved; on false the messages have already been shown.
    return !frm_Feilmeldinger::VisHvisFeil(Registreringsfeil(Felter(), g));
}

void Frm_Merkedata::Command1_Click()
{
    Steg = 10;
    if (!Sjekk())
        return;

    Steg = 20;
    // The record is taken once, before any dialogs, so what is written is exactly what was read
    // here. EtterLagring may clear the remark afterwards.
    const Registrering r = Felter();
    const bool nyMerking = m_modell.nyMerking();
    Lagring l;
    l.art = m_modell.lagringsart();
    l.id = m_modell.postId;
    l.gruppekode = r.gruppe;
    // Set by Command10_Click when the shown ring has been given another number; the change reaches
    // the store only through this save.
    l.byttRing = m_byttRing;
    // A bird whose metal ring was exchanged: a ring of the own stock, or a ring put on elsewhere.
    std::optional<Ring> nyRing;
    if (!nyMerking && r.metall == QLatin1String("5")) {
        if (!erSentralen() &&
            msg::MsgBox(T(QStringLiteral("Er metallringen byttet med en ring fra din ringbeholdning?")),
                        msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
            nyRing = VelgRingForArt(r.art, r.art);
            l.nyRingFraBeholdning = true;
        } else {
            nyRing = HentByttetRing();
        }
        // Without the replacing ring the record would be incomplete, so a cancel stops here,
        // before anything is written.
        if (!nyRing || nyRing->tom())
            return;
        l.nyRing = *nyRing;
    }

    Steg = 30;
    // Both are taken before the save, since Lagre and the reset further down change the form's
    // state, and both are needed afterwards.
    const Ring ring = m_modell.ring();
    const bool sak = erSentralen() && m_modell.kontrollEllerGjenfunn();
    if (!Lagre(r, l))
        return;
    // The opener may be unset, hence the test. It runs only after the save, because Lagre puts the
    // id of the stored row in m_modell.postId.
    if (sak && Apnertabell().FinnerInformasjon) {
        Steg = 35;
        Apnertabell().FinnerInformasjon(this, m_modell.postId);
    }

    Steg = 40;
    if (nyMerking) {
        // The form stays in new ringing and moves on to the next number, keeping the other fields
        // for birds caught together; only what belongs to one bird is cleared. Without a next ring
        // the series is used up, and the form is reset.
        const std::optional<Ring> neste = NesteRingnummer(ring);
        if (!neste) {
            msg::MsgBox(SerieSluttMelding(ring), msg::vbInformation);
            Reset_form();
            return;
        }
        m_modell.nyRing = *neste;
        Command6->setText(neste->tekst());
        NullstillBiometriOgFargekode();
        SettFargerPå();
        return;
    }
    // The reset ends the editing, and VisRegistrering then reads the row back by the id Lagre left
    // in the model, so the form shows what was stored and not what was typed.
    SettFargerAv();
    Reset_form();
    VisRingmerket(ring);
    Command6->setEnabled(true);
    Command38->setEnabled(true);
    Frame9->setVisible(true);
    Command15->setVisible(true);
    VisRegistrering();
}

void Frm_Merkedata::Command2_Click()
{
    // The button has two tasks: outside new ringing it removes the shown record, during it a row
    // of rings gets the same data.
    if (!m_modell.nyMerking()) {
        FjernPost();
        return;
    }
    Steg = 10;
    if (!Sjekk())
        return;
    Steg = 20;
    const QString forste = m_modell.nyRing.utenPunktum();
    // The last ring is suggested from the first one and the brood size in Combo9.
    frm_Like_Ringer d(forste, ForeslattSisteRing(forste, kode(Combo9)));
    d.Vis();
    // Zero or less means that the dialog was left without a choice.
    if (d.Antall() <= 0)
        return;

    Steg = 30;
    // One record serves the whole series: the store gets it once, along with the number of rings
    // in l.antall.
    const Registrering r = Felter();
    Lagring l;
    l.art = Lagringsart::NyMerking;
    l.gruppekode = r.gruppe;
    l.antall = d.Antall();
    l.utenforBeholdning = Utenom;
    if (!Lagre(r, l))
        return;
    Reset_form();
}

bool Frm_Merkedata::Lagre(const Registrering &r, const Lagring &l)
{
    // All saves go through here. The function that stores gets the message box as an argument and
    // can put its questions without knowing the form.
    const Lagringsresultat lagret =
        LagreRegistrering(r, l, [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); });
    // The outcome is shown whether or not anything was written. Only a written record changes the
    // model, the rows and the recent lists; on false the form stands as before and the caller must
    // stop.
    VisUtfall(lagret.utfall);
    if (!lagret.skrevet)
        return false;
    m_modell.postId = lagret.id;
    m_poster = lagret.poster;
    EtterLagring();
    return true;
}

void Frm_Merkedata::EtterLagring()
{
    // Runs while the fields still hold the saved record, because the recent lists and the date are
    // taken from them.
    LeggTilSisteArt();
    LeggTilSisteLokalitet();
    // Kontrollmodus suggests this date for the next encounter.
    m_sistLagret = LesDatotekst(Text1->text());
    prev_date = Text1->text();
    // A disabled remark field is locked and keeps its text, and so does one with Check2 ticked.
    if (Text6->isEnabled() && !Check2->isChecked())
        Text6->clear();
}

void Frm_Merkedata::Command38_Click()
{
    Steg = 10;
    const std::optional<qint64> id = VelgLikRingnummer(m_poster, m_modell.postId);
    if (!id)
        return;
    Steg = 20;
    GåTilPostMedID(m_poster, *id);
    // The move is checked, because the id may not be among these rows. In that case the rows go
    // back to the record shown, and the model is not changed until the new row is certain.
    if (m_poster.eof() || m_poster.value(QStringLiteral("ID")).toLongLong() != *id) {
        GåTilPostMedID(m_poster, m_modell.postId);
        return;
    }
    m_modell.postId = *id;
    VisRegistrering();
}

void Frm_Merkedata::Command5_Click()
{
    Reset_form();
    // The record shown before comes back as it is stored.
    if (m_modell.postId < 0)
        return;
    // postId outlives the reset. If its row can no longer be read, the form simply stays empty.
    if (auto poster = LesPostensRing(m_modell.postId)) {
        m_poster = std::move(*poster);
        VisRegistrering();
    }
}

void Frm_Merkedata::Command7_Click()
{
    // A code of two characters or fewer counts as no choice. A code not ending in 0 and below
    // 60000, apart from 24998, is taken as a subspecies: 12341 brings the question, 12340 does
    // not. Any answer but yes keeps the former species.
    const QString art = VelgArtFraListe(Command7->text());
    const QString c = KodeFraListetekst(art);
    if (c.size() <= 2)
        return;
    // A subspecies is asked about, unless no species was shown before.
    if (!KodeFraListetekst(Command7->text()).isEmpty() && !c.endsWith(QLatin1Char('0')) && c.toInt() < 60000 &&
        c != QLatin1String("24998") &&
        msg::MsgBox(T(QStringLiteral("Du har valgt")) + QLatin1Char(' ') + art + QLatin1Char(' ') +
                        T(QStringLiteral("som er en underart. Vil du fortsette?")),
                    msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    Command7->setText(art);
    if (c == QLatin1String("99999"))
        SettMistetRing(art);
    else if (Command1->isEnabled())
        Command9->setEnabled(true);
    // A ring that was not looked up belongs to the species shown before, so it is let go, much as
    // in SlippVistRing.
    if (!m_modell.vistRing.tom() && !m_modell.oppslag()) {
        VisRingmerket(Ring());
        Command15->setVisible(false);
        Frame9->setVisible(true);
        Command38->setVisible(false);
    }
}

void Frm_Merkedata::Command8_Click()
{
    const QString linje = VelgLokalitet();
    if (linje.isEmpty())
        return;
    Command8->setText(linje);
    VisLokalitetsdata(linje);
    Command4->setEnabled(true);
}

void Frm_Merkedata::Command10_Click()
{
    // While a record is looked up this button changes its ring number; otherwise it finds a ring
    // to show.
    if (m_modell.oppslag()) {
        // Only a stored row that is edited has a ring to replace, and only one with its key.
        if (m_modell.postId < 0 || ErKontrollEllerGjenfunn() || !m_poster.isOpen())
            return;
        GåTilPostMedID(m_poster, m_modell.postId);
        if (m_poster.eof() || m_poster.bof())
            return;
        if (m_poster.text(felt::Navn(felt::NOID)).trimmed().isEmpty()) {
            msg::MsgBox(T(QStringLiteral("Denne posten er lagt inn i et eldre system og mangler unik ID. Det er derfor "
                                         "ikke mulig å endre dette ringnummeret.")),
                        msg::vbInformation);
            return;
        }
        const Ring &vist = m_modell.vistRing;
        if (const auto ny = VelgNyttRingnummer(vist.ordning(), QLatin1Char(' ') + vist.utenPunktum(),
                                               m_poster.text(felt::Navn(felt::EUScheme)),
                                               m_poster.text(felt::Navn(felt::EUIdentnum)))) {
            // Only the display and the flag change here. The row keeps its old number until
            // Command1_Click passes the flag on with the save.
            VisRingmerket(*ny);
            m_byttRing = true;
        }
        return;
    }
    Steg = 10;
    const std::optional<Ringnummervalg> valgt = VelgRingnummer();
    if (!valgt)
        return;
    Steg = 20;
    // A chosen record is shown from its own ring's rows. If they can't be read, IngenPoster stands
    // in, so m_poster never keeps rows of the ring shown before.
    if (valgt->postId) {
        m_modell.postId = *valgt->postId;
        m_poster = LesPostensRing(m_modell.postId).value_or(IngenPoster());
        Velg(Combo17, 0);
        VisRegistrering();
        Reset_form();
        Command2->setText(T(QStringLiteral("Fjern post")));
        return;
    }
    // A new control or recovery of a ring without records here.
    m_modell.postId = -1;
    const Ring &ring = valgt->ring;
    // The set may well be empty. With postId at -1, Kontrollmodus does not look for a row to stand
    // on.
    m_poster = LesRingensPoster(ring.ordning(), ring.lagret());
    VisRingmerket(ring);
    Frame9->setTitle(T(QStringLiteral("Ny registrering for")) + QLatin1Char(' ') + ring.tekst());
    Reset_form();
    UtenomRing->setChecked(true);
    // The two buttons' own handlers are used, so the mode, codes and date are set just as for a
    // click.
    if (NyKontroll == -1)
        Command37_Click();
    else
        Command64_Click();
}

void Frm_Merkedata::StegRing(const QString &fortegn)
{
    // "+" goes one number up and anything else one down. An empty result means there is no such
    // number, and the shown ring stays.
    const Ring vist = m_modell.vistRing;
    const Ring ny = vist.pluss(fortegn == QLatin1String("+") ? 1 : -1);
    if (ny.tom())
        return;
    // The rows are read into a local set first, so that a ring without records does not replace
    // those of the shown one.
    db::Recordset poster = LesRingensPoster(ny.ordning(), ny.lagret());
    // No rows on that ring: the ring shown stays.
    if (poster.eof())
        return;
    m_poster = std::move(poster);
    m_modell.postId = m_poster.value(QStringLiteral("ID")).toLongLong();
    VisRegistrering();
    Reset_form();
}

void Frm_Merkedata::Command13_Click() { StegRing(QStringLiteral("+")); }
void Frm_Merkedata::Command14_Click() { StegRing(QStringLiteral("-")); }

void Frm_Merkedata::Command15_Click()
{
    Command6->setEnabled(false);
    ÅpneForEditering();
    SettFargerPå();
}

void Frm_Merkedata::Kontrollmodus(QPushButton *knapp, const QString &metall, const QString &forhold,
                                  const QString &omstendighet)
{
    // The mode must be set before ÅpneForEditering, which would otherwise choose change of the
    // stored record.
    m_modell.settModus(knapp == Command37 ? Skjemamodus::NyKontroll : Skjemamodus::NyttGjenfunn);
    VisModus();
    Command6->setEnabled(false);
    (knapp == Command37 ? Command64 : Command37)->setEnabled(false);
    ÅpneForEditering();
    SettFargerPå();
    NullstillBiometriOgFargekode();
    // The codes are chosen after the form is opened, because ÅpneForEditering reloads Combo17 and
    // selects its former text again.
    VelgKode(Combo16, metall);
    VelgKode(Combo18, forhold);
    VelgKode(Combo17, omstendighet);
    // Replaces today's date from ÅpneForEditering when something has been saved already, since
    // several encounters often share a day.
    Text1->setText(Datotekst(m_sistLagret.isValid() ? m_sistLagret : idag(), Datoskilletegn()));
    if (m_poster.isOpen() && m_modell.postId >= 0)
        GåTilPostMedID(m_poster, m_modell.postId);
}

void Frm_Merkedata::Command37_Click()
{
    Kontrollmodus(Command37, QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("20"));
}

void Frm_Merkedata::Command64_Click()
{
    Kontrollmodus(Command64, QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("01"));
}

void Frm_Merkedata::Command52_Click() { StegNyRing(QStringLiteral("-")); }
void Frm_Merkedata::Command53_Click() { StegNyRing(QStringLiteral("+")); }

void Frm_Merkedata::StegNyRing(const QString &fortegn)
{
    if (!m_modell.nyMerking())
        return;
    // The same step rule as in StegRing, but counted from the ring waiting to be used and not from
    // the one shown.
    const Ring ny = m_modell.nyRing.pluss(fortegn == QLatin1String("+") ? 1 : -1);
    if (ny.tom())
        return;
    // A ring that already has a ringing gets no second one; stepping back onto one not yet
    // reported opens that ringing for correction.
    if (ErRingenMerket(ny, m_poster)) {
        // Only a step back opens the earlier ringing; a step forward onto a used ring does
        // nothing, and the waiting ring stays.
        if (fortegn == QLatin1String("-"))
            RettForrigeMerking(ny);
        return;
    }
    m_modell.nyRing = ny;
    Command6->setText(ny.tekst());
    NullstillBiometriOgFargekode();
    // Going forward starts on a new bird, so the stored locks and their values are put in again;
    // going back leaves the fields as they are.
    if (fortegn == QLatin1String("+"))
        SettLåsboksPreferanser();
    SettFargerPå();
}

void Frm_Merkedata::RettForrigeMerking(const Ring &ring)
{
    m_poster = LesRingensPoster(ring.ordning(), ring.lagret());
    // Stops at the first row that is a ringing and is not marked "R" as reported. If the loop runs
    // to the end, there is nothing to correct.
    for (; !m_poster.eof(); m_poster.MoveNext()) {
        if (ErMerking(m_poster.text(felt::Navn(felt::EUMetalRi))) &&
            m_poster.text(felt::Navn(felt::NOReported)).trimmed() != QLatin1String("R"))
            break;
    }
    if (m_poster.eof())
        return;
    // The ringing becomes the record shown, on the ring button, and is opened for change.
    m_modell.postId = m_poster.value(QStringLiteral("ID")).toLongLong();
    // New ringing must be left first: in that mode VisRegistrering would put the ring on Command6
    // as one waiting to be used. The reset comes before the opening, which would otherwise be
    // undone.
    m_modell.settModus(Skjemamodus::Hvile);
    VisRegistrering();
    Reset_form();
    Command15_Click();
}

void Frm_Merkedata::Command54_Click()
{
    if (!m_modell.nyMerking())
        return;
    // Unlike a single step, this goes to the next ring that is free, passing those already used.
    // Without one the series has ended, and the present ring stays.
    const std::optional<Ring> neste = NesteLedigeRing(m_modell.nyRing);
    if (!neste) {
        msg::MsgBox(SerieSluttMelding(m_modell.nyRing), msg::vbInformation);
        return;
    }
    m_modell.nyRing = *neste;
    Command6->setText(neste->tekst());
    NullstillBiometriOgFargekode();
    SettLåsboksPreferanser();
    SettFargerPå();
}

}  // namespace tj
