// The station form's keyboard, its date and time fields, the labels that lead to their fields,
// the side buttons and the button of another ring series or a colour code.
#include "station/Frm_Merkedata_Stasjon.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/frm_Adobe.h"
#include "common/ui/Apnere.h"
#include "entry/Datofelt.h"
#include "marks/frm_Fargemerking.h"
#include "places/frm_Dokumentasjon.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"
#include "rings/frm_Velg_Ringserie.h"
#include "station/Stasjonsringer.h"
#include "station/frm_Statistikk.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace tj {

namespace {

// The station writes its dates with points whatever the system's form.
const QChar kSkille = QLatin1Char('.');

QDate idag() { return QDate::currentDate(); }

}  // namespace

void Frm_Merkedata_Stasjon::byggTaster()
{
    m_taster = Tastetabell(this,
                           {{Qt::Key_S, Combo8},
                            {Qt::Key_D, Combo7},
                            {Qt::Key_K, Combo6},
                            {Qt::Key_G, Combo4},
                            {Qt::Key_N, Combo2},
                            {Qt::Key_T, Text1},
                            {Qt::Key_I, Text2},
                            {Qt::Key_F, Combo2}},
                           {{Qt::Key_W, Command1}, {Qt::Key_P, Command2}});
    m_etikettfelt = {{Label25, Combo4}, {Label27, Combo6}, {Label28, Combo7}, {Label29, Combo8},
                     {Label31, Text1},  {Label19, Text2},  {Label36, Text6}};
    // The quick buttons and the steppers stay out of the focus chain.
    for (QPushButton *b : {Command11, Command12, Command39, Command40, Command14, Command15, Command16, Command44,
                           Command46, Command47, Command48, Command49, Command50, Command51})
        b->setFocusPolicy(Qt::NoFocus);

    Koble(Text1, &QLineEdit::textChanged, &Frm_Merkedata_Stasjon::Text1_Change);
    Koble(Command11, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command11_Click);
    Koble(Command12, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command12_Click);
    Koble(Command39, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command39_Click);
    Koble(Command40, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command40_Click);
    for (int i = 0; i < Command36.size(); ++i)
        Koble(Command36[i], &QPushButton::clicked, [this, i] { Command36_Click(i); });
    Koble(Command41, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command41_Click);
    Koble(Command28, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command28_Click);
    Koble(Command17, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command17_Click);
    Koble(Command4, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command4_Click);
    Koble(Command23, &QPushButton::clicked, &Frm_Merkedata_Stasjon::Command23_Click);
    // The dead-bird register and the log view come from the openers' table.
    Command28->setEnabled(bool(Apnertabell().DodeFugler));
    Command41->setEnabled(bool(Apnertabell().DagensLoggfil));

    // The form sees every key before the control with the focus, and the clicks on its labels.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// ---- Keys ---------------------------------------------------------------------------------------

bool Frm_Merkedata_Stasjon::hjelpefilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::ShortcutOverride: {
        // Ctrl and a key come to the form as keys, not as the window system's shortcuts.
        const auto *k = static_cast<QKeyEvent *>(e);
        if ((k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
            e->accept();
        return false;
    }
    case QEvent::KeyRelease:
        m_listelaas = false;
        m_sisteTast = nullptr;
        return false;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        // A key the control leaves goes on to its parents: it is handled once.
        if (e == m_sisteTast && k->key() == m_sisteTastekode)
            break;
        m_sisteTast = e;
        m_sisteTastekode = k->key();
        bool brukt = false;
        Vakt([&] { brukt = tast(o, k); });
        if (brukt)
            return true;
        if (o == Text2 && k->text() == QLatin1String("+")) {
            Vakt([this] { Text2_Pluss(); });
            return true;
        }
        if (o == Combo6) {
            // The digits choose male, female and unknown.
            const QString t = k->text();
            const int i = t == QLatin1String("1") ? 1 : t == QLatin1String("2") ? 2 : t == QLatin1String("3") ? 0 : -1;
            if (i >= 0) {
                Vakt([this, i] { velgListe(Combo6, i); });
                return true;
            }
        }
        break;
    }
    case QEvent::FocusIn:
        if (o == Text1 || o == Text2) {
            auto *t = static_cast<QLineEdit *>(o);
            Vakt([this, t] { t == Text1 ? Text1_GotFocus() : Text2_GotFocus(); });
            // A click places the caret after the focus came: the whole text is selected after it.
            if (static_cast<QFocusEvent *>(e)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, t, [t] {
                    if (t->hasFocus())
                        t->selectAll();
                });
        }
        break;
    case QEvent::FocusOut: {
        // A message box or a list's popup takes the focus for a while: that is no leaving.
        const auto r = static_cast<QFocusEvent *>(e)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
            break;
        if (o == Text1)
            Vakt([this] { Text1_LostFocus(); });
        else if (o == Text2)
            Vakt([this] { Text2_LostFocus(); });
        else if (o == Text6)
            Vakt([this] { Text6_LostFocus(); });
        break;
    }
    case QEvent::MouseButtonRelease:
        if (QWidget *felt = m_etikettfelt.value(o)) {
            // A locked field stays where it is.
            if (static_cast<QWidget *>(o)->isEnabled() && felt->isEnabled()) {
                felt->setFocus(Qt::MouseFocusReason);
                if (auto *t = qobject_cast<QLineEdit *>(felt))
                    t->selectAll();
            }
        }
        break;
    default: break;
    }
    // Held by Ctrl during a record, a code list keeps its entry against keys, wheel and mouse.
    if (m_listelaas && kodelister().contains(qobject_cast<QComboBox *>(o)))
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return true;
        default: break;
        }
    return false;
}

