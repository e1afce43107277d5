/*
 * Carries a record from its start to its save: a new ringing is given a ring, a control looks one
 * up, and a recent bird is loaded for change. The mode in m_modell decides what the shared buttons
 * do, so Command6 and Command2 have different tasks in a new ringing, a control and an edit. In
 * all three cases the mode is set before ÅpneForEditering opens the fields. Felter takes a
 * snapshot of the form, the checks work on it together with Grunnlag, and lagre writes it and
 * resets the form.
 */
#include "station/Frm_Merkedata_Stasjon.h"
#include "station/Frm_Merkedata_StasjonFelles.h"

#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/frm_Feilmeldinger.h"
#include "common/frm_Velg_Ringmerker.h"
#include "common/ui/Apnere.h"
#include "common/ui/VisUtfall.h"
#include "entry/Merkedata.h"
#include "entry/frm_Like_Ringer.h"
#include "marks/Biometri.h"
#include "platform/msg/Dialogs.h"
#include "rings/Ringvalg.h"
#include "rings/frm_Hent_Ringnummer.h"
#include "rings/frm_Velg_Ringserie.h"
#include "station/Parkering.h"
#include "station/Sisteregistreringer.h"
#include "station/Stasjonsdata.h"
#include "station/Stasjonsnekt.h"
#include "station/Stasjonsringer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

