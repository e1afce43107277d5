/*
 * Adjusts the time in the caption of one row, either by minute buttons or by typing. The caption,
 * such as "Lukket 01.01.2000 00:00:00", is kept whole in m_radtekst and cut by position: the last
 * 19 characters are date and time, the last 8 the time. A minute step rewrites it at once through
 * JusterMinutter, while a typed time enters it when Command2_Click has had it checked.
 */
#include "station/frm_Tidsjustering.h"

#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "station/Fangsttider.h"

#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tj {

frm_Tidsjustering::frm_Tidsjustering(const QString &navn, const QString &radtekst, QWidget *parent)
        : Skjema(parent), m_radtekst(radtekst)
{
    setObjectName(QStringLiteral("frm_Tidsjustering"));
    setWindowTitle(T(QStringLiteral("Tidsjustering for")) + QLatin1Char(' ') + navn);
    Frame1 = new QGroupBox(navn, this);
    // The date is the second word, so the state in front of it must be one word followed by one
    // space: "Lukket 01.01.2000 00:00:00" gives 01.01.2000.
    Label1 = new QLabel(radtekst.section(QLatin1Char(' '), 1, 1).left(10), Frame1);
    Label1->setAlignment(Qt::AlignCenter);
    Text1 = new QLineEdit(radtekst.right(8), Frame1);
    Text1->setMinimumWidth(72);
    Text1->setMaximumWidth(90);
    Command11 = new QPushButton(QStringLiteral("-"), Frame1);
    Command12 = new QPushButton(QStringLiteral("+"), Frame1);
    Command11->setEnabled(false);
    Command12->setEnabled(false);
    const QList<std::pair<QPushButton **, int>> steg{{&Command5, -15}, {&Command4, -10}, {&Command6, -5},
                                                     {&Command9, -1},  {&Command10, 1},  {&Command3, 5},
                                                     {&Command7, 10},  {&Command8, 15}};
    // Runs parallel to steg: entry i names the button that steg creates at i, so both must be
    // reordered together.
    const char *navnene[] = {"Command5",  "Command4", "Command6", "Command9",
                             "Command10", "Command3", "Command7", "Command8"};
    auto *g = new QGridLayout(Frame1);
    g->addWidget(Command11, 0, 2);
    g->addWidget(Label1, 0, 3, 1, 3);
    g->addWidget(Command12, 0, 6);
    for (int i = 0; i < steg.size(); ++i) {
        const int n = steg[i].second;
        auto *b = new QPushButton((n > 0 ? QStringLiteral("+") : QString()) + QString::number(n), Frame1);
        b->setObjectName(QLatin1String(navnene[i]));
        b->setAutoDefault(false);
        // A click on a step leaves the focus where it is, so the user can go on typing in Text1.
        b->setFocusPolicy(Qt::NoFocus);
        *steg[i].first = b;
        // Column 4 is left free for Text1: the four minus steps take columns 0 to 3, the plus
        // steps 5 to 8.
        g->addWidget(b, 1, i < 4 ? i : i + 1);
        Koble(b, &QPushButton::clicked, [this, n] { JusterMinutter(n); });
    }
    g->addWidget(Text1, 1, 4);
    Command2 = new QPushButton(QStringLiteral("&Lagre"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"},
            {Label1, "Label1"},
            {Text1, "Text1"},
            {Command11, "Command11"},
            {Command12, "Command12"},
            {Command2, "Command2"},
            {Command1, "Command1"}});
    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addLayout(Knapperad({Command2, Command1}));
    setTabOrder(Command2, Command1);
    Command2->setFocus();
    Command2->setDefault(true);
    Text1->installEventFilter(this);
    Koble(Command2, &QPushButton::clicked, &frm_Tidsjustering::Command2_Click);
    Koble(Command1, &QPushButton::clicked, [this] { reject(); });
}

void frm_Tidsjustering::velgMinutter() { Text1->setSelection(3, 2); }

void frm_Tidsjustering::JusterMinutter(int n)
{
    // The qualifier is needed, since the plain name would find this method itself. The step counts
    // from the stored caption, not from the text in the field.
    const QString t = tj::JusterMinutter(m_radtekst, n);
    // Keeps the state and its space, for instance the 7 characters "Lukket " of 26, and puts the
    // new date and time behind them. The hour and minute start at position 11 of that text.
    m_radtekst = m_radtekst.left(m_radtekst.size() - 19) + t;
    Text1->setText(t.mid(11, 5));
    velgMinutter();
}

bool frm_Tidsjustering::eventFilter(QObject *o, QEvent *e)
{
    if (o == Text1 && e->type() == QEvent::FocusIn) {
        Text1->setText(Text1->text().left(5));
        // The filter runs before the line edit handles the event, and its own handling may move
        // the selection. The timer marks the minutes once that is over.
        QTimer::singleShot(0, this, [this] { velgMinutter(); });
    }
    return Skjema::eventFilter(o, e);
}

void frm_Tidsjustering::Command2_Click()
{
    const Tidskontroll k = SjekkJustertTid(Text1->text(), m_radtekst, QDateTime::currentDateTime());
    // The checked text goes back into the field even when there is an error to show; the caption
    // is then untouched and the dialog stays open.
    Text1->setText(k.tid);
    if (!k.feil.isEmpty()) {
        msg::MsgBox(k.feil, msg::vbInformation);
        return;
    }
    // Nine characters are the time and the space before it, so state and date stay and only the
    // time is replaced.
    m_radtekst = m_radtekst.left(m_radtekst.size() - 9) + QLatin1Char(' ') + k.tid;
    accept();
}

}  // namespace tj