bool Frm_Merkedata_Stasjon::tast(QObject *o, const QKeyEvent *e)
{
    // A list's popup and the dialogs the form opens keep their own keys.
    auto *w = qobject_cast<QWidget *>(o);
    if (!w || w->window() != this)
        return false;
    const int k = e->key();
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = m == Qt::ControlModifier;

    // The arrows only move the focus: a code list left to take them would change its entry too.
    if (k == Qt::Key_Down || k == Qt::Key_Up) {
        k == Qt::Key_Down ? focusNextChild() : focusPreviousChild();
        return true;
    }
    if (k == Qt::Key_F2) {
        Apne(Apnertabell().Hurtigmeny, this);
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // The field left tests its value as the focus goes; past it Enter would press the dialog's
        // default button. The species button takes its first favourite by Enter.
        focusNextChild();
        return o != Command7;
    }

    bool brukt = false;
    // The comment is yellow exactly while it is open for a record.
    const bool kommentarApen = m_modell.apen() && Text6->isEnabled();
    if (m == Qt::ShiftModifier && k >= Qt::Key_A && k <= Qt::Key_U && !kommentarApen &&
        !Label10[k - Qt::Key_A]->text().isEmpty()) {
        TaFavoritt(k - Qt::Key_A);
        brukt = true;
    }
    if (!ctrl)
        return brukt;
    // The tests follow each other on the same key: Ctrl+K may start a control and then lead to
    // the sex list of the control it started.
    if (k == Qt::Key_N && Command6->isEnabled()) {
        Command6_Click();
        brukt = true;
    }
    if (k == Qt::Key_K && !m_modell.nyMerking() && Command10->isEnabled()) {
        Command10->setFocus(Qt::ShortcutFocusReason);
        Command10_Click();
        brukt = true;
    }
    if (k == Qt::Key_A && Command7->isEnabled()) {
        Command7_Click();
        brukt = true;
    }
    if (!m_modell.apen())
        return brukt;
    m_listelaas = true;
    if (Command1->isEnabled() && m_taster.Bruk(k))
        brukt = true;
    return brukt;
}

