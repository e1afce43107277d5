/*
 * Shows the active locality's catch places with a state button each, and gathers openings and
 * closings in memory until the user confirms. Form_Load reads the rows into m_rader; from then on
 * one index ties a row to its label and its button, and mal repaints the button from the row. The
 * row click, the two "all" buttons and the time dialog change m_rader and enable Command5, which
 * hands the rows to BekreftFangstrader. Every way out passes through Command1_Click, and m_ferdig
 * tells closeEvent that leaving is settled.
 */
#include "station/frm_Fangstplasser_Apne_Lukke.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"
#include "station/Stasjonsdata.h"
#include "station/frm_Tidsjustering.h"
#include "station/frm_Tidsjustering2.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tj {

namespace {
// Rows shown before the frame scrolls.
constexpr int kSynligeRader = 29;
}  // namespace

frm_Fangstplasser_Apne_Lukke::frm_Fangstplasser_Apne_Lukke(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Fangstplasser_Åpne_Lukke"));
    setWindowTitle(QStringLiteral("Fangstider for fangstredskaper"));
    Frame1 = new QGroupBox(QStringLiteral("Åpning/lukking av fangstredskaper"), this);
    m_rulle = new QScrollArea(Frame1);
    m_rulle->setWidgetResizable(true);
    m_rulle->setFrameShape(QFrame::NoFrame);
    // The grid has no parent because setWidget gives it to the scroll area; its layout must be in
    // place before that call.
    m_rutenett = new QWidget;
    new QGridLayout(m_rutenett);
    m_rulle->setWidget(m_rutenett);
    (new QVBoxLayout(Frame1))->addWidget(m_rulle);
    Command5 = new QPushButton(QStringLiteral("&Bekreft"), this);
    Command3 = new QPushButton(QStringLiteral("&Lukk alle"), this);
    Command2 = new QPushButton(QStringLiteral("&Åpne alle"), this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Command7 = new QPushButton(QStringLiteral("&Editer åpne og lukketidspunkt"), this);
    Navngi({{Frame1, "Frame1"},
            {Command5, "Command5"},
            {Command3, "Command3"},
            {Command2, "Command2"},
            {Command1, "Command1"},
            {Command7, "Command7"}});
    // Auto-default is off so that Enter does not press one of these buttons by accident; the row
    // buttons get the same in Form_Load.
    for (QPushButton *b : {Command5, Command3, Command2, Command1, Command7})
        b->setAutoDefault(false);
    // Command5 doubles as the mark for unconfirmed changes: Command1_Click asks its question only
    // while it is enabled.
    Command5->setEnabled(false);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1, 1);
    v->addLayout(Knapperad({Command5, Command3, Command2, Command1}));
    auto *nede = new QHBoxLayout;
    nede->addWidget(Command7);
    nede->addStretch();
    v->addLayout(nede);
    Koble(Command5, &QPushButton::clicked, [this] { Command5_Click(); });
    Koble(Command3, &QPushButton::clicked, [this] { Alle(false); });
    Koble(Command2, &QPushButton::clicked, [this] { Alle(true); });
    Koble(Command1, &QPushButton::clicked, &frm_Fangstplasser_Apne_Lukke::Command1_Click);
    // The rows are not read again when the period editor closes.
    Koble(Command7, &QPushButton::clicked, [this] { frm_Tidsjustering2(this).Vis(); });
}

void frm_Fangstplasser_Apne_Lukke::Form_Load()
{
    m_rader = LesFangstrader(AktivStasjonslokalitet);
    auto *g = static_cast<QGridLayout *>(m_rutenett->layout());
    // The index is captured by value in the click handlers, so m_rader, Label1 and Command4 must
    // keep the same order and length for as long as the window lives.
    for (int i = 0; i < m_rader.size(); ++i) {
        auto *l = new ui::ClickLabel(m_rader[i].navn, m_rutenett);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        auto *b = new QPushButton(m_rutenett);
        b->setObjectName(QStringLiteral("Command4_%1").arg(i));
        b->setAutoDefault(false);
        b->setMinimumWidth(220);
        g->addWidget(l, i, 0);
        g->addWidget(b, i, 1);
        Label1 << l;
        Command4 << b;
        Koble(l, &ui::ClickLabel::clicked, [this, i] { Label1_Click(i); });
        Koble(b, &QPushButton::clicked, [this, i] { Command4_Click(i); });
        mal(i);
    }
    // The frame grows with its rows up to 29, then scrolls.
    const int rad = Command4.isEmpty() ? 0 : Command4.first()->sizeHint().height() + g->verticalSpacing();
    // With a row height of 30, ten rows give 10 * 30 + 4 = 304 pixels and forty rows give 29 * 30
    // + 4 = 874; without rows it is 4.
    m_rulle->setMinimumHeight(std::min<int>(m_rader.size(), kSynligeRader) * rad + 4);
    Command5->setEnabled(false);
}