// The record: a new ringing, a control, a recent bird opened for change, its save and removal.
namespace tj {

using namespace stasjonsskjema;

// Copies the form into a plain record without changing anything; the lists give their codes, not
// the text shown. The copy outlives Reset_form, which lagre depends on when it tests the species
// at its end.
Registrering Frm_Merkedata_Stasjon::Felter() const
{
    Registrering r;
    const Ring ring = m_modell.nyMerking() ? m_modell.nyRing : m_modell.vistRing;
    r.ordning = ring.ordning();
    r.ring = ring.utenPunktum();
    const auto kode = [](const QComboBox *c) { return KodeFraListetekst(c->currentText()); };
    r.metall = kode(Combo16);
    r.andreMerker = kode(Combo1);
    r.art = KodeFraListetekst(m_modell.art);
    r.fangstmetode = kode(Combo4);
    r.lokkemetode = kode(Combo5);
    r.kjonn = kode(Combo6);
    r.alder = kode(Combo7);
    r.status = kode(Combo8);
    // The assignments after this call have the last word on the fields they set.
    SettStasjonsverdier(r);
    r.dato = Text1->text();
    r.tid = Text2->text();
    r.lokalitet = Command24->text();
    QList<std::pair<QString, QString>> bio;
    // Hidden measurement fields are left out, whatever text they hold.
    for (int i = 0; i < Text3.size(); ++i)
        if (!Text3[i]->isHidden())
            bio.append({Label4[i]->text(), Text3[i]->text()});
    r.biometri = LagBiometritekst(bio);
    r.kommentar = Text6->text();
    // A negative index means that no ringer is selected and gives an empty ringer.
    r.ringmerker = m_modell.valgtRingmerker >= 0 ? m_modell.ringmerkere[m_modell.valgtRingmerker] : QString();
    r.gruppe = AktivGruppe;
    // Command23 is also the button for another ring series, so its caption counts as a colour code
    // only while fargemerket is set.
    r.fargekode = m_modell.fargemerket ? Command23->text() : QStringLiteral("");
    r.fangstplass = Combo2->currentText().trimmed();
    return r;
}

Stasjonsgrunnlag Frm_Merkedata_Stasjon::Grunnlag() const
{
    Stasjonsgrunnlag g;
    g.nyMerking = m_modell.nyMerking();
    g.redigerer = m_modell.endrer();
    // One list moved past its first entry turns forsteValg off; 0 and -1, no choice, both pass.
    // Combo15 and Combo2 are not part of the test.
    for (QComboBox *c : {Combo16, Combo1, Combo5, Combo4, Combo6, Combo7, Combo8})
        g.forsteValg = g.forsteValg && c->currentIndex() <= 0;
    g.fargemerket = m_modell.fargemerket;
    g.stasjonslokalitet = AktivStasjonslokalitet;
    return g;
}

// The button has three roles: in a control it shows the ring's stored records, during a new
// ringing it refuses, and otherwise it finds a ring and starts a new ringing.
void Frm_Merkedata_Stasjon::Command6_Click()
{
    Steg = 10;
    if (m_modell.kontrollEllerGjenfunn()) {
        // Green: the looked-up ring's records.
        if (m_modell.ringensPoster.isEmpty())
            msg::MsgBox(T(QStringLiteral("Ingen forekomster å vise.")), msg::vbInformation);
        else if (const auto &vis = Apnertabell().VisPoster)
            vis(this, m_modell.ringensPoster, 0);
        return;
    }
    if (m_modell.nyMerking()) {
        msg::MsgBox(T(QStringLiteral("Avslutt registringen før du velger ny.")), msg::vbInformation);
        return;
    }

    Steg = 20;
    const QString kode = KodeFraListetekst(m_modell.art);
    // Stays empty until a ring is settled. For an ordinary species the proposal from
    // SisteRingForArt comes first, then ForeslåRingForArtStasjon if there was none, and last the
    // user's own choice. Any other answer in f.hva goes straight to that choice.
    std::optional<Ring> ring;
    if (kode == QLatin1String("99999")) {
        ring = VelgRingserie();
    } else {
        const Ringforslag f = SisteRingForArt(kode);
        if (f.hva == Ringforslag::Forslag)
            ring = f.ring;
        else if (f.hva == Ringforslag::Ingen)
            ring = ForeslåRingForArtStasjon(m_modell.art);
        if (!ring)
            ring = VelgRingForArt(kode);
        // A species that takes no ring choice ("00000") is offered the whole stock.
        if (ring && ring->tom())
            ring = VelgRingserie();
    }
    // No answer and an empty ring both mean that nothing was chosen, so the form goes back to its
    // start.
    if (!ring || ring->tom()) {
        Reset_form();
        return;
    }

    Steg = 30;
    m_modell.nyRing = *ring;
    Command6->setText(ring->tekst());
    Command10->setText(QStringLiteral("'Kontroll"));
    Command2->setText(QStringLiteral("Like merkinger"));
    // A refusal returns before the mode is set, so no new ringing is open even though the button
    // already shows the ring.
    if (const Stasjonsnekt nekt = SjekkNyRing(*ring, m_poster)) {
        visNekt(nekt);
        Command23->setEnabled(true);
        return;
    }
    m_modell.settModus(Skjemamodus::NyMerking);
    // The recent birds are put away while a new ringing is open, so none of them can be picked on
    // top of it.
    Combo3->setVisible(false);
    Frame9->setVisible(false);
    Command2->setEnabled(true);
    ÅpneForEditering();
    SettFargerPåStasjon();
    Command23->setEnabled(true);
    // Done after ÅpneForEditering, so that the first metal code is what a lost ring ends up with.
    if (kode == QLatin1String("99999") && Combo16->count() > 0)
        Combo16->setCurrentIndex(0);
}

// Looks up a ring and opens a control on it. An open new ringing or control must be finished
// first, and the two messages name the ring concerned.
void Frm_Merkedata_Stasjon::Command10_Click()
{
    Steg = 10;
    if (m_modell.nyMerking()) {
        msg::MsgBox(T(QStringLiteral("Du må først avslutte registreringen av")) + QLatin1Char(' ') + Command6->text() +
                        QLatin1Char('.'),
                    msg::vbInformation);
        return;
    }
    if (m_modell.kontrollEllerGjenfunn()) {
        msg::MsgBox(T(QStringLiteral("Avslutt registringen av")) + QLatin1Char(' ') + Command10->text() +
                        QLatin1Char(' ') + T(QStringLiteral("før du velger ny")),
                    msg::vbInformation);
        return;
    }
    m_modell.nyRing = Ring();
    Command6->setText(T(QStringLiteral("'Nymerking")));
    Command2->setText(QStringLiteral("Fjern merking"));
    Command2->setEnabled(true);

    Steg = 20;
    const std::optional<Ringnummervalg> valg = VelgRingnummer();
    // Leaving the dialog without a choice ends here; Command2 was enabled just before and is
    // closed again.
    if (!valg) {
        Command2->setEnabled(false);
        return;
    }
    Command2->setEnabled(m_modell.endrer());
    // The record is closed and blanked while the ring is looked up, until ÅpneForEditering further
    // down.
    for (QWidget *w : {Command5, Command1, Command38, Command23})
        w->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Combo15, Combo16, Combo1, Combo2, Combo5, Combo4, Combo6, Combo7,
                                                       Combo8, Text6, Text1, Text2}) {
        w->setEnabled(false);
        farge(w, ui::State::Blank);
    }

    Steg = 30;
    Kontroll->setChecked(true);
    Ring ring;
    // The choice is either a stored record or a bare ring. A stored record supplies the ring, the
    // species and the codes; a bare ring supplies a species only if a code came with it.
    if (valg->postId) {
        m_modell.postId = *valg->postId;
        db::Recordset rad = LesPost(m_modell.postId);
        if (rad.eof())
            return;
        if (rad.text(felt::Navn(felt::EUSpeciesP)) == QLatin1String("99999")) {
            msg::MsgBox(T(QStringLiteral("Du kan ikke hente opp ringer som er mistet.")), msg::vbInformation);
            return;
        }
        ring = Ring::fraLagret(rad.text(felt::Navn(felt::EUScheme)), rad.text(felt::Navn(felt::EUIdentnum)));
        FyllKoderFraPost(rad);
    } else {
        ring = valg->ring;
        Command10->setText(ring.tekst());
        if (!valg->artskode.isEmpty())
            settArtFraKode(valg->artskode);
        else
            utenArt();
    }
    // Felter and the parking read a control's ring from vistRing, so it has to be set together
    // with the mode.
    m_modell.vistRing = ring;
    m_modell.settModus(Skjemamodus::NyKontroll);

    // Each index is capped at the list's last entry: a wish for 4 in a list of three gives 2, and
    // an empty list gives -1, no choice. These values replace codes just filled in by
    // FyllKoderFraPost; Combo5 is not among them and keeps its own.
    Steg = 40;
    // The defaults of a control.
    for (const auto &[c, i] : {std::pair{Combo15, 0}, std::pair{Combo16, 4}, std::pair{Combo1, 0}, std::pair{Combo4, 1},
                               std::pair{Combo6, 0}, std::pair{Combo7, 0}, std::pair{Combo8, 0}})
        c->setCurrentIndex(std::min(i, int(c->count()) - 1));
    Text6->clear();
    ÅpneForEditering();
    SettFargerPåStasjon();

    Steg = 50;
    lesRingensPoster(ring);
    // With no stored records and no species code from the dialog, there is nothing to base a
    // species on.
    if (m_modell.ringensPoster.isEmpty() && valg->artskode.isEmpty())
        utenArt();
    Command23->setEnabled(false);
    malKnapper();
}

