#pragma once
// Closing a window that is deleted on close while one of its own handlers waits in the event queue.
// Without care the window would be deleted at the handler's next yield, and the handler would go on
// with a freed window. The guard counts the window's running handlers: a close accepted meanwhile
// hides the window at once and runs its closing steps, as every close does, but the window is deleted
// only when the last of those handlers has finished.
class QCloseEvent;
class QWidget;

namespace platform {

class CloseGuard {
public:
    explicit CloseGuard(QWidget& window) : m_window(window) {}
    CloseGuard(const CloseGuard&) = delete;
    CloseGuard& operator=(const CloseGuard&) = delete;

    // Held by a handler that yields to the event queue (directly, through what it calls, or in a
    // modal dialog it opens) for its whole run.
    class Running {
    public:
        explicit Running(CloseGuard& guard) : m_guard(guard) { ++m_guard.m_intRunning; }
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        CloseGuard& m_guard;
    };

    // The window's closing accepts its close through this: while a handler runs, the deletion that
    // goes with the close waits until the last running handler has finished.
    void Accept(QCloseEvent* event);
    // A close was accepted while a handler ran and the window, deleted on close, waits for its
    // deletion: a handler may stop early.
    bool ClosedWhileRunning() const { return m_blnDeletePending; }

private:
    QWidget& m_window;
    int m_intRunning = 0;
    bool m_blnDeletePending = false;
};

}  // namespace platform
