#pragma once
#include <string>
#include <utility>
#include <vector>

// Both rules at once: the named bool field and the named enum field.
struct VisibilityWithBoolAndEnumAttribute {
    std::string boolName;
    bool isShowWithTrue = true;
    std::string enumName;
    bool isShowWithEqual = true;
    std::vector<int> enumIndexs;

    VisibilityWithBoolAndEnumAttribute(std::string boolName, bool isShowWithTrue, std::string enumName,
                                       bool isShowWithEqual, std::vector<int> enumIndexs)
        : boolName(std::move(boolName)), isShowWithTrue(isShowWithTrue), enumName(std::move(enumName)),
          isShowWithEqual(isShowWithEqual), enumIndexs(std::move(enumIndexs)) {}
};
