#include "JudgeDispatch.h"

#include "JudgeDevices.h"

namespace judges {

void JudgeDispatch::HandleDeviceButton(int judge, const std::string& inputCode, double dblMilliseconds) {
    JudgeDevice& device = m_devices.Judge(judge);
    const std::string& mode = device.strJudgeDeviceMode;
    if (mode == "Mapping") {
        // The map is not searched first: an input pressed for two prompts is stored twice.
        const int row = device.Map.FirstEmptyRow();
        if (row == 0) return;  // a full map stores nothing and leaves the prompt open
        device.Map.SetRow(row, inputCode, std::to_string(intMappingCode));
        if (ToggleTestIndicator) ToggleTestIndicator(intMappingCode);
        if (CloseMappingPrompt) CloseMappingPrompt();
    } else if (mode == "Testing") {
        if (const auto code = device.Map.Lookup(inputCode); code && ToggleTestIndicator) ToggleTestIndicator(*code);
    } else if (mode == "Active") {
        if (const auto code = device.Map.Lookup(inputCode); code && RecordJudgeScore) RecordJudgeScore(*code, dblMilliseconds);
    }
}

}  // namespace judges
