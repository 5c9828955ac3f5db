#pragma once
// Runs a test body under a comma-decimal locale (German), as a user's LANG or LC_ALL would set it,
// and puts the previous locale back afterwards. scripts/install-deps generates the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

class CommaDecimalLocale {
public:
    CommaDecimalLocale() : m_saved(std::setlocale(LC_ALL, nullptr)) {
        try {
            // Sets the C library's locale too (it carries a name), so strtod and printf follow it.
            std::locale::global(std::locale("de_DE.UTF-8"));
            m_active = true;
        } catch (const std::runtime_error&) {
            ADD_FAILURE() << "the locale de_DE.UTF-8 is missing: run scripts/install-deps";
        }
        if (m_active) {
            EXPECT_STREQ(std::localeconv()->decimal_point, ",");
        }
    }
    ~CommaDecimalLocale() {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, m_saved.c_str());
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

private:
    std::string m_saved;
    bool m_active = false;
};
