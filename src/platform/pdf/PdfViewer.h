#pragma once
// The PDF viewer control: a file as its source, opened at a page.
#include <QWidget>

class QPdfDocument;
class QPdfView;

namespace tj::pdf {

class PdfViewer : public QWidget {
    Q_OBJECT
public:
    explicit PdfViewer(QWidget *parent = nullptr);
    // Loads the file; throws tj::pdf::PdfError when it cannot be read.
    void setSrc(const QString &path);
    QString src() const { return m_src; }
    // Page counted from 1, as the design's viewer counts.
    void setCurrentPage(int page);
    int currentPage() const;
    int pageCount() const;

protected:
    // The page set before the window showed is laid out anew once the view has its size.
    void showEvent(QShowEvent *e) override;

private:
    void hopp();
    int m_side = 0;  // counted from 0
    QPdfDocument *m_doc;
    QPdfView *m_view;
    QString m_src;
};

class PdfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tj::pdf
