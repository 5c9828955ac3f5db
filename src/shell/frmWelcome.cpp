/*
 * Builds the launcher window: a label and a rule line under a menu bar whose items start the
 * sparring, bracketed-forms and scored-forms modules or open documents from the program folder.
 * Each module launch runs inside Guarded, so a run-time error becomes a message box naming what
 * was being loaded. Documents go through ShellEx, which asks the shell service to open the path
 * and shows a message box when it cannot. The constructor lays out the window, centres it, then
 * calls Form_Load, which stamps the version into the title.
 */
#include "frmWelcome.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cctype>

#include "bracket/window/frmBracket.h"
#include "forms/window/frmForms.h"
#include "platform/Guard.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "shell/modMain.h"
#include "sparring/console/frmOSMatch.h"

namespace {

// Converts a size in twips to pixels at 15 twips per pixel, truncating: Twips(720) gives 48 and
// Twips(6255) gives 417.
constexpr int Twips(int twips) { return twips / 15; }

const char* const kVersion = "V2.023.0006";

const char* const kContactText =
    "Tarnivel Scoring Systems\r\n\r\n"
    "For information and assistance with the scoring program, contact the Tarnivel support team\r\n\r\n"
    "through the tournament organiser who supplied this program.";

// Runs a launcher handler; a run-time failure is reported with the handler's suffix and ends it.
template <typename Fn>
void Guarded(const char* suffix, Fn&& fn) {
    // The handler shows the message built by SuffixedFailureMessage from the error and this
    // suffix, in a plain message box.
    platform::RunReporting(fn, [suffix](const platform::RuntimeError& e) {
        platform::services().dialogs->MsgBox(platform::SuffixedFailureMessage(e, suffix));
    });
}

}  // namespace

