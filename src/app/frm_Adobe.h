#pragma once
// "PDF-visning": shows a manual or another PDF file at a page; the caller sets the source.
#include "platform/pdf/PdfViewer.h"

#include <QDialog>

class QPushButton;

namespace tj {

class frm_Adobe : public QDialog {
    Q_OBJECT
public:
    frm_Adobe();
    pdf::PdfViewer *AcroPDF1;
    QPushButton *Command1;

public slots:
    void Command1_Click();
};

}  // namespace tj
