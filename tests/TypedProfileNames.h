#pragma once
// Names typed into the profile save dialogs (sparring, keyboard, forms) and what each save makes of
// them. Every save takes the same rule: a name it accepts is listed, selected and loads back; any
// other is refused with error 52 before a file is written.
#include <QDir>
#include <QStringList>
#include <string>
#include <vector>

struct TypedProfileName {
    std::string typed;
    std::string saved;          // the sparring and keyboard saves' file name; "" = refused
    std::string savedMadeSafe;  // the forms save's, which makes separators safe; "" = refused
};

inline const std::vector<TypedProfileName>& TypedProfileNames() {
    static const std::vector<TypedProfileName> names = {
        {"Finals", "Finals.txt", "Finals.txt"},
        {" x", "x.txt", "x.txt"},  // blanks are trimmed, as every load trims the entry
        {"  Kata.txt  ", "Kata.txt", "Kata.txt"},
        {"v1..2", "v1..2.txt", "v1__2.txt"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9.txt", "\xC3\xA9t\xC3\xA9.txt"},
        {"Kids: 8", "", "Kids_ 8.txt"},
        {"a\\b", "", "b.txt"},
        // A leading dot names the folder or a hidden file that no list shows.
        {".x", "", ""}, {". x", "", ""}, {"..x", "", ""}, {" .x", "", ""}, {".", "", ""}, {"..", "", ""},
        {". .", "", ""}, {"..txt", "", ""}, {"   ", "", ""},
        // Control characters.
        {"a\nb", "", ""}, {"a\tb", "", ""}, {"\x1b" "x", "", ""}, {"x\x01", "", ""}, {"x\x1f", "", ""},
    };
    return names;
}

inline const char* const kBadFileName = "Error 52 : Bad file name or number occurred.";

// Every file of a folder, hidden ones included.
inline QStringList AllFilesIn(const std::string& folder) {
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
