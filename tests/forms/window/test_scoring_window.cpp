// The scoring tab driven as the official drives it: Initialize, scores typed box by box, Record with
// the second monitor's show under the fake tick counter, ranking, a rerun of ties, End Division.
#include <QDir>
#include <iterator>

#include "FormsWindowFixture.h"
#include "forms/FormsHistoryFile.h"
#include "forms/FormsStartChecks.h"
#include "forms/window/FormsDisplayWindow.h"

namespace {

struct Shown {
    std::string text;
    std::int64_t at;
};

}  // namespace

class FormsScoringTest : public FormsWindowTest {
protected:
    void SetUp() override {
        FormsWindowTest::SetUp();
        services.dateTime.Value = {2024, 3, 5, 14, 7, 9};
        Activate();
    }
    // The scored-forms window as the active window, so that the focus moves between its boxes.
    void Activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    platform::FlexGrid* Results() const { return Find<platform::FlexGrid>("msfgResults"); }

    void AddCompetitors(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            Box("txtNewCompetitor")->setText(n);
            Button("cmdAddComp")->click();
        }
    }

    // Types one score into whichever box has the focus, key by key.
    void Type(const char* keys) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClicks(w, keys);
    }
    std::string Focused() const {
        QWidget* w = QApplication::focusWidget();
        return w ? Str(w->objectName()) : "";
    }
    // Types a competitor's scores box by box; the focus moves on after each complete score and
    // lands on Record after the last box, which Enter then runs.
    void Score(std::initializer_list<const char*> scores) {
        for (const char* s : scores) Type(s);
        EXPECT_EQ(Focused(), "cmdRecord");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Column 0 and 1 of the results grid as "name:place".
    std::string Standings() const {
        std::string out;
        for (int r = 1; r < Results()->Rows(); ++r) {
            if (!out.empty()) out += " ";
            out += Results()->TextMatrix(r, 1) + ":" + Results()->TextMatrix(r, 0);
        }
        return out;
    }
    std::string Row(int r) const {
        std::string out;
        for (int c = 0; c < Results()->Cols(); ++c) {
            if (c) out += '|';
            out += Results()->TextMatrix(r, c);
        }
        return out;
    }
};

