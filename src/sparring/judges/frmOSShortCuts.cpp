/*
 * Builds the shortcut setup dialog at fixed positions in twips. It fills twelve lists with a blank
 * entry and every action text, then selects each key's saved action from shortcuts.ini. On Save it
 * writes the lists' current texts back as a whole file. Loading and saving each catch
 * platform::RuntimeError and show its message with the matching suffix in a message box, so
 * neither failure closes the window.
 */
#include "frmOSShortCuts.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "platform/Dialogs.h"
#include "platform/FormLayout.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/judges/ShortcutActions.h"
#include "sparring/judges/Shortcuts.h"

using namespace platform::layout;

namespace {
// Suffix texts passed with the caught error to SuffixedFailureMessage.
const char* const kLoadFailure =
    " occurred loading Shortcuts. The file may be corrupt or missing. Please save shortcuts again.";
const char* const kSaveFailure = " occurred saving Shortcuts. Please try saving shortcuts again.";
}  // namespace

frmOSShortCuts::frmOSShortCuts(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOSShortCuts");
    setWindowTitle("Tarnivel - Olympic Sparring - Shortcut Key Setup");
    setModal(true);
    setFont(ControlsFont());
    // Closed by "E&xit" or its close box: Escape does nothing.
    platform::IgnoreEscape(*this);

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName("MenuBar");
    mnuFile = MenuBar->addMenu("&File");
    mnuFile->setObjectName("mnuFile");
    mnuExit = mnuFile->addAction("E&xit");
    mnuExit->setObjectName("mnuExit");
    // The client area starts at the menu bar's hinted height, whatever the style, and the fixed
    // size at the end adds the same height.
    const int menuHeight = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, Px(10230), menuHeight);

    // The client area below the menu, laid out in twips.
    auto* client = new QWidget(this);
    client->setObjectName("Client");
    client->setGeometry(0, menuHeight, Px(10230), Px(5190));
    Line1 = Make<QFrame>(client, "Line1", 0, 0, 10200, 15);
    Line1->setFrameShape(QFrame::HLine);
    SSTab1 = Make<QTabWidget>(client, "SSTab1", 120, 120, 9975, 4935);
    QWidget* page = AddTabPage(SSTab1, "Shortcuts");
    fraShortcuts = Frame(page, "fraShortcuts", "", 120, 120, 9615, 4335);
    Label(fraShortcuts, "lblShortcutHeading_0", "Shortcut", 240, 360, 975, 255);
    Label(fraShortcuts, "lblActionHeading_0", "Action", 2400, 360, 975, 255);
    Label(fraShortcuts, "lblShortcutHeading_1", "Shortcut", 4920, 360, 975, 255);
    Label(fraShortcuts, "lblActionHeading_1", "Action", 7080, 360, 975, 255);
    // F1 to F6 go in the left column and F7 to F12 in the right, with row = (n - 1) % 6. For
    // example, F8 is in the right column on row 1: its label top is 840 + 480 = 1320 and its list
    // top 1200, each list sitting 120 twips above its label.
    for (int n = 1; n <= 12; ++n) {
        const bool left = n <= 6;
        const int row = (n - 1) % 6;
        const QString key = QString("F%1").arg(n);
        lblShortcuts[static_cast<std::size_t>(n - 1)] =
            Label(fraShortcuts, QString("lblShortcuts_%1").arg(n - 1), key.toLatin1().constData(), left ? 360 : 5040,
                  840 + row * 480, 975, 255);
        cboF[static_cast<std::size_t>(n - 1)] =
            ComboList(fraShortcuts, "cbo" + key, {}, left ? 840 : 5520, 720 + row * 480, 3735, 315);
    }
    cmdSaveShortcuts = Button(fraShortcuts, "cmdSaveShortcuts", "Save", 4320, 3600, 1455, 495);
    StyleFrames(this);

    setFixedSize(Px(10230), menuHeight + Px(5190));
    CentreOnScreen(this);

    connect(cmdSaveShortcuts, &QPushButton::clicked, this, [this] { cmdSaveShortcuts_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    // Loading runs last, after every list exists; a load error's message box therefore appears
    // while the dialog is still being built.
    Form_Load();
}

void frmOSShortCuts::Form_Load() {
    for (QComboBox* list : cboF) {
        // The blank first item at index 0 stands for an unbound key; the table texts follow at
        // indices 1 to 32, in table order.
        list->addItem(QString());
        for (const ShortcutAction& action : ShortcutActionTable()) list->addItem(QString::fromUtf8(action.ActionText));
        list->setCurrentIndex(0);
    }
    try {
        platform::SequentialItemReader reader(platform::ReadWholeFile(platform::ProgramPath("shortcuts.ini")));
        while (!reader.AtEnd()) {
            // Trimmed as Start Match trims them, so a padded record binds the same key here and there.
            const std::string key = platform::TrimBlanks(reader.Next());
            const std::string action = platform::TrimBlanks(reader.Next());
            const int n = judges::FunctionKeyNumber(key);
            // Keys other than F1 to F12 are skipped, but their action has already been read, so
            // the pairing stays aligned.
            if (n == 0) continue;
            QComboBox* list = cboF[static_cast<std::size_t>(n - 1)];
            // The match is exact and case-sensitive, the same test ShortcutButtonFor applies.
            const int index = list->findText(QString::fromStdString(action), Qt::MatchExactly | Qt::MatchCaseSensitive);
            // An unknown text stops the loading. Keys already read keep their selection, and the
            // rest stay blank.
            if (index < 0) throw platform::RuntimeError(380, "Invalid property value");
            list->setCurrentIndex(index);
        }
    } catch (const platform::RuntimeError& e) {
        // A missing file, an unfinished pair and error 380 all end up here.
        platform::services().dialogs->MsgBox(platform::SuffixedFailureMessage(e, kLoadFailure));
    }
}

void frmOSShortCuts::cmdSaveShortcuts_Click() {
    try {
        std::array<std::string, 12> actions;
        // A list left on index 0 gives an empty text, which ShortcutFileBytes leaves out.
        for (std::size_t i = 0; i < actions.size(); ++i) actions[i] = cboF[i]->currentText().toStdString();
        // The file is rebuilt from the twelve lists alone, so no line of the old file is kept.
        platform::AtomicWriteFile(platform::ProgramPath("shortcuts.ini"), judges::ShortcutFileBytes(actions));
        platform::services().dialogs->MsgBox("Shortcuts Saved.");
    } catch (const platform::RuntimeError& e) {
        platform::services().dialogs->MsgBox(platform::SuffixedFailureMessage(e, kSaveFailure));
    }
}

// reject() closes the dialog, and it passes nothing back.
void frmOSShortCuts::mnuExit_Click() { reject(); }
