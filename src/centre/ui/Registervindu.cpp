/*
 * Builds a register's window from its table and runs it in three modes: browsing, editing and
 * adding. The table gives the captions and fields, and m_felter pairs each field's column with its
 * text box, so that showing, clearing, locking and reading are loops over those pairs. m_post
 * holds the stored entry that an edit saves to, a cancelled edit is restored from and a deletion
 * removes. Opening, saving and cancelling go through lasFelter, which sets the browsing mode;
 * fyllListe reads the list again and chooses an entry.
 */
#include "centre/ui/Registervindu.h"

#include "common/Oversett.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

// m_oppsett is a reference, so the table that Oppsett returns must live at least as long as the
// window.
Registervindu::Registervindu(Register r, QWidget *parent) : Skjema(parent), m_reg(r), m_oppsett(Oppsett(r))
{
    setObjectName(QString::fromUtf8(m_oppsett.vindu));
    setWindowTitle(QString::fromUtf8(m_oppsett.tittel));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setMinimumWidth(360);
    Frame1 = new QGroupBox(QString::fromUtf8(m_oppsett.ramme), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *skjema = new QFormLayout(Frame1);
    // Indexed by the table's box number, which must be 1 to 7: place 0 is a null pointer and the
    // array ends at 7. A field with box number 3 sets Text3 and is named "Text3", even if it is
    // the first row on the form.
    QLineEdit **bokser[] = {nullptr, &Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7};
    for (const Registerfelt &f : m_oppsett.felter) {
        auto *l = new QLabel(QString::fromUtf8(f.etikett), Frame1);
        l->setObjectName(QStringLiteral("Label%1").arg(Label.size() + 1));
        auto *t = new QLineEdit(Frame1);
        t->setObjectName(QStringLiteral("Text%1").arg(f.tekstboks));
        *bokser[f.tekstboks] = t;
        l->setBuddy(t);
        skjema->addRow(l, t);
        Label << l;
        m_felter.append({f, t});
    }
    Command1 = new QPushButton(QStringLiteral("&Editer"), this);
    Command2 = new QPushButton(QString::fromUtf8(m_oppsett.nyKnapp), this);
    Command3 = new QPushButton(QStringLiteral("&Stryk"), this);
    Command4 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"}, {Command4, "Command4"}});
    // In a dialog, Enter in a text box presses an auto-default button. With the property off,
    // typing Enter in a field does not start a save or a deletion.
    for (QPushButton *b : {Command1, Command2, Command3, Command4})
        b->setAutoDefault(false);

    auto *knapper = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command2, Command3, Command4})
        knapper->addWidget(b);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Combo1);
    v->addWidget(Frame1, 1);
    v->addLayout(knapper);

    // `activated` comes only from a choice by the user, not from setCurrentIndex, so fyllListe has
    // to call visValgt itself.
    Koble(Combo1, &QComboBox::activated, &Registervindu::Combo1_Click);
    Koble(Command1, &QPushButton::clicked, &Registervindu::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &Registervindu::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &Registervindu::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &Registervindu::Command4_Click);
    Combo1->installEventFilter(this);
}

void Registervindu::Form_Load()
{
    // The list is filled first because lasFelter reads its count to decide whether the delete
    // button is enabled.
    fyllListe(std::nullopt);
    lasFelter();
}

bool Registervindu::eventFilter(QObject *o, QEvent *e)
{
    // The list is read again whenever it gets the focus, but not when its own popup gives it back.
    if (o == Combo1 && e->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason)
        Vakt([this] { Combo1_GotFocus(); });
    return Skjema::eventFilter(o, e);
}

// Whether a caption is translated is set per register and per button. With `oversatt` false,
// "Lagre" stays Norwegian whatever the window's language is.
QString Registervindu::tekst(const char *norsk, bool oversatt) const
{
    const QString t = QString::fromUtf8(norsk);
    return oversatt ? OversettBildetekst(t, Spraak) : t;
}

void Registervindu::fyllListe(std::optional<qint64> id)
{
    const QList<Registeroppforing> liste = LesRegisterliste(m_reg);
    {
        // Clearing and refilling moves the current index to -1 and then to 0. The blocker keeps
        // these passing choices from listeners until the list is complete.
        const QSignalBlocker b(Combo1);
        Combo1->clear();
        for (const Registeroppforing &o : liste)
            Combo1->addItem(o.tekst, o.id);
    }
    const bool tom = liste.isEmpty();
    // While editing or adding, Command1 is the save button and Command3 is off, so their state
    // follows the list only when browsing.
    if (m_modus == Modus::Bla) {
        Command1->setEnabled(!tom);
        Command3->setEnabled(!tom);
    }
    if (tom) {
        // The fields show the current entry or nothing.
        m_post.reset();
        tomFelter();
        return;
    }
    // The ID is looked up in the item data, so the choice survives a changed sort order. With the
    // IDs 4, 7 and 9, looking for 7 gives row 1; looking for 8 gives -1 and so row 0, as does a
    // call without an ID.
    const int i = id ? Combo1->findData(*id) : -1;
    Combo1->setCurrentIndex(i < 0 ? 0 : i);
    visValgt();
}

void Registervindu::visValgt()
{
    if (Combo1->currentIndex() < 0)
        return;
    const std::optional<Registerpost> p = LesRegisterpost(m_reg, Combo1->currentData().toLongLong());
    if (!p)
        return;
    // The stored entry and the boxes are replaced together, so an edit begun now is saved to the
    // entry whose values are shown.
    m_post = p;
    visPost(*p);
}

