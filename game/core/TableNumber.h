#pragma once
#include <string_view>

// Whole and decimal numbers written in the packaged tables: surrounding blanks and a leading '+' are allowed,
// anything else after the number is not.
class TableNumber {
public:
    static bool ToInt(std::string_view text, int& out);
    // Finite values only.
    static bool ToFloat(std::string_view text, float& out);
};
