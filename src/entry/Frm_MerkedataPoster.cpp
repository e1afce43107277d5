// The record side of the general entry form: the recent records, the removal of a stored
// record, its case reference and the recovery letter.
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

void Frm_Merkedata::FyllSistePoster()
{
    // The list is emptied first, so the method can run again without doubling its entries. Each
    // entry carries its record id as item data, which Combo20_Click reads back.
    Combo20->clear();
    for (const Sistepost &p : SistePoster())
        Combo20->addItem(p.tekst, p.id);
    // Qt selects the first entry added to an empty combo box; -1 undoes that, so no record looks
    // chosen before the user picks one.
    Combo20->setCurrentIndex(-1);
}

void Frm_Merkedata::Combo20_Click()
{
    // With nothing selected the item data is an invalid variant, and the shown record stays as it
    // is.
    const QVariant id = Combo20->currentData();
    if (!id.isValid())
        return;
    std::optional<db::Recordset> poster = LesPostensRing(id.toLongLong());
    // A row removed elsewhere since the list was filled.
    if (!poster) {
        FyllSistePoster();
        return;
    }
    // The id and the record set are replaced together, and only after the read has succeeded, so
    // m_modell.postId keeps matching the rows in m_poster.
    m_modell.postId = id.toLongLong();
    m_poster = std::move(*poster);
    VisRegistrering();
    Reset_form();
    Frame9->setVisible(true);
    Command2->setText(T(QStringLiteral("Fjern post")));
}

void Frm_Merkedata::FjernPost()
{
    // A negative id means that no record is shown. Controls and recoveries are turned away here
    // too.
    if (m_modell.postId < 0 || ErKontrollEllerGjenfunn())
        return;
    Steg = 100;
    // The ring is copied before the removal, because it is needed to look up the remaining rows
    // after the form has been reset.
    const Ring ring = m_modell.vistRing;
    const Utfall u = FjernRegistrering(
        m_modell.postId, Skjemaart::Generell, [](const QString &t, int k) { return msg::MsgBox(t, k); },
        VelgProfilensRingmerker);
    // The outcome is shown whether or not the removal succeeded; on failure the form then keeps
    // its record and its id.
    VisUtfall(u);
    if (!u)
        return;
    Steg = 110;
    Reset_form();
    // The ring's first remaining row is shown, or no record at all.
    m_poster = LesRingensPoster(ring.ordning(), ring.lagret());
    if (m_poster.eof()) {
        // With no rows left, -1 makes FjernPost, Command66_Click and Command60_Click return at
        // once until another record is shown.
        m_modell.postId = -1;
        m_poster = IngenPoster();
        VisRingmerket(Ring());
        Command38->setVisible(false);
    } else {
        m_modell.postId = m_poster.value(QStringLiteral("ID")).toLongLong();
        VisRegistrering();
    }
    Reset_form();
    Command2->setText(T(QStringLiteral("Fjern post")));
}

void Frm_Merkedata::Command66_Click()
{
    if (m_modell.postId < 0 || !m_poster.isOpen())
        return;
    // The record set can hold several rows of one ring, so it is first moved to the shown record;
    // otherwise the reference could be read from another row.
    GåTilPostMedID(m_poster, m_modell.postId);
    if (m_poster.eof() || m_poster.bof())
        return;
    // Trimming makes a reference of blanks count as none, so it gets the first message instead of
    // an empty one.
    const QString referanse = m_poster.text(felt::Navn(felt::NOReference)).trimmed();
    msg::MsgBox(referanse.isEmpty() ? T(QStringLiteral("Ingen referanse angitt"))
                                    : T(QStringLiteral("Referansen er:")) + QLatin1Char(' ') + referanse,
                msg::vbOKOnly);
}

void Frm_Merkedata::Command60_Click()
{
    if (m_modell.postId < 0 || !m_poster.isOpen())
        return;
    // A control or a recovery: its letter window is not built yet.
    if (kode(Combo16).toInt() >= 4)
        return;
    msg::MsgBox(T(QStringLiteral("Du må først velge et gjenfunn.")), msg::vbInformation);
}

}  // namespace tj
