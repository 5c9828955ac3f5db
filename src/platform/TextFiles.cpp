#include "TextFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "RuntimeError.h"

namespace platform {

static QString Q(const std::string& s) { return QString::fromStdString(s); }

bool FileExists(const std::string& path) {
    const QFileInfo info(Q(path));
    return info.exists() && info.isFile();
}

bool FolderExists(const std::string& path) { return QFileInfo(Q(path)).isDir(); }

std::string ReadWholeFile(const std::string& path) {
    QFile file(Q(path));
    if (!file.exists()) throw RuntimeError(errFileNotFound);
    if (!file.open(QIODevice::ReadOnly)) throw RuntimeError(errPathFileAccess);
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::vector<std::string> ReadLines(const std::string& path) {
    const std::string text = ReadWholeFile(path);
    std::vector<std::string> lines;
    // A UTF-8 byte-order mark, as editors write it at the start of a file, is no part of the first line.
    std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Lines end in CR LF, LF, or a CR alone (as some spreadsheets still save text files); without the
    // last, such a file would read as one long line and load nothing.
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

namespace {

constexpr char kTempLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempRandomLetters = 5;
constexpr int kStaleTempSeconds = 60;

// "." & name & "~" & five letters or digits.
bool IsTempFileName(const std::string& name) {
    const std::size_t n = name.size();
    if (n < 3 + kTempRandomLetters || name[0] != '.' || name[n - kTempRandomLetters - 1] != '~') return false;
    for (std::size_t i = n - kTempRandomLetters; i < n; ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letter) return false;
    }
    return true;
}

// Removes the temporary files an interrupted save left in the folder. A file younger than a minute may
// belong to a save still under way (another copy of the program) and is left alone. Each folder is
// looked at no more than once a minute.
void RemoveStaleTempFiles(const QString& folder) {
    static std::mutex mutex;
    static std::map<QString, std::chrono::steady_clock::time_point> lastLook;
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        const auto found = lastLook.find(folder);
        if (found != lastLook.end() && now - found->second < std::chrono::seconds(kStaleTempSeconds)) return;
        lastLook[folder] = now;
    }
    const QDir dir(folder);
    const QDateTime cutOff = QDateTime::currentDateTimeUtc().addSecs(-kStaleTempSeconds);
    // The name filter first, so a folder of many saved files is not looked at file by file.
    const QStringList pattern{QStringLiteral(".*~?????")};
    for (const QFileInfo& entry : dir.entryInfoList(pattern, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!IsTempFileName(entry.fileName().toStdString())) continue;
        if (entry.lastModified().toUTC() > cutOff) continue;
        QFile::remove(entry.absoluteFilePath());
    }
}

// Creates the temporary file beside the target, exclusively; returns its descriptor or -1.
int CreateTempFile(const QFileInfo& target, std::string& tempPath) {
    static std::mt19937 random{std::random_device{}()};
    static std::mutex mutex;
    const std::string folder = target.absolutePath().toStdString();
    const std::string name = target.fileName().toStdString();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string letters;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            std::uniform_int_distribution<std::size_t> pick(0, sizeof kTempLetters - 2);
            for (std::size_t i = 0; i < kTempRandomLetters; ++i) letters += kTempLetters[pick(random)];
        }
        tempPath = JoinPath(folder, "." + name + "~" + letters);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

void AtomicWriteFile(const std::string& path, const std::string& bytes, bool syncToDisk) {
    const QFileInfo info(Q(path));
    if (!info.absoluteDir().exists()) throw RuntimeError(errPathNotFound);
    RemoveStaleTempFiles(info.absolutePath());
    // Every write is checked as it happens and the data reaches the disk before the rename: a buffered
    // writer can lose a short write and still commit a truncated file.
    std::string temp;
    const int fd = CreateTempFile(info, temp);
    if (fd < 0) throw RuntimeError(errPathFileAccess);
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    ok = ok && (!syncToDisk || ::fsync(fd) == 0);
    ok = (::close(fd) == 0) && ok;
    if (ok) ::chmod(temp.c_str(), 0644);
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw RuntimeError(errPathFileAccess);
    }
}

void RenameFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) throw RuntimeError(errPathFileAccess);
}

void DeleteFileIfExists(const std::string& path) { QFile::remove(Q(path)); }

std::vector<std::string> ListFiles(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    const QDir dir(Q(folder));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(Q(suffix), Qt::CaseInsensitive)) names.push_back(name.toStdString());
    }
    return names;
}

std::string QuotedItemsLine(const std::vector<std::string>& items) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) line += ',';
        line += '"' + items[i] + '"';
    }
    return line;
}

