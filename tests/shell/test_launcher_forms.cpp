// The launcher's "Scored Forms - Breaking - Weapons": the one scored-forms window, normal layout.
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include "forms/window/frmForms.h"
#include "platform/Services.h"
#include "shell/frmWelcome.h"
#include "shell/modMain.h"
#include "WindowTestUtil.h"

// The compact flag is set first so its clearing shows. A second trigger must not add a window,
// leaving exactly one visible frmForms.
TEST(FormsLauncher, OpensTheOneScoredFormsWindow) {
    platform::TestServices services;
    frmWelcome launcher;
    modMain::blnFormsTech800x440 = true;
    launcher.findChild<QAction*>("mnuForms")->trigger();
    EXPECT_FALSE(modMain::blnFormsTech800x440);
    const std::vector<frmForms*> opened = VisibleWindows<frmForms>();
    ASSERT_FALSE(opened.empty());
    frmForms* first = opened.back();
    EXPECT_TRUE(services.dialogs.Calls().empty());  // the normal layout: no question
    launcher.findChild<QAction*>("mnuForms")->trigger();
    EXPECT_EQ(VisibleWindows<frmForms>().size(), 1u);
    first->close();
    // Any deletion posted by the close runs before the launcher and the services go out of scope.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
