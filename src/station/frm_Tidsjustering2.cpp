/*
 * Corrects or removes stored periods, each with an opening and a closing time, for the shared
 * AktivStasjonslokalitet. Liste reads the periods for the place and year in the two combo boxes
 * into m_perioder, whose order matches the rows of List1, and VelgPeriode copies one of them into
 * the fields. The steps and typing change only the fields, with the duration in Label4 following
 * along; Command22_Click checks and stores them. m_valgt holds the id of the period shown, and 0
 * means none, which stops both storing and deleting.
 */
#include "station/frm_Tidsjustering2.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace tj {

namespace {

const QString Datoform = QStringLiteral("dd.MM.yyyy");
// The four negative steps must come first: tidsramme places the buttons by index, with the time
// field between the fourth and the fifth, and takes the object names in the same order.
constexpr int Minuttsteg[] = {-15, -10, -5, -1, 1, 5, 10, 15};

}  // namespace

// Builds one of the two like frames and hands its widgets back through the reference parameters,
// which are the members for opening or closing. Frame2 must exist already, as it becomes the
// parent, and navn needs eight names, one for each step.
QGroupBox *frm_Tidsjustering2::tidsramme(const QString &tittel, QLabel *&dato, QPushButton *&minus, QPushButton *&pluss,
                                         QLineEdit *&tid, QList<QPushButton *> &steg, const QStringList &navn)
{
    auto *f = new QGroupBox(tittel, Frame2);
    dato = new QLabel(f);
    dato->setAlignment(Qt::AlignCenter);
    minus = new QPushButton(QStringLiteral("-"), f);
    pluss = new QPushButton(QStringLiteral("+"), f);
    tid = new QLineEdit(f);
    tid->setAlignment(Qt::AlignCenter);
    // Wide enough for the whole "hh:nn" beside the step buttons: the frame, the box's own margins
    // of 2 pixels a side and a little room.
    const int rom = tid->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) +
                    2 * tid->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tid) + 2 * 2 + 6;
    tid->setMinimumWidth(rom);
    // The upper limit may never be below the lower one: a needed width of 58 gives 58 to 70, while
    // 82 with a large font fixes both at 82.
    tid->setMaximumWidth(std::max(70, rom));
    auto *g = new QGridLayout(f);
    g->addWidget(minus, 0, 1);
    g->addWidget(dato, 0, 2, 1, 5);
    g->addWidget(pluss, 0, 7);
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(QString::number(Minuttsteg[i]), f);
        b->setObjectName(navn.at(i));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        steg << b;
        g->addWidget(b, 1, i < 4 ? i : i + 1);
        // The handler runs long after this call has ended, so it keeps a copy of the pointer to
        // its own frame's field.
        QLineEdit *boks = tid;
        const int n = Minuttsteg[i];
        Koble(b, &QPushButton::clicked, [this, boks, n] { JusterTidspunkt(boks, n); });
    }
    g->addWidget(tid, 1, 4);
    for (QPushButton *b : {minus, pluss})
        b->setAutoDefault(false);
    QLabel *d = dato;
    Koble(minus, &QPushButton::clicked, [this, d] { flyttDato(d, -1); });
    Koble(pluss, &QPushButton::clicked, [this, d] { flyttDato(d, 1); });
    // Fires for typing and for setText alike. The handler reads the fields of both frames and
    // writes Label4, so no text may be put in before the constructor has made them all.
    connect(tid, &QLineEdit::textChanged, this, [this] { oppdaterVarighet(); });
    return f;
}

