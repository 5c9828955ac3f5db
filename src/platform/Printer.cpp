/*
 * Prints through Qt on the default printer or into a PDF, and records prints for tests, both in
 * twips. QtPrinter makes its QPrinter when first needed and begins a QPainter at the first text or
 * line; EndDoc and KillDoc drop both, so each document is a fresh job. RecordingPrinter keeps one
 * open document and files it on EndDoc. Both split texts with PrintedLines and move the position
 * kept by PrinterSettings.
 */
#include "Printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "FormLayout.h"
#include "RuntimeError.h"
#include "TextFiles.h"

namespace platform {

namespace {

// Counts characters rather than bytes by skipping UTF-8 continuation bytes: "é", two bytes, counts
// as one.
std::size_t CharacterCount(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) n += !IsUtf8Continuation(c);
    return n;
}

RuntimeError PrinterFailure() { return RuntimeError(errPrinterError); }

}  // namespace

// Starts with one empty line, so an empty text gives one empty line and a text ending in LF gives
// an empty last line: "a\r\nb\n" gives "a", "b", "". A CR without a following LF stays in its
// line.
std::vector<std::string> PrintedLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') {
            lines.emplace_back();
            continue;
        }
        lines.back() += text[i];
    }
    return lines;
}

// ---- QtPrinter ----------------------------------------------------------------------------------

QtPrinter::QtPrinter() = default;
QtPrinter::QtPrinter(const std::string& pdfPath) : m_pdfPath(pdfPath) {}

QtPrinter::~QtPrinter() { AbandonDocument(); }

void QtPrinter::AbandonDocument() {
    // A job is aborted only while painting is active; otherwise the objects are just released.
    if (m_painter && m_painter->isActive()) {
        if (m_printer) m_printer->abort();
        m_painter->end();
    }
    m_painter.reset();
    m_printer.reset();
}

QPrinter& QtPrinter::Device() {
    if (!m_printer) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // An empty path means the default printer; when there is none the QPrinter keeps Qt's own
        // choice, and Painter refuses to begin on it.
        if (m_pdfPath.empty()) {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (!info.isNull()) printer->setPrinterName(info.printerName());
        } else {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QString::fromStdString(m_pdfPath));
        }
        m_printer = std::move(printer);
    }
    return *m_printer;
}

QPainter& QtPrinter::Painter() {
    if (m_painter && m_painter->isActive()) return *m_painter;
    // Without a default printer the failure is raised before any device is made.
    if (m_pdfPath.empty() && QPrinterInfo::defaultPrinter().isNull()) throw PrinterFailure();
    QPrinter& printer = Device();
    printer.setPageOrientation(m_orientation == PrintOrientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    m_painter = std::make_unique<QPainter>();
    // A refused begin drops both objects, so the next call tries again on a fresh QPrinter.
    if (!m_painter->begin(&printer)) {
        m_painter.reset();
        m_printer.reset();
        throw PrinterFailure();
    }
    return *m_painter;
}

// Device pixels per twip: a 1,200 dpi device gives 1200 / 1440 = 0.833.
double QtPrinter::DevicePerTwip() { return Device().resolution() / 1440.0; }

namespace {
// The font in the face the screen shows the family in, so a text that fits its place on the screen
// fits it on paper too (a bare family name would leave the choice of a stand-in to the system).
QFont MakeFont(const std::string& name, double points, bool bold) {
    QFont font;
    font.setFamilies(layout::FontFamilies(name));
    // A size of zero or less prints at 1 point.
    font.setPointSizeF(points > 0 ? points : 1);
    font.setBold(bold);
    return font;
}
}  // namespace

void QtPrinter::Print(const std::string& text, bool endLine) {
    QPainter& painter = Painter();
    painter.setFont(MakeFont(m_fontName, m_fontSize, m_bold));
    painter.setPen(QColor(m_color.Red, m_color.Green, m_color.Blue));
    // Metrics are taken on the device, so they match what is painted, and are divided by k to give
    // twips.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double k = DevicePerTwip();
    const double lineHeight = metrics.height() / k;
    const double pageHeight = Device().pageLayout().paintRectPixels(Device().resolution()).height() / k;
    const std::vector<std::string> lines = PrintedLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The m_y > 0 test lets a line at the top of a page print even when it is taller than the
        // page, so no endless run of blank pages follows.
        if (m_y > 0 && m_y + lineHeight > pageHeight) {
            if (!Device().newPage()) throw PrinterFailure();
            m_y = 0;
        }
        const QString line = QString::fromStdString(lines[i]);
        // drawText places the baseline, so the ascent is added to put the line's top at the
        // current Y.
        painter.drawText(QPointF(m_x * k, m_y * k + metrics.ascent()), line);
        m_x += metrics.horizontalAdvance(line) / k;
        // Every line but the last ends; the last ends only with endLine, so Print("a", false)
        // leaves X just after the "a".
        if (i + 1 < lines.size() || endLine) {
            m_x = 0;
            m_y += lineHeight;
        }
    }
}

