/*
 * Runs the window for birds found dead, where one record at a time is shown, added, changed,
 * deleted or exported. m_reg holds the table and the current position; VisDodFugl moves its record
 * into the fields and lesFelter gathers the fields for saving. m_modus tells browsing from adding
 * and editing: the first click on the new or edit button opens the fields, the second asks, checks
 * and saves, then locks them again. While such an entry is pending the other buttons are off, so
 * the position in m_reg can't move beneath it.
 */
#include "centre/frm_DodeFugler.h"

#include "common/DatoTid.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/frm_Arter.h"
#include "common/ui/Listekontroller.h"
#include "common/ui/VisUtfall.h"
#include "entry/Datofelt.h"
#include "places/frm_Lokaliteter.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTime>
#include <QVBoxLayout>

namespace tj {

namespace {

// The most characters the comment box keeps; the handler in the constructor enforces it.
constexpr int kommentarLengde = 100;

QString idagTekst() { return Datotekst(QDate::currentDate(), Datoskilletegn()); }
QString naaTekst() { return QTime::currentTime().toString(QStringLiteral("hh:mm")); }

// Replaces the entries without sending signals and selects the first one, or none when the list is
// empty.
void fyll(QComboBox *c, const QStringList &l)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(l);
    c->setCurrentIndex(l.isEmpty() ? -1 : 0);
}

}  // namespace

