#pragma once
#include "engine/device/JavaValue.h"
#include "engine/device/peers/SimulatedPeer.h"

#include <string>
#include <utility>
#include <vector>

namespace eng {

// The maker's log API "com.tarvic.gamecenter.sdk.offline.api.LogAPI": initLogT(type) opens a record, the
// setters fill its fields, sendLog(type) or sendLogT(type, text) sends it; sendPageLogT(type, json, text) sends
// a record of its own with no fields. Sent records are kept, in order, for tests and traces; a setter without
// an open record or a send of another type is logged and ignored.
class LogApiPeer : public SimulatedPeer<LogApiPeer> {
public:
    static constexpr const char* kClassName = "com.tarvic.gamecenter.sdk.offline.api.LogAPI";

    struct Record {
        int type = 0;
        // Setter name and value, in the order they came.
        std::vector<std::pair<std::string, JavaValue>> fields;

        // The send that closed it ("sendLog", "sendLogT" or "sendPageLogT") and its text arguments.
        std::string sentBy;
        std::vector<std::string> texts;

        // The last value set by `setter`, or null.
        JavaValue Field(const std::string& setter) const;
    };

    static std::shared_ptr<LogApiPeer> Register();

    std::vector<Record> records() const;
    void ClearRecords();

private:
    void Send(const char* method, int type, std::vector<std::string> texts);
    void Set(const std::string& setter, JavaValue value);

    std::vector<Record> records_;
    bool open_ = false;
    Record current_;
};

} // namespace eng
