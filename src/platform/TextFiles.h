#pragma once
// Text files of the program folder: whole-file reads, the one atomic writer, the quoted item lines of
// profiles and histories, Key="value" lines, and the file-name-part sanitizer.
#include <string>
#include <vector>

namespace platform {

// Reads a whole file. Throws RuntimeError 53 "File not found" when it is missing, 75 when unreadable.
std::string ReadWholeFile(const std::string& path);
// The file's lines, split at CR LF, LF or a lone CR; a final line break adds no empty line, and a UTF-8
// byte-order mark at the start of the file is dropped.
std::vector<std::string> ReadLines(const std::string& path);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// The one atomic writer: writes a temporary file beside the target, then renames it over the old one,
// so a crash or a full disk leaves the previous file whole. The temporary file is hidden: "." & the
// target's name & "~" & five letters or digits (TempFileExtraBytes more than the name). Before it
// writes into a folder (at most once a minute per folder), temporary files of that naming left there
// by an interrupted save, a minute old or older, are removed. Throws RuntimeError 76 "Path not found"
// when the folder is missing, 75 "Path/File access error" for any other failure. syncToDisk=false
// skips the flush to disk (still whole or absent after a crash of the program, not after a power cut):
// for files rewritten many times a second, such as the current-match file.
void AtomicWriteFile(const std::string& path, const std::string& bytes, bool syncToDisk = true);
inline constexpr std::size_t TempFileExtraBytes = 7;
// The longest file name the file system takes, in bytes.
inline constexpr std::size_t MaxFileNameBytes = 255;

// A file name built from fixed parts and parts of outside text (already sanitized). When the whole name
// and the temporary file's extra bytes would exceed MaxFileNameBytes, the outside-text parts are
// shortened, the longest first, each on a UTF-8 character boundary; the fixed parts are kept. A name
// that fits is returned unchanged.
struct FileNamePart {
    std::string text;
    bool outside = false;  // outside text, which may be shortened
};
std::string BoundedFileName(const std::vector<FileNamePart>& parts);
// The file name of a profile from the name typed in its save dialog (without its folder). The name is
// trimmed of blanks first, as every load trims the list's entry. A name that is then empty, starts
// with a dot (the folder itself, or a hidden file that no profile list shows) or holds a control
// character is refused with RuntimeError 52 "Bad file name or number" before anything is written.
// sanitize: the name is then made safe by SanitizeFileNamePart; otherwise a name holding ":" or "\"
// (drive and folder separators in the paths a save dialog may return) is refused the same way.
// ".txt" is appended unless the name already ends in exactly ".txt", and the name before it is
// shortened by BoundedFileName, so the profile and its temporary file fit the file system. Whatever
// name this gives, the profile list shows and ListedProfilePath opens.
std::string ProfileFileName(const std::string& typedName, bool sanitize = false);
// The path of a profile that its list showed: the folder joined with the name as listed. A listed
// name is a file of the folder whatever it holds (a name put there by hand may hold characters that
// no save writes); a name that can be no file of the folder (empty, "." or "..", or holding a "/")
// is refused with RuntimeError 52 before anything is opened.
std::string ListedProfilePath(const std::string& folder, const std::string& listedName);
// Renames a file over another atomically (the target is replaced). Throws RuntimeError 75 on failure.
void RenameFile(const std::string& from, const std::string& to);
void DeleteFileIfExists(const std::string& path);

// Files in a folder whose name ends with the suffix (case-insensitive), sorted by name.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& suffix);

constexpr const char* CRLF = "\r\n";

// Whether the byte continues a UTF-8 character (10xxxxxx) rather than starting one: texts are cut,
// counted and broken only where this is false.
constexpr bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A line of quoted items: "Rounds:","2"
std::string QuotedItemsLine(const std::vector<std::string>& items);
// A key and its value as one line of a profile or history file, CR LF included: "Rounds:","2". A double
// quote inside the value would end the quoted value early for every reader: it is written as "'".
std::string QuotedKeyLine(const std::string& key, std::string value);
// Splits a line written as quoted or bare items separated by commas. A quoted item runs to its closing
// quote (commas inside stay); a bare item runs to the next comma with surrounding blanks removed.
std::vector<std::string> ParseItemsLine(const std::string& line);
// A numeric row: each value followed by a comma ("1,0,2,").
std::string ValuesRowLine(const std::vector<std::string>& values);

// Reads a file's items the way its writer wrote them: items are separated by commas and line ends;
// an item that begins with a double quote runs to the next double quote (commas inside belong to
// it); a bare item runs to the next comma or line end, without surrounding blanks. Items are not
// tied to lines: a line with more or fewer items shifts the pairing of the lines after it. A UTF-8
// byte-order mark at the start of the content is dropped.
class SequentialItemReader {
public:
    explicit SequentialItemReader(std::string content);
    // True when nothing but blanks and line ends is left.
    bool AtEnd() const;
    // The next item; throws RuntimeError 62 "Input past end" when none is left.
    std::string Next();

private:
    std::string m_content;
    std::size_t m_pos = 0;
};

// Leading and trailing blanks removed (only the blank character, as the setup boxes trim them).
std::string TrimBlanks(const std::string& text);

// Key="value" lines of division and bracket files.
std::string KeyValueLine(const std::string& key, const std::string& value);
// True when the line is Key="value" (or Key=value); gives the key and the value without its quotes.
bool ParseKeyValueLine(const std::string& line, std::string& key, std::string& value);

// Makes a text safe as part of a file name inside its folder: path separators, "..", the characters
// : * ? " < > | and control characters become "_". Names that are valid already are unchanged.
std::string SanitizeFileNamePart(const std::string& text);

// Joins the program folder (or any folder) with a relative path using '/'.
std::string JoinPath(const std::string& folder, const std::string& relative);

}  // namespace platform
