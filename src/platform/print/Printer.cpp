#include "platform/print/Printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace tj::print {

Printer::Printer() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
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

QStringList Printer::Printers() { return QPrinterInfo::availablePrinterNames(); }

bool Printer::SelectPrinter(const QString &deviceName)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull())
        return false;
    m_printer->setPrinterName(deviceName);
    return true;
}

QString Printer::DeviceName() const
{
    return m_pdf.isEmpty() ? m_printer->printerName() : QStringLiteral("PDF");
}

void Printer::SetPdfOutput(const QString &path)
{
    m_pdf = path;
    if (path.isEmpty()) {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
    } else {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(path);
    }
}

bool Printer::begin()
{
    if (m_painter)
        return true;
    m_printer->setPageOrientation(Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        m_painter.reset();
        return false;
    }
    m_page = 1;
    return true;
}

QFont Printer::font() const
{
    QFont f(FontName);
    f.setPointSizeF(FontSize > 0 ? FontSize : 10);
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    f.setUnderline(FontUnderline);
    return f;
}

double Printer::toPx(double twips) const { return twips * m_printer->resolution() / 1440.0; }

void Printer::PrintSameLine(const QString &text)
{
    if (!begin())
        return;
    const QFont f = font();
    m_painter->setFont(f);
    const QFontMetricsF fm(f, m_printer.get());
    m_painter->drawText(QPointF(toPx(CurrentX), toPx(CurrentY) + fm.ascent()), text);
    CurrentX += fm.horizontalAdvance(text) * 1440.0 / m_printer->resolution();
}

void Printer::Print(const QString &text)
{
    if (!begin())
        return;
    PrintSameLine(text);
    CurrentX = 0;
    CurrentY += TextHeight();
}

void Printer::Line(double x1, double y1, double x2, double y2)
{
    if (!begin())
        return;
    m_painter->drawLine(QPointF(toPx(x1), toPx(y1)), QPointF(toPx(x2), toPx(y2)));
}

double Printer::TextWidth(const QString &text)
{
    const QFontMetricsF fm(font(), m_printer.get());
    return fm.horizontalAdvance(text) * 1440.0 / m_printer->resolution();
}

double Printer::TextHeight(const QString &text)
{
    Q_UNUSED(text);
    const QFontMetricsF fm(font(), m_printer.get());
    return fm.height() * 1440.0 / m_printer->resolution();
}

double Printer::ScaleWidth()
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width() * 1440.0 / m_printer->resolution();
}

double Printer::ScaleHeight()
{
    return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).height() * 1440.0 / m_printer->resolution();
}

void Printer::NewPage()
{
    if (!begin())
        return;
    m_printer->newPage();
    ++m_page;
    CurrentX = 0;
    CurrentY = 0;
}

bool Printer::EndDoc()
{
    if (!m_painter)
        return true;
    const bool ok = m_painter->end();
    m_painter.reset();
    m_page = 0;
    CurrentX = 0;
    CurrentY = 0;
    return ok;
}

void Printer::KillDoc()
{
    if (!m_painter)
        return;
    m_printer->abort();
    m_painter->end();
    m_painter.reset();
    m_page = 0;
}

}  // namespace tj::print
