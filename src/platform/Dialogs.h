#pragma once
// Message boxes, one-line input boxes and file dialogs. Texts are always shown as plain text.
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class QMessageBox;
class QWidget;

namespace platform {

// A dialog that only its own buttons answer, and its close box where it has one: Escape does
// nothing there, so a stray key cannot answer for the official. Yes/No questions are made so too.
void IgnoreEscape(QWidget& dialog);

enum class MsgButtons { OK, YesNo };
enum class MsgIcon { None, Critical, Exclamation };
enum class MsgAnswer { OK, Yes, No };

struct FileDialogRequest {
    std::string StartFolder;
    std::string FileName;
    std::string Filter;  // "Division Files (*.txt)|*.txt" style, pairs separated by "|"
    std::string Title;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A Yes/No question has no cancel: Escape does nothing and there is no close box.
    virtual MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                             MsgIcon icon = MsgIcon::None, const std::string& title = {}) = 0;
    // An OK box that the program can also close itself, as if OK were pressed (the prompts of a
    // game-controller mapping, closed by the judge's press). While it is open, ClosePromptBox()
    // closes it once: a further call before it has gone, or a call with no prompt open, does nothing.
    virtual void PromptBox(const std::string& text, MsgIcon icon = MsgIcon::None, const std::string& title = {}) = 0;
    virtual void ClosePromptBox() = 0;
    // Cancel gives an empty text.
    virtual std::string InputBox(const std::string& prompt, const std::string& title = {},
                                 const std::string& defaultText = {}) = 0;
    // Full path of the chosen file; cancel gives an empty text.
    virtual std::string OpenFile(const FileDialogRequest& request) = 0;
    virtual std::string SaveFile(const FileDialogRequest& request) = 0;
};

class QtDialogs final : public Dialogs {
public:
    MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                     const std::string& title = {}) override;
    void PromptBox(const std::string& text, MsgIcon icon = MsgIcon::None, const std::string& title = {}) override;
    void ClosePromptBox() override;
    std::string InputBox(const std::string& prompt, const std::string& title = {},
                         const std::string& defaultText = {}) override;
    std::string OpenFile(const FileDialogRequest& request) override;
    std::string SaveFile(const FileDialogRequest& request) override;

private:
    QPointer<QMessageBox> m_prompt;  // the open prompt box, until it closes
    bool m_promptClosing = false;
};

// Test double: records every call and answers from a script (first in, first out). When the script
// is empty, a message box answers OK or No, an input box and a file dialog answer "" (cancel).
// A prompt box is a message box (Kind::Message) that remembers whether the program closed it.
class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile };
    struct Call {
        Kind kind;
        std::string text;   // message text or prompt
        std::string title;
        MsgButtons buttons = MsgButtons::OK;
        MsgIcon icon = MsgIcon::None;
        FileDialogRequest file;
        bool prompt = false;           // shown with PromptBox
        bool closedByProgram = false;  // ClosePromptBox closed it while it was open
    };

    // Runs while each message or prompt box is open, as the official's and the judges' actions
    // would run inside its modal loop.
    std::function<void(const Call&)> WhileOpen;

    void AnswerNext(MsgAnswer answer) { m_answers.push_back(answer); }
    void TypeNext(const std::string& text) { m_texts.push_back(text); }  // input boxes and file dialogs

    MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                     const std::string& title = {}) override;
    void PromptBox(const std::string& text, MsgIcon icon = MsgIcon::None, const std::string& title = {}) override;
    void ClosePromptBox() override;
    std::string InputBox(const std::string& prompt, const std::string& title = {},
                         const std::string& defaultText = {}) override;
    std::string OpenFile(const FileDialogRequest& request) override;
    std::string SaveFile(const FileDialogRequest& request) override;

    const std::vector<Call>& Calls() const { return m_calls; }
    const Call& Last() const { return m_calls.back(); }
    std::vector<std::string> Messages() const;  // texts of the message boxes, in order
    // Texts of the message boxes shown since the last Clear, which it then does.
    std::vector<std::string> TakeMessages() {
        std::vector<std::string> m = Messages();
        Clear();
        return m;
    }
    void Clear() {
        m_calls.clear();
        m_openPrompt = -1;
    }

private:
    void Open(std::size_t call);
    std::vector<Call> m_calls;
    std::ptrdiff_t m_openPrompt = -1;  // index of the prompt box open now
    std::vector<MsgAnswer> m_answers;
    std::vector<std::string> m_texts;
};

}  // namespace platform
