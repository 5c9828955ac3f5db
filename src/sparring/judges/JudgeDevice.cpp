#include "JudgeDevice.h"

#include <algorithm>
#include <exception>

namespace judges {

namespace {

// "C", the controller's slot, the kind of input and its number: the start of every input code.
std::string SlotInputCode(int slot, char kind, int number) {
    std::string code = "C";
    code += std::to_string(slot);
    code += kind;
    code += std::to_string(number);
    return code;
}

}  // namespace

std::string ButtonCode(int slot, int button) { return SlotInputCode(slot, 'B', button); }

std::string AxisCode(int slot, int axis, bool above) { return SlotInputCode(slot, 'A', axis) + (above ? "G" : "L"); }

std::string HatCode(int slot, int hat, std::int32_t hundredths) {
    return SlotInputCode(slot, 'H', hat) + std::to_string(hundredths);
}

void JudgeDevice::ResetPositions() {
    ButtonState.fill(false);
    for (auto& row : AxisState) row.fill(false);
    HatState.fill(false);
}

void JudgeDevice::ScanInputs(int slot, const std::function<void(const std::string&)>& handOn) {
    const auto report = [&](const std::string& code) {
        try {
            handOn(code);
        } catch (const std::exception&) {
            // A press that cannot be handled is dropped; the scan goes on with the next input.
        }
    };
    const int buttons = std::clamp<int>(DeviceCaps.Buttons, 0, 32);
    for (int i = 0; i < buttons; ++i) {
        bool& reported = ButtonState[static_cast<std::size_t>(i)];
        if (JoyState.Buttons[static_cast<std::size_t>(i)] == 0) {
            reported = false;
        } else if (!reported) {
            reported = true;
            report(ButtonCode(slot, i));
        }
    }
    // Every axis of the layout, whatever the device has: an axis it lacks never leaves its rest value.
    for (int axis = 1; axis <= 8; ++axis) {
        const std::size_t a = static_cast<std::size_t>(axis - 1);
        for (int column = 1; column <= 2; ++column) {
            const bool active =
                column == 1 ? JoyState.Axes[a] > RestState.Axes[a] : JoyState.Axes[a] < RestState.Axes[a];
            bool& reported = AxisState[static_cast<std::size_t>(axis)][static_cast<std::size_t>(column)];
            if (!active) {
                reported = false;
            } else if (!reported) {
                reported = true;
                report(AxisCode(slot, axis, column == 1));
            }
        }
    }
    // A centred hat reads -1, so from a centred rest every direction, up (0) included, counts; a hat
    // has no direction below rest, and only the first direction reached after rest is reported.
    const int hats = std::clamp<int>(DeviceCaps.POVs, 0, 4);
    for (int i = 0; i < hats; ++i) {
        bool& reported = HatState[static_cast<std::size_t>(i)];
        const std::int32_t value = JoyState.POV[static_cast<std::size_t>(i)];
        if (value <= RestState.POV[static_cast<std::size_t>(i)]) {
            reported = false;
        } else if (!reported) {
            reported = true;
            report(HatCode(slot, i, value));
        }
    }
}

}  // namespace judges
