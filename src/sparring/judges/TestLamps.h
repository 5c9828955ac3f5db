#pragma once
// The forty test lamps of the "Controller Setup" tab: one per judge, side and value, switched on and
// off by the keyboard judges' test and by the game controllers' test and mapping. Works on the
// console's lamps `shpPresses_0` to `shpPresses_39`; black is off.
#include <QColor>
#include <array>
#include <cstdint>

class QLabel;

namespace judges {

class TestLamps {
public:
    explicit TestLamps(const std::array<QLabel*, 40>& shpPresses);

    // Switches the lamp of a judge function code: black becomes the side's colour, any other colour
    // black. A code that is no judge function code (0 for an unmapped key) switches nothing.
    void ToggleTestIndicator(std::int16_t intFunctionCode);
    // "Clear All   --->": every lamp black, in index order.
    void cmdClearAll_Click();

    // The lamp of a judge function code: Blue 1-4 of judge j at 8(j-1) to 8(j-1)+3, Red 1-4 the next
    // four; the technical lamps from 32 on, Red before Blue. -1 for any other code.
    static int LampIndex(std::int16_t intFunctionCode);

    static inline const QColor Off{0, 0, 0};
    static inline const QColor BlueOn{0, 0, 255};
    static inline const QColor RedOn{255, 0, 0};

private:
    const std::array<QLabel*, 40>& m_lamps;
};

}  // namespace judges
