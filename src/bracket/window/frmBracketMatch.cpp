/*
 * Builds and runs the one-match dialog. Each time it is shown, it fills four read-only boxes from
 * the string fields its opener set. Every button hands the change back to the opening frmBracket:
 * the winner buttons call a frmBracket member through a member pointer and then refill the page,
 * so the page shows new data only after the opener has copied the match in again. "Start Match"
 * checks the copied status, recolours the opener's "Match" widgets found by object name, stops
 * both blink timers, starts the match on the opener and accepts. frmCaller must be set before any
 * button is used.
 */
#include "frmBracketMatch.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "bracket/BracketTables.h"
#include "frmBracket.h"
#include "platform/Dialogs.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "platform/WidgetColours.h"

using namespace platform::layout;

frmBracketMatch::frmBracketMatch(QWidget* parent) : QDialog(parent) {
    setObjectName("frmBracketMatch");
    setWindowTitle("Bracket Match");
    setFont(ControlsFont());
    // Closed by "Close", its close box or a successful "Start Match": Escape does nothing.
    platform::IgnoreEscape(*this);
    setFixedSize(Px(8070), Px(5235 - 360));

    auto* tabs = Make<QTabWidget>(this, "sstBracketMatch", 120, 120, 7815, 4635);
    QWidget* page = AddTabPage(tabs, "Bracket Match");
    QGroupBox* frame = Frame(page, "frameBracketMatch", "Bracket Match ", 120, 120, 7455, 4095);

    // Every display box has the same 4095 by 405 size and is read-only. The official can read the
    // match but not type over it, and only LoadMatchToPage changes the boxes.
    auto readOnlyBox = [frame](const char* name, int left, int top) {
        QLineEdit* box = TextBox(frame, name, "", left, top, 4095, 405);
        box->setReadOnly(true);
        return box;
    };
    // Each label sits 120 units below the top of the box it names (1440 against 1320). The status
    // label sits 150 units below (630 against 480).
    Label(frame, "lblAthleteID", "Match Status:", 120, 630, 1575, 255);
    txtMatchStatus = readOnlyBox("txtMatchStatus", 1440, 480);
    Label(frame, "lblBluePlayer", "Blue:", 120, 1440, 1575, 255);
    txtBluePlayer = readOnlyBox("txtBluePlayer", 1440, 1320);
    Label(frame, "lblRedPlayer", "Red:", 120, 2040, 1575, 255);
    txtRedPlayer = readOnlyBox("txtRedPlayer", 1440, 1920);
    Label(frame, "lblWinner", "Winner:", 120, 2880, 1575, 255);
    txtWinner = readOnlyBox("txtWinner", 1440, 2760);
    cmdStartMatch = Button(frame, "cmdStartMatch", "Start Match", 5760, 600, 1575, 375);
    cmdBlueWinner = Button(frame, "cmdBlueWinner", "Blue Winner", 5760, 1440, 1575, 375);
    cmdRedWinner = Button(frame, "cmdRedWinner", "Red Winner", 5760, 1920, 1575, 375);
    cmdClearWinner = Button(frame, "cmdClearWinner", "Clear Winner", 5760, 2760, 1575, 375);
    cmdClose = Button(frame, "cmdClose", "Close", 3240, 3480, 1095, 375);
    StyleFrames(this);

    connect(cmdStartMatch, &QPushButton::clicked, this, [this] { cmdStartMatch_Click(); });
    // Each winner button passes the frmBracket member to run, so Blue, Red and Clear share one
    // path through WinnerAction.
    connect(cmdBlueWinner, &QPushButton::clicked, this, [this] { WinnerAction(&frmBracket::BlueMatchWinner); });
    connect(cmdRedWinner, &QPushButton::clicked, this, [this] { WinnerAction(&frmBracket::RedMatchWinner); });
    connect(cmdClearWinner, &QPushButton::clicked, this, [this] { WinnerAction(&frmBracket::ClearMatchWinner); });
    // Close rejects, but msfgMain_Click still runs SetReadyMatches after exec returns, whichever
    // way the dialog closed.
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

// The page is refilled on every show, before the base handler runs, so the boxes match whatever
// the opener copied in just before exec.
void frmBracketMatch::showEvent(QShowEvent* event) {
    LoadMatchToPage();
    QDialog::showEvent(event);
}

void frmBracketMatch::LoadMatchToPage() {
    // The winner box is cleared first because only a winner of "1" or "2" writes it again. Any
    // other value, empty included, leaves it blank.
    txtWinner->clear();
    SetCaption(txtMatchStatus, strMatchStatus);
    const std::string blue = bracket::AthleteDisplayText(strPos1Number, strPos1Firstname, strPos1LastName);
    SetCaption(txtBluePlayer, blue);
    // Example: strMatchWinner "1" puts the blue athlete's text in the winner box, and "2" puts the
    // red one's text there below.
    if (strMatchWinner == "1") SetCaption(txtWinner, blue);
    const std::string red = bracket::AthleteDisplayText(strPos2Number, strPos2FirstName, strPos2LastName);
    SetCaption(txtRedPlayer, red);
    if (strMatchWinner == "2") SetCaption(txtWinner, red);
}

// Every action reaches the bracket through here. A null frmCaller throws errObjectNotSet rather
// than being dereferenced, and each caller makes the call inside RunGuarded.
frmBracket& frmBracketMatch::Opener() const {
    if (!frmCaller) throw platform::RuntimeError(platform::errObjectNotSet);
    return *frmCaller;
}

void frmBracketMatch::WinnerAction(void (frmBracket::*action)()) {
    platform::RunGuarded([this, action] {
        (Opener().*action)();
        LoadMatchToPage();
    });
}

void frmBracketMatch::cmdStartMatch_Click() {
    platform::RunGuarded([this] {
        // The check reads the status copied when the dialog opened or was last refreshed, not the
        // model itself.
        if (strMatchStatus != bracket::kStatusReady) {
            platform::services().dialogs->MsgBox("Match Status is not Ready.");
            return;
        }
        frmBracket& opener = Opener();
        const QColor blue(0, 0, 255), red(255, 0, 0), white(255, 255, 255);
        // A missing widget throws and ends the guarded block before StartTheMatch and accept run,
        // so the dialog stays open. Any side already painted keeps its new colours.
        auto member = [&opener](const char* name) {
            QWidget* w = opener.findChild<QWidget*>(name);
            if (!w) throw platform::RuntimeError(platform::errObjectNotSet);
            return w;
        };
        // Both sides of the opener's "Match" tab return to full colour with white names, undoing
        // any blink swap left from an earlier winner.
        platform::SetBackColor(member("frameBlue"), blue);
        platform::SetBackColor(member("txtBluePlayerName"), blue);
        platform::SetForeColor(member("txtBluePlayerName"), white);
        platform::SetBackColor(member("frameRed"), red);
        platform::SetBackColor(member("txtRedPlayerName"), red);
        platform::SetForeColor(member("txtRedPlayerName"), white);
        // A blink still running from the previous match stops.
        for (const char* timer : {"timWinnerRed", "timWinnerBlue"})
            if (auto* t = opener.findChild<QTimer*>(timer)) t->stop();
        // StartTheMatch runs while this dialog is still modal. Only then does accept end the exec
        // in msfgMain_Click.
        opener.StartTheMatch();
        accept();
    });
}
