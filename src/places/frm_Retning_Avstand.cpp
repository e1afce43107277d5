/*
 * Works out distance and angle between two typed positions, along both the orthodrome and the
 * loxodrome. Command1_Click checks the four boxes step by step, rewrites them in upper case with
 * the letters of the interface language, turns them into signed numbers and passes these to the
 * formulas in the namespace. Each formula answers with one text of fixed columns, which is cut
 * into the result labels. A failed check shows a message and leaves the earlier results standing.
 */
#include "places/frm_Retning_Avstand.h"

#include "common/Oversett.h"
#include "places/Geodesi.h"
#include "platform/msg/Dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

const QString kBreddeTips = QStringLiteral(
    "Breddegrader angis med fire siffer (grader og minutter). Bak må du angi N (nord for ekvator) eller S "
    "(sør for ekvator) ");
const QString kLengdeTips =
    QStringLiteral("Lengdegrader angis med fire eller fem siffer (grader og minutter). Bak må du angi V (vest for "
                   "0-Meridianen) eller Ø (øst for 0-meridianen) ");

QLabel *label(QWidget *parent, const char *name, const QString &text,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(align);
    return l;
}

QLineEdit *boks(QWidget *parent, const char *name, int maks, const QString &tips)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(QLatin1String(name));
    t->setMaxLength(maks);
    t->setToolTip(tips);
    return t;
}

// Accepts the plain digits 0 to 9 and nothing else, so signs, blanks and decimal points fail. An
// empty text passes, which is why the caller checks the length as well.
bool bareSiffer(const QString &t)
{
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A typed position (digits and one letter) as a signed degrees-minutes number.
double gradMinutter(const QString &tekst, QChar negativBokstav)
{
    const double v = tekst.chopped(1).toDouble();
    return tekst.endsWith(negativBokstav) ? -v : v;
}

}  // namespace

frm_Retning_Avstand::frm_Retning_Avstand()
{
    setObjectName(QStringLiteral("frm_Retning_Avstand"));
    setWindowTitle(QStringLiteral("Avstand og vinkel mellom to punkter"));

    Label1 = label(this, "Label1", QStringLiteral("Avstand og vinkel mellom to punkter"), Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSize(12);
    f.setBold(true);
    Label1->setFont(f);

    Frame1 = new QGroupBox(QStringLiteral("Koordinater punkt 1 (f.eks. 7812N)"), this);
    Label6 = label(Frame1, "Label6", QStringLiteral("Breddegrad:"));
    Text1 = boks(Frame1, "Text1", 6, kBreddeTips);
    Label7 = label(Frame1, "Label7", QStringLiteral("Lengdegrad:"));
    Text2 = boks(Frame1, "Text2", 7, kLengdeTips);
    Frame2 = new QGroupBox(QStringLiteral("Koordinater punkt 2 (f.eks. 7812N)"), this);
    Label8 = label(Frame2, "Label8", QStringLiteral("Breddegrad:"));
    Text3 = boks(Frame2, "Text3", 6, kBreddeTips);
    Label9 = label(Frame2, "Label9", QStringLiteral("Lengdegrad:"));
    Text4 = boks(Frame2, "Text4", 7, kLengdeTips);
    // Both frames get the same grid, latitude above longitude; the tuples pair each frame with its
    // own labels and boxes.
    for (auto [frame, lb, tb, ll, tl] :
         {std::tuple{Frame1, Label6, Text1, Label7, Text2}, std::tuple{Frame2, Label8, Text3, Label9, Text4}}) {
        auto *g = new QGridLayout(frame);
        g->addWidget(lb, 0, 0);
        g->addWidget(tb, 0, 1);
        g->addWidget(ll, 1, 0);
        g->addWidget(tl, 1, 1);
    }

    const Qt::Alignment høyre = Qt::AlignRight | Qt::AlignVCenter;
    Label4 = label(this, "Label4", QStringLiteral("Orthodrome"), høyre);
    Label5 = label(this, "Label5", QStringLiteral("Loxodrome"), høyre);
    Label2 = label(this, "Label2", QStringLiteral("Avstand"));
    Label3 = label(this, "Label3", QStringLiteral("Vinkel"));
    // These four stay empty until a calculation succeeds. Label12 and Label13 take the
    // orthodrome's distance and angle, Label14 and Label15 the loxodrome's.
    Label12 = label(this, "Label12", QString(), høyre);
    Label13 = label(this, "Label13", QString(), høyre);
    Label14 = label(this, "Label14", QString(), høyre);
    Label15 = label(this, "Label15", QString(), høyre);
    Label10 = label(this, "Label10", QStringLiteral("kilometer"));
    Label11 = label(this, "Label11", QStringLiteral("grader"));

    Command1 = new QPushButton(QStringLiteral("&Gjør beregning"), this);
    // Stays off until Text1 first changes.
    Command1->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("&Avslutt"), this);

    Navngi({{Frame1, "Frame1"}, {Frame2, "Frame2"}, {Command1, "Command1"}, {Command2, "Command2"}});

    auto *punkter = new QHBoxLayout;
    punkter->addWidget(Frame1);
    punkter->addWidget(Frame2);

    auto *resultater = new QGridLayout;
    resultater->addWidget(Label4, 0, 1);
    resultater->addWidget(Label5, 0, 2);
    resultater->addWidget(Label2, 1, 0);
    resultater->addWidget(Label12, 1, 1);
    resultater->addWidget(Label14, 1, 2);
    resultater->addWidget(Label10, 1, 3);
    resultater->addWidget(Label3, 2, 0);
    resultater->addWidget(Label13, 2, 1);
    resultater->addWidget(Label15, 2, 2);
    resultater->addWidget(Label11, 2, 3);
    resultater->setColumnMinimumWidth(1, 90);
    resultater->setColumnMinimumWidth(2, 90);

    auto *knapper = Knapperad({Command1, Command2});

    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addLayout(punkter);
    l->addLayout(resultater);
    l->addLayout(knapper);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Command1);
    setTabOrder(Command1, Command2);

    Koble(Text1, &QLineEdit::textChanged, &frm_Retning_Avstand::Text1_Change);
    Koble(Command1, &QPushButton::clicked, &frm_Retning_Avstand::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Retning_Avstand::Command2_Click);
}

