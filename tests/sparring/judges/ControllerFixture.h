#pragma once
// Game-controller judges without a console: scripted pads, the four judges' devices with the press
// dispatch, and what the dispatch handed on (judge presses, lamp switches).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/judges/FakeGameDevices.h"
#include "sparring/judges/GameControllers.h"

// A pad of the common model (vendor 0x0079, product 0x0011).
inline constexpr std::uint16_t kVendor = 0x0079, kProduct = 0x0011;
inline constexpr const char* kProfileFile = "Controller_Profiles/00110079-0000-0000-0000-504944564944.txt";

class ControllerTest : public ::testing::Test {
protected:
    platform::TestServices services;
    judges::FakeGameDevices pads;
    judges::GameControllers controllers;
    judges::JudgeDevices& devices = controllers.Devices;

    struct JudgePress {
        std::int16_t code;
        double ms;
        bool operator==(const JudgePress&) const = default;
    };
    std::vector<JudgePress> recorded;           // RecordJudgeScore
    std::vector<std::int16_t> toggled;      // ToggleTestIndicator

    void SetUp() override {
        controllers.Dispatch.RecordJudgeScore = [this](std::int16_t code, double ms) { recorded.push_back({code, ms}); };
        controllers.Dispatch.ToggleTestIndicator = [this](std::int16_t code) { toggled.push_back(code); };
    }

    // A pad of the common model in port "usb-<n>".
    int Pad(int port, const std::string& name = "Game Pad") { return pads.Attach(name, kVendor, kProduct, "usb-" + std::to_string(port)); }
    void Press(int pad, int button) {
        pads.SetButton(pad, button, true);
        pads.Pump();
    }
    void Release(int pad, int button) {
        pads.SetButton(pad, button, false);
        pads.Pump();
    }
    void SetModes(const char* mode) {
        for (int n = 1; n <= 4; ++n) devices.Judge(n).strJudgeDeviceMode = mode;
    }
    std::string ReadProgramFile(const std::string& relative) { return platform::ReadWholeFile(platform::ProgramPath(relative)); }
};
