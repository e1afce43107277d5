/*
 * Shows a PDF in a window with a close button, and opens the EURING manual in it at a given page.
 * VisEuringManual checks that the file exists before it creates the window, then sets the source,
 * the page and shows it; a failure ends in a notice and a normal return, so the caller can go on.
 */
#include "common/frm_Adobe.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QDir>
#include <QFileInfo>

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

void VisEuringManual(int side)
{
    const QString navn = QStringLiteral("euring_exchange-code_2000.pdf");
    const QString fil = iProgrammappa(navn);
    if (!QFileInfo::exists(fil)) {
        // The two-argument arg fills both places in one pass, so a percent sign in the folder name
        // is not taken for a placeholder.
        msg::MsgBox(T(QStringLiteral("Du har ikke PDF-fila installert på din PC.")) + QLatin1Char(' ') +
                        T(QStringLiteral("Fila %1 skal ligge i programmappa %2."))
                            .arg(navn, QDir::toNativeSeparators(QFileInfo(fil).absolutePath())),
                    msg::vbInformation);
        return;
    }
    frm_Adobe *a = ui::Forms::get<frm_Adobe>();
    try {
        // The source must be set before the page, since the page number refers to the loaded file.
        a->AcroPDF1->setSrc(fil);
        a->AcroPDF1->setCurrentPage(side);
    } catch (const std::exception &) {
        // The window goes before the notice, so no half-loaded viewer stays behind it; a must not
        // be used after this.
        ui::Forms::unload<frm_Adobe>();
        msg::MsgBox(T(QStringLiteral("Det har oppstått en feil ved visninga av PDF-fila på din PC. Du kan imidlertid "
                                     "fortsette arbeidet med programmet.")),
                    msg::vbInformation);
        return;
    }
    a->Vis();
    ui::Forms::unload<frm_Adobe>();
}

}  // namespace tj
