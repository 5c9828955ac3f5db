#pragma once
// What the window test fixtures share: finding a control by object name, the visible windows of a kind,
// the state of a tab control, and whether a label's text is cut at its edges.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
