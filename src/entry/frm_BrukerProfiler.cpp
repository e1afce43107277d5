/*
 * Fills five sorted lists from two template files and hands the text of a double-clicked row to
 * the callback given to the constructor. Form_Load puts the user lines that pass the metal filter
 * in the first list and lets Systemmalliste place the system lines. Rows can be deleted from the
 * first list alone: eventFilter turns a right press there into a delete offer, and
 * List1_HoyreKlikk then finds the line in the file by its text, since sorting makes row numbers
 * useless for that.
 */
#include "entry/frm_BrukerProfiler.h"

#include "entry/Maler.h"
#include "platform/msg/Dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_BrukerProfiler::frm_BrukerProfiler(const QString &metallkode, bool nymerking, bool gjenfunnsmodus,
                                       std::function<void(const QString &)> bruk)
        : m_metall(metallkode), m_nymerking(nymerking), m_gjenfunn(gjenfunnsmodus), m_bruk(std::move(bruk))
{
    setObjectName(QStringLiteral("frm_BrukerProfiler"));
    setWindowTitle(QStringLiteral("Brukermaler"));
    const char *rammer[] = {"Egne maler", "Arter og metallringinformasjon", "Andre merker", "Lokke- og fangstmetode",
                            "Forhold og omstendigheter etc."};
    auto *g = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        auto *ramme = new QGroupBox(QString::fromUtf8(rammer[i]), this);
        ramme->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        auto *l = new QListWidget(ramme);
        l->setObjectName(QStringLiteral("List%1").arg(i + 1));
        l->setSortingEnabled(true);
        (new QVBoxLayout(ramme))->addWidget(l);
        g->addWidget(ramme, i / 2, i % 2);
        List << l;
        Koble(l, &QListWidget::itemDoubleClicked, [this, i] { List_DblClick(i); });
    }
    // Mouse presses in an item view arrive at its viewport, so a filter on the list itself would
    // miss them.
    List.at(0)->viewport()->installEventFilter(this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    auto *v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(Knapperad({Command1}));
    Koble(Command1, &QPushButton::clicked, [this] { close(); });
}

void frm_BrukerProfiler::Form_Load()
{
    for (const QString &linje : LesMalfil(BrukermalSti()))
        if (PasserMetall(linje, m_metall))
            List.at(0)->addItem(linje);
    // Systemmalliste counts the lists from 1 and 0 drops the line, so a result of 2 fills
    // List.at(1).
    for (const QString &linje : LesMalfil(SystemmalSti()))
        if (const int liste = Systemmalliste(linje, m_nymerking, m_gjenfunn))
            List.at(liste - 1)->addItem(Systemmal(linje));
}

void frm_BrukerProfiler::List_DblClick(int i)
{
    const QListWidgetItem *valgt = List.at(i)->currentItem();
    if (!valgt)
        return;
    m_bruk(valgt->text());
    // System templates are applied one after the other; a user template is all there is.
    if (i == 0)
        close();
}

void frm_BrukerProfiler::List1_HoyreKlikk()
{
    QListWidgetItem *valgt = List.at(0)->currentItem();
    if (!valgt)
        return;
    const QString linje = valgt->text();
    if (msg::MsgBox(QStringLiteral("Vil du fjerne malen ") + Malnavn(linje) + QLatin1Char('?'),
                    msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    // Deleting the item also takes it out of the list widget; its text was copied above because
    // valgt is gone afterwards.
    delete valgt;
    // The file keeps the lines that the metal filter left out of the list.
    QStringList linjer = LesMalfil(BrukermalSti());
    linjer.removeOne(linje);
    LagreMaler(linjer);
}

bool frm_BrukerProfiler::eventFilter(QObject *o, QEvent *e)
{
    if (o == List.at(0)->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
        Vakt([this] { List1_HoyreKlikk(); });
        // The list never sees this press, so the current row does not move to the pointer: the
        // offer concerns the row that was already current.
        return true;
    }
    return Skjema::eventFilter(o, e);
}

}  // namespace tj
