#pragma once
// The scored-forms displays for the second monitor: a logo page that can carry the competitor about
// to perform, a page on which each judge's score and the total appear in very large type, and the
// standings. Two sizes share this shape; only the 1024 x 768 one has the logo and the competitor box.
#include <QMainWindow>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

class FormsDisplayWindow : public QMainWindow {
    Q_OBJECT
public:
    // Run when the window closes (the opener clears its flag).
    std::function<void()> OnClosed;

    QTabWidget* sstMain = nullptr;
    QGroupBox* fraAd = nullptr;
    QLabel* imgLogo = nullptr;                     // 1024 x 768 only
    QPlainTextEdit* txtCurrentAthlete = nullptr;   // 1024 x 768 only
    QGroupBox* fraComp = nullptr;
    QLabel* lblScoreDisplay = nullptr;
    QGroupBox* fraStandings = nullptr;
    QPlainTextEdit* txtFinalResults = nullptr;
    QAction* mnuExit = nullptr;

    // Only this tab enabled and selected.
    void ShowOnlyTab(int intTab);

protected:
    explicit FormsDisplayWindow(QWidget* parent);
    // Menu, line and the three tabs; the pages are returned for the controls of each size.
    void BuildFrame(const char* objectName, const char* caption, int width, int height, int tabWidth, int tabHeight);
    QWidget* page[3] = {nullptr, nullptr, nullptr};
    void closeEvent(QCloseEvent* event) override;
};

class frmFormsDisp1024_768 final : public FormsDisplayWindow {
    Q_OBJECT
public:
    explicit frmFormsDisp1024_768(QWidget* parent = nullptr);
};

class frmFormsDisp800_600 final : public FormsDisplayWindow {
    Q_OBJECT
public:
    explicit frmFormsDisp800_600(QWidget* parent = nullptr);
};