frmWelcome::frmWelcome(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmWelcome");
    setWindowTitle("Tarnivel 2023 - Scoring Systems");

    auto* client = new QWidget(this);
    client->setObjectName("frmWelcomeClient");
    setCentralWidget(client);

    lblMessage = new QLabel(client);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMessage->setWordWrap(true);
    // The label sits 48 pixels in and 16 down, 417 wide and 161 tall, wrapping plain text centred
    // across that width.
    lblMessage->setGeometry(Twips(720), Twips(240), Twips(6255), Twips(2415));

    Line1 = new QFrame(client);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setGeometry(0, 0, Twips(7800), 1);

    auto addMenu = [this](QMenu* parentMenu, const char* name, const char* caption) {
        // A null parent puts the menu on the menu bar; the menu and its action share the object
        // name.
        QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        // The window is the connection's context, so the handler is dropped once the window is
        // destroyed.
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* mnu_File = addMenu(nullptr, "mnu_File", "&File");
    addItem(mnu_File, "mnuExit", "E&xit", [this] { mnuExit_Click(); });

    QMenu* mnuApplications = addMenu(nullptr, "mnuApplications", "&Applications");
    addItem(mnuApplications, "mnuSparring", "Sparring", [this] { mnuSparring_Click(); });
    addItem(mnuApplications, "mnuBracketedForms", "Bracketed Forms", [this] { mnuBracketedForms_Click(); });
    addItem(mnuApplications, "mnuForms", "Scored Forms - Breaking - Weapons", [this] { mnuForms_Click(); });

    QMenu* mnuDocumentation = addMenu(nullptr, "mnuDocumentation", "&Documentation");
    QMenu* mnuQuickstart = addMenu(mnuDocumentation, "mnuQuickstartDocumentation", "Quickstart Documentation");
    addItem(mnuQuickstart, "mnuSparringQSNew", "Sparring Quickstart - USB Game Controllers",
            [this] { OpenDocument("\\Documents\\Tarnivel_Sparring_QuickStart.pdf"); });
    addItem(mnuQuickstart, "mnuSparringASCIISetup", "Sparring Quickstart - ASCII Setup",
            [this] { OpenDocument("\\Documents\\Tarnivel_Sparring_ASCII_Controller_Setup_QuickStart.pdf"); });
    addItem(mnuQuickstart, "mnuBracketedFormsQS", "Bracketed Forms Quickstart",
            [this] { OpenDocument("\\Documents\\Tarnivel_Bracketed_Forms_QuickStart.pdf"); });
    addItem(mnuQuickstart, "mnuScoredFormsQuickstart", "Scored Forms - Breaking - Weapons",
            [this] { OpenDocument("\\Documents\\Tarnivel_Scored_Forms_Breaking_Weapons_QuickStart.pdf"); });
    addItem(mnuDocumentation, "mnuFlyer", "Tarnivel Flyer",
            [this] { OpenDocument("\\Documents\\Tarnivel Scoring System Flyer.pdf"); });
    addItem(mnuDocumentation, "mnuTarnivelInfo", "Tarnivel Informatiom",
            [this] { OpenDocument("\\Documents\\Tarnivel_Information.pdf"); });

    QMenu* mnuHelp = addMenu(nullptr, "mnuHelp", "&Help");
    addItem(mnuHelp, "mnuEULA", "&End User License Agreement (EULA)",
            [this] { OpenDocument("\\Documents\\Tarnivel_End_User_License_Agreement.pdf"); });
    addItem(mnuHelp, "mnu_Contact", "&Contact Information", [this] { mnu_Contact_Click(); });
    addItem(mnuHelp, "mnuAbout", "&About", [this] { mnuAbout_Click(); });

    // Twips(5430) is the client height alone, so the menu bar's height is added; the window comes
    // out 522 pixels wide.
    resize(Twips(7830), Twips(5430) + menuBar()->sizeHint().height());
    // Centres on the primary screen's available area; with no primary screen the window keeps its
    // default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Runs last, after the caption is set, so the version is added to it: the title becomes
    // "Tarnivel 2023 - Scoring Systems - V2.023.0006".
    Form_Load();
}

void frmWelcome::Form_Load() {
    Guarded(" occurred loading Tarnivel.", [this] {
        strPubVersion = kVersion;
        setWindowTitle(windowTitle() + " - " + kVersion);
        lblMessage->clear();
    });
}

void frmWelcome::mnuSparring_Click() {
    Guarded(" occurred while attempting to load sparring.", [] {
        // Each launch from here clears the small-layout flag before the console is shown.
        modMain::SparringSmallLayout = false;
        ShowConsole();
    });
}

void frmWelcome::mnuBracketedForms_Click() {
    Guarded(" occurred while attempting to load Bracketed Forms.", [] {
        // A new window on every click; each lives until the official closes it.
        auto* window = new frmBracket;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(kBracketedFormsCaption);
        window->show();
    });
}

void frmWelcome::mnuForms_Click() {
    Guarded(" occurred while attempting to load Scored Forms.", [] {
        // Clears blnFormsTech800x440 before ShowScoredForms runs.
        modMain::blnFormsTech800x440 = false;
        ShowScoredForms();
    });
}

void frmWelcome::mnuExit_Click() {
    // Ends everything at once: no question, no window's own closing steps, nothing saved on the way.
    platform::services().exitProgram();
}

void frmWelcome::mnuAbout_Click() {
    // Shows "Version: V2.023.0006" once Form_Load has filled strPubVersion.
    platform::services().dialogs->MsgBox(std::string("Version: ") + strPubVersion, platform::MsgButtons::OK,
                                         platform::MsgIcon::None, "About Tarnivel");
}

void frmWelcome::mnu_Contact_Click() {
    platform::services().dialogs->MsgBox(kContactText, platform::MsgButtons::OK, platform::MsgIcon::None, "Tarnivel");
}

void frmWelcome::OpenDocument(const char* relativePath) {
    // The document table names its files Windows-style; the folder separator here is '/'.
    std::string relative = relativePath;
    // For example "\Documents\Tarnivel_Information.pdf" becomes
    // "/Documents/Tarnivel_Information.pdf", appended straight to the program folder.
    std::replace(relative.begin(), relative.end(), '\\', '/');
    // Passes show command 10, empty parameters and folder, and the window's id as owner; ShellEx
    // ignores the operation and the owner.
    ShellEx(platform::services().programFolder + relative, 10, "", "", "open",
            static_cast<std::int32_t>(winId()));
}

// A name containing ".EXE" in any case sets the command to 0, but it is returned only when
// parameters or a folder are given; otherwise the answer is 1, so ("a.pdf", 10, "", "") gives 1.
std::int32_t frmWelcome::ShellShowCommand(const std::string& sFIle, std::int32_t eShowCmd,
                                          const std::string& sParameters, const std::string& sDefaultDir) {
    std::string upper = sFIle;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper.find(".EXE") != std::string::npos) eShowCmd = 0;
    if (!sParameters.empty() || !sDefaultDir.empty()) return eShowCmd;
    return 1;
}

// Follows the shell-execute convention that results above 32 mean success; 0 to 32 are failures,
// and negative values also count as success.
bool frmWelcome::ShellAnswerIsSuccess(std::int32_t answer) { return answer < 0 || answer > 32; }

bool frmWelcome::ShellEx(const std::string& sFIle, std::int32_t eShowCmd, const std::string& sParameters,
                         const std::string& sDefaultDir, const std::string& sOperation, std::int32_t Owner) {
    (void)sOperation;
    (void)Owner;
    // Starts as a failure, so anything short of a successful open ends in the error box.
    std::int32_t answer = 0;
    try {
        (void)ShellShowCommand(sFIle, eShowCmd, sParameters, sDefaultDir);
        // The opener only ever hands a document to its associated viewer; it never starts a program.
        answer = platform::services().shell->OpenDocument(sFIle) ? 33 : 0;
    } catch (...) {
        answer = 0;  // a call that cannot be made counts as a refusal
    }
    // A successful open maps to 33, the smallest value that passes; a refusal maps to 0.
    if (ShellAnswerIsSuccess(answer)) return true;
    platform::services().dialogs->MsgBox(
        sFIle + " could not be opened. " + "\r\n\r\n" + "Make sure the file is present. " + "\r\n\r\n" +
        "You may need to download the document and save it to the documents folder" +
        " under the directory where you installed Tarnivel.");
    return false;
}