// Builds a text of the form name (Latin name) [code], so that KodeFraListetekst can find the code
// in what settArt stores.
void Frm_Merkedata_Stasjon::settArtFraKode(const QString &art)
{
    settArt(ArtsnavnFraEUNr(art, Spraak) + QStringLiteral(" (") + ArtsnavnFraEUNr(art, QStringLiteral("LAT")) +
            QStringLiteral(") [") + art + QLatin1Char(']'));
}

// Without stored colours the button and the flag are left as they are, so this call cannot be used
// to clear an old code.
void Frm_Merkedata_Stasjon::visLagretFargekode(const QString &farger)
{
    if (farger.trimmed().isEmpty())
        return;
    m_modell.fargemerket = true;
    farge(Command23, ui::State::Active);
    Command23->setText(farger);
    Command23->setEnabled(true);
}

// Collects the ids of the ring's records, which Command6_Click opens in a control, and leaves
// m_poster on the first of them. Three records give the caption 3 forekomst(er), none gives 0.
void Frm_Merkedata_Stasjon::lesRingensPoster(const Ring &ring)
{
    m_poster = LesKontrollringensPoster(ring);
    m_modell.ringensPoster.clear();
    for (; !m_poster.eof(); m_poster.MoveNext())
        m_modell.ringensPoster << m_poster.value(QLatin1String(felt::ID)).toLongLong();
    // The loop has run past the last row; going back needs at least one row to go to.
    if (!m_modell.ringensPoster.isEmpty())
        m_poster.MoveFirst();
    Command6->setText(QString::number(m_modell.ringensPoster.size()) + QLatin1Char(' ') +
                      T(QStringLiteral("forekomst(er)")));
    Command6->setEnabled(true);
}

