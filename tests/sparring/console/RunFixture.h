#pragma once
// A started match on a real console, offscreen, run on the fake tick counter: every yield of a
// clock loop advances the clock by a fixed step and runs the actions scripted for that moment.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "sparring/console/frmOSMatch.h"

struct MatchSetup {
    std::string rounds = "2", duration = "3", rest = "5";
    std::string otRounds = "1", otDuration = "2", otRest = "4";
    bool bestOf3 = false;
    bool superiority = true, otSuperiority = true;
    bool otZeroScores = true;  // "Reset Penalties:" follows it (the two boxes are coupled)
    bool wooSiGirok = false;
    bool playSounds = true;
    std::string division = "12", match = "3", blue = "Ann", red = "Bo";
};

class RunConsole : public ::testing::Test {
protected:
    platform::TestServices services;
    frmOSMatch* console = nullptr;
    std::int64_t msPerYield = 100;
    std::multimap<std::int64_t, std::function<void()>> scripted;  // by tick count

    void SetUp() override {
        console = new frmOSMatch;
        services.yield.Step = [this] {
            services.ticks.Advance(msPerYield);
            while (!scripted.empty() && scripted.begin()->first <= services.ticks.Ticks()) {
                auto action = std::move(scripted.begin()->second);
                scripted.erase(scripted.begin());
                action();  // may yield again: taken off the script first
            }
        };
    }
    void TearDown() override { delete console; }

    // Runs the action once the fake clock has advanced by ms from now.
    void After(std::int64_t ms, std::function<void()> action) {
        scripted.emplace(services.ticks.Ticks() + ms, std::move(action));
    }

    static void Type(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

    void StartMatch(const MatchSetup& s = {}) {
        Type(console->txtRounds, s.rounds);
        Type(console->txtRoundDuration, s.duration);
        Type(console->txtRest, s.rest);
        Type(console->txtOTRounds, s.otRounds);
        Type(console->txtOTDuration, s.otDuration);
        Type(console->txtOTRest, s.otRest);
        console->chkBof3->setChecked(s.bestOf3);
        console->chkSuperiority->setChecked(s.superiority);
        console->chkOTSuperiority->setChecked(s.otSuperiority);
        console->chkOTZeroScores->setChecked(s.otZeroScores);
        console->chkWooSiGirok->setChecked(s.wooSiGirok);
        console->chkPlaySounds->setChecked(s.playSounds);
        console->chkPointSpread->setChecked(false);
        console->chkPointCeiling->setChecked(false);
        console->chkDeductions->setChecked(false);
        console->chkOTPointSpread->setChecked(false);
        console->chkOTPointCeiling->setChecked(false);
        console->chkOTDeductions->setChecked(false);
        console->chkBoundaryScoring->setChecked(false);
        Type(console->txtDivision, s.division);
        Type(console->txtMatch, s.match);
        Type(console->txtBlueCompetitor, s.blue);
        Type(console->txtRedCompetitor, s.red);
        console->sstOlympicSparring->setTabEnabled(1, true);
        console->cmdInitiate->click();
        ASSERT_FALSE(console->blnNoMatchRunning) << Messages();
        services.dialogs.Clear();
        services.sound.Played.clear();
    }

    std::string Messages() const {
        std::string all;
        for (const auto& m : services.dialogs.Messages()) all += m + " | ";
        return all;
    }

    // An operator entry straight into the score object (the score buttons are tested elsewhere).
    void AddPoints(double side, double points) {
        console->objOSScore->TechModifyScore(side, AddPoints_, points, console->intCurrentRound, 100, false);
    }
    static constexpr double AddPoints_ = 1;

    // Runs the rounds of regulation out as the score stands and answers Yes to "Confirm Overtime":
    // the match is then in its first overtime round (wrap in ASSERT_NO_FATAL_FAILURE).
    void RunIntoOvertime() {
        const int regulation = std::stoi(console->txtRounds->text().toStdString());
        for (int press = 0; press < regulation && console->intCurrentRound < regulation; ++press) PressMain();
        services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
        PressMain();
        ASSERT_EQ(console->intCurrentRound, regulation + 1) << Messages();
    }

    std::string Caption(QWidget* w) const { return frmOSMatch::Caption(w); }
    std::string MainButton() const { return Caption(console->cmdMainTimer); }
    void PressMain() { console->cmdMainTimer->click(); }

    std::string EndOfRoundSound() const { return platform::ProgramPath("sounds/end_of_round.wav"); }
    int SoundsPlayed() const { return static_cast<int>(services.sound.Played.size()); }
};
