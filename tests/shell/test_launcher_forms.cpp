// The launcher's "Scored Forms - Breaking - Weapons": the one scored-forms window, normal layout.
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include "forms/window/frmForms.h"
#include "platform/Services.h"
#include "shell/frmWelcome.h"
#include "shell/modMain.h"

TEST(FormsLauncher, OpensTheOneScoredFormsWindow) {
    platform::TestServices services;
    frmWelcome launcher;
    modMain::blnFormsTech800x440 = true;
    launcher.findChild<QAction*>("mnuForms")->trigger();
    EXPECT_FALSE(modMain::blnFormsTech800x440);
    frmForms* first = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmForms*>(w); f && f->isVisible()) first = f;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(services.dialogs.Calls().empty());  // the normal layout: no question
    launcher.findChild<QAction*>("mnuForms")->trigger();
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmForms*>(w) && w->isVisible()) ++open;
    EXPECT_EQ(open, 1);
    first->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
