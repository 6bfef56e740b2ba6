#pragma once
#include <string>
#include <utility>

// Shows a field in the editor's inspector when the named bool field equals isShowWithTrue.
struct VisibilityWithBoolAttribute {
    std::string boolName;
    bool isShowWithTrue = true;

    VisibilityWithBoolAttribute(std::string boolName, bool isShowWithTrue)
        : boolName(std::move(boolName)), isShowWithTrue(isShowWithTrue) {}
};
