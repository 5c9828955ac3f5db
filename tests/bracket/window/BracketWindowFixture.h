#pragma once
// A freshly opened bracket window, offscreen, with scripted dialogs and a temporary program folder.
// Controls are found by object name; the grids are clicked with the mouse; the modal dialogs are
// answered from a step that runs as soon as they are open.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bracket/window/frmAthleteDetails.h"
#include "bracket/window/frmBracket.h"
#include "bracket/window/frmBracketMatch.h"
#include "platform/FlexGrid.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "platform/WidgetColours.h"
#include "WindowTestUtil.h"

struct Athlete {
    std::string id, first, last, rank, school, location;
};

class BracketWindowTest : public ::testing::Test {
protected:
    platform::TestServices services;
    QPointer<frmBracket> window;

    void SetUp() override { window = OpenWindow(); }
    void TearDown() override {
        for (frmBracket* w : m_windows)
            if (w) delete w;
    }

    frmBracket* OpenWindow() {
        auto* w = new frmBracket;
        w->show();
        m_windows.push_back(w);
        return w;
    }

    template <class T>
    T* Find(const char* name, QObject* in = nullptr) const {
        return FindNamed<T>(in ? in : window.data(), name);
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
    QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }
    QTabWidget* Tabs() const { return Find<QTabWidget>("sstBracket"); }
    platform::FlexGrid* Main() const { return Find<platform::FlexGrid>("msfgMain"); }
    platform::FlexGrid* Athletes() const { return Find<platform::FlexGrid>("msfgAthleteList"); }
    static std::string Str(const QString& s) { return s.toStdString(); }
    std::string Name(const char* box) const { return Str(Find<QPlainTextEdit>(box)->toPlainText()); }

    std::vector<std::string> TakeMessages() { return services.dialogs.TakeMessages(); }

    static void ClickCell(platform::FlexGrid* grid, int row, int col) {
        QTableWidgetItem* item = grid->item(row - grid->FixedRows(), col - grid->FixedCols());
        ASSERT_NE(item, nullptr);
        grid->scrollToItem(item);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
    }

    // Runs `act` on the modal dialog of type D as soon as it opens (closing it afterwards if `act` left
    // it open), then does `open`, which opens it.
    template <class D>
    void WithDialog(const std::function<void(D&)>& act, const std::function<void()>& open) {
        bool ran = false;
        QTimer::singleShot(0, window, [this, act, &ran] {
            D* dialog = window->findChild<D*>();
            ASSERT_NE(dialog, nullptr);
            ran = true;
            act(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        open();
        EXPECT_TRUE(ran) << "the dialog did not open";
    }

    // The one-match dialog of match m, opened by a click on its position-1 cell.
    void WithMatch(int m, const std::function<void(frmBracketMatch&)>& act) {
        const bracket::MatchCells& c = bracket::MatchGridLocation(m);
        WithDialog<frmBracketMatch>(act, [this, c] { ClickCell(Main(), c.Pos1Row, c.Pos1Col); });
    }
    static void Press(QDialog& dialog, const char* button) {
        auto* b = dialog.findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    static std::string DialogText(QDialog& dialog, const char* box) {
        return dialog.findChild<QLineEdit*>(box)->text().toStdString();
    }

    // Types an athlete through the athlete dialog, opened on a blank row of the list.
    void TypeAthlete(const Athlete& a, int row) {
        WithDialog<frmAthleteDetails>(
            [a](frmAthleteDetails& d) {
                const std::pair<const char*, std::string> fields[] = {
                    {"txtAthleteID", a.id}, {"txtFirstName", a.first}, {"txtLastName", a.last},
                    {"txtRank", a.rank},    {"txtSchool", a.school},  {"txtLocation", a.location}};
                for (const auto& [box, text] : fields) d.findChild<QLineEdit*>(box)->setText(QString::fromStdString(text));
                Press(d, "cmdSaveAthlete");
            },
            [this, row] { ClickCell(Athletes(), row, 1); });
    }

    // Athletes 1..n ("k", "Fk", "Lk"), put into the list as a division file would.
    void NumberedAthletes(int n) {
        for (int k = 1; k <= n; ++k) {
            const std::string id = std::to_string(k);
            window->AddToAthleteGrid(id, "F" + id, "L" + id, "", "", "");
        }
    }

    void FillSetup(const std::string& number, const std::string& name, const std::string& seeding,
               const std::string& elimination) {
        Box("txtDivisionNumber")->setText(QString::fromStdString(number));
        Box("txtDivisionName")->setText(QString::fromStdString(name));
        Combo("cboBracketSeedingType")->setCurrentText(QString::fromStdString(seeding));
        Combo("cboBracketEliminationType")->setCurrentText(QString::fromStdString(elimination));
    }

    void Begin() { Button("cmdBeginDivision")->click(); }

    std::string Cell(int row, int col) const { return Main()->TextMatrix(row, col); }
    std::string PositionCell(int m, int p) const {
        const bracket::MatchCells& c = bracket::MatchGridLocation(m);
        return p == 1 ? Cell(c.Pos1Row, c.Pos1Col) : Cell(c.Pos2Row, c.Pos2Col);
    }
    QColor MiddleColour(int m) const {
        const bracket::MatchCells& c = bracket::MatchGridLocation(m);
        return Main()->CellBackColor(c.MidRow, c.MidCol);
    }
    std::string Status(int m) const { return window->Bracket().Status(m); }

    // Records the winner of a ready match through the one-match dialog.
    void Decide(int m, int position) {
        WithMatch(m, [position](frmBracketMatch& d) {
            Press(d, position == 1 ? "cmdBlueWinner" : "cmdRedWinner");
            Press(d, "cmdClose");
        });
    }

    std::string ProgressPath(const std::string& fileName, const char* folder = "BracketedForms") const {
        return services.ProgramFolder() + "/" + folder + "/" + fileName;
    }

private:
    std::vector<QPointer<frmBracket>> m_windows;
};
