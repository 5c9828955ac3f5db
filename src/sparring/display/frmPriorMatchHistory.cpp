/*
 * Lists one finished match read back from its history file and its score summary. The constructor
 * lays out the menus, the Print button, the summary box and the grid, then wires the menu and
 * button handlers. Choosing "&Display a Previous Match" runs the file dialog, parses the chosen
 * file into the program-wide MatchHistoryTable, builds the display from it and fills the grid and
 * summary. A failure at any step ends with one error message box. "Print" prints whatever the grid
 * and summary show at that moment.
 */
#include "frmPriorMatchHistory.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "HistoryGrid.h"
#include "MatchHistoryTable.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"

using namespace platform::layout;

frmPriorMatchHistory::frmPriorMatchHistory(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPriorMatchHistory");
    setWindowTitle("Prior Match History");
    setModal(true);
    setFont(ControlsFont());
    // Closed by "E&xit" or its close box: Escape does nothing.
    platform::IgnoreEscape(*this);
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu("&File");
    mnuExit = file->addAction("E&xit");
    mnuExit->setObjectName("mnuExit");
    QMenu* utilities = menus->addMenu("&Match Utilities");
    mnuDisplayMatch = utilities->addAction("&Display a Previous Match");
    mnuDisplayMatch->setObjectName("mnuDisplayMatch");
    mnuLoadMatch = utilities->addAction("&Load Displayed Match to Scoring");
    mnuLoadMatch->setObjectName("mnuLoadMatch");
    mnuLoadMatch->setEnabled(false);
    // The menu bar's height, in twips, is added to every control's top, so the layout's twip
    // positions sit below the menu.
    const int bar = Twips(menus->sizeHint().height());
    menus->setGeometry(0, 0, Px(11700), menus->sizeHint().height());
    resize(Px(11700), Px(8400 + bar));
    cmdPrint = Button(this, "cmdPrint", "Print", 120, bar + 120, 1455, 375);
    txtMessage = Make<QPlainTextEdit>(this, "txtMessage", 120, bar + 600, 11460, 2760);
    msfgMatchHistory = Make<platform::FlexGrid>(this, "msfgMatchHistory", 120, bar + 3480, 11460, 4800);
    display::SizeHistoryGrid(*msfgMatchHistory, false);  // empty until a match is displayed
    CentreOnScreen(this);  // on the screen, not over the console that opens it
    connect(mnuExit, &QAction::triggered, this, [this] { close(); });
    connect(mnuDisplayMatch, &QAction::triggered, this, [this] { mnuDisplayMatch_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

void frmPriorMatchHistory::mnuDisplayMatch_Click() {
    platform::RunReporting(
        [this] {
            // The table is emptied to its lone placeholder row before the dialog opens, so a
            // cancelled choice leaves MatchHistoryTable empty even though the grid and summary
            // keep the earlier match.
            MatchHistoryTable.assign(1, ScoringRow{});
            platform::FileDialogRequest request;
            request.StartFolder = platform::ProgramPath("matchhistory");
            request.FileName = m_fileName;
            const std::string chosen = platform::services().dialogs->OpenFile(request);
            if (platform::TrimBlanks(chosen).empty()) return;  // cancelled: the display stays
            // Remembered so the next use of the dialog starts on this file.
            m_fileName = chosen;
            const display::MatchHistoryValues v =
                display::ReadMatchHistoryText(platform::ReadWholeFile(chosen), MatchHistoryTable);
            const display::MatchHistoryDisplay shown = display::BuildMatchHistory(MatchHistoryTable, v, true);
            display::ShowHistory(*msfgMatchHistory, *txtMessage, shown);
        },
        [](const platform::RuntimeError& e) {
            platform::services().dialogs->MsgBox("Error: " + std::to_string(e.Number()) + ": " + e.Description() +
                                                 " occurred while attempting to display match history.");
        });
}

void frmPriorMatchHistory::cmdPrint_Click() {
    display::PrintShownHistory(*txtMessage, *msfgMatchHistory);
}
