#pragma once
#include <string>

// The SDK's values that ship with the game rather than with the code, read once per engine from the text
// resource "Sdk/SdkSettings". A missing file or value is logged and reads as empty (0 for the base code).
class SdkSettings {
public:
    static constexpr const char* kResource = "Sdk/SdkSettings";

    // Added to every 6-bit value by MD5Code.Encode.
    static int md5BaseCode();
    // The national ICP filing web site.
    static std::string beianUrl();
    // The network probe's first target (a public DNS resolver) and second target (the SDK's server).
    static std::string dnsProbeAddress();
    static std::string sdkProbeAddress();

    // Forgets what was read; the SDK module does it as an engine starts and ends.
    static void Reset();
};
