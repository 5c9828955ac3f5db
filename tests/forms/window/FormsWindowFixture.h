/*
 * Gives each window test a frmForms opened over a FormsDivision, with the test services (dialogs,
 * tick counter, program folder) set up before the window exists. SetUp clears the compact-layout
 * flag and then opens the window, which reads that flag while loading. TearDown deletes the window
 * and clears the flag again. The helpers look controls up by object name under the window, type
 * into boxes, write and read files in the program folder, and read the competitor grid.
 */
#pragma once
// A freshly opened scored-forms window, offscreen, with scripted dialogs, a fake tick counter and a
// temporary program folder. Controls are found by object name.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "forms/FormsDivision.h"
#include "forms/window/frmForms.h"
#include "platform/FlexGrid.h"
#include "platform/Services.h"
#include "platform/TextFiles.h"
#include "platform/WidgetColours.h"
#include "WindowTestUtil.h"
#include "shell/modMain.h"

class FormsWindowTest : public ::testing::Test {
protected:
    // Declared before the window members so that the services and the division exist before any
    // window is built, and are still alive when TearDown deletes it.
    platform::TestServices services;
    forms::FormsDivision division;
    // A QPointer turns null if the window is deleted elsewhere, and then deleting its data()
    // deletes nullptr, which does nothing.
    QPointer<frmForms> window;

    void SetUp() override {
        modMain::blnFormsTech800x440 = false;
        Open();
    }
    void TearDown() override {
        delete window.data();
        modMain::blnFormsTech800x440 = false;
    }
    // Tests that must set the flag or a dialog answer first override SetUp and call this method
    // themselves.
    void Open() {
        window = new frmForms(division);
        window->show();
    }

    template <class T>
    T* Find(const char* name, QObject* in = nullptr) const {
        return FindNamed<T>(in ? in : window.data(), name);
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
    QCheckBox* Check(const char* name) const { return Find<QCheckBox>(name); }
    QComboBox* Combo(const char* name) const { return Find<QComboBox>(name); }
    QTabWidget* Tabs() const { return Find<QTabWidget>("SSTabMain"); }
    platform::FlexGrid* Competitors() const { return Find<platform::FlexGrid>("msfgCompetitors"); }
    static std::string Str(const QString& s) { return s.toStdString(); }
    std::string Text(const char* box) const { return Str(Box(box)->text()); }
    std::string Entry(const char* list) const { return Str(Combo(list)->currentText()); }

    std::vector<std::string> TakeMessages() { return services.dialogs.TakeMessages(); }

    // Types into a box as the official would: focus, text, then the focus leaves.
    void TypeAndLeave(const char* box, const char* text) {
        QLineEdit* b = Box(box);
        b->setFocus();
        b->setText(QString::fromUtf8(text));
        // Giving focus to cmdApply takes it away from the box, so the typed text goes through the
        // same leave handling as a real entry.
        Button("cmdApply")->setFocus();
    }

    void WriteFile(const std::string& relative, const std::string& bytes) {
        // Binary mode keeps the bytes unchanged. The temporary stream flushes and closes at the
        // end of the statement.
        std::ofstream(services.ProgramFolder() + "/" + relative, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& relative) {
        return platform::ReadWholeFile(services.ProgramFolder() + "/" + relative);
    }
    // The competitor grid's column 0, row by row.
    std::vector<std::string> GridRows() const {
        std::vector<std::string> rows;
        // Includes row 0.
        for (int r = 0; r < Competitors()->Rows(); ++r) rows.push_back(Competitors()->TextMatrix(r, 0));
        return rows;
    }
};
