#pragma once
#include <nlohmann/json.hpp>

// A result record filled from a JSON object answer.
class IResult {
public:
    virtual ~IResult() = default;
    virtual void Parse(const nlohmann::ordered_json& dict) = 0;
};
