#pragma once
// Opening documents with the desktop's associated viewer, and playing wave sounds.
#include <string>
#include <vector>

namespace platform {

class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    // Opens a document file; true when the desktop accepted it. Never starts a program.
    virtual bool OpenDocument(const std::string& path) = 0;
};

class DesktopShellOpener final : public ShellOpener {
public:
    bool OpenDocument(const std::string& path) override;
};

class RecordingShellOpener final : public ShellOpener {
public:
    bool OpenDocument(const std::string& path) override;
    std::vector<std::string> Opened;
};

class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Plays a wave file asynchronously; silent on any failure.
    virtual void Play(const std::string& path) = 0;
};

class SdlWavePlayer final : public WavePlayer {
public:
    ~SdlWavePlayer() override;
    void Play(const std::string& path) override;

private:
    unsigned m_device = 0;
    bool m_initialised = false;
};

class RecordingWavePlayer final : public WavePlayer {
public:
    void Play(const std::string& path) override { Played.push_back(path); }
    std::vector<std::string> Played;
};

}  // namespace platform
