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

}  // namespace tj
