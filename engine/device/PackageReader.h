#pragma once
#include "engine/device/HttpResponse.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Reads entries of the application package by a "jar:file://" address, as the phone's web download does:
//
//   "jar:file://" + Application::dataPath() + "!/assets/cha.chg"
//
// The simulated package is unpacked: the archive part of the address names a folder whose entries live
// under its "package" subfolder (so the address above reads <assets>/package/assets/cha.chg). An entry
// that climbs out of the package (".." or an absolute entry) is refused. Main thread only.
class PackageReader {
public:
    static constexpr std::string_view kScheme = "jar:file://";
    static constexpr const char* kPackageFolder = "package";

    static bool IsPackageUrl(std::string_view url);
    // The file an address names, or empty (with the reason) when it is malformed or leaves the package.
    static std::filesystem::path Resolve(std::string_view url, std::string* error = nullptr);
    // The entry's bytes, or a failed response with the reason.
    static HttpResponse Read(const std::string& url);
};

} // namespace eng
