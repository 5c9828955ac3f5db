#pragma once
// Building a window from its design tables: controls named after the design, placed in twips
// (15 twips = 1 pixel), the program's fonts, frame captions on the frame's top line, and the
// captions of controls as the windows set and read them (colours: WidgetColours.h).
#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>

class QCheckBox;
class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QTabWidget;
class QWidget;

namespace platform::layout {

// Twips to pixels, to the nearest pixel.
int Px(int twips);
// Pixels to twips.
inline int Twips(int pixels) { return pixels * 15; }
void Place(QWidget* w, int left, int top, int width, int height);

template <class T>
T* Make(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* w = new T(parent);
    w->setObjectName(name);
    Place(w, left, top, width, height);
    return w;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
// Labels may carry outside text (names, divisions): they never interpret markup.
QLabel* Label(QWidget* parent, const QString& name, const char* caption, int l, int t, int w, int h);
QLineEdit* TextBox(QWidget* parent, const QString& name, const char* text, int l, int t, int w, int h);
QCheckBox* CheckBox(QWidget* parent, const QString& name, const char* caption, bool ticked, int l, int t, int w,
                    int h, bool captionLeft = false);
QGroupBox* Frame(QWidget* parent, const QString& name, const char* caption, int l, int t, int w, int h);
// A drop-down list with its entries and no selection.
QComboBox* ComboList(QWidget* parent, const QString& name, std::initializer_list<const char*> items, int l, int t,
                     int w, int h);
// A page of a tab control, named after the control and its index ("sstControlSetup_1").
QWidget* AddTabPage(QTabWidget* tabs, const char* caption);
// Three pages of a tab control.
std::tuple<QWidget*, QWidget*, QWidget*> AddTabPages(QTabWidget* tabs, const std::array<const char*, 3>& captions);
// Shows one page of a tab control and disables all the others. The page is enabled and selected before
// the others are disabled, so the selection never passes through another page.
void ShowOnlyTab(QTabWidget* tabs, int tab);

// Shows the picture fileName of the program folder's "Logo" folder in the label, scaled to it. A missing
// or unreadable picture leaves the label as it was.
void ShowLogo(QLabel* image, const char* fileName);

// The client area of a main window: a widget named after the window ("frmFormsClient") with the
// separator line "Line1", lineWidth twips long, across its top.
QWidget* MainClient(QMainWindow* window, int lineWidth);
// Places a window in the middle of the free area of its screen.
void CentreOnScreen(QWidget* window);

// The faces the program shows a font family of the design in, first choice first: the family itself,
// then faces of the same widths for "MS Sans Serif", "Times New Roman" and "Small Fonts". Any other
// family is itself alone. The screen and the printer resolve a family through the same list.
QStringList FontFamilies(const std::string& family);
// "MS Sans Serif" at the size given, or the nearest narrow sans serif where it is missing: captions are
// measured for its widths, and a wide stand-in would cut them off.
QFont ControlsFont(double points = 8.25);
// "Times New Roman" bold, or a serif of the same widths where it is missing.
QFont BigNumberFont(double points);
// "Small Fonts" at the size given, or the nearest small sans serif where it is missing.
QFont SmallFont(double points);

// The font size at which the text, drawn centred in the label, shows whole within it, a pixel clear of
// every edge: points itself where it fits there, else the largest size below it that fits, to within a
// step of 2%. Measured on the glyphs' ink in the label's own font at that size, as the label renders it.
double FittingPoints(const QLabel* label, const std::string& text, double points);
// Shows the text as the label's caption in the label's font at the size given, or at the smaller size
// FittingPoints gives where it would not show whole at that size.
void SetFittedCaption(QLabel* label, const std::string& text, double points);

// Every frame under the window draws its caption on its top line, over the frame's own background, so
// that a control 240 twips down inside the frame stands below the caption and clear of the line.
void StyleFrames(QWidget* window);

// Caption of a label, frame, button or text box (plain text always); only writes when it changes.
void SetCaption(QWidget* w, const std::string& text);
std::string Caption(const QWidget* w);
// Text of a text box, or the current entry of a combo box.
std::string Text(const QWidget* w);

// Selects a text box's whole text now and once more after the event that gave it the focus, since a
// mouse click that focused the box places the cursor after the focus arrived.
void SelectAllSoon(QLineEdit* box);

// Focus changes of the controls it is installed on, handed to one handler. The whole window losing or
// regaining activation (another program, a message box of our own) moves no focus between them.
class FocusWatcher final : public QObject {
public:
    using Handler = std::function<void(QWidget*, QEvent::Type)>;
    FocusWatcher(QObject* parent, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};

}  // namespace platform::layout
