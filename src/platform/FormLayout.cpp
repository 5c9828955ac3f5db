/*
 * Builds window controls from design values in twips, converting each position and size through Px
 * and naming each control so a window can find it. Custom painting covers check boxes whose
 * captions wrap and group boxes whose caption sits on the frame line; StyleFrames applies the
 * group box style to a whole window. The caption helpers read and write texts across several
 * widget types and write only when the text changes. FittingPoints shrinks a label's font until
 * its text shows whole. FocusWatcher passes focus moves between controls to one handler.
 */
#include "FormLayout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "Services.h"

namespace platform::layout {

// Rounds to the nearest pixel with no minimum, so 7 twips gives 0, 8 gives 1 and 1440 gives 96.
int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* b = Make<QPushButton>(parent, name, l, t, w, h);
    b->setText(caption);
    // With auto-default off, a button that takes the focus in a dialog does not become the one
    // Enter presses.
    b->setAutoDefault(false);
    return b;
}

QLabel* Label(QWidget* parent, const QString& name, const char* caption, int l, int t, int w, int h) {
    auto* lbl = Make<QLabel>(parent, name, l, t, w, h);
    // Plain text keeps Qt from guessing that a caption containing tags is rich text.
    lbl->setTextFormat(Qt::PlainText);
    lbl->setText(QString::fromUtf8(caption));
    return lbl;
}

QLineEdit* TextBox(QWidget* parent, const QString& name, const char* text, int l, int t, int w, int h) {
    auto* box = Make<QLineEdit>(parent, name, l, t, w, h);
    box->setText(QString::fromUtf8(text));
    return box;
}

