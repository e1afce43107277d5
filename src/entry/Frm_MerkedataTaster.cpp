// The entry form's date and time fields and its keyboard: the events it filters and the
// table of its keys.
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

// ---- Date and time ------------------------------------------------------------------------------

void Frm_Merkedata::Text1_GotFocus()
{
    // The text at entry is kept in prev_date, which datotid() hands on together with the fields.
    prev_date = Text1->text();
    Text1->selectAll();
}

// Gathers the two fields, their previous texts and the date settings into one helper object. It is
// built anew for each call, so the handlers below work from the form's present state and keep no
// helper between events.
Datotidfelt Frm_Merkedata::datotid()
{
    return {Text1, Text2, prev_date, prev_time, m_prover, Datoskilletegn(), Datofeltvalg::Merkedata(), true};
}

void Frm_Merkedata::Text1_Change() { datotid().datoEndret(); }

void Frm_Merkedata::Text1_LostFocus() { datotid().datoForlatt(); }

void Frm_Merkedata::Text1_DblClick()
{
    if (!Text1->isEnabled())
        return;
    // The calendar opens on the typed date if it is valid, otherwise on today. Closing it without
    // a choice leaves the field unchanged.
    const QDate start = ErGyldigDato(Text1->text()) ? LesDatotekst(Text1->text()) : idag();
    if (const auto d = VelgDato(start))
        Text1->setText(Datotekst(*d, Datoskilletegn()));
}

void Frm_Merkedata::Command11_Click() { datotid().datoFrem(); }

void Frm_Merkedata::Command12_Click() { datotid().datoTilbake(); }

void Frm_Merkedata::Text2_GotFocus() { datotid().tidFatt(); }

void Frm_Merkedata::Text2_LostFocus() { datotid().tidForlatt(); }

void Frm_Merkedata::Text2_DblClick()
{
    // The time is written as four digits without a separator: five past seven in the morning
    // becomes 0705.
    if (Text2->isEnabled())
        Text2->setText(QTime::currentTime().toString(QStringLiteral("HHmm")));
}

void Frm_Merkedata::Text2_Pluss() { datotid().tidPluss(); }

void Frm_Merkedata::Command39_Click()
{
    // The button can be clicked without Text2 having had the focus, so the previous time is taken
    // here before the step forward.
    prev_time = Text2->text();
    Text2_Pluss();
}

void Frm_Merkedata::Command40_Click() { datotid().timeTilbake(); }

// Keys pass through Tast first, then the list lock, then the handling of single controls. The
// order matters: a Ctrl key that sets m_listelaas inside Tast is itself already kept from a code
// list. Returning true ends the event here; the rest goes on to the base class.
bool Frm_Merkedata::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        // Ctrl keys and Alt with a digit come to the form as keys, not as the window system's
        // shortcuts; Alt with a letter stays an access key.
        const auto *k = static_cast<QKeyEvent *>(e);
        // The keypad flag is dropped so that digits on the numeric keypad count like those in the
        // top row. The comparison is exact after that: Ctrl with Shift does not match.
        const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
        if (m == Qt::ControlModifier || (m == Qt::AltModifier && k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9))
            e->accept();
    } else if (e->type() == QEvent::KeyRelease) {
        // The release of a key ends the list lock and forgets the last key press, so the next
        // press is handled as new even if its event object has the same address.
        m_listelaas = false;
        m_sisteTast = nullptr;
    } else if (e->type() == QEvent::KeyPress &&
               (e != m_sisteTast || static_cast<QKeyEvent *>(e)->key() != m_sisteTastekode)) {
        // A key the control leaves goes on to its parents: it is handled once.
        m_sisteTast = e;
        // The key code is remembered beside the pointer because a later event may reuse the same
        // address; a different key there is still seen as a new press.
        m_sisteTastekode = static_cast<QKeyEvent *>(e)->key();
        bool brukt = false;
        Vakt([&] { brukt = Tast(o, static_cast<QKeyEvent *>(e)); });
        if (brukt)
            return true;
    }
    // Held by a Ctrl shortcut, a code list keeps its entry against keys, wheel and mouse.
    // The type first: other events reach the filter from controls being destroyed.
    if (m_listelaas &&
        (e->type() == QEvent::KeyPress || e->type() == QEvent::Wheel || e->type() == QEvent::MouseButtonPress ||
         e->type() == QEvent::MouseButtonDblClick) &&
        m_lister.contains(qobject_cast<QComboBox *>(o)))
        return true;
    if (e->type() == QEvent::MouseButtonRelease && (o == Label7 || o == Label9) &&
        static_cast<QWidget *>(o)->isEnabled())
        Vakt([this, o] { Lisensetikett_Click(o == Label9); });
    // A click on a field's label acts as a click on the field: it gets the focus and its text is
    // selected, ready to be typed over. Hidden and disabled fields are passed over.
    if (e->type() == QEvent::MouseButtonRelease && m_etikettfelt.contains(o)) {
        QWidget *felt = m_etikettfelt.value(o);
        if (felt->isVisibleTo(this) && felt->isEnabled()) {
            felt->setFocus();
            if (auto *t = qobject_cast<QLineEdit *>(felt))
                t->selectAll();
            else if (auto *p = qobject_cast<QPlainTextEdit *>(felt))
                p->selectAll();
        }
    }
    if (o == Text1 || o == Text2) {
        if (e->type() == QEvent::FocusOut) {
            // Switching to another window or opening a popup menu takes the focus without the user
            // having left the field, so the leave handlers do not run for these two reasons.
            const auto r = static_cast<QFocusEvent *>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
                Vakt([&] { o == Text1 ? Text1_LostFocus() : Text2_LostFocus(); });
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            Vakt([&] { o == Text1 ? Text1_DblClick() : Text2_DblClick(); });
            return true;
        } else if (o == Text2 && e->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent *>(e)->text() == QLatin1String("+")) {
            // The plus sign is consumed, so it steps the time and never lands in the text.
            Vakt([this] { Text2_Pluss(); });
            return true;
        }
    } else if (o == Combo6 && e->type() == QEvent::KeyPress) {
        // The digits choose male, female and unknown; the list still sees the key.
        const QString t = static_cast<QKeyEvent *>(e)->text();
        // Key 1 gives position 1, key 2 position 2 and key 3 position 0; other keys give -1 and
        // leave the selection alone.
        const int i = t == QLatin1String("1") ? 1 : t == QLatin1String("2") ? 2 : t == QLatin1String("3") ? 0 : -1;
        if (i >= 0)
            Vakt([this, i] { Velg(Combo6, i); });
    }
    return Skjema::eventFilter(o, e);
}

