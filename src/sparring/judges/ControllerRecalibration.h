#pragma once
// Recording one judge's game-controller map anew: ten prompts, one per function; the judge's press
// while a prompt is open is stored for that function and closes the prompt. The recorded map can be
// saved as the profile of the controller's model, which every controller of that model gets at its
// next detection or reconnection.
#include <functional>

namespace judges {

class JudgeDevices;
class JudgeDispatch;

class ControllerRecalibration {
public:
    ControllerRecalibration(JudgeDevices& devices, JudgeDispatch& dispatch) : m_devices(devices), m_dispatch(dispatch) {}

    // Turns judge n's ten test lamps black, so each function lights when it is mapped.
    std::function<void(int judge)> DarkenJudgeLamps;

    // "Recalibrate Judge 1" to "Recalibrate Judge 4". The judge scores again only after the next
    // Start Match or Return to Match.
    void Recalibrate(int n);
    // Writes judge n's map as the profile of the model of judge n's own controller. Throws
    // platform::RuntimeError when the judge has no controller model or the profile cannot be written.
    void SaveControllerProfile(int n);

private:
    JudgeDevices& m_devices;
    JudgeDispatch& m_dispatch;
};

}  // namespace judges
