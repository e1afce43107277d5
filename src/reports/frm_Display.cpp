/*
 * Steps through a list of RingingData IDs and shows one row as captioned plain text. The
 * constructor builds two parallel columns, captions in Frame3 and values in Label8, whose indexes
 * are also those of the rendered values. Form_Load then sets the row count and shows the start
 * row. A step changes m_posisjon first, then has VisPost read the row by its ID and visPosisjon
 * write n/count. VisPoster wraps this in one call and hands back the final index.
 */
#include "reports/frm_Display.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "reports/Postvisning.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tj {

namespace {

// Caption and value rows stand in two frames; equal heights keep each caption level with its value.
constexpr int kRadavstand = 2;

// Both frames get their layout here, so margins and row spacing cannot differ between captions and
// values. Passing the frame as parent installs the layout and makes the frame its owner.
QVBoxLayout *radlayout(QGroupBox *ramme)
{
    auto *l = new QVBoxLayout(ramme);
    l->setSpacing(kRadavstand);
    l->setContentsMargins(8, 8, 8, 8);
    return l;
}

}  // namespace

// The start index is pulled into range: with three IDs, 7 becomes 2 and -4 becomes 0. An empty
// list is caught before the clamp, since its upper bound would be -1, below the lower bound 0,
// which std::clamp does not allow.
frm_Display::frm_Display(const QList<qint64> &ider, int start, QWidget *parent)
        : Skjema(parent), m_ider(ider), m_posisjon(ider.isEmpty() ? -1 : std::clamp(start, 0, int(ider.size()) - 1))
{
    setObjectName(QStringLiteral("frm_Display"));
    setWindowTitle(QStringLiteral("Visning av merke-, kontroll- og gjenfunnsdata"));
    Frame3 = new QGroupBox(this);
    Frame4 = new QGroupBox(this);
    auto tekst = [this](const char *t) { return new QLabel(QString::fromUtf8(t), Frame3); };
    Label1 = tekst("Inst + Ringnummer");
    Label3 = tekst("Art");
    Label12 = tekst("ID-Metode");
    Label13 = tekst("Info metallring");
    Label2 = tekst("Andre merker");
    Label17 = tekst("Manipulert");
    Label24 = tekst("Transportert");
    Label26 = tekst("Lokkemetode");
    Label25 = tekst("Fangstmetode");
    Label15 = tekst("Forhold");
    Label14 = tekst("Omstendigheter");
    Label16 = tekst("Ang. omstendigh.");
    Label27 = tekst("Kjønn");
    Label28 = tekst("Alder");
    Label29 = tekst("Status");
    Label31 = tekst("Dato");
    Label19 = tekst("/Tid");
    Label18 = tekst("Nøyaktighet");
    Label32 = tekst("Lokalitet");
    Label33 = tekst("Land/område/fylke");
    Label34 = tekst("Koordinater");
    Label35 = tekst("Nøyaktighet");
    Label36 = tekst("Kommentar");
    Label7 = tekst("Ringmerker");
    Label9 = tekst("Gruppe");
    Label4 = tekst("Avstand");
    Label5 = tekst("Retning");
    Label6 = tekst("Tid");
    const int hoyde = fontMetrics().height() + 4;
    // One caption per value row, in the rows' order; the date row has two.
    const QList<QList<QLabel *>> rader{
        {Label1},  {Label3},  {Label12}, {Label13}, {Label2},  {Label17}, {Label24},          {Label26}, {Label25},
        {Label15}, {Label14}, {Label16}, {Label27}, {Label28}, {Label29}, {Label31, Label19}, {Label18}, {Label32},
        {Label33}, {Label34}, {Label35}, {Label36}, {Label7},  {Label9},  {Label4},           {Label5},  {Label6}};
    // The 27 caption rows must keep the order of the values: Label1 stands beside Label8[0], the
    // date row beside Label8[15], and Label4 to Label6 beside Label8[24] to Label8[26].
    QVBoxLayout *venstre = radlayout(Frame3);
    for (const QList<QLabel *> &rad : rader) {
        auto *r = new QHBoxLayout;
        r->setSpacing(0);
        r->addStretch();
        for (QLabel *l : rad) {
            l->setFixedHeight(hoyde);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            r->addWidget(l);
        }
        venstre->addLayout(r);
    }
    // Spare height goes to a stretch at the bottom of each column, so the rows stay packed from
    // the top.
    venstre->addStretch();
    QVBoxLayout *hoyre = radlayout(Frame4);
    for (int i = 0; i < Postvisning::Antall; ++i) {
        auto *l = new QLabel(Frame4);
        l->setObjectName(QStringLiteral("Label8_%1").arg(i));
        l->setFixedHeight(hoyde);
        // A long code text is cut at the frame's edge rather than widen the window past the screen.
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Record text may hold characters such as <, which a label's default format detection
        // could take for markup.
        l->setTextFormat(Qt::PlainText);
        hoyre->addWidget(l);
        Label8.push_back(l);
    }
    hoyre->addStretch();

    Label10 = new QLabel(this);
    QFont stor = Label10->font();
    stor.setPointSizeF(12);
    Label10->setFont(stor);
    Label10->setAlignment(Qt::AlignCenter);
    Label10->setMinimumWidth(110);
    Command1 = new QPushButton(QStringLiteral("&Forrige"), this);
    Command2 = new QPushButton(QStringLiteral("&Neste"), this);
    Command3 = new QPushButton(QStringLiteral("F&ørste"), this);
    Command4 = new QPushButton(QStringLiteral("&Siste"), this);
    Command5 = new QPushButton(QStringLiteral("&Avslutt"), this);
    // In a dialog, Qt would otherwise let Enter press one of these buttons.
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5})
        b->setAutoDefault(false);
    Navngi({{Frame3, "Frame3"},     {Label1, "Label1"},     {Label3, "Label3"},     {Label12, "Label12"},
            {Label13, "Label13"},   {Label2, "Label2"},     {Label17, "Label17"},   {Label24, "Label24"},
            {Label26, "Label26"},   {Label25, "Label25"},   {Label15, "Label15"},   {Label14, "Label14"},
            {Label16, "Label16"},   {Label27, "Label27"},   {Label28, "Label28"},   {Label29, "Label29"},
            {Label31, "Label31"},   {Label19, "Label19"},   {Label18, "Label18"},   {Label32, "Label32"},
            {Label33, "Label33"},   {Label34, "Label34"},   {Label35, "Label35"},   {Label36, "Label36"},
            {Label7, "Label7"},     {Label9, "Label9"},     {Label4, "Label4"},     {Label5, "Label5"},
            {Label6, "Label6"},     {Frame4, "Frame4"},     {Label10, "Label10"},   {Command1, "Command1"},
            {Command2, "Command2"}, {Command3, "Command3"}, {Command4, "Command4"}, {Command5, "Command5"}});

    auto *rammer = new QHBoxLayout;
    rammer->addWidget(Frame3);
    rammer->addWidget(Frame4, 1);
    auto *knapper = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command2, Command3, Command4})
        knapper->addWidget(b);
    knapper->addWidget(Label10, 1);
    knapper->addWidget(Command5);
    auto *l = new QVBoxLayout(this);
    l->addLayout(rammer);
    l->addLayout(knapper);
    // The value labels ignore the width of their text, so the size hint gives only the height, and
    // only once the layout is in place.
    resize(720, sizeHint().height());

    Koble(Command1, &QPushButton::clicked, &frm_Display::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Display::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Display::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Display::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Display::Command5_Click);
}

