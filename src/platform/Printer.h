#pragma once
// The system's default printer, as the printouts use it: one document at a time of text and lines
// placed in twips (1,440 to the inch) from the top-left corner of the printable area, in a chosen
// font and ink. Nothing is asked of the official: no print dialog.
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QPainter;

namespace platform {

struct PrintColor {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const PrintColor&) const = default;
};

enum class PrintOrientation { Portrait, Landscape };

// The lines a text prints as: split at CR LF or LF; a text without a line break is one line.
std::vector<std::string> PrintedLines(const std::string& text);

class Printer {
public:
    virtual ~Printer() = default;

    // Font of the text printed from now on.
    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetFontBold(bool bold) = 0;
    // Orientation of the document; set before its first text or line.
    virtual void SetOrientation(PrintOrientation orientation) = 0;
    // Ink of the text and lines printed from now on.
    virtual void SetForeColor(PrintColor color) = 0;

    // Where the next text starts (its top-left corner), in twips.
    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentX(double twips) = 0;
    virtual void SetCurrentY(double twips) = 0;

    // Prints the text at the current position. A line break in it (CR LF or LF) goes on at the left
    // edge one line further down. With endLine the last line is ended too; without it the position
    // stays right after the text, so the next text follows on the same line. A line that would pass
    // the bottom of the page goes to the top of a new page of the same document.
    virtual void Print(const std::string& text, bool endLine = true) = 0;
    // Width of the text, and height of one line, in the current font, in twips.
    virtual double TextWidth(const std::string& text) = 0;
    virtual double TextHeight() = 0;
    // A straight line in the current ink.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // Width of the printable area of a page in the current orientation, in twips.
    virtual double ScaleWidth() = 0;
    // Ends the document: what was printed goes to the printer. A document with nothing in it prints
    // nothing. The font, ink and orientation stay for the next document.
    virtual void EndDoc() = 0;
    // Abandons the document being printed: nothing of it reaches the printer, and the next text
    // starts a new document.
    virtual void KillDoc() = 0;
};

// The font, ink, orientation and print position a printer keeps between calls, as both printers below
// keep them.
class PrinterSettings : public Printer {
public:
    void SetFontName(const std::string& name) override { m_fontName = name; }
    void SetFontSize(double points) override { m_fontSize = points; }
    void SetFontBold(bool bold) override { m_bold = bold; }
    void SetOrientation(PrintOrientation orientation) override { m_orientation = orientation; }
    void SetForeColor(PrintColor color) override { m_color = color; }
    double CurrentX() const override { return m_x; }
    double CurrentY() const override { return m_y; }
    void SetCurrentX(double twips) override { m_x = twips; }
    void SetCurrentY(double twips) override { m_y = twips; }

protected:
    std::string m_fontName = "Courier New";
    double m_fontSize = 10;
    bool m_bold = false;
    PrintOrientation m_orientation = PrintOrientation::Portrait;
    PrintColor m_color;
    double m_x = 0;
    double m_y = 0;
};

// Qt Print Support on the system's default printer, or into a PDF file. A font family prints in the
// face the screen shows it in (layout::FontFamilies), so texts keep the widths they have on the
// screen. Without a default printer (or when the printer or the file refuses the job) the first text
// or line throws RuntimeError 482 "Printer error", as does EndDoc when the job cannot be finished.
class QtPrinter final : public PrinterSettings {
public:
    QtPrinter();                                     // the default printer
    explicit QtPrinter(const std::string& pdfPath);  // a PDF file instead
    ~QtPrinter() override;

    void Print(const std::string& text, bool endLine = true) override;
    double TextWidth(const std::string& text) override;
    double TextHeight() override;
    void Line(double x1, double y1, double x2, double y2) override;
    double ScaleWidth() override;
    void EndDoc() override;
    void KillDoc() override;

private:
    QPrinter& Device();   // the printer of the document, made when first needed
    QPainter& Painter();  // painting on it, begun at the first text or line
    double DevicePerTwip();
    void AbandonDocument();

    std::string m_pdfPath;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
};

// Test double: records every document as text lines and as placed texts and lines. Metrics are
// fixed: a character is FontSize * 12 twips wide (a monospaced face), a line FontSize * 20 twips
// high, so a test can compute any position. With Fail set every call that prints throws 482.
class RecordingPrinter final : public PrinterSettings {
public:
    struct PlacedText {
        double X = 0;
        double Y = 0;
        std::string Text;
        std::string FontName;
        double FontSize = 0;
        bool Bold = false;
        PrintColor Color;
    };
    struct PlacedLine {
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        PrintColor Color;
    };
    struct Document {
        PrintOrientation Orientation = PrintOrientation::Portrait;
        std::vector<std::string> TextLines;  // the printed text, line by line (an unended line included)
        std::vector<PlacedText> Texts;
        std::vector<PlacedLine> Lines;
    };

    void Print(const std::string& text, bool endLine = true) override;
    double TextWidth(const std::string& text) override;
    double TextHeight() override;
    void Line(double x1, double y1, double x2, double y2) override;
    // A Letter page less quarter-inch margins: 11,520 twips upright, 15,120 across in landscape.
    double ScaleWidth() override { return m_orientation == PrintOrientation::Landscape ? 15120 : 11520; }
    void EndDoc() override;
    void KillDoc() override;

    const std::string& FontName() const { return m_fontName; }
    double FontSize() const { return m_fontSize; }
    // Finished documents, in order; the one being printed is Open().
    const std::vector<Document>& Documents() const { return m_documents; }
    const Document* Open() const { return m_open ? &*m_open : nullptr; }
    void Clear() { m_documents.clear(); m_open.reset(); }

    bool Fail = false;

private:
    Document& Current();

    bool m_lineOpen = false;  // the last recorded line has not been ended
    std::vector<Document> m_documents;
    std::optional<Document> m_open;
};

}  // namespace platform
