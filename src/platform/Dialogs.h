#pragma once
// Message boxes, one-line input boxes and file dialogs. Texts are always shown as plain text.
#include <string>
#include <vector>

namespace platform {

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
    virtual MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                             MsgIcon icon = MsgIcon::None, const std::string& title = {}) = 0;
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
    std::string InputBox(const std::string& prompt, const std::string& title = {},
                         const std::string& defaultText = {}) override;
    std::string OpenFile(const FileDialogRequest& request) override;
    std::string SaveFile(const FileDialogRequest& request) override;
};

// Test double: records every call and answers from a script (first in, first out). When the script
// is empty, a message box answers OK or No, an input box and a file dialog answer "" (cancel).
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
    };

    void AnswerNext(MsgAnswer answer) { m_answers.push_back(answer); }
    void TypeNext(const std::string& text) { m_texts.push_back(text); }  // input boxes and file dialogs

    MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                     const std::string& title = {}) override;
    std::string InputBox(const std::string& prompt, const std::string& title = {},
                         const std::string& defaultText = {}) override;
    std::string OpenFile(const FileDialogRequest& request) override;
    std::string SaveFile(const FileDialogRequest& request) override;

    const std::vector<Call>& Calls() const { return m_calls; }
    const Call& Last() const { return m_calls.back(); }
    std::vector<std::string> Messages() const;  // texts of the message boxes, in order
    void Clear() { m_calls.clear(); }

private:
    std::vector<Call> m_calls;
    std::vector<MsgAnswer> m_answers;
    std::vector<std::string> m_texts;
};

}  // namespace platform
