#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <SDL.h>

namespace platform {

bool DesktopShellOpener::OpenDocument(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    // Only an existing document is handed to its viewer; nothing here ever starts a program.
    if (!info.exists() || !info.isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool RecordingShellOpener::OpenDocument(const std::string& path) {
    Opened.push_back(path);
    return QFileInfo(QString::fromStdString(path)).isFile();
}

SdlWavePlayer::~SdlWavePlayer() {
    if (m_device) SDL_CloseAudioDevice(m_device);
    if (m_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlWavePlayer::Play(const std::string& path) {
    if (!m_initialised) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        m_initialised = true;
    }
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) return;
    if (m_device) {
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }
    m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (m_device) {
        SDL_QueueAudio(m_device, buffer, length);
        SDL_PauseAudioDevice(m_device, 0);  // plays on SDL's own audio thread; we return at once
    }
    SDL_FreeWAV(buffer);
}

}  // namespace platform