TEST_F(FormsScoringTest, AWholeDivisionTypedInThroughTheBoxes) {
    AddCompetitors({"Ann", "Ben", "Cal", "Dee"});
    Combo("cboTB1")->setCurrentText("Add Lowest Score");
    Button("cmdDisplay")->click();
    FormsDisplayWindow* display = window->objDisplayForm;
    ASSERT_NE(display, nullptr);
    Activate();

    Button("cmdInitialize")->click();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(TabState(Tabs()), "1/1");
    EXPECT_FALSE(division.blnDivisionEnded);
    EXPECT_EQ(division.strFormsHistoryFile, "FORMS_2024_03_05_14_07_09.txt");
    EXPECT_EQ(Text("txtCurrentComp"), "Ann");
    EXPECT_EQ(Str(display->txtCurrentAthlete->toPlainText()), "Ann");
    EXPECT_EQ(Focused(), "txtJudge1");
    EXPECT_EQ(Row(0), " Place | Competitor |  Judge 1  |  Judge 2  |  Judge 3  |  Judge 4  |  Judge 5  |  Total  "
                      "|  Tie Breaker 1  |  Tie Breaker 2  |  Ded |  Rerun   ");
    EXPECT_EQ(Results()->Rows(), 5);

    // The show on the second monitor: every yield moves the fake clock on by 100 ms.
    std::vector<Shown> shown;
    services.yield.Step = [&] {
        const std::string text = Str(display->lblScoreDisplay->text());
        if (display->sstMain->currentIndex() == 1 && (shown.empty() || shown.back().text != text))
            shown.push_back({text, services.ticks.Ticks()});
        services.ticks.Advance(100);
    };
    Type("88");
    EXPECT_EQ(Focused(), "txtJudge2");
    EXPECT_EQ(Text("txtJudge1"), "8.8");  // rewritten in its canonical form on leaving
    Type("9.1");
    Type("93");
    Type("89");
    Type("90");
    EXPECT_EQ(Focused(), "cmdRecord");
    Button("cmdRecord")->click();
    ASSERT_EQ(shown.size(), 6u);
    const char* expected[] = {"8.8", "9.1", "9.3", "8.9", "9.0", "27"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[i].text, expected[i]) << i;
    // Two seconds a judge (the first also yields once before its pause), three for the total.
    EXPECT_EQ(shown[1].at - shown[0].at, 2100);
    for (int i = 2; i < 6; ++i) EXPECT_EQ(shown[i].at - shown[i - 1].at, 2000) << i;
    EXPECT_EQ(services.ticks.Ticks() - shown[5].at, 3000);
    EXPECT_EQ(display->sstMain->currentIndex(), 0);  // back on the logo page
    EXPECT_EQ(Str(display->txtCurrentAthlete->toPlainText()), "Ben");
    EXPECT_EQ(Row(1), "|Ann|8.8|9.1|9.3|8.9|9.0|27|35.8|||");
    EXPECT_EQ(Text("txtCurrentComp"), "Ben");
    EXPECT_EQ(Text("txtJudge1"), "");
    EXPECT_EQ(Text("txtTotalScore"), "");
    EXPECT_FALSE(Find<QLabel>("lblDispScore")->isVisibleTo(window));
    EXPECT_TRUE(Button("cmdRecord")->isEnabled());
    // Saved after the score: the file holds the whole division as it stands.
    const std::string history = "formshistory/" + division.strFormsHistoryFile;
    EXPECT_NE(ReadFile(history).find("\"Result\",\"\",\"Ann\",\"8.8\",\"9.1\",\"9.3\",\"8.9\",\"9.0\",\"27\",\"35.8\""),
              std::string::npos);

    Find<QCheckBox>("chkSkipDisplayMonitor")->setChecked(true);
    shown.clear();
    Score({"90", "90", "90", "90", "90"});      // Ben 27, tie-breaker 36
    EXPECT_TRUE(shown.empty());                 // the show was skipped
    Find<QCheckBox>("chkSkipDisplayMonitor")->setChecked(false);
    Score({"86", "87", "87", "87", "90"});      // Cal 26.1, tie-breaker 34.7
    Find<QCheckBox>("chkIncludeDeduction")->setChecked(true);
    EXPECT_EQ(Focused(), "txtJudge1");
    Score({"86", "87", "88", "88", "90"});      // Dee 26.1 after the .2 restart deduction, 34.7
    EXPECT_FALSE(Find<QCheckBox>("chkIncludeDeduction")->isChecked());

    // Complete: ranked, Ben ahead of Ann by tie-breaker 1, Cal and Dee still tied.
    EXPECT_EQ(division.intCurrentCompetitor, 5);
    EXPECT_EQ(Text("txtCurrentComp"), "");
    EXPECT_EQ(Standings(), "Ben:1 Ann:2 Cal:3 Dee:3");
    EXPECT_EQ(Row(4), "3|Dee|8.6|8.7|8.8|8.8|9.0|26.1|34.7||.2|");
    EXPECT_TRUE(Check("chkRerunTies")->isVisibleTo(window));
    EXPECT_TRUE(Find<QLabel>("lblTiesMessage")->isVisibleTo(window));
    EXPECT_EQ(platform::ForeColor(Find<QLabel>("lblTiesMessage")), QColor(255, 0, 0));
    EXPECT_TRUE(TakeMessages().empty());

    // Record with nobody left to score does nothing at all.
    Button("cmdRecord")->click();
    EXPECT_TRUE(TakeMessages().empty());

    // Rerun the tie: only Cal and Dee come up again.
    Check("chkRerunTies")->setChecked(true);
    EXPECT_TRUE(division.blnRerunMode);
    EXPECT_FALSE(Check("chkRerunTies")->isEnabled());
    EXPECT_TRUE(Button("cmdRevertPreRerun")->isVisibleTo(window));
    EXPECT_EQ(Text("txtCurrentComp"), "Cal");
    EXPECT_EQ(Row(3), "3|Cal||||||||||3");
    // In rerun mode only the tied rows can be picked.
    Results()->Click(1, 0);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                  "Division is in rerun mode.  You may only select a competitor that was involved in a tie."});
    Score({"80", "80", "80", "80", "80"});  // Cal 24
    EXPECT_EQ(Text("txtCurrentComp"), "Dee");
    Score({"90", "90", "90", "90", "90"});  // Dee 27
    EXPECT_EQ(Standings(), "Ben:1 Ann:2 Dee:3 Cal:4");
    EXPECT_EQ(Results()->TextMatrix(3, 11), "3");
    EXPECT_FALSE(Check("chkRerunTies")->isVisibleTo(window));
    EXPECT_FALSE(Find<QLabel>("lblTiesMessage")->isVisibleTo(window));

    // Revert: the table from before the rerun comes back whole.
    Button("cmdRevertPreRerun")->click();
    EXPECT_FALSE(division.blnRerunMode);
    EXPECT_EQ(Standings(), "Ben:1 Ann:2 Cal:3 Dee:3");
    EXPECT_EQ(Row(4), "3|Dee|8.6|8.7|8.8|8.8|9.0|26.1|34.7||.2|");
    EXPECT_TRUE(Check("chkRerunTies")->isEnabled());
    EXPECT_FALSE(Check("chkRerunTies")->isChecked());

    // End Division: asked, saved, back to the setup tab.
    services.dialogs.AnswerNext(platform::MsgAnswer::No);
    Button("cmdEndDivision")->click();
    EXPECT_EQ(TabState(Tabs()), "1/1");
    services.dialogs.Clear();
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Button("cmdEndDivision")->click();
    EXPECT_EQ(services.dialogs.Last().text, "Are you sure you want to end the division?");
    EXPECT_EQ(services.dialogs.Last().title, "Confirm");
    EXPECT_EQ(services.dialogs.Last().buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(TabState(Tabs()), "0/0");
    EXPECT_TRUE(division.blnDivisionEnded);
    EXPECT_FALSE(display->txtCurrentAthlete->isVisible());
    const forms::HistoryContent saved = forms::ReadHistoryFile(services.ProgramFolder() + "/" + history);
    EXPECT_EQ(saved.results[4][forms::colName], "Dee");
    EXPECT_EQ(saved.results[4][forms::colPlace], "3");
    EXPECT_EQ(saved.intCompetitorCount, 4);
}

