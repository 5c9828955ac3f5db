/*
 * Lays out a fixed-size modal dialog whose three buttons are placed in twips and converted to
 * pixels. Blue and Red both go through PickWinner with side 1 or 2, which writes into frmCaller.
 * Close only rejects, so the opener's round stays as it was. frmCaller has to be assigned between
 * construction and showing.
 */
#include "frmWooSiGirok.h"

#include <QPushButton>

#include "frmOSMatch.h"
#include "platform/Dialogs.h"
#include "platform/FormLayout.h"
#include "platform/RuntimeError.h"
#include "platform/Services.h"

namespace {
// Converts twips to pixels at 15 twips per pixel, truncating: the 4740 by 2610 window becomes 316
// by 174 pixels.
constexpr int Px(int twips) { return twips / 15; }
}  // namespace

frmWooSiGirok::frmWooSiGirok(QWidget* parent) : QDialog(parent) {
    setObjectName("frmWooSiGirok");
    setWindowTitle("Woo-Si-Girok");
    setModal(true);
    setFixedSize(Px(4740), Px(2610));
    // Only its three buttons and its close box answer: a stray Escape must not take the round back.
    platform::IgnoreEscape(*this);
    setFont(platform::layout::ControlsFont());  // the captions are measured for it

    cmdBlueWins = new QPushButton("Blue", this);
    cmdBlueWins->setObjectName("cmdBlueWins");
    cmdBlueWins->setGeometry(Px(240), Px(480), Px(1815), Px(615));
    cmdRedWins = new QPushButton("Red", this);
    cmdRedWins->setObjectName("cmdRedWins");
    cmdRedWins->setGeometry(Px(2280), Px(480), Px(1815), Px(615));
    cmdClose = new QPushButton("Close Without Picking a Winner", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(Px(840), Px(1440), Px(2535), Px(615));

    connect(cmdBlueWins, &QPushButton::clicked, this, [this] { cmdBlueWins_Click(); });
    connect(cmdRedWins, &QPushButton::clicked, this, [this] { cmdRedWins_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

// Side 1 is Blue and 2 is Red; the double matches the opener's winner setter.
void frmWooSiGirok::cmdBlueWins_Click() { PickWinner(1); }
void frmWooSiGirok::cmdRedWins_Click() { PickWinner(2); }
void frmWooSiGirok::cmdClose_Click() { reject(); }

void frmWooSiGirok::PickWinner(double dblSide) {
    try {
        if (!frmCaller) throw platform::RuntimeError(platform::errObjectNotSet);
        frmCaller->SetdblCurrentRoundWinner(dblSide);
        frmCaller->SetstrCurrentRoundWinRule("Woo-Si-Girok");
        // Reached only after both setters return, so a RuntimeError from either of them also
        // leaves the dialog open.
        accept();
    } catch (const platform::RuntimeError& e) {
        platform::services().dialogs->MsgBox(platform::StandardFailureMessage(e));
    }
}
