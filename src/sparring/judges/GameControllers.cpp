#include "GameControllers.h"

#include "platform/Services.h"

namespace judges {

GameControllers::GameControllers() {
    Devices.HandleDeviceButton = [this](int judge, const std::string& code, double ms) {
        Dispatch.HandleDeviceButton(judge, code, ms);
    };
    // The mapping prompt is closed directly, never by a key sent to whatever has the focus.
    Dispatch.CloseMappingPrompt = [] { platform::services().dialogs->ClosePromptBox(); };
    SetDeviceEventSink([this](std::int32_t eventId) { Devices.DXCallback(eventId); });
}

GameControllers::~GameControllers() { SetDeviceEventSink({}); }

void GameControllers::Attach(const Controls& controls) {
    Devices.txtUSB = controls.txtUSB;
    Devices.txtJudgeNumber = controls.txtJudgeNumber;
    Reorder.Attach(controls.txtJudgeNumber, controls.txtUSB);
    Remap = std::make_unique<TestRemap>(Devices, controls.cmdReturnToMatch, controls.timDeviceDetect,
                                        controls.sstOlympicSparring);
}

}  // namespace judges