TEST_F(FormsScoringTest, RecordOrEnterPressedDuringTheShowDoesNothing) {
    AddCompetitors({"Ann", "Ben"});
    Box("txtJudges")->setText("3");
    Button("cmdDisplay")->click();
    Activate();
    Button("cmdInitialize")->click();
    Type("90");
    Type("91");
    Type("92");
    ASSERT_EQ(Focused(), "cmdRecord");

    // The show on the fake clock; about three seconds in, with judge 2's score on the display, the
    // official presses Record and Enter. One press reaches the disabled button at once; the other
    // waits in the queue (the scripted yield serves no events) until the show is over.
    QPushButton* record = Button("cmdRecord");
    const std::int64_t start = services.ticks.Ticks();
    bool pressed = false;
    services.yield.Step = [&] {
        if (!pressed && services.ticks.Ticks() - start >= 3000) {
            pressed = true;
            EXPECT_FALSE(record->isEnabled());
            QTest::mouseClick(record, Qt::LeftButton);
            QTest::keyClick(window, Qt::Key_Return);
            const QPoint at = record->rect().center();
            QApplication::postEvent(record, new QMouseEvent(QEvent::MouseButtonPress, at, record->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::LeftButton, {}));
            QApplication::postEvent(record, new QMouseEvent(QEvent::MouseButtonRelease, at, record->mapToGlobal(at),
                                                            Qt::LeftButton, Qt::NoButton, {}));
        }
        services.ticks.Advance(100);
    };
    QTest::mouseClick(record, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(pressed);
    // Shown once: 2 s a judge and 3 s the total, with the recording's and the show's single yields.
    EXPECT_EQ(services.ticks.Ticks() - start, 9200);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(Str(Find<QLabel>("lblMessage")->text()), "");
    EXPECT_EQ(Row(1), "|Ann|9.0|9.1|9.2|||9.1||||");
    EXPECT_EQ(Row(2), "|Ben||||||||||");
    EXPECT_EQ(Text("txtCurrentComp"), "Ben");
    EXPECT_TRUE(record->isEnabled());
}

// A score show locks "Display Now", "Initialize New Division" and "End Division" and gives each back
// as it was. After End Division the next division starts, whether the show ran to its end or the
// official closed the display during it.
TEST_F(FormsScoringTest, AfterAScoreShowTheNextDivisionStarts) {
    AddCompetitors({"Ann", "Ben"});
    Box("txtJudges")->setText("3");
    for (const bool closeDisplay : {false, true}) {
        SCOPED_TRACE(closeDisplay ? "display closed during the show" : "show run to its end");
        Button("cmdDisplay")->click();
        Activate();
        QTest::mouseClick(Button("cmdInitialize"), Qt::LeftButton);
        ASSERT_EQ(TabState(Tabs()), "1/1");
        bool shown = false;
        services.yield.Step = [&] {
            FormsDisplayWindow* display = window->objDisplayForm;
            if (window->blnSecondDisplay && display && display->sstMain->currentIndex() == 1) {
                shown = true;
                if (closeDisplay) display->close();
            }
            services.ticks.Advance(100);
        };
        Score({"90", "91", "92"});
        EXPECT_TRUE(shown);
        EXPECT_EQ(window->blnSecondDisplay, !closeDisplay);
        EXPECT_FALSE(window->DisplayShowRunning());

        services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
        Button("cmdEndDivision")->click();
        ASSERT_EQ(TabState(Tabs()), "0/0");
        EXPECT_TRUE(Button("cmdInitialize")->isEnabled());
        EXPECT_TRUE(Button("cmdDisplay")->isEnabled());
        EXPECT_TRUE(Button("cmdEndDivision")->isEnabledTo(Button("cmdEndDivision")->parentWidget()));
        // The official's click starts the next division.
        QTest::mouseClick(Button("cmdInitialize"), Qt::LeftButton);
        EXPECT_EQ(TabState(Tabs()), "1/1");
        EXPECT_FALSE(division.blnDivisionEnded);
        EXPECT_EQ(Text("txtCurrentComp"), "Ann");
        services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
        Button("cmdEndDivision")->click();
        ASSERT_TRUE(division.blnDivisionEnded);
    }
    for (const std::string& m : TakeMessages()) EXPECT_EQ(m, "Are you sure you want to end the division?");
}

// The window is closed while Record waits in the event queue (the division has ended meanwhile, so it
// may close): Record finishes on a window that is still there and saves the score, and the window goes
// once it is done.
TEST_F(FormsScoringTest, ClosedWhileRecordWaitsTheWindowGoesOnceTheScoreIsSaved) {
    AddCompetitors({"Ann", "Ben"});
    Button("cmdInitialize")->click();
    for (int k = 1; k <= 5; ++k) Box(("txtJudge" + std::to_string(k)).c_str())->setText("9.0");
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<frmForms> closing = window;
    QPushButton* record = Button("cmdRecord");
    EXPECT_TRUE(CloseDuringFirstYield(services.yield, window, [record] { record->click(); },
                                      [this] { division.blnDivisionEnded = true; }))
        << "deleted while Record ran";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull()) << "still open once Record was done";
    const forms::HistoryContent saved =
        forms::ReadHistoryFile(services.ProgramFolder() + "/formshistory/" + division.strFormsHistoryFile);
    EXPECT_EQ(saved.intCompetitorCount, 2);
    EXPECT_EQ(saved.results[1][forms::colTotal], "27");
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(FormsScoringTest, ASecondRerunTakesOnlyTheRowsStillTied) {
    AddCompetitors({"Ann", "Ben", "Cal", "Dee", "Eve"});
    Button("cmdInitialize")->click();
    Score({"90", "90", "90", "90", "90"});  // 27
    Score({"85", "85", "85", "85", "85"});  // 25.5
    Score({"85", "85", "85", "85", "85"});
    Score({"80", "80", "80", "80", "80"});  // 24
    Score({"80", "80", "80", "80", "80"});
    EXPECT_EQ(Standings(), "Ann:1 Ben:2 Cal:2 Dee:4 Eve:4");

    // The first rerun settles Dee and Eve and leaves Ben and Cal tied.
    Check("chkRerunTies")->setChecked(true);
    Score({"80", "80", "80", "80", "80"});
    Score({"80", "80", "80", "80", "80"});
    Score({"75", "75", "75", "75", "75"});
    Score({"70", "70", "70", "70", "70"});
    EXPECT_EQ(Standings(), "Ann:1 Ben:2 Cal:2 Dee:4 Eve:5");
    ASSERT_TRUE(Check("chkRerunTies")->isVisibleTo(window));

    // The second rerun: only Ben and Cal carry a rerun place, and only they can be picked.
    Check("chkRerunTies")->setChecked(true);
    EXPECT_EQ(Row(2), "2|Ben||||||||||2");
    EXPECT_EQ(Row(4), "4|Dee|7.5|7.5|7.5|7.5|7.5|22.5||||");
    EXPECT_EQ(Row(5), "5|Eve|7.0|7.0|7.0|7.0|7.0|21||||");
    for (int row : {4, 5}) {
        SCOPED_TRACE(row);
        Results()->Click(row, 0);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                      "Division is in rerun mode.  You may only select a competitor that was involved in a tie."});
        EXPECT_EQ(division.intCurrentCompetitor, 2);
        EXPECT_EQ(Standings(), "Ann:1 Ben:2 Cal:2 Dee:4 Eve:5");
    }
    Results()->Click(3, 0);  // a row of this rerun is taken
    EXPECT_EQ(Text("txtCurrentComp"), "Cal");
    Score({"90", "90", "90", "90", "90"});
    EXPECT_EQ(Text("txtCurrentComp"), "Ben");
    Score({"80", "80", "80", "80", "80"});
    EXPECT_EQ(Standings(), "Ann:1 Cal:2 Ben:3 Dee:4 Eve:5");
    EXPECT_EQ(division.strResults[4][forms::colTotal], "22.5");
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(FormsScoringTest, ThreeJudgesHundredthsAndPickingARowToRescore) {
    AddCompetitors({"Ann", "Ben"});
    Box("txtJudges")->setText("3");
    Check("chkHundredths")->setChecked(true);
    Button("cmdInitialize")->click();
    EXPECT_FALSE(Box("txtJudge4")->isVisibleTo(window));
    EXPECT_FALSE(Box("txtJudge5")->isVisibleTo(window));
    Type("88");  // not yet complete in hundredths
    EXPECT_EQ(Focused(), "txtJudge1");
    Type("5");
    EXPECT_EQ(Focused(), "txtJudge2");
    Type("9.10");
    Type("935");
    EXPECT_EQ(Focused(), "cmdRecord");
    Button("cmdRecord")->click();
    EXPECT_EQ(Row(1), "|Ann|8.85|9.10|9.35|||9.1||||");

    // Picking Ann again: her scores come back into the boxes and the next Record rewrites her row.
    Results()->Click(0, 3);  // the header row stands for row 1
    EXPECT_EQ(division.intCurrentCompetitor, 1);
    EXPECT_EQ(Text("txtCurrentComp"), "Ann");
    EXPECT_EQ(Text("txtJudge2"), "9.10");
    EXPECT_EQ(Focused(), "txtJudge1");
    Box("txtJudge3")->setText("9.00");
    Button("cmdRecord")->click();
    EXPECT_EQ(Row(1), "|Ann|8.85|9.10|9.00|||9||||");
    EXPECT_EQ(Text("txtCurrentComp"), "Ben");  // the first unscored row comes up next
    EXPECT_EQ(Text("txtTotalScore"), "");
}

