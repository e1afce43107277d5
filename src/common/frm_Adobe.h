#pragma once
// "PDF-visning": shows a manual or another PDF file at a page; the caller sets the source.
#include "common/ui/Vindu.h"
#include "platform/pdf/PdfViewer.h"

class QPushButton;

namespace tj {

class frm_Adobe : public Skjema {
    Q_OBJECT
public:
    frm_Adobe();
    pdf::PdfViewer *AcroPDF1;
    QPushButton *Command1;

    void Command1_Click();
};

// The EURING code manual (euring_exchange-code_2000.pdf of the program folder) at a page; a
// notice when the file is not installed or cannot be shown, and the caller goes on.
void VisEuringManual(int side);

}  // namespace tj
