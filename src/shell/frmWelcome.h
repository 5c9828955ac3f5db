#pragma once
// The launcher: the program's only entry. Opens the applications and the documents, ends the program.
#include <QMainWindow>
#include <cstdint>
#include <string>

class QLabel;
class QFrame;

class frmWelcome : public QMainWindow {
    Q_OBJECT
public:
    explicit frmWelcome(QWidget* parent = nullptr);

    std::string strPubVersion;

    // Opens a document with the desktop's viewer; shows "... could not be opened." when it is refused.
    bool ShellEx(const std::string& sFIle, std::int32_t eShowCmd, const std::string& sParameters,
                 const std::string& sDefaultDir, const std::string& sOperation, std::int32_t Owner);

    // The show command handed to the shell for a request, and how its answer is judged.
    static std::int32_t ShellShowCommand(const std::string& sFIle, std::int32_t eShowCmd,
                                         const std::string& sParameters, const std::string& sDefaultDir);
    static bool ShellAnswerIsSuccess(std::int32_t answer);

private:
    void Form_Load();
    void mnuSparring_Click();
    void mnuBracketedForms_Click();
    void mnuForms_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void mnu_Contact_Click();
    void OpenDocument(const char* relativePath);

    QLabel* lblMessage = nullptr;
    QFrame* Line1 = nullptr;
};