TEST_F(FormsScoringTest, MessagesOfInitialize) {
    struct Case {
        const char* judges;
        const char* min;
        const char* tb1;
        bool removeThrowOuts;
        bool competitor;
        const char* message;
    };
    const Case cases[] = {
        {"5", "7", "Closest to the Mean Number", true, true,
         "Tie Breaker Combination is not supported.  Closest to the Mean Number is not valid if you drop the "
         "highest and lowest score."},
        {"5", "10", "None", true, true, "The Minimum score must be < than the Maximum score."},
        {"5", "7", "None", true, false, "There must be at least one competitor."},
        {"4", "7", "None", true, true, "Currently, the system only support 3 or 5 judges."},
        {"05", "7", "None", true, true, "Currently, the system only support 3 or 5 judges."},
        {"5", "x", "None", true, true, "Error 13 : Type mismatch occurred while attempting to Validate Settings."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        division.ClearCompetitorList();
        if (c.competitor) AddCompetitors({"Ann"});
        Check("chkRemoveLow")->setChecked(c.removeThrowOuts);
        Combo("cboTB1")->setCurrentText(c.tb1);
        Box("txtJudges")->setText(c.judges);
        Box("txtMinScore")->setText(c.min);
        TakeMessages();
        Button("cmdInitialize")->click();
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
        EXPECT_EQ(TabState(Tabs()), "0/0");
        EXPECT_TRUE(division.blnDivisionEnded);
    }
}

TEST_F(FormsScoringTest, AMissingHistoryFolderIsToldAtInitialize) {
    AddCompetitors({"Ann"});
    ASSERT_TRUE(QDir(QString::fromStdString(services.ProgramFolder() + "/formshistory")).removeRecursively());
    Button("cmdInitialize")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{forms::kMsgNoHistoryFolder});
    EXPECT_EQ(TabState(Tabs()), "0/0");
    EXPECT_TRUE(division.blnDivisionEnded);
}