// Builds the widgets, names them, lays them out and connects them. No data is read here; that
// waits for Form_Load.
frm_DodeFugler::frm_DodeFugler(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_DødeFugler"));
    setWindowTitle(QStringLiteral("Registrering av døde fugler"));
    Frame1 = new QGroupBox(QStringLiteral("Døde fugler"), this);
    Command2 = new QPushButton(Frame1);
    Command7 = new QPushButton(Frame1);
    QFont fet = Command7->font();
    fet.setBold(true);
    Command7->setFont(fet);
    // The loops run over the addresses of the members, so each new widget is stored in its own
    // member.
    for (QComboBox **c : {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7}) {
        *c = new QComboBox(Frame1);
        (*c)->setEditable(false);
    }
    for (QLineEdit **t : {&Text1, &Text2, &Text3, &Text6})
        *t = new QLineEdit(Frame1);
    Text1->setAlignment(Qt::AlignCenter);
    Text2->setAlignment(Qt::AlignCenter);
    // The columns hold five characters; a longer value is refused as it is typed.
    for (QLineEdit *t : {Text2, Text3, Text6})
        t->setMaxLength(5);
    Text7 = new QPlainTextEdit(Frame1);
    // Tab leaves the box instead of putting a tab character into the comment.
    Text7->setTabChangesFocus(true);
    Text7->setMaximumHeight(60);
    Navngi({{Frame1, "Frame1"},
            {Command2, "Command2"},
            {Command7, "Command7"},
            {Combo1, "Combo1"},
            {Combo2, "Combo2"},
            {Combo3, "Combo3"},
            {Combo4, "Combo4"},
            {Combo5, "Combo5"},
            {Combo6, "Combo6"},
            {Combo7, "Combo7"},
            {Text1, "Text1"},
            {Text2, "Text2"},
            {Text3, "Text3"},
            {Text6, "Text6"},
            {Text7, "Text7"}});

    auto *grid = new QGridLayout(Frame1);
    // Names the label by its place in the Label list, so the order of creation decides the
    // numbers.
    auto etikett = [this](const char *tekst) {
        auto *l = new QLabel(QString::fromUtf8(tekst), Frame1);
        l->setObjectName(QStringLiteral("Label%1").arg(Label.size() + 1));
        Label << l;
        return l;
    };
    // Adds a row below the existing ones; a second widget shares the right-hand cell, with the
    // stretch given to the first.
    auto rad = [&](const char *tekst, QWidget *felt, QWidget *etter = nullptr) {
        const int r = grid->rowCount();
        grid->addWidget(etikett(tekst), r, 0);
        if (etter) {
            auto *h = new QHBoxLayout;
            h->addWidget(felt, 1);
            h->addWidget(etter);
            grid->addLayout(h, r, 1);
        } else
            grid->addWidget(felt, r, 1);
    };
    rad("Art", Command2);
    rad("Kjønn", Combo1);
    rad("Alder", Combo2);
    rad("Dato/tid", Text1, Text2);
    rad("Lokalitet", Command7);
    rad("Dødsårsak", Combo3);
    // The unit label is made while the arguments are evaluated, before the row's own label, so "°
    // Celsius" gets the number just before "Lufttemperatur".
    rad("Lufttemperatur", Text3, etikett("° Celsius"));
    rad("Vindstyrke", Combo5);
    rad("Nedbørsforhold", Combo6);
    rad("Tid siden siste sjekk", Text6, etikett("minutter"));
    rad("Ansvarlig ringmerker", Combo4);
    rad("Kommentar", Text7);
    rad("Hent død fugl", Combo7);

    Command10 = new QPushButton(QStringLiteral("<---"), this);
    Command11 = new QPushButton(QStringLiteral("--->"), this);
    Command3 = new QPushButton(QStringLiteral("&Ny registrering"), this);
    Command4 = new QPushButton(QStringLiteral("&Editer"), this);
    Command6 = new QPushButton(QStringLiteral("&Stryk"), this);
    Command9 = new QPushButton(QStringLiteral("&Rapportering"), this);
    Command5 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Command10, "Command10"},
            {Command11, "Command11"},
            {Command3, "Command3"},
            {Command4, "Command4"},
            {Command6, "Command6"},
            {Command9, "Command9"},
            {Command5, "Command5"}});
    auto *knapper = new QHBoxLayout;
    for (QPushButton *b : {Command10, Command11, Command3, Command4, Command6, Command9, Command5}) {
        // In a dialog an auto-default button can be pressed by Enter in a field; here saving and
        // deleting need a deliberate press.
        b->setAutoDefault(false);
        knapper->addWidget(b);
    }
    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1, 1);
    v->addLayout(knapper);

    // The focus follows the rows; the ringer comes before the comment, as the fields are read.
    QWidget *forrige = nullptr;
    for (QWidget *w : std::initializer_list<QWidget *>{Command2, Combo1, Combo2, Text1, Text2, Command7, Combo3, Text3,
                                                       Combo5, Combo6, Text6, Combo4, Text7, Combo7}) {
        if (forrige)
            setTabOrder(forrige, w);
        forrige = w;
    }

    Koble(Command2, &QPushButton::clicked, &frm_DodeFugler::Command2_Click);
    Koble(Command7, &QPushButton::clicked, &frm_DodeFugler::Command7_Click);
    // "activated" comes only from the user's choice, so showing a record does not move the focus.
    // Combo7 is left out because a choice there loads a record.
    for (QComboBox *c : {Combo1, Combo2, Combo3, Combo4, Combo5, Combo6})
        Koble(c, &QComboBox::activated, [this] { focusNextChild(); });
    Koble(Combo7, &QComboBox::activated, &frm_DodeFugler::Combo7_Click);
    Koble(Command10, &QPushButton::clicked, &frm_DodeFugler::Command10_Click);
    Koble(Command11, &QPushButton::clicked, &frm_DodeFugler::Command11_Click);
    Koble(Command3, &QPushButton::clicked, &frm_DodeFugler::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_DodeFugler::Command4_Click);
    Koble(Command6, &QPushButton::clicked, &frm_DodeFugler::Command6_Click);
    Koble(Command9, &QPushButton::clicked, &frm_DodeFugler::Command9_Click);
    Koble(Command5, &QPushButton::clicked, &frm_DodeFugler::Command5_Click);
    // The comment box takes at most its column's width.
    connect(Text7, &QPlainTextEdit::textChanged, this, [this] {
        // QPlainTextEdit has no maximum length of its own, so the text is cut after the change.
        // Pasting 130 characters leaves the first 100. The blocker keeps setPlainText from calling
        // this handler again, and the cursor is moved because replacing the text sends it to the
        // start.
        const QString t = Text7->toPlainText();
        if (t.size() > kommentarLengde) {
            const QSignalBlocker b(Text7);
            Text7->setPlainText(t.left(kommentarLengde));
            Text7->moveCursor(QTextCursor::End);
        }
    });
    // Gaining focus is an event and not a signal, so it has to be caught by a filter.
    Combo7->installEventFilter(this);
}

// Refills the pick list when Combo7 gains focus, except when the focus comes from a popup. The
// combo's own drop-down gives focus back that way on closing, and a refill then would clear the
// entry just chosen. The event is passed on in any case, so the combo still handles it.
bool frm_DodeFugler::eventFilter(QObject *o, QEvent *e)
{
    if (o == Combo7 && e->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason)
        Vakt([this] { Combo7_GotFocus(); });
    return Skjema::eventFilter(o, e);
}

