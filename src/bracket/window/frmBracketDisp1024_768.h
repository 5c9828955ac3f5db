#pragma once
// The bracket display for the second monitor: a logo page, a copy of the bracket grid and the two
// athletes of the current match. It holds no bracket data: the bracket window that showed it last (its
// opener) pushes the grid after every change, keeps the first visible row in step with its own grid,
// switches the tabs and fills the current-match page. The display's only call back is a request for a
// fresh copy after the official has resized it.
//
// There is one display for the whole program (BracketDisplay()); closing it deletes it (once a copy
// under way has stopped), and the next use loads a new one. Bracket windows hold it through a guarded
// pointer and learn of its closing through Closed(), so nothing ever reaches a display that is gone.
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "platform/CloseGuard.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class frmBracket;

namespace platform {
class FlexGrid;
}

class frmBracketDisp1024_768 : public QWidget {
    Q_OBJECT
public:
    explicit frmBracketDisp1024_768(QWidget* parent = nullptr);
    ~frmBracketDisp1024_768() override;

    // The bracket window that showed the display last; asked for a fresh copy after a resize.
    QPointer<frmBracket> frmCaller;

    // Rebuilds the display grid as a copy of the given grid: sizes, cell colours, bold, alignment,
    // texts. A push that arrives while a copy is under way (from a handler that ran while the copy
    // yielded) is not nested: the copy starts again from the newest grid once the current one ends.
    // A failing step is skipped.
    void UpdateBracketGrid(platform::FlexGrid& msfgMainBracket);
    // The display grid's first visible row; a row the grid refuses leaves it as it was.
    void SetTopRow(std::int16_t intRow);
    // Every column of the display grid 2145 twips wide, every row 240 twips high.
    void ResetMainBracket();
    // Runs the resize handling once.
    void ForceResize();

    // ---- Driven by the bracket window ----
    // Only this tab (0 "Bracketed Forms", 1 "Division Bracket", 2 "Current match") enabled and selected.
    void ShowOnlyTab(int intTab);
    // The current-match page: both athletes (lines separated by "\n") in white on their side's colour.
    void ShowCurrentMatch(const QString& strBlue, const QString& strRed);
    // A side's frame and name box (position 1 Blue, 2 Red), for the winner blink.
    QGroupBox* SideFrame(int intPosition) const;
    QPlainTextEdit* SideNameBox(int intPosition) const;

signals:
    // The display has been closed; it is deleted right after.
    void Closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void CopyGrid(const QPointer<platform::FlexGrid>& source);
    void RequestPush();

    bool blnLoading = false;
    // The grid copy yields to the event queue: a close meanwhile stops it and deletes the display after it.
    platform::CloseGuard m_closeGuard{*this};
    bool m_blnCopying = false;
    QPointer<platform::FlexGrid> m_pendingSource;

    QTabWidget* sstMain = nullptr;
    QLabel* imgLogo = nullptr;
    platform::FlexGrid* msfgMain = nullptr;
    QGroupBox* frameCurrentMatch = nullptr;
    QGroupBox* frameRed = nullptr;
    QPlainTextEdit* txtRedPlayerName = nullptr;
    QGroupBox* frameBlue = nullptr;
    QPlainTextEdit* txtBluePlayerName = nullptr;
    // Resizing settles before the opener is asked for one fresh copy.
    QTimer* timResizePush = nullptr;
};

// The program's one bracket display, loaded first when none is open. Not shown by this call.
frmBracketDisp1024_768& BracketDisplay();
// The open bracket display, or nullptr.
frmBracketDisp1024_768* LoadedBracketDisplay();