TEST_F(FormsScoringTest, MessagesOfRecordAndEndDivision) {
    AddCompetitors({"Ann", "Ben"});
    Button("cmdInitialize")->click();
    // A score out of range: the earlier boxes are rewritten, nothing is recorded.
    Box("txtJudge1")->setText("8.8");
    Box("txtJudge2")->setText("9");
    Box("txtJudge3")->setText("9.0");
    Button("cmdRecord")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Please correct the score."});
    EXPECT_EQ(Str(Find<QLabel>("lblMessage")->text()), "Judge 2 : Score must be between 7 and 10 !");
    EXPECT_EQ(Text("txtJudge2"), "0.9");
    EXPECT_EQ(Text("txtJudge3"), "9.0");
    EXPECT_EQ(division.strResults[1][forms::colJudge1], "");
    EXPECT_TRUE(Button("cmdRecord")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("lblDispScore")->isVisibleTo(window));

    // A box left with letters keeps them and says so; an empty box is asked for.
    Box("txtJudge2")->setText("9x");
    Box("txtJudge1")->setFocus();
    Box("txtJudge2")->setFocus();
    Box("txtJudge1")->setFocus();
    EXPECT_EQ(Str(Find<QLabel>("lblMessage")->text()), "Judge 2 : Score must be numeric...");
    EXPECT_EQ(Text("txtJudge2"), "9x");

    // A history write that fails is reported with its step and leaves the division running.
    for (int k = 1; k <= 5; ++k) Box(("txtJudge" + std::to_string(k)).c_str())->setText("9.0");
    QDir(QString::fromStdString(services.ProgramFolder() + "/formshistory")).removeRecursively();
    TakeMessages();
    Button("cmdRecord")->click();
    EXPECT_EQ(TakeMessages(),
              std::vector<std::string>{"Error 76 : Path not found occurred while attempting to Save the Scores."});
    EXPECT_EQ(division.strResults[1][forms::colTotal], "27");
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Button("cmdEndDivision")->click();
    EXPECT_EQ(services.dialogs.Messages().back(), "Error 76 : Path not found occurred.");
    EXPECT_EQ(TabState(Tabs()), "1/1");
    EXPECT_FALSE(division.blnDivisionEnded);
}

