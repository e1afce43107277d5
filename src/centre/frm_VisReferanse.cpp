/*
 * Shows one record as two columns of labels, captions in Frame3 and values in Frame4. Form_Load
 * reads the control or recovery by its reference, and SettinnData turns a record into row texts
 * with LagPostrader. The two data buttons swap the values between that record and the ringing of
 * the same ring. m_gjenfunn keeps the recovery even while the ringing is on view, because its
 * scheme and ring number are the key to the ringing.
 */
#include "centre/frm_VisReferanse.h"
#include "centre/Postrader.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_VisReferanse::frm_VisReferanse(const QString &referanse, QWidget *parent) : Skjema(parent), m_referanse(referanse)
{
    setObjectName(QStringLiteral("frm_VisReferanse"));
    Frame3 = new QGroupBox(this);
    Frame4 = new QGroupBox(QStringLiteral("Gjenfunnsdata"), this);
    // The columns are separate layouts, so only the shared row height and the equal spacing keep a
    // caption level with its value. A font height of 16 gives rows of 20 pixels.
    const int hoyde = fontMetrics().height() + 4;
    auto *venstre = new QVBoxLayout(Frame3);
    venstre->setSpacing(2);
    for (const char *t : Postradtekster) {
        auto *rad = new QHBoxLayout;
        rad->setSpacing(0);
        rad->addStretch();
        // The "Dato" row is made of two labels, which read "Dato/Tid" together because the row has
        // no spacing.
        for (const QString &del : QString::fromUtf8(t) == QLatin1String("Dato")
                                      ? QStringList{QStringLiteral("Dato"), QStringLiteral("/Tid")}
                                      : QStringList{QString::fromUtf8(t)}) {
            auto *l = new QLabel(del, Frame3);
            l->setFixedHeight(hoyde);
            rad->addWidget(l);
        }
        venstre->addLayout(rad);
    }
    // These captions come after the rows from Postradtekster and are shown and hidden with values
    // 24, 25 and 26, so the captions above must fill rows 0 to 23 for the columns to match.
    Label4 = new QLabel(QStringLiteral("Avstand"), Frame3);
    Label5 = new QLabel(QStringLiteral("Retning"), Frame3);
    Label6 = new QLabel(QStringLiteral("Tid"), Frame3);
    for (QLabel *l : {Label4, Label5, Label6}) {
        l->setFixedHeight(hoyde);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        venstre->addWidget(l);
    }
    venstre->addStretch();
    auto *hoyre = new QVBoxLayout(Frame4);
    hoyre->setSpacing(2);
    for (int i = 0; i < Postrader::Antall; ++i) {
        auto *l = new QLabel(Frame4);
        l->setObjectName(QStringLiteral("Label8_%1").arg(i));
        l->setFixedHeight(hoyde);
        // Otherwise QLabel could take a record text with tags in it for rich text.
        l->setTextFormat(Qt::PlainText);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        hoyre->addWidget(l);
        Label8.push_back(l);
    }
    hoyre->addStretch();
    Command1 = new QPushButton(QStringLiteral("&Merkedata"), this);
    Command2 = new QPushButton(QStringLiteral("&Gjenfunnsdata"), this);
    Command5 = new QPushButton(QStringLiteral("&Avslutt"), this);
    for (QPushButton *b : {Command1, Command2, Command5})
        b->setAutoDefault(false);
    Navngi({{Frame3, "Frame3"},
            {Frame4, "Frame4"},
            {Label4, "Label4"},
            {Label5, "Label5"},
            {Label6, "Label6"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command5, "Command5"}});
    auto *rammer = new QHBoxLayout;
    rammer->addWidget(Frame3);
    rammer->addWidget(Frame4, 1);
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(Command1);
    knapper->addWidget(Command2);
    knapper->addStretch();
    knapper->addWidget(Command5);
    auto *l = new QVBoxLayout(this);
    l->addLayout(rammer);
    l->addLayout(knapper);
    resize(640, sizeHint().height());

    Koble(Command1, &QPushButton::clicked, &frm_VisReferanse::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_VisReferanse::Command2_Click);
    Koble(Command5, &QPushButton::clicked, &frm_VisReferanse::Command5_Click);
}

void frm_VisReferanse::Form_Load()
{
    setWindowTitle(QStringLiteral("Visning av kontroll/gjenfunn for referanse") + QLatin1Char(' ') + m_referanse);
    // When no record has the reference, the value labels stay empty and the Merkedata button does
    // nothing.
    m_gjenfunn = LesGjenfunnForReferanse(m_referanse);
    if (m_gjenfunn)
        SettinnData(*m_gjenfunn);
}

void frm_VisReferanse::OversettVindu()
{
    // The base goes first so that the full caption set below is the one that stays.
    Skjema::OversettVindu();
    // The caption carries the reference, which no table row holds.
    setWindowTitle(T(QStringLiteral("Visning av kontroll/gjenfunn for referanse")) + QLatin1Char(' ') + m_referanse);
}

void frm_VisReferanse::SettinnData(const Ringingrad &rad)
{
    const Postrader p = LagPostrader(rad, Radform::Referanse);
    for (int i = 0; i < Postrader::Antall; ++i)
        Label8[i]->setText(p.verdier[i]);
    // Captions and values are switched together, and again for each record, so rows hidden for one
    // record return for the next.
    for (QLabel *l : {Label4, Label5, Label6, Label8[24], Label8[25], Label8[26]})
        l->setVisible(p.visAvstand);
    repaint();
}

void frm_VisReferanse::Command1_Click()
{
    if (!m_gjenfunn)
        return;
    std::optional<Ringingrad> merking;
    {
        // The inner scope ends the hourglass before a message box can appear.
        ui::Hourglass timeglass;
        merking = LesMerkingForRing(m_gjenfunn->tekst(felt::EUScheme), m_gjenfunn->tekst(felt::EUIdentnum));
    }
    if (!merking) {
        msg::MsgBox(T(QStringLiteral("Merkedata ikke tilgjengelig")), msg::vbInformation);
        return;
    }
    // m_gjenfunn is deliberately left alone: the ringing is only shown, and the lookup key stays
    // that of the recovery.
    SettinnData(*merking);
    Frame4->setTitle(QStringLiteral("Merkedata"));
}

void frm_VisReferanse::Command2_Click()
{
    ui::Hourglass timeglass;
    // Read again instead of taken from m_gjenfunn, so changes made since the window opened are
    // shown. If the record is gone, the present view stays.
    const auto g = LesGjenfunnForReferanse(m_referanse);
    if (!g)
        return;
    m_gjenfunn = g;
    SettinnData(*g);
    Frame4->setTitle(QStringLiteral("Gjenfunnsdata"));
}

void frm_VisReferanse::Command5_Click() { accept(); }

}  // namespace tj
