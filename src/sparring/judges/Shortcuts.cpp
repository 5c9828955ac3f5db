#include "Shortcuts.h"

#include "platform/RuntimeError.h"
#include "platform/TextFiles.h"

namespace judges {

namespace {
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

SequentialItemReader::SequentialItemReader(std::string content) : m_content(std::move(content)) {}

bool SequentialItemReader::AtEnd() const {
    for (std::size_t i = m_pos; i < m_content.size(); ++i) {
        const char c = m_content[i];
        if (c != ' ' && c != '\t' && !IsLineEnd(c)) return false;
    }
    return true;
}

std::string SequentialItemReader::Next() {
    // Skip blanks and any line ends before the item.
    while (m_pos < m_content.size() &&
           (m_content[m_pos] == ' ' || m_content[m_pos] == '\t' || IsLineEnd(m_content[m_pos])))
        ++m_pos;
    if (m_pos >= m_content.size()) throw platform::RuntimeError(platform::errInputPastEnd);

    std::string item;
    if (m_content[m_pos] == '"') {
        const auto close = m_content.find('"', m_pos + 1);
        const auto end = close == std::string::npos ? m_content.size() : close;
        item = m_content.substr(m_pos + 1, end - m_pos - 1);
        m_pos = close == std::string::npos ? m_content.size() : close + 1;
        // Whatever follows the closing quote up to the separator is passed over.
        while (m_pos < m_content.size() && m_content[m_pos] != ',' && !IsLineEnd(m_content[m_pos])) ++m_pos;
    } else {
        const auto start = m_pos;
        while (m_pos < m_content.size() && m_content[m_pos] != ',' && !IsLineEnd(m_content[m_pos])) ++m_pos;
        item = TrimBlanks(m_content.substr(start, m_pos - start));
    }
    // Consume the separator: a comma, or one line end (CR LF counts as one).
    if (m_pos < m_content.size()) {
        if (m_content[m_pos] == ',') {
            ++m_pos;
        } else if (m_content[m_pos] == '\r') {
            ++m_pos;
            if (m_pos < m_content.size() && m_content[m_pos] == '\n') ++m_pos;
        } else if (m_content[m_pos] == '\n') {
            ++m_pos;
        }
    }
    return item;
}

int FunctionKeyNumber(const std::string& key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
    int n = 0;
    for (std::size_t i = 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        n = n * 10 + (key[i] - '0');
    }
    // "F01" is not a function key's name.
    if (key[1] == '0') return 0;
    return (n >= 1 && n <= 12) ? n : 0;
}

void ReadShortcutFile(const std::string& path, std::array<std::string, 12>& bindings) {
    SequentialItemReader reader(platform::ReadWholeFile(path));
    while (!reader.AtEnd()) {
        const std::string key = TrimBlanks(reader.Next());
        const std::string action = TrimBlanks(reader.Next());
        const int n = FunctionKeyNumber(key);
        if (n != 0) bindings[static_cast<std::size_t>(n - 1)] = action;
    }
}

}  // namespace judges