// The fields that make up a record, locked and opened together. Combo7 is missing because it finds
// a record and holds no value of one.
QList<QWidget *> frm_DodeFugler::felter() const
{
    return {Command2, Combo1, Combo2, Text1, Text2, Command7, Combo3, Text3, Combo5, Combo6, Text6, Text7, Combo4};
}

// Fills the lists before the first record is shown, as VisDodFugl looks its codes up in them. With
// an empty table the fields keep the defaults set here: today's date, the present time and the
// first entry of each list. It ends with the fields locked, ready for browsing.
void frm_DodeFugler::Form_Load()
{
    Steg = 10;
    fyll(Combo1, LesKjonnliste(Spraak));
    fyll(Combo2, LesAlderliste(Spraak));
    Text1->setText(idagTekst());
    Text2->setText(naaTekst());
    fyll(Combo3, Dodsarsaker());
    fyll(Combo5, Vindstyrker());
    fyll(Combo6, Nedborsforhold());
    Steg = 20;
    fyll(Combo4, LesDodfuglRingmerkere());
    if (Combo4->count() == 0)
        msg::MsgBox(T(QStringLiteral("Det er ikke registrert ringmerkere i brukerprofilen. Dette må gjøres før du kan "
                                     "registrere døde fugler.")),
                    msg::vbInformation);
    Steg = 30;
    m_reg.Apne();
    if (!m_reg.etterSiste())
        VisDodFugl();
    settAntall();
    LasFelter();
}

void frm_DodeFugler::settAntall()
{
    Frame1->setTitle(T(QStringLiteral("Døde fugler")) + QStringLiteral(" (") + QString::number(m_reg.Antall()) +
                     QLatin1Char(' ') + T(QStringLiteral("forekomster")) + QLatin1Char(')'));
}

// Selects the entry for a code. For a code "9" that the list lacks, the entry "9 = " is added and
// selected, and it stays in the list for the records shown later.
void frm_DodeFugler::velgKode(QComboBox *c, const QString &kode)
{
    QString oppforing = KomboTekstForKode(kode, c);
    // A code that its list no longer holds stays shown, so an edit keeps it.
    if (oppforing.isEmpty()) {
        oppforing = kode + QStringLiteral(" = ");
        c->addItem(oppforing);
    }
    const QSignalBlocker b(c);
    c->setCurrentIndex(c->findText(oppforing));
}

// Overwrites every field with the record m_reg stands on, so it also serves to throw away typed
// changes. Callers test etterSiste first or have just moved to a record.
void frm_DodeFugler::VisDodFugl()
{
    const DodFugl f = m_reg.Vist(Datoskilletegn());
    Command2->setText(DodfuglArtslinje(f.art));
    velgKode(Combo1, f.kjonn);
    velgKode(Combo2, f.alder);
    velgKode(Combo3, f.dodsarsak);
    velgKode(Combo6, f.nedborsforhold);
    velgKode(Combo5, f.vindstyrke);
    Text1->setText(f.dato);
    Text2->setText(f.tid);
    Command7->setText(f.lokalitet);
    Text6->setText(f.tidSisteSjekk);
    Text3->setText(f.lufttemperatur);
    Text7->setPlainText(f.kommentar);
    const QString ringer = DodfuglRingmerkerlinje(f.ringmerker);
    // A ringer who is no longer in the user profile is added to the list, otherwise findText would
    // give -1 and the field would show nobody.
    if (!FinnesIKombo(ringer, Combo4))
        Combo4->addItem(ringer);
    const QSignalBlocker b(Combo4);
    Combo4->setCurrentIndex(Combo4->findText(ringer));
}

// The reverse of VisDodFugl: the code is taken out of each list text, while dates, numbers and
// comment go as typed. No record key is filled in here, so an edit applies to the record m_reg
// stands on.
DodFugl frm_DodeFugler::lesFelter() const
{
    DodFugl f;
    f.art = KodeFraListetekst(Command2->text());
    f.kjonn = KodeFraListetekst(Combo1->currentText());
    f.alder = KodeFraListetekst(Combo2->currentText());
    f.dato = Text1->text();
    f.tid = Text2->text();
    f.lokalitet = Command7->text();
    f.dodsarsak = KodeFraListetekst(Combo3->currentText());
    f.nedborsforhold = KodeFraListetekst(Combo6->currentText());
    f.vindstyrke = KodeFraListetekst(Combo5->currentText());
    f.tidSisteSjekk = Text6->text();
    f.lufttemperatur = Text3->text();
    f.ringmerker = KodeFraListetekst(Combo4->currentText());
    f.kommentar = Text7->toPlainText();
    return f;
}