// Starts a control from an earlier record of the bird, so the date and time are those of now and
// not the stored ones, and the age is not carried over.
void Frm_Merkedata_Stasjon::FyllKoderFraPost(const db::Recordset &rad)
{
    const auto t = [&rad](felt::Kolonne k) { return rad.text(felt::Navn(k)); };
    Command10->setText(Ring::fraLagret(t(felt::EUScheme), t(felt::EUIdentnum)).tekst());
    // Index 4 exists only in a list of at least five entries.
    if (Combo16->count() > 4)
        Combo16->setCurrentIndex(4);
    settKode(Combo1, t(felt::EUOtherMI));
    settArtFraKode(t(felt::EUSpeciesP));
    settKode(Combo4, t(felt::EUCatchingMet));
    settKode(Combo5, t(felt::EUCatchingLur));
    settKode(Combo6, t(felt::EUSexP));
    settKode(Combo8, t(felt::EUStatus));
    Text1->setText(idag());
    Text2->setText(QTime::currentTime().toString(QStringLiteral("HHmm")));  // the field's own form
    visLagretFargekode(t(felt::NOColorRing));
    Text6->setText(t(felt::Free));
}

// Returns true only when the record was written. A failed check, a no or a cancelled ring choice
// returns before the save and leaves the form as it is, ready for another try.
bool Frm_Merkedata_Stasjon::Command1_Click()
{
    Steg = 10;
    const Registrering r = Felter();
    const bool redigerer = m_modell.endrer();
    const bool kontroll = m_modell.kontrollEllerGjenfunn();

    Steg = 20;
    if (const Stasjonsnekt nekt = SjekkStasjonslagring(r, Grunnlag(), kontroll, Command6->text())) {
        visNekt(nekt);
        return false;
    }
    // Stays empty unless metal code 5 says that the ring was changed in a control; then a second
    // ring must be chosen and pass ErGyldigNyRing before anything is saved.
    Ring nyRing;
    // An edit keeps its stored replacement ring.
    if (kontroll && !redigerer && r.metall == QLatin1String("5")) {
        if (msg::MsgBox(
                T(QStringLiteral("Ved at metallringen ble byttet må begge ringnumrene oppgis. Du skal oppgi det "
                                 "opprinnelige nummeret som primærnummer. Det nye nummeret kan velges fra "
                                 "ringbeholdningen. Vil du fortsette?")),
                msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
            return false;
        const std::optional<Ring> valgt = VelgRingForArt(r.art);
        if (!valgt || valgt->tom())
            return false;
        if (!ErGyldigNyRing(valgt->tekst())) {
            msg::MsgBox(T(QStringLiteral("Ulovlig ringnummer! Prøv på nytt.")), msg::vbInformation);
            return false;
        }
        nyRing = *valgt;
    }

    Steg = 30;
    Stasjonslagring l;
    l.art = m_modell.lagringsart();
    // An edit names the record it changes; -1 says there is none to overwrite.
    l.id = redigerer ? m_modell.postId : -1;
    l.nyRing = nyRing;
    return lagre(r, l);
}

// Common end of a single save and a series of like rings: adds the group, parking and backup
// settings, writes, tells the user what came of it and resets the form.
bool Frm_Merkedata_Stasjon::lagre(const Registrering &r, Stasjonslagring l)
{
    const bool kontrollEllerEndring = m_modell.kontrollEllerGjenfunn() || m_modell.endrer();
    l.gruppe = AktivGruppe;
    l.parkert = Parkert;
    l.backup = m_modell.backup;
    l.backupfil = Backupfil();
    // The save may have questions on the way, so it gets a callback that puts them in a message
    // box and returns the answer.
    const Stasjonsresultat res =
        LagreStasjonsregistrering(r, l, [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); });
    // Nothing was written, so the form keeps what was typed and the caller is told.
    if (!res.lagret.skrevet) {
        VisUtfall(res.lagret.utfall);
        return false;
    }
    m_modell.postId = res.lagret.id;
    // More than one id means a series; a single save leaves the button's ring alone.
    if (!res.siste.tom() && res.lagret.ider.size() > 1) {
        // After a batch the button shows its last ring.
        m_modell.nyRing = res.siste;
        Command6->setText(res.siste.tekst());
    }
    if (!res.backupfeil.isEmpty()) {
        // Told once: the backup switches off, so the form shows that no line is written.
        msg::MsgBox(T(QStringLiteral("Kan ikke skrive til backupfila")) + QLatin1Char(' ') +
                        QDir::toNativeSeparators(l.backupfil) + QStringLiteral(": ") + res.backupfeil,
                    msg::vbExclamation);
        m_modell.backup = false;
        visBackup();
    }
    if (res.serieSlutt)
        msg::MsgBox(SerieSluttMelding(res.siste), msg::vbInformation);

    Steg = 40;
    // Combo3_Click filled the list with all catch places for an edit, and this puts back the open
    // ones. A control and a parked bird get the same refresh.
    if (Parkert || kontrollEllerEndring)
        fyllFangstplasser(FyllÅpneFangstplasser());
    OppdaterSistBrukteArter();
    Reset_form();
    if (r.art == QLatin1String("99999"))
        msg::MsgBox(
            T(QStringLiteral(
                "Husk å sette tilbake parameterne ved neste ordinære merking etter innlegging av mistet ring.")),
            msg::vbInformation);
    return true;
}

// In an edit the button removes the stored record, and in a new ringing it saves a series of like
// rings. In a control that is not an edit it does nothing.
void Frm_Merkedata_Stasjon::Command2_Click()
{
    if (m_modell.endrer()) {
        fjernPost();
        return;
    }
    if (!m_modell.nyMerking())
        return;

    Steg = 10;
    const Registrering r = Felter();
    // Errors stop the series before the number of rings is asked for, since all its rings are
    // saved from this one record.
    if (frm_Feilmeldinger::VisHvisFeil(Stasjonsfeil(r, Grunnlag())))
        return;
    Steg = 20;
    const QString forste = m_modell.nyRing.utenPunktum();
    frm_Like_Ringer d(forste, forste);
    d.Vis();
    // No rings asked for means nothing to save, and the new ringing stays open.
    if (d.Antall() <= 0)
        return;

    Steg = 30;
    Stasjonslagring l;
    l.art = Lagringsart::NyMerking;
    l.antall = d.Antall();
    lagre(r, l);
}

void Frm_Merkedata_Stasjon::fjernPost()
{
    Steg = 100;
    const Utfall u = FjernRegistrering(
        m_modell.postId, Skjemaart::Stasjon, [](const QString &t, int k) { return msg::MsgBox(t, k); },
        VelgProfilensRingmerker);
    // Shown for both outcomes, so a failed removal is reported too; the form is reset only when
    // the record is gone.
    VisUtfall(u);
    if (!u)
        return;
    fyllFangstplasser(FyllÅpneFangstplasser());
    Reset_form();
}

void Frm_Merkedata_Stasjon::Command5_Click()
{
    if (msg::MsgBox(QStringLiteral("Vil du avbryte denne registreringen?"), msg::vbQuestion | msg::vbYesNo) !=
        msg::vbYes)
        return;
    // An edit had all the catch places in the list, so the open ones are put back when it is given
    // up.
    if (m_modell.endrer())
        fyllFangstplasser(FyllÅpneFangstplasser());
    Reset_form();
}

// A refused measurement puts the focus back in its field, so it can be corrected at once.
void Frm_Merkedata_Stasjon::Text3_LostFocus(int i)
{
    if (const Stasjonsnekt nekt = SjekkBiometri(Label4[i]->text(), Text3[i]->text())) {
        visNekt(nekt);
        Text3[i]->setFocus();
    }
}

void Frm_Merkedata_Stasjon::Combo3_GotFocus()
{
    // Override cursors are kept on a stack, so this needs exactly one restore, also on any return
    // added in between.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    VisSisteFugler();
    QApplication::restoreOverrideCursor();
}

void Frm_Merkedata_Stasjon::VisSisteFugler()
{
    const QStringList l =
        SisteFuglerListe(KoordinaterFraLokalitetslinje(Command24->text()), QDate::currentDate(), Spraak);
    Combo3->clear();
    Combo3->addItems(l);
    // Adding items to an empty combo box selects the first of them; -1 removes that, so no bird
    // looks chosen.
    Combo3->setCurrentIndex(-1);
    farge(Combo3, ui::State::Active);
    Frame9->setTitle(SisteFuglerOverskrift(int(l.size())));
}

void Frm_Merkedata_Stasjon::Combo3_LostFocus()
{
    if (Combo3->currentText().trimmed().isEmpty())
        farge(Combo3, ui::State::Blank);
}

// Opens a recent bird for change. The record's id sits in the list text where a species line has
// its code; a text without a number there is ignored.
void Frm_Merkedata_Stasjon::Combo3_Click()
{
    Steg = 10;
    if (Combo3->currentText().trimmed().isEmpty())
        return;
    bool ok = false;
    const qint64 id = KodeFraListetekst(Combo3->currentText()).toLongLong(&ok);
    if (!ok)
        return;
    m_poster = LesPost(id);
    if (m_poster.eof())
        return;
    // Set only now that the record is known to exist, since an edit is saved to this id and a
    // removal deletes it.
    m_modell.postId = id;

    Steg = 20;
    // setChecked sends no clicked signal, so the handler is called by hand. Automatic date and
    // time are switched off before the stored ones are loaded, so that the clock does not replace
    // them.
    Check2->setChecked(false);
    Check2_Click();
    // The stored catch place may be closed by now; with all places in the list HentPostTilSkjema
    // can still find it.
    fyllFangstplasser(FyllAlleFangstplasser());
    m_modell.settEndrer(true);
    HentPostTilSkjema();

    Steg = 30;
    ÅpneForEditering();
    // Comes after ÅpneForEditering so that these states hold: no new control during an edit, and
    // the date and time open for change with their steppers.
    Command10->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Command11, Command12, Command39, Command40})
        w->setEnabled(true);
    SettFargerPåStasjon();
    Command38->setEnabled(false);  // a stored record is not parked
    farge(Combo3, ui::State::Active);
}

