/*
 * Lays out a PDF viewer above a button that hides and unloads the window.
 */
#include "app/frm_Adobe.h"

#include "common/Oversett.h"
#include "platform/ui/Forms.h"
#include "common/ui/OversettSkjema.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Adobe::frm_Adobe()
{
    setWindowTitle(QStringLiteral("PDF-visning"));
    setObjectName(QStringLiteral("frm_Adobe"));
    AcroPDF1 = new pdf::PdfViewer(this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    auto *l = new QVBoxLayout(this);
    // The stretch factor gives the viewer the height the window gains.
    l->addWidget(AcroPDF1, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(Command1);
    l->addLayout(b);
    resize(800, 900);
    connect(Command1, &QPushButton::clicked, this, &frm_Adobe::Command1_Click);
    // The texts above are Norwegian, so only another language needs translating, and only after
    // the widgets exist.
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_Adobe::Command1_Click()
{
    hide();
    ui::Forms::unload<frm_Adobe>();
}

}  // namespace tj
