#pragma once
// The design's printer object over QPrinter/QPainter: positions in twips (1/1440 inch) from the
// top left of the printable area, a font that applies to the next Print, a job that starts with
// the first output and ends with EndDoc. Its PDF driver is QPrinter's own PDF output.
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
class QPrinter;

namespace tj::print {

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

    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    int Orientation = 1;  // 1 portrait, 2 landscape

    // Writes the text at CurrentX/CurrentY, then moves to the start of the next line.
    void Print(const QString &text);
    // Writes the text and stays on the line, after it (the design's trailing ";").
    void PrintSameLine(const QString &text);
    void Line(double x1, double y1, double x2, double y2);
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
    QFont font() const;
    double toPx(double twips) const;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_pdf;
    int m_page = 0;
};

// The program's one printer object.
Printer &ThePrinter();

}  // namespace tj::print
