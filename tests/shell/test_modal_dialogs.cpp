// The program's modal dialogs that only their own buttons and their close box close: Escape leaves
// each one open wherever the focus stands, and the close box still closes it.
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "bracket/window/frmAthleteDetails.h"
#include "bracket/window/frmBracketMatch.h"
#include "platform/Services.h"
#include "sparring/console/frmWooSiGirok.h"
#include "sparring/display/frmCurrentMatchHistory.h"
#include "sparring/display/frmPriorMatchHistory.h"
#include "sparring/judges/frmOSShortCuts.h"

namespace {

// Escape is sent first to the dialog itself and then to each focusable child that is visible
// within it. The loop stops at the first target that closes the dialog, because further keys would
// go to a hidden dialog. close() must still succeed afterwards.
TEST(ModalDialogs, EscapeLeavesThemOpenAndTheCloseBoxClosesThem) {
    platform::TestServices services;
    struct Case {
        const char* dialog;
        std::function<QDialog*()> make;
    };
    const Case cases[] = {
        {"superiority", [] { return new frmWooSiGirok; }},
        {"one match", [] { return new frmBracketMatch; }},
        {"athlete", [] { return new frmAthleteDetails; }},
        {"shortcut setup", [] { return new frmOSShortCuts; }},
        {"current match history", [] { return new frmCurrentMatchHistory; }},
        {"prior match history", [] { return new frmPriorMatchHistory; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The unique_ptr deletes each dialog at the end of its pass, so no dialog outlives its
        // case.
        const std::unique_ptr<QDialog> dialog(c.make());
        dialog->show();
        std::vector<QWidget*> targets{dialog.get()};
        for (QWidget* w : dialog->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(dialog.get())) targets.push_back(w);
        for (QWidget* target : targets) {
            QTest::keyClick(target, Qt::Key_Escape);
            if (!dialog->isVisible()) {
                ADD_FAILURE() << "closed by Escape on " << target->objectName().toStdString();
                break;
            }
        }
        EXPECT_TRUE(dialog->close());
        EXPECT_FALSE(dialog->isVisible());
    }
}

}  // namespace
