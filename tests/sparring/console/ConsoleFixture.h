/*
 * ConsoleTest gives each test a new frmOSMatch with a fixed date and time set on TestServices. The
 * console is held in a QPointer, so teardown deletes it only if it still exists. The helpers find
 * controls by object name and set text or send focus events directly. They also collect shown
 * messages, write the shortcuts file and press the initiate button.
 */
#pragma once
// A freshly opened console, offscreen, with scripted dialogs, a fake clock and a temporary program
// folder; controls are found by object name.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/console/frmOSMatch.h"
#include "WindowTestUtil.h"

class ConsoleTest : public ::testing::Test {
protected:
    platform::TestServices services;
    QPointer<frmOSMatch> console;

    void SetUp() override {
        // A fixed date and time makes anything the console reads from the clock the same in every
        // run.
        services.dateTime.Value = {2024, 3, 5, 14, 7, 9};
        console = new frmOSMatch;
    }
    void TearDown() override {
        // A console already destroyed by the test leaves the QPointer null, so it is not deleted
        // twice.
        if (console) {
            console->blnNoMatchRunning = true;
            delete console.data();
        }
    }

    template <class T>
    T* Find(const char* name) const {
        return FindNamed<T>(console.data(), name);
    }
    QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
    QCheckBox* Check(const char* name) const { return Find<QCheckBox>(name); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QLabel* Label(const char* name) const { return Find<QLabel>(name); }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }
    QTabWidget* Tabs() const { return Find<QTabWidget>("sstOlympicSparring"); }

    static std::string Str(const QString& s) { return s.toStdString(); }
    // setText emits textChanged but not textEdited, so only handlers tied to the former react.
    static void Type(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }
    // The focus events go straight to the widget without moving the real focus, which is enough to
    // run its enter and leave handlers offscreen.
    static void Enter(QWidget* w) {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(w, &in);
    }
    static void Leave(QWidget* w) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(w, &out);
    }

    // Messages shown since the last call.
    std::vector<std::string> TakeMessages() { return services.dialogs.TakeMessages(); }

    void WriteShortcuts(const std::string& content) {
        platform::AtomicWriteFile(platform::ProgramPath("shortcuts.ini"), content);
    }
    // This only clicks the button; whether a match actually started is left for the test to check.
    void StartMatch() { Button("cmdInitiate")->click(); }
};
