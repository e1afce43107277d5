#pragma once
// The design's printer object, painting on a QPagedPaintDevice: positions in twips (1/1440 inch)
// from the top left of the printable area, a font that applies to the next Print, a job that
// starts with the first output and ends with EndDoc. Its PDF driver is a QPdfWriter to the file
// named; real printers come from the backend the windows install (none in a batch job or test).
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>

class QImage;
class QPagedPaintDevice;
class QPainter;

namespace tj::print {

// The machine's printers as paint devices.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    virtual QStringList printers() = 0;
    virtual QString defaultPrinter() = 0;
    // A device for the printer of that name ("" for the default printer).
    virtual std::unique_ptr<QPagedPaintDevice> device(const QString &name) = 0;
    // Drops the job on the device (printer spoolers); a PDF file is simply removed.
    virtual void abort(QPagedPaintDevice *device) = 0;
};
void setPrinterBackend(std::unique_ptr<PrinterBackend> backend);

class Printer {
public:
    Printer();
    ~Printer();

    // Device names of the installed printers.
    static QStringList Printers();
    // Chooses a printer by device name; false when there is none of that name.
    bool SelectPrinter(const QString &deviceName);
    QString DeviceName() const;
    // Every following job goes to this PDF file ("" returns to the printer).
    void SetPdfOutput(const QString &path);
    QString PdfOutput() const { return m_pdf; }
    // Only the next job goes to this PDF file (a PDF file chosen in the printer dialog).
    void SetPdfOutputForNextJob(const QString &path);

    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    int Orientation = 1;  // 1 portrait, 2 landscape
    int DrawStyle = 0;    // lines: 0 solid, 2 dotted

    // Writes the text at CurrentX/CurrentY, then moves to the start of the next line.
    void Print(const QString &text);
    // Writes the text and stays on the line, after it (the design's trailing ";").
    void PrintSameLine(const QString &text);
    void Line(double x1, double y1, double x2, double y2);
    // Writes one line of text in the current font at the top of a box `width` wide, aligned by
    // `alignment` (Qt::AlignLeft, AlignRight, AlignHCenter); nothing outside the box is painted.
    void PrintInBox(const QString &text, double x, double y, double width, double height, int alignment);
    // The picture stretched to the frame.
    void PaintPicture(const QImage &picture, double x, double y, double width, double height);
    double TextWidth(const QString &text);
    double TextHeight(const QString &text = QStringLiteral("Ag"));
    double ScaleWidth();
    double ScaleHeight();
    int Page() const { return m_page; }
    void NewPage();
    // Ends the job; false when it could not be written.
    bool EndDoc();
    void KillDoc();

private:
    bool begin();
    // The device of the job (made on first need); null when there is no printer to print on.
    QPagedPaintDevice *device();
    QString jobPdf() const { return m_pdfNextJob.isEmpty() ? m_pdf : m_pdfNextJob; }
    void endJob();
    QFont font() const;
    double dpi();
    double toPx(double twips) { return twips * dpi() / 1440.0; }

    std::unique_ptr<QPagedPaintDevice> m_device;
    std::unique_ptr<QPainter> m_painter;
    QString m_pdf;
    QString m_pdfNextJob;
    QString m_printerName;
    int m_page = 0;
};

// The program's one printer object.
Printer &ThePrinter();

}  // namespace tj::print
