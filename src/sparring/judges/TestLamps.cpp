/*
 * Finds the KeyBox of a judge function code, turns it into one of forty lamp indices, and toggles
 * or clears the lamps' background colours.
 */
#include "TestLamps.h"

#include <QLabel>

#include "platform/Guard.h"
#include "platform/WidgetColours.h"
#include "sparring/judges/KeyMap.h"

namespace judges {

namespace {
const KeyBox* BoxOfCode(std::int16_t code) {
    for (const KeyBox& box : KeyBoxes())
        if (static_cast<unsigned char>(box.functionCode) == code) return &box;
    return nullptr;
}
}  // namespace

// Only a reference to the caller's array is kept, so that array must outlive this object.
TestLamps::TestLamps(const std::array<QLabel*, 40>& shpPresses) : m_lamps(shpPresses) {}

int TestLamps::LampIndex(std::int16_t intFunctionCode) {
    const KeyBox* box = BoxOfCode(intFunctionCode);
    if (!box) return -1;
    const int judge = box->judge - 1;
    // For example, judge 2's Blue technical lamp is 32 + 2 + 1 = 35.
    if (box->value == 'T') return 32 + 2 * judge + (box->side == 'B' ? 1 : 0);
    // For example, judge 3's Red '2' is 16 + 4 + 1 = 21.
    return 8 * judge + (box->side == 'R' ? 4 : 0) + (box->value - '1');
}

void TestLamps::ToggleTestIndicator(std::int16_t intFunctionCode) {
    const int index = LampIndex(intFunctionCode);
    if (index < 0) return;
    QLabel* lamp = m_lamps[static_cast<std::size_t>(index)];
    const QColor on = BoxOfCode(intFunctionCode)->side == 'B' ? BlueOn : RedOn;
    // Only exact black counts as off; any other colour is switched to black.
    platform::SetBackColor(lamp, platform::BackColor(lamp) == Off ? on : Off);
}

void TestLamps::cmdClearAll_Click() {
    platform::RunGuarded([this] {
        for (QLabel* lamp : m_lamps) platform::SetBackColor(lamp, Off);
    });
}

}  // namespace judges
