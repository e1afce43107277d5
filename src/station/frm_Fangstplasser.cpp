/*
 * Edits one catch place and hands its name back to the caller. The mode is kept in the hidden
 * Check1, which the constructor sets and both Form_Load and Command2_Click read. In edit mode
 * Form_Load fills the fields from the stored row; saving passes the fields to LagreFangstplass,
 * whose non-empty answer is shown as the reason for refusal. Lagret() stays empty until a save has
 * gone through.
 */
#include "station/frm_Fangstplasser.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "station/Stasjonsdata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Fangstplasser::frm_Fangstplasser(const QString &lokalitet, bool endre, const QString &navn, QWidget *parent)
        : Skjema(parent), m_navn(navn)
{
    setObjectName(QStringLiteral("frm_Fangstplasser"));
    Frame1 = new QGroupBox(QStringLiteral("Merkelokalitet"), this);
    Label1 = new QLabel(lokalitet, Frame1);
    (new QVBoxLayout(Frame1))->addWidget(Label1);
    Text1 = new QLineEdit(this);
    Combo1 = new QComboBox(this);
    Combo1->addItems(Fangstredskaper());
    // Nothing is preselected, so a new place has an empty type until the user picks one.
    Combo1->setCurrentIndex(-1);
    Text3 = new QLineEdit(this);
    Text4 = new QLineEdit(this);
    Text3->setMaximumWidth(80);
    Text4->setMaximumWidth(80);
    Text2 = new QPlainTextEdit(this);
    Text2->setMaximumHeight(60);
    Check1 = new QCheckBox(QStringLiteral("Ny registrering"), this);
    // The box is never shown; it only carries the mode, so its state must not be changed after the
    // constructor.
    Check1->hide();
    Command2 = new QPushButton(QStringLiteral("&Lagre "), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"},
            {Label1, "Label1"},
            {Text1, "Text1"},
            {Combo1, "Combo1"},
            {Text3, "Text3"},
            {Text4, "Text4"},
            {Text2, "Text2"},
            {Check1, "Check1"},
            {Command2, "Command2"},
            {Command1, "Command1"}});
    auto *skjema = new QFormLayout;
    auto *Label2 = new QLabel(QStringLiteral("Navn"), this);
    auto *Label3 = new QLabel(QStringLiteral("Type"), this);
    auto *Label5 = new QLabel(QStringLiteral("Lengde (nett)"), this);
    auto *Label6 = new QLabel(QStringLiteral("Høyde (nett)"), this);
    auto *Label4 = new QLabel(QStringLiteral("Kommentar"), this);
    auto *Label7 = new QLabel(QStringLiteral("meter"), this);
    auto *Label8 = new QLabel(QStringLiteral("meter"), this);
    Navngi({{Label2, "Label2"},
            {Label3, "Label3"},
            {Label4, "Label4"},
            {Label5, "Label5"},
            {Label6, "Label6"},
            {Label7, "Label7"},
            {Label8, "Label8"}});
    // Puts a field and its unit side by side, with a stretch that keeps both to the left.
    auto rad = [this](QWidget *felt, QLabel *enhet) {
        auto *h = new QHBoxLayout;
        h->addWidget(felt);
        h->addWidget(enhet);
        h->addStretch();
        return h;
    };
    skjema->addRow(Label2, Text1);
    skjema->addRow(Label3, Combo1);
    skjema->addRow(Label5, rad(Text3, Label7));
    skjema->addRow(Label6, rad(Text4, Label8));
    skjema->addRow(Label4, Text2);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addLayout(skjema);
    v->addLayout(Knapperad({Check1, Command2, Command1}));
    Koble(Command2, &QPushButton::clicked, &frm_Fangstplasser::Command2_Click);
    // Cancelling leaves m_lagret unset, which tells the caller that no name was saved.
    Koble(Command1, &QPushButton::clicked, [this] { reject(); });

    const bool ny = !endre;
    Check1->setChecked(ny);
    setWindowTitle(T(ny ? QStringLiteral("Ny fangstplass") : QStringLiteral("Editer fangstplass")));
    if (ny) {
        // A new place starts with -1 as both length and height.
        Text3->setText(QStringLiteral("-1"));
        Text4->setText(QStringLiteral("-1"));
    }
}

void frm_Fangstplasser::Form_Load()
{
    if (Check1->isChecked())
        return;
    // The row is found by the name given to the constructor; when there is none, the fields stay
    // blank.
    if (const auto fp = LesFangstplass(AktivStasjonslokalitet, m_navn)) {
        Text1->setText(fp->navn);
        // findText gives -1 for a gear that is not in the list, and the box then shows no
        // selection.
        Combo1->setCurrentIndex(Combo1->findText(fp->redskap));
        Text3->setText(fp->lengde);
        Text4->setText(fp->hoyde);
        Text2->setPlainText(fp->kommentar);
    }
}

void frm_Fangstplasser::Command2_Click()
{
    const Fangstplass fp{Text1->text(), Combo1->currentText(), Text3->text(), Text4->text(), Text2->toPlainText()};
    // The old name goes along with the fields, since Text1 may by now hold a new one.
    const QString nei = LagreFangstplass(AktivStasjonslokalitet, Check1->isChecked(), m_navn, fp);
    // On refusal the window stays open with the entries as typed, so the user can correct them and
    // save again.
    if (!nei.isEmpty()) {
        msg::MsgBox(T(nei), msg::vbInformation);
        return;
    }
    // A new place's name is taken at once; after an edit it is handed back only if a row can be
    // read under the name now entered.
    if (Check1->isChecked() || LesFangstplass(AktivStasjonslokalitet, fp.navn))
        m_lagret = fp.navn;
    accept();
}

}  // namespace tj
