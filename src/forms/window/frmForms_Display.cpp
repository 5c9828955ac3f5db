// The second-monitor display: "Display Now", "Display Final Results", the show of one competitor's
// scores with its timed pauses, and the following of the current competitor.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "FormsDisplayWindow.h"
#include "frmForms.h"
#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/Services.h"
#include "platform/WidgetColours.h"

namespace {
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
constexpr int kJudgePause = 2000;
constexpr int kTotalPause = 3000;
}  // namespace

void frmForms::ConnectDisplayHandlers() {
    connect(cmdDisplay, &QPushButton::clicked, this, [this] { cmdDisplay_Click(); });
    connect(cmdDispFinal, &QPushButton::clicked, this, [this] { cmdDispFinal_Click(); });
    connect(txtCurrentComp, &QLineEdit::textChanged, this, [this] { txtCurrentComp_Change(); });
}

void frmForms::cmdDisplay_Click() {
    platform::RunGuarded([this] {
        // A show in progress drives the open display; it is not replaced under it.
        if (DisplayShowRunning()) return;
        if (blnSecondDisplay && objDisplayForm) objDisplayForm->close();
        blnSecondDisplay = false;
        const std::string resolution = cboDispResolution->currentText().toStdString();
        FormsDisplayWindow* display = nullptr;
        if (resolution == "800 x 600")
            display = new frmFormsDisp800_600;
        else if (resolution == "1024 x 768")
            display = new frmFormsDisp1024_768;
        if (!display) return;
        display->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<frmForms> self(this);
        display->OnClosed = [self] {
            if (self) self->blnSecondDisplay = false;
        };
        blnSecondDisplay = true;
        objDisplayForm = display;
        display->show();
        display->ShowOnlyTab(0);
    });
}

void frmForms::cmdDispFinal_Click() {
    platform::RunGuarded([this] { DisplayFinalResults(); });
}

void frmForms::txtCurrentComp_Change() { ShowDisplayCurrentAthlete(txtCurrentComp->text().toStdString()); }

void frmForms::ShowDisplayCurrentAthlete(const std::string& strText) {
    if (!blnSecondDisplay || !objDisplayForm || !objDisplayForm->txtCurrentAthlete) return;
    objDisplayForm->txtCurrentAthlete->setPlainText(QString::fromStdString(strText));
    objDisplayForm->txtCurrentAthlete->setVisible(true);
}

void frmForms::ResetDisplayAfterDivision() {
    if (!blnSecondDisplay || !objDisplayForm) return;
    objDisplayForm->ShowOnlyTab(0);
    if (QPlainTextEdit* box = objDisplayForm->txtCurrentAthlete) {
        box->setPlainText("");
        box->setVisible(false);
    }
}

void frmForms::DisplayFinalResults() {
    if (!blnSecondDisplay || !objDisplayForm) return;
    objDisplayForm->ShowOnlyTab(2);
    objDisplayForm->txtFinalResults->setPlainText(QString::fromStdString(m_division.StandingsText(m_division.blnTenths)));
}

void frmForms::SetShowRunning(bool running) {
    // While a show runs, nothing may replace the display or change the division under it. The show
    // gives back each button's own enabled flag: during a division the setup tab's page is disabled,
    // and with it the effective state of the buttons on it, which End Division enables again.
    const auto ownFlag = [](const QWidget* w) { return w->isEnabledTo(w->parentWidget()); };
    if (running && m_intShowDepth++ == 0) {
        m_showLocked = {ownFlag(cmdDisplay), ownFlag(cmdInitialize), ownFlag(cmdEndDivision)};
        cmdDisplay->setEnabled(false);
        cmdInitialize->setEnabled(false);
        cmdEndDivision->setEnabled(false);
    } else if (!running && --m_intShowDepth == 0) {
        cmdDisplay->setEnabled(m_showLocked[0]);
        cmdInitialize->setEnabled(m_showLocked[1]);
        cmdEndDivision->setEnabled(m_showLocked[2]);
    }
}

void frmForms::DisplayPause(int intMilliseconds) {
    // Serves the event queue until the time is up; the platform's yield waits for an event for a
    // short bound when none is pending, so the pause never spins. The tick counter is 64-bit and
    // monotonic, so it cannot wrap during a pause.
    platform::Services& s = platform::services();
    const std::int64_t start = s.ticks->Ticks();
    while (s.ticks->Ticks() - intMilliseconds < start) {
        if (!objDisplayForm || !blnSecondDisplay || s.quitting) return;
        s.yield->Yield();
    }
}

void frmForms::DisplayJudgeScores(const std::string& strJudge1, const std::string& strJudge2,
                                  const std::string& strJudge3, const std::string& strJudge4,
                                  const std::string& strJudge5, const std::string& strTotal) {
    if (!blnSecondDisplay || !objDisplayForm || chkSkipDisplayMonitor->isChecked()) return;
    const QPointer<FormsDisplayWindow> display = objDisplayForm;
    SetShowRunning(true);
    struct EndShow {
        frmForms* form;
        ~EndShow() { form->SetShowRunning(false); }
    } endShow{this};

    // Every step checks the display again: the official may close it during a pause.
    auto closed = [&] { return !display || !blnSecondDisplay || objDisplayForm != display; };
    QFont font = display->lblScoreDisplay->font();
    const double keptSize = font.pointSizeF();
    platform::SetForeColor(display->lblScoreDisplay, kWhite);
    display->ShowOnlyTab(1);

    // A score too wide for the label at the show's size ("10.00" in hundredths) is shown smaller, whole.
    const std::string* judges[5] = {&strJudge1, &strJudge2, &strJudge3, &strJudge4, &strJudge5};
    for (int i = 0; i < 5; ++i) {
        if (judges[i]->empty()) continue;
        if (closed()) return;
        platform::SetBackColor(display->lblScoreDisplay, i % 2 == 0 ? kRed : kBlue);
        platform::layout::SetFittedCaption(display->lblScoreDisplay, *judges[i], keptSize);
        if (i == 0) platform::services().yield->Yield();
        DisplayPause(kJudgePause);
    }
    if (!strTotal.empty()) {
        if (closed()) return;
        const double totalSize = m_division.blnTenths ? keptSize : keptSize * 0.8;
        platform::SetBackColor(display->lblScoreDisplay, kBlue);
        platform::layout::SetFittedCaption(display->lblScoreDisplay, strTotal, totalSize);
        DisplayPause(kTotalPause);
    }
    if (closed()) return;
    font.setPointSizeF(keptSize);
    display->lblScoreDisplay->setFont(font);
    platform::SetForeColor(display->lblScoreDisplay, kWhite);
    platform::SetBackColor(display->lblScoreDisplay, kBlack);
    display->ShowOnlyTab(0);
}
