/*
 * Shows a PDF file in a scrolling view fitted to its width. setSrc() must load a file before
 * setCurrentPage() can be used; the page set is kept in m_side so that showEvent() can jump to it
 * again.
 */
#include "platform/pdf/PdfViewer.h"

#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QVBoxLayout>
#include <stdexcept>

namespace tj::pdf {

PdfViewer::PdfViewer(QWidget *parent) : QWidget(parent), m_doc(new QPdfDocument(this)), m_view(new QPdfView(this))
{
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_view);
    m_view->setDocument(m_doc);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
}

void PdfViewer::setSrc(const QString &path)
{
    const QPdfDocument::Error e = m_doc->load(path);
    // A file without pages counts as unreadable. On a throw m_src and m_side keep their earlier
    // values.
    if (e != QPdfDocument::Error::None || m_doc->pageCount() < 1)
        throw PdfError("The PDF file could not be opened: " + path.toStdString());
    m_src = path;
    m_side = 0;
}

void PdfViewer::setCurrentPage(int page)
{
    if (m_doc->pageCount() < 1)
        throw PdfError("No PDF file is open");
    // In a file of five pages, 9 gives index 4 and 0 gives index 0.
    m_side = qBound(0, page - 1, m_doc->pageCount() - 1);
    hopp();
}

void PdfViewer::hopp() { m_view->pageNavigator()->jump(m_side, QPointF(), m_view->pageNavigator()->currentZoom()); }

void PdfViewer::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // m_side is the last page set, not the one scrolled to, so showing the widget again returns
    // there.
    if (m_doc->pageCount() > 0)
        hopp();
}

int PdfViewer::currentPage() const { return m_view->pageNavigator()->currentPage() + 1; }

int PdfViewer::pageCount() const { return m_doc->pageCount(); }

}  // namespace tj::pdf
