#include "common/frm_Adobe.h"

#include "platform/ui/Forms.h"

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
    Navngi({{AcroPDF1, "AcroPDF1"}, {Command1, "Command1"}});
    auto *l = new QVBoxLayout(this);
    l->addWidget(AcroPDF1, 1);
    auto *b = Knapperad({Command1});
    l->addLayout(b);
    resize(800, 700);  // fits a 768-pixel screen with its frame
    Koble(Command1, &QPushButton::clicked, &frm_Adobe::Command1_Click);
}

void frm_Adobe::Command1_Click()
{
    hide();
    ui::Forms::unload(this);
}

}  // namespace tj
