/*
 * Asks for one search value in a small dialog and hands it back as quoted text. HentSøkeverdi
 * makes a fresh dialog for each question, sets the length limit, shows it and reads Text1
 * afterwards, so the text field carries the result and the closing slots just hide the window.
 * Cancelling empties the field first, which makes it equal to an empty answer. Typing passes
 * through an event filter that keeps the limit, while the pad writes to the field directly.
 */
#include "toolbox/frm_Sokevariabel.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "toolbox/Sokebygger.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Sokevariabel::frm_Sokevariabel(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Søkevariabel"));
    setWindowTitle(QStringLiteral("Oppsett av kriterier"));
    Frame1 = new QGroupBox(QStringLiteral("Angi verdi"), this);
    Text1 = new QLineEdit(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(Text1);
    Text1->installEventFilter(this);

    Frame2 = new QGroupBox(QStringLiteral("Tall"), this);
    auto *pad = new QGridLayout(Frame2);
    const QString tegn = QStringLiteral("1234567890.");
    // Three buttons to a row: "1" (i = 0) becomes Command7 at row 0, column 0, and "." (i = 10)
    // becomes Command17 at row 3, column 1, which leaves row 3, column 2 for "<-".
    for (int i = 0; i < tegn.size(); ++i) {
        auto *b = new QPushButton(QString(tegn[i]), Frame2);
        b->setObjectName(QStringLiteral("Command%1").arg(7 + i));
        b->setAutoDefault(false);
        pad->addWidget(b, i / 3, i % 3);
        Tallknapper << b;
        const QChar c = tegn[i];
        Koble(b, &QPushButton::clicked, [this, c] { Text1->setText(Text1->text() + c); });
    }
    Command3 = new QPushButton(QStringLiteral("<-"), Frame2);
    Command3->setAutoDefault(false);
    pad->addWidget(Command3, 3, 2);
    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command1 = new QPushButton(QStringLiteral("Avbryt"), this);
    // Enter in a dialog can press an auto-default button. With that off, Enter in Text1 is left to
    // returnPressed, which leads to Command2_Click.
    for (auto *b : {Command1, Command2})
        b->setAutoDefault(false);
    Navngi({{Frame1, "Frame1"},
            {Text1, "Text1"},
            {Frame2, "Frame2"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"}});

    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addWidget(Frame2);
    v->addLayout(Knapperad({Command2, Command1}));

    Koble(Command1, &QPushButton::clicked, &frm_Sokevariabel::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Sokevariabel::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Sokevariabel::Command3_Click);
    Koble(Text1, &QLineEdit::returnPressed, &frm_Sokevariabel::Command2_Click);
}

void frm_Sokevariabel::showEvent(QShowEvent *e)
{
    Skjema::showEvent(e);
    Text1->setFocus();
}

bool frm_Sokevariabel::eventFilter(QObject *o, QEvent *e)
{
    // The input length holds typing back only.
    if (o == Text1 && e->type() == QEvent::KeyPress && m_lengde > 0) {
        const auto *k = static_cast<QKeyEvent *>(e);
        // Keys without a printable character pass, so Backspace and the arrows still work in a
        // full field. Selected text is not counted since the key replaces it: with a limit of 4
        // and "34" selected in "1234", 4 - 2 = 2 and the key passes.
        if (!k->text().isEmpty() && k->text()[0].isPrint() &&
            Text1->text().size() - Text1->selectedText().size() >= m_lengde)
            return true;
    }
    return Skjema::eventFilter(o, e);
}

void frm_Sokevariabel::Command1_Click()
{
    Text1->clear();
    hide();
}

void frm_Sokevariabel::Command2_Click()
{
    // HentSøkeverdi puts the text between apostrophes, so one inside it would blur where the value
    // ends. The window stays open with the text for correction.
    if (Text1->text().contains(QLatin1Char('\''))) {
        msg::MsgBox(T(QStringLiteral("Ikke lov å bruke ' (apostrof) som søkevariabel.")), msg::vbInformation);
        return;
    }
    hide();
}

void frm_Sokevariabel::Command3_Click()
{
    // Takes the last character, wherever the cursor stands.
    if (!Text1->text().isEmpty())
        Text1->setText(Text1->text().chopped(1));
}

QString HentSøkeverdi(const QString &parameter, QWidget *parent)
{
    frm_Sokevariabel d(parent);
    d.SettInputlengde(Inputlengde(parameter));
    if (parameter == QLatin1String("Dato"))
        d.Text1->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    d.Vis();
    const QString t = d.Text1->text();
    return t.isEmpty() ? QString() : QStringLiteral("'[") + t + QStringLiteral("]'");
}

}  // namespace tj
