#pragma once
// The shortcut setup window: the official binds F1 to F12 to shortcut actions and saves them to
// shortcuts.ini, which the console reads at the next Start Match. Modal; it passes nothing back.
#include <QDialog>
#include <array>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;

class frmOSShortCuts : public QDialog {
    Q_OBJECT
public:
    // Builds the window and loads its lists and the bindings of the shortcut file.
    explicit frmOSShortCuts(QWidget* parent = nullptr);

    QMenuBar* MenuBar = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;
    QFrame* Line1 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* fraShortcuts = nullptr;
    std::array<QLabel*, 12> lblShortcuts{};
    std::array<QComboBox*, 12> cboF{};  // cboF1 to cboF12
    QPushButton* cmdSaveShortcuts = nullptr;

    void cmdSaveShortcuts_Click();
    void mnuExit_Click();

private:
    void Form_Load();
};
