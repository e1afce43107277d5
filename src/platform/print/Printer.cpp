/*
 * Draws text, lines and pictures on a printer or into a PDF, with positions in units of 1440 to
 * the inch. The first drawing call starts a job through begin(); EndDoc() finishes it and
 * KillDoc() discards it, both clearing up in endJob(). Measuring and drawing share the cached
 * m_device, which device() makes when first needed, so measured sizes match the output.
 */
#include "platform/print/Printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

namespace tj::print {

namespace {

std::unique_ptr<PrinterBackend> &backend()
{
    static std::unique_ptr<PrinterBackend> b;
    return b;
}

constexpr int kPdfDpi = 1200;

}  // namespace

void setPrinterBackend(std::unique_ptr<PrinterBackend> b) { backend() = std::move(b); }

Printer::Printer() = default;
// A job still open when the object goes away is discarded, not printed.
Printer::~Printer()
{
    if (m_painter)
        KillDoc();
}

Printer &ThePrinter()
{
    static Printer p;
    return p;
}

QStringList Printer::Printers() { return backend() ? backend()->printers() : QStringList(); }

bool Printer::SelectPrinter(const QString &deviceName)
{
    // Without a backend the list is empty, so every name is refused and the choice stays as it
    // was.
    if (!Printers().contains(deviceName))
        return false;
    m_printerName = deviceName;
    m_device.reset();
    return true;
}

QString Printer::DeviceName() const
{
    if (!jobPdf().isEmpty())
        return QStringLiteral("PDF");
    if (!m_printerName.isEmpty() || !backend())
        return m_printerName;
    return backend()->defaultPrinter();
}

void Printer::SetPdfOutput(const QString &path)
{
    m_pdf = path;
    // A running job's painter draws on m_device, so the device must stay; endJob() drops it and
    // device() makes the next one.
    if (!m_painter)
        m_device.reset();
}

void Printer::SetPdfOutputForNextJob(const QString &path)
{
    m_pdfNextJob = path;
    if (!m_painter)
        m_device.reset();
}

// Returns null when there is neither a PDF path nor a backend. Measuring comes through here too,
// so the PDF file can be created before anything is drawn.
QPagedPaintDevice *Printer::device()
{
    if (m_device)
        return m_device.get();
    if (!jobPdf().isEmpty()) {
        // The writer keeps the mode of the file it truncates: made the owner's before it opens.
        {
            const QFileDevice::Permissions eier = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
            QFile f(jobPdf());
            if (f.open(QIODevice::WriteOnly, eier))
                f.setPermissions(eier);
        }
        auto pdf = std::make_unique<QPdfWriter>(jobPdf());
        pdf->setResolution(kPdfDpi);
        pdf->setPageSize(QPageSize(QPageSize::A4));
        pdf->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        m_device = std::move(pdf);
    } else if (backend()) {
        m_device = backend()->device(m_printerName);
    }
    return m_device.get();
}

double Printer::dpi()
{
    QPagedPaintDevice *d = device();
    // Without a device the PDF resolution stands in, so the conversions never divide by zero for
    // lack of a printer.
    return d ? d->logicalDpiY() : kPdfDpi;
}

bool Printer::begin()
{
    if (m_painter)
        return true;
    QPagedPaintDevice *d = device();
    if (!d)
        return false;
    // Must come before the painter begins to hold for the first page. Orientation is read only
    // here, so a change during a job waits for the next one.
    d->setPageOrientation(Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(d)) {
        // The painter goes before endJob() releases the device it was given.
        m_painter.reset();
        endJob();
        return false;
    }
    m_page = 1;
    return true;
}

QFont Printer::font() const
{
    QFont f(FontName);
    // Qt accepts only sizes above zero, so others become 10 points.
    f.setPointSizeF(FontSize > 0 ? FontSize : 10);
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    f.setUnderline(FontUnderline);
    return f;
}

void Printer::PrintSameLine(const QString &text)
{
    if (!begin())
        return;
    const QFont f = font();
    m_painter->setFont(f);
    const QFontMetricsF fm(f, m_device.get());
    // drawText() places the baseline; adding the ascent makes CurrentY the top of the line.
    m_painter->drawText(QPointF(toPx(CurrentX), toPx(CurrentY) + fm.ascent()), text);
    // An advance of 600 pixels at 1200 dpi moves CurrentX by 720, half an inch.
    CurrentX += fm.horizontalAdvance(text) * 1440.0 / dpi();
}

void Printer::Print(const QString &text)
{
    if (!begin())
        return;
    PrintSameLine(text);
    CurrentX = 0;
    // The step is the current font's height, so an empty text still moves one line down.
    CurrentY += TextHeight();
}

void Printer::Line(double x1, double y1, double x2, double y2)
{
    if (!begin())
        return;
    QPen pen(Qt::black);
    if (DrawStyle == 2)
        pen.setStyle(Qt::DotLine);
    m_painter->setPen(pen);
    m_painter->drawLine(QPointF(toPx(x1), toPx(y1)), QPointF(toPx(x2), toPx(y2)));
}

void Printer::PrintInBox(const QString &text, double x, double y, double width, double height, int alignment)
{
    if (!begin())
        return;
    const QFont f = font();
    m_painter->setFont(f);
    m_painter->setPen(Qt::black);
    const QRectF box(toPx(x), toPx(y), toPx(width), toPx(height));
    // The clip is undone by restore(); otherwise later drawing would be cut to this box.
    m_painter->save();
    m_painter->setClipRect(box);
    // Only the horizontal bits of the alignment count; text stands at the top on a single line,
    // and what is too wide is clipped.
    m_painter->drawText(box, (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine, text);
    m_painter->restore();
}

void Printer::PaintPicture(const QImage &picture, double x, double y, double width, double height)
{
    if (!begin() || picture.isNull())
        return;
    // The picture is stretched to the box, whatever its own proportions.
    m_painter->drawImage(QRectF(toPx(x), toPx(y), toPx(width), toPx(height)), picture);
}

double Printer::TextWidth(const QString &text)
{
    const QFontMetricsF fm(font(), device());
    return fm.horizontalAdvance(text) * 1440.0 / dpi();
}

// The font alone decides the height, so the text is not looked at.
double Printer::TextHeight(const QString &text)
{
    Q_UNUSED(text);
    const QFontMetricsF fm(font(), device());
    return fm.height() * 1440.0 / dpi();
}

double Printer::ScaleWidth()
{
    QPagedPaintDevice *d = device();
    // With no device, a bare A4 sheet without margins is assumed. An upright PDF page with its 10
    // mm margins leaves 190 mm, roughly 10 800 units.
    const QPageLayout l = d ? d->pageLayout() : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {});
    return l.paintRectPixels(int(dpi())).width() * 1440.0 / dpi();
}

double Printer::ScaleHeight()
{
    QPagedPaintDevice *d = device();
    const QPageLayout l = d ? d->pageLayout() : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {});
    return l.paintRectPixels(int(dpi())).height() * 1440.0 / dpi();
}

void Printer::NewPage()
{
    // As the first call of a job this opens page 1 and then moves to page 2, leaving the first one
    // blank.
    if (!begin())
        return;
    m_device->newPage();
    ++m_page;
    CurrentX = 0;
    CurrentY = 0;
}

// Call only once the painter is gone, as this frees the device. The path for the next job is used
// up here, while the one from SetPdfOutput() stays.
void Printer::endJob()
{
    m_page = 0;
    CurrentX = 0;
    CurrentY = 0;
    m_device.reset();
    m_pdfNextJob.clear();
}

bool Printer::EndDoc()
{
    // With no job open there is nothing to finish, which counts as success.
    if (!m_painter)
        return true;
    const bool ok = m_painter->end();
    m_painter.reset();
    endJob();
    return ok;
}

void Printer::KillDoc()
{
    if (!m_painter)
        return;
    // Read now, since endJob() clears the path meant for one job.
    const QString pdf = jobPdf();
    if (pdf.isEmpty() && backend())
        backend()->abort(m_device.get());
    m_painter->end();
    m_painter.reset();
    if (!pdf.isEmpty())
        QFile::remove(pdf);
    endJob();
}

}  // namespace tj::print