namespace {

// A check box whose caption, when it is longer than the box is wide, wraps onto the further lines
// that the box's height gives it, instead of being cut off at the right edge.
class WrappingCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
        const int spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        // The caption's room starts past the indicator and the style's spacing: to its right
        // normally, to its left when the layout runs right to left. With an indicator ending at x
        // 12 and spacing 4, the text starts at 17.
        const QRect textArea = rightToLeft ? QRect(0, 0, indicator.left() - spacing, height())
                                           : QRect(indicator.right() + 1 + spacing, 0,
                                                   width() - indicator.right() - 1 - spacing, height());
        // Mnemonic ampersands take no room when drawn, so they are dropped before measuring.
        const QString plain = QString(text()).remove(QLatin1Char('&'));
        // Stock painting is used when the caption fits on one line, or when the box is under two
        // lines high and wrapping would gain nothing.
        if (fontMetrics().horizontalAdvance(plain) <= textArea.width() || fontMetrics().height() * 2 > height()) {
            QCheckBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton box = opt;
        box.rect = indicator;
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
        // The wrapped lines stay centred on the indicator and keep the mnemonic underline.
        const int align = (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap |
                          Qt::TextShowMnemonic;
        style()->drawItemText(&painter, textArea, align, palette(), isEnabled(), text(), foregroundRole());
    }
    // The whole box answers a click, as its caption may stand on more than one line.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

QCheckBox* CheckBox(QWidget* parent, const QString& name, const char* caption, bool ticked, int l, int t, int w,
                    int h, bool captionLeft) {
    auto* chk = Make<WrappingCheckBox>(parent, name, l, t, w, h);
    chk->setText(QString::fromUtf8(caption));
    chk->setChecked(ticked);
    // Right to left puts the caption before the box. paintEvent follows the same direction when it
    // wraps.
    if (captionLeft) chk->setLayoutDirection(Qt::RightToLeft);
    return chk;
}

QGroupBox* Frame(QWidget* parent, const QString& name, const char* caption, int l, int t, int w, int h) {
    auto* f = Make<QGroupBox>(parent, name, l, t, w, h);
    f->setTitle(QString::fromUtf8(caption));
    return f;
}

QComboBox* ComboList(QWidget* parent, const QString& name, std::initializer_list<const char*> items, int l, int t,
                     int w, int h) {
    auto* c = Make<QComboBox>(parent, name, l, t, w, h);
    c->setEditable(false);
    for (const char* item : items) c->addItem(QString::fromUtf8(item));
    // An index of -1 leaves no entry chosen, so Text reads an empty string until one is picked.
    c->setCurrentIndex(-1);
    return c;
}

QWidget* AddTabPage(QTabWidget* tabs, const char* caption) {
    auto* page = new QWidget;
    // The index is the count before adding, so the first page of "sstControlSetup" is
    // "sstControlSetup_0".
    page->setObjectName(tabs->objectName() + "_" + QString::number(tabs->count()));
    tabs->addTab(page, QString::fromUtf8(caption));
    return page;
}

std::tuple<QWidget*, QWidget*, QWidget*> AddTabPages(QTabWidget* tabs, const std::array<const char*, 3>& captions) {
    QWidget* first = AddTabPage(tabs, captions[0]);
    QWidget* second = AddTabPage(tabs, captions[1]);
    return {first, second, AddTabPage(tabs, captions[2])};
}

void ShowOnlyTab(QTabWidget* tabs, int tab) {
    tabs->setTabEnabled(tab, true);
    tabs->setCurrentIndex(tab);
    for (int i = 0; i < tabs->count(); ++i)
        if (i != tab) tabs->setTabEnabled(i, false);
}

void ShowLogo(QLabel* image, const char* fileName) {
    // Scaling is switched on even when the picture fails to load.
    image->setScaledContents(true);
    QPixmap logo;
    if (logo.load(QString::fromStdString(ProgramPath(std::string("Logo/") + fileName)))) image->setPixmap(logo);
}

QWidget* MainClient(QMainWindow* window, int lineWidth) {
    auto* client = new QWidget(window);
    client->setObjectName(window->objectName() + "Client");
    window->setCentralWidget(client);
    auto* line = Make<QFrame>(client, "Line1", 0, 0, lineWidth, 15);
    line->setFrameShape(QFrame::HLine);
    return client;
}

void CentreOnScreen(QWidget* window) {
    // The window's centre is moved onto the centre of the screen's free area. A window with no
    // screen stays where it is.
    if (QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QStringList FontFamilies(const std::string& family) {
    // The faces of the design are Windows fonts; where one is missing, a face of the same widths takes
    // its place, so that texts measured for it keep fitting their controls.
    static const std::pair<const char*, QStringList> standIns[] = {
        {"MS Sans Serif", {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"}},
        {"Times New Roman", {"Times New Roman", "Liberation Serif", "Nimbus Roman", "Times"}},
        {"Small Fonts", {"Small Fonts", "Liberation Sans Narrow", "Arial Narrow", "Nimbus Sans Narrow", "Liberation Sans"}},
    };
    // The design name must match exactly, case included. Any other family comes back alone, and Qt
    // falls back in its usual way.
    for (const auto& [name, families] : standIns)
        if (family == name) return families;
    return {QString::fromStdString(family)};
}

QFont ControlsFont(double points) {
    QFont f;
    f.setFamilies(FontFamilies("MS Sans Serif"));
    f.setPointSizeF(points);
    return f;
}

QFont BigNumberFont(double points) {
    QFont f;
    f.setFamilies(FontFamilies("Times New Roman"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

QFont SmallFont(double points) {
    QFont f;
    f.setFamilies(FontFamilies("Small Fonts"));
    f.setPointSizeF(points);
    return f;
}

namespace {

class FrameCaptionStyle final : public QProxyStyle {
public:
    // The style is parented to the window, so it is deleted with the window.
    explicit FrameCaptionStyle(QObject* owner) { setParent(owner); }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        // Any control other than a group box goes to the base style unchanged.
        if (control != CC_GroupBox || !box) return QProxyStyle::subControlRect(control, option, part, widget);
        const int lineHeight = box->fontMetrics.height();
        switch (part) {
        case SC_GroupBoxFrame:
            // The frame starts half a caption line down, so its top line runs through the middle
            // of the caption.
            return box->rect.adjusted(0, lineHeight / 2, 0, 0);
        case SC_GroupBoxLabel:
            // The caption box starts 6 pixels in, is as wide as its text plus 2 pixels on each
            // side, and is one line high.
            return {box->rect.left() + 6, box->rect.top(), box->fontMetrics.horizontalAdvance(box->text) + 4,
                    lineHeight};
        case SC_GroupBoxContents:
            // The contents start a full line down and sit inside the 1-pixel line on the other
            // three sides.
            return box->rect.adjusted(1, lineHeight, -1, -1);
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || !box) return QProxyStyle::drawComplexControl(control, option, painter, widget);
        // With no caption the label rectangle is empty, so the clip removes nothing and the top
        // line is unbroken.
        const QRect label = box->text.isEmpty() ? QRect() : subControlRect(control, option, SC_GroupBoxLabel, widget);
        painter->save();
        // The line stops at the caption, whatever the background behind it.
        painter->setClipRegion(QRegion(box->rect).subtracted(label));
        painter->setPen(box->palette.color(QPalette::Mid));
        // Shrinking the rectangle by one on the right and bottom keeps the 1-pixel pen inside it
        // on those edges.
        painter->drawRect(subControlRect(control, option, SC_GroupBoxFrame, widget).adjusted(0, 0, -1, -1));
        painter->setClipping(false);
        painter->setPen(box->palette.color(QPalette::WindowText));
        painter->drawText(label, Qt::AlignCenter | Qt::TextSingleLine, box->text);
        painter->restore();
    }
};

}  // namespace

void StyleFrames(QWidget* window) {
    // One style object serves all the frames, and only frames that exist at the time of the call
    // get it.
    auto* style = new FrameCaptionStyle(window);
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) frame->setStyle(style);
}

void SetCaption(QWidget* w, const std::string& text) {
    const QString q = QString::fromStdString(text);
    // The widget types are tried in turn; a widget of any other type is left unchanged.
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // Captions carry outside text (names, divisions, rules): never read as markup.
        if (l->textFormat() != Qt::PlainText) l->setTextFormat(Qt::PlainText);
        if (l->text() != q) l->setText(q);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text() != q) b->setText(q);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title() != q) g->setTitle(q);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() != q) e->setText(q);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        if (t->toPlainText() != q) t->setPlainText(q);
    }
}

namespace {

// Whether the text's ink, centred in the label's contents as the label lays out one line, stays a
// pixel inside every edge.
bool TextFits(const QLabel* label, const QString& text, double points) {
    // The text is measured at the trial size in the label's own font, with the label as the paint
    // device so its resolution applies.
    QFont font = label->font();
    font.setPointSizeF(points);
    const QFontMetricsF metrics(font, label);
    const QRectF ink = metrics.tightBoundingRect(text);
    // Text with no ink, such as an empty or blank string, always fits.
    if (ink.isEmpty()) return true;
    const QRectF area = QRectF(label->contentsRect()).adjusted(1, 1, -1, -1);
    // The pen starts where the centred advance begins, and the ink box is measured from that start
    // and the baseline. The baseline centres ascent over descent: in a 20-pixel area with ascent
    // 12 and descent 3 it lies 14.5 below the top.
    const double left = area.left() + (area.width() - metrics.horizontalAdvance(text)) / 2;
    const double baseline = area.top() + (area.height() + metrics.ascent() - metrics.descent()) / 2;
    return left + ink.left() >= area.left() && left + ink.right() <= area.right() &&
           baseline + ink.top() >= area.top() && baseline + ink.bottom() <= area.bottom();
}

}  // namespace

double FittingPoints(const QLabel* label, const std::string& text, double points) {
    const QString q = QString::fromStdString(text);
    // A label with no room returns the requested size unchanged.
    if (label->contentsRect().isEmpty() || TextFits(label, q, points)) return points;
    // First the size at which the ink would be as wide as the room, then down in small steps: widths
    // need not shrink exactly with the size.
    QFont font = label->font();
    font.setPointSizeF(points);
    const QRectF ink = QFontMetricsF(font, label).tightBoundingRect(q);
    const QRectF area = label->contentsRect();
    double fitted = points;
    if (ink.width() > 0 && ink.height() > 0)
        fitted = points * std::min((area.width() - 2) / ink.width(), (area.height() - 2) / ink.height());
    fitted = std::min(fitted, points);
    while (fitted > 1 && !TextFits(label, q, fitted)) fitted *= 0.98;
    return std::max(fitted, 1.0);
}

void SetFittedCaption(QLabel* label, const std::string& text, double points) {
    const double fitted = FittingPoints(label, text, points);
    // The font is set only when the size changes, so an unchanged size does not relayout the
    // label.
    if (label->font().pointSizeF() != fitted) {
        QFont font = label->font();
        font.setPointSizeF(fitted);
        label->setFont(font);
    }
    SetCaption(label, text);
}

std::string Caption(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().toStdString();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->toPlainText().toStdString();
    // Widgets of any other type have no caption and read as empty.
    return {};
}

std::string Text(const QWidget* w) {
    // Combo boxes are tried first, since none of the caption types covers them.
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText().toStdString();
    return Caption(w);
}

void SelectAllSoon(QLineEdit* box) {
    box->selectAll();
    // The delayed call runs after the current event is done. It is tied to the box, so it is
    // skipped if the box is deleted first.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

FocusWatcher::FocusWatcher(QObject* parent, Handler handler) : QObject(parent), m_handler(std::move(handler)) {}

bool FocusWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus that moves because the window was activated or deactivated, or because a popup
        // opened or closed, is not reported.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (auto* w = qobject_cast<QWidget*>(watched)) m_handler(w, event->type());
    }
    // The filter always returns false, so the control still receives its own focus events.
    return false;
}

}  // namespace platform::layout
