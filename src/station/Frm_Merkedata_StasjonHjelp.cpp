/*
 * Serves the controls around the record by changing the shared m_modell and then showing the
 * result, so model and captions have to change together. A species travels as its full list text,
 * and KodeFraListetekst takes out the code where a decision depends on it. A lock lives both in
 * the panel, which works on the fields, and in the model, which remembers the letter. Parking
 * turns the open record into one text line in Parkerte; taking the bird up again reads that line,
 * sets the mode and ring, fills the fields and reopens the record.
 */
#include "station/Frm_Merkedata_Stasjon.h"
#include "station/Frm_Merkedata_StasjonFelles.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/frm_Arter.h"
#include "common/frm_FinnRingmerker.h"
#include "common/frm_Velg_Ringmerker.h"
#include "entry/Sistebrukte.h"
#include "places/Artsdokumentasjon.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"
#include "station/Parkering.h"
#include "station/Stasjonsdata.h"
#include "station/Stasjonsringer.h"
#include "station/frm_Fangstplasser_Apne_Lukke.h"
#include "station/frm_Stasjonsdata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

// The aids around the record: the species and favourites, the ringers, the locks, the lists that
// move on, the locality and catch places, and the parked birds.
namespace tj {

using namespace stasjonsskjema;

// List1 is the source, in its current order, so OppdaterSistBrukteArter must have run for the
// latest species to be written.
void Frm_Merkedata_Stasjon::skrivFavorittfil()
{
    QStringList l;
    for (int i = 0; i < List1->count(); ++i)
        l << List1->item(i)->text();
    SkrivSisteliste(FavorittfilSti(), l);
}

// Keeps the model and the button in step. The argument must be the full list text and not a bare
// code, since the code is later read out of m_modell.art; settArtFraKode builds such a text from a
// code.
void Frm_Merkedata_Stasjon::settArt(const QString &art)
{
    m_modell.art = art;
    Command7->setText(art);
}

// Gives the button its starting caption back. With the model's species empty, Command38_Click
// refuses to park the bird.
void Frm_Merkedata_Stasjon::utenArt()
{
    m_modell.art.clear();
    Command7->setText(QStringLiteral("Hent 'art"));
}

void Frm_Merkedata_Stasjon::Command7_Click()
{
    // The question is asked only while a record is open; otherwise the species can change freely.
    if (m_modell.apen() && msg::MsgBox(T(QStringLiteral("Er du sikker på at du vil endre arten?")),
                                       msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    if (Command24->text().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må sette opp en merkelokalitet før du kan registrere merkinger.")),
                    msg::vbInformation);
        return;
    }
    const QString valgt = VelgArtFraListe(QString());
    const QString kode = KodeFraListetekst(valgt);
    // A code that does not end in 0 is treated as a subspecies: one ending in 3 asks, one ending
    // in 0 passes straight through. The question also needs a species already chosen, so the first
    // choice in an empty form is not questioned.
    if (!kode.isEmpty() && !kode.endsWith(QLatin1Char('0')) && !KodeFraListetekst(m_modell.art).isEmpty() &&
        msg::MsgBox(T(QStringLiteral("Du har valgt")) + QLatin1Char(' ') + valgt + QLatin1Char(' ') +
                        T(QStringLiteral("som er en underart. Vil du fortsette?")),
                    msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    // Nothing has been changed so far, so without a code the previous species stays.
    if (kode.isEmpty())
        return;
    settArt(valgt);
    Command6->setEnabled(true);
    Command10->setEnabled(true);
    VisArtslinker();
    // The code 99999 marks a lost ring, for which the code lists go back to their first entries;
    // here that also requires Ny_post to be checked.
    if (Ny_post->isChecked() && kode == QLatin1String("99999"))
        NullstillKoderMistetRing(QStringLiteral("[99999]"));
}

void Frm_Merkedata_Stasjon::Label10_Click(int i)
{
    if (m_modell.apen() && msg::MsgBox(T(QStringLiteral("Er du sikker på at du vil endre arten?")),
                                       msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    const QString tekst = Label10[i]->text();
    // A disabled species button blocks the favourites too, and a label without text has no species
    // to give.
    if (!Command7->isEnabled() || tekst.trimmed().isEmpty())
        return;
    // The label's first four characters are dropped; what follows from index 4 has to be the full
    // list text that settArt expects.
    settArt(tekst.mid(4));
    if (Combo3->currentText().trimmed().isEmpty())
        farge(Combo3, ui::State::Blank);
    VisArtslinker();
    // Must come before the click() below, since click() does nothing on a disabled button.
    Command6->setEnabled(true);
    if (KodeFraListetekst(m_modell.art) == QLatin1String("99999"))
        NullstillKoderMistetRing(QStringLiteral("[99999]"));
    else if (!m_modell.apen())
        Command6->click();  // the new ringing's own command (it starts its ring when it lands)
    // Runs the events already queued before the focus is set, so they cannot move it afterwards.
    QCoreApplication::processEvents();
    SettFokusFørsteFelt();
}

// Tests the code itself, so a list text with another code leaves the lists alone. Setting index 0
// from code sends no activated signal, so Combo1_Click and the other choice handlers do not run.
// An empty list is skipped because it has no entry 0.
void Frm_Merkedata_Stasjon::NullstillKoderMistetRing(const QString &oppforing)
{
    if (KodeFraListetekst(oppforing) != QLatin1String("99999"))
        return;
    for (QComboBox *c : kodelister())
        if (c->count() > 0)
            c->setCurrentIndex(0);
}

void Frm_Merkedata_Stasjon::VisArtslinker()
{
    // Green exactly when the documentation window has something to show for the species.
    const QString kode = KodeFraListetekst(m_modell.art);
    const bool finnes = !kode.isEmpty() && !ArtensDokumentasjon(kode).isEmpty();
    farge(Command4, finnes ? ui::State::Open : ui::State::Normal);
}

// Takes the old favourites from List1, lets LeggTilFavoritt work in the current species and writes
// the result to both lists and the labels. lagre calls it before Reset_form, while m_modell.art is
// still the species just saved.
void Frm_Merkedata_Stasjon::OppdaterSistBrukteArter()
{
    QStringList l;
    for (int i = 0; i < List1->count(); ++i)
        l << List1->item(i)->text();
    l = LeggTilFavoritt(l, m_modell.art);
    List1->clear();
    List1->addItems(l);
    List2->clear();
    List2->addItems(l);
    // value(i) gives an empty text past the end of the list, so with five favourites the labels
    // from index 5 on go blank, and Label10_Click ignores them.
    const QStringList e = Favorittetiketter(l);
    for (int i = 0; i < Label10.size(); ++i)
        Label10[i]->setText(e.value(i));
}

// An empty box cannot be chosen, so the ringer selected before stays selected.
void Frm_Merkedata_Stasjon::Command42_Click(int i)
{
    if (m_modell.ringmerkere[i].isEmpty())
        return;
    m_modell.valgtRingmerker = i;
    malKnapper();
}

// A filled box is first offered for clearing; answering no goes on to the choice of a ringer, who
// then replaces the old one. Both a clearing and a new choice are written by
// SkrivValgteRingmerkere at once, without waiting for the record to be saved.
void Frm_Merkedata_Stasjon::Command42_HoyreKlikk(int i)
{
    if (!m_modell.ringmerkere[i].isEmpty() &&
        msg::MsgBox(QStringLiteral("Vil du nullstille denne boksen?"), msg::vbQuestion | msg::vbYesNo) == msg::vbYes) {
        m_modell.ringmerkere[i].clear();
        visRingmerkere();
        SkrivValgteRingmerkere(m_modell.ringmerkere);
        return;
    }
    const QString kode = VelgRingmerker(FinnRingmerkerValg{}).value_or(QString());
    if (kode.isEmpty())
        return;
    // A code that does not belong to a ringer is refused, and the box keeps its old content.
    if (!ErRingmerker(LisensTekst(kode))) {
        msg::MsgBox(T(QStringLiteral("Du må velge en ringmerker")), msg::vbInformation);
        return;
    }
    m_modell.ringmerkere[i] = kode;
    visRingmerkere();
    SkrivValgteRingmerkere(m_modell.ringmerkere);
}

// The panel acts on the row and the model remembers the letter; changing just one would let them
// disagree about what is locked.
void Frm_Merkedata_Stasjon::laasFelt(QChar bokstav, bool las)
{
    m_laaspanel.Sett(bokstav, las);
    if (las)
        m_modell.laas(bokstav, true);
    else
        m_modell.laas(bokstav, false);
}

void Frm_Merkedata_Stasjon::Laas_Click(QChar bokstav)
{
    // The field's own state decides the direction: an enabled field gets locked, a disabled one
    // unlocked. The letter must have a row in the panel, A to L.
    QWidget *felt = m_laaspanel.rad(bokstav)->felt;
    const bool las = felt->isEnabled();
    laasFelt(bokstav, las);
    if (auto *t = qobject_cast<QLineEdit *>(felt); t && las)
        t->selectAll();
    if (!las) {
        if (bokstav == QLatin1Char('I') || bokstav == QLatin1Char('J'))
            farge(felt, ui::State::Active);
        else if (bokstav != QLatin1Char('L'))
            felt->setFocus();
    }
    SettFargerPåStasjon();
}

void Frm_Merkedata_Stasjon::Command33_Click()
{
    // The last lock button tells which state the panel is in. isHidden() looks at the button's own
    // hide flag, so the answer does not depend on whether the window is on screen.
    if (Laasknapper.last()->isHidden()) {
        m_laaspanel.VisKnapper(true);
        Laasknapper[10]->setEnabled(false);  // the catch place is never locked
        Command33->setText(QStringLiteral("Skjul l&åsbokser"));
        SettLåsboksPreferanser();
        SettFargerPåStasjon();
        return;
    }
    m_laaspanel.VisKnapper(false);
    Command33->setText(QStringLiteral("Vis l&åsbokser"));
    if (msg::MsgBox(QStringLiteral("Vil du lagre låsboksinnstillingene?"), msg::vbQuestion | msg::vbYesNo) ==
        msg::vbYes)
        LagreLåsboksPreferanser();
}

void Frm_Merkedata_Stasjon::LagreLåsboksPreferanser()
{
    const Laasformat &f = StasjonLaasformat();
    // A field counts as locked when it is disabled. Lock B, the metal-ring code, is left out
    // during a control or recovery, where Command10_Click puts its own default in that list.
    const QList<Laas> laste = m_laaspanel.Lagrede(f, [this](QChar b) {
        if (b == QLatin1Char('B') && m_modell.kontrollEllerGjenfunn())
            return false;
        return !m_laaspanel.rad(b)->felt->isEnabled();
    });
    LagreLaaser(Laastekst(laste, f), StasjonLaastabell());
}

void Frm_Merkedata_Stasjon::SettLåsboksPreferanser()
{
    const QString tekst = LesLagredeLaaser(StasjonLaastabell());
    if (tekst.isEmpty())
        return;
    const QList<Laas> laste = LesStasjonslaaser(
        tekst, [this](QChar b) { return m_laaspanel.Antall(b); },
        m_modell.kontrollEllerGjenfunn() || Kontroll->isChecked(), Combo16->currentIndex());
    m_laaspanel.Bruk(laste, [](QComboBox *c, int i) { c->setCurrentIndex(i); });
    for (const Laas &l : laste)
        m_modell.laas(l.bokstav, true);
    // With the date or the time locked, the box for automatic date and time can no longer be
    // changed.
    const bool dato = m_modell.laast(QLatin1Char('I')), tid = m_modell.laast(QLatin1Char('J'));
    if (dato || tid)
        Check2->setEnabled(false);
}

// A text starting with B or C means colour marks: Command23 changes from another ring series to
// colour code and is enabled. The flag fargemerket then makes Felter take the colour code from
// that button's caption.
void Frm_Merkedata_Stasjon::Combo1_Click()
{
    const bool farger =
        Combo1->currentText().startsWith(QLatin1Char('B')) || Combo1->currentText().startsWith(QLatin1Char('C'));
    Command23->setText(farger ? T(QStringLiteral("Fargekode")) : T(QStringLiteral("Annen ringserie")));
    m_modell.fargemerket = farger;
    farge(Command23, farger ? ui::State::Active : ui::State::Normal);
    Command23->setEnabled(farger);
    focusNextChild();
}

void Frm_Merkedata_Stasjon::Combo6_Click()
{
    malKnapper();
    focusNextChild();
}

// The message for code 1 informs but does not undo the choice; the focus moves on either way.
void Frm_Merkedata_Stasjon::Combo7_Click()
{
    malKnapper();
    if (KodeFraListetekst(Combo7->currentText()) == QLatin1String("1"))
        msg::MsgBox(T(QStringLiteral("Hvis du ønsker å legge inn kullstørrelse og ungealder må du bruke den andre "
                                     "innleggingsrutinen 'Merkinger/gjenfunn/kontroller'.")),
                    msg::vbInformation);
    focusNextChild();
}

// If the dialog ends without an active line, the caption stays, but the catch places are read and
// painted again in both cases.
void Frm_Merkedata_Stasjon::Command24_Click()
{
    frm_Stasjonsdata d(this);
    d.Vis();
    if (d.AktivLinje())
        Command24->setText(*d.AktivLinje());
    fyllFangstplasser(FyllÅpneFangstplasser());
    malFangstplasser();
}

// The list is refilled even when nothing was saved, while the colours are repainted only after a
// save.
void Frm_Merkedata_Stasjon::Command8_Click()
{
    if (Fangstplassnavn(AktivStasjonslokalitet).isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Ingen fangstplasser registrert")), msg::vbInformation);
        return;
    }
    frm_Fangstplasser_Apne_Lukke d(this);
    d.Vis();
    if (d.Lagret())
        malFangstplasser();
    fyllFangstplasser(FyllÅpneFangstplasser());
}

// Button i shows slot i of Parkerte. value(i) returns an empty text for a slot that does not
// exist, so a short list just hides the button.
void Frm_Merkedata_Stasjon::visParkerte()
{
    for (int i = 0; i < Command29.size(); ++i) {
        const bool brukt = !Parkerte.value(i).isEmpty();
        Command29[i]->setVisible(brukt);
        Command29[i]->setText(brukt ? ParkertKnappetekst(LesParkertLinje(Parkerte[i])) : QString());
        farge(Command29[i], brukt ? ui::State::Active : ui::State::Normal);
    }
}

void Frm_Merkedata_Stasjon::Command38_Click()
{
    Steg = 10;
    const QString art = KodeFraListetekst(m_modell.art);
    if (art.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må oppgi en art for å kunne parkere denne fuglen.")), msg::vbInformation);
        return;
    }
    // The first empty slot is taken: with birds in slots 0 and 1, i is 2. No empty slot gives -1,
    // and an index beyond the buttons is refused as well.
    const int i = int(Parkerte.indexOf(QString()));
    if (i < 0 || i >= Command29.size()) {
        msg::MsgBox(T(QStringLiteral("Du kan maksimalt ha fire parkerte fugler!")), msg::vbInformation);
        return;
    }

    Steg = 20;
    // The codes and texts as a save would take them; the species entry and the captions as shown.
    const Registrering r = Felter();
    Parkertfugl f;
    f.art = m_modell.art;
    f.nymerking = m_modell.nyMerking();
    // A new ringing carries its ring in nyRing, a control in vistRing.
    f.ring = (f.nymerking ? m_modell.nyRing : m_modell.vistRing).tekst();
    f.pim = KodeFraListetekst(Combo15->currentText());
    f.mri = r.metall;
    f.omi = r.andreMerker;
    f.lokke = r.lokkemetode;
    f.fangstmetode = r.fangstmetode;
    f.kjonn = r.kjonn;
    f.alder = r.alder;
    f.status = r.status;
    f.dato = r.dato;
    f.tid = r.tid;
    f.fangstplass = Combo2->currentText();
    f.kommentar = r.kommentar;
    f.ringmerker = m_modell.HentAktivRingmerker();
    f.gruppe = AktivGruppe;
    f.fargekode = Command23->text();
    // Stops at the first hidden field, so the visible measurements must come first;
    // Command29_Click puts them back by the same index.
    for (int j = 0; j < Text3.size() && !Text3[j]->isHidden(); ++j)
        f.biometri << Text3[j]->text();
    Parkerte[i] = ParkertLinje(f);
    visParkerte();

    Steg = 30;
    // A parked new ringing holds its ring: the species is offered the next one at once.
    if (f.nymerking && !OppdaterSisteRingnummer(art, m_modell.nyRing))
        msg::MsgBox(SerieSluttMelding(m_modell.nyRing), msg::vbInformation);
    Reset_form();
}

void Frm_Merkedata_Stasjon::Command29_Click(int i)
{
    Steg = 10;
    // A parked bird fills the whole form, so it is taken up only when no record is open.
    if (m_modell.apen() || Parkerte.value(i).isEmpty())
        return;
    const Parkertfugl f = LesParkertLinje(Parkerte[i]);
    settArt(f.art);
    const Ring ring = Ring::fraRingtekst(f.ring);
    if (f.nymerking) {
        m_modell.settModus(Skjemamodus::NyMerking);
        m_modell.nyRing = ring;
        Command6->setText(ring.tekst());
    } else {
        m_modell.settModus(Skjemamodus::NyKontroll);
        m_modell.nyRing = Ring();
        m_modell.vistRing = ring;
        Command10->setText(ring.tekst());
        // Also gives Command6 the number of stored records, which it opens while the control
        // lasts.
        lesRingensPoster(ring);
        Command23->setEnabled(false);
    }

    Steg = 20;
    const QList<std::pair<QComboBox *, QString>> koder{{Combo15, f.pim},  {Combo16, f.mri},         {Combo1, f.omi},
                                                       {Combo5, f.lokke}, {Combo4, f.fangstmetode}, {Combo6, f.kjonn},
                                                       {Combo7, f.alder}, {Combo8, f.status}};
    for (const auto &[c, k] : koder)
        settKode(c, k);
    Text1->setText(f.dato);
    Text2->setText(f.tid);
    // A catch place that is not in the list gives -1, which leaves the list without a choice.
    Combo2->setCurrentIndex(Combo2->findText(f.fangstplass));
    Text6->setText(f.kommentar);
    if (!f.ringmerker.isEmpty()) {
        m_modell.valgtRingmerker = PlasserRingmerker(m_modell.ringmerkere, f.ringmerker);
        visRingmerkere();
    }
    // The button's caption was parked whatever it said. A text starting with a colon is a colour
    // code; an ordinary caption such as Annen ringserie is ignored here.
    if (f.fargekode.startsWith(QLatin1Char(':'))) {
        m_modell.fargemerket = true;
        Command23->setText(f.fargekode);
        farge(Command23, ui::State::Active);
    }
    for (int j = 0; j < f.biometri.size() && j < Text3.size(); ++j)
        Text3[j]->setText(f.biometri[j]);

    Steg = 30;
    // Removing and appending keeps the number of slots and moves the birds together: a, b, empty,
    // empty becomes b, empty, empty, empty when slot 0 is taken.
    Parkerte.removeAt(i);
    Parkerte.append(QString());
    visParkerte();
    ÅpneForEditering();
    // The bird comes back with the metal-ring code it was parked with (a ring change stays one).
    settKode(Combo16, f.mri);
    // lagre passes this on with the save and then reads the open catch places again.
    Parkert = true;
}

}  // namespace tj
