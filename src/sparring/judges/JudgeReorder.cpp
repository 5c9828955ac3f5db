/*
 * Moves detected controllers to the judges whose numbers the official typed beside them. The Click
 * snapshots each position's GUIDs and description, releases all four devices, then walks positions
 * 1 to 4: a valid number k gives judge k that position's identifiers and description and
 * reconnects judge k through the watchdog. The first bad or repeated number ends the walk. Attach
 * must run first.
 */
#include "JudgeReorder.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "ControllerWatchdog.h"
#include "JudgeDevices.h"
#include "platform/Conversions.h"
#include "platform/FormLayout.h"
#include "platform/TextFiles.h"
#include "platform/Services.h"

namespace judges {

namespace {

const char* const kPositionWords[4] = {"one", "two", "three", "four"};

}  // namespace

// m_focusSelect owns the parentless focus watcher that Attach installs on the number boxes.
JudgeReorder::JudgeReorder(JudgeDevices& devices, ControllerWatchdog& watchdog)
    : m_devices(devices),
      m_watchdog(watchdog),
      m_focusSelect(std::make_unique<platform::layout::FocusWatcher>(nullptr, [](QWidget* w, QEvent::Type type) {
          // Selected after the mouse press that gave the focus, which would place the cursor and
          // undo a selection made at once.
          if (auto* box = qobject_cast<QLineEdit*>(w); box && type == QEvent::FocusIn)
              QTimer::singleShot(0, box, [box] { box->selectAll(); });
      })) {}

JudgeReorder::~JudgeReorder() = default;

void JudgeReorder::Attach(const std::array<QLineEdit*, 4>& txtJudgeNumber, const std::array<QPlainTextEdit*, 4>& txtUSB) {
    m_numbers = txtJudgeNumber;
    m_descriptions = txtUSB;
    for (QLineEdit* box : m_numbers) box->installEventFilter(m_focusSelect.get());
}

void JudgeReorder::cmdReorderJudges_Click() {
    auto& dialogs = *platform::services().dialogs;
    const auto text = [](const QLineEdit* box) { return platform::TrimBlanks(box->text().toStdString()); };

    int intCount = 0;  // N: the judge-number boxes that are filled in
    // Non-blank text of any kind counts, so "2", "1", "", "" gives 2, the highest number allowed.
    for (QLineEdit* box : m_numbers)
        if (!text(box).empty()) ++intCount;

    // The controllers as they were: each position keeps its identifiers and description.
    std::array<std::string, 4> instanceGuids, productGuids, descriptions;
    // Snapshot first: with "2" at position 1, judge 2's identifiers are overwritten before
    // position 2 is read.
    for (int p = 1; p <= 4; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        instanceGuids[i] = m_devices.Judge(p).strInstanceGuid;
        productGuids[i] = m_devices.Judge(p).strProductGuid;
        descriptions[i] = m_descriptions[i]->toPlainText().toStdString();
    }
    // Released before reassignment, so no judge keeps a controller that is handed to another.
    for (int n = 1; n <= 4; ++n) m_devices.ReleaseDevice(n);

    std::array<bool, 5> taken{};
    for (int p = 1; p <= 4; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        const std::string typed = text(m_numbers[i]);
        const auto invalid = [&] {
            dialogs.MsgBox(std::string("Invalid value in the Judge ") + kPositionWords[i] +
                           " position.  Restart by clicking 'Detect' again.");
        };
        const auto number = platform::ParseNumber(typed);
        // Blank or non-numeric input stops the walk, but it is reported only when p is within the
        // filled count: with two boxes filled, a blank position 3 stops silently.
        if (platform::TrimBlanks(descriptions[i]).empty() || typed.empty() || !number) {
            if (intCount >= p) invalid();
            break;
        }
        // Half to even: with two or more boxes filled, "2.5" becomes 2 and passes here, then fails
        // the exact-text test below.
        const double rounded = platform::RoundHalfEven(*number);
        if (rounded < 1 || rounded > intCount) {
            invalid();
            break;
        }
        // Only a plain judge number names a judge: "01" or "2.0" would leave a controller unassigned.
        int k = 0;
        for (int j = 1; j <= 4; ++j)
            if (typed == std::to_string(j)) k = j;
        if (k == 0) {
            invalid();
            break;
        }
        // The earlier holder of a repeated number stays reconnected.
        if (taken[static_cast<std::size_t>(k)]) {
            dialogs.MsgBox("Dupicate Judge " + std::to_string(k) + ".  Restart by clicking 'Detect' again.");
            break;
        }
        JudgeDevice& judge = m_devices.Judge(k);
        judge.strInstanceGuid = instanceGuids[i];
        judge.strProductGuid = productGuids[i];
        // Position p's own box keeps its old text unless a later position lands on it.
        m_descriptions[static_cast<std::size_t>(k - 1)]->setPlainText(QString::fromStdString(descriptions[i]));
        m_watchdog.ReconnectController(k);
        taken[static_cast<std::size_t>(k)] = true;
    }

    // A box beside an empty description keeps what was typed.
    for (int p = 1; p <= 4; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        if (!m_descriptions[i]->toPlainText().isEmpty()) m_numbers[i]->setText(QString::number(p));
    }
}

}  // namespace judges