// Shows every message the rule returns, one box each, and is true only when there are none. It
// changes neither the fields nor the mode; the callers decide what happens to the values.
bool frm_DodeFugler::KontrollerDodFugl()
{
    DodFugl f = lesFelter();
    f.art = Command2->text();  // the rule reads the key of the caption itself
    // The tj:: is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    const QStringList meldinger = tj::KontrollerDodFugl(f, QDate::currentDate(), Datoskilletegn());
    for (const QString &m : meldinger)
        msg::MsgBox(m, msg::vbExclamation);
    return meldinger.isEmpty();
}

// Disables the fields and brings back the pick list, the state for browsing. The two buttons among
// the fields keep the normal colour, while the others are shown as blank.
void frm_DodeFugler::LasFelter()
{
    for (QWidget *w : felter()) {
        w->setEnabled(false);
        ui::setStateColour(w, w == Command2 || w == Command7 ? ui::State::Normal : ui::State::Blank);
    }
    Combo7->setVisible(true);
}

// The opposite of LasFelter. The pick list is hidden so that no other record can be loaded over
// values being typed.
void frm_DodeFugler::ApneFelter()
{
    for (QWidget *w : felter()) {
        w->setEnabled(true);
        ui::setStateColour(w, ui::State::Active);
    }
    Combo7->setVisible(false);
}

// Switches the button row on or off except for one button, the one that now works as the save
// button and must stay usable.
void frm_DodeFugler::knapperPa(bool pa, QPushButton *unntatt)
{
    for (QPushButton *b : {Command10, Command11, Command3, Command4, Command6, Command9, Command5})
        if (b != unntatt)
            b->setEnabled(pa);
}

void frm_DodeFugler::Command2_Click()
{
    // The caption is the field itself: lesFelter later takes the species code from this text.
    Command2->setText(VelgArtFraListe(QString()));
    focusNextChild();
}

void frm_DodeFugler::Command7_Click()
{
    Command7->setText(VelgLokalitet());
    focusNextChild();
}

// Rereads the list at each visit, so birds added or deleted since the last one are reflected.
// Nothing is selected afterwards, and the entry picked earlier is not shown as if it were the
// current one.
void frm_DodeFugler::Combo7_GotFocus()
{
    const QStringList l = LesDodfuglplukkliste(Datoskilletegn());
    if (l.isEmpty())
        return;  // an emptied table leaves the old entries
    const QSignalBlocker b(Combo7);
    Combo7->clear();
    Combo7->addItems(l);
    Combo7->setCurrentIndex(-1);
}

void frm_DodeFugler::Combo7_Click()
{
    // Text without a whole number as its code leaves ok false, and an ID that m_reg can't go to
    // returns false; the bird shown then stays.
    bool ok = false;
    const qint64 id = KodeFraListetekst(Combo7->currentText()).toLongLong(&ok);
    if (ok && m_reg.GaTil(id))
        VisDodFugl();
}

// Handles the result of a move: a beep, counted in m_pip, or the new record shown. For other
// results the window is left as it is.
void frm_DodeFugler::steg(Dodfuglsteg s)
{
    if (s == Dodfuglsteg::Pip) {
        ++m_pip;
        QApplication::beep();
    } else if (s == Dodfuglsteg::Vis)
        VisDodFugl();
}

void frm_DodeFugler::Command10_Click() { steg(m_reg.Forrige()); }

void frm_DodeFugler::Command11_Click() { steg(m_reg.Neste()); }

