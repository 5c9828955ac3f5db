#include "ControllerType.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

#include "platform/FormLayout.h"
#include "platform/Guard.h"
#include "platform/RuntimeError.h"
#include "sparring/judges/KeyMap.h"

namespace judges {

using platform::layout::SetCaption;

namespace {
// The test button's key presses: the typed character, read as the key boxes hold it. The key is
// not consumed, and the button has no key-down handling, so no function key runs a shortcut here.
class TestKeyFilter final : public QObject {
public:
    TestKeyFilter(QObject* parent, ControllerType& owner) : QObject(parent), m_owner(owner) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (!text.isEmpty()) m_owner.cmdTestASC_KeyPress(KeyMap::FirstCharacterCode(text.toStdString()));
        }
        return false;
    }

private:
    ControllerType& m_owner;
};
}  // namespace

ControllerType::ControllerType(QObject* eventParent, const Controls& controls, std::int16_t& intControllerType)
    : m_controls(controls), m_intControllerType(intControllerType) {
    m_controls.cmdTestASC->installEventFilter(new TestKeyFilter(eventParent, *this));
    auto* focus = new platform::layout::FocusWatcher(eventParent, [this](QWidget*, QEvent::Type type) {
        if (type == QEvent::FocusOut) cmdTestASC_LostFocus();
    });
    m_controls.cmdTestASC->installEventFilter(focus);
}

void ControllerType::SetKeyboardControlsEnabled(bool enabled) {
    for (QGroupBox* frame : m_controls.judgeFrames) frame->setEnabled(enabled);
    for (QPushButton* button : m_controls.cmdRecalAsc) button->setEnabled(enabled);
    for (QWidget* w : {static_cast<QWidget*>(m_controls.cboASCIIInputDefault), m_controls.cboLoadASCIIProfile,
                       static_cast<QWidget*>(m_controls.cmdCalibrateAll),
                       static_cast<QWidget*>(m_controls.cmdSaveASCIIProfile),
                       static_cast<QWidget*>(m_controls.cmdTestASC)})
        w->setEnabled(enabled);
}

void ControllerType::DisableSetup() {
    for (int tab = 0; tab < 3; ++tab) m_controls.sstControlSetup->setTabEnabled(tab, false);
    // Captions, key boxes and their locks stay as they are: a calibration in progress is left
    // unsaved.
    SetKeyboardControlsEnabled(false);
}

void ControllerType::ShowNoChoice() {
    m_controls.cboControllerType->setCurrentIndex(-1);
    DisableSetup();
    m_intControllerType = 1;
}

void ControllerType::cboControllerType_Click() {
    platform::RunGuarded([this] {
        QTabWidget* tabs = m_controls.sstControlSetup;
        DisableSetup();
        // Every choice lets go of the game controllers; they are detected again when needed.
        if (ReleaseUSBDevices) ReleaseUSBDevices();
        m_intControllerType = 1;

        const std::string entry = platform::layout::Text(m_controls.cboControllerType);
        if (entry == KeyboardEntry) {
            tabs->setTabEnabled(0, true);
            tabs->setCurrentIndex(0);
            SetKeyboardControlsEnabled(true);
            if (FillASCIIProfileList) FillASCIIProfileList();
        } else if (entry == USBEntry) {
            m_intControllerType = 2;
            tabs->setTabEnabled(1, true);
            tabs->setCurrentIndex(1);
        }
    });
}

void ControllerType::cmdTestASC_Click() { SetCaption(m_controls.cmdTestASC, TestingCaption); }

void ControllerType::cmdTestASC_KeyPress(std::int16_t intKeyAscii) {
    platform::RunGuarded([this, intKeyAscii] {
        if (m_intControllerType != 1) return;
        if (!TranslateASCIIKey || !ToggleTestIndicator) throw platform::RuntimeError(platform::errObjectNotSet);
        // Shown on the lamps only: the press is neither recorded nor scored.
        ToggleTestIndicator(TranslateASCIIKey(intKeyAscii));
    });
}

void ControllerType::cmdTestASC_LostFocus() { SetCaption(m_controls.cmdTestASC, InterruptedCaption); }

}  // namespace judges