TEST_F(FormsScoringTest, TickingRerunWithoutTiesChangesNothing) {
    AddCompetitors({"Ann", "Ben"});
    Button("cmdInitialize")->click();
    Score({"90", "90", "90", "90", "90"});
    Score({"80", "80", "80", "80", "80"});
    const forms::ResultsTable before = division.strResults;
    Check("chkRerunTies")->setChecked(true);
    EXPECT_FALSE(Check("chkRerunTies")->isChecked());
    EXPECT_FALSE(division.blnRerunMode);
    EXPECT_EQ(division.strResults, before);
    EXPECT_EQ(division.strPreRerunResults[1][forms::colPlace], "");
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(FormsScoringTest, ReloadingADivision) {
    const std::string bytes =
        "\"Competitor\",\"Ann\",\r\n\"Competitor\",\"Ben\",\r\n\"Competitor\",\"Cal\",\r\n"
        "\"Result\",\"1\",\"Ann\",\"9.0\",\"9.0\",\"9.0\",\"9.0\",\"9.0\",\"27\",\"\",\"\",\"\",\"\",\r\n"
        "\"Result\",\"2\",\"Ben\",\"8.0\",\"8.0\",\"8.0\",\"8.0\",\"8.0\",\"24\",\"\",\"\",\"\",\"\",\r\n"
        "\"Result\",\"2\",\"Cal\",\"8.0\",\"8.0\",\"8.0\",\"8.0\",\"8.0\",\"24\",\"\",\"\",\"\",\"\",\r\n";
    WriteFile("formshistory/FORMS_old.txt", bytes);
    services.dialogs.TypeNext(services.ProgramFolder() + "/formshistory/FORMS_old.txt");
    Button("cmdBrowsePrevious")->click();
    EXPECT_EQ(services.dialogs.Last().file.StartFolder, services.ProgramFolder() + "/formshistory");
    Button("cmdLoadPrevious")->click();
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(TabState(Tabs()), "1/1");
    EXPECT_EQ(Text("txtCurrentComp"), "Division is complete.");
    EXPECT_EQ(Standings(), "Ann:1 Ben:2 Cal:2");
    EXPECT_TRUE(division.blnRerunMode);
    EXPECT_TRUE(Check("chkRerunTies")->isVisibleTo(window));
    EXPECT_TRUE(Button("cmdRevertPreRerun")->isVisibleTo(window));
    EXPECT_FALSE(division.blnDivisionEnded);  // a reloaded division must be ended before closing
    EXPECT_NE(division.strFormsHistoryFile, "FORMS_old.txt");
    Button("cmdRecord")->click();  // complete: nothing happens
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(ReadFile("formshistory/FORMS_old.txt"), bytes);

    // A file of more than 100 records is refused and the tables stay as they were.
    services.dialogs.AnswerNext(platform::MsgAnswer::Yes);
    Button("cmdEndDivision")->click();
    TakeMessages();
    std::string big;
    for (int i = 0; i < 101; ++i) big += "\"Competitor\",\"N\",\r\n";
    WriteFile("formshistory/FORMS_big.txt", big);
    Box("txtDivision")->setText(QString::fromStdString(services.ProgramFolder() + "/formshistory/FORMS_big.txt"));
    Button("cmdLoadPrevious")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{forms::kMsgTooManyHistoryRecords});
    EXPECT_EQ(division.strResults[1][forms::colName], "Ann");
    EXPECT_EQ(division.intCompetitorCount, 3);

    // A file that is not there is a failure of the stage that reads it.
    Box("txtDivision")->setText(QString::fromStdString(services.ProgramFolder() + "/formshistory/none.txt"));
    Button("cmdLoadPrevious")->click();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                  "Error 53 : File not found occurred while attempting to Create the competitor list."});
    EXPECT_EQ(division.strResults[1][forms::colName], "Ann");
}

