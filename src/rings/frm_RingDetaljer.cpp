/*
 * Shows ready-made lines of text in a list with a single button to close; the lines are neither
 * interpreted nor changed.
 */
#include "rings/frm_RingDetaljer.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

// The lines are kept in m_linjer because the list is filled later, in Form_Load.
frm_RingDetaljer::frm_RingDetaljer(const QStringList &linjer, QWidget *parent) : Skjema(parent), m_linjer(linjer)
{
    setObjectName(QStringLiteral("frm_RingDetaljer"));
    setWindowTitle(QStringLiteral("Ringspesifikasjon"));
    Frame1 = new QGroupBox(this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    Command1 = new QPushButton(QStringLiteral("Avslutt"), this);
    Navngi({{List1, "List1"}, {Command1, "Command1"}});
    auto *l = new QVBoxLayout(this);
    // The stretch factor gives the list the extra height when the window grows.
    l->addWidget(Frame1, 1);
    auto *b = Knapperad({Command1});
    l->addLayout(b);
    resize(640, 300);
    Koble(Command1, &QPushButton::clicked, &frm_RingDetaljer::Command1_Click);
}

void frm_RingDetaljer::Form_Load() { List1->addItems(m_linjer); }

void frm_RingDetaljer::Command1_Click() { close(); }

}  // namespace tj
