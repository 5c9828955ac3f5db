#pragma once
// The text of a printed PDF file as a reader gets it off the paper: what `pdftotext` (Debian's
// poppler-utils, installed by scripts/install-deps) extracts from the page. Text placed beyond the
// paper's edge is not on the paper and is not in it.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

// The page text of the PDF file, laid out as on the page (`-layout`); an empty text and a failed
// test when pdftotext is missing or refuses the file.
inline std::string PdfText(const std::string& pdfPath) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext not found on the PATH: install poppler-utils";
        return {};
    }
    QProcess run;
    run.start(tool, {"-layout", "-enc", "UTF-8", QString::fromStdString(pdfPath), "-"});
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdfPath << ": " << run.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(run.readAllStandardOutput()).toStdString();
}

// The text with every run of blanks, tabs and line ends made one blank, so that a test can look for a
// printed text whatever spacing the extraction gives the gaps around it.
inline std::string OneBlankBetweenWords(const std::string& text) {
    std::string out;
    bool gap = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            gap = !out.empty();
            continue;
        }
        if (gap) out += ' ';
        gap = false;
        out += c;
    }
    return out;
}