TEST_F(FormsScoringTest, AFailingStageLeavesTheRowAsItWas) {
    AddCompetitors({"Ann"});
    Box("txtDeduction")->setText("abc");  // typed, never left: the box's own check has not run
    Button("cmdInitialize")->click();
    Find<QCheckBox>("chkIncludeDeduction")->setChecked(true);
    Score({"90", "90", "90", "90", "90"});
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{
                                  "Error 13 : Type mismatch occurred while attempting to Apply the Deduction."});
    EXPECT_EQ(Row(1), "|Ann||||||||||");
    EXPECT_EQ(division.intCurrentCompetitor, 1);
    EXPECT_TRUE(Button("cmdRecord")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("lblDispScore")->isVisibleTo(window));
    EXPECT_FALSE(platform::FileExists(services.ProgramFolder() + "/formshistory/" + division.strFormsHistoryFile));
}

TEST_F(FormsScoringTest, ClosestToTheMeanShowsTheSpread) {
    Check("chkRemoveLow")->setChecked(false);
    Combo("cboTB1")->setCurrentText("Closest to the Mean Number");
    // The spread to one decimal, its halves to the even digit: 0.35, 2.35, 2.65, 0.05 and 6.55.
    const char* stored[] = {"9.5", "9.75", "", "8", "9.65", "7.65", "7.35", "9.95", "3.45"};
    const char* shown[] = {"0.5", "0.2", "", "2", "0.4", "2.4", "2.6", "0", "6.6"};
    const int n = static_cast<int>(std::size(stored));
    for (int i = 0; i < n; ++i) {
        const std::string number = std::to_string(i);
        division.strResults[i + 1][forms::colName] = "N" + number;
        division.strResults[i + 1][forms::colTieBreaker1] = stored[i];
    }
    window->DisplayResultsList();
    for (int i = 0; i < n; ++i) EXPECT_EQ(Results()->TextMatrix(i + 1, 8), shown[i]) << stored[i];
    EXPECT_EQ(division.strResults[5][forms::colTieBreaker1], "9.65");  // the key itself is kept
    Combo("cboTB1")->setCurrentText("Add Lowest Score");
    window->DisplayResultsList();
    EXPECT_EQ(Results()->TextMatrix(2, 8), "9.75");
}

TEST_F(FormsScoringTest, ClickingIntoAJudgeBoxSelectsItsScoreSoTypingReplacesIt) {
    AddCompetitors({"Ann"});
    Button("cmdInitialize")->click();
    Box("txtJudge2")->setText("8.8");
    Button("cmdRecord")->setFocus();
    QTest::mouseClick(Box("txtJudge2"), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(Focused(), "txtJudge2");
    EXPECT_EQ(Str(Box("txtJudge2")->selectedText()), "8.8");
    Type("9");
    EXPECT_EQ(Text("txtJudge2"), "9");
}