void Frm_Merkedata_Stasjon::TaFavoritt(int i)
{
    settArt(Label10[i]->text().mid(4));
    VisArtslinker();
    Command6->setEnabled(true);
    if (KodeFraListetekst(m_modell.art) == QLatin1String("99999"))
        NullstillKoderMistetRing(QStringLiteral("[99999]"));
    if (!m_modell.nyMerking())
        Command6_Click();
    QCoreApplication::processEvents();
    SettFokusFørsteFelt();
}

// ---- Date and time ------------------------------------------------------------------------------

void Frm_Merkedata_Stasjon::Text1_GotFocus()
{
    prev_date = Text1->text();
    Text1->selectAll();
}

Datotidfelt Frm_Merkedata_Stasjon::datotid()
{
    return {Text1, Text2, prev_date, prev_time, m_prover, kSkille, Datofeltvalg::Stasjon(), false};
}

void Frm_Merkedata_Stasjon::Text1_Change() { datotid().datoEndret(); }

void Frm_Merkedata_Stasjon::Text1_LostFocus() { datotid().datoForlatt(); }

void Frm_Merkedata_Stasjon::Command11_Click() { datotid().datoFrem(); }

void Frm_Merkedata_Stasjon::Command12_Click() { datotid().datoTilbake(); }

void Frm_Merkedata_Stasjon::Text2_GotFocus() { datotid().tidFatt(); }

void Frm_Merkedata_Stasjon::Text2_Pluss() { datotid().tidPluss(); }

void Frm_Merkedata_Stasjon::Text2_LostFocus() { datotid().tidForlatt(); }

void Frm_Merkedata_Stasjon::Command39_Click()
{
    prev_time = Text2->text();
    Text2_Pluss();
}

void Frm_Merkedata_Stasjon::Command40_Click() { datotid().timeTilbake(); }

void Frm_Merkedata_Stasjon::Text6_LostFocus()
{
    // The lock text ends each of its entries, the comment's too, with ";".
    QString t = Text6->text();
    if (t.contains(QLatin1Char(';')))
        Text6->setText(t.replace(QLatin1Char(';'), QLatin1Char(':')));
}

// ---- Side buttons -------------------------------------------------------------------------------

void Frm_Merkedata_Stasjon::Command36_Click(int i) { VisEuringManual(StasjonManualsider().value(i, 1)); }

void Frm_Merkedata_Stasjon::Command41_Click() { Apne(Apnertabell().DagensLoggfil, this); }

void Frm_Merkedata_Stasjon::Command28_Click() { Apne(Apnertabell().DodeFugler, this); }

void Frm_Merkedata_Stasjon::Command17_Click()
{
    frm_Statistikk d(Command24->text(), this);
    d.Vis();
}

void Frm_Merkedata_Stasjon::Command4_Click()
{
    frm_Dokumentasjon d(KodeFraListetekst(m_modell.art), this);
    d.Vis();
}

// ---- Another ring series, or the colour code ----------------------------------------------------

void Frm_Merkedata_Stasjon::Command23_Click()
{
    if (m_modell.fargemerket) {
        if (const std::optional<QString> ny = FargekodeknappKlikk(Combo1->currentText(), Command23->text(), false)) {
            Command23->setText(*ny);
            Command23->setVisible(true);
        }
        return;
    }

    Steg = 10;
    Command23->setCursor(Qt::WaitCursor);
    const std::optional<Ring> ring = VelgRingserie();
    Command23->unsetCursor();
    if (!ring || ring->tom())
        return;

    Steg = 20;
    m_modell.nyRing = *ring;
    m_modell.settModus(Skjemamodus::NyMerking);
    Command6->setText(ring->tekst());
    Command10->setEnabled(true);
    malKnapper();
    const QString avvist = AnnenRingserieAvvisning(*ring);
    if (!avvist.isEmpty()) {
        msg::MsgBox(avvist, msg::vbInformation);
        Reset_form();
        return;
    }

    Steg = 30;
    Combo3->setVisible(false);
    Frame9->setVisible(false);
    ÅpneForEditering();
    SettFargerPåStasjon();
    SettLåsboksPreferanser();
}

}  // namespace tj