QString frm_Retning_Avstand::AvstaRet_Ortho(double &latitude1, double &longitude1, double &latitude2,
                                            double &longitude2)
{
    // The tj:: prefix is needed: without it the name would find this member first and the call
    // would go round for ever. The same holds for the two wrappers below.
    return tj::AvstaRet_Ortho(latitude1, longitude1, latitude2, longitude2);
}

QString frm_Retning_Avstand::AvstaRet_Loxo(double &latitude1, double &longitude1, double &latitude2, double &longitude2)
{
    return tj::AvstaRet_Loxo(latitude1, longitude1, latitude2, longitude2);
}

double frm_Retning_Avstand::Avstand_Ortho(double &ALA, double &ALO, double &BLA, double &BLO)
{
    return tj::Avstand_Ortho(ALA, ALO, BLA, BLO);
}

// Does not look at the text, so the button also stays on when the box is emptied again;
// Command1_Click does the checking.
void frm_Retning_Avstand::Text1_Change() { Command1->setEnabled(true); }

void frm_Retning_Avstand::Command1_Click()
{
    auto melding = [](const QString &tekst) { msg::MsgBox(T(tekst), msg::vbInformation); };
    const QList<QLineEdit *> bokser{Text1, Text2, Text3, Text4};

    // Digits and one letter; a box that holds anything else before the letter fails the count too.
    bool tegnOk = Text1->text().size() == 5 && Text3->text().size() == 5 && Text2->text().size() >= 5 &&
                  Text4->text().size() >= 5;
    // Once tegnOk is false the right side is not evaluated. That matters for an empty box, because
    // chopped(1) requires at least one character.
    for (QLineEdit *b : bokser)
        tegnOk = tegnOk && bareSiffer(b->text().chopped(1));
    if (!tegnOk) {
        melding(QStringLiteral(
            "Ulovlig antall tegn brukt. Bredde- og lengdegrader må bestå av minst fire tall + bokstav. "));
        return;
    }
    for (QLineEdit *b : {Text1, Text3}) {
        // Compared in upper case, as the boxes are not rewritten until both latitudes have passed;
        // 7812n is accepted.
        const QString bokstav = b->text().right(1).toUpper();
        if (bokstav != QLatin1String("N") && bokstav != QLatin1String("S")) {
            melding(QStringLiteral("Breddegrader må angis med N eller S som siste tegn i tallet. "));
            return;
        }
    }
    // The upper-case text is written back because the letter tests below and gradMinutter tell
    // upper and lower case apart.
    for (QLineEdit *b : bokser)
        b->setText(b->text().toUpper());
    // East and west in the letters of the interface language: Ø and V in Norwegian, E and W in English.
    const bool engelsk = Spraak == QLatin1String("ENG");
    const QChar ost = engelsk ? QLatin1Char('E') : QChar(0x00D8);
    const QChar vest = engelsk ? QLatin1Char('W') : QLatin1Char('V');
    for (QLineEdit *b : {Text2, Text4}) {
        QString t = b->text();
        // Swaps the other language's letters for the current ones. In Norwegian 1530E becomes
        // 1530Ø and 1530W becomes 1530V; in English 1530Ø becomes 1530E and 1530V becomes 1530W.
        t.replace(engelsk ? QChar(0x00D8) : QChar(QLatin1Char('E')), ost);
        t.replace(engelsk ? QLatin1Char('V') : QLatin1Char('W'), vest);
        b->setText(t);
    }
    // Runs after the swap, so east and west typed in either language get through, while 1530N is
    // refused.
    for (QLineEdit *b : {Text2, Text4}) {
        const QChar bokstav = b->text().isEmpty() ? QChar() : b->text().back();
        if (bokstav != ost && bokstav != vest) {
            melding(QStringLiteral("Lengdegrader må angis med Ø eller V som siste tegn i tallet. "));
            return;
        }
    }
    for (QLineEdit *b : bokser) {
        const QString t = b->text();
        // The minutes are the two digits before the letter, counted from the end because a
        // longitude may have four or five digits: 7812N gives 12 and 01530Ø gives 30. The length
        // check above ensures that these positions exist.
        if (t.mid(t.size() - 3, 2).toInt() > 60) {
            melding(QStringLiteral("Ulovlig minuttverdi (> 60)"));
            return;
        }
    }

    const double lat1 = gradMinutter(Text1->text(), QLatin1Char('S'));
    // West is negative, and its letter depends on the language, so vest is passed and not a fixed
    // letter; for south it is S in both.
    const double lon1 = gradMinutter(Text2->text(), vest);
    const double lat2 = gradMinutter(Text3->text(), QLatin1Char('S'));
    const double lon2 = gradMinutter(Text4->text(), vest);
    // Looks at the size of the numbers, which the digit and letter checks above do not: 9130N
    // passes those and is stopped here.
    if (!ErGyldigPosisjon(lat1, lon1) || !ErGyldigPosisjon(lat2, lon2)) {
        melding(QStringLiteral("Ulovlig posisjon. Breddegrader kan ikke være over 90 grader og lengdegrader ikke over "
                               "180 grader. "));
        return;
    }

    // Both worked out before either is shown: a position the formulas refuse shows no half result.
    double a = lat1, b = lon1, c = lat2, d = lon2;
    const QString orto = AvstaRet_Ortho(a, b, c, d);
    a = lat1, b = lon1, c = lat2, d = lon2;
    const QString loxo = AvstaRet_Loxo(a, b, c, d);
    // The first five characters hold the distance and the next three the angle, padded with
    // blanks: " 1234 87" gives 1234 and 87. Where the text is too short, mid gives an empty string
    // and the label is cleared.
    Label12->setText(orto.mid(0, 5).trimmed());
    Label13->setText(orto.mid(5, 3).trimmed());
    Label14->setText(loxo.mid(0, 5).trimmed());
    Label15->setText(loxo.mid(5, 3).trimmed());
}

// Hiding leaves the typed positions and the results in their boxes and labels.
void frm_Retning_Avstand::Command2_Click() { hide(); }

}  // namespace tj
