#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>

namespace platform {

static QString Q(const std::string& s) { return QString::fromStdString(s); }

static QString QtFilter(const std::string& filter) {
    // "Division Files (*.txt)|*.txt|Improcess Files (*.imp)|*.imp" -> "Division Files (*.txt);;Improcess Files (*.imp)"
    const QStringList parts = Q(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + (parts[i].contains('(') ? "" : " (" + parts[i + 1] + ")");
    if (parts.size() == 1 && !parts[0].isEmpty()) out << parts[0];
    return out.join(";;");
}

static void PrepareBox(QMessageBox& box, const std::string& text, MsgIcon icon, const std::string& title) {
    box.setTextFormat(Qt::PlainText);
    box.setText(Q(text));
    box.setWindowTitle(title.empty() ? QStringLiteral("Tarnivel") : Q(title));
    box.setIcon(icon == MsgIcon::Critical      ? QMessageBox::Critical
                : icon == MsgIcon::Exclamation ? QMessageBox::Warning
                                               : QMessageBox::NoIcon);
}

namespace {

// Swallows Escape once no control inside the dialog has taken it, before the dialog's own key
// handling would reject it or press its cancel button.
class EscapeFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A Yes/No question has no cancel: only Yes or No answers it. Escape does nothing (a stray Escape must
// not take back a round winner), the window offers no close box and a request to close it is refused.
class YesNoBox final : public QMessageBox {
public:
    explicit YesNoBox(QWidget* parent) : QMessageBox(parent) {
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
        IgnoreEscape(*this);
    }

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    void reject() override {}  // Escape's other way out of a dialog
};

}  // namespace

void IgnoreEscape(QWidget& dialog) { dialog.installEventFilter(new EscapeFilter(&dialog)); }

MsgAnswer QtDialogs::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    if (buttons == MsgButtons::YesNo) {
        YesNoBox box(QApplication::activeWindow());
        PrepareBox(box, text, icon, title);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    QMessageBox box(QApplication::activeWindow());
    PrepareBox(box, text, icon, title);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::OK;
}

void QtDialogs::PromptBox(const std::string& text, MsgIcon icon, const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    PrepareBox(box, text, icon, title);
    box.setStandardButtons(QMessageBox::Ok);
    // A prompt opened inside another one (not done today) hands the closing back when it goes.
    const QPointer<QMessageBox> outer = m_prompt;
    const bool outerClosing = m_promptClosing;
    m_prompt = &box;
    m_promptClosing = false;
    box.exec();
    m_prompt = outer;
    m_promptClosing = outerClosing;
}

void QtDialogs::ClosePromptBox() {
    if (!m_prompt || m_promptClosing) return;
    m_promptClosing = true;
    // The box leaves its loop once the handler that asked has returned to it.
    m_prompt->done(QMessageBox::Ok);
}

std::string QtDialogs::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(Q(prompt));  // QLabel in the dialog: prompts are our own texts
    dialog.setWindowTitle(title.empty() ? QStringLiteral("Tarnivel") : Q(title));
    dialog.setTextValue(Q(defaultText));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

std::string QtDialogs::OpenFile(const FileDialogRequest& r) {
    const QString start = r.FileName.empty() ? Q(r.StartFolder) : Q(r.StartFolder) + "/" + Q(r.FileName);
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), Q(r.Title), start, QtFilter(r.Filter)).toStdString();
}

std::string QtDialogs::SaveFile(const FileDialogRequest& r) {
    const QString start = r.FileName.empty() ? Q(r.StartFolder) : Q(r.StartFolder) + "/" + Q(r.FileName);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(r.Title), start, QtFilter(r.Filter)).toStdString();
}

void ScriptedDialogs::Open(std::size_t call) {
    if (WhileOpen) {
        const Call copy = m_calls[call];  // the hook may show boxes of its own
        WhileOpen(copy);
    }
}

MsgAnswer ScriptedDialogs::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    m_calls.push_back({Kind::Message, text, title, buttons, icon, {}});
    Open(m_calls.size() - 1);
    if (buttons == MsgButtons::OK) return MsgAnswer::OK;
    if (m_answers.empty()) return MsgAnswer::No;
    const MsgAnswer a = m_answers.front();
    m_answers.erase(m_answers.begin());
    return a;
}

void ScriptedDialogs::PromptBox(const std::string& text, MsgIcon icon, const std::string& title) {
    m_calls.push_back({Kind::Message, text, title, MsgButtons::OK, icon, {}, true});
    const std::ptrdiff_t outer = m_openPrompt;
    m_openPrompt = static_cast<std::ptrdiff_t>(m_calls.size()) - 1;
    Open(m_calls.size() - 1);
    m_openPrompt = outer;
}

void ScriptedDialogs::ClosePromptBox() {
    if (m_openPrompt >= 0 && static_cast<std::size_t>(m_openPrompt) < m_calls.size())
        m_calls[static_cast<std::size_t>(m_openPrompt)].closedByProgram = true;
}

std::string ScriptedDialogs::InputBox(const std::string& prompt, const std::string& title, const std::string&) {
    m_calls.push_back({Kind::Input, prompt, title, MsgButtons::OK, MsgIcon::None, {}});
    if (m_texts.empty()) return {};
    std::string t = m_texts.front();
    m_texts.erase(m_texts.begin());
    return t;
}

std::string ScriptedDialogs::OpenFile(const FileDialogRequest& request) {
    m_calls.push_back({Kind::OpenFile, {}, request.Title, MsgButtons::OK, MsgIcon::None, request});
    if (m_texts.empty()) return {};
    std::string t = m_texts.front();
    m_texts.erase(m_texts.begin());
    return t;
}

std::string ScriptedDialogs::SaveFile(const FileDialogRequest& request) {
    m_calls.push_back({Kind::SaveFile, {}, request.Title, MsgButtons::OK, MsgIcon::None, request});
    if (m_texts.empty()) return {};
    std::string t = m_texts.front();
    m_texts.erase(m_texts.begin());
    return t;
}

std::vector<std::string> ScriptedDialogs::Messages() const {
    std::vector<std::string> out;
    for (const auto& c : m_calls)
        if (c.kind == Kind::Message) out.push_back(c.text);
    return out;
}

}  // namespace platform
