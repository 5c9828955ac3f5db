#pragma once
// The program's outside world in one place: windows reach dialogs, clocks, the shell, sound, the
// printer and the program folder through here, and tests swap in doubles with TestServices.
#include <functional>
#include <memory>
#include <string>

#include "Dialogs.h"
#include "EventYield.h"
#include "Printer.h"
#include "Shell.h"
#include "Time.h"

namespace platform {

struct Services {
    Dialogs* dialogs = nullptr;
    TickSource* ticks = nullptr;
    DateTimeSource* dateTime = nullptr;
    EventYield* yield = nullptr;
    ShellOpener* shell = nullptr;
    WavePlayer* sound = nullptr;
    Printer* printer = nullptr;
    std::string programFolder;  // without a trailing separator
    // Set by "E&xit": every loop that yields checks it and ends at once.
    bool quitting = false;
    // Ends the whole program at once ("E&xit"); tests replace it with a recorder.
    std::function<void()> exitProgram;
};

// The services in force. The real ones are installed by InstallRealServices (main) or by a TestServices.
Services& services();

// Installs the real implementations; the program folder is the executable's folder.
void InstallRealServices(const std::string& programFolder);

// Program folder joined with a relative path ("matchhistory/CurrentMatch/CurrentMatch.txt").
std::string ProgramPath(const std::string& relative);

// Test doubles for everything, installed while it lives: scripted dialogs, a fake clock and date, a
// scripted yield, recording shell, sound and printer, and a temporary program folder with every sub-folder.
class TestServices {
public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    ScriptedDialogs dialogs;
    FakeTickSource ticks;
    FakeDateTimeSource dateTime;
    ScriptedYield yield;
    RecordingShellOpener shell;
    RecordingWavePlayer sound;
    RecordingPrinter printer;
    int exitRequests = 0;
    const std::string& ProgramFolder() const { return m_folder; }

private:
    Services m_saved;
    std::string m_folder;
};

// The sub-folders that the build lays out beside the executable.
const char* const* ProgramSubFolders();

}  // namespace platform