// Fills the form from the current row of m_poster, which the caller must have placed on a record.
void Frm_Merkedata_Stasjon::HentPostTilSkjema()
{
    const auto t = [this](felt::Kolonne k) { return m_poster.text(felt::Navn(k)); };
    for (QPushButton *b : {Command5, Command1, Command38})
        b->setEnabled(true);
    Command2->setText(QStringLiteral("Fjern"));
    Command2->setEnabled(true);

    const Ring ring = Ring::fraLagret(t(felt::EUScheme), t(felt::EUIdentnum));
    // The stored metal code tells a ringing from a control. It decides the mode and whether nyRing
    // or vistRing holds the ring, which must agree because Felter picks the ring by mode.
    if (ErMerking(t(felt::EUMetalRi))) {
        m_modell.settModus(Skjemamodus::NyMerking);
        m_modell.nyRing = ring;
        m_modell.ringensPoster.clear();
        Command6->setText(ring.tekst());
        Command10->setText(QStringLiteral("'Kontroll"));
    } else {
        m_modell.settModus(Skjemamodus::NyKontroll);
        m_modell.vistRing = ring;
        // The list holds just this record, so the caption says 1 and Command6_Click can show it.
        m_modell.ringensPoster = {m_poster.value(QLatin1String(felt::ID)).toLongLong()};
        Command10->setText(ring.tekst());
        Command6->setText(QStringLiteral("1 ") + T(QStringLiteral("forekomst(er)")));
        Command6->setEnabled(true);
    }
    settKode(Combo16, t(felt::EUMetalRi));
    settKode(Combo1, t(felt::EUOtherMI));
    settArtFraKode(t(felt::EUSpeciesP));
    settKode(Combo4, t(felt::EUCatchingMet));
    settKode(Combo5, t(felt::EUCatchingLur));
    settKode(Combo6, t(felt::EUSexP));
    settKode(Combo7, t(felt::EUAgeP));
    settKode(Combo8, t(felt::EUStatus));
    // The first ten characters are read as yyyy-MM-dd and shown as dd.MM.yyyy; a text that is no
    // such date is shown unchanged.
    const QDate dato = QDate::fromString(t(felt::EUDate).left(10), Qt::ISODate);
    Text1->setText(dato.isValid() ? dato.toString(QStringLiteral("dd.MM.yyyy")) : t(felt::EUDate));
    Text2->setText(t(felt::EUTime));

    const QString bio = t(felt::EUBiometrical);
    // Values are found by the label's text, so the labels must already have their captions. An
    // empty stored text clears the visible fields, and hidden ones are left alone.
    for (int i = 0; i < Text3.size(); ++i)
        if (!Label4[i]->isHidden())
            Text3[i]->setText(bio.isEmpty() ? QString() : HentBiometriVerdi(Label4[i]->text(), bio));
    visLagretFargekode(t(felt::NOColorRing));
    Text6->setText(t(felt::Free));
    const QString lisens = t(felt::NOLicense);
    if (!lisens.isEmpty()) {
        // The returned index becomes the selected ringer, so a save takes the stored licence and
        // not the ringer chosen before the bird was opened.
        m_modell.valgtRingmerker = PlasserRingmerker(m_modell.ringmerkere, lisens);
        visRingmerkere();
    }
    const QString plass = t(felt::NOCatchingsite).trimmed();
    // A record without a catch place leaves the list as it was; a place that is not in the list
    // gives -1, no choice.
    if (!plass.isEmpty())
        Combo2->setCurrentIndex(Combo2->findText(plass));
    malKnapper();
}

}  // namespace tj
