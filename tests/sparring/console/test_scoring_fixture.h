#pragma once
// A console on the offscreen screen with scripted dialogs and a fake clock, made ready by Start
// Match, for the tests of the official's buttons and of the key routing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <string>

#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/console/frmOSMatch.h"

class ScoringConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        console = new frmOSMatch;
        console->show();
        QApplication::setActiveWindow(console);
        QApplication::processEvents();
    }

    void TearDown() override {
        services.yield.Step = {};
        console->blnNoMatchRunning = true;
        delete console;
    }

    using Setup = std::function<void(frmOSMatch&)>;

    // One judge who confirms alone, so every mapped key of judge 1 scores at once.
    static void OneJudge(frmOSMatch& c) {
        c.txtNumberOfJudges->setText("1");
        c.txtJudgesToConfirm->setText("1");
    }

    // Start Match with the design values, names filled in and no winning rule that a test does not
    // ask for; `setup`, then `more`, change the setup fields first.
    void StartMatch(const Setup& setup = {}, const Setup& more = {}) {
        frmOSMatch& c = *console;
        c.txtDivision->setText("7");
        c.txtMatch->setText("3");
        c.txtBlueCompetitor->setText("Ann");
        c.txtRedCompetitor->setText("Bo");
        c.chkPointSpread->setChecked(false);
        c.chkPointCeiling->setChecked(false);
        c.chkDeductions->setChecked(false);
        c.chkSuperiority->setChecked(false);
        c.chkPlaySounds->setChecked(false);
        if (setup) setup(c);
        if (more) more(c);
        c.cmdInitiate->click();
        ASSERT_FALSE(c.blnNoMatchRunning) << "Start Match refused the setup";
        services.dialogs.Clear();
    }

    QPushButton* Button(const std::string& name) {
        auto* b = console->findChild<QPushButton*>(QString::fromStdString(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }

    std::int32_t Rows() const { return console->objOSScore->ScoringRowsUsed(); }
    const ScoringRow& Row(std::int32_t n) const { return console->objOSScore->ScoringTableRow(n); }
    const ScoringRow& LastRow() const { return Row(Rows()); }

    QWidget* Focused() const { return QApplication::focusWidget(); }
    std::string FocusedName() const { return Focused() ? Focused()->objectName().toStdString() : "none"; }

    // One key stroke as the keyboard delivers it: to the control holding the focus, or to the
    // window when none does; straight to `to` when one is given.
    void Type(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier,
              bool autoRepeat = false, QWidget* to = nullptr) {
        const auto target = [&]() -> QWidget* { return to ? to : Focused() ? Focused() : console; };
        QKeyEvent press(QEvent::KeyPress, key, mods, text, autoRepeat);
        QApplication::sendEvent(target(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text, autoRepeat);
        QApplication::sendEvent(target(), &release);
    }

    void WriteShortcuts(const std::string& lines) {
        platform::AtomicWriteFile(platform::ProgramPath("shortcuts.ini"), lines);
    }

    std::string Echo() const { return console->txtASCIIKeys->text().toStdString(); }

    platform::TestServices services;
    frmOSMatch* console = nullptr;
};