double QtPrinter::TextWidth(const std::string& text) {
    const QFontMetricsF metrics(MakeFont(m_fontName, m_fontSize, m_bold), &Device());
    return metrics.horizontalAdvance(QString::fromStdString(text)) / DevicePerTwip();
}

double QtPrinter::TextHeight() {
    const QFontMetricsF metrics(MakeFont(m_fontName, m_fontSize, m_bold), &Device());
    return metrics.height() / DevicePerTwip();
}

void QtPrinter::Line(double x1, double y1, double x2, double y2) {
    QPainter& painter = Painter();
    painter.setPen(QColor(m_color.Red, m_color.Green, m_color.Blue));
    const double k = DevicePerTwip();
    painter.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
}

double QtPrinter::ScaleWidth() {
    QPrinter& printer = Device();
    // While a document is being painted its orientation is left as begun; otherwise the current
    // setting is applied first, so the width is that of the next document's page.
    if (!m_painter || !m_painter->isActive())
        printer.setPageOrientation(m_orientation == PrintOrientation::Landscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
    return printer.pageLayout().paintRectPixels(printer.resolution()).width() / DevicePerTwip();
}

void QtPrinter::EndDoc() {
    m_x = 0;
    m_y = 0;
    // The position is reset even when nothing was printed; with no painting begun no job exists
    // and nothing is sent.
    if (!m_painter || !m_painter->isActive()) return;
    const bool finished = m_painter->end();
    m_painter.reset();
    m_printer.reset();  // the next document starts on a fresh job
    if (!finished) throw PrinterFailure();
}

void QtPrinter::KillDoc() {
    AbandonDocument();
    m_x = 0;
    m_y = 0;
}

// ---- RecordingPrinter ---------------------------------------------------------------------------

RecordingPrinter::Document& RecordingPrinter::Current() {
    // Opens a document at its first text or line, fixing the orientation in force at that moment.
    if (!m_open) {
        m_open.emplace(Document{});
        m_open->Orientation = m_orientation;
    }
    return *m_open;
}

void RecordingPrinter::Print(const std::string& text, bool endLine) {
    if (Fail) throw PrinterFailure();
    Document& doc = Current();
    const std::vector<std::string> lines = PrintedLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        doc.Texts.push_back({m_x, m_y, lines[i], m_fontName, m_fontSize, m_bold, m_color});
        // Texts printed without endLine join one TextLines entry: Print("A", false) then
        // Print("B") records "AB" once but two placed texts.
        if (!m_lineOpen) doc.TextLines.emplace_back();
        m_lineOpen = true;
        doc.TextLines.back() += lines[i];
        m_x += TextWidth(lines[i]);
        if (i + 1 < lines.size() || endLine) {
            m_lineOpen = false;
            m_x = 0;
            m_y += TextHeight();
        }
    }
}

double RecordingPrinter::TextWidth(const std::string& text) {
    // Fixed metrics: "abc" at 10 points is 3 * 10 * 12 = 360 twips wide, and a line is 10 * 20 =
    // 200 twips high.
    return static_cast<double>(CharacterCount(text)) * m_fontSize * 12;
}

double RecordingPrinter::TextHeight() { return m_fontSize * 20; }

void RecordingPrinter::Line(double x1, double y1, double x2, double y2) {
    if (Fail) throw PrinterFailure();
    Current().Lines.push_back({x1, y1, x2, y2, m_color});
}

void RecordingPrinter::EndDoc() {
    if (Fail) throw PrinterFailure();
    // Nothing is filed when no text or line opened a document.
    if (m_open) m_documents.push_back(std::move(*m_open));
    m_open.reset();
    m_lineOpen = false;
    m_x = 0;
    m_y = 0;
}

void RecordingPrinter::KillDoc() {
    m_open.reset();
    m_lineOpen = false;
    m_x = 0;
    m_y = 0;
}

}  // namespace platform
