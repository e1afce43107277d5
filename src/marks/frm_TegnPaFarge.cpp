/*
 * Paints buttons in palette colours and runs the dialog that asks for a ring's characters and
 * their colour. A caller uses Bruk, then exec, then Valgt, in that order. The chosen colour is
 * held both in m_farge and as the caption of Command2, and Command1_Click sets the two together.
 * Closing only hides the window, so the answer can be read afterwards and the colour is still
 * there the next time.
 */
#include "marks/frm_TegnPaFarge.h"

#include "common/Oversett.h"
#include "marks/Fargekode.h"
#include "platform/msg/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

void VisFarge(QPushButton *b, const QString &tekst, int farge)
{
    b->setText(tekst);
    if (farge < 0) {
        // Removes the style of an earlier ring, so a button that is emptied gets its normal look
        // back.
        b->setStyleSheet({});
        return;
    }
    const QColor c(Palett()[farge].farge);
    // Lightness runs from 0 to 255. Pure black has 0 and gets white text, while pure red has 127
    // and gets black text. The index must lie within the palette; only negative values are caught
    // above.
    b->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                         .arg(c.name(), c.lightness() < 100 ? QStringLiteral("white") : QStringLiteral("black")));
}

namespace {
// The tooltips of this dialog differ from the palette's names for G and S.
QString tooltip(int i)
{
    if (i == 2)
        return QStringLiteral("Grønn (G)");
    if (i == 13)
        return QStringLiteral("Grå (S)");
    return QString::fromUtf8(Palett()[i].tooltip);
}
}  // namespace

frm_TegnPaFarge::frm_TegnPaFarge()
{
    setObjectName(QStringLiteral("frm_TegnPaFarge"));
    setWindowTitle(QStringLiteral("Angivelse av tegn på fargering"));
    Frame1 = new QGroupBox(QStringLiteral("Tegn på ringen"), this);
    Text1 = new QLineEdit(Frame1);
    Frame2 = new QGroupBox(QStringLiteral("Farge på tegn"), this);
    // Created without a caption, which Command3_Click takes to mean that no colour is chosen.
    Command2 = new QPushButton(Frame2);
    Frame3 = new QGroupBox(QStringLiteral("Farger"), this);
    auto *farger = new QHBoxLayout(Frame3);
    for (int i = 0; i < AntallFarger; ++i) {
        auto *b = new QPushButton(Frame3);
        VisFarge(b, Palett()[i].bokstav, i);
        b->setToolTip(tooltip(i));
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        b->setFixedWidth(28);
        farger->addWidget(b);
        Command1 << b;
        Koble(b, &QPushButton::clicked, [this, i] { Command1_Click(i); });
    }
    Command3 = new QPushButton(QStringLiteral("OK"), this);
    Command4 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"},
            {Text1, "Text1"},
            {Frame2, "Frame2"},
            {Command2, "Command2"},
            {Frame3, "Frame3"},
            {Command3, "Command3"},
            {Command4, "Command4"}});
    for (QPushButton *b : {Command2, Command3, Command4})
        b->setAutoDefault(false);
    Command2->setFixedWidth(28);
    (new QHBoxLayout(Frame1))->addWidget(Text1);
    auto *f2 = new QHBoxLayout(Frame2);
    f2->addWidget(Command2);
    f2->addStretch();
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addWidget(Frame2);
    l->addWidget(Frame3);
    l->addLayout(Knapperad({Command3, Command4}));

    Koble(Command3, &QPushButton::clicked, &frm_TegnPaFarge::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_TegnPaFarge::Command4_Click);
}

void frm_TegnPaFarge::Bruk(const QString &tegn, int farge)
{
    Text1->setText(tegn);
    // With -1 both m_farge and the caption of Command2 stay as they were, which is how the last
    // colour carries over to the next ring.
    if (farge >= 0)
        Command1_Click(farge);
    // The instance is reused, so an earlier OK must not make Valgt return a result for this
    // showing.
    m_ok = false;
}

std::optional<frm_TegnPaFarge::Tegn> frm_TegnPaFarge::Valgt() const
{
    if (!m_ok || m_farge < 0)
        return std::nullopt;
    // The text is returned untrimmed and in the case typed; Fargeredigering turns it into capitals
    // when it builds the ring code.
    return Tegn{Palett()[m_farge].bokstav, Text1->text()};
}

void frm_TegnPaFarge::Command1_Click(int i)
{
    m_farge = i;
    VisFarge(Command2, Palett()[i].bokstav, i);
}

void frm_TegnPaFarge::Command3_Click()
{
    // Spaces alone count as no characters. Both checks return before m_ok is set, so the dialog
    // stays open with its input.
    if (Text1->text().trimmed().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Ingen tegn angitt")), msg::vbInformation);
        return;
    }
    if (Command2->text().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Ingen tegnfarge angitt")), msg::vbInformation);
        return;
    }
    m_ok = true;
    hide();
}

void frm_TegnPaFarge::Command4_Click()
{
    // Only the answer is withdrawn; text and colour are left in place, and Bruk replaces the text
    // before the next showing.
    m_ok = false;
    hide();
}

// Qt dialogs call reject for Esc, so that key ends the dialog in the same way as "&Avbryt".
void frm_TegnPaFarge::reject() { Command4_Click(); }

void frm_TegnPaFarge::showEvent(QShowEvent *e)
{
    Skjema::showEvent(e);
    // The characters can be typed at once, also when the dialog is shown again with the focus left
    // on another button.
    Text1->setFocus();
}

}  // namespace tj