// The row labels are catch-place names (data): only the window's own texts are translated.
void frm_Fangstplasser_Apne_Lukke::OversettVindu()
{
    // The names are noted before the base class translates the window and put back afterwards, so
    // a name that happens to match a translatable text survives.
    QList<std::pair<ui::ClickLabel *, QString>> navn;
    for (ui::ClickLabel *l : Label1)
        navn.append({l, l->text()});
    Skjema::OversettVindu();
    for (const auto &[l, t] : navn)
        l->setText(t);
}

void frm_Fangstplasser_Apne_Lukke::mal(int i)
{
    Command4[i]->setText(m_rader[i].tekst());
    ui::setStateColour(Command4[i], m_rader[i].apen ? ui::State::Open : ui::State::Closed);
}

void frm_Fangstplasser_Apne_Lukke::Command4_Click(int i)
{
    Fangstrad &r = m_rader[i];
    r.apen = !r.apen;
    r.ord = T(r.apen ? QStringLiteral("Åpnet") : QStringLiteral("Lukket"));
    // Each click stamps the current time, so two clicks restore the state but not the time the row
    // had before.
    r.tid = Tidsstempel(QDateTime::currentDateTime());
    mal(i);
    Command5->setEnabled(true);
}

void frm_Fangstplasser_Apne_Lukke::Alle(bool apne)
{
    const QString svar = msg::InputBox(T(QStringLiteral("Angi tidspunkt")), T(QStringLiteral("Tidspunkt")),
                                       Tidsstempel(QDateTime::currentDateTime()));
    // An empty answer leaves every row as it was.
    if (svar.isEmpty())
        return;
    const Tidssvar t = TidForAlle(svar, QDate::currentDate());
    // The answer is checked before any row is touched, so a time that is refused changes nothing.
    if (!t.feil.isEmpty()) {
        msg::MsgBox(t.feil);
        return;
    }
    for (int i = 0; i < m_rader.size(); ++i) {
        // Rows already in the wanted state keep their own time: if one place is open since 06:00
        // and another is closed, opening all at 07:00 changes only the second.
        if (m_rader[i].apen == apne)
            continue;
        m_rader[i] = {m_rader[i].navn, apne, apne ? QStringLiteral("Åpnet") : QStringLiteral("Lukket"), t.tid};
        mal(i);
    }
    Command5->setEnabled(true);
}

void frm_Fangstplasser_Apne_Lukke::Label1_Click(int i)
{
    // A row without a time has nothing to adjust.
    if (m_rader[i].tid.isEmpty())
        return;
    frm_Tidsjustering d(m_rader[i].navn, m_rader[i].tekst(), this);
    d.Vis();
    const QString ny = d.Radtekst();
    // The time is cut from the end of the row text, which must therefore close with a stamp of
    // exactly 19 characters, as a ten-character date, a space and an eight-character time make.
    // The state itself is not changed here.
    m_rader[i].tid = ny.right(19);
    mal(i);
    Command5->setEnabled(true);
}

bool frm_Fangstplasser_Apne_Lukke::Command5_Click()
{
    // All rows are handed over, not just the changed ones. A refusal returns false and leaves
    // Command5 enabled, so the changes still count as unconfirmed.
    const QString nei = BekreftFangstrader(AktivStasjonslokalitet, m_rader, QDateTime::currentDateTime());
    if (!nei.isEmpty()) {
        msg::MsgBox(nei, msg::vbInformation);
        return false;
    }
    m_lagret = true;
    Command5->setEnabled(false);
    return true;
}

void frm_Fangstplasser_Apne_Lukke::Command1_Click()
{
    // The order of the conditions matters: no question without pending changes, and no save
    // without a yes. A no leaves and drops the changes, while a yes followed by a refused save
    // keeps the window open.
    if (Command5->isEnabled() &&
        msg::MsgBox(T(QStringLiteral("Vil du registrere de angitte tidspunkter før du avslutter?")),
                    msg::vbInformation | msg::vbYesNo) == msg::vbYes &&
        !Command5_Click())
        return;
    // Set before accept(), so that a close event from here on does not bring the question up
    // again.
    m_ferdig = true;
    accept();
}

// Esc and the close box leave as "&Avslutt" does, with its question.
void frm_Fangstplasser_Apne_Lukke::keyPressEvent(QKeyEvent *e)
{
    // Going through close() brings Escape to closeEvent, where the question is asked; with a
    // modifier held the key goes to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    Skjema::keyPressEvent(e);
}

void frm_Fangstplasser_Apne_Lukke::closeEvent(QCloseEvent *e)
{
    if (!m_ferdig) {
        Vakt([this] { Command1_Click(); });
        // Still false after Command1_Click means that it did not get as far as leaving, so the
        // event is ignored and the window stays with its changes.
        if (!m_ferdig) {
            e->ignore();
            return;
        }
    }
    Skjema::closeEvent(e);
}

}  // namespace tj