// ---- Keys ---------------------------------------------------------------------------------------

bool Frm_Merkedata::Tast(QObject *o, const QKeyEvent *e)
{
    // Returns true when the key is used up and must not reach the control. Keys from widgets
    // outside this form's window are refused, since isAncestorOf holds only within one window.
    auto *w = qobject_cast<QWidget *>(o);
    if (!w || (w != this && !isAncestorOf(w)))
        return false;
    const int k = e->key();
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = m == Qt::ControlModifier;
    const bool alt = m == Qt::AltModifier;
    // The digit doubles as the index into the recent labels: key 7 gives 7, and -1 means no digit.
    const int siffer = k >= Qt::Key_0 && k <= Qt::Key_9 ? k - Qt::Key_0 : -1;
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;

    if (k == Qt::Key_F2 && m == Qt::NoModifier) {
        Label8_Click();
        return true;
    }
    if (enter) {
        // The move is queued so that it happens after the present key event is done; a button or
        // comment field thus still gets its Enter before the focus leaves it.
        QMetaObject::invokeMethod(
            this, [this] { focusNextChild(); }, Qt::QueuedConnection);
        // A button takes its Enter, the comment its new line; past a field it would press the
        // dialog's default button.
        if (!qobject_cast<QPushButton *>(o) && !qobject_cast<QPlainTextEdit *>(o))
            return true;
    }

    bool brukt = false;
    if (ctrl) {
        // Ctrl+N and Ctrl+R set brukt instead of returning, so the test of m_modell.apen() further
        // down sees the state after the button press and can lock the lists at once.
        if (k == Qt::Key_N && Command6->isEnabled() && !m_modell.nyMerking()) {
            Tastetabell::Trykk(Command6);
            brukt = true;
        } else if (k == Qt::Key_R && Command10->isEnabled() && !m_modell.nyMerking()) {
            Tastetabell::Trykk(Command10);
            brukt = true;
        } else if (k == Qt::Key_A && Command7->isEnabled()) {
            Command7->click();
            return true;
        } else if (siffer >= 0) {
            // The digit is consumed even when the species button is disabled, so it has no other
            // effect in the control.
            if (Command7->isEnabled())
                Label10_Click(siffer);
            return true;
        }
    } else if (alt && siffer >= 0) {
        // An empty recent label has no locality to take; the key is still consumed.
        if (Command8->isEnabled() && !Label11.at(siffer)->text().isEmpty())
            TaSisteLokalitet(siffer, false);
        return true;
    } else if (m == Qt::NoModifier && (siffer >= 0 || enter) && (o == Command7 || o == Command8)) {
        // The species and locality buttons take a recent entry by its digit, the first by Enter.
        const int d = siffer >= 0 ? siffer : 0;
        if (o == Command7 && !Label10.at(d)->text().isEmpty())
            Command7->setText(FraSisteetikett(Label10.at(d)->text()));
        else if (o == Command8 && !Label11.at(d)->text().isEmpty())
            TaSisteLokalitet(d, false);
        // Enter has already queued one move above. This second one takes the focus two steps along
        // from the locality button.
        if (o == Command8 && enter)
            QMetaObject::invokeMethod(
                this, [this] { focusNextChild(); }, Qt::QueuedConnection);
        return true;
    }

    // While a record is entered, Ctrl holds the code lists and leads to its fields and buttons.
    if (!ctrl || !m_modell.apen())
        return brukt;
    // The lock stays until eventFilter sees a key release, and it is set even if no shortcut below
    // matches.
    m_listelaas = true;
    // Ctrl+E is tested before the check of Command1, so it works while that button is disabled.
    if (k == Qt::Key_E) {
        if (m_taster.Kan(Command4))
            Tastetabell::Trykk(Command4);
        return true;
    }
    if (!Command1->isEnabled())
        return brukt;
    // The key table goes first; Ctrl+L reaches the locality button only if the table has not taken
    // it.
    if (m_taster.Bruk(k))
        return true;
    if (k != Qt::Key_L)
        return brukt;
    if (Command8->isEnabled())
        Command8->click();
    return true;
}

}  // namespace tj