// m_antall has to be set before visPosisjon reads it. Without rows VisPost is skipped, because
// index -1 would reach outside m_ider, and the position reads "0/0".
void frm_Display::Form_Load()
{
    m_antall = int(m_ider.size());
    for (QLabel *l : Label8)
        l->clear();
    if (m_antall > 0)
        VisPost();
    // Command3_Click and Command4_Click set the index unchecked, so an empty list depends on their
    // buttons being disabled here.
    if (m_antall <= 1)
        for (QPushButton *b : {Command1, Command2, Command3, Command4})
            b->setEnabled(false);
    visPosisjon();
}

// The value texts are copied before the base class translates the window and put back afterwards
// by index; the position is simply written anew.
void frm_Display::OversettVindu()
{
    QStringList verdier;
    for (const QLabel *l : Label8)
        verdier << l->text();
    Skjema::OversettVindu();
    for (std::size_t i = 0; i < Label8.size(); ++i)
        Label8[i]->setText(verdier[qsizetype(i)]);
    visPosisjon();
}

// Values 0 to 23 are filled for each row. Distance, direction and time (24 to 26) are filled only
// when visAvstand is set.
void frm_Display::VisPost()
{
    const std::optional<Postvisning> p = LesPostverdier(m_ider[m_posisjon]);
    if (!p) {  // the row went away since the selection was made
        msg::MsgBox(T(QStringLiteral("Peker ikke på noen post")), msg::vbOKOnly);
        return;
    }
    for (int i = 0; i < 24; ++i)
        Label8[i]->setText(p->verdier[i]);
    // Captions and values are hidden in pairs, so the two columns keep the same number of rows.
    for (QLabel *l : {Label4, Label5, Label6, Label8[24], Label8[25], Label8[26]})
        l->setVisible(p->visAvstand);
    if (p->visAvstand)
        for (int i = 24; i < Postvisning::Antall; ++i)
            Label8[i]->setText(p->verdier[i]);
    // Paints at once instead of waiting for the event loop.
    repaint();
}

void frm_Display::visPosisjon()
{
    Label10->setText(QString::number(m_posisjon + 1) + QLatin1Char('/') + QString::number(m_antall));
}

// Stepping onto the first row leaves this button enabled; the next press finds index 0, beeps and
// disables it. Either way "&Neste" becomes available again.
void frm_Display::Command1_Click()
{
    if (m_posisjon <= 0) {
        QApplication::beep();
        Command1->setEnabled(false);
    } else {
        --m_posisjon;
        VisPost();
        visPosisjon();
    }
    Command2->setEnabled(true);
}

// Mirrors Command1_Click at the far end, except that a press on the last row also reads and shows
// that row again.
void frm_Display::Command2_Click()
{
    if (m_posisjon >= m_antall - 1) {
        QApplication::beep();
        VisPost();
        Command2->setEnabled(false);
    } else {
        ++m_posisjon;
        VisPost();
        visPosisjon();
    }
    Command1->setEnabled(true);
}

// The jumps know which end they land on, so they disable the button for that direction at once,
// without the extra press a single step needs.
void frm_Display::Command3_Click()
{
    m_posisjon = 0;
    VisPost();
    visPosisjon();
    Command1->setEnabled(false);
    Command2->setEnabled(true);
}

void frm_Display::Command4_Click()
{
    m_posisjon = m_antall - 1;
    VisPost();
    visPosisjon();
    Command1->setEnabled(true);
    Command2->setEnabled(false);
}

void frm_Display::Command5_Click() { close(); }

int VisPoster(QWidget *opener, const QList<qint64> &ider, int start)
{
    if (ider.isEmpty())
        return -1;
    frm_Display d(ider, start, opener);
    d.Vis();
    return d.Posisjon();
}

}  // namespace tj
