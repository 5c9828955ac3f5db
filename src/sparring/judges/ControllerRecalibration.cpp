#include "ControllerRecalibration.h"

#include "ControllerMap.h"
#include "JudgeDevices.h"
#include "JudgeDispatch.h"
#include "platform/Guard.h"
#include "platform/Services.h"

namespace judges {

void ControllerRecalibration::Recalibrate(int n) {
    auto& dialogs = *platform::services().dialogs;
    JudgeDevice& judge = m_devices.Judge(n);
    if (DarkenJudgeLamps) DarkenJudgeLamps(n);
    judge.strJudgeDeviceMode = "Mapping";
    judge.Map.Clear();
    for (const std::string label : ProfileLabels()) {
        m_dispatch.intMappingCode = LabelFunctionCode(label, n);
        // "Blue T" is asked for as "Blue Tech"; judge 1's prompts end in a full stop and carry a title.
        const std::string function = label.back() == 'T' ? label.substr(0, label.size() - 1) + "Tech" : label;
        if (n == 1)
            dialogs.PromptBox("Press " + function + ".", platform::MsgIcon::Exclamation, "Calibrate Judge 1");
        else
            dialogs.PromptBox("Press " + function);
    }
    judge.strJudgeDeviceMode = "Testing";
    // Nothing recorded, nothing to keep: an empty profile would leave every controller of the model
    // without a single input.
    if (judge.Map.Empty()) return;
    if (dialogs.MsgBox("Do you want to save this configuration as the default for this type of gamepad?",
                       platform::MsgButtons::YesNo, platform::MsgIcon::None, "Save") != platform::MsgAnswer::Yes)
        return;
    // A failed save is reported; the recorded map stays in use until the judge's map is next loaded.
    platform::RunGuarded([&] { SaveControllerProfile(n); });
}

void ControllerRecalibration::SaveControllerProfile(int n) {
    JudgeDevice& judge = m_devices.Judge(n);
    judge.Map.SaveControllerProfile(n, judge.strProductGuid);
}

}  // namespace judges