frm_Tidsjustering2::frm_Tidsjustering2(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Tidsjustering2"));
    setWindowTitle(QStringLiteral("Åpningstider for fangstredskaper"));
    Frame3 = new QGroupBox(QStringLiteral("Fangstplass, åpne- og lukketider"), this);
    Combo1 = new QComboBox(Frame3);
    Combo2 = new QComboBox(Frame3);
    Combo1->setEditable(true);
    Combo2->setEditable(true);
    List1 = new QListWidget(Frame3);
    auto *g3 = new QGridLayout(Frame3);
    g3->addWidget(Combo1, 0, 0);
    g3->addWidget(Combo2, 0, 1);
    g3->addWidget(List1, 1, 0, 1, 2);
    g3->setColumnStretch(0, 3);
    g3->setColumnStretch(1, 1);

    Frame2 = new QGroupBox(QStringLiteral("Åpne og lukketidspunkt"), this);
    Frame4 = tidsramme(QStringLiteral("Åpning"), Label1, Command11, Command12, Text1, Apningssteg,
                       {QStringLiteral("Command5"), QStringLiteral("Command4"), QStringLiteral("Command6"),
                        QStringLiteral("Command9"), QStringLiteral("Command10"), QStringLiteral("Command3"),
                        QStringLiteral("Command7"), QStringLiteral("Command8")});
    Frame5 = tidsramme(QStringLiteral("Lukking"), Label2, Command2, Command1, Text2, Lukkesteg,
                       {QStringLiteral("Command18"), QStringLiteral("Command19"), QStringLiteral("Command17"),
                        QStringLiteral("Command14"), QStringLiteral("Command13"), QStringLiteral("Command20"),
                        QStringLiteral("Command16"), QStringLiteral("Command15")});
    Label3 = new QLabel(QStringLiteral("Åpningstid:"), Frame2);
    Label4 = new QLabel(Frame2);
    auto *v2 = new QVBoxLayout(Frame2);
    v2->addWidget(Frame4);
    v2->addWidget(Frame5);
    auto *varighet = new QHBoxLayout;
    varighet->addWidget(Label3);
    varighet->addWidget(Label4, 1);
    v2->addLayout(varighet);

    Command23 = new QPushButton(QStringLiteral("&Stryk registrering"), this);
    Command22 = new QPushButton(QStringLiteral("&Lagre endringer"), this);
    Command21 = new QPushButton(QStringLiteral("&Avslutt"), this);
    for (QPushButton *b : {Command23, Command22, Command21})
        b->setAutoDefault(false);
    Navngi({{Frame3, "Frame3"},       {Frame2, "Frame2"},       {Frame4, "Frame4"},       {Frame5, "Frame5"},
            {Combo1, "Combo1"},       {Combo2, "Combo2"},       {List1, "List1"},         {Label1, "Label1"},
            {Label2, "Label2"},       {Label3, "Label3"},       {Label4, "Label4"},       {Command11, "Command11"},
            {Command12, "Command12"}, {Command2, "Command2"},   {Command1, "Command1"},   {Text1, "Text1"},
            {Text2, "Text2"},         {Command23, "Command23"}, {Command22, "Command22"}, {Command21, "Command21"}});
    auto *rad = new QHBoxLayout;
    rad->addWidget(Frame3, 1);
    rad->addWidget(Frame2, 1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(rad);
    v->addLayout(Knapperad({Command23, Command22, Command21}));

    Koble(Combo1, &QComboBox::activated, &frm_Tidsjustering2::Liste);
    Koble(Combo2, &QComboBox::activated, &frm_Tidsjustering2::Liste);
    // A click or an arrow key chooses a period.
    Koble(List1, &QListWidget::currentRowChanged, [this] {
        // Clearing the list reports row -1, which is skipped here. The test on the id stops the
        // call that VelgPeriode sets off itself when it moves the current row.
        if (List1->currentRow() >= 0 && m_perioder.value(List1->currentRow()).id != m_valgt)
            VelgPeriode(List1->currentRow());
    });
    Koble(Command22, &QPushButton::clicked, &frm_Tidsjustering2::Command22_Click);
    Koble(Command23, &QPushButton::clicked, &frm_Tidsjustering2::Command23_Click);
    Koble(Command21, &QPushButton::clicked, [this] { accept(); });
}

void frm_Tidsjustering2::Form_Load()
{
    Steg = 10;
    const QStringList ar = Periodear(AktivStasjonslokalitet);
    Combo2->addItems(ar);
    // Starts on the last year in the list; with no years the index becomes -1, which means no
    // choice.
    Combo2->setCurrentIndex(int(ar.size()) - 1);
    Steg = 20;
    const QStringList plasser = Periodeplasser(AktivStasjonslokalitet);
    Combo1->addItems(plasser);
    Combo1->setCurrentIndex(plasser.isEmpty() ? -1 : 0);
    Steg = 30;
    // Has to be called outright: setting the index in code does not send activated, the signal
    // that otherwise runs it.
    Liste();
}

void frm_Tidsjustering2::Liste()
{
    // Replaced before the list is cleared and filled, so that a row looked up by the handler of
    // List1 belongs to the new periods.
    m_perioder = LesLukkedePerioder(AktivStasjonslokalitet, Combo1->currentText(), Combo2->currentText());
    List1->clear();
    for (const Periodeoppforing &p : m_perioder)
        List1->addItem(p.tekst());
    const bool noen = !m_perioder.isEmpty();
    // The casts give the braces one common element type, as a group box and a button are different
    // pointer types.
    for (QWidget *w : {static_cast<QWidget *>(Frame4), static_cast<QWidget *>(Frame5),
                       static_cast<QWidget *>(Command22), static_cast<QWidget *>(Command23)})
        w->setEnabled(noen);
    for (QPushButton *b : {Command22, Command23})
        ui::setStateColour(b, noen ? ui::State::Active : ui::State::Normal);
    // Forgets the old period before the first row is chosen. With no periods it stays 0, and the
    // frames and buttons are disabled.
    m_valgt = 0;
    if (noen)
        VelgPeriode(0);
}

void frm_Tidsjustering2::VelgPeriode(int rad)
{
    if (rad < 0 || rad >= m_perioder.size())
        return;
    const Periodeoppforing &p = m_perioder.at(rad);
    // Must be set before setCurrentRow, whose signal would otherwise find another id and call this
    // method again from within.
    m_valgt = p.id;
    List1->setCurrentRow(rad);
    Label1->setText(p.apnet.toString(Datoform));
    Text1->setText(p.apnet.toString(QStringLiteral("HH:mm")));
    Label2->setText(p.lukket.toString(Datoform));
    Text2->setText(p.lukket.toString(QStringLiteral("HH:mm")));
    // Comes after the texts on purpose: each setText above may recalculate the duration while half
    // of the fields still belong to the previous period, and this line puts in the right one. The
    // absolute value makes the order of the two times irrelevant.
    Label4->setText(FormaterÅpningstid(static_cast<int>(std::llabs(Minuttgrenser(p.apnet, p.lukket)))));
    Frame4->setEnabled(true);
    Frame5->setEnabled(true);
}

void frm_Tidsjustering2::JusterTidspunkt(QLineEdit *boks, int n)
{
    // Only the clock time is passed on, so the date label stays as it is. setText sends
    // textChanged, which brings the duration up to date.
    boks->setText(tj::JusterTidspunkt(boks->text(), n));
    boks->setFocus();
    // Marks the two digits after the colon, so that in 08:45 the 45 can be typed over.
    boks->setSelection(3, 2);
}

void frm_Tidsjustering2::flyttDato(QLabel *dato, int dager)
{
    const QDate d = QDate::fromString(dato->text(), Datoform);
    if (!d.isValid())
        return;
    // Neither date can be moved past today: with today's date shown, "+" beeps and changes
    // nothing.
    if (d.addDays(dager) > QDate::currentDate()) {
        QApplication::beep();
        return;
    }
    dato->setText(d.addDays(dager).toString(Datoform));
    // A label sends no signal when its text changes, so the duration has to be asked for here,
    // unlike in JusterTidspunkt.
    oppdaterVarighet();
}

void frm_Tidsjustering2::oppdaterVarighet()
{
    // While either time is empty, as before the first period is shown or when the user has cleared
    // a field, the last duration stays.
    if (Text1->text().isEmpty() || Text2->text().isEmpty())
        return;
    Label4->setText(Varighetstekst(Label1->text(), Text1->text(), Label2->text(), Text2->text()));
}

void frm_Tidsjustering2::Command22_Click()
{
    if (m_valgt == 0)
        return;
    Steg = 10;
    // Works on the texts as they stand in the fields. An error ends the method before anything is
    // asked or stored, and the fields keep what was typed.
    const Periodekontroll k =
        SjekkPeriode(Label1->text(), Text1->text(), Label2->text(), Text2->text(), QDate::currentDate());
    if (!k.feil.isEmpty()) {
        msg::MsgBox(k.feil, k.ikon);
        return;
    }
    if (msg::MsgBox(PeriodeSporsmal(k.minutter), msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Steg = 20;
    // Kept aside because Liste sets m_valgt back and then chooses the first row; the id is needed
    // to find the same period again.
    const qint64 id = m_valgt;
    LagrePeriode(id, k.start, k.stopp);
    Steg = 30;
    Liste();
    // The period may have got another row when the list was read again, so it is looked up by id.
    // If it no longer belongs to the chosen place and year, the first row stays chosen.
    for (int i = 0; i < m_perioder.size(); ++i)
        if (m_perioder.at(i).id == id)
            VelgPeriode(i);
    msg::MsgBox(T(QStringLiteral("Tidspunktene er oppdatert")), msg::vbInformation);
}

void frm_Tidsjustering2::Command23_Click()
{
    if (m_valgt == 0)
        return;
    if (msg::MsgBox(QStringLiteral("Vil du virkelig fjerne denne registreringen?"), msg::vbYesNo | msg::vbQuestion) !=
        msg::vbYes)
        return;
    Steg = 10;
    StrykPeriode(m_valgt);
    // Reads the list again and chooses the first period left; if that was the last one, the fields
    // and both buttons are disabled.
    Liste();
    msg::MsgBox(T(QStringLiteral("Registreringen er fjernet.")), msg::vbInformation);
}

// Escape presses "&Stryk registrering", which asks first.
void frm_Tidsjustering2::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (Command23->isEnabled())
            Command23->click();
        // Accepted even when the button is disabled, so plain Escape does not reach the base
        // class, where a dialog would normally close. Escape with a modifier key is passed on.
        e->accept();
        return;
    }
    Skjema::keyPressEvent(e);
}

}  // namespace tj