// The first click opens the fields and turns the button into the save button; the second one asks
// and saves. The new entry starts from the bird on show, as only date and time are reset, so
// species, place and the rest carry over until changed.
void frm_DodeFugler::Command3_Click()
{
    if (m_modus != Modus::Ny) {
        ApneFelter();
        m_modus = Modus::Ny;
        ui::setStateColour(Command3, ui::State::Active);
        Command3->setText(T(QStringLiteral("Lagre ny post")));
        Text1->setText(idagTekst());
        Text2->setText(naaTekst());
        knapperPa(false, Command3);
        return;
    }
    Steg = 10;
    if (msg::MsgBox(T(QStringLiteral("Vil du lagre ny registrering?")), msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
        // Leaving here keeps the mode, the open fields and the typed values, so the user can
        // correct them and click again.
        if (!KontrollerDodFugl())
            return;
        Steg = 20;
        // A refused statement leaves the window pending with the values typed.
        m_reg.LeggTil(lesFelter());
    } else if (m_reg.Antall() > 0) {
        // After a "no" the typed values are replaced by the first record. With an empty table
        // there is nothing to show, and they stay in the locked fields.
        m_reg.Forste();
        if (!m_reg.etterSiste())
            VisDodFugl();
    }
    // Reached after a save or a "no", never after a failed check, so the window goes back to
    // browsing only when the entry is settled.
    m_modus = Modus::Bla;
    ui::setStateColour(Command3, ui::State::Normal);
    Command3->setText(QStringLiteral("Ny registrering"));
    LasFelter();
    // Comes after LeggTil, so the title counts the new bird.
    settAntall();
    knapperPa(true, Command3);
}

// Works in two clicks like Command3_Click, but on the current record, so it first makes sure there
// is one. A "no" reads the stored values back into the fields.
void frm_DodeFugler::Command4_Click()
{
    if (m_reg.etterSiste()) {
        msg::MsgBox(T(QStringLiteral("Ingen registrerte fugler.")), msg::vbInformation);
        return;
    }
    if (m_modus != Modus::Endre) {
        ApneFelter();
        m_modus = Modus::Endre;
        ui::setStateColour(Command4, ui::State::Active);
        Command4->setText(QStringLiteral("Lagre"));
        knapperPa(false, Command4);
        return;
    }
    Steg = 10;
    if (msg::MsgBox(T(QStringLiteral("Vil du lagre endringer?")), msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
        if (!KontrollerDodFugl()) {
            // Unlike a new entry, a change that fails the check is replaced by the stored values.
            // The mode stays Endre and the fields stay open for another try.
            VisDodFugl();
            return;
        }
        Steg = 20;
        m_reg.Endre(lesFelter());
    } else
        VisDodFugl();
    m_modus = Modus::Bla;
    ui::setStateColour(Command4, ui::State::Normal);
    Command4->setText(T(QStringLiteral("Editer")));
    LasFelter();
    knapperPa(true, Command4);
}

void frm_DodeFugler::Command6_Click()
{
    if (m_reg.etterSiste()) {
        msg::MsgBox(T(QStringLiteral("Ingen registrerte fugler.")), msg::vbInformation);
        return;
    }
    // The fields are opened only while the question stands, which marks the bird concerned with
    // the active colour and hides the pick list.
    ApneFelter();
    Steg = 10;
    const bool ja = msg::MsgBox(T(QStringLiteral("Vil du stryke denne registreringa fra tabellen?")),
                                msg::vbYesNo | msg::vbQuestion) == msg::vbYes;
    // Runs before the answer is looked at, so both a "yes" and a "no" leave the fields locked.
    LasFelter();
    if (!ja)
        return;
    Steg = 20;
    m_reg.Stryk();
    // After the delete m_reg may stand past the last record, and then there is none to read.
    if (!m_reg.etterSiste())
        VisDodFugl();
    settAntall();
}

// Asks for a year, with the present one suggested, and leaves the rest to EksporterDodeFugler. The
// file dialog and the message box are handed over as callbacks, so the export itself decides when
// to ask.
void frm_DodeFugler::Command9_Click()
{
    const QString svar =
        msg::InputBox(T(QStringLiteral("Oppgi året det skal rapporteres for")),
                      T(QStringLiteral("Eksport av døde fugler")), QString::number(QDate::currentDate().year()));
    // The species button shows the wait pointer while the year is exported, as it always has.
    Command2->setCursor(Qt::WaitCursor);
    // The guard puts the pointer back however the function is left, also by an exception.
    const auto pil = qScopeGuard([this] { Command2->unsetCursor(); });
    const Utfall u = EksporterDodeFugler(
        svar, [] { return msg::SaveFileName(QString(), QString(), QStringLiteral("*.TBD-filer (*.TBD)")); },
        [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); }, Datoskilletegn());
    // Only a failure is shown from here; other outcomes end without a message of this handler's
    // own.
    if (u.erFeil())
        VisUtfall(u);
}

void frm_DodeFugler::Command5_Click() { close(); }

void VisDodeFugler()
{
    // A QPointer becomes null if the window is destroyed while Vis runs; the unload is then
    // skipped.
    QPointer<frm_DodeFugler> w = ui::Forms::get<frm_DodeFugler>();
    w->Vis();
    if (w)
        ui::Forms::unload<frm_DodeFugler>();
}

}  // namespace tj
