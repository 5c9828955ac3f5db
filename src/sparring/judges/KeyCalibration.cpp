#include "KeyCalibration.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/RuntimeError.h"

namespace judges {

using platform::layout::Caption;
using platform::layout::SetCaption;

namespace {
// A key box takes one typed character; a value the program puts there (a loaded profile's) stays
// whole. A validator judges only what is typed or pasted, never the text the program sets.
class OneTypedCharacter final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*pos*/) const override { return input.size() <= 1 ? Acceptable : Invalid; }
};
}  // namespace

KeyCalibration::KeyCalibration(QObject* focusParent, QPushButton* cmdCalibrateAll,
                               const std::array<QPushButton*, 4>& cmdRecalAsc,
                               const std::array<QLineEdit*, 40>& keyBoxes)
    : m_cmdCalibrateAll(cmdCalibrateAll), m_cmdRecalAsc(cmdRecalAsc), m_keyBoxes(keyBoxes) {
    auto* watcher = new platform::layout::FocusWatcher(focusParent, [this](QWidget* w, QEvent::Type type) {
        if (type == QEvent::FocusIn) KeyBox_GotFocus(static_cast<QLineEdit*>(w));
    });
    for (QLineEdit* box : m_keyBoxes) {
        box->installEventFilter(watcher);
        box->setValidator(new OneTypedCharacter(box));
    }
}

QLineEdit* KeyCalibration::Box(int judge, int slot) const {
    return m_keyBoxes.at(static_cast<std::size_t>((judge - 1) * 10 + slot));
}

void KeyCalibration::UnlockAndEmpty(int judge) {
    for (int slot = 0; slot < 10; ++slot) {
        QLineEdit* box = Box(judge, slot);
        box->setReadOnly(false);
        box->setText("");
    }
}

void KeyCalibration::Lock(int judge) {
    for (int slot = 0; slot < 10; ++slot) Box(judge, slot)->setReadOnly(true);
}

bool KeyCalibration::CalibratingAll() const { return Caption(m_cmdCalibrateAll) == SaveAllCaption; }

void KeyCalibration::cmdCalibrateAll_Click() {
    platform::RunGuarded([this] {
        if (Caption(m_cmdCalibrateAll) == CalibrateAllCaption) {
            SetCaption(m_cmdCalibrateAll, SaveAllCaption);
            for (int judge = 1; judge <= 4; ++judge) {
                // The judge's button keeps its caption: a judge's own calibration left open is
                // simply taken over, and ended by Save All.
                m_cmdRecalAsc[static_cast<std::size_t>(judge - 1)]->setEnabled(false);
                UnlockAndEmpty(judge);
            }
            Box(1, 0)->setFocus();
        } else {
            SetCaption(m_cmdCalibrateAll, CalibrateAllCaption);
            for (int judge = 1; judge <= 4; ++judge) {
                QPushButton* button = m_cmdRecalAsc[static_cast<std::size_t>(judge - 1)];
                SetCaption(button, CalibrateJudgeCaption);
                button->setEnabled(true);
                Lock(judge);
            }
            if (!BuildASCIIKeyMap) throw platform::RuntimeError(platform::errObjectNotSet);
            BuildASCIIKeyMap();
        }
    });
}

void KeyCalibration::cmdRecalAsc_Click(int judge) {
    platform::RunGuarded([this, judge] {
        QPushButton* button = m_cmdRecalAsc.at(static_cast<std::size_t>(judge - 1));
        if (Caption(button) == CalibrateJudgeCaption) {
            SetCaption(button, SaveJudgeCaption);
            UnlockAndEmpty(judge);
            Box(judge, 0)->setFocus();
        } else {
            SetCaption(button, CalibrateJudgeCaption);
            Lock(judge);
            // All forty rows are rebuilt, the other judges' included.
            if (!BuildASCIIKeyMap) throw platform::RuntimeError(platform::errObjectNotSet);
            BuildASCIIKeyMap();
        }
    });
}

void KeyCalibration::KeyBox_GotFocus(QLineEdit* box) {
    box->setSelection(0, 1);
    // A click into the box places the cursor after the focus has arrived; select again once the
    // click is through, so the next key still replaces the character.
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus()) box->setSelection(0, 1);
    });
}

void KeyCalibration::EndCalibration() {
    SetCaption(m_cmdCalibrateAll, CalibrateAllCaption);
    for (QPushButton* button : m_cmdRecalAsc) {
        SetCaption(button, CalibrateJudgeCaption);
        button->setEnabled(true);
    }
    for (int judge = 1; judge <= 4; ++judge) Lock(judge);
}

}  // namespace judges
