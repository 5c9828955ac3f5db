// "View Bracket": the console's own bracket window in sparring mode, created once and restored after.
#include <QApplication>

#include "ConsoleFixture.h"
#include "bracket/window/frmBracket.h"

namespace {

frmBracket* OpenSparringBracket(frmOSMatch* console) { return qobject_cast<frmBracket*>(console->frmSparringBracket.data()); }

TEST_F(ConsoleTest, ViewBracketOpensTheConsolesSparringBracketOnceAndRestoresIt) {
    EXPECT_FALSE(console->blnBracketDisplay());
    Button("cmdViewBracket")->click();
    frmBracket* bracket = OpenSparringBracket(console);
    ASSERT_NE(bracket, nullptr);
    EXPECT_TRUE(console->blnBracketDisplay());
    EXPECT_EQ(bracket->strBracketType, "Sparring");
    EXPECT_EQ(Str(bracket->windowTitle()),
              "Tarnivel 3 - Sparring Bracket          S  P  A  R  R  I  N  G          S  P  A  R  R  I  N  G"
              "          S  P  A  R  R  I  N  G          S  P  A  R  R  I  N  G");
    EXPECT_FALSE(bracket->findChild<QPushButton*>("cmdSecondDisplay")->isVisible());
    EXPECT_TRUE(bracket->isVisible());

    bracket->showMinimized();
    Button("cmdViewBracket")->click();
    EXPECT_EQ(OpenSparringBracket(console), bracket);
    EXPECT_FALSE(bracket->isMinimized());

    // Closing it clears the flag: the next "View Bracket" creates a fresh window.
    EXPECT_TRUE(bracket->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(console->blnBracketDisplay());
    Button("cmdViewBracket")->click();
    frmBracket* fresh = OpenSparringBracket(console);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(console->blnBracketDisplay());
    EXPECT_TRUE(TakeMessages().empty());
    delete fresh;
}

}  // namespace