void Registervindu::visPost(const Registerpost &p)
{
    for (const auto &[f, t] : m_felter)
        t->setText(p.verdi(QString::fromUtf8(f.kolonne)));
}

void Registervindu::tomFelter()
{
    for (const auto &[f, t] : m_felter)
        t->clear();
}

Registerpost Registervindu::lesFelter() const
{
    Registerpost p;
    // A new entry gets ID 0 even though m_post may still hold the entry shown before it. If that
    // entry has ID 12, editing gives 12 and adding gives 0; without the mode test, the new text
    // would carry the old entry's ID.
    p.id = m_modus == Modus::Ny || !m_post ? 0 : m_post->id;
    for (const auto &[f, t] : m_felter)
        p.verdier.insert(QString::fromUtf8(f.kolonne), t->text());
    return p;
}

void Registervindu::lasFelter()
{
    for (const auto &[f, t] : m_felter)
        t->setEnabled(false);
    Command1->setText(tekst("&Editer", m_oppsett.editerOversattVedLas));
    Command2->setEnabled(true);
    ui::setStateColour(Command1, ui::State::Normal);
    ui::setStateColour(Command2, ui::State::Normal);
    Command3->setEnabled(Combo1->count() > 0);
    Combo1->setEnabled(true);
    // From here on fyllListe sets Command1 and Command3 by the list again, and lesFelter takes its
    // ID from m_post. Callers that still need the old mode must use it before this call.
    m_modus = Modus::Bla;
}

void Registervindu::Combo1_Click() { visValgt(); }

// The stored entry's ID is passed, not the row number, because rows may have moved since the last
// reading.
void Registervindu::Combo1_GotFocus() { fyllListe(m_post ? std::optional<qint64>(m_post->id) : std::nullopt); }

// One button with two tasks: when browsing it opens the fields, otherwise it asks and then saves
// or cancels.
void Registervindu::Command1_Click()
{
    if (m_modus == Modus::Bla) {
        if (!m_post)
            return;
        // Some fields stay locked in an edit. lesFelter reads their boxes all the same, so their
        // shown values go along with the save.
        for (const auto &[f, t] : m_felter)
            t->setEnabled(f.apenVedEdit);
        Command1->setText(tekst("Lagre", m_oppsett.lagreOversattVedEdit));
        Command2->setEnabled(false);
        Command3->setEnabled(false);
        // A choice in the list, or its refill on focus, would overwrite what is being typed, so
        // the list is locked until lasFelter opens it.
        Combo1->setEnabled(false);
        ui::setStateColour(Command1, ui::State::Active);
        m_modus = Modus::Endre;
        return;
    }
    const bool ny = m_modus == Modus::Ny;
    if (msg::MsgBox(T(QStringLiteral("Vil du lagre endringene?")), msg::vbYesNo | msg::vbQuestion) != msg::vbYes) {
        if (ny) {
            // The mode must be back to browsing before the list is read. Command2_Click enabled
            // Command1, and only in that mode does fyllListe switch it off again for an empty
            // register.
            lasFelter();
            fyllListe(m_post ? std::optional<qint64>(m_post->id) : std::nullopt);
        } else {
            // A cancelled edit is undone from the copy in m_post, without a new reading of the
            // register.
            if (m_post)
                visPost(*m_post);
            lasFelter();
        }
        return;
    }
    Steg = 10;
    // lesFelter has to run before lasFelter: once the mode is browsing, a new entry would be given
    // the ID in m_post.
    const Registerlagring lagret = LagreRegisterpost(m_reg, lesFelter(), ny);
    // A refused or failed save keeps the mode and what was typed.
    if (!VisUtfall(lagret.utfall))
        return;
    Steg = 20;
    lasFelter();
    // The returned ID chooses the saved entry, wherever its new text places it in the list.
    fyllListe(lagret.id);
}

// Opens all fields, including those an edit keeps locked. m_post is left as it is, so that
// answering No to the save question leads back to the entry shown before.
void Registervindu::Command2_Click()
{
    for (const auto &[f, t] : m_felter) {
        t->setEnabled(true);
        t->clear();
    }
    Command1->setText(tekst("Lagre", m_oppsett.lagreOversattVedNy));
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    ui::setStateColour(Command1, ui::State::Active);
    ui::setStateColour(Command2, ui::State::Active);
    Combo1->setEnabled(false);
    m_modus = Modus::Ny;
    // Text1 is null in a register whose table has no box number 1.
    if (Text1)
        Text1->setFocus();
}

void Registervindu::Command3_Click()
{
    if (!m_post)
        return;
    // Kept in a variable because the question and the closing message both use the text.
    const QString oppforing = Combo1->currentText();
    const QString sporsmal =
        tekst("Vil du stryke", m_oppsett.strykOversatt) + QLatin1Char(' ') + oppforing + QLatin1Char('?');
    if (msg::MsgBox(sporsmal, msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Steg = 10;
    if (!VisUtfall(StrykRegisterpost(m_reg, m_post->id)))
        return;
    msg::MsgBox(oppforing + QLatin1Char(' ') + T(QStringLiteral("er strøket")), msg::vbInformation);
    // Dropped before the list is read again, so the deleted entry is no longer current even if
    // that reading fails.
    m_post.reset();
    Steg = 20;
    fyllListe(std::nullopt);
}

void Registervindu::Command4_Click() { close(); }

}  // namespace tj