std::string QuotedKeyLine(const std::string& key, std::string value) {
    std::replace(value.begin(), value.end(), '"', '\'');
    std::string line = QuotedItemsLine({key, value});
    line += CRLF;
    return line;
}

std::vector<std::string> ParseItemsLine(const std::string& line) {
    std::vector<std::string> items;
    std::size_t i = 0;
    const std::size_t n = line.size();
    if (n == 0) return items;
    while (true) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::string item;
        if (i < n && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                item = line.substr(i + 1);
                i = n;
            } else {
                item = line.substr(i + 1, close - i - 1);
                i = close + 1;
            }
            while (i < n && line[i] != ',') ++i;  // anything after the closing quote is dropped
        } else {
            const std::size_t comma = std::min(line.find(',', i), n);
            item = line.substr(i, comma - i);
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
            i = comma;
        }
        items.push_back(std::move(item));
        if (i >= n) break;
        ++i;  // past the comma
        if (i >= n) break;  // a trailing comma ends the row
    }
    return items;
}

std::string ValuesRowLine(const std::vector<std::string>& values) {
    std::string line;
    for (const auto& v : values) line += v + ",";
    return line;
}

namespace {
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
}  // namespace

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

SequentialItemReader::SequentialItemReader(std::string content) : m_content(std::move(content)) {
    // A UTF-8 byte-order mark, as editors write it at the start of a file, is no part of the first item.
    if (m_content.compare(0, 3, "\xEF\xBB\xBF") == 0) m_pos = 3;
}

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
    if (m_pos >= m_content.size()) throw RuntimeError(errInputPastEnd);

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

std::string KeyValueLine(const std::string& key, const std::string& value) { return key + "=\"" + value + "\""; }

bool ParseKeyValueLine(const std::string& line, std::string& key, std::string& value) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    key = line.substr(0, eq);
    value = line.substr(eq + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    else if (!value.empty() && value.front() == '"') value = value.substr(1);
    return true;
}

std::string SanitizeFileNamePart(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool bad = u < 32 || u == 127 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
                         c == '<' || c == '>' || c == '|';
        out += bad ? '_' : c;
    }
    // ".." never survives, so no name can climb out of its folder.
    std::size_t pos;
    while ((pos = out.find("..")) != std::string::npos) out.replace(pos, 2, "__");
    return out;
}

std::string BoundedFileName(const std::vector<FileNamePart>& parts) {
    std::vector<std::string> texts;
    std::size_t total = 0;
    for (const auto& part : parts) {
        texts.push_back(part.text);
        total += part.text.size();
    }
    const std::size_t budget = MaxFileNameBytes - TempFileExtraBytes;
    while (total > budget) {
        // The longest outside-text part loses its last character (all bytes of it).
        std::string* longest = nullptr;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].outside && !texts[i].empty() && (!longest || texts[i].size() > longest->size())) longest = &texts[i];
        if (!longest) break;  // only fixed parts are left
        const std::size_t before = longest->size();
        while (!longest->empty() && IsUtf8Continuation(longest->back())) longest->pop_back();
        if (!longest->empty()) longest->pop_back();
        total -= before - longest->size();
    }
    std::string name;
    for (const auto& text : texts) name += text;
    return name;
}

namespace {
constexpr const char* kProfileExtension = ".txt";
bool EndsWithProfileExtension(const std::string& name) {
    return name.size() >= 4 && name.compare(name.size() - 4, 4, kProfileExtension) == 0;
}
bool HoldsControlCharacter(const std::string& name) {
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 32 || u == 127;
    });
}
bool NamesAFileOfTheFolder(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}
}  // namespace

std::string ProfileFileName(const std::string& typedName, bool sanitize) {
    std::string name = TrimBlanks(typedName);
    if (name.empty() || name.front() == '.' || HoldsControlCharacter(name))
        throw RuntimeError(errBadFileNameOrNumber);
    if (sanitize) name = SanitizeFileNamePart(name);
    else if (name.find_first_of(":\\") != std::string::npos || !NamesAFileOfTheFolder(name))
        throw RuntimeError(errBadFileNameOrNumber);
    if (!EndsWithProfileExtension(name)) name += kProfileExtension;
    return BoundedFileName({{name.substr(0, name.size() - 4), true}, {kProfileExtension, false}});
}

std::string ListedProfilePath(const std::string& folder, const std::string& listedName) {
    if (!NamesAFileOfTheFolder(listedName)) throw RuntimeError(errBadFileNameOrNumber);
    return JoinPath(folder, listedName);
}

std::string JoinPath(const std::string& folder, const std::string& relative) {
    if (folder.empty()) return relative;
    if (folder.back() == '/') return folder + relative;
    return folder + "/" + relative;
}

}  // namespace platform
