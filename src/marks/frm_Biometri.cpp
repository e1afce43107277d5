/*
 * Shows the measurements of one bird as rows of label and field, and turns them back into one
 * text. The hidden field Text2 carries the text both ways: RedigerBiometri fills it before exec
 * and reads it afterwards. Form_Activate spreads it over the rows once the window is shown, and
 * Command1_Click writes it anew when the values pass. Every other way out leaves Text2 alone, so
 * the caller gets back the text it sent.
 */
#include "marks/frm_Biometri.h"

#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "marks/Biometri.h"
#include "platform/msg/Dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tj {

namespace {
// The constructor builds this many rows and Form_Activate cuts the profile's variables to the same
// number, so an index into m_variabler also fits Label1 and Text1.
constexpr int Rader = 14;
}

frm_Biometri::frm_Biometri()
{
    setObjectName(QStringLiteral("frm_Biometri"));
    setWindowTitle(QStringLiteral("Biometri"));
    Frame1 = new QGroupBox(QStringLiteral("Oppgi biometriske mål"), this);
    auto *g = new QGridLayout(Frame1);
    for (int i = 0; i < Rader; ++i) {
        auto *l = new QLabel(Frame1);
        auto *t = new QLineEdit(Frame1);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Lets eventFilter see the keys of the field before the field itself does.
        t->installEventFilter(this);
        g->addWidget(l, i, 0);
        g->addWidget(t, i, 1);
        Label1 << l;
        Text1 << t;
    }
    Text2 = new QLineEdit(this);
    Text2->hide();
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"}, {Text2, "Text2"}, {Command1, "Command1"}, {Command2, "Command2"}});
    // Without this Qt could let Return press one of the buttons by itself; in the fields that key
    // is handled by eventFilter.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command1, Command2}));

    Koble(Command1, &QPushButton::clicked, &frm_Biometri::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Biometri::Command2_Click);
}

// Hides and empties the rows; Form_Activate then shows as many as the profile has variables.
void frm_Biometri::Form_Load()
{
    for (int i = 0; i < Rader; ++i) {
        Label1[i]->hide();
        Text1[i]->hide();
        Text1[i]->clear();
    }
}

void frm_Biometri::showEvent(QShowEvent *e)
{
    Skjema::showEvent(e);
    // The rows are built once the window is up, so a question about hidden values has a window behind it.
    QTimer::singleShot(0, this, [this] { Vakt([this] { Form_Activate(); }); });
}

void frm_Biometri::Form_Activate()
{
    // Text2 must be filled before the dialog is shown, as this is where the incoming text is read.
    const QString inn = Text2->text().trimmed();
    // The dialog has 14 rows; a variable beyond them counts as hidden below.
    m_variabler = ProfilensBiometrivariabler().mid(0, Rader);
    QStringList koder;
    for (int n = 0; n < m_variabler.size(); ++n) {
        Label1[n]->setText(m_variabler[n]);
        Label1[n]->show();
        Text1[n]->show();
        if (!inn.isEmpty())
            Text1[n]->setText(HentBiometriVerdi(m_variabler[n], inn));
        koder << KodeFraListetekst(m_variabler[n]);
    }
    if (!m_variabler.isEmpty())
        Text1[0]->setFocus();
    TilpassStorrelse();
    bool videre = true;
    // With a row for VL alone, "VL:112!VE:23.5!" has one hidden piece, the one for VE. The
    // question is put once per piece, and one answer other than Yes closes the dialog with Text2
    // unchanged.
    const qsizetype skjulte = SkjulteBiometrideler(inn, koder).size();
    for (qsizetype i = 0; i < skjulte; ++i)
        if (msg::MsgBox(
                T(QStringLiteral("Det er lagret flere biometrivariable enn de som vises. Årsaken er at disse ikke "
                                 "er satt som synlige i din profil. Hvis du endrer noen av biometriverdiene vil "
                                 "de som ikke er synlige ikke bli lagret! Vil du likevel fortsette?")),
                msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
            videre = false;
    if (!videre)
        hide();
}

// Checks and collects the rows first and writes Text2 only after the last one has passed. A
// refused value leaves the dialog open with the focus in its field.
void frm_Biometri::Command1_Click()
{
    QList<std::pair<QString, QString>> verdier;
    for (int n = 0; n < m_variabler.size(); ++n) {
        // ":" and "!" separate code, value and variable in the stored text, so a value holding one
        // of them could not be read back.
        if (ErUlovligBiometriverdi(Text1[n]->text())) {
            msg::MsgBox(T(QStringLiteral("En biometriverdi kan ikke inneholde tegnene : og !")) + QStringLiteral("\n") +
                            m_variabler[n] + QStringLiteral(": ") + Text1[n]->text(),
                        msg::vbInformation);
            Text1[n]->setFocus();
            return;
        }
        verdier.append({m_variabler[n], Text1[n]->text()});
    }
    Text2->setText(LagBiometritekst(verdier));
    // Hiding a dialog ends its exec loop, and RedigerBiometri then reads Text2.
    hide();
}

void frm_Biometri::Command2_Click() { hide(); }

// Qt calls this for Esc and for the window's close button, so both act as "&Avbryt".
void frm_Biometri::reject() { Command2_Click(); }

// Return and Enter in a field act as "&OK", and the arrows move between the fields like Tab.
// Returning true keeps these keys from the field; other events go on to the base class.
bool frm_Biometri::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(e)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: Vakt([this] { Command1_Click(); }); return true;
        case Qt::Key_Down: focusNextChild(); return true;
        case Qt::Key_Up: focusPreviousChild(); return true;
        default: break;
        }
    }
    return Skjema::eventFilter(o, e);
}

QString RedigerBiometri(const QString &biometri)
{
    frm_Biometri f;
    if (!f.Last())
        return biometri;
    f.Text2->setText(biometri);
    f.exec();
    return f.Text2->text();
}

}  // namespace tj
