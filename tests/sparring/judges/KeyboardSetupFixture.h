#pragma once
// A shown console whose keyboard set-up is open, for the calibration, profile and key-test tests.
#include <QTest>

#include "sparring/console/ConsoleFixture.h"

class KeyboardSetupTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        console->show();
        QApplication::setActiveWindow(console);
        QApplication::processEvents();
    }

    // Chooses an entry of the controller-type list as the official does.
    void ChooseControllerType(const char* entry) {
        QComboBox* list = Combo("cboControllerType");
        const int index = list->findText(entry);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    void ChooseKeyboard() { ChooseControllerType("Keyboard or ASCII Controllers"); }

    // The key of box `name` typed by a judge's controller while the box has the focus.
    void Press(const char* name, const QString& key) {
        QLineEdit* box = Box(name);
        box->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QApplication::sendEvent(box, &press);
    }
    std::int16_t Code(char key) const { return console->TranslateASCIIKey(static_cast<unsigned char>(key)); }
    std::string BoxText(const char* name) const { return Str(Box(name)->text()); }
};
