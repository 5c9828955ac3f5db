#pragma once
// What the window test fixtures share: finding a control by object name, the visible windows of a kind,
// the state of a tab control, whether a label's text is cut at its edges, and a close that arrives
// while a handler waits in the event queue.
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/EventYield.h"
#include "platform/QtEventYield.h"
#include "platform/WidgetColours.h"

// The control named `name` under `root`; a missing one fails the test.
template <class T>
T* FindNamed(const QObject* root, const char* name) {
    T* w = root->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Which tabs are enabled, as "0", "1" or "2" for the one enabled, and the selected one.
inline std::string TabState(const QTabWidget* tabs) {
    std::string s;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabEnabled(i)) s += std::to_string(i);
    return s + "/" + std::to_string(tabs->currentIndex());
}

// The visible top-level windows of class T, in the application's order.
template <class T>
std::vector<T*> VisibleWindows() {
    std::vector<T*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) found.push_back(t);
    return found;
}

// Whether the label's text, drawn in its text colour, reaches one of the label's edges: a digit or sign
// cut off there.
inline bool TouchesEdge(QLabel* label) {
    const QImage shot = label->grab().toImage();
    const QColor text = platform::ForeColor(label);
    for (int x = 0; x < shot.width(); ++x)
        if (shot.pixelColor(x, 0) == text || shot.pixelColor(x, shot.height() - 1) == text) return true;
    for (int y = 0; y < shot.height(); ++y)
        if (shot.pixelColor(0, y) == text || shot.pixelColor(shot.width() - 1, y) == text) return true;
    return false;
}

// Runs `press` from a running event loop, as the official's clicks arrive, while every pass of `yield`
// serves the real event queue. At the first pass `beforeClose` runs and the window system closes
// `window` (its close box); Qt handles that close one level deeper than the waiting handler, as it
// does for the official's. True when the window lived through every later pass of the handler.
inline bool CloseDuringFirstYield(platform::ScriptedYield& yield, QWidget* window, const std::function<void()>& press,
                                  const std::function<void()>& beforeClose = {}) {
    const QPointer<QWidget> alive(window);
    bool closed = false;
    bool livedThrough = true;
    yield.Step = [&] {
        if (!closed) {
            closed = true;
            if (beforeClose) beforeClose();
            QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
        }
        platform::QtEventYield().Yield();
        livedThrough = livedThrough && alive;
    };
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        press();
        loop.quit();
    });
    loop.exec();
    yield.Step = nullptr;
    EXPECT_TRUE(closed) << "the handler never waited";
    return livedThrough;
}
