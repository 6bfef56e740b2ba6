#pragma once
#include <string>
#include <utility>
#include <vector>

// Shows a field in the editor's inspector when the named enum field is (or, with isShowWithEqual false, is not)
// one of enumIndexs.
struct VisibilityWithEnumAttribute {
    std::string enumName;
    bool isShowWithEqual = true;
    std::vector<int> enumIndexs;

    VisibilityWithEnumAttribute(std::string enumName, bool isShowWithEqual, std::vector<int> enumIndexs)
        : enumName(std::move(enumName)), isShowWithEqual(isShowWithEqual), enumIndexs(std::move(enumIndexs)) {}
};
