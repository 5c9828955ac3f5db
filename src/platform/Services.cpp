/*
 * Holds the single set of services in force and fills it either with real implementations, which
 * live as function statics to the end of the program, or with the test doubles of a TestServices,
 * which saves the previous set and restores it when destroyed.
 */
#include "Services.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "QtEventYield.h"
#include "TextFiles.h"

namespace platform {

namespace {
Services g_services;
// The list ends with a null pointer, where a loop over it stops.
const char* const kSubFolders[] = {"SparringProfiles", "ASCII_Profiles", "Controller_Profiles", "matchhistory",
                                   "matchhistory/CurrentMatch", "BracketedSparring", "BracketedForms", "ScoredForms",
                                   "FormsProfiles", "formshistory", "Logo", "sounds", "Documents", nullptr};
}  // namespace

Services& services() { return g_services; }

const char* const* ProgramSubFolders() { return kSubFolders; }

void InstallRealServices(const std::string& programFolder) {
    // Static, so each real service outlives every window that reaches it; calling this again
    // rebinds the same objects.
    static QtDialogs dialogs;
    static SteadyTickSource ticks;
    static SystemDateTimeSource dateTime;
    static QtEventYield yield;
    static DesktopShellOpener shell;
    static SdlWavePlayer sound;
    static QtPrinter printer;
    g_services.dialogs = &dialogs;
    g_services.ticks = &ticks;
    g_services.dateTime = &dateTime;
    g_services.yield = &yield;
    g_services.shell = &shell;
    g_services.sound = &sound;
    g_services.printer = &printer;
    g_services.programFolder = programFolder;
    g_services.quitting = false;
    g_services.exitProgram = [] {
        // Nothing is saved on the way out and no window runs its closing steps: every file the
        // program writes is written whole by the atomic writer, so ending here loses nothing.
        g_services.quitting = true;
        // std::_Exit runs no destructors or exit handlers and flushes nothing, so every C stream
        // is flushed first.
        std::fflush(nullptr);
        std::_Exit(0);
    };
}

std::string ProgramPath(const std::string& relative) { return JoinPath(g_services.programFolder, relative); }

TestServices::TestServices() : m_saved(g_services) {
    const QString base = QDir::tempPath() + "/tarnivel-test-XXXXXX";
    QTemporaryDir dir(base);
    // Kept after the QTemporaryDir object goes away at the end of the constructor; the destructor
    // removes the folder.
    dir.setAutoRemove(false);
    m_folder = dir.path().toStdString();
    // mkpath also makes the parents, so matchhistory/CurrentMatch is made whatever its place in
    // the list.
    for (const char* const* sub = kSubFolders; *sub; ++sub) QDir().mkpath(QString::fromStdString(m_folder + "/" + *sub));
    g_services.dialogs = &dialogs;
    g_services.ticks = &ticks;
    g_services.dateTime = &dateTime;
    g_services.yield = &yield;
    g_services.shell = &shell;
    g_services.sound = &sound;
    g_services.printer = &printer;
    g_services.programFolder = m_folder;
    g_services.quitting = false;
    g_services.exitProgram = [this] {
        g_services.quitting = true;
        ++exitRequests;
    };
    dateTime.Value = {2026, 3, 14, 9, 26, 53};
}

TestServices::~TestServices() {
    QDir(QString::fromStdString(m_folder)).removeRecursively();
    g_services = m_saved;
}

}  // namespace platform
