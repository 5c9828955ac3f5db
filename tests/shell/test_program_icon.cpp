// The program's icon: drawn clearly at the small sizes, and shown by every kind of window once main()
// has installed it.
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWindow>
#include <gtest/gtest.h>

#include "bracket/window/frmBracket.h"
#include "forms/window/frmForms.h"
#include "platform/Services.h"
#include "shell/ProgramIcon.h"
#include "shell/frmWelcome.h"
#include "sparring/console/frmOSMatch.h"
#include "sparring/console/frmWooSiGirok.h"
#include "sparring/judges/frmOSShortCuts.h"
#include "WindowTestUtil.h"

namespace {

// At 16 and 32 pixels every edge of the drawing falls on a whole pixel, so its colours come out exact:
// the Blue and Red score panels, a white digit stroke, the amber clock.
TEST(ProgramIcon, DrawsTheScoreboardSharplyAtSmallSizes) {
    const QIcon icon = shell::ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    struct Spot { int x, y; QColor colour; };
    struct Case { int size; std::vector<Spot> spots; };
    const Case cases[] = {
        {16, {{1, 10, QColor(0, 0, 255)}, {14, 10, QColor(255, 0, 0)}, {3, 6, Qt::white}, {7, 2, QColor(255, 196, 0)}}},
        {32, {{3, 20, QColor(0, 0, 255)}, {29, 20, QColor(255, 0, 0)}, {6, 12, Qt::white}, {15, 5, QColor(255, 196, 0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QPixmap pixmap = icon.pixmap(c.size, c.size);
        ASSERT_FALSE(pixmap.isNull());
        const QImage image = pixmap.toImage();
        ASSERT_EQ(image.size(), QSize(c.size, c.size));
        for (const Spot& s : c.spots) {
            SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
            EXPECT_EQ(image.pixelColor(s.x, s.y).rgba(), s.colour.rgba());
        }
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);  // the corner outside the rounded board is clear
    }
}

TEST(ProgramIcon, EveryKindOfWindowShowsIt) {
    platform::TestServices services;
    shell::InstallProgramIcon();

    // The launcher, and the applications it opens from its menus.
    frmWelcome launcher;
    launcher.show();
    launcher.findChild<QAction*>("mnuSparring")->trigger();
    launcher.findChild<QAction*>("mnuBracketedForms")->trigger();
    launcher.findChild<QAction*>("mnuForms")->trigger();
    QPointer<frmOSMatch> console = LoadedConsole();
    ASSERT_FALSE(console.isNull());
    const std::vector<frmBracket*> brackets = VisibleWindows<frmBracket>();
    ASSERT_EQ(brackets.size(), 1u);
    const std::vector<frmForms*> forms = VisibleWindows<frmForms>();
    ASSERT_EQ(forms.size(), 1u);
    // Two of the modal dialogs, opened over the console: the superiority dialog and the shortcut setup.
    auto* superiority = new frmWooSiGirok(console.data());
    superiority->show();
    auto* shortcuts = new frmOSShortCuts(console.data());
    shortcuts->show();

    const std::pair<const char*, QWidget*> windows[] = {
        {"launcher", &launcher}, {"console", console.data()}, {"bracket", brackets[0]}, {"forms", forms[0]},
        {"superiority dialog", superiority}, {"shortcut setup", shortcuts},
    };
    for (const auto& [kind, window] : windows) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(window->windowIcon().isNull());
        EXPECT_FALSE(window->windowIcon().pixmap(16, 16).isNull());
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_FALSE(window->windowHandle()->icon().isNull());  // what the title bar and task bar show
    }

    brackets[0]->close();
    forms[0]->close();
    delete console.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setWindowIcon(QIcon());
}

}  // namespace
